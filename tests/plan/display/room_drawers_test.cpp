// Rooms in their colours in the three forms of a room row, and the labels of the room-number
// view, checked against the calls the rules give.
#include "plan/display/room_drawers.h"

#include <gtest/gtest.h>

#include <vector>

#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

namespace plan {
namespace {

using Args = std::vector<double>;

// Tests add rows with the fixture helpers, pick one through P.ClickStep and read back what
// DrawRoom put on a recording canvas. The current floor is 2, so a test's rooms must go on floor 2
// to be seen.
class DrawRoomTest : public ralvik_test::ScriptedUiTest {
 protected:
  DrawRoomTest() {
    SetStartupValues(P, "/tmp/");
    P.CurrentFloor = 2;
  }

  // The calls are cleared first, so each check sees one drawing alone. The pen is set to
  // vbNotXorPen so that finding vbCopyPen afterwards proves DrawRoom set it, which must hold even
  // for rows that draw nothing.
  void DrawRow(int row, int16_t mode) {
    P.DrawingMode = mode;
    P.ClickStep = static_cast<int16_t>(row);
    canvas.ClearCalls();
    canvas.SetDrawMode(platform::vbNotXorPen);
    DrawRoom(P, canvas);
    EXPECT_EQ(canvas.DrawMode(), platform::vbCopyPen);
  }

  // The figures drawn, each with its colour value last as the surface got it.
  std::vector<std::pair<std::string, Args>> Figures() const {
    std::vector<std::pair<std::string, Args>> out;
    for (const auto& c : ralvik_test::Figures(canvas)) out.emplace_back(c.name, c.args);
    return out;
  }

  PlanProgram P{ui};
  platform::RecordingSurface canvas;
};

// Row fields hold tenths of a unit, so 100 becomes 10. Outside room allocation two nested fills
// make the band: grey goes 3 out (10 - 3 = 7, 50 + 3 = 53), then the room colour covers all but 3
// in (13 to 47). The order matters, as the larger grey box would hide the colour.
TEST_F(DrawRoomTest, RectangleIsFilledToItsCornersInRoomAllocationAndBandedElsewhere) {
  const int row = ralvik_test::AddRoom(P, 2, 2, 100, 200, 500, 600);  // 和室 (10, 20)-(50, 60)
  const int32_t wa = platform::RGB(204, 255, 153);
  const int32_t grey = platform::QBColor(7), border = platform::QBColor(8);
  DrawRow(row, kModeRooms);
  EXPECT_EQ(Figures(), (std::vector<std::pair<std::string, Args>>{
                           {"BoxFilled", {10, 20, 50, 60, double(wa)}},
                           {"Box", {10, 20, 50, 60, double(border)}}}));
  // Band half width R(105 / 2 x 96 / 1820) = R(2.77) = 3.
  for (int16_t mode : {kModePlanInput, kModeFittings, kModeSymbols, kModeRoof}) {
    SCOPED_TRACE(mode);
    DrawRow(row, mode);
    EXPECT_EQ(Figures(), (std::vector<std::pair<std::string, Args>>{
                             {"BoxFilled", {7, 17, 53, 63, double(grey)}},
                             {"BoxFilled", {13, 23, 47, 57, double(wa)}}}));
  }
}

TEST_F(DrawRoomTest, CodesOutsideTheTableAreBlackAndDeletedRowsNothing) {
  const int odd = ralvik_test::AddRoom(P, 2, 50, 100, 200, 500, 600);
  const int deleted = ralvik_test::AddRoom(P, 2, 0, 100, 200, 500, 600);
  DrawRow(odd, kModeRooms);
  // Only the fill is compared here; black is colour value 0.
  EXPECT_EQ(Figures()[0], (std::pair<std::string, Args>{"BoxFilled", {10, 20, 50, 60, 0}}));
  DrawRow(deleted, kModeRooms);
  // This looks at the whole call list, not just the figures, so a stray flood fill or print would
  // fail too.
  EXPECT_TRUE(canvas.Calls().empty());
  DrawRow(0, kModeRooms);  // ClickStep 0 is no room
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_EQ(RoomFillColour(7), RoomFillColour(13));  // 広縁 and 廊下 look the same
}

// The code argument of AddRoom lands in field 5, which in this form is the third corner's x:
// -10500 without its sign, less 10000, is 500, so x = 50.
TEST_F(DrawRoomTest, FourCornerOutlineIsABlackClosedOutline) {
  // Corners (10, 20), (50, 20), (50, 60), (10, 60): field 1 = 10 x, the others 10 x + 10000
  // with the sign ignored; field 5 negative.
  const int row = ralvik_test::AddRoom(P, 2, -10500, 100, 10200, 10500, 10200);
  P.PlanRooms(6, 2, row) = 10600;
  // The minus sign must make no difference: 10100 - 10000 = 100, so the fourth corner's x is 10.
  P.PlanRooms(7, 2, row) = -10100;
  P.PlanRooms(8, 2, row) = 10600;
  DrawRow(row, kModeRooms);
  ExpectFigures(canvas, {{"Line", {10, 20, 50, 20}, 0},
                         {"Line", {50, 20, 50, 60}, 0},
                         {"Line", {50, 60, 10, 60}, 0},
                         {"Line", {10, 60, 10, 20}, 0}});
}

TEST_F(DrawRoomTest, ThreePointRoomIsFloodFilledFromTheDevicePixelOfItsCentroid) {
  // A canvas of 1000 x 700 pixels over 2592 x 1824 units makes pixels and units differ, so a fill
  // started at the wrong pixel shows.
  canvas.Resize(1000, 700);
  canvas.Scale(-976, -489, 1616, 1335);
  // Corners (0, 0), (30, 0), (0, 30): centroid (10, 10).
  const int row = ralvik_test::AddThreePointRoom(P, 2, 3, 0, 0, 300, 0, 0, 300);
  DrawRow(row, kModePlanInput);
  ExpectFigures(canvas, {{"Line", {0, 0, 30, 0}, 8}, {"Line", {30, 0, 0, 30}, 8},
                         {"Line", {0, 30, 0, 0}, 8}});
  const auto fills = canvas.Calls("FloodFill");
  ASSERT_EQ(fills.size(), 1u);
  // Int((10 + 976) x 1000 / 2592) = 380, Int((10 + 489) x 700 / 1824) = 191.
  EXPECT_EQ(canvas.PixelX(fills[0].args[0]), 380);
  // The exact value is 191.502, so this row also tells cutting off from rounding, which would give
  // 192.
  EXPECT_EQ(canvas.PixelY(fills[0].args[1]), 191);
  // The fill stops at this border colour, so it must match the QB 8 of the three outline lines.
  EXPECT_EQ(fills[0].args[2], platform::QBColor(8));
  EXPECT_EQ(fills[0].fillColor, platform::RGB(255, 204, 51));
  EXPECT_EQ(fills[0].fillStyle, platform::vbFSSolid);
  // The fill settings must not stay behind, or later closed figures on the same canvas would be
  // filled as well.
  EXPECT_EQ(canvas.FillColor(), 0);
  EXPECT_EQ(canvas.FillStyle(), platform::vbFSTransparent);
}

// The three outline lines are still drawn; only the flood fill is left out.
TEST_F(DrawRoomTest, ThreePointRoomWithItsCentroidOnTheFirstCornersRowIsNotFilled) {
  // (0, 0), (10, 10), (20, -10): centroid (10, 0) on the first corner's row.
  const int row = ralvik_test::AddThreePointRoom(P, 2, 3, 0, 0, 100, 100, 200, -100);
  DrawRow(row, kModePlanInput);
  EXPECT_EQ(ralvik_test::Figures(canvas).size(), 3u);
  EXPECT_TRUE(canvas.Calls("FloodFill").empty());
}

// The tens digit gives the letter (1 is A, 8 is H) and the units digit follows. A zero digit
// becomes a slash, but 0 as a whole gives no text at all.
TEST(RoomNumberText, LetterAndDigitWithSlashesForAMissingPart) {
  const std::vector<std::pair<int16_t, const char*>> cases = {
      {11, "A1"}, {89, "H9"}, {10, "A/"}, {5, "/5"}, {0, ""}};
  for (const auto& [number, text] : cases) EXPECT_EQ(RoomNumberText(number), text) << number;
}

class DrawRoomNamesTest : public DrawRoomTest {
 protected:
  struct Label {
    QString text;
    double x, y;
    int32_t colour;
  };
  // Labels come in the order they were printed, each with the text colour in force at its own
  // Print call, so restoring the colour later does not hide it.
  std::vector<Label> Labels() const {
    std::vector<Label> out;
    for (const auto& c : canvas.Calls("Print")) {
      out.push_back({c.text, c.args[0], c.args[1], c.foreColor});
    }
    return out;
  }
};

// Walls, columns and deleted elements use up no number, so the window after them is 2. Room labels
// are centred on the name alone: for 洋室A1 the point is 288, less 2 / 2 x 18 = 270, less 9 for the
// number = 261.
TEST_F(DrawRoomNamesTest, FittingNumbersThenNamesWithTheirNumbersAndOneBeep) {
  using ralvik_test::AddElement;
  AddElement(P, 2, common::kWall, 0, 0, 960, 0);
  AddElement(P, 2, common::kSlidingDoor, 960, 0, 1920, 0);        // 1 at (144, 0)
  AddElement(P, 2, common::kColumn, 960, 0, 960, 0);
  AddElement(P, 2, 0, 960, 0, 1920, 0);                             // deleted
  AddElement(P, 2, common::kFixedWindow, 3840, 480, 3840, 1440);  // 2 at (384, 96)
  AddElement(P, 2, 306, 3845, 0, 3855, 100);                        // 3 at (385, 5): bay window
  ralvik_test::AddRoom(P, 2, 2, 0, 0, 1920, 1920);
  ralvik_test::AddNumberedRoom(P, 2, 3, 1920, 0, 3840, 1920, 11);
  ralvik_test::AddThreePointRoom(P, 2, 6, 0, 0, 300, 0, 0, 300, 89);
  ralvik_test::AddRoom(P, 2, 50, 0, 0, 100, 100);  // no name
  // Size and colour are given known values here so that the checks after the labels can show both
  // were put back. The font name is not put back.
  canvas.SetFontSize(12);
  canvas.SetForeColor(platform::QBColor(4));
  DrawRoomNames(P, canvas);

  const int32_t blue = platform::QBColor(9), red = platform::QBColor(12);
  const std::vector<Label> want = {
      // label x = mx - length / 2 x 9, y = my - 5
      {"1", 139.5, -5, blue},
      {"2", 379.5, 91, blue},
      {"3", 380.5, 0, blue},
      // x = R(label point - characters / 2 x 18), 9 less with a number; y = point - 4.5
      {"和室", 78, 91.5, red},
      {"洋室A1", 261, 91.5, red},
      {"ポーチH9", -26, 5.5, red},
  };
  const auto got = Labels();
  // Stops the test on a wrong count, since the loop below would otherwise read past the end of the
  // labels.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].text.toStdString());
    EXPECT_EQ(got[i].text, want[i].text);
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x);
    EXPECT_DOUBLE_EQ(got[i].y, want[i].y);
    EXPECT_EQ(got[i].colour, want[i].colour);
  }
  EXPECT_EQ(canvas.FontSize(), 12);
  EXPECT_EQ(canvas.ForeColor(), platform::QBColor(4));
  EXPECT_EQ(canvas.FontName(), QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.ClickStep, 5);  // the room count
}

// The fitting numbers do not depend on there being rooms, but the beep does.
TEST_F(DrawRoomNamesTest, AFloorWithoutRoomsGetsFittingNumbersAndNoBeep) {
  ralvik_test::AddElement(P, 2, common::kSwingDoor, 0, 0, 480, 0);
  DrawRoomNames(P, canvas);
  ASSERT_EQ(canvas.Calls("Print").size(), 1u);
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_EQ(P.ClickStep, 0);
}

}  // namespace
}  // namespace plan
