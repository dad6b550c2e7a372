// Rooms entered through the palette and the canvas: what each tool stores, the corner order,
// the overlap test, the smallest box and the capacity of the room table.

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "common/vb/tool_state.h"
#include "platform/pixel_surface.h"
#include "tests/plan/rooms/rooms_fixture.h"

using namespace plan;
using platform::MsgResult;
using rooms_test::Row;
using rooms_test::RoomsTest;

namespace {

// ui.Answer is given these texts with the title, so they have to match the program's messages
// character for character, including their spelling and half-width full stops.
const QString kOverlap = QStringLiteral("設定領域が重なっていますのでやり直して下さい｡");
const QString kRoomsFull = QStringLiteral("データの最大容量に達しましたのて一度保存して終って下さい｡");
const QString kTitle = QStringLiteral("室名設定");

class RoomCommandTest : public RoomsTest {};

TEST_F(RoomCommandTest, EveryRoomKindStoresItsCodePatternAndName) {
  // A room 2 modules wide and 1.5 deep: inner 1864 x 1384, 4 x 3 half modules of mats; its
  // name across the centre; the boards run along x, 1440 / 80 - 1 = 17 of them.
  struct Case {
    int tool;
    // The code does not follow from the tool number: tool 2 gives 4, tool 3 gives 1 and tool 11
    // gives 14. This table is the place to look it up.
    int16_t code;
    const char* kinds;  // every stored line's kind in order, 9 for a name character
    const char* name;
  };
  // The boards lie 80 apart across the depth of 1440, which makes 18 gaps and 17 lines between
  // them.
  const std::string boards(17, '1');
  const Case cases[] = {
      {0, 2, "6666699", "和室"},  {1, 3, "99", "洋室"},      {2, 4, "99", "台所"},
      {3, 1, "1199", "押入"},     {4, 5, "99", "玄関"},      {5, 6, "", ""},
      {6, 7, "99", "広縁"},       {7, 8, "99", "洗面"},      {8, 9, "99", "浴室"},
      {9, 10, "99", "ＷＣ"},      {10, 11, "99", "床間"},    {11, 14, "99", "仏間"},
      {12, 13, "", ""},           {13, 15, "2299", "吹抜"},  {14, 16, "", "板間"},
      {15, 17, "99", "店舗"},     {16, 18, "11119999", "ベランダ"},
      {17, 20, "", ""},           {18, 19, "", ""},          {19, 22, "", ""},
  };
  for (const Case& c : cases) {
    ClearFloor();
    PickRoom(c.tool);
    EXPECT_EQ(P.CurrentTool, c.tool);
    EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
    Diagonal(0, 0, 1920, 1440);
    ASSERT_EQ(Rooms(), 1) << c.tool;
    // The first four fields are the upper left and lower right corners and the fifth is the code;
    // the last three stay 0 for a rectangle and are used by rooms of three points.
    EXPECT_EQ(Room(1), (Row{0, 0, 1920, 1440, c.code, 0, 0, 0})) << c.tool;
    // The table leaves the kinds of tool 14 empty; its 17 board lines and the two name characters
    // are put together here.
    const std::string kinds = c.tool == 14 ? boards + "99" : c.kinds;
    EXPECT_EQ(Kinds(1, Lines()), kinds) << c.tool;
    EXPECT_EQ(Characters(1, Lines()), QString::fromUtf8(c.name)) << c.tool;
    // Back at 0 with the tool still armed, the next click starts another room of the same kind.
    EXPECT_EQ(P.ClickStep, 0);
    EXPECT_EQ(P.DrawingCode, 2);
    EXPECT_EQ(P.CurrentTool, c.tool) << "the tool stays armed";
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(RoomCommandTest, AReversedDiagonalStoresTheSameRow) {
  PickRoom(1);
  Diagonal(1920, 1440, 0, 0);
  // Each axis is ordered on its own: x is swapped to 1920 and 3840 while y already runs from 0 to
  // 960. The room touches the first one along x = 1920, which does not count as an overlap.
  Diagonal(3840, 0, 1920, 960);  // lower left to upper right
  ASSERT_EQ(Rooms(), 2);
  EXPECT_EQ(Room(1), (Row{0, 0, 1920, 1440, 3, 0, 0, 0}));
  EXPECT_EQ(Room(2), (Row{1920, 0, 3840, 960, 3, 0, 0, 0}));
}

TEST_F(RoomCommandTest, ThreePointRoomsAreStoredAsClickedWithoutPatternOrName) {
  ThreePoints();
  EXPECT_EQ(P.ToolPhase, common::kThreePoints);
  EXPECT_EQ(P.CurrentTool, 0);
  // Clicks are in canvas units, a tenth of the stored ones, so 192 becomes 1920. Going from right
  // to left shows that the points are not sorted as a diagonal's corners are.
  Click(192, 0);
  Click(0, 0);
  Click(96, 144);
  ASSERT_EQ(Rooms(), 1);
  // The first two points fill fields 1 to 4, the code field 5, the third point fields 6 and 7. The
  // last field holds 10000, where a rectangle has 0.
  EXPECT_EQ(Room(1), (Row{1920, 0, 0, 0, 2, 960, 1440, 10000}));
  EXPECT_EQ(Lines(), 0) << "no tatami and no name";
}

// Two rooms overlap when they share more than an edge on both axes. Against the old room of 0 to
// 960, a new one from 480 to 1440 shares 480 to 960 both ways and is refused; one from 960 to 1920
// shares just the line at 960 and is stored. Bay windows and new rooms of three points skip the
// test.
TEST_F(RoomCommandTest, OverlapIsTestedAgainstRectangleRoomsOnly) {
  struct Case {
    const char* what;
    int tool;
    bool threePoints;
    int x1, y1, x2, y2;
    bool stored;
  };
  const Case cases[] = {
      {"sharing the right edge", 1, false, 960, 0, 1920, 960, true},
      {"sharing a corner", 1, false, 960, 960, 1920, 1920, true},
      {"above, sharing the top edge", 1, false, 0, -960, 960, 0, true},
      {"inside the old room", 1, false, 240, 240, 480, 480, false},
      {"around the old room", 1, false, -480, -480, 1440, 1440, false},
      {"over one corner", 1, false, 480, 480, 1440, 1440, false},
      {"bay window over the room", 18, false, 240, 240, 480, 480, true},
      {"three points over the room", 1, true, 0, 0, 960, 0, true},
  };
  for (const Case& c : cases) {
    ClearFloor();
    ralvik_test::AddRoom(P, 1, 3, 0, 0, 960, 960);
    Palette().Option2[c.threePoints ? 1 : 0]->setChecked(true);
    PickRoom(c.tool);
    // The beep count runs on through all the cases, so each case compares against its own start.
    const int beeps = ui.beeps();
    if (!c.stored) ui.Answer(MsgResult::OK, kOverlap, kTitle);
    if (c.threePoints) {
      Click(c.x1 / 10.0f, c.y1 / 10.0f);
      Click(c.x2 / 10.0f, c.y2 / 10.0f);
      Click(48, 96);
    } else {
      Diagonal(c.x1, c.y1, c.x2, c.y2);
    }
    EXPECT_EQ(Rooms(), c.stored ? 2 : 1) << c.what;
    EXPECT_EQ(ui.beeps() - beeps, c.stored ? 0 : 1) << c.what;
    if (!c.stored) {
      // Tool 1 writes a name for a stored room, so an empty line table shows that the refusal
      // comes before anything is drawn.
      EXPECT_EQ(Lines(), 0) << c.what;
    }
  }
  // The cases after the last refusal add no events, so its beep and box are still the final two,
  // in that order.
  EXPECT_EQ(ui.events().mid(ui.events().size() - 2), (QStringList{"beep", "box"}));
  ASSERT_EQ(ui.boxes().size(), 3u);
  EXPECT_EQ(ui.boxes()[0].buttons, platform::MsgButtons::OK);
}

// Each of the three old rows covers the new room, and each is passed over for a different reason:
// three points, code 0, or corner values shifted by 10000.
TEST_F(RoomCommandTest, OldThreePointRoomsOutlinesAndDeletedRoomsNeverBlock) {
  ralvik_test::AddThreePointRoom(P, 1, 3, 0, 0, 1920, 0, 0, 1920);
  ralvik_test::AddRoom(P, 1, 0, 0, 0, 1920, 1920);  // deleted
  // A stairs tread outline around the same place: corner coordinates + 10000.
  const int outline = ralvik_test::AddRoom(P, 1, 0, 0, 0, 0, 0);
  const int16_t fields[8] = {0, 10000, 11920, 10000, 11920, 11920, 10000, 11920};
  // PlanRooms takes the field first, counted from 1, and the row last. The outline also uses field
  // 5, where a room keeps its code, so that field alone does not tell what a row is.
  for (int f = 1; f <= 8; ++f) P.PlanRooms(f, 1, outline) = fields[f - 1];
  PickRoom(1);
  Diagonal(240, 240, 480, 480);
  EXPECT_EQ(Rooms(), 4);
  // The new room is appended as row 4; the deleted row 2 is not used again.
  EXPECT_EQ(Room(4), (Row{240, 240, 480, 480, 3, 0, 0, 0}));
}

TEST_F(RoomCommandTest, ABoxUnderSixUnitsBothWaysOnlyBeeps) {
  PickRoom(1);
  Click(10, 10);
  // Half a canvas unit is 5 stored units, under the limit of 6 on both axes. The pair of clicks is
  // dropped with a beep and no box, so the next click counts as a first corner again.
  Click(10.5f, 10.5f);
  EXPECT_EQ(Rooms(), 0);
  EXPECT_EQ(ui.beeps(), 1);
  // Thin in one direction only is a room.
  Click(10, 10);
  // No width but 10 stored units of height: one side reaching the limit is enough for a room.
  Click(10, 11);
  ASSERT_EQ(Rooms(), 1);
  EXPECT_EQ(Room(1), (Row{100, 100, 100, 110, 3, 0, 0, 0}));
  EXPECT_EQ(Lines(), 0) << "no name on a room without area";
  EXPECT_EQ(ui.beeps(), 1);
}

// The counter holds the next free row, so setting it to 1000 stands for 999 used rows. The first
// room then takes row 1000, the last one available, and the second finds the table full.
TEST_F(RoomCommandTest, TheThousandthRoomIsStoredAndTheNextRefusedDeletedSlotsCounted) {
  // Rows 1-999 deleted: their slots still count.
  P.PlanRoomCount(1) = 1000;
  PickRoom(5);  // ポーチ: no name, no pattern
  Diagonal(0, 0, 960, 960);
  ASSERT_EQ(Rooms(), 1000);
  EXPECT_EQ(Room(1000), (Row{0, 0, 960, 960, 6, 0, 0, 0}));
  ui.Answer(MsgResult::OK, kRoomsFull, kTitle);
  // This room merely touches the one before along x = 960, so the refusal comes from the full
  // table and not from the overlap test.
  Diagonal(960, 0, 1920, 960);
  EXPECT_EQ(Rooms(), 1000);
  EXPECT_EQ(P.PlanRooms(5, 1, 1001), 0);
  EXPECT_EQ(ui.events(), (QStringList{"beep", "box"}));
}

TEST_F(RoomCommandTest, AToolOfNoRoomKindStoresNothing) {
  // Tools 0 to 19 are rooms, 20 to 25 stairs, 26 deletes and 27 sets room numbers; 30 is none of
  // these and is set directly.
  P.CurrentTool = 30;
  Diagonal(0, 0, 960, 960);
  EXPECT_EQ(Rooms(), 0);
  EXPECT_EQ(Lines(), 0);
}

// ---- the palette ----

class RoomPalette : public RoomsTest {};

TEST_F(RoomPalette, LoadsWithTheJapaneseRoomByDiagonal) {
  FormHeya& h = Palette();
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(h.Combo1->currentText(), "和室");
  EXPECT_EQ(h.Combo1->count(), 20);
  // The list shows this kind in half-width characters, while the name drawn in the plan is full
  // width, so the two texts cannot be compared directly.
  EXPECT_EQ(h.Combo1->itemText(16), "ﾍﾞﾗﾝﾀﾞ");
  EXPECT_EQ(h.Combo2->currentText(), "上り");
  EXPECT_EQ(h.Combo3->currentText(), "なし");
  EXPECT_EQ(h.Text1->text(), "1");
  EXPECT_TRUE(h.Option2[0]->isChecked());
  EXPECT_TRUE(h.Option3[0]->isChecked());
  EXPECT_TRUE(h.Option4[0]->isChecked());
  EXPECT_TRUE(M().Fmenu20->isChecked());
  EXPECT_EQ(h.palette().color(QPalette::Window), QColor(222, 222, 222));
  EXPECT_EQ(h.Frame1->palette().color(QPalette::Window), QColor(206, 255, 206));
  EXPECT_EQ(h.Option4[5]->palette().color(QPalette::Window), QColor(206, 206, 255));
  // One entry for none and then eight letters with nine numbers each. The index is nine times the
  // letter's place from 0, plus the number: C is 2, so C5 stands at 2 x 9 + 5 = 23 and H9 at 7 x 9
  // + 9 = 72.
  ASSERT_EQ(h.Combo3->count(), 73);
  EXPECT_EQ(h.Combo3->itemText(1), "Ａ１");
  EXPECT_EQ(h.Combo3->itemText(23), "Ｃ５");
  EXPECT_EQ(h.Combo3->itemText(72), "Ｈ９");
}

TEST_F(RoomPalette, EachChoiceSetsItsToolAndClickPattern) {
  FormHeya& h = Palette();
  struct Step {
    const char* what;
    std::function<void()> act;
    int16_t tool, phase;
    bool changes = true;  // a new tool: the clicks so far are dropped
  };
  // The steps build on each other and cannot be reordered. The return to the room names gives tool
  // 3 with three points because both choices were kept through stairs, deleting and numbering; the
  // last step shows that picking from the room list leaves the stairs as well.
  const Step steps[] = {
      {"押入", [&] { PickRoom(3); }, 3, 2},
      {"三角", [&] { h.Option2[1]->setChecked(true); }, 3, 3},
      {"階段設定", [&] { Choose(1); }, 20, 3},
      {"kind 3", [&] { h.Option4[3]->setChecked(true); }, 23, 3},
      {"部屋削除", [&] { Choose(2); }, 26, 2},
      {"室番設定", [&] { Choose(3); }, 27, 0},
      {"室名設定", [&] { Choose(0); }, 3, 3},
      {"対角", [&] { h.Option2[0]->setChecked(true); }, 3, 2},
      // A stairs kind picked while another option is chosen waits for "階段設定".
      {"kind 1 alone", [&] { h.Option4[1]->setChecked(true); }, 3, 2, false},
      {"階段設定 again", [&] { Choose(1); }, 21, 3},
      {"洋室 from the list", [&] { PickRoom(1); }, 1, 2},
  };
  for (const Step& s : steps) {
    // A pretended click that a real change must drop. A new click pattern is enough for that: the
    // triangle choice keeps tool 3 but goes from pattern 2 to 3.
    P.ClickStep = 1;
    s.act();
    EXPECT_EQ(P.CurrentTool, s.tool) << s.what;
    EXPECT_EQ(P.ToolPhase, s.phase) << s.what;
    EXPECT_EQ(P.ClickStep, s.changes ? 0 : 1) << s.what;
  }
}

TEST_F(RoomPalette, StairsWithNoneOfTheFirstFiveKindsSetTakeTheAreaOnly) {
  FormHeya& h = Palette();
  h.Option4[5]->setChecked(true);
  EXPECT_EQ(P.CurrentTool, 0) << "a kind waits for its option";
  // Stairs tools are 20 plus the kind, so kind 5 gives 25.
  Choose(1);
  EXPECT_EQ(P.CurrentTool, 25);
}

// A coloured pixel serves as the probe: it survives as long as the canvas is not redrawn, so it is
// set again after each redraw before the next step is tried.
TEST_F(RoomPalette, TheRoomNumberToolRedrawsOnceOnEntryAndAgainOnLeaving) {
  platform::Surface& canvas = Canvas().Surface();
  const int32_t mark = 0x123456;
  auto marked = [&] { return canvas.Point(13.3, 17.7) == mark; };
  canvas.PSet(13.3, 17.7, mark);
  Choose(3);
  EXPECT_FALSE(marked()) << "redrawn with names and numbers";
  canvas.PSet(13.3, 17.7, mark);
  // The handler runs for an option that is already selected; the redraw depends on entering the
  // tool, not on the click itself.
  Palette().Option1_Click(3);  // chosen again
  EXPECT_TRUE(marked()) << "no second redraw";
  PickRoom(2);
  EXPECT_FALSE(marked()) << "redrawn with the plan lines";
  canvas.PSet(13.3, 17.7, mark);
  // Going from one room kind to another changes the tool but not what is shown, so the mark stays.
  PickRoom(4);
  EXPECT_TRUE(marked());
}

TEST_F(RoomPalette, TheStepBoxTakesDigitsAndBackspaceOnly) {
  for (int key : {int{'0'}, int{'9'}, 8}) {
    // The handler writes its verdict into the argument, 0 for a refused key, so it gets a copy. 22
    // is the character of Ctrl+V, 8 the backspace.
    int k = key;
    Palette().Text1_KeyPress(k);
    EXPECT_EQ(k, key);
  }
  for (int key : {int{'a'}, int{'-'}, int{'.'}, 22}) {
    int k = key;
    Palette().Text1_KeyPress(k);
    EXPECT_EQ(k, 0) << key;
  }
  QLineEdit* box = Palette().Text1;
  box->setText(QString());
  for (auto [key, text] : {std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_A, "a"},
                           std::pair{Qt::Key_2, "2"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QApplication::sendEvent(box, &press);
  }
  // The letter between the digits was dropped on its way through the real key event, not just by a
  // direct call of the handler.
  EXPECT_EQ(box->text(), "12");
}

// ---- the prompt line ----

class RoomPrompts : public RoomsTest {
 protected:
  // Sets the state directly instead of going through the palette, so any mix of tool, pattern and
  // step can be tried, even two clicks on a diagonal. PromptText is emptied so that nothing from
  // the previous call remains, and the mouse move brings up the new prompt.
  QString PromptFor(int16_t tool, int16_t phase, int16_t step) {
    P.CurrentTool = tool;
    P.ToolPhase = phase;
    P.ClickStep = step;
    P.PromptText = QString();
    Move(10, 10);
    return Msg();
  }
};

TEST_F(RoomPrompts, EveryToolAndClick) {
  struct Case {
    std::vector<int16_t> tools;
    int16_t phase;
    const char* texts[3];  // after 0, 1 and 2 clicks
  };
  // The room tools 0 to 19 go through the table twice, since their wording depends on the click
  // pattern: numbered points for 3, ends of a diagonal for 2.
  std::vector<int16_t> rooms;
  for (int16_t t = 0; t <= 19; ++t) rooms.push_back(t);
  const Case cases[] = {
      {{26}, 2, {"削除する領域の対角の始点", "削除する領域の対角の終点", "削除する領域の対角の終点"}},
      {{27}, 0, {"室番設定する部屋", "室番設定する部屋", "室番設定する部屋"}},
      {{20, 21, 22, 23, 24, 25},
       3,
       {"階段の昇降口の始点", "階段の昇降口の終点", "階段領域の対角の３点目"}},
      {rooms, 3, {"室名設定領域の１点目", "室名設定領域の２点目", "室名設定領域の３点目"}},
      {rooms, 2, {"室名設定領域の対角の始点", "室名設定領域の対角の終点", "室名設定領域の対角の終点"}},
  };
  for (const Case& c : cases) {
    for (int16_t tool : c.tools) {
      for (int16_t step = 0; step <= 2; ++step) {
        // The table holds just the part that differs; the ending common to all the prompts is
        // added here.
        EXPECT_EQ(PromptFor(tool, c.phase, step),
                  QString::fromUtf8(c.texts[step]) + QStringLiteral("を指示して下さい。"))
            << tool << " after " << step;
      }
    }
  }
}

TEST_F(RoomPrompts, FollowTheClicks) {
  PickRoom(0);
  // The prompt is checked after a move, since it is the move that brings it up.
  Move(10, 10);
  EXPECT_EQ(Msg(), "室名設定領域の対角の始点を指示して下さい。");
  Click(10, 10);
  Move(50, 50);
  EXPECT_EQ(Msg(), "室名設定領域の対角の終点を指示して下さい。");
  Click(50, 50);
  // The second click finished the room and set the step back to 0, so the prompt asks for a first
  // corner again.
  Move(60, 60);
  EXPECT_EQ(Msg(), "室名設定領域の対角の始点を指示して下さい。");
}

}  // namespace
