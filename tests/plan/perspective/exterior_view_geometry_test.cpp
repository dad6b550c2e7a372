// The exterior view's geometry on hand-built models: face planes, the roof above plan points,
// the wall faces of the gable house and the projection of its segments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_face_planes.h"
#include "plan/perspective/exterior_projection.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/exterior_wall_setup.h"
#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "platform/runtime_error.h"
#include "tests/fixtures/gable_model_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

using plan::ExteriorViewWork;
using V = std::array<int, 3>;

void ShapeFaces(ExteriorViewWork& W) {
  W.Entities2D.ReDim(1, 3, 1, 400, 1, 10);
  W.EntityCount2D.ReDim(1, 10, 1, 400);
  W.PolygonBounds.ReDim(1, 4, 1, 400);
}

void SetFaceVertices(ExteriorViewWork& W, int f, const std::vector<V>& vertices) {
  for (size_t v = 0; v < vertices.size(); ++v)
    for (int k = 0; k < 3; ++k) W.Entities2D(k + 1, f, int(v) + 1) = int16_t(vertices[v][k]);
  W.EntityCount2D(1, f) = int16_t(vertices.size());
}

class ExteriorGeometryTest : public ralvik_test::ScriptedUiTest {
 protected:
  plan::PlanProgram P{ui};
  ExteriorViewWork& W = P.ExteriorView;

  // The roof polygons of the model in the view's tables with their planes, as the first view
  // has them before the walls are set up.
  void PrepareRoofs() {
    ShapeFaces(W);
    for (int f = 1; f < P.ViewSettings(1, 5); ++f) {
      for (int v = 1; v <= P.PlanElementCount(1, f); ++v)
        for (int k = 1; k <= 3; ++k) W.Entities2D(k, f, v) = P.PlanElements(k, f, v);
      W.EntityCount2D(1, f) = P.PlanElementCount(1, f);
    }
    W.values.FaceLimit = P.ViewSettings(1, 5);
    plan::ComputeFacePlanes(W);
  }

  std::vector<V> Face(int f) {
    std::vector<V> out;
    for (int v = 1; v <= P.PlanElementCount(1, f); ++v)
      out.push_back({P.PlanElements(1, f, v), P.PlanElements(2, f, v), P.PlanElements(3, f, v)});
    return out;
  }

  void Project(int angle, int magnification = 50, int height = 50, int distance = 50,
               int16_t tool = 1) {
    W.RoofLines.ReDim(1, 7, 1, plan::kProjectedRows);
    W.values.ViewAngle = int16_t(angle);
    W.values.Magnification = std::max(1.0, magnification * 6.0 / 10);
    W.values.EyeHeightSlider = int16_t(height);
    W.values.EyeDistanceSlider = int16_t(distance);
    P.CurrentTool = tool;
    plan::ProjectExteriorModel(P, W, canvas);
  }

  std::array<int, 7> Row(int k) {
    std::array<int, 7> r{};
    for (int f = 0; f < 7; ++f) r[f] = W.RoofLines(f + 1, k);
    return r;
  }

  platform::RecordingSurface canvas{800, 800};
};

// ---- face planes ----

struct PlaneCase {
  const char* what;
  std::vector<V> vertices;
  int n;                         // EntityCount2D(1) afterwards
  std::array<float, 4> plane;    // a, b, c, d
  std::array<int, 6> extents;    // min/max x, y, z
};

TEST_F(ExteriorGeometryTest, FacePlanesFromTheFirstThreeVerticesThatSpanOne) {
  const PlaneCase cases[] = {
      {"triangle", {{0, 0, 10}, {100, 0, 10}, {0, 100, 20}}, 3, {0, -1000, 10000, 100000},
       {0, 100, 0, 100, 10, 20}},
      // A midpoint on the first edge: the plane comes from vertices 1, 2 and 4.
      {"collinear first three", {{0, 0, 10}, {50, 0, 10}, {100, 0, 10}, {100, 100, 20}}, 4,
       {0, -500, 5000, 50000}, {0, 100, 0, 100, 10, 20}},
      {"all on one line", {{0, 0, 10}, {50, 0, 10}, {100, 0, 10}}, 0, {0, 0, 0, 0},
       {0, 100, 0, 0, 10, 10}},
      // A proper plane through the origin: d = 0, and a face all the same (a wall seen
      // straight in front projects at depth 0 all over).
      {"through the origin", {{100, 0, 0}, {0, 100, 0}, {-100, -100, 0}}, 3,
       {0, 0, 30000, 0}, {-100, 100, -100, 100, 0, 0}},
      {"nine vertices",
       {{0, 0, 5}, {10, 0, 5}, {20, 5, 5}, {25, 15, 5}, {20, 25, 5}, {10, 30, 5}, {0, 30, 5},
        {-5, 20, 5}, {-5, 10, 5}},
       9, {0, 0, 50, 250}, {-5, 25, 0, 30, 5, 5}},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeFaces(W);
    SetFaceVertices(W, 1, c.vertices);
    W.values.FaceLimit = 2;
    plan::ComputeFacePlanes(W);
    EXPECT_EQ(W.EntityCount2D(1, 1), c.n);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(W.PolygonBounds(k + 1, 1), c.plane[k]) << k;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(W.EntityCount2D(5 + k, 1), c.extents[k]) << k;
    const int last = int(c.vertices.size()) + 1;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(W.Entities2D(k, 1, last), c.vertices[0][k - 1]);
    EXPECT_EQ(W.PolygonBounds(4, 2), plan::kUnusedPlane);
  }
}

TEST_F(ExteriorGeometryTest, FaceLimitMarksSlotsUpTo200AndFacesWithoutOutlineKeepTheirPlane) {
  ShapeFaces(W);
  for (int f = 1; f <= 260; ++f) W.PolygonBounds(4, f) = 7;
  W.values.FaceLimit = 1;
  plan::ComputeFacePlanes(W);
  EXPECT_EQ(W.PolygonBounds(4, 1), plan::kUnusedPlane);
  EXPECT_EQ(W.PolygonBounds(4, 200), plan::kUnusedPlane);
  EXPECT_EQ(W.PolygonBounds(4, 201), 7);

  ShapeFaces(W);
  for (int k = 1; k <= 4; ++k) W.PolygonBounds(k, 5) = float(k);
  for (int f = 1; f <= 260; ++f) W.PolygonBounds(4, f + 0) = f == 5 ? 4 : 7;
  SetFaceVertices(W, 249, {{0, 0, 10}, {100, 0, 10}, {0, 100, 20}});
  W.values.FaceLimit = 250;
  plan::ComputeFacePlanes(W);
  EXPECT_EQ(W.PolygonBounds(4, 249), 100000);
  EXPECT_EQ(W.PolygonBounds(4, 250), 7);  // nothing marked above 200
  EXPECT_EQ(W.PolygonBounds(4, 10), 7);   // n = 0 below the limit: untouched
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(W.PolygonBounds(k, 5), float(k));
}

// ---- roof heights ----

TEST_F(ExteriorGeometryTest, RoofHeightIsTheLowestRoofContainingThePoint) {
  gable_model::BuildGableModel(P);
  PrepareRoofs();
  // The south roof keeps its plane although its first three vertices lie on the eaves.
  ASSERT_EQ(W.EntityCount2D(1, 1), 5);
  struct Case {
    int x, y, hits, height;
  };
  const Case cases[] = {
      {1000, 1000, 1, 2600},   // inside the south roof
      {3000, 2000, 2, 2100},   // on the ridge: both roofs
      {3000, 1996, 1, 2102},   // within 10 under the ridge edge
      {6000, 2000, 0, -1000},  // outside every box
      {2000, 3400, 0, -1000},  // beyond the north eaves
      {806, 806, 1, 2697},     // within 10 of a corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    plan::RoofQueryPoint q[2] = {{int16_t(c.x), int16_t(c.y), 0.0}, {1000, 1000, 0.0}};
    plan::RoofHeightAtPoints(W, P.ViewSettings(1, 5), 2, q);
    EXPECT_EQ(q[0].hits, c.hits);
    EXPECT_EQ(common::CInt(q[0].result), c.height);
    EXPECT_EQ(q[1].hits, 1);
  }
}

TEST_F(ExteriorGeometryTest, AVerticalRoofPlaneAnswersTheFallback) {
  ShapeFaces(W);
  SetFaceVertices(W, 1, {{0, 50, 100}, {1000, 50, 100}, {1000, 50, 200}});
  W.values.FaceLimit = 2;
  plan::ComputeFacePlanes(W);
  ASSERT_EQ(W.PolygonBounds(3, 1), 0);
  plan::RoofQueryPoint q{500, 50, 1234.0};
  plan::RoofHeightAtPoints(W, 2, 1, &q);
  EXPECT_EQ(q.hits, 1);
  EXPECT_EQ(q.result, 1234.0);
  W.EntityCount2D(1, 1) = 0;  // a cleared outline contains nothing
  plan::RoofQueryPoint none{500, 50, 1234.0};
  plan::RoofHeightAtPoints(W, 2, 1, &none);
  EXPECT_EQ(none.hits, 0);
}

// ---- wall faces ----

TEST_F(ExteriorGeometryTest, GableWallsRunUnderTheRoofAndDownToTheGround) {
  gable_model::BuildGableModel(P);
  PrepareRoofs();
  plan::ExteriorWallSetup(P, W);
  // The south wall's three pieces become one; the column joins the west wall; 301 is left
  // out. Each face's top runs 30 under the roof all along: the roof over the eaves walls is
  // level (2600 at y 1000 and 3000, half a tenth a tenth from 2700 at the eaves y 800 and
  // 3200 to 2100 at the ridge y 2000), the gable walls get a corner under the ridge, and the
  // waist wall, which leaves the roof at the eaves (y 3200, roof 2700), steps there to the
  // floor's top (2650) that it stands to outside the roof.
  ASSERT_EQ(P.ViewSettings(1, 2), 8);
  const std::vector<V> expected[] = {
      {{1000, 1000, 2630}, {5000, 1000, 2630}, {5000, 1000, 6150}, {1000, 1000, 6150}},
      {{5000, 1000, 2630}, {5000, 2000, 2130}, {5000, 3000, 2630}, {5000, 3000, 6150},
       {5000, 1000, 6150}},
      {{5000, 3000, 2630}, {1000, 3000, 2630}, {1000, 3000, 6150}, {5000, 3000, 6150}},
      {{1000, 3000, 2630}, {1000, 2000, 2130}, {1000, 1000, 2630}, {1000, 1000, 6150},
       {1000, 3000, 6150}},
      {{2000, 3000, 2630}, {2000, 3200, 2730}, {2000, 3200, 2650}, {2000, 3400, 2650},
       {2000, 3400, 6150}, {2000, 3000, 6150}},
  };
  for (int f = 3; f <= 7; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(Face(f), expected[f - 3]);
    EXPECT_EQ(P.PlanElementCount(2, f), f);
  }
  // Corner edges at roof + 25; the other segments as they were.
  EXPECT_EQ(P.PlanLines(3, 1, 9), 2625);
  EXPECT_EQ(P.PlanLines(3, 1, 10), 2625);
  EXPECT_EQ(P.PlanLines(6, 1, 9), 6150);
  EXPECT_EQ(P.PlanLines(3, 1, 11), 2700);
}

TEST_F(ExteriorGeometryTest, WallHeightsByFloorAndFoundation) {
  // Floor 2 of a two-storey house: its top 6150 - (6000 + 500) = -350 is far above the gable
  // roof, so the roof more than 960 away is not its roof; floor 1 with no foundation ends at
  // the ground line below 6150 - 0.
  gable_model::ShapeEmptyModel(P);
  P.BuildingSettings(1) = -100;
  P.BuildingSettings(2) = 3000;
  P.BuildingSettings(3) = 6000;
  P.BuildingSettings(9) = 2;
  gable_model::AddPiece(P, 1, 0, 0, 500, 0, 1);
  gable_model::AddPiece(P, 2, 0, 0, 500, 0, 1);
  ShapeFaces(W);
  SetFaceVertices(W, 1, {{-100, -100, 2000}, {900, -100, 2000}, {900, 100, 2000}, {-100, 100, 2000}});
  W.values.FaceLimit = 2;
  plan::ComputeFacePlanes(W);
  P.ViewSettings(1, 5) = 2;
  P.ViewSettings(1, 2) = 2;
  plan::ExteriorWallSetup(P, W);
  ASSERT_EQ(P.ViewSettings(1, 2), 4);
  // Floor 1: top 6150 - 2900 = 3250, roof 2000 within 960? no (1250): the top stays.
  EXPECT_EQ(Face(2), (std::vector<V>{{0, 0, 3250}, {500, 0, 3250}, {500, 0, 6250}, {0, 0, 6250}}));
  // Floor 2: top 6150 - 5900 = 250, bottom 3250; the roof at 2000 is 1750 away.
  EXPECT_EQ(Face(3), (std::vector<V>{{0, 0, 250}, {500, 0, 250}, {500, 0, 3250}, {0, 0, 3250}}));
}

TEST_F(ExteriorGeometryTest, AFloorOf250PiecesAndTheLastFaceSlot) {
  gable_model::BuildGableModel(P);
  PrepareRoofs();
  for (int k = 0; k < 250 - gable_model::kWallPieces; ++k)
    gable_model::AddPiece(P, 1, 100 * k, 6000, 100 * k + 50, 6000, 1);
  ASSERT_EQ(P.PlanRoomCount(1), 251);
  plan::ExteriorWallSetup(P, W);
  EXPECT_EQ(P.ViewSettings(1, 2), 3 + 5 + 241);

  gable_model::BuildGableModel(P);
  PrepareRoofs();
  P.ViewSettings(1, 2) = 399;
  plan::ExteriorWallSetup(P, W);
  EXPECT_EQ(P.ViewSettings(1, 2), 400);
  EXPECT_EQ(Face(399)[0], (V{1000, 1000, 2630}));
}

// ---- projection ----

TEST_F(ExteriorGeometryTest, ProjectionOfOneEndWorkedByHand) {
  gable_model::BuildGableModel(P);
  // Start values: angle 45, magnification 30, eye height 5000, distance 20000. The eye
  // (3000 + 20000 cos 135°, 2000 + 20000 sin 135°) turned by θ = atan(1) + π lies at
  // (3000, -18000); the picture plane at -18000 - 20000 × 60 × 12.83 × 480 / 4000 / 100 =
  // -36475.2; HeightShift = nearest(1000 - ((1000 - 5000) × -0.9238 + 5000)) = -7695. The
  // eaves corner (800, 800, height 3450) turns to (5404, 1293), its ratio is
  // -18475.2 / 19293 = -0.957612..., so x = nearest(2404 × -0.957612 + 3000) = 698 and
  // z = nearest(-1550 × -0.957612 + 5000) - 7695 = 6484 - 7695 = -1211. Depths are measured
  // from the segment end nearest the eye: the turn takes (x, y) to y' = 0.70711 (x - y) +
  // 1292.9, least for the eaves' and verge's end (800, 3200), at nearest(-404.16) = -404; so
  // depth = nearest(0.957612 × (1293 + 404)) = 1625.
  Project(45);
  EXPECT_NEAR(W.view.EyeX, 3000, 0.1);
  EXPECT_NEAR(W.view.EyeY, -18000, 1e-6);
  EXPECT_NEAR(W.view.PicturePlaneY, -36475.2, 1e-6);
  EXPECT_EQ(W.view.HeightShift, -7695);
  EXPECT_EQ(W.RoofLines(1, 1), 698);
  EXPECT_EQ(W.RoofLines(2, 1), 1625);
  EXPECT_EQ(W.RoofLines(3, 1), -1211);
  EXPECT_EQ(W.RoofLines(7, 1), 1);
  // Ten segments in use, the empty slot left out, the rows consecutive; the eye stands on the
  // +y side, so the tile line of the south roof rises away from it and is dropped.
  EXPECT_EQ(P.LineCount, 10);
  EXPECT_EQ(W.RoofLines(7, 8), 101);
  EXPECT_EQ(W.RoofLines(7, 9), 3101);
  EXPECT_EQ(canvas.Calls("Line").size(), 9u);
}

TEST_F(ExteriorGeometryTest, ViewAnglesTurnThePlan) {
  gable_model::BuildGableModel(P);
  Project(180);
  // The eye on the -y side: hardly a turn, and +x on the left of the picture.
  EXPECT_NEAR(W.view.ViewSin, 0, 1e-5);
  EXPECT_NEAR(W.view.ViewCos, 1, 1e-9);
  EXPECT_EQ(W.RoofLines(1, 1), 5162);
  EXPECT_EQ(W.RoofLines(3, 1), -1172);
  EXPECT_LT(W.RoofLines(4, 1), W.RoofLines(1, 1));
  Project(90);
  EXPECT_NEAR(W.view.ViewSin, 1, 1e-5);
  EXPECT_EQ(W.RoofLines(1, 1), 1754);
  Project(270);
  EXPECT_NEAR(W.view.ViewSin, -1, 1e-5);
  EXPECT_EQ(W.RoofLines(1, 1), 3999);
}

// The gable model's roof: face 1 from the eaves at y 800 (height value 2700, 3450 above the
// ground) up to the ridge at y 2000 (2100, 4050 above), its top facing -y; face 2 from the
// ridge down to the eaves at y 3200, its top facing +y. Each rises 0.5 a tenth towards the
// ridge, so face 1's plane stands 3450 + 0.5 (y - 800) above the ground over y, face 2's
// 4050 - 0.5 (y - 2000). The eye is set on the plan directly (no turn).
TEST_F(ExteriorGeometryTest, ATileLineIsKeptWhereTheEyeSeesTheTopOfItsRoofFace) {
  gable_model::BuildGableModel(P);
  struct Eye {
    double x, y, height;
  };
  // Far off -y (y -18000) at 5000: face 1's plane stands 3450 - 0.5 × 18800 = -5950 there,
  // below the eye; face 2's 4050 + 0.5 × 20000 = 14050, above it. Far off +y (y 22000) the
  // other way round. Under the ridge, 100 above the ground: below both planes. High over the
  // ridge: above both.
  const Eye minusY{3000, -18000, 5000}, plusY{3000, 22000, 5000};
  const Eye underRidge{3000, 2000, 100}, overRidge{3000, 2000, 9000};
  struct Case {
    const char* what;
    std::array<int, 6> line;  // x1, y1, z1, x2, y2, z2 (height values)
    Eye eye;
    int keep;
  };
  const Case cases[] = {
      {"face 1's fall line from its top's side", {2000, 800, 2700, 2000, 2000, 2100}, minusY, 1},
      {"face 1's fall line from behind it", {2000, 800, 2700, 2000, 2000, 2100}, plusY, 0},
      {"face 1's level line from its top's side", {1000, 1400, 2400, 4000, 1400, 2400}, minusY, 1},
      {"face 1's level line from behind it", {1000, 1400, 2400, 4000, 1400, 2400}, plusY, 0},
      {"face 2's fall line from behind it", {2000, 2000, 2100, 2000, 3200, 2700}, minusY, 0},
      {"face 2's fall line from its top's side", {2000, 2000, 2100, 2000, 3200, 2700}, plusY, 1},
      {"on the ridge, face 2's top in sight", {2000, 2000, 2100, 3000, 2000, 2100}, plusY, 1},
      {"on the ridge, face 1's top in sight", {2000, 2000, 2100, 3000, 2000, 2100}, minusY, 1},
      {"on the ridge, under both faces", {2000, 2000, 2100, 3000, 2000, 2100}, underRidge, 0},
      {"on the ridge, over both faces", {2000, 2000, 2100, 3000, 2000, 2100}, overRidge, 1},
      // In face 1's plane carried on past its eaves: on no roof face.
      {"beyond the eaves", {2000, 200, 3000, 2000, 600, 2800}, plusY, 1},
      // Over face 1's outline, 100 above its plane: on no roof face.
      {"above the roof", {2000, 1000, 2500, 2000, 1800, 2100}, plusY, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& l = c.line;
    gable_model::AddSegment(P, l[0], l[1], l[2], l[3], l[4], l[5], 15);
    W.view.ViewCos = 1, W.view.ViewSin = 0, W.view.ViewOffsetX = 0, W.view.ViewOffsetY = 0;
    W.view.EyeX = c.eye.x, W.view.EyeY = c.eye.y, W.view.EyeHeight = c.eye.height;
    plan::FindRoofTopsInSight(P, W);
    plan::TestTileLineVisibility(P, W, P.ViewSettings(1, 1) - 1);
    EXPECT_EQ(W.view.KeepTileLine, c.keep);
  }
}

TEST_F(ExteriorGeometryTest, ADroppedTileLineLeavesNoRowAndToolTwoDrawsNothing) {
  gable_model::ShapeEmptyModel(P);
  // A roof face falling 1.84 a tenth from 4050 above the ground at y 800 to the ground at
  // y 3000, its top facing +y: its plane carried on to the eye on the -y side (y -18000)
  // stands 38659 up, far above the eye's 5000, so the tile line down its middle is dropped.
  gable_model::AddFace(P, {{800, 800, 2100}, {5200, 800, 2100}, {5200, 3000, 6150},
                           {800, 3000, 6150}});
  P.ViewSettings(1, 5) = P.ViewSettings(1, 2);
  gable_model::AddSegment(P, 800, 800, 2700, 5200, 800, 2700, 1);
  gable_model::AddSegment(P, 3000, 800, 2100, 3000, 3000, 6150, 15);
  gable_model::AddSegment(P, 800, 2000, 2100, 5200, 2000, 2100, 3);
  Project(180);
  EXPECT_EQ(P.LineCount, 3);
  EXPECT_EQ(W.RoofLines(7, 2), 3);
  EXPECT_EQ(canvas.Calls("Line").size(), 2u);

  canvas.ClearCalls();
  Project(180, 50, 50, 50, 2);
  EXPECT_EQ(P.LineCount, 3);
  EXPECT_EQ(canvas.Calls("Line").size(), 0u);
  EXPECT_EQ(canvas.Calls("Cls").size(), 1u);
}

TEST_F(ExteriorGeometryTest, APointAtTheEyesDepthIsAnError) {
  // At angle 91 and distance 20 the turned eye lies exactly at depth -15000; (-13997, 1703)
  // turns to that depth, (-13996, 1703) to one tenth in front of it.
  struct Case {
    int x, y, error;
  };
  for (const Case c : {Case{-13997, 1703, platform::err::DivisionByZero},
                       Case{-13996, 1703, platform::err::Overflow}}) {
    gable_model::ShapeEmptyModel(P);
    gable_model::AddSegment(P, 3000, 2000, 6150, c.x, c.y, 2000, 1);
    try {
      Project(91, 50, 50, 20);
      ADD_FAILURE() << "no error";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number, c.error);
    }
  }
}

}  // namespace
