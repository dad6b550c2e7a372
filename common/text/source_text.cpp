/*
 * Cuts authored text into numbered lines of words and checks the numbers on them. SplitLines makes
 * the lines, and SourceReader reads integers from a line and words its complaints with that line's
 * number. Problems go into a list the caller owns and SourceReader holds by reference, so the list
 * must outlive the reader.
 */
#include "common/text/source_text.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace common {

std::vector<SourceLine> SplitLines(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  std::vector<SourceLine> lines;
  const QStringList all = text.split(u'\n');
  for (qsizetype i = 0; i < all.size(); ++i) {
    QString raw = all[i];
    const qsizetype hash = raw.indexOf(u'#');
    if (hash >= 0) raw.truncate(hash);
    raw = raw.trimmed();
    if (raw.isEmpty()) continue;
    lines.push_back({static_cast<int>(i + 1), raw, raw.split(blanks, Qt::SkipEmptyParts)});
  }
  return lines;
}

bool ReadSourceFile(const QString& path, QString& text, QStringList& problems) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    problems << QStringLiteral("%1: cannot be read").arg(path);
    return false;
  }
  text = QString::fromUtf8(f.readAll());
  return true;
}

void PrintLine(FILE* to, const QString& line) {
  std::fprintf(to, "%s\n", line.toUtf8().constData());
}

void SourceReader::Fail(const SourceLine& l, const QString& what) {
  problems_ << QStringLiteral("%1:%2: %3").arg(source_).arg(l.number).arg(what);
}

void SourceReader::Fail(const QString& what) {
  problems_ << QStringLiteral("%1: %2").arg(source_, what);
}

std::optional<std::vector<int16_t>> SourceReader::Numbers(const SourceLine& l,
                                                    std::initializer_list<int> counts,
                                                    qsizetype from) {
  const qsizetype n = l.words.size() - from;
  // With `from` at 1 the keyword is not counted: "size 3 4" has n = 2. The message quotes
  // words[0], so the line needs at least one word, which SplitLines ensures.
  if (std::find(counts.begin(), counts.end(), n) == counts.end()) {
    QStringList allowed;
    for (int c : counts) allowed << QString::number(c);
    Fail(l, QStringLiteral("\"%1\" takes %2 numbers, not %3")
                .arg(l.words[0], allowed.join(QStringLiteral(" or ")))
                .arg(n));
    return std::nullopt;
  }
  std::vector<int16_t> values;
  for (qsizetype i = from; i < l.words.size(); ++i) {
    bool ok = false;
    const int v = l.words[i].toInt(&ok);
    // Parsed as int first, so 40000 is refused here instead of wrapping to -25536 in the cast
    // below.
    if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
      Fail(l, QStringLiteral("\"%1\" is not a 16-bit integer").arg(l.words[i]));
      return std::nullopt;
    }
    values.push_back(static_cast<int16_t>(v));
  }
  return values;
}

}  // namespace common
