#pragma once
// The bird's-eye hidden-line picture of a floor, started as the mode starts it, from eye points
// the palette's sliders set, held against rays from the eye (birds_eye_ray_check.h) and, pieces
// on one line joined, against the picture of another form of the same house.

#include <QDir>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/birds_eye/birds_eye_view_work.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/birds_eye/birds_eye_ray_check.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace birds_eye_test {

using namespace plan;

struct Eye {
  int x, y;    // plan point, tenths
  int height;  // the 視点高 slider's position, 50 (lowest) to 100
  int magnification = 50;  // the 倍率 slider's position, 1 to 100 (50: M = 30)
};

// Where a drawing is put on the canvas: `right` and `down` whole modules (96 canvas units, 960
// tenths) further right and down (negative: left, up), or turned a quarter about the ground
// floor's largest wall y (`depth`, tenths): (x, y) to (depth - y, x).
struct WhereDrawn {
  const char* name;
  int right, down;
  bool turned;
};
// The description put there.
inline QString PutThere(const QString& text, const WhereDrawn& at) {
  return at.turned ? authored_houses::Turned(text) : authored_houses::Moved(text, at.right, at.down);
}
// An eye put there with the house.
inline Eye EyeThere(const Eye& e, const WhereDrawn& at, int depth) {
  return at.turned ? Eye{depth - e.y, e.x, e.height, e.magnification}
                   : Eye{e.x + 960 * at.right, e.y + 960 * at.down, e.height, e.magnification};
}
// A piece of the picture from there taken back to where the house was first drawn.
inline PictureSegment BackFromThere(const PictureSegment& s, const WhereDrawn& at, int depth) {
  const double dx = 960.0 * at.right, dy = 960.0 * at.down;
  return at.turned ? PictureSegment{s.y1, depth - s.x1, s.y2, depth - s.x2}
                   : PictureSegment{s.x1 - dx, s.y1 - dy, s.x2 - dx, s.y2 - dy};
}

class BirdsEyeVisibility : public shell_test::ShellTest {
 protected:
  // When set, changes the faces the check holds the picture against (each as its corners in
  // space) before it takes them: a part of the house the check models as it stands rather than
  // as the view's model stands it.
  std::function<void(std::vector<std::vector<Point3>>&)> standing;

  // The model of the current floor built as the mode's start builds it.
  void StartView() {
    P.DrawingMode = kModeBirdsEye;
    BirdsEyeNew(P);
    ASSERT_EQ(P.DrawingCode, 3);
    P.CurrentTool = kBirdsEyeFirstView;
    BirdsEyeView(P);
  }
  void StartViewOfFloor() {
    BirdsEyeModelBuild(P);
    ASSERT_EQ(P.DrawingCode, 3);
    P.CurrentTool = kBirdsEyeFirstView;
    BirdsEyeView(P);
  }
  // A floor of our own on floor 1, shown as the mode's start shows it.
  void StartAuthored() {
    P.CurrentFloor = 1;
    P.DrawingMode = kModeBirdsEye;
    ShowPerspectiveCanvas(P);
    P.FormTnew();
    StartViewOfFloor();
  }
  // A furniture box drawn with the box tool: corners in tenths, top and bottom in cm.
  void AddBox(int x1, int y1, int x2, int y2, int topCm, int bottomCm = 0) {
    const int i = ralvik_test::AddLine(P, 1, 14, x1, y1, x2, y2);
    P.PlanLines(6, 1, i) = static_cast<int16_t>(topCm);
    P.PlanLines(7, 1, i) = static_cast<int16_t>(bottomCm);
  }
  // The house described (its "# element" lines as the kinds they carry) and saved as a user
  // saves it, floor 1 shown as the mode's start shows it: the plan loaded afresh.
  void ShowSaved(const QString& text) {
    QString error;
    ASSERT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, text, P.Folders(1), &error))
        << error.toStdString();
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
    ChooseProject(text.section('\n', 0, 0).section(' ', 1, 1));
    P.CurrentFloor = 1;
    StartView();
  }
  // The house described into the plan tables and floor 1 shown from them as they stand, as the
  // user drew it (the save's clean-up, which cuts walls where columns and other walls meet
  // them, not run).
  void ShowAsDrawn(const QString& text) {
    // A copy: the description starts the program afresh, the plan's folder with it.
    const QString folder = P.Folders(1);
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, text, folder, &error)) << error.toStdString();
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
    StartAuthored();
  }

  // The highest level of each model face standing in the vertical plane through the plan line
  // from a to b (all four corners within 1 of it) and covering plan point p along it.
  std::vector<int> FacesOver(int ax, int ay, int bx, int by, int px, int py) const {
    const double length = std::hypot(bx - ax, by - ay);
    const auto off = [&](double x, double y) {
      return std::abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length;
    };
    const auto along = [&](double x, double y) { return ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length; };
    std::vector<int> out;
    for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
      bool inPlane = true;
      double lo = 1e9, hi = -1e9;
      int top = 1 << 20;
      for (int j = 1; j <= P.RoofTileLines(1, 1, f); ++j) {
        const double x = P.RoofLines(f, 1, j), y = P.RoofLines(f, 3, j);
        inPlane = inPlane && off(x, y) < 1;
        lo = std::min(lo, along(x, y)), hi = std::max(hi, along(x, y));
        top = std::min(top, int(P.RoofLines(f, 2, j)));
      }
      const double t = along(px, py);
      if (inPlane && lo < t && t < hi) out.push_back(top);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // The level edges of the model at `level` within 40 of the plan line from a to b, along it,
  // as the stretch along it they cover, joined where they meet (within 1).
  std::vector<std::pair<int, int>> LevelEdgesAlong(int ax, int ay, int bx, int by, int level) const {
    const double length = std::hypot(bx - ax, by - ay);
    const auto off = [&](double x, double y) {
      return std::abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length;
    };
    const auto along = [&](double x, double y) { return ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length; };
    std::vector<std::pair<double, double>> spans;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return double(P.Entities2D(1, k, r)); };
      if (e(2) != level || e(5) != level) continue;
      if (off(e(1), e(3)) > 40 || off(e(4), e(6)) > 40) continue;
      const double a = along(e(1), e(3)), b = along(e(4), e(6));
      spans.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& [a, b] : spans) {
      if (!joined.empty() && a <= joined.back().second + 1) {
        joined.back().second = std::max(joined.back().second, int(std::lround(b)));
        continue;
      }
      joined.push_back({int(std::lround(a)), int(std::lround(b))});
    }
    return joined;
  }

  // The plan points of the model's vertical edges from the floor line up to level `top` (the
  // storey's top), sorted.
  std::vector<std::array<int, 2>> StoreyHighVerticals(int top) const {
    std::vector<std::array<int, 2>> out;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return int(P.Entities2D(1, k, r)); };
      if (e(1) == e(4) && e(3) == e(6) && std::min(e(2), e(5)) == top && std::max(e(2), e(5)) == 0)
        out.push_back({e(1), e(3)});
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  bool OpenSample(int floor) {
    if (!ChooseSampleProject()) return false;
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
    P.CurrentFloor = static_cast<int16_t>(floor);
    StartView();
    return true;
  }

  // The view from `eye` with `tool`, the palette's sliders set to the eye's.
  void LookFrom(const Eye& eye, int16_t tool) {
    FormTnew& palette = P.FormTnew();
    palette.Slider1[0]->setValue(eye.magnification);
    palette.Slider1[1]->setValue(eye.height);
    P.ViewSettings(1, 3) = static_cast<int16_t>(eye.x);
    P.ViewSettings(1, 4) = static_cast<int16_t>(eye.y);
    P.CurrentTool = tool;
    BirdsEyeView(P);
  }

  // A check of the view from `eye` as the palette defines it (eye level, magnification and the
  // picture plane), with no faces or lines yet.
  RayCheck CheckOfView(const Eye& eye) {
    const int m = std::clamp(static_cast<int>(std::lround(0.6 * P.FormTnew().SliderValue(0))), 1, 60);
    const double eyeLevel = 2514 - 50 * eye.height;
    const double plane = eyeLevel + (5000 - eyeLevel) * m / 50;
    return RayCheck(eye.x, eye.y, eyeLevel, plane);
  }

  // How much of the model line a-b (plan x, level, plan y) the picture draws, and its length,
  // in picture tenths.
  std::pair<double, double> DrawnAlong(const Eye& eye, std::array<double, 3> a,
                                       std::array<double, 3> b) {
    const RayCheck check = CheckOfView(eye);
    const PicturePoint pa = check.Picture({a[0], 5000 + a[1], a[2]});
    const PicturePoint pb = check.Picture({b[0], 5000 + b[1], b[2]});
    const double dx = pb.x - pa.x, dy = pb.y - pa.y, length = std::hypot(dx, dy);
    std::vector<std::pair<double, double>> spans;
    for (const PictureSegment& s : Drawn()) {
      const auto off = [&](double x, double y) {
        return std::abs((x - pa.x) * dy - (y - pa.y) * dx) / length;
      };
      if (off(s.x1, s.y1) > 1.5 || off(s.x2, s.y2) > 1.5) continue;
      double u1 = ((s.x1 - pa.x) * dx + (s.y1 - pa.y) * dy) / length;
      double u2 = ((s.x2 - pa.x) * dx + (s.y2 - pa.y) * dy) / length;
      if (u1 > u2) std::swap(u1, u2);
      spans.push_back({std::max(0.0, u1), std::min(length, u2)});
    }
    std::sort(spans.begin(), spans.end());
    double drawn = 0, reached = 0;
    for (const auto& [from, to] : spans) {
      if (to <= reached) continue;
      drawn += to - std::max(from, reached);
      reached = to;
    }
    return {drawn, length};
  }

  // The model's vertical edges at plan point (x, y) (within a tenth and a half), as the levels
  // of their upper and lower ends, sorted.
  std::vector<std::pair<int, int>> VerticalsAt(double x, double y) const {
    std::vector<std::pair<int, int>> out;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return int(P.Entities2D(1, k, r)); };
      if (e(1) != e(4) || e(3) != e(6) || e(2) == e(5)) continue;
      if (std::abs(e(1) - x) > 1.5 || std::abs(e(3) - y) > 1.5) continue;
      out.push_back({std::min(e(2), e(5)), std::max(e(2), e(5))});
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // The hidden-line picture from `eye` and the check's failures.
  std::vector<RayFailure> HiddenLines(const Eye& eye, const char* shot = nullptr) {
    LookFrom(eye, kBirdsEyeHiddenLines);
    RayCheck check = CheckOfView(eye);
    const BirdsEyeViewWork& V = P.BirdsEye;
    std::vector<std::vector<Point3>> faces;
    for (int f = 1; f < V.F; ++f) {
      std::vector<Point3> corners;
      for (int j = 1; j <= P.RoofTileLines(1, 1, f); ++j)
        corners.push_back({double(P.RoofLines(f, 1, j)), P.RoofLines(f, 2, j) + 5000.0,
                           double(P.RoofLines(f, 3, j))});
      faces.push_back(corners);
    }
    if (standing) standing(faces);
    for (const std::vector<Point3>& corners : faces)
      if (corners.size() >= 3) check.AddFace(corners);
    for (int n = 1; n < P.ViewSettings(1, 1); ++n) {
      auto e = [&](int k) { return double(P.Entities2D(1, k, n)); };
      if (P.Entities2D(1, 7, n) == 0) continue;
      check.AddLine({e(1), e(2) + 5000, e(3)}, {e(4), e(5) + 5000, e(6)});
    }
    AddFurnitureLines(check);
    const std::vector<PictureSegment> drawn = Drawn();
    std::vector<RayFailure> failures = check.Check(drawn);
    if (shot) Shoot(shot, check, drawn, failures);
    return failures;
  }

  // The pieces the hidden-line picture draws.
  std::vector<PictureSegment> Drawn() const {
    std::vector<PictureSegment> drawn;
    const auto& S = P.BirdsEye.PerspSegments;
    for (int i = 1; i < P.LineCount; ++i)
      if (S(7, i) != 0) drawn.push_back({double(S(1, i)), double(S(3, i)), double(S(4, i)),
                                         double(S(6, i))});
    return drawn;
  }
  // The same where the canvas shows them: moved by the view's move of the picture onto the
  // canvas (birds_eye_placement_test.cpp holds it).
  std::vector<PictureSegment> Placed() const {
    std::vector<PictureSegment> placed = Drawn();
    const double x = P.BirdsEye.PictureShiftX, y = P.BirdsEye.PictureShiftY;
    for (PictureSegment& s : placed) s = {s.x1 + x, s.y1 + y, s.x2 + x, s.y2 + y};
    return placed;
  }

  // A furniture box of the floor as twelve edges in space: its plan corners and the heights of
  // its top and bottom (fields 6 and 7, in 10 mm, 960 levels a module as every height).
  void AddFurnitureLines(RayCheck& check) {
    const int floor = P.CurrentFloor;
    const double perCm = 9600.0 / P.ModuleMm;
    for (int r = 1; r < P.PlanLineCount(1, floor); ++r) {
      auto f = [&](int k) { return double(P.PlanLines(k, floor, r)); };
      const int kind = P.PlanLines(5, floor, r);
      if (kind != 14 && kind != 16) continue;
      const double top = 5000 - perCm * f(6), bottom = 5000 - perCm * f(7);
      const double xs[2] = {f(1), f(3)}, ys[2] = {f(2), f(4)};
      for (double v : {top, bottom}) {
        check.AddLine({xs[0], v, ys[0]}, {xs[1], v, ys[0]});
        check.AddLine({xs[0], v, ys[1]}, {xs[1], v, ys[1]});
        check.AddLine({xs[0], v, ys[0]}, {xs[0], v, ys[1]});
        check.AddLine({xs[1], v, ys[0]}, {xs[1], v, ys[1]});
      }
      for (double x : xs)
        for (double y : ys) check.AddLine({x, top, y}, {x, bottom, y});
    }
  }

  // With RALVIK_MODEL_SHOTS naming a folder: the picture four times the canvas's size, the
  // faces in grey, the drawn pieces in black, what is drawn behind a face in red and what is
  // left out in blue.
  void Shoot(const char* name, const RayCheck& check, const std::vector<PictureSegment>& drawn,
             const std::vector<RayFailure>& failures) {
    const QByteArray folder = qgetenv("RALVIK_MODEL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const PictureSegment& s : drawn) {
      x0 = std::min({x0, s.x1, s.x2}), x1 = std::max({x1, s.x1, s.x2});
      y0 = std::min({y0, s.y1, s.y2}), y1 = std::max({y1, s.y1, s.y2});
    }
    if (x0 > x1) return;
    const double k = 0.4;
    QImage image(int((x1 - x0) * k) + 40, int((y1 - y0) * k) + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    auto at = [&](double x, double y) { return QPointF((x - x0) * k + 20, (y - y0) * k + 20); };
    painter.setPen(QColor(200, 200, 200));
    for (size_t f = 0; f < check.Faces(); ++f) {
      const auto& poly = check.FacePicture(f);
      for (size_t j = 0; j < poly.size(); ++j) {
        const auto& a = poly[j];
        const auto& b = poly[(j + 1) % poly.size()];
        painter.drawLine(at(a.x, a.y), at(b.x, b.y));
      }
    }
    painter.setPen(Qt::black);
    for (const PictureSegment& s : drawn) painter.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
    for (const RayFailure& f : failures) {
      painter.setPen(QPen(f.drawnBehind ? Qt::red : Qt::blue, 3));
      painter.drawLine(at(f.where.x1, f.where.y1), at(f.where.x2, f.where.y2));
    }
    painter.end();
    image.save(QString::fromLocal8Bit(folder) + "/birds_eye_rays_" + name + ".png");
  }

  void ExpectRight(const std::vector<Eye>& eyes, const std::string& name) {
    for (const Eye& e : eyes) {
      std::string label = name + "_" + std::to_string(e.x) + "_" + std::to_string(e.y) + "_" +
                          std::to_string(e.height);
      if (e.magnification != 50) label += "_m" + std::to_string(e.magnification);
      SCOPED_TRACE(label);
      const std::vector<RayFailure> failures = HiddenLines(e, label.c_str());
      std::string told;
      for (size_t k = 0; k < failures.size() && k < 12; ++k) told += "\n  " + failures[k].what;
      EXPECT_TRUE(failures.empty()) << failures.size() << " failures:" << told;
    }
  }

  // The picture now drawn held to `reference`, pieces on one line joined, within `tolerance`
  // picture tenths of each other: each difference a failure, told with the two labels.
  void ExpectPictureAs(const std::vector<PictureSegment>& reference, double tolerance, const char* onlyFirst,
                       const char* onlyNow) const {
    std::vector<joined_lines::Segment> a, b;
    for (const PictureSegment& s : reference) a.push_back({s.x1, s.y1, s.x2, s.y2});
    for (const PictureSegment& s : Drawn()) b.push_back({s.x1, s.y1, s.x2, s.y2});
    for (const auto& d : joined_lines::Differences(a, b, tolerance, onlyFirst, onlyNow)) ADD_FAILURE() << d;
  }

  // The hidden-line picture from each eye of `eyes`, placed by `place`: what rays on the view's
  // own faces see, and, taken back by `back` to where the first picture stood, the picture
  // `reference` holds for that eye (the first one given becomes it), pieces on one line joined,
  // within `tolerance` picture tenths of each other.
  void ExpectOnePicture(
      const std::vector<Eye>& eyes, const std::string& label,
      std::vector<std::vector<PictureSegment>>& reference,
      const std::function<Eye(const Eye&)>& place = [](const Eye& e) { return e; },
      const std::function<PictureSegment(const PictureSegment&)>& back =
          [](const PictureSegment& s) { return s; },
      double tolerance = 3) {
    auto segments = [](const std::vector<PictureSegment>& drawn) {
      std::vector<joined_lines::Segment> out;
      for (const PictureSegment& s : drawn) out.push_back({s.x1, s.y1, s.x2, s.y2});
      return out;
    };
    for (size_t e = 0; e < eyes.size(); ++e) {
      const Eye eye = place(eyes[e]);
      SCOPED_TRACE(std::to_string(eye.x) + ", " + std::to_string(eye.y) + " at " +
                   std::to_string(eye.height));
      const std::string shot = label + "_" + std::to_string(eye.x) + "_" +
                               std::to_string(eye.y) + "_" + std::to_string(eye.height);
      const std::vector<RayFailure> failures = HiddenLines(eye, shot.c_str());
      for (size_t k = 0; k < failures.size() && k < 12; ++k) ADD_FAILURE() << failures[k].what;
      std::vector<PictureSegment> picture = Drawn();
      for (PictureSegment& s : picture) s = back(s);
      if (reference.size() <= e) {
        reference.push_back(picture);
        continue;
      }
      for (const auto& d : joined_lines::Differences(segments(reference[e]), segments(picture),
                                                     tolerance, "only in the first picture",
                                                     label.c_str()))
        ADD_FAILURE() << d;
    }
  }
};

// Each eye point at the 視点高 slider's lowest, two middle and highest positions.
inline std::vector<Eye> EyesAround(const std::vector<std::array<int, 2>>& points) {
  std::vector<Eye> eyes;
  for (const auto& p : points)
    for (int h : {50, 60, 75, 100}) eyes.push_back({p[0], p[1], h});
  return eyes;
}

}  // namespace birds_eye_test
