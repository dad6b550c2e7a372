#pragma once
// The tool palette of the fitting setting (mode 2), "建具設定": the fitting height and the
// head height in 尺 and mm, the diagram that shows what they measure, the accessories of an
// exterior fitting, the four fitting tools with the chosen interior and entrance-door patterns,
// and the button that opens the fitting list. The fitting command reads its controls.

#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

#include "plan/shell/palette_form.h"

namespace plan {

// Values of CurrentTool in the fitting setting.
enum FittingTool : int16_t {
  kExteriorFitting = 0,  // "外部建具"
  kInteriorFitting = 1,  // "内部建具"
  kEntranceDoor = 2,     // "玄関戸・勝手口"
  kSideLight = 3,        // "玄関袖"
};

class FormTategu : public PaletteForm {
  Q_OBJECT
 public:
  FormTategu(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  QGroupBox* Frame1 = nullptr;  // "建具寸法": row 0, the fitting height
  QGroupBox* Frame2 = nullptr;  // "内法寸法（高さ）": row 1, the head height
  QGroupBox* Frame3 = nullptr;  // "付属品"
  // Sizes of row 0 and 1: Text1 in 尺 (one decimal), Text2 in mm (whole).
  std::array<QLineEdit*, 2> Text1{};
  std::array<QLineEdit*, 2> Text2{};
  QLabel* Label1 = nullptr;  // "尺" of row 0
  QLabel* Label2 = nullptr;  // "mm" of row 0
  QLabel* Label3 = nullptr;  // "尺" of row 1
  std::array<QLabel*, 1> Label4{};  // "mm" of row 1
  // "外部建具", "内部建具", "玄関戸・勝手口", "玄関袖".
  std::array<QRadioButton*, 4> Option1{};
  // "網戸", "面格子", "手摺り", "左雨戸", "右雨戸", "連結雨戸", "ｼｬｯﾀｰ雨戸".
  std::array<QCheckBox*, 7> Check1{};
  // The chosen interior-fitting (0) and entrance-door (1) patterns; a click opens the picker.
  std::array<QLabel*, 2> Label5{};
  QPushButton* Command1 = nullptr;  // "設定リスト"

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Label5_Click(int index);
  void Command1_Click();
  // The accessory rule, on a press of the mouse on Check1(index), before the press toggles it.
  void Check1_MouseDown(int index);
  // Size boxes of row r: Text1 in 尺, Text2 in mm. KeyAscii 0 on return discards the key.
  void Text1_GotFocus(int r);
  void Text2_GotFocus(int r);
  void Text1_KeyPress(int r, int& KeyAscii);
  void Text2_KeyPress(int r, int& KeyAscii);
  void Text1_LostFocus(int r);
  void Text2_LostFocus(int r);

  // A size box still being edited when the canvas is clicked is completed as leaving it would
  // complete it (range check, default and beep, the other unit recomputed); it keeps the
  // focus. The fitting command runs this before it reads the boxes.
  void CompleteSizeEdit();

  // What a pattern label's click opens: the fitting-pattern picker (tests put their own
  // picker here).
  std::function<void()> PatternPicker;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Leaving a size box: the range check (default, beep and the focus back), both units of the
  // row, and for row 0 the head height raised to the fitting height.
  void LeaveSizeBox(int r, bool shaku);
  // Row r showing v (尺 when `shaku`, else mm) in both units.
  void ShowSize(int r, double v, bool shaku);
  // Puts the focus back into a box whose value was refused, once the focus change that left
  // it is over.
  void RefocusLater(QLineEdit* box);
  // The box the user is editing (focus gained and not yet left), or none, and its text when it
  // got the focus.
  QLineEdit* editing_ = nullptr;
  QString textAtFocus_;
  // Whether each option button was selected when the mouse went down on it: a click on the
  // selected button runs its Click again (a button that becomes selected runs it on the toggle).
  std::array<bool, 4> selectedAtPress_{};
};

// The object text of the fitting prompt for a FittingTool.
QString FittingToolObject(int16_t tool);

}  // namespace plan
