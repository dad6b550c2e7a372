#pragma once
// The perspective canvas: the white surface Picture1 on which the exterior perspective, the
// bird's-eye view, the interior perspective and the perspective editor are shown. It is built
// like the plan canvas; where the two differ, the difference is said at the handler.

#include <functional>

#include "plan/shell/canvas_form.h"

namespace plan {

class FormPSZ : public CanvasForm {
  Q_OBJECT
 public:
  explicit FormPSZ(PlanProgram& P, QWidget* parent = nullptr);

  // Clears the surface (no grid), copy pen, ClickStep and the cursor flag to 0.
  void DspInit();
  // Erases the cross-hair and rubber band; ClickStep to 0 except for pattern 6; copy pen.
  void Croff() override;

  void Form_Load();
  void Picture1_MouseDown(int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Command1_Click() override;  // "全  体"
  void Command2_Click() override;  // "拡  大"
  void Command3_Click() override;  // "再表示"

  // The redraw table of the perspective canvas: the view of DrawingMode 7-10 with the
  // operation code in CurrentTool (1 project again, 0 redraw), the code put back in the
  // exterior and interior modes, left in the bird's-eye mode, not used by the editor.
  void RedrawPerspective(int16_t code);

  platform::PictureBox* Picture1 = nullptr;

  // The view routine of DrawingMode (PerspectiveCanvasView unless replaced; OnPrompt is
  // PerspectiveCanvasPrompt unless replaced).
  std::function<void()> OnView;

 protected:
  int16_t& CursorShown() override;
  float& Zoom() override;
  void SurfaceMouseDown(int button, int shift, float x, float y) override {
    Picture1_MouseDown(button, shift, x, y);
  }
  void SurfaceMouseMove(int button, int shift, float x, float y) override {
    Picture1_MouseMove(button, shift, x, y);
  }
};

// Places the perspective canvas in the main window, right of the palettes, and shows it in
// the whole view. It does not clear the surface.
void ShowPerspectiveCanvas(PlanProgram& P);

}  // namespace plan
