// The roof command's frame: the height levels, the overhang the eaves displays use, the eaves
// displays with their snap points, the draft line, the floor of tall buildings, and the error
// handler.
#include <gtest/gtest.h>

#include <set>

#include "tests/plan/roof/roof_fixture.h"

namespace ralvik_test {
namespace {

using plan::HeightAboveGround;
using plan::HeightLevel;
using plan::OverhangTenthsOf;

TEST(RoofValues, HeightLevelsBothWays) {
  EXPECT_EQ(HeightLevel(3300, 1820), 4409);
  EXPECT_EQ(HeightAboveGround(4409, 1820), 3301);
  EXPECT_EQ(HeightLevel(0, 1820), 6150);
  EXPECT_EQ(HeightAboveGround(6150, 1820), 0);
}

TEST(RoofValues, OverhangInTenthsRoundsToFourUnits) {
  EXPECT_EQ(OverhangTenthsOf(455, 910), 240.0f);
  EXPECT_EQ(OverhangTenthsOf(450, 910), 240.0f);
  EXPECT_EQ(OverhangTenthsOf(600, 910), 320.0f);
  EXPECT_EQ(OverhangTenthsOf(1, 910), 0.0f);  // the ridge and eaves-tip tools
}

class EavesDisplays : public RoofModeTest {
 protected:
  std::vector<std::pair<int, int>> Snaps() const {
    std::vector<std::pair<int, int>> s;
    for (int k = 1; k <= plan::kSnapPoints; ++k)
      if (P.Roof.SnapPoints(1, k) != plan::kNoSnapPoint)
        s.emplace_back(P.Roof.SnapPoints(1, k), P.Roof.SnapPoints(2, k));
    return s;
  }
};

// A rectangle 960 wide and 1440 high with the overhang 455 mm (240 tenths).
TEST_F(EavesDisplays, RangeDisplayLeavesTwelveSnapPointsWhicheverCornerComesFirst) {
  const std::vector<std::pair<int, int>> expected{
      {760, 760},   {2200, 760},  {760, 2680},  {2200, 2680},   // the outline's corners
      {760, 1720},  {2200, 1720}, {1480, 760},  {1480, 2680},   // the middle lines' ends
      {1480, 1480}, {1480, 1960}, {1240, 1720}, {1720, 1720}};  // the candidate ridge ends
  for (const auto& [a, b] : {std::pair<Point, Point>{{100, 100}, {196, 244}},
                             std::pair<Point, Point>{{196, 244}, {100, 100}},
                             std::pair<Point, Point>{{196, 100}, {100, 244}}}) {
    canvas.ClearCalls();
    TwoPoints(plan::kEavesRangeDisplay, common::kTwoPointRectangle, a, b);
    auto snaps = Snaps();
    EXPECT_EQ(std::set(snaps.begin(), snaps.end()), std::set(expected.begin(), expected.end()));
    EXPECT_EQ(snaps.size(), 12u);
    const auto boxes = canvas.Calls("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args, (std::vector<double>{76, 76, 220, 268, double(platform::QBColor(6))}));
    const auto lines = canvas.Calls("Line");
    ASSERT_EQ(lines.size(), 6u);
    for (const auto& l : lines) EXPECT_EQ(l.drawStyle, platform::vbDot);
    // The guide from the top-left corner ends on the right side of the outline.
    EXPECT_EQ(lines[2].args, (std::vector<double>{76, 76, 220, 220, double(platform::QBColor(6))}));
    const auto circles = canvas.Calls("Circle");
    ASSERT_EQ(circles.size(), 12u);
    EXPECT_EQ(circles[0].drawWidth, 2);
    EXPECT_EQ(circles[0].args, (std::vector<double>{76, 76, 3, double(platform::QBColor(10))}));
    EXPECT_EQ(canvas.DrawWidth(), 1);
  }
}

// Wider than high, the guides reach the height plus the overhang: they end on the far side.
TEST_F(EavesDisplays, GuidesOfAWideRectangleEndOnTheFarSide) {
  TwoPoints(plan::kEavesRangeDisplay, common::kTwoPointRectangle, {100, 100}, {244, 196});
  const auto lines = canvas.Calls("Line");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2].args, (std::vector<double>{76, 76, 220, 220, double(platform::QBColor(6))}));
}

TEST_F(EavesDisplays, LineDisplayDrawsBothParallelsEitherWay) {
  for (const auto& [a, b] : {std::pair<Point, Point>{{100, 100}, {196, 100}},
                             std::pair<Point, Point>{{196, 100}, {100, 100}}}) {
    canvas.ClearCalls();
    TwoPoints(plan::kEavesLineDisplay, common::kTwoPointLine, a, b);
    const auto lines = canvas.Calls("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].args, (std::vector<double>{76, 76, 220, 76, double(platform::QBColor(6))}));
    EXPECT_EQ(lines[1].args,
              (std::vector<double>{76, 124, 220, 124, double(platform::QBColor(6))}));
    EXPECT_EQ(Snaps(), (std::vector<std::pair<int, int>>{
                           {760, 760}, {2200, 760}, {760, 1240}, {2200, 1240}}));
  }
  // A later display writes its points from item 1 on; the others stay.
  TwoPoints(plan::kEavesLineDisplay, common::kTwoPointLine, {100, 300}, {100, 396});
  EXPECT_EQ(Snaps().size(), 4u);
  EXPECT_EQ(P.Roof.SnapPoints(2, 1), 2760);
}

TEST_F(EavesDisplays, SlantingLineGetsParallelsAtTheOverhang) {
  // A 3-4-5 line: the parallels lie 240 tenths off it, (144, -192) and (-144, 192), and reach
  // 240 beyond each end, (192, 144) along it.
  TwoPoints(plan::kEavesLineDisplay, common::kTwoPointLine, {148, 136}, {100, 100});
  EXPECT_EQ(Snaps(), (std::vector<std::pair<int, int>>{
                         {952, 664}, {1816, 1312}, {664, 1048}, {1528, 1696}}));
}

TEST_F(EavesDisplays, DraftLineIsDottedAndGivesNoSnapPoints) {
  TwoPoints(plan::kDraftLineTool, common::kTwoPointLine, {196, 100}, {100, 100});
  const auto lines = canvas.Calls("Line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args,
            (std::vector<double>{100, 100, 196, 100, double(platform::QBColor(12))}));
  EXPECT_EQ(lines[0].drawStyle, platform::vbDot);
  EXPECT_TRUE(Snaps().empty());
}

// In a building of more than three floors the roof goes on the top floor with a plan.
TEST_F(EavesDisplays, TallBuildingsPutTheRoofOnTheirTopFloor) {
  P.BuildingSettings(9) = 4;
  TwoPoints(plan::kDraftLineTool, common::kTwoPointLine, {100, 100}, {196, 100});
  EXPECT_EQ(P.CurrentFloor, 3);
  P.PlanElementCount(1, 4) = 2;
  P.CurrentFloor = 1;
  TwoPoints(plan::kDraftLineTool, common::kTwoPointLine, {100, 100}, {196, 100});
  EXPECT_EQ(P.CurrentFloor, 4);
  P.BuildingSettings(9) = 3;
  P.CurrentFloor = 1;
  TwoPoints(plan::kDraftLineTool, common::kTwoPointLine, {100, 100}, {196, 100});
  EXPECT_EQ(P.CurrentFloor, 1);
}

// A 16-bit store out of range is reported and leaves the command; nothing is half stored.
TEST_F(EavesDisplays, OverflowIsReportedAndEndsTheCommand) {
  ui.Answer(platform::MsgResult::OK);
  P.RoofCounts(1, 1, 3) = 400;  // field 7 = kind + 40000 does not fit
  settings.OverhangText = "0";
  Face(plan::kFlatRoofTool, Rectangle());
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, QStringLiteral("エラー確認"));
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 1);
}

}  // namespace
}  // namespace ralvik_test
