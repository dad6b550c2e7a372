// The segments handed to the view put in the order of their values: each row's seven fields read
// as signed numbers, the first the most significant, whatever their signs and extremes, equal rows
// kept, rows already in order left as they are, the rows past the count untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "plan/exterior_model/model_order.h"
#include "tests/plan/exterior_model/exterior_model_fixture.h"

namespace {

using model_test::Seg;

class ModelRowOrderTest : public model_test::ModelTest {
 protected:
  // The rows handed over as the view leaves them, the faces' stretch empty, and a row past the
  // count that the sort must not reach.
  void HandOver(const std::vector<Seg>& rows) {
    P.PlanLines.ReDim(1, 8, 1, 1, 1, int(rows.size()) + 3);
    for (size_t s = 0; s < rows.size(); ++s)
      for (int f = 1; f <= 7; ++f) P.PlanLines(f, 1, int(s) + 1) = rows[s][size_t(f - 1)];
    for (int f = 1; f <= 7; ++f) P.PlanLines(f, 1, int(rows.size()) + 1) = kPast;
    P.ViewSettings(1, 1) = int16_t(rows.size() + 1);
    P.ViewSettings(1, 5) = 1;
    P.ViewSettings(1, 2) = 1;
  }
  std::vector<Seg> Rows(size_t count) {
    std::vector<Seg> out(count);
    for (size_t s = 0; s < count; ++s)
      for (int f = 1; f <= 7; ++f) out[s][size_t(f - 1)] = P.PlanLines(f, 1, int(s) + 1);
    return out;
  }
  static constexpr int16_t kPast = -32768;
};

constexpr int16_t kLeast = -32768, kMost = 32767;

TEST_F(ModelRowOrderTest, RowsComeInTheOrderOfTheirFieldsReadAsSignedValues) {
  struct Case {
    std::string name;
    std::vector<Seg> rows;
    std::vector<Seg> ordered;  // worked out by hand
  };
  const Seg least{kLeast, kLeast, kLeast, kLeast, kLeast, kLeast, kLeast};
  const Seg most{kMost, kMost, kMost, kMost, kMost, kMost, kMost};
  const Seg minusOne{-1, 0, 0, 0, 0, 0, 0};
  const Seg zero{0, 0, 0, 0, 0, 0, 0};
  const Seg lastLeast{0, 0, 0, 0, 0, 0, kLeast};
  const Seg lastMinusOne{0, 0, 0, 0, 0, 0, -1};
  const Seg lastMost{0, 0, 0, 0, 0, 0, kMost};
  const Seg mixed{5, kMost, -1, kLeast, 0, 7, -2};
  const Seg mixedLater{5, kMost, 0, kLeast, 0, 7, -2};
  const std::vector<Case> cases = {
      {"extremes of the first field, the greatest first",
       {most, zero, minusOne, least},
       {least, minusOne, zero, most}},
      {"the last field alone tells them apart",
       {lastMost, zero, lastLeast, lastMinusOne},
       {lastLeast, lastMinusOne, zero, lastMost}},
      {"a negative field sorts before zero and a positive one before it",
       {mixedLater, zero, mixed, minusOne},
       {minusOne, zero, mixed, mixedLater}},
      {"equal rows kept, each as often as given",
       {zero, most, zero, least, most, zero},
       {least, zero, zero, zero, most, most}},
      {"rows already in order stay",
       {least, minusOne, lastLeast, lastMinusOne, zero, lastMost, mixed, mixedLater, most},
       {least, minusOne, lastLeast, lastMinusOne, zero, lastMost, mixed, mixedLater, most}},
      {"two rows the wrong way round", {most, least}, {least, most}},
      {"every row the same", {mixed, mixed, mixed}, {mixed, mixed, mixed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Seg> sorted = c.rows;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, c.ordered);  // the hand-worked order is that of the signed fields
    HandOver(c.rows);
    plan::PutSegmentsAndFacesInOrder(P);
    EXPECT_EQ(Rows(c.rows.size()), sorted);
    for (int f = 1; f <= 7; ++f) EXPECT_EQ(P.PlanLines(f, 1, int(c.rows.size()) + 1), kPast);
  }
}

TEST_F(ModelRowOrderTest, ManyRowsInEveryListingComeAsAPlainSortOfTheSameRows) {
  // Fields drawn from the extremes and their neighbours, so that every row differs from some
  // other in a late field only, listed forward, backward and shuffled.
  const std::array<int16_t, 6> values{kLeast, int16_t(kLeast + 1), -1, 0, 1, kMost};
  std::vector<Seg> rows;
  unsigned state = 12345;
  const auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) % 6; };
  for (int r = 0; r < 120; ++r) {
    Seg s{};
    for (int f = 0; f < 7; ++f) s[size_t(f)] = f < 4 ? values[next() % 2 + 2] : values[next()];
    rows.push_back(s);
  }
  std::vector<Seg> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Seg> backward(sorted.rbegin(), sorted.rend());
  for (const std::vector<Seg>& listed : {rows, sorted, backward}) {
    HandOver(listed);
    plan::PutSegmentsAndFacesInOrder(P);
    EXPECT_EQ(Rows(listed.size()), sorted);
  }
}

}  // namespace
