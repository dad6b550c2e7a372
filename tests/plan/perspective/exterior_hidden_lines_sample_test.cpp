// The sample house through the menu: "外観パース作成", "隠線消去" answered both ways, then
// "修正作業へ" into the editor. With RALVIK_INPUT_SHOTS set, the canvas and the main window are
// saved as pictures to look at.
#include <QDir>
#include <QPushButton>
#include <QSlider>

#include "tests/plan/perspective/perspective_fixture.h"
#include "plan/perspective/form_gnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "platform/pixel_surface.h"
#include "tests/plan/perspective/exterior_view_fixture.h"

namespace {

using platform::MsgResult;

// Pictures are written only when the variable names a folder; unset or empty, the function returns
// at once, so the checks below never depend on it.
void Save(const QImage& image, const QString& name) {
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  image.save(QString::fromLocal8Bit(folder) + "/hidden_" + name + ".png");
}

class SampleHiddenLinesTest : public persp_test::PerspectiveTest {};

TEST_F(SampleHiddenLinesTest, TheSampleHouseWithHiddenLinesRemoved) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  M().Fmenu5_Click();  // "外観パース作成"
  ASSERT_EQ(P.DrawingCode, 1);
  plan::FormGnew& g = P.FormGnew();
  for (int angle : {45, 210}) {
    g.Slider1[0]->setValue(angle);
    g.Slider1_MouseUp(0, 1, 0, 0, 0);
    // Read before either pass marks rows as removed: its size is the yardstick for how much the
    // passes hide.
    const auto wire = exterior_test::ProjectedRows(P);
    Save(P.FormPSZ().Surface().Image(), QStringLiteral("%1_wire").arg(angle));
    int tilesWithAnswer[2] = {0, 0};
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      // The answer is queued before the click, because the click itself raises the question.
      ui.Answer(answer, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
      g.Command1[0]->click();  // "隠線消去"
      const auto rows = exterior_test::ProjectedRows(P);
      int tiles = 0, removed = 0;
      for (const auto& r : rows) {
        // Field 6 is the row's attribute: 15 marks a tile line, 0 a row the pass took out.
        tiles += r[6] == 15;
        removed += r[6] == 0;
      }
      // The comparison serves as the index: No fills slot 0, Yes slot 1.
      tilesWithAnswer[answer == MsgResult::Yes] = tiles;
      // The house hides a good part of itself from any angle.
      EXPECT_GT(removed, int(wire.size()) / 10) << angle;
      EXPECT_TRUE(g.isEnabled());
      Save(P.FormPSZ().Surface().Image(),
           QStringLiteral("%1_%2").arg(angle).arg(answer == MsgResult::Yes ? "tiles" : "notiles"));
    }
    EXPECT_EQ(tilesWithAnswer[0], 0) << angle;
    EXPECT_GT(tilesWithAnswer[1], 0) << angle;
  }
  Save(M().grab().toImage(), QStringLiteral("main"));
  // Counted before the switch to the editor, on the rows left by the last pass: angle 210, tile
  // lines shown.
  const int handed = [&] {
    int n = 0;
    // A row counts if it is still drawn and spans at least 5 in picture x or z; depth is ignored.
    // From (100, 200) to (104, 204) is dropped, to (105, 200) is kept.
    for (const auto& r : exterior_test::ProjectedRows(P))
      n += r[6] != 0 && (std::abs(r[0] - r[3]) >= 5 || std::abs(r[2] - r[5]) >= 5);
    return n;
  }();
  ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"));
  g.Command1[1]->click();  // "修正作業へ"
  EXPECT_EQ(P.DrawingMode, plan::kModePerspectiveEdit);
  // LineCount stands one past the last row, so 9 rows handed over give 10.
  EXPECT_EQ(P.LineCount, handed + 1);
  Save(M().grab().toImage(), QStringLiteral("editor"));
}

}  // namespace
