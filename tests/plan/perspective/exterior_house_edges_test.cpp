// The exterior perspective draws the edges the house has: the corner above a lower roof (an upper
// floor over a lean-to, an L's wing flush with the main block under a lower roof, two lean-tos
// meeting at the upper floor's corner), the line where a gable wall meets the soffit of a verge
// clicked nearer the wall or further out than the eaves, the line under a lean-to's verge up to
// the upper floor's corner drawn without a room, the foundation band's foot under a 腰壁 counter in
// an outer wall, and a bay window with a room drawn in it (the house wall closed across the bay's
// mouth). Each picture is held against the closed house's own edges seen by exact rays
// (house_edges_check.h: a check that draws its own lines, so that it sees a line the model never
// builds) and against what the closed house hides (closed_house_check.h); every way the walls are
// drawn, moved left of and above the origin and to the lower right, and turned a quarter.
#include <QSlider>
#include <QString>
#include <cstdio>
#include <memory>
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
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/exterior_edge_houses.h"
#include "tests/fixtures/roof_corner_houses.h"
#include "tests/plan/perspective/closed_house_check.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/perspective/house_edges_check.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace house_edges_test {
namespace {

using closed_house::PlanPoint;
using closed_house::Point3;
using closed_house::Stroke;
using platform::MsgResult;

// An eye: the palette's angle (360 from the south, 90 from the west), height and distance.
struct Eye {
  int angle, height, distance;
};

// Where a drawing is put: moved whole modules, or turned a quarter about the ground floor
// (authored_houses::Turned; the eye turned with it).
struct WhereDrawn {
  const char* name;
  int right, down;
  bool turned;
};
const WhereDrawn kWhereDrawn[] = {{"left of and above the origin", -6, -5, false},
                                  {"lower right", 7, 5, false},
                                  {"turned a quarter", 0, 0, true}};
const WhereDrawn kAtTheOrigin{"at the origin", 0, 0, false};

// The closed house of a drawing as drawn at the origin: its floors' outlines (tenths) and the
// faces closing it besides.
struct ClosedAtOrigin {
  std::vector<std::vector<PlanPoint>> floors;
  std::vector<std::vector<Point3>> faces;
};

std::vector<PlanPoint> Box(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

class HouseEdgesTest : public shell_test::ShellTest {
 protected:
  // The drawing `text` placed `at`, saved as a user saves it (its "# element" lines as their
  // kinds) and loaded again; its closed house from `closed` placed the same way; the model built.
  void Open(const QString& text, const WhereDrawn& at, const ClosedAtOrigin& closed) {
    const QString placed =
        at.turned ? authored_houses::Turned(text) : authored_houses::Moved(text, at.right, at.down);
    const double depth = authored_houses::TurnDepth(text) * 10;  // tenths
    const auto place = [&](double& x, double& y) {
      if (at.turned) {
        const double turnedX = depth - y;
        y = x;
        x = turnedX;
      } else {
        x += 960.0 * at.right;
        y += 960.0 * at.down;
      }
    };
    QString error;
    ASSERT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, placed, P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(placed.section(QStringLiteral("project "), 1).section('\n', 0, 0).trimmed());
    P.DrawingCode = 0;
    ASSERT_TRUE(plan::DrawingLoad(P));
    P.ModuleMm = P.BuildingSettings(10);
    std::vector<std::vector<PlanPoint>> floors = closed.floors;
    for (auto& outline : floors)
      for (PlanPoint& p : outline) place(p.x, p.y);
    house = std::make_unique<closed_house::House>(P, floors);
    // The wall lines lie on the soffits' inner edge, kSoffitDepth under the roof: a ray under
    // the overhang is judged by the faces below that depth.
    house->SetBoardDepth(house_edges::kSoffitDepth - 5);
    for (std::vector<Point3> face : closed.faces) {
      for (Point3& p : face) place(p.x, p.y);
      house->AddFace(face);
    }
    edges = house_edges::OwnEdges(
        *house, 6150 - double(P.BuildingSettings(1)) * 960 / P.ModuleMm);
    turn = at.turned ? 90 : 0;
    exterior_test::StartExteriorView(P);
    if (HasFatalFailure()) return;
    model = exterior_test::ModelTables::Take(P);
  }

  std::vector<Stroke> Strokes() {
    std::vector<Stroke> out;
    for (const auto& r : exterior_test::ProjectedRows(P))
      if (r[6] != 0) out.push_back({double(r[0]), double(r[2]), double(r[3]), double(r[5])});
    return out;
  }

  // The picture from `eye` (turned with the drawing) after the hidden lines.
  std::vector<Stroke> Look(const Eye& eye) {
    model.Restore(P);
    P.FormGnew().Slider1[0]->setValue((eye.angle + turn - 1) % 360 + 1);
    P.FormGnew().Slider1[2]->setValue(eye.height);
    P.FormGnew().Slider1[3]->setValue(eye.distance);
    P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(P);
    ui.Answer(MsgResult::Yes, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
    P.CurrentTool = plan::kExteriorHiddenLines;
    plan::ExteriorPerspectiveView(P);
    return Strokes();
  }

  // What the last picture (`drawn`, from `eye`) gets wrong against the closed house: the house's
  // own edges in sight it leaves out, and (with `behind`) what it draws that the house hides.
  std::vector<std::string> Wrong(const Eye& eye, const std::vector<Stroke>& drawn,
                                 bool behind = true) {
    const platform::Surface& canvas = P.FormPSZ().Surface();
    const double pixel = 10 * canvas.ScaleWidth() / canvas.PixelWidth();
    const closed_house::Camera camera = closed_house::Camera::Of(P.ExteriorView.view);
    std::vector<std::string> out;
    char line[240];
    for (const auto& m : house_edges::MissingEdges(*house, camera, edges, drawn, pixel)) {
      std::snprintf(line, sizeof line, "eye %d:%d:%d: %s left out, %.0f tenths at (%.0f, %.0f)",
                    eye.angle, eye.height, eye.distance, m.what.c_str(), m.tenths, m.where.x1,
                    m.where.z1);
      out.push_back(line);
    }
    if (!behind) return out;
    closed_house::ViewCheck check(*house, camera, pixel);
    check.SetModel(P);
    for (const auto& f : check.Judge({}, drawn)) {
      std::snprintf(line, sizeof line, "eye %d:%d:%d: drawn behind the house, %.1f px at (%.0f, %.0f)",
                    eye.angle, eye.height, eye.distance, f.pixels, f.where.x1, f.where.z1);
      out.push_back(line);
    }
    return out;
  }

  // `text` every way a newcomer draws its walls at the origin, and drawn whole in every other
  // place: every picture from `eyes` leaves out none of the house's edges in sight and (with
  // `behind`) draws nothing the closed house hides.
  void ExpectEveryEdge(const QString& text, const ClosedAtOrigin& closed,
                       const std::vector<Eye>& eyes, bool behind = true) {
    std::vector<std::pair<std::string, std::pair<QString, WhereDrawn>>> drawings;
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      drawings.push_back({std::string("walls ") + form.name, {form.draw(text), kAtTheOrigin}});
    for (const WhereDrawn& at : kWhereDrawn) drawings.push_back({at.name, {text, at}});
    for (const auto& [what, drawing] : drawings) {
      SCOPED_TRACE(what);
      Open(drawing.first, drawing.second, closed);
      for (const Eye& eye : eyes)
        for (const std::string& wrong : Wrong(eye, Look(eye), behind)) ADD_FAILURE() << wrong;
    }
  }

  // The corner edges (attribute 101) of the model at plan point (x, y) after a first view: their
  // top and foot.
  std::vector<std::array<int, 2>> CornersAt(int x, int y) {
    return exterior_test::CornerEdgesAt(P, x, y);
  }

  std::unique_ptr<closed_house::House> house;
  std::vector<house_edges::Edge> edges;
  exterior_test::ModelTables model;
  int turn = 0;
};

// ---------------------------------------------------------------------------------------------
// The corner above a lower roof.

// Heights: 6150 - h x 960 / 1820 for h mm above the ground; the ground floor's girders at 3000
// (its walls' top 4304), the upper floor's at 6000 (2721); a roof meets its girder height over
// its eaves wall.
//
// kUpperOverLeanTo: the upper floor's south-east corner (2880, 0) stands from the lean-to's top
// (3536) up to 25 under the gable over it (2721 at its eaves wall: 2746), as its two walls end
// there; below the lean-to's top the floors' south walls lie in one plane and no line stands.
// (The edge ran from the upper floor's floor, 4304, up to the lean-to's top only, whatever roof
// the lean-to's top edge, passing through the corner, was taken for.) The north-east corner
// (2880, 3360) the same. Without the upper room the corner columns stay in the model, and their
// faces drew the edge; with it nothing did: 462 to 497 tenths of each corner missing.
//
// kFlushWingL: the east wall (x 3840) runs whole from the main block's north wall to the wing's
// south wall; its top steps at the main block's south wall (y 1920) from the main gable (4304
// over the main block's eaves walls, 4329 25 under it) down to the wing's roof (girder 2400,
// 4620 over the wing's eaves walls): the main block rises above the wing's roof there, and its
// south-east corner stands from 4620 up to 4329. (Nothing was drawn there: 126 to 226 tenths.)
//
// kPlainLeanToCorner: the ground floor's south wall (y 4800) under the south lean-to (falling
// from 3872 at y 3840 to 4412 at y 5040: 4304 over the wall) and, east of x 4800, under the east
// lean-to (3872 at x 4800): the house under the east lean-to rises above the south one there, an
// edge from 4304 up to 3897 (81 to 254 tenths missing).
TEST_F(HouseEdgesTest, TheCornerAboveALowerRoofIsDrawn) {
  const ClosedAtOrigin upper{{Box(0, 0, 4800, 3360), Box(0, 0, 2880, 3360)}, {}};
  const ClosedAtOrigin wing{
      {{{0, 0}, {3840, 0}, {3840, 3840}, {1920, 3840}, {1920, 1920}, {0, 1920}}}, {}};
  // The plain corner is closed under the east lean-to's top edge where it runs on past the upper
  // wall's end, over the south lean-to's verge (exterior_roof_corners_test.cpp).
  const ClosedAtOrigin twoLeanTos{
      {Box(0, 0, 5760, 4800), Box(0, 0, 4800, 3840)},
      {{Point3{4800, 3840, 3872}, Point3{4800, 5040, 4412}, Point3{4800, 5040, 3872}}}};
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kUpperOverLeanTo.description), upper,
                  {{45, 25, 70}, {135, 25, 70}, {20, 15, 60}, {160, 15, 60}});
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kFlushWingL.description), wing,
                  {{270, 15, 50}, {200, 60, 100}, {315, 20, 60}, {360, 15, 50}});
  ExpectEveryEdge(QString::fromUtf8(roof_corner_houses::kPlainLeanToCorner.description),
                  twoLeanTos,
                  {{45, 25, 70}, {20, 15, 60}, {315, 25, 70}, {300, 15, 60}, {340, 20, 60}});

  // The edges by hand.
  Open(QString::fromUtf8(exterior_edge_houses::kUpperOverLeanTo.description), kAtTheOrigin,
       upper);
  Look({45, 25, 70});
  EXPECT_EQ(CornersAt(2880, 0), (std::vector<std::array<int, 2>>{{2746, 3536}, {2746, 3536}}));
  EXPECT_EQ(CornersAt(2880, 3360),
            (std::vector<std::array<int, 2>>{{2746, 3536}, {2746, 3536}}));
  Open(QString::fromUtf8(exterior_edge_houses::kFlushWingL.description), kAtTheOrigin, wing);
  Look({270, 15, 50});
  EXPECT_EQ(CornersAt(3840, 1920), (std::vector<std::array<int, 2>>{{4329, 4620}}));
  Open(QString::fromUtf8(roof_corner_houses::kPlainLeanToCorner.description), kAtTheOrigin,
       twoLeanTos);
  Look({45, 25, 70});
  EXPECT_EQ(CornersAt(4800, 4800), (std::vector<std::array<int, 2>>{{3897, 4304}}));
}

// ---------------------------------------------------------------------------------------------
// The lines under the roof's edges, and the foundation's foot.

// A verge clicked 24 out under eaves 48 out (the gable walls x 0 and 4800, the verges at -240
// and 5040; 747 tenths of the line where each gable wall meets the verge's soffit were missing,
// the line standing 240 inside the house), and one clicked 48 out under eaves 24 out (the line
// stood 240 out in the air): each wall line runs on its gable wall. kUpperOverLeanTo without the
// upper room: the line under the lean-to's verge on the ground floor's south wall runs from the
// upper floor's corner (x 2880) to the lean-to's eaves wall (it started one overhang, 480, east
// of the corner: 215 to 230 tenths missing).
TEST_F(HouseEdgesTest, TheWallLineUnderAVergeRunsAlongTheWallUnderIt) {
  const ClosedAtOrigin box{{Box(0, 0, 4800, 2880)}, {}};
  const std::vector<Eye> round{{45, 20, 60}, {135, 20, 60}, {225, 20, 60}, {315, 20, 60}};
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kShortVergeGable.description), box,
                  round);
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kLongVergeGable.description), box,
                  round);
  ExpectEveryEdge(exterior_edge_houses::UpperOverLeanToWithoutUpperRoom(),
                  {{Box(0, 0, 4800, 3360), Box(0, 0, 2880, 3360)}, {}},
                  {{45, 25, 70}, {135, 25, 70}, {20, 15, 60}, {160, 15, 60}});
}

// kCounterBox: the foundation band's foot (the ground line, 6150) runs on under the counter
// (x 1920..2880 in the south wall y 2880), as its top (the floor level, 5886) does: 491 to 764
// tenths of it were missing, however the wall was drawn. (The counter is open over its 腰壁, which
// the closed house is not: only the edges left out are looked at.)
TEST_F(HouseEdgesTest, TheFoundationRunsOnUnderACounterInAnOuterWall) {
  ExpectEveryEdge(QString::fromUtf8(exterior_edge_houses::kCounterBox.description),
                  {{Box(0, 0, 4800, 2880)}, {}},
                  {{360, 15, 50}, {20, 35, 100}, {30, 10, 40}, {330, 10, 40}, {45, 20, 60},
                   {315, 20, 60}},
                  false);
}

// ---------------------------------------------------------------------------------------------
// A bay window with a room drawn in it.

// The bay boxes (exterior_edge_houses::BayBox) on one floor and on the upper floor of two, the
// front whole and in pieces, with the 出窓 room, a 洋室 drawn in the bay and no room: every picture
// from the eyes over the bay's side is that of the bay without a room, draws nothing the house
// closed across the mouth hides and leaves out none of its edges. With a room drawn in the bay
// the house wall stood open across the mouth from the ground (or the upper floor) to the eaves:
// plumb lines at the mouth's ends, no foundation band across it, the far wall seen through the
// hole (998 to 2859 tenths drawn that the closed house hides), the bay's top board gone.
TEST_F(HouseEdgesTest, ABaysRoomLeavesTheHouseWallClosedAcrossItsMouth) {
  const std::vector<Eye> eyes{{270, 15, 50}, {300, 20, 60}, {240, 30, 70}, {330, 25, 60},
                              {250, 45, 40}};
  for (const int floors : {1, 2}) {
    const ClosedAtOrigin closed{
        std::vector<std::vector<PlanPoint>>(size_t(floors), Box(0, 0, 2880, 1920)), {}};
    for (const bool whole : {true, false}) {
      for (const WhereDrawn& at : {kAtTheOrigin, kWhereDrawn[0], kWhereDrawn[1], kWhereDrawn[2]}) {
        SCOPED_TRACE(std::to_string(floors) + " floors, front " + (whole ? "whole" : "in pieces") +
                     ", " + at.name);
        std::vector<std::vector<Stroke>> without;
        for (const int room : {0, 19, 3}) {
          SCOPED_TRACE("room " + std::to_string(room));
          Open(exterior_edge_houses::BayBox(floors, floors, whole, room), at, closed);
          for (size_t e = 0; e < eyes.size(); ++e) {
            const std::vector<Stroke> drawn = Look(eyes[e]);
            for (const std::string& wrong : Wrong(eyes[e], drawn)) ADD_FAILURE() << wrong;
            if (room == 0) {
              without.push_back(drawn);
              continue;
            }
            std::vector<joined_lines::Segment> a, b;
            for (const Stroke& k : without[e]) a.push_back({k.x1, k.z1, k.x2, k.z2});
            for (const Stroke& k : drawn) b.push_back({k.x1, k.z1, k.x2, k.z2});
            for (const auto& d : joined_lines::Differences(a, b, 3, "no room", "a room in the bay"))
              ADD_FAILURE() << "eye " << eyes[e].angle << ":" << eyes[e].height << ": " << d;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace house_edges_test
