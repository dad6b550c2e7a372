// The roof-framing plan's start and prompt.
#include "common/vb/guarded.h"
#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "frame/shell/structural_views.h"

namespace frame {

namespace {

constexpr int16_t kRoofFramingRequest = 5;

// The generator the program was given, else the roof geometry's own.
bool GenerateNewPlan(FrameProgram& P) {
  return P.RoofLineGenerator ? P.RoofLineGenerator(P) : GenerateRoofLines(P);
}

void SelectGirderTool(FrameProgram& P) {
  P.ClickStep = 0;
  P.CurrentTool = kRoofToolGirder;
  P.ToolPhase = common::kTwoPointLine;
}

}  // namespace

void RoofFramingStart(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  const bool done = g.run([&] {
    ShowPlanCanvas(P);
    P.ForkSakuz().DspInit();
    ShowPalette(P, P.ForkKoya());
    P.DrawingMode = kModeRoofFraming;
    P.DrawingCode = kRoofFramingRequest;
    if (!LoadStructuralDrawing(P)) {
      CloseFailedStart(P, P.ForkKoya);
      return;
    }
    if (P.DrawingCode == 0) {
      P.CurrentTool = kToolFirstLayout;
      // A generator left after a reported error leaves what it made; the plan opens with it.
      GenerateNewPlan(P);
      RoofFramingCommand(P);
    }
    P.CurrentTool = kToolRefresh;
    RoofFramingCommand(P);
    P.CurrentFloor = 1;
    // The first layout drew every floor's members as it stored them: floor 1 alone is shown.
    P.ForkSakuz().DspInit();
    RoofFramingRedraw(P);
    SelectGirderTool(P);
  });
  // A start left after a reported error must not leave tool 99 or 98 for the next click.
  if (!done && P.DrawingMode == kModeRoofFraming) SelectGirderTool(P);
}

QString RoofFramingPromptText(int tool, int clickStep) {
  const char* object = nullptr;
  const char* point = clickStep == 0 ? "始点" : "終点";
  switch (tool) {
    case kRoofToolGirder:
    case kRoofToolLogBeam:
    case kRoofToolSupportingBeam:
    case kRoofToolBrace: object = "入力する位置の"; break;
    case kRoofToolWesternJoists:
    case kRoofToolJapaneseJoists: object = "根太を入れる領域の対角の"; break;
    case kRoofToolSolidLine:
    case kRoofToolDashedLine:
    case kRoofToolDashDotLine: object = "線の"; break;
    case kRoofToolGirderDepth: object = "寸法を設定する桁の"; break;
    case kRoofToolDimensionLine:
      object = "寸法線の";
      if (clickStep >= 2) point = "引出し線の位置";
      break;
    case kRoofToolDimensionFigure:
      object = "表示する";
      point = clickStep == 0 ? "位置の中心の下端" : "方向";
      break;
    case kRoofToolText: object = "表示する位置の左側の下端", point = ""; break;
    case kRoofToolDeleteOne: object = "削除する点", point = ""; break;
    case kRoofToolDeleteRectangle: object = "削除領域の対角の"; break;
    default: return QString();
  }
  return QStringLiteral("◎") + QString::fromUtf8(object) + QString::fromUtf8(point) +
         QStringLiteral("を指示して下さい｡");
}

void RoofFramingPrompt(FrameProgram& P) {
  P.MDIKForm().Msg->setText(RoofFramingPromptText(P.CurrentTool, P.ClickStep));
}

}  // namespace frame
