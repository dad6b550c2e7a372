#pragma once
// The exterior perspective of an authored house held against the closed house's own edges
// (house_edges_check.h) and against what the closed house hides (closed_house_check.h): the
// drawing saved as a user saves it, placed where a test asks (moved whole modules, or turned a
// quarter), its closed house placed with it, and the picture from each eye after the hidden
// lines.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSlider>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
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
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/plan/perspective/closed_house_check.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/perspective/house_edges_check.h"
#include "tests/plan/perspective/house_outlines.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace house_edges_test {

using closed_house::PlanPoint;
using closed_house::Point3;
using closed_house::Stroke;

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
inline const WhereDrawn kWhereDrawn[] = {{"left of and above the origin", -6, -5, false},
                                         {"lower right", 7, 5, false},
                                         {"turned a quarter", 0, 0, true}};
inline const WhereDrawn kAtTheOrigin{"at the origin", 0, 0, false};

// The closed house of a drawing as drawn at the origin: its floors' outlines (tenths) and the
// faces closing it besides; or (`traced`) each floor's outline traced from the plan as loaded
// (house_outlines.h), wherever it was drawn, and its verandas closed by their parapets.
struct ClosedAtOrigin {
  std::vector<std::vector<PlanPoint>> floors;
  std::vector<std::vector<Point3>> faces;
  bool traced = false;
};

inline std::vector<PlanPoint> Box(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

// The picture's strokes in the order of their values, each from its lesser end: two pictures that
// draw the same strokes compare equal whatever order the view drew them in.
using OrderedPicture = std::vector<std::array<double, 4>>;
inline OrderedPicture StrokesInOrder(const std::vector<Stroke>& picture) {
  OrderedPicture out;
  for (const Stroke& s : picture)
    out.push_back(std::min(std::array<double, 4>{s.x1, s.z1, s.x2, s.z2},
                           std::array<double, 4>{s.x2, s.z2, s.x1, s.z1}));
  std::sort(out.begin(), out.end());
  return out;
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
    if (closed.traced) floors = house_outlines::FloorOutlines(P);
    house = std::make_unique<closed_house::House>(P, floors);
    if (closed.traced) {
      house->AddVerandaParapets(P);
      for (const auto& face : house_outlines::StepFaces(P, *house)) house->AddFace(face);
      for (const auto& face : house_outlines::PartWallFaces(P, *house)) house->AddFace(face);
      for (const auto& face : house_outlines::FreePostFaces(P, *house)) house->AddFace(face);
    }
    // The wall lines lie on the soffits' inner edge, kSoffitDepth under the roof: a ray under
    // the overhang is judged by the faces below that depth.
    house->SetBoardDepth(house_edges::kSoffitDepth - 5);
    for (std::vector<Point3> face : closed.faces) {
      for (Point3& p : face) place(p.x, p.y);
      house->AddFace(face);
    }
    edges = house_edges::OwnEdges(*house, house->Level(1));
    if (closed.traced)
      for (const auto& e : house_outlines::BandEdges(P, *house)) edges.push_back(e);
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

  // The picture from `eye` (turned with the drawing) after the hidden lines, with the roof's tile
  // lines or (tileLines false) without them.
  std::vector<Stroke> Look(const Eye& eye) {
    model.Restore(P);
    P.FormGnew().Slider1[0]->setValue((eye.angle + turn - 1) % 360 + 1);
    P.FormGnew().Slider1[2]->setValue(eye.height);
    P.FormGnew().Slider1[3]->setValue(eye.distance);
    P.CurrentTool = plan::kExteriorFirstView;
    plan::ExteriorPerspectiveView(P);
    ui.Answer(tileLines ? platform::MsgResult::Yes : platform::MsgResult::No,
              QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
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
    const auto missing = house_edges::MissingEdges(*house, camera, edges, drawn, pixel);
    Shoot(eye, drawn, missing);
    for (const auto& m : missing) {
      std::snprintf(line, sizeof line, "eye %d:%d:%d: %s left out, %.0f tenths at (%.0f, %.0f)",
                    eye.angle, eye.height, eye.distance, m.what.c_str(), m.tenths, m.where.x1,
                    m.where.z1);
      out.push_back(line);
    }
    if (!behind) return out;
    closed_house::ViewCheck check(*house, camera, pixel);
    check.SetModel(P);
    for (const auto& f : check.Judge({}, drawn)) {
      std::snprintf(line, sizeof line,
                    "eye %d:%d:%d: drawn behind the house, %.1f px at (%.0f, %.0f)", eye.angle,
                    eye.height, eye.distance, f.pixels, f.where.x1, f.where.z1);
      out.push_back(line);
    }
    return out;
  }

  // With RALVIK_INPUT_SHOTS set to a folder, the picture from `eye` (black) and the edges it
  // leaves out (red), the picture filling the image, as <project>_<angle>_<height>_<distance>.png.
  void Shoot(const Eye& eye, const std::vector<Stroke>& drawn,
             const std::vector<house_edges::Missing>& missing) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty() || drawn.empty()) return;
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    for (const Stroke& k : drawn) {
      left = std::min({left, k.x1, k.x2}), right = std::max({right, k.x1, k.x2});
      top = std::min({top, k.z1, k.z2}), bottom = std::max({bottom, k.z1, k.z2});
    }
    const double size = std::max(right - left, (bottom - top) * 1.5) * 1.1;
    const double middleX = (left + right) / 2, middleZ = (top + bottom) / 2;
    platform::PixelSurface s(1500, 1000);
    s.Cls();
    s.Scale(middleX - size / 2, middleZ - size / 3, middleX + size / 2, middleZ + size / 3);
    auto line = [&](const Stroke& k, int32_t colour) { s.Line(k.x1, k.z1, k.x2, k.z2, colour); };
    for (const Stroke& k : drawn) line(k, platform::QBColor(0));
    s.SetDrawWidth(3);
    for (const auto& m : missing) line(m.where, platform::QBColor(12));
    s.SetDrawWidth(1);
    s.Image().save(QStringLiteral("%1/%2_%3_%4_%5.png")
                       .arg(QString::fromLocal8Bit(folder), P.ProjectName)
                       .arg(eye.angle)
                       .arg(eye.height)
                       .arg(eye.distance));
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

  // The pictures of the drawing last opened from `eyes`, each in the order of its strokes; with
  // `judge`, every one held to the closed house (Wrong), what it gets wrong a failure.
  std::vector<OrderedPicture> Pictures(const std::vector<Eye>& eyes, bool judge = false) {
    std::vector<OrderedPicture> out;
    for (const Eye& eye : eyes) {
      const std::vector<Stroke> drawn = Look(eye);
      if (judge)
        for (const std::string& wrong : Wrong(eye, drawn)) ADD_FAILURE() << wrong;
      out.push_back(StrokesInOrder(drawn));
    }
    return out;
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
  bool tileLines = true;
};

}  // namespace house_edges_test
