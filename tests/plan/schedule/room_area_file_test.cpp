// The room-area schedule as "設定リスト" writes it: the project's ".S4", byte for byte, through
// a copy that takes the old file's place only when whole; the take-off's work file of the
// other program is never touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/vb/guarded.h"
#include "plan/input/fitting_pickers.h"
#include "plan/input/form_tategu.h"
#include "plan/schedule/form_hirosu.h"
#include "plan/schedule/room_area_schedule.h"
#include "platform/file_faults.h"
#include "platform/text_file_rewrite.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "tests/plan/schedule/room_area_fixture.h"
#include "tests/plan/schedule/schedule_project_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace {

using schedule_test::Bytes;
using schedule_test::Put;

// The label's bytes in CP932 as a user's editor shows them.
QByteArray Sjis(const char* utf8) { return QByteArray::fromStdString(platform::ToCp932(QString::fromUtf8(utf8))); }

class RoomAreaFileTest : public schedule_test::ScheduleProjectTest {
 protected:
  void SetUp() override {
    ScheduleProjectTest::SetUp();
    SetUpProject("R1", 1);
  }
  QString S4() const { return P.Folders(1) + "R1.S4"; }
  QString SS() const { return P.Folders(1) + "R1.SS"; }

  void AddR1() { ralvik_test::AddRoomAreaR1(P); }
  // "設定リスト": the list opens (and writes its schedules) and is closed at once.
  void List() {
    ui.Modal<plan::FormHirosu>([](plan::FormHirosu& f) { f.Command1_Click(); });
    plan::ShowFittingList(P);
  }
};

TEST_F(RoomAreaFileTest, TheSettingListWritesTheScheduleAndLeavesTheTakeOffWorkFile) {
  AddR1();
  const QByteArray takeOff = "1,\"基礎\",1,\"\",3.5,\"m\"\r\n";
  Put(SS(), takeOff);
  P.SavedClickY(4) = 17;
  List();
  const QByteArray m2 = "\"\x87\x75\"\r\n";  // ㎡ in CP932
  EXPECT_EQ(Bytes(S4()), "1,\"" + Sjis("洋室床") + "\",1,\"\",49.68," + m2 +  //
                             "2,\"" + Sjis("洋室天井") + "\",1,\"\",49.68," + m2 +  //
                             "3,\"" + Sjis("洋室壁") + "\",1,\"\",62.6," + m2 +  //
                             "1,\"" + Sjis("ポーチ土間") + "\",1,\"\",1.6," + m2);
  EXPECT_EQ(Bytes(SS()), takeOff);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.SavedClickY(4), 0);
  EXPECT_EQ(QDir(P.Folders(1)).entryList({"*.tmp"}, QDir::Files).size(), 0);
}

TEST_F(RoomAreaFileTest, NoRoomsGiveAnEmptyFileInPlaceOfTheOld) {
  Put(S4(), "old\r\n");
  List();
  EXPECT_EQ(Bytes(S4()), QByteArray());
}

TEST_F(RoomAreaFileTest, AWriteFaultAnsweredCancelKeepsTheOldSchedule) {
  AddR1();
  const QByteArray old = "1,\"old\",1,\"\",1,\"x\"\r\n";
  Put(S4(), old);
  platform::FileFaults faults;
  faults.FailTextWrite(4, platform::err::DiskFull);  // after R1's ".S3" line
  ui.Answer(platform::MsgResult::Cancel);
  List();
  EXPECT_EQ(Bytes(S4()), old);
  EXPECT_EQ(QDir(P.Folders(1)).entryList({"*.tmp"}, QDir::Files).size(), 0);
  ASSERT_EQ(ui.boxes().size(), 1u);
}

TEST_F(RoomAreaFileTest, AWriteFaultAnsweredRetryWritesTheWholeSchedule) {
  AddR1();
  platform::FileFaults faults;
  faults.FailTextWrite(3, platform::err::DiskFull);  // after R1's ".S3" line
  ui.Answer(platform::MsgResult::Retry);
  List();
  EXPECT_EQ(Bytes(S4()).count("\r\n"), 4);
}

}  // namespace

namespace {

// The user's road: the sample opened, "建具設定", then "設定リスト" on its palette.
TEST_F(RoomAreaFileTest, TheSampleThroughTheFittingPalette) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample project is built by ralvik_sample_data";
  const QString s4 = P.Folders(1) + "SAMPLE.S4";
  QFile::remove(s4);
  M().Fmenu22_Click();
  ASSERT_EQ(P.DrawingMode, plan::kModeFittings);
  ui.Modal<plan::FormHirosu>([](plan::FormHirosu& f) { f.Command1_Click(); });
  P.FormTategu().Command1_Click();
  const QByteArray bytes = Bytes(s4);
  ASSERT_NE(bytes, "<missing>");
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_GT(lines.size(), 3);
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith(",\"\x87\x75\"\r")) << i;
  EXPECT_TRUE(bytes.endsWith("\r\n"));
}

}  // namespace
