#pragma once
// The tool palette of the room allocation (mode 1), "部屋割付設定": how rooms are entered
// (diagonal or three points) and whether their names are written, the room kind, the stairs
// with their direction, first step and kind, the room delete, and the room numbers. Choosing
// sets CurrentTool and the click pattern the canvas collects.

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

#include "plan/shell/palette_form.h"

namespace plan {

class FormHeya : public PaletteForm {
  Q_OBJECT
 public:
  FormHeya(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  QGroupBox* Frame1 = nullptr;            // "入力"
  std::array<QRadioButton*, 2> Option2{};  // "対角", "三角"
  QGroupBox* Frame2 = nullptr;            // "室文字"
  std::array<QRadioButton*, 2> Option3{};  // "あり", "なし"
  // "室名設定", "階段設定", "部屋削除", "室番設定".
  std::array<QRadioButton*, 4> Option1{};
  QComboBox* Combo1 = nullptr;  // room kinds; list index = tool 0-19
  QComboBox* Combo2 = nullptr;  // "上り", "下り"
  QLineEdit* Text1 = nullptr;   // the first step of the stairs
  QLabel* Label1 = nullptr;     // "段目"
  QGroupBox* Frame3 = nullptr;  // "階段種類"
  std::array<QRadioButton*, 6> Option4{};  // stairs kinds 0-5, each with its picture
  QComboBox* Combo3 = nullptr;             // room numbers "なし", "Ａ１" ... "Ｈ９"
  QLabel* Label3 = nullptr;                // "室番"

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Option2_Click(int index);
  void Option4_Click(int index);
  void Combo1_Click();
  // KeyAscii 0 on return discards the key.
  void Text1_KeyPress(int& KeyAscii);

  // The room tool of Combo1 by the input choice of Frame1; nothing when it is already chosen.
  void ApplyRoomTool();

 private:
  // Erases the canvas's cursor and rubber band before a new tool.
  void EraseCursor();
};

}  // namespace plan
