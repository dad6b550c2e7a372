/*
 * Tidies fixed-length text: cuts at a NUL, strips blanks, or takes a padded run of leading
 * characters.
 */
#include "common/text/text_util.h"

#include "platform/text_codec.h"

namespace common {

static QString TrimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

QString TrimAtNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  // Cutting comes before trimming, so blanks just ahead of the NUL go as well.
  return TrimBlanks(nul < 0 ? text : text.left(nul));
}

QString RemoveBlanks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (c != u' ') out += c;
  return out;
}

QString FirstCharacters(std::string_view cp932Field, int n) {
  return platform::FromCp932(cp932Field).left(n).leftJustified(n, u' ');
}

}  // namespace common
