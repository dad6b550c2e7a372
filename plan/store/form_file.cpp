/*
 * Lets the user browse project folders, pick a project, start a new one or delete all files of
 * one. Text1 holds the folder being browsed, and each listing goes from it through PageOfText1 to
 * IndexPage, while P.Folders(1) stays the current project's folder until a button takes the new
 * one over. Two values in P steer the list: ClickStep is the chosen row on the screen and
 * ClickY(2) the number of entries before the page. The select and delete buttons both get their
 * project from ChosenName, and the dialog goes away through P.FormFile.Unload, since closeEvent
 * refuses.
 */
#include "plan/store/form_file.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <algorithm>

#include "common/vb/vb_numeric.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/shell/store_dialogs.h"
#include "plan/store/index_pages.h"
#include "common/files/project_index_repair.h"
#include "platform/damaged_file.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace plan {

using common::BorderedLabel;
using common::SetBackground;
using common::TrimTrailingBlanks;
using common::Upright;
using common::UsableFileBase;

// ---------------------------------------------------------------- the dialog

namespace {

const QColor kHeadingColour(206, 255, 206);
const QColor kWhite(255, 255, 255);         // colour 15
const QColor kLightGreen(0, 255, 0);        // colour 10
const QColor kLightCyan(0, 255, 255);       // colour 11

// One column of the list. The pointer to member lets a single loop in the constructor create the
// cells of each column and store them in the right label array.
struct ColumnLayout {
  int left;
  int width;
  int heading;  // index of Label1
  const char* caption;
  FormFile::Column FormFile::*cells;
  Qt::Alignment align;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Each column starts 15 units before the end of the one to its left, so that neighbouring borders
// fall on each other: the first ends at 0 + 495 = 495 and the second starts at 480. A width of 255
// also marks a drawing column, whose heading is tall and written upright; another width would give
// it a flat heading.
const ColumnLayout kColumns[] = {
    {0, 495, 16, "No.", &FormFile::Label20, kRight},
    {480, 735, 0, "ﾌｧｲﾙ名", &FormFile::Label2, kLeft},
    {1200, 495, 1, "階数", &FormFile::Label3, kCentre},
    {1680, 615, 2, "構造", &FormFile::Label4, kCentre},
    {2280, 735, 3, "ﾓｼﾞｭｰﾙ", &FormFile::Label5, kRight},
    {3000, 1095, 4, "登録日付", &FormFile::Label6, kCentre},
    {4080, 255, 5, "平面図", &FormFile::Label7, kCentre},
    {4320, 255, 6, "屋根伏", &FormFile::Label8, kCentre},
    {4560, 255, 7, "立面図", &FormFile::Label9, kCentre},
    {4800, 255, 8, "展開図", &FormFile::Label10, kCentre},
    {5040, 255, 9, "外　観", &FormFile::Label11, kCentre},
    {5280, 255, 10, "鳥瞰図", &FormFile::Label12, kCentre},
    {5520, 255, 11, "内　観", &FormFile::Label13, kCentre},
    {5760, 255, 12, "敷地図", &FormFile::Label14, kCentre},
    {6000, 255, 13, "配置図", &FormFile::Label15, kCentre},
    {6240, 255, 14, "ＢＭ図", &FormFile::Label16, kCentre},
    {6480, 255, 15, "平詳細", &FormFile::Label21, kCentre},
    {6720, 255, 17, "矩計図", &FormFile::Label22, kCentre},
    {6960, 255, 18, "その他", &FormFile::Label17, kCentre},
};

}  // namespace

FormFile::FormFile(PlanProgram& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(QStringLiteral("ファイル選択"));
  setFixedSize(Px(7260), Px(4440));
  setFont(FormFont(PGothic(), 9));
  setAutoFillBackground(true);

  Drive1 = new DriveList(this);
  Drive1->setGeometry(Px(0), Px(0), Px(1575), Px(300));
  Text1 = new QLineEdit(this);
  Text1->setGeometry(Px(1560), Px(0), Px(2415), Px(270));
  // A line edit has no click signal, so the press that drops the folder list is caught in
  // eventFilter; the name cells below are watched for the same reason.
  Text1->installEventFilter(this);
  Label18 = BorderedLabel(this, kRight);
  Label18->setAutoFillBackground(false);
  Label18->setGeometry(Px(4200), Px(0), Px(615), Px(255));
  Label19 = new QLabel(QStringLiteral("件"), this);
  Label19->setGeometry(Px(4920), Px(40), Px(255), Px(220));

  for (const ColumnLayout& c : kColumns) {
    QLabel* heading = BorderedLabel(this, kCentre);
    // Both heading forms end at 855, upright ones as 240 + 615 and flat ones as 600 + 255, so they
    // meet the first row, which starts at 840, with the same overlap of 15.
    const bool drawing = c.width == 255;
    heading->setText(drawing ? Upright(QString::fromUtf8(c.caption)) : QString::fromUtf8(c.caption));
    if (drawing) {
      heading->setGeometry(Px(c.left), Px(240), Px(255), Px(615));
    } else {
      heading->setGeometry(Px(c.left), Px(600), Px(c.width), Px(255));
    }
    Label1[static_cast<size_t>(c.heading)] = heading;
    for (int r = 0; r < kRows; ++r) {
      QLabel* cell = BorderedLabel(this, c.align);
      cell->setGeometry(Px(c.left), Px(840 + 240 * r), Px(c.width), Px(255));
      // The rows are as narrow as the system's small face allows; ours is a little wider, so
      // the cells take a size smaller to show "1820mm" and the date whole. A name is six
      // half-width characters: in the fixed-pitch face even "WWWWWW" fits its cell.
      cell->setFont(FormFont(c.cells == &FormFile::Label2 ? Gothic() : PGothic(), 8.25));
      // The module reads whole, its first digit clear of the border.
      if (c.cells == &FormFile::Label5) common::FitCellFont(cell, QStringLiteral("2010mm"));
      (this->*c.cells)[static_cast<size_t>(r)] = cell;
    }
  }
  // Drawing column headings are small; their text is drawn a size smaller so it fits upright.
  for (const ColumnLayout& c : kColumns)
    if (c.width == 255) Label1[static_cast<size_t>(c.heading)]->setFont(FormFont(PGothic(), 7.5));
  for (QLabel* cell : Label2) cell->installEventFilter(this);

  auto button = [this](const char* caption, int left, int width, bool bold) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setGeometry(Px(left), Px(3840), Px(width), Px(495));
    if (bold) b->setFont(FormFont(PGothic(), 9.75, true));
    return b;
  };
  Command1 = button("選　択", 240, 1215, true);
  Command2 = button("次ページ", 1560, 975, false);
  Command3 = button("前ページ", 2640, 975, false);
  Command4 = button("新規作成", 3720, 1215, true);
  Command5 = button("中　止", 5040, 975, false);
  Command6 = button("一括削除", 6120, 975, false);

  // The folder list drops down over the rows.
  Dir1 = new DirList(this);
  // Created after the cells and therefore stacked above them; ToggleDir1 raises it again whenever
  // it opens.
  Dir1->setGeometry(Px(1560), Px(360), Px(2415), Px(3030));
  Dir1->hide();
  Dir1->installEventFilter(this);

  ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  ConnectEvent(P, Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  ConnectEvent(P, Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  ConnectEvent(P, Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  ConnectEvent(P, Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  // Connected after the widgets exist, because Text1_Change uses Dir1, Label18 and the cells. Qt
  // sends textChanged for a text set by code too, but activated just for an entry the user picks.
  ConnectEvent(P, Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  ConnectEvent(P, Dir1, &DirList::released, this, [this] { Dir1_MouseUp(); });
  ConnectEvent(P, Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
}

// The cells of row r from the name to the last drawing mark. The number column Label20 is left
// out, so it keeps its heading colour when a row is painted.
std::array<QLabel*, 18> FormFile::RowCells(int r) const {
  const auto i = static_cast<size_t>(r);
  return {Label2[i],  Label3[i],  Label4[i],  Label5[i],  Label6[i],  Label7[i],
          Label8[i],  Label9[i],  Label10[i], Label11[i], Label12[i], Label13[i],
          Label14[i], Label15[i], Label16[i], Label21[i], Label22[i], Label17[i]};
}

// Centres the dialog on the main window, or on the screen without one, and then lifts it by 800
// units. The lift may not push the title bar out of the area: with the area's top at 0, a computed
// top of -30 becomes 0.
void FormFile::Place() {
  const QWidget* main = P.MainWindow;
  QRect area;
  if (main) {
    area = main->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->geometry();
  } else {
    area = QRect(0, 0, 1024, 768);
  }
  const int left = area.left() + (area.width() - width()) / 2;
  const int top = area.top() + (area.height() - height()) / 2 - Px(800);
  move(left, std::max(top, area.top()));
}

// A row outside the table is ignored, so callers may pass ClickStep unchecked. The name cell is
// among RowCells and must be painted green after the loop, or the cyan would cover it.
void FormFile::PaintRow(int r, bool chosen) {
  if (r < 0 || r >= kRows) return;
  for (QLabel* cell : RowCells(r)) SetBackground(cell, chosen ? kLightCyan : kWhite);
  if (chosen) SetBackground(Label2[static_cast<size_t>(r)], kLightGreen);
}

void FormFile::Form_Load() {
  Place();
  SetBackground(this, QColor(222, 222, 222));
  for (QLabel* heading : Label1) SetBackground(heading, kHeadingColour);
  for (QLabel* number : Label20) SetBackground(number, kHeadingColour);

  common::Guard g = P.MakeGuard();
  g.run([&] {
    // A stored folder that no longer exists gives way to the program's own data folder.
    bool missing = false;
    // Runs one statement and turns a path that is not found into the flag missing. The catch sits
    // inside g.io so that the guard does not see this error; other errors pass on to it.
    auto step = [&](auto statement) {
      g.io([&] {
        try {
          statement();
        } catch (const platform::RuntimeError& e) {
          if (e.number != platform::err::PathNotFound) throw;
          missing = true;
        }
      });
    };
    if (!P.Folders(1).isEmpty()) step([&] { Drive1->SetDriveOf(P.Folders(1)); });
    // Skipped once the drive step has failed, as the folder cannot be opened either.
    if (!missing && !P.Folders(1).isEmpty()) step([&] { Dir1->SetPath(P.Folders(1)); });
    if (missing) {
      P.Folders(1) = P.ProgramFolder;
      Drive1->SetDriveOf(P.Folders(1));
      g.io([&] { Dir1->SetPath(P.Folders(1)); });
    }

    ShowFolder(Text1, FolderText(Dir1->Path()));
    for (int r = 0; r < kRows; ++r) PaintRow(r, r == P.ClickStep);
    // Back to the first page before the list is read.
    P.ClickY(2) = 0;
    IdxRead();
  });
}

// The drawing menus come back just in the idle mode; while a drawing mode runs they are left as
// they are.
void FormFile::Form_Unload(bool& cancel) {
  if (P.DrawingMode == kModeIdle && P.MDIHForm.Loaded()) P.MDIHForm().SetDrawingMenusEnabled(true);
}

void FormFile::closeEvent(QCloseEvent* e) {
  // No control box: the dialog closes only through its buttons.
  e->ignore();
}

// Clears the count and the rows before reading, so a text that names no folder leaves an empty
// list and not the projects of the folder before. The date cells get their blank pattern after the
// row is cleared, because RowCells includes them.
void FormFile::IdxRead() {
  setCursor(Qt::WaitCursor);
  Label18->setText(QString());
  for (int r = 0; r < kRows; ++r) {
    Label20[static_cast<size_t>(r)]->setText(QString());
    for (QLabel* cell : RowCells(r)) cell->setText(QString());
    Label6[static_cast<size_t>(r)]->setText(QStringLiteral("/  /"));
  }
  PageOfText1();
  setCursor(Qt::ArrowCursor);
}

void FormFile::PageOfText1() {
  // The folder box refreshes on every keystroke: a text that is not (yet) a folder has no
  // projects, and asking about it must neither fail nor leave anything behind.
  const QString folder = Text1->text();
  if (!platform::FolderExists(folder)) return;
  const QString kept = P.Folders(1);
  // IndexPage is given P alone, so the browsed folder stands in Folders(1) during the call and the
  // current project's folder is put back after it.
  P.Folders(1) = folder;
  IndexPage(P);
  P.Folders(1) = kept;
}

// The old row is painted white before ClickStep moves, since its number is lost afterwards. A row
// without a name can be chosen too; ChosenName turns it down later.
void FormFile::Label2_Click(int index) {
  if (index < 0 || index >= kRows) return;
  PaintRow(P.ClickStep, false);
  P.ClickStep = static_cast<int16_t>(index);
  PaintRow(P.ClickStep, true);
}

// An empty result means that there is no project to work on: ClickStep is outside the table, the
// row is blank or its name cannot serve as a file name. Callers test for empty and ask the user to
// choose.
QString FormFile::ChosenName() const {
  if (P.ClickStep < 0 || P.ClickStep >= kRows) return QString();
  const QString name = Label2[static_cast<size_t>(P.ClickStep)]->text();
  return UsableFileBase(name) ? name : QString();
}

void FormFile::AskToChooseRow() {
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("保存されている位置を選んで下さい。"), platform::MsgButtons::OK,
              platform::MsgIcon::Exclamation, 1, QStringLiteral("ファイル選択"));
}

void FormFile::Command1_Click() {
  const QString name = ChosenName();
  if (name.isEmpty()) {
    AskToChooseRow();
    return;
  }
  common::Guard g = P.MakeGuard();
  g.run([&] {
    QString module = Label5[static_cast<size_t>(P.ClickStep)]->text();
    module.chop(2);  // "mm"
    // Converted before anything in P is written, so that a failure here leaves folder, name and
    // module all as they were. "1820mm" loses its last two characters and becomes 1820.
    const int16_t moduleMm = common::CInt(common::Val(module));
    P.Folders(1) = Text1->text();
    P.ProjectName = name;
    P.ModuleMm = moduleMm;
    if (P.MDIHForm.Loaded()) {
      P.MDIHForm().Label2[0]->setText(P.ProjectName);
      P.MDIHForm().Label2[1]->setText(QString::number(P.ModuleMm));
    }
    P.DrawingCode = 0;
    P.ClickStep = 0;
    P.CurrentFloor = 1;
    if (P.MDIHForm.Loaded()) P.MDIHForm().Label2[5]->setText(QString());
    // Stands last, as the name, module and folder are read from this form's own widgets.
    P.FormFile.Unload();
  });
}

void FormFile::Command2_Click() {
  // Goes on just when a further entry exists. With 30 in Label18 the offset runs 0, 12, 24, and
  // then 36 < 30 fails and it beeps; with 24 it stops at 12, so no empty page appears. An empty
  // Label18 counts as 0. ClickStep is not moved here: the choice belongs to the place on the
  // screen, not to the project.
  if (P.ClickY(2) + 12 < common::Val(Label18->text())) {
    P.ClickY(2) = P.ClickY(2) + 12;
    setCursor(Qt::WaitCursor);
    PageOfText1();
    setCursor(Qt::ArrowCursor);
  } else {
    P.ui.Beep();
  }
}

void FormFile::Command3_Click() {
  if (P.ClickY(2) > 0) {
    // The lower limit of 0 keeps an offset smaller than a page from going negative: 5 - 12 gives
    // 0.
    P.ClickY(2) = std::max(P.ClickY(2) - 12, 0.0f);
    PageOfText1();
    setCursor(Qt::ArrowCursor);
  } else {
    P.ui.Beep();
  }
}

void FormFile::Command4_Click() {
  P.Folders(1) = Text1->text();
  // The empty name marks that no project is current; Command5_Click relies on it to refuse
  // leaving.
  P.ProjectName = QString();
  P.FormFile.Unload();
  ShowGeneralSettings(P);
}

// Cancelling needs a current project to return to. Without one the dialog stays open until a row
// is selected or a new project is started.
void FormFile::Command5_Click() {
  if (!P.ProjectName.isEmpty()) {
    P.FormFile.Unload();
    return;
  }
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("ﾌｧｲﾙを指定するか新規作成を選んで下さい。"), platform::MsgButtons::OK,
              platform::MsgIcon::Exclamation, 1, QStringLiteral("ファイル選択"));
}

void FormFile::Command6_Click() {
  const QString name = ChosenName();
  if (name.isEmpty()) {
    AskToChooseRow();
    return;
  }
  P.ui.Beep();
  if (P.ui.MsgBox(name + QStringLiteral("の全てを削除します。"), platform::MsgButtons::OKCancel,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("ファイル一括削除")) != platform::MsgResult::OK) {
    return;
  }
  // The dialog's folder and the row's project for the calls below; the current project is
  // back afterwards whatever happened on the way.
  struct Keep {
    // Must stay the first member: members are initialised in the order of declaration, and the two
    // copies below read through it.
    PlanProgram& P;
    QString folder = P.Folders(1);
    QString project = P.ProjectName;
    ~Keep() {
      P.Folders(1) = folder;
      P.ProjectName = project;
    }
  } keep{P};
  const QString folder = Text1->text();
  // Set after keep has taken its copies, and before IndexRelease, which is given P alone.
  P.Folders(1) = folder;
  P.ProjectName = name;
  IndexRelease(P);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    // Only files that are there are deleted: nothing is made just to be deleted.
    const QString base = folder + TrimTrailingBlanks(name);
    // The drawings of both programs, the schedules and take-off results, and the copies kept
    // of any of them that were damaged. Work files (.SS) and exports stay.
    for (const QString& extension : common::ProjectFileExtensions()) {
      const QString path = base + extension;
      if (platform::FileExists(path)) g.io([&] { platform::DeleteFile(path); });
      // Looked for even when the file itself is gone, since a damaged file's copy can outlive it.
      for (const QString& copy : platform::DamagedCopiesOf(path)) g.io([&] { platform::DeleteFile(copy); });
    }
    // Runs while the dialog's folder is still in Folders(1); PageOfText1 restores that one, and
    // keep then restores the current project's.
    PageOfText1();
  });
}

void FormFile::Text1_Change() {
  Dir1->hide();
  IdxRead();
}

void FormFile::ToggleDir1() {
  // Asks for the hidden flag itself, which does not depend on whether the dialog is on the screen
  // yet.
  if (Dir1->isHidden()) {
    Dir1->show();
    Dir1->raise();
  } else {
    Dir1->hide();
  }
}

void FormFile::Text1_Click() { ToggleDir1(); }

void FormFile::Dir1_LostFocus() { Dir1->hide(); }

void FormFile::Dir1_MouseUp() { ShowFolder(Text1, FolderText(Dir1->Path())); }

void FormFile::Drive1_Change() {
  common::Guard g = P.MakeGuard();
  const bool done = g.run([&] {
    g.io([&] { Dir1->SetPath(Drive1->Drive()); });
    ShowFolder(Text1, FolderText(Dir1->Path()));
    // Comes after the text is set: a changed text hides the list through Text1_Change, and the
    // toggle then opens it for choosing a folder on the new drive.
    Text1_Click();
  });
  // A drive that could not be opened: the list shows the drive of the folder again.
  if (!done) Drive1->SetDriveOf(Dir1->Path());
}

// Turns raw mouse and focus events into the dialog's handlers; the row is found by comparing the
// watched cell with each name cell. The result is the base class's, so the event still reaches its
// widget and a press in Text1 also places the cursor.
bool FormFile::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == Text1) {
      RunEvent(P, [this] { Text1_Click(); });
    } else {
      for (int r = 0; r < kRows; ++r)
        if (watched == Label2[static_cast<size_t>(r)]) RunEvent(P, [this, r] { Label2_Click(r); });
    }
  } else if (event->type() == QEvent::FocusOut && watched == Dir1) {
    RunEvent(P, [this] { Dir1_LostFocus(); });
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plan
