// The accessory codes of exterior fittings and their pattern numbers.
#include "common/files/fitting_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace common {
namespace {

TEST(FittingCodes, TheTableHoldsFortyCodesEachNumberOnceWithoutFourteenAndFortyToFortyTwo) {
  const auto& table = FittingPatternTable();
  std::set<QString> codes;
  std::set<int> numbers;
  for (const FittingPatternRow& row : table) {
    const QString code = QString::fromLatin1(row.code);
    EXPECT_EQ(code.size(), 5);
    codes.insert(code);
    numbers.insert(row.pattern);
    // Every row finds its own number: none is hidden behind an earlier equal code.
    EXPECT_EQ(PatternFromAccessoryCode(code), row.pattern) << row.code;
  }
  EXPECT_EQ(codes.size(), 40u);
  std::set<int> want;
  for (int n = 1; n <= 44; ++n)
    if (n != 14 && (n < 40 || n > 42)) want.insert(n);
  EXPECT_EQ(numbers, want);
}

TEST(FittingCodes, CodesGiveTheirPatternAndCombinationsWithoutARowGiveZero) {
  const std::pair<const char*, int> cases[] = {
      {"00000", 1},  {"10000", 2},  {"01000", 4},  {"00010", 5},  {"00030", 7},
      {"10050", 21}, {"10160", 28}, {"00160", 34}, {"00008", 43}, {"00009", 44},
      {"11000", 16}, {"01100", 0},  {"01010", 0},  {"11100", 0},  {"11060", 0},
      {"0000", 0},   {" 00000", 0}, {"000000", 0}, {"", 0},
  };
  for (const auto& [code, pattern] : cases)
    EXPECT_EQ(PatternFromAccessoryCode(QString::fromLatin1(code)), pattern) << code;
}

}  // namespace
}  // namespace common
