// The plan and the roof plan damaged under the roads that read them, on a copy of the built
// program folder (libraries and the sample project), every box held to its script.
//
// The plan modes ("図面入力", "建具設定", "記号入力", "屋根伏図入力", "部屋割付設定") over a
// damaged ".M1" or ".M2": told once, the bytes kept aside, then "新規作成しますか？". "いいえ"
// ends the mode with every file as it was; "はい" opens the mode with the damaged drawing empty
// and the whole one as stored, and its save writes exactly that: never the part of the plan the
// load could read. The detailed plan over a damaged ".HS" answers the same way. The roads that
// build from the plan (elevations, development views, perspectives, detailed plan) take nothing
// from a damaged file; the site plan goes on with the damaged file left out of its building
// import.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>

#include "common/files/damaged_files.h"
#include "plan/detail/form_hsnew.h"
#include "plan/detail/form_hssk.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/plan_startup.h"
#include "plan/shell/program.h"
#include "plan/site/form_sikic.h"
#include "plan/site/site_tables.h"
#include "plan/store/drawing_store.h"
#include "tests/support/damaged_roads.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

using platform::MsgResult;
using ralvik_test::Damage;
using M = plan::MDIHForm;

// The plan tables as a load leaves them: what the tests compare.
struct PlanPicture {
  std::vector<std::vector<int16_t>> elements, lines, rooms;  // by floor, the live fields in order
  std::vector<int16_t> roofLines, tileLines;
  std::vector<float> areas;

  static PlanPicture Of(const plan::PlanProgram& P) {
    PlanPicture p;
    for (int f = 1; f <= 5; ++f) {
      std::vector<int16_t> e, l, r;
      for (int i = 1; i < P.PlanElementCount(1, f); ++i)
        for (int k = 1; k <= 9; ++k) e.push_back(P.PlanElements(k, f, i));
      for (int i = 1; i < P.PlanLineCount(1, f); ++i)
        for (int k = 1; k <= 8; ++k) l.push_back(P.PlanLines(k, f, i));
      for (int i = 1; i < P.PlanRoomCount(f); ++i)
        for (int k = 1; k <= 8; ++k) r.push_back(P.PlanRooms(k, f, i));
      p.elements.push_back(e);
      p.lines.push_back(l);
      p.rooms.push_back(r);
      p.areas.push_back(P.FloorArea(f));
    }
    for (int i = 1; i < P.RoofCounts(1, 1, 1); ++i)
      for (int k = 1; k <= 9; ++k) p.roofLines.push_back(P.RoofLines(1, k, i));
    for (int i = 1; i < P.RoofCounts(1, 1, 2); ++i)
      for (int k = 1; k <= 9; ++k) p.tileLines.push_back(P.RoofTileLines(1, k, i));
    return p;
  }
  bool PlanEmpty() const {
    for (int f = 0; f < 5; ++f)
      if (!elements[f].empty() || !lines[f].empty() || !rooms[f].empty() || areas[f] != 0) return false;
    return true;
  }
  bool RoofEmpty() const { return roofLines.empty() && tileLines.empty(); }
  bool SamePlan(const PlanPicture& o) const {
    return elements == o.elements && lines == o.lines && rooms == o.rooms && areas == o.areas;
  }
  bool SameRoof(const PlanPicture& o) const { return roofLines == o.roofLines && tileLines == o.tileLines; }
};

class DamagedPlanRoads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { QApplication::setQuitOnLastWindowClosed(false); }

  void SetUp() override {
    built = QStringLiteral(RALVIK_BUILT_DATA);
    if (!QFile::exists(built + "DATA/SAMPLE.HS") || !QFile::exists(built + "MUTGDAT.X"))
      GTEST_SKIP() << "the sample project and the libraries are built by ralvik_sample_data";
    ASSERT_TRUE(scratch.isValid());
    folder = scratch.path() + "/program";
    ralvik_test::CopyProgramFolder(built, folder);
    main = plan::OpenMainWindow(P, folder + "/");
    // The plan as the sample stores it, read whole.
    const std::unique_ptr<plan::PlanProgram> Q = Loaded();
    whole = PlanPicture::Of(*Q);
    ASSERT_FALSE(whole.PlanEmpty());
    ASSERT_FALSE(whole.RoofEmpty());
  }

  void TearDown() override {
    P.QuitConfirmed = 1;  // whatever is still open ends without questions
    main.reset();
  }

  QString Data(const char* name) const { return folder + "/DATA/" + name; }

  // A fresh copy of the sample with `name` damaged; every file of the folder as it then is.
  std::map<QString, QByteArray> Damaged(const char* name, Damage damage, int position) {
    if (P.DrawingMode != plan::kModeIdle) {
      // A road that failed to end: abandoned, so that the next one starts from idle.
      ui.Answer(MsgResult::Yes);
      main->Fmenu13_Click();
      ui.TakePending();
    }
    shown = ui.boxes().size();
    ralvik_test::CopyProgramFolder(built, folder);
    const auto before = ralvik_test::DamageInFolder(folder, Data(name), damage, rng, position);
    EXPECT_TRUE(before.has_value());
    ralvik_test::OpenSampleIn(P, folder);
    main->SetDrawingMenusEnabled(true);
    return before.value_or(std::map<QString, QByteArray>{});
  }

  // The damaged-file box naming `name` and its kept copy.
  void ExpectToldOf(const char* name) {
    ui.Answer(MsgResult::OK, common::DamagedFileMessage(Data(name), Data(name) + "~damaged"),
              QStringLiteral("ファイル確認"));
  }

  // The project's plan and roof plan read by a program of their own.
  std::unique_ptr<plan::PlanProgram> Loaded() {
    auto Q = std::make_unique<plan::PlanProgram>(quiet);
    plan::SetStartupValues(*Q, folder + "/");
    ralvik_test::OpenSampleIn(*Q, folder);
    Q->DrawingCode = 0;
    EXPECT_TRUE(plan::DrawingLoad(*Q));
    return Q;
  }

  // Every file as `before`, and the damaged one's bytes kept beside it (when it was read).
  void ExpectFilesAsTheyWere(const std::map<QString, QByteArray>& before, const char* name, bool kept = true) {
    std::map<QString, QByteArray> want = before;
    if (kept) want[Data(name) + "~damaged"] = before.at(Data(name));
    const auto now = ralvik_test::FolderBytes(folder);
    EXPECT_EQ(now.size(), want.size());
    for (const auto& [path, bytes] : want) {
      const auto it = now.find(path);
      ASSERT_NE(it, now.end()) << path.toStdString() << " is gone";
      EXPECT_TRUE(it->second == bytes) << path.toStdString() << " changed";
    }
  }

  bool AnyDrawingWindow() const {
    return P.FormSakuz.Loaded() || P.FormHSnew.Loaded() || P.FormHSsk.Loaded() || P.FormPSZ.Loaded() ||
           P.FormSikic.Loaded();
  }

  QString SaveQuestion() const {
    return "保存場所   " + P.Folders(1) + "\r\nファイル名 " + P.ProjectName +
           "\r\nこのまま保存する場合は「はい」変更する場合は「いいえ」。";
  }

  QString built, folder;
  QTemporaryDir scratch;
  ralvik_test::StrictScriptedUi ui;
  ralvik_test::StrictScriptedUi quiet;  // the reference loads: no box at all
  plan::PlanProgram P{ui};
  std::unique_ptr<plan::MDIHForm> main;
  PlanPicture whole;
  std::mt19937 rng{100};
  size_t shown = 0;  // boxes shown before the road at hand

  size_t Boxes() const { return ui.boxes().size() - shown; }
};

constexpr Damage kDamages[] = {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile};

TEST_F(DamagedPlanRoads, ThePlanModesAskBeforeAnEmptyPlanAndNoKeepsEveryFile) {
  struct Road {
    const char* item;
    void (M::*menu)();
    int16_t mode;
  };
  const Road roads[] = {{"図面入力", &M::Fmenu21_Click, plan::kModePlanInput},
                        {"建具設定", &M::Fmenu22_Click, plan::kModeFittings},
                        {"記号入力", &M::Fmenu23_Click, plan::kModeSymbols},
                        {"屋根伏図入力", &M::Fmenu24_Click, plan::kModeRoof},
                        {"部屋割付設定", &M::Fmenu20_Click, plan::kModeRooms}};
  // The element block of floor 1, the roof-line block: the ends a damage points past the file.
  const std::pair<const char*, int> files[] = {{"SAMPLE.M1", 0}, {"SAMPLE.M2", 1}};
  for (const auto& [name, position] : files) {
    const bool planDamaged = QString(name).endsWith(".M1");
    for (const Road& road : roads) {
      for (Damage damage : kDamages) {
        for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
          SCOPED_TRACE(std::string(name) + " by " + road.item + ", damage " +
                       std::to_string(static_cast<int>(damage)) + (answer == MsgResult::Yes ? ", yes" : ", no"));
          const auto before = Damaged(name, damage, position);
          const int16_t module = P.ModuleMm;
          const int16_t floors = P.BuildingSettings(9);
          ExpectToldOf(name);
          ui.Answer(answer, QStringLiteral("新規作成しますか？"), QStringLiteral("平面図作成"));
          ((*main).*road.menu)();
          ui.ExpectScriptUsedUp();
          EXPECT_EQ(Boxes(), 2u);
          if (answer == MsgResult::No) {
            EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
            EXPECT_FALSE(AnyDrawingWindow());
            EXPECT_FALSE(main->Fmenu12->isEnabled());
            ExpectFilesAsTheyWere(before, name);
            continue;
          }
          // A new plan in place of the damaged file; the whole file as stored.
          ASSERT_EQ(P.DrawingMode, road.mode);
          const PlanPicture open = PlanPicture::Of(P);
          if (planDamaged) {
            EXPECT_TRUE(open.PlanEmpty());
            EXPECT_TRUE(open.SameRoof(whole));
            EXPECT_EQ(P.ModuleMm, module);  // the damaged header gives nothing
            EXPECT_EQ(P.BuildingSettings(9), floors);
          } else {
            EXPECT_TRUE(open.SamePlan(whole));
            EXPECT_TRUE(open.RoofEmpty());
          }
          ui.Answer(MsgResult::Yes, SaveQuestion(), QStringLiteral("平面図保存確認"));
          main->Fmenu12_Click();
          ui.ExpectScriptUsedUp();
          EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
          // What the save wrote is what was open: never the part the load could read.
          const PlanPicture saved = PlanPicture::Of(*Loaded());
          EXPECT_TRUE(planDamaged ? saved.PlanEmpty() && saved.SameRoof(whole)
                                  : saved.SamePlan(whole) && saved.RoofEmpty());
          EXPECT_EQ(ralvik_test::FileBytes(Data(name) + "~damaged"), before.at(Data(name)));
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

TEST_F(DamagedPlanRoads, TheDetailedPlanOverADamagedFileAsksAndNoKeepsIt) {
  for (Damage damage : kDamages) {
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      SCOPED_TRACE("damage " + std::to_string(static_cast<int>(damage)) + (answer == MsgResult::Yes ? ", yes" : ", no"));
      const auto before = Damaged("SAMPLE.HS", damage, 1);
      ExpectToldOf("SAMPLE.HS");
      ui.Answer(answer, QStringLiteral("新規作成しますか？"), QStringLiteral("平面詳細図作成"));
      if (answer == MsgResult::Yes)
        ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"), QStringLiteral("平面詳細図新規作成"));
      main->Fmenu111_Click();
      ui.ExpectScriptUsedUp();
      if (answer == MsgResult::No) {
        EXPECT_EQ(Boxes(), 2u);
        EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
        EXPECT_FALSE(AnyDrawingWindow());
        ExpectFilesAsTheyWere(before, "SAMPLE.HS");
        continue;
      }
      // A new detailed plan made from the plan, in the editor; its save replaces the file.
      ASSERT_EQ(P.DrawingMode, plan::kModeDetailedPlan);
      EXPECT_TRUE(P.FormHSsk.Loaded());
      EXPECT_GT(P.EntityCount2D(1), 100);
      ui.Answer(MsgResult::Yes, SaveQuestion(), QStringLiteral("平面詳細図保存確認"));
      main->Fmenu12_Click();
      ui.ExpectScriptUsedUp();
      EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
      EXPECT_GT(ralvik_test::FileBytes(Data("SAMPLE.HS")).size(), 2 * 256);
      EXPECT_EQ(ralvik_test::FileBytes(Data("SAMPLE.HS") + "~damaged"), before.at(Data("SAMPLE.HS")));
      if (HasFatalFailure()) return;
    }
  }
}

// The roads that make a drawing from the plan take nothing from a damaged one: told once, the
// mode ends and every file stays as it was. A damaged roof plan ends only the roads that build
// from the roof (the elevations end; the exterior perspective's set-up refuses, builds no model
// and its view ends, as for every plan it cannot build from); the others read no roof plan or
// release it unread, and go on.
TEST_F(DamagedPlanRoads, EveryRoadThatBuildsFromThePlanTakesNothingOfADamagedOne) {
  enum Outcome { kEnds, kRefuses, kGoesOn, kGoesOnUntold };
  struct Road {
    const char* item;
    void (M::*menu)();
    const char* stored;  // the road's own drawing, removed so that a new one is made
    Outcome roofDamaged;
  };
  const Road roads[] = {{"立面図作成", &M::Fmenu3_Click, "SAMPLE.M3", kEnds},
                        {"展開図作成", &M::Fmenu4_Click, "SAMPLE.M4", kGoesOnUntold},
                        {"外観パース作成", &M::Fmenu5_Click, "SAMPLE.M5", kRefuses},
                        {"鳥瞰図作成", &M::Fmenu6_Click, "SAMPLE.M6", kGoesOn},
                        {"内観パース作成", &M::Fmenu7_Click, "SAMPLE.M7", kGoesOnUntold},
                        {"平面詳細図作成", &M::Fmenu111_Click, "SAMPLE.HS", kGoesOn}};
  for (const char* name : {"SAMPLE.M1", "SAMPLE.M2"}) {
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(name) + " by " + road.item);
      auto before = Damaged(name, Damage::Third, 0);
      QFile::remove(Data(road.stored));
      before.erase(Data(road.stored));
      const Outcome outcome = QString(name).endsWith(".M1") ? kEnds : road.roofDamaged;
      if (outcome != kGoesOnUntold) ExpectToldOf(name);
      if (outcome == kGoesOn && road.menu == &M::Fmenu111_Click)
        ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"), QStringLiteral("平面詳細図新規作成"));
      ((*main).*road.menu)();
      ui.ExpectScriptUsedUp();
      // (The new detailed plan's own question follows the message.)
      EXPECT_EQ(Boxes(), outcome == kGoesOnUntold ? 0u : road.menu == &M::Fmenu111_Click && outcome == kGoesOn ? 2u : 1u);
      if (outcome == kEnds || outcome == kRefuses) {
        EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
        EXPECT_FALSE(AnyDrawingWindow());
        if (outcome == kRefuses) {
          EXPECT_EQ(P.DrawingCode, 0);  // no model is built
          EXPECT_FALSE(P.FormGnew.Loaded());
        }
      } else {
        EXPECT_NE(P.DrawingMode, plan::kModeIdle);
        ui.Answer(MsgResult::Yes);  // the abandon question
        main->Fmenu13_Click();
        ui.ExpectScriptUsedUp();
        EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
      }
      EXPECT_FALSE(QFile::exists(Data(road.stored)));
      ExpectFilesAsTheyWere(before, name, outcome != kGoesOnUntold);
      if (HasFatalFailure()) return;
    }
  }
}

// The site plan, whose own drawing is whole, opens over a damaged plan or roof plan, and its
// building import takes nothing of the damaged file.
TEST_F(DamagedPlanRoads, TheSitePlanImportsNothingOfADamagedPlan) {
  for (const char* name : {"SAMPLE.M1", "SAMPLE.M2"}) {
    SCOPED_TRACE(name);
    const auto before = Damaged(name, Damage::Third, 0);
    ExpectToldOf(name);
    main->Fmenu8_Click();
    ui.ExpectScriptUsedUp();
    ASSERT_EQ(P.DrawingMode, plan::kModeSitePlan);
    P.FormSikic().Command1_Click(3);  // 建物取込
    ui.ExpectScriptUsedUp();
    // Nothing of the damaged file: of a damaged plan only the roof lines, of a damaged roof
    // plan only the walls and columns.
    int roofLines = 0, others = 0;
    for (int i = 1; i <= P.Site.BuildingItemCount(); ++i)
      ++(P.Site.BuildingItems(5, i) == plan::kBuildingRoofLine ? roofLines : others);
    const bool planDamaged = QString(name).endsWith(".M1");
    EXPECT_EQ(others == 0, planDamaged) << others;
    EXPECT_EQ(roofLines == 0, !planDamaged) << roofLines;
    ui.Answer(MsgResult::Yes);  // 作図内容を保存せず終了してよろしいですか？
    main->Fmenu13_Click();
    ExpectFilesAsTheyWere(before, name);
  }
}

}  // namespace
