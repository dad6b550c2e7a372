// RalvikFrame's roads that draw or count from the plan, on a copy of the built sample whose
// take-off was run once (a good sheet and result), with the plan damaged four ways: every road
// ends after the damaged-file box and one box of its own, and leaves every file of the project
// as it was (the damaged plan kept aside besides). On the whole sample the same roads give
// what they gave before the damaged plan was refused. A refusal is not the last word: with the
// plan's own bytes put back, the installation plan left open saves and the roof-framing plan
// is laid out, as on a plan never damaged.
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <random>

#include "common/files/plan_file.h"
#include "common/files/project_index.h"
#include "frame/installation/installation_plans.h"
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

// The road's own box over a damaged plan or roof plan: what cannot be done, and the ways out
// there are (a copy put back, or the drawing drawn again in the plan program).
const QString kLoadRefused = QStringLiteral(
    "平面図 SAMPLE.M1 を読み込めないため作成できません｡\r\n"
    "バックアップから SAMPLE.M1 を元に戻すか、\r\n"
    "平面・プレゼン図作成で平面図を描き直してから、もう一度実行して下さい｡");
const QString kTakeoffRefused = QStringLiteral(
    "平面図 SAMPLE.M1 を読み込めないため集計できません｡\r\n"
    "バックアップから SAMPLE.M1 を元に戻すか、\r\n"
    "平面・プレゼン図作成で平面図を描き直してから、もう一度実行して下さい｡");
const QString kRoofLoadRefused = QStringLiteral(
    "屋根伏図 SAMPLE.M2 を読み込めないため作成できません｡\r\n"
    "バックアップから SAMPLE.M2 を元に戻すか、\r\n"
    "平面・プレゼン図作成で屋根伏図を描き直してから、もう一度実行して下さい｡");
// At the save the drawing stays open, to be saved once the plan is back.
const QString kSaveRefused = QStringLiteral(
    "平面図 SAMPLE.M1 を読み込めないため保存できません｡\r\n"
    "作図中の図面は開いたままです｡\r\n"
    "バックアップから SAMPLE.M1 を元に戻すか、\r\n"
    "平面・プレゼン図作成で平面図を描き直してから、\r\n"
    "もう一度「保存して作図終了」を実行して下さい｡");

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

  // The installation plan of `road` opened on the sample as it stands, with a board or a water
  // inlet placed on floor 1 as the canvas hands a click to the command.
  void OpenWithSymbol(const PlanRoad& road) {
    ui.Reset();
    (world.main->*road.menu)();
    ASSERT_TRUE(P.DrawingMode == frame::kModeElectrical || P.DrawingMode == frame::kModePlumbing);
    const bool electrical = P.DrawingMode == frame::kModeElectrical;
    const int16_t rows = P.InstallationCount(1);
    P.CurrentTool = electrical ? int16_t{frame::kElectricalToolBoard} : int16_t{frame::kPlumbingToolWaterInlet};
    P.ToolPhase = 0;
    P.ClickStep = 0;
    P.CursorX = 364.0f;
    P.CursorY = 182.0f;
    if (electrical) {
      frame::ElectricalCommand(P);
    } else {
      frame::PlumbingCommand(P);
    }
    ASSERT_EQ(P.InstallationCount(1), rows + 1);
    EXPECT_EQ(P.InstallationElements(1, 1, rows), 3640);
    EXPECT_EQ(P.InstallationElements(1, 2, rows), 1820);
  }

  // "保存して作図終了" over the damaged plan at `path`: refused with the save's own box, after
  // the damaged-file box when these bytes were not told before; nothing written (every file of
  // the folder as in `expected`) and the drawing still open.
  void ExpectSaveRefused(const PlanRoad& road, const QString& path, const QString& kept, bool told,
                         const std::map<QString, QByteArray>& expected) {
    const int16_t mode = P.DrawingMode;
    ui.Reset();
    world.main->Fmenu12_Click();
    QString shown;
    for (const platform::BoxCall& b : ui.boxes) shown += "\n  [" + b.title + "] " + b.prompt;
    SCOPED_TRACE("boxes shown:" + shown.toStdString());
    ASSERT_EQ(ui.boxes.size(), told ? 3u : 2u);
    EXPECT_TRUE(ui.boxes[0].prompt.endsWith(QStringLiteral("保存して作図を終了します。")));
    if (told) {
      EXPECT_EQ(ui.boxes[1].prompt, common::DamagedFileMessage(path, kept));
    }
    const platform::BoxCall& refusal = ui.boxes.back();
    EXPECT_EQ(refusal.title, QString::fromUtf8(road.title));
    EXPECT_EQ(refusal.prompt, kSaveRefused);
    EXPECT_EQ(refusal.buttons, platform::MsgButtons::OK);
    EXPECT_EQ(refusal.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(P.DrawingMode, mode);
    EXPECT_EQ(P.DrawingSaved, 0);
    EXPECT_EQ(P.QuitConfirmed, 0);
    EXPECT_EQ(ralvik_test::FolderBytes(folder), expected);
  }

  // "保存して作図終了" on a whole plan: only the confirmation, the drawing saved and closed.
  void ExpectSaved() {
    ui.Reset();
    world.main->Fmenu12_Click();
    QString shown;
    for (const platform::BoxCall& b : ui.boxes) shown += "\n  [" + b.title + "] " + b.prompt;
    ASSERT_EQ(ui.boxes.size(), 1u) << shown.toStdString();
    EXPECT_TRUE(ui.boxes[0].prompt.endsWith(QStringLiteral("保存して作図を終了します。")));
    EXPECT_EQ(P.DrawingSaved, 1);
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
    std::map<QString, QByteArray> expected = *before;
    expected[path + "~damaged"] = before->at(path);
    ExpectSaveRefused(road, path, path + "~damaged", true, expected);
    world.main->Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  }

  // Every file of the program folder but the damaged copies, as one digest.
  QString FolderDigest() const {
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const auto& [path, bytes] : ralvik_test::FolderBytes(folder)) {
      if (path.contains(QStringLiteral("~damaged"))) continue;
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
          EXPECT_EQ(boxes[1].prompt, d.file == std::string("SAMPLE.M2")      ? kRoofLoadRefused
                                     : road->menu == &Menu::Fmenu21_Click ? kTakeoffRefused
                                                                          : kLoadRefused);
          EXPECT_EQ(boxes[1].buttons, platform::MsgButtons::OK);
          EXPECT_EQ(boxes[1].icon, platform::MsgIcon::Exclamation);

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

// A save refused over a damaged plan does not answer the next one: the plan's own bytes put
// back, "保存して作図終了" again saves what the same road saves on a plan never damaged (every file
// of the folder alike, `.K5`/`.K6` and the index among them); the plan still damaged, it is refused
// again with the save's box alone (these bytes were told) and nothing written.
TEST_F(DamagedPlanRoads, AnInstallationPlanRefusedOverADamagedPlanSavesOnceThePlanIsBack) {
  const QString path = Data("SAMPLE.M1");
  for (int r : {5, 6}) {
    const PlanRoad& road = kPlanRoads[r];
    const QString drawing = Data(r == 5 ? "SAMPLE.K5" : "SAMPLE.K6");
    const QString index = Data(common::kProjectIndexFileName);
    // What the road writes with no damage at all.
    Fresh();
    ASSERT_NO_FATAL_FAILURE(OpenWithSymbol(road));
    const QByteArray intact = ralvik_test::FileBytes(path);
    const QByteArray drawingBefore = ralvik_test::FileBytes(drawing);
    ASSERT_NO_FATAL_FAILURE(ExpectSaved());
    const QString whole = FolderDigest();
    const QByteArray savedDrawing = ralvik_test::FileBytes(drawing);
    const QByteArray savedIndex = ralvik_test::FileBytes(index);
    ASSERT_NE(savedDrawing, drawingBefore) << "the symbol placed is saved";

    for (Damage damage : {Damage::Random, Damage::Third, Damage::PastTheFile}) {
      for (bool putBack : {true, false}) {
        SCOPED_TRACE(std::string(road.title) + ", damage " + std::to_string(static_cast<int>(damage)) +
                     (putBack ? ", put back" : ", still damaged"));
        Fresh();
        ASSERT_NO_FATAL_FAILURE(OpenWithSymbol(road));
        const auto before =
            ralvik_test::DamageInFolder(folder, path, damage, rng, common::PlanBlockEndPosition(1, 1));
        ASSERT_TRUE(before.has_value());
        std::map<QString, QByteArray> expected = *before;
        expected[path + "~damaged"] = before->at(path);
        ASSERT_NO_FATAL_FAILURE(ExpectSaveRefused(road, path, path + "~damaged", true, expected));

        if (putBack) {
          ralvik_test::PutFileBytes(path, intact);
          ASSERT_NO_FATAL_FAILURE(ExpectSaved());
          EXPECT_EQ(ralvik_test::FileBytes(drawing), savedDrawing);
          EXPECT_EQ(ralvik_test::FileBytes(index), savedIndex);
          EXPECT_EQ(FolderDigest(), whole);
          // The damaged bytes stay kept aside.
          EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), before->at(path));
          continue;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSaveRefused(road, path, path + "~damaged", false, expected));
        world.main->Fmenu13_Click();
        EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
        EXPECT_EQ(ralvik_test::FolderBytes(folder), expected);
      }
    }
  }
}

// The damaged-file box across refusals of one open plan: told once for the same bytes (also when
// they come back later), told again for bytes damaged anew after the plan was put back, which are
// kept aside beside the first; the road's box at every refusal; the plan put back, the save goes
// through and the board placed is there on reopening.
TEST_F(DamagedPlanRoads, TheDamagedPlanIsToldOncePerBytesAcrossRefusalsOfOneOpenPlan) {
  const PlanRoad& road = kPlanRoads[5];
  const QString path = Data("SAMPLE.M1");
  Fresh();
  ASSERT_NO_FATAL_FAILURE(OpenWithSymbol(road));
  ASSERT_NO_FATAL_FAILURE(ExpectSaved());
  const QString whole = FolderDigest();

  Fresh();
  ASSERT_NO_FATAL_FAILURE(OpenWithSymbol(road));
  const QByteArray intact = ralvik_test::FileBytes(path);
  const int position = common::PlanBlockEndPosition(1, 1);
  auto first = ralvik_test::DamageInFolder(folder, path, Damage::Random, rng, position);
  ASSERT_TRUE(first.has_value());
  const QByteArray firstBytes = first->at(path);
  std::map<QString, QByteArray> expected = *first;
  expected[path + "~damaged"] = firstBytes;
  ASSERT_NO_FATAL_FAILURE(ExpectSaveRefused(road, path, path + "~damaged", true, expected));

  // Put back, then damaged anew: other bytes, told again and kept as a second copy.
  ralvik_test::PutFileBytes(path, intact);
  auto second = ralvik_test::DamageInFolder(folder, path, Damage::Third, rng, position);
  ASSERT_TRUE(second.has_value());
  expected = *second;
  expected[path + "~damaged2"] = second->at(path);
  ASSERT_NO_FATAL_FAILURE(ExpectSaveRefused(road, path, path + "~damaged2", true, expected));

  // The first damaged bytes again: told before, so the road's box alone, their copy already kept.
  ralvik_test::PutFileBytes(path, firstBytes);
  expected = ralvik_test::FolderBytes(folder);
  ASSERT_NO_FATAL_FAILURE(ExpectSaveRefused(road, path, path + "~damaged", false, expected));

  ralvik_test::PutFileBytes(path, intact);
  ASSERT_NO_FATAL_FAILURE(ExpectSaved());
  EXPECT_EQ(FolderDigest(), whole);
  EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), firstBytes);
  EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged2"), second->at(path));
  // The board placed before the refusals is there on reopening ("電気設備図作成").
  ui.Reset();
  world.main->Fmenu7_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeElectrical);
  const int last = P.InstallationCount(1) - 1;
  EXPECT_EQ(P.InstallationElements(1, 1, last), 3640);
  EXPECT_EQ(P.InstallationElements(1, 2, last), 1820);
  EXPECT_EQ(P.InstallationElements(1, 5, last), frame::kElectricalBoard);
  world.main->Fmenu13_Click();
}

// A new roof-framing plan refused over a damaged roof plan: the roof plan's own bytes put back,
// "小屋伏図作成" → "はい" lays it out and saves it as on a project never damaged.
TEST_F(DamagedPlanRoads, ANewRoofFramingPlanRefusedOverADamagedRoofPlanIsLaidOutOnceItIsBack) {
  const PlanRoad& road = kPlanRoads[4];
  const QString path = Data("SAMPLE.M2");
  Fresh();
  Take(road, MsgResult::Yes);
  const QString whole = FolderDigest();
  for (Damage damage : {Damage::Random, Damage::Third, Damage::PastTheFile}) {
    SCOPED_TRACE("damage " + std::to_string(static_cast<int>(damage)));
    Fresh();
    const QByteArray intact = ralvik_test::FileBytes(path);
    const auto before = ralvik_test::DamageInFolder(folder, path, damage, rng, 1);
    ASSERT_TRUE(before.has_value());
    Take(road, MsgResult::Yes);
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("新規作成しますか？"));
    EXPECT_EQ(ui.boxes[1].prompt, common::DamagedFileMessage(path, path + "~damaged"));
    EXPECT_EQ(ui.boxes[2].title, QString::fromUtf8(road.title));
    EXPECT_EQ(ui.boxes[2].prompt, kRoofLoadRefused);
    std::map<QString, QByteArray> expected = *before;
    expected[path + "~damaged"] = before->at(path);
    EXPECT_EQ(ralvik_test::FolderBytes(folder), expected);

    ralvik_test::PutFileBytes(path, intact);
    Take(road, MsgResult::Yes);
    for (const platform::BoxCall& b : ui.boxes)
      EXPECT_FALSE(ralvik_test::TellsOfDamage(b.prompt) || b.prompt.contains("を読み込めないため"))
          << b.prompt.toStdString();
    EXPECT_TRUE(std::any_of(ui.boxes.begin(), ui.boxes.end(), [](const platform::BoxCall& b) {
      return b.prompt.endsWith(QStringLiteral("保存して作図を終了します。"));
    }));
    EXPECT_EQ(FolderDigest(), whole);
  }
}

// The roads on the whole sample, each from a fresh copy: every file of the program folder as
// the roads left it before a damaged plan was refused (digests taken then; taken again when the
// sample's roof-line file counted its walls through their openings no more, which changed
// nothing but that file's header (the wall area and the ground floor's wall length) and the
// take-off result's wall, perimeter and strut lines in every road's folder alike; and again
// when the sample's elevations lost the plumb lines at the ends of the openings on its
// unbroken walls, which changed its elevation file alone, in every road's folder alike; and
// again when the closing line at each hip's lower end came to lean back up the hip whichever
// way the hip runs, which moved those lines of the sample's hipped roof, and the ends of two
// lines cut where they cross them, in its elevation file alone, in every road's folder alike;
// and again when the detailed plan came to draw a wall with openings on it in pieces up to
// each opening, which changed the sample's detailed plan file alone, in every road's folder
// alike: with the former detailed plan put back, every road gave the digest it gave before;
// and again when the sample moved onto the canvas's click grid, its north-west corner from
// (0, 0) to (32, 39) canvas units: the sample written from (0, 0) gave the digests before, and
// each road's folder was that one but for the points of the plan, roof-plan, detailed-plan,
// structural-drawing and roof-line files and the rooms of the take-off's sheet, each moved by
// 320 in x and 390 in y tenths; and again when the elevations came to take the walls in pieces
// up to their openings, which dropped the pieces of the base line that lay on it a second time
// under the fittings of the sample's unbroken walls, in its elevation file alone, in every road's
// folder alike: with the former elevation file put back, every road gave the digest it gave
// before; and again when the take-off came to read a wall or an opening standing on the side two
// rooms of different kinds share as standing between those two rooms, where it had taken the one
// listed first for both sides: the walls and doors on the sides the sample's 廊下 shares with its
// 和室 and its 洋室 moved the take-off result's studs (間柱, a class with a 和室 on one side now
// among them) and head rails (鴨居), in the result file alone, in every road's folder alike;
// and again when the elevations came to walk the roof faces in the order of their values rather
// than as they were clicked, which put the sample's elevation file's lines in another order (its
// 16-bit values the same, each as often), in its elevation file alone, in every road's folder
// alike: with the faces walked as clicked, every road gave the digest it gave before; and again
// when the sill plan came to divide its sills into stock lengths in the order of where they lie
// rather than as they were laid, which gave the end allowance at three of the sample's outer
// corners to the other sill there and so moved those sills' joints by 17 tenths, in its sill
// plan file alone (its quantities the same), in every road's folder alike: with the former sill
// plan put back, every road gave the digest it gave before but the one that lays the sill plan
// anew; and again when the sill division came to keep, of two sill ends within 30 tenths, the one
// where they lie says rather than the first laid, which moved one joint of the sample's sill plan
// at x 4160 from y 2483 to 2500, in its sill plan file alone, and when the elevations came to
// store each floor's plumb lines at its end, nearest first, and to put the surfaces in the order
// of their values, which put the sample's elevation file's lines in another order (its 16-bit
// values the same, each as often), in its elevation file alone: both in every road's folder
// alike; and again when the sill division came to give a corner's end allowance to the longer
// of the two sills meeting there, which gave the allowance at three of the sample's outer
// corners to the long level sills and so moved those sills' joints by 17 tenths, in its sill
// plan file alone (its quantities the same), in every road's folder alike: with the former sill
// plan put back, every road gave the digest it gave before but the one that lays the sill plan
// anew; and again when the detailed plan came to turn a sash clicked with the outside on its
// right so that its frame stands outside, as it turns a fixed window, which turned the sample's
// sashes clicked that way, in its detailed plan file alone, in every road's folder alike; and
// again when the foundation's first layout came to lay the footing of each wall line once, at its
// first wall, its pieces joined end to end: the sample's plan file holds its walls cut at their
// columns, and each line's footing had stood in the row of whichever piece the clean-up's merging
// left, so the new foundation plan's file holds the same eight footings and nineteen post stones
// (its quantities the same) with the footings in the order of the walls, in the road that lays the
// foundation plan anew alone); and again when the sill division came to divide, of sills of one
// length, the one farther from the middle of the sills first, which divided three of the sample's
// sills in another order and so stored the same pieces in another order in its sill plan file
// (its quantities the same), in every road's folder alike.
TEST_F(DamagedPlanRoads, OnTheWholeSampleEveryRoadGivesWhatItGaveBefore) {
  const std::map<std::string, QString> before = {
      {"数量自動集計 yes", "705243b533b2"},     {"数量自動集計 no", "705243b533b2"},
      {"基礎図作成 yes", "62764b8aba39"},       {"基礎図作成 no", "dc0fa5ed7c12"},
      {"土台伏図作成 yes", "73a06a4e6e06"},     {"土台伏図作成 no", "bd80545aa2ef"},
      {"柱伏図作成 yes", "25c1508b544e"},       {"柱伏図作成 no", "2e4ec4e507e4"},
      {"小屋伏図作成 yes", "9188a5995b49"},     {"小屋伏図作成 no", "d6cae1dcfa9e"},
      {"電気設備図作成 yes", "d6cae1dcfa9e"},   {"電気設備図作成 no", "d6cae1dcfa9e"},
      {"給排水設備図作成 yes", "d6cae1dcfa9e"}, {"給排水設備図作成 no", "d6cae1dcfa9e"},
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
