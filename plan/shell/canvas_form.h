#pragma once
// The plan program's canvases (the plan canvas and the perspective canvas) on the canvas form
// both programs share (common/canvas_form.h): the plan program as their host, and the names
// the plan program's forms use.

#include "common/canvas_form.h"

namespace plan {

struct PlanProgram;

using common::MainWindowTwips;
using common::OverlayFigure;
using common::TwipsRect;
using common::TwipsToPixel;

// The plan program as the host of its canvases: its tool state, pitch box, module, prompt
// line and read-out of MDIHForm, its quit word and question, DispatchCanvasClick and its error
// report.
class PlanCanvasHost : public common::CanvasHost {
 public:
  explicit PlanCanvasHost(PlanProgram& P) : P(P) {}
  platform::Ui& HostUi() override;
  common::ToolState& Tools() override;
  int16_t PitchIndex() override;
  int16_t ModuleMm() override;
  QString& PromptText() override;
  int16_t& QuitConfirmed() override;
  bool ReadMsg(QString& text) override;
  void WriteMsg(const QString& text) override;
  void ShowReadOut(const common::ReadOut& r) override;
  MainWindowTwips MainWindowSize() override;
  void DispatchClick() override;
  QString QuitTitle() override;
  int16_t Report(int32_t number) override;

 private:
  PlanProgram& P;
};

class CanvasForm : public common::CanvasForm {
  Q_OBJECT
 public:
  // Twips of the form as designed, and the depths of its two bars before it is placed.
  CanvasForm(PlanProgram& P, QWidget* parent, const QString& caption, int designWidth,
             int designHeight, int rightBarDesign, int bottomBarDesign);

 protected:
  // Where the two canvases collect clicks differently (common::CanvasForm::ClickRules with
  // the zoom window's end as a routine of the plan program).
  struct ClickRules {
    bool keepChainAcrossErase;
    bool clearStepAfterCommand;
    void (*zoomWindow)(PlanProgram& P);
  };
  void PictureMouseDown(int Button, const ClickRules& rules);
  void ShowWholeView(void (*wholeView)(PlanProgram& P), const std::function<void()>& redraw);

  PlanProgram& P;
};

// The main window's size in twips.
MainWindowTwips MainWindowSize(PlanProgram& P);

}  // namespace plan
