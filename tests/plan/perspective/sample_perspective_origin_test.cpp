// The sample's exterior perspective follows the house where it stands. The sample is described
// on its module lines from (0, 0) and stands with that corner at the description's origin,
// (32, 39) canvas units; its first exterior view, wire frame and hidden lines, from two angles,
// is the view of the same house drawn at (0, 0), moved. The view turns the plan about the
// middle of the house's walls and looks at it from a point set off from that middle, and the
// picture is drawn about that middle's x: a house moved by (dx, dy) gives every row with its
// across (fields 1 and 4) moved by dx, its depth (fields 2 and 5) and heights (fields 3 and 6)
// as they were, the same rows hidden.
#include <QFile>
#include <QRegularExpression>
#include <QSlider>
#include <array>
#include <vector>

#include "plan/perspective/form_gnew.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/perspective/perspective_fixture.h"

namespace {

using platform::MsgResult;
using ViewRows = std::vector<std::array<int16_t, 7>>;

class SamplePerspectiveOrigin : public persp_test::PerspectiveTest {
 protected:
  // The wire frame and the hidden-line picture from each angle, through the menu and palette.
  std::vector<ViewRows> Views() {
    std::vector<ViewRows> out;
    M().Fmenu5_Click();  // "外観パース作成"
    EXPECT_EQ(P.DrawingCode, 1);
    if (P.DrawingCode != 1) return out;
    plan::FormGnew& g = P.FormGnew();
    for (int angle : {45, 210}) {
      g.Slider1[0]->setValue(angle);
      g.Slider1_MouseUp(0, 1, 0, 0, 0);
      out.push_back(exterior_test::ProjectedRows(P));
      ui.Answer(MsgResult::No, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
      g.Command1[0]->click();  // "隠線消去"
      out.push_back(exterior_test::ProjectedRows(P));
    }
    ui.Answer(MsgResult::Yes);
    M().Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
    return out;
  }
};

TEST_F(SamplePerspectiveOrigin, TheFirstViewIsTheHouseAtTheOriginsViewMoved) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  const std::vector<ViewRows> moved = Views();
  ASSERT_EQ(moved.size(), 4u);

  // The same description with its origin line left out, saved over the sample's plan.
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR) + "/data/sample/SAMPLE.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  QString description = QString::fromUtf8(f.readAll());
  const QRegularExpression origin(QStringLiteral("^origin +(-?\\d+) +(-?\\d+) *$"),
                                  QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = origin.match(description);
  ASSERT_TRUE(m.hasMatch());
  const int dx = 10 * m.captured(1).toInt(), dy = 10 * m.captured(2).toInt();
  EXPECT_EQ(dx, 320);
  EXPECT_EQ(dy, 390);
  description.remove(origin);
  QString error;
  ASSERT_TRUE(authored_houses::DescribeAndSave(ui, description, P.Folders(1), &error))
      << error.toStdString();
  const std::vector<ViewRows> still = Views();
  ASSERT_EQ(still.size(), 4u);

  const std::array<int, 7> shift = {dx, 0, 0, dx, 0, 0, 0};
  for (size_t v = 0; v < moved.size(); ++v) {
    SCOPED_TRACE(v % 2 == 0 ? "wire frame" : "hidden lines");
    ASSERT_EQ(moved[v].size(), still[v].size());
    ASSERT_GT(still[v].size(), 100u);
    int kept = 0;
    for (size_t r = 0; r < still[v].size(); ++r) {
      for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(moved[v][r][k], still[v][r][k] + shift[k]) << "row " << r + 1 << " field " << k + 1;
      }
      kept += still[v][r][6] != 0;
    }
    EXPECT_GT(kept, 50);
  }
}

}  // namespace
