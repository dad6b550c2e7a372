// The roof-framing plan's shared member machinery: the overlap test of two girders on one
// line, the point-on-member test, and the store with the packing of a full floor.

#include <array>
#include <vector>

#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_members.h"
#include "tests/frame/framing/roof_floor_fixture.h"

namespace {

using frame::CollinearOverlapTest;
using frame::RoofSegment;
using Member = frame_test::RoofRow;

// A is laid over B, and the result says what remains of B: 0 nothing, 1 one segment, shortened or
// untouched, 2 two segments, 3 B as it was because A is not on its line.
TEST(CollinearOverlap, RulesInOrder) {
  const RoofSegment b{0, 0, 2000, 0};
  struct Case {
    const char* rule;
    RoofSegment a, b;
    int result;
    // The piece is the part of B beyond A after a split, so it is compared only for result 2.
    RoofSegment bAfter, piece;
  };
  const RoofSegment none{};
  // Starts less than 10 tenths apart count as the same: A starting at 9 leaves only 1000 to 2000,
  // while a start at 10 also keeps 0 to 10 and returns 1000 to 2000 as the piece. In the last two
  // rows B's ends differ by 34000 in x, more than a 16-bit integer holds, and 1 tenth off the line
  // must still give 3.
  const std::vector<Case> cases = {
      {"a", {5, 0, 1000, 0}, b, 1, {1000, 0, 2000, 0}, none},
      {"a, starts 9 apart", {9, 0, 1000, 0}, b, 1, {1000, 0, 2000, 0}, none},
      {"starts 10 apart: e4", {10, 0, 1000, 0}, b, 2, {0, 0, 10, 0}, {1000, 0, 2000, 0}},
      {"a2", {-5, 0, 2000, 0}, b, 0, b, none},
      {"b", {-1000, 0, 5, 0}, b, 1, b, none},
      {"c", {1995, 0, 3000, 0}, b, 1, b, none},
      {"d", {1000, 0, 2003, 0}, b, 1, {0, 0, 1000, 0}, none},
      {"d2", {-500, 0, 2000, 0}, b, 0, b, none},
      {"e1", {-1000, 0, -500, 0}, b, 1, b, none},
      {"e2", {-500, 0, 1000, 0}, b, 1, {1000, 0, 2000, 0}, none},
      {"e3", {-100, 0, 2100, 0}, b, 0, b, none},
      {"e4", {500, 0, 1000, 0}, b, 2, {0, 0, 500, 0}, {1000, 0, 2000, 0}},
      {"e4, A reversed", {1000, 0, 500, 0}, b, 2, {0, 0, 500, 0}, {1000, 0, 2000, 0}},
      {"e5", {1000, 0, 3000, 0}, b, 1, {0, 0, 1000, 0}, none},
      {"e6", {2500, 0, 3000, 0}, b, 1, b, none},
      {"e6, B's ends reordered", {2500, 0, 3000, 0}, {2000, 0, 0, 0}, 1, b, none},
      {"vertical B: positions along y", {1, 400, 2, 800}, {0, 0, 5, 2000}, 2, {0, 0, 1, 400},
       {2, 800, 5, 2000}},
      {"1 tenth off the line", {500, 1, 1000, 1}, b, 3, b, none},
      {"crossing", {1000, -500, 1000, 500}, b, 3, b, none},
      {"near the range: on the line", {0, 30000, 30000, 0}, {-2000, 32000, 32000, -2000}, 2,
       {-2000, 32000, 0, 30000}, {30000, 0, 32000, -2000}},
      {"near the range: 1 tenth off", {0, 30001, 30000, 0}, {-2000, 32000, 32000, -2000}, 3,
       {-2000, 32000, 32000, -2000}, none},
  };
  for (const Case& c : cases) {
    const frame::OverlapOutcome o = CollinearOverlapTest(c.a, c.b);
    EXPECT_EQ(o.result, c.result) << c.rule;
    EXPECT_EQ(o.b, c.bAfter) << c.rule;
    if (c.result == 2) {
      EXPECT_EQ(o.piece, c.piece) << c.rule;
    }
  }
}

TEST(PointOnRoofMember, FlatSteepAndEnds) {
  struct Case {
    int px, py;
    RoofSegment b;
    bool on;
  };
  const RoofSegment flat{0, 0, 2000, 0}, steep{0, 0, 30, 2000}, oblique{0, 0, 1000, 500};
  // The reach is 50 tenths inclusive, beside the member and past its ends. The steep member passes
  // x = 15 at y = 1000, so 30 is 15 away and 81 is 66 away. The oblique one passes y = 250 at x =
  // 500, so 290 is 40 off and 310 is 60 off.
  const std::vector<Case> cases = {
      {500, 50, flat, true},     {500, 51, flat, false},  {-50, 0, flat, true},
      {-51, 0, flat, false},     {2050, 0, flat, true},   {30, 1000, steep, true},
      {81, 1000, steep, false},  {30, -50, steep, true},  {30, 2051, steep, false},
      {500, 290, oblique, true}, {500, 310, oblique, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frame::PointOnRoofMember(c.px, c.py, c.b), c.on) << c.px << "," << c.py;
}

class RoofMemberStore : public frame_test::RoofFloorTest {
 protected:
  // Members 1 to n, member i a line at x = i.
  void Fill(int n) {
    Set({});
    // The distinct x shows after packing which member landed in which row.
    for (int i = 1; i <= n; ++i) Add({i, 0, i, 100, 9, 0, 0});
  }
};

// A full floor with one deleted member is packed, order kept, and takes the new member as
// member 3000; with none deleted the store refuses with the message and changes nothing.
TEST_F(RoofMemberStore, FullFloorPackedOrRefused) {
  Fill(3000);
  // Field 5 is the kind, and 0 marks the member deleted, which gives packing one row to free.
  P.RoofFramingMembers(1, 5, 10) = 0;
  P.ClickStep = 7;
  EXPECT_EQ(frame::StoreRoofMemberOrdered(P, {50, 60, 40, 70, 1, 8, 0}), 3000);
  // The count is the next free row, so 3001 means 3000 members.
  EXPECT_EQ(P.RoofFramingCount(1), 3001);
  EXPECT_EQ(P.ClickStep, 7);
  EXPECT_EQ(At(9), (Member{9, 0, 9, 100, 9, 0, 0}));
  // Members 11 to 3000 each moved down one row, leaving row 3000 for the new member.
  EXPECT_EQ(At(10), (Member{11, 0, 11, 100, 9, 0, 0}));
  EXPECT_EQ(At(2999), (Member{3000, 0, 3000, 100, 9, 0, 0}));
  EXPECT_EQ(At(3000), (Member{40, 70, 50, 60, 1, 8, 0}));
  EXPECT_EQ(ui.beeps(), 0);

  // The first store used up the only deleted row, so this one has nothing to free and returns 0,
  // which is no member's index.
  ui.Answer(platform::MsgResult::OK, QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡"),
            QStringLiteral("確認"));
  EXPECT_EQ(frame::StoreRoofMember(P, {1, 2, 3, 4, 9, 0, 0}), 0);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(ui.boxes().at(0).icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(P.RoofFramingCount(1), 3001);
  EXPECT_EQ(At(3000), (Member{40, 70, 50, 60, 1, 8, 0}));
}

// Packing moves every live member down over the deleted ones; the rows past the new count keep
// their old fields with kind 0.
TEST_F(RoofMemberStore, PackingKeepsOrderAndLeavesStaleRows) {
  Fill(6);
  // Members 2, 5 and 6 stay live and move to rows 1 to 3, so the count drops from 7 to 4.
  for (int i : {1, 3, 4}) P.RoofFramingMembers(1, 5, i) = 0;
  EXPECT_TRUE(frame::CompactRoofMembers(P));
  EXPECT_EQ(P.RoofFramingCount(1), 4);
  EXPECT_EQ(At(1), (Member{2, 0, 2, 100, 9, 0, 0}));
  EXPECT_EQ(At(2), (Member{5, 0, 5, 100, 9, 0, 0}));
  EXPECT_EQ(At(3), (Member{6, 0, 6, 100, 9, 0, 0}));
  EXPECT_EQ(At(4), (Member{4, 0, 4, 100, 0, 0, 0}));
  // Member 5 now lives in row 2; if its old row kept kind 9, it would be a live duplicate past the
  // count.
  EXPECT_EQ(At(5), (Member{5, 0, 5, 100, 0, 0, 0}));
  EXPECT_EQ(At(6), (Member{6, 0, 6, 100, 0, 0, 0}));
  EXPECT_FALSE(frame::CompactRoofMembers(P));
  EXPECT_EQ(P.RoofFramingCount(1), 4);
}

}  // namespace
