// The prompt line of the symbol mode: which point the current tool needs next.
#include <QString>

#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/program.h"
#include "plan/shell/tool_prompt.h"

namespace plan {

namespace {

// A row is a lead phrase and three point names by click step; a two-point tool repeats its second
// name in the third slot.
constexpr PromptRow kLine{"線の", {"始点", "終点", "終点"}};
constexpr PromptRow kRectangle{"四角の対角の", {"始点", "終点", "終点"}};
constexpr PromptRow kCircle{"円の", {"中心点", "外周点", "外周点"}};
// The point between comes last, after both ends, because ThreePointArc reads it from the cursor.
constexpr PromptRow kArc{"円弧の", {"始点", "終点", "中間点"}};
constexpr PromptRow kHatch{"ハッチングする矩形の", {"始点", "終点", "終点"}};
constexpr PromptRow kText{"文字を表示する位置の左下端", {"", "", ""}};
// The third point sets how far DimensionLine draws its extension lines.
constexpr PromptRow kDimensionLineRow{"", {"寸法線の始点", "寸法線の終点", "引出線を延ばす位置"}};
// The second point only gives a direction: DimensionFigure picks horizontal when the x distance
// exceeds the y distance, otherwise vertical, ties included.
constexpr PromptRow kFigure{"寸法を表示する", {"位置の中心の下端", "方向", "方向"}};
constexpr PromptRow kDeleteRow{"削除する記号", {"", "", ""}};
constexpr PromptRow kDeleteRange{"削除する領域の対角の", {"始点", "終点", "終点"}};
constexpr PromptRow kCut{"切り取りする領域の対角の", {"始点", "終点", "終点"}};

// Tools that ask for the same points share a row; for null, SymbolPrompt still calls
// WriteToolPrompt.
const PromptRow* RowFor(int16_t tool) {
  switch (tool) {
    case kSolidLineTool:
    case kDottedLineTool:
    case kDashDotLineTool: return &kLine;
    case kRectangleTool: return &kRectangle;
    case kCircleTool: return &kCircle;
    case kArcTool: return &kArc;
    case kHatchHorizontal:
    case kHatchVertical:
    case kHatchRising:
    case kHatchFalling: return &kHatch;
    case kTextTool: return &kText;
    case kDimensionLineTool: return &kDimensionLineRow;
    case kDimensionFigureTool: return &kFigure;
    case kDeleteSymbolTool: return &kDeleteRow;
    case kDeleteSymbolRange: return &kDeleteRange;
    case kCutFaceTool: return &kCut;
    default: return nullptr;  // the registered symbols, the zoom window
  }
}

}  // namespace

void SymbolPrompt(PlanProgram& P) {
  WriteToolPrompt(P, RowFor(P.CurrentTool), QStringLiteral("を指示してください。"));
}

}  // namespace plan
