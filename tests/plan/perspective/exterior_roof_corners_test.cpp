// The exterior perspective where roofs meet below the house beside them and from low eyes: the
// far eaves' boards behind the roof, the triangle under a lean-to's top edge that runs on past
// the upper floor's corner over the other lean-to's verge, and a house whose steep upper roof
// stands far above its lean-tos. Each picture is held against rays the test casts itself: on the
// house closed up to its roofs (closed_house_check.h), and, where the closed house cannot tell
// (under the boards and soffits, which it leaves out), on the model's own faces.
#include <QSlider>
#include <QString>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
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
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/roof_corner_houses.h"
#include "tests/plan/perspective/closed_house_check.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace roof_corners_test {

using closed_house::PlanPoint;
using closed_house::Point3;
using platform::MsgResult;

// An eye: the palette's angle, height and distance (0: the palette's own start).
struct Eye {
  int angle, height, distance;
};

std::vector<closed_house::Stroke> DrawnStrokes(plan::PlanProgram& P) {
  std::vector<closed_house::Stroke> out;
  for (const auto& r : exterior_test::ProjectedRows(P))
    if (r[6] != 0) out.push_back({double(r[0]), double(r[2]), double(r[3]), double(r[5])});
  return out;
}

class RoofCornersTest : public shell_test::ShellTest {
 protected:
  // The house `description` draws, its model built and its exterior view open, as the view's
  // start leaves them; `house` (when given) the closed house built from its plan first.
  void OpenView(const QString& description) {
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, description, P.Folders(1), &error))
        << error.toStdString();
    P.ModuleMm = P.BuildingSettings(10);
  }
  void BuildModel() {
    exterior_test::StartExteriorView(P);
    if (HasFatalFailure()) return;
    model = exterior_test::ModelTables::Take(P);
    start = P.FormGnew().Slider1[3]->value();
  }
  // The first view and the hidden lines from one eye: the model lines, and the drawn pieces.
  void Look(const Eye& eye, std::vector<closed_house::Stroke>& wire,
            std::vector<closed_house::Stroke>& drawn, MsgResult tiles = MsgResult::Yes) {
    model.Restore(P);
    P.FormGnew().Slider1[0]->setValue(eye.angle);
    P.FormGnew().Slider1[2]->setValue(eye.height);
    P.FormGnew().Slider1[3]->setValue(eye.distance != 0 ? eye.distance : start);
    P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(P);
    wire = DrawnStrokes(P);
    ui.Answer(tiles, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
    P.CurrentTool = plan::kExteriorHiddenLines;
    plan::ExteriorPerspectiveView(P);
    drawn = DrawnStrokes(P);
  }
  // What the judge finds wrong in the picture of `eye` (the closed house when `house` is given,
  // else the model's own faces), described; only the pieces drawn from behind when `behindOnly`.
  std::vector<std::string> Findings(const Eye& eye, const closed_house::House* house,
                                    bool behindOnly = false) {
    std::vector<closed_house::Stroke> wire, drawn;
    Look(eye, wire, drawn);
    return Judged(eye, wire, drawn, house, behindOnly);
  }
  // The same for the picture of `eye` the last Look drew.
  std::vector<std::string> Judged(const Eye& eye, const std::vector<closed_house::Stroke>& wire,
                                  const std::vector<closed_house::Stroke>& drawn,
                                  const closed_house::House* house, bool behindOnly = false) {
    const platform::Surface& canvas = P.FormPSZ().Surface();
    const double pixel = 10 * canvas.ScaleWidth() / canvas.PixelWidth();
    const closed_house::Camera camera = closed_house::Camera::Of(P.ExteriorView.view);
    closed_house::ViewCheck check = house != nullptr
                                        ? closed_house::ViewCheck(*house, camera, pixel)
                                        : closed_house::ViewCheck(closed_house::ModelFacesJudge(P), camera, pixel);
    check.SetModel(P);
    std::vector<std::string> out;
    // Pieces drawn from behind are found on the drawn strokes alone.
    for (const auto& f : check.Judge(behindOnly ? std::vector<closed_house::Stroke>{} : wire, drawn)) {
      char line[200];
      std::snprintf(line, sizeof line, "eye %d:%d:%d (%s): %s %.1f px at (%.0f, %.0f)-(%.0f, %.0f)",
                    eye.angle, eye.height, eye.distance, house != nullptr ? "closed house" : "own faces",
                    f.what.c_str(), f.pixels, f.where.x1, f.where.z1, f.where.x2, f.where.z2);
      out.push_back(line);
    }
    return out;
  }

  exterior_test::ModelTables model;
  int start = 0;
};

// ---------------------------------------------------------------------------------------------
// The far eaves from low eyes.

// Low eyes all round (heights 15 and 25, the palette's distance), and the two that showed the
// long gable box's north fascia past its roof at the east end (340:20:60 and 330:15:60).
std::vector<Eye> LowEyes() {
  std::vector<Eye> eyes{{340, 20, 60}, {330, 15, 60}, {60, 15, 50}};
  for (int angle = 30; angle <= 360; angle += 60)
    for (const int height : {15, 25}) eyes.push_back({angle + height - 20, height, 0});
  return eyes;
}

// The lower line of a fascia on the far side of a house, seen from a low eye past the end of
// the roof, lies a few tenths beyond the soffit's plane: its rays pass through the soffit (the
// model's own faces hide it) however near the projected plane its ends come. The plain gable
// box, the L-house and the two-floor lean-to houses, from low eyes all round:
// nothing drawn that the model's own faces hide, and nothing drawn behind the closed house or
// dropped where it leaves the line in sight. (From some eyes the line showed 6 to 19 px past the
// roof, from the same eye turned a half not.)
TEST_F(RoofCornersTest, TheFarEavesBoardsStayBehindTheRoofFromLowEyes) {
  const std::vector<PlanPoint> longBox{{0, 0}, {7680, 0}, {7680, 3840}, {0, 3840}};
  struct Case {
    const authored_houses::House* house;
    std::vector<std::vector<PlanPoint>> floors;  // for the closed house; none: own faces only
  };
  const Case cases[] = {
      {&roof_corner_houses::kLongGableBox, {longBox}},
      {&authored_houses::kLHouse, {}},
      {&authored_houses::kLeanTo, {}},
      {&authored_houses::kHipLeanTo, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.house->name);
    OpenView(QString::fromUtf8(c.house->description));
    std::unique_ptr<closed_house::House> closed;
    if (!c.floors.empty()) closed = std::make_unique<closed_house::House>(P, c.floors);
    BuildModel();
    for (const Eye& eye : LowEyes()) {
      std::vector<closed_house::Stroke> wire, drawn;
      Look(eye, wire, drawn);
      for (const auto& f : Judged(eye, wire, drawn, nullptr, true)) ADD_FAILURE() << f;
      if (closed != nullptr)
        for (const auto& f : Judged(eye, wire, drawn, closed.get())) ADD_FAILURE() << f;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The plain lean-to corner.

// The plain corner's triangle (fixture header), tenths: under the east lean-to's top edge along
// x 4800 from the upper wall's end y 3840 to its verge y 5040, level at 6150 - 3500 x 960 / 1820
// - 0.45 x 960 = 3872 (its girder line 4304 at the eaves wall x 5760 less the rise over 960),
// down to the south lean-to's verge, falling from 3872 at y 3840 by 0.45 x 1200 to 4412.
const std::array<Point3, 3> kCornerTriangle{Point3{4800, 3840, 3872}, Point3{4800, 5040, 4412},
                                            Point3{4800, 5040, 3872}};
const std::vector<PlanPoint> kCornerGround{{0, 0}, {5760, 0}, {5760, 4800}, {0, 4800}};
const std::vector<PlanPoint> kCornerUpper{{0, 0}, {4800, 0}, {4800, 3840}, {0, 3840}};

// The eyes that look at the corner (from the west low and high, from the south-west and
// south-east, low from the south-west-ish as the house with lean-tos on three sides was seen) and
// one high from the other side.
const Eye kCornerEyes[] = {{90, 35, 60}, {90, 25, 50}, {45, 50, 0}, {60, 15, 50},
                           {10, 40, 0},  {315, 80, 0}, {225, 25, 0}};

// How the east lean-to's top edge is classed along its stretch past the upper wall's end: as the
// roof plan stores it today (one wall abutment from y -240 to 5040), or cut at the wall's end with
// the stretch beyond it a ridge or a verge.
enum class EdgeKind { kAsStored, kRidgePast, kVergePast };

// The roof line of the east lean-to's top edge cut at the upper wall's end (y 3840), the stretch
// past it classed `kind`.
void CutTheEdgeAtTheWallsEnd(plan::PlanProgram& P, int kind) {
  auto& R = P.RoofLines;
  for (int k = 1; k < P.RoofCounts(1, 1, 1); ++k) {
    if (R(1, 1, k) != 4800 || R(1, 4, k) != 4800 || R(1, 5, k) != 5040 || R(1, 2, k) != -240)
      continue;
    const int n = P.RoofCounts(1, 1, 1);
    for (int f = 1; f <= R.UBound(2); ++f) R(1, f, n) = R(1, f, k);
    R(1, 5, k) = 3840;
    R(1, 2, n) = 3840;
    R(1, 7, n) = static_cast<int16_t>(R(1, 7, k) / 100 * 100 + kind);
    P.RoofCounts(1, 1, 1) = static_cast<int16_t>(n + 1);
    return;
  }
  ADD_FAILURE() << "no top edge at x 4800";
}

// Whether the model has a face with these corners, in any order.
bool HasFace(const plan::PlanProgram& P, const std::vector<Point3>& corners) {
  for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
    if (P.PlanElementCount(1, f) != int(corners.size())) continue;
    size_t found = 0;
    for (const Point3& c : corners)
      for (int k = 1; k <= P.PlanElementCount(1, f); ++k)
        if (P.PlanElements(1, f, k) == c.x && P.PlanElements(2, f, k) == c.y &&
            P.PlanElements(3, f, k) == c.z) {
          ++found;
          break;
        }
    if (found == corners.size()) return true;
  }
  return false;
}

// Two lean-tos meeting at the upper floor's corner without a hip: the triangle under the east
// lean-to's top edge, past the upper wall's end, over the south lean-to's verge, is closed by a
// face of the model, whatever the stretch is classed; seen from the eyes round the corner the
// picture is that of the house closed there (the closed house has the triangle), as drawn and
// turned a quarter. (Through the open triangle the ground floor's south wall top under the east
// lean-to showed, 8.5 px from 90:25:50.) With the corner hipped, no such face: the hip closes it.
TEST_F(RoofCornersTest, ThePlainLeanToCornerIsClosedUnderTheEdgeRunningOnPastTheWall) {
  for (const int turns : {0, 1}) {
    // A quarter turn about D = 480 (the ground floor's largest y): (x, y) -> (4800 - y, x).
    const auto turned = [turns](Point3 p) {
      return turns == 0 ? p : Point3{4800 - p.y, p.x, p.z};
    };
    const auto turnedPlan = [turns](std::vector<PlanPoint> outline) {
      if (turns != 0)
        for (PlanPoint& p : outline) p = {4800 - p.y, p.x};
      return outline;
    };
    for (const EdgeKind kind : {EdgeKind::kAsStored, EdgeKind::kRidgePast, EdgeKind::kVergePast}) {
      if (turns != 0 && kind != EdgeKind::kAsStored) continue;
      SCOPED_TRACE(std::to_string(turns) + " turns, kind " + std::to_string(int(kind)));
      QString description = QString::fromUtf8(roof_corner_houses::kPlainLeanToCorner.description);
      if (turns != 0) description = authored_houses::Turned(description);
      OpenView(description);
      if (kind != EdgeKind::kAsStored)
        CutTheEdgeAtTheWallsEnd(P, kind == EdgeKind::kRidgePast ? common::kRidge : common::kVerge);
      closed_house::House closed(P, {turnedPlan(kCornerGround), turnedPlan(kCornerUpper)});
      closed.AddFace({turned(kCornerTriangle[0]), turned(kCornerTriangle[1]),
                      turned(kCornerTriangle[2])});
      BuildModel();
      for (const Eye& e : kCornerEyes) {
        const Eye eye{(e.angle + 90 * turns - 1) % 360 + 1, e.height, e.distance};
        for (const auto& f : Findings(eye, &closed)) ADD_FAILURE() << f;
      }
      EXPECT_TRUE(HasFace(P, {turned(kCornerTriangle[0]), turned(kCornerTriangle[1]),
                              turned(kCornerTriangle[2])}));
    }
  }
  OpenView(QString::fromUtf8(roof_corner_houses::kHippedLeanToCorner.description));
  closed_house::House closed(P, {kCornerGround, kCornerUpper});
  BuildModel();
  for (const Eye& eye : kCornerEyes)
    for (const auto& f : Findings(eye, &closed)) ADD_FAILURE() << f;
  EXPECT_FALSE(HasFace(P, {kCornerTriangle[0], kCornerTriangle[1], kCornerTriangle[2]}));
}

// ---------------------------------------------------------------------------------------------
// The steep two-lean-to house.

// Two floors, a lean-to on each side of the upper floor, under an upper roof whose plane stands
// thousands of tenths above the ground over the lean-tos' far ends: every view of the exterior
// perspective (the first view, the hidden lines with and without the tile lines), from eyes all
// round, every way its walls are drawn, shows its picture and no box (the faces closing the
// house over the lean-tos found no roof over the house beside them there, and every view ended
// in run-time error 9); the house is closed over the lean-tos' tops, nothing drawn that the
// model's own faces hide.
//   Closed (2000 mm modules: 960 tenths a module; origin -640 -441 on the canvas): over the
//   south lean-to's top along the upper wall (y 288 on the canvas, -1530 tenths), beside the
//   ground floor's room (x 0 to 192, -6400 to -4480), from the lean-to's top, 6150 - 3500 x 960
//   / 2000 = 4470 at its wall (y -570) less 960 at 10 寸, 3510, up to 30 under the upper roof,
//   which rises 10 寸 east from 6150 - 6500 x 960 / 2000 = 3030 at its wall line (x -9280):
//   3030 - 2880 + 30 = 180 at x -6400, 3030 - 4800 + 30 = -1740 at x -4480.
TEST_F(RoofCornersTest, TheSteepTwoLeanToHouseIsDrawnInEveryView) {
  const QString whole = QString::fromUtf8(roof_corner_houses::kSteepTwoLeanTos.description);
  const Eye eyes[] = {{45, 50, 50}, {200, 25, 0}, {300, 80, 0}};
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    OpenView(form.draw(whole));
    BuildModel();
    for (const Eye& eye : eyes) {
      SCOPED_TRACE(eye.angle);
      std::vector<closed_house::Stroke> wire, drawn;
      for (const MsgResult tiles : {MsgResult::No, MsgResult::Yes}) {
        Look(eye, wire, drawn, tiles);
        EXPECT_GT(wire.size(), 100u);
        EXPECT_GT(drawn.size(), 50u);
        EXPECT_LT(drawn.size(), wire.size() * 2);
      }
      for (const auto& f : Judged(eye, wire, drawn, nullptr, true)) ADD_FAILURE() << f;
    }
    EXPECT_TRUE(HasFace(P, {{-6400, -1530, 180}, {-4480, -1530, -1740}, {-4480, -1530, 3510},
                            {-6400, -1530, 3510}}));
  }
}

}  // namespace roof_corners_test
