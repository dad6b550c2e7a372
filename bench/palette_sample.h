#pragma once
// The sample's plan read into a program with its main window (1024 x 768), the perspective
// canvas (and, when asked, the plan canvas) and the palette of the bird's-eye and interior views
// shown, in the given drawing mode. `loaded` is false when the sample project is not built.

#include <QFile>

#include "common/files/plan_file.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace bench_support {

struct PaletteSample {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  bool loaded = false;
  PaletteSample(int16_t drawingMode, bool planCanvas) {
    plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
    auto* main = new plan::MDIHForm(P);
    P.MDIHForm.Adopt(main);
    main->Form_Load();
    main->resize(1024, 768);
    P.DrawingMode = drawingMode;
    if (planCanvas) plan::ShowPlanCanvas(P);
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    plan::ShowPalette(P, P.FormTnew());
    const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(data + "SAMPLE.M1")) return;
    P.Folders(1) = data;
    P.ProjectName = "SAMPLE";
    common::Guard g([](int32_t) { return int16_t{0}; });
    loaded = g.run([&] { common::ReadPlanFile(P, g); });
  }
  ~PaletteSample() { P.QuitConfirmed = 1; }
};

}  // namespace bench_support
