// RalvikFrame's roads that draw or count from the plan, on a copy of the built sample whose
// take-off was run once (a good sheet and result), with the plan damaged four ways: every road
// ends after the damaged-file box and one box of its own, and leaves every file of the project
// as it was (the damaged plan kept aside besides). On the whole sample the same roads give
// what they gave before the damaged plan was refused.
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <random>

#include "common/files/plan_file.h"
#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/takeoff_windows.h"
#include "platform/flex_grid.h"
#include "platform/process.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/damaged_roads.h"
#include "tests/support/road_ui.h"

namespace {

using platform::MsgResult;
using ralvik_test::Damage;
using Menu = frame::MDIKForm;

struct PlanRoad {
  const char* title;  // the road's own boxes carry it
  void (Menu::*menu)();
};

const PlanRoad kPlanRoads[] = {
    {"数量自動集計", &Menu::Fmenu21_Click},   {"基礎図作成", &Menu::Fmenu3_Click},
    {"土台伏図作成", &Menu::Fmenu4_Click},     {"柱伏図作成", &Menu::Fmenu5_Click},
    {"小屋伏図作成", &Menu::Fmenu6_Click},     {"電気設備図作成", &Menu::Fmenu7_Click},
    {"給排水設備図作成", &Menu::Fmenu8_Click},
};

std::vector<QStringList> ResultRows(const platform::FlexGrid& grid) {
  std::vector<QStringList> rows;
  for (int i = 0; i < grid.Rows(); ++i) {
    QStringList row;
    for (int c = 0; c < grid.Cols(); ++c) row << grid.TextMatrix(i, c);
    rows.push_back(row);
  }
  return rows;
}

class DamagedPlanRoads : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(built + "DATA/SAMPLE.K7") || !QFile::exists(built + "ZAISET.K"))
      GTEST_SKIP() << "the sample project and the settings are built by ralvik_sample_data";
    ASSERT_TRUE(scratch.isValid());
    folder = scratch.path() + "/program";
    // The sample with its take-off run once: the sheet and the result that a damaged plan must
    // not replace.
    Fresh();
    ui.Reset();
    ui.modal = Dialogs(MsgResult::Yes, &cleanGrid);
    world.main->Fmenu21_Click();
    ASSERT_GT(cleanGrid.size(), 10u);
    sheet = ralvik_test::FileBytes(Data("SAMPLE.S1"));
    result = ralvik_test::FileBytes(Data("SAMPLE.S2"));
    ASSERT_FALSE(sheet.isEmpty());
    ASSERT_FALSE(result.isEmpty());
  }

  void Fresh() {
    ralvik_test::CopyProgramFolder(built, folder);
    if (!sheet.isEmpty()) ralvik_test::PutFileBytes(Data("SAMPLE.S1"), sheet);
    if (!result.isEmpty()) ralvik_test::PutFileBytes(Data("SAMPLE.S2"), result);
    ralvik_test::OpenSampleIn(P, folder);
    world.main->ZMset1();
  }
  QString Data(const char* name) const { return folder + "/DATA/" + name; }

  // The take-off's dialogs: "集計開始" (Yes) or "既存内容" then "中　　止" (No), and the result
  // window read into `grid` and closed.
  static std::function<void(QWidget&)> Dialogs(MsgResult start, std::vector<QStringList>* grid) {
    return [start, grid](QWidget& w) {
      if (auto* f = dynamic_cast<frame::ForkYGsu*>(&w)) {
        if (start == MsgResult::Yes) {
          f->Command1_Click();
        } else {
          f->Command3_Click();
          f->Command2_Click();
        }
      }
      if (auto* r = dynamic_cast<frame::ForkHirosu*>(&w)) {
        if (grid) *grid = ResultRows(*r->MSFlexGrid1);
        r->Command1_Click();
      }
    };
  }

  // The road taken as a user would: the menu item, "新規作成しますか？" answered, the drawing
  // saved where its save is enabled, and a drawing still open ended without saving.
  void Take(const PlanRoad& road, MsgResult answer) {
    ui.Reset();
    ui.Answer(QStringLiteral("新規作成しますか？"), QString(), answer);
    ui.modal = Dialogs(MsgResult::Yes, nullptr);
    (world.main->*road.menu)();
    if (world.main->Fmenu12->isEnabled()) world.main->Fmenu12_Click();
    if (P.DrawingMode != frame::kModeIdle) world.main->Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  }

  // The installation plan of `road` opened on the whole sample, the plan then damaged, and the
  // drawing saved.
  void SaveOverDamagedPlan(const PlanRoad& road, Damage damage) {
    SCOPED_TRACE(std::string(road.title) + ", damage " + std::to_string(static_cast<int>(damage)));
    Fresh();
    ui.Reset();
    (world.main->*road.menu)();
    ASSERT_NE(P.DrawingMode, frame::kModeIdle);
    const QString path = Data("SAMPLE.M1");
    const auto before = ralvik_test::DamageInFolder(folder, path, damage, rng, common::PlanBlockEndPosition(1, 1));
    ASSERT_TRUE(before.has_value());
    world.main->Fmenu12_Click();
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_TRUE(ui.boxes[0].prompt.endsWith(QStringLiteral("保存して作図を終了します。")));
    EXPECT_EQ(ui.boxes[1].prompt, common::DamagedFileMessage(path, path + "~damaged"));
    EXPECT_EQ(ui.boxes[2].title, QString::fromUtf8(road.title));
    EXPECT_TRUE(ui.boxes[2].prompt.startsWith(QStringLiteral("平面図 SAMPLE.M1 を読み込めないため作成できません｡")));
    EXPECT_NE(P.DrawingMode, frame::kModeIdle);
    std::map<QString, QByteArray> expected = *before;
    expected[path + "~damaged"] = before->at(path);
    EXPECT_EQ(ralvik_test::FolderBytes(folder), expected);
    world.main->Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  }

  // Every file of the program folder but the damaged copies, as one digest.
  QString FolderDigest() const {
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const auto& [path, bytes] : ralvik_test::FolderBytes(folder)) {
      if (path.endsWith(QStringLiteral("~damaged"))) continue;
      h.addData(QDir(folder).relativeFilePath(path).toUtf8());
      h.addData(QByteArray::number(bytes.size()));
      h.addData(bytes);
    }
    return QString::fromLatin1(h.result().toHex().left(12));
  }

  const QString built = QStringLiteral(RALVIK_BUILT_DATA);
  // Saves record the day in the project index.
  platform::SystemDateOverride day{QDate(2026, 12, 13)};
  QTemporaryDir scratch;
  QString folder;
  ralvik_test::RoadUi ui;
  frame_test::FrameWorld world{ui};
  frame::FrameProgram& P = world.P;
  std::vector<QStringList> cleanGrid;
  QByteArray sheet, result;
  std::mt19937 rng{104};
};

TEST_F(DamagedPlanRoads, EveryRoadEndsAfterTellingAndLeavesEveryFileAsItWas) {
  struct Damaged {
    const char* file;
    int position;  // the header's integer a block end past the file is put in
    std::vector<const PlanRoad*> roads;
  };
  std::vector<const PlanRoad*> all;
  for (const PlanRoad& r : kPlanRoads) all.push_back(&r);
  // The roof plan is read only to lay out a new roof-framing plan.
  const Damaged files[] = {
      {"SAMPLE.M1", common::PlanBlockEndPosition(1, 1), all},
      {"SAMPLE.M2", 1, {&kPlanRoads[4]}},
  };
  for (const Damaged& d : files) {
    for (const PlanRoad* road : d.roads) {
      for (Damage damage : {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile}) {
        for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
          SCOPED_TRACE(std::string(d.file) + " by " + road->title + ", damage " +
                       std::to_string(static_cast<int>(damage)) + (answer == MsgResult::Yes ? ", yes" : ", no"));
          Fresh();
          const QString path = Data(d.file);
          const auto before = ralvik_test::DamageInFolder(folder, path, damage, rng, d.position);
          ASSERT_TRUE(before.has_value());
          Take(*road, answer);
          // The stored roof-framing plan opened as it is ("いいえ") never reads the roof plan:
          // it is neither told nor kept aside, and stays as it was.
          if (QString::fromLatin1(d.file) == "SAMPLE.M2" && answer == MsgResult::No) {
            for (const platform::BoxCall& b : ui.boxes)
              EXPECT_FALSE(ralvik_test::TellsOfDamage(b.prompt) || b.prompt.contains("を読み込めないため"))
                  << b.prompt.toStdString();
            EXPECT_EQ(ralvik_test::FileBytes(path), before->at(path));
            EXPECT_FALSE(QFile::exists(path + "~damaged"));
            continue;
          }

          // The roof plan is read once a new drawing is asked for.
          std::vector<platform::BoxCall> boxes = ui.boxes;
          if (!boxes.empty() && boxes[0].prompt == QStringLiteral("新規作成しますか？")) boxes.erase(boxes.begin());
          QString shown;
          for (const platform::BoxCall& b : boxes) shown += "\n  [" + b.title + "] " + b.prompt;
          SCOPED_TRACE("boxes shown:" + shown.toStdString());
          ASSERT_EQ(boxes.size(), 2u);
          EXPECT_EQ(boxes[0].prompt, common::DamagedFileMessage(path, path + "~damaged"));
          EXPECT_EQ(boxes[1].title, QString::fromUtf8(road->title));
          EXPECT_TRUE(boxes[1].prompt.startsWith(
              (d.file == std::string("SAMPLE.M1") ? QStringLiteral("平面図 ") : QStringLiteral("屋根伏図 ")) +
              QString::fromLatin1(d.file) + QStringLiteral(" を読み込めないため")));

          std::map<QString, QByteArray> expected = *before;
          expected[path + "~damaged"] = before->at(path);
          EXPECT_EQ(ralvik_test::FolderBytes(folder), expected);
          // Nothing of a damaged plan is left for a later command.
          for (int f = 1; f <= common::kFloors && d.file == std::string("SAMPLE.M1"); ++f) {
            EXPECT_EQ(P.PlanElementCount(1, f), 1);
            EXPECT_EQ(P.PlanRoomCount(f), 1);
          }
        }
      }
    }
  }
  // The result of the take-off before is what "既存内容" shows.
  std::vector<QStringList> grid;
  ui.Reset();
  ui.modal = Dialogs(MsgResult::No, &grid);
  world.main->Fmenu21_Click();
  EXPECT_EQ(grid, cleanGrid);
}

// The plan damaged while an installation plan is open (RalvikPlan saving beside it, a full disk):
// its save takes the plan's extents, so it is refused with the same two boxes, and the drawing
// stays open with every file as it was.
TEST_F(DamagedPlanRoads, AnInstallationPlanIsNotSavedOverAPlanDamagedSinceItOpened) {
  for (int road : {5, 6})
    for (Damage damage : {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile})
      SaveOverDamagedPlan(kPlanRoads[road], damage);
}

// The roads on the whole sample, each from a fresh copy: every file of the program folder as
// the roads left it before a damaged plan was refused (digests taken then; taken again when the
// sample's roof-line file counted its walls through their openings no more, which changed
// nothing but that file's header (the wall area and the ground floor's wall length) and the
// take-off result's wall, perimeter and strut lines in every road's folder alike).
TEST_F(DamagedPlanRoads, OnTheWholeSampleEveryRoadGivesWhatItGaveBefore) {
  const std::map<std::string, QString> before = {
      {"数量自動集計 yes", "78321b800936"},     {"数量自動集計 no", "78321b800936"},
      {"基礎図作成 yes", "1929308af09c"},       {"基礎図作成 no", "74f9ba2665a4"},
      {"土台伏図作成 yes", "4594d5a44464"},     {"土台伏図作成 no", "0f788b9d1246"},
      {"柱伏図作成 yes", "39c2fdd4bc98"},       {"柱伏図作成 no", "20c26045d863"},
      {"小屋伏図作成 yes", "7a66ef030d98"},     {"小屋伏図作成 no", "0b0260bbc5e7"},
      {"電気設備図作成 yes", "0b0260bbc5e7"},   {"電気設備図作成 no", "0b0260bbc5e7"},
      {"給排水設備図作成 yes", "0b0260bbc5e7"}, {"給排水設備図作成 no", "0b0260bbc5e7"},
  };
  for (const PlanRoad& road : kPlanRoads) {
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
      const std::string name = std::string(road.title) + (answer == MsgResult::Yes ? " yes" : " no");
      SCOPED_TRACE(name);
      Fresh();
      Take(road, answer);
      // Every drawing road ends with its save.
      if (road.menu != &Menu::Fmenu21_Click) {
        EXPECT_TRUE(std::any_of(ui.boxes.begin(), ui.boxes.end(), [](const platform::BoxCall& b) {
          return b.prompt.endsWith(QStringLiteral("保存して作図を終了します。"));
        }));
      }
      for (const platform::BoxCall& b : ui.boxes)
        EXPECT_FALSE(ralvik_test::TellsOfDamage(b.prompt) || b.prompt.contains("を読み込めないため"))
            << b.prompt.toStdString();
      EXPECT_EQ(FolderDigest().toStdString(), before.at(name).toStdString());
    }
  }
}

}  // namespace
