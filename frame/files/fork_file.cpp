/*
 * Shows the projects of a folder in a grid of labels and lets the user take one or delete its
 * structural drawings. ShowProjectDialog builds the form, calls Form_Load before the modal loop
 * and gives the menus back after it. Text1 holds the folder being browsed; the shared Folders(1)
 * is set to it only for the length of a read or a deletion, and for good when Command1_Click takes
 * a project. The page itself is kept nowhere but in the labels, so the buttons read the picked
 * name, the module and the count back from their text.
 */
#include "frame/files/fork_file.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "common/forms/event_entry.h"
#include "common/forms/form_fonts.h"
#include "common/files/project_index.h"
#include "common/files/project_index_repair.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/structural_files.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/damaged_file.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace frame {

using common::BorderedLabel;
using common::ProjectIndexEntry;
using common::SetBackground;

namespace {

// Form measures are in twips, 15 to a pixel; the division drops the remainder, so 6525 gives 435
// and 40 gives 2.
constexpr int Px(int twips) { return twips / 15; }

const QColor kHeadingColour(206, 255, 206);
const QColor kWhite(255, 255, 255);    // colour 15
const QColor kLightGreen(0, 255, 0);   // colour 10
const QColor kLightCyan(0, 255, 255);  // colour 11

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// One column of the grid. The member pointer names the array the column's cells are stored in, so
// that one loop can build them all.
struct ColumnLayout {
  int left;
  int width;
  int heading;  // index of Label1
  const char* caption;
  ForkFile::Column ForkFile::*cells;
  Qt::Alignment align;
};

// Each column starts 15 twips, one pixel, before the right edge of the one before it (0 + 495 =
// 495, next left 480), so neighbouring borders fall on each other. The constructor takes a width
// of 255 as the sign of a mark column, so no other column may have that width.
const ColumnLayout kColumns[] = {
    {0, 495, 16, "No.", &ForkFile::Label20, kRight},
    {480, 735, 0, "ﾌｧｲﾙ名", &ForkFile::Label2, kLeft},
    {1200, 495, 1, "階数", &ForkFile::Label3, kCentre},
    {1680, 615, 2, "構造", &ForkFile::Label4, kCentre},
    {2280, 735, 3, "ﾓｼﾞｭｰﾙ", &ForkFile::Label5, kRight},
    {3000, 1095, 4, "登録日付", &ForkFile::Label6, kCentre},
    {4080, 255, 5, "平面図", &ForkFile::Label7, kCentre},
    {4320, 255, 6, "屋根伏", &ForkFile::Label8, kCentre},
    {4560, 255, 7, "基礎図", &ForkFile::Label9, kCentre},
    {4800, 255, 8, "土台伏", &ForkFile::Label10, kCentre},
    {5040, 255, 9, "柱　伏", &ForkFile::Label11, kCentre},
    {5280, 255, 10, "小屋伏", &ForkFile::Label12, kCentre},
    {5520, 255, 11, "電気設", &ForkFile::Label13, kCentre},
    {5760, 255, 12, "給排水", &ForkFile::Label14, kCentre},
    {6000, 255, 13, "数　量", &ForkFile::Label15, kCentre},
    {6240, 255, 14, "その他", &ForkFile::Label16, kCentre},
};

// The marks of a row: the flag positions each mark cell stands for.
struct Mark {
  ForkFile::Column ForkFile::*cells;
  // Positions not listed are filled with 0 by the initialisation; FillRow skips them.
  std::array<int, 13> positions;  // 0 ends the list
};
const Mark kMarks[] = {
    {&ForkFile::Label7, {1}},       {&ForkFile::Label8, {2}},   {&ForkFile::Label9, {12}},
    {&ForkFile::Label10, {13}},     {&ForkFile::Label11, {14}}, {&ForkFile::Label12, {15}},
    {&ForkFile::Label13, {16}},     {&ForkFile::Label14, {17}}, {&ForkFile::Label15, {18, 19}},
    {&ForkFile::Label16, {3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 23}},
};

// The stored name up to its first blank.
QString NameCell(const std::string& stored) {
  // Decoded before the search, so that the blank is looked for among characters and not among the
  // bytes of a double-byte text.
  const QString name = platform::FromCp932(stored);
  const qsizetype blank = name.indexOf(QLatin1Char(' '));
  return blank < 0 ? name : name.left(blank);
}

// Writes one entry into row r, counted from 0, while number is its place in the whole list,
// counted from 1. The row must be blank beforehand, since a mark that does not apply is left as it
// is.
void FillRow(ForkFile& f, int r, int number, const ProjectIndexEntry& e) {
  const auto i = static_cast<size_t>(r);
  f.Label20[i]->setText(QString::number(number));
  f.Label2[i]->setText(NameCell(e.ProjectName));
  // A floor count above 5 is shown as 0.
  f.Label3[i]->setText(QString::number(e.FloorCount > 5 ? 0 : e.FloorCount));
  f.Label4[i]->setText(common::IndexStructureText(e.StructureCode));
  // Command1_Click cuts these two letters off again to get the module back; the two places must
  // change together.
  f.Label5[i]->setText(QString::number(e.ModuleMm) + QStringLiteral("mm"));
  f.Label6[i]->setText(ProjectDateText(e.RegisteredDate));
  for (const Mark& m : kMarks) {
    // One set flag is enough for the star: position 18 or 19 alone marks Label15. The test p > 0
    // keeps the filling zeros away from Flag.
    const bool any = std::any_of(m.positions.begin(), m.positions.end(),
                                 [&](int p) { return p > 0 && e.Flag(p); });
    if (any) (f.*m.cells)[i]->setText(QStringLiteral("★"));
  }
}

void SetTopMenusEnabled(MDIKForm& main, bool enabled) {
  for (QMenu* menu : {main.Fmenu, main.Emenu, main.Vmenu, main.Smenu})
    menu->menuAction()->setEnabled(enabled);
}

}  // namespace

// Only slices the text and checks no date: "991231" gives "1999/12/31", "500101" gives
// "2050/01/01", and an empty text gives "20//".
QString ProjectDateText(const std::string& yymmdd) {
  const QString d = QString::fromLatin1(yymmdd.data(), static_cast<qsizetype>(yymmdd.size()));
  const QString century = common::Val(d.left(2)) > 50 ? QStringLiteral("19") : QStringLiteral("20");
  return century + d.mid(0, 2) + "/" + d.mid(2, 2) + "/" + d.mid(4, 2);
}

void FillProjectList(FrameProgram& P, ForkFile& f) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    // The repair comes before the question whether there is an index, because it can delete one
    // that holds no whole record.
    common::RepairProjectIndex(g, P.ui, P.Folders(1));
    if (!common::HasProjectIndex(g, P.Folders(1))) return;
    const std::vector<ProjectIndexEntry> list = common::ProjectsInUse(g, P.Folders(1));
    f.Label18->setText(QString::number(list.size()));
    const int s = common::CInt(P.ClickY(2));
    for (int r = 0; r < ForkFile::kRows; ++r) {
      f.Label20[static_cast<size_t>(r)]->setText(QString());
      for (QLabel* cell : f.RowCells(r)) cell->setText(QString());
      // k is the entry's number counted from 1. With a page start of 12, row 0 shows number 13,
      // which is list[12].
      const int64_t k = static_cast<int64_t>(s) + r + 1;
      // Rows past the end of the list stay blank, as they were cleared just above; the test also
      // keeps the index below within the list.
      if (k < 1 || k > static_cast<int64_t>(list.size())) continue;
      FillRow(f, r, static_cast<int>(k), list[static_cast<size_t>(k - 1)]);
    }
  });
}

void ClearStructuralFlags(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    common::ChangeProjectEntry(g, P.Folders(1), P.ProjectName, [](ProjectIndexEntry& e) {
      // These positions are the ones behind the marks Label9 to Label15 in kMarks; the plan, the
      // roof plan and the other drawings keep theirs.
      for (int p = 12; p <= 19; ++p) e.SetFlag(p, false);
    });
  });
}

// Only builds and connects the controls; folder, colours and page come with Form_Load. The
// controls are children of the form and are deleted with it.
ForkFile::ForkFile(FrameProgram& program)
    : QWidget(program.MainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(QStringLiteral("ファイル選択"));
  setFixedSize(Px(6525), Px(4440));
  setFont(common::FormFont(common::PGothic(), 9));
  setAutoFillBackground(true);

  Drive1 = new common::DriveList(this);
  Drive1->setGeometry(Px(0), Px(0), Px(1575), Px(300));
  Text1 = new QLineEdit(this);
  Text1->setGeometry(Px(1560), Px(0), Px(2415), Px(270));
  // A line edit has no click signal, so eventFilter turns the mouse press into Text1_Click.
  Text1->installEventFilter(this);
  Label18 = BorderedLabel(this, kRight);
  Label18->setAutoFillBackground(false);
  Label18->setGeometry(Px(4200), Px(0), Px(615), Px(255));
  Label19 = new QLabel(QStringLiteral("件"), this);
  Label19->setGeometry(Px(4920), Px(40), Px(255), Px(220));
  for (const ColumnLayout& c : kColumns) {
    QLabel* heading = BorderedLabel(this, kCentre);
    const bool mark = c.width == 255;
    const QString caption = QString::fromUtf8(c.caption);
    heading->setText(mark ? common::Upright(caption) : caption);
    if (mark) {
      // The upright headings are taller but end on the same line as the others: 240 + 615 = 600 +
      // 255 = 855.
      heading->setGeometry(Px(c.left), Px(240), Px(255), Px(615));
      heading->setFont(common::FormFont(common::PGothic(), 7.5));
    } else {
      heading->setGeometry(Px(c.left), Px(600), Px(c.width), Px(255));
    }
    Label1[static_cast<size_t>(c.heading)] = heading;
    for (int r = 0; r < kRows; ++r) {
      QLabel* cell = BorderedLabel(this, c.align);
      // Rows are 240 apart and 255 high, so their borders overlap by a pixel too. The last row
      // ends at 840 + 2640 + 255 = 3735, clear of the buttons at 3840.
      cell->setGeometry(Px(c.left), Px(840 + 240 * r), Px(c.width), Px(255));
      cell->setFont(common::FormFont(
          c.cells == &ForkFile::Label2 ? common::Gothic() : common::PGothic(), 8.25));
      // The module reads whole, its first digit clear of the border.
      if (c.cells == &ForkFile::Label5) common::FitCellFont(cell, QStringLiteral("2010mm"));
      (this->*c.cells)[static_cast<size_t>(r)] = cell;
    }
  }
  // Has to follow the loop above, which creates these cells. A click on the name is what picks a
  // row.
  for (QLabel* cell : Label2) cell->installEventFilter(this);
  auto button = [this](const char* caption, int left, int width, bool bold) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setGeometry(Px(left), Px(3840), Px(width), Px(495));
    if (bold) b->setFont(common::FormFont(common::PGothic(), 9.75, true));
    return b;
  };
  Command1 = button("選　択", 120, 1095, true);
  Command2 = button("次ページ", 1440, 975, false);
  Command3 = button("前ページ", 2640, 975, false);
  Command5 = button("中　止", 3960, 1095, false);
  Command6 = button("一括削除", 5280, 1095, false);
  // The folder list lies over the grid. It stays hidden until Text1_Click opens it.
  Dir1 = new common::DirList(this);
  Dir1->setGeometry(Px(1560), Px(360), Px(2415), Px(3030));
  Dir1->hide();
  Dir1->installEventFilter(this);

  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  common::ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  common::ConnectEvent(P, Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  common::ConnectEvent(P, Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  common::ConnectEvent(P, Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  // textChanged also fires when code sets the text, so a folder shown from the list refreshes the
  // page just as typing does.
  common::ConnectEvent(P, Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  common::ConnectEvent(P, Dir1, &common::DirList::released, this, [this] { Dir1_MouseUp(); });
  // activated fires only for a choice by the user, so setting the drive from code does not come
  // back here.
  common::ConnectEvent(P, Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
}

// Label20 is left out: the number column keeps its heading colour when a row is painted, and
// whoever clears a row must clear it separately.
std::array<QLabel*, 15> ForkFile::RowCells(int r) const {
  const auto i = static_cast<size_t>(r);
  return {Label2[i], Label3[i],  Label4[i],  Label5[i],  Label6[i],  Label7[i],  Label8[i], Label9[i],
          Label10[i], Label11[i], Label12[i], Label13[i], Label14[i], Label15[i], Label16[i]};
}

void ForkFile::PaintRow(int r, bool picked) {
  // Rows out of range are ignored, so callers can pass ClickStep without checking it.
  if (r < 0 || r >= kRows) return;
  for (QLabel* cell : RowCells(r)) SetBackground(cell, picked ? kLightCyan : kWhite);
  // After the loop, since it replaces the colour the loop gave the name cell.
  if (picked) SetBackground(Label2[static_cast<size_t>(r)], kLightGreen);
}

void ForkFile::Form_Load() {
  if (const QWidget* main = P.MainWindow) {
    const QRect area = main->frameGeometry();
    // Centred across the main window and 800 twips above its middle, but never above its top edge:
    // in an area 600 pixels high the form, 296 high, sits 152 - 53 = 99 below the top.
    move(area.left() + (area.width() - width()) / 2,
         std::max(area.top(), area.top() + (area.height() - height()) / 2 - Px(800)));
  }
  SetBackground(this, QColor(222, 222, 222));
  for (QLabel* heading : Label1)
    if (heading) SetBackground(heading, kHeadingColour);
  for (QLabel* number : Label20) SetBackground(number, kHeadingColour);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    if (!P.Folders(1).isEmpty()) {
      Drive1->SetDriveOf(P.Folders(1));
      g.io([&] { Dir1->SetPath(P.Folders(1)); });
    }
    for (int r = 0; r < kRows; ++r) PaintRow(r, r == P.ClickStep);
    if (frame::MDIKForm* main = P.MDIKForm.get()) SetTopMenusEnabled(*main, false);
    // The page start goes back to the first entry before IdxRead, which fills the page from it.
    P.ClickY(2) = 0;
    {
      // Without the blocker the new text would run Text1_Change and read the index once more,
      // besides the call below.
      const QSignalBlocker quiet(Text1);
      common::ShowFolder(Text1, common::FolderText(Dir1->Path()));
    }
    Dir1->hide();
    IdxRead();
  });
}

// Blanks the whole page before filling it, because FillProjectList touches nothing when the folder
// has no index and the rows of the last folder would remain.
void ForkFile::IdxRead() {
  setCursor(Qt::WaitCursor);
  Label18->setText(QString());
  for (int r = 0; r < kRows; ++r) {
    Label20[static_cast<size_t>(r)]->setText(QString());
    for (QLabel* cell : RowCells(r)) cell->setText(QString());
    // Stays visible only if no list is filled in; FillProjectList clears or replaces it.
    Label6[static_cast<size_t>(r)]->setText(QStringLiteral("/  /"));
  }
  PageOfText1();
  setCursor(Qt::ArrowCursor);
}

void ForkFile::PageOfText1() {
  // The folder box refreshes on every keystroke: a text that is not (yet) a folder has no
  // projects, and asking about it neither reports nor leaves a file behind.
  const QString folder = Text1->text();
  if (!platform::FolderExists(folder)) return;
  // FillProjectList takes its folder from Folders(1). The old value is put back so that browsing
  // alone does not move the program to another folder.
  const QString kept = P.Folders(1);
  P.Folders(1) = folder;
  FillProjectList(P, *this);
  P.Folders(1) = kept;
}

void ForkFile::Label2_Click(int index) {
  if (index < 0 || index >= kRows) return;
  // The old row is unpainted before ClickStep is overwritten; afterwards its number would be lost.
  PaintRow(P.ClickStep, false);
  P.ClickStep = static_cast<int16_t>(index);
  PaintRow(P.ClickStep, true);
}

// An empty result stands for no picked row, a blank row or an unusable name alike; both callers
// then ask for a row.
QString ForkFile::PickedName() const {
  if (P.ClickStep < 0 || P.ClickStep >= kRows) return QString();
  const QString name = Label2[static_cast<size_t>(P.ClickStep)]->text();
  // A name that could not be the base of the project's file names is refused before any file
  // is touched.
  return common::UsableFileBase(name) ? name : QString();
}

void ForkFile::AskToPickRow() {
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("保存されている位置を選んで下さい。"), platform::MsgButtons::OK,
              platform::MsgIcon::Exclamation, 1, QStringLiteral("ファイル選択"));
}

void ForkFile::Close() {
  // The form is only hidden, not destroyed: it lives on the stack of ShowProjectDialog.
  closed_ = true;
  hide();
}

void ForkFile::Command1_Click() {
  const QString name = PickedName();
  if (name.isEmpty()) {
    AskToPickRow();
    return;
  }
  // Read while ClickStep still names the picked row, as it is reset below. "910mm" becomes "910"
  // and then the number 910.
  QString module = Label5[static_cast<size_t>(P.ClickStep)]->text();
  module.chop(2);  // "mm"
  // Here the browsed folder becomes the program's own.
  P.Folders(1) = Text1->text();
  P.ProjectName = name;
  P.ModuleMm = common::CInt(common::Val(module));
  if (frame::MDIKForm* main = P.MDIKForm.get()) {
    main->Label2[0]->setText(P.ProjectName);
    main->Label2[1]->setText(QString::number(P.ModuleMm));
    main->Label2[5]->setText(QString());
  }
  P.DrawingCode = 0;
  P.ClickStep = 0;
  P.CurrentFloor = 1;
  Close();
}

void ForkFile::Command2_Click() {
  // Turns only if an entry lies beyond this page: with 24 projects start 0 moves to 12, and there
  // 24 < 24 fails and it beeps. An empty count reads as 0.
  if (P.ClickY(2) + 12 < common::Val(Label18->text())) {
    P.ClickY(2) = P.ClickY(2) + 12;
    PageOfText1();
  } else {
    P.ui.Beep();
  }
}

void ForkFile::Command3_Click() {
  if (P.ClickY(2) > 0) {
    P.ClickY(2) = std::max(P.ClickY(2) - 12, 0.0f);
    PageOfText1();
  } else {
    P.ui.Beep();
  }
}

void ForkFile::Command5_Click() { Close(); }

void ForkFile::Command6_Click() {
  const QString name = PickedName();
  if (name.isEmpty()) {
    AskToPickRow();
    return;
  }
  P.ui.Beep();
  if (P.ui.MsgBox(name + QStringLiteral("の構造図全てを削除します。"), platform::MsgButtons::OKCancel,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("ファイル一括削除")) != platform::MsgResult::OK) {
    return;
  }
  // The dialog's folder and the row's project for the calls below; the taken project is back
  // afterwards whatever happened on the way.
  struct Keep {
    FrameProgram& P;
    // These initialisers read through P, so P must stay the first member. They take the values
    // before the lines below change them, and the destructor puts them back on every way out.
    QString folder = P.Folders(1);
    QString project = P.ProjectName;
    ~Keep() {
      P.Folders(1) = folder;
      P.ProjectName = project;
    }
  } keep{P};
  const QString folder = Text1->text();
  P.Folders(1) = folder;
  P.ProjectName = name;
  // Finds its entry through Folders(1) and ProjectName, so both must be set before this call.
  ClearStructuralFlags(P);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    // Only files that are there are deleted: nothing is made just to be deleted.
    QStringList extensions;
    for (int n = 1; n <= 6; ++n) extensions << QStringLiteral(".K%1").arg(n);
    extensions << QStringLiteral(".S1");
    for (const QString& extension : extensions) {
      const QString path = folder + name + extension;
      if (platform::FileExists(path)) g.io([&] { platform::DeleteFile(path); });
      // Outside the test above, so damaged copies go even when the file itself is no longer there.
      for (const QString& copy : platform::DamagedCopiesOf(path)) g.io([&] { platform::DeleteFile(copy); });
    }
    // Shows the page without the cleared marks. Folders(1) is still the dialog's folder here, as
    // keep restores it only when the method ends.
    FillProjectList(P, *this);
  });
}

void ForkFile::Text1_Change() {
  Dir1->hide();
  IdxRead();
}

void ForkFile::Text1_Click() {
  // isHidden asks for the list's own state, whether or not the form around it is on screen.
  if (Dir1->isHidden()) {
    Dir1->show();
    Dir1->raise();
  } else {
    Dir1->hide();
  }
}

void ForkFile::Dir1_LostFocus() { Dir1->hide(); }

void ForkFile::Dir1_MouseUp() { common::ShowFolder(Text1, common::FolderText(Dir1->Path())); }

void ForkFile::Drive1_Change() {
  common::Guard g = P.MakeGuard();
  const bool done = g.run([&] {
    g.io([&] { Dir1->SetPath(Drive1->Drive()); });
    common::ShowFolder(Text1, common::FolderText(Dir1->Path()));
    Text1_Click();
  });
  // If the drive could not be opened, the box goes back to the drive of the folder the list still
  // shows.
  if (!done) Drive1->SetDriveOf(Dir1->Path());
}

bool ForkFile::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == Text1) {
      common::RunEvent(P, [this] { Text1_Click(); });
    } else {
      // The watched object is compared with each name cell to find the row; a press on Dir1, which
      // is watched too, matches none.
      for (int r = 0; r < kRows; ++r)
        if (watched == Label2[static_cast<size_t>(r)])
          common::RunEvent(P, [this, r] { Label2_Click(r); });
    }
  } else if (event->type() == QEvent::FocusOut && watched == Dir1) {
    common::RunEvent(P, [this] { Dir1_LostFocus(); });
  }
  // The event is passed on, so the text box still places its cursor and takes the focus.
  return QWidget::eventFilter(watched, event);
}

void ShowProjectDialog(FrameProgram& P) {
  ForkFile dialog(P);
  dialog.Form_Load();
  P.ui.ShowModal(dialog);
  // The unload: the menus come back, and the drawing items when a project is taken and no
  // drawing is open.
  frame::MDIKForm& main = P.MDIKForm();
  SetTopMenusEnabled(main, true);
  if (!P.ProjectName.isEmpty() && P.DrawingMode == kModeIdle) {
    for (QAction* item : {main.Fmenu3, main.Fmenu4, main.Fmenu5, main.Fmenu6, main.Fmenu7,
                          main.Fmenu8, main.Fmenu21})
      item->setEnabled(true);
  }
}

}  // namespace frame
