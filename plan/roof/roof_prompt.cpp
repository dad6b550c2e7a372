// The roof plan's set-up on entry and its prompt line.
#include <QLabel>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

// Reset reshapes both work tables, so an outline or eaves snap points still held from before are
// gone after this call.
void InitRoofWork(PlanProgram& P) { P.Roof.Reset(); }

// The tool picks the object of the sentence, and the shared ending is added once at the return.
// Step counts from zero, and phase matters only to tools that reach the default branch.
QString RoofPromptText(int16_t tool, int16_t phase, int16_t step) {
  QString object;
  switch (tool) {
    case kEavesRangeDisplay:
      object = QStringLiteral("軒の対角の") +
               (step == 0 ? QStringLiteral("始点") : QStringLiteral("終点"));
      break;
    case kEavesLineDisplay:
    case kDraftLineTool:
      object =
          QStringLiteral("線の") + (step == 0 ? QStringLiteral("始点") : QStringLiteral("終点"));
      break;
    case kRoofContentTool:
      object = QStringLiteral("設定内容を表示する線");
      break;
    case kRoofDeleteTool:
      object = QStringLiteral("削除する屋根面の線");
      break;
    default:  // the roof input
      // Tested before step, because in this phase the reference line is asked for whatever the
      // step. Otherwise step 2 asks for point 3.
      if (phase == common::kKeptChain)
        object =
            tool == kRoofRidgeReference ? QStringLiteral("棟の線") : QStringLiteral("軒先の線");
      else if (step == 0)
        object = QStringLiteral("屋根の線の始点");
      else if (step == 1)
        object = QStringLiteral("屋根の線の２点目");
      else
        object =
            QStringLiteral("屋根の線の") + common::Str(int64_t{step} + 1) + QStringLiteral("点目");
      break;
  }
  return QStringLiteral("◎") + object + QStringLiteral("を指示して下さい｡");
}

void RoofPrompt(PlanProgram& P) {
  // The text is a snapshot: call again after changing tool, phase or step.
  P.MDIHForm().Msg->setText(RoofPromptText(P.CurrentTool, P.ToolPhase, P.ClickStep));
}

}  // namespace plan
