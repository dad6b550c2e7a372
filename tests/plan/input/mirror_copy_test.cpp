// The Edit menu's floor mirrors and floor copy: what each kind of item becomes under the X and
// Y mirrors, a mirror applied twice, and the copy onto another floor chosen in FormKai.

#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/input/form_kai.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::PlanInputTest;
using platform::MsgResult;

namespace {

using Fields = std::vector<int16_t>;

// The order of these values is the order in which Floor() lists the tables, and the trace number
// in the capacity cases is built from them.
enum Table { kLines, kRooms, kElements };

// Lets the cases treat lines, rooms and elements alike, by table, floor, row and field, so that a
// whole floor can be compared in one step.
class EditMenu : public PlanInputTest {
 protected:
  // Returns the program's own table, not a copy, so writing through it changes the plan. The
  // indices are field, floor and row, each counted from 1.
  common::VbArray<int16_t>& Rows(Table t) {
    return t == kLines ? P.PlanLines : t == kRooms ? P.PlanRooms : P.PlanElements;
  }
  // A reference, because the cases also set counts. The value is one more than the last row in
  // use.
  int16_t& CountOf(Table t, int floor) {
    return t == kLines ? P.PlanLineCount(1, floor)
                       : t == kRooms ? P.PlanRoomCount(floor) : P.PlanElementCount(1, floor);
  }
  static int FieldsOf(Table t) { return t == kElements ? 9 : 8; }
  // The live and deleted rows of the three tables of a floor, with their counts.
  std::vector<Fields> Floor(int floor) {
    // Each table starts with a one-field row holding its count, so two floors with equal rows but
    // different counts still compare as different.
    std::vector<Fields> all;
    for (Table t : {kLines, kRooms, kElements}) {
      all.push_back({CountOf(t, floor)});
      for (int i = 1; i < CountOf(t, floor); ++i) {
        Fields row;
        for (int f = 1; f <= FieldsOf(t); ++f) row.push_back(Rows(t)(f, floor, i));
        all.push_back(row);
      }
    }
    return all;
  }
  void Clear(int floor) {
    // Only the counts are set back. The old fields stay in the arrays, so a case that reuses a row
    // must write every field of it.
    for (Table t : {kLines, kRooms, kElements}) CountOf(t, floor) = 1;
  }
};

// The X mirror turns x into 11200 - x and the Y mirror turns y into 7500 - y, so 1000 becomes
// 10200 and 2000 becomes 5500. Walls, openings and plain lines then swap their ends where needed,
// so that the smaller x comes first, or the smaller y if they are vertical: (1000, 2000)-(3000,
// 2000) becomes (8200, 2000)-(10200, 2000).
TEST_F(EditMenu, MirrorsRewriteEachKindOfItem) {
  struct Case {
    const char* what;
    Table table;
    // Fields 1-4 are mostly the two ends and field 5 is the kind. Trailing zeros may be left out,
    // since the loop pads the row to the table's width.
    Fields before;
    // Text keeps its place by an extra 16: a character at x = 1000 goes to 10200 - 16 = 10184. An
    // arc's start is in thousandths of a radian: from 0 to 1.570, the X mirror starts it at π -
    // 1.570 = 1.572 and the Y mirror at 2π - 1.570 = 4.713.
    Fields x, y;  // after the X mirror, after the Y mirror
  };
  // In field 6 of a swing or folding door, a mirror along the opening turns the ten-thousands
  // digit between 0 and 1 and leaves a 2 alone; a mirror across it turns the thousands digit. So
  // 1000 on a horizontal door gives 11000 under X and 0 under Y, and on a vertical door the other
  // way round. Sliding doors change the last two digits instead, and sometimes the hundreds: 4105
  // gives 4108 along and 4006 across.
  const Case cases[] = {
      {"horizontal wall", kElements, {1000, 2000, 3000, 2000, 1, 0, 0, 7, 8},
       {8200, 2000, 10200, 2000, 1, 0, 0, 7, 8}, {1000, 5500, 3000, 5500, 1, 0, 0, 7, 8}},
      {"vertical wall", kElements, {1000, 2000, 1000, 3000, 1},
       {10200, 2000, 10200, 3000, 1}, {1000, 4500, 1000, 5500, 1}},
      {"oblique wall", kElements, {1000, 2000, 3000, 1000, 1},
       {8200, 1000, 10200, 2000, 1}, {1000, 5500, 3000, 6500, 1}},
      {"item beyond the canvas", kElements, {-1000, 100, -1000, 200, 1},
       {12200, 100, 12200, 200, 1}, {-1000, 7300, -1000, 7400, 1}},
      {"half column keeps its second point", kElements, {1000, 2000, 1000, 0, 9},
       {10200, 2000, 1000, 0, 9}, {1000, 5500, 1000, 0, 9}},
      {"swing door, vertical", kElements, {1000, 2000, 1000, 3000, 4, 1000},
       {10200, 2000, 10200, 3000, 4, 0}, {1000, 4500, 1000, 5500, 4, 11000}},
      {"swing door, horizontal", kElements, {1000, 2000, 3000, 2000, 4, 1000},
       {8200, 2000, 10200, 2000, 4, 11000}, {1000, 5500, 3000, 5500, 4, 0}},
      {"double door, horizontal", kElements, {1000, 2000, 3000, 2000, 4, 21000},
       {8200, 2000, 10200, 2000, 4, 21000}, {1000, 5500, 3000, 5500, 4, 20000}},
      {"folding door, oblique", kElements, {1000, 2000, 3000, 1000, 311, 10123},
       {8200, 1000, 10200, 2000, 311, 123}, {1000, 5500, 3000, 6500, 311, 11123}},
      {"sliding door pattern 5", kElements, {1000, 2000, 3000, 2000, 2, 4105},
       {8200, 2000, 10200, 2000, 2, 4108}, {1000, 5500, 3000, 5500, 2, 4006}},
      {"sliding door, vertical", kElements, {1000, 2000, 1000, 3000, 2, 4105},
       {10200, 2000, 10200, 3000, 2, 4006}, {1000, 4500, 1000, 5500, 2, 4108}},
      {"sliding door, oblique", kElements, {1000, 2000, 3000, 1000, 2, 2031},
       {8200, 1000, 10200, 2000, 2, 2132}, {1000, 5500, 3000, 6500, 2, 2132}},
      {"sliding door pattern 9", kElements, {1000, 2000, 3000, 2000, 2, 4109},
       {8200, 2000, 10200, 2000, 2, 4109}, {1000, 5500, 3000, 5500, 2, 4109}},
      {"sliding door pattern 0", kElements, {1000, 2000, 3000, 2000, 2, 4100},
       {8200, 2000, 10200, 2000, 2, 4100}, {1000, 5500, 3000, 5500, 2, 4100}},
      {"line exchanging its ends", kLines, {1000, 2000, 3000, 1000, 1, 5, 6, 9},
       {8200, 1000, 10200, 2000, 1, 6, 5, 9}, {1000, 5500, 3000, 6500, 1, 5, 6, 9}},
      {"vertical line upside down", kLines, {1000, 2000, 1000, 3000, 2, 5, 6},
       {10200, 2000, 10200, 3000, 2, 5, 6}, {1000, 4500, 1000, 5500, 2, 6, 5}},
      // A furniture box's fields 6 and 7 are its top and bottom heights, not its ends'.
      {"furniture box", kLines, {1000, 1000, 2000, 3000, 14, 240, 0},
       {9200, 3000, 10200, 1000, 14, 240, 0}, {1000, 6500, 2000, 4500, 14, 240, 0}},
      {"vertical furniture part", kLines, {1000, 1000, 1000, 3000, 16, 240, 0},
       {10200, 1000, 10200, 3000, 16, 240, 0}, {1000, 4500, 1000, 6500, 16, 240, 0}},
      {"direction code 2", kLines, {1000, 1000, 0, 2, 8}, {10200, 1000, 0, 4, 8},
       {1000, 6500, 0, 2, 8}},
      {"direction code 1", kLines, {1000, 1000, 0, 1, 8}, {10200, 1000, 0, 1, 8},
       {1000, 6500, 0, 3, 8}},
      {"text character", kLines, {1000, 1000, 0, 65, 9}, {10184, 1000, 0, 65, 9},
       {1000, 6516, 0, 65, 9}},
      {"dimension figure, orientation 1", kLines, {1000, 1000, 18, 182, 10},
       {10184, 1000, 18, 182, 10}, {1000, 6500, 18, 182, 10}},
      {"dimension figure, orientation 2", kLines, {1000, 1000, 28, 182, 10},
       {10200, 1000, 28, 182, 10}, {1000, 6484, 28, 182, 10}},
      {"arc 0 to 1.570", kLines, {1000, 1000, 240, 0, 2575}, {10200, 1000, 240, 1572, 4145},
       {1000, 6500, 240, 4713, 7285}},
      {"arc 4.000 to 5.000", kLines, {1000, 1000, 240, 4000, 6005},
       {10200, 1000, 240, 4425, 6425}, {1000, 6500, 240, 1283, 3285}},
      {"circle", kLines, {1000, 1000, 240, 0, 1000}, {10200, 1000, 240, 0, 1000},
       {1000, 6500, 240, 0, 1000}},
      {"rectangle room", kRooms, {1000, 1000, 2000, 2000, 3, 0, 0, 12},
       {9200, 1000, 10200, 2000, 3, 0, 0, 12}, {1000, 5500, 2000, 6500, 3, 0, 0, 12}},
      {"triangle room", kRooms, {1000, 1000, 2000, 2000, 3, 1500, 500, 10012},
       {10200, 1000, 9200, 2000, 3, 9700, 500, 10012},
       {1000, 6500, 2000, 5500, 3, 1500, 7000, 10012}},
      // Fields 2-8 of an outline hold sign x (10000 + coordinate).
      {"outline room", kRooms, {1000, 12000, -12000, 13000, 11500, 11000, 12000, -11000},
       {10200, 12000, -19200, 13000, 19700, 11000, 19200, -11000},
       {1000, 15500, -12000, 14500, 11500, 16500, 12000, -16500}},
  };
  for (const Case& c : cases) {
    for (bool aboutX : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (aboutX ? " X" : " Y"));
      // Both mirrors start from the same "before" row, so the result of the X mirror must not
      // remain for the Y mirror.
      Clear(1);
      Fields before = c.before;
      before.resize(FieldsOf(c.table));
      for (int f = 1; f <= FieldsOf(c.table); ++f) Rows(c.table)(f, 1, 1) = before[f - 1];
      // One row in use, as the count is one past it.
      CountOf(c.table, 1) = 2;
      const int beeps = ui.beeps();
      if (aboutX) M().Emenu2_Click();
      else M().Emenu3_Click();
      Fields expected = aboutX ? c.x : c.y;
      expected.resize(FieldsOf(c.table));
      Fields after;
      for (int f = 1; f <= FieldsOf(c.table); ++f) after.push_back(Rows(c.table)(f, 1, 1));
      EXPECT_EQ(after, expected);
      EXPECT_EQ(ui.beeps(), beeps + 1);
    }
  }
}

TEST_F(EditMenu, EachMirrorTwiceGivesTheFloorBack) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  // The box's field 6 is a height, which must come through every mirror unchanged even when the
  // ends are swapped.
  const int box = ralvik_test::AddLine(P, 1, 14, 2000, 2000, 2600, 2400);
  P.PlanLines(6, 1, box) = 180;
  // Floor 2 is filled as well, to show that a mirror touches the current floor only.
  ralvik_test::AddTwoRoomFloor(P, 2);
  P.FloorArea(1) = 12.5f;
  P.CurrentTool = 3;
  // A half-entered point would no longer fit the mirrored plan. The mirror has to drop it and
  // still keep the chosen tool.
  P.ClickStep = 1;
  const auto floor1 = Floor(1), floor2 = Floor(2);
  // The arc's start angle comes back to within a few thousandths of a radian.
  auto arcStart = [](const std::vector<Fields>& rows) {
    for (const Fields& r : rows)
      if (r.size() == 8 && r[4] == 7285) return r[3];
    return int16_t{-1};
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "X" : "Y");
    for (int twice = 0; twice < 2; ++twice) {
      if (round == 0) M().Emenu2_Click();
      else M().Emenu3_Click();
      // After a single mirror the floor must differ, or a mirror that did nothing would pass.
      if (twice == 0) {
        EXPECT_NE(Floor(1), floor1);
      }
    }
    auto after = Floor(1);
    EXPECT_LE(std::abs(arcStart(after) - arcStart(floor1)), 5);
    // Once the small drift has been checked, the start is set to the old value so that all other
    // fields can be compared exactly.
    for (auto& r : after)
      if (r.size() == 8 && r[4] == 7285) r[3] = arcStart(floor1);
    EXPECT_EQ(after, floor1);
    EXPECT_EQ(Floor(2), floor2);
    EXPECT_EQ(P.FloorArea(1), 12.5f);
    EXPECT_EQ(P.CurrentTool, 3);
    EXPECT_EQ(P.ClickStep, 0);
    // Put the arc's start back for the next round.
    for (int i = 1; i < P.PlanLineCount(1, 1); ++i)
      if (P.PlanLines(5, 1, i) == 7285) P.PlanLines(4, 1, i) = arcStart(floor1);
  }
}

class FloorCopy : public EditMenu {
 protected:
  void SetUp() override {
    EditMenu::SetUp();
    // Setting 9 is the number of floors of the house, on which the dialog's enabled buttons
    // depend.
    P.BuildingSettings(9) = 3;
  }
  // The next dialog answered with floor button `index` (0 for "１階"), or "中止" with -1.
  void Answer(int index) {
    // Queued before the menu item is clicked, since the dialog runs inside that click. Several
    // calls answer several dialogs in turn.
    ui.Modal<FormKai>([index](FormKai& f) {
      if (index < 0) f.Command2_Click();
      else f.Command1_Click(index);
    });
  }
};

TEST_F(FloorCopy, TheDialogOffersTheOtherFloorsOfTheHouse) {
  struct Case {
    int16_t floors, current;
    std::vector<bool> enabled;
  };
  // A button is enabled for a floor that the house has and that is not the current one: with 5
  // floors and floor 3 current, all but the third. A house of one floor leaves only "中止".
  const Case cases[] = {
      {3, 1, {false, true, true, false, false}},
      {1, 1, {false, false, false, false, false}},
      {5, 3, {true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    P.BuildingSettings(9) = c.floors;
    P.CurrentFloor = c.current;
    // The checks run while the dialog is open, and the handler has to close it itself so that the
    // menu click below can return.
    ui.Modal<FormKai>([&](FormKai& f) {
      EXPECT_EQ(f.windowTitle(), QStringLiteral("複写する階選択"));
      std::vector<bool> enabled;
      for (QPushButton* b : f.Command1) enabled.push_back(b->isEnabled());
      EXPECT_EQ(enabled, c.enabled) << c.floors << " floors, on " << c.current;
      EXPECT_TRUE(f.Command2->isEnabled());
      EXPECT_EQ(f.Command1[4]->text(), QStringLiteral("５階"));
      f.Command2_Click();
      EXPECT_EQ(P.DialogValue, QString());
    });
    M().Emenu1_Click();
  }
}

TEST_F(FloorCopy, CopiesTheLiveRowsOntoTheChosenFloorWhichBecomesCurrent) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  P.PlanElements(5, 1, 3) = 0;   // deleted rows stay behind
  P.PlanLines(5, 1, 1) = 0;
  P.PlanLines(5, 1, 2) = -9;     // so does a row below 0
  P.PlanRooms(5, 1, 1) = 0;
  P.FloorArea(1) = 42.5f;
  P.FloorArea(2) = 7;
  // Taken after the rows were deleted, so the comparison also shows that the copy leaves the
  // deleted rows of floor 1 where they are.
  const auto floor1 = Floor(1);

  Answer(1);  // "２階"
  M().Emenu1_Click();
  EXPECT_EQ(P.DialogValue, QStringLiteral("2"));
  EXPECT_EQ(P.CurrentFloor, 2);
  EXPECT_EQ(P.FloorArea(2), 42.5f);
  EXPECT_EQ(Status(), QStringLiteral(" 2階 42.50㎡"));
  EXPECT_EQ(Floor(1), floor1);
  // The live rows of each table in order, packed.
  std::vector<Fields> expected;
  for (Table t : {kLines, kRooms, kElements}) {
    std::vector<Fields> live;
    for (int i = 1; i < CountOf(t, 1); ++i) {
      // The same rule as the copy: a row whose field 5 is 0 or below is not live.
      if (Rows(t)(5, 1, i) <= 0) continue;
      Fields row;
      for (int f = 1; f <= FieldsOf(t); ++f) row.push_back(Rows(t)(f, 1, i));
      live.push_back(row);
    }
    // Floor 2 was empty, so its count must be the live rows plus one: 10 elements give 11, 5 lines
    // give 6 and 1 room gives 2.
    expected.push_back({static_cast<int16_t>(live.size() + 1)});
    expected.insert(expected.end(), live.begin(), live.end());
  }
  EXPECT_EQ(Floor(2), expected);
  EXPECT_EQ(P.PlanElementCount(1, 2), 11);  // 11 elements, one deleted
  EXPECT_EQ(P.PlanLineCount(1, 2), 6);
  EXPECT_EQ(P.PlanRoomCount(2), 2);
  EXPECT_EQ(ui.beeps(), 1);

  // Again from floor 1: the copies follow what floor 2 holds.
  P.CurrentFloor = 1;
  Answer(1);
  M().Emenu1_Click();
  // The count of 11 grows by the 10 live elements, and the second set starts at row 11, which must
  // equal row 1.
  EXPECT_EQ(P.PlanElementCount(1, 2), 21);
  for (int f = 1; f <= 9; ++f)
    EXPECT_EQ(P.PlanElements(f, 2, 11), P.PlanElements(f, 2, 1)) << f;
}

TEST_F(FloorCopy, CancelOrARefusedAnswerChangesNothing) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  P.FloorArea(1) = 3;
  const auto floor1 = Floor(1), floor2 = Floor(2);
  // A marker in the area label, to show that the label is rewritten even when nothing is copied.
  M().Label2[5]->setText("x");
  // The current floor's own button (disabled, pressed anyway) is refused with a beep and the
  // dialog asked again; then "中止".
  Answer(0);
  Answer(-1);
  M().Emenu1_Click();
  // One more than the single beep of a copy whose first answer is accepted.
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(Floor(1), floor1);
  EXPECT_EQ(Floor(2), floor2);
  EXPECT_EQ(P.FloorArea(2), 0.0f);
  EXPECT_EQ(Status(), QStringLiteral(" 1階 3.00㎡"));  // redrawn
}

TEST_F(FloorCopy, ACopyThatWouldNotFitIsRefusedWhole) {
  const QString full = QStringLiteral("データの容量に達しました｡保存して終って下さい｡");
  // The two-room floor holds 7 lines, 2 rooms and 11 elements; the target floor already has
  // so many rows of one table that the copy ends exactly at the limit, or one beyond it.
  struct Case {
    Table table;
    int16_t targetCount;
    bool fits;
  };
  // Counts add up as target count plus source rows: 2990 + 11 elements = 3001, 4494 + 7 lines =
  // 4501 and 999 + 2 rooms = 1001 are the highest allowed. One row more in the target and the copy
  // is refused.
  const Case cases[] = {
      {kElements, 2990, true}, {kElements, 2991, false}, {kLines, 4494, true},
      {kLines, 4495, false},   {kRooms, 999, true},      {kRooms, 1000, false},
  };
  for (const Case& c : cases) {
    // Table and count in one number: rooms with a target count of 999 show as 20999.
    SCOPED_TRACE(static_cast<int>(c.table) * 10000 + c.targetCount);
    P.CurrentFloor = 1;
    Clear(1);
    Clear(2);
    ralvik_test::AddTwoRoomFloor(P, 1);
    P.FloorArea(1) = 5;
    P.FloorArea(2) = 0;
    // Raising the count is enough to make the floor look full; the rows below it need no content.
    CountOf(c.table, 2) = c.targetCount;
    const auto floor2 = Floor(2);
    Answer(1);
    // The message is scripted only where it is expected.
    if (!c.fits) ui.Answer(MsgResult::OK, full, QStringLiteral("平面図入力エラー"));
    M().Emenu1_Click();
    EXPECT_EQ(P.CurrentFloor, c.fits ? 2 : 1);
    EXPECT_EQ(P.FloorArea(2), c.fits ? 5.0f : 0.0f);
    if (c.fits) {
      EXPECT_EQ(CountOf(c.table, 2), c.table == kElements ? 3001
                                     : c.table == kLines  ? 4501
                                                          : 1001);
    } else {
      // The other two tables would still have had room, so an unchanged floor shows that the space
      // is checked for all tables before any row is copied.
      EXPECT_EQ(Floor(2), floor2);
    }
  }
}

}  // namespace
