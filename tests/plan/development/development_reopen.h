#pragma once
// Saving the development view being edited and opening it again as the user does.

#include <QString>

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/scripted_ui.h"

namespace ralvik_test {

// Saves the views (code 900), leaves the editor and opens the stored views through the menu,
// answering No to starting anew: true when they are back in the editor.
inline bool SaveAndReopenDevelopmentView(plan::PlanProgram& P, platform::ScriptedUi& ui, plan::MDIHForm& m) {
  P.DrawingCode = 900;
  if (!plan::DrawingSave(P)) return false;
  P.QuitConfirmed = 1;
  ui.Answer(platform::MsgResult::Yes);
  m.Fmenu13_Click();
  if (P.DrawingMode != plan::kModeIdle) return false;
  ui.Answer(platform::MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("展開図作成"));
  m.Fmenu4_Click();
  return P.DrawingCode == 9;
}

}  // namespace ralvik_test
