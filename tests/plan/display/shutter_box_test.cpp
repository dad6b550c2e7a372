// A sash's storm-shutter box on the plan stands outside the house, at the end the user named as
// seen from outside, however the sash was clicked and wherever the house lies or faces: the
// 4枚戸 with 右雨戸 and the 2枚戸 with 左雨戸 of shutter_box_houses.h, their fittings set as the
// fitting setting sets them, each drawn through DrawElement.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "plan/display/element_drawers.h"
#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/fixtures/shutter_box_houses.h"
#include "tests/support/scripted_ui_fixture.h"

namespace plan {
namespace {

namespace shutters = shutter_box_houses;

using ShutterBoxOnThePlan = ralvik_test::ScriptedUiTest;

TEST_F(ShutterBoxOnThePlan, StandsOutsideAtTheNamedEndHoweverTheSashIsDrawn) {
  QTemporaryDir dir;
  shutters::ForEverySash(ui, dir.path() + "/",
                         [](PlanProgram& P, int sash, const shutters::BoxPlace& at) {
                           P.CurrentFloor = 1;
                           P.ClickStep = static_cast<int16_t>(sash);
                           platform::RecordingSurface s;
                           DrawElement(P, s);
                           shutters::ExpectSymbolBox(s, at);
                         });
}

}  // namespace
}  // namespace plan
