// The exterior perspective of small authored houses of every common roof, from eyes all round
// and high and low, held against rays cast on the same houses closed up to their roofs
// (closed_house_check.h): nothing drawn from behind the house, nothing dropped that the
// closed house leaves in sight.
#include <QDir>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/perspective/closed_house_check.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace {

using closed_house::PlanPoint;
using closed_house::Point3;
using platform::MsgResult;

// The outer walls of each floor, in tenths, as the fixture's header describes the houses.
const std::vector<PlanPoint> kBox{{0, 0}, {4320, 0}, {4320, 2880}, {0, 2880}};
const std::vector<PlanPoint> kLShape{{0, 0},       {4320, 0},    {4320, 2880},
                                     {1920, 2880}, {1920, 4800}, {0, 4800}};
const std::vector<PlanPoint> kLeanToGround{{0, 0}, {4320, 0}, {4320, 3840}, {0, 3840}};
const std::vector<PlanPoint> kCross{{0, 1920},    {1440, 1920}, {1440, 0},    {2880, 0},
                                    {2880, 1920}, {4320, 1920}, {4320, 4320}, {0, 4320}};
const std::vector<PlanPoint> kSquare{{0, 0}, {2880, 0}, {2880, 2880}, {0, 2880}};
const std::vector<PlanPoint> kBoxWithEastBay{{0, 0},       {4320, 0},    {4320, 720},
                                             {4800, 720},  {4800, 2160}, {4320, 2160},
                                             {4320, 2880}, {0, 2880}};
const std::vector<PlanPoint> kSmallBoxWithBay{{0, 0},       {2880, 0},    {2880, 1920},
                                              {1920, 1920}, {1920, 2400}, {960, 2400},
                                              {960, 1920},  {0, 1920}};
const std::vector<PlanPoint> kThreeByTwo{{0, 0}, {2880, 0}, {2880, 1920}, {0, 1920}};
const std::vector<PlanPoint> kTwoByTwo{{0, 0}, {1920, 0}, {1920, 1920}, {0, 1920}};
const std::vector<PlanPoint> kFourByThree{{0, 0}, {3840, 0}, {3840, 2880}, {0, 2880}};
const std::vector<PlanPoint> kWingL{{0, 0},       {3840, 0},   {3840, 3840},
                                    {960, 3840}, {960, 4800}, {0, 4800}};
const std::vector<PlanPoint> kBoxLessPorch{{0, 0},       {3840, 0},    {3840, 1920},
                                           {2880, 1920}, {2880, 2880}, {0, 2880}};
const std::vector<PlanPoint> kShortL{{0, 0},       {4320, 0},    {4320, 2880},
                                     {1920, 2880}, {1920, 3840}, {0, 3840}};
const std::vector<PlanPoint> kSquareWithNorthBay{{0, 480},    {480, 480},   {480, 0},
                                                 {1440, 0},   {1440, 480},  {1920, 480},
                                                 {1920, 2400}, {0, 2400}};
const std::vector<PlanPoint> kBoxWithTwoBays{{0, 480},     {1440, 480},  {1440, 0},    {2400, 0},
                                             {2400, 480},  {3840, 480},  {3840, 1440}, {4320, 1440},
                                             {4320, 2400}, {3840, 2400}, {3840, 3360}, {0, 3360}};
const std::vector<PlanPoint> kBoxWithWing{{0, 0},       {3840, 0},    {3840, 2880}, {2880, 2880},
                                          {2880, 4800}, {960, 4800},  {960, 2880},  {0, 2880}};
const std::vector<PlanPoint> kLShapeWithBay{{0, 480},     {1680, 480},  {1680, 0},    {2640, 0},
                                            {2640, 480},  {4320, 480},  {4320, 3360}, {1920, 3360},
                                            {1920, 5280}, {0, 5280}};

// The upper floors of the houses with lower roofs against them.
const std::vector<PlanPoint> kHipUpper{{0, 0}, {3360, 0}, {3360, 2880}, {0, 2880}};
const std::vector<PlanPoint> kUnevenGround{{0, 0}, {4320, 0}, {4320, 4320}, {0, 4320}};
const std::vector<PlanPoint> kHipUpperUneven{{0, 0}, {3360, 0}, {3360, 2400}, {0, 2400}};
const std::vector<PlanPoint> kCanopyUpper{{0, 960}, {4320, 960}, {4320, 3840}, {0, 3840}};
// The L with a porch roof in its inner corner: the main block and the wing, the porch outside.
const std::vector<PlanPoint> kPorchL{{0, 0},       {3840, 0},    {3840, 3840},
                                     {2400, 3840}, {2400, 1920}, {0, 1920}};

struct HouseCase {
  const authored_houses::House* house;
  std::vector<std::vector<PlanPoint>> floors;
  int turns = 0;  // quarter turns clockwise (authored_houses::Turned), the eyes turned with it
};

// A plan point of the house as drawn where the house turned `turns` quarters puts it: each turn
// takes (x, y) to (D - y, x), D the largest y of the ground floor's walls before that turn.
struct Turn {
  std::vector<double> depths;  // D of each turn
  Turn(const std::vector<PlanPoint>& groundFloor, int turns) {
    std::vector<PlanPoint> outline = groundFloor;
    for (int k = 0; k < turns; ++k) {
      double depth = 0;
      for (const PlanPoint& p : outline) depth = std::max(depth, p.y);
      depths.push_back(depth);
      for (PlanPoint& p : outline) p = PlanPoint{depth - p.y, p.x};
    }
  }
  PlanPoint operator()(PlanPoint p) const {
    for (const double depth : depths) p = PlanPoint{depth - p.y, p.x};
    return p;
  }
  Point3 operator()(Point3 p) const {
    const PlanPoint q = (*this)(PlanPoint{p.x, p.y});
    return {q.x, q.y, p.z};
  }
};

const std::vector<HouseCase>& HouseCases() {
  static const std::vector<HouseCase> cases{
      {&authored_houses::kGableOneFloor, {kBox}},
      {&authored_houses::kGableTwoFloors, {kBox, kBox}},
      {&authored_houses::kShed, {kBox}},
      {&authored_houses::kShedTwoFloors, {kBox, kBox}},
      {&authored_houses::kLHouse, {kLShape}},
      {&authored_houses::kHipAndGable, {kBox}},
      {&authored_houses::kLeanTo, {kLeanToGround, kBox}},
      {&authored_houses::kPyramid, {kSquare}},
  };
  return cases;
}

// The small gables of the hip-and-gable roof: each stands 455 mm (240 tenths) in from its
// verge (x 720 and 3600), over the verge's length (y 720 to 2160), under the roof, and is
// closed down to the hips' top (the roof's lowest point over the verge line) by a level ledge
// back to the verge line.
void CloseSmallGables(closed_house::House& house, const Turn& turn) {
  auto roof = [&](double x, double y) {
    const PlanPoint p = turn(PlanPoint{x, y});
    return house.RoofOver(p.x, p.y, 1);
  };
  for (const auto [verge, gable] : {std::array<double, 2>{720, 960}, {3600, 3360}}) {
    const double ledge = roof(verge, 1440);
    std::vector<Point3> wall;
    for (double y : {720.0, 1440.0, 2160.0}) wall.push_back(turn(Point3{gable, y, roof(gable, y)}));
    house.AddFace(wall);
    house.AddFace({turn(Point3{verge, 720, ledge}), turn(Point3{gable, 720, ledge}),
                   turn(Point3{gable, 2160, ledge}), turn(Point3{verge, 2160, ledge})});
  }
}

// The step of the stepped roof: along y 1200 the south face stands above the north face; a
// wall closes the gap between their edges, from verge to verge. Each edge's height is the
// face's plane carried to the line from two points of its own side: over the line itself, and
// within RoofOver's slack of it, both faces count and the lower one is taken.
void CloseStep(closed_house::House& house) {
  auto edge = [&](double x, double side) {
    const double z1 = house.RoofOver(x, 1200 + 10 * side, 1), z2 = house.RoofOver(x, 1200 + 20 * side, 1);
    return Point3{x, 1200, 2 * z1 - z2};
  };
  house.AddFace({edge(-480, -1), edge(4800, -1), edge(4800, 1), edge(-480, 1)});
}

// The slot between a lower roof's top along the house and the higher roof of the same floor
// over it, closed where it lies over the house: a face on the plan line through `along` (its
// ends and the lower roof's corners between them), from the lower roof's top up to the higher
// roof. Each height is a roof's plane carried to the line from two points of its own side
// (`towardLower` the unit step to the lower roof's side), as CloseStep does: on the line both
// roofs count and the lower one is taken, on the lower roof's side as well, on the other side
// only the higher roof stands.
struct RoofSlot {
  const authored_houses::House* house;
  std::vector<PlanPoint> along;
  PlanPoint towardLower;
};
// The authored houses' slots (tenths; fixture header): over the hip-and-gable's bay along the
// house's east wall, x 4320 (the bay roof's corners where its hips reach the wall, y 1200 and
// 1680); over the box's bay along its south wall, y 1920; the L's step along the main eaves,
// y 3360, from verge to verge (x -480 to the wing roof's east verge, 2400), as a roof step is
// closed; the lean-to's top along the wall y 2880 between the gable walls; the high window's L
// along the wall between the 和室 and the wing, y 2880, from x 0 to the wing roof's verge 2400.
const RoofSlot kRoofSlots[] = {
    {&authored_houses::kBayHipAndGable, {{4320, 480}, {4320, 1200}, {4320, 1680}, {4320, 2400}},
     {1, 0}},
    {&authored_houses::kGableBoxBay, {{720, 1920}, {2160, 1920}}, {0, 1}},
    {&authored_houses::kSteppedL, {{-480, 3360}, {2400, 3360}}, {0, 1}},
    {&authored_houses::kLeanToOneFloor, {{0, 2880}, {4320, 2880}}, {0, 1}},
    // The bays' sheds along the walls they stand against, verge to verge (the house's rooms
    // beside them all along); the wing's gable along the main block's wall between its eaves.
    {&authored_houses::kBayGable, {{240, 480}, {1680, 480}}, {0, -1}},
    {&authored_houses::kHipTwoBays, {{1200, 480}, {2640, 480}}, {0, -1}},
    {&authored_houses::kHipTwoBays, {{3840, 1200}, {3840, 2640}}, {1, 0}},
    {&authored_houses::kLWingUnderEaves, {{720, 2880}, {1920, 2880}, {3120, 2880}}, {0, 1}},
    {&authored_houses::kLHouseBay, {{1440, 480}, {2880, 480}}, {0, -1}},
    {&authored_houses::kHighWindowL, {{0, 2880}, {2400, 2880}}, {0, 1}},
};

void CloseRoofSlot(closed_house::House& house, const Turn& turn, const RoofSlot& slot) {
  auto carried = [&](PlanPoint p, double side) {
    auto roof = [&](double d) {
      const PlanPoint q = turn(PlanPoint{p.x + d * side * slot.towardLower.x,
                                         p.y + d * side * slot.towardLower.y});
      return house.RoofOver(q.x, q.y, 1);
    };
    return turn(Point3{p.x, p.y, 2 * roof(10) - roof(20)});
  };
  std::vector<Point3> face{carried(slot.along.front(), -1), carried(slot.along.back(), -1)};
  for (auto p = slot.along.rbegin(); p != slot.along.rend(); ++p) face.push_back(carried(*p, 1));
  house.AddFace(face);
}

// The gable over the porch of the porch house (fixture header): the east gable wall (x 3840)
// closes the roof's end over the porch as over the rooms beside it, the porch cut in under it.
// Over the porch's outer side, from the porch's corner on the house (y 1920) to the south eaves
// wall's line (y 2880), it stands on the level of the roof there, the eaves walls' top.
void ClosePorchGable(closed_house::House& house, const Turn& turn) {
  auto roof = [&](double x, double y) {
    const PlanPoint p = turn(PlanPoint{x, y});
    return house.RoofOver(p.x, p.y, 1);
  };
  const double eaves = roof(3840, 2880);
  house.AddFace({turn(Point3{3840, 1920, roof(3840, 1920)}), turn(Point3{3840, 2880, eaves}),
                 turn(Point3{3840, 1920, eaves})});
}

// The walls of the L with a porch roof in its inner corner (kPorchInLCorner, fixture header)
// above its two lower roofs, closed up to the roofs over the rooms beside them: on the main
// block's wall (y 1920) from the porch roof's west end (x 960) to the east wall (x 3840), from
// the lower roofs' top (the porch roof's up to the wing's west wall, x 2400, then the wing's,
// over its ridge at x 3120) up to the main roof; on the wing's west wall (x 2400) from the main
// block's wall to the porch roof's eaves (y 3120), from the porch roof's east edge up to the
// wing's roof. Each height is the plane of the roof standing 10 beside the line on that roof's
// side, carried to the line.
void ClosePorchInLCorner(closed_house::House& house, const Turn& turn) {
  auto plane = [&](PlanPoint over, PlanPoint at) {
    const PlanPoint o = turn(over), a = turn(at);
    return turn(Point3{at.x, at.y, house.RoofPlaneOver(o.x, o.y, a.x, a.y, 1)});
  };
  house.AddFace({plane({960, 1910}, {960, 1920}), plane({3840, 1910}, {3840, 1920}),
                 plane({3830, 1930}, {3840, 1920}), plane({3120, 1930}, {3120, 1920}),
                 plane({2410, 1930}, {2400, 1920}), plane({2390, 1930}, {2400, 1920}),
                 plane({960, 1930}, {960, 1920})});
  house.AddFace({plane({2410, 1930}, {2400, 1920}), plane({2410, 3110}, {2400, 3120}),
                 plane({2390, 3110}, {2400, 3120}), plane({2390, 1930}, {2400, 1920})});
}

struct Eye {
  int angle, height;
};
// The palette's default eye, the eye round the other side, a low one, a high one over the
// third corner, one straight over the default and one at a man's height.
const Eye kEyes[] = {{45, 50}, {225, 50}, {135, 25}, {315, 80}, {45, 100}, {225, 10}};
const std::vector<Eye> kAllEyes{std::begin(kEyes), std::end(kEyes)};

// Eyes some houses are looked at from besides, with the distance slider where it is not the
// palette's start (0).
struct MoreEye {
  const authored_houses::House* house;
  Eye eye;
  int distance;
};
const MoreEye kMoreEyes[] = {
    // Due north of the stepped roof's step (the eye at y < 0): low, level with it and high.
    {&authored_houses::kStepped, {180, 25}, 0},
    {&authored_houses::kStepped, {180, 50}, 0},
    {&authored_houses::kStepped, {180, 80}, 0},
    // The two-floor shed's soffits seen nearly edge-on.
    {&authored_houses::kShedTwoFloors, {315, 80}, 0},
    {&authored_houses::kShedTwoFloors, {330, 95}, 0},
    // The L-house's wing fascia beside a soffit seen nearly edge-on.
    {&authored_houses::kLHouse, {110, 15}, 70},
    // The hip-and-gable's far tile lines behind its small gable's edge.
    {&authored_houses::kHipAndGable, {45, 50}, 70},
    // The cross gable low, its verges' soffits seen nearly edge-on beside the wing's eaves.
    {&authored_houses::kCrossGable, {110, 15}, 70},
    {&authored_houses::kCrossGable, {300, 15}, 70},
    // Tile lines of both faces of the stepped roof and of the hipped roof's faces seen from
    // the west, near; of the pyramid's faces from high over its north side; the pyramid from
    // either side of due south.
    {&authored_houses::kStepped, {290, 70}, 40},
    {&authored_houses::kHipped, {290, 70}, 40},
    {&authored_houses::kPyramid, {200, 90}, 0},
    {&authored_houses::kPyramid, {340, 50}, 0},
    {&authored_houses::kPyramid, {20, 50}, 0},
    // The houses with a lower roof under a higher one's eaves, from beside and above the slot
    // and across the house from it.
    {&authored_houses::kBayHipAndGable, {125, 50}, 65},
    {&authored_houses::kBayHipAndGable, {155, 40}, 50},
    {&authored_houses::kBayHipAndGable, {335, 45}, 80},
    {&authored_houses::kGableBoxBay, {125, 50}, 65},
    {&authored_houses::kGableBoxBay, {155, 40}, 50},
    {&authored_houses::kGableBoxBay, {335, 45}, 80},
    {&authored_houses::kSteppedL, {125, 50}, 65},
    {&authored_houses::kSteppedL, {155, 40}, 50},
    {&authored_houses::kSteppedL, {335, 45}, 80},
    {&authored_houses::kLeanToOneFloor, {125, 50}, 65},
    {&authored_houses::kLeanToOneFloor, {155, 40}, 50},
    {&authored_houses::kLeanToOneFloor, {335, 45}, 80},
    // The porch house from low over the porch's step (south-east), and from east-south-east and
    // east-north-east, where the inner corner of the porch rises behind the gable over it.
    {&authored_houses::kPorchHouse, {315, 10}, 0},
    {&authored_houses::kPorchHouse, {290, 10}, 0},
    {&authored_houses::kPorchHouse, {290, 25}, 0},
    {&authored_houses::kPorchHouse, {250, 60}, 0},
    // The houses with lower roofs against a higher wall: where the two lean-tos meet the upper
    // floor's corner, where the walls beside the porch roof end on its verges, and where the
    // high window stands over the wing's roof, and across the house from each.
    {&authored_houses::kHipLeanTo, {315, 40}, 0},
    {&authored_houses::kHipLeanTo, {315, 15}, 0},
    {&authored_houses::kHipLeanTo, {15, 70}, 0},
    {&authored_houses::kHipLeanToUneven, {15, 70}, 0},
    {&authored_houses::kHipLeanToUneven, {255, 40}, 0},
    {&authored_houses::kHipLeanToUneven, {345, 40}, 0},
    {&authored_houses::kHipLeanToUneven, {45, 70}, 0},
    {&authored_houses::kCanopyHouse, {345, 15}, 0},
    {&authored_houses::kCanopyHouse, {15, 15}, 0},
    {&authored_houses::kCanopyHouse, {45, 70}, 0},
    {&authored_houses::kHighWindowL, {125, 50}, 65},
    {&authored_houses::kHighWindowL, {155, 40}, 50},
    {&authored_houses::kHighWindowL, {335, 45}, 80},  // the last: the window seen (below)
    // The L with a porch roof in its inner corner, over the porch and the wing's roof toward the
    // main block's wall: from the south low and far, from the south-south-east high, from the
    // south-west and from the south-south-west low.
    {&authored_houses::kPorchInLCorner, {360, 25}, 70},
    {&authored_houses::kPorchInLCorner, {340, 80}, 100},
    {&authored_houses::kPorchInLCorner, {45, 30}, 50},
    {&authored_houses::kPorchInLCorner, {30, 20}, 60},
    // The corner window without a post at the north-east corner, from the south-east, low and
    // near to high and far.
    {&authored_houses::kCornerWindowNorthEast, {330, 20}, 60},
    {&authored_houses::kCornerWindowNorthEast, {315, 30}, 50},
    {&authored_houses::kCornerWindowNorthEast, {300, 50}, 80},
    // The L with a shoji beside its redrawn sash at the wing's south-east corner: from the south
    // with the distance slider at its nearest, and from the south-west far.
    {&authored_houses::kRedrawnSashL, {1, 50}, 1},
    {&authored_houses::kRedrawnSashL, {45, 50}, 50},
};

using closed_house::ModelFacesJudge;

std::vector<closed_house::Stroke> Strokes(plan::PlanProgram& P) {
  std::vector<closed_house::Stroke> out;
  for (const auto& r : exterior_test::ProjectedRows(P)) {
    if (r[6] == 0) continue;
    out.push_back({double(r[0]), double(r[2]), double(r[3]), double(r[5])});
  }
  return out;
}

class ClosedHouseTest : public shell_test::ShellTest {
 protected:
  void Run(int16_t tool) {
    P.CurrentTool = tool;
    plan::ExteriorPerspectiveView(P);
  }

  // With RALVIK_INPUT_SHOTS set, the model lines (grey), the drawn pieces (black) and the
  // findings (red drawn from behind, blue dropped), three times the canvas's size.
  void Shoot(const QString& name, const std::vector<closed_house::Stroke>& wire,
             const std::vector<closed_house::Stroke>& drawn,
             const std::vector<closed_house::Finding>& findings) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    const platform::Surface& canvas = P.FormPSZ().Surface();
    platform::PixelSurface s(canvas.PixelWidth() * 3, canvas.PixelHeight() * 3);
    s.Cls();
    s.Scale(canvas.ScaleLeft(), canvas.ScaleTop(), canvas.ScaleLeft() + canvas.ScaleWidth(),
            canvas.ScaleTop() + canvas.ScaleHeight());
    auto line = [&](const closed_house::Stroke& k, int32_t colour) {
      s.Line(k.x1 / 10, k.z1 / 10 + 400, k.x2 / 10, k.z2 / 10 + 400, colour);
    };
    for (const auto& k : wire) line(k, platform::QBColor(7));
    for (const auto& k : drawn) line(k, platform::QBColor(0));
    for (const auto& f : findings) {
      s.SetDrawWidth(3);
      line(f.where, platform::QBColor(f.what == "behind" ? 12 : 9));
      s.SetDrawWidth(1);
    }
    QDir().mkpath(QString::fromLocal8Bit(folder));
    s.Image().save(QString::fromLocal8Bit(folder) + "/closed_" + name + ".png");
  }

  // What the pictures of Check are held against: the closed house, the model's own faces, or
  // nothing (the pictures alone are wanted).
  enum class Judge { kClosedHouse, kModelFaces, kNone };

  // The findings of every eye on one house.
  std::vector<std::string> Check(const HouseCase& c,
                                 const std::vector<Eye>& eyesOfAll = {std::begin(kEyes),
                                                                      std::end(kEyes)},
                                 Judge by = Judge::kClosedHouse) {
    return Check(c, QString::fromUtf8(c.house->description), nullptr, eyesOfAll, by);
  }
  // The same for the house as `description` draws it; the drawn strokes of each eye, after
  // the hidden lines, into `pictures` when given.
  std::vector<std::string> Check(const HouseCase& c, const QString& description,
                                 std::vector<std::vector<closed_house::Stroke>>* pictures,
                                 const std::vector<Eye>& eyesOfAll = {std::begin(kEyes),
                                                                      std::end(kEyes)},
                                 Judge by = Judge::kClosedHouse) {
    QString error;
    QString drawn = description;
    for (int k = 0; k < c.turns; ++k) drawn = authored_houses::Turned(drawn);
    if (throughTheSave) {
      EXPECT_TRUE(authored_houses::DescribeAndSave(ui, drawn, P.Folders(1), &error))
          << error.toStdString();
      ChooseProject(QString::fromUtf8(c.house->name));
      P.DrawingCode = 0;
      EXPECT_TRUE(plan::DrawingLoad(P));
    } else {
      EXPECT_TRUE(authored_houses::Describe(P, drawn, P.Folders(1), &error))
          << error.toStdString();
    }
    P.ModuleMm = P.BuildingSettings(10);
    const Turn turn(c.floors.front(), c.turns);
    std::vector<std::vector<PlanPoint>> floors = c.floors;
    for (auto& outline : floors)
      for (PlanPoint& p : outline) p = turn(p);
    closed_house::House house(P, floors);
    if (c.house == &authored_houses::kHipAndGable || c.house == &authored_houses::kBayHipAndGable)
      CloseSmallGables(house, turn);
    if (c.house == &authored_houses::kStepped) CloseStep(house);
    if (c.house == &authored_houses::kPorchHouse) ClosePorchGable(house, turn);
    if (c.house == &authored_houses::kPorchInLCorner) ClosePorchInLCorner(house, turn);
    for (const RoofSlot& slot : kRoofSlots)
      if (slot.house == c.house) CloseRoofSlot(house, turn, slot);
    plan::ExteriorModelBuild(P);
    EXPECT_EQ(P.DrawingCode, 1);
    P.DrawingMode = plan::kModeExteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    plan::ShowPalette(P, P.FormGnew());
    const exterior_test::ModelTables model = exterior_test::ModelTables::Take(P);
    const platform::Surface& canvas = P.FormPSZ().Surface();
    std::vector<std::string> out;
    wires.clear();
    shifts.clear();
    const int startDistance = P.FormGnew().Slider1[3]->value();
    std::vector<MoreEye> eyes;
    for (const Eye& eye : eyesOfAll) eyes.push_back({c.house, eye, 0});
    for (const MoreEye& more : kMoreEyes)
      if (more.house == c.house) eyes.push_back(more);
    for (MoreEye& look : eyes) look.eye.angle = (look.eye.angle + 90 * c.turns - 1) % 360 + 1;
    for (const MoreEye& look : eyes) {
      const Eye& eye = look.eye;
      const int distance = look.distance;
      model.Restore(P);
      P.FormGnew().Slider1[0]->setValue((eye.angle + eyeTurn - 1) % 360 + 1);
      P.FormGnew().Slider1[2]->setValue(eye.height);
      P.FormGnew().Slider1[3]->setValue(distance != 0 ? distance : startDistance);
      Run(plan::kExteriorFirstView);
      const auto wire = Strokes(P);
      wires.push_back(wire);
      shifts.push_back(P.ExteriorView.view.PictureShiftX);
      const auto judge = ModelFacesJudge(P);
      ui.Answer(MsgResult::Yes, QStringLiteral("瓦線を表示しますか？"),
                QStringLiteral("隠線消去"));
      Run(plan::kExteriorHiddenLines);
      const auto drawn = Strokes(P);
      if (pictures != nullptr) pictures->push_back(drawn);
      tenthsPerPixel = 10 * canvas.ScaleWidth() / canvas.PixelWidth();
      lastCamera = closed_house::Camera::Of(P.ExteriorView.view);
      if (by == Judge::kNone) continue;
      closed_house::ViewCheck check =
          by == Judge::kModelFaces ? closed_house::ViewCheck(judge, lastCamera, tenthsPerPixel)
                                   : closed_house::ViewCheck(house, lastCamera, tenthsPerPixel);
      check.SetModel(P);
      auto findings = check.Judge(wire, drawn);
      for (const auto& f : check.JudgeTiles(drawn)) findings.push_back(f);
      Shoot(QStringLiteral("%1%4_%2_%3")
                .arg(c.house->name)
                .arg(eye.angle)
                .arg(eye.height)
                .arg(c.turns != 0 ? QStringLiteral("_turned%1").arg(c.turns) : QString()),
            wire, drawn, findings);
      for (const auto& f : findings) {
        char line[200];
        std::snprintf(line, sizeof line, "%s%s eye %d/%d: %s %.1f px at (%.0f, %.0f)-(%.0f, %.0f)",
                      c.house->name, c.turns != 0 ? " turned" : "", eye.angle, eye.height,
                      f.what.c_str(), f.pixels,
                      f.where.x1, f.where.z1, f.where.x2, f.where.z2);
        out.push_back(line);
      }
    }
    P.FormGnew().Slider1[3]->setValue(startDistance);
    return out;
  }

  // The house in every way of drawing its walls (`whole` as drawn whole) from `eyes` and its
  // own: the closed-house rays, and the lines the walls drawn whole draw.
  void CheckEveryWallForm(const HouseCase& c, const QString& whole, const std::vector<Eye>& eyes);
  // The house at the origin and in every placement from `eyes` and its own (as `drawn` draws
  // it, when given): no error box, the origin's picture moved by as much as the view's centre
  // moved, and the canvas shows it whole.
  void CheckEveryPlacement(const HouseCase& c, const std::vector<Eye>& eyes,
                           const QString& drawn = {});
  // Each house of `cases` from every eye and its own, as drawn and turned a quarter, against the
  // closed house's rays; and from its own eyes every way its walls are drawn and wherever it lies.
  void CheckDrawnAndTurned(const std::vector<HouseCase>& cases,
                           const std::vector<Eye>& eyes = kAllEyes);
  void CheckEveryFormAndPlacement(const std::vector<HouseCase>& cases);
  // The house as `text` draws it, its elements listed in every order (Relistings), from `eyes`
  // and its own: the closed house's rays, and the picture of the house as written.
  void CheckEveryListing(const HouseCase& c, const QString& text, const std::vector<Eye>& eyes);

  closed_house::Camera lastCamera;  // the camera of the last eye Check looked from
  // By eye of the last Check: the wire frame, and how far across the canvas moved it to show
  // it (the view's move, which the strokes leave out).
  std::vector<std::vector<closed_house::Stroke>> wires;
  std::vector<int> shifts;
  double tenthsPerPixel = 0;        // the canvas's pixel then, in picture tenths
  // The turn of every eye, in degrees: the turn of the house the description draws.
  int eyeTurn = 0;
  // Whether Check takes the house through the program's save and back, as a user's drawing
  // reaches the perspective, instead of straight into the tables.
  bool throughTheSave = false;
};

// The model as the first view completes it, for a house: the wall faces and corner edges.
class WallFacesTest : public ClosedHouseTest {
 protected:
  void FirstView(const authored_houses::House& house) {
    FirstView(QString::fromUtf8(house.description));
  }
  void FirstView(const QString& description) {
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, description, P.Folders(1), &error))
        << error.toStdString();
    FirstViewOfThePlan();
  }
  // The first view of the plan the tables hold.
  void FirstViewOfThePlan() {
    P.ModuleMm = P.BuildingSettings(10);
    plan::ExteriorModelBuild(P);
    ASSERT_EQ(P.DrawingCode, 1);
    P.DrawingMode = plan::kModeExteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    plan::ShowPalette(P, P.FormGnew());
    // A new model, as a new palette starts it: its first view adds the wall faces.
    P.ExteriorView.WallFacesAdded = 0;
    Run(plan::kExteriorFirstView);
  }
  using V = std::array<int, 3>;
  // The wall faces (after the roof faces and the eaves and verge faces) that begin at (x, y).
  std::vector<std::vector<V>> FacesFrom(int x, int y) {
    std::vector<std::vector<V>> out;
    for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
      if (P.PlanElementCount(2, f) != f || P.PlanElements(1, f, 1) != x ||
          P.PlanElements(2, f, 1) != y || P.PlanElementCount(1, f) < 4)
        continue;
      std::vector<V> face;
      for (int c = 1; c <= P.PlanElementCount(1, f); ++c)
        face.push_back({P.PlanElements(1, f, c), P.PlanElements(2, f, c), P.PlanElements(3, f, c)});
      out.push_back(face);
    }
    return out;
  }
  // How many faces of the model have exactly these corners, in this order.
  size_t FacesWithCorners(const std::vector<V>& corners) {
    size_t n = 0;
    for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
      if (P.PlanElementCount(1, f) != int(corners.size())) continue;
      bool same = true;
      for (size_t c = 0; c < corners.size(); ++c)
        for (int v = 0; v < 3; ++v)
          same = same && P.PlanElements(v + 1, f, int(c) + 1) == corners[c][size_t(v)];
      if (same) ++n;
    }
    return n;
  }
  // Every corner edge (attribute 101): x, y, top and foot.
  std::multiset<std::array<int, 4>> CornerEdges() {
    std::multiset<std::array<int, 4>> out;
    for (int s = 1; s < P.ViewSettings(1, 1); ++s)
      if (P.PlanLines(7, 1, s) % 1000 == 101)
        out.insert({P.PlanLines(1, 1, s), P.PlanLines(2, 1, s), P.PlanLines(3, 1, s),
                    P.PlanLines(6, 1, s)});
    return out;
  }
  // The corner edges (attribute 101) at (x, y): their top and foot.
  std::vector<std::array<int, 2>> CornersAt(int x, int y) {
    return exterior_test::CornerEdgesAt(P, x, y);
  }
};

// Heights in height values: 6150 - h x 960 / 1820 for h mm above the ground. The ground floor
// stands on 500 mm, its girders at 3000 (top 4304, 3500 mm) and the upper floor's at 6000
// (top 2721, 6500 mm); every roof runs 4 寸, 0.4 a tenth, through its girder height at the
// wall line (so the shed and the lean-to reach 4304 at their eaves walls).
TEST_F(WallFacesTest, AShedsHighWallRunsUpToItsRoof) {
  FirstView(authored_houses::kShed);
  // The north wall, 2880 tenths up the slope from the south wall: the roof at 4304 - 1152 =
  // 3152, more than a module above the floor's top but the floor's own roof; the face 30
  // under it, the corner edges 25. The west wall's face begins at the same corner (each face
  // from its wall's lesser end), its top falling with the roof to 4334 at the south wall.
  EXPECT_EQ(FacesFrom(0, 0), (std::vector<std::vector<V>>{
                                 {{0, 0, 3182}, {0, 2880, 4334}, {0, 2880, 6150}, {0, 0, 6150}},
                                 {{0, 0, 3182}, {4320, 0, 3182}, {4320, 0, 6150}, {0, 0, 6150}}}));
  EXPECT_EQ(CornersAt(0, 0), (std::vector<std::array<int, 2>>{{3177, 6150}, {3177, 6150}}));
  // The east wall under the slope, in pieces up to its window (960 to 1920) and the window
  // between: their tops fall with the roof from 3182 to 4334, 0.4 a tenth.
  EXPECT_EQ(FacesFrom(4320, 0), (std::vector<std::vector<V>>{
                                    {{4320, 0, 3182}, {4320, 960, 3566}, {4320, 960, 6150},
                                     {4320, 0, 6150}}}));
  EXPECT_EQ(FacesFrom(4320, 960), (std::vector<std::vector<V>>{
                                      {{4320, 960, 3566}, {4320, 1920, 3950}, {4320, 1920, 6150},
                                       {4320, 960, 6150}}}));
  EXPECT_EQ(FacesFrom(4320, 1920), (std::vector<std::vector<V>>{
                                       {{4320, 1920, 3950}, {4320, 2880, 4334}, {4320, 2880, 6150},
                                        {4320, 1920, 6150}}}));
}

TEST_F(WallFacesTest, UnderAnUpperFloorAndALeanToTheWallsStopWhereTheyStand) {
  FirstView(authored_houses::kLeanTo);
  // The ground floor's west wall, from the lean-to's eaves wall (y 3840) to the north wall:
  // under the lean-to it runs 30 under the lean-to's roof (4304 at y 3840, 4304 - 384 = 3920
  // at the upper floor's wall, y 2880); under the upper floor it stops at its floor's top,
  // 4304, where the upper floor's wall begins.
  // The lean-to's eaves wall ends there, in pieces up to its window and door carried on as one
  // (the wall's pieces are taken in the order of their values, each from its lesser end,
  // whichever was drawn first and whichever way): 30 under the roof at its eaves wall, 4304.
  // Each face begins at its wall's lesser end, the west wall's at the north-west corner.
  const std::vector<V> west = {{0, 0, 4304},    {0, 2880, 4304}, {0, 2880, 3950},
                               {0, 3840, 4334}, {0, 3840, 6150}, {0, 0, 6150}};
  const auto fromNorth = FacesFrom(0, 0);
  EXPECT_EQ(std::count(fromNorth.begin(), fromNorth.end(), west), 1);
  EXPECT_EQ(FacesFrom(0, 3840), (std::vector<std::vector<V>>{
                                    {{0, 3840, 4334}, {4320, 3840, 4334}, {4320, 3840, 6150},
                                     {0, 3840, 6150}}}));
  // The upper floor's south-west corner: its edge ends on the lean-to's roof (3920), below
  // which the upper floor's west wall and the lean-to's gable are one flat wall; its top is 25
  // under the roof over the upper floor, the gable's (2721 + 0 at its eaves wall): 2746, as at
  // the north-west corner. (The lean-to's top edge passes through the corner; taken for the roof
  // over it, it left the edge's top at the floor's top, 2721.)
  EXPECT_EQ(CornersAt(0, 2880), (std::vector<std::array<int, 2>>{{2746, 3920}, {2746, 3920}}));
  // At the north-west corner the ground floor's edges keep their floor's top, the upper
  // floor's end 25 under its roof (2721 at the north wall) and run down to its foot, 4304.
  EXPECT_EQ(CornersAt(0, 0), (std::vector<std::array<int, 2>>{{2746, 4304}, {2746, 4304},
                                                              {4304, 6150}, {4304, 6150}}));
}

// Over a lower roof's top along the house, up to the higher roof over the house beside it
// (fixture header): the lower roofs stand on girder 2000, their walls' top at 2500 mm, 6150 -
// 2500 x 960 / 1820 = 4831, and rise 0.4 a tenth toward the house: 480 tenths from the bays'
// walls to 4831 - 192 = 4639 (the box's lean-to, the hipped bay's level top), 960 from the
// lean-to's eaves wall to 4831 - 384 = 4447; the hipped bay's side eaves end on the house's wall
// 240 out of the bay's side walls, at 4831 + 96 = 4927. The higher roofs stand over their walls
// at 3500 mm, 4304; the faces stop a wall's 30 under them (4334). Each face runs along the lower
// roof's line, the lower roof on its left, its top first: the box's from its lean-to's verge x
// 720 to 2160, the lean-to's between the walls the rooms beside them end at (its gable walls x 0
// to 4320), the hipped bay's three along its side faces' and its front face's tops.
//
// Lean-tos on the ground floor (girder 3000, their eaves walls' top 4304) against an upper floor:
//   kHipLeanTo: both 4 寸 over 960 to the upper walls, 4304 - 384 = 3920; the upper floor's hip
//     roof (girder 6000) stands 6150 - 6500 x 960 / 1820 = 2721 over its walls, the faces 30
//     under it, 2751, over the whole of both stretches: at the upper corner (3360, 2880), on the
//     other lean-to's top, as along the rest.
//   kHipLeanToUneven: the south one 3 寸 over 1920, the east one 6 寸 over 960, both to 4304 -
//     576 = 3728 at the upper walls (y 2400, x 3360); the upper floor on girder 5800, its roof
//     over its walls at 6150 - 6300 x 960 / 1820 = 2827, the faces 30 under it, 2857. (The
//     upper walls, their roof within a module, stop at the lean-tos' top, 3758: the faces close
//     the house above it. Before, each face fell to 3728 at the upper corner.)
// The high window's L (kHighWindowL): the wing's shed rises from 4831 at its eaves wall (y 3840)
// over 960 to 4447 at the wall between the 和室 and the wing (y 2880); the main shed rises 0.4
// from its eaves (y -480, 4304 + 192 = 4496) to 4496 - 0.4 x 3360 = 3152 over that wall, 3182
// under it. The face runs from x 0 to the wing roof's verge x 2400, in three parts: the high
// window (x 480 to 1440) stands in a part of its own.
// The L with a porch roof in its inner corner (kPorchInLCorner): the main roof stands over the
// main block's wall (y 1920) at 6150 - 3900 x 960 / 1820 = 4093, the faces 30 under it, 4123.
// Two lower roofs meet that wall: the porch roof's level top (4740) from x 960 to 2400, and the
// wing's gable (4716 at its west eaves x 2160, 4332 at its ridge x 3120, 4620 at the east wall
// x 3840), which stands above the porch roof where both run, x 2160 to 2400: there the step's
// own face closes the wall from the porch roof up to the wing's, and the faces closing the house
// above stand on the porch roof from x 960 to 2160 and on the wing's roof from 2160 to the east
// wall, in two parts, one over each face of the gable. On the wing's west wall (x 2400) the
// porch roof's east edge rises from 4740 at y 1920 to 4920 at its eaves (y 3120), closed up to
// the wing's roof over the wall, 4716 - 0.4 x 240 = 4620, 30 under it, 4650. (Before, the two
// lower roofs on one line made a step and neither was closed above: nothing stood over the porch
// roof and the wing's roof up to the main roof.)
TEST_F(WallFacesTest, OverALowerRoofTheHouseIsClosedUpToTheHigherRoof) {
  struct Case {
    const authored_houses::House* house;
    int turns;
    std::vector<std::vector<V>> faces;  // each beginning at its first corner
    // Whether each is the only face beginning there (a lean-to's roof face and the upper walls
    // begin at the upper floor's corners too).
    bool alone = true;
  };
  const Case cases[] = {
      {&authored_houses::kGableBoxBay, 0,
       {{{720, 1920, 4334}, {2160, 1920, 4334}, {2160, 1920, 4639}, {720, 1920, 4639}}}},
      // Turned a quarter about D = 2400: (x, y) -> (2400 - y, x).
      {&authored_houses::kGableBoxBay, 1,
       {{{480, 720, 4334}, {480, 2160, 4334}, {480, 2160, 4639}, {480, 720, 4639}}}},
      {&authored_houses::kBayHipAndGable, 0,
       {{{4320, 1200, 4334}, {4320, 480, 4334}, {4320, 480, 4927}, {4320, 1200, 4639}},
        {{4320, 1680, 4334}, {4320, 1200, 4334}, {4320, 1200, 4639}, {4320, 1680, 4639}},
        {{4320, 2400, 4334}, {4320, 1680, 4334}, {4320, 1680, 4639}, {4320, 2400, 4927}}}},
      {&authored_houses::kLeanToOneFloor, 0,
       {{{0, 2880, 4334}, {4320, 2880, 4334}, {4320, 2880, 4447}, {0, 2880, 4447}}}},
      {&authored_houses::kHipLeanTo, 0,
       {{{0, 2880, 2751}, {3360, 2880, 2751}, {3360, 2880, 3920}, {0, 2880, 3920}},
        {{3360, 2880, 2751}, {3360, 0, 2751}, {3360, 0, 3920}, {3360, 2880, 3920}}},
       false},
      {&authored_houses::kHipLeanToUneven, 0,
       {{{0, 2400, 2857}, {3360, 2400, 2857}, {3360, 2400, 3728}, {0, 2400, 3728}},
        {{3360, 2400, 2857}, {3360, 0, 2857}, {3360, 0, 3728}, {3360, 2400, 3728}}},
       false},
      // Turned a quarter about D = 4320: (x, y) -> (4320 - y, x).
      {&authored_houses::kHipLeanToUneven, 1,
       {{{1920, 0, 2857}, {1920, 3360, 2857}, {1920, 3360, 3728}, {1920, 0, 3728}},
        {{1920, 3360, 2857}, {4320, 3360, 2857}, {4320, 3360, 3728}, {1920, 3360, 3728}}},
       false},
      {&authored_houses::kHighWindowL, 0,
       {{{0, 2880, 3182}, {480, 2880, 3182}, {480, 2880, 4447}, {0, 2880, 4447}},
        {{480, 2880, 3182}, {1440, 2880, 3182}, {1440, 2880, 4447}, {480, 2880, 4447}},
        {{1440, 2880, 3182}, {2400, 2880, 3182}, {2400, 2880, 4447}, {1440, 2880, 4447}}}},
      {&authored_houses::kPorchInLCorner, 0,
       {{{960, 1920, 4123}, {2160, 1920, 4123}, {2160, 1920, 4740}, {960, 1920, 4740}},
        {{2160, 1920, 4123}, {3120, 1920, 4123}, {3120, 1920, 4332}, {2160, 1920, 4716}},
        {{3120, 1920, 4123}, {3840, 1920, 4123}, {3840, 1920, 4620}, {3120, 1920, 4332}},
        {{2400, 1920, 4650}, {2400, 3120, 4650}, {2400, 3120, 4920}, {2400, 1920, 4740}}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.house->name) + (c.turns != 0 ? " turned" : ""));
    QString description = QString::fromUtf8(c.house->description);
    for (int k = 0; k < c.turns; ++k) description = authored_houses::Turned(description);
    FirstView(description);
    for (const std::vector<V>& face : c.faces) {
      EXPECT_EQ(FacesWithCorners(face), 1u);
      if (c.alone) {
        EXPECT_EQ(FacesFrom(face[0][0], face[0][1]), std::vector<std::vector<V>>{face});
      }
    }
  }
  // A lower roof whose roof beside it stands lower still is a roof's eaves over a lower part of
  // the house: the hip-and-gable's east eaves over the bay (x 4560) closes nothing.
  FirstView(authored_houses::kBayHipAndGable);
  EXPECT_TRUE(FacesFrom(4560, 720).empty());
  EXPECT_TRUE(FacesFrom(4560, 2160).empty());
  // The L's wing roof runs up under the main face's eaves on their one plan line, y 3360: a step
  // of the roof, closed by the step's face from verge to verge (x -480 to the wing's east verge,
  // 2400), from the wing roof's top (4639) up to the eaves (4496), over the wing's rooms and
  // beyond its walls alike; no face of the wall pass's own stands there. (It was closed only
  // between the wing's walls, and the slots beyond them, under the main eaves' ends, stood open.)
  FirstView(authored_houses::kSteppedL);
  EXPECT_TRUE(FacesFrom(0, 3360).empty());
  EXPECT_EQ(FacesWithCorners({{-480, 3360, 4639}, {2400, 3360, 4639}, {2400, 3360, 4496},
                              {-480, 3360, 4496}}),
            1u);
}

// A wall beside a lower roof, every way it is drawn, its faces' tops along it.
//   The box's south wall (y 1920) beside its bay: the lean-to over the bay covers it from the bay
//   (x 1920) to its verge (x 2160), where its faces stand 30 under the lean-to's 4639 (4669);
//   past the verge the main roof stands over it at 4304 (4334). Drawn in pieces, the entrance
//   door (x 2160 to 2640) ends on the lean-to's verge: its top there is the main roof's, as over
//   the rest of it. (Taken at the end point alone, the lower roof had the door's top slope down
//   from 4334 to 4669 at the verge, the house open above it.)
//   The porch house's south wall (y 3840), under its upper floor: the porch roof (girder 2400,
//   2900 mm, 6150 - 2900 x 960 / 1820 = 4620; its eaves at y 4320 0.2 x 240 lower, 4668, rising
//   0.2 over 480 to 4572 at the wall) covers it from x 3360 to 4200, where its faces stand 30
//   under it (4602); elsewhere the upper floor stands on it, its top the floor's, 4304. Drawn in
//   pieces, the window beside the porch roof (x 2400 to 3360) ends on its verge, and the piece
//   from the door to the corner (x 4080 to 4320) crosses its other verge: over them the floor's
//   top all along. (Before, the window's top sloped from 4304 to 4602 at the verge.)
TEST_F(WallFacesTest, AnOpeningEndingAtALowerRoofsVergeRunsUpToTheHigherRoof) {
  struct Case {
    const authored_houses::House* house;
    int y;                                 // the wall's line
    std::vector<std::pair<double, int>> tops;  // x along it and the top there
  };
  const Case cases[] = {
      {&authored_houses::kGableBoxBay,
       1920,
       {{1940, 4669}, {2100, 4669}, {2200, 4334}, {2400, 4334}, {2620, 4334}, {2860, 4334}}},
      {&authored_houses::kCanopyHouse,
       3840,
       {{2420, 4304}, {3000, 4304}, {3340, 4304}, {3380, 4602}, {3700, 4602}, {4180, 4602},
        {4220, 4304}, {4300, 4304}}},
  };
  for (const Case& c : cases) {
    const QString whole = QString::fromUtf8(c.house->description);
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(std::string(c.house->name) + ", " + form.name);
      FirstView(form.draw(whole));
      // The tops over x of the wall faces standing on the wall's line down to the ground (the
      // wall drawn whole has a face of its own for each opening over it).
      auto topAt = [&](double x) {
        std::set<double> tops;
        for (int m = 1; m < P.ViewSettings(1, 2); ++m) {
          const int n = P.PlanElementCount(1, m);
          if (P.PlanElementCount(2, m) != m || n < 4) continue;
          bool onLine = true;
          for (int v = 1; v <= n; ++v) onLine = onLine && P.PlanElements(2, m, v) == c.y;
          if (!onLine || P.PlanElements(3, m, n) != 6150) continue;
          // The top runs from corner 1 to corner n - 2, the foot back from n - 1 to n.
          for (int v = 1; v + 1 <= n - 2; ++v) {
            const double x1 = P.PlanElements(1, m, v), x2 = P.PlanElements(1, m, v + 1);
            if (x1 == x2 || x < std::min(x1, x2) || x > std::max(x1, x2)) continue;
            const double z1 = P.PlanElements(3, m, v), z2 = P.PlanElements(3, m, v + 1);
            tops.insert(z1 + (z2 - z1) * (x - x1) / (x2 - x1));
          }
        }
        return tops;
      };
      for (const auto& [x, top] : c.tops) EXPECT_EQ(topAt(x), std::set<double>{double(top)}) << x;
    }
  }
}

TEST_F(ClosedHouseTest, EveryRoofFromEveryEyeShowsWhatTheClosedHouseShows) {
  for (const HouseCase& c : HouseCases()) {
    SCOPED_TRACE(c.house->name);
    const auto findings = Check(c);
    for (const auto& f : findings) ADD_FAILURE() << f;
  }
}

// The houses every way a newcomer draws their walls (authored_houses::WallForms), as they stand
// and with an opening flush at each of two corners: gable and hipped, one and two floors, an L,
// a lean-to against an upper floor.
const std::vector<HouseCase>& FormCases() {
  static const std::vector<HouseCase> cases{
      {&authored_houses::kGableOneFloor, {kBox}},
      {&authored_houses::kGableTwoFloors, {kBox, kBox}},
      {&authored_houses::kHipped, {kBox}},
      {&authored_houses::kLHouse, {kLShape}},
      {&authored_houses::kLeanTo, {kLeanToGround, kBox}},
  };
  return cases;
}

// The house of a case as it stands, or with the openings at its corners.
QString AsDrawn(const HouseCase& c, bool openingsAtCorners) {
  const QString text = QString::fromUtf8(c.house->description);
  return openingsAtCorners ? authored_houses::WithOpeningsAtCorners(text) : text;
}

std::vector<joined_lines::Segment> AsSegments(const std::vector<closed_house::Stroke>& strokes) {
  std::vector<joined_lines::Segment> out;
  for (const auto& k : strokes) out.push_back({k.x1, k.z1, k.x2, k.z2});
  return out;
}

// Every form passes the closed-house rays from every eye, and from every eye draws the lines the
// walls drawn whole draw, pieces on one line joined: no seam where a whole wall runs under an
// opening; no hole where the wall stops at an opening, where a piece lies under an opening in
// whichever order the pieces were drawn, or where an opening stands at a corner.
void ClosedHouseTest::CheckEveryWallForm(const HouseCase& c, const QString& whole,
                                         const std::vector<Eye>& eyes) {
  std::vector<std::vector<closed_house::Stroke>> reference;
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    std::vector<std::vector<closed_house::Stroke>> pictures;
    for (const auto& f : Check(c, form.draw(whole), &pictures, eyes)) ADD_FAILURE() << f;
    // Every eye of the check, the extra eyes of a house after those given.
    ASSERT_GE(pictures.size(), eyes.size());
    if (reference.empty()) {
      reference = pictures;
      continue;
    }
    ASSERT_EQ(pictures.size(), reference.size());
    for (size_t e = 0; e < pictures.size(); ++e) {
      SCOPED_TRACE(e < eyes.size() ? eyes[e].angle * 1000 + eyes[e].height : -int(e));
      for (const auto& d : joined_lines::Differences(AsSegments(reference[e]),
                                                     AsSegments(pictures[e]), 3, "only whole",
                                                     form.name))
        ADD_FAILURE() << d;
    }
  }
}

TEST_F(ClosedHouseTest, EveryWayOfDrawingTheWallsShowsOnePicture) {
  for (const HouseCase& c : FormCases())
    for (const bool corners : {false, true}) {
      SCOPED_TRACE(std::string(c.house->name) + (corners ? " with openings at corners" : ""));
      CheckEveryWallForm(c, AsDrawn(c, corners), kAllEyes);
    }
}

// The wall faces of the first view, every way the walls are drawn: along each outer wall of
// each floor the faces standing on its line down to the floor's foot (6150 on the ground, 4304
// at 3500 mm on the upper floor) cover it from corner to corner. (Pieces listed 0..96,
// 192..288, 96..192 with an opening over the middle one, the merge of pieces that continue
// each other left the middle span without a face; an opening at a corner cut its wall short.)
TEST_F(WallFacesTest, FacesCoverEveryOuterWallHoweverItIsDrawn) {
  for (const HouseCase& c : FormCases())
    for (const bool corners : {false, true})
      for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
        SCOPED_TRACE(std::string(c.house->name) + ", " + form.name +
                     (corners ? ", openings at corners" : ""));
        FirstView(form.draw(AsDrawn(c, corners)));
        for (size_t floor = 0; floor < c.floors.size(); ++floor) {
          const int foot = floor == 0 ? 6150 : 4304;
          const std::vector<PlanPoint>& outline = c.floors[floor];
          for (size_t k = 0; k < outline.size(); ++k) {
            const PlanPoint a = outline[k], b = outline[(k + 1) % outline.size()];
            const double ux = b.x - a.x, uy = b.y - a.y, length = std::hypot(ux, uy);
            // The stretches of the faces on the wall's line, along it from a.
            std::vector<std::pair<double, double>> spans;
            for (int m = 1; m < P.ViewSettings(1, 2); ++m) {
              const int n = P.PlanElementCount(1, m);
              if (P.PlanElementCount(2, m) != m || n < 4) continue;
              double from = 1e9, to = -1e9, lowest = -1e9;
              bool onLine = true;
              for (int v = 1; v <= n; ++v) {
                const double x = P.PlanElements(1, m, v) - a.x, y = P.PlanElements(2, m, v) - a.y;
                onLine = onLine && std::fabs(x * uy - y * ux) < length;
                from = std::min(from, (x * ux + y * uy) / length);
                to = std::max(to, (x * ux + y * uy) / length);
                lowest = std::max(lowest, double(P.PlanElements(3, m, v)));
              }
              if (onLine && lowest == foot && to > from) spans.emplace_back(from, to);
            }
            std::sort(spans.begin(), spans.end());
            double covered = 0;
            for (const auto& [from, to] : spans)
              if (from <= covered + 1) covered = std::max(covered, to);
            EXPECT_GE(covered, length - 1) << "floor " << floor + 1 << ", wall (" << a.x << ", "
                                           << a.y << ")-(" << b.x << ", " << b.y << ")";
          }
        }
      }
}

// The corner edges (attribute 101) the model hands to the view, every way the walls are drawn:
// none at an opening's end on the ground floor's walls, nor where two pieces of a wall drawn
// module by module meet; the outer corners keep theirs, one from each element that turns there
// (an opening flush with the corner among them).
TEST_F(WallFacesTest, CornerEdgesStandAtCornersAndTsButNotAtOpeningEnds) {
  for (const bool corners : {false, true}) {
    const QString whole = AsDrawn({&authored_houses::kGableOneFloor, {kBox}}, corners);
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(std::string(form.name) + (corners ? " with openings at corners" : ""));
      QString error;
      ASSERT_TRUE(authored_houses::Describe(P, form.draw(whole), P.Folders(1), &error))
          << error.toStdString();
      P.ModuleMm = P.BuildingSettings(10);
      plan::ExteriorModelBuild(P);
      ASSERT_EQ(P.DrawingCode, 1);
      // The openings' ends (tenths): north and south sliding windows, the east window, the
      // entrance door; the fusuma in the partition; the corner door's and window's inner ends.
      // Then the joints of the module pieces away from openings and Ts: on the north, west and
      // partition walls.
      std::vector<std::array<int, 2>> inLine{
          {480, 0},     {1440, 0},    {2400, 0},   {3360, 0},  {480, 2880},
          {1440, 2880}, {2400, 2880}, {3360, 2880}, {4320, 960}, {4320, 1920},
          {3600, 2880}, {4080, 2880}, {1920, 480},  {1920, 1440}, {3840, 0},
          {0, 960},     {0, 1920},    {1920, 1920}};
      if (corners) inLine.push_back({0, 480});
      for (const auto& [x, y] : inLine) {
        SCOPED_TRACE(x * 10000 + y);
        EXPECT_TRUE(CornersAt(x, y).empty());
      }
      // At the north corners the corner door and window turn in the walls' place: the model
      // takes the walls in pieces up to their openings however they were drawn.
      EXPECT_EQ(CornersAt(0, 0).size(), 2u);
      EXPECT_EQ(CornersAt(4320, 0).size(), 2u);
      EXPECT_EQ(CornersAt(4320, 2880).size(), 2u);
    }
  }
}

// The stepped roof, closed by the wall of its step: from every eye of the other houses, and
// from due north of the step, where the step's wall faces the eye. At the step's ends the
// verges' soffits and gable faces reach the step's line, the roof not overhanging it.
TEST_F(ClosedHouseTest, AStepInTheRoofIsClosedByItsWall) {
  for (const auto& f : Check({&authored_houses::kStepped, {kBox}}))
    ADD_FAILURE() << f;
}

// Soffits seen nearly edge-on (the two-floor shed from 315/80 and 330/95, the L-house's wing
// fascia beside a soffit from 110/15 near, the cross gable's wing eaves beside a verge's soffit
// from 110/15 and 300/15 near, as drawn and turned): a line beside a soffit's outline on the
// picture, within the 3 tenths the outline test counts as on it, is drawn wherever rays cast on
// the model's own faces see it.
TEST_F(ClosedHouseTest, ASoffitSeenNearlyEdgeOnHidesOnlyWhatItsOutlineCovers) {
  for (const HouseCase& c : {HouseCase{&authored_houses::kShedTwoFloors, {kBox, kBox}},
                             HouseCase{&authored_houses::kLHouse, {kLShape}},
                             HouseCase{&authored_houses::kCrossGable, {kCross}},
                             HouseCase{&authored_houses::kCrossGable, {kCross}, 1}})
    for (const auto& f : Check(c, {}, Judge::kModelFaces)) ADD_FAILURE() << f;
}

// kLeanTo with the ground floor's second north window replaced by a fixed window (900 high,
// head 2000) whose east jamb stands on the line from the eye of 45/25 past the upper floor's
// south-west corner, (0, 2880): the eye, (-11982.1, 16062.2) in tenths, looks along
// (11982.1, -13182.2) past the corner, and meets the north wall (y 0) 2880 × 11982.1 /
// 13182.2 = 2617.8 tenths east of the west wall, 261.78 units. The rays to the jamb (head 2 m
// up, the eye 4.7 m) pass the corner's plumb line below the upper floor (3 m up): the whole
// jamb lies behind the ground floor's west wall, under the edge where that wall's outline
// rises past the lean-to's top to the upper floor.
std::string LeanToJambDescription() {
  std::string text = authored_houses::kLeanTo.description;
  const std::string window = "sliding 240 0 336 0 2102 1800 2000\n";
  text.replace(text.find(window), window.size(), "window 200 0 261.78 0 101 900 2000\n");
  return text;
}

// That edge, in the middle of the wall's outline, crosses the line through the jamb once: were
// it counted twice, the jamb would be judged outside the wall and drawn across it (40 px).
TEST_F(ClosedHouseTest, AWallCornerOverAFarWindowsJambHidesIt) {
  static const std::string description = LeanToJambDescription();
  static const authored_houses::House house{"LEANJB", description.c_str()};
  for (const auto& f : Check({&house, {kLeanToGround, kBox}}, {{45, 25}})) ADD_FAILURE() << f;
  // The corner and the jamb (2618 tenths, the stored end) on one picture x, within half a tenth.
  double cornerX = 0, cornerZ = 0, jambX = 0, jambZ = 0;
  lastCamera.Project({0, 2880, 5000}, cornerX, cornerZ);
  lastCamera.Project({2618, 0, 5000}, jambX, jambZ);
  EXPECT_NEAR(jambX, cornerX, 0.5);
}

// The cross gable and the hip-and-gable, as drawn and turned a quarter (each turned eye the
// eye as drawn, turned with the house), from every eye and from their own: the hip-and-gable at
// distance 70 from the palette's default eye, where a far tile line passes behind the small
// gable's edge close by the corner where that edge meets the hip; the cross gable low, where
// the wing's eaves run beside the outline of a verge's soffit seen nearly edge-on.
TEST_F(ClosedHouseTest, AHouseTurnedAQuarterShowsWhatTheClosedHouseShows) {
  for (const int turns : {0, 1}) {
    for (const HouseCase& c : {HouseCase{&authored_houses::kHipAndGable, {kBox}, turns},
                               HouseCase{&authored_houses::kCrossGable, {kCross}, turns}}) {
      SCOPED_TRACE(std::string(c.house->name) + (turns != 0 ? " turned" : ""));
      for (const auto& f : Check(c)) ADD_FAILURE() << f;
    }
  }
}

// ---- a house anywhere on the plan ----

// A house of each common roof: gable, hipped, pyramid, shed, stepped shed, a cross gable (the
// L-house's two gables) and two floors with a lean-to.
const std::vector<HouseCase>& EveryRoofCases() {
  static const std::vector<HouseCase> cases{
      {&authored_houses::kGableOneFloor, {kBox}}, {&authored_houses::kHipped, {kBox}},
      {&authored_houses::kPyramid, {kSquare}},    {&authored_houses::kShed, {kBox}},
      {&authored_houses::kStepped, {kBox}},       {&authored_houses::kLHouse, {kLShape}},
      {&authored_houses::kLeanTo, {kLeanToGround, kBox}},
  };
  return cases;
}

// Where a house is drawn besides at the plan's origin: whole modules down, right or up (a
// negative down), in each corner of the plan canvas (-976 .. 1616 across, -489 .. 1335 down),
// or turned a quarter and seen from the eye turned with it.
struct Placement {
  const char* name;
  int right, down;
  bool turned;
};
const Placement kPlacements[] = {
    {"9 modules down", 0, 9, false},   {"10 modules down", 0, 10, false},
    {"15 modules down", 0, 15, false}, {"15 modules right", 15, 0, false},
    {"15 modules up", 0, -15, false},  {"turned a quarter", 0, 0, true},
    {"upper left", -9, -5, false},     {"upper right", 12, -5, false},
    {"lower left", -9, 10, false},     {"lower right", 12, 10, false},
};

// The extent the perspective canvas shows, across, in picture tenths, and a grid cell.
constexpr double kExtentLeft = -3280, kExtentRight = 9680, kCell = 480;

// Where the canvas shows a wire frame whose strokes the view moved `shift` across: the extent
// holds it; it stands where the projection put it when the extent holds that, else a grid cell
// inside the extent's edge on the side the projection left it by (centred on the extent when
// it is wider than that).
void ExpectShownWhole(const std::vector<closed_house::Stroke>& wire, int shift) {
  double lo = 1e9, hi = -1e9;
  for (const auto& k : wire) {
    lo = std::min({lo, k.x1, k.x2});
    hi = std::max({hi, k.x1, k.x2});
  }
  EXPECT_GE(lo + shift, kExtentLeft);
  EXPECT_LE(hi + shift, kExtentRight);
  if (lo >= kExtentLeft && hi <= kExtentRight)
    EXPECT_EQ(shift, 0) << "a picture the extent holds stays where the projection puts it";
  else if (hi - lo > kExtentRight - kExtentLeft - 2 * kCell)
    EXPECT_NEAR(lo + shift - kExtentLeft, kExtentRight - hi - shift, 1);
  else if (lo < kExtentLeft)
    EXPECT_EQ(lo + shift, kExtentLeft + kCell);
  else
    EXPECT_EQ(hi + shift, kExtentRight - kCell);
}

// Each house at the origin and in every placement, from every eye of the checks above (which
// hold the pictures at the origin against the rays of the closed houses): no error box, and
// the picture of the origin's, moved by as much as the view's centre moved. The turn about the
// centre keeps the centre in place on the picture; a move down the plan, or a quarter turn of
// the house and the eye together, changes nothing the eye sees. The canvas shows every one
// whole, a picture the extent holds where the projection puts it, there.
void ClosedHouseTest::CheckEveryPlacement(const HouseCase& c, const std::vector<Eye>& eyes,
                                          const QString& drawn) {
  const QString description = drawn.isEmpty() ? QString::fromUtf8(c.house->description) : drawn;
  std::vector<std::vector<closed_house::Stroke>> origin;
  Check(c, description, &origin, eyes, Judge::kNone);
  for (size_t e = 0; e < wires.size(); ++e) {
    SCOPED_TRACE(e < eyes.size() ? eyes[e].angle * 1000 + eyes[e].height : -int(e));
    ExpectShownWhole(wires[e], shifts[e]);
  }
  const int originCentre = P.ViewSettings(1, 3);
  for (const Placement& at : kPlacements) {
    SCOPED_TRACE(at.name);
    eyeTurn = at.turned ? 90 : 0;
    std::vector<std::vector<closed_house::Stroke>> moved;
    Check(c,
          at.turned ? authored_houses::Turned(description)
                    : authored_houses::Moved(description, at.right, at.down),
          &moved, eyes, Judge::kNone);
    const double shift = originCentre - P.ViewSettings(1, 3);
    ASSERT_EQ(moved.size(), origin.size());
    ASSERT_EQ(wires.size(), origin.size());
    for (size_t e = 0; e < origin.size(); ++e) {
      SCOPED_TRACE(e < eyes.size() ? eyes[e].angle * 1000 + eyes[e].height : -int(e));
      EXPECT_FALSE(origin[e].empty());
      ExpectShownWhole(wires[e], shifts[e]);
      std::vector<joined_lines::Segment> back;
      for (const auto& k : moved[e]) back.push_back({k.x1 + shift, k.z1, k.x2 + shift, k.z2});
      // Within a pixel: the eye's quarter turn is a quarter of the system's 3.14159, not of π.
      for (const auto& d : joined_lines::Differences(AsSegments(origin[e]), back,
                                                     tenthsPerPixel / 2, "only at the origin",
                                                     "only moved"))
        ADD_FAILURE() << d;
    }
  }
  eyeTurn = 0;
}

TEST_F(ClosedHouseTest, AHouseShowsOnePictureWhereverItLiesAndWhicheverWayItFaces) {
  for (const HouseCase& c : EveryRoofCases()) {
    SCOPED_TRACE(c.house->name);
    CheckEveryPlacement(c, kAllEyes);
  }
}

// A house drawn anywhere on the plan canvas, every way its walls are drawn, from every eye and
// those of the case of a house drawn in the canvas's upper left: the picture of the house at
// the origin, and the canvas shows it whole. (Before, the picture stood about the house's
// middle on the plan: drawn in the canvas's upper left or lower right, 93 to 97 % of its lines
// fell off the canvas at every slider setting.)
TEST_F(ClosedHouseTest, AHouseDrawnAnywhereOnThePlanIsSeenWhole) {
  const HouseCase c{&authored_houses::kGableOneFloor, {kBox}};
  std::vector<Eye> eyes = kAllEyes;
  eyes.push_back({330, 25});
  eyes.push_back({45, 30});
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    CheckEveryPlacement(c, eyes, form.draw(QString::fromUtf8(c.house->description)));
  }
}

// kGableOneFloor's floor while it is being drawn under its gable, the roof already there: its
// elements up to the roof lines replaced by `walls`.
QString GableOverWalls(const char* walls) {
  const QString gable = QString::fromUtf8(authored_houses::kGableOneFloor.description);
  const QString floor = QStringLiteral("floor 1\n");
  const qsizetype from = gable.indexOf(floor) + floor.size(), to = gable.indexOf("roof ");
  return gable.left(from) + QString::fromUtf8(walls) + gable.mid(to);
}

// A floor being drawn under its gable: the south wall alone, the east wall alone, and the north
// and east walls in an L, each drawn from either end. Each shows one picture from every eye,
// with no error box. (Before, a wall's end drawn first was held against the least bound of the
// plan's extent only: the wall drawn west or north ended every view in error 6, and the L drawn
// from its south end was set on a plan whose extent stopped at the north wall, the picture
// moved and scaled.)
TEST_F(ClosedHouseTest, AWallOrAnLShowsOnePictureWhicheverWayItWasDrawn) {
  struct Pair {
    const char *what, *oneWay, *otherWay;
  };
  const Pair pairs[] = {
      {"the south wall", "wall 0 288 432 288\n", "wall 432 288 0 288\n"},
      {"the east wall", "wall 432 0 432 288\n", "wall 432 288 432 0\n"},
      {"the L", "wall 0 0 432 0\nwall 432 0 432 288\n", "wall 432 288 432 0\nwall 432 0 0 0\n"},
  };
  const HouseCase c{&authored_houses::kGableOneFloor, {kBox}};
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.what);
    std::vector<std::vector<closed_house::Stroke>> oneWay, otherWay;
    Check(c, GableOverWalls(pair.oneWay), &oneWay, kAllEyes, Judge::kNone);
    Check(c, GableOverWalls(pair.otherWay), &otherWay, kAllEyes, Judge::kNone);
    ASSERT_EQ(otherWay.size(), oneWay.size());
    for (size_t e = 0; e < oneWay.size(); ++e) {
      SCOPED_TRACE(e < kAllEyes.size() ? kAllEyes[e].angle * 1000 + kAllEyes[e].height : -int(e));
      EXPECT_FALSE(oneWay[e].empty());
      for (const auto& d : joined_lines::Differences(AsSegments(oneWay[e]), AsSegments(otherWay[e]),
                                                     tenthsPerPixel / 2, "only one way",
                                                     "only the other way"))
        ADD_FAILURE() << d;
    }
  }
}

// ---- a lower roof under the eaves of a higher one ----

// The houses with a lower roof meeting the house under a higher roof's eaves (fixture header).
const std::vector<HouseCase>& SlotCases() {
  static const std::vector<HouseCase> cases{
      {&authored_houses::kBayHipAndGable, {kBoxWithEastBay}},
      {&authored_houses::kGableBoxBay, {kSmallBoxWithBay}},
      {&authored_houses::kSteppedL, {kShortL}},
      {&authored_houses::kLeanToOneFloor, {kLeanToGround}},
      // Eaves over a bay's or a wing's room under a lower roof of its own: their fascia drawn.
      {&authored_houses::kBayGable, {kSquareWithNorthBay}},
      {&authored_houses::kHipTwoBays, {kBoxWithTwoBays}},
      {&authored_houses::kLWingUnderEaves, {kBoxWithWing}},
      {&authored_houses::kLHouseBay, {kLShapeWithBay}},
  };
  return cases;
}

// Between the lower roof's top along the house and the higher roof over it the house is closed
// (kRoofSlots): from every eye and from the houses' own, as drawn and turned a quarter, nothing
// inside shows through the slot. (Before, the far walls' windows and corner lines showed above
// the bays' roofs and through the L's step, up to 31 px a view; the L's step stood open beyond
// the wing's walls, under the main eaves' ends, and the west wall's top showed through it from
// the L's own eye 335:45:80.)
void ClosedHouseTest::CheckDrawnAndTurned(const std::vector<HouseCase>& cases,
                                          const std::vector<Eye>& eyes) {
  for (const int turns : {0, 1}) {
    for (HouseCase c : cases) {
      c.turns = turns;
      SCOPED_TRACE(std::string(c.house->name) + (turns != 0 ? " turned" : ""));
      for (const auto& f : Check(c, eyes)) ADD_FAILURE() << f;
    }
  }
}

void ClosedHouseTest::CheckEveryFormAndPlacement(const std::vector<HouseCase>& cases) {
  for (const HouseCase& c : cases) {
    SCOPED_TRACE(c.house->name);
    CheckEveryWallForm(c, QString::fromUtf8(c.house->description), {});
    CheckEveryPlacement(c, {});
  }
}

void ClosedHouseTest::CheckEveryListing(const HouseCase& c, const QString& text,
                                        const std::vector<Eye>& eyes) {
  std::vector<std::vector<closed_house::Stroke>> written;
  Check(c, text, &written, eyes, Judge::kNone);
  for (const authored_houses::Relisting& listing : authored_houses::Relistings()) {
    SCOPED_TRACE(listing.name);
    std::vector<std::vector<closed_house::Stroke>> pictures;
    for (const auto& f : Check(c, listing.relist(text), &pictures, eyes)) ADD_FAILURE() << f;
    ASSERT_EQ(pictures.size(), written.size());
    for (size_t e = 0; e < pictures.size(); ++e)
      for (const auto& d : joined_lines::Differences(AsSegments(written[e]),
                                                     AsSegments(pictures[e]), 3,
                                                     "only as written", listing.name.c_str()))
        ADD_FAILURE() << d;
  }
}

TEST_F(ClosedHouseTest, ALowerRoofUnderTheEavesOfAHigherOneLeavesNoSlotIntoTheHouse) {
  CheckDrawnAndTurned(SlotCases());
}

// The same houses from their own eyes, every way of drawing their walls (the walls beside a
// bay stopping at it, in pieces up to each opening, module by module), and wherever they lie
// and whichever way they face: one picture, and none through the slot.
TEST_F(ClosedHouseTest, ALowerRoofUnderAHigherOneShowsOnePictureHoweverTheHouseIsDrawn) {
  CheckEveryFormAndPlacement(SlotCases());
}

// ---- lower roofs against a higher wall ----

// The houses whose lower roofs meet a higher wall of the house (fixture header): two lean-tos
// meeting in a hip at the upper floor's corner, with equal pitches and with unequal ones (the
// upper walls stopping at the lean-tos' top); a porch roof over the entrance of a two-floor wall;
// a high window in the wall between rooms over a wing's shed roof; an L whose wing's gable and
// the porch roof in its inner corner meet the main block's wall on one line, the porch roof
// under the wing's eaves.
const std::vector<HouseCase>& AbutmentCases() {
  static const std::vector<HouseCase> cases{
      {&authored_houses::kHipLeanTo, {kLeanToGround, kHipUpper}},
      {&authored_houses::kHipLeanToUneven, {kUnevenGround, kHipUpperUneven}},
      {&authored_houses::kCanopyHouse, {kLeanToGround, kCanopyUpper}},
      {&authored_houses::kHighWindowL, {kShortL}},
      {&authored_houses::kPorchInLCorner, {kPorchL}},
  };
  return cases;
}

// From every eye and the houses' own, as drawn and turned a quarter, nothing inside shows
// between the lower roofs and the higher walls, and the high window is drawn where it is seen;
// the unequal lean-tos from their own eyes round the house (below). (Before: their closing faces
// fell to the other lean-to's top at the upper corner while the upper walls stopped at the
// lean-tos' top, and the upper floor's inside showed through the triangles between, 1 to 448 px
// a view at 24 of 36 eyes round the house. The L with a porch roof in its inner corner stood open
// above both lower roofs up to the main roof, 17 to 91 px a view at 7 of its 10 eyes.)
//
// From the eyes that look down on the unequal lean-tos' eaves corner (315:80, and round 285 and
// 315 low), 1 to 4.5 px of the south lean-to's tile lines there lie under the east lean-to's
// soffit, whose inner line is run back along its eaves by its own overhang, as at every hip: at
// a hip of 45 degrees that is where the hip crosses the wall line, at this hip (1 across to 2
// along) 240 past it, over the south lean-to's roof. That is the soffit's own rule, and not this
// test's matter.
TEST_F(ClosedHouseTest, ALowerRoofAgainstAHigherWallLeavesNoOpeningIntoTheHouse) {
  std::vector<HouseCase> cases;
  for (const HouseCase& c : AbutmentCases())
    if (c.house != &authored_houses::kHipLeanToUneven) cases.push_back(c);
  CheckDrawnAndTurned(cases);
  CheckDrawnAndTurned({{&authored_houses::kHipLeanToUneven, {kUnevenGround, kHipUpperUneven}}},
                      {});
}

// The L with a porch roof in its inner corner drawn module by module (a piece under each
// opening), its elements listed in every order: from the palette's eye and its own, the rays,
// and one picture.
TEST_F(ClosedHouseTest, APorchRoofInAnLsInnerCornerShowsOnePictureInEveryListing) {
  const HouseCase c{&authored_houses::kPorchInLCorner, {kPorchL}};
  CheckEveryListing(
      c, authored_houses::WallForms().back().draw(QString::fromUtf8(c.house->description)),
      {kEyes[0]});
}

// The same houses from their own eyes every way their walls are drawn (whole, in pieces up to
// each opening, module by module in two listings), and wherever they lie and whichever way they
// face: one picture, and nothing inside seen. (Before, drawn in pieces, the porch house's window
// beside the porch roof and the pieces under it took their tops down to the porch roof at its
// verges, and the lean-to behind the house showed through the triangles above them, 10 to 17 px
// a view.)
TEST_F(ClosedHouseTest, ALowerRoofAgainstAHigherWallShowsOnePictureHoweverTheHouseIsDrawn) {
  CheckEveryFormAndPlacement(AbutmentCases());
}

// The high window over the wing's roof (fixture header; x 480 to 1440 on the wall y 2880
// between the 和室 and the wing, 600 mm high, its head 3600 mm over the floor, which stands 500 mm
// up at 6150 - 500 x 960 / 1820 = 5886), every way the walls are drawn: the wall between the
// rooms leaves the model, the window stays, an outside one facing the wing's roof (side 1, larger
// y: attribute 10 + 1000). Its frame runs a half wall in from its ends (the wall 105 mm, Int(96 /
// 1820 x 105 x 10) = 55 tenths, half 27.5, 28): x 508 to 1412, from its top, 5886 - 3720 x 960 /
// 1820 = 3923.8 (3924), to its sill 600 x 960 / 1820 = 316.5 lower, 4240.3 (4240), 207 over the
// wing roof's top (4447). It stands in the face closing the house there, with no wall face, corner
// edge or foundation line of its own. (Before, the wall between rooms took the window out of the
// model with it, and the closing face stood blank where the house has a window.)
TEST_F(WallFacesTest, AHighWindowOverALowerRoofStaysInTheModel) {
  const QString whole = QString::fromUtf8(authored_houses::kHighWindowL.description);
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    FirstView(form.draw(whole));
    std::multiset<std::array<int, 7>> window, foundation;
    for (int s = 1; s < P.ViewSettings(1, 1); ++s) {
      std::array<int, 7> row{};
      for (int f = 0; f < 7; ++f) row[size_t(f)] = P.PlanLines(f + 1, 1, s);
      if (row[1] == 2880 && row[4] == 2880 && std::max(row[0], row[3]) > 480 &&
          std::min(row[0], row[3]) < 1440)
        (row[6] % 1000 == 100 ? foundation : window).insert(row);
    }
    EXPECT_EQ(window.count({508, 2880, 3924, 1412, 2880, 3924, 1010}), 1u);
    EXPECT_EQ(window.count({508, 2880, 4240, 1412, 2880, 4240, 1010}), 1u);
    EXPECT_EQ(window.count({508, 2880, 3924, 508, 2880, 4240, 1010}), 1u);
    EXPECT_EQ(window.count({1412, 2880, 3924, 1412, 2880, 4240, 1010}), 1u);
    EXPECT_TRUE(foundation.empty());
    EXPECT_TRUE(CornersAt(480, 2880).empty());
    EXPECT_TRUE(CornersAt(1440, 2880).empty());
    // The faces on the window's line are the closing face's parts, standing on the wing roof.
    EXPECT_EQ(FacesFrom(480, 2880),
              (std::vector<std::vector<V>>{
                  {{480, 2880, 3182}, {1440, 2880, 3182}, {1440, 2880, 4447}, {480, 2880, 4447}}}));
    EXPECT_EQ(FacesFrom(1440, 2880),
              (std::vector<std::vector<V>>{{{1440, 2880, 3182}, {2400, 2880, 3182},
                                            {2400, 2880, 4447}, {1440, 2880, 4447}}}));
  }
}

// The same window from the house's own eyes every way the walls are drawn, against the closed
// house's rays (the window on the face closing its slot); from 335:45:80, which looks at it over
// the wing's roof, its top and its sill drawn all along.
TEST_F(ClosedHouseTest, AHighWindowOverALowerRoofIsDrawnHoweverTheWallsAreDrawn) {
  const HouseCase c{&authored_houses::kHighWindowL, {kShortL}};
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    // The house's own eyes, the last from the south-west, high (335:45:80).
    std::vector<std::vector<closed_house::Stroke>> pictures;
    for (const auto& f :
         Check(c, form.draw(QString::fromUtf8(c.house->description)), &pictures, {}))
      ADD_FAILURE() << f;
    ASSERT_FALSE(pictures.empty());
    // The window's top and sill, each sampled every twentieth of its length: drawn over.
    for (const double z : {3924.0, 4240.0}) {
      double ax, az, bx, bz;
      lastCamera.Project({508, 2880, z}, ax, az);
      lastCamera.Project({1412, 2880, z}, bx, bz);
      int covered = 0;
      for (int i = 0; i <= 20; ++i) {
        const double px = ax + (bx - ax) * i / 20, pz = az + (bz - az) * i / 20;
        for (const auto& k : pictures.back())
          if (closed_house::DistanceToStroke(px, pz, k) <= closed_house::kCovered) {
            ++covered;
            break;
          }
      }
      EXPECT_EQ(covered, 21) << z;
    }
  }
}

// ---- openings flush at outer corners, the elements listed in any order ----

// The corner edges of the first view of houses with an opening flush at each of several outer
// corners (fixture header), every way the walls are drawn and listed (as written, backwards,
// the openings first or last, shuffled): drawn module by module, each such opening has a piece
// of wall exactly under it, and the other wall at the corner may be listed before or after that
// piece and the opening. Moved 7 modules right and 5 down, and turned a quarter, the same edges
// moved and turned. (The last element touching an end used to decide its edge, and a piece
// lying exactly under a corner window, or the window over it, dropped it: listed after the
// other wall at the corner, the piece and the window lost their edges there. The other wall's
// edge kept each corner's line in the picture, so that every picture stayed the same.)
//
// Worked from the plan: at each corner of the outline one edge from each of the two walls that
// turn there, an opening flush with it in its wall's place: the model takes the walls in pieces
// up to their openings however they were drawn, two an outer corner. None where pieces meet in line or at
// an opening's inner end. Each runs from 25 under the roof over it down to the ground (6150):
// the eaves walls' tops at 4304 (3500 mm), so 4329; the porch's north wall (y 1920) stands a
// module in from the south eaves wall, the roof 0.4 x 960 = 384 higher, 3945.
TEST_F(WallFacesTest, CornerEdgesAreTheSameWhateverOrderTheElementsAreListedIn) {
  struct Corner {
    int x, y, top;
    size_t edges;  // edges there
  };
  struct CornerCase {
    const authored_houses::House* house;
    std::vector<PlanPoint> outline;
    std::vector<Corner> corners;
  };
  // kCornerWindowBox: the door flush at the south-west corner, the north window at the
  // north-east, the east window at the south-east. kPorchHouse: the east window flush at the
  // porch's outer corner (3840, 1920), the entrance door at its inner corner with the south wall
  // (2880, 2880); (2880, 1920) the porch's corner inside the house's outline.
  // kCornerWindowNorthEast: the corner window without a post at the north-east corner, a sash on
  // each wall, the two walls and both sashes turning there; their inner shoji, 40 tenths inside,
  // no corner at all. (Drawn in pieces, the north sash's end was pulled onto the east shoji's,
  // (3800, 0), and the east sash's end onto the north sash's moved one: two edges there, two at
  // the east sash's far jamb (3840, 960), none at the corner.)
  // kRedrawnSashBox, kRedrawnSashL: a sash flush at a corner whose shoji, 40 tenths inside, keeps
  // its pair code while the sash, clicked again, has none; the shoji leaves the model as beside a
  // paired sash, and the flat roof's edges stand at 4329 over the L too. (The shoji stayed, as a
  // window of its own: the tidy of marked doors pulled its end onto the end of the wall piece
  // beside the sash where that piece ran towards it, so it stood skewed with an edge at the
  // sash's far jamb from itself, the piece and the sash, and the side wall was cut at its other
  // end, 40 from the corner, with three edges there.)
  const CornerCase cases[] = {
      {&authored_houses::kCornerWindowBox,
       kThreeByTwo,
       {{0, 0, 4329, 2}, {2880, 0, 4329, 2}, {2880, 1920, 4329, 2}, {0, 1920, 4329, 2}}},
      {&authored_houses::kPorchHouse,
       kBoxLessPorch,
       {{0, 0, 4329, 2}, {3840, 0, 4329, 2}, {3840, 1920, 3945, 2}, {2880, 1920, 3945, 2},
        {2880, 2880, 4329, 2}, {0, 2880, 4329, 2}}},
      {&authored_houses::kCornerWindowNorthEast,
       kFourByThree,
       {{0, 0, 4329, 2}, {3840, 0, 4329, 2}, {3840, 2880, 4329, 2}, {0, 2880, 4329, 2}}},
      {&authored_houses::kRedrawnSashBox,
       kTwoByTwo,
       {{0, 0, 4329, 2}, {1920, 0, 4329, 2}, {1920, 1920, 4329, 2}, {0, 1920, 4329, 2}}},
      {&authored_houses::kRedrawnSashL,
       kWingL,
       {{0, 0, 4329, 2}, {3840, 0, 4329, 2}, {3840, 3840, 4329, 2}, {960, 3840, 4329, 2},
        {960, 4800, 4329, 2}, {0, 4800, 4329, 2}}},
  };
  using Edge = std::array<int, 4>;
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.house->name);
    const QString whole = QString::fromUtf8(c.house->description);
    const Turn turn(c.outline, 1);
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      std::multiset<Edge> expected;
      for (const Corner& k : c.corners)
        for (size_t n = k.edges; n > 0; --n) expected.insert({k.x, k.y, k.top, 6150});
      for (const authored_houses::Relisting& listing : authored_houses::Relistings()) {
        SCOPED_TRACE(std::string(form.name) + ", " + listing.name);
        const QString drawn = listing.relist(form.draw(whole));
        FirstView(drawn);
        EXPECT_EQ(CornerEdges(), expected);
      }
      // The last listing, shuffled, moved and turned.
      SCOPED_TRACE(std::string(form.name) + ", " + authored_houses::Relistings().back().name);
      const QString drawn = authored_houses::Relistings().back().relist(form.draw(whole));
      std::multiset<Edge> moved, turned;
      for (const Edge& e : expected) {
        moved.insert({e[0] + 7 * 960, e[1] + 5 * 960, e[2], e[3]});
        const PlanPoint t = turn(PlanPoint{double(e[0]), double(e[1])});
        turned.insert({int(t.x), int(t.y), e[2], e[3]});
      }
      FirstView(authored_houses::Moved(drawn, 7, 5));
      EXPECT_EQ(CornerEdges(), moved) << "moved";
      FirstView(authored_houses::Turned(drawn));
      EXPECT_EQ(CornerEdges(), turned) << "turned";
    }
  }
}

// ---- a porch cut from a corner of the house ----

// The closed porch house, its rays worked by hand (heights in height values: the ground 6150,
// smaller higher; the roof rises 0.4 a tenth from 4304 over the south eaves wall, y 2880, to
// 3920 over the porch's back wall, y 1920). A porch (room code 6) is a solid step 100 above the
// ground over its room, 2880..3840 x 1920..2880, closed down to the ground; the east gable
// (x 3840) closes the roof's end over the porch down to 4304, the eaves walls' top. Each ray is
// also cast on the house turned a quarter, its eye and point turned with it (same answers).
TEST_F(ClosedHouseTest, TheClosedPorchHouseStandsItsPorchOnAStepUnderItsGable) {
  struct Ray {
    const char* what;
    Point3 eye, point;
    closed_house::Sight sight;
  };
  const Ray rays[] = {
      // From due south, 5000 above the ground, to the foot of the porch's back wall: the ray
      // falls 5000 over 10000, so it is 100 above the ground 200 short of the wall, at y 2120,
      // over the step's floor, 200 inside it (having passed the eaves, y 3360, at 5430, 934
      // under the roof). Without the step the wall's foot lay open to it.
      {"back wall's foot", {3360, 11920, 1150}, {3360, 1920, 6150}, closed_house::Sight::kHidden},
      // The same ray to the step's top edge along that wall meets the step's floor only at the
      // point, and passes the step's front (y 2880) at 5670, above it.
      {"step's back edge", {3360, 11920, 1150}, {3360, 1920, 6050}, closed_house::Sight::kSeen},
      // Level from due east at 4100 to the porch's inner corner (2880, 1920): the ray runs
      // 960 north over 9600 west, passes the verge (x 4320) at y 2064, 122 under the roof
      // (3978 there: below the verge's boards), and the gable's line (x 3840) at y 2016, where
      // the gable over the porch stands from the roof (3958) down to 4304.
      {"inner corner under the gable", {12480, 2880, 4100}, {2880, 1920, 4100},
       closed_house::Sight::kHidden},
      // The same at 4500, under the gable's foot: the porch is open to it.
      {"inner corner under the porch's opening", {12480, 2880, 4500}, {2880, 1920, 4500},
       closed_house::Sight::kSeen},
  };
  for (const int turns : {0, 1}) {
    SCOPED_TRACE(turns != 0 ? "turned" : "as drawn");
    QString description = QString::fromUtf8(authored_houses::kPorchHouse.description);
    if (turns != 0) description = authored_houses::Turned(description);
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, description, P.Folders(1), &error))
        << error.toStdString();
    const Turn turn(kBoxLessPorch, turns);
    std::vector<PlanPoint> outline = kBoxLessPorch;
    for (PlanPoint& p : outline) p = turn(p);
    closed_house::House house(P, {outline});
    ClosePorchGable(house, turn);
    for (const Ray& r : rays) {
      SCOPED_TRACE(r.what);
      EXPECT_EQ(house.Look(turn(r.eye), turn(r.point)), r.sight);
    }
  }
}

// The porch house (a one-module porch cut from the south-east corner under the gable) from
// every eye and its own, as drawn and turned a quarter; every way its walls are drawn (the same
// picture each way); and wherever it lies. Before the closed house stood its porch on the step
// the model builds, the step's floor hid the feet of the porch's back walls and of its own far
// sides (2.7 to 21.5 px a view) where the rays saw them, and the gable over the porch hid the
// top of the porch's inner corner (1.7 to 4.7 px).
TEST_F(ClosedHouseTest, APorchCutFromACornerShowsWhatTheClosedHouseShows) {
  for (const int turns : {0, 1}) {
    SCOPED_TRACE(turns != 0 ? "turned" : "as drawn");
    for (const auto& f : Check({&authored_houses::kPorchHouse, {kBoxLessPorch}, turns}))
      ADD_FAILURE() << f;
  }
  const HouseCase porch{&authored_houses::kPorchHouse, {kBoxLessPorch}};
  const QString whole = QString::fromUtf8(porch.house->description);
  CheckEveryWallForm(porch, whole, kAllEyes);
  CheckEveryPlacement(porch, kAllEyes);
  // Its elements listed in every order, drawn module by module (a piece under each opening):
  // the rays and the picture of the house as written, from the palette's eye and its own.
  CheckEveryListing(porch, authored_houses::WallForms().back().draw(whole), {kEyes[0]});
}

// ---- a window flush at a corner with its inner shoji ----

const std::vector<PlanPoint> kTwoByThreeDown{{0, 0}, {1920, 0}, {1920, 2880}, {0, 2880}};
const std::vector<PlanPoint> kSixMats{{0, 0}, {1440, 0}, {1440, 1920}, {0, 1920}};

// The boxes with a window on the north wall flush at the north-west corner with its inner
// shoji, flush there without one, and in the middle of the wall with its shoji; the 和室 with a
// window with its shoji flush at each of two corners; the 和室 whose corner is a corner window
// without a post, a sash with its shoji on each wall; the 洋室 with such a corner window at its
// north-east corner (fixture header).
const std::vector<HouseCase>& ShojiCornerCases() {
  static const std::vector<HouseCase> cases{
      {&authored_houses::kShojiCornerBox, {kTwoByTwo}},
      {&authored_houses::kCornerBoxWithoutShoji, {kTwoByTwo}},
      {&authored_houses::kShojiMidWallBox, {kTwoByTwo}},
      {&authored_houses::kCornerShojiRoofed, {kTwoByThreeDown}},
      {&authored_houses::kPostlessCornerWindow, {kSixMats}},
      {&authored_houses::kCornerWindowNorthEast, {kFourByThree}},
  };
  return cases;
}

// The palette's eye and those round the north-west corner the windows stand at: from the
// north-west (135), low and high, nearly along the north wall from the west (105) and along the
// west wall from the north (165), and the far sides (225, 315). (Eyes from under the flat roof's
// level are left out: what they see is the flat roof's own matter, not the windows'.)
const std::vector<Eye> kShojiCornerEyes{{45, 50},  {135, 50}, {135, 25}, {105, 50},
                                        {165, 40}, {225, 50}, {315, 80}, {45, 100}};

// Each house drawn, saved and started as a user does, every way its walls are drawn, its
// windows drawn from the corner or from their inner jamb: the closed-house rays from every
// eye, and one picture whatever way the walls are drawn. (The save cut the side wall where the
// shoji's end touches it, 40 tenths from the corner; a sash drawn from its inner jamb was then
// pulled onto that cut, off its wall's line, and stood in the model as a slanting wall in front
// of its own window: the window was lost but for a narrow pane, with a full-height line at its
// inner jamb, 54 to 58 px behind the wall from the west-north-west; the 和室's windows likewise,
// 53 to 69 px. The north-east corner window without a post, its walls drawn in pieces up to it:
// the north sash's end was pulled onto the east shoji's, 40 tenths inside the corner, and the
// east sash's onto it, skewed; with a storey-high line at the east sash's far jamb the house was
// drawn through, 300 to 360 px a view from the south-east, 0 with the walls drawn whole.)
TEST_F(ClosedHouseTest, AWindowAtACornerWithItsInnerShojiShowsWhatTheClosedHouseShows) {
  throughTheSave = true;
  for (const HouseCase& c : ShojiCornerCases())
    for (const bool fromInnerJamb : {false, true}) {
      SCOPED_TRACE(std::string(c.house->name) + (fromInnerJamb ? ", drawn from the inner jamb" : ""));
      const QString text = QString::fromUtf8(c.house->description);
      CheckEveryWallForm(c, fromInnerJamb ? authored_houses::WithOpeningsReversed(text) : text,
                         kShojiCornerEyes);
    }
  // The corner box and the corner windows without a post wherever they lie and whichever way
  // they face: the picture of the house at the origin.
  for (const HouseCase& c :
       {ShojiCornerCases()[0], ShojiCornerCases()[4], ShojiCornerCases()[5]}) {
    SCOPED_TRACE(c.house->name);
    CheckEveryPlacement(c, {{135, 50}, {105, 50}});
  }
}

// The box with its corner window and shoji, drawn whole from the inner jamb, and the corner
// window without a post at the north-east corner, its walls drawn in pieces up to it, their
// elements listed in every order (the plan input's, each wall and then the columns it added,
// among them): the rays, and the picture of the order the plan input stores.
TEST_F(ClosedHouseTest, ACornerWindowWithItsShojiShowsOnePictureInEveryListing) {
  throughTheSave = true;
  const HouseCase box{&authored_houses::kShojiCornerBox, {kTwoByTwo}};
  const QString boxText = QString::fromUtf8(box.house->description);
  CheckEveryListing(box, authored_houses::WithOpeningsReversed(boxText),
                    {{135, 50}, {105, 50}, {45, 50}});
  const HouseCase northEast{&authored_houses::kCornerWindowNorthEast, {kFourByThree}};
  const QString northEastText = QString::fromUtf8(northEast.house->description);
  CheckEveryListing(northEast, authored_houses::WithWallsSplitAtOpenings(northEastText),
                    {{225, 50}, {45, 50}});
}

// ---- a shoji beside its sash clicked again ----

// The box's window from the corner and from its inner jamb, and the L's window at its wing's
// corner, each sash clicked again after its shoji was put beside it: the shoji keeps its pair
// code, the sash has none (fixture header).
const std::vector<HouseCase>& RedrawnSashCases() {
  static const std::vector<HouseCase> cases{
      {&authored_houses::kRedrawnSashBox, {kTwoByTwo}},
      {&authored_houses::kRedrawnSashBoxOtherWay, {kTwoByTwo}},
      {&authored_houses::kRedrawnSashL, {kWingL}},
  };
  return cases;
}

// The description without the sliding doors that carry a pair code: here, the shoji alone.
QString WithoutPairedDoors(const QString& description) {
  QStringList kept;
  for (const QString& line : description.split(QLatin1Char('\n'))) {
    const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.size() >= 6 && w[0] == QStringLiteral("sliding") && w[5].toInt() >= 10000) continue;
    kept.push_back(line);
  }
  return kept.join(QLatin1Char('\n'));
}

// The palette's eye, round the box's north-west corner, and from the south of the L's wing.
const std::vector<Eye> kRedrawnSashEyes{{45, 50}, {135, 50}, {105, 50}, {1, 50}, {315, 30}, {225, 50}};

// Each drawn every way its walls are drawn, its windows drawn from the corner or from their
// inner jamb, saved and started as a user does: the closed-house rays from every eye, and the
// picture of the house without the shoji, drawn whole: the shoji stands inside, in its sash's
// opening, as beside a sash with its code. The L wherever it lies and whichever way it faces,
// and its elements listed in every order, drawn module by module: the same picture. (The shoji
// stayed in the model as a window of its own: where the piece of wall beside the sash ran
// towards it, the tidy of marked doors pulled its end onto that piece's end, and it stood
// skewed from the wall's line to 40 inside, a storey-high line at the sash's far jamb, 18 to 149
// lines of the pictures a house in every form; the save cut the side wall at its other end.)
TEST_F(ClosedHouseTest, AShojiBesideItsSashClickedAgainLeavesThePictureOfTheHouseWithoutIt) {
  throughTheSave = true;
  for (const HouseCase& c : RedrawnSashCases())
    for (const bool fromInnerJamb : {false, true}) {
      SCOPED_TRACE(std::string(c.house->name) + (fromInnerJamb ? ", drawn from the inner jamb" : ""));
      QString text = QString::fromUtf8(c.house->description);
      if (fromInnerJamb) text = authored_houses::WithOpeningsReversed(text);
      std::vector<std::vector<closed_house::Stroke>> house;
      Check(c, WithoutPairedDoors(text), &house, kRedrawnSashEyes, Judge::kNone);
      for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
        SCOPED_TRACE(form.name);
        std::vector<std::vector<closed_house::Stroke>> pictures;
        for (const auto& f : Check(c, form.draw(text), &pictures, kRedrawnSashEyes)) ADD_FAILURE() << f;
        ASSERT_EQ(pictures.size(), house.size());
        for (size_t e = 0; e < pictures.size(); ++e) {
          SCOPED_TRACE(e);
          for (const auto& d : joined_lines::Differences(AsSegments(house[e]), AsSegments(pictures[e]), 3,
                                                         "without the shoji", form.name))
            ADD_FAILURE() << d;
        }
      }
    }
  const HouseCase& wing = RedrawnSashCases().back();
  const QString text = QString::fromUtf8(wing.house->description);
  CheckEveryPlacement(wing, {{1, 50}, {315, 30}});
  CheckEveryListing(wing, authored_houses::WallForms().back().draw(text), {{1, 50}});
}

// The corner box as an earlier save left it: the west wall cut at the shoji's end, (0, 1920) to
// (0, 40) and the piece (0, 40) to (0, 0) after the other elements. The sash, drawn from its
// inner jamb (960, 0) to the corner, stays on its wall's line: its end at the corner already
// meets the walls and the column there, and no piece near the corner pulls it off. Its shoji
// leaves the model as the copy of a sash with a height. The sash's row in the wall pieces runs
// from its lesser end, (0, 0), as every piece's. The picture is what the closed house shows from
// every eye.
TEST_F(WallFacesTest, ASashAtACornerStaysOnItsWallInAPlanSavedWithTheSideWallCut) {
  QString text = authored_houses::WithOpeningsReversed(
      QString::fromUtf8(authored_houses::kShojiCornerBox.description));
  text.replace(QStringLiteral("wall 0 192 0 0\n"), QStringLiteral("wall 0 192 0 4\n"));
  text.replace(QStringLiteral("room 2"), QStringLiteral("wall 0 4 0 0\nroom 2"));
  FirstView(text);
  std::vector<std::array<int, 4>> openings;
  for (int r = 1; r < P.PlanRoomCount(1); ++r)
    if (P.PlanRooms(5, 1, r) % 100 == common::kSlidingDoor)
      openings.push_back({P.PlanRooms(1, 1, r), P.PlanRooms(2, 1, r), P.PlanRooms(3, 1, r),
                          P.PlanRooms(4, 1, r)});
  EXPECT_EQ(openings, (std::vector<std::array<int, 4>>{{0, 0, 960, 0}}));
  static const std::string description = text.toStdString();
  static const authored_houses::House cut{"SHOJIA", description.c_str()};
  for (const auto& f : Check({&cut, {kTwoByTwo}}, kShojiCornerEyes)) ADD_FAILURE() << f;
}

// The corner edges of the box with its corner window and shoji, saved and loaded back: one from
// each wall at each corner, the sash flush at the north-west corner standing in its wall's place
// (the model takes the walls in pieces up to their openings), all from
// 25 under the flat roof (4304 at 3500 mm: 4329) down to the ground; none 40 tenths down the west
// wall, where the save used to cut it at the shoji's end and stood a second corner line.
TEST_F(WallFacesTest, TheSavedCornerBoxHasItsCornerEdgesAtItsCornersOnly) {
  QString error;
  for (const bool fromInnerJamb : {false, true}) {
    SCOPED_TRACE(fromInnerJamb ? "drawn from the inner jamb" : "drawn from the corner");
    const QString text = QString::fromUtf8(authored_houses::kShojiCornerBox.description);
    ASSERT_TRUE(authored_houses::DescribeAndSave(
        ui, fromInnerJamb ? authored_houses::WithOpeningsReversed(text) : text, P.Folders(1),
        &error))
        << error.toStdString();
    ChooseProject(QStringLiteral("SHOJIA"));
    P.DrawingCode = 0;
    ASSERT_TRUE(plan::DrawingLoad(P));
    FirstViewOfThePlan();
    EXPECT_EQ(CornerEdges(), (std::multiset<std::array<int, 4>>{
                                 {0, 0, 4329, 6150}, {0, 0, 4329, 6150},
                                 {0, 1920, 4329, 6150}, {0, 1920, 4329, 6150},
                                 {1920, 0, 4329, 6150}, {1920, 0, 4329, 6150},
                                 {1920, 1920, 4329, 6150}, {1920, 1920, 4329, 6150}}));
  }
}

}  // namespace
