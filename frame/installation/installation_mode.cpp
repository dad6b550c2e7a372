/*
 * Opens an installation plan and words the prompts of the tools that both plans share. The start
 * works through the state in FrameProgram: canvas and palette are shown first, then the mode and
 * load request are set, the drawing is loaded and redrawn, and the click state is reset. The
 * prompt text depends on nothing but the tool and the click count passed in.
 */
#include "frame/installation/installation_mode.h"

#include "common/vb/guarded.h"
#include "frame/files/structural_files.h"
#include "frame/installation/installation_core.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "frame/shell/structural_views.h"

namespace frame {

void StartInstallationPlan(FrameProgram& P, common::FormRef<StructuralPalette>& palette,
                           int16_t mode, int16_t loadRequest, void (*redraw)(FrameProgram&)) {
  common::Guard g = P.MakeGuard();
  bool failed = false;
  g.run([&] {
    ShowPlanCanvas(P);
    P.ForkSakuz().DspInit();
    ShowPalette(P, palette());
    P.DrawingMode = mode;
    // The load gets no argument but P, so mode and request are set before it.
    P.DrawingCode = loadRequest;
    if (!LoadStructuralDrawing(P)) {
      // The lambda just notes the failure; the closing is done after the guarded run has ended.
      failed = true;
      return;
    }
    redraw(P);
    P.CurrentFloor = 1;
    P.ClickStep = 0;
    P.ClickY(2) = 0;
    P.ClickX(2) = 0;
    P.CurrentTool = 0;
    P.ToolPhase = common::kSingleClick;
  });
  // A load that reported its error, or found no entry for the project, opens no drawing: a
  // save could otherwise overwrite the good file.
  if (failed) CloseFailedStart(P, palette);
}

// The click count selects the wording. An arc asks for its start at 0, its end at 1 and its middle
// point from 2 on; two-point tools use their second wording for any count but 0.
QString InstallationPromptText(int tool, int c) {
  QString middle;
  auto pick = [c](const char* first, const char* later) {
    return QString::fromUtf8(c == 0 ? first : later);
  };
  switch (tool) {
    case kInstallationToolSolidLine:
    case kInstallationToolDottedLine:
    case kInstallationToolDashDotLine:
      middle = QStringLiteral("線の") + pick("始", "終") + QStringLiteral("点位置");
      break;
    case kInstallationToolCircle: middle = QStringLiteral("円の") + pick("中心点", "外周位置"); break;
    case kInstallationToolArc:
      middle = QStringLiteral("円弧の") +
               QString::fromUtf8(c == 0 ? "始点" : c == 1 ? "終点" : "中間点");
      break;
    case kInstallationToolDimensionLine:
      middle = QStringLiteral("寸法線の") +
               QString::fromUtf8(c == 0 ? "始点" : c == 1 ? "終点" : "引出線を延ばす位置");
      break;
    case kInstallationToolDimensionFigure:
      middle = QStringLiteral("寸法線文字を表示する") + pick("中心", "方向（水平・垂直)の") +
               QStringLiteral("位置");
      break;
    case kInstallationToolText: middle = QStringLiteral("文字を入れる位置の左下"); break;
    case kInstallationToolDeleteOne: middle = QStringLiteral("削除する点"); break;
    case kInstallationToolDeleteRectangle:
      middle = QStringLiteral("削除する領域の対角の") + pick("始", "終") + QStringLiteral("点");
      break;
    default: return QString();
  }
  return QStringLiteral("◎ ") + middle + QStringLiteral("を指示して下さい。");
}

}  // namespace frame
