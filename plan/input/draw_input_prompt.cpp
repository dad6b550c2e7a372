// The prompt line of the plan input: which point the current tool needs next.
#include <QString>

#include "plan/input/plan_input_mode.h"
#include "plan/shell/program.h"
#include "plan/shell/tool_prompt.h"

namespace plan {

namespace {

// Each row holds a subject and one word for each of three steps. Tools that need two points repeat
// 終点 in the last place, while the columns, symbol and delete rows leave the words empty because
// their subject already says it all.
constexpr PromptRow kRect{"対角の", {"始点", "終点", "終点"}};
constexpr PromptRow kLine{"線の", {"始点", "終点", "終点"}};
constexpr PromptRow kCircle{"円の", {"中心点", "半径の位置", "半径の位置"}};
constexpr PromptRow kWall{"壁の", {"始点", "終点", "終点"}};
constexpr PromptRow kColumn{"柱の入力位置", {"", "", ""}};
constexpr PromptRow kSliding{"引違戸の", {"始点", "終点", "終点"}};
constexpr PromptRow kShoji{"内障子を付ける", {"引違戸", "", ""}};
constexpr PromptRow kSingleSliding{"片引戸の", {"引込み側", "終点", "開き勝手の方向"}};
constexpr PromptRow kFolding{"折り戸の", {"吊り元側", "終点", "前側の方向"}};
constexpr PromptRow kDoor{"ドアの", {"丁番の取付け側", "終点", "開き勝手の方向"}};
constexpr PromptRow kDoubleDoor{"両開ドアの", {"始点", "終点", "開き勝手の方向"}};
constexpr PromptRow kFixed{"フィックスの", {"始点", "終点", "終点"}};
constexpr PromptRow kShutter{"シャッターの", {"始点", "終点", "終点"}};
constexpr PromptRow kSymbol{"登録記号を入れる位置", {"", "", ""}};
constexpr PromptRow kDelete{"削除するもの", {"", "", ""}};

// Tool 24 lies inside the range 21 to 27, so its test has to come before the sliding doors. Tools
// 34 to 38 share the rows of 28 to 32: 36 asks for the same points as the door, 30.
const PromptRow* RowFor(int16_t tool) {
  if (tool == 0) return &kRect;
  if (tool == 1) return &kLine;
  if (tool == 2) return &kCircle;
  if (tool >= 3 && tool <= 10) return &kWall;
  if (tool >= 11 && tool <= 20) return &kColumn;
  if (tool == 24) return &kShoji;
  if (tool >= 21 && tool <= 27) return &kSliding;
  switch (tool) {
    case 28:
    case 34: return &kSingleSliding;
    case 29:
    case 35: return &kFolding;
    case 30:
    case 36: return &kDoor;
    case 31:
    case 37: return &kDoubleDoor;
    case 32:
    case 38: return &kFixed;
    case 33: return &kShutter;
    case 39: return &kSymbol;
    case 40: return &kDelete;
    default: return nullptr;  // delete range, area, the edit menu's tools, zoom
  }
}

}  // namespace

// RowFor can return null, for example for tool 41, and that null is passed on as it is.
void DrawInputPrompt(PlanProgram& P) {
  WriteToolPrompt(P, RowFor(P.CurrentTool), QStringLiteral("を指示してください。"));
}

}  // namespace plan
