// The fitting list "建具設定リスト": its grid and the project's ".S3" byte for byte on a small
// authored plan, the unit switch, the window as the palette opens it, and its file faults.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "common/files/plan_tables.h"
#include "common/files/symbol_library_writer.h"
#include "plan/input/fitting_pickers.h"
#include "plan/input/form_tategu.h"
#include "plan/schedule/form_hirosu.h"
#include "platform/file_faults.h"
#include "platform/flex_grid.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/common_dialog.h"
#include "plan/shell/mdi_h_form.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/schedule/schedule_project_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace {

using ralvik_test::AddColumn;
using ralvik_test::AddElement;
using ralvik_test::AddWall;

QString U(const char* s) { return QString::fromUtf8(s); }

using schedule_test::Bytes;
using schedule_test::Put;

// One row as the grid shows it: the nine cells joined by "|".
struct Want {
  const char* cells;
  const char* line;  // the ".S3" line, UTF-8, without CR LF
};

// F1. Floor 1 holds, besides a wall and a column that take no number:
const Want kF1[] = {
    // a two-panel exterior window of one module, pattern 2 (screen)
    {"1|1|2枚引違|外部|2枚引違|1,820mm|1,800mm|1,800mm|網戸 ",
     "1,1,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,1800,\"網戸 \""},
    // an interior single sliding door on the diagonal (0, 0)-(72, 96): 120 units; kind 5's name
    {"1|2|片引戸|内部|片引戸Ａ|2,275mm|2,000mm|1,800mm|",
     "1,2,\"片引戸\",\"内部\",\"片引戸Ａ\",2275,2000,1800,\"\""},
    // an unset fixed window of 108 units: 1820 / 96 x 108 = 2047.5 -> 2047 (half to even)
    {"1|3|ﾌｨｯｸｽ|未定||2,047mm|mm|mm|", "1,3,\"ﾌｨｯｸｽ\",\"未定\",\"\",2047,0,0,\"\""},
    // an exterior double door, entrance pattern 90: its library name; 36 units -> 682.5 -> 682
    {"1|4|両開ドア|外部|玄関ドア親子|682mm|2,000mm|2,000mm|",
     "1,4,\"両開ドア\",\"外部\",\"玄関ドア親子\",682,2000,2000,\"\""},
    // a door of a bay window, exterior pattern 45: neither name nor accessories
    {"1|5|出窓ドア|外部|出窓ドア|1,820mm|1,800mm|1,800mm|",
     "1,5,\"出窓ドア\",\"外部\",\"出窓ドア\",1820,1800,1800,\"\""},
    // three panels, pattern 28 ("10160")
    {"1|6|3枚引違|外部|3枚引違|1,820mm|1,800mm|1,800mm|網戸 手摺り ｼｬｯﾀｰ雨戸",
     "1,6,\"3枚引違\",\"外部\",\"3枚引違\",1820,1800,1800,\"網戸 手摺り ｼｬｯﾀｰ雨戸\""},
    // pattern 44 ("00009"): the side light's name, no accessories
    {"1|7|ﾌｨｯｸｽ|外部|玄関袖|1,820mm|1,800mm|1,800mm|",
     "1,7,\"ﾌｨｯｸｽ\",\"外部\",\"玄関袖\",1820,1800,1800,\"\""},
    // pattern 14 has no code
    {"1|8|ｼｬｯﾀｰ|外部|ｼｬｯﾀｰ|1,820mm|1,800mm|1,800mm|",
     "1,8,\"ｼｬｯﾀｰ\",\"外部\",\"ｼｬｯﾀｰ\",1820,1800,1800,\"\""},
    // interior pattern 85: no interior name, the class
    {"1|9|折戸|内部|折戸|1,820mm|1,800mm|1,800mm|",
     "1,9,\"折戸\",\"内部\",\"折戸\",1820,1800,1800,\"\""},
    // field 7 = 1: not set, but named by its class
    {"1|10|片引戸|未定|片引戸|1,820mm|mm|mm|", "1,10,\"片引戸\",\"未定\",\"片引戸\",1820,0,0,\"\""},
    // floor 2 numbers from 1 again
    {"2|1|2枚引違|外部|2枚引違|910mm|1,800mm|1,800mm|",
     "2,1,\"2枚引違\",\"外部\",\"2枚引違\",910,1800,1800,\"\""},
};
constexpr int kF1Rows = static_cast<int>(std::size(kF1));

class FittingListTest : public schedule_test::ScheduleProjectTest {
 protected:
  void SetUp() override {
    ScheduleProjectTest::SetUp();
    SetUpProject("F1", 2);
  }
  QString S3() const { return P.Folders(1) + "F1.S3"; }
  QString Library() const { return P.ProgramFolder + "MUTGDAT.X"; }

  // The authored library: names for kinds 5 and 90 only (the others blank), or only 10 records.
  void WriteLibrary(bool whole = true) {
    std::vector<platform::Record> records = common::FittingShapeLibraryRecords(
        {{5, U("片引戸Ａ"), {{0, 0, 10, 10}}}, {90, U("玄関ドア親子"), {{0, 0, 10, 10}}}});
    if (!whole) records.resize(10);
    common::WriteLibraryFile(Library(), records);
  }

  void AddF1() {
    using namespace common;
    AddElement(P, 1, kSlidingDoor, 0, 0, 960, 0, 2002, 1800, 1800);
    AddWall(P, 1, 0, 0, 960, 0);
    AddElement(P, 1, kSingleSlidingDoor, 0, 0, 720, 960, 5, -2000, -1800);
    AddColumn(P, 1, 0, 0);
    AddElement(P, 1, kFixedWindow, 0, 0, 1080, 0, 28, 0, 0);
    AddElement(P, 1, kSwingDoor, 0, 0, 0, 360, 20090, 2000, 2000);
    AddElement(P, 1, 300 + kSwingDoor, 0, 0, 960, 0, 45, 1800, 1800);
    AddElement(P, 1, kSlidingDoor, 0, 0, 960, 0, 3028, 1800, 1800);
    AddElement(P, 1, kFixedWindow, 0, 0, 960, 0, 44, 1800, 1800);
    AddElement(P, 1, kShutter, 0, 0, 960, 0, 14, 1800, 1800);
    AddElement(P, 1, kFoldingDoor, 0, 0, 960, 0, 85, -1800, -1800);
    AddElement(P, 1, kSingleSlidingDoor, 0, 0, 960, 0, 0, 1, 0);
    AddElement(P, 2, kSlidingDoor, 0, 0, 480, 0, 2001, 1800, 1800);
  }

  // The list as "設定リスト" opens it; `act` runs on the open window, which is closed after.
  void Open(const std::function<void(plan::FormHirosu&)>& act) {
    ui.Modal<plan::FormHirosu>([&](plan::FormHirosu& f) {
      act(f);
      f.Command1_Click();
    });
    plan::ShowFittingList(P);
  }

  static QString Row(const plan::FormHirosu& f, int r) {
    QStringList cells;
    for (int c = 0; c < 9; ++c) cells << f.MSFlexGrid1->TextMatrix(r, c);
    return cells.join('|');
  }
  static QStringList Grid(const plan::FormHirosu& f) {
    QStringList rows;
    for (int r = 0; r < f.MSFlexGrid1->Rows(); ++r) rows << Row(f, r);
    return rows;
  }
  static QByteArray WantS3(int n = kF1Rows) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += QByteArray::fromStdString(platform::ToCp932(U(kF1[i].line))) + "\r\n";
    return b;
  }
};

TEST_F(FittingListTest, F1GivesItsRowsAndScheduleByteForByte) {
  WriteLibrary();
  AddF1();
  QStringList first;
  Open([&](plan::FormHirosu& f) {
    first = Grid(f);
    EXPECT_EQ(f.SizeUnit, 0);
    EXPECT_EQ(f.MSFlexGrid1->Rows(), kF1Rows + 1);
    // width, height, head of row 1 and of the unset row 3; the last index belongs to no row
    EXPECT_EQ(f.FittingSizes(0, 0), 1820.0f);
    EXPECT_EQ(f.FittingSizes(2, 0), 1800.0f);
    EXPECT_EQ(f.FittingSizes(0, 2), 2047.0f);
    EXPECT_EQ(f.FittingSizes(1, 2), 0.0f);
    EXPECT_EQ(f.FittingSizes.UBound(2), kF1Rows);
    EXPECT_EQ(f.FittingSizes(0, kF1Rows), 0.0f);
  });
  ASSERT_EQ(first.size(), kF1Rows + 1);
  EXPECT_EQ(first[0], U("階|No|種類|分類|  名    称|建具巾|建具高|内  法|  付  属  品"));
  for (int i = 0; i < kF1Rows; ++i) EXPECT_EQ(first[i + 1], U(kF1[i].cells)) << "row " << i + 1;
  EXPECT_EQ(Bytes(S3()), WantS3());
  EXPECT_TRUE(QFile::exists(P.Folders(1) + "F1.S4"));

  // A second opening lists the same and writes the same.
  Open([&](plan::FormHirosu& f) { EXPECT_EQ(Grid(f), first); });
  EXPECT_EQ(Bytes(S3()), WantS3());
  EXPECT_EQ(QDir(P.Folders(1)).entryList({"*.tmp"}, QDir::Files).size(), 0);
}

TEST_F(FittingListTest, WithoutAWholeLibraryEveryNameIsTheClass) {
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "10 records" : "no library");
    if (present) WriteLibrary(false);
    ASSERT_EQ(QFile::exists(Library()), present);
    if (!present) AddF1();
    Open([&](plan::FormHirosu& f) {
      EXPECT_EQ(Row(f, 2), U("1|2|片引戸|内部|片引戸|2,275mm|2,000mm|1,800mm|"));
      EXPECT_EQ(Row(f, 4), U("1|4|両開ドア|外部|両開ドア|682mm|2,000mm|2,000mm|"));
      EXPECT_EQ(Row(f, 3), U(kF1[2].cells));
    });
    EXPECT_EQ(QFile::exists(Library()), present);  // reading never makes the file
  }
}

TEST_F(FittingListTest, AnEmptyPlanKeepsTheDesignedRowsAndGetsBareSigns) {
  Put(S3(), "old\r\n");
  Open([&](plan::FormHirosu& f) {
    ASSERT_EQ(f.MSFlexGrid1->Rows(), 16);
    EXPECT_EQ(f.FittingSizes.UBound(2), 15);
    for (int i = 0; i <= 15; ++i)
      for (int k = 0; k <= 2; ++k) EXPECT_EQ(f.FittingSizes(k, i), 0.0f);
    EXPECT_EQ(Row(f, 15), QString(8, '|'));
    for (const char* sign : {"尺", "ｍ", "mm"}) {
      f.Command5_Click();
      for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(Row(f, r), "|||||" + U(sign) + "|" + U(sign) + "|" + U(sign) + "|") << sign << r;
    }
  });
  EXPECT_EQ(Bytes(S3()), QByteArray());
}

TEST_F(FittingListTest, SizesInTheThreeUnits) {
  struct Case {
    float mm;
    const char *inMm, *inShaku, *inM;
  };
  const Case cases[] = {{150, "150mm", "0.5尺", "0.150ｍ"},
                        {12000, "12,000mm", "39.6尺", "12.000ｍ"},
                        {2000, "2,000mm", "6.6尺", "2.000ｍ"},
                        {15, "15mm", "0.0尺", "0.015ｍ"},
                        {780, "780mm", "2.6尺", "0.780ｍ"},
                        {0, "mm", "尺", "ｍ"}};
  for (const Case& c : cases) {
    EXPECT_EQ(plan::SizeCellText(c.mm, 0), U(c.inMm)) << c.mm;
    EXPECT_EQ(plan::SizeCellText(c.mm, 1), U(c.inShaku)) << c.mm;
    EXPECT_EQ(plan::SizeCellText(c.mm, 2), U(c.inM)) << c.mm;
  }
}

TEST_F(FittingListTest, TheUnitButtonCyclesAndComesBackToTheLoadsTexts) {
  WriteLibrary();
  AddF1();
  Open([&](plan::FormHirosu& f) {
    const QStringList loaded = Grid(f);
    EXPECT_EQ(f.Command5->text(), U("尺表示"));
    f.Command5_Click();
    EXPECT_EQ(f.Command5->text(), U("ｍ表示"));
    EXPECT_EQ(f.SizeUnit, 1);
    EXPECT_EQ(Row(f, 1), U("1|1|2枚引違|外部|2枚引違|6.0尺|5.9尺|5.9尺|網戸 "));
    EXPECT_EQ(Row(f, 3), U("1|3|ﾌｨｯｸｽ|未定||6.8尺|尺|尺|"));
    f.Command5_Click();
    EXPECT_EQ(f.Command5->text(), U("mm表示"));
    EXPECT_EQ(Row(f, 1), U("1|1|2枚引違|外部|2枚引違|1.820ｍ|1.800ｍ|1.800ｍ|網戸 "));
    f.Command5_Click();
    EXPECT_EQ(f.Command5->text(), U("尺表示"));
    EXPECT_EQ(f.SizeUnit, 0);
    EXPECT_EQ(Grid(f), loaded);
    EXPECT_EQ(Bytes(S3()), WantS3());
  });
}

TEST_F(FittingListTest, ThePaletteOpensTheListModalAndCentred) {
  WriteLibrary();
  M().Fmenu22_Click();
  ASSERT_EQ(P.DrawingMode, plan::kModeFittings);
  AddF1();
  ui.Modal<plan::FormHirosu>([&](plan::FormHirosu& f) {
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), U("建具設定リスト"));
    EXPECT_EQ(f.size(), QSize(570, 228));
    const QRect outer = P.MainWindow->frameGeometry();
    EXPECT_NEAR(f.frameGeometry().center().x(), outer.center().x(), 2);
    EXPECT_NEAR(f.frameGeometry().center().y(), outer.center().y(), 2);
    QStringList captions;
    for (QPushButton* b : {f.Command1, f.Command5, f.Command2, f.Command3, f.Command4}) captions << b->text();
    EXPECT_EQ(captions.join('/'), U("閉じる/尺表示/印　　刷/ﾌﾟﾘﾝﾀ選択/ﾌｧｲﾙ出力"));
    // The window system's close does nothing; only "閉じる" closes.
    f.close();
    EXPECT_TRUE(f.isVisible());
    f.grab().save(QStringLiteral("/tmp/fitlist-form-hirosu.png"));
    f.Command1_Click();
    EXPECT_FALSE(f.isVisible());
  });
  P.FormTategu().Command1_Click();
  EXPECT_EQ(ui.modals(), QStringList{"plan::FormHirosu"});
  EXPECT_EQ(Bytes(S3()), WantS3());
}

TEST_F(FittingListTest, AScheduleWriteFaultAnsweredCancelKeepsTheOldFile) {
  WriteLibrary();
  AddF1();
  const QByteArray old = "old\r\n";
  Put(S3(), old);
  platform::FileFaults faults;
  faults.FailTextWrite(3, platform::err::DiskFull);
  ui.Answer(platform::MsgResult::Cancel);
  Open([&](plan::FormHirosu& f) {
    // the rows listed up to the fault
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 4);
    EXPECT_EQ(Row(f, 3), U(kF1[2].cells));
  });
  EXPECT_EQ(Bytes(S3()), old);
  EXPECT_EQ(QDir(P.Folders(1)).entryList(QDir::Files), QStringList{"F1.S3"});  // no copy, no .S4
}

TEST_F(FittingListTest, AFittingBeyondSixteenBitsIsReportedAndTheListOpens) {
  AddElement(P, 1, common::kSlidingDoor, 0, 0, 960, 0, 2002, 1800, 1800);
  AddElement(P, 1, common::kSlidingDoor, 0, 0, 17410, 0, 2002, 1800, 1800);  // 1741 units: 33 m
  ui.Answer(platform::MsgResult::OK, U("データに間違いがあります。データの内容を確認して下さい。\r\nエラーコード =  6"));
  Open([&](plan::FormHirosu& f) { EXPECT_EQ(f.MSFlexGrid1->Rows(), 2); });
  EXPECT_EQ(Bytes(S3()), "<missing>");
}

// ---- "ﾌｧｲﾙ出力" ----

QByteArray Sj(const QString& s) { return QByteArray::fromStdString(platform::ToCp932(s)); }

TEST(FittingExport, SizesAsTheExportWritesThem) {
  struct Case {
    float mm;
    const char *inMm, *inShaku, *inM;
  };
  const Case cases[] = {{780, "780", "2.6", ".78"},  {2000, "2000", "6.6", "2"},
                        {1820, "1820", "6", "1.82"}, {15, "15", "0", ".015"},
                        {0, "0", "0", "0"},          {1800, "1800", "5.9", "1.8"}};
  for (const Case& c : cases) {
    const char* want[3] = {c.inMm, c.inShaku, c.inM};
    for (int16_t unit = 0; unit <= 2; ++unit)
      EXPECT_EQ(platform::TextFile::FieldText(plan::SizeInUnit(c.mm, unit)), want[unit])
          << c.mm << " in unit " << unit;
  }
}

class FittingExportTest : public FittingListTest {
 protected:
  QString TG() const { return P.Folders(1) + "F1TG.csv"; }
  QString RM() const { return P.Folders(1) + "F1RM.csv"; }
  QString S4() const { return P.Folders(1) + "F1.S4"; }
  static QByteArray Heading(const char* sign) {
    return Sj(U("\"階\",\"No\",\"種    類\",\"分類\",\"名    称\",\"建具巾%1\",\"建具高%1\",\"内法高%1\",\"付  属  品\"")
                  .arg(U(sign))) + "\r\n";
  }
  static QByteArray RmHeading() {
    return Sj(U("\"種\",\"室名・室番\",\"階\",\"\",\"面積\",\"単位\"")) + "\r\n";
  }
};

TEST_F(FittingExportTest, F1In尺AndTheRoomScheduleBesideTheProject) {
  WriteLibrary();
  AddF1();
  ralvik_test::AddRoom(P, 1, 3, 0, 0, 4800, 2880);
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/OUT"));
  const QString chosen = dir.path() + "/OUT/list.csv";
  QByteArray s3, s4;
  Open([&](plan::FormHirosu& f) {
    s3 = Bytes(S3());
    s4 = Bytes(S4());
    f.Command5_Click();
    ui.Save(chosen);
    f.Command4_Click();
    EXPECT_EQ(f.SizeUnit, 1);
    EXPECT_EQ(Row(f, 1), U("1|1|2枚引違|外部|2枚引違|6.0尺|5.9尺|5.9尺|網戸 "));
  });
  ASSERT_EQ(ui.saves().size(), 1);
  EXPECT_EQ(ui.saves()[0], U("ＣＳＶファイル出力|") + P.Folders(1) + "|" + TG() + U("|ＣＳＶファイル  (*.csv)|*.csv"));
  const QByteArray tg = Bytes(chosen);
  EXPECT_TRUE(tg.startsWith(Heading("尺") + Sj(U("1,1,\"2枚引違\",\"外部\",\"2枚引違\",6,5.9,5.9,\"網戸 \"\r\n"))));
  EXPECT_TRUE(tg.contains(Sj(U("1,3,\"ﾌｨｯｸｽ\",\"未定\",\"\",6.8,0,0,\"\"\r\n"))));
  EXPECT_EQ(tg.count("\r\n"), 1 + kF1Rows);
  ASSERT_FALSE(s4.isEmpty());
  EXPECT_EQ(Bytes(RM()), RmHeading() + s4);  // in the data folder, not beside list.csv
  EXPECT_FALSE(QFile::exists(dir.path() + "/OUT/F1RM.csv"));
  EXPECT_FALSE(QFile::exists(TG()));
  EXPECT_EQ(Bytes(S3()), s3);
  EXPECT_EQ(Bytes(S4()), s4);
}

TEST_F(FittingExportTest, AnEmptyPlanInMetresAndASecondExportReplacesBoth) {
  Open([&](plan::FormHirosu& f) {
    f.Command5_Click();
    f.Command5_Click();
    for (int i = 0; i < 2; ++i) {
      ui.Save(TG());
      f.Command4_Click();
    }
  });
  QByteArray want = Heading("ｍ");
  for (int i = 0; i < 15; ++i) want += "0,0,\"\",\"\",\"\",0,0,0,\"\"\r\n";
  EXPECT_EQ(Bytes(TG()), want);
  EXPECT_EQ(Bytes(RM()), RmHeading());  // the empty plan's ".S4" is empty
}

TEST_F(FittingExportTest, CancelWritesNothing) {
  AddF1();
  Open([&](plan::FormHirosu& f) {
    ui.Save(QString());
    f.Command4_Click();
  });
  EXPECT_FALSE(QFile::exists(TG()));
  EXPECT_FALSE(QFile::exists(RM()));
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(FittingExportTest, TheRoomPathChosenForTheListHoldsTheRoomsOnly) {
  Open([&](plan::FormHirosu& f) {
    ui.Save(RM());
    f.Command4_Click();
  });
  EXPECT_EQ(Bytes(RM()), RmHeading());
}

TEST_F(FittingExportTest, AMissingRoomScheduleIsReportedAndKeepsTheOldRoomFile) {
  AddF1();
  Put(RM(), "old\r\n");
  Open([&](plan::FormHirosu& f) {
    QFile::remove(S4());
    ui.Save(TG());
    ui.Answer(platform::MsgResult::OK);
    f.Command4_Click();
  });
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].prompt.startsWith(U("ファイルまたはプログラムが見つかりません。")));
  EXPECT_EQ(Bytes(TG()).count("\r\n"), 1 + kF1Rows);  // the list is whole
  EXPECT_EQ(Bytes(RM()), "old\r\n");
}

TEST_F(FittingExportTest, AWriteFaultKeepsBothEarlierFiles) {
  AddF1();
  Put(TG(), "old list\r\n");
  Put(RM(), "old rooms\r\n");
  Open([&](plan::FormHirosu& f) {
    platform::FileFaults faults;
    faults.FailTextWrite(3, platform::err::DiskFull);
    ui.Save(TG());
    ui.Answer(platform::MsgResult::Cancel);
    f.Command4_Click();
  });
  EXPECT_EQ(Bytes(TG()), "old list\r\n");
  EXPECT_EQ(Bytes(RM()), "old rooms\r\n");
  EXPECT_EQ(QDir(P.Folders(1)).entryList({"*.tmp"}, QDir::Files).size(), 0);
}

// A full disk on the first, a middle or the last line of either file, or on putting either in
// place, answered "キャンセル" or "再試行" (the space freed): each file is the old one or the whole
// new one, never a mix. "キャンセル" ends the export where it stands: the list written before a
// fault of the room file stays whole, the room file is not begun after a fault of the list.
TEST_F(FittingExportTest, AFaultOnAnyLineLeavesEachFileOldOrWholeNew) {
  WriteLibrary();
  AddF1();
  ralvik_test::AddRoom(P, 1, 3, 0, 0, 4800, 2880);
  ralvik_test::AddRoom(P, 2, 3, 0, 0, 2880, 2880);
  QByteArray newTG, newRM;
  Open([&](plan::FormHirosu& f) {
    ui.Save(TG());
    f.Command4_Click();
    newTG = Bytes(TG());
    newRM = Bytes(RM());
  });
  const int tg = static_cast<int>(newTG.count("\r\n")), rm = static_cast<int>(newRM.count("\r\n"));
  ASSERT_EQ(tg, 1 + kF1Rows);
  ASSERT_GE(rm, 4);
  struct Fault {
    const char* where;
    int line;     // the text write that fails (from 1), or 0
    int replace;  // the replacing step that fails (1 the list, 2 the room file), or 0
    bool roomFile;
  };
  const Fault faults[] = {{"the list's heading", 1, 0, false},
                          {"a middle line of the list", 1 + tg / 2, 0, false},
                          {"the list's last line", tg, 0, false},
                          {"putting the list in place", 0, 1, false},
                          {"the room file's heading", tg + 1, 0, true},
                          {"a middle line of the room file", tg + 1 + rm / 2, 0, true},
                          {"the room file's last line", tg + rm, 0, true},
                          {"putting the room file in place", 0, 2, true}};
  for (const Fault& fault : faults) {
    for (platform::MsgResult answer : {platform::MsgResult::Cancel, platform::MsgResult::Retry}) {
      SCOPED_TRACE(std::string(fault.where) + (answer == platform::MsgResult::Retry ? ", retry" : ", cancel"));
      Put(TG(), "old list\r\n");
      Put(RM(), "old rooms\r\n");
      Open([&](plan::FormHirosu& f) {
        platform::FileFaults disk;
        if (fault.line > 0) disk.FailTextWrite(fault.line, platform::err::DiskFull);
        if (fault.replace > 0) disk.FailReplace(fault.replace, platform::err::DiskFull);
        ui.Save(TG());
        ui.Answer(answer, U("ディスクの空き容量が不足しています｡\r\n"), U("エラー確認"));
        f.Command4_Click();
        ui.ExpectScriptUsedUp();
        EXPECT_EQ(disk.Raised(), 1);
      });
      const bool retried = answer == platform::MsgResult::Retry;
      EXPECT_EQ(Bytes(TG()), retried || fault.roomFile ? newTG : QByteArray("old list\r\n"));
      EXPECT_EQ(Bytes(RM()), retried ? newRM : QByteArray("old rooms\r\n"));
      EXPECT_EQ(QDir(P.Folders(1)).entryList({"*.tmp"}, QDir::Files).size(), 0);
    }
  }
}

// ---- "印　　刷" and "ﾌﾟﾘﾝﾀ選択" ----

class FittingPrintTest : public FittingListTest {
 protected:
  // n exterior two-panel windows of one module on floor 1.
  void AddWindows(int n) {
    for (int i = 0; i < n; ++i) AddElement(P, 1, common::kSlidingDoor, 0, 0, 960, 0, 2002, 1800, 1800);
  }
  // Prints the open list on a recording printer of printable height h, answering `answer`.
  platform::RecordingPrinter* Print(plan::FormHirosu& f, double h,
                                    platform::MsgResult answer = platform::MsgResult::Yes) {
    made = nullptr;
    f.MakePrinter = [&, h]() {
      auto p = std::make_unique<Keeper>(kept);
      p->height = h;
      p->SetFontSize(10);
      made = p.get();
      return std::unique_ptr<platform::Printer>(std::move(p));
    };
    ui.Answer(answer, U("建具設定リストを印刷しますか。"), U("建具設定リストの印刷"));
    f.Command2_Click();
    return made ? &kept : nullptr;
  }
  // A recording printer whose record outlives the run: copied into `out` as it ends.
  struct Keeper : platform::RecordingPrinter {
    explicit Keeper(platform::RecordingPrinter& o) : out(o) {}
    ~Keeper() override {
      out.texts = texts;
      out.rules = rules;
      out.docs = docs;
      out.SetFontSize(FontSize());
      out.SetScaleMode(ScaleMode());
    }
    platform::RecordingPrinter& out;
  };
  static std::vector<platform::RecordingPrinter::Text> On(const platform::RecordingPrinter& p,
                                                          int page, double line) {
    std::vector<platform::RecordingPrinter::Text> t;
    for (const auto& x : p.texts)
      if (x.page == page && x.line == line) t.push_back(x);
    return t;
  }
  static int Pages(const platform::RecordingPrinter& p) {
    int n = 0;
    for (const auto& x : p.texts) n = std::max(n, x.page);
    return n;
  }
  // Qt dates a document to the second; everything else is the same from one run to the next.
  static QByteArray Undated(QByteArray b) {
    const qsizetype at = b.indexOf("/CreationDate (");
    if (at >= 0) b.replace(at, b.indexOf(')', at) - at, "/CreationDate (-");
    return b;
  }
  platform::RecordingPrinter kept;
  platform::RecordingPrinter* made = nullptr;
};

TEST_F(FittingPrintTest, NoPrintsNothingAndLeavesThePointer) {
  AddWindows(1);
  Open([&](plan::FormHirosu& f) {
    EXPECT_EQ(Print(f, 60, platform::MsgResult::No), nullptr);
  });
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
}

TEST_F(FittingPrintTest, PagesOfRRowsEachWithItsHeader) {
  platform::SystemDateOverride date(QDate(2026, 3, 7));
  struct Case {
    double h;
    int rows, pages;
  };
  // H = 60: R = 51. H = 9: R would be 0; at least one row a page.
  const Case cases[] = {{60, 51, 1}, {60, 52, 2}, {60, 103, 3}, {9, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "H " << c.h << ", " << c.rows << " rows");
    common::ResetPlanCounts(P);
    AddWindows(c.rows);
    Open([&](plan::FormHirosu& f) {
      ASSERT_NE(Print(f, c.h), nullptr);
      EXPECT_EQ(f.MSFlexGrid1->Row(), c.rows);
      EXPECT_EQ(f.MSFlexGrid1->Col(), 8);
    });
    EXPECT_EQ(kept.docs, 1);
    EXPECT_EQ(Pages(kept), c.pages);  // no empty page after a full last one
    EXPECT_EQ(kept.FontSize(), 10);
    EXPECT_EQ(kept.ScaleMode(), 1);
    EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
    const auto title = On(kept, c.pages, 0);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].size, 20);
    const auto pageLine = On(kept, c.pages, 3);
    ASSERT_EQ(pageLine.size(), 2u);
    EXPECT_EQ(pageLine[0].column, 95);
    EXPECT_EQ(pageLine[1].text, " " + QString::number(c.pages) + " ");
    const auto file = On(kept, 1, 2);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[1].text, QStringLiteral("F1"));
    EXPECT_EQ(file[3].column, 90);
    EXPECT_EQ(file[3].text, QStringLiteral("03-07-2026"));
  }
}

TEST_F(FittingPrintTest, RowPlacesAndRuledLines) {
  AddWindows(52);  // H 60: page 2 holds one row
  Open([&](plan::FormHirosu& f) {
    ASSERT_NE(Print(f, 60), nullptr);
    f.Command5_Click();
    ASSERT_NE(Print(f, 60), nullptr);
    const auto row = On(kept, 1, 6);
    ASSERT_GE(row.size(), 6u);
    EXPECT_EQ(row[5].text, U("6.0尺"));
    EXPECT_EQ(row[5].column, 56);
  });
  // the mm print was replaced by the 尺 one in `kept`; print mm again for its places
  Open([&](plan::FormHirosu& f) { ASSERT_NE(Print(f, 60), nullptr); });
  const auto row = On(kept, 1, 6);
  QStringList placed;
  for (const auto& t : row) placed << QString::number(t.column) + ":" + t.text;
  EXPECT_EQ(placed.join(' '), U("1:  1 7:1 8:  2枚引違 26:外部 32:2枚引違 53:1,820mm 65:1,800mm "
                                "77:1,800mm 90:網戸 "));
  const auto heads = On(kept, 1, 5);
  ASSERT_EQ(heads.size(), 7u);
  EXPECT_EQ(heads[6].column, 94);
  // page 2: three horizontals, ten verticals from 5 L to 7 L at the full-width multiples
  std::vector<double> hs, vs;
  for (const auto& r : kept.rules) {
    if (r.page != 2) continue;
    if (r.y1 == r.y2) {
      hs.push_back(r.y1);
      EXPECT_EQ(r.x2, 51 * 2.25);
    } else {
      vs.push_back(r.x1 / 2.25);
      EXPECT_EQ(r.y1, 5);
      EXPECT_EQ(r.y2, 7);
    }
  }
  EXPECT_EQ(hs, (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(vs, (std::vector<double>{0, 1.5, 3.5, 10.5, 13.5, 22.5, 28, 33, 38, 51}));
}

TEST_F(FittingPrintTest, AnEmptyPlanPrintsFifteenRuledRows) {
  Open([&](plan::FormHirosu& f) { ASSERT_NE(Print(f, 60), nullptr); });
  EXPECT_EQ(Pages(kept), 1);
  int horizontals = 0;
  for (const auto& r : kept.rules) horizontals += r.y1 == r.y2;
  EXPECT_EQ(horizontals, 17);
}

TEST_F(FittingPrintTest, ThePrinterChoice) {
  Open([&](plan::FormHirosu& f) {
    platform::CommonDialog& dlg = P.MDIHForm().CommonDialog1;
    ui.ChoosePrinterAnswer(std::nullopt);
    f.Command3_Click();
    EXPECT_TRUE(dlg.PrinterDefault);
    EXPECT_EQ(dlg.Flags, 64);
    EXPECT_TRUE(dlg.CancelError);
    EXPECT_EQ(dlg.PrinterName, QString());
    const QString pdf = dir.path() + "/list.pdf";
    ui.ChoosePrinterAnswer("pdf:" + pdf);
    f.Command3_Click();
    EXPECT_EQ(dlg.PrinterName, "pdf:" + pdf);
    // the chosen printer receives the next run: the form's own printer, a PDF file
    ui.Answer(platform::MsgResult::Yes);
    f.Command2_Click();
    EXPECT_TRUE(QFile::exists(pdf));
  });
  EXPECT_TRUE(ui.boxes().size() == 1u);
  EXPECT_EQ(ui.printerDialogs(), 2);
  // Printing to a file proposes the project's folder and name.
  EXPECT_EQ(ui.printFiles(), QStringList(2, P.Folders(1) + "F1TG.pdf"));
}

// "印　　刷" with no printer chosen: where the system has no printer of its own the run asks
// for one first, as "ﾌﾟﾘﾝﾀ選択" does, and prints on the choice; Cancel there prints nothing.
// A printer of the system's, or one chosen before, is printed on without a question.
TEST_F(FittingPrintTest, WithNoPrinterAtAllThePrintAsksForOneFirst) {
  const QString pdf = "pdf:" + dir.path() + "/list.pdf";
  struct Case {
    const char* name;
    bool systemPrinter;
    QString chosenBefore;
    std::optional<QString> answer;  // the printer dialog's, when it opens
    bool dialog, printed;
  };
  const Case cases[] = {
      {"none at all, a PDF file chosen", false, QString(), pdf, true, true},
      {"none at all, the dialog cancelled", false, QString(), std::nullopt, true, false},
      {"the system's default printer", true, QString(), std::nullopt, false, true},
      {"a PDF file chosen before", false, pdf, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.SetSystemHasPrinter(c.systemPrinter);
    platform::CommonDialog& dlg = P.MDIHForm().CommonDialog1;
    dlg.PrinterName = c.chosenBefore;
    const int dialogs = ui.printerDialogs();
    const size_t boxes = ui.boxes().size();
    QString printedOn = QStringLiteral("nothing");
    Open([&](plan::FormHirosu& f) {
      f.MakePrinter = [&]() {
        printedOn = dlg.PrinterName;
        return std::unique_ptr<platform::Printer>(std::make_unique<platform::RecordingPrinter>());
      };
      ui.Answer(platform::MsgResult::Yes, U("建具設定リストを印刷しますか。"));
      if (c.dialog) ui.ChoosePrinterAnswer(c.answer);
      f.Command2_Click();
      ui.ExpectScriptUsedUp();
    });
    EXPECT_EQ(ui.printerDialogs() - dialogs, c.dialog ? 1 : 0);
    EXPECT_EQ(printedOn, c.printed ? c.answer.value_or(c.chosenBefore) : QStringLiteral("nothing"));
    EXPECT_EQ(ui.boxes().size(), boxes + 1) << "the question alone";
    EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
  }
}

// The same road to a real document: PDF chosen in the dialog the print opens, the page is
// written there, and the next print goes there without asking.
TEST_F(FittingPrintTest, WithNoPrinterAtAllThePageGoesToThePdfChosen) {
  AddF1();
  ui.SetSystemHasPrinter(false);
  const QString pdf = dir.path() + "/list.pdf";
  Open([&](plan::FormHirosu& f) {
    ui.Answer(platform::MsgResult::Yes, U("建具設定リストを印刷しますか。"));
    ui.ChoosePrinterAnswer("pdf:" + pdf);
    f.Command2_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(Bytes(pdf).startsWith("%PDF-"));
    EXPECT_EQ(Bytes(pdf).count("/Type /Page\n") + Bytes(pdf).count("/Type /Page\r"), 1);
    QFile::remove(pdf);
    ui.Answer(platform::MsgResult::Yes);
    f.Command2_Click();
    EXPECT_TRUE(QFile::exists(pdf));
  });
  EXPECT_EQ(ui.printerDialogs(), 1);
  EXPECT_EQ(ui.printFiles(), QStringList(P.Folders(1) + "F1TG.pdf"));
  EXPECT_EQ(P.MDIHForm().CommonDialog1.PrinterName, "pdf:" + pdf);
}

TEST_F(FittingPrintTest, F1ToAPdfFile) {
  WriteLibrary();
  AddF1();
  AddWindows(40);
  const QString pdf = QStringLiteral("/tmp/fitlist-F1.pdf");
  QFile::remove(pdf);
  int perPage = 0;
  Open([&](plan::FormHirosu& f) {
    f.MakePrinter = [&]() {
      auto p = std::make_unique<platform::QtPrinter>(QString(), pdf);
      perPage = static_cast<int>(std::floor(p->PrintableHeight() / p->TextHeight(U("あ")))) - 9;
      return std::unique_ptr<platform::Printer>(std::move(p));
    };
    ui.Answer(platform::MsgResult::Yes);
    f.Command2_Click();
  });
  ASSERT_GT(perPage, 0);
  const QByteArray bytes = Bytes(pdf);
  const int pages = static_cast<int>(bytes.count("/Type /Page\n")) + static_cast<int>(bytes.count("/Type /Page\r"));
  const int rows = kF1Rows + 40;
  EXPECT_EQ(pages, (rows + perPage - 1) / perPage) << "R " << perPage;
}

// Printed to the proposed file on a full disk: the first, a middle or the putting in place of
// the document's writes refused, answered "キャンセル" or "再試行" (the space freed). The file is
// the old one byte for byte or the whole new document, never a cut one, and no copy is left.
TEST_F(FittingPrintTest, APdfFileOnAFullDiskIsTheOldOneOrWhole) {
  AddF1();
  AddWindows(40);
  const QString pdf = P.Folders(1) + "F1TG.pdf";
  P.MDIHForm().CommonDialog1.PrinterName = "pdf:" + pdf;
  int writes = 0;
  Open([&](plan::FormHirosu& f) {
    platform::FileFaults counter;
    ui.Answer(platform::MsgResult::Yes);
    f.Command2_Click();
    writes = counter.RecordWrites();
  });
  const QByteArray whole = Bytes(pdf);
  ASSERT_TRUE(whole.startsWith("%PDF-"));
  ASSERT_TRUE(whole.trimmed().endsWith("%%EOF"));
  ASSERT_GE(writes, 3);  // a middle write is neither the first nor the last
  const QByteArray old = "%PDF-1.4 the list printed before\n%%EOF\n";
  struct Fault {
    const char* where;
    int write;    // the write that fails (from 1), or 0
    int replace;  // 1: putting the document in place fails
  };
  const Fault faults[] = {{"the first write", 1, 0}, {"a middle write", writes / 2 + 1, 0},
                          {"putting it in place", 0, 1}};
  for (const Fault& fault : faults) {
    for (platform::MsgResult answer : {platform::MsgResult::Cancel, platform::MsgResult::Retry}) {
      const bool retried = answer == platform::MsgResult::Retry;
      SCOPED_TRACE(std::string(fault.where) + (retried ? ", retry" : ", cancel"));
      Put(pdf, old);
      QStringList before;
      Open([&](plan::FormHirosu& f) {
        before = QDir(P.Folders(1)).entryList(QDir::Files);
        platform::FileFaults disk;
        if (fault.write > 0) disk.FailRecordWrite(fault.write, platform::err::DiskFull);
        if (fault.replace > 0) disk.FailReplace(fault.replace, platform::err::DiskFull);
        ui.Answer(platform::MsgResult::Yes, U("建具設定リストを印刷しますか。"));
        ui.Answer(answer, U("ディスクの空き容量が不足しています｡\r\n"), U("エラー確認"));
        f.Command2_Click();
        ui.ExpectScriptUsedUp();
        EXPECT_EQ(disk.Raised(), 1);
      });
      if (retried) EXPECT_EQ(Undated(Bytes(pdf)), Undated(whole));
      else EXPECT_EQ(Bytes(pdf), old);
      EXPECT_EQ(QDir(P.Folders(1)).entryList(QDir::Files), before);
      EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
    }
  }
}

// A PDF file chosen for one project's list belongs to that list. Project F1 chooses one in
// "ﾌﾟﾘﾝﾀ選択" (the file box offering F1's own file) and prints; project G2's list, printed
// after it with no new choice, goes to G2's own file beside it, the same document G2 prints
// anywhere, and F1's file stays byte for byte; G2's printer dialog offers G2's file; F1 prints
// to its choice again. The choice: the file proposed, or another name.
TEST_F(FittingPrintTest, APdfChosenForOneProjectsListIsNotTheNextProjectsFile) {
  const QString f1Own = P.Folders(1) + "F1TG.pdf", g2Own = P.Folders(1) + "G2TG.pdf";
  const auto asF1 = [&] {
    SetUpProject("F1", 2);
    AddF1();
  };
  const auto asG2 = [&] {
    SetUpProject("G2", 1);
    AddWindows(40);
  };
  const auto print = [&] {
    Open([&](plan::FormHirosu& f) {
      ui.Answer(platform::MsgResult::Yes, U("建具設定リストを印刷しますか。"));
      f.Command2_Click();
      ui.ExpectScriptUsedUp();
    });
  };
  // G2's list as a document of its own, printed straight to a file.
  asG2();
  const QString alone = dir.path() + "/g2-alone.pdf";
  Open([&](plan::FormHirosu& f) {
    f.MakePrinter = [&] {
      return std::unique_ptr<platform::Printer>(std::make_unique<platform::QtPrinter>(QString(), alone));
    };
    ui.Answer(platform::MsgResult::Yes);
    f.Command2_Click();
  });
  ASSERT_TRUE(Bytes(alone).startsWith("%PDF-"));

  struct Case {
    const char* name;
    QString chosen;
  };
  const Case cases[] = {{"the file proposed", f1Own}, {"another name", dir.path() + "/mine.pdf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& file : {f1Own, g2Own, c.chosen}) QFile::remove(file);
    P.MDIHForm().CommonDialog1.PrinterName.clear();
    const int dialogs = ui.printerDialogs();

    asF1();
    Open([&](plan::FormHirosu& f) {
      ui.ChoosePrinterAnswer("pdf:" + c.chosen);
      f.Command3_Click();
    });
    print();
    const QByteArray f1Printed = Bytes(c.chosen);
    ASSERT_TRUE(f1Printed.startsWith("%PDF-"));

    asG2();
    print();
    EXPECT_EQ(Bytes(c.chosen), f1Printed) << "F1's file untouched";
    EXPECT_EQ(Undated(Bytes(g2Own)), Undated(Bytes(alone))) << "G2's list in G2's file";
    if (c.chosen != f1Own) {
      EXPECT_FALSE(QFile::exists(f1Own));
    }
    Open([&](plan::FormHirosu& f) {
      ui.ChoosePrinterAnswer(std::nullopt);
      f.Command3_Click();
    });

    asF1();
    QFile::remove(c.chosen);
    print();
    EXPECT_EQ(Undated(Bytes(c.chosen)), Undated(f1Printed)) << "F1 prints to its choice again";
    EXPECT_EQ(Undated(Bytes(g2Own)), Undated(Bytes(alone)));

    // The dialogs: F1's from no printer chosen, its own file proposed; G2's on its own file.
    ASSERT_EQ(ui.printerDialogs() - dialogs, 2);
    const QStringList offered = ui.printersOffered().mid(dialogs);
    const QStringList proposed = ui.printFiles().mid(dialogs);
    EXPECT_EQ(offered, (QStringList{QString(), "pdf:" + g2Own}));
    EXPECT_EQ(proposed, (QStringList{f1Own, g2Own}));
  }
}

// A printer is no file: nothing is stored, so no file fault is met. No printer is installed
// here, so the printer's own failure is the one reported, as before.
TEST_F(FittingPrintTest, APrinterStoresNoFile) {
  P.MDIHForm().CommonDialog1.PrinterName = QStringLiteral("no such printer");
  QStringList before;
  Open([&](plan::FormHirosu& f) {
    before = QDir(P.Folders(1)).entryList(QDir::Files);
    platform::FileFaults disk;
    disk.FailRecordWrite(1, platform::err::DiskFull);
    disk.FailReplace(1, platform::err::DiskFull);
    ui.Answer(platform::MsgResult::Yes);
    ui.Answer(platform::MsgResult::OK);
    f.Command2_Click();
    ui.ExpectScriptUsedUp();
    EXPECT_EQ(disk.Raised(), 0);
    EXPECT_EQ(disk.RecordWrites() + disk.Replaces(), 0);
  });
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_TRUE(ui.boxes()[1].prompt.contains(QStringLiteral("482")));
  EXPECT_EQ(QDir(P.Folders(1)).entryList(QDir::Files), before);
}

}  // namespace
