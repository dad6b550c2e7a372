#pragma once
// The plan program's canvases (the plan canvas and the perspective canvas) on the canvas form
// both programs share (common/canvas/canvas_form.h): the plan program as their host, and the names
// the plan program's forms use.

#include "common/canvas/canvas_form.h"

namespace plan {

struct PlanProgram;

using common::MainWindowTwips;
using common::OverlayFigure;
using common::TwipsRect;
using common::TwipsToPixel;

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
