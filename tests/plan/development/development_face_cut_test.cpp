// The face cut on a face the development view built: the build's mirror leaves the floor line,
// the ceiling line and the band stored right to left, and a cut through the face keeps their
// parts outside it, as it does for lines stored left to right.
#include <gtest/gtest.h>

#include "plan/development/form_tenk.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/shell/mode_forms.h"
#include "tests/plan/development/room_fixture.h"

namespace plan {
namespace {

using platform::MsgResult;
using ralvik_test::Item;

class DevelopmentFaceCut : public ralvik_test::BoxRoomTest {};

TEST_F(DevelopmentFaceCut, LinesStoredRightToLeftKeepTheirPartsOutsideTheCut) {
  AddBoxRoom();
  ShowPlanCanvas(P);
  ShowPalette(P, P.FormTenk());
  ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"),
            QStringLiteral("展開図新規作成"));
  ClickAt(3500, 4500);
  DevelopmentCommand(P);
  ASSERT_EQ(P.DrawingCode, 9);
  // Face A as built: the sides at 4128 and 7072 (top left first), the floor line at 4230 and
  // the ceiling line at 2984 stored from 7072 to 4128, the band at 2961 from 7049 to 4151 with
  // its two ends.
  ASSERT_EQ(Items(1), ralvik_test::BoxRoomFace(1));

  // A cut one module (960 tenths) wide across the whole height, clicked from its lower right
  // corner (608, 450) to its upper left (512, 250): x 5120 to 6080, y 2500 to 4500.
  P.CurrentFloor = 1;
  P.CurrentTool = kElevFaceCut;
  P.ToolPhase = common::kTwoPointRectangle;
  P.ClickX(1) = 608;
  P.ClickY(1) = 450;
  P.CursorX = 512;
  P.CursorY = 250;
  ElevationCommand(P);

  // Each level line keeps its part left of the cut in its own slot, still stored right to left
  // (its right end moved back to 5120), and its part right of the cut comes after the face's
  // items, from 6080 to its old right end, stored left to right. The upright lines stand
  // beside the cut and stay.
  const std::vector<Item> expected = {
      {4128, 2984, 4128, 4230, 1}, {7072, 2984, 7072, 4230, 1},  // the sides
      {5120, 4230, 4128, 4230, 1},                               // the floor line, left
      {5120, 2984, 4128, 2984, 1},                               // the ceiling line, left
      {5120, 2961, 4151, 2961, 1},                               // the band, left
      {7049, 2961, 7049, 2984, 1}, {4151, 2961, 4151, 2984, 1},  // the band's ends
      {6080, 4230, 7072, 4230, 1},                               // the floor line, right
      {6080, 2984, 7072, 2984, 1},                               // the ceiling line, right
      {6080, 2961, 7049, 2961, 1},                               // the band, right
  };
  EXPECT_EQ(Items(1), expected);
  EXPECT_EQ(P.EntityCount2D(1), 11);
}

}  // namespace
}  // namespace plan
