// Which command routine a completed click reaches in each drawing mode.
#include "plan/shell/click_dispatch.h"

#include <gtest/gtest.h>

#include "plan/detail/detail_mode.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/input/fitting_mode.h"
#include "plan/input/plan_input_mode.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/roof/roof_mode.h"
#include "plan/rooms/room_mode.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/site/layout_mode.h"
#include "plan/site/site_mode.h"

using namespace plan;

namespace {

// Checks which routine CommandRoutineFor picks for a mode and drawing code by comparing function
// pointers, so no routine is run. The code matters in mode 6, where 9 leads to the elevation
// routine while 0 and 3 lead to the development one. Modes without a routine must give a null
// pointer.
TEST(ClickDispatch, CommandRoutineOfEveryMode) {
  struct Row {
    int16_t mode;
    int16_t drawingCode;
    CommandRoutine routine;
  };
  const Row rows[] = {
      {0, 0, &DrawInputCommand},
      {1, 0, &RoomCommand},
      {2, 0, &FittingCommand},
      {3, 0, &SymbolCommand},
      {4, 0, &RoofCommand},
      {5, 0, &ElevationCommand},
      {6, 0, &DevelopmentCommand},
      {6, 3, &DevelopmentCommand},
      {6, 9, &ElevationCommand},
      {7, 0, &ExteriorPerspectiveView},
      {8, 0, &BirdsEyeView},
      {9, 0, &InteriorPerspectiveView},
      {10, 4, &PerspectiveEditCommand},
      {11, 0, &SiteCommand},
      {12, 0, &LayoutCommand},
      {20, 0, &DetailCommand},
      {21, 0, &DetailCommand},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(CommandRoutineFor(r.mode, r.drawingCode), r.routine)
        << "mode " << r.mode << " code " << r.drawingCode;
  }
  // Code 9 is passed because it is the one that redirects mode 6 above; a mode with no routine
  // must still give nullptr with it.
  for (int16_t mode : {13, 14, 15, 16, 17, 18, 19, 22, 98, 99, -1}) {
    EXPECT_EQ(CommandRoutineFor(mode, 9), nullptr) << mode;
  }
}

}  // namespace
