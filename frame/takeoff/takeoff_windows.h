#pragma once
// The take-off's windows besides its start dialog: the progress window ForkShu, the result
// view ForkHirosu ("集計数量") and the quantity check ForkSuryo ("数量確認").

#include <QString>
#include <QWidget>

#include "frame/takeoff/takeoff_dialog.h"

class QLabel;
class QPushButton;

namespace platform {
class FlexGrid;
}

namespace frame {

struct FrameProgram;

// A quantity as both grids show it: "####0.00", or "####0" and three blanks when that ends in
// ".00".
QString GridQuantityText(double quantity);

class ForkShu : public TakeoffDialog {
 public:
  explicit ForkShu(FrameProgram& P);
  QLabel* Label1 = nullptr;  // "集計中"
  QLabel* Label2 = nullptr;  // the stage
};

class ForkHirosu : public TakeoffDialog {
 public:
  explicit ForkHirosu(FrameProgram& P);
  void Form_Load();
  void Command1_Click();  // "閉じる"
  platform::FlexGrid* MSFlexGrid1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;  // "印　　刷", disabled
  QPushButton* Command3 = nullptr;  // "ﾌﾟﾘﾝﾀ選択", disabled
  QPushButton* Command4 = nullptr;  // "ﾌｧｲﾙ出力", disabled
};

class ForkSuryo : public TakeoffDialog {
 public:
  explicit ForkSuryo(FrameProgram& P);
  void Form_Load();
  void Command1_Click();  // "閉じる"
  platform::FlexGrid* MSFlexGrid1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;  // "印　刷", disabled
};

// The progress window while it is open (nullptr otherwise).
ForkShu* OpenTakeoffProgress(FrameProgram& P);

}  // namespace frame
