/*
 * Shows the take-off's progress and puts its lists into grids. ShowTakeoffProgress,
 * SetTakeoffStage and CloseTakeoffProgress are called in that order around a run; they share no
 * stored pointer but find the window again by its object name among the main window's children.
 * Showing disables the main window's parts, so a run has to end in the closing call to get them
 * back. The two grid windows shape their grid in Form_Load and then fill it from a file, one row
 * to a record below the heading in row 0.
 */
#include "frame/takeoff/takeoff_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "common/forms/event_entry.h"
#include "common/forms/form_fonts.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/quantity_list_file.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"
#include "platform/flex_grid.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace frame {

namespace {

// The constructor of ForkShu sets this object name and OpenTakeoffProgress searches for it, so
// both have to use the same one.
const QString kProgressName = QStringLiteral("ForkShu");

struct GridColumn {
  int width;
  platform::GridAlign align;
};

// Columns are numbered by their place in the vector. The row count includes the heading row, so a
// designRows of 3 leaves two empty rows when no data follows.
void ShapeGrid(platform::FlexGrid& grid, const char* format, const std::vector<GridColumn>& columns, int designRows) {
  grid.SetFormatString(QString::fromUtf8(format));
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    grid.SetColWidth(c, columns[static_cast<size_t>(c)].width);
    grid.SetColAlignment(c, columns[static_cast<size_t>(c)].align);
  }
  grid.SetRows(designRows);
}

// The main window's parts that are disabled while the take-off runs.
std::vector<QWidget*> MainWindowParts(FrameProgram& P, const QWidget* keep) {
  std::vector<QWidget*> parts;
  if (P.MainWindow == nullptr) return parts;
  // Direct children are enough, since Qt disables the widgets inside a disabled parent along with
  // it.
  for (QWidget* w : P.MainWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != keep && !w->isWindow()) parts.push_back(w);
  return parts;
}

}  // namespace

// The rounded text decides, not the number: 2.999 becomes "3.00" and so shows as "3" with three
// blanks, while 12.5 stays "12.50". The blanks fill the place of ".00" in the right-aligned
// column.
QString GridQuantityText(double quantity) {
  const QString s = common::Format(quantity, QStringLiteral("####0.00"));
  if (s.endsWith(QStringLiteral(".00"))) return common::Format(quantity, QStringLiteral("####0")) + QStringLiteral("   ");
  return s;
}

// ---- ForkShu ----

ForkShu::ForkShu(FrameProgram& program) : TakeoffDialog(program, QStringLiteral("数量自動集計"), 4800, 2100) {
  setObjectName(kProgressName);
  Label1 = new QLabel(QStringLiteral("集計中"), this);
  Label1->setGeometry(Px(120), Px(240), Px(4560), Px(600));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(common::FormFont(common::PGothic(), 24));
  Label2 = new QLabel(this);
  Label2->setGeometry(Px(120), Px(960), Px(4560), Px(540));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setFont(common::FormFont(common::PGothic(), 20.25));
}

// A closed window remains a child of the main window until the event loop carries out its
// deleteLater, so the search passes over closed ones and a new run does not write into the old
// window.
ForkShu* OpenTakeoffProgress(FrameProgram& P) {
  if (P.MainWindow == nullptr) return nullptr;
  for (ForkShu* f : P.MainWindow->findChildren<ForkShu*>(kProgressName, Qt::FindDirectChildrenOnly))
    if (!f->Closed()) return f;
  return nullptr;
}

// The window is shown without waiting for it, so control returns to the caller, which goes on with
// the run. The hourglass is set even without a main window, and CloseTakeoffProgress takes it back
// in that case too.
void ShowTakeoffProgress(FrameProgram& P) {
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  if (P.MainWindow == nullptr) return;
  // The main window takes no input while the run changes the project's files under it.
  auto* form = new ForkShu(P);
  // The form's rect starts at 0, so its centre is half the form's size: a form of 320 by 140 over
  // a centre of (500, 400) moves to (341, 331).
  form->move(P.MainWindow->frameGeometry().center() - form->rect().center());
  for (QWidget* w : MainWindowParts(P, form)) w->setEnabled(false);
  form->Label2->clear();
  form->show();
}

void SetTakeoffStage(FrameProgram& P, const QString& stage) {
  if (ForkShu* f = OpenTakeoffProgress(P)) f->Label2->setText(stage);
}

// The parts are enabled and the pointer is reset even when no progress window is found, so a
// second call does no more than repeat that.
void CloseTakeoffProgress(FrameProgram& P) {
  if (ForkShu* f = OpenTakeoffProgress(P)) {
    f->Close();
    f->deleteLater();
  }
  for (QWidget* w : MainWindowParts(P, nullptr)) w->setEnabled(true);
  P.ui.SetMousePointer(platform::Pointer::Default);
}

// ---- ForkHirosu ----

ForkHirosu::ForkHirosu(FrameProgram& program) : TakeoffDialog(program, QStringLiteral("集計数量"), 8400, 6420) {
  MSFlexGrid1 = new platform::FlexGrid(this);
  MSFlexGrid1->setGeometry(Px(0), Px(0), Px(8280), Px(5520));
  Command1 = DialogButton(this, "閉じる", 240, 5700, 1455, 495);
  Command2 = DialogButton(this, "印　　刷", 2280, 5700, 1455, 495);
  Command3 = DialogButton(this, "ﾌﾟﾘﾝﾀ選択", 4320, 5700, 1455, 495);
  Command4 = DialogButton(this, "ﾌｧｲﾙ出力", 6360, 5700, 1455, 495);
  for (QPushButton* b : {Command2, Command3, Command4}) b->setEnabled(false);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ForkHirosu::Form_Load() {
  PlaceOverMainWindow();
  platform::FlexGrid& g = *MSFlexGrid1;
  ShapeGrid(g, "種|名 称・材 種|規 格・等 級|  寸  法|数  量|単位",
            {{400, platform::GridAlign::Centre},
             {3000, platform::GridAlign::LeftTop},
             {1500, platform::GridAlign::LeftTop},
             {1400, platform::GridAlign::LeftTop},
             {700, platform::GridAlign::Right},
             {600, platform::GridAlign::Centre}},
            3);
  // A result that cannot be read shows the empty design rows, never a part of it.
  std::vector<TakeoffLine> lines;
  if (!ReadTakeoffLines(TakeoffResultPath(P), lines)) return;
  // One row more than the lines, for the heading: 7 lines make 8 rows, with lines[0] in row 1. An
  // empty list leaves the heading alone.
  g.SetRows(static_cast<int>(lines.size()) + 1);
  for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
    const TakeoffLine& l = lines[static_cast<size_t>(i - 1)];
    g.SetTextMatrix(i, 0, QString::number(l.Category));
    g.SetTextMatrix(i, 1, l.Name);
    g.SetTextMatrix(i, 2, l.Grade);
    g.SetTextMatrix(i, 3, l.Size);
    g.SetTextMatrix(i, 4, GridQuantityText(l.Quantity));
    g.SetTextMatrix(i, 5, l.Unit);
  }
}

void ForkHirosu::Command1_Click() { Close(); }

void ShowTakeoffResult(FrameProgram& P) {
  // A result its reader cannot take is told and kept aside instead of shown in part.
  common::Guard g = P.MakeGuard();
  // Set only when the check returns, so a check that is broken off by an error leaves it false and
  // the view stays shut.
  bool whole = false;
  g.run([&] { whole = CheckTakeoffResult(P); });
  if (whole) ShowModalForm<ForkHirosu>(P);
}

// ---- ForkSuryo ----

ForkSuryo::ForkSuryo(FrameProgram& program) : TakeoffDialog(program, QStringLiteral("数量確認"), 5400, 6000) {
  MSFlexGrid1 = new platform::FlexGrid(this);
  MSFlexGrid1->setGeometry(Px(0), Px(0), Px(5280), Px(4920));
  Command1 = DialogButton(this, "閉じる", 600, 5100, 1575, 495);
  Command2 = DialogButton(this, "印　刷", 3000, 5100, 1575, 495);
  Command2->setEnabled(false);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Unlike ForkHirosu, this fills the grid while it reads, so the rows before an unreadable record
// stay on show.
void ForkSuryo::Form_Load() {
  PlaceOverMainWindow();
  platform::FlexGrid& g = *MSFlexGrid1;
  ShapeGrid(g, "種類・名 称・材 種|数  量|単位",
            {{3400, platform::GridAlign::LeftTop}, {700, platform::GridAlign::Right}, {600, platform::GridAlign::Centre}}, 2);
  try {
    platform::TextFile f;
    f.OpenInput(QuantityListFile(P));
    int i = 0;
    while (!f.Eof()) {
      const QString name = f.ReadString();
      const double quantity = f.ReadDouble();
      const QString unit = f.ReadString();
      // The row is added only after all three fields are read, so a record that breaks off halfway
      // leaves no partly filled row. The first record takes the empty design row, as the count
      // stays at 2.
      ++i;
      g.SetRows(i + 1);
      g.SetTextMatrix(i, 0, name);
      g.SetTextMatrix(i, 1, GridQuantityText(quantity));
      g.SetTextMatrix(i, 2, unit);
    }
  } catch (const platform::RuntimeError&) {
    // A list that is missing or cannot be read shows what was read, or the empty design row.
  }
}

void ForkSuryo::Command1_Click() { Close(); }

void ShowQuantityCheck(FrameProgram& P) { ShowModalForm<ForkSuryo>(P); }

}  // namespace frame
