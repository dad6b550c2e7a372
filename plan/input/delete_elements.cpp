// Delete one (tool 40) and delete range (tool 41): every element of the floor under the point,
// or wholly inside the box, is painted over and marked deleted, one beep each; a sash takes its
// inner shoji with it.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/element_drawers.h"
#include "plan/input/draw_input_command.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kErase = 15;
// Every colour white: the element drawn once more over itself disappears.
constexpr ElementColours kEraseColours{kErase, kErase, kErase, kErase,
                                       kErase, kErase, kErase, kErase};
// How far, measured vertically in tenths, a click may lie from a sloped element.
constexpr double kSlopeTolerance = 20;

bool InRange(int v, int a, int b) { return std::min(a, b) <= v && v <= std::max(a, b); }

bool HitByPoint(int16_t k, int x1, int y1, int x2, int y2, int px, int py) {
  if (IsOnePointKind(k)) return x1 == px && y1 == py;
  if (!InRange(px, x1, x2)) return false;
  if (x1 == x2 || y1 == y2) return InRange(py, y1, y2);
  const double yy = y1 + static_cast<double>(y2 - y1) / std::abs(x2 - x1) * std::abs(px - x1);
  return yy - kSlopeTolerance < py && py < yy + kSlopeTolerance;
}

// The inner shoji standing beside sliding door `door` as its sash, read off the plan as it
// stands (common::IsInnerShoji); none when the door is itself a shoji.
std::vector<int> ShojiOf(const PlanProgram& P, int floor, int door, const std::vector<int>& slidingDoors) {
  std::vector<int> shoji;
  if (P.PlanElements(5, floor, door) % 100 != common::kSlidingDoor ||
      common::IsInnerShoji(P, floor, door, slidingDoors))
    return shoji;
  for (const int o : slidingDoors)
    if (common::InnerShojiPair(P, floor, door, o) && common::IsInnerShoji(P, floor, o, slidingDoors))
      shoji.push_back(o);
  return shoji;
}

}  // namespace

bool DeleteElements(PlanProgram& P, DrawInputWork& w) {
  const WorkElement& W = w.W;
  const int floor = P.CurrentFloor;
  const bool one = P.CurrentTool == kDeleteOne;
  const int xmin = std::min(W.X1, W.X2), xmax = std::max(W.X1, W.X2);
  const int ymin = std::min(W.Y1, W.Y2), ymax = std::max(W.Y1, W.Y2);
  platform::Surface& canvas = P.FormSakuz().Surface();

  const int16_t count = P.PlanElementCount(1, floor);
  std::vector<int> hits;
  for (int16_t i = 1; i < count; ++i) {
    const int16_t field5 = P.PlanElements(5, floor, i);
    if (field5 == 0) continue;
    const int16_t k = static_cast<int16_t>(common::Mod(field5, 100));
    const int x1 = P.PlanElements(1, floor, i), y1 = P.PlanElements(2, floor, i);
    const int x2 = P.PlanElements(3, floor, i), y2 = P.PlanElements(4, floor, i);
    bool hit;
    if (one) {
      hit = HitByPoint(k, x1, y1, x2, y2, W.X1, W.Y1);
    } else {
      hit = InRange(x1, xmin, xmax) && InRange(y1, ymin, ymax);
      if (!IsOnePointKind(k)) hit = hit && InRange(x2, xmin, xmax) && InRange(y2, ymin, ymax);
    }
    if (hit) hits.push_back(i);
  }
  // A sash's inner shoji goes with it, right after it: it is a screen standing in the sash's
  // opening and has no place of its own once the sash is gone. The pairs are read off the plan
  // before anything goes, as the walls and the sash stood.
  std::vector<int> order;
  // The floor's sliding doors, gathered once and only where a sliding door was hit.
  std::vector<int> slidingDoors;
  bool doorsRead = false;
  for (const int i : hits) {
    order.push_back(i);
    if (P.PlanElements(5, floor, i) % 100 != common::kSlidingDoor) continue;
    if (!doorsRead) slidingDoors = common::FloorSlidingDoors(P, floor), doorsRead = true;
    for (const int s : ShojiOf(P, floor, i, slidingDoors))
      if (std::find(hits.begin(), hits.end(), s) == hits.end() &&
          std::find(order.begin(), order.end(), s) == order.end())
        order.push_back(s);
  }
  for (const int i : order) {
    // Painted over at the whole units the element was drawn at, so that no edge of it stays
    // at a free pitch.
    P.ClickStep = static_cast<int16_t>(i);
    canvas.SetDrawMode(platform::vbCopyPen);
    DrawElementInColours(P, canvas, w.HalfWall, kEraseColours);
    P.ui.Beep();
    P.PlanElements(5, floor, i) = 0;
  }
  return true;
}

}  // namespace plan
