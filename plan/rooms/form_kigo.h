#pragma once
// The tool palette of the symbol input (mode 3), "記号入力": decorative lines in three styles
// and the rectangle, circle and arc shapes; hatching in four directions with its spacing box;
// texts, dimension lines and figures; delete one, delete range, face cut; the registered line
// symbol with its rotation. Choosing sets CurrentTool and the click pattern the canvas collects.

#include <QString>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

#include "plan/shell/palette_form.h"

namespace plan {

// The pictures beside the shape and hatching options.
class SymbolSample;

class FormKigo : public PaletteForm {
  Q_OBJECT
 public:
  FormKigo(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  // "装飾線入力", "ハッチング入力", "文字入力", "寸法線入力", "寸法文字入力", "削除（一点）",
  // "削除（範囲）", "面切取り", "登録記号入力".
  std::array<QRadioButton*, 9> Option1{};
  QGroupBox* Frame2 = nullptr;  // "種類" of the decorative lines
  // Solid, dotted, dash-dot line; rectangle, circle, arc.
  std::array<QRadioButton*, 6> Option2{};
  QGroupBox* Frame1 = nullptr;  // "種類" of the hatching
  // Horizontal, vertical, rising and falling diagonal lines.
  std::array<QRadioButton*, 4> Option3{};
  QLabel* Label1 = nullptr;   // "間隔"
  QLineEdit* Text1 = nullptr;  // the hatching spacing in mm
  QLabel* Label2 = nullptr;   // "mm"
  QLabel* Label3 = nullptr;   // the chosen registered symbol; a click opens the picker
  QLabel* Label4 = nullptr;   // its rotation in degrees
  QLabel* Label5 = nullptr;   // "度"

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Option2_Click(int index);
  void Option3_Click(int index);
  void Label3_Click();
  void Text1_GotFocus();
  // KeyAscii 0 on return discards the key.
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();

  // The spacing by the box's rule: outside 10-500 (an empty box too) it is 50, and the box
  // shows "50".
  int16_t HatchSpacing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sets a new tool and click pattern after erasing the cursor; a repeated choice of the
  // current tool changes nothing.
  void SetTool(int16_t tool, int16_t pattern);
  // The box's value into v, true when it lies in 10-500; otherwise v and the box are 50.
  bool ReadSpacing(double& v);
  std::array<SymbolSample*, 10> samples_{};
};

}  // namespace plan
