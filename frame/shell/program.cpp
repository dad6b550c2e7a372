/*
 * Sets up the one object the program's forms and commands share, gives its tables and state words
 * their start-up values, and picks the palette that belongs to the current drawing mode. The
 * constructor only registers factories, so the main window, canvas and palettes come into being
 * when first asked for. Errors caught by a guard from MakeGuard pass through Report, which reads
 * MainWindow at that moment.
 */
#include "frame/shell/program.h"

#include <QMdiArea>

#include "common/files/damaged_files.h"
#include "common/vb/runtime_error_report.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/structural_palette.h"

namespace frame {

FrameProgram::FrameProgram(platform::Ui& ui) : ui(ui) {
  MDIKForm.SetFactory([this] { return new frame::MDIKForm(*this); });
  // MdiParent is called when the canvas is made, not here, so a main window created in the
  // meantime still becomes its parent.
  ForkSakuz.SetFactory([this] { return new frame::ForkSakuz(*this, MdiParent()); });
  InstallPalettes(*this);
}

QWidget* FrameProgram::MdiParent() const {
  // get() only looks, so asking for a parent never creates the main window.
  if (frame::MDIKForm* main = MDIKForm.get()) return main->mdiArea();
  return nullptr;
}

int16_t FrameProgram::Report(int32_t number) {
  return common::ReportRuntimeError(ui, number, MainWindow);
}

common::Guard FrameProgram::MakeGuard() {
  return common::Guard([this](int32_t n) { return Report(n); },
                       [this](const QString& path, const QString& kept) {
                         common::TellDamagedFile(ui, DamagedFiles, path, kept);
                       });
}

void SetStartupValues(FrameProgram& P, const QString& programFolder) {
  P.ProgramFolder = programFolder;
  common::ResetPlanCounts(P);
  P.ModuleMm = 1820;
  // The plan tables have the shape of a held plan from the start, so that every index a plan
  // can reach is inside them.
  common::ShapePlanTables(P);
  // ReDim takes a lower and an upper bound for each dimension: ColumnCount below becomes 1 by 10
  // by 5, all counted from 1.
  P.SillElements.ReDim(1, 1, 1, 15);
  P.BuildingSettings.ReDim(1, 15);
  P.ColumnCount.ReDim(1, 1, 1, 10, 1, 5);
  P.RoofFramingMembers.ReDim(1, 1, 1, 9, 1, 2);
  P.SecondStockLength.ReDim(1, 60);
  P.FoundationElements.ReDim(1, 5, 1, 2);
  P.ColumnElements.ReDim(1, 1, 1, 1, 1, 3);
  P.Folders.ReDim(1, 12);
  P.RoofFramingCount.ReDim(1, 10);
  P.InstallationElements.ReDim(1, 5, 1, 5, 1, 10);
  P.InstallationCount.ReDim(1, 10);
  P.StructureHeaderValues.ReDim(1, 10);
  P.WorkTable.ReDim(1, 1, 1, 60);
  for (int k = 1; k <= 3; ++k) P.ColumnElements(1, 1, k) = 1;
  common::SetDefaultBuildingSettings(P);
  P.ProjectName = QString();
  P.ClickStep = 0;
  P.ClickY(2) = 0;
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
  // The folder is joined without a separator, so programFolder must end in a slash: "app/" gives
  // "app/DATA/".
  P.Folders(1) = P.ProgramFolder + QStringLiteral("DATA/");
}

common::FormRef<StructuralPalette>* PaletteOf(FrameProgram& P) {
  switch (P.DrawingMode) {
    case kModeFoundation: return &P.ForkKiso;
    case kModeSill: return &P.ForkDodai;
    case kModeColumn:
      // Tools 21 and 36 still give ForkHasir2; 20 and 37 give ForkHasir.
      return P.CurrentTool >= 21 && P.CurrentTool <= 36 ? &P.ForkHasir2 : &P.ForkHasir;
    case kModeRoofFraming: return &P.ForkKoya;
    case kModeElectrical: return &P.ForkDenki;
    case kModePlumbing: return &P.ForkHaisui;
    default: return nullptr;
  }
}

}  // namespace frame
