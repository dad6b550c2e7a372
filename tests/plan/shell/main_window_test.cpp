// The main window: its menu switches, the palettes' menu states, the close question, the
// quit item, the external 3D program, the pitch box, and failures inside handlers.
#include <QComboBox>
#include <QMenuBar>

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
#include "plan/shell/event_entry.h"
#include "plan/site/form_haich.h"
#include "plan/site/form_sikic.h"
#include "platform/runtime_error.h"
#include "shell_fixture.h"
#include "tests/support/text_fit.h"

using namespace plan;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using Names = std::vector<std::string>;

namespace {

// Tests the main window as the frame round the drawings: its captions, which menu items are usable
// in which state, and how the program is closed. P.QuitConfirmed links the palettes and the
// window: loading a palette sets it to 0, agreeing to end sets it to 1, and at 1 the window closes
// without asking. Replies to message boxes are prepared with ui.Answer before the action that
// asks. EndProgram and StartProgram are replaced so that no test ends the process or starts
// another one.
class MainWindow : public shell_test::ShellTest {};

using shell_test::kZMset1Enabled;

// The captions of a menu in their order, "-" for a separator line.
QStringList Captions(const QMenu* menu) {
  QStringList captions;
  for (const QAction* item : menu->actions())
    captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
  return captions;
}

TEST_F(MainWindow, MenuCaptionsAndSeparators) {
  QStringList titles;
  // The texts keep the & that marks the access key, so the expected captions contain it too.
  for (const QAction* item : M().menuBar()->actions()) titles << item->text();
  EXPECT_EQ(titles, (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"}));
  EXPECT_EQ(Captions(M().Fmenu),
            (QStringList{"ファイル名設定", "-", "平面図作成", "立面図作成", "展開図作成",
                         "外観パース作成", "鳥瞰図作成", "内観パース作成", "敷地図作成",
                         "配置図作成", "-", "3D-CG作成", "-", "詳細図作成", "-",
                         "保存して作図終了", "作図を中止する", "-", "Ralvikの終了"}));
  // ASSERT rather than EXPECT, since the next check reads the submenu through this pointer.
  ASSERT_NE(M().Fmenu2->menu(), nullptr);
  EXPECT_EQ(Captions(M().Fmenu2->menu()),
            (QStringList{"部屋割付設定", "図面入力", "建具設定", "記号入力", "屋根伏図入力"}));
  ASSERT_NE(M().Fmenu11->menu(), nullptr);
  EXPECT_EQ(Captions(M().Fmenu11->menu()), QStringList{"平面詳細図作成"});
  EXPECT_EQ(Captions(M().Emenu),
            (QStringList{"階複写", "-", "Ｘ軸（左右）反転", "Ｙ軸（上下）反転"}));
  EXPECT_EQ(Captions(M().Vmenu), (QStringList{"上階へ移動", "下階へ移動", "次面へ移動",
                                              "前面へ移動", "-", "上階表示", "下階表示"}));
  EXPECT_EQ(Captions(M().Hmenu), QStringList{"操作・機能説明"});
}

TEST_F(MainWindow, StartUpStateAndStatusBar) {
  EXPECT_EQ(M().windowTitle(), "Ralvik");
  // Only the project dialog, quit, help and the pitch box are usable after start-up.
  EXPECT_EQ(EnabledItems(), (Names{"Fmenu1", "Fmenu14"}));
  // Help and the pitch box are checked on their own because EnabledItems does not list them.
  EXPECT_TRUE(shell_test::Usable(M().Hmenu1));
  EXPECT_TRUE(M().Combo1->isEnabled());
  EXPECT_TRUE(CheckedItems().empty());
  // The index counts from 0, so 1 is the second entry, "1/2".
  EXPECT_EQ(P.PitchIndex, 1);
  EXPECT_EQ(M().Combo1->currentText(), "1/2");
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_EQ(Status(), "");
  QStringList pitches;
  for (int i = 0; i < M().Combo1->count(); ++i) pitches << M().Combo1->itemText(i);
  EXPECT_EQ(pitches, (QStringList{"1/1", "1/2", "1/4", "1/6", "1/12", "1/24", "ﾌﾘｰ"}));
  EXPECT_FALSE(M().Combo1->isEditable());
  const std::pair<int, const char*> captions[] = {{1, "ﾓｼﾞｭｰﾙ"}, {2, "mm"}, {3, "X"},
                                                  {4, "mm"},     {5, "Y"},  {6, "mm"},
                                                  {7, "T"},      {8, "mm"}, {9, "ﾋﾟｯﾁ"}};
  for (const auto& [index, caption] : captions) EXPECT_EQ(M().Label1[index]->text(), caption);
  EXPECT_EQ(M().Label4->text(), "操作：");
  EXPECT_EQ(M().Msg->text(), "");
}

// The status bar with the longest texts its boxes take: every caption shows whole in its room
// and no text runs into the box beside it.
TEST_F(MainWindow, StatusBarShowsEveryCaptionWholeBesideItsBox) {
  // The size is fixed before measuring, since whether a text is cut or overlapped depends on the
  // room the layout gives it.
  M().resize(1024, 768);
  M().Label2[1]->setText(QStringLiteral("2010"));
  for (const char* title : {" 1階 98.54㎡", " 4面", " 5階"}) {
    M().Label2[5]->setText(QString::fromUtf8(title));
    const QStringList cut = ralvik_test::CutTexts(M().Picture2);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    const QStringList overlapped = ralvik_test::OverlappedTexts(M().Picture2);
    EXPECT_TRUE(overlapped.isEmpty()) << overlapped.join('\n').toStdString();
  }
}

TEST_F(MainWindow, ZMset0ThenZMset1WhateverTheStateBefore) {
  // These four are switched on beforehand to show what ZMset0 leaves alone. Afterwards they are
  // still enabled, while Fmenu1 and Fmenu14, enabled since start-up, are off.
  for (QAction* item : {M().Fmenu12, M().Fmenu13, M().Emenu2, M().Vmenu4}) item->setEnabled(true);
  M().Msg->setText("◎始点を指示して下さい｡");
  P.PromptText = "x";
  M().ZMset0();
  EXPECT_EQ(EnabledItems(), (Names{"Fmenu12", "Fmenu13", "Emenu2", "Vmenu4"}));
  EXPECT_EQ(M().Msg->text(), "");
  // ZMset0 clears the prompt both on the status bar and in the program state; the two would
  // otherwise disagree.
  EXPECT_EQ(P.PromptText, "");
  M().Msg->setText("x");
  M().ZMset1();
  // ZMset1 sets a fixed state: the four items enabled above do not survive it unless they belong
  // to its own set.
  EXPECT_EQ(EnabledItems(), kZMset1Enabled);
  EXPECT_EQ(M().Msg->text(), "");
}

// The menu-state table: what each palette enables over ZMset0, and the item it checks.
TEST_F(MainWindow, EveryPalettesMenuState) {
  struct Row {
    const char* palette;
    // A function rather than a reference, because calling the accessor is what loads the palette;
    // the table must not load any of them while it is built.
    std::function<QWidget&()> load;
    Names enabled;
    Names checked;
  };
  // Shared by four of the plan palettes. FormHeim has these and the three edit items as well, so
  // it is written out in full.
  const Names planItems = {"Fmenu2", "Fmenu12", "Fmenu13", "Vmenu2", "Vmenu3", "Vmenu6", "Vmenu7"};
  const Row rows[] = {
      {"FormHeim",
       [&]() -> QWidget& { return P.FormHeim(); },
       {"Fmenu2", "Fmenu12", "Fmenu13", "Emenu1", "Emenu2", "Emenu3", "Vmenu2", "Vmenu3", "Vmenu6",
        "Vmenu7"},
       {"Fmenu21"}},
      {"FormHeya", [&]() -> QWidget& { return P.FormHeya(); }, planItems, {"Fmenu20"}},
      {"FormTategu", [&]() -> QWidget& { return P.FormTategu(); }, planItems, {"Fmenu22"}},
      {"FormKigo", [&]() -> QWidget& { return P.FormKigo(); }, planItems, {"Fmenu23"}},
      {"FormYane", [&]() -> QWidget& { return P.FormYane(); }, planItems, {"Fmenu24"}},
      {"FormRitu",
       [&]() -> QWidget& { return P.FormRitu(); },
       {"Fmenu12", "Fmenu13", "Vmenu4", "Vmenu5"},
       {}},
      {"FormTenk", [&]() -> QWidget& { return P.FormTenk(); }, {"Fmenu13", "Vmenu2", "Vmenu3"}, {}},
      {"FormGnew", [&]() -> QWidget& { return P.FormGnew(); }, {"Fmenu13"}, {}},
      {"FormTnew", [&]() -> QWidget& { return P.FormTnew(); }, {"Fmenu13", "Vmenu2", "Vmenu3"}, {}},
      {"FormPsaku", [&]() -> QWidget& { return P.FormPsaku(); }, {"Fmenu12", "Fmenu13"}, {}},
      {"FormSikic", [&]() -> QWidget& { return P.FormSikic(); }, {"Fmenu12", "Fmenu13"}, {}},
      {"FormHaich", [&]() -> QWidget& { return P.FormHaich(); }, {"Fmenu12", "Fmenu13"}, {}},
      {"FormHSsk",
       [&]() -> QWidget& { return P.FormHSsk(); },
       {"Fmenu12", "Fmenu13", "Vmenu2", "Vmenu3"},
       {}},
  };
  ChooseProject();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.palette);
    // Starts at 1 so that the 0 checked after loading can only come from the palette.
    P.QuitConfirmed = 1;
    row.load();
    EXPECT_EQ(P.QuitConfirmed, 0);
    EXPECT_EQ(EnabledItems(), row.enabled);
    EXPECT_EQ(CheckedItems(), row.checked);
    // Fmenu1, Fmenu14 and Fmenu15 are never usable while a drawing is open.
    EXPECT_FALSE(shell_test::Usable(M().Fmenu1));
    EXPECT_FALSE(shell_test::Usable(M().Fmenu14));
    EXPECT_FALSE(shell_test::Usable(M().Fmenu15));
    // With the end already confirmed the palette unloads without its question; no answer is
    // prepared for one here.
    P.QuitConfirmed = 1;
    // One palette is loaded at this point, but Unload is called on all of them, so it must also
    // return true for a palette that is not loaded. The && chain stops at the first refusal, and
    // ASSERT then ends the test before the next row starts with a palette left open.
    ASSERT_TRUE(P.FormHeim.Unload() && P.FormHeya.Unload() && P.FormTategu.Unload() &&
                P.FormKigo.Unload() && P.FormYane.Unload() && P.FormRitu.Unload() &&
                P.FormTenk.Unload() && P.FormGnew.Unload() && P.FormTnew.Unload() &&
                P.FormPsaku.Unload() && P.FormSikic.Unload() && P.FormHaich.Unload() &&
                P.FormHSsk.Unload());
    // Unloading the palette, without any call from the test, brings back the idle menu state and
    // removes the check mark.
    EXPECT_EQ(EnabledItems(), kZMset1Enabled);
    EXPECT_TRUE(CheckedItems().empty());
  }
}

TEST_F(MainWindow, PaletteAsksBeforeItEndsAnUnconfirmedDrawing) {
  ChooseProject();
  P.FormHeya();
  ui.Answer(MsgResult::No, "終了してよろしいですか？", "Ralvik の終了");
  // A refused unload returns false and leaves everything as it was: the flag stays 0 and the menu
  // item stays checked.
  EXPECT_FALSE(P.FormHeya.Unload());
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_TRUE(M().Fmenu20->isChecked());
  ui.Answer(MsgResult::Yes, "終了してよろしいですか？", "Ralvik の終了");
  EXPECT_TRUE(P.FormHeya.Unload());
  // The agreement is remembered, which is what spares the user a second question from the main
  // window.
  EXPECT_EQ(P.QuitConfirmed, 1);
  EXPECT_FALSE(M().Fmenu20->isChecked());
  EXPECT_EQ(EnabledItems(), kZMset1Enabled);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ui.boxes()[0].icon, MsgIcon::Question);
  // The default is the second button, No, so a hasty Enter keeps the drawing.
  EXPECT_EQ(ui.boxes()[0].defaultButton, 2);
  // One beep for each question box.
  EXPECT_EQ(ui.beeps(), 2);
}

TEST_F(MainWindow, CloseQuestionNoKeepsTheProgramYesEndsIt) {
  ui.Answer(MsgResult::No, "終了してよろしいですか？", "Ralvik の終了");
  // QWidget::close returns false when the window refuses its close event, which is how the No
  // shows here.
  EXPECT_FALSE(M().close());
  EXPECT_TRUE(M().isVisible());
  EXPECT_EQ(P.QuitConfirmed, 0);
  ui.Answer(MsgResult::Yes, "終了してよろしいですか？", "Ralvik の終了");
  EXPECT_TRUE(M().close());
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ui.boxes()[1].icon, MsgIcon::Question);
  EXPECT_EQ(ui.boxes()[1].defaultButton, 2);
  EXPECT_EQ(ui.beeps(), 2);
}

TEST_F(MainWindow, OpenDrawingAsksOnceThroughItsPalette) {
  ChooseProject();
  P.FormHeim();
  ui.Answer(MsgResult::Yes, "終了してよろしいですか？", "Ralvik の終了");
  // Closing the window also unloads the open palette, and the palette asks. Its Yes sets
  // QuitConfirmed to 1, so the window has nothing left to ask and a single box appears.
  EXPECT_TRUE(M().close());
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_FALSE(P.FormHeim.Loaded());
}

TEST_F(MainWindow, ClosesWithoutQuestionAfterADrawingEnded) {
  P.QuitConfirmed = 1;  // as a save or an abandon leaves it
  EXPECT_TRUE(M().close());
  // Neither a question nor a prepared answer: the flag alone lets the window close.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(MainWindow, QuitItemEndsWithoutAnyQuestion) {
  bool ended = false;
  // Stands in for the real end of the program, which would take the test run down with it.
  M().EndProgram = [&] { ended = true; };
  M().Fmenu14->trigger();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(ui.events().isEmpty());
}

TEST_F(MainWindow, ExternalThreeDProgram) {
  std::vector<QStringList> calls;
  // Records the program and its arguments as one list, so a call can be compared as a whole and
  // nothing is started.
  M().StartProgram = [&](const QString& program, const QStringList& args) {
    calls.push_back(QStringList{program} + args);
  };
  M().Fmenu15_Click();  // no project yet
  EXPECT_TRUE(calls.empty());

  P.ProjectName = "HOUSE1";
  // A name alone is not enough: the command also needs the idle mode, so this call must be ignored
  // as well.
  P.DrawingMode = kModePlanInput;
  M().Fmenu15_Click();  // a drawing is open
  EXPECT_TRUE(calls.empty());

  P.DrawingMode = kModeIdle;
  P.ProjectName = "ABC   ";  // a name as the project dialog leaves it, padded to six
  M().Fmenu15_Click();
  ASSERT_EQ(calls.size(), 1u);
  // The padding is dropped before the path is built: "ABC   " is passed as the data folder
  // followed by "ABC", in a single argument.
  EXPECT_EQ(calls[0], (QStringList{P.ProgramFolder + "RalvikSolid", P.Folders(1) + "ABC"}));

  // A missing 3D program ends the command silently.
  M().StartProgram = [](const QString&, const QStringList&) {
    throw platform::RuntimeError(platform::err::FileNotFound);
  };
  M().Fmenu15->trigger();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_TRUE(ui.events().isEmpty());
}

TEST_F(MainWindow, HelpWithoutAViewerDoesNothing) {
  M().Hmenu1->trigger();
  EXPECT_TRUE(ui.events().isEmpty());
}

TEST_F(MainWindow, PitchBox) {
  // Index 6 is the last entry, the free pitch.
  M().Combo1->setCurrentIndex(6);
  EXPECT_EQ(P.PitchIndex, 6);
  // The box is not editable, so setting a text selects the matching entry; "1/2" brings the index
  // back to 1.
  M().Combo1->setCurrentText("1/2");
  EXPECT_EQ(P.PitchIndex, 1);
}

// A failure in a handler that has no handling of its own is reported, and the program goes on.
TEST_F(MainWindow, FailureInAMenuHandlerIsReportedNotThrown) {
  ChooseProject();
  P.FormHeim();
  P.DrawingMode = kModePlanInput;
  P.BuildingSettings.ReDim(1, 5);  // no number of floors: the floor move fails
  ui.Answer(MsgResult::OK);
  // Fired through the action, not by calling the handler, because the report is made on the way
  // through the signal connection.
  M().Vmenu2->trigger();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "エラー確認");
  // The 9 is the run-time error code for an index out of range. It is not the element number,
  // though the move does read element 9 of an array that now ends at 5.
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith("エラーコード =  9"));
  // The failure comes before the floor is changed, so the state is still that of floor 1.
  EXPECT_EQ(P.CurrentFloor, 1);
}

TEST_F(MainWindow, FailureOtherThanARunTimeErrorIsReportedToo) {
  QAction action;
  // A bare action connected through ConnectEvent tests that wrapper apart from the menus. The
  // handler throws a standard exception, not a platform::RuntimeError; it must be caught too,
  // since Qt does not support exceptions passing out of a slot through its signal code.
  ConnectEvent(P, &action, &QAction::triggered, &action,
               [] { throw std::logic_error("a fault of the program"); });
  ui.Answer(MsgResult::OK);
  action.trigger();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "エラー確認");
}

}  // namespace
