// The opening of the foundation plan and its operation prompt.
#include "common/vb/vb_numeric.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "frame/shell/structural_views.h"

namespace frame {

void FoundationStart(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    ShowPlanCanvas(P);
    P.ForkSakuz().DspInit();
    ShowPalette(P, P.ForkKiso());
    P.DrawingMode = kModeFoundation;
    // The code goes in as 2 and is read again after the load: 0 then calls for the first layout,
    // any other value for a redraw of the stored elements.
    P.DrawingCode = 2;
    if (!LoadStructuralDrawing(P)) {
      // Nothing to draw on: the mode ends as after the abandon question, without one.
      P.QuitConfirmed = 1;
      P.ForkKiso.Unload();
      P.ForkSakuz.Unload();
      P.DrawingMode = kModeIdle;
      return;
    }
    if (P.DrawingCode == 0) {
      P.CurrentTool = kToolFirstLayout;
      FoundationCommand(P);
    } else {
      FoundationRedraw(P);
    }
    // Reset last, because the first layout above runs as a command with its own CurrentTool. Tool
    // 0 with the two-point line pattern is the state for which the prompt asks for a start point.
    P.CurrentFloor = 1;
    P.ClickStep = 0;
    P.ClickY(2) = 0;
    P.CurrentTool = 0;
    P.ToolPhase = common::kTwoPointLine;
  });
}

// Puts a middle part, chosen by CurrentTool and worded by ClickStep, between a fixed mark and a
// fixed request. A tool without a case leaves the middle empty, and the message line is then
// cleared.
void FoundationPrompt(FrameProgram& P) {
  const int16_t step = P.ClickStep;
  auto pair = [step](const char* first, const char* start, const char* later) {
    return QString::fromUtf8(first) + QString::fromUtf8(step == 0 ? start : later);
  };
  QString middle;
  switch (P.CurrentTool) {
    case 0: case 1: middle = pair("入力する基礎の", "始点", "終点"); break;
    case 2: case 3: case 4: case 6: middle = QStringLiteral("入力する位置"); break;
    case 5:
      middle = QStringLiteral("土間コンクリートを入れる領域の") +
               (step == 0   ? QStringLiteral("１点目")
                : step == 1 ? QStringLiteral("２点目")
                            : common::Str(static_cast<int64_t>(step) + 1) + QStringLiteral("目"));
      break;
    case 7: case 8: case 9: middle = pair("線の", "始点", "終点"); break;
    case 10:
      // pair knows only step 0 and later, so the third wording is chosen here: step 0 asks for 始点,
      // 1 for 終点, 2 for 引出線の位置.
      middle = pair("寸法線の", "始点", step == 1 ? "終点" : "引出線の位置");
      break;
    case 11: middle = pair("表示する", "位置の中心下端", "方向"); break;
    case 12: middle = QStringLiteral("表示する位置の左側下端"); break;
    case 13: middle = QStringLiteral("削除する点"); break;
    case 14: middle = pair("削除領域の対角の", "始点", "終点"); break;
    default: break;
  }
  const QString text = middle.isEmpty() ? QString()
                                        : QStringLiteral("◎") + middle +
                                              QStringLiteral("を指示して下さい｡");
  P.MDIKForm().Msg->setText(text);
}

}  // namespace frame
