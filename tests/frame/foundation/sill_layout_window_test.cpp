// The sill plan of the sample project through the main window: a new plan laid out from
// SAMPLE's foundation plan and ground-floor rooms, its quantity list, the save, and the stored
// plan reopened as it was saved. With RALVIK_FRAME_SHOTS set to a folder, the canvas and the
// main window are written there as PNG pictures.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "frame/files/quantity_list_file.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/mdi_k_form.h"
#include "platform/pixel_surface.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"
#include "frame/takeoff/takeoff_windows.h"

namespace {

using platform::MsgResult;
using Row = std::array<int, 6>;

class SillLayoutWindow : public frame_test::FrameSampleTest {
 protected:
  // Fields 1-6 of every element; without the piece codes when `codes` is false (a short piece
  // is divided again by every clean-up and may change its allowance digits).
  std::vector<Row> Table(bool codes = true) const {
    std::vector<Row> out;
    for (int i = 1; i < P.SillCount; ++i) {
      Row r{};
      for (int f = 0; f < (codes ? 6 : 5); ++f) r[static_cast<size_t>(f)] = P.SillElements(f + 1, i);
      out.push_back(r);
    }
    return out;
  }
};

TEST_F(SillLayoutWindow, SampleLaidOutCountedSavedAndReopened) {
  if (!ChooseSample({"SAMPLE.K2", "SAMPLE.M1", "SAMPLE.K1", "MPLNDAT.IDX"})) GTEST_SKIP() << "the sample project was not built";
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  main.Fmenu4_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeSill);
  const std::vector<Row> laid = Table();
  int sills = 0, joints = 0, sleepers = 0, joists = 0;
  for (const Row& r : laid) {
    sills += r[4] == frame::kSillMember;
    joints += r[4] == frame::kSillMember && (r[5] / 10) % 10 == 1;
    sleepers += r[4] == frame::kSillSleeper;
    joists += r[4] == frame::kSillWesternJoist || r[4] == frame::kSillJapaneseJoist;
  }
  // The footings and the room walls merged into whole lines, the long ones cut with joints.
  EXPECT_GT(sills, 9);
  EXPECT_GT(joints, 0);
  EXPECT_GT(sleepers, 0);
  EXPECT_GT(joists, 20);
  // The outer wall along the house's north side, y = 390 tenths (the house's north-west corner
  // stands at (32, 39) canvas units), runs from 320 to 4160 tenths (7.28 m): two pieces.
  int onFront = 0;
  for (const Row& r : laid)
    if (r[4] == frame::kSillMember && r[1] == 390 && r[3] == 390) ++onFront;
  EXPECT_EQ(onFront, 2);
  Shoot("sill_laid_out");

  ui.Modal<frame::ForkSuryo>([](frame::ForkSuryo& f) { f.Command1_Click(); });
  main.Emenu1_Click();
  const QString list =
      platform::FromCp932(ralvik_test::ReadWholeFile(frame::QuantityListFile(P)));
  const QStringList lines = list.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 16);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"土台合計長  \",")));
  EXPECT_NE(lines[0], QStringLiteral("\"土台合計長  \",0,\"ｍ\""));
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral("\"床　　束　  4.00ｍ\","))) << lines[6].toStdString();
  const std::vector<Row> members = Table(false);

  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  main.Fmenu4_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeSill);
  EXPECT_EQ(Table(false), members);
  Shoot("sill_reopened");
  P.QuitConfirmed = 1;
}

}  // namespace
