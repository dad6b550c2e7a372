// The drawing-mode state machine of the structural main window: the menu rows of each state
// and palette, save, abandon and quit with their boxes, the take-off, the quantity check and
// the floor moves.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <functional>

#include "frame/shell/structural_palette.h"
#include "frame_fixture.h"
#include "platform/runtime_error.h"
#include "frame/takeoff/takeoff_windows.h"

using namespace frame;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

class FrameDrawingMenus : public frame_test::FrameTest {
 protected:
  // The enabled state of Fmenu1, 3-8, 12, 13, 21, 14, Emenu1, Vmenu1-8 as a row of 0 and 1.
  std::string Row() const {
    std::string row;
    for (QAction* item :
         {main.Fmenu1, main.Fmenu3, main.Fmenu4, main.Fmenu5, main.Fmenu6, main.Fmenu7,
          main.Fmenu8, main.Fmenu12, main.Fmenu13, main.Fmenu21, main.Fmenu14, main.Emenu1,
          main.Vmenu1, main.Vmenu2, main.Vmenu3, main.Vmenu4, main.Vmenu5, main.Vmenu6,
          main.Vmenu7, main.Vmenu8})
      row += item->isEnabled() ? '1' : '0';
    return row;
  }
  void Open(void (MDIKForm::*menu)()) {
    world.TakeProject();
    std::invoke(menu, main);
  }
  // The save question as the save menu asks it.
  void ExpectSaveBox(MsgResult answer, const char* title) {
    ui.Answer(answer,
              QStringLiteral("保存場所   ") + P.Folders(1) +
                  QStringLiteral("\r\nファイル名 TEST01\r\n   保存して作図を終了します。"),
              QString::fromUtf8(title));
  }
};

// Rows: Fmenu1 3-8 12 13 21 14 | Emenu1 | Vmenu1-8.
TEST_F(FrameDrawingMenus, MenuRowsPerStateAndPalette) {
  EXPECT_EQ(Row(), "10000000001000000000");  // start-up, no project
  world.TakeProject();
  EXPECT_EQ(Row(), "11111110011000000000");  // idle with a project
  struct Case {
    void (MDIKForm::*menu)();
    int16_t mode;
    const char* row;
    const char* title;
  };
  const Case cases[] = {
      {&MDIKForm::Fmenu3_Click, 1, "00000001100110100000", "基礎図"},
      {&MDIKForm::Fmenu4_Click, 2, "00000001100110101000", "土台伏図"},
      {&MDIKForm::Fmenu5_Click, 3, "00000001100111010011", " 1階 柱伏図"},
      {&MDIKForm::Fmenu6_Click, 4, "00000001100111000111", ""},
      {&MDIKForm::Fmenu7_Click, 5, "00000001100100000011", ""},
      {&MDIKForm::Fmenu8_Click, 6, "00000001100100000011", ""},
  };
  for (const Case& c : cases) {
    std::invoke(c.menu, main);
    EXPECT_EQ(P.DrawingMode, c.mode);
    EXPECT_EQ(Row(), c.row) << c.mode;
    if (*c.title) {
      EXPECT_EQ(world.Label(5), QString::fromUtf8(c.title));
    }
    EXPECT_TRUE(P.ForkSakuz.Loaded());
    EXPECT_EQ(P.PlanZoom, 2.0f);  // every drawing opens in the double view
    EXPECT_EQ(P.QuitConfirmed, 0);
    // A second drawing menu does nothing while one is open.
    main.Fmenu3_Click();
    EXPECT_EQ(P.DrawingMode, c.mode);
    ui.Answer(MsgResult::Yes);
    main.Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_EQ(Row(), "11111110011000000000") << c.mode;
    EXPECT_FALSE(P.ForkSakuz.Loaded());
  }
  // The column plan's species palette: no save, no abandon.
  main.Fmenu5_Click();
  P.ForkHasir2();
  EXPECT_EQ(Row(), "00000000000111010011");
}

TEST_F(FrameDrawingMenus, SaveClosesTheDrawingAndTheProgramThenEndsWithoutAQuestion) {
  struct Case {
    void (MDIKForm::*menu)();
    const char* title;
    int16_t code;
  };
  const Case cases[] = {{&MDIKForm::Fmenu3_Click, "基礎図保存確認", 200},
                        {&MDIKForm::Fmenu5_Click, "柱伏図保存確認", 400},
                        {&MDIKForm::Fmenu7_Click, "電気設備図保存確認", 600},
                        {&MDIKForm::Fmenu8_Click, "給排水設備図保存確認", 700}};
  for (const Case& c : cases) {
    Open(c.menu);
    P.CurrentTool = 3;
    // Cancel keeps the drawing open and unchanged.
    ExpectSaveBox(MsgResult::Cancel, c.title);
    main.Fmenu12_Click();
    EXPECT_NE(P.DrawingMode, kModeIdle);
    EXPECT_EQ(P.CurrentTool, 3);
    ExpectSaveBox(MsgResult::OK, c.title);
    main.Fmenu12_Click();
    // The save of the request's kind wrote its file and answered 0.
    EXPECT_TRUE(QFile::exists(P.Folders(1) + QStringLiteral("TEST01.K") +
                              QString::number(c.code / 100 - 1)));
    EXPECT_EQ(P.DrawingCode, 0);
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_EQ(P.PlanZoom, 1.0f);
    EXPECT_EQ(P.QuitConfirmed, 1);
    EXPECT_FALSE(P.ForkSakuz.Loaded());
    EXPECT_EQ(ui.boxes().back().buttons, MsgButtons::OKCancel);
    EXPECT_EQ(ui.boxes().back().icon, MsgIcon::None);
    EXPECT_EQ(ui.boxes().back().defaultButton, 1);
  }
  // No question after a save: closing the main window ends the program.
  main.close();
  EXPECT_EQ(world.ends, 1);
}

// A save left after a reported error (its word stays 0) keeps everything as it was.
TEST_F(FrameDrawingMenus, AFailedSaveKeepsTheDrawingOpen) {
  using Menu = void (MDIKForm::*)();
  const Menu menus[] = {&MDIKForm::Fmenu3_Click, &MDIKForm::Fmenu5_Click};
  for (Menu menu : menus) {
    Open(menu);
    int saves = 0;
    main.RunCommand = [&] {
      EXPECT_EQ(P.CurrentTool, kToolSave);
      ++saves;
    };
    main.SaveDrawing = [&] { ++saves; };
    const int16_t mode = P.DrawingMode;
    P.CurrentTool = 4;
    ExpectSaveBox(MsgResult::OK, menu == &MDIKForm::Fmenu3_Click ? "基礎図保存確認"
                                                                 : "柱伏図保存確認");
    main.Fmenu12_Click();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(P.DrawingMode, mode);
    EXPECT_EQ(P.QuitConfirmed, 0);
    EXPECT_EQ(P.CurrentTool, 4);
    EXPECT_TRUE(P.ForkSakuz.Loaded());
    EXPECT_TRUE(main.Fmenu12->isEnabled());
    ui.Answer(MsgResult::Yes);
    main.Fmenu13_Click();
  }
}

TEST_F(FrameDrawingMenus, AbandonAsksWithItsOwnTitle) {
  Open(&MDIKForm::Fmenu4_Click);
  ui.Answer(MsgResult::No, QStringLiteral("作図内容を保存せず終了してよろしいですか？"),
            QStringLiteral("土台伏図作成"));
  main.Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, kModeSill);
  EXPECT_EQ(ui.boxes().back().buttons, MsgButtons::YesNo);
  EXPECT_EQ(ui.boxes().back().icon, MsgIcon::None);
  EXPECT_EQ(ui.boxes().back().defaultButton, 1);
  // In the column plan with a species tool chosen, the species palette is the one closed.
  ui.Answer(MsgResult::Yes);
  main.Fmenu13_Click();
  Open(&MDIKForm::Fmenu5_Click);
  P.ForkHasir2();
  P.CurrentTool = 25;
  ui.Answer(MsgResult::Yes, QStringLiteral("作図内容を保存せず終了してよろしいですか？"),
            QStringLiteral("柱伏図作成"));
  main.Fmenu13_Click();
  EXPECT_FALSE(P.ForkHasir2.Loaded());
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(ui.beeps(), 3);
}

TEST_F(FrameDrawingMenus, OneQuitQuestionWithADrawingOpen) {
  Open(&MDIKForm::Fmenu3_Click);
  // No keeps the drawing and the program.
  ui.Answer(MsgResult::No, QStringLiteral("終了してよろしいですか？"),
            QStringLiteral("Ralvik 構造 の終了"));
  main.close();
  EXPECT_EQ(world.ends, 0);
  EXPECT_TRUE(P.ForkKiso.Loaded());
  EXPECT_EQ(P.QuitConfirmed, 0);
  // Yes on the first question ends everything without another.
  ui.Answer(MsgResult::Yes);
  main.close();
  EXPECT_EQ(world.ends, 1);
  EXPECT_EQ(ui.boxes().size(), 2u);
}

TEST_F(FrameDrawingMenus, QuitRightAfterStartUpAsks) {
  ui.Answer(MsgResult::Yes, QStringLiteral("終了してよろしいですか？"),
            QStringLiteral("Ralvik 構造 の終了"));
  main.close();
  EXPECT_EQ(world.ends, 1);
  EXPECT_EQ(ui.boxes()[0].defaultButton, 2);
  EXPECT_EQ(ui.boxes()[0].icon, MsgIcon::Question);
  // "Ralvik構造の終了" ends at once.
  main.Fmenu14_Click();
  EXPECT_EQ(world.ends, 2);
}

TEST_F(FrameDrawingMenus, FloorMovesStopAtTheirLimits) {
  Open(&MDIKForm::Fmenu5_Click);
  P.BuildingSettings(9) = 2;
  main.Vmenu8_Click();
  EXPECT_EQ(P.CurrentFloor, 1);
  main.Vmenu7_Click();
  EXPECT_EQ(P.CurrentFloor, 2);
  main.Vmenu7_Click();
  EXPECT_EQ(P.CurrentFloor, 2);
  main.Vmenu8_Click();
  EXPECT_EQ(P.CurrentFloor, 1);
}

TEST_F(FrameDrawingMenus, PlanUnderlayAsksForTheFloorAboveOnlyInTheRoofFramingPlan) {
  Open(&MDIKForm::Fmenu6_Click);
  P.BuildingSettings(9) = 2;
  ui.Answer(MsgResult::Yes, QStringLiteral("上階の平面図を表示しますか？"),
            QStringLiteral("平面表示確認"));
  main.Vmenu1_Click();
  EXPECT_EQ(P.CurrentFloor, 1);  // the floor comes back
  P.CurrentFloor = 2;            // on the top floor: no question
  main.Vmenu1_Click();
  EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(FrameDrawingMenus, QuantityCheckKeepsTheTool) {
  Open(&MDIKForm::Fmenu3_Click);
  P.ProgramFolder = world.data.path() + "/";  // where the quantity list is written
  P.CurrentTool = 7;
  ui.Modal<frame::ForkSuryo>([](frame::ForkSuryo& f) { f.Command1_Click(); });
  main.Emenu1_Click();
  EXPECT_EQ(P.CurrentTool, 7);
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(FrameDrawingMenus, TakeoffEndsIdle) {
  world.TakeProject();
  // No roof lines: the start dialog says so and closes; nothing runs.
  ui.Answer(MsgResult::OK, QStringLiteral("小屋伏図が作成されていません。"));
  main.Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  // Started (1), or closed by itself for want of roof lines (99): idle afterwards; the stages
  // run in mode 0 with the plan alone requested.
  for (int16_t answer : {kModeFoundation, kModeIdle}) {
    P.DrawingCode = 5;
    main.TakeoffStartDialog = [&] { P.DrawingMode = answer; };
    if (answer == kModeFoundation)
      ui.Modal<frame::ForkHirosu>([](frame::ForkHirosu& f) { f.Command1_Click(); });
    main.Fmenu21_Click();
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_EQ(P.DrawingCode, answer == kModeFoundation ? 0 : 5);
  }
  // A failure in its own steps is reported and leaves the take-off idle, never in mode 0.
  main.TakeoffStartDialog = [&] {
    P.DrawingMode = kModeFoundation;
    throw platform::RuntimeError(platform::err::OutOfMemory);
  };
  ui.Answer(MsgResult::OK);
  main.Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(ui.boxes().back().title, QStringLiteral("エラー確認"));
  // Refused while a drawing is open.
  main.Fmenu3_Click();
  main.Fmenu21_Click();
  EXPECT_EQ(P.DrawingMode, kModeFoundation);
}

}  // namespace
