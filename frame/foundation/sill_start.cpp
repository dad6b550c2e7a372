// The opening of the sill plan and its operation prompt.

#include "frame/files/structural_files.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "frame/shell/structural_views.h"

namespace frame {

namespace {

// The sill plan and its foundation underlay as the load leaves them: 1000 elements each. A
// load that left a table in another shape leaves that drawing empty rather than unreadable.
void EnsureTables(FrameProgram& P) {
  auto shaped = [](const common::VbArray<int16_t>& t, int fields) {
    return t.Rank() == 2 && t.LBound(1) == 1 && t.UBound(1) == fields && t.LBound(2) == 1 &&
           t.UBound(2) == 1000;
  };
  if (!shaped(P.SillElements, 6) || P.SillCount < 1) {
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
  }
  if (!shaped(P.FoundationElements, 5) || P.FoundationCount < 1) {
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
  }
}

}  // namespace

void SillStart(FrameProgram& P) {
  ShowPlanCanvas(P);
  P.ForkSakuz().DspInit();
  ShowPalette(P, P.ForkDodai());
  P.DrawingMode = kModeSill;
  P.DrawingCode = 3;
  if (!LoadStructuralDrawing(P)) {
    // Nothing to draw on: the mode ends as after the abandon question, without one.
    P.QuitConfirmed = 1;
    P.ForkDodai.Unload();
    P.ForkSakuz.Unload();
    P.DrawingMode = kModeIdle;
    return;
  }
  EnsureTables(P);
  P.CurrentTool = P.DrawingCode == 0 ? kToolFirstLayout : kToolRefresh;
  SillCommand(P);
  SillRedraw(P);
  P.CurrentFloor = 1;
  P.ClickStep = 0;
  P.ClickY(2) = 0;
  P.CurrentTool = kSillToolSill;
  P.ToolPhase = common::kTwoPointLine;
}

void SillPrompt(FrameProgram& P) {
  QString first, start, later;
  switch (P.CurrentTool) {
    case 0: case 1: case 2: case 3:
      first = QStringLiteral("入力する");
      start = QStringLiteral("始点");
      later = QStringLiteral("終点");
      break;
    case 4: case 5:
      first = QStringLiteral("根太を入れる領域の対角の");
      start = QStringLiteral("始点");
      later = QStringLiteral("終点");
      break;
    case 6: case 7: case 8:
      first = QStringLiteral("線の");
      start = QStringLiteral("始点");
      later = QStringLiteral("終点");
      break;
    case 10:
      first = QStringLiteral("寸法線の");
      start = QStringLiteral("始点");
      later = P.ClickStep == 1 ? QStringLiteral("終点") : QStringLiteral("引出線の位置");
      break;
    case 11:
      first = QStringLiteral("寸法文字表示する");
      start = QStringLiteral("位置の中心下端");
      later = QStringLiteral("方向");
      break;
    case 12: first = QStringLiteral("文字を表示する位置の左側下端"); break;
    case 13: first = QStringLiteral("削除する点"); break;
    case 14:
      first = QStringLiteral("削除領域の対角の");
      start = QStringLiteral("始点");
      later = QStringLiteral("終点");
      break;
    default: break;
  }
  QString text = first + (P.ClickStep == 0 ? start : later);
  if (!text.isEmpty()) text = QStringLiteral("◎") + text + QStringLiteral("を指示して下さい。");
  P.MDIKForm().Msg->setText(text);
}

}  // namespace frame
