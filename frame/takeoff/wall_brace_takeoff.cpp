// The wall-brace stage: the brace marks of the plan, each on its wall, by section and by
// stock length. Marks that lie on no wall are marked in the plan table (never saved).
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_run.h"
#include "frame/takeoff/wall_braces.h"

namespace frame {

namespace {

// Serves three tests: how far a point may lie off its wall, how far it must keep from the wall's
// ends, and how little a wall may run in x to be taken as upright.
constexpr int kBraceTolerance = 20;
constexpr int kBraceLine = 8;
constexpr int kSymbolBrace = 999;
constexpr int kAlongX = 10000;
constexpr double kFarthest = 1920;
// The length a plain brace keeps when no wall is found for it; it gives a 3 m piece.
constexpr double kNoWallLength = 480;
// Below this a wall's sine or cosine is taken as 0: the brace's value cannot be measured.
constexpr double kLeastDivisor = 1e-4;

bool Between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

}  // namespace

// A nearly upright wall is tested by x alone, which also keeps the slope's division away from 0.
// For other walls the line's y at px is compared with py: on a wall from (0, 0) to (400, 100) the
// line is at 50 for px 200, so py 60 lies on it and py 75 does not.
bool PointOnWall(const WallLine& w, int px, int py) {
  if (std::abs(w.x2 - w.x1) <= kBraceTolerance) {
    return std::abs(w.x2 - px) <= kBraceTolerance && std::abs(w.y1 - py) > kBraceTolerance &&
           std::abs(w.y2 - py) > kBraceTolerance && Between(py, w.y1, w.y2);
  }
  const float y = static_cast<float>(w.y1) + static_cast<float>(w.y2 - w.y1) / static_cast<float>(w.x2 - w.x1) *
                                                 static_cast<float>(px - w.x1);
  return std::fabs(y - static_cast<float>(py)) <= kBraceTolerance && std::abs(w.x1 - px) > kBraceTolerance &&
         std::abs(w.x2 - px) > kBraceTolerance && Between(px, w.x1, w.x2);
}

double SnapBraceRatio(double r) {
  if (r < 0.25) return 0;
  if (r < 0.75) return 0.5;
  if (r < 1.25) return 1;
  if (r < 1.75) return 1.5;
  if (r < 2.25) return 2;
  if (r < 2.75) return 2.5;
  return r;
}

int BraceSectionClass(double r) {
  if (r >= 2.5) return 4;
  if (r >= 2) return 3;
  if (r >= 1.5) return 2;
  if (r > 0) return 1;
  return 0;
}

// The value is a length along one axis; dividing it by the wall's cosine or sine turns it into a
// length along the wall, and dividing by W gives its ratio to the wall. For a wall from (0, 0) to
// (200, 0) and value 10300, 300 / 200 gives 1.5, so class 2, and row 2 as 200 is above 100.
SymbolBrace ClassifySymbolBrace(const WallLine& w, int16_t value, double pi) {
  SymbolBrace b;
  const double dx = w.x2 - w.x1, dy = w.y2 - w.y1;
  b.W = std::sqrt(dx * dx + dy * dy);
  if (b.W == 0) return b;
  const double theta = std::abs(w.x2 - w.x1) <= kBraceTolerance ? pi / 2 : std::atan(dy / dx);
  const bool alongX = value >= kAlongX;
  const double divisor = alongX ? std::fabs(std::cos(theta)) : std::fabs(std::sin(theta));
  // The cosine of pi / 2 comes out slightly off 0 in floating point, so a test for exactly 0 would
  // let it through. The class stays 0 here and the caller counts nothing.
  if (divisor < kLeastDivisor) return b;
  const double v = alongX ? value - kAlongX : value;
  const double r = SnapBraceRatio(common::Int(v / b.W / divisor * 10) / 10);
  b.sectionClass = BraceSectionClass(r);
  b.row = b.W > 100 ? 2 : 1;
  return b;
}

void WallBraceTakeoff(TakeoffRun& R) {
  FrameProgram& P = R.P;
  // Indexed by row (1 or 2) and section class (1 to 4); index 0 is unused in both.
  int16_t classCounts[3][5] = {};
  int16_t plain3 = 0, plain4 = 0;
  const auto wallOf = [&](int f, int i) {
    return WallLine{P.PlanElements(1, f, i), P.PlanElements(2, f, i), P.PlanElements(3, f, i), P.PlanElements(4, f, i)};
  };
  const auto isWall = [&](int f, int i) { return P.PlanElements(5, f, i) % 100 == 1; };
  for (P.CurrentFloor = 1; P.CurrentFloor <= R.FloorCount; ++P.CurrentFloor) {
    const int f = P.CurrentFloor;
    // The stored counts are one above the last used index, for walls and lines alike.
    const int walls = P.PlanElementCount(1, f) - 1;
    for (int n = 1; n <= P.PlanLineCount(1, f) - 1; ++n) {
      if (P.PlanLines(5, f, n) != kBraceLine) continue;
      if (P.PlanLines(8, f, n) == kSymbolBrace) {
        const int px = P.PlanLines(6, f, n), py = P.PlanLines(7, f, n);
        int found = 0;
        // The first wall that holds the point wins; indexes start at 1, so 0 can stand for none.
        for (int i = 1; i <= walls && found == 0; ++i)
          if (isWall(f, i) && PointOnWall(wallOf(f, i), px, py)) found = i;
        if (found == 0) {
          P.PlanLines(5, f, n) = 0;
          continue;
        }
        const SymbolBrace b = ClassifySymbolBrace(wallOf(f, found), P.PlanLines(3, f, n), R.Pi);
        if (b.W == 0) {
          P.PlanLines(8, f, n) = 0;
          continue;
        }
        if (b.sectionClass > 0) classCounts[b.row][b.sectionClass] = common::ToInt16(classCounts[b.row][b.sectionClass] + 1);
      } else {
        const int px = P.PlanLines(1, f, n), py = P.PlanLines(2, f, n), d = P.PlanLines(4, f, n);
        // A plain brace takes the length of the nearest wall that runs the way its direction field
        // asks and whose span strictly contains the mark. Of two equally near walls the earlier
        // one stays.
        double best = kFarthest;
        double W = kNoWallLength;
        for (int i = 1; i <= walls; ++i) {
          if (!isWall(f, i)) continue;
          const WallLine w = wallOf(f, i);
          double distance = -1;
          if (w.x1 == w.x2 && (d == 2 || d == 4) && std::min(w.y1, w.y2) < py && py < std::max(w.y1, w.y2))
            distance = std::abs(px - w.x1);
          else if (w.x1 != w.x2 && (d == 1 || d == 3) && std::min(w.x1, w.x2) < px && px < std::max(w.x1, w.x2))
            distance = std::abs(py - w.y1);
          if (distance >= 0 && distance < best) {
            best = distance;
            const double dx = w.x2 - w.x1, dy = w.y2 - w.y1;
            W = std::sqrt(dx * dx + dy * dy);
          }
        }
        // Lengths up to 490 take a 3 m piece: 490 gives exactly 3, which is not above it, while
        // 491 goes to 4 m.
        if ((W - 10) / 480 + 2 > 3) plain4 = common::ToInt16(plain4 + 1);
        else plain3 = common::ToInt16(plain3 + 1);
      }
    }
  }
  // The loop counts in the program's own current floor, which would otherwise be left one past the
  // last floor.
  P.CurrentFloor = 1;

  TakeoffLineWriter& w = R.Lines;
  w.Line.Unit = kUnitStick;
  const QString name = QStringLiteral("筋違　　");
  const auto line = [&](int width, const char* length, int16_t q) {
    // The quantity has to be in the line before it is composed. Counts of 0 are passed on as well.
    w.Line.Quantity = int32_t{q};
    w.ComposeMemberLine({name, R.MemberSpeciesTexts[22], R.MemberGradeTexts[22], width, 90, QString::fromLatin1(length)});
  };
  line(36, "4", plain4);
  line(36, "3", plain3);
  // Indexed by section class, so the leading 0 only fills the unused place.
  const int widths[] = {0, 15, 30, 45, 90};
  for (int c = 1; c <= 4; ++c) {
    line(widths[c], "3", classCounts[1][c]);
    line(widths[c], "4", classCounts[2][c]);
  }
}

}  // namespace frame
