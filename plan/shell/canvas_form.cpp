/*
 * Ties the shared canvas form to the plan program, giving it a host that carries clicks to
 * DispatchCanvasClick and wrapping routines that take the program as callbacks without arguments.
 */
#include "plan/shell/canvas_form.h"

#include "plan/shell/canvas_calls.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

// The base is built before the member P is bound, so the host must take the parameter.
CanvasForm::CanvasForm(PlanProgram& program, QWidget* parent, const QString& caption,
                       int designWidth, int designHeight, int rightBarDesign,
                       int bottomBarDesign)
    : common::CanvasForm(
          // The plan program as the host of its canvases.
          std::make_unique<common::ProgramCanvasHost<PlanProgram, plan::MDIHForm>>(
              program, &PlanProgram::MDIHForm, DispatchCanvasClick,
              QStringLiteral("Ralvik の終了")),
          parent, caption, designWidth, designHeight, rightBarDesign, bottomBarDesign),
      P(program) {}

void CanvasForm::PictureMouseDown(int Button, const ClickRules& rules) {
  // Copied out so that the callback holds the pointer itself and not a reference to rules, which
  // may be gone when it runs.
  auto* zoomWindow = rules.zoomWindow;
  common::CanvasForm::PictureMouseDown(
      Button, {.keepChainAcrossErase = rules.keepChainAcrossErase,
               .clearStepAfterCommand = rules.clearStepAfterCommand,
               .zoomWindow = [this, zoomWindow] { zoomWindow(P); }});
}

void CanvasForm::ShowWholeView(void (*wholeView)(PlanProgram& P),
                               const std::function<void()>& redraw) {
  common::CanvasForm::ShowWholeView([this, wholeView] { wholeView(P); }, redraw);
}

MainWindowTwips MainWindowSize(PlanProgram& P) {
  // Counts 15 twips to a pixel, so a width of 800 gives 12000.
  if (MDIHForm* main = P.MDIHForm.get()) return {main->width() * 15.0, main->height() * 15.0};
  return {};
}

}  // namespace plan
