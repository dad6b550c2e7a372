// The drawing menus of the structural main window: into a drawing from idle, out again by
// saving or abandoning it, the quantity take-off of the whole project, the quantity list of
// the open drawing, and the view menus.
#include <QAction>
#include <QLabel>

#include "common/vb/vb_numeric.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/click_dispatch.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "frame/shell/underlay.h"
#include "frame/takeoff/takeoff.h"

namespace frame {

namespace {

// The names of the drawing in the save question and in the abandon question.
struct DrawingNames {
  const char* save;
  const char* abandon;
};

DrawingNames NamesOf(int16_t mode) {
  switch (mode) {
    case kModeFoundation: return {"基礎図", "基礎"};
    case kModeSill: return {"土台伏図", "土台伏"};
    case kModeColumn: return {"柱伏図", "柱伏"};
    case kModeRoofFraming: return {"小屋伏図", "小屋伏"};
    case kModeElectrical: return {"電気設備図", "電気設備"};
    case kModePlumbing: return {"給排水設備図", "給排水設備"};
    default: return {"", ""};
  }
}

// A drawing menu acts only from idle.
void StartDrawing(FrameProgram& P, int16_t mode, void (*start)(FrameProgram&)) {
  if (P.DrawingMode != kModeIdle) return;
  P.DrawingMode = mode;
  start(P);
}

void SetTitle(FrameProgram& P, const QString& title) { P.MDIKForm().Label2[5]->setText(title); }

// The palette of the open drawing and then the canvas end without a question.
void CloseDrawingWindows(FrameProgram& P, common::FormRef<StructuralPalette>* palette) {
  if (palette) palette->Unload();
  P.ForkSakuz.Unload();
}

// The floor moves redraw the floor-by-floor drawings.
void RedrawFloor(FrameProgram& P) {
  switch (P.DrawingMode) {
    case kModeColumn:
    case kModeRoofFraming:
      P.ForkSakuz().DspInit();
      StructuralRedraw(P);
      break;
    case kModeElectrical:
    case kModePlumbing:
      // These clear the canvas themselves.
      StructuralRedraw(P);
      break;
    default:
      break;
  }
}

}  // namespace

void MDIKForm::Fmenu3_Click() {
  if (P.DrawingMode != kModeIdle) return;
  SetTitle(P, QStringLiteral("基礎図"));
  StartDrawing(P, kModeFoundation, FoundationStart);
}

void MDIKForm::Fmenu4_Click() {
  if (P.DrawingMode != kModeIdle) return;
  SetTitle(P, QStringLiteral("土台伏図"));
  StartDrawing(P, kModeSill, SillStart);
}

void MDIKForm::Fmenu5_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.CurrentFloor = 1;
  SetTitle(P, common::Str(static_cast<int64_t>(P.CurrentFloor)) + QStringLiteral("階 柱伏図"));
  StartDrawing(P, kModeColumn, ColumnStart);
}

void MDIKForm::Fmenu6_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.CurrentFloor = 1;
  StartDrawing(P, kModeRoofFraming, RoofFramingStart);
}

void MDIKForm::Fmenu7_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.CurrentFloor = 1;
  StartDrawing(P, kModeElectrical, ElectricalStart);
}

void MDIKForm::Fmenu8_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.CurrentFloor = 1;
  StartDrawing(P, kModePlumbing, PlumbingStart);
}

void MDIKForm::Fmenu12_Click() {
  const DrawingNames names = NamesOf(P.DrawingMode);
  P.ui.Beep();
  const QString prompt = QStringLiteral("保存場所   ") + P.Folders(1) + QStringLiteral("\r\n") +
                         QStringLiteral("ファイル名 ") + P.ProjectName + QStringLiteral("\r\n") +
                         QStringLiteral("   保存して作図を終了します。");
  const platform::MsgResult answer =
      P.ui.MsgBox(prompt, platform::MsgButtons::OKCancel, platform::MsgIcon::None, 1,
                  QString::fromUtf8(names.save) + QStringLiteral("保存確認"));
  if (answer != platform::MsgResult::OK) return;
  if (P.DrawingMode < kModeFoundation || P.DrawingMode > kModePlumbing) return;

  const int16_t tool = P.CurrentTool;
  P.QuitConfirmed = 1;
  // Whether the drawing was written is the save's own word: a save left after a reported
  // error keeps the drawing open, so that nothing of it is lost.
  P.DrawingSaved = 0;
  if (P.DrawingMode == kModeColumn) {
    P.DrawingCode = 400;
    SaveDrawing();
  } else {
    P.CurrentTool = kToolSave;
    RunCommand();
    P.ui.DoEvents();
  }
  if (P.DrawingSaved != 1) {
    P.QuitConfirmed = 0;
    P.CurrentTool = tool;
    return;
  }
  // The column plan saves from its main palette (the species palette disables saving).
  CloseDrawingWindows(P, P.DrawingMode == kModeColumn ? &P.ForkHasir : PaletteOf(P));
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
}

void MDIKForm::Fmenu13_Click() {
  const DrawingNames names = NamesOf(P.DrawingMode);
  P.ui.Beep();
  const platform::MsgResult answer =
      P.ui.MsgBox(QStringLiteral("作図内容を保存せず終了してよろしいですか？"),
                  platform::MsgButtons::YesNo, platform::MsgIcon::None, 1,
                  QString::fromUtf8(names.abandon) + QStringLiteral("図作成"));
  if (answer != platform::MsgResult::Yes) return;
  P.QuitConfirmed = 1;
  CloseDrawingWindows(P, PaletteOf(P));
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
  P.CurrentTool = 0;
}

void MDIKForm::Fmenu21_Click() {
  if (P.DrawingMode != kModeIdle) return;
  bool progressShown = false;
  bool finished = false;
  common::Guard g = P.MakeGuard();
  g.run([&] {
    TakeoffStartDialog();
    P.ui.DoEvents();
    // Only the start button leaves 1: a cancel (0) or a dialog that closed itself (99) runs
    // no stage.
    if (P.DrawingMode != kModeFoundation) {
      P.DrawingMode = kModeIdle;
      finished = true;
      return;
    }
    // Every file the stages read is read once before anything is written: a damaged one is
    // told and kept aside while all is as it was. A plan that cannot be loaded runs nothing.
    if (!CheckTakeoffFiles(P)) return;
    ShowTakeoffProgress(P);
    progressShown = true;
    P.ui.DoEvents();
    P.DrawingMode = kModeTakeoff;
    P.DrawingCode = 0;
    if (!SpecSheetBuild(P) || !LoadStructuralDrawing(P)) return;
    const struct {
      const char* label;
      void (*stage)(FrameProgram&);
    } stages[] = {{"構造図集計中", TakeoffStructure},
                  {"屋根材集計中", TakeoffRoofExterior},
                  {"その他集計中", TakeoffInterior}};
    for (const auto& s : stages) {
      SetTakeoffStage(P, QString::fromUtf8(s.label));
      P.ui.DoEvents();
      s.stage(P);
    }
    CloseTakeoffProgress(P);
    progressShown = false;
    ShowTakeoffResult(P);
    P.DrawingMode = kModeIdle;
    finished = true;
  });
  // A take-off left after a reported error goes back to idle, never stays in mode 0; its work
  // file goes (the previous result stays as it was: it is replaced only at the end).
  if (!finished) {
    if (progressShown) CloseTakeoffProgress(P);
    P.DrawingMode = kModeIdle;
    DropTakeoffWork(P);
  }
}

void MDIKForm::Emenu1_Click() {
  const int16_t tool = P.CurrentTool;
  if (frame::ForkSakuz* canvas = P.ForkSakuz.get()) canvas->Croff();
  P.CurrentTool = kToolQuantityList;
  RunCommand();
  ShowQuantityCheck(P);
  P.CurrentTool = tool;
  P.ui.Beep();
}

void MDIKForm::Vmenu1_Click() {
  // The floor comes back also when the drawing fails part-way, so that no later command
  // works on the floor above by mistake.
  struct KeepFloor {
    FrameProgram& P;
    const int16_t floor;
    ~KeepFloor() { P.CurrentFloor = floor; }
  } keep{P, P.CurrentFloor};
  if (P.DrawingMode == kModeRoofFraming && P.CurrentFloor < P.BuildingSettings(9)) {
    P.ui.Beep();
    if (P.ui.MsgBox(QStringLiteral("上階の平面図を表示しますか？"), platform::MsgButtons::YesNo,
                    platform::MsgIcon::None, 1,
                    QStringLiteral("平面表示確認")) == platform::MsgResult::Yes)
      P.CurrentFloor = static_cast<int16_t>(P.CurrentFloor + 1);
  }
  UnderlayRedraw(P);
}

void MDIKForm::Vmenu2_Click() { UpperColumnOverlay(P); }
void MDIKForm::Vmenu3_Click() { ColumnOverlay(P); }
void MDIKForm::Vmenu4_Click() { LowerColumnOverlay(P); }
void MDIKForm::Vmenu5_Click() { FoundationRedraw(P); }
void MDIKForm::Vmenu6_Click() { DrawRoofOutline(P); }

void MDIKForm::Vmenu7_Click() {
  if (P.CurrentFloor >= P.BuildingSettings(9)) return;
  P.CurrentFloor = static_cast<int16_t>(P.CurrentFloor + 1);
  RedrawFloor(P);
}

void MDIKForm::Vmenu8_Click() {
  if (P.CurrentFloor <= 1) return;
  P.CurrentFloor = static_cast<int16_t>(P.CurrentFloor - 1);
  RedrawFloor(P);
}

}  // namespace frame
