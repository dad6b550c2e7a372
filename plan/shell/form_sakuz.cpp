#include "plan/shell/form_sakuz.h"

#include "plan/shell/program.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"

namespace plan {

FormSakuz::FormSakuz(PlanProgram& program, QWidget* parent)
    : QWidget(parent), P(program), Picture3(new platform::PictureBox(this)) {}

platform::PixelSurface& FormSakuz::Surface() { return Picture3->Canvas(); }

void FormSakuz::DspInit() {
  Surface().Cls();
  P.ClickStep = 0;
  P.CrossCursorShown = 0;
}

void FormSakuz::Croff() {
  if (P.ToolPhase < 6 || P.ToolPhase > 7) P.ClickStep = 0;
  P.CrossCursorShown = 0;
}

void ShowPlanCanvas(PlanProgram& P) {
  P.PlanZoom = 2.0f;
  P.FormSakuz().show();
}

}  // namespace plan
