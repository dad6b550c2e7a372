#pragma once
// The tool palette of the roof plan (mode 4), "屋根伏図入力": the eaves displays and the draft
// line, the roof input with its reference kind, tile direction, pitch and heights, the
// content display with the six fields it fills, and the roof delete. Every roof command reads
// the settings afresh; the fields are checked when they lose the focus.

#include <QString>
#include <array>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

#include "plan/shell/palette_form.h"

namespace plan {

// The outcome of a settings field's range check: accepted with its text reformatted, or
// refused with the field's default to put back.
struct RoofFieldCheck {
  bool accepted = false;
  QString text;
};
// Text1(index) with `text` typed: 0 and 3 heights above the foundation top 1500-20000 mm,
// 1 the overhang 0-2000 mm, 2 the pitch 1.0-16.5 寸, read as the number the text begins with.
// Defaults: the girder height of the floor for the heights, half the module for the overhang,
// "4.0" for the pitch.
RoofFieldCheck CheckRoofField(int index, const QString& text, int16_t moduleMm, int16_t girderMm);
// The range prompt of Text1(index).
QString RoofFieldPrompt(int index);

class FormYane : public PaletteForm {
  Q_OBJECT
 public:
  FormYane(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  // "軒出範囲表示", "軒出線表示", "下書線", "屋根入力", "内容表示", "屋根削除".
  std::array<QRadioButton*, 6> Option1{};
  QComboBox* Combo1 = nullptr;  // tile lines: "垂直", "水平"
  QComboBox* Combo2 = nullptr;  // reference: "軒基準", "棟基準", "軒先基準", "陸屋根"
  // Text1(0) girder or eaves-tip height, (1) overhang, (2) pitch, (3) ridge height; (0) and
  // (3) share one place, one of them shown.
  std::array<QLineEdit*, 4> Text1{};
  // Label1(0) "瓦線", (1) "桁高"/"棟高"/"軒先", (2) "軒出", (3) "勾配", (4) and (5) "mm",
  // (6) "寸".
  std::array<QLabel*, 7> Label1{};
  // Label2(2)-(7) the content captions, (8)-(12) their units; (0) and (1) unused.
  std::array<QLabel*, 13> Label2{};
  // The content of the picked line: name, Ｈ１, Ｈ２, pitch, eaves height, overhang.
  std::array<QLabel*, 6> Label3{};
  QLabel* Label4 = nullptr;  // "基礎天からの高さ"
  QFrame* Shape1 = nullptr;  // behind the three display tools
  QFrame* Shape2 = nullptr;  // behind the roof input

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Combo2_Click();
  void Text1_GotFocus(int index);
  // KeyAscii 0 on return discards the key.
  void Text1_KeyPress(int index, int& KeyAscii);
  void Text1_LostFocus(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Captions and visibility of the height and pitch rows for Combo2's reference kind.
  void ShowReferenceFields();
  // Selects an option button as the user would: a button that becomes selected runs its Click.
  void Select(int index);
  void Unselect(int index);
};

}  // namespace plan
