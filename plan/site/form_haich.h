#pragma once
// The tool palette of the layout plan (mode 12), "配置図作成": decorative lines in three styles
// and the rectangle, circle and arc shapes; hatching in four directions with its spacing box;
// texts, dimension lines and figures, delete one, delete range and face cut.

#include <array>
#include <cstdint>

#include "plan/shell/palette_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace plan {

class SymbolSample;

class FormHaich : public PaletteForm {
  Q_OBJECT
 public:
  FormHaich(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  // "装飾線入力", "ハッチング入力", "文字入力", "寸法線入力", "寸法文字入力", "削除（一点）",
  // "削除（範囲）", "面切取り".
  std::array<QRadioButton*, 8> Option1{};
  QGroupBox* Frame2 = nullptr;  // "種類" of the decorative lines
  std::array<QRadioButton*, 6> Option2{};  // solid, dotted, dash-dot; rectangle, circle, arc
  QGroupBox* Frame1 = nullptr;             // "種類" of the hatching
  std::array<QRadioButton*, 4> Option3{};  // horizontal, vertical, rising, falling
  QLabel* Label1 = nullptr;                // "間隔"
  QLineEdit* Text1 = nullptr;              // the hatch spacing in mm
  QLabel* Label2 = nullptr;                // "mm"

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Option2_Click(int index);
  void Option3_Click(int index);
  void Text1_GotFocus();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SwitchTool(int16_t tool, int16_t pattern);
  std::array<SymbolSample*, 10> samples_{};
};

}  // namespace plan
