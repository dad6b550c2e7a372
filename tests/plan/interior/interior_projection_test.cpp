// The projection of the room model and the wire view, on hand-made models and a recording
// canvas.
#include "platform/recording_surface.h"
#include "tests/support/error_of.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan;
using namespace plan::interior;
using interior_test::Entry;
using interior_test::Segment;
using platform::MsgResult;

namespace {

class InteriorProjectionTest : public interior_test::InteriorTest {
 protected:
  void SetUp() override {
    InteriorTest::SetUp();
    // The worked example: eye (1000, 1000), reference line 960 ahead, slider 42, eye 5600.
    SetView(1000, 1000, {520, 1960, 1480, 1960});
    W().ProjectionMagnification = MagnificationOf(42);
    W().EyeLevel = 5600;
  }

  std::vector<std::vector<double>> Lines() {
    std::vector<std::vector<double>> lines;
    for (const platform::SurfaceCall& c : canvas.Calls("Line")) lines.push_back(c.args);
    return lines;
  }

  platform::RecordingSurface canvas{800, 800};
};

TEST_F(InteriorProjectionTest, TheWorkedExample) {
  PicturePlaneSetup(W());
  EXPECT_EQ(W().FarY, 2440);
  EXPECT_EQ(W().PictureY, 2440.0);
  const ProjectedPoint p = ProjectToPicture(W(), 1480, 3880, 6150);
  EXPECT_EQ(p.x, 1240);
  EXPECT_EQ(p.d, 1144);
  EXPECT_EQ(p.z, 5875);
  EXPECT_EQ(CanvasX(W(), p.x), 560.0f);
  EXPECT_EQ(CanvasY(p.z), 437.5f);
  // Halves to the even neighbour.
  EXPECT_EQ(ProjectToPicture(W(), 1001, 3880, 6150).x, 1000);
  EXPECT_EQ(ProjectToPicture(W(), 1003, 3880, 6150).x, 1002);
  // A point on the picture plane keeps x and z; its depth is the eye's.
  const ProjectedPoint q = ProjectToPicture(W(), 1300, 2440, 5000);
  EXPECT_EQ(q.x, 1300);
  EXPECT_EQ(q.z, 5000);
  EXPECT_EQ(q.d, 1000);
  // At magnification 50 the picture plane lies twice as far.
  SetView(1000, 1000, {520, 1960, 1480, 1960});
  W().ProjectionMagnification = 50;
  PicturePlaneSetup(W());
  EXPECT_EQ(W().PictureY, 1000 + 2880.0);
  // A point at the eye's depth: a division by zero, never an infinity.
  EXPECT_EQ(ralvik_test::ErrorOf([&] { ProjectToPicture(W(), 1500, 1000, 6000); }), 11);
  // A result outside 16 bits.
  EXPECT_EQ(ralvik_test::ErrorOf([&] { ProjectToPicture(W(), 32000, 1001, 6000); }), 6);
}

// The worked example 15500 further right: the reference points' x sum, 16020 + 16980 = 33000,
// passes 16 bits where their middle 16500 does not; the picture plane is where it was, 1440
// ahead of the eye.
TEST_F(InteriorProjectionTest, ReferencePointsFarRightPlaceThePicturePlaneAsNearTheOrigin) {
  EXPECT_EQ(FarYOf(16500, 1000, 16020, 1960, 16980, 1960), 2440);
  EXPECT_EQ(FarYOf(1000, 16500, 520, 17460, 1480, 17460), 17940);
}

TEST_F(InteriorProjectionTest, TheWireViewDrawsTheModelAndGoesBackToItsOwnCount) {
  // No segment: the canvas and the table alone.
  for (int16_t count : {0, 1}) {
    SetModel({});
    W().ModelSegmentCount = count;
    W().ViewSettings(1, 1) = count;
    WireView(P, W(), canvas);
    EXPECT_TRUE(canvas.Calls().empty()) << count;
    EXPECT_EQ(W().ViewSettings(1, 1), count);
  }
  // One segment: cleared, one black line, entry 1 projected with each end's own ratio.
  SetModel({{1480, 3880, 6150, 1000, 2440, 5600, 1}});
  P.PerspCrossShown = 1;
  WireView(P, W(), canvas);
  ASSERT_EQ(canvas.Calls().front().name, "Cls");
  EXPECT_EQ(P.PerspCrossShown, 0);
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{560, 437.5, 536, 410, 0}}));
  EXPECT_EQ(Entries(), (std::vector<Entry>{{1240, 1144, 5875, 1000, 1000, 5600, 1}}));

  // Pieces appended after the model are dropped by a redraw; two redraws give equal tables.
  SetModel({{1480, 3880, 6150, 1000, 2440, 5600, 1},
            {900, 2000, 5000, 900, 2000, 6150, 0},
            {1000, 3000, 5000, 1000, 3000, 6150, 1}});
  WireView(P, W(), canvas);
  const std::vector<Entry> first = Entries();
  W().ViewSettings(1, 1) = 6;
  canvas.ClearCalls();
  WireView(P, W(), canvas);
  EXPECT_EQ(W().ViewSettings(1, 1), 4);
  EXPECT_EQ(Entries(), first);
  // The attribute-0 segment is neither projected nor drawn; a straight-ahead vertical at 536.
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1][0], 536);
  EXPECT_EQ(Lines()[1][2], 536);
}

// In the worked example's picture (eye (1000, 1000), picture plane 1440 ahead, eye level 5600), a
// line that comes to 10 ahead of the eye beside the view: from (1480, 1010, 6150) (ratio 144:
// x' 70120, d' -40184, z' 84800, beyond the picture's numbers) to (1480, 3880, 6150) (ratio
// 0.5: 1240, 1144, 5875). Its picture is cut where it comes within them: x' + 5360 - 1000 (the
// line list's canvas x × 10) within 32000, so x' within 27640, from t = 42480 / 68880 = 0.61672
// on; z' within 32000 from t = 52800 / 78925 = 0.66899 on; at the later, x' = 70120 - 0.66899 x
// 68880 = 24040 and d' = -40184 + 0.66899 x 41328 = -12536: drawn from canvas (2840, 3050) to
// (560, 437.5). A line straight ahead at eye level from 10 ahead keeps its picture, its depth
// value held at 32000 below the eye's, -31000, where it would fall below. One wholly beyond the
// numbers is left out (attribute 0). No error.
TEST_F(InteriorProjectionTest, ALineBesideTheEyeIsCutWhereItsPictureLeavesThePicturesNumbers) {
  SetModel({{1480, 1010, 6150, 1480, 3880, 6150, 1},
            {1000, 1010, 5600, 1000, 3880, 5600, 1},
            {1480, 1001, 6150, 1500, 1002, 6150, 1}});
  WireView(P, W(), canvas);
  EXPECT_EQ(Entries(), (std::vector<Entry>{{24040, -12536, 32000, 1240, 1144, 5875, 1},
                                            {1000, -31000, 5600, 1000, 1144, 5600, 1},
                                            {1480, 1001, 6150, 1500, 1002, 6150, 0}}));
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{2840, 3050, 560, 437.5, 0},
                                                       {536, 410, 536, 410, 0}}));
}

// The same three lines with the eye 15000 further right and 12000 further down, (16000, 13000),
// beside the plan's lower right corner: x' and d' carry the eye's coordinates, the first line's
// x' 24040 becomes 39040, past 16 bits, and x' + 5360 past them from 27408 on, yet the picture
// is the worked one moved with the eye: the same cuts (the canvas x × 10 within 32000, the
// depth value within 32000 of the eye's), the same lines on the canvas.
TEST_F(InteriorProjectionTest, TheSamePictureWhereverTheEyeStands) {
  SetView(16000, 13000, {15520, 13960, 16480, 13960});
  SetModel({{16480, 13010, 6150, 16480, 15880, 6150, 1},
            {16000, 13010, 5600, 16000, 15880, 5600, 1},
            {16480, 13001, 6150, 16500, 13002, 6150, 1}});
  WireView(P, W(), canvas);
  EXPECT_EQ(Entries(), (std::vector<Entry>{{39040, -536, 32000, 16240, 13144, 5875, 1},
                                            {16000, -19000, 5600, 16000, 13144, 5600, 1},
                                            {16480, 13001, 6150, 16500, 13002, 6150, 0}}));
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{2840, 3050, 560, 437.5, 0},
                                                       {536, 410, 536, 410, 0}}));
}

TEST_F(InteriorProjectionTest, APointAtTheEyesDepthIsReportedAndTheWindowsComeBack) {
  Start();
  PickView(1000, 1000, 1000, 2000);
  SetView(1000, 1000, {520, 1960, 1480, 1960});
  SetModel({{1480, 3880, 6150, 1000, 2440, 5600, 1}, {900, 1000, 6150, 900, 2000, 6150, 1}});
  ui.Answer(MsgResult::OK);
  Tool(kRedraw);
  EXPECT_EQ(ui.boxes().back().prompt.contains(QStringLiteral("11")), true);
  EXPECT_TRUE(M().isEnabled());
  EXPECT_TRUE(P.FormTnew().isEnabled());
  EXPECT_TRUE(P.FormPSZ().isEnabled());
  EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
}

}  // namespace
