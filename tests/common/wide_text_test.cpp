// The "wide" conversion: half-width characters to their full-width forms, sound marks joined.
#include "common/text/wide_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, ConvertsHalfWidthCharactersAndJoinsSoundMarks) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"ABC12 ", "ＡＢＣ１２　"},
      {"ｶﾞﾊﾟ", "ガパ"},
      {"az09!#&()*+,-./:;<=>?@[]^_{|}", "ａｚ０９！＃＆（）＊＋，－．／：；＜＝＞？＠［］＾＿｛｜｝"},
      {"\"'`\\~", "”’‘￥￣"},
      // Every voiced row, the one kana after small ッ, ウ, and kana that take no mark.
      {"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾟﾌﾞﾍﾟﾎﾞｳﾞ", "ガギグゲゴザゾダヂヅデドバピブペボヴ"},
      {"ｱﾞﾝﾟｯﾞ", "ア゛ン゜ッ゛"},
      {"｡｢｣､･ｦｧｯｰﾜﾝﾞﾟ", "。「」、・ヲァッーワン゛゜"},
      // Full-width and other characters stay; a mark with nothing before it stands alone.
      {"杉　ｽｷﾞ ", "杉　スギ　"},
      {"ﾞ", "゛"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::WideText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
