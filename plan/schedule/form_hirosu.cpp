#include "plan/schedule/form_hirosu.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QDate>
#include <cmath>

#include "common/files/fitting_codes.h"
#include "common/files/plan_lengths.h"
#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/text/text_util.h"
#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "plan/input/fitting_pickers.h"
#include "plan/schedule/room_area_schedule.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/common_dialog.h"
#include "platform/flex_grid.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/text_file_rewrite.h"
#include "platform/ui.h"

namespace plan {

namespace {

constexpr int kClientWidth = 8550, kClientHeight = 3420;
constexpr int kDesignRows = 16;
constexpr int kPatternSlots = 44;

struct GridColumn {
  int width;
  int align;
};
constexpr GridColumn kColumns[9] = {{300, 7},  {300, 7}, {1100, 0}, {600, 4}, {1400, 0},
                                    {800, 7},  {800, 7}, {800, 7},  {2100, 0}};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QPushButton* MakeButton(QWidget* parent, const char* caption, int left, int width) {
  auto* b = new QPushButton(U(caption), parent);
  b->setGeometry(Px(left), Px(2880), Px(width), Px(495));
  return b;
}

// Slot p (1-44) of the pattern table: the accessory code of exterior pattern p, or "" for the
// patterns that have none.
const std::array<QString, kPatternSlots + 1>& CodeOfPattern() {
  static const std::array<QString, kPatternSlots + 1> table = [] {
    std::array<QString, kPatternSlots + 1> s;
    for (const common::FittingPatternRow& row : common::FittingPatternTable())
      if (row.pattern >= 1 && row.pattern <= kPatternSlots) s[static_cast<size_t>(row.pattern)] = QLatin1String(row.code);
    return s;
  }();
  return table;
}

// Format(mm, "#,###") & "mm"; a positive size, the usual case, grouped here directly (at most
// five digits, so one comma).
QString SizeText(int16_t mm) {
  if (mm <= 0) return common::Format(mm, QStringLiteral("#,###")) + QStringLiteral("mm");
  char16_t digits[5];
  int n = 0;
  for (int v = mm; v > 0; v /= 10) digits[n++] = static_cast<char16_t>(u'0' + v % 10);
  char16_t text[8];
  int k = 0;
  for (int i = n - 1; i >= 0; --i) {
    text[k++] = digits[i];
    if (i == 3) text[k++] = u',';
  }
  text[k++] = u'm';
  text[k++] = u'm';
  return QString(reinterpret_cast<const QChar*>(text), k);
}

// The texts the rows repeat, made once and shared by every row that shows them.
struct RowWords {
  QString outside = U("外部"), inside = U("内部"), unset = U("未定"), bay = U("出窓");
  QString panels[10];
  QString doubleDoor = U("両開ドア"), door = U("ドア"), singleSliding = U("片引戸"), fixed = U("ﾌｨｯｸｽ");
  QString shutter = U("ｼｬｯﾀｰ"), folding = U("折戸"), sideLight = U("玄関袖");
  QString screen = U("網戸 "), grille = U("面格子 "), rail = U("手摺り "), storm = U("雨戸");
  QString linkedStorm = U("連結雨戸"), shutterStorm = U("ｼｬｯﾀｰ雨戸");
  RowWords() {
    for (int n = 0; n <= 9; ++n) panels[n] = QString::number(n) + U("枚引違");
  }
};
const RowWords& Words() {
  static const RowWords words;
  return words;
}

// A single as the system formats it: its own seven significant digits, not the binary value's.
double AsShown(float v) { return common::Val(common::CStrSng(v)); }

}  // namespace

QString FittingScheduleFile(const PlanProgram& P) { return P.Folders(1) + P.ProjectName + ".S3"; }

bool IsListedFitting(int16_t field5) {
  switch (field5 % 100) {
    case 2: case 4: case 5: case 6: case 7: case 11:
      return true;
    default:
      return false;
  }
}

FittingRow FittingRowOf(const PlanProgram& P, int f, int i, const std::vector<QString>& names) {
  auto field = [&](int n) { return P.PlanElements(n, f, i); };
  auto libraryName = [&](int kind) { return names.empty() ? QString() : names[static_cast<size_t>(kind - 1)]; };
  FittingRow row;

  row.width = common::FittingWidthMm(field(1), field(2), field(3), field(4), P.ModuleMm);

  const RowWords& w = Words();
  const int16_t f6 = field(6), h7 = field(7), kind = static_cast<int16_t>(field(5) % 100);
  const int p = f6 % 100;
  if (h7 > 1) {
    row.placement = w.outside;
    row.height = h7;
    row.head = field(8);
    if (p >= 81 && p <= 99) row.name = libraryName(p);
    if (p >= 1 && p <= kPatternSlots) {
      const QString& c = CodeOfPattern()[static_cast<size_t>(p)];
      if (!c.isEmpty() && c != QLatin1String("00000")) {
        if (c[0] == '1') row.accessories = w.screen;
        if (c[1] == '1') row.accessories += w.grille;
        if (c[2] == '1') row.accessories += w.rail;
        const int shutter = c[3].digitValue();
        if (shutter >= 1 && shutter <= 4) row.accessories += w.storm;
        else if (shutter == 5) row.accessories += w.linkedStorm;
        else if (shutter == 6) row.accessories += w.shutterStorm;
        if (c[4] == '9') row.name = w.sideLight;
      }
    }
  } else if (h7 < 0) {
    row.placement = w.inside;
    row.height = common::ToInt16(-int32_t{h7});
    row.head = common::ToInt16(-int32_t{field(8)});
    if (p >= 1 && p <= 80) row.name = libraryName(p);
  } else {
    row.placement = w.unset;
  }

  QString cls;
  switch (kind) {
    case 2: {
      const int panels = (f6 % 10000) / 1000;
      cls = panels >= 0 ? w.panels[panels] : QString::number(panels) + U("枚引違");
      break;
    }
    case 4: cls = f6 / 10000 > 1 ? w.doubleDoor : w.door; break;
    case 5: cls = w.singleSliding; break;
    case 6: cls = w.fixed; break;
    case 7: cls = w.shutter; break;
    case 11: cls = w.folding; break;
    default: break;
  }
  row.kind = (field(5) / 100) % 10 == 3 ? w.bay + cls : cls;
  if (row.name.isEmpty() && h7 != 0) row.name = row.kind;
  return row;
}

QString SizeCellText(float mm, int16_t unit) {
  switch (unit) {
    case 1:
      return mm == 0 ? U("尺") : common::Format(AsShown(mm / 303.0f), QStringLiteral("#0.0")) + U("尺");
    case 2:
      return mm == 0 ? U("ｍ") : common::Format(AsShown(mm / 1000.0f), QStringLiteral("##0.000")) + U("ｍ");
    default:
      return (mm == 0 ? QString() : common::Format(mm, QStringLiteral("##,####"))) + QStringLiteral("mm");
  }
}

QString UnitSign(int16_t unit) {
  return unit == 1 ? U("尺") : unit == 2 ? U("ｍ") : QStringLiteral("mm");
}

float SizeInUnit(float mm, int16_t unit) {
  if (mm == 0) return 0;
  switch (unit) {
    case 1:
      return common::CSng(common::Val(common::Format(AsShown(mm / 303.0f), QStringLiteral("#0.0"))));
    case 2:
      return mm / 1000.0f;
    default:
      return mm;
  }
}

FormHirosu::FormHirosu(PlanProgram& program, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(U("建具設定リスト"));
  setFont(FormFont(PGothic(), 9));
  setFixedSize(Px(kClientWidth), Px(kClientHeight));
  MSFlexGrid1 = new platform::FlexGrid(this);
  MSFlexGrid1->setGeometry(Px(0), Px(120), Px(8535), Px(2655));
  // The platform's P Gothic sets figures wider than the face the columns were measured for:
  // narrowed a little, "1,820mm" fits its column of 800 twips whole.
  QFont gridFont = FormFont(PGothic(), 9);
  gridFont.setStretch(92);
  MSFlexGrid1->setFont(gridFont);
  MSFlexGrid1->SetFormatString(QString(9, QLatin1Char('|')).left(8));
  MSFlexGrid1->SetRows(kDesignRows);
  Command1 = MakeButton(this, "閉じる", 120, 1335);
  Command5 = MakeButton(this, "尺表示", 1920, 1215);
  Command2 = MakeButton(this, "印　　刷", 3600, 1335);
  Command3 = MakeButton(this, "ﾌﾟﾘﾝﾀ選択", 5400, 1215);
  Command4 = MakeButton(this, "ﾌｧｲﾙ出力", 7080, 1335);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  MakePrinter = [this]() -> std::unique_ptr<platform::Printer> {
    return std::make_unique<platform::QtPrinter>(P.MDIHForm().CommonDialog1.PrintTarget());
  };
  FittingSizes.ReDim(0, 2, 0, kDesignRows - 1);
}

void FormHirosu::AppendFittingRow(const FittingRow& row, std::vector<FittingRow>& listed,
                                  platform::TextFileRewrite& out, common::Guard& g) {
  listed.push_back(row);
  g.io([&] {
    out.File().WriteRecord({int32_t{row.floor}, int32_t{row.number}, row.kind, row.placement,
                            row.name, int32_t{row.width}, int32_t{row.height}, int32_t{row.head},
                            row.accessories});
  });
}

void FormHirosu::ShowFittingRows(const std::vector<FittingRow>& listed) {
  platform::FlexGrid& grid = *MSFlexGrid1;
  if (listed.empty()) return;  // the empty rows of the design stay
  // Sized once, the listed rows from row 1 on: a table grown a row at a time re-lays its rows
  // out each time.
  const int first = 1;
  grid.SetRows(first + static_cast<int>(listed.size()));
  for (size_t k = 0; k < listed.size(); ++k) {
    const FittingRow& row = listed[k];
    const QString cells[9] = {QString::number(row.floor), QString::number(row.number), row.kind,
                              row.placement, row.name, SizeText(row.width), SizeText(row.height),
                              SizeText(row.head), row.accessories};
    grid.SetRowTexts(first + static_cast<int>(k), cells, 9);
  }
  grid.SetRow(grid.Rows() - 1);
  grid.SetCol(8);
}

void FormHirosu::Form_Load() {
  // Centred over the main window's outer size.
  if (QWidget* main = P.MainWindow) {
    const QRect outer = main->frameGeometry();
    move(outer.left() + (outer.width() - frameGeometry().width()) / 2,
         outer.top() + (outer.height() - frameGeometry().height()) / 2);
  }
  platform::FlexGrid& grid = *MSFlexGrid1;
  grid.SetFormatString(U("階|No|種類|分類|  名    称|建具巾|建具高|内  法|  付  属  品"));
  for (int c = 0; c < 9; ++c) {
    grid.SetColWidth(c, kColumns[c].width);
    grid.SetColAlignmentCode(c, kColumns[c].align);
  }

  // A fault of the library or of a schedule file is reported (retry, ignore, leave); leaving
  // keeps the rows listed so far and the schedule file as it was.
  common::Guard g = P.MakeGuard();
  std::vector<FittingRow> listed;
  g.run([&] {
    std::vector<QString> names;
    g.io([&] { names = common::ReadFittingNames(common::ProgramFile(P, common::kFittingShapeLibraryFile), common::FittingNameView::Full); });
    for (QString& n : names) n = common::TrimAtNul(n);

    platform::TextFileRewrite out;
    g.io([&] { out.Open(FittingScheduleFile(P)); });
    const int floors = P.BuildingSettings(9);
    for (int f = 1; f <= floors; ++f) {
      int16_t number = 1;
      for (int i = 1; i <= P.PlanElementCount(1, f) - 1; ++i) {
        if (!IsListedFitting(P.PlanElements(5, f, i))) continue;
        FittingRow row = FittingRowOf(P, f, i, names);
        row.floor = static_cast<int16_t>(f);
        row.number = number++;
        AppendFittingRow(row, listed, out, g);
      }
    }
    if (out.IsOpen()) g.io([&] { out.Commit(); });
  });
  ShowFittingRows(listed);

  // The sizes as the cells show them, their digits alone: a size below zero reads as its
  // magnitude, an empty one as 0.
  SizeUnit = 0;
  const int rows = grid.Rows();
  FittingSizes.ReDim(0, 2, 0, rows - 1);
  for (int r = 1; r <= rows - 1 && r <= static_cast<int>(listed.size()); ++r) {
    const FittingRow& row = listed[static_cast<size_t>(r - 1)];
    const int16_t sizes[3] = {row.width, row.height, row.head};
    for (int k = 0; k <= 2; ++k) FittingSizes(k, r - 1) = static_cast<float>(std::abs(int32_t{sizes[k]}));
  }

  if (!g.left()) g.run([&] { BuildRoomAreaSchedule(P, g); });
}

void FormHirosu::Command1_Click() {
  closing_ = true;
  hide();
}

void FormHirosu::Command5_Click() {
  SizeUnit = static_cast<int16_t>((SizeUnit + 1) % 3);
  platform::FlexGrid& grid = *MSFlexGrid1;
  const int n = grid.Rows() - 1;
  for (int r = 1; r <= n; ++r) {
    grid.SetRow(r);
    for (int c = 5; c <= 7; ++c) {
      grid.SetCol(c);
      grid.SetText(SizeCellText(FittingSizes(c - 5, r - 1), SizeUnit));
    }
  }
  static const char* const kNext[3] = {"尺表示", "ｍ表示", "mm表示"};
  Command5->setText(U(kNext[SizeUnit]));
}

void FormHirosu::Command4_Click() {
  platform::CommonDialog& dlg = P.MDIHForm().CommonDialog1;
  dlg.CancelError = true;
  dlg.InitDir = P.Folders(1);
  dlg.DialogTitle = U("ＣＳＶファイル出力");
  dlg.FileName = P.Folders(1) + P.ProjectName + "TG.csv";
  dlg.Filter = U("ＣＳＶファイル  (*.csv)|*.csv");
  try {
    dlg.ShowSave();
  } catch (const platform::RuntimeError& e) {
    if (e.number == platform::kCancelError) return;  // Cancel: nothing written
    throw;
  }

  // Each file is written whole or not at all: a failure reported and left keeps the earlier
  // file as it was.
  common::Guard g = P.MakeGuard();
  g.run([&] {
    platform::FlexGrid& grid = *MSFlexGrid1;
    const QString sign = UnitSign(SizeUnit);
    {
      platform::TextFileRewrite out;
      g.io([&] { out.Open(dlg.FileName); });
      if (!out.IsOpen()) return;
      g.io([&] {
        out.File().WriteRecord({U("階"), QStringLiteral("No"), U("種    類"), U("分類"), U("名    称"),
                                U("建具巾") + sign, U("建具高") + sign, U("内法高") + sign,
                                U("付  属  品")});
      });
      const int n = grid.Rows() - 1;
      for (int r = 1; r <= n; ++r) {
        grid.SetRow(r);
        QString cell[9];
        for (int c : {0, 1, 2, 3, 4, 8}) {
          grid.SetCol(c);
          cell[c] = grid.Text();
        }
        const int32_t floor = common::CInt(common::Val(cell[0]));
        const int32_t number = common::CInt(common::Val(cell[1]));
        g.io([&] {
          out.File().WriteRecord({floor, number, cell[2], cell[3], cell[4],
                                  SizeInUnit(FittingSizes(0, r - 1), SizeUnit),
                                  SizeInUnit(FittingSizes(1, r - 1), SizeUnit),
                                  SizeInUnit(FittingSizes(2, r - 1), SizeUnit), cell[8]});
        });
      }
      g.io([&] { out.Commit(); });
    }

    // The room-area schedule, always beside the project whatever folder was chosen above.
    platform::TextFile in;
    g.io([&] { in.OpenInput(RoomAreaScheduleFile(P)); });
    if (!in.IsOpen()) return;
    platform::TextFileRewrite out;
    g.io([&] { out.Open(dlg.InitDir + P.ProjectName + "RM.csv"); });
    if (!out.IsOpen()) return;
    g.io([&] {
      out.File().WriteRecord({U("種"), U("室名・室番"), U("階"), QString(), U("面積"), U("単位")});
    });
    while (!in.Eof()) {
      int32_t kind = 0, floor = 0;
      QString label, blank, area, unit;
      g.io([&] {
        kind = in.ReadInt16();
        label = in.ReadString();
        floor = in.ReadInt16();
        blank = in.ReadString();
        area = in.ReadString();
        unit = in.ReadString();
      });
      // The area goes on as it came: a number stays a bare number.
      bool isNumber = false;
      const double value = area.toDouble(&isNumber);
      g.io([&] {
        if (isNumber) out.File().WriteRecord({kind, label, floor, blank, value, unit});
        else out.File().WriteRecord({kind, label, floor, blank, area, unit});
      });
    }
    g.io([&] { out.Commit(); });
  });
}

namespace {

// The ten verticals of the table, in full-width characters from its left edge.
constexpr double kRuleColumns[10] = {0, 1.5, 3.5, 10.5, 13.5, 22.5, 28, 33, 38, 51};
constexpr int kCharacterUnits = 4;

// The k rows of the page: a horizontal above the headings, below them and below each row.
void DrawRuledLines(platform::Printer& p, int k, double L, double W) {
  for (int i = 0; i <= k + 1; ++i) p.Line(0, (5 + i) * L, 51 * W, (5 + i) * L);
  for (double x : kRuleColumns) p.Line(x * W, 5 * L, x * W, (k + 6) * L);
}

}  // namespace

void FormHirosu::Command2_Click() {
  P.ui.Beep();
  if (P.ui.MsgBox(U("建具設定リストを印刷しますか。"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1, U("建具設定リストの印刷")) != platform::MsgResult::Yes)
    return;
  ProposePrintFile();
  // No printer chosen and none the system's own: the run asks where to print first (a PDF file,
  // say), as "ﾌﾟﾘﾝﾀ選択" does, and prints there; Cancel ends it.
  if (P.MDIHForm().CommonDialog1.PrinterName.isEmpty() && !P.ui.SystemHasPrinter() &&
      !ChoosePrinter())
    return;
  const platform::Pointer pointer = P.ui.MousePointer();
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  std::unique_ptr<platform::Printer> printer = MakePrinter();
  platform::Printer& p = *printer;
  const int scale = p.ScaleMode();
  // A failure is reported once; the unfinished document is dropped with its printer.
  common::Guard g = P.MakeGuard();
  g.run([&] {
    p.SetScaleMode(kCharacterUnits);
    const double L = p.TextHeight(U("あ")), W = p.TextWidth(U("あ")), H = p.PrintableHeight();
    // At least one row a page: a page too short for the header would otherwise never break.
    const int R = std::max(1, static_cast<int>(std::floor(H / L)) - 9);
    int16_t page = 1;
    int k = 0;
    platform::FlexGrid& grid = *MSFlexGrid1;
    const int rows = grid.Rows();
    const QDate today = platform::SystemDate();
    const QString date = today.toString(QStringLiteral("MM-dd-yyyy"));
    for (int r = 1; r <= rows - 1; ++r) {
      if (k == 0) {
        const double S = p.FontSize();
        p.SetFontSize(2 * S);
        p.Print({U("     <<< 建具設定リスト >>>")});
        p.SetFontSize(S);
        p.EndLine();
        p.EndLine();
        p.Print({U("ﾌｧｲﾙ名["), P.ProjectName, QStringLiteral("] ")});
        p.Tab(90);
        p.Print({date});
        p.EndLine();
        p.Tab(95);
        p.Print({QStringLiteral("Page "), common::Str(int64_t{page}) + QStringLiteral(" ")});
        p.EndLine();
        p.EndLine();
        const std::pair<int, const char*> heads[] = {{1, " 階  No    種    類"}, {26, "分類"},
                                                     {32, " 名    称"}, {54, "建具巾"},
                                                     {66, "建具高"}, {78, "内法高"},
                                                     {94, "付  属  品"}};
        for (const auto& [column, text] : heads) {
          p.Tab(column);
          p.Print({U(text)});
        }
        p.EndLine();
        ++page;
      }
      QString cell[9];
      grid.SetRow(r);
      for (int c = 0; c < 9; ++c) {
        grid.SetCol(c);
        cell[c] = grid.Text();
      }
      p.Print({QStringLiteral("  ") + cell[0].right(1)});
      p.Tab(8 - static_cast<int>(cell[1].size()));
      p.Print({cell[1], QStringLiteral("  ") + cell[2]});
      p.Tab(26);
      p.Print({cell[3]});
      p.Tab(32);
      p.Print({cell[4]});
      for (int c = 5; c <= 7; ++c) {
        p.Tab(60 + 12 * (c - 5) - static_cast<int>(cell[c].size()));
        p.Print({cell[c]});
      }
      p.Tab(90);
      p.Print({cell[8]});
      p.EndLine();
      if (++k == R) {
        DrawRuledLines(p, k, L, W);
        p.NewPage();
        k = 0;
      }
    }
    if (k > 0) DrawRuledLines(p, k, L, W);
    // Printed to a file, the document is stored here: a full disk is answered 再試行 or キャンセル.
    g.io([&] { p.EndDoc(); });
  });
  p.SetScaleMode(scale);
  P.ui.SetMousePointer(pointer);
}

void FormHirosu::Command3_Click() { ChoosePrinter(); }

void FormHirosu::ProposePrintFile() {
  // The list's file beside the project's CSV export: a PDF chosen for another project's list
  // is not this one's.
  P.MDIHForm().CommonDialog1.PrintFileName = P.Folders(1) + P.ProjectName + "TG.pdf";
}

bool FormHirosu::ChoosePrinter() {
  platform::CommonDialog& dlg = P.MDIHForm().CommonDialog1;
  dlg.PrinterDefault = true;
  dlg.Flags = 64;
  dlg.CancelError = true;
  ProposePrintFile();
  try {
    dlg.ShowPrinter();
    return true;
  } catch (const platform::RuntimeError& e) {
    if (e.number == platform::kCancelError) return false;
    P.ui.MsgBox(U("ｴﾗｰ: '") + QString::number(e.number) + U("' - ") + QString::fromUtf8(e.what()) +
                    QStringLiteral("."),
                platform::MsgButtons::OK, platform::MsgIcon::None, 1, U("ｴﾗｰ: ﾌﾟﾘﾝﾀの設定"));
    return false;
  }
}

// The window system's close is ignored: only "閉じる" closes the list.
void FormHirosu::closeEvent(QCloseEvent* e) {
  if (closing_) e->accept();
  else e->ignore();
}

void ShowFittingList(PlanProgram& P) {
  auto form = std::make_unique<FormHirosu>(P, P.MainWindow);
  form->Form_Load();
  P.ui.ShowModal(*form);
}

}  // namespace plan
