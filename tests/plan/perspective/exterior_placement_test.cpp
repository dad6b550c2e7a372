// The exterior perspective of a house drawn in a corner of the plan canvas, started and handed
// to the editor as the user does it: the canvas shows the whole picture, and the line picture
// the editor gets (and stores as the project's exterior perspective) is the picture the canvas
// showed. (Where a house stands across the sheet for every placement, and from which eyes, is
// in exterior_closed_house_test.cpp.)
#include <QSlider>
#include <algorithm>
#include <array>
#include <vector>

#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/perspective/perspective_fixture.h"

namespace {

using platform::MsgResult;

class ExteriorPlacement : public persp_test::PerspectiveTest {};

// The one-floor gable drawn in the canvas's upper left and at its lower right, from the eye of
// the case that found it off the canvas (330:25:70), its hidden lines removed: every row within
// the extent (-3280 .. 9680 tenths across), and the editor's rows those rows, each ordered left to
// right with the picture's 4000 added to its heights, none shorter than 5 tenths both ways.
TEST_F(ExteriorPlacement, AHouseInACornerOfTheCanvasIsHandedToTheEditorAsShown) {
  const QString gable = QString::fromUtf8(authored_houses::kGableOneFloor.description);
  for (const std::array<int, 2> at : {std::array<int, 2>{-9, -5}, {12, 10}}) {
    SCOPED_TRACE(at[0]);
    QString error;
    ASSERT_TRUE(authored_houses::DescribeAndSave(ui, authored_houses::Moved(gable, at[0], at[1]),
                                                 P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(QString::fromUtf8(authored_houses::kGableOneFloor.name));
    M().Fmenu5_Click();  // "外観パース作成"
    ASSERT_EQ(P.DrawingCode, 1);
    plan::FormGnew& g = P.FormGnew();
    g.Slider1[0]->setValue(330);
    g.Slider1[2]->setValue(25);
    g.Slider1[3]->setValue(70);
    g.Slider1_MouseUp(0, 1, 0, 0, 0);
    ui.Answer(MsgResult::No, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
    g.Command1[0]->click();  // "隠線消去"
    // The rows keep the projection; the canvas moves them across by the view's move.
    const int across = P.ExteriorView.view.PictureShiftX;
    std::vector<std::array<int, 4>> shown;
    for (const auto& r : exterior_test::ProjectedRows(P)) {
      if (r[6] == 0) continue;
      shown.push_back({r[0] + across, r[2] + 4000, r[3] + across, r[5] + 4000});
      EXPECT_GE(std::min(shown.back()[0], shown.back()[2]), -3280);
      EXPECT_LE(std::max(shown.back()[0], shown.back()[2]), 9680);
    }
    ASSERT_GT(shown.size(), 40u);
    const QRect seen = exterior_test::ShownWhole(P);
    ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"));
    g.Command1[1]->click();  // "修正作業へ"
    ASSERT_EQ(P.DrawingMode, plan::kModePerspectiveEdit);
    EXPECT_EQ(Rows(), exterior_test::EditorRows(shown));
    exterior_test::ExpectSameBox(seen, exterior_test::BlackBox(P));
    ui.Answer(MsgResult::Yes);
    M().Fmenu13_Click();  // "作図を中止する"
    ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  }
}

}  // namespace
