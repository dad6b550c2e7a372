#pragma once
// The plan canvas: the surface Picture3 on which every plan-type drawing is drawn and edited,
// with its dotted grid, the cross-hair and rubber bands, snapping by the pitch box, the read-out,
// click collection by the tool's click pattern, and the view buttons and scroll bars.

#include <functional>

#include "plan/shell/canvas_form.h"

namespace plan {

class FormSakuz : public CanvasForm {
  Q_OBJECT
 public:
  explicit FormSakuz(PlanProgram& P, QWidget* parent = nullptr);

  // Clears the surface and draws the dotted 48-unit grid; ClickStep and the cursor flag to 0.
  // The pen mode stays as it was.
  void DspInit();
  // Erases the cross-hair and rubber band; ClickStep to 0 except for patterns 6 and 7; copy pen.
  void Croff() override;

  void Form_Load();
  void Picture3_MouseDown(int Button, int Shift, float X, float Y);
  void Picture3_MouseMove(int Button, int Shift, float X, float Y);
  void Command1_Click() override;  // "全  体"
  void Command2_Click() override;  // "拡  大"
  void Command3_Click() override;  // "再表示"

  platform::PictureBox* Picture3 = nullptr;

  // The redraw table of the plan canvas (CanvasRedraw unless replaced; OnPrompt is
  // CanvasPrompt unless replaced).
  std::function<void()> OnRedraw;

 protected:
  int16_t& CursorShown() override;
  float& Zoom() override;
  void SurfaceMouseDown(int button, int shift, float x, float y) override {
    Picture3_MouseDown(button, shift, x, y);
  }
  void SurfaceMouseMove(int button, int shift, float x, float y) override {
    Picture3_MouseMove(button, shift, x, y);
  }
};

// Places the plan canvas in the main window, right of the palettes, and shows it in the double
// view. It does not clear the surface.
void ShowPlanCanvas(PlanProgram& P);

}  // namespace plan
