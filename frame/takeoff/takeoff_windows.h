#pragma once
// The take-off's windows besides its start dialog: the progress window ForkShu, the result
// view ForkHirosu ("集計数量") and the quantity check ForkSuryo ("数量確認").

#include <QString>
#include <QWidget>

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

// A window without a control box: the window system's close and Escape do nothing.
class TakeoffWindow : public QWidget {
 public:
  TakeoffWindow(FrameProgram& P, const QString& title, int widthTwips, int heightTwips);
  // Places the window at half the difference of the main window's size and its own.
  void PlaceOverMainWindow();
  void Close();
  bool Closed() const { return closed_; }

 protected:
  void closeEvent(class QCloseEvent* e) override;
  void keyPressEvent(class QKeyEvent* e) override;
  FrameProgram& P;

 private:
  bool closed_ = false;
};

class ForkShu : public TakeoffWindow {
 public:
  explicit ForkShu(FrameProgram& P);
  QLabel* Label1 = nullptr;  // "集計中"
  QLabel* Label2 = nullptr;  // the stage
};

class ForkHirosu : public TakeoffWindow {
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

class ForkSuryo : public TakeoffWindow {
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
