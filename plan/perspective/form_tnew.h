#pragma once
// The tool palette of the bird's-eye view and interior perspective (modes 8 and 9),
// "鳥瞰･内観新規作成": hidden-line removal, go to editing, the eye position, furniture boxes with
// their heights, registered furniture with its angle, furniture delete, and sliders for the
// magnification and the eye height. Releasing the mouse on a slider projects the picture
// again; the keys only move its value.

#include <array>

#include "plan/shell/palette_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace plan {

class FormTnew : public PaletteForm {
  Q_OBJECT
 public:
  FormTnew(PlanProgram& P, QWidget* parent = nullptr);
  ~FormTnew() override;

  // ---- controls ----
  std::array<QPushButton*, 2> Command1{};   // "隠線消去", "修正作業へ"
  std::array<QRadioButton*, 4> Option1{};   // eye position, box, registered, delete
  std::array<QLabel*, 3> Label2{};          // "上端高", "下端高", "mm"
  QLineEdit* Text1 = nullptr;               // top height, mm
  QLineEdit* Text2 = nullptr;               // bottom height, mm
  QLabel* Label4 = nullptr;                 // "mm"
  QLabel* Label3 = nullptr;                 // the chosen registered furniture
  QLabel* Label5 = nullptr;                 // its angle
  QLabel* Label6 = nullptr;                 // "度"
  std::array<QGroupBox*, 2> Frame1{};
  std::array<QSlider*, 2> Slider1{};
  std::array<QLabel*, 10> Label1{};

  // The position of slider 0 (magnification, 1-100) or 1 (eye height, 50-100).
  int SliderValue(int index) const;

  // ---- events ----
  void Form_Load();
  void Command1_Click(int index);
  void Slider1_MouseUp(int index, int Button, int Shift, float X, float Y);
  void Option1_Click(int index);
  void Label3_Click();
  void Text1_KeyPress(int& KeyAscii);
  void Text2_KeyPress(int& KeyAscii);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunView();
};

}  // namespace plan
