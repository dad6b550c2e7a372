// The broad phase of the bird's-eye hidden-line pass changes nothing: for the sample's first
// floor, for a row of four copies of its model and for eight in two lines (the second behind
// the first, where rows pass close to outlines in front of them and faces lie behind rows),
// from several eye points and eye heights, the picture rows, the faces left switched on and
// the canvas are the same with the bins as with every row tested against every face.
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
  // The sample's first floor as the bird's-eye view's model; false without the sample.
  bool OpenSample() {
    if (!ChooseSampleProject()) return false;
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
    P.DrawingMode = kModeBirdsEye;
    BirdsEyeNew(P);
    EXPECT_EQ(P.DrawingCode, 3);
    return true;
  }
  // The model replaced by n copies of it, in tables of the rows and faces given.
  bool Row(int n, int rows, int faces) {
    int edgeEnd = P.ViewSettings(1, 1), faceEnd = P.ViewSettings(1, 2);
    if (!house_row::BuildViewModelRow(P.Entities2D, edgeEnd, P.RoofLines, P.RoofTileLines,
                                      faceEnd, n, rows, faces, 3))
      return false;
    P.ViewSettings(1, 1) = int16_t(edgeEnd);
    P.ViewSettings(1, 2) = int16_t(faceEnd);
    return true;
  }
  struct Eye {
    int x, y, height;
  };
  void ExpectSameFromSeveralEyes(const char* name,
                                 std::vector<Eye> eyes = {{3200, 3200, 0},
                                                          {1000, 500, 50},
                                                          {-3000, 2000, 100},
                                                          {9000, -2000, 20},
                                                          {20000, 6000, 80}}) {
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
  if (!OpenSample()) GTEST_SKIP() << "sample project not built";
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  ExpectSameFromSeveralEyes("sample");
  ASSERT_TRUE(Row(4, birds_eye::kEdgeRows, birds_eye::kFaceRows));
  ExpectSameFromSeveralEyes("row of four");
}

TEST_F(BirdsEyeBroadPhaseTest, TwoLinesOfFourAreDrawnTheSame) {
  if (!OpenSample()) GTEST_SKIP() << "sample project not built";
  // Tables raised for eight houses, as the benchmarks of longer rows raise them.
  BirdsEyeViewWork& V = P.BirdsEye;
  V.PictureRows = std::max(V.PictureRows, std::min(32000, birds_eye::kPictureRows * 8));
  V.PictureFaces = std::max(V.PictureFaces, birds_eye::kPictureFaces * 8);
  house_row::Grow(P.Entities2D, 0, 0, V.PictureRows);
  house_row::Grow(P.RoofLines, V.PictureFaces, 0, 0);
  house_row::Grow(P.RoofTileLines, 0, 0, V.PictureFaces);
  ASSERT_TRUE(Row(8, V.PictureRows, V.PictureFaces));
  P.CurrentTool = kBirdsEyeFirstView;
  BirdsEyeView(P);
  ExpectSameFromSeveralEyes("two lines of four", {{3200, 3200, 0}, {-3000, 2000, 100},
                                                   {20000, 6000, 80}});
}

}  // namespace
