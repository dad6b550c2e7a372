// The set-up of a new exterior perspective: canvas and palette shown, the plan and roof plan
// loaded and checked for what the model needs.
#include <QLabel>

#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/form_gnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

namespace {
}  // namespace

void ExteriorPerspectiveNew(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    ShowPerspectiveCanvas(P);
    ShowPalette(P, P.FormGnew());
    P.DrawingCode = 0;
    if (!DrawingLoad(P)) {
      // Without the plan there is nothing to build from.
      P.DrawingCode = 0;
      return;
    }
    const bool complete = P.RoofCounts(1, 1, 1) >= 5 && P.PlanElementCount(1, 1) >= 2 &&
                          P.PlanRoomCount(1) >= 1;
    if (!complete) {
      P.ui.Beep();
      P.ui.MsgBox(QStringLiteral("必要な図面がまだ入っていません、終ります｡"),
                  platform::MsgButtons::OK, platform::MsgIcon::None, 1,
                  QStringLiteral("外観パース新規作成"));
      P.DrawingCode = 0;
    } else {
      for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 1;
      P.DrawingCode = 4;
    }
    P.ModuleMm = P.BuildingSettings(10);
    P.MDIHForm().Label2[MDIHForm::kModuleField]->setText(common::CStr(int64_t{P.ModuleMm}));
    // The large 2-D entity table is released; the build shapes the tables it uses itself.
    P.Entities2D.ReDim(0, 4, 0, 5, 0, 2);
  });
}

}  // namespace plan
