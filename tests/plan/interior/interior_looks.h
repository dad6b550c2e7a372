#pragma once
// Looks at a house drawn from its description as the sample writer draws it: the house described,
// saved and loaded, furnished, mode 9 entered, and for each look the viewpoint tool and the
// hidden-line tool run as the user runs them; what each look shows, measured from the eye so that a
// house moved with its eye shows the same numbers, and held against rays from the eye.

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/interior/interior_sight_check.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace interior_looks {

using namespace plan::interior;


// An eye and where it looks, canvas units, on a floor; the eye-height and magnification sliders
// (the palette's start values unless given).
struct Look {
  int floor;
  float x, y, tx, ty;
  int16_t eyeSlider = kEyeSliderStart;
  int16_t magnification = kMagnificationSliderStart;
};

// What one look shows: the hidden-line picture, its x measured from the eye's (so that a house
// moved with its eye shows the same numbers); the model's level lines at the floor and 20 above
// it (the floor line and the skirting) in the view frame's plan, x' also from the eye's, y'; and
// the picture held against rays from the eye.
struct View {
  std::vector<joined_lines::Segment> picture, floorLine, skirting;
  interior_sight::Verdict sight;
  // The picture as far as the canvas shows it.
  std::vector<joined_lines::Segment> shown;
};

// A furniture box on the plan: its corners in tenths, its top and bottom in cm.
struct FurniturePiece {
  int x1, y1, x2, y2;
  int16_t top, bottom;
};

class LooksTest : public shell_test::ShellTest {
 protected:
  // The house `description` draws described, saved and loaded, furnished with `furniture`, and
  // mode 9 entered with the perspective canvas shown, as Views starts.
  void Open(const QString& description, const std::vector<FurniturePiece>& furniture = {}) {
    QString error;
    // Elements the sample writer has no word for ("# element KIND" lines, the words el, element,
    // tri, hanging and waist) are stored as their kinds by a program of their own, over the house
    // described without them.
    const QRegularExpression rows(QStringLiteral("^(el|element|tri|hanging|waist) [^\n]*\n?"),
                                  QRegularExpression::MultilineOption);
    QString plain = description;
    plain.remove(rows);
    EXPECT_TRUE(authored_houses::Describe(P, plain, dir.path() + "/", &error)) << error.toStdString();
    if (description.contains(QStringLiteral("# element")) || plain != description) {
      EXPECT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, description, dir.path() + "/", &error))
          << error.toStdString();
    } else {
      EXPECT_TRUE(authored_houses::SaveHouse(P));
    }
    P.DrawingCode = 0;
    EXPECT_TRUE(plan::DrawingLoad(P));
    for (const FurniturePiece& piece : furniture) {
      const int i = ralvik_test::AddLine(P, 1, 14, piece.x1, piece.y1, piece.x2, piece.y2);
      P.PlanLines(6, 1, i) = piece.top;
      P.PlanLines(7, 1, i) = piece.bottom;
    }
    P.ModuleMm = P.BuildingSettings(10);
    P.DrawingMode = plan::kModeInteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    P.CanvasIsPlan = 0;
  }

  // The viewpoint tool and the hidden-line tool run for the look as the user runs them, on the
  // house Open left.
  void LookAt(const Look& l) {
    const size_t boxes = ui.boxes().size();
    P.InteriorView.Sliders = {l.magnification, l.eyeSlider};
    P.CurrentFloor = static_cast<int16_t>(l.floor);
    P.ClickX(1) = l.x, P.ClickY(1) = l.y;
    P.CursorX = l.tx, P.CursorY = l.ty;
    P.CurrentTool = kViewpoint;
    plan::InteriorPerspectiveView(P);
    P.CurrentTool = kHiddenLines;
    plan::InteriorPerspectiveView(P);
    // An eye standing close in a corner, looking along a wall, brings the wall's picture
    // beyond the picture's numbers: the view is drawn all the same, without an error box.
    EXPECT_EQ(ui.boxes().size(), boxes)
        << "an error box at the eye (" << l.x << ", " << l.y << ") toward (" << l.tx << ", "
        << l.ty << "): " << ui.boxes().back().prompt.toStdString();
  }

  // The views of the house `description` draws, one a look, furnished with `furniture`; the
  // first `judged` of them also held against rays.
  std::vector<View> Views(const QString& description, const std::vector<Look>& looks,
                          size_t judged = 0, const std::vector<FurniturePiece>& furniture = {}) {
    Open(description, furniture);
    std::vector<View> out;
    for (const Look& l : looks) {
      LookAt(l);
      const plan::InteriorViewWork& W = P.InteriorView;
      const double eyeX = W.ViewParams(1, kEyeX);
      View v;
      for (int i = 1; i < W.ViewSettings(1, 1); ++i)
        if (W.PerspSegments(7, i) != 0)
          v.picture.push_back({W.PerspSegments(1, i) - eyeX, double(W.PerspSegments(3, i)),
                               W.PerspSegments(4, i) - eyeX, double(W.PerspSegments(6, i))});
      for (int n = 1; n < W.ModelSegmentCount; ++n) {
        const int16_t z = W.Entities2D(1, 3, n);
        if (z != W.Entities2D(1, 6, n) || (z != kFloorZ && z != kFloorZ - 20)) continue;
        (z == kFloorZ ? v.floorLine : v.skirting)
            .push_back({W.Entities2D(1, 1, n) - eyeX, double(W.Entities2D(1, 2, n)),
                        W.Entities2D(1, 4, n) - eyeX, double(W.Entities2D(1, 5, n))});
      }
      if (out.size() < judged) v.sight = interior_sight::Judge(W).Picture();
      const platform::Surface& canvas = P.FormPSZ().Surface();
      const auto acrossAt = [](double X) { return 10 * X - kPictureCentre; };
      const auto heightAt = [](double Y) { return 10 * Y + kPictureTop; };
      v.shown = joined_lines::Within(v.picture, acrossAt(canvas.ScaleLeft()),
                                     heightAt(canvas.ScaleTop()),
                                     acrossAt(canvas.ScaleLeft() + canvas.ScaleWidth()),
                                     heightAt(canvas.ScaleTop() + canvas.ScaleHeight()));
      out.push_back(v);
    }
    return out;
  }

  // The drawn lines of each look at the house `description` draws.
  std::vector<std::vector<joined_lines::Segment>> Pictures(const QString& description,
                                                           const std::vector<Look>& looks) {
    std::vector<std::vector<joined_lines::Segment>> out;
    for (View& v : Views(description, looks)) {
      EXPECT_GT(v.picture.size(), 10u);
      out.push_back(std::move(v.picture));
    }
    return out;
  }
};

// A look as a trace names it.
inline std::string Where(const Look& l) {
  return (testing::Message() << "eye (" << l.x << ", " << l.y << ") toward (" << l.tx << ", "
                             << l.ty << ")")
      .GetString();
}

// The picture is what rays from the eye see: nothing drawn behind a face over a pixel, no seen
// stretch of a model line left out over the view's own resolution.
inline void HeldByRays(const interior_sight::Verdict& v) {
  EXPECT_LE(v.drawnHidden.length, 10) << "drawn over hidden " << v.drawnHidden.where;
  EXPECT_LE(v.drawnStray.length, 3) << "drawn over no line " << v.drawnStray.where;
  EXPECT_LE(v.seenDropped.length, 20) << "seen, not drawn " << v.seenDropped.where;
}

// The same lines as the walls drawn whole and listed as written show, within `tolerance`.
inline void SameAsDrawn(const std::vector<joined_lines::Segment>& asDrawn,
                 const std::vector<joined_lines::Segment>& then, double tolerance = 3) {
  for (const auto& d : joined_lines::Differences(asDrawn, then, tolerance,
                                                 "only walls whole as drawn", "only this"))
    ADD_FAILURE() << d;
}

// The picture's lines in the order of their values, each from its lesser end.
inline std::vector<std::tuple<double, double, double, double>> Lines(
    const std::vector<joined_lines::Segment>& picture) {
  std::vector<std::tuple<double, double, double, double>> out;
  for (const joined_lines::Segment& s : picture)
    out.push_back(std::min(std::tuple{s.x1, s.y1, s.x2, s.y2}, std::tuple{s.x2, s.y2, s.x1, s.y1}));
  std::sort(out.begin(), out.end());
  return out;
}

// The look at the house moved by Moved(), and turned by Turned(): (x, y) to (depth - y, x).
inline Look MovedLook(const Look& l, int right, int down) {
  const float dx = float(authored_houses::kModuleUnits * right);
  const float dy = float(authored_houses::kModuleUnits * down);
  return {l.floor, l.x + dx, l.y + dy, l.tx + dx, l.ty + dy, l.eyeSlider, l.magnification};
}
inline Look TurnedLook(const Look& l, double depth) {
  return {l.floor, float(depth - l.y), l.x, float(depth - l.ty), l.tx, l.eyeSlider, l.magnification};
}

}  // namespace interior_looks
