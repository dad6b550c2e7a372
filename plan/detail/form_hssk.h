#pragma once
// The tool palette of the detailed plan (mode 20), "詳細図作成": draft marks (rectangle, line,
// circle), decorative lines in three styles with the rectangle, circle and arc, hatching in four
// directions with its spacing box, texts, dimension lines and figures, point and range delete
// and the face cut. Choosing sets CurrentTool (detail_tools.h) and the click pattern the canvas
// collects; choosing the tool that is already active changes nothing.

#include <array>
#include <cstdint>

#include "plan/shell/palette_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace plan {

class SymbolSample;

class FormHSsk : public PaletteForm {
  Q_OBJECT
 public:
  FormHSsk(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  // "下書線", "装飾線入力", "ハッチング入力", "文字入力", "寸法線入力", "寸法文字入力",
  // "削除（一点）", "削除（範囲）", "面切り取り".
  std::array<QRadioButton*, 9> Option1{};
  QComboBox* Combo1 = nullptr;  // the draft shape: "□", "＼", "〇"
  QGroupBox* Frame2 = nullptr;  // "種類" of the decorative lines
  // Solid, dotted, dash-dot line; rectangle, circle, arc.
  std::array<QRadioButton*, 6> Option2{};
  QGroupBox* Frame1 = nullptr;  // "種類" of the hatching
  // Horizontal, vertical, rising and falling lines.
  std::array<QRadioButton*, 4> Option3{};
  QLabel* Label1 = nullptr;    // "間隔"
  QLineEdit* Text1 = nullptr;  // the hatching spacing in mm, 10-500
  QLabel* Label2 = nullptr;    // "mm"

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Option2_Click(int index);
  void Option3_Click(int index);
  void Combo1_Click();
  void Text1_GotFocus();
  // KeyAscii 0 on return discards the key.
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The draft shape of Combo1 through the tool switch.
  void SelectDraftTool();
  // The step every choice ends in: nothing for the active tool, otherwise the cursor and rubber
  // band erased, the pattern, ClickStep 0 and the tool.
  void SwitchTool(int16_t tool, int16_t pattern);
  // Selects an option button as the program does: when it was not selected, its Click runs.
  void SelectOption1(int index);
  std::array<SymbolSample*, 10> samples_{};
};

}  // namespace plan
