#pragma once
// The fitting list "建具設定リスト": every door and window of the plan in memory in a grid, the
// sizes switchable among mm, 尺 and m. Each opening rebuilds the list, rewrites the project's
// fitting schedule (".S3") and the room-area schedule (".S4"). Modal; only "閉じる" closes it.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "common/vb/vb_array.h"

class QPushButton;

namespace common {
class Guard;
}
namespace platform {
class FlexGrid;
class Printer;
class TextFileRewrite;
}

namespace plan {

struct PlanProgram;

// The schedule's file: the data folder & ProjectName & ".S3".
QString FittingScheduleFile(const PlanProgram& P);

// The nine values of one listed fitting.
struct FittingRow {
  int16_t floor = 0;
  int16_t number = 0;
  QString kind;       // 種類: the class
  QString placement;  // 分類: 外部, 内部 or 未定
  QString name;
  int16_t width = 0;   // mm
  int16_t height = 0;  // mm
  int16_t head = 0;    // 内法, mm
  QString accessories;
};

// Whether an element of kind code `field5` is a fitting the list shows.
bool IsListedFitting(int16_t field5);
// The row of fitting element `i` of floor `f` (floor and number left 0). `names` holds the
// library names of kinds 1-99 (index 0 kind 1), or nothing. Error 6 for a width beyond 16 bits.
FittingRow FittingRowOf(const PlanProgram& P, int f, int i, const std::vector<QString>& names);

// The sign of unit 0, 1 or 2: "mm", "尺", "ｍ".
QString UnitSign(int16_t unit);
// A size in the unit's figure as the export writes it: mm as stored, 尺 as the grid shows it
// (one decimal), m unrounded; 0 stays 0.
float SizeInUnit(float mm, int16_t unit);

// A size cell in unit 0 (mm), 1 (尺) or 2 (m); a zero size is the bare sign.
QString SizeCellText(float mm, int16_t unit);

class FormHirosu : public QWidget {
  Q_OBJECT
 public:
  explicit FormHirosu(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  platform::FlexGrid* MSFlexGrid1 = nullptr;
  QPushButton* Command1 = nullptr;  // "閉じる"
  QPushButton* Command5 = nullptr;  // "尺表示"
  QPushButton* Command2 = nullptr;  // "印　　刷"
  QPushButton* Command3 = nullptr;  // "ﾌﾟﾘﾝﾀ選択"
  QPushButton* Command4 = nullptr;  // "ﾌｧｲﾙ出力"

  // ---- members ----
  int16_t SizeUnit = 0;                 // 0 mm, 1 尺, 2 m
  common::VbArray<float> FittingSizes;  // (0..2, 0..Rows-1), mm

  // ---- events ----
  void Form_Load();
  void Command1_Click();
  void Command5_Click();
  // "ﾌｧｲﾙ出力": the list to a chosen CSV file in the shown unit, then the room-area schedule to
  // ProjectName & "RM.csv" in the data folder.
  void Command4_Click();
  // "印　　刷": the list as a ruled table on the chosen printer, page by page; with none chosen
  // and none the system's own, the printer dialog first.
  void Command2_Click();
  // "ﾌﾟﾘﾝﾀ選択": the printer dialog; its choice receives the later runs.
  void Command3_Click();

  // What a print run prints on: the main window's chosen printer, a PDF file the project's own
  // unless one was chosen for it (tests give their own).
  std::function<std::unique_ptr<platform::Printer>()> MakePrinter;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The printer dialog of "ﾌﾟﾘﾝﾀ選択": true when a printer (or a PDF file) was chosen; Cancel and
  // a failure (told in a box) give false.
  bool ChoosePrinter();
  // The file printing to a file goes to unless one was chosen for this project's list.
  void ProposePrintFile();
  // One row kept for the grid and one line into the schedule.
  void AppendFittingRow(const FittingRow& row, std::vector<FittingRow>& listed,
                        platform::TextFileRewrite& out, common::Guard& g);
  // The grid grown to the rows listed, filled in one go.
  void ShowFittingRows(const std::vector<FittingRow>& listed);
  PlanProgram& P;
  bool closing_ = false;
};

}  // namespace plan
