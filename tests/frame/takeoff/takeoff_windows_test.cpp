// The take-off as the user runs it: the start dialog's areas and choices, the saved-drawing
// marks, the grids of the result view and the quantity check, and the whole command.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>

#include "common/files/drawing_records.h"
#include "frame/files/quantity_list_file.h"
#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_windows.h"
#include "platform/file_faults.h"
#include "platform/flex_grid.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using platform::MsgResult;

TEST(TakeoffGrid, QuantitiesShowTwoDecimalsOrAWholeNumberAndThreeBlanks) {
  const struct {
    double q;
    const char* text;
  } cases[] = {{12, "12   "}, {12.5, "12.50"}, {0.004, "0   "}, {12.996, "13   "}, {4.09, "4.09"}};
  for (const auto& c : cases) EXPECT_EQ(frame::GridQuantityText(c.q), QString::fromUtf8(c.text)) << c.q;
}

// Drives the forms in two ways: built directly and loaded with Form_Load, to look at their fields,
// or opened through Fmenu21_Click with scripted modal windows, to test the whole command. The
// project's files are written by hand before a form loads, since loading is when they are read.
class TakeoffWindows : public frame_test::FrameTest {
 protected:
  void SetUp() override {
    world.TakeProject();
    P.ProgramFolder = P.Folders(1);
  }
  QString File(const char* ext) const { return P.Folders(1) + P.ProjectName + QString::fromLatin1(ext); }
  // ".K7" with record 1 holding the given positions, and a second record.
  void RoofLines(std::initializer_list<std::pair<int, int16_t>> values) {
    platform::Record h{};
    common::SetRecordInt(h, 0, 1);  // the body's one record, as the writer counts it
    for (const auto& [at, v] : values) common::SetRecordInt(h, at, v);
    // A marker at the end of the record: if the dialog rebuilt the record instead of changing the
    // one it read, this byte would be lost and the comparison of the remaining bytes would fail.
    h[255] = 0x5a;  // a byte the dialog has no business with
    platform::RecordFile f(File(".K7"));
    f.Write(1, h);
    f.Write(2, platform::Record{});
  }
  // With RALVIK_FRAME_SHOTS set to a folder, the form as a PNG picture there.
  static void Shoot(QWidget& form, const char* name) {
    // Without the variable the value is empty and no picture is made, so normal runs write nothing
    // outside the test folder.
    const QByteArray folder = qgetenv("RALVIK_FRAME_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    form.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
  }
  // Reads from disk each time, so it shows what was saved and not what a form still holds.
  int16_t K7(int at) const { return common::RecordInt(platform::RecordFile(File(".K7")).Read(1), at); }
};

TEST_F(TakeoffWindows, WithoutRoofLinesTheDialogSaysSoAndNothingRuns) {
  ui.Answer(MsgResult::OK, QStringLiteral("小屋伏図が作成されていません。"), QStringLiteral("データ確認"));
  main.Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_EQ(ui.beeps(), 0);
  // Looking for the roof lines must not create the file, or the next start would find one and open
  // the dialog.
  EXPECT_FALSE(QFile::exists(File(".K7")));
  EXPECT_FALSE(QFile::exists(File(".S1")));
  EXPECT_EQ(ui.boxes()[0].icon, platform::MsgIcon::None);
}

TEST_F(TakeoffWindows, TheAreasOpenAsPartOneAndAreWrittenBackAsTotalsOfTheirParts) {
  // Values are in tenths. Position 9 is the roof total with its parts at 27 to 30; position 10 is
  // the wall total with its parts at 36 to 38. Position 39 lies just past the wall parts and must
  // stay out of the sum.
  RoofLines({{9, 500}, {27, 300}, {28, 300}, {10, 150}, {36, 120}, {37, 30}, {38, -5}, {39, 77}});
  const std::string before = ralvik_test::ReadWholeFile(File(".K7"));
  frame::ForkYGsu f(P);
  f.Form_Load();
  EXPECT_EQ(P.DrawingMode, frame::kModeFoundation);
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("50.0"));  // 300 + 300 > 500: all in part 1
  EXPECT_EQ(f.Text1[1]->text(), QStringLiteral("12.0"));  // part 1 only; -5 opens as 0
  EXPECT_EQ(f.Text2->text(), QStringLiteral("2400"));
  EXPECT_EQ(f.Combo1[0]->currentText(), QStringLiteral("有り"));
  EXPECT_EQ(f.Combo1[2]->currentText(), QStringLiteral("無し"));
  f.Text1[1]->setText(QStringLiteral("20"));
  // Setting the text does not take the value; leaving the field does, so the handler is called by
  // hand. 20 becomes 200 tenths, and 200 + 30 + 0 gives the total 230.
  f.Text1_LostFocus(1);
  EXPECT_EQ(f.WallAreaTotal, 230);
  Shoot(f, "takeoff_start");
  EXPECT_EQ(ralvik_test::ReadWholeFile(File(".K7")), before);  // nothing written before the start
  f.Combo1[2]->setCurrentIndex(2);
  f.Command1_Click();
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(K7(9), 500);
  // The parts did not agree with the total, so the dialog opened with 500 in part 1. Saving makes
  // that permanent: 27 holds the whole area and 28 to 30 are cleared.
  EXPECT_EQ(K7(27), 500);
  for (int p = 28; p <= 30; ++p) EXPECT_EQ(K7(p), 0) << p;
  EXPECT_EQ(K7(10), 230);
  EXPECT_EQ(K7(36), 200);
  EXPECT_EQ(K7(37), 30);
  // The negative part was opened as 0 and is saved as 0, not as the -5 it was read with.
  EXPECT_EQ(K7(38), 0);
  EXPECT_EQ(K7(39), 77);
  const std::string after = ralvik_test::ReadWholeFile(File(".K7"));
  EXPECT_EQ(after.size(), before.size());
  // Positions are two bytes wide, so 0 to 39 fill bytes 0 to 79. From byte 80 on, the marker and
  // the second record included, nothing may change.
  EXPECT_EQ(after.substr(80), before.substr(80));  // every other byte as read
  // The third choice, set to index 2 above, is stored in slot 3, and the ceiling height in slot 4.
  EXPECT_EQ(P.SavedClickY(3), 2.0f);
  EXPECT_EQ(P.SavedClickY(4), 2400.0f);
}

TEST_F(TakeoffWindows, AreaAndCeilingFieldsTakeWhatFitsAndPutBackWhatDoesNot) {
  RoofLines({{9, 100}, {27, 100}, {28, 0}});
  frame::ForkYGsu f(P);
  f.Form_Load();
  const struct {
    const char* typed;
    const char* shown;
    int16_t part;
  } cases[] = {{"12.34", "12.3", 123}, {"-1.25", "-1.3", -13}, {"3276.7", "3276.7", 32767}};
  for (const auto& c : cases) {
    f.Text1[0]->setText(QString::fromLatin1(c.typed));
    f.Text1_LostFocus(0);
    EXPECT_EQ(f.Text1[0]->text(), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(f.RoofAreaParts[0], c.part) << c.typed;
  }
  // Above 16-bit tenths, or a total that would not fit: refused, the previous part back.
  f.Text1[0]->setText(QStringLiteral("3276.8"));
  // 3276.8 would be 32768 tenths, one more than 16 bits hold. The user gets a message and the
  // field returns to the part it had.
  ui.Answer(MsgResult::OK, QStringLiteral("面積は3276.7㎡以内で入れて下さい｡"), QStringLiteral("面積確認"));
  f.Text1_LostFocus(0);
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("3276.7"));
  EXPECT_EQ(f.RoofAreaParts[0], 32767);
  EXPECT_EQ(ui.beeps(), 0);

  f.Text2->setText(QStringLiteral("3000"));
  f.Text2_LostFocus();
  EXPECT_EQ(f.Text2->text(), QStringLiteral("3000"));
  f.Text2->setText(QStringLiteral("999"));
  ui.Answer(MsgResult::OK, QStringLiteral("基準天井高は1000～6000mmの範囲です。"), QStringLiteral("基準天井高確認"));
  f.Text2_LostFocus();
  // A refused height goes back to 2400, not to the 3000 accepted just before; the area field, in
  // contrast, returns to its previous value.
  EXPECT_EQ(f.Text2->text(), QStringLiteral("2400"));
}

TEST_F(TakeoffWindows, CancelLeavesTheRoofLinesAndTheChoicesAlone) {
  RoofLines({{9, 500}, {27, 300}, {28, 300}});
  const std::string before = ralvik_test::ReadWholeFile(File(".K7"));
  // Values that no choice in the dialog would be expected to give, so a store made on cancel would
  // show.
  P.SavedClickY(1) = 7;
  P.SavedClickY(2) = 8;
  P.SavedClickY(3) = 9;
  // The area is changed and taken by the field before the cancel, which proves that taking a value
  // changes the form alone and that the file waits for the start button.
  ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) {
    f.Text1[0]->setText(QStringLiteral("99"));
    f.Text1_LostFocus(0);
    f.Command2_Click();
  });
  main.Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_EQ(ralvik_test::ReadWholeFile(File(".K7")), before);
  EXPECT_EQ(P.SavedClickY(1), 7.0f);
  EXPECT_EQ(P.SavedClickY(3), 9.0f);
  EXPECT_EQ(P.SavedClickY(4), 0.0f);
  EXPECT_FALSE(QFile::exists(File(".S1")));
}

TEST_F(TakeoffWindows, SavedDrawingMarksAndTheExistingResult) {
  // Even with no values given this writes a ".K7" of two records, which the dialog needs in order
  // to open.
  RoofLines({});
  ralvik_test::WriteWholeFile(File(".K5"), "");
  ralvik_test::WriteWholeFile(File(".K1"), std::string(512, '\0'));
  frame::ForkYGsu f(P);
  f.Form_Load();
  EXPECT_EQ(f.Label4[2]->text(), QStringLiteral("○"));
  EXPECT_EQ(f.Label4[6]->text(), QStringLiteral("×"));
  EXPECT_EQ(f.Label4[0]->text(), QStringLiteral("×"));
  // A drawing file of no bytes does not count as saved, and loading the dialog removes it. Files
  // that are absent, such as ".M1" and ".S2", must not come into being through the check.
  EXPECT_FALSE(QFile::exists(File(".K5")));
  EXPECT_FALSE(QFile::exists(File(".M1")));
  EXPECT_FALSE(f.Command3->isEnabled());
  EXPECT_FALSE(QFile::exists(File(".S2")));

  ralvik_test::WriteWholeFile(File(".S2"), platform::ToCp932(QStringLiteral("7,\"土台\",\"\",\"\",12,\"本\"\r\n")));
  // The button for the existing result was disabled when the first dialog loaded without a ".S2",
  // so a second dialog is loaded to see the new file.
  frame::ForkYGsu again(P);
  again.Form_Load();
  EXPECT_TRUE(again.Command3->isEnabled());
  QString cell;
  ui.Modal<frame::ForkHirosu>([&](frame::ForkHirosu& r) {
    cell = r.MSFlexGrid1->TextMatrix(1, 4);
    r.Command1_Click();
  });
  again.Command3_Click();
  EXPECT_EQ(cell, QStringLiteral("12   "));
  // Viewing the existing result is a side step: the dialog stays open, and the user can still
  // start or cancel.
  EXPECT_FALSE(again.Closed());
}

TEST_F(TakeoffWindows, GridsHoldOneRowALineBelowTheHeader) {
  std::string lines;
  for (int i = 1; i <= 250; ++i)
    lines += platform::ToCp932(QStringLiteral("%1,\"名%2\",\"\",\"\",%3,\"本\"\r\n").arg(i % 10).arg(i).arg(i));
  ralvik_test::WriteWholeFile(File(".S2"), lines);
  frame::ForkHirosu r(P);
  r.Form_Load();
  // Stops the test on a wrong count, since the cells of row 250 are read next.
  ASSERT_EQ(r.MSFlexGrid1->Rows(), 251);
  EXPECT_EQ(r.MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("名 称・材 種"));
  EXPECT_EQ(r.MSFlexGrid1->TextMatrix(250, 1), QStringLiteral("名250"));
  EXPECT_EQ(r.MSFlexGrid1->TextMatrix(250, 0), QStringLiteral("0"));
  EXPECT_FALSE(r.Command2->isEnabled());
  Shoot(r, "takeoff_result");

  QFile::remove(File(".S2"));
  frame::ForkHirosu none(P);
  none.Form_Load();
  EXPECT_EQ(none.MSFlexGrid1->Rows(), 3);  // the design rows

  ralvik_test::WriteWholeFile(frame::QuantityListFile(P), "");
  frame::ForkSuryo empty(P);
  empty.Form_Load();
  // An empty list still has a second row, the same number of rows that one line below the header
  // would take. Row count alone does not tell the two apart.
  EXPECT_EQ(empty.MSFlexGrid1->Rows(), 2);
  EXPECT_EQ(empty.MSFlexGrid1->TextMatrix(0, 0), QStringLiteral("種類・名 称・材 種"));
  ralvik_test::WriteWholeFile(frame::QuantityListFile(P),
                              platform::ToCp932(QStringLiteral("\"土台合計長\",12.5,\"ｍ\"\r\n\"束石\",24,\"個\"\r\n")));
  frame::ForkSuryo list(P);
  list.Form_Load();
  ASSERT_EQ(list.MSFlexGrid1->Rows(), 3);
  EXPECT_EQ(list.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("12.50"));
  EXPECT_EQ(list.MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("24   "));
  Shoot(list, "quantity_check");
}

TEST_F(TakeoffWindows, StartRunsTheStagesAndShowsTheResultWithTheMainWindowBack) {
  RoofLines({{9, 100}, {27, 100}});
  std::string k1(512, '\0');
  k1[20] = static_cast<char>(425 & 0xff);
  k1[21] = static_cast<char>(425 >> 8);
  ralvik_test::WriteWholeFile(File(".K1"), k1);
  ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) { f.Command1_Click(); });
  // The three variables start with values the checks below reject, so the test fails if the result
  // window never opens and its script does not run.
  bool enabled = false;
  platform::Pointer pointer = platform::Pointer::Hourglass;
  int rows = 0;
  ui.Modal<frame::ForkHirosu>([&](frame::ForkHirosu& r) {
    rows = r.MSFlexGrid1->Rows();
    // Taken while the result window is still open: the main window must be usable again and the
    // pointer normal by then, not just after the command returns.
    enabled = main.menuBar()->isEnabled() && main.mdiArea()->isEnabled();
    pointer = ui.MousePointer();
    r.Command1_Click();
  });
  main.Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_GT(rows, 3);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(pointer, platform::Pointer::Default);
  // The progress window has to be gone at the end, or the next run would find the old one.
  EXPECT_EQ(frame::OpenTakeoffProgress(P), nullptr);
  EXPECT_TRUE(QFile::exists(File(".S2")));
}

TEST_F(TakeoffWindows, AFailingRunClosesTheProgressAndGivesTheMainWindowBack) {
  RoofLines({{9, 100}, {27, 100}});
  const std::string old = "6,\"old\",\"\",\"\",1,\"x\"\r\n";
  ralvik_test::WriteWholeFile(File(".S2"), old);
  {
    platform::FileFaults faults;
    // The very first text line the run writes fails, at a point where the progress window and the
    // locked main window still have to be undone.
    faults.FailTextWrite(1, platform::err::DiskFull);
    ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) { f.Command1_Click(); });
    // No result window is scripted after the cancel, because the run must end without showing one.
    ui.Answer(MsgResult::Cancel);
    main.Fmenu21_Click();
  }
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_EQ(frame::OpenTakeoffProgress(P), nullptr);
  EXPECT_TRUE(main.menuBar()->isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Default);
  // The stages write to the work file, so a run broken off there has not touched the last result.
  EXPECT_EQ(ralvik_test::ReadWholeFile(File(".S2")), old);
}

}  // namespace
