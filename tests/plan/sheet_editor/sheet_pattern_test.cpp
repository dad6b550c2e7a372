// Registered patterns on a face: chosen in the picker through the palette, read from a small
// "MUPRDAT.X" the test writes, placed at the click after the question.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/files/symbol_library_writer.h"
#include "plan/library/form_mu_ta.h"
#include "tests/plan/sheet_editor/drawing_tools_fixture.h"

namespace plan::drawing_tools_test {
namespace {

using common::PatternLine;
using platform::MsgResult;

const QString kAsk = QStringLiteral("選択した登録記号を入れますか？");
const QString kAskTitle = QStringLiteral("登録記号入力");

const std::vector<PatternLine> kPattern7 = {
    {100, 100, 400, 300, 1},     // the frame: 30 x 20 units, not placed
    {100, 100, 400, 100, 0},     // kind 0 reads as a solid line
    {250, 200, 50, 1000, 7285},  // a circle: its radius and angle kept
    {100, 120, 400, 280, 5},     // a box: left out
    {100, 150, 300, 0, 1},       // field 4 of 0: not part of the pattern
    {100, 160, 300, -5, 1},      // below 0: neither
    {400, 250, 100, 250, 12},    // stored right to left, its kind kept
};
// With the cursor at (50, 80) units the reference point lands at (500, 600) tenths.
const std::vector<Item> kPlaced = {
    {500, 600, 800, 600, 1}, {650, 700, 50, 1000, 7285}, {500, 750, 800, 750, 12}};

class PatternTest : public DrawingToolsTest {
 protected:
  void SetUp() override {
    DrawingToolsTest::SetUp();
    common::WriteLibraryFile(Library(),
                             common::PatternLibraryRecords(
                                 {{7, QStringLiteral("格子"), kPattern7},
                                  {8, QStringLiteral("枠だけ"), {{0, 0, 100, 100, 1}}}}));
  }
  QString Library() { return P.ProgramFolder + common::kPatternSymbolLibraryFile; }

  // The pattern taken in the picker that a click on the option opens.
  void Choose(const QString& entry) {
    ui.Modal<FormMuTa>([entry](FormMuTa& f) {
      f.Text1->setText(entry);
      f.Command1_Click();
    });
    Palette().Option1[11]->click();
  }
};

TEST_F(PatternTest, ChosenInThePickerThePatternFollowsTheCursorAsABox) {
  Choose(QStringLiteral("07格子"));
  EXPECT_EQ(Palette().Label3->text(), QStringLiteral("07格子"));
  EXPECT_EQ(P.CurrentTool, kElevPlacePattern);
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  EXPECT_EQ(P.ClickX(1), 0);
  EXPECT_EQ(P.ClickY(1), 20);
  EXPECT_EQ(P.ClickX(2), 30);
  EXPECT_EQ(P.ClickY(2), 0);
  // Chosen again with a label: no picker (none is scripted), the same box.
  Palette().Option1[0]->click();
  Palette().Option1[11]->click();
  EXPECT_EQ(P.CurrentTool, kElevPlacePattern);
  EXPECT_EQ(P.ClickX(2), 30);
}

TEST_F(PatternTest, AClickPlacesThePatternAfterTheQuestion) {
  Choose(QStringLiteral("07格子"));
  ui.Answer(MsgResult::No, kAsk, kAskTitle);
  Click(50, 80);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(P.CurrentTool, kElevPlacePattern);
  ui.Answer(MsgResult::Yes, kAsk, kAskTitle);
  Click(50, 80);
  EXPECT_EQ(Items(), kPlaced);
  EXPECT_EQ(Canvas().Point(65, 60), platform::QBColor(0));  // the top line, drawn at once
}

TEST_F(PatternTest, AFullFaceKeepsTheLinesPlacedAndSaysSoOnce) {
  Choose(QStringLiteral("07格子"));
  P.EntityCount2D(1) = kFaceCapacity - 1;
  ui.Answer(MsgResult::Yes, kAsk, kAskTitle);
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。"));
  Click(50, 80);
  EXPECT_EQ(P.EntityCount2D(1), kFaceCapacity);
  EXPECT_EQ(Items().back(), kPlaced.front());
  EXPECT_EQ(ui.boxes().size(), 2u);
}

TEST_F(PatternTest, WhatPlacesNothingSilently) {
  struct Case {
    const char* what;
    QString label;
    bool library;
  } cases[] = {
      {"no pattern chosen", QString(), true},
      {"number 0", QStringLiteral("00"), true},
      {"number past 60", QStringLiteral("61"), true},
      {"only its frame", QStringLiteral("08枠だけ"), true},
      {"a pattern without lines", QStringLiteral("09"), true},
      {"no library", QStringLiteral("07格子"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.library) QFile::remove(Library());
    Palette().Label3->setText(c.label);
    P.ClickY(1) = 7;
    Use(kElevChoosePattern, common::kSymbolPlacement);
    ElevationCommand(P);
    EXPECT_EQ(P.ClickY(1), 0);
    EXPECT_EQ(P.ClickX(2), 0);
    Use(kElevPlacePattern, common::kSymbolPlacement);
    Click(50, 80);
    EXPECT_TRUE(Items().empty());
  }
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_FALSE(QFile::exists(Library()));
}

TEST_F(PatternTest, ACancelledPickerLeavesThePatternToolWithNothingToPlace) {
  ui.Modal<FormMuTa>([](FormMuTa& f) { f.Command2_Click(); });
  Palette().Option1[11]->click();
  EXPECT_EQ(P.CurrentTool, kElevPlacePattern);
  Click(50, 80);
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
}  // namespace plan::drawing_tools_test
