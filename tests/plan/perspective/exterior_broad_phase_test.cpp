// The broad phase of the exterior hidden-line pass changes nothing: for the sample house and
// the gable house, from eyes all round, the projected rows, the faces left switched on and the
// canvas are the same with it as without it.
#include <QImage>
#include <QSlider>
#include <array>
#include <vector>

#include "bench/house_row.h"
#include "common/canvas/box_bins.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/gable_model_fixture.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace {

using platform::MsgResult;

struct PassOutput {
  std::vector<std::array<int16_t, 7>> rows;
  std::vector<int16_t> faceCounts;
  QImage canvas;
};

class ExteriorBroadPhaseTest : public shell_test::ShellTest {
 protected:
  void Open() {
    P.DrawingMode = plan::kModeExteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    plan::ShowPalette(P, P.FormGnew());
  }
  void Run(int16_t tool) {
    P.CurrentTool = tool;
    plan::ExteriorPerspectiveView(P);
  }
  // The model tables the first view extends, kept so that every pass starts from the same.
  using Model = exterior_test::ModelTables;
  Model Take() { return Model::Take(P); }
  void Restore(const Model& m) { m.Restore(P); }
  PassOutput Pass(const Model& m, int angle, MsgResult tiles, bool broad) {
    Restore(m);
    P.FormGnew().Slider1[0]->setValue(angle);
    Run(plan::kExteriorFirstView);
    common::gHiddenLineBroadPhase = broad;
    common::gBroadPhaseMinFaces = 0;  // small models through the bins too
    ui.Answer(tiles, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
    Run(plan::kExteriorHiddenLines);
    common::gHiddenLineBroadPhase = true;
    common::gBroadPhaseMinFaces = common::kBroadPhaseMinFaces;
    PassOutput out{exterior_test::ProjectedRows(P), {}, P.FormPSZ().Surface().Image().copy()};
    for (int f = 1; f <= P.ExteriorView.values.FaceLimit - 1; ++f)
      out.faceCounts.push_back(P.ExteriorView.EntityCount2D(1, f));
    return out;
  }
  void ExpectSameFromAllRound(const char* name,
                              std::vector<int> angles = {1, 45, 120, 200, 210, 290, 333}) {
    const Model m = Take();
    for (int angle : angles) {
      for (MsgResult tiles : {MsgResult::Yes, MsgResult::No}) {
        const PassOutput every = Pass(m, angle, tiles, false);
        const PassOutput broad = Pass(m, angle, tiles, true);
        SCOPED_TRACE(testing::Message() << name << " angle " << angle << " tiles "
                                        << (tiles == MsgResult::Yes));
        EXPECT_GT(every.rows.size(), 0u);
        EXPECT_EQ(broad.rows, every.rows);
        EXPECT_EQ(broad.faceCounts, every.faceCounts);
        EXPECT_TRUE(broad.canvas == every.canvas);
      }
    }
  }
};

TEST_F(ExteriorBroadPhaseTest, TheGableHouseIsDrawnTheSame) {
  ChooseProject(QStringLiteral("HOUSE"));
  Open();
  gable_model::BuildGableModel(P);
  ExpectSameFromAllRound("gable");
}

// The sample house alone, a row of four of it (where most faces lie far from most lines) and
// eight in two lines (where the second line stands behind the first: the lines of the houses
// behind pass close to the outlines in front, and faces lie behind lines).
TEST_F(ExteriorBroadPhaseTest, TheSampleAndRowsOfFourAndEightAreDrawnTheSame) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  P.DrawingCode = 0;
  ASSERT_TRUE(plan::DrawingLoad(P));
  P.ModuleMm = P.BuildingSettings(10);
  plan::ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  Open();
  const Model one = Take();
  ExpectSameFromAllRound("sample");
  ASSERT_TRUE(house_row::BuildRow(P, 4));
  ExpectSameFromAllRound("row of four");
  Restore(one);
  ASSERT_TRUE(house_row::BuildRow(P, 8) || house_row::BuildRow(P, 8, 2000, true));
  ExpectSameFromAllRound("two lines of four", {45, 200, 290});
}

}  // namespace
