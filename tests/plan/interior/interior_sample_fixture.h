#pragma once
// The sample house read into a program with its main window (1024 x 768) and the perspective
// canvas of the interior view shown, on the first floor: the interior views as the user
// reaches them on a real project.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "plan/interior/interior_perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace interior_test {

inline QString SampleData() { return QStringLiteral(RALVIK_BUILT_DATA) + "DATA/"; }
inline bool SampleBuilt() { return QFile::exists(SampleData() + "SAMPLE.M1"); }

inline void OpenSampleInterior(plan::PlanProgram& P) {
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
  P.Folders(1) = SampleData();
  P.ProjectName = "SAMPLE";
  P.DrawingCode = 0;
  ASSERT_TRUE(plan::DrawingLoad(P));
  P.ModuleMm = P.BuildingSettings(10);
  auto* main = new plan::MDIHForm(P);
  P.MDIHForm.Adopt(main);
  main->Form_Load();
  main->resize(1024, 768);
  P.DrawingMode = plan::kModeInteriorPerspective;
  plan::ShowPerspectiveCanvas(P);
  P.FormPSZ().OnPrompt = [] {};
  P.CanvasIsPlan = 0;
  P.CurrentFloor = 1;
}

}  // namespace interior_test
