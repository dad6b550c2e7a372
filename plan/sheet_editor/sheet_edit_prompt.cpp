// The editor's prompt on the main window's message line: "◎", what to click and which of its
// points, "を指示して下さい｡".
#include <QLabel>

#include "common/vb/tool_state.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// The object part and the point parts for ClickStep 0, 1 and 2 or more; a prompt without
// point parts is whole in its object part.
struct PromptRow {
  const char* object;
  const char* points[3];
};

constexpr PromptRow kDiagonal{"表示領域の対角の", {"始点", "終点", "終点"}};
constexpr PromptRow kLine{"線の", {"始点", "終点", "終点"}};

PromptRow PromptFor(int16_t tool, int16_t phase) {
  switch (tool) {
    case kElevRectangle:
    case kElevHatchHorizontal:
    case kElevHatchHorizontal + 1:
    case kElevHatchHorizontal + 2:
    case kElevHatchUpward:
    case kElevTiles:
    case kElevRafterEnds: return kDiagonal;
    case kElevCircle: return {"円の", {"中心点", "外周点", "外周点"}};
    case kElevArc: return {"円弧の", {"始点", "終点", "中間点"}};
    case kElevWindowMove:
      if (phase == common::kTwoPointRectangle)
        return {"上下移動させる窓の対角の", {"始点", "終点", "終点"}};
      return {"上下移動させる領域の上端の移動位置", {"", "", ""}};
    case kElevText: return {"文字を表示させる左側の下端", {"", "", ""}};
    case kElevDimensionLine: return {"", {"寸法線の始点", "寸法線の終点", "引出線を延ばす位置"}};
    case kElevDimensionFigure: return {"寸法の表示", {"位置の中心の下端", "方向", "方向"}};
    case kElevDeleteAtPoint: return {"削除する線", {"", "", ""}};
    case kElevFaceCut: return {"面切り取り領域の対角の", {"始点", "終点", "終点"}};
    case kElevDeleteInRange: return {"削除する範囲の対角の", {"始点", "終点", "終点"}};
    default: return kLine;
  }
}

}  // namespace

void ElevationPrompt(PlanProgram& P) {
  const PromptRow row = PromptFor(P.CurrentTool, P.ToolPhase);
  const int step = P.ClickStep < 0 ? 0 : (P.ClickStep > 2 ? 2 : P.ClickStep);
  const QString text = QStringLiteral("◎") + QString::fromUtf8(row.object) +
                       QString::fromUtf8(row.points[step]) +
                       QStringLiteral("を指示して下さい｡");
  P.MDIHForm().Msg->setText(text);
}

}  // namespace plan
