// The roof-framing plan of the sample project on the real canvas: a new plan from the real
// roof-line generator, the floor above with its roof outline, the plan underlay, the save and
// the reopened plan.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "frame/framing/roof_framing_palette.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/text_dialogs.h"
#include "platform/pixel_surface.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "frame/takeoff/takeoff_windows.h"

namespace {

using platform::MsgResult;

class RoofFramingWindow : public frame_test::FrameTest {
 protected:
  // The sample's files in the project folder; false when the sample was not built. Without
  // the sample's stored plan (keepStoredPlan false) the start makes a new one.
  bool TakeSample(bool keepStoredPlan = false) {
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    const QString sample = built + "DATA/";
    if (!QFile::exists(sample + "SAMPLE.M2")) return false;
    world.TakeProject(QStringLiteral("SAMPLE"));
    const QDir source(sample);
    for (const QString& name : source.entryList(QDir::Files)) {
      QFile::remove(P.Folders(1) + name);
      if (!keepStoredPlan && name == QStringLiteral("SAMPLE.K4")) continue;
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
  // The .K7 entries of a floor that the first layout copies.
  int RoofLineEntries(int floor) {
    int n = 0;
    common::Guard g = P.MakeGuard();
    if (const auto k7 = frame::ReadRoofLinesFile(g, P.Folders(1) + "SAMPLE.K7"))
      for (const frame::RoofLinesEntry& e : k7->entries)
        n += frame::RoofLinesEntryFloor(e) == floor && e[6] >= 1 && e[6] <= 14 && e[6] != 13;
    return n;
  }
  int Depths(int floor) const {
    int n = 0;
    for (int i = 1; i < P.RoofFramingCount(floor); ++i)
      n += P.RoofFramingMembers(floor, 5, i) == frame::kRoofGirder && P.RoofFramingMembers(floor, 6, i) != 0;
    return n;
  }
  std::vector<std::vector<int16_t>> Members() const {
    std::vector<std::vector<int16_t>> out;
    for (int f = 1; f <= 5; ++f)
      for (int i = 1; i < P.RoofFramingCount(f); ++i) {
        std::vector<int16_t> m{static_cast<int16_t>(f)};
        for (int k = 1; k <= 7; ++k) m.push_back(P.RoofFramingMembers(f, k, i));
        out.push_back(m);
      }
    return out;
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
  const int entries = RoofLineEntries(2);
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

// The palette's tools on the sample's floor 1 through the canvas, below the house: a girder
// given a depth from the list on part of it and a typed one on another, a log beam right to
// left, joists, a strut, a dimension line and a text; a delete at a point and one in a
// rectangle; saved and reopened the same.
TEST_F(RoofFramingWindow, SampleMembersDrawnByHandSavedAndReopened) {
  if (!TakeSample()) GTEST_SKIP() << "the sample project is not built";
  main.Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  auto& k = dynamic_cast<frame::RoofFramingPalette&>(P.ForkKoya());
  frame::ForkSakuz& canvas = P.ForkSakuz();
  // Below the house, on the grid of 48 units.
  int left = 1 << 30, bottom = 0;
  for (int i = 1; i < P.RoofFramingCount(1); ++i) {
    left = std::min<int>(left, P.RoofFramingMembers(1, 1, i));
    bottom = std::max<int>(bottom, std::max(P.RoofFramingMembers(1, 2, i), P.RoofFramingMembers(1, 4, i)));
  }
  const float x0 = static_cast<float>(left / 480 * 48), y0 = static_cast<float>(bottom / 480 * 48 + 96);
  auto use = [&](int option) {
    k.Option1[option]->setChecked(true);
    k.Option1_Click(option);
  };
  auto click = [&](float dx, float dy) {
    canvas.Picture3_MouseMove(0, 0, x0 + dx, y0 + dy);
    canvas.Picture3_MouseDown(1, 0, x0 + dx, y0 + dy);
  };
  const int start = P.RoofFramingCount(1);
  auto added = [&](int n) {
    const int i = start + n - 1;
    std::vector<int> m;
    for (int f = 1; f <= 7; ++f) m.push_back(P.RoofFramingMembers(1, f, i));
    return m;
  };

  use(0);  // 桁
  click(0, 0), click(384, 0);
  // Where the first click snapped to; every later click lies a whole number of steps from it.
  const int X = added(1)[0], Y = added(1)[1];
  use(7);  // 桁寸法, "300" from the list
  k.Combo1->setCurrentIndex(7);
  click(96, 0), click(192, 0);
  k.Combo1->setCurrentIndex(10);  // 任意
  ui.Modal<frame::ForkSojin>([](frame::ForkSojin& f) {
    f.Text1->setText(QStringLiteral("450"));
    f.Command1_Click();
  });
  click(240, 0), click(336, 0);
  EXPECT_EQ(added(1), (std::vector<int>{X, Y, X + 960, Y, 1, 0, 0}));
  EXPECT_EQ(added(2), (std::vector<int>{X + 1920, Y, X + 2400, Y, 1, 0, 0}));
  EXPECT_EQ(added(3), (std::vector<int>{X + 960, Y, X + 1920, Y, 1, 8, 0}));
  EXPECT_EQ(added(4), (std::vector<int>{X + 3360, Y, X + 3840, Y, 1, 0, 0}));
  EXPECT_EQ(added(5), (std::vector<int>{X + 2400, Y, X + 3360, Y, 1, 450, 0}));

  use(1);  // 梁丸太, right to left
  click(384, 96), click(0, 96);
  EXPECT_EQ(added(6), (std::vector<int>{X, Y + 960, X + 3840, Y + 960, 2, 0, 10000}));
  use(4);  // 洋根太
  click(0, 144), click(192, 240);
  use(13);  // 小屋束
  click(288, 192);
  use(8);  // 寸法線入力
  click(0, 288), click(384, 288), click(192, 336);
  use(10);  // 文字入力
  ui.Modal<frame::ForkMojin>([](frame::ForkMojin& f) {
    f.Text1->setText(QStringLiteral("小屋 A"));
    f.Command1_Click();
  });
  click(0, 432);
  const int strut = P.RoofFramingCount(1);  // past the joists, strut, dimension and text
  int struts = 0, figures = 0, texts = 0, joists = 0;
  for (int i = start; i < strut; ++i) {
    const int kind = P.RoofFramingMembers(1, 5, i);
    struts += kind == frame::kRoofStrut, figures += kind == frame::kRoofDimensionFigure;
    texts += kind == frame::kRoofTextCharacter, joists += kind == frame::kRoofWesternJoist;
  }
  EXPECT_EQ(struts, 1);
  EXPECT_EQ(figures, 1);
  EXPECT_EQ(texts, 3);
  EXPECT_GE(joists, 3);
  Shoot(QStringLiteral("roof_members_drawn"));

  const int beeps = ui.beeps();
  use(11);  // 削除（一点）: the strut
  click(288, 192);
  use(12);  // 削除（範囲）: the dimension line and its figure
  click(-48, 240), click(432, 384);
  EXPECT_EQ(ui.beeps() - beeps, 1 + 4);
  int live = 0;
  for (int i = start; i < P.RoofFramingCount(1); ++i) live += P.RoofFramingMembers(1, 5, i) > 0;
  EXPECT_EQ(live, 6 + joists + 3);
  Shoot(QStringLiteral("roof_members_deleted"));

  std::vector<std::vector<int16_t>> before;
  for (int i = 1; i < P.RoofFramingCount(1); ++i)
    if (P.RoofFramingMembers(1, 5, i) > 0)
      for (int f = 1; f <= 7; ++f) before.push_back({static_cast<int16_t>(i), P.RoofFramingMembers(1, f, i)});
  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();  // "保存して作図終了"
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("小屋伏図作成"));
  main.Fmenu6_Click();
  std::vector<std::vector<int16_t>> after;
  for (int i = 1; i < P.RoofFramingCount(1); ++i)
    for (int f = 1; f <= 7; ++f) after.push_back({static_cast<int16_t>(i), P.RoofFramingMembers(1, f, i)});
  // The save packs the deleted members out; what stays, stays in its order.
  std::vector<std::vector<int16_t>> kept;
  for (const auto& v : before) kept.push_back({0, v[1]});
  for (auto& v : after) v[0] = 0;
  EXPECT_EQ(after, kept);
  Shoot(QStringLiteral("roof_members_reopened"));
}

// The sample's stored plan as the build made it, then a new plan over it ("はい"), its quantity
// list, the save and the reopened plan, as a new user meets them.
TEST_F(RoofFramingWindow, StoredPlanNewPlanListSaveAndReopen) {
  if (!TakeSample(true)) GTEST_SKIP() << "the sample project is not built";
  P.ProgramFolder = world.data.path() + "/";  // the list file goes here, never into the build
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

  ui.Modal<frame::ForkSuryo>([](frame::ForkSuryo& f) { f.Command1_Click(); });
  main.Emenu1_Click();  // "数量の確認"
  QFile list(P.ProgramFolder + "Work.TXT");
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  const std::string text = list.readAll().toStdString();
  EXPECT_NE(text.find(platform::ToCp932(QStringLiteral("\"未定桁長          \","))), std::string::npos)
      << text;
  EXPECT_EQ(P.CurrentTool, frame::kRoofToolGirder);

  const auto before = Members();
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
