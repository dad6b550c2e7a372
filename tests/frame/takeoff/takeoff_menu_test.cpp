// The take-off as the main window's menu runs it, its start dialog answered by a hook: the
// result file at the end, and a run that fails part-way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_windows.h"
#include "platform/flex_grid.h"
#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using platform::MsgResult;

// Stands in for the start dialog with a hook that does no more than set the foundation mode, so
// Fmenu21_Click goes on to the take-off without a ".K7" file or any area input.
class TakeoffMenu : public frame_test::FrameTest {
 protected:
  void SetUp() override {
    world.TakeProject();
    P.ProgramFolder = P.Folders(1);
    main.TakeoffStartDialog = [this] { P.DrawingMode = frame::kModeFoundation; };
    // A foundation plan of 42.5 m of footing.
    std::string k1(512, '\0');
    // A 16-bit number in tenths, low byte first: 425 is 1 x 256 + 169, so byte 20 gets 169 and
    // byte 21 gets 1. The result line then reads 42.5.
    k1[20] = static_cast<char>(425 & 0xff);
    k1[21] = static_cast<char>(425 >> 8);
    ralvik_test::WriteWholeFile(P.Folders(1) + "TEST01.K1", k1);
  }
  std::string Result() const { return ralvik_test::ReadWholeFile(frame::TakeoffResultPath(P)); }
  bool CopyLeft() const {
    return !QDir(P.Folders(1)).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty();
  }
};

TEST_F(TakeoffMenu, TheRunEndsWithTheResultFileInCategoryOrder) {
  int rows = 0;
  // The result window is modal, so its script has to be queued before the menu click that opens
  // it.
  ui.Modal<frame::ForkHirosu>([&](frame::ForkHirosu& f) {
    rows = f.MSFlexGrid1->Rows();
    f.Command1_Click();
  });
  main.Fmenu21_Click();
  // A result window without a result file has 3 rows, so more than 3 means lines were read.
  EXPECT_GT(rows, 3);
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  const QString result = platform::FromCp932(Result());
  EXPECT_TRUE(result.startsWith(QStringLiteral("0,\"仮設電気\"")));
  EXPECT_TRUE(result.contains(QStringLiteral("6,\"布基礎\",\"\",\"\",42.5,\"ｍ\"\r\n")));
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
  EXPECT_TRUE(QFile::exists(frame::SpecSheetPath(P)));
}

TEST_F(TakeoffMenu, AWorkFileFailingMidRunIsReportedOnceAndKeepsTheOldResult) {
  // The old result must be well formed: a damaged one would bring a second box of its own.
  const std::string old = "6,\"old\",\"\",\"\",1,\"x\"\r\n";
  ralvik_test::WriteWholeFile(frame::TakeoffResultPath(P), old);
  {
    platform::FileFaults faults;
    // The second line fails, when one line of the work file is already written.
    faults.FailTextWrite(2, platform::err::DiskFull);
    ui.Answer(MsgResult::Cancel);
    main.Fmenu21_Click();
    EXPECT_EQ(faults.Raised(), 1);
  }
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_EQ(Result(), old);
  EXPECT_FALSE(CopyLeft());
  // The menu acts again and completes.
  ui.Modal<frame::ForkHirosu>([](frame::ForkHirosu& f) { f.Command1_Click(); });
  // The fault ended with its scope. This run also shows that what the failed one left behind does
  // not block the next.
  main.Fmenu21_Click();
  EXPECT_NE(Result(), old);
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
}

}  // namespace
