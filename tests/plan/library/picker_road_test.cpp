// The pickers on the sample project through the menus, the palettes and the canvas: the bath
// placed at 90 degrees in the plan input, the bed at 180 in the symbol mode, an interior door
// given fitting kind 47; "保存して作図終了" and the symbol mode again: everything comes back.
//
// With RALVIK_INPUT_SHOTS set to a folder, the canvas is written there as PNG pictures.
#include <QImage>

#include "plan/input/form_heim.h"
#include "plan/input/form_tategu.h"
#include "plan/rooms/form_kigo.h"
#include "plan/rooms/symbol_command.h"
#include "plan/shell/form_sakuz.h"
#include "tests/plan/library/library_fixture.h"

using namespace plan;
using platform::MsgResult;

namespace {

class PickerRoad : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    if (!ChooseSampleProject() || !QFile::exists(built + common::kLineSymbolLibraryFile)) {
      GTEST_SKIP() << "the sample project and libraries are built by ralvik_sample_data and "
                      "ralvik_library_data";
    }
    // The fitting library came with the sample.
    for (const QString& file : {common::kPlanSymbolLibraryFile, common::kLineSymbolLibraryFile,
                                common::kPatternSymbolLibraryFile})
      ASSERT_TRUE(QFile::copy(built + file, P.ProgramFolder + file)) << file.toStdString();
    P.PitchIndex = 6;  // free: a click lands where it is made
  }
  void Click(float x, float y) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  // The line items of the ground floor, fields 1-8.
  std::vector<std::array<int16_t, 8>> Lines() {
    std::vector<std::array<int16_t, 8>> rows;
    for (int i = 1; i < P.PlanLineCount(1, 1); ++i) {
      if (P.PlanLines(5, 1, i) == 0) continue;
      std::array<int16_t, 8> r{};
      for (int f = 0; f < 8; ++f) r[f] = P.PlanLines(f + 1, 1, i);
      rows.push_back(r);
    }
    return rows;
  }
  void ShootCanvas(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    P.FormSakuz().Surface().Image().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
  }
};

TEST_F(PickerRoad, BathBedAndDoorSavedAndReopened) {
  // Plan input: "登録記号入力" without a symbol opens the picker; the bath at 90 degrees.
  M().Fmenu21_Click();
  P.PitchIndex = 6;
  const int elements = P.PlanElementCount(1, 1);
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    f.List1_Click(0);
    f.Command1_Click(1);
  });
  P.FormHeim().Option1[5]->setChecked(true);
  ASSERT_EQ(P.CurrentTool, 39);
  EXPECT_EQ(P.FormHeim().Label7->text(), "90");
  ui.Answer(MsgResult::Yes);
  Click(600, 400);
  EXPECT_GT(P.PlanElementCount(1, 1), elements + 5);

  // Symbol mode: the bed at 180 degrees beside it.
  M().Fmenu23_Click();
  ASSERT_EQ(P.DrawingMode, kModeSymbols);
  P.PitchIndex = 6;
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    f.List1_Click(0);
    f.Command1_Click(2);
  });
  P.FormKigo().Label3_Click();
  ASSERT_EQ(P.CurrentTool, kPlaceLineSymbol);
  const int lines = P.PlanLineCount(1, 1);
  ui.Answer(MsgResult::Yes);
  Click(700, 400);
  ASSERT_EQ(P.PlanLineCount(1, 1), lines + 4);
  EXPECT_EQ(P.PlanLines(8, 1, lines), 1);  // the bed's number on its first part
  EXPECT_EQ(P.PlanLines(6, 1, lines), 45);
  ShootCanvas("road_symbols");

  // Fitting setting: the single sliding door between the rooms gets interior kind 47. It
  // stands in the wall x 32 + 192 from y 39 + 150 to 39 + 186 (the house's corner at (32, 39)).
  M().Fmenu22_Click();
  ASSERT_EQ(P.DrawingMode, kModeFittings);
  P.PitchIndex = 6;
  ui.Modal<FormMuTa>([](FormMuTa& f) {
    f.List1_Click(46);
    EXPECT_EQ(f.Text1->text().left(2), "47");
    f.Command1_Click();
  });
  P.FormTategu().Label5_Click(0);
  ASSERT_EQ(P.CurrentTool, kInteriorFitting);
  ASSERT_TRUE(P.FormTategu().Option1[1]->isChecked());
  int single = 0;
  for (int i = 1; i < P.PlanElementCount(1, 1); ++i)
    if (P.PlanElements(5, 1, i) == common::kSingleSlidingDoor && P.PlanElements(1, 1, i) == 2240 &&
        P.PlanElements(2, 1, i) == 1890)
      single = i;
  ASSERT_NE(single, 0);
  ui.Answer(MsgResult::OK);
  Click(224, 207);
  EXPECT_EQ(P.PlanElements(6, 1, single) % 100, 47);

  const auto saved = Lines();
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  M().Fmenu23_Click();
  ASSERT_EQ(P.DrawingMode, kModeSymbols);
  EXPECT_EQ(Lines(), saved);
  EXPECT_EQ(P.PlanElements(6, 1, single) % 100, 47);
  ShootCanvas("road_reopened");
  EXPECT_EQ(ui.unexpected(), QStringList());
}

}  // namespace
