#pragma once
// The perspective canvas: the plan canvas's twin for perspective pictures and their editor.

#include <QWidget>

namespace platform {
class PictureBox;
class PixelSurface;
}

namespace plan {

struct PlanProgram;

class FormPSZ : public QWidget {
  Q_OBJECT
 public:
  explicit FormPSZ(PlanProgram& P, QWidget* parent = nullptr);

  void DspInit();
  void Croff();

  platform::PictureBox* Picture3 = nullptr;
  platform::PixelSurface& Surface();

 private:
  PlanProgram& P;
};

void ShowPerspectiveCanvas(PlanProgram& P);

}  // namespace plan
