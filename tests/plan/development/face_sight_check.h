#pragma once
// A judge of a development face's hidden-line pass that owes nothing to the pass: the face
// model (segments and hiding panels with their depths) as the face build left it, and the
// view's straight rays along the depth. A point of a segment is hidden when a panel covers it
// well inside the panel's outline and lies clearly in front of it; it is seen when no panel comes
// near doing so. The pass is right when nothing it keeps lies hidden and every seen stretch of
// a segment is kept.

#include <cmath>
#include <vector>

#include "plan/development/development_build.h"
#include "tests/support/sight_runs.h"

namespace face_sight {

using sight::Point2;  // a point of the face: x across, z down, in tenths

// A point is hidden by a panel lying more than `depth` tenths in front of it, the point more
// than `inside` tenths within the panel's outline; it is seen when every panel lies more than
// `inside` away from it, behind it, or has it in its plane (within `plane`). The pass itself
// decides depth to 13 tenths.
struct Margins {
  double depth = 15, inside = 3, plane = 2;
};

// The longest run, in tenths, of a kept row over hidden points, of a kept row over no segment
// of the model, and of a seen segment not kept; where each ends.
struct Verdict {
  sight::Worst keptHidden, keptStray, seenDropped;
};

class Judge {
 public:
  // The model: rows 1 … FaceSegmentCount − 1 and panels 1 … PanelCount − 1 before the pass.
  explicit Judge(const plan::DevelopmentBuild& B, Margins m = {}) : m_(m) {
    segments_ = Rows(B);
    for (int p = 1; p < B.PanelCount; ++p) {
      Panel panel;
      std::vector<double> depths;
      for (int v = 1; v <= B.PanelInfo(1, p); ++v) {
        panel.outline.push_back({double(B.PanelX(p, v)), double(B.PanelZ(p, v))});
        depths.push_back(B.PanelY(p, v));
      }
      const size_t n = panel.outline.size();
      if (n < 3) continue;
      // Newell's normal: its depth component is the panel's area on the face.
      for (size_t i = 0; i < n; ++i) {
        const Point2 a = panel.outline[i], b = panel.outline[(i + 1) % n];
        const double ya = depths[i], yb = depths[(i + 1) % n];
        panel.nx += (ya - yb) * (a.z + b.z);
        panel.ny += (a.z - b.z) * (a.x + b.x);
        panel.nz += (a.x - b.x) * (ya + yb);
      }
      if (std::fabs(panel.ny) < 1e-9) continue;  // seen edge-on: it covers nothing
      panel.at = {panel.outline[0].x, depths[0], panel.outline[0].z};
      panels_.push_back(panel);
    }
  }

  // The pass's result: the rows kept in B after it.
  Verdict Face(const plan::DevelopmentBuild& B) const {
    const std::vector<Row> kept = Rows(B);
    Verdict v;
    for (const Row& k : kept) {
      double hidden = 0, stray = 0;
      sight::Walk(k.a, k.b, [&](Point2 s, double step) {
        bool any = false, visible = false;
        for (const Row& seg : segments_) {
          if (sight::Distance(seg.a, seg.b, s) > kOnLine) continue;
          any = true;
          if (Classify(s, seg.DepthAt(s)) != Sight::kHidden) {
            visible = true;
            break;
          }
        }
        sight::Run(hidden, v.keptHidden, any && !visible, step, k.a, k.b, s);
        sight::Run(stray, v.keptStray, !any, step, k.a, k.b, s);
      });
    }
    for (const Row& seg : segments_) {
      double dropped = 0;
      sight::Walk(seg.a, seg.b, [&](Point2 s, double step) {
        bool kept_ = false;
        for (const Row& k : kept) kept_ = kept_ || sight::Distance(k.a, k.b, s) <= kOnLine;
        const bool seen = Classify(s, seg.DepthAt(s)) == Sight::kSeen;
        sight::Run(dropped, v.seenDropped, seen && !kept_, step, seg.a, seg.b, s);
      });
    }
    return v;
  }

 private:
  enum class Sight { kSeen, kHidden, kUnsure };
  // A segment row: its ends on the face and their depths.
  struct Row {
    Point2 a, b;
    double ya = 0, yb = 0;
    double DepthAt(Point2 s) const { return ya + sight::Along(a, b, s) * (yb - ya); }
  };
  struct Panel {
    std::vector<Point2> outline;
    double nx = 0, ny = 0, nz = 0;
    struct {
      double x, y, z;
    } at;  // a corner
    double DepthAt(Point2 s) const { return at.y - (nx * (s.x - at.x) + nz * (s.z - at.z)) / ny; }
  };

  static std::vector<Row> Rows(const plan::DevelopmentBuild& B) {
    std::vector<Row> rows;
    for (int s = 1; s < B.FaceSegmentCount; ++s) {
      if (B.FaceSegments(7, s) == 0) continue;
      auto at = [&](int f) { return double(B.FaceSegments(f, s)); };
      rows.push_back({{at(1), at(3)}, {at(4), at(6)}, at(2), at(5)});
    }
    return rows;
  }

  Sight Classify(Point2 s, double depth) const {
    bool unsure = false;
    for (const Panel& panel : panels_) {
      const double inside = sight::InsideBy(panel.outline, s);
      if (inside < -m_.inside) continue;
      const double before = depth - panel.DepthAt(s);  // how far the panel lies in front
      if (before <= m_.plane) continue;
      if (before > m_.depth && inside > m_.inside) return Sight::kHidden;
      unsure = true;
    }
    return unsure ? Sight::kUnsure : Sight::kSeen;
  }

  // A row passes through a point of the face within this.
  static constexpr double kOnLine = 1.5;
  Margins m_;
  std::vector<Row> segments_;
  std::vector<Panel> panels_;
};

}  // namespace face_sight
