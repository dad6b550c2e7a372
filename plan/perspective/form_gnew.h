#pragma once
// The tool palette of the exterior perspective (mode 7), "外観パース新規作成": hidden-line
// removal, go to editing, and four sliders for the eye point (表示角 view angle, 倍率
// magnification, 視点高 eye height, 距離 distance). Releasing the mouse on a slider projects
// the picture again; the keys only move its value.

#include <array>

#include "plan/shell/palette_form.h"

class QGroupBox;
class QPushButton;
class QSlider;

namespace plan {

class FormGnew : public PaletteForm {
  Q_OBJECT
 public:
  FormGnew(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  std::array<QPushButton*, 2> Command1{};  // "隠線消去", "修正作業へ"
  std::array<QGroupBox*, 4> Frame1{};
  std::array<QSlider*, 4> Slider1{};

  int SliderValue(int index) const;

  // ---- events ----
  void Form_Load();
  void Command1_Click(int index);
  void Slider1_MouseUp(int index, int Button, int Shift, float X, float Y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace plan
