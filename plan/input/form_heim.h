#pragma once
// The tool palette of the plan drawing input (mode 0), "平面図作成": the groups of draft
// shapes, walls, columns with their size boxes, sliding doors and fittings, each an option
// button with its list; the registered symbol with its rotation; delete one, delete range and
// the floor area. Choosing sets CurrentTool and the click pattern the canvas collects.

#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

#include "plan/shell/palette_form.h"

namespace plan {

class FormHeim : public PaletteForm {
  Q_OBJECT
 public:
  FormHeim(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  // "下書線", "壁入力", "柱入力", "引違戸入力", "建具入力", "登録記号入力", "削除（一点）",
  // "削除（範囲）", "面積算出".
  std::array<QRadioButton*, 9> Option1{};
  QComboBox* Combo1 = nullptr;  // draft shapes
  QComboBox* Combo2 = nullptr;  // walls
  QComboBox* Combo3 = nullptr;  // columns
  QComboBox* Combo4 = nullptr;  // sliding doors
  QComboBox* Combo5 = nullptr;  // fittings
  // Column sizes in mm: Text1(0) "縦" (or "直径"), Text1(1) "横"; Label4 their captions,
  // Label5 their "mm".
  std::array<QLabel*, 2> Label4{};
  std::array<QLineEdit*, 2> Text1{};
  std::array<QLabel*, 2> Label5{};
  QLabel* Label6 = nullptr;  // the chosen registered symbol; a click opens the picker
  QLabel* Label7 = nullptr;  // its rotation in degrees
  QLabel* Label8 = nullptr;  // "度回転"

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Combo4_Click();
  void Combo5_Click();
  void Label6_Click();
  void Text1_GotFocus(int index);
  // KeyAscii 0 on return discards the key.
  void Text1_KeyPress(int index, int& KeyAscii);
  void Text1_LostFocus(int index);

  // ---- the tool choices of the five lists ----
  void ChooseDraftShape();
  void ChooseWallType();
  void ChooseColumnType();
  void ChooseSlidingDoorType();
  void ChooseFittingType();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sets a new tool and click pattern; a repeated choice of the current tool changes nothing.
  // True when the tool changed.
  bool SetTool(int16_t tool, int16_t pattern);
  // Selects an option button as the user would: a button that becomes selected runs its Click.
  void Select(int index);
  // Unselects one option button (which leaves none selected).
  void Unselect(int index);
  // The value of a size box as the palette reads it: leading digits, rounded.
  double BoxValue(int index) const;
};

// The text of a column size box (0 "縦"/"直径", 1 "横"); empty while the palette is not open.
QString ColumnSizeText(PlanProgram& P, int box);

}  // namespace plan
