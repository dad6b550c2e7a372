// The bay windows in the model: the parts modelled between the heights of their window, and
// the top board over each bay window with its outline ordered, closed and offset.
#include <algorithm>

#include "tests/plan/exterior_model/exterior_model_fixture.h"
#include "plan/exterior_model/model_bay_windows.h"

using namespace plan;
using model_test::Corner;
using model_test::Seg;
using ralvik_test::AddElement;

namespace {

using Line4 = std::array<int16_t, 4>;

class BayTest : public model_test::ModelTest {
 protected:
  // Heights: floor level 6000, module 1920, so a head of 1800 mm puts H at 6000 - 960 = 5040.
  BayTest() {
    P.ModuleMm = 1920;
    W().FloorIndex = 1;
    W().FloorLevelZ = 6000;
  }
  // Empty model tables and no elements, at the same heights.
  void Fresh() {
    ExteriorModelReset(W());
    W().FloorLevelZ = 6000;
    P.PlanElements.Fill(0);
    P.PlanElementCount(1, 1) = 1;
  }
  // A bay-window element (its kind + 300) on floor 1.
  int Bay(int16_t kind, int x1, int y1, int x2, int y2, int16_t p7 = 0, int16_t p8 = 0,
          int16_t p6 = 0) {
    return AddElement(P, 1, static_cast<int16_t>(kind + 300), x1, y1, x2, y2, p6, p7, p8);
  }
  // The floor's bay-window list: every element in order, as the wall pass lists them.
  void ListAll() {
    W().BayWindowElements.ReDim(0, kBayWindowElementRows);
    int i = 1;
    for (int e = 1; e < P.PlanElementCount(1, 1); ++e) W().BayWindowElements(i++) = int16_t(e);
    W().BayWindowElementCount = static_cast<int16_t>(i);
  }
  // The U of a bay window 400 deep and 1000 wide on its waist wall at x 0.
  void U(int16_t head = 1800) {
    Bay(18, 0, 0, 0, 1000);
    Bay(1, 0, 0, 400, 0);
    Bay(2, 400, 0, 400, 1000, 1100, head);
    Bay(1, 400, 1000, 0, 1000);
  }
  bool Has(const Seg& s) {
    const std::vector<Seg> all = Segments();
    return std::find(all.begin(), all.end(), s) != all.end();
  }

  // Outline tables for the ordering alone.
  void Others(std::initializer_list<Line4> lines) { Fill(W().BayWindowLines, lines, c.others); }
  void Waists(std::initializer_list<Line4> lines) { Fill(W().BayWaistWallLines, lines, c.waists); }
  static void Fill(common::VbArray<int16_t>& T, std::initializer_list<Line4> lines, int& count) {
    count = 0;
    for (const Line4& l : lines) {
      ++count;
      for (int f = 0; f < 4; ++f) T(f + 1, count) = l[f];
    }
  }
  // The ordered lines: line 1 ends in the spare row behind the others.
  std::vector<Line4> Ordered() {
    std::vector<Line4> out;
    const int n = c.Lines();
    for (int r : {n + 1}) {
      out.push_back({W().BayWindowLines(1, r), W().BayWindowLines(2, r), W().BayWindowLines(3, r),
                     W().BayWindowLines(4, r)});
    }
    for (int r = 2; r <= n; ++r)
      out.push_back({W().BayWindowLines(1, r), W().BayWindowLines(2, r), W().BayWindowLines(3, r),
                     W().BayWindowLines(4, r)});
    return out;
  }
  std::vector<std::array<int16_t, 2>> BoardCorners() {
    std::vector<std::array<int16_t, 2>> out;
    for (int r = 1; r <= c.Lines(); ++r)
      out.push_back({W().BayOutlineCorners(1, r), W().BayOutlineCorners(2, r)});
    return out;
  }

  bay_board::Chain c;
};

TEST_F(BayTest, OffsetCornersLieFiftyFromBothLinesLeftOfTravelFirst) {
  struct Case {
    int16_t j[2], a[2], b[2], first[2], second[2];
  };
  const Case cases[] = {
      {{400, 0}, {0, 0}, {400, 1000}, {350, 50}, {450, -50}},
      {{400, 1000}, {400, 0}, {0, 1000}, {350, 950}, {450, 1050}},
      {{0, 1000}, {400, 1000}, {0, 0}, {50, 950}, {-50, 1050}},
      {{0, 0}, {0, 1000}, {400, 0}, {50, 50}, {-50, -50}},
      {{100, 0}, {0, 0}, {200, 0}, {100, 50}, {100, -50}},  // straight on
  };
  for (const Case& k : cases) {
    int16_t first[2], second[2];
    bay_board::OffsetCorners(W(), c, k.j[0], k.j[1], k.a[0], k.a[1], k.b[0], k.b[1], first,
                             second);
    EXPECT_EQ(first[0], k.first[0]) << k.j[0] << "," << k.j[1];
    EXPECT_EQ(first[1], k.first[1]) << k.j[0] << "," << k.j[1];
    EXPECT_EQ(second[0], k.second[0]) << k.j[0] << "," << k.j[1];
    EXPECT_EQ(second[1], k.second[1]) << k.j[0] << "," << k.j[1];
  }
  EXPECT_FALSE(c.failed);
  // A line that folds back on the one before it has no corner.
  int16_t first[2], second[2];
  bay_board::OffsetCorners(W(), c, 100, 0, 0, 0, 0, 0, first, second);
  EXPECT_TRUE(c.failed);
}

TEST_F(BayTest, TheUIsOrderedAndItsOuterCornersFittedToTheWaistWall) {
  Others({{{0, 0, 400, 0}}, {{400, 0, 400, 1000}}, {{400, 1000, 0, 1000}}});
  Waists({{{0, 0, 0, 1000}}});
  bay_board::PrepareBayOutline(W(), c);
  ASSERT_FALSE(c.failed);
  EXPECT_EQ(Ordered()[3], (Line4{0, 1000, 0, 0}));  // the waist wall, reversed
  EXPECT_EQ(W().BayWaistWallOrder(1), 4);
  // The inner outline is 900 round its first edge, the outer 1100: the sides are exchanged.
  EXPECT_EQ(W().BayOutlineCorners(3, 1), 350);
  EXPECT_EQ(W().BayOutlineCorners(4, 1), 50);
  EXPECT_EQ(BoardCorners(), (std::vector<std::array<int16_t, 2>>{
                                {450, -50}, {450, 1050}, {0, 1050}, {0, -50}}));
}

TEST_F(BayTest, EqualEdgesDeferTheChoiceOfSideAndTheLastCornerEndsIt) {
  const int16_t rows[3][4] = {{0, 50, 0, -50}, {100, 50, 100, -50}, {150, 100, 250, 0}};
  for (int r = 0; r < 3; ++r)
    for (int f = 0; f < 4; ++f) W().BayOutlineCorners(f + 1, r + 1) = rows[r][f];
  c.others = 2, c.waists = 1;
  bay_board::ChooseOuterSide(W(), c, 1);
  EXPECT_EQ(W().BayOutlineCorners(2, 1), -50);  // 71 against 158 at the second edge
  // Two corners with equal edges: nothing to compare beyond the last, the sides stay.
  c.others = 1;
  bay_board::ChooseOuterSide(W(), c, 1);
  EXPECT_EQ(W().BayOutlineCorners(2, 1), -50);
}

TEST_F(BayTest, GapsAreClosedFromTheFirstFreeEndOrWithARightAngle) {
  // A U missing a side: the waist wall moves up behind the first line, a closing line runs to
  // the first free end, and the last line turns round.
  Others({{{400, 0, 0, 0}}, {{400, 0, 400, 1000}}});
  Waists({{{0, 0, 0, 1000}}});
  bay_board::PrepareBayOutline(W(), c);
  ASSERT_FALSE(c.failed);
  EXPECT_EQ(Ordered(), (std::vector<Line4>{{400, 0, 0, 0}, {0, 0, 0, 1000},
                                           {0, 1000, 400, 1000}, {400, 1000, 400, 0}}));
  EXPECT_EQ(W().BayWaistWallOrder(1), 2);

  struct LCase {
    Line4 other, waist;
    std::vector<Line4> ordered;
  };
  const LCase cases[] = {
      {{1000, 0, 1000, 400}, {0, 0, 1000, 0},
       {{1000, 400, 1000, 0}, {1000, 0, 0, 0}, {0, 0, 0, 400}, {0, 400, 1000, 400}}},
      {{0, 1000, 400, 1000}, {0, 0, 0, 1000},
       {{400, 1000, 0, 1000}, {0, 1000, 0, 0}, {0, 0, 400, 0}, {400, 0, 400, 1000}}},
  };
  for (const LCase& k : cases) {
    c = {};
    Others({k.other});
    Waists({k.waist});
    bay_board::PrepareBayOutline(W(), c);
    EXPECT_FALSE(c.failed);
    EXPECT_EQ(Ordered(), k.ordered);
  }
  // An L whose second line has no length has no corner.
  c = {};
  Others({{{1000, 0, 1000, 400}}});
  Waists({{{500, 500, 500, 500}}});
  bay_board::PrepareBayOutline(W(), c);
  EXPECT_TRUE(c.failed);
}

TEST_F(BayTest, TwoWaistWallsAreFollowedThroughTheirExchanges) {
  Others({{{0, 0, 400, 0}}, {{400, 0, 400, 1000}}, {{400, 1000, 0, 1000}}});
  Waists({{{0, 500, 0, 0}}, {{0, 1000, 0, 500}}});
  bay_board::PrepareBayOutline(W(), c);
  ASSERT_FALSE(c.failed);
  // The second waist wall is taken before the first: rows 4 and 5 change places.
  EXPECT_EQ(W().BayWaistWallOrder(1), 5);
  EXPECT_EQ(W().BayWaistWallOrder(2), 4);
  EXPECT_EQ(Ordered()[3], (Line4{0, 1000, 0, 500}));
  EXPECT_EQ(Ordered()[4], (Line4{0, 500, 0, 0}));
}

TEST_F(BayTest, OutlinesBeyondTheTablesAreRefused) {
  struct Case {
    int others, waists;
  };
  for (const Case k : {Case{30, 1}, Case{1, 11}}) {
    c = {};
    c.others = k.others;
    c.waists = k.waists;
    bay_board::PrepareBayOutline(W(), c);
    EXPECT_TRUE(c.failed) << k.others << " " << k.waists;
  }
}

TEST_F(BayTest, TheUGetsABoardOfAPolygonAndFourEdges) {
  U();
  ListAll();
  W().ExteriorFaceCount = 120;
  bay_board::BayTopBoards(P);
  EXPECT_EQ(W().ExteriorFaceCount, 125);
  EXPECT_EQ(Face(120), (std::vector<Corner>{{450, -50, 4985}, {450, 1050, 4985},
                                            {0, 1050, 4985}, {0, -50, 4985}}));
  EXPECT_EQ(Face(121), (std::vector<Corner>{{450, -50, 4990}, {450, 1050, 4990},
                                            {450, 1050, 5010}, {450, -50, 4985}}));
  const std::vector<Seg> all = Segments();
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all[0], (Seg{450, -50, 5010, 450, 1050, 5010, 100}));
  EXPECT_EQ(all[1], (Seg{450, -50, 4985, 450, 1050, 4985, 100}));
  EXPECT_EQ(all[2], (Seg{450, -50, 4985, 450, -50, 5010, 100}));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(W().BayWindowElements(i), 0);

  // Near the end of the face table the polygon comes first and the edges' faces are dropped;
  // a full table takes nothing more, though the edges' segments are still drawn.
  for (int16_t count : {399, 400}) {
    SCOPED_TRACE(count);
    Fresh();
    U();
    ListAll();
    W().ExteriorFaceCount = count;
    bay_board::BayTopBoards(P);
    EXPECT_EQ(W().ExteriorFaceCount, 400);
    EXPECT_EQ(W().ExteriorFaceCornerCount(count), count == 399 ? 4 : 0);
    EXPECT_EQ(Segments().size(), 12u);
  }
}

TEST_F(BayTest, ChainsJoinWithin60AndTakeTheHeadHeightTheyFind) {
  struct Case {
    int gap;
    int16_t headBefore, field8;
    bool board;
    int16_t top;
  };
  // With no head height of its own the chain keeps the last one, or 1818 mm (H 5031).
  const Case cases[] = {{59, 0, 1800, true, 4985},  {60, 0, 1800, false, 0},
                        {59, 1800, 0, true, 4985},  {59, 0, 0, true, 4976},
                        {59, 0, -1800, true, 4985}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.gap);
    Fresh();
    Bay(18, 0, 0, 0, 1000);
    Bay(1, k.gap, 0, 400, 0, 0, k.field8);
    ListAll();
    W().HeadHeight = k.headBefore;
    bay_board::BayTopBoards(P);
    EXPECT_EQ(W().BayWindowElements(2) == 0, k.board);
    EXPECT_EQ(W().ExteriorFaceCount > 1, k.board);
    if (k.board) {
      EXPECT_EQ(W().ExteriorFacePoints(3, 1, 1), k.top);
    }
  }
  // A waist wall alone is used up and gives nothing; the far element stays listed.
  Fresh();
  Bay(18, 0, 0, 0, 1000);
  Bay(1, 2000, 0, 2400, 0);
  ListAll();
  bay_board::BayTopBoards(P);
  EXPECT_EQ(W().BayWindowElements(1), 0);
  EXPECT_EQ(W().BayWindowElements(2), 2);
  EXPECT_TRUE(Segments().empty());
}

TEST_F(BayTest, AUWithWallWindowWallOnEachSideHasAFourCornerTop) {
  Bay(18, 0, 0, 0, 1000);
  const int16_t lines[9][4] = {{0, 0, 100, 0},        {100, 0, 300, 0},
                               {300, 0, 400, 0},      {400, 0, 400, 300},
                               {400, 300, 400, 700},  {400, 700, 400, 1000},
                               {400, 1000, 300, 1000}, {300, 1000, 100, 1000},
                               {100, 1000, 0, 1000}};
  for (const auto& l : lines) Bay(1, l[0], l[1], l[2], l[3], 0, 1800);
  ListAll();
  bay_board::BayTopBoards(P);
  EXPECT_EQ(Face(1), (std::vector<Corner>{{450, -50, 4985}, {450, 1050, 4985},
                                          {0, 1050, 4985}, {0, -50, 4985}}));
  EXPECT_EQ(W().ExteriorFaceCount, 12);  // the polygon and ten edge faces
}

// Along the parts touching end to end, whatever order they are listed in (W1 reaches F through
// W2 listed after F as well).
TEST_F(BayTest, PartsWithoutHeightsBorrowThoseOfTheWindowTheyTouch) {
  // Top 5040 - 30, bottom 5040 + 550 + 50.
  const Seg w1Top{0, 0, 5010, 100, 0, 5010, 100};
  struct Case {
    const char* name;
    std::vector<std::array<int, 6>> elements;  // kind, x1, x2 on y 0, p7, p8
    bool modelled;
  };
  const Case cases[] = {
      {"window 39 away", {{1, 0, 100, 0, 0}, {2, 139, 300, 1100, 1800}}, true},
      {"window 40 away", {{1, 0, 100, 0, 0}, {2, 140, 300, 1100, 1800}}, false},
      {"W1, W2, F", {{1, 0, 100, 0, 0}, {1, 100, 200, 0, 0}, {2, 200, 300, 1100, 1800}}, true},
      {"W1, F, W2", {{1, 0, 100, 0, 0}, {2, 200, 300, 1100, 1800}, {1, 100, 200, 0, 0}}, true},
      {"head 11800", {{1, 0, 100, 1100, 11800}}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fresh();
    for (const auto& e : k.elements)
      Bay(int16_t(e[0]), e[1], 0, e[2], 0, int16_t(e[3]), int16_t(e[4]));
    ListAll();
    exterior::BayWindowPass(P);
    EXPECT_EQ(Has(w1Top), k.modelled);
    EXPECT_EQ(W().BayPassFlag, 0);
  }
}

TEST_F(BayTest, EachKindOfPartAddsItsOwn) {
  struct Case {
    const char* name;
    int16_t kind;
    int x2;
    size_t segments;
    int faces;
  };
  // A wall: top, bottom, two verticals and its face. A column: the vertical at its point.
  const Case cases[] = {{"wall", 1, 100, 4, 1}, {"column", 3, 0, 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fresh();
    Bay(k.kind, 0, 0, k.x2, 0, 1100, 1800);
    ListAll();
    exterior::BayWindowPass(P);
    EXPECT_EQ(Segments().size(), k.segments);
    EXPECT_EQ(W().ExteriorFaceCount - 1, k.faces);
    if (k.kind == 3) {
      EXPECT_EQ(Segments()[0], (Seg{0, 0, 5010, 0, 0, 5640, 100}));
    }
  }
  // A sliding door of a bay window leaves no foundation row.
  Fresh();
  Bay(2, 0, 0, 960, 0, 1100, 1800, 1);
  ListAll();
  exterior::BayWindowPass(P);
  EXPECT_EQ(W().FoundationOutlineCount, 1);
  EXPECT_GT(Segments().size(), 4u);
}

TEST_F(BayTest, AFreeStandingColumnOfABayWindowKeepsItsKindInTheRooms) {
  Bay(12, 480, 480, 0, 0, 210, 1800, 210);
  AddElement(P, 1, 1, 0, 0, 960, 0);
  WallPass(P);
  // The wall's row, then the column's two diagonals under the column's own element.
  ASSERT_EQ(P.PlanRoomCount(1), 4);
  EXPECT_EQ(P.PlanRooms(5, 1, 1), 1);
  EXPECT_EQ(P.PlanRooms(5, 1, 2), 312);
  EXPECT_EQ(P.PlanRooms(5, 1, 3), 312);
}

}  // namespace
