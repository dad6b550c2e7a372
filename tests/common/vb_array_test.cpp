/*
 * Exercises an array whose bounds are set at run time, as a lower and an upper bound for each
 * dimension. Shaping comes first: until ReDim has run, the rank is 0 and element access raises
 * error 9. Later tests read and write through checked indices, take raw pointers to runs of
 * elements with Record, and reshape with or without keeping the contents. ErrorOf turns a raised
 * error into its number for comparison.
 */
#include "common/vb/vb_array.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "tests/support/error_of.h"

using common::VbArray;

namespace {

using ralvik_test::ErrorOf;

TEST(VbArray, UnshapedTableRaisesError9) {
  VbArray<int16_t> a;
  EXPECT_EQ(a.Rank(), 0);
  EXPECT_EQ(ErrorOf([&] { a(1) = 1; }), 9);
  EXPECT_EQ(ErrorOf([&] { (void)a.UBound(); }), 9);
}

TEST(VbArray, BoundsOfEveryDimensionAreChecked) {
  VbArray<int16_t> a;
  a.ReDim(1, 9, 1, 5, 0, 3010);
  EXPECT_EQ(a.LBound(3), 0);
  EXPECT_EQ(a.UBound(3), 3010);
  a(9, 5, 3010) = 7;
  a(1, 1, 0) = 3;
  EXPECT_EQ(a(9, 5, 3010), 7);
  struct Idx { int i, j, k; };
  // Each triple leaves the bounds in one dimension only. A check of the final offset would not be
  // enough: (10, 1, 1) falls on the storage of (1, 2, 1), inside the table.
  for (Idx x : {Idx{0, 1, 1}, Idx{10, 1, 1}, Idx{1, 0, 1}, Idx{1, 6, 1}, Idx{1, 1, -1},
                Idx{1, 1, 3011}})
    EXPECT_EQ(ErrorOf([&] { a(x.i, x.j, x.k) = 1; }), 9) << x.i << "," << x.j << "," << x.k;
  // Wrong rank is a subscript error too.
  EXPECT_EQ(ErrorOf([&] { a(1, 1) = 1; }), 9);
  EXPECT_TRUE(a.Contains(1, 5, 0));
  EXPECT_FALSE(a.Contains(1, 5, 3011));
}

TEST(VbArray, ARecordIsItsElementsSideBySideCheckedAtBothEnds) {
  VbArray<int16_t> a;
  a.ReDim(1, 7, 0, 4);
  for (int f = 1; f <= 7; ++f) a(f, 3) = static_cast<int16_t>(10 * f);
  // The pointer starts at the first index asked for, so r[0] is a(2, 3) and field f is r[f - 2].
  // It points into the table itself, which is why the write to r[0] below shows in a(2, 3).
  int16_t* r = a.Record(2, 6, 3);
  for (int f = 2; f <= 6; ++f) EXPECT_EQ(r[f - 2], 10 * f);
  r[0] = -1;
  EXPECT_EQ(a(2, 3), -1);
  struct Range { int first, last, j; };
  // The last row is a range that ends before it begins, which raises the error too instead of
  // giving an empty record.
  for (Range x : {Range{0, 7, 3}, Range{1, 8, 3}, Range{1, 7, 5}, Range{1, 7, -1},
                  Range{5, 4, 3}})
    EXPECT_EQ(ErrorOf([&] { (void)a.Record(x.first, x.last, x.j); }), 9)
        << x.first << ".." << x.last << "," << x.j;
  VbArray<int16_t> three;
  three.ReDim(1, 2, 1, 2, 1, 2);
  EXPECT_EQ(ErrorOf([&] { (void)three.Record(1, 2, 1); }), 9);
}

TEST(VbArray, ARecordOfARankThreeTableIsCheckedInEveryDimension) {
  VbArray<int16_t> a;
  a.ReDim(1, 9, 1, 5, 0, 30);
  for (int f = 1; f <= 9; ++f) a(f, 4, 17) = static_cast<int16_t>(100 + f);
  const int16_t* r = a.Record(1, 9, 4, 17);
  for (int f = 1; f <= 9; ++f) EXPECT_EQ(r[f - 1], 100 + f);
  // The next record of the same floor lies a whole table plane (9 x 5 elements) further on.
  a(1, 4, 18) = 7;
  EXPECT_EQ(r[45], 7);
  a.Record(3, 4, 4, 17)[1] = -2;
  EXPECT_EQ(a(4, 4, 17), -2);
  struct Range { int first, last, j, k; };
  for (Range x : {Range{0, 9, 4, 17}, Range{1, 10, 4, 17}, Range{5, 4, 4, 17}, Range{1, 9, 0, 17},
                  Range{1, 9, 6, 17}, Range{1, 9, 4, -1}, Range{1, 9, 4, 31}})
    EXPECT_EQ(ErrorOf([&] { (void)a.Record(x.first, x.last, x.j, x.k); }), 9)
        << x.first << ".." << x.last << "," << x.j << "," << x.k;
  VbArray<int16_t> two;
  two.ReDim(1, 2, 1, 2);
  EXPECT_EQ(ErrorOf([&] { (void)two.Record(1, 2, 1, 1); }), 9);
}

TEST(VbArray, ElementsAreDistinctInColumnMajorOrder) {
  VbArray<int> a;
  a.ReDim(1, 3, 1, 4, 1, 5);
  int n = 0;
  // The whole table is filled before anything is read back. If two index triples shared an
  // element, the later number would stand where the earlier one is expected.
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 4; ++j)
      for (int i = 1; i <= 3; ++i) a(i, j, k) = ++n;
  n = 0;
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 4; ++j)
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(a(i, j, k), ++n);
}

TEST(VbArray, ReDimZeroFillsAndReDimPreserveKeepsContents) {
  VbArray<int16_t> a;
  a.ReDim(1, 5, 1, 2);
  a(3, 2) = 42;
  a.ReDimPreserve(1, 5, 1, 4);
  EXPECT_EQ(a(3, 2), 42);
  EXPECT_EQ(a(3, 4), 0);
  a.ReDimPreserve(1, 5, 1, 1);
  EXPECT_EQ(ErrorOf([&] { (void)a(3, 2); }), 9);
  // Only the last dimension may change.
  EXPECT_EQ(ErrorOf([&] { a.ReDimPreserve(1, 6, 1, 1); }), 9);
  // The refused ReDimPreserve has left the old bounds in place.
  EXPECT_EQ(a.UBound(1), 5);
  a.ReDim(0, 2, 1, 1);
  EXPECT_EQ(a(0, 1), 0);
  EXPECT_EQ(a(2, 1), 0);
  EXPECT_EQ(ErrorOf([&] { a.ReDim(5, 4); }), 9);
}

}  // namespace
