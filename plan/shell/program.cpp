/*
 * Sets up the state that the plan program shares. The constructor gives the drawing tables a first
 * shape and tells the form references how to make their forms. SetStartupValues runs later, once
 * the main window is shown; it shapes the tables again and sets the counters and the idle mode.
 * Errors reach Report through the guard from MakeGuard.
 */
#include "plan/shell/program.h"

#include <QMdiArea>

#include "common/files/damaged_files.h"
#include "common/vb/runtime_error_report.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"

namespace plan {

PlanProgram::PlanProgram(platform::Ui& u) : ui(u) {
  Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  EntityCount2D.ReDim(1, 4);
  LineList.ReDim(1, 5, 1, 2);
  ViewSettings.ReDim(1, 1, 1, 15);
  BirdsEye.PerspSegments.ReDim(1, 10);
  // The lambda runs at the form's first use, so MdiParent is asked then and can find the main
  // window, which does not exist yet here.
  FormSakuz.SetFactory([this] { return new plan::FormSakuz(*this, MdiParent()); });
  FormPSZ.SetFactory([this] { return new plan::FormPSZ(*this, MdiParent()); });
  InstallModeForms(*this);
}

QWidget* PlanProgram::MdiParent() const {
  if (auto* main = MDIHForm.get()) return main->mdiArea();
  return nullptr;
}

int16_t PlanProgram::Report(int32_t number) {
  ErrorReportAnswer = common::ReportRuntimeError(ui, number, MainWindow);
  return ErrorReportAnswer;
}

// Both handlers hold this program's address, so a guard must not outlive it.
common::Guard PlanProgram::MakeGuard() {
  return common::Guard([this](int32_t n) { return Report(n); },
                       [this](const QString& path, const QString& kept) {
                         common::TellDamagedFile(ui, DamagedFiles, path, kept);
                       });
}

void SetStartupValues(PlanProgram& P, const QString& programFolder) {
  P.ProgramFolder = programFolder;
  P.PlanElementCount.ReDim(1, 1, 1, common::kFloors);
  P.PlanLineCount.ReDim(1, 1, 1, common::kFloors);
  P.PlanRoomCount.ReDim(1, common::kFloors);
  P.FloorArea.ReDim(1, common::kFloors);
  common::ResetPlanCounts(P);
  P.ModuleMm = 1820;
  common::ShapePlanTables(P);
  P.ViewSettings.ReDim(1, 1, 1, 15);
  P.BuildingSettings.ReDim(1, 15);
  P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 2);
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 2);
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  P.LineList.ReDim(1, 5, 1, 2);
  P.RoofCounts.ReDim(1, 1, 1, 1, 1, 3);
  P.EntityCount2D.ReDim(1, 4);
  P.Folders.ReDim(1, 10);
  P.BirdsEye.PerspSegments.ReDim(1, 10);
  for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
  // One counter for each of the four faces or floors of Entities2D, starting at 1 as LineCount
  // does.
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
  common::SetDefaultBuildingSettings(P);
  P.LineCount = 1;
  P.ProjectName = "";
  P.ClickStep = 0;
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
  // No separator is added: "/opt/plan/" gives "/opt/plan/DATA/", so programFolder must end in "/".
  P.Folders(1) = P.ProgramFolder + "DATA/";
}

}  // namespace plan
