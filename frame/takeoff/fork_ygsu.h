#pragma once
// The take-off start dialog "屋根・外壁面積確認": the roof and exterior-wall areas of the roof
// lines (".K7" record 1, tenths of a square metre), the apron, anti-termite and insulation
// choices and the standard ceiling height handed to the project sheet in SavedClickY(1-4),
// and which drawings of the project are saved. It answers the take-off menu in DrawingMode:
// 1 start, 0 cancelled, 99 no roof lines.

#include <QWidget>
#include <array>
#include <cstdint>

#include "frame/takeoff/takeoff_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

struct FrameProgram;

class ForkYGsu : public TakeoffDialog {
 public:
  explicit ForkYGsu(FrameProgram& P);

  // ---- events ----
  void Form_Load();
  void Command1_Click();  // "集計開始"
  void Command2_Click();  // "中　　止"
  void Command3_Click();  // "既存内容"
  void Text1_LostFocus(int index);
  void Text2_LostFocus();

  // ---- controls ----
  std::array<QLabel*, 6> Label1{};
  std::array<QLineEdit*, 2> Text1{};
  std::array<QLabel*, 3> Label3{};
  std::array<QComboBox*, 3> Combo1{};
  QLineEdit* Text2 = nullptr;
  std::array<QLabel*, 8> Label4{};  // marks
  std::array<QLabel*, 8> Label2{};  // drawing names
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;

  // The dialog's state.
  std::array<int16_t, 4> RoofAreaParts{};
  int16_t RoofAreaTotal = 0;
  std::array<int16_t, 3> WallAreaParts{};
  int16_t WallAreaTotal = 0;
  // The roof lines were read whole: their areas are shown and written back.
  bool RoofLinesRead = false;


 protected:
  void FieldLeft(QLineEdit* field) override;

 private:
  QString RoofLinesPath() const;
  // Part 1 of field i and the totals, refused (false) when they leave 16-bit tenths.
  bool TakeArea(int index, int32_t tenths);
};

}  // namespace frame
