// The fitting command on the two-room floor: which opening a click finds, the exterior and the
// interior sequences with their questions, beeps and stored fields, and what is drawn in which
// order.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "common/files/symbol_library.h"
#include "common/files/symbol_library_writer.h"
#include "platform/recording_surface.h"
#include "platform/surface.h"
#include "plan/library/form_mu_ta.h"
#include "tests/plan/input/fitting_fixture.h"

namespace fitting_test {
namespace {

using platform::MsgResult;

const QString kTitle = QStringLiteral("建具設定");
const QString kWarning = QStringLiteral("※　附属品の内容を確認して下さい｡");

QString ExteriorQuestion(const char* what) {
  return QString::fromUtf8(what) + QStringLiteral("に設定します。");
}

QString InteriorQuestion(const QString& current, const char* height, const char* head) {
  return QStringLiteral("選択した建具を設定しますか。\r\n現在の設定 ") + current +
         QStringLiteral("\r\n    建具高 ") + QString::fromUtf8(height) +
         QStringLiteral("㎜\r\n      内法 ") + QString::fromUtf8(head) + QStringLiteral("㎜");
}

class FittingCommandTest : public FittingTest {};

TEST_F(FittingCommandTest, PickFindsOnlyFittingsExactlyOnTheirLineTheLowestIndexFirst) {
  // A slanted window (slope 1) and a second fitting over the sliding door.
  const int slanted = ralvik_test::AddOpening(P, 1, common::kFixedWindow, 0, 2400, 960, 3360, 0,
                                              0, 0);
  ralvik_test::AddOpening(P, 1, common::kFixedWindow, 960, 0, 1920, 0, 0, 0, 0);
  struct Case {
    int x, y, want;
  };
  const Case cases[] = {
      {1440, 0, kSlidingDoor},   // on the sliding door (and the later window)
      {960, 0, kSlidingDoor},    // its end, where the wall begins
      {1440, 10, 0},             // one unit beside it
      {480, 0, 0},               // a wall
      {1000, 1000, 0},           // inside a room
      {3840, 960, kWindow},      // the vertical window
      {3841, 960, 0},
      {480, 2889, slanted},      // the slanted window's line at x 480 is y 2880
      {480, 2871, slanted},
      {480, 2890, 0},            // a whole unit off
      {480, 2870, 0},
      {2640, 1920, kSwingDoor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(plan::PickFittingElement(P, c.x, c.y), c.want);
  }
  P.PlanElements(5, 1, kSlidingDoor) = 0;  // deleted: the later window is found
  EXPECT_EQ(plan::PickFittingElement(P, 1440, 0), slanted + 1);
}

TEST_F(FittingCommandTest, AClickBesideEveryOpeningAsksAndDrawsNothing) {
  const auto before = Of(kSlidingDoor);
  ClickAt(144, 1);
  ClickAt(48, 0);
  EXPECT_TRUE(ui.events().isEmpty());
  EXPECT_EQ(Of(kSlidingDoor), before);
}

TEST_F(FittingCommandTest, ExteriorFittingStoresThePatternOfItsAccessoriesAndTheSideFlag) {
  struct Case {
    const char* what;
    std::initializer_list<int> boxes;
    int element;
    Fields want;
  };
  // Field 6 of the sliding door is 2000 (two panels), of the window and the door 0; the
  // sliding door and the window have a room on their reference side, the swing door not.
  const Case cases[] = {
      {"none", {}, kSlidingDoor, {2101, 1800, 1800}},
      {"screen and linked shutters", {0, 5}, kSlidingDoor, {2121, 1800, 1800}},
      {"left shutter, room side: digit 3", {3}, kSlidingDoor, {2107, 1800, 1800}},
      {"left shutter, outside: digit 1", {3}, kSwingDoor, {5, 1800, 1800}},
      {"right shutter, room side: digit 2", {4}, kWindow, {106, 1800, 1800}},
      {"right shutter, outside: digit 4", {4}, kSwingDoor, {8, 1800, 1800}},
      {"both handed shutters: the left one", {3, 4}, kSwingDoor, {5, 1800, 1800}},
      {"screen, handrail and roller shutter", {0, 2, 6}, kSwingDoor, {28, 1800, 1800}},
  };
  const float at[][2] = {{}, {}, {144, 0}, {}, {}, {384, 96}, {}, {}, {264, 192}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (QCheckBox* box : Palette().Check1) {
      box->setChecked(false);
      box->setEnabled(true);
    }
    // Ticked directly: "left and right" cannot be ticked together through the mouse.
    for (int b : c.boxes) Palette().Check1[b]->setChecked(true);
    const int beeps = ui.beeps();
    ui.Answer(MsgResult::OK, ExteriorQuestion("◎設定内容"), kTitle);
    ClickAt(at[c.element][0], at[c.element][1]);
    EXPECT_EQ(Of(c.element), c.want);
    EXPECT_EQ(ui.beeps() - beeps, 4);
  }
  const platform::BoxCall& box = ui.boxes().back();
  EXPECT_EQ(box.buttons, platform::MsgButtons::OKCancel);
  EXPECT_EQ(box.icon, platform::MsgIcon::None);
}

TEST_F(FittingCommandTest, AccessoriesWithoutAPatternWarnAndKeepTheFields) {
  Tick({1});  // 面格子 disables 手摺り: tick that one directly, as a kept tick would be
  Palette().Check1[2]->setChecked(true);
  const auto before = Of(kSlidingDoor);
  ui.Answer(MsgResult::OK, ExteriorQuestion("◎設定内容"), kTitle);
  ui.Answer(MsgResult::OK, kWarning, kTitle);
  ClickAt(144, 0);
  EXPECT_EQ(Of(kSlidingDoor), before);
  EXPECT_EQ(ui.boxes().back().buttons, platform::MsgButtons::OK);
  EXPECT_EQ(ui.beeps(), 4);
}

TEST_F(FittingCommandTest, ADisabledTickIsStillRead) {
  // 手摺り, then 左雨戸 on and off (which enables 面格子 again), then 面格子: 手摺り is greyed
  // out with its tick, and the lattice with a handrail has no pattern.
  Tick({2, 3, 3, 1});
  ASSERT_FALSE(Palette().Check1[2]->isEnabled());
  ASSERT_TRUE(Palette().Check1[2]->isChecked());
  const auto before = Of(kSlidingDoor);
  ui.Answer(MsgResult::OK);
  ui.Answer(MsgResult::OK, kWarning, kTitle);
  ClickAt(144, 0);
  EXPECT_EQ(Of(kSlidingDoor), before);
}

TEST_F(FittingCommandTest, SideLightIgnoresTheBoxesAndKeepsTheSideFlag) {
  P.PlanElements(6, 1, kSlidingDoor) = 12121;
  Tick({1, 0});
  Tool(plan::kSideLight);
  ui.Answer(MsgResult::OK, ExteriorQuestion("◎玄関袖"), kTitle);
  ClickAt(144, 0);
  EXPECT_EQ(Of(kSlidingDoor), (Fields{12144, 1800, 1800}));
}

TEST_F(FittingCommandTest, CancelKeepsTheFieldsButRedrawsTheFitting) {
  for (int tool : {0, 1}) {
    SCOPED_TRACE(tool);
    Palette().Label5[0]->setText(QStringLiteral("05 片開きドア"));
    Tool(tool);
    const auto before = Of(kSlidingDoor);
    platform::RecordingSurface canvas;
    ui.Answer(MsgResult::Cancel);
    P.CursorX = 144;
    P.CursorY = 0;
    plan::FittingCommand(P, canvas);
    EXPECT_EQ(Of(kSlidingDoor), before);
    // Highlight, wipe, then the state colour, each drawn whole in copy pen.
    std::vector<int32_t> colours;
    for (const platform::SurfaceCall& c : canvas.Calls()) {
      EXPECT_EQ(c.drawMode, platform::vbCopyPen);
      const size_t at = c.name == "PSet" ? 2 : c.name == "Circle" || c.name == "Arc" ? 3 : 4;
      const int32_t colour = static_cast<int32_t>(c.args.at(at));
      if (colours.empty() || colours.back() != colour) colours.push_back(colour);
    }
    EXPECT_EQ(colours, (std::vector<int32_t>{platform::QBColor(13), platform::QBColor(15),
                                             platform::QBColor(12)}));
    EXPECT_EQ(P.ClickStep, 0);
  }
}

TEST_F(FittingCommandTest, InteriorFittingStoresTheChosenPatternAndNegativeHeights) {
  Palette().Label5[0]->setText(QStringLiteral("05 片開きドア"));
  Tool(plan::kInteriorFitting);
  P.PlanElements(6, 1, kSlidingDoor) = 2121;
  ui.Answer(MsgResult::OK, InteriorQuestion(QStringLiteral("外部建具"), "1800", "1800"), kTitle);
  ClickAt(144, 0);
  // The hundreds digit (side flag) and the thousands digit stay.
  EXPECT_EQ(Of(kSlidingDoor), (Fields{2105, -1800, -1800}));
  EXPECT_EQ(ui.beeps(), 2);

  // Set again as an exterior fitting, it is one again.
  Tool(plan::kExteriorFitting);
  ui.Answer(MsgResult::OK);
  ClickAt(144, 0);
  EXPECT_EQ(Of(kSlidingDoor), (Fields{2101, 1800, 1800}));
}

TEST_F(FittingCommandTest, TheQuestionNamesTheCurrentSetting) {
  // Names from the fitting library beside the program.
  ASSERT_TRUE(QDir().mkpath(P.ProgramFolder));
  common::WriteLibraryFile(P.ProgramFolder + common::kFittingShapeLibraryFile,
                           common::FittingShapeLibraryRecords(
                               {{5, QStringLiteral("片開きドア"), {}}}));
  Palette().Text2[0]->setText(QStringLiteral("2000"));
  ui.Modal<plan::FormMuTa>([](plan::FormMuTa& f) { f.Command2_Click(); });
  Tool(plan::kInteriorFitting);  // the picker is cancelled: pattern 0
  struct Case {
    int16_t f6, f7, f8;
    QString current;
  };
  // A library name is its first 18 characters, trailing blanks kept.
  const QString name = QStringLiteral("片開きドア") + QString(13, ' ');
  const Case cases[] = {
      {5, -1800, -1800, name},
      {5, 1800, 0, name},
      {0, 0, 0, QStringLiteral("未設定")},
      {2000, 1800, 2000, QStringLiteral("外部建具")},
  };
  for (const Case& c : cases) {
    P.PlanElements(6, 1, kWindow) = c.f6;
    P.PlanElements(7, 1, kWindow) = c.f7;
    P.PlanElements(8, 1, kWindow) = c.f8;
    ui.Answer(MsgResult::OK, InteriorQuestion(c.current, "2000", "1800"));
    ClickAt(384, 96);
  }
  // The empty label stores pattern 0, which shows as "未設定" next time.
  EXPECT_EQ(Of(kWindow), (Fields{2000, -2000, -1800}));
  QFile::remove(P.ProgramFolder + common::kFittingShapeLibraryFile);
}

TEST_F(FittingCommandTest, EntranceDoorAsksWhetherToLowerTheHeadHeight) {
  P.BuildingSettings(1) = 500;
  Palette().Label5[1]->setText(QStringLiteral("03 玄関ドア"));
  Tool(plan::kEntranceDoor);
  P.PlanElements(6, 1, kSwingDoor) = 12121;
  for (const auto& [answer, head] : {std::pair{MsgResult::Yes, 1380}, {MsgResult::No, 1800}}) {
    ui.Answer(MsgResult::OK);
    ui.Answer(answer, QStringLiteral("内法高を下げますか？"), kTitle);
    ClickAt(264, 192);
    EXPECT_EQ(Of(kSwingDoor), (Fields{12183, 1800, static_cast<int16_t>(head)}));
    EXPECT_EQ(ui.boxes().back().buttons, platform::MsgButtons::YesNo);
  }
}

TEST_F(FittingCommandTest, EntranceDoorWithoutAChosenPatternSetsNothing) {
  // The picker was cancelled: "外部建具" still shows, the tool is 2 and the label empty.
  ui.Modal<plan::FormMuTa>([](plan::FormMuTa& f) { f.Command2_Click(); });
  Palette().Label5_Click(1);
  ASSERT_EQ(P.CurrentTool, plan::kEntranceDoor);
  const auto before = Of(kSwingDoor);
  ClickAt(264, 192);
  EXPECT_EQ(Of(kSwingDoor), before);
  EXPECT_EQ(ui.events(), QStringList{"modal"});
}

TEST_F(FittingCommandTest, ASizeBeingEditedIsCheckedBeforeItIsStored) {
  struct Case {
    bool shaku;
    int row;
    const char* typed;
    Fields want;
    int beeps;
  };
  const Case cases[] = {
      {true, 0, "0.5", {2101, 1788, 1800}, 1},    // refused: 5.9 尺, 1788 mm
      {false, 0, "200", {2101, 1800, 1800}, 1},   // refused: 1800
      {false, 1, "99", {2101, 1800, 1800}, 1},
      {true, 0, "7.0", {2101, 2121, 2121}, 0},    // raises the head height
      {false, 0, "2400", {2101, 2400, 2400}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (int r = 0; r < 2; ++r) {
      Palette().Text1[r]->setText(QStringLiteral("5.9"));
      Palette().Text2[r]->setText(QStringLiteral("1800"));
    }
    QLineEdit* box = c.shaku ? Palette().Text1[c.row] : Palette().Text2[c.row];
    c.shaku ? Palette().Text1_GotFocus(c.row) : Palette().Text2_GotFocus(c.row);
    box->setText(QString::fromUtf8(c.typed));
    const int beeps = ui.beeps();
    ui.Answer(MsgResult::OK);
    ClickAt(144, 0);
    EXPECT_EQ(Of(kSlidingDoor), c.want);
    EXPECT_EQ(ui.beeps() - beeps, 4 + c.beeps);
    c.shaku ? Palette().Text1_LostFocus(c.row) : Palette().Text2_LostFocus(c.row);
  }
}

}  // namespace
}  // namespace fitting_test
