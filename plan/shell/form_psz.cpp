#include "plan/shell/form_psz.h"

#include "plan/shell/program.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"

namespace plan {

FormPSZ::FormPSZ(PlanProgram& program, QWidget* parent)
    : QWidget(parent), P(program), Picture3(new platform::PictureBox(this)) {}

platform::PixelSurface& FormPSZ::Surface() { return Picture3->Canvas(); }

void FormPSZ::DspInit() {
  Surface().Cls();
  P.ClickStep = 0;
  P.PerspCrossShown = 0;
}

void FormPSZ::Croff() {
  if (P.ToolPhase != 6) P.ClickStep = 0;
  P.PerspCrossShown = 0;
}

void ShowPerspectiveCanvas(PlanProgram& P) {
  P.PerspectiveZoom = 2.0f;
  P.FormPSZ().show();
}

}  // namespace plan
