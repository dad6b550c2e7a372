// The broad phase of the bird's-eye hidden-line pass changes nothing: for the sample's first
// floor and for a row of four copies of its model, from several eye points and eye heights,
// the picture rows, the faces left switched on and the canvas are the same with the bins as
// with every row tested against every face.
#include <QImage>
#include <QSlider>
#include <array>
#include <vector>

#include "bench/house_row.h"
#include "common/canvas/box_bins.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "tests/plan/shell/shell_fixture.h"

namespace {

using namespace plan;

struct PassOutput {
  std::vector<std::array<int16_t, 7>> rows;
  std::vector<int16_t> faceCorners;
  QImage canvas;
};

class BirdsEyeBroadPhaseTest : public shell_test::ShellTest {
 protected:
  void TearDown() override {
    common::gHiddenLineBroadPhase = true;
    common::gBroadPhaseMinFaces = common::kBroadPhaseMinFaces;
    ShellTest::TearDown();
  }
  PassOutput Pass(int eyeX, int eyeY, int eyeHeight, bool broad) {
    P.FormTnew().Slider1[1]->setValue(eyeHeight);
    P.ViewSettings(1, 3) = int16_t(eyeX);
    P.ViewSettings(1, 4) = int16_t(eyeY);
    common::gHiddenLineBroadPhase = broad;
    common::gBroadPhaseMinFaces = 0;  // small models through the bins too
    P.CurrentTool = kBirdsEyeHiddenLines;
    BirdsEyeView(P);
    common::gHiddenLineBroadPhase = true;
    common::gBroadPhaseMinFaces = common::kBroadPhaseMinFaces;
    PassOutput out;
    const auto& S = P.BirdsEye.PerspSegments;
    for (int i = 1; i < P.LineCount; ++i) {
      std::array<int16_t, 7> r{};
      for (int k = 0; k < 7; ++k) r[k] = S(k + 1, i);
      out.rows.push_back(r);
    }
    for (int f = 1; f < P.BirdsEye.F; ++f)
      out.faceCorners.push_back(P.BirdsEye.PerspPolygonInfo(7, f));
    out.canvas = P.FormPSZ().Surface().Image().copy();
    return out;
  }
  void ExpectSameFromSeveralEyes(const char* name) {
    struct Eye {
      int x, y, height;
    };
    const Eye eyes[] = {{3200, 3200, 0}, {1000, 500, 50}, {-3000, 2000, 100},
                        {9000, -2000, 20}, {20000, 6000, 80}};
    for (const Eye& e : eyes) {
      SCOPED_TRACE(testing::Message() << name << " eye " << e.x << "," << e.y << " height "
                                      << e.height);
      const PassOutput every = Pass(e.x, e.y, e.height, false);
      const PassOutput broad = Pass(e.x, e.y, e.height, true);
      int removed = 0;
      for (const auto& r : every.rows) removed += r[6] == 0;
      EXPECT_GT(removed, 0);
      EXPECT_EQ(broad.rows, every.rows);
      EXPECT_EQ(broad.faceCorners, every.faceCorners);
      EXPECT_TRUE(broad.canvas == every.canvas);
    }
  }
};

TEST_F(BirdsEyeBroadPhaseTest, TheSampleFloorAndARowOfFourAreDrawnTheSame) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
  P.DrawingMode = kModeBirdsEye;
  BirdsEyeNew(P);
  ASSERT_EQ(P.DrawingCode, 3);
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  ExpectSameFromSeveralEyes("sample");

  int edgeEnd = P.ViewSettings(1, 1), faceEnd = P.ViewSettings(1, 2);
  ASSERT_TRUE(house_row::BuildViewModelRow(P.Entities2D, edgeEnd, P.RoofLines, P.RoofTileLines,
                                           faceEnd, 4, birds_eye::kEdgeRows,
                                           birds_eye::kFaceRows, 3));
  P.ViewSettings(1, 1) = int16_t(edgeEnd);
  P.ViewSettings(1, 2) = int16_t(faceEnd);
  ExpectSameFromSeveralEyes("row of four");
}

}  // namespace
