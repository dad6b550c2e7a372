// The roads of a user through RalvikFrame's menus with one stored file damaged, on a copy of the
// built program folder (libraries, settings and the sample project): every drawing of the
// project, the column plan's sheet, the roof lines, the project index and the settings files,
// each damaged five ways, each road taken with both answers (a new drawing or not; register or
// cancel) and completed with its save where the save is enabled. After every road: the damaged
// file is as it was, or it was told once and its kept copy equals it; no file that held bytes
// is lost; the index lists the sample project.
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "common/files/project_index.h"
#include "frame/files/fork_file.h"
#include "frame/takeoff/settings_dialogs.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/damaged_roads.h"
#include "tests/support/road_ui.h"

namespace {

using platform::MsgResult;
using ralvik_test::Damage;

// A road: the file damaged, the menu item taken, and where a damaged count points past the
// file (the integer of the header; -1 for a settings file, which has no count).
struct Road {
  const char* file;  // in the data folder, or the program folder for the settings
  const char* item;
  void (frame::MDIKForm::*menu)();
  int position;
};

// The modal dialogs of the roads: register / choose with Yes, cancel with No.
void ActOnDialog(QWidget& w, MsgResult answer) {
  const bool yes = answer == MsgResult::Yes;
  if (auto* f = dynamic_cast<frame::ForkKpit*>(&w)) yes ? f->Command1_Click() : f->Command2_Click();
  if (auto* f = dynamic_cast<frame::ForkZaishu*>(&w)) yes ? f->Command1_Click() : f->Command2_Click();
  if (auto* f = dynamic_cast<frame::ForkZaiset*>(&w)) yes ? f->Command1_Click() : f->Command2_Click();
  if (auto* f = dynamic_cast<frame::ForkFile*>(&w)) yes ? f->Command1_Click() : f->Command5_Click();
}

TEST(DamagedFileRoads, EveryFileEveryDamageEveryAnswerThroughTheMenus) {
  const QString built = QStringLiteral(RALVIK_BUILT_DATA);
  if (!QFile::exists(built + "DATA/SAMPLE.K7") || !QFile::exists(built + "ZAISET.K"))
    GTEST_SKIP() << "the sample project and the settings are built by ralvik_sample_data";
  using M = frame::MDIKForm;
  const Road roads[] = {
      {"DATA/SAMPLE.K1", "基礎図作成", &M::Fmenu3_Click, 0},
      {"DATA/SAMPLE.K1", "土台伏図作成", &M::Fmenu4_Click, 0},  // the underlay
      {"DATA/SAMPLE.K2", "土台伏図作成", &M::Fmenu4_Click, 0},
      {"DATA/SAMPLE.K3", "柱伏図作成", &M::Fmenu5_Click, 0},
      {"DATA/SAMPLE.S1", "柱伏図作成", &M::Fmenu5_Click, 0},
      {"DATA/SAMPLE.K3", "小屋伏図作成", &M::Fmenu6_Click, 0},  // the underlay
      {"DATA/SAMPLE.K4", "小屋伏図作成", &M::Fmenu6_Click, 0},
      {"DATA/SAMPLE.K7", "小屋伏図作成", &M::Fmenu6_Click, 0},
      {"DATA/SAMPLE.K5", "電気設備図作成", &M::Fmenu7_Click, 0},
      {"DATA/SAMPLE.K6", "給排水設備図作成", &M::Fmenu8_Click, 0},
      {"DATA/SAMPLE.M1", "基礎図作成", &M::Fmenu3_Click, 0},  // the plan under every drawing
      {"DATA/SAMPLE.M1", "電気設備図作成", &M::Fmenu7_Click, 0},
      {"DATA/MPLNDAT.IDX", "基礎図作成", &M::Fmenu3_Click, 0},
      {"DATA/MPLNDAT.IDX", "ファイル名設定", &M::Fmenu1_Click, 0},
      {"KSIZE.K", "基本ピッチ・基礎サイズ設定", &M::Smenu2_Click, -1},
      {"KSIZE.K", "土台伏図作成", &M::Fmenu4_Click, -1},
      {"ZAI01.K", "材種名登録", &M::Smenu3_Click, -1},
      {"ZAI01.K", "柱伏図作成", &M::Fmenu5_Click, -1},
      {"ZAISET.K", "材種・等級・寸法設定", &M::Smenu4_Click, -1},
  };
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString folder = scratch.path() + "/program";
  ralvik_test::RoadUi ui;
  frame_test::FrameWorld world(ui);
  frame::FrameProgram& P = world.P;
  std::mt19937 rng(91);
  // The column plan's sheet is the take-off's; the sample has none, so one of blank records
  // stands in (what an empty sheet holds).
  const QByteArray sheet(10 * 256, '\0');
  for (const Road& road : roads) {
    for (Damage damage : {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile, Damage::Empty}) {
      if (damage == Damage::PastTheFile && road.position < 0) continue;
      // Every value of the pitches' file reads (out of its rule: the dialog's fallback).
      if (damage == Damage::Random && QString::fromUtf8(road.file) == "KSIZE.K") continue;
      for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(std::string(road.file) + " by " + road.item + ", damage " +
                     std::to_string(static_cast<int>(damage)) + (answer == MsgResult::Yes ? ", yes" : ", no"));
        ralvik_test::CopyProgramFolder(built, folder);
        ralvik_test::PutFileBytes(folder + "/DATA/SAMPLE.S1", sheet);
        const QString path = folder + "/" + road.file;
        const auto before = ralvik_test::DamageInFolder(folder, path, damage, rng, road.position);
        if (!before) continue;

        ralvik_test::OpenSampleIn(P, folder);
        world.main->ZMset1();
        ui.Reset();
        ui.Answer(QStringLiteral("新規作成しますか？"), QString(), answer);
        ui.modal = [answer](QWidget& w) { ActOnDialog(w, answer); };

        (world.main->*road.menu)();
        if (world.main->Fmenu12->isEnabled()) world.main->Fmenu12_Click();  // "保存して作図終了"
        if (P.DrawingMode != frame::kModeIdle) world.main->Fmenu13_Click();
        EXPECT_EQ(P.DrawingMode, frame::kModeIdle);

        ralvik_test::ExpectNothingLost(*before, ui.boxes, path);
        common::Guard g = P.MakeGuard();
        EXPECT_GE(common::FindProjectEntry(common::ReadProjectIndex(g, P.Folders(1)), "SAMPLE"), 0);
      }
    }
  }
}

}  // namespace
