// The sample project's roof-framing plan as a new user meets it: the stored plan the build made,
// a new plan over it ("はい"), its quantity list, the save and the reopened plan. With
// RALVIK_FRAME_SHOTS set to a folder, the main window is written there as PNG pictures.

#include <QDir>
#include <QFile>
#include <QImage>
#include <vector>

#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/fork_sakuz.h"
#include "platform/pixel_surface.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using platform::MsgResult;
using Rows = std::vector<std::vector<int16_t>>;

class RoofFramingSample : public frame_test::FrameTest {
 protected:
  bool TakeSample() {
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    const QString sample = built + "DATA/";
    if (!QFile::exists(sample + "SAMPLE.K4")) return false;
    world.TakeProject(QStringLiteral("SAMPLE"));
    for (const QString& name : QDir(sample).entryList(QDir::Files)) {
      QFile::remove(P.Folders(1) + name);
      EXPECT_TRUE(QFile::copy(sample + name, P.Folders(1) + name)) << name.toStdString();
      QFile(P.Folders(1) + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.ProgramFolder = world.data.path() + "/";
    return true;
  }
  int Kinds(int floor, int kind) const {
    int n = 0;
    for (int i = 1; i < P.RoofFramingCount(floor); ++i) n += P.RoofFramingMembers(floor, 5, i) == kind;
    return n;
  }
  int Depths(int floor) const {
    int n = 0;
    for (int i = 1; i < P.RoofFramingCount(floor); ++i)
      n += P.RoofFramingMembers(floor, 5, i) == frame::kRoofGirder && P.RoofFramingMembers(floor, 6, i) != 0;
    return n;
  }
  Rows Members() const {
    Rows out;
    for (int f = 1; f <= 5; ++f)
      for (int i = 1; i < P.RoofFramingCount(f); ++i) {
        std::vector<int16_t> m{static_cast<int16_t>(f)};
        for (int k = 1; k <= 7; ++k) m.push_back(P.RoofFramingMembers(f, k, i));
        out.push_back(m);
      }
    return out;
  }
  // The .K7 entries of a floor the first layout copies.
  int RoofLineEntries(int floor) {
    int n = 0;
    common::Guard g = P.MakeGuard();
    if (const auto k7 = frame::ReadRoofLinesFile(g, P.Folders(1) + "SAMPLE.K7"))
      for (const frame::RoofLinesEntry& e : k7->entries)
        n += frame::RoofLinesEntryFloor(e) == floor && e[6] >= 1 && e[6] <= 14 && e[6] != 13;
    return n;
  }
  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_FRAME_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    main.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
  }
};

TEST_F(RoofFramingSample, StoredPlanNewPlanListSaveAndReopen) {
  if (!TakeSample()) GTEST_SKIP() << "the sample project is not built";
  // The stored plan: the build's layout with one girder of floor 1 given a depth.
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("小屋伏図作成"));
  main.Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_EQ(Depths(1), 1);
  EXPECT_EQ(P.WorkTable(1, 1), 4000);
  EXPECT_EQ(P.SecondStockLength(4), 3000);
  ui.Answer(MsgResult::Yes);
  main.Fmenu13_Click();

  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"), QStringLiteral("小屋伏図作成"));
  main.Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_GT(Kinds(1, frame::kRoofGirder), 0);
  EXPECT_GT(Kinds(1, frame::kRoofWesternJoist) + Kinds(1, frame::kRoofJapaneseJoist), 0);
  EXPECT_EQ(Depths(1), 0);
  const int lines2 = Kinds(2, frame::kRoofSolidLine) + Kinds(2, frame::kRoofDashedLine) +
                     Kinds(2, frame::kRoofDashDotLine) + Kinds(2, frame::kRoofStrut);
  EXPECT_EQ(lines2, RoofLineEntries(2));
  // Floor 1 alone is on the canvas: what a fresh redraw of it shows.
  const QImage shown = P.ForkSakuz().Surface().Image().copy();
  P.ForkSakuz().DspInit();
  frame::RoofFramingRedraw(P);
  EXPECT_TRUE(P.ForkSakuz().Surface().Image() == shown);
  Shoot(QStringLiteral("roof_framing_sample_new"));

  main.Emenu1_Click();  // "数量の確認"
  QFile list(P.ProgramFolder + "Work.TXT");
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  const std::string text = list.readAll().toStdString();
  EXPECT_NE(text.find(platform::ToCp932(QStringLiteral("\"未定桁長          \","))), std::string::npos)
      << text;
  EXPECT_EQ(P.CurrentTool, frame::kRoofToolGirder);

  const Rows before = Members();
  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("小屋伏図作成"));
  main.Fmenu6_Click();
  EXPECT_EQ(Members(), before);
  Shoot(QStringLiteral("roof_framing_sample_reopened"));
  EXPECT_FALSE(QFile::exists(P.ProgramFolder + "ZAI01.K"));
}

}  // namespace
