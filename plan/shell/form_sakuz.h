#pragma once
// The plan canvas: the drawing surface Picture3 with its grid, cross-hair, rubber bands and
// snapping, the view buttons and the scroll bars.

#include <QWidget>

namespace platform {
class PictureBox;
class PixelSurface;
}

namespace plan {

struct PlanProgram;

class FormSakuz : public QWidget {
  Q_OBJECT
 public:
  explicit FormSakuz(PlanProgram& P, QWidget* parent = nullptr);

  // Clears the surface and draws the grid; ClickStep and the cursor flag to 0.
  void DspInit();
  // Erases the cross-hair and rubber band.
  void Croff();

  platform::PictureBox* Picture3 = nullptr;
  platform::PixelSurface& Surface();

 private:
  PlanProgram& P;
};

// Places the plan canvas inside the main window and shows it in the double view.
void ShowPlanCanvas(PlanProgram& P);

}  // namespace plan
