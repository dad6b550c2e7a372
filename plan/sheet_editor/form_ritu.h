#pragma once
// The tool palette of the elevation and development-view editor (modes 5 and 6),
// "立面図・展開図修正": decorative lines in three styles and the rectangle, circle and arc
// shapes; hatching in four directions with its spacing box; tiles, rafter ends, the window
// move, texts, dimension lines and figures, delete one, delete range, face cut and the
// registered patterns. Choosing sets CurrentTool (the editor's tools) and the click pattern
// the canvas collects.

#include <QString>
#include <array>
#include <cstdint>

#include "plan/sheet_editor/sheet_tools.h"
#include "plan/shell/palette_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace plan {

class SymbolSample;

class FormRitu : public PaletteForm {
  Q_OBJECT
 public:
  FormRitu(PlanProgram& P, QWidget* parent = nullptr);
  ~FormRitu() override;

  // ---- controls ----
  // "装飾線入力", "ハッチング入力", "タイル入力", "垂木入力", "窓上下移動", "文字入力",
  // "寸法線入力", "寸法文字入力", "削除（一点）", "削除（範囲）", "面切取り", "登録記号入力".
  std::array<QRadioButton*, 12> Option1{};
  QGroupBox* Frame2 = nullptr;  // "種類" of the decorative lines
  // Solid, dotted, dash-dot line; rectangle, circle, arc.
  std::array<QRadioButton*, 6> Option2{};
  QGroupBox* Frame1 = nullptr;  // "種類" of the hatching
  // Horizontal, vertical, downward and upward diagonal lines.
  std::array<QRadioButton*, 4> Option3{};
  QLabel* Label1 = nullptr;    // "間隔"
  QLineEdit* Text1 = nullptr;  // the hatching pitch in mm
  QLabel* Label2 = nullptr;    // "mm"
  QLabel* Label3 = nullptr;    // the chosen registered pattern; a click opens the picker

  // ---- events ----
  void Form_Load();
  void Form_Unload(bool& cancel);
  void Option1_Click(int index);
  void Option2_Click(int index);
  void Option3_Click(int index);
  void Label3_Click();
  void Text1_GotFocus();
  // KeyAscii 0 on return discards the key.
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Erases the cursor and rubber band and sets the tool, its click pattern and ClickStep 0.
  void SwitchTool(int16_t tool, int16_t pattern);
  std::array<SymbolSample*, 10> samples_{};
};

}  // namespace plan
