#pragma once
// The damage the damaged-file tests do to a stored file's bytes, and the bytes of a file as they
// stand (none for a missing file).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <random>

namespace ralvik_test {

inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void PutFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

enum class Damage { PastTheFile, Random, Third, Cut300, Empty };

// `bytes` damaged: the 16-bit count or block end at integer `position` of the header pointed far
// past the file (PastTheFile; Random draws every byte and then does the same, so that no draw
// makes a file that fits), cut to a third or to 300 bytes, or emptied.
inline QByteArray Damaged(QByteArray bytes, Damage damage, std::mt19937& rng, int position) {
  auto put = [&bytes](int p, int16_t v) {
    bytes[2 * p] = static_cast<char>(v & 0xFF);
    bytes[2 * p + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  switch (damage) {
    case Damage::Random:
      for (char& b : bytes) b = static_cast<char>(rng());
      put(position, 0x7f7f);
      break;
    case Damage::PastTheFile: put(position, 0x7f00); break;
    case Damage::Third: bytes.truncate(bytes.size() / 3); break;
    case Damage::Cut300: bytes.truncate(300); break;
    case Damage::Empty: bytes.clear(); break;
  }
  return bytes;
}

}  // namespace ralvik_test
