// Clearing the area (100, 100)-(500, 500): the room delete of the room allocation, through the
// palette and two clicks, beside the face cut's rules on the same floor. The two differ on
// purpose: the face cut leaves out the lower end of a side edge, keeps a line that only touches
// a lower corner from outside, takes dimensions by their own tests and deletes only outlines.

#include <functional>

#include "plan/rooms/area_cut.h"
#include "plan/rooms/symbol_command.h"
#include "tests/plan/rooms/rooms_fixture.h"

using namespace plan;
using platform::MsgResult;
using rooms_test::LineRow;
using rooms_test::Row;
using rooms_test::RoomsTest;

namespace {

using Rows = std::vector<Row>;

class AreaCut : public RoomsTest {
 protected:
  // Every line in use, fields 1-5, in table order.
  Rows LinesInUse() {
    Rows rows;
    for (int i = 1; i <= Lines(); ++i) {
      if (P.PlanLines(5, 1, i) != 0) rows.push_back(Line(i));
    }
    return rows;
  }
  Rows RoomDelete(const std::function<void()>& floor) {
    ClearFloor();
    floor();
    Choose(2);
    const int beeps = ui.beeps();
    Diagonal(500, 100, 100, 500);  // from the upper right: the area is ordered first
    EXPECT_EQ(ui.beeps() - beeps, 1) << "one beep at the end";
    return LinesInUse();
  }
  Rows FaceCut(const std::function<void()>& floor) {
    ClearFloor();
    floor();
    SymbolWork w;
    w.x1 = 100;  // from the lower left: the area is ordered first
    w.y1 = 500;
    w.x2 = 500;
    w.y2 = 100;
    const int beeps = ui.beeps();
    EXPECT_TRUE(CutSymbolFace(P, w));
    EXPECT_EQ(ui.beeps() - beeps, 1) << "one beep at the end";
    return LinesInUse();
  }
  int Line1(int x1, int y1, int x2, int y2, int kind = 1) {
    return ralvik_test::AddLine(P, 1, static_cast<int16_t>(kind), x1, y1, x2, y2);
  }
};

TEST_F(AreaCut, EachKindOfLineByBothTools) {
  struct Case {
    const char* what;
    std::function<void()> floor;
    Rows roomDelete, faceCut;
  };
  auto line = [&](int x1, int y1, int x2, int y2, int kind = 1) {
    return [=, this] { Line1(x1, y1, x2, y2, kind); };
  };
  const Row across = LineRow(0, 300, 100, 300, 1), beyond = LineRow(500, 300, 600, 300, 1);
  const Case cases[] = {
      {"across the area", line(0, 300, 600, 300), {across, beyond}, {across, beyond}},
      {"first end inside", line(300, 300, 700, 300), {LineRow(500, 300, 700, 300, 1)},
       {LineRow(500, 300, 700, 300, 1)}},
      {"second end inside", line(0, 300, 300, 300), {across}, {across}},
      {"starting 5 before the area", line(95, 300, 600, 300), {beyond}, {beyond}},
      {"through two corners", line(0, 0, 600, 600),
       {LineRow(0, 0, 100, 100, 1), LineRow(500, 500, 600, 600, 1)},
       {LineRow(0, 0, 100, 100, 1), LineRow(500, 500, 600, 600, 1)}},
      {"through the other two corners", line(0, 600, 600, 0),
       {LineRow(0, 600, 100, 500, 1), LineRow(500, 100, 600, 0, 1)},
       {LineRow(0, 600, 100, 500, 1), LineRow(500, 100, 600, 0, 1)}},
      {"along the top edge", line(0, 100, 600, 100),
       {LineRow(0, 100, 100, 100, 1), LineRow(500, 100, 600, 100, 1)},
       {LineRow(0, 100, 100, 100, 1), LineRow(500, 100, 600, 100, 1)}},
      {"along the bottom edge", line(0, 500, 600, 500),
       {LineRow(0, 500, 100, 500, 1), LineRow(500, 500, 600, 500, 1)},
       {LineRow(0, 500, 600, 500, 1)}},
      {"touching a lower corner from outside", line(0, 400, 200, 600),
       {LineRow(0, 400, 100, 500, 1), LineRow(100, 500, 200, 600, 1)},
       {LineRow(0, 400, 200, 600, 1)}},
      {"both ends on the border", line(100, 300, 500, 300), {}, {}},
      {"a short line over a corner", line(90, 112, 104, 98), {LineRow(90, 112, 100, 102, 1)},
       {LineRow(90, 112, 100, 102, 1)}},
      {"a dotted line keeps its kind", line(0, 300, 600, 300, 2),
       {LineRow(0, 300, 100, 300, 2), LineRow(500, 300, 600, 300, 2)},
       {LineRow(0, 300, 100, 300, 2), LineRow(500, 300, 600, 300, 2)}},
      {"tatami reaching out", line(0, 300, 600, 300, 6), {LineRow(0, 300, 600, 300, 6)},
       {LineRow(0, 300, 600, 300, 6)}},
      {"tatami inside", line(200, 300, 400, 300, 6), {}, {}},
      {"symbol part reaching out", line(0, 300, 600, 300, 15), {LineRow(0, 300, 600, 300, 15)},
       {LineRow(0, 300, 600, 300, 15)}},
      {"dimension line inside", line(200, 300, 400, 300, 4), {LineRow(200, 300, 400, 300, 4)},
       {}},
      {"dimension line reaching out", line(0, 300, 600, 300, 4),
       {LineRow(0, 300, 600, 300, 4)}, {LineRow(0, 300, 600, 300, 4)}},
      {"level figure inside", line(300, 400, 0, 182, 10), {LineRow(300, 400, 0, 182, 10)}, {}},
      {"level figure 7 over the bottom", line(300, 495, 0, 182, 10),
       {LineRow(300, 495, 0, 182, 10)}, {LineRow(300, 495, 0, 182, 10)}},
      {"first-point item", line(300, 300, 900, 900, 8), {}, {}},
      {"text inside", [&] { ralvik_test::AddText(P, 1, 200, 300, 0x41); }, {}, {}},
      {"text over the right edge", [&] { ralvik_test::AddText(P, 1, 490, 300, 0x41); },
       {LineRow(490, 300, 0, 0x41, 9)}, {LineRow(490, 300, 0, 0x41, 9)}},
      {"text over the top edge", [&] { ralvik_test::AddText(P, 1, 200, 110, 0x41); },
       {LineRow(200, 110, 0, 0x41, 9)}, {LineRow(200, 110, 0, 0x41, 9)}},
      // The upper half of a circle about (300, 200): its ends (150, 200) and (450, 200) lie
      // inside, its top at y = 50 does not, and as a circle it would stay.
      {"arc with both ends inside", [&] { ralvik_test::AddArc(P, 1, 300, 200, 150, 0, 3140); },
       {}, {}},
      // The lower right quarter about (300, 450): its end (300, 600) lies below the area.
      {"arc with one end outside",
       [&] { ralvik_test::AddArc(P, 1, 300, 450, 150, 4710, 6280); },
       {LineRow(300, 450, 150, 4710, 7285)}, {LineRow(300, 450, 150, 4710, 7285)}},
      // A full turn as an arc has both ends at the right of its centre; the circle reaches
      // above the area.
      {"full turn as an arc", [&] { ralvik_test::AddArc(P, 1, 300, 150, 180, 0, 6280); }, {},
       {}},
      {"circle one unit too large", [&] { ralvik_test::AddArc(P, 1, 300, 300, 201, 0, 6279); },
       {LineRow(300, 300, 201, 0, 7284)}, {LineRow(300, 300, 201, 0, 7284)}},
      {"circle just inside", [&] { ralvik_test::AddArc(P, 1, 300, 300, 200, 0, 6279); }, {},
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoomDelete(c.floor), c.roomDelete) << "room delete: " << c.what;
    EXPECT_EQ(FaceCut(c.floor), c.faceCut) << "face cut: " << c.what;
  }
}

TEST_F(AreaCut, RoomsByBothTools) {
  auto floor = [&] {
    ralvik_test::AddRoom(P, 1, 3, 100, 100, 500, 500);                       // 1 inside
    ralvik_test::AddRoom(P, 1, 2, 99, 100, 500, 500);                        // 2 one unit out
    ralvik_test::AddThreePointRoom(P, 1, 4, 100, 100, 500, 500, 900, 900);   // 3
    const int inside = ralvik_test::AddRoom(P, 1, 0, 0, 0, 0, 0);            // 4 outline in
    const int16_t in[8] = {100, 10100, 10500, 10100, 10500, 10500, 10100, 10500};
    for (int f = 1; f <= 8; ++f) P.PlanRooms(f, 1, inside) = in[f - 1];
    const int out = ralvik_test::AddRoom(P, 1, 0, 0, 0, 0, 0);               // 5 outline out
    const int16_t over[8] = {100, -10100, 10501, 10100, -10500, 10500, 10100, -10500};
    for (int f = 1; f <= 8; ++f) P.PlanRooms(f, 1, out) = over[f - 1];
  };
  auto codes = [&] {
    std::vector<int16_t> c;
    for (int i = 1; i <= Rooms(); ++i) c.push_back(P.PlanRooms(5, 1, i));
    return c;
  };
  RoomDelete(floor);
  EXPECT_EQ(codes(), (std::vector<int16_t>{0, 2, 0, 0, -10500}));
  EXPECT_EQ(Room(1), (Row{100, 100, 500, 500, 0, 0, 0, 0})) << "only field 5 changes";
  FaceCut(floor);
  EXPECT_EQ(codes(), (std::vector<int16_t>{3, 2, 4, 0, -10500}));
}

TEST_F(AreaCut, PiecesAppendedOnTheWayAreExaminedAndCountsNeverGoDown) {
  Line1(0, 300, 600, 300);
  Line1(200, 300, 400, 300);
  ralvik_test::AddRoom(P, 1, 3, 200, 200, 400, 400);
  Choose(2);
  Diagonal(100, 100, 500, 500);
  EXPECT_EQ(Lines(), 3);
  EXPECT_EQ(Rooms(), 1);
  EXPECT_EQ(Line(2), LineRow(200, 300, 400, 300, 0)) << "deleted: only field 5 changes";
  EXPECT_EQ(Line(3), LineRow(500, 300, 600, 300, 1));
  EXPECT_EQ(P.CurrentTool, 26);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(AreaCut, AFullLineTableKeepsTheLineWholeAndEndsTheDelete) {
  P.PlanLineCount(1, 1) = 4500;
  Line1(0, 300, 600, 300);  // row 4500
  Line1(200, 300, 400, 300);  // 4501: never examined
  P.PlanLineCount(1, 1) = 4501;
  ralvik_test::AddRoom(P, 1, 3, 200, 200, 400, 400);
  Choose(2);
  const int beeps = ui.beeps();
  ui.Answer(MsgResult::OK,
            QStringLiteral("データの最大容量に達しましたのて一度保存して終って下さい｡"),
            QStringLiteral("室名設定"));
  Diagonal(100, 100, 500, 500);
  EXPECT_EQ(Line(4500), LineRow(0, 300, 600, 300, 1)) << "nothing lost beyond the area";
  EXPECT_EQ(P.PlanLineCount(1, 1), 4501);
  EXPECT_EQ(Room(1)[4], 3) << "rooms are not examined";
  EXPECT_EQ(ui.beeps() - beeps, 1) << "the message's beep, no closing beep";
}

TEST(ArcEnds, QuadrantsAndOrder) {
  platform::ScriptedUi ui;
  PlanProgram P(ui);
  common::ShapePlanTables(P);
  common::ResetPlanCounts(P);
  struct Case {
    int start, end;  // thousandths of a radian
    ArcEnds ends;
  };
  // Angle 0 to the right of the centre (300, 300), angles run anticlockwise (y downward).
  const Case cases[] = {
      {0, 1571, {300, 200, 400, 300}},
      {1571, 3142, {200, 300, 300, 200}},
      {3142, 4712, {200, 300, 300, 400}},
      {4712, 6280, {300, 400, 400, 300}},
      {0, 6280, {400, 300, 400, 300}},
  };
  for (const Case& c : cases) {
    const int row = ralvik_test::AddArc(P, 1, 300, 300, 100, c.start, c.end);
    const ArcEnds e = ArcEndPoints(P, row);
    EXPECT_EQ((std::array<int16_t, 4>{e.sx, e.sy, e.ex, e.ey}),
              (std::array<int16_t, 4>{c.ends.sx, c.ends.sy, c.ends.ex, c.ends.ey}))
        << c.start << "-" << c.end;
  }
}

}  // namespace
