#pragma once
// A fixture with a temporary folder of its own, and whole-file byte helpers for tests that
// check files byte by byte.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>

namespace ralvik_test {

// The whole file as bytes.
inline std::string ReadWholeFile(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll().toStdString();
}

// Writes exactly these bytes as the file at `path`; returns its path.
inline QString WriteWholeFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return f.fileName();
}

class TempFolderTest : public ::testing::Test {
 protected:
  QString PathOf(const char* name) const { return dir_.path() + "/" + name; }
  // Writes the bytes as file `name` in the folder; returns its path.
  QString WriteFile(const char* name, const std::string& bytes) const {
    return WriteWholeFile(PathOf(name), bytes);
  }
  static std::string Contents(const QString& path) { return ReadWholeFile(path); }

  QTemporaryDir dir_;
};

}  // namespace ralvik_test
