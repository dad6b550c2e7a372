// The area tool (42): the clicked polygon is outlined on the plan and its area in square metres
// added to the floor's running figure, which the status bar shows.
#include <QLabel>
#include <cmath>
#include <vector>

#include "common/canvas/plan_primitives.h"
#include "common/vb/vb_numeric.h"
#include "plan/input/draw_input_command.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_labels.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kOutlineColour = 13;
constexpr int kFloorLabelField = 5;

}  // namespace

bool ComputeFloorArea(PlanProgram& P, DrawInputWork&) {
  const int n = P.ClickStep;
  P.ui.Beep();
  platform::Surface& canvas = P.FormSakuz().Surface();
  canvas.SetDrawMode(platform::vbCopyPen);

  // Corners 1 .. n - 1 in tenths; the closing point n is corner 1 again.
  std::vector<int16_t> tx(n + 1), ty(n + 1);
  for (int k = 1; k <= n - 1; ++k) {
    tx[k] = ToTenths(P.ClickX(k));
    ty[k] = ToTenths(P.ClickY(k));
    common::PrimLine(canvas, P.ClickX(k), P.ClickY(k), P.ClickX(k + 1), P.ClickY(k + 1),
                     kOutlineColour);
  }
  // Metres from corner 1: t tenths are t / 480 x ModuleMm / 2000 m.
  std::vector<double> mx(n + 1, 0.0), my(n + 1, 0.0);
  for (int j = 2; j <= n - 1; ++j) {
    mx[j] = (tx[j] - tx[1]) / 480.0 * P.ModuleMm / 2000.0;
    my[j] = (ty[j] - ty[1]) / 480.0 * P.ModuleMm / 2000.0;
  }
  double sum = 0;
  for (int i = 1; i <= n - 1; ++i) sum += (mx[i] + mx[i + 1]) * (my[i + 1] - my[i]) / 2;

  const int floor = P.CurrentFloor;
  P.FloorArea(floor) = static_cast<float>(P.FloorArea(floor) + std::abs(sum));
  P.MDIHForm().Label2[kFloorLabelField]->setText(FloorLabel(P, floor));
  return true;
}

}  // namespace plan
