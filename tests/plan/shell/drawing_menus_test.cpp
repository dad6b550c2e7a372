// The drawing-mode state machine: the plan sub-modes, the other drawing menus from idle, and
// the end of a drawing by saving or abandoning it; the edit menu of the plan input.
#include <QRadioButton>

#include "plan/detail/form_hssk.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/input/form_heim.h"
#include "plan/input/form_tategu.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/form_psaku.h"
#include "plan/perspective/form_tnew.h"
#include "plan/roof/form_yane.h"
#include "plan/rooms/form_heya.h"
#include "plan/rooms/form_kigo.h"
#include "plan/site/form_haich.h"
#include "plan/site/form_sikic.h"
#include "plan/store/drawing_store.h"
#include "shell_fixture.h"

using namespace plan;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using Names = std::vector<std::string>;

namespace {

using shell_test::kZMset1Enabled;

class DrawingMenus : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    M().SaveDrawing = [this] {
      savedCodes.push_back(P.DrawingCode);
      return saveSucceeds;
    };
  }

  // A drawing open in `mode`, with the palette and canvases its start leaves.
  void Open(int16_t mode, int16_t drawingCode = 0) {
    P.DrawingCode = drawingCode;
    switch (mode) {
      case 0: ShowPalette(P, P.FormHeim()); break;
      case 1: ShowPalette(P, P.FormHeya()); break;
      case 2: ShowPalette(P, P.FormTategu()); break;
      case 3: ShowPalette(P, P.FormKigo()); break;
      case 4: ShowPalette(P, P.FormYane()); break;
      case 5: ShowPalette(P, P.FormRitu()); break;
      case 6:
        ShowPalette(P, drawingCode == 9 ? static_cast<QWidget&>(P.FormRitu()) : P.FormTenk());
        break;
      case 7: ShowPalette(P, P.FormGnew()); break;
      case 8:
      case 9: ShowPalette(P, P.FormTnew()); break;
      case 10: ShowPalette(P, P.FormPsaku()); break;
      case 11:
        ShowPalette(P, P.FormSikic());
        plan::ShapeSiteTables(P.Site);  // as the site plan's start leaves them
        break;
      case 12: ShowPalette(P, P.FormHaich()); break;
      case 20:
      case 21: ShowPalette(P, P.FormHSsk()); break;
    }
    if (mode >= 7 && mode <= 10) {
      P.FormPSZ().show();
    }
    if (mode != 7 && mode != 10) P.FormSakuz().show();
    P.DrawingMode = mode;
  }

  bool AnyDrawingWindowLoaded() {
    return P.FormHeim.Loaded() || P.FormHeya.Loaded() || P.FormTategu.Loaded() ||
           P.FormKigo.Loaded() || P.FormYane.Loaded() || P.FormRitu.Loaded() ||
           P.FormTenk.Loaded() || P.FormGnew.Loaded() || P.FormTnew.Loaded() ||
           P.FormPsaku.Loaded() || P.FormSikic.Loaded() || P.FormHaich.Loaded() ||
           P.FormHSsk.Loaded() || P.FormSakuz.Loaded() || P.FormPSZ.Loaded();
  }

  QString SaveQuestion() {
    return "保存場所   " + P.Folders(1) + "\r\nファイル名 " + P.ProjectName +
           "\r\nこのまま保存する場合は「はい」変更する場合は「いいえ」。";
  }

  std::vector<int16_t> savedCodes;
  bool saveSucceeds = true;
};

TEST_F(DrawingMenus, PlanInputFromIdle) {
  P.CurrentFloor = 3;
  P.CurrentTool = 12;
  M().Fmenu21->trigger();
  EXPECT_EQ(P.DrawingMode, kModePlanInput);
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.ClickStep, 0);
  // The plan start loaded an empty plan; the redraw shows floor 1 with its area.
  EXPECT_EQ(Status(), " 1階 0.00㎡");
  ASSERT_TRUE(P.FormSakuz.Loaded());
  EXPECT_TRUE(P.FormSakuz.get()->isVisible());
  ASSERT_TRUE(P.FormHeim.Loaded());
  EXPECT_TRUE(P.FormHeim.get()->isVisible());
  // The draft tool is chosen, as a click on "下書線" chooses it.
  EXPECT_TRUE(P.FormHeim().Option1[0]->isChecked());
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  EXPECT_EQ(CheckedItems(), Names{"Fmenu21"});
  EXPECT_TRUE(shell_test::Usable(M().Fmenu20));
  EXPECT_FALSE(shell_test::Usable(M().Fmenu3));
  EXPECT_TRUE(ui.events().isEmpty());
}

TEST_F(DrawingMenus, PlanSubModesSwitchWithoutAQuestion) {
  M().Fmenu21_Click();
  P.PlanElements(1, 1, 1) = 123;  // the plan in memory stays
  P.PlanElementCount(1, 1) = 2;
  M().Fmenu20_Click();
  EXPECT_EQ(P.DrawingMode, kModeRooms);
  EXPECT_FALSE(P.FormHeim.Loaded());
  EXPECT_TRUE(P.FormHeya.Loaded());
  EXPECT_EQ(P.PlanElements(1, 1, 1), 123);
  EXPECT_EQ(CheckedItems(), Names{"Fmenu20"});
  M().Fmenu24_Click();
  EXPECT_EQ(P.DrawingMode, kModeRoof);
  EXPECT_TRUE(P.FormYane.Loaded());
  EXPECT_EQ(CheckedItems(), Names{"Fmenu24"});
  EXPECT_TRUE(ui.events().isEmpty());

  // The same sub-mode again does nothing.
  P.QuitConfirmed = 0;
  M().Fmenu24_Click();
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_TRUE(P.FormYane.Loaded());
}

TEST_F(DrawingMenus, PlanMenuInAnotherDrawingBeepsAndChangesNothing) {
  Open(kModeSitePlan);
  M().Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, kModeSitePlan);
  EXPECT_FALSE(P.FormHeim.Loaded());
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(DrawingMenus, FaceLabelsBeforeTheStart) {
  P.CurrentFloor = 3;
  M().Fmenu4_Click();
  // No stored development view: the room pick waits on floor 1; abandoning it goes idle.
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.DrawingMode, kModeDevelopment);
  ui.Answer(platform::MsgResult::Yes, QStringLiteral("新規作成を中止してよろしいですか？"));
  M().Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  M().Label2[5]->setText("x");
  Open(kModePlanInput);
  M().Fmenu3_Click();  // only from idle
  EXPECT_EQ(Status(), "x");
  EXPECT_EQ(P.DrawingMode, kModePlanInput);
}

TEST_F(DrawingMenus, EditMenuKeepsTheToolAndBeeps) {
  M().Fmenu21_Click();
  P.CurrentTool = 7;
  ui.Modal([](QWidget& floorChoice) { floorChoice.close(); });  // the floor copy, left
  for (QAction* item : {M().Emenu1, M().Emenu2, M().Emenu3}) {
    item->trigger();
    EXPECT_EQ(P.CurrentTool, 7);
  }
  EXPECT_EQ(ui.beeps(), 3);
}

// The save question, its title, and the code each drawing is saved under; afterwards every
// window of the drawing is closed and the program is idle.
TEST_F(DrawingMenus, SaveOfEveryDrawing) {
  struct Case {
    int16_t mode;
    int16_t drawingCode;
    const char* name;
    int16_t saveCode;
  };
  const Case cases[] = {
      {0, 0, "平面図", 100},      {1, 0, "平面図", 100},       {2, 0, "平面図", 100},
      {3, 0, "平面図", 100},      {4, 0, "平面図", 100},       {5, 3, "立面図", 300},
      {6, 9, "展開図", 900},      {10, 4, "外観パース", 408},  {10, 5, "鳥瞰図", 508},
      {10, 6, "内観パース", 608}, {10, 7, "着色図", 1008},     {11, 0, "敷地図", 700},
      {12, 0, "配置図", 800},     {20, 0, "平面詳細図", 1100}, {21, 0, "矩計詳細図", 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " code " << c.drawingCode);
    savedCodes.clear();
    Open(c.mode, c.drawingCode);
    P.PlanZoom = 2.0f;
    const int beeps = ui.beeps();
    ui.Answer(MsgResult::Yes, SaveQuestion(), QString::fromUtf8(c.name) + "保存確認");
    M().Fmenu12->trigger();
    const platform::BoxCall& box = ui.boxes().back();
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_EQ(ui.beeps(), beeps + 1);
    EXPECT_EQ(savedCodes, std::vector<int16_t>{c.saveCode});
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_EQ(P.PlanZoom, 1.0f);
    EXPECT_EQ(P.QuitConfirmed, 1);
    EXPECT_FALSE(AnyDrawingWindowLoaded());
    EXPECT_EQ(EnabledItems(), kZMset1Enabled);
    EXPECT_TRUE(CheckedItems().empty());
  }
}

TEST_F(DrawingMenus, SiteSavePreparesTheSiteTableAndLeavesIdleShapes) {
  Open(kModeSitePlan);
  P.CurrentTool = 3;
  std::vector<int> shapeAtSave;
  M().SaveDrawing = [&] {
    savedCodes.push_back(P.DrawingCode);
    shapeAtSave = {P.CurrentTool, P.Entities2D.UBound(1), P.Entities2D.UBound(3)};
    return true;
  };
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  EXPECT_EQ(shapeAtSave, (std::vector<int>{16, 1, 5}));
  EXPECT_EQ(P.Entities2D.UBound(1), 4);
  EXPECT_EQ(P.Entities2D.UBound(3), 2);
  EXPECT_EQ(P.EntityCount2D.UBound(1), 4);
}

TEST_F(DrawingMenus, SaveNoOpensTheSettingsAndAsksAgainCancelSavesNothing) {
  Open(kModePlanInput);
  int settingsShown = 0;
  M().GeneralSettingsDialog = [&] {
    ++settingsShown;
    P.Folders(1) = "/elsewhere/DATA/";
    P.ProjectName = "NEW001";
  };
  ui.Answer(MsgResult::No, SaveQuestion(), "平面図保存確認");
  ui.Answer(MsgResult::Cancel,
            "保存場所   /elsewhere/DATA/\r\nファイル名 NEW001\r\n"
            "このまま保存する場合は「はい」変更する場合は「いいえ」。",
            "平面図保存確認");
  M().Fmenu12_Click();
  EXPECT_EQ(settingsShown, 1);
  EXPECT_TRUE(savedCodes.empty());
  EXPECT_EQ(P.DrawingMode, kModePlanInput);
  EXPECT_TRUE(P.FormHeim.Loaded());
}

// A save that was left after a reported error keeps the drawing open, unchanged, and the
// close question comes back.
TEST_F(DrawingMenus, FailedSaveKeepsTheDrawingOpen) {
  saveSucceeds = false;
  Open(kModeDevelopment, 9);
  P.CurrentTool = 5;
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  EXPECT_EQ(savedCodes, std::vector<int16_t>{900});
  EXPECT_EQ(P.DrawingMode, kModeDevelopment);
  EXPECT_EQ(P.DrawingCode, 9);  // clicks still go to the editor
  EXPECT_EQ(P.CurrentTool, 5);
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_TRUE(P.FormRitu.Loaded());
  EXPECT_TRUE(P.FormSakuz.Loaded());
  EXPECT_EQ(EnabledItems(), (Names{"Fmenu12", "Fmenu13", "Vmenu4", "Vmenu5"}));
}

TEST_F(DrawingMenus, NothingToSaveAtIdleOrInTheNewPerspectives) {
  for (int16_t mode : {99, 7, 8, 9}) {
    P.DrawingMode = mode;
    M().Fmenu12_Click();
  }
  EXPECT_TRUE(ui.events().isEmpty());
  EXPECT_TRUE(savedCodes.empty());
}

TEST_F(DrawingMenus, AbandonOfEveryDrawing) {
  struct Case {
    int16_t mode;
    int16_t drawingCode;
    const char* title;
    bool newDrawing;
  };
  const Case cases[] = {
      {0, 0, "平面図作成", false},        {3, 0, "平面図作成", false},
      {4, 0, "平面図作成", false},        {5, 3, "立面図作成", false},
      {6, 9, "展開図作成", false},        {6, 0, "展開図新規作成", true},
      {7, 0, "外観パース新規作成", true}, {8, 0, "鳥瞰図新規作成", true},
      {9, 0, "内観パース新規作成", true}, {10, 4, "外観パース作成", false},
      {10, 5, "鳥瞰図作成", false},       {10, 6, "内観パース作成", false},
      {10, 1, "内観パース作成", false},   {11, 0, "敷地図作成", false},
      {12, 0, "配置図作成", false},       {20, 0, "平面詳細図作成", false},
      {21, 0, "矩計詳細図作成", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " code " << c.drawingCode);
    Open(c.mode, c.drawingCode);
    P.CurrentTool = 5;
    P.PlanZoom = 0;
    const QString question = c.newDrawing ? "新規作成を中止してよろしいですか？"
                                          : "作図内容を保存せず終了してよろしいですか？";
    ui.Answer(MsgResult::Yes, question, QString::fromUtf8(c.title));
    M().Fmenu13->trigger();
    const platform::BoxCall& box = ui.boxes().back();
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_EQ(P.PlanZoom, 1.0f);
    EXPECT_EQ(P.CurrentTool, 0);
    EXPECT_FALSE(AnyDrawingWindowLoaded());
    EXPECT_EQ(EnabledItems(), kZMset1Enabled);
  }
  EXPECT_TRUE(savedCodes.empty());
}

TEST_F(DrawingMenus, AbandonNoKeepsTheDrawing) {
  Open(kModeLayoutPlan);
  P.CurrentTool = 5;
  ui.Answer(MsgResult::No);
  M().Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, kModeLayoutPlan);
  EXPECT_EQ(P.CurrentTool, 5);
  EXPECT_TRUE(P.FormHaich.Loaded());
  EXPECT_EQ(ui.beeps(), 1);
}

}  // namespace

namespace {

// With the project store's own save: a folder that does not exist (as the general settings
// may leave it) fails the save, which is reported, and the plan stays open to be saved again.
TEST_F(DrawingMenus, SaveIntoAMissingFolderKeepsThePlanOpen) {
  M().SaveDrawing = [this] { return DrawingSave(P); };
  M().Fmenu21_Click();
  P.PlanElementCount(1, 1) = 2;
  P.PlanElements(5, 1, 1) = common::kWall;
  P.Folders(1) = dir.path() + "/MISSING/";
  ui.Answer(MsgResult::Yes);
  ui.Answer(MsgResult::OK);  // the error report
  M().Fmenu12_Click();
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].title, "エラー確認");
  EXPECT_EQ(P.DrawingMode, kModePlanInput);
  EXPECT_TRUE(P.FormHeim.Loaded());
  EXPECT_TRUE(P.FormSakuz.Loaded());
  EXPECT_EQ(P.PlanElements(5, 1, 1), common::kWall);
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_TRUE(M().Fmenu12->isEnabled());

  // Saved into the project's folder, the drawing ends.
  P.Folders(1) = dir.path() + "/DATA/";
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormHeim.Loaded());
}

// A plan that cannot be read is not opened for editing: a save would overwrite the stored one.
TEST_F(DrawingMenus, PlanThatCannotBeLoadedIsNotOpened) {
  P.Folders(1) = dir.path() + "/MISSING/";
  ui.Answer(MsgResult::OK);  // the load's error report
  M().Fmenu21_Click();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "エラー確認");
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormHeim.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(EnabledItems(), kZMset1Enabled);
}

}  // namespace
