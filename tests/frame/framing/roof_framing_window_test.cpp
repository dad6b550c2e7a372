// The roof-framing plan of the sample project on the real canvas: a new plan from the real
// roof-line generator, the floor above with its roof outline, the plan underlay, the save and
// the reopened plan.

#include <QDir>
#include <QFile>
#include <QImage>

#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/fork_sakuz.h"
#include "platform/pixel_surface.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using platform::MsgResult;

class RoofFramingWindow : public frame_test::FrameTest {
 protected:
  // The sample's files in the project folder; false when the sample was not built.
  bool TakeSample() {
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    const QString sample = built + "DATA/";
    if (!QFile::exists(sample + "SAMPLE.M2")) return false;
    world.TakeProject(QStringLiteral("SAMPLE"));
    const QDir source(sample);
    for (const QString& name : source.entryList(QDir::Files)) {
      QFile::remove(P.Folders(1) + name);
      EXPECT_TRUE(QFile::copy(sample + name, P.Folders(1) + name)) << name.toStdString();
      QFile(P.Folders(1) + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.ProgramFolder = built;
    return true;
  }
  int Count(int32_t colour) const {
    const QImage& image = P.ForkSakuz().Surface().Image();
    const QRgb want = platform::ColorToPixel(colour);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) n += row[x] == want;
    }
    return n;
  }
  int Kinds(int floor, int kind) const {
    int n = 0;
    for (int i = 1; i < P.RoofFramingCount(floor); ++i) n += P.RoofFramingMembers(floor, 5, i) == kind;
    return n;
  }
  // With RALVIK_FRAME_SHOTS set to a folder, the main window as a PNG picture.
  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_FRAME_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    main.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
  }
};

TEST_F(RoofFramingWindow, SampleNewPlanSavedAndReopened) {
  if (!TakeSample()) GTEST_SKIP() << "the sample project is not built";
  main.Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_GT(Kinds(1, frame::kRoofGirder), 0);
  EXPECT_GT(Count(platform::QBColor(2)) + Count(platform::QBColor(9)), 0);  // girder bands
  Shoot(QStringLiteral("roof_framing_floor1"));

  main.Vmenu7_Click();  // "上階へ移動"
  EXPECT_EQ(P.CurrentFloor, 2);
  // The roof outline shows whatever of the floor the generator put into the .K7 file.
  int entries = 0;
  {
    common::Guard g = P.MakeGuard();
    if (const auto k7 = frame::ReadRoofLinesFile(g, P.Folders(1) + "SAMPLE.K7"))
      for (const frame::RoofLinesEntry& e : k7->entries)
        entries += frame::RoofLinesEntryFloor(e) == 2 && e[6] >= 1 && e[6] <= 14 && e[6] != 13;
  }
  const QImage shown = P.ForkSakuz().Surface().Image().copy();
  main.Vmenu6_Click();  // "屋根表示"
  EXPECT_EQ(P.ForkSakuz().Surface().Image() != shown, entries > 0);
  Shoot(QStringLiteral("roof_framing_floor2_roof"));
  if (P.CurrentFloor < P.BuildingSettings(9)) ui.Answer(MsgResult::No);
  main.Vmenu1_Click();  // "平面図表示"
  Shoot(QStringLiteral("roof_framing_floor2_plan"));

  std::vector<std::vector<int16_t>> before;
  for (int f = 1; f <= 5; ++f)
    for (int i = 1; i < P.RoofFramingCount(f); ++i)
      if (P.RoofFramingMembers(f, 5, i) > 0)
        for (int k = 1; k <= 7; ++k) before.push_back({static_cast<int16_t>(f), P.RoofFramingMembers(f, k, i)});
  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();  // "保存して作図終了"
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("小屋伏図作成"));
  main.Fmenu6_Click();
  std::vector<std::vector<int16_t>> after;
  for (int f = 1; f <= 5; ++f)
    for (int i = 1; i < P.RoofFramingCount(f); ++i)
      for (int k = 1; k <= 7; ++k) after.push_back({static_cast<int16_t>(f), P.RoofFramingMembers(f, k, i)});
  EXPECT_EQ(after, before);
  Shoot(QStringLiteral("roof_framing_reopened"));
}

}  // namespace
