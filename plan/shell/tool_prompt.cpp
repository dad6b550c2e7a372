/*
 * Builds the prompt from the tool's row and the click count; without a main window nothing is
 * written.
 */
#include "plan/shell/tool_prompt.h"

#include <QLabel>

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void WriteToolPrompt(PlanProgram& P, const PromptRow* row, const QString& ending) {
  QString text;
  if (row) {
    // Keeps the index within the row's three points: -1 gives 0 and 5 gives 2.
    const int step = P.ClickStep <= 0 ? 0 : P.ClickStep == 1 ? 1 : 2;
    text = QString::fromUtf8(row->object) + QString::fromUtf8(row->point[step]);
  }
  if (!text.isEmpty()) text += ending;
  if (MDIHForm* main = P.MDIHForm.get()) main->Msg->setText(text);
}

}  // namespace plan
