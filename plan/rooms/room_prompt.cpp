// The prompt line of the room allocation: which point the current tool needs next.
#include <QLabel>
#include <QString>

#include "plan/rooms/room_command.h"
#include "plan/rooms/room_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/shell/tool_prompt.h"

namespace plan {

namespace {

// Turns the current tool and phase into the request for the next point: RowFor picks one of the
// constant rows, and RoomPrompt hands its address, with a shared sentence ending, to
// WriteToolPrompt.
constexpr PromptRow kRoomDeleteRow{"削除する領域の対角の", {"始点", "終点", "終点"}};
constexpr PromptRow kNumber{"室番設定する部屋", {"", "", ""}};
constexpr PromptRow kStairs{"階段", {"の昇降口の始点", "の昇降口の終点", "領域の対角の３点目"}};
constexpr PromptRow kThreePointRoom{"室名設定領域の", {"１点目", "２点目", "３点目"}};
constexpr PromptRow kDiagonalRoom{"室名設定領域の", {"対角の始点", "対角の終点", "対角の終点"}};

// The tool decides first; the phase counts only for tools outside the delete, number and stairs
// codes, where 3 selects the three-point wording.
const PromptRow& RowFor(int16_t tool, int16_t phase) {
  if (tool == kRoomDeleteTool) return kRoomDeleteRow;
  if (tool == kSetRoomNumberTool) return kNumber;
  if (tool >= kFirstStairsTool && tool <= kLastStairsTool) return kStairs;
  return phase == 3 ? kThreePointRoom : kDiagonalRoom;
}

}  // namespace

void RoomPrompt(PlanProgram& P) {
  WriteToolPrompt(P, &RowFor(P.CurrentTool, P.ToolPhase), QStringLiteral("を指示して下さい。"));
}

}  // namespace plan
