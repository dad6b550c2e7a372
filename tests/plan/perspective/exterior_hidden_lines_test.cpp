// Hidden-line removal of the exterior perspective: the outline test, one segment against one
// face (hand-made projected faces and segments, worked out by hand), the pass over the
// segments, and the whole tool on a closed box and on the gable house.
#include <QDir>
#include <QSlider>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plan/perspective/exterior_face_planes.h"
#include "plan/perspective/exterior_hidden_lines.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/recording_surface.h"
#include "tests/fixtures/gable_model_fixture.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace {

using platform::MsgResult;
using Seg = std::array<int16_t, 6>;
struct Pt {
  int16_t x, depth, z;
};

const QString kAskTiles = QStringLiteral("瓦線を表示しますか？");
const QString kTilesTitle = QStringLiteral("隠線消去");

// Projected faces, vertices as (x, depth, z).
const std::vector<Pt> kRect = {{0, 5000, 0}, {1000, 5000, 0}, {1000, 5000, 600}, {0, 5000, 600}};
// A face whose outline the line z = 50 crosses at x 40, 15 and 90 in edge order, and meets at
// the vertex (60, 50), the head of a notch that opens upward between x 40 and 90.
const std::vector<Pt> kZigzag = {{40, 5000, 0},    {40, 5000, 100}, {15, 5000, 100},
                                 {15, 5000, -40},  {90, 5000, -40}, {90, 5000, 100},
                                 {60, 5000, 50}};
// Depth grows with z: 5000 at z 0, 6000 at z 600.
const std::vector<Pt> kTilted = {
    {0, 5000, 0}, {1000, 5000, 0}, {1000, 6000, 600}, {0, 6000, 600}};
// In the plane x = 500: seen edge-on (b = 0).
const std::vector<Pt> kEdgeOn = {
    {500, 4000, 0}, {500, 6000, 0}, {500, 6000, 600}, {500, 4000, 600}};
// Two towers on a common top: the line z = 150 runs out, in, out, in, out.
const std::vector<Pt> kTowers = {{0, 5000, 0},     {200, 5000, 0},   {200, 5000, 300},
                                 {400, 5000, 300}, {400, 5000, 0},   {600, 5000, 0},
                                 {600, 5000, 600}, {0, 5000, 600}};
const std::vector<Pt> kTriangle = {{0, 5000, 600}, {500, 5000, 0}, {1000, 5000, 600}};
// Vertical edges (corners one above the other) in the middle of an outline. A stair whose
// riser at x 100 the outline goes on across: the top runs at z 0 left of it and at z 100 right
// of it, the bottom at z 300. The same stair with its riser leaning 2 tenths (still vertical to
// the test). A square with a notch cut in from its left side, whose end at x 150 (z 100 to
// 200) the outline turns back at.
const std::vector<Pt> kStair = {{0, 5000, 0},     {100, 5000, 0},   {100, 5000, 100},
                                {200, 5000, 100}, {200, 5000, 300}, {0, 5000, 300}};
const std::vector<Pt> kLeaningStair = {{0, 5000, 0},     {100, 5000, 0},   {102, 5000, 100},
                                       {200, 5000, 100}, {200, 5000, 300}, {0, 5000, 300}};
const std::vector<Pt> kNotch = {{0, 5000, 0},     {300, 5000, 0},   {300, 5000, 300},
                                {0, 5000, 300},   {0, 5000, 200},   {150, 5000, 200},
                                {150, 5000, 100}, {0, 5000, 100}};
// A square with a wedge cut in from its left side, its tip at (500, 300), where the outline
// turns back: the line through a point just left of the tip crosses both of the wedge's edges
// there, 0.4 apart.
const std::vector<Pt> kWedgeNotch = {{0, 5000, 0},   {1000, 5000, 0}, {1000, 5000, 600},
                                     {0, 5000, 600}, {0, 5000, 400},  {500, 5000, 300},
                                     {0, 5000, 200}};

// The view's tables shaped as the first view shapes them.
void ShapeView(plan::ExteriorViewWork& W) {
  W.RoofLines.ReDim(1, 7, 1, plan::kProjectedRows);
  W.Entities2D.ReDim(1, 3, 1, 400, 1, 10);
  W.EntityCount2D.ReDim(1, 10, 1, 400);
  W.ScratchPoints.ReDim(1, 2, 1, 25);
  W.PolygonBounds.ReDim(1, 4, 1, 400);
}

void SetFace(plan::ExteriorViewWork& W, int f, const std::vector<Pt>& outline) {
  for (size_t v = 0; v < outline.size(); ++v) {
    W.Entities2D(1, f, int(v) + 1) = outline[v].x;
    W.Entities2D(2, f, int(v) + 1) = outline[v].depth;
    W.Entities2D(3, f, int(v) + 1) = outline[v].z;
  }
  W.EntityCount2D(1, f) = int16_t(outline.size());
  plan::ComputeFacePlane(W, f);
}

void SetColumn(plan::ExteriorViewWork& W, int s, const Seg& v, int16_t attribute = 1) {
  for (int f = 0; f < 6; ++f) W.RoofLines(f + 1, s) = v[f];
  W.RoofLines(7, s) = attribute;
}

Seg Column(const plan::ExteriorViewWork& W, int s) {
  Seg v{};
  for (int f = 0; f < 6; ++f) v[f] = W.RoofLines(f + 1, s);
  return v;
}

class HiddenLineTest : public ::testing::Test {
 protected:
  void SetUp() override { ShapeView(W); }
  // The outline test's answer for point (x, z) against a face of this outline.
  int PointInside(const std::vector<Pt>& face, double x, double z) {
    SetFace(W, 1, face);
    H.TestFace = 1;
    H.FaceVertexCount = W.EntityCount2D(1, 1);
    H.TestPointX = x;
    H.TestPointZ = z;
    H.PointInside = 7;
    plan::OutlineContainsPoint(W, H);
    return H.PointInside;
  }
  plan::ExteriorViewWork W;
  plan::HiddenLineWork H;
};

TEST_F(HiddenLineTest, OutlineContainsPoint) {
  struct Case {
    const std::vector<Pt>* face;
    double x, z;
    int inside;
    const char* what;
  };
  const Case cases[] = {
      {&kRect, 500, 300, 1, "strictly inside: one crossing above, one below"},
      {&kRect, 500, -200, 0, "over the rectangle: both crossings on one side"},
      {&kRect, 500, 800, 0, "under the rectangle"},
      {&kRect, 998, -2, 1, "within 3 of a corner, x in range, just outside: on the outline"},
      {&kRect, 1002, 2, 0, "within 3 of a corner beyond the x-range: meets no edge"},
      {&kRect, 1000, 300, 1, "on a vertical edge: the corners cross above and below"},
      {&kRect, 0, 300, 1, "on the other vertical edge"},
      {&kRect, 500, 2, 1, "within 3 in z of a horizontal edge"},
      {&kRect, 500, -4, 0, "4 outside a horizontal edge"},
      {&kRect, 1500, 300, 0, "beside the outline"},
      {&kTriangle, 500, 300, 1, "under the apex: the two edges meeting there count once"},
      {&kTriangle, 500, -100, 0, "over the apex"},
      {&kTriangle, 250, 400, 1, "inside, off the apex"},
      {&kTriangle, 250, 200, 0, "beside a sloping edge, outside"},
      {&kTriangle, 250, 302, 1, "within 3 in z of a sloping edge"},
      // A vertical edge in the middle of an outline crosses the line through its x once where
      // the outline goes on across it, and not at all where the outline turns back.
      {&kStair, 100, 200, 1, "through the riser's x, under it: inside (the riser crosses once)"},
      {&kStair, 100, 50, 1, "on the riser"},
      {&kStair, 100, 97, 1, "on the riser, by its upper corner"},
      {&kStair, 100, -50, 0, "through the riser's x, over the outline"},
      {&kStair, 100, 350, 0, "through the riser's x, under the outline"},
      {&kStair, 99, 200, 1, "just left of the riser"},
      {&kStair, 101, 200, 1, "just right of the riser"},
      {&kStair, 101, 50, 0, "just right of the riser, over the step"},
      {&kLeaningStair, 101, 200, 1, "through the leaning riser's span, under it"},
      {&kLeaningStair, 101, -50, 0, "through the leaning riser's span, over the outline"},
      {&kNotch, 150, 250, 1, "through the notch's end, under the notch"},
      {&kNotch, 150, 50, 1, "through the notch's end, over the notch"},
      {&kNotch, 150, 150, 1, "on the notch's end"},
      {&kNotch, 150, -50, 0, "through the notch's end, over the outline"},
      {&kNotch, 150, 350, 0, "through the notch's end, under the outline"},
      {&kNotch, 100, 150, 0, "in the notch"},
      {&kNotch, 200, 150, 1, "beside the notch's end, in the square"},
      // Crossings 0 (below), 299.8 and 300.2 (the wedge's edges) and 600: the two close
      // crossings are two, the outline passes the line twice there.
      {&kWedgeNotch, 499, 100, 1, "left of the wedge's tip, over it"},
      {&kWedgeNotch, 499, 500, 1, "left of the wedge's tip, under it"},
      {&kWedgeNotch, 500, 100, 1, "through the tip's x, over it: the wedge's edges end there"},
      {&kWedgeNotch, 250, 300, 0, "in the wedge"},
  };
  for (const Case& c : cases) EXPECT_EQ(PointInside(*c.face, c.x, c.z), c.inside) << c.what;
}

// One segment against one face: the outcome, the pieces and what the segment's column holds.
TEST_F(HiddenLineTest, ASegmentAgainstOneFace) {
  struct Case {
    const char* what;
    const std::vector<Pt>* face;
    Seg segment;
    int result;
    int pieces;
    Seg column;      // the column afterwards
    Seg firstPiece;  // checked when there are two pieces or more
  };
  const Case cases[] = {
      {"in front", &kRect, {100, 4000, 300, 900, 4000, 300}, 2, 0,
       {100, 4000, 300, 900, 4000, 300}, {}},
      {"behind and inside: hidden", &kRect, {100, 6000, 300, 900, 6000, 300}, 0, 0,
       {100, 6000, 300, 900, 6000, 300}, {}},
      // Crossing at t = 2/3: x 566.67, kept unrounded in the remainder, rounded in the column.
      {"start behind, end in front, behind part inside", &kRect,
       {300, 6000, 300, 700, 4500, 300}, 0, 1, {567, 5000, 300, 700, 4500, 300}, {}},
      // Crossing at x 1247.06; the visible behind part absorbs the remainder.
      {"start behind, behind part outside", &kRect, {1600, 6000, 300, 1000, 4300, 300}, 0, 1,
       {1600, 6000, 300, 1000, 4300, 300}, {}},
      {"behind, crossing the outline twice", &kRect, {-500, 6000, 300, 1500, 7000, 300}, 0, 2,
       {1000, 6750, 300, 1500, 7000, 300}, {-500, 6000, 300, 0, 6250, 300}},
      {"shorter than 10, midpoint inside", &kRect, {500, 6000, 300, 505, 6100, 305}, 0, 0,
       {500, 6000, 300, 505, 6100, 305}, {}},
      {"shorter than 10, midpoint outside", &kRect, {998, 6000, 300, 1005, 6100, 300}, 0, 1,
       {998, 6000, 300, 1005, 6100, 300}, {}},
      // Crosses the right edge at z 595, within 10 of the corner (1000, 600), passing there
      // from inside the outline (905, 500) to outside it (1105, 700): cut there, the inside
      // stretch hidden, the outside one seen (10 before and after the crossing lie inside
      // and outside).
      {"crossing within 10 of a corner, from inside to outside", &kRect,
       {905, 6000, 500, 1105, 6000, 700}, 0, 1, {1000, 6000, 595, 1105, 6000, 700}, {}},
      // Passing the corner (1000, 600) outside the outline, on the line x + z = 1605, 5
      // beyond the ends of both edges that meet there: 10 before and after the crossings lie
      // outside, no cut, and the whole is seen.
      {"passing a corner outside", &kRect, {1105, 6000, 500, 905, 6000, 700}, 0, 1,
       {1105, 6000, 500, 905, 6000, 700}, {}},
      // Cut points found at 40, 15, 90, and at the vertex (60, 50), where the line passes from
      // the notch between x 40 and 60 (outside) into the outline: the stretches run 0-15
      // (seen), 15-40 (hidden), 40-60 (seen), 60-90 (hidden), 90-120 (seen).
      {"cut points sorted by distance", &kZigzag, {0, 6000, 50, 120, 6000, 50}, 0, 3,
       {90, 6000, 50, 120, 6000, 50}, {0, 6000, 50, 15, 6000, 50}},
      // Lying along the bottom edge: that edge is parallel (det 0), the side edges cross it
      // at the corners, where it passes from outside to the outline and back; the stretch
      // between is on the outline, those beyond it are seen.
      {"an edge with |det| <= 10", &kRect, {-200, 6000, 0, 1200, 6000, 0}, 0, 2,
       {1000, 6000, 0, 1200, 6000, 0}, {-200, 6000, 0, 0, 6000, 0}},
      // Parallel to the triangle's left edge 6x + 5z = 3000, on 6x + 5z = 2990: 2 above the
      // edge, 1.3 from it. No cut point (the crossings with the other edges fall at the
      // triangle's corners, where the segment passes by outside), and its middle (250, 298)
      // lies outside: the whole is seen, though within the 3 that the outline test counts as on
      // the outline.
      {"beside a sloping edge, 2 above it", &kTriangle, {-100, 6000, 718, 600, 6000, -122}, 0,
       1, {-100, 6000, 718, 600, 6000, -122}, {}},
      // Through the corner (0, 0) from outside to outside: only touching the outline there,
      // however its middle lies on the corner.
      {"touching a corner", &kRect, {-500, 6000, 500, 500, 6000, -500}, 0, 1,
       {-500, 6000, 500, 500, 6000, -500}, {}},
      {"in the face's plane", &kTilted, {100, 5500, 300, 900, 5833, 500}, 2, 0,
       {100, 5500, 300, 900, 5833, 500}, {}},
      // Behind the plane's extension, but both ends within 10 of the nearest depth 5000.
      {"both ends at the smallest depth", &kTilted, {100, 5005, -300, 900, 5008, 10}, 2, 0,
       {100, 5005, -300, 900, 5008, 10}, {}},
      {"extents that touch", &kRect, {1000, 6000, 300, 1400, 6000, 300}, 0, 1,
       {1000, 6000, 300, 1400, 6000, 300}, {}},
      {"extents one apart", &kRect, {1001, 6000, 300, 1400, 6000, 300}, 2, 0,
       {1001, 6000, 300, 1400, 6000, 300}, {}},
      {"edge-on face", &kEdgeOn, {100, 6000, 300, 900, 6000, 300}, 1, 0,
       {100, 6000, 300, 900, 6000, 300}, {}},
      {"degenerate segment", &kRect, {500, 6000, 300, 505, 6005, 305}, 0, 0,
       {500, 6000, 300, 505, 6005, 305}, {}},
  };
  for (const Case& c : cases) {
    SetFace(W, 1, *c.face);
    SetColumn(W, 1, c.segment);
    H = plan::HiddenLineWork{};
    H.VisiblePieceCount = -1;
    H.TestSegment = 1;
    H.TestFace = 1;
    H.FaceVertexCount = W.EntityCount2D(1, 1);
    plan::TestSegmentAgainstFace(W, H);
    EXPECT_EQ(H.FaceTestResult, c.result) << c.what;
    if (c.result == 0) {
      EXPECT_EQ(H.VisiblePieceCount, c.pieces) << c.what;
    }
    EXPECT_EQ(Column(W, 1), c.column) << c.what;
    EXPECT_EQ(W.RoofLines(7, 1), 1) << c.what;
    if (c.pieces >= 2) {
      for (int f = 0; f < 6; ++f)
        EXPECT_NEAR(H.VisiblePieces[f + 1][1], c.firstPiece[f], 1e-3) << c.what << " " << f;
    }
  }
}

TEST_F(HiddenLineTest, DepthOfAPieceEnd) {
  struct Case {
    Seg segment;
    double px, pz;
    double start, end;
  };
  const Case cases[] = {
      // Vertical on the picture and level: the start takes depth1, the end depth2.
      {{500, 6000, 300, 505, 7000, 300}, 502, 300, 6000, 7000},
      // Vertical: along z.
      {{500, 6000, 100, 500, 7000, 500}, 500, 200, 6250, 6250},
      // Otherwise along x.
      {{0, 6000, 0, 1000, 7000, 900}, 400, 50, 6400, 6400},
  };
  for (const Case& c : cases) {
    SetColumn(W, 1, c.segment);
    H.TestSegment = 1;
    for (int f : {1, 4}) H.VisiblePieces[f][1] = c.px;
    for (int f : {3, 6}) H.VisiblePieces[f][1] = c.pz;
    EXPECT_DOUBLE_EQ(plan::InterpolatePieceDepth(W, H, 1, false), c.start);
    EXPECT_DOUBLE_EQ(plan::InterpolatePieceDepth(W, H, 1, true), c.end);
  }
}

// Where a segment of the model lies against a face, in the model's own coordinates: a roof
// face rising from its eaves (y 0, height value 5000) to its ridge (y 1000, 4500), half a
// tenth a tenth, seen from an eye over the eaves side, at (500, -20000) and 3000 above the
// ground (height value 3150). The plane is z + y / 2 = 5000.
TEST(ModelSightTest, ASegmentOnOrInFrontOfAFaceIsClearOfIt) {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  plan::ExteriorViewWork W;
  gable_model::ShapeEmptyModel(P);
  const int16_t roof[4][3] = {{0, 0, 5000}, {1000, 0, 5000}, {1000, 1000, 4500}, {0, 1000, 4500}};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) P.PlanElements(k + 1, 1, c + 1) = roof[c][k];
  P.PlanElementCount(1, 1) = 4;
  P.ViewSettings(1, 2) = 2;
  W.values.FaceLimit = 2;
  struct Case {
    const char* what;
    std::array<int, 6> segment;
    bool clear;
  };
  const Case cases[] = {
      {"on the face (a tile line)", {500, 0, 5000, 500, 1000, 4500}, true},
      {"off the face but in its plane", {2000, 0, 5000, 2000, 1000, 4500}, true},
      {"5 over it", {500, 0, 4995, 500, 1000, 4495}, true},
      {"1 under it, the rounding of a whole tenth", {500, 0, 5001, 500, 1000, 4501}, true},
      {"3 under it", {500, 0, 5003, 500, 1000, 4503}, false},
      {"from over it to under it", {500, 0, 4900, 500, 1000, 4600}, false},
  };
  for (const Case& c : cases) {
    const auto& v = c.segment;
    gable_model::AddSegment(P, v[0], v[1], v[2], v[3], v[4], v[5], 15);
  }
  auto sightFrom = [&](double eyeY, double eyeHeight) {
    W.view.ViewCos = 1, W.view.ViewSin = 0, W.view.ViewOffsetX = 0, W.view.ViewOffsetY = 0;
    W.view.EyeX = 500, W.view.EyeY = eyeY, W.view.EyeHeight = eyeHeight;
    return plan::SightOfModel(P, W);
  };
  const plan::ModelSight over = sightFrom(-20000, 3000);
  for (size_t m = 0; m < std::size(cases); ++m)
    EXPECT_EQ(over.Clear(int(m) + 1, 1), cases[m].clear) << cases[m].what;
  // From under the roof's plane (behind the ridge, at y 20000, where the plane stands at
  // height value -5000) the sides turn over: what lay over it lies behind it now.
  const plan::ModelSight under = sightFrom(20000, 3000);
  EXPECT_TRUE(under.Clear(4, 1));   // 1 under the plane: in it
  EXPECT_TRUE(under.Clear(5, 1));   // 3 under: on the eye's side now
  EXPECT_FALSE(under.Clear(3, 1));  // 5 over: behind
  // An eye in the plane itself (z + y / 2 = 5000 at y -20000: height value 15000, 8850 under
  // the ground) sees the face edge-on: it hides nothing.
  const plan::ModelSight edgeOn = sightFrom(-20000, 6150 - 15000);
  EXPECT_TRUE(edgeOn.Clear(6, 1));
  // No such segment or face: nothing is known, the projected planes decide.
  EXPECT_FALSE(over.Clear(0, 1));
  EXPECT_FALSE(over.Clear(1, 2));
}

// The model's word overrules the projected plane: a row of a model segment that lies in front
// of the face is not clipped by it, whatever its projected depth says.
TEST_F(HiddenLineTest, ASegmentClearOfAFaceInTheModelIsNotHiddenByIt) {
  SetFace(W, 1, kRect);
  SetColumn(W, 1, {100, 6000, 300, 900, 6000, 300});  // behind the rectangle's plane, inside it
  plan::ModelSight sight;
  sight.planes.resize(2);
  sight.planes[1] = {0, -1, 0, 0, true, false};  // the plane y = 0, the eye toward -y
  sight.segments = {{}, {100, -50, 3000, 900, -50, 3000}};  // 50 in front of it
  W.RowSource.ReDim(1, plan::kProjectedRows);
  W.RowSource(1) = 1;
  H = plan::HiddenLineWork{};
  H.Sight = &sight;
  H.TestSegment = 1;
  H.TestFace = 1;
  H.FaceVertexCount = W.EntityCount2D(1, 1);
  plan::TestSegmentAgainstFace(W, H);
  EXPECT_EQ(H.FaceTestResult, plan::kFaceHidesNothing);
  // Without the model's word the projected plane decides, and the row is hidden.
  H = plan::HiddenLineWork{};
  H.TestSegment = 1;
  H.TestFace = 1;
  H.FaceVertexCount = W.EntityCount2D(1, 1);
  plan::TestSegmentAgainstFace(W, H);
  EXPECT_EQ(H.FaceTestResult, plan::kSegmentClipped);
  EXPECT_EQ(H.VisiblePieceCount, 0);
}

class HiddenLinePassTest : public HiddenLineTest {
 protected:
  void SetUp() override {
    HiddenLineTest::SetUp();
    ShapeEmptyProgram();
  }
  void ShapeEmptyProgram() { gable_model::ShapeEmptyModel(P); }
  void Pass() {
    W.values.FaceLimit = int16_t(faces + 1);
    plan::RunHiddenLinePass(P, W, H, canvas);
  }
  void Face(const std::vector<Pt>& outline) { SetFace(W, ++faces, outline); }
  std::vector<Seg> Drawn() {
    std::vector<Seg> out;
    for (const auto& call : canvas.Calls("Line"))
      out.push_back({int16_t(std::lround(call.args[0] * 10)), 0,
                     int16_t(std::lround((call.args[1] - 400) * 10)),
                     int16_t(std::lround(call.args[2] * 10)), 0,
                     int16_t(std::lround((call.args[3] - 400) * 10))});
    return out;
  }

  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  platform::RecordingSurface canvas;
  int faces = 0;
};

TEST_F(HiddenLinePassTest, ThreePiecesWithRoomForOne) {
  Face(kTowers);
  SetColumn(W, 1, {-100, 6000, 150, 700, 6000, 150});
  for (int s = 2; s <= 3848; ++s) SetColumn(W, s, {0, 0, 0, 0, 0, 0}, 0);
  P.LineCount = 3849;
  Pass();
  EXPECT_EQ(P.LineCount, 3850);
  EXPECT_EQ(Column(W, 1), (Seg{600, 6000, 150, 700, 6000, 150}));
  EXPECT_EQ(Column(W, 3849), (Seg{-100, 6000, 150, 0, 6000, 150}));
  EXPECT_EQ(W.RoofLines(7, 3849), 1);
  EXPECT_EQ(W.RoofLines(7, 3850), 0);
  // Column 1 first, the appended piece after every projected column.
  const std::vector<Seg> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0][0], 600);
  EXPECT_EQ(drawn[1][0], -100);
}

TEST_F(HiddenLinePassTest, AnAppendedPieceIsTestedFromTheFirstFace) {
  // Face 1 cuts the segment where its side edges meet it (within 10 of its corners, where the
  // segment, 5 inside its bottom edge, passes into the outline and out again): the piece
  // before it is appended, the piece after it stays in the column; face 2 cuts that one
  // again. The appended piece is visited after the projected rows, tested against every face
  // from face 1, and drawn last.
  Face({{100, 5000, 100}, {300, 5000, 100}, {300, 5000, 300}, {100, 5000, 300}});
  Face({{280, 5000, 0}, {320, 5000, 0}, {320, 5000, 400}, {280, 5000, 400}});
  SetColumn(W, 1, {0, 6000, 105, 1000, 6000, 105});
  SetColumn(W, 2, {2000, 6000, 105, 2100, 6000, 105});
  P.LineCount = 3;
  Pass();
  EXPECT_EQ(P.LineCount, 4);
  EXPECT_EQ(Column(W, 1), (Seg{320, 6000, 105, 1000, 6000, 105}));
  EXPECT_EQ(Column(W, 3), (Seg{0, 6000, 105, 100, 6000, 105}));
  EXPECT_EQ(W.RoofLines(7, 3), 1);
  const std::vector<Seg> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0][0], 320);
  EXPECT_EQ(drawn[1][0], 2000);
  EXPECT_EQ(drawn[2][3], 100);
}

TEST_F(HiddenLinePassTest, AHiddenSegmentStopsItsFaceLoop) {
  Face({{5000, 5000, 0}, {6000, 5000, 0}, {6000, 5000, 600}, {5000, 5000, 600}});  // aside
  Face({{7000, 5000, 0}, {8000, 5000, 0}, {8000, 5000, 600}, {7000, 5000, 600}});  // aside
  Face(kRect);
  Face(kEdgeOn);
  SetColumn(W, 1, {100, 6000, 300, 900, 6000, 300});  // hidden by face 3
  SetColumn(W, 2, {500, 6000, 300, 505, 6005, 305});  // degenerate: removed
  P.LineCount = 3;
  Pass();
  EXPECT_EQ(W.RoofLines(7, 1), 0);
  EXPECT_EQ(W.RoofLines(7, 2), 0);
  EXPECT_EQ(W.EntityCount2D(1, 4), 4);  // face 4 never tested
  EXPECT_TRUE(Drawn().empty());
  // A segment that face 3 lets through meets face 4, which is switched off for the pass.
  SetColumn(W, 3, {-500, 4000, 300, 1500, 4000, 300});
  P.LineCount = 4;
  Pass();
  EXPECT_EQ(W.EntityCount2D(1, 4), 0);
  EXPECT_EQ(Drawn().size(), 1u);
}

// The whole tool through the view, on models written into the model tables.
class HiddenLineViewTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject(QStringLiteral("HOUSE"));
  }
  void Open() {
    P.DrawingMode = plan::kModeExteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    plan::ShowPalette(P, P.FormGnew());
  }
  void Run(int16_t tool) {
    P.CurrentTool = tool;
    plan::ExteriorPerspectiveView(P);
  }
  void RemoveHidden(MsgResult tiles) {
    ui.Answer(tiles, kAskTiles, kTilesTitle);
    Run(plan::kExteriorHiddenLines);
  }
  plan::ExteriorViewWork& W() { return P.ExteriorView; }
  std::vector<std::array<int16_t, 7>> Rows() { return exterior_test::ProjectedRows(P); }
  int BlackPixels() { return exterior_test::BlackPixels(P); }

  void AddFace(std::initializer_list<std::array<int, 3>> vertices) {
    const int f = P.ViewSettings(1, 2);
    int v = 1;
    for (const auto& p : vertices) {
      for (int k = 0; k < 3; ++k) P.PlanElements(k + 1, f, v) = int16_t(p[k]);
      ++v;
    }
    P.PlanElementCount(1, f) = int16_t(vertices.size());
    P.ViewSettings(1, 2) = int16_t(f + 1);
  }

  // A box 2000 x 1500 on the plan, 2000 tenths high (height values 4150 to the ground line):
  // a flat roof face, four walls, its 12 edges as segments (roof 1-4, verticals 5-8 from the
  // south-west corner round, bottom 9-12), each edge's model row kept in `boxEdges`.
  std::vector<std::array<int16_t, 7>> boxEdges;
  // The picture row of box edge k (1-12): the view puts the model's segments in the order of
  // their values, and the picture's rows follow the segments.
  size_t RowOfEdge(int k) {
    for (int s = 1; s < P.ViewSettings(1, 1); ++s) {
      std::array<int16_t, 7> row{};
      for (int f = 1; f <= 7; ++f) row[size_t(f - 1)] = P.PlanLines(f, 1, s);
      if (row == boxEdges[size_t(k - 1)]) return size_t(s - 1);
    }
    ADD_FAILURE() << "no row for edge " << k;
    return 0;
  }
  void BuildBox() {
    gable_model::ShapeEmptyModel(P);
    constexpr int x0 = 2000, x1 = 4000, y0 = 1000, y1 = 2500, top = 4150, g = 6150;
    P.ViewSettings(1, 3) = 3000;
    P.ViewSettings(1, 4) = 1750;
    P.ViewSettings(1, 6) = 2000;
    AddFace({{x0, y0, top}, {x1, y0, top}, {x1, y1, top}, {x0, y1, top}});
    P.ViewSettings(1, 5) = P.ViewSettings(1, 2);
    AddFace({{x0, y0, top}, {x1, y0, top}, {x1, y0, g}, {x0, y0, g}});
    AddFace({{x1, y0, top}, {x1, y1, top}, {x1, y1, g}, {x1, y0, g}});
    AddFace({{x1, y1, top}, {x0, y1, top}, {x0, y1, g}, {x1, y1, g}});
    AddFace({{x0, y1, top}, {x0, y0, top}, {x0, y0, g}, {x0, y1, g}});
    const int corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
      const auto* a = corners[i];
      const auto* b = corners[(i + 1) % 4];
      gable_model::AddSegment(P, a[0], a[1], top, b[0], b[1], top, 1);
    }
    for (const auto& c : corners) gable_model::AddSegment(P, c[0], c[1], top, c[0], c[1], g, 1);
    for (int i = 0; i < 4; ++i) {
      const auto* a = corners[i];
      const auto* b = corners[(i + 1) % 4];
      gable_model::AddSegment(P, a[0], a[1], g, b[0], b[1], g, 1);
    }
    boxEdges.clear();
    for (int s = 1; s < P.ViewSettings(1, 1); ++s) {
      std::array<int16_t, 7> row{};
      for (int f = 1; f <= 7; ++f) row[size_t(f - 1)] = P.PlanLines(f, 1, s);
      boxEdges.push_back(row);
    }
  }
};

TEST_F(HiddenLineViewTest, AClosedBoxKeepsTheNineEdgesFacingTheEye) {
  Open();
  BuildBox();
  // The eye off the box's south-east diagonal, above its roof: the roof, the south and the
  // east wall face it.
  P.FormGnew().Slider1[0]->setValue(210);
  Run(plan::kExteriorFirstView);
  const auto wire = Rows();
  ASSERT_EQ(wire.size(), 12u);
  RemoveHidden(MsgResult::Yes);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(ui.boxes()[0].icon, platform::MsgIcon::None);
  EXPECT_EQ(ui.boxes()[0].defaultButton, 1);
  const auto result = Rows();
  // Roof edges 1-4, verticals south-west, south-east, north-east (5-7), bottom south and
  // east (9, 10) stay whole; the north-west vertical (8) and the north and west bottom
  // edges (11, 12) leave nothing longer than 10.
  const std::vector<int> seen = {1, 2, 3, 4, 5, 6, 7, 9, 10};
  std::vector<size_t> seenRows;
  for (int k : seen) {
    seenRows.push_back(RowOfEdge(k));
    EXPECT_EQ(result[seenRows.back()], wire[seenRows.back()]) << "edge " << k;
  }
  for (size_t k = 0; k < result.size(); ++k) {
    if (std::find(seenRows.begin(), seenRows.end(), k) != seenRows.end()) continue;
    const auto& r = result[k];
    if (r[6] == 0) continue;
    EXPECT_LE(std::abs(r[0] - r[3]), 10) << "row " << k + 1;
    EXPECT_LE(std::abs(r[2] - r[5]), 10) << "row " << k + 1;
  }
  ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"));
  Run(plan::kExteriorToEditing);
  EXPECT_EQ(P.DrawingMode, plan::kModePerspectiveEdit);
  EXPECT_EQ(P.LineCount, 10);
}

TEST_F(HiddenLineViewTest, TheTileQuestion) {
  Open();
  gable_model::BuildGableModel(P);
  P.FormGnew().Slider1[0]->setValue(200);  // the eye on the south side, where the tile line is
  Run(plan::kExteriorFirstView);
  auto tiles = [&] {
    int n = 0;
    for (const auto& r : Rows()) n += r[6] == 15;
    return n;
  };
  ASSERT_EQ(tiles(), 1);
  RemoveHidden(MsgResult::Yes);
  EXPECT_EQ(tiles(), 1);
  const int withTiles = BlackPixels();
  EXPECT_GT(withTiles, 0);
  RemoveHidden(MsgResult::No);
  EXPECT_EQ(tiles(), 0);
  EXPECT_LT(BlackPixels(), withTiles);
  EXPECT_TRUE(P.FormGnew().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
  EXPECT_EQ(ui.beeps(), 3);
}

// A face switched off (edge-on) in one pass takes part again in the next: counts come afresh
// from the model.
TEST_F(HiddenLineViewTest, EachPassProjectsTheFacesAfresh) {
  Open();
  BuildBox();
  P.FormGnew().Slider1[0]->setValue(210);
  Run(plan::kExteriorFirstView);
  RemoveHidden(MsgResult::Yes);
  for (int f = 1; f <= 5; ++f) W().EntityCount2D(1, f) = 0;
  RemoveHidden(MsgResult::Yes);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(W().EntityCount2D(1, f), 4) << f;
}

// An overflow in the pass (a face vertex beyond the 16-bit range once shifted) is reported
// and the palette and canvas come back.
TEST_F(HiddenLineViewTest, AnOverflowIsReportedAndTheViewComesBack) {
  Open();
  BuildBox();
  Run(plan::kExteriorFirstView);
  P.PlanElements(3, 1, 1) = -32000;  // a height far above: the picture z leaves 16 bits
  ui.Answer(MsgResult::Yes, kAskTiles, kTilesTitle);
  ui.Answer(MsgResult::OK);
  Run(plan::kExteriorHiddenLines);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_TRUE(ui.boxes()[1].prompt.endsWith(QStringLiteral("6")));
  EXPECT_TRUE(P.FormGnew().isEnabled());
  EXPECT_TRUE(P.FormPSZ().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
}

}  // namespace
