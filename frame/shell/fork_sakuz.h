#pragma once
// The structural canvas: the one surface Picture3 that all six structural drawings are drawn
// and edited on, built on the canvas form both programs share (common/canvas/canvas_form.h). Where
// it differs from RalvikPlan's plan canvas, the difference is said at the handler.

#include <functional>

#include "common/canvas/canvas_form.h"

namespace frame {

struct FrameProgram;

class ForkSakuz : public common::CanvasForm {
  Q_OBJECT
 public:
  explicit ForkSakuz(FrameProgram& P, QWidget* parent = nullptr);

  // Clears the surface and draws the dotted 48-unit grid; ClickStep and the cursor flag to 0.
  void DspInit();
  // Erases the cross-hair and rubber band; ClickStep to 0 except for patterns 6 and 7; copy
  // pen.
  void Croff() override;

  void Form_Load();
  void Picture3_MouseDown(int Button, int Shift, float X, float Y);
  void Picture3_MouseMove(int Button, int Shift, float X, float Y);
  void Command1_Click() override;  // "全  体"
  void Command2_Click() override;  // "拡  大"
  void Command3_Click() override;  // "再表示"

  platform::PictureBox* Picture3 = nullptr;

  // The redraw of DrawingMode after a view change: copy pen, the grid, the drawing
  // (ClearAndRedraw unless replaced; OnPrompt is StructuralPrompt unless replaced).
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

 private:
  FrameProgram& P;
};

}  // namespace frame
