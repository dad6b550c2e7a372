// Into the detailed plan from the menu: a stored plan opened or a new one made, the sheets of a
// new one, a start that fails, and the editor's floors saved and opened again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>

#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "plan/detail/form_hssk.h"
#include "plan/shell/mdi_h_form.h"
#include "platform/file_faults.h"
#include "platform/picture_box.h"
#include "platform/recording_surface.h"
#include "platform/runtime_error.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

// A file that is missing or cannot be opened reads as an empty array, the same as an empty file,
// so two equal results alone do not show that a file exists.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DetailStartTest : public DetailTest {
 protected:
  // Fills floors 1, 2 and 5 and leaves 3 and 4 empty, so a load that shifts or packs the floors
  // would show. Replaces whatever the floors held before.
  void StoreThreeFloors() {
    EmptyFloors();
    P.ViewSettings(1, 1) = 10;
    P.ViewSettings(1, 2) = 1820;
    Put(1, {100, 200, 300, 200, 1});
    Put(1, {0, 0, 0, 0, 0});  // a deleted item
    // An arc: a fifth value above 1000 carries the end angle as 1000 plus thousandths of a radian,
    // here 6.284, nearly the full circle.
    Put(2, {500, 500, 120, 0, 7284});
    Put(5, {40, 50, 0, 130, 11});
    Save();
  }
  // The menu acts only at idle, so the mode is set first. The questions come up inside the click,
  // so a test has to queue its answers before calling this.
  void Start() {
    P.DrawingMode = kModeIdle;
    M().Fmenu111_Click();
  }
};

TEST_F(DetailStartTest, WithoutStoredPlanANewOneOpensOnFiveEmptyFloors) {
  // With no stored plan the question whether to make a new one is not asked; this is the single
  // box counted below.
  ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"),
            QStringLiteral("平面詳細図新規作成"));
  Start();
  EXPECT_EQ(P.DrawingMode, kModeDetailedPlan);
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_FALSE(P.FormHSnew.Loaded());  // closed unasked by the build
  ASSERT_TRUE(P.FormHSsk.Loaded());
  EXPECT_TRUE(P.FormSakuz.Loaded());
  EXPECT_EQ(P.Entities2D.UBound(1), 5);
  EXPECT_EQ(P.Entities2D.UBound(3), 5000);
  // An empty floor has the count 1, not 0.
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(P.EntityCount2D(f), 1) << f;
  EXPECT_EQ(P.CurrentFloor, 1);
  // A new plan starts with the rectangle tool chosen, whereas a stored one opens with tool 0 and
  // phase 2.
  EXPECT_EQ(P.CurrentTool, kDetailDraftRectangle);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  EXPECT_EQ(Status(), QStringLiteral(" 1階"));
  // The new drawing takes the project's module, not what an earlier drawing left.
  EXPECT_EQ(P.ViewSettings(1, 2), P.ModuleMm);
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(EnabledItems(),
            (std::vector<std::string>{"Fmenu12", "Fmenu13", "Vmenu2", "Vmenu3"}));
}

TEST_F(DetailStartTest, StoredPlanIsEditedOrReplacedByTheAnswer) {
  StoreThreeFloors();
  // "No" declines a new plan and so opens the stored one; the symbol question does not follow, and
  // no answer is queued for it.
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("平面詳細図作成"));
  Start();
  EXPECT_EQ(P.DrawingMode, kModeDetailedPlan);
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_FALSE(P.FormHSnew.Loaded());
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, 2);
  EXPECT_EQ(Status(), QStringLiteral(" 1階"));
  // Saved without the deleted item.
  EXPECT_EQ(Items(1), (std::vector<Item>{{100, 200, 300, 200, 1}}));
  EXPECT_EQ(Items(2), (std::vector<Item>{{500, 500, 120, 0, 7284}}));
  EXPECT_EQ(Items(5), (std::vector<Item>{{40, 50, 0, 130, 11}}));
  EXPECT_EQ(ui.beeps(), 1);

  // "はい": a new plan, the stored one untouched until a save.
  P.QuitConfirmed = 1;
  // Both windows are closed with QuitConfirmed at 1, as no answer is queued here for a closing
  // question.
  CloseForm(P.FormHSsk);
  CloseForm(P.FormSakuz);
  // Read before the second start, so that the comparison at the end covers everything that start
  // does.
  const QByteArray stored = Bytes(HsPath());
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"));
  Start();
  EXPECT_EQ(P.DrawingMode, kModeDetailedPlan);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(P.EntityCount2D(f), 1) << f;
  EXPECT_EQ(Bytes(HsPath()), stored);
}

TEST_F(DetailStartTest, APlanThatCannotBeLoadedEndsTheModeWithoutAWindow) {
  // The plan file cannot be read: the load reports it once and is left.
  ASSERT_TRUE(QDir().mkpath(P.Folders(1) + "TEST01.M1"));
  // A folder now stands under the plan file's name, so it cannot be opened as a file. The one
  // answer is for the load's report; a second report would raise the box count below.
  ui.Answer(MsgResult::OK);
  Start();
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  for (const char* name : {"DMH.KIG", "DMH.HXS", "DMH.DMD"})
    EXPECT_FALSE(QFile::exists(P.ProgramFolder + name)) << name;
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_FALSE(P.FormHSnew.Loaded());
  EXPECT_FALSE(P.FormHSsk.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_TRUE(shell_test::Usable(M().Fmenu111));
  EXPECT_FALSE(M().Fmenu12->isEnabled());
  // An opened detailed plan has 5 here; a start that fails must not leave the array at that size.
  EXPECT_EQ(P.Entities2D.UBound(1), 4);
}

TEST_F(DetailStartTest, TheMenuActsOnlyAtIdleAndSectionDetailEndsAtOnce) {
  P.DrawingMode = kModeElevation;
  M().Fmenu111_Click();
  EXPECT_EQ(P.DrawingMode, kModeElevation);
  EXPECT_FALSE(P.FormHSsk.Loaded());
  EXPECT_FALSE(P.FormHSnew.Loaded());

  P.DrawingMode = kModeSectionDetail;
  // Called directly because the menu click does nothing outside idle and would never reach this
  // mode's branch.
  DetailStart(P);
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormHSsk.Loaded());
}

TEST_F(DetailStartTest, SheetsLayThreeOverTwoAndDrawUnroundedTenths) {
  const auto s = DetailSheetLayout(-60, -60, 12000, 9000);
  EXPECT_FLOAT_EQ(s[0].width, 3600);
  EXPECT_FLOAT_EQ(s[0].height, 3900);
  // The lefts step by the sheet width, 450 + 3600 = 4050 and 4050 + 3600 = 7650; the second row
  // starts one sheet height down, at 3900, under the first two sheets.
  const float want[5][2] = {{450, 0}, {4050, 0}, {7650, 0}, {450, 3900}, {4050, 3900}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(s[i].left, want[i][0]) << i;
    EXPECT_FLOAT_EQ(s[i].top, want[i][1]) << i;
  }

  platform::RecordingSurface sheet;
  // A dotted style is left on the surface beforehand, so the first line comes out solid only if
  // the call sets its own style. The box after the dash-dot line checks the same.
  sheet.SetDrawStyle(platform::vbDot);
  FloorSheetLine(sheet, 15, 25, 35, 45);
  FloorSheetDottedLine(sheet, 15, 25, 35, 45);
  FloorSheetDashDotLine(sheet, 15, 25, 35, 45);
  FloorSheetBox(sheet, -5680, -3690, 16400, 10700);
  // Lengths are tenths and angles thousandths: radius 55 gives 5.5 and start 1500 gives 1.5. The
  // end is the last value less 1000: 7288 gives 6.288, expected as 6.28, and 1005 in the next call
  // gives 0.005, expected as 0.
  FloorSheetArc(sheet, 100, 200, 55, 1500, 7288);
  FloorSheetArc(sheet, 100, 200, 55, 0, 1005);
  ExpectFigures(sheet, {{"Line", {1.5, 2.5, 3.5, 4.5}, 0, platform::vbSolid},
                        {"Line", {1.5, 2.5, 3.5, 4.5}, 0, platform::vbDot},
                        {"Line", {1.5, 2.5, 3.5, 4.5}, 0, platform::vbDashDot},
                        {"Box", {-568, -369, 1640, 1070}, 0, platform::vbSolid},
                        {"Arc", {10, 20, 5.5, 1.5, 6.28}, 0, platform::vbSolid},
                        {"Arc", {10, 20, 5.5, 0, 0}, 0, platform::vbSolid}});
}

TEST_F(DetailStartTest, SheetWindowAsksBeforeItGoesUnconfirmed) {
  FormHSnew& form = OpenDetailSheets(P);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("平面詳細図"));
  EXPECT_EQ(P.QuitConfirmed, 0);
  // Every sheet has the same user scale: its corners are the plan's (-568, -369)-(1640, 1070).
  for (platform::PictureBox* box : form.Picture1) {
    EXPECT_DOUBLE_EQ(box->Canvas().ScaleLeft(), -568);
    EXPECT_DOUBLE_EQ(box->Canvas().ScaleTop(), -369);
    // Width and height follow from the corners: 1640 + 568 = 2208 and 1070 + 369 = 1439.
    EXPECT_DOUBLE_EQ(box->Canvas().ScaleWidth(), 2208);
    EXPECT_DOUBLE_EQ(box->Canvas().ScaleHeight(), 1439);
  }
  ui.Answer(MsgResult::No, QStringLiteral("終了してよろしいですか？"),
            QStringLiteral("Ralvik の終了"));
  // Unload reports the refusal by returning false; the window must stay loaded and the flag stay
  // 0, so that a later close asks again.
  EXPECT_FALSE(P.FormHSnew.Unload());
  EXPECT_TRUE(P.FormHSnew.Loaded());
  EXPECT_EQ(P.QuitConfirmed, 0);
  // Closes the window without a question, as no further answer is queued.
  CloseDetailSheets(P);
  EXPECT_FALSE(P.FormHSnew.Loaded());
}

TEST_F(DetailStartTest, SavedFloorsComeBackAndAFailedSaveKeepsTheStoredFile) {
  OpenEditor();
  Tool(kDetailSolidLine, common::kTwoPointLine);
  for (int f = 1; f <= 5; ++f) {
    P.CurrentFloor = static_cast<int16_t>(f);
    // Each floor gets a line shifted by its own number, so floors swapped in the file would show.
    // Clicks are in canvas units and items in tenths: floor 2 gets (2, 1)-(12, 1), stored as 20,
    // 10, 120, 10 with kind 1.
    Click(f, 1, 10 + f, 1);
  }
  ui.Answer(MsgResult::Yes);  // "保存確認"
  M().Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormHSsk.Loaded());
  const QByteArray stored = Bytes(HsPath());

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  Start();
  for (int f = 1; f <= 5; ++f)
    EXPECT_EQ(Items(f), (std::vector<Item>{{static_cast<int16_t>(10 * f), 10,
                                            static_cast<int16_t>(100 + 10 * f), 10, 1}}))
        << f;

  // A save that fails part-way: the stored file stays byte for byte and the plan stays open;
  // "再試行" stores it.
  P.CurrentFloor = 3;
  // The tool has to be chosen again, since opening a stored plan leaves tool 0.
  Tool(kDetailSolidLine, common::kTwoPointLine);
  Click(1, 2, 3, 4);
  {
    platform::FileFaults faults;
    // The second record write is the one that fails, so the save has already begun when the error
    // comes.
    faults.FailRecordWrite(2, platform::err::DiskFull);
    ui.Answer(MsgResult::Yes);     // "保存確認"
    ui.Answer(MsgResult::Cancel);  // the disk is full: leave
    M().Fmenu12_Click();
  }
  EXPECT_EQ(Bytes(HsPath()), stored);
  EXPECT_EQ(P.DrawingMode, kModeDetailedPlan);
  EXPECT_TRUE(P.FormHSsk.Loaded());
  {
    // A new faults object in its own scope; the one from the cancelled save was destroyed with its
    // block.
    platform::FileFaults faults;
    faults.FailRecordWrite(2, platform::err::DiskFull);
    ui.Answer(MsgResult::Yes);
    // The retry goes on within the same click, so the save confirmation is answered only once.
    ui.Answer(MsgResult::Retry);
    M().Fmenu12_Click();
  }
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  ui.Answer(MsgResult::No);
  Start();
  // The line from the first save and the one clicked before the failed save, which the cancelled
  // attempt must not have lost.
  EXPECT_EQ(Items(3).size(), 2u);
}

}  // namespace
}  // namespace plan::detail_test
