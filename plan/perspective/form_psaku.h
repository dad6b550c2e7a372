#pragma once
// The tool palette of the perspective editor (mode 10), "パース修正": solid lines, delete one
// line, delete a range, face cut, registered pattern with its label, move the drawing.
// Choosing sets CurrentTool and the click pattern the perspective canvas collects.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QRadioButton;

#include "plan/shell/palette_form.h"

namespace plan {

class FormPsaku : public PaletteForm {
  Q_OBJECT
 public:
  FormPsaku(PlanProgram& P, QWidget* parent = nullptr);
  ~FormPsaku() override;

  // ---- controls ----
  // "実線入力", "削除（一点）", "削除（範囲）", "面切り取り", "登録記号入力", "図面移動".
  std::array<QRadioButton*, 6> Option1{};
  // The chosen registered pattern, its two-digit number first; a click opens the picker.
  QLabel* Label1 = nullptr;

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Label1_Click();

  // Opens the pattern picker (ShowPatternPicker unless a test replaces it).
  std::function<void()> ShowPicker;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // How often the pattern tool was armed: tells the option whether the picker re-entered it.
  int armed_ = 0;
};

}  // namespace plan
