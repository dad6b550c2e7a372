// RalvikFrame's plan underlay draws a sash's storm-shutter box where RalvikPlan's plan draws it:
// outside the house, at the end the user named as seen from outside, however the sash was
// clicked and wherever the house lies or faces (shutter_box_houses.h, the fittings set as the
// fitting setting sets them, the tables as RalvikFrame reads them from the plan).
#include <QTemporaryDir>

#include "frame/shell/underlay.h"
#include "plan/shell/program.h"
#include "tests/fixtures/shutter_box_houses.h"
#include "underlay_fixture.h"

namespace {

namespace shutters = shutter_box_houses;

using UnderlayShutterBox = frame_test::UnderlayTest;

TEST_F(UnderlayShutterBox, StandsOutsideAtTheNamedEndHoweverTheSashIsDrawn) {
  QTemporaryDir dir;
  shutters::ForEverySash(ui, dir.path() + "/",
                         [&](plan::PlanProgram& plan, int sash, const shutters::BoxPlace& at) {
                           static_cast<common::PlanTables&>(P) =
                               static_cast<const common::PlanTables&>(plan);
                           P.CurrentFloor = 1;
                           P.ClickStep = static_cast<int16_t>(sash);
                           canvas.ClearCalls();
                           frame::UnderlayDrawElement(P, canvas);
                           shutters::ExpectSymbolBox(canvas, at);
                         });
}

}  // namespace
