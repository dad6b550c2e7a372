// Sliding doors and windows on a face: the frame and its sashes, a shutter case or a head trim
// above, and by pattern a storm-shutter pocket beside the opening or lattice bars over it.
#include <utility>
#include <vector>

#include "common/canvas/opening_drawers.h"
#include "common/files/plan_tables.h"
#include "plan/elevation/elevation_work.h"

namespace plan {

namespace {

// A head height + 120 below this (mm) leaves room for a head trim.
constexpr int kHeadTrimBelowMm = 1820;
// The one fitting height (mm) that is drawn with a transom.
constexpr int kTransomFittingMm = 2182;
constexpr double kTransomHeight = 200;
constexpr double kPocketWidth = 460;
constexpr double kPocketFrame = 40;

bool HasShutterCase(int pattern) {
  return pattern == 10 || pattern == 22 || pattern == 28 || pattern == 34;
}
// The pocket patterns come in four groups of four, the first at 5, 17, 23 and 29.
constexpr int kPocketGroups[] = {5, 17, 23, 29};
bool HasPocket(int pattern) {
  for (int first : kPocketGroups)
    if (pattern >= first && pattern <= first + 3) return true;
  return false;
}
bool HasBars(int pattern) { return pattern == 4 || pattern == 16 || pattern == 36; }

// One line of a sash drawing: x from the box's points, y from its top or bottom.
struct SashLine {
  double x1, y1, x2, y2;
};

}  // namespace

void ElevationGenerator::DrawSlidingFitting() {
  const double l = DrawLeft, r = DrawRight, t = OpeningTop, b = OpeningBottom;
  const auto wide = [&](double y) {
    ReqY1 = static_cast<float>(y);
    AddWideLevelSegment();
  };
  if (HasShutterCase(PatternNumber)) {
    ReqDepth1 = ElementD1, ReqDepth2 = ElementD2, ReqClass = kClassFitting;
    wide(t - 160);
    wide(t - 120);
    AddOpeningLine(l, t - 40, r, t - 40);
    for (double x : {l - 20, r + 20}) {
      ReqX1 = static_cast<float>(x);
      AddCaseSide();
    }
    for (double x : {l, r}) {
      ReqX1 = static_cast<float>(x);
      AddCaseRiser();
    }
  } else if (!common::IsBayElement(ElementKindWord) && HeadClearanceMm < kHeadTrimBelowMm) {
    ReqDepth1 = ElementD1, ReqDepth2 = ElementD2, ReqClass = kClassFitting;
    wide(t - 100);
    wide(t - 80);
    AddOpeningLine(l, t - 40, r, t - 40);
    AddOpeningLine(l - 20, t - 100, l - 20, t - 80);
    AddOpeningLine(r + 20, t - 100, r + 20, t - 80);
    AddOpeningLine(l, t - 80, l, t - 40);
    AddOpeningLine(r, t - 80, r, t - 40);
  }
  AddRectangle();
  DrawLeft = l + 20, DrawRight = r - 20;
  OpeningWidth = DrawRight - DrawLeft;
  double top = t;
  if (FittingHeightMm == kTransomFittingMm) {
    OpeningTop = t + 20, OpeningBottom = t + kTransomHeight;
    DrawSashes();
    OpeningTop = t + kTransomHeight + 20, OpeningBottom = b - 20;
    DrawSashes();
    top = t + kTransomHeight;
  } else {
    OpeningTop = t + 20, OpeningBottom = b - 20;
    DrawSashes();
  }
  DrawLeft = l, DrawRight = r, OpeningTop = top, OpeningBottom = b;
  if (HasPocket(PatternNumber)) {
    DrawShutterPocket();
  } else if (HasBars(PatternNumber)) {
    double x = l - 20;
    do {
      x += 40;
      AddOpeningLine(x, top - 20, x, b + 20);
    } while (x <= r - 40);
  }
}

void ElevationGenerator::DrawSashes() {
  const double l = DrawLeft, r = DrawRight, t = OpeningTop, b = OpeningBottom, w = OpeningWidth;
  const double q1 = l + w / 4, m = l + w / 2, q3 = l + 3 * w / 4, t1 = l + w / 3, t2 = l + 2 * w / 3;
  AddRectangle();
  const double lo = b - 35, hi = t + 20;
  std::vector<SashLine> lines = {{l + 20, hi, l + 20, lo}, {r - 20, lo, r - 20, hi},
                                 {r - 21, lo, r - 21, hi}};
  // Plumb lines, then the level runs at the foot of the sashes and at their heads.
  std::vector<SashLine> plumb;
  std::vector<std::pair<double, double>> foot, head;
  switch ((ElementCode / 1000) % 10) {
    case 3:
      plumb = {{t2, b, t2, t}, {t2 + 20, lo, t2 + 20, hi}, {t1, b, t1, t}, {t1 + 20, hi, t1 + 20, lo}};
      foot = {{l + 20, t1}, {t1 + 20, t2}, {t2 + 20, r - 20}};
      head = foot;
      break;
    case 4:
      plumb = {{m, b, m, t},           {m + 20, hi, m + 20, lo},   {q3 + 20, hi, q3 + 20, lo},
               {q3, b, q3, t},         {q3 + 1, lo, q3 + 1, hi},   {m - 20, hi, m - 20, lo},
               {m - 19, hi, m - 19, lo}, {q1 - 20, lo, q1 - 20, hi}, {q1, t, q1, b},
               {q1 + 1, hi, q1 + 1, lo}};
      foot = {{l + 20, q1 - 20}, {q1, m - 20}, {m + 20, q3}, {q3 + 20, r - 20}};
      head = foot;
      break;
    default:
      plumb = {{m, b, m, t}, {m + 20, hi, m + 20, lo}, {m - 1, hi, m - 1, lo}};
      foot = {{l + 20, m}, {m + 20, r - 20}};
      head = {{r - 20, m + 20}, {m, l + 20}};
      break;
  }
  lines.insert(lines.end(), plumb.begin(), plumb.end());
  for (const auto& [a, e] : foot) lines.push_back({a, lo, e, lo});
  for (double y : {hi, t + 21})
    for (const auto& [a, e] : head) lines.push_back({a, y, e, y});
  for (const SashLine& s : lines) AddOpeningLine(s.x1, s.y1, s.x2, s.y2);
}

bool ElevationGenerator::PocketOnLeft() const {
  const auto& E = P.PlanElements;
  const int f = FloorIndex, i = ElementRow;
  int16_t x1 = E(1, f, i), y1 = E(2, f, i), x2 = E(3, f, i), y2 = E(4, f, i);
  common::ShutterBoxPlace place;
  if (!common::FindShutterBoxPlace(static_cast<int16_t>(PatternNumber), x1 == x2, place)) return false;
  // The end the box stands at, the larger x (the larger y of a sash along y) or the smaller,
  // and the other, each as this face shows it.
  const bool secondLarger = x1 == x2 ? y2 > y1 : x2 > x1;
  if (place.atLargerEnd != secondLarger) std::swap(x1, x2), std::swap(y1, y2);
  int16_t boxX = x2, boxD = y2, boxX2 = x2, boxD2 = y2;
  int16_t otherX = x1, otherD = y1, otherX2 = x1, otherD2 = y1;
  ToFaceFrame(boxX, boxD, boxX2, boxD2, 0);
  ToFaceFrame(otherX, otherD, otherX2, otherD2, 0);
  return boxX < otherX;
}

void ElevationGenerator::DrawShutterPocket() {
  const double l = DrawLeft, r = DrawRight, t = OpeningTop, b = OpeningBottom;
  const bool left = PocketOnLeft();
  const double o = left ? l - kPocketWidth : r + kPocketWidth;
  const double w = left ? l : r;
  const double s = left ? kPocketFrame : -kPocketFrame;
  AddOpeningLine(o, t, w, t);
  AddOpeningLine(o + s, t + 40, w, t + 40);
  AddOpeningLine(w - s, t + 40, w - s, b - 40);
  AddOpeningLine(o, b, w, b);
  AddOpeningLine(o + s, b - 40, w, b - 40);
  AddOpeningLine(o, b, o, t);
  AddOpeningLine(o + s, t + 40, o + s, b - 40);
  double y = t + 40;
  do {
    y += 40;
    AddOpeningLine(o + s, y, w - s, y);
  } while (y < b - 80);
}

}  // namespace plan
