// The exterior perspective mode as the user meets it: the palette's sliders and buttons, the
// canvas's buttons, the hand-over to the editor and the abandon, on the hand-built gable house.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <vector>

#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/gable_model_fixture.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace {

using platform::MsgResult;
const QString kAskEdit = QStringLiteral("修正作業へ移りますか？");
const QString kTitle = QStringLiteral("外観パース新規作成");

class ExteriorViewTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject(QStringLiteral("HOUSE"));
  }

  // As the mode's start leaves it: canvas and palette shown, the model built (or not), then
  // the first view.
  void Open(bool built = true) {
    P.DrawingMode = plan::kModeExteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    plan::ShowPalette(P, P.FormGnew());
    gable_model::BuildGableModel(P);
    if (!built) P.DrawingCode = 0;
    P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(P);
  }

  plan::FormGnew& G() { return P.FormGnew(); }
  plan::ExteriorViewWork& W() { return P.ExteriorView; }

  void Release(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), button,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
  }

  std::vector<std::array<int16_t, 7>> Picture() { return exterior_test::ProjectedRows(P); }
  int BlackPixels() { return exterior_test::BlackPixels(P); }
};

TEST_F(ExteriorViewTest, FirstViewDrawsTheHouseAndSliderReleasesReproject) {
  Open();
  EXPECT_EQ(P.LineCount, 10);
  EXPECT_GT(BlackPixels(), 0);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(P.ModuleMm, 960);
  EXPECT_EQ(M().Label2[1]->text(), QStringLiteral("960"));
  EXPECT_TRUE(M().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);

  // Keys only move a value; a release anywhere on a slider, with any button, projects again
  // with all four current values.
  G().Slider1[0]->setValue(135);
  G().Slider1[1]->setValue(1);
  G().Slider1[2]->setValue(80);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(G().Slider1[3], &key);
  EXPECT_EQ(G().Slider1[3]->value(), 49);
  EXPECT_EQ(ui.beeps(), 1);
  Release(G().Slider1[2], Qt::RightButton);
  EXPECT_EQ(P.CurrentTool, plan::kExteriorReproject);
  EXPECT_EQ(W().values.ViewAngle, 135);
  EXPECT_EQ(W().values.Magnification, 1.0);
  EXPECT_EQ(W().values.EyeHeightSlider, 80);
  EXPECT_EQ(W().values.EyeDistanceSlider, 49);
  EXPECT_EQ(ui.beeps(), 2);
  // Released without moving: projected again, the same picture.
  const auto before = Picture();
  Release(G().Slider1[0]);
  EXPECT_EQ(ui.beeps(), 3);
  EXPECT_EQ(Picture(), before);
}

TEST_F(ExteriorViewTest, RedisplayKeepsTheModelAndThePicture) {
  Open();
  const auto first = Picture();
  const QImage shown = P.FormPSZ().Surface().Image().copy();
  ASSERT_EQ(P.ViewSettings(1, 2), 8);
  for (int i = 0; i < 2; ++i) {
    P.FormPSZ().Command3_Click();  // "再表示"
    EXPECT_EQ(P.ViewSettings(1, 2), 8);
    EXPECT_EQ(Picture(), first);
    EXPECT_EQ(P.FormPSZ().Surface().Image(), shown);
  }
}

TEST_F(ExteriorViewTest, HiddenLinesDuringAZoomWindowRestoreTheToolFirst) {
  Open();
  P.FormPSZ().Command2_Click();  // "拡  大": a zoom window in progress
  ASSERT_EQ(P.CurrentTool, common::kZoomWindowTool);
  ui.Answer(MsgResult::Yes, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
  G().Command1[0]->click();  // "隠線消去"
  EXPECT_EQ(P.CurrentTool, plan::kExteriorHiddenLines);
  EXPECT_EQ(P.ToolPhase, 0);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_GT(BlackPixels(), 0);
  EXPECT_TRUE(G().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
}

TEST_F(ExteriorViewTest, GoingToEditingAsksAndHandsTheOrderedPictureOver) {
  Open();
  ui.Answer(MsgResult::No, kAskEdit, kTitle);
  G().Command1[1]->click();
  EXPECT_EQ(P.DrawingMode, plan::kModeExteriorPerspective);
  EXPECT_TRUE(P.FormGnew.Loaded());
  EXPECT_EQ(P.CurrentTool, plan::kExteriorToEditing);
  // A later click on the canvas asks again.
  ui.Answer(MsgResult::Yes, kAskEdit, kTitle);
  plan::ExteriorPerspectiveView(P);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(P.DrawingMode, plan::kModePerspectiveEdit);
  EXPECT_FALSE(P.FormGnew.Loaded());
  EXPECT_TRUE(P.FormPsaku.Loaded());
  EXPECT_EQ(P.DrawingCode, 4);
  EXPECT_EQ(P.LineCount, 10);
  for (int r = 1; r < P.LineCount; ++r) {
    EXPECT_LE(P.LineList(1, r), P.LineList(3, r));
    EXPECT_EQ(P.LineList(5, r), 1);
  }
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(P.PlanElementCount(1, f), 1);
    EXPECT_EQ(P.PlanRoomCount(f), 1);
  }
  EXPECT_EQ(P.RoofLines.UBound(3), 2);
}

TEST_F(ExteriorViewTest, HandOverDropsShortRowsOrdersEndsAndKeepsEveryRow) {
  gable_model::ShapeEmptyModel(P);
  plan::ExteriorViewWork& w = W();
  w.RoofLines.ReDim(1, 7, 1, plan::kProjectedRows);
  const std::vector<std::array<int16_t, 7>> rows = {
      {100, 0, 100, 104, 0, 104, 1},  // 4 × 4: left out
      {200, 0, 300, 205, 0, 300, 1},  // 5 × 0: kept
      {900, 0, 50, 100, 0, 60, 1},    // right to left: ends exchanged
      {300, 0, 500, 300, 0, 100, 1},  // vertical, downwards: y exchanged
      {0, 0, 0, 900, 0, 900, 0},      // empty
  };
  for (size_t k = 0; k < rows.size(); ++k)
    for (int f = 0; f < 7; ++f) w.RoofLines(f + 1, int(k) + 1) = rows[k][f];
  P.LineCount = int16_t(rows.size() + 1);
  plan::BuildLinePictureFromView(P, w);
  ASSERT_EQ(P.LineCount, 4);
  const int16_t expected[3][5] = {
      {200, 4300, 205, 4300, 1}, {100, 4060, 900, 4050, 1}, {300, 4100, 300, 4500, 1}};
  for (int r = 0; r < 3; ++r)
    for (int f = 0; f < 5; ++f) EXPECT_EQ(P.LineList(f + 1, r + 1), expected[r][f]) << r;
  EXPECT_EQ(P.DrawingCode, 4);

  // 3100 drawable rows all arrive, in projection order.
  for (int k = 1; k <= 3100; ++k) {
    const int16_t row[7] = {int16_t(k), 0, 0, int16_t(k + 10), 0, 0, 1};
    for (int f = 0; f < 7; ++f) w.RoofLines(f + 1, k) = row[f];
  }
  P.LineCount = 3101;
  plan::BuildLinePictureFromView(P, w);
  EXPECT_EQ(P.LineCount, 3101);
  EXPECT_EQ(P.LineList(1, 3100), 3100);
  // Rows past the editor's capacity are refused with its message, never dropped silently.
  w.RoofLines.ReDim(1, 7, 1, 5100);
  for (int k = 1; k <= 5050; ++k) {
    const int16_t row[7] = {int16_t(k), 0, 0, int16_t(k + 10), 0, 0, 1};
    for (int f = 0; f < 7; ++f) w.RoofLines(f + 1, k) = row[f];
  }
  P.LineCount = 5051;
  ui.Answer(MsgResult::OK, QStringLiteral("◎この図面は 内容がいっぱいで書けません｡"));
  plan::BuildLinePictureFromView(P, w);
  EXPECT_EQ(P.LineCount, plan::kPictureRows);
  EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(ExteriorViewTest, AbandonEmptiesTheTablesAndClosesTheWindows) {
  Open();
  P.CurrentTool = plan::kExteriorAbandon;
  plan::ExteriorPerspectiveView(P);
  EXPECT_EQ(P.LineCount, 1);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.LineList.UBound(2), 2);
  EXPECT_EQ(P.LineList.LBound(1), 0);
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(P.PlanElementCount(1, f), 1);
    EXPECT_EQ(P.PlanLineCount(1, f), 1);
    EXPECT_EQ(P.PlanRoomCount(f), 1);
  }
  EXPECT_FALSE(P.FormGnew.Loaded());
  EXPECT_FALSE(P.FormPSZ.Loaded());
  EXPECT_EQ(P.QuitConfirmed, 1);
}

TEST_F(ExteriorViewTest, NothingHappensOnAnUnbuiltModel) {
  Open(/*built=*/false);
  EXPECT_EQ(ui.beeps(), 0);
  for (int16_t tool = 0; tool <= 3; ++tool) {
    P.CurrentTool = tool;
    plan::ExteriorPerspectiveView(P);
  }
  Release(G().Slider1[0]);
  G().Command1[0]->click();
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(BlackPixels(), 0);
  EXPECT_EQ(P.DrawingMode, plan::kModeExteriorPerspective);
  // Abandoning still works.
  P.CurrentTool = plan::kExteriorAbandon;
  plan::ExteriorPerspectiveView(P);
  EXPECT_FALSE(P.FormGnew.Loaded());
}

TEST_F(ExteriorViewTest, APointAtTheEyesDepthIsReportedAndTheViewComesBack) {
  // At angle 91 and distance 20 the turned eye lies at depth -15000 exactly; the first
  // segment ends there, the second one tenth in front of it.
  for (const auto& [x, error] : {std::pair{-13997, 11}, std::pair{-13996, 6}}) {
    Open();
    gable_model::ShapeEmptyModel(P);
    gable_model::AddSegment(P, 3000, 2000, 6150, x, 1703, 2000, 1);
    G().Slider1[0]->setValue(91);
    G().Slider1[3]->setValue(20);
    ui.Answer(MsgResult::OK);
    Release(G().Slider1[3]);
    ASSERT_FALSE(ui.boxes().empty());
    EXPECT_TRUE(ui.boxes().back().prompt.endsWith(QString::number(error))) << error;
    EXPECT_TRUE(ui.boxes().back().prompt.startsWith(
        QStringLiteral("データに間違いがあります。データの内容を確認して下さい。")));
    EXPECT_EQ(ui.boxes().back().buttons, platform::MsgButtons::OK);
    EXPECT_TRUE(M().isEnabled());
    EXPECT_TRUE(G().isEnabled());
    EXPECT_TRUE(P.FormPSZ().isEnabled());
    EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
    P.CurrentTool = plan::kExteriorAbandon;
    plan::ExteriorPerspectiveView(P);
  }
}

// With RALVIK_INPUT_SHOTS set to a folder: the canvas at the start values and at 表示角 135 and
// 300, the palette and the main window, as PNG pictures to look at.
TEST_F(ExteriorViewTest, Pictures) {
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "RALVIK_INPUT_SHOTS not set";
  QDir().mkpath(QString::fromLocal8Bit(folder));
  const QString base = QString::fromLocal8Bit(folder) + "/exterior_";
  Open();
  P.FormPSZ().Surface().Image().save(base + "45.png");
  for (int angle : {135, 300}) {
    G().Slider1[0]->setValue(angle);
    Release(G().Slider1[0]);
    P.FormPSZ().Surface().Image().save(base + QString::number(angle) + ".png");
  }
  G().grab().scaled(G().size() * 2).save(base + "palette.png");
  M().grab().save(base + "main.png");
}

}  // namespace
