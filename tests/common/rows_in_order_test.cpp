// A floor's rows put in the order of their values: the same rows listed in any order give the
// same table, field 1 first, equal rows kept, other floors and rows past the count untouched.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "common/plan_geometry/rows_in_order.h"

namespace common {
namespace {

using Row = std::array<int16_t, 3>;

VbArray<int16_t> TableOf(const std::vector<Row>& rows, int floor) {
  VbArray<int16_t> t;
  t.ReDim(1, 3, 1, 2, 1, 8);
  for (size_t r = 0; r < rows.size(); ++r)
    for (int f = 1; f <= 3; ++f) t(f, floor, int(r) + 1) = rows[r][size_t(f - 1)];
  return t;
}

std::vector<Row> RowsOf(const VbArray<int16_t>& t, int floor, int count) {
  std::vector<Row> out;
  for (int r = 1; r < count; ++r) out.push_back({t(1, floor, r), t(2, floor, r), t(3, floor, r)});
  return out;
}

TEST(RowsInOrder, TheSameRowsInAnyOrderGiveOneTable) {
  const std::vector<Row> sorted = {{-5, 9, 1}, {0, -3, 7}, {0, 4, 2}, {0, 4, 2}, {12, -1, 0}};
  const std::vector<std::vector<Row>> listings = {
      sorted,
      {sorted[4], sorted[3], sorted[2], sorted[1], sorted[0]},
      {sorted[2], sorted[0], sorted[4], sorted[3], sorted[1]},
  };
  for (const auto& listed : listings) {
    VbArray<int16_t> t = TableOf(listed, 2);
    t(1, 2, 7) = 99;  // past the count: stays
    t(1, 1, 1) = 42;  // another floor: stays
    PutRowsInOrderOfValues(t, 2, 6);
    EXPECT_EQ(RowsOf(t, 2, 6), sorted);
    EXPECT_EQ(t(1, 2, 7), 99);
    EXPECT_EQ(t(1, 1, 1), 42);
  }
  // The row numbers, equal rows in their table order.
  const VbArray<int16_t> t = TableOf({{3, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 5, 5}}, 1);
  EXPECT_EQ(RowsInOrderOfValues(t, 1, 5), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_TRUE(RowsInOrderOfValues(t, 1, 1).empty());
}

// The fields as a key: each field's sign bit turned over, 16 bits a field, the first on top.
TEST(RowsInOrder, KeysOfFieldsSortAsTheFieldsDo) {
  struct KeyCase {
    int16_t a, b;
    uint32_t key;
  };
  // In the order of their fields, so that their keys must rise too.
  const KeyCase cases[] = {
      {-32768, 0, 0x00008000u},
      {-1, 5, 0x7FFF8005u},
      {0, -1, 0x80007FFFu},
      {0, 0, 0x80008000u},
      {32767, -32768, 0xFFFF0000u},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const KeyCase& c = cases[i];
    EXPECT_EQ(KeyOfFields<uint32_t>({c.a, c.b}), c.key);
    if (i > 0) {
      EXPECT_LT(cases[i - 1].key, c.key);
    }
    int16_t back[2] = {};
    FieldsOfKey(c.key, back, 2);
    EXPECT_EQ(back[0], c.a);
    EXPECT_EQ(back[1], c.b);
  }
  // Seven fields need more than 64 bits.
  const int16_t seven[7] = {-3, 2, 1, 0, -1, 32767, -32768};
  const auto key = KeyOfFields<unsigned __int128>(seven, 7);
  EXPECT_EQ(static_cast<uint64_t>(key >> 64), 0x7FFD80028001u);  // -3, 2, 1 on top
  int16_t back[7] = {};
  FieldsOfKey(key, back, 7);
  for (int f = 0; f < 7; ++f) EXPECT_EQ(back[f], seven[f]);
}

}  // namespace
}  // namespace common
