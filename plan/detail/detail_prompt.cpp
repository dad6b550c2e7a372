// The prompt line of the detailed-plan editor: "◎", what to point at, which of its points, and
// "を指示して下さい。".
#include <QLabel>

#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

struct PromptWords {
  const char* object;
  // The point word by ClickStep: 0, 1, and any later step; null words for a tool without one.
  const char* first;
  const char* second;
  const char* later;
};

PromptWords WordsOf(int16_t tool) {
  switch (tool) {
    case kDetailDraftLine:
    case kDetailSolidLine:
    case kDetailDottedLine:
    case kDetailDashDotLine: return {"線の", "始点", "終点", "終点"};
    case kDetailDraftCircle:
    case kDetailCircle: return {"円の", "中心点", "外周点", "外周点"};
    case kDetailArc: return {"円弧の", "始点", "終点", "中間点"};
    case kDetailDraftRectangle:
    case kDetailRectangle:
    case kDetailHatchHorizontal:
    case kDetailHatchVertical:
    case kDetailHatchRising:
    case kDetailHatchFalling: return {"表示領域の対角の", "始点", "終点", "終点"};
    case kDetailDimensionLine: return {"寸法線の", "始点", "終点", "引出線を延ばす位置"};
    case kDetailDimensionText: return {"寸法の表示", "位置の中心の下端", "方向", "方向"};
    case kDetailText: return {"文字を表示させる左側の下端を", "", "", ""};
    case kDetailDeleteAtPoint: return {"削除する線", "", "", ""};
    case kDetailDeleteInRange: return {"削除領域の対角の", "始点", "終点", "終点"};
    case kDetailFaceCut: return {"切取り領域の対角の", "始点", "終点", "終点"};
    default: return {"", "", "", ""};
  }
}

}  // namespace

void DetailPrompt(PlanProgram& P) {
  const PromptWords w = WordsOf(P.CurrentTool);
  QString prompt;
  if (*w.object != '\0') {
    const char* point = P.ClickStep == 0 ? w.first : P.ClickStep == 1 ? w.second : w.later;
    prompt = QStringLiteral("◎") + QString::fromUtf8(w.object) + QString::fromUtf8(point) +
             QStringLiteral("を指示して下さい。");
  }
  P.MDIHForm().Msg->setText(prompt);
}

}  // namespace plan
