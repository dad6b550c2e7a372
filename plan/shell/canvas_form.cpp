#include "plan/shell/canvas_form.h"

#include <QLabel>

#include "plan/shell/canvas_calls.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

platform::Ui& PlanCanvasHost::HostUi() { return P.ui; }
common::ToolState& PlanCanvasHost::Tools() { return P; }
int16_t PlanCanvasHost::PitchIndex() { return P.PitchIndex; }
int16_t PlanCanvasHost::ModuleMm() { return P.ModuleMm; }
QString& PlanCanvasHost::PromptText() { return P.PromptText; }
int16_t& PlanCanvasHost::QuitConfirmed() { return P.QuitConfirmed; }

bool PlanCanvasHost::ReadMsg(QString& text) {
  MDIHForm* main = P.MDIHForm.get();
  if (!main) return false;
  text = main->Msg->text();
  return true;
}

void PlanCanvasHost::WriteMsg(const QString& text) {
  if (MDIHForm* main = P.MDIHForm.get()) main->Msg->setText(text);
}

void PlanCanvasHost::ShowReadOut(const common::ReadOut& r) {
  if (MDIHForm* main = P.MDIHForm.get()) {
    main->Label2[2]->setText(r.x);
    main->Label2[3]->setText(r.y);
    main->Label2[4]->setText(r.t);
  }
}

MainWindowTwips PlanCanvasHost::MainWindowSize() { return plan::MainWindowSize(P); }
void PlanCanvasHost::DispatchClick() { DispatchCanvasClick(P); }
QString PlanCanvasHost::QuitTitle() { return QStringLiteral("Ralvik の終了"); }
int16_t PlanCanvasHost::Report(int32_t number) { return P.Report(number); }

CanvasForm::CanvasForm(PlanProgram& program, QWidget* parent, const QString& caption,
                       int designWidth, int designHeight, int rightBarDesign,
                       int bottomBarDesign)
    : common::CanvasForm(std::make_unique<PlanCanvasHost>(program), parent, caption,
                         designWidth, designHeight, rightBarDesign, bottomBarDesign),
      P(program) {}

void CanvasForm::PictureMouseDown(int Button, const ClickRules& rules) {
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
  if (MDIHForm* main = P.MDIHForm.get()) return {main->width() * 15.0, main->height() * 15.0};
  return {};
}

}  // namespace plan
