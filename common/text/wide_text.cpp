#include "common/text/wide_text.h"

namespace common {

namespace {

constexpr char16_t kVoicedMark = 0xFF9E;      // ﾞ
constexpr char16_t kSemiVoicedMark = 0xFF9F;  // ﾟ

// Full-width forms of U+FF61 (｡) to U+FF9F (ﾟ), in code order.
constexpr char16_t kWideKana[] =
    u"。「」、・ヲァィゥェォャュョッー"
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
    u"゛゜";

char16_t WideKana(char16_t c) { return kWideKana[c - 0xFF61]; }

// The voiced form of a full-width kana (カ -> ガ), or 0 when it has none.
char16_t Voiced(char16_t k) {
  if (k == u'ウ') return u'ヴ';
  // Small ッ sits between チ and ツ, so the pairs run from カ and again from ツ.
  if ((k >= u'カ' && k <= u'チ' && (k - u'カ') % 2 == 0) ||
      (k >= u'ツ' && k <= u'ト' && (k - u'ツ') % 2 == 0) ||
      (k >= u'ハ' && k <= u'ホ' && (k - u'ハ') % 3 == 0))
    return static_cast<char16_t>(k + 1);
  return 0;
}

// The semi-voiced form (ハ -> パ), or 0.
char16_t SemiVoiced(char16_t k) {
  return k >= u'ハ' && k <= u'ホ' && (k - u'ハ') % 3 == 0 ? static_cast<char16_t>(k + 2) : 0;
}

char16_t WideAscii(char16_t c) {
  switch (c) {
    case u' ': return 0x3000;
    case u'"': return u'”';
    case u'\'': return u'’';
    case u'`': return u'‘';
    case u'\\': return u'￥';
    case u'~': return u'￣';
    default: return static_cast<char16_t>(c - 0x21 + 0xFF01);
  }
}

}  // namespace

QString WideText(const QString& text) {
  QString wide;
  wide.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 0x20 && c <= 0x7E) {
      wide += QChar(WideAscii(c));
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      const char16_t k = WideKana(c);
      const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
      const char16_t joined = next == kVoicedMark       ? Voiced(k)
                              : next == kSemiVoicedMark ? SemiVoiced(k)
                                                        : 0;
      wide += QChar(joined ? joined : k);
      if (joined) ++i;
    } else {
      wide += QChar(c);
    }
  }
  return wide;
}

}  // namespace common
