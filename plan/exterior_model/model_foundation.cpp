// The foundation band: first-floor wall lines that continue one another are joined, and each
// line gives the top of the foundation and its foot on the ground.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kTouch = 45;

// The lines in the order of their values. They are recorded in the order the floor's walls were
// drawn, and which of two lines a third touching both joins (one lying back over it takes it in,
// the other runs on over it) follows the order they are met in: in the order of their values the
// same house listed in any order gives the same band.
void PutFoundationLinesInOrder(ExteriorModelWork& W) {
  auto& F = W.FoundationOutline;
  const int count = std::min<int>(W.FoundationOutlineCount, F.UBound(2) + 1);
  std::vector<std::array<int16_t, 5>> rows;
  for (int r = 1; r < count; ++r) rows.push_back({F(1, r), F(2, r), F(3, r), F(4, r), F(5, r)});
  std::sort(rows.begin(), rows.end());
  for (int r = 1; r < count; ++r)
    for (int f = 1; f <= 5; ++f) F(f, r) = rows[size_t(r - 1)][size_t(f - 1)];
}

void JoinFoundationLines(ExteriorModelWork& W) {
  PutFoundationLinesInOrder(W);
  auto& F = W.FoundationOutline;
  const int last = W.FoundationOutlineCount - 1;
  for (int c = 1; c <= last; ++c) {
    if (F(5, c) == 0) continue;
    const float dx = static_cast<float>(F(3, c) - F(1, c));
    const float dy = static_cast<float>(F(4, c) - F(2, c));
    const bool vertical = dx == 0;
    const float slope = vertical ? 0.0f : dy / dx;
    for (int o = last; o >= 1; --o) {
      if (o == c || F(5, o) == 0) continue;
      const bool otherVertical = F(1, o) == F(3, o);
      if (vertical != otherVertical) continue;
      const bool startTouches = std::abs(F(1, c) - F(3, o)) < kTouch &&
                                std::abs(F(2, c) - F(4, o)) < kTouch;
      const bool endTouches = !startTouches && std::abs(F(3, c) - F(1, o)) < kTouch &&
                              std::abs(F(4, c) - F(2, o)) < kTouch;
      if (!startTouches && !endTouches) continue;
      // Only slopes a single holds exactly ever match the other line's double slope; lines that
      // are merely parallel and touch are joined as well.
      if (!vertical) {
        const double os = double(F(4, o) - F(2, o)) / double(F(3, o) - F(1, o));
        if (os != double{slope}) continue;
      }
      // The line runs on over o; a line lying back over it (a fitting drawn from the wall's end
      // over the wall) leaves it as it is.
      common::TakeOverInLine(F(1, c), F(2, c), F(3, c), F(4, c), F(1, o), F(2, o), F(3, o),
                             F(4, o));
      F(5, o) = 0;
    }
  }
}

}  // namespace

void FoundationOutlineStage(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  JoinFoundationLines(W);
  auto& F = W.FoundationOutline;
  W.SegmentSide = 0;
  W.SegmentKind = kSegBand;
  for (int r = 1; r <= W.FoundationOutlineCount - 1; ++r) {
    if (F(5, r) == 0) continue;
    if (F(1, r) > F(3, r)) {
      std::swap(F(1, r), F(3, r));
      std::swap(F(2, r), F(4, r));
    }
    for (double z : {static_cast<double>(F(5, r)), 6150.0}) {
      W.SegX1 = F(1, r);
      W.SegY1 = F(2, r);
      W.SegX2 = F(3, r);
      W.SegY2 = F(4, r);
      W.SegZ1 = static_cast<float>(z);
      AppendLevelSegment(W);
    }
  }
}

}  // namespace plan
