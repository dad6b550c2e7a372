#pragma once
// The authored text the build-time compilers read (data/library, data/settings): one item a
// line, "#" starts a comment, blank lines are skipped, words are separated by blanks. Problems
// are collected as "<source>:<line>: <what>" so that a compiler can print them all at once.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <vector>

namespace common {

struct SourceLine {
  int number = 0;
  QString raw;  // without the comment
  QStringList words;
};

std::vector<SourceLine> SplitLines(const QString& text);

// The UTF-8 text of an authored file; false, with a problem noted, when it cannot be read.
bool ReadSourceFile(const QString& path, QString& text, QStringList& problems);

// One line on a compiler's output (stdout or stderr), in UTF-8.
void PrintLine(FILE* to, const QString& line);

class SourceReader {
 public:
  SourceReader(const QString& sourceName, QStringList& problems)
      : source_(sourceName), problems_(problems) {}

  void Fail(const SourceLine& l, const QString& what);
  // A problem of the whole source, not of one line.
  void Fail(const QString& what);

  // The integers after the keyword; nullopt (with a message) when one is not a 16-bit number
  // or their count is not one of `counts`.
  std::optional<std::vector<int16_t>> Numbers(const SourceLine& l, std::initializer_list<int> counts,
                                              qsizetype from = 1);

 private:
  QString source_;
  QStringList& problems_;
};

}  // namespace common
