// The foundation band: first-floor wall lines that continue one another are joined, and each
// line gives the top of the foundation and its foot on the ground.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/exterior_model/model_order.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Lines whose nearest ends lie less than this apart along their line continue one another.
constexpr double kFoundationTouch = 45;
// How far off a line, across it, the ends of another may lie and the two still be one line: an
// opening drawn a few tenths off its wall's line stands in it, while a shutter standing 40
// tenths in front of its sash is a line of its own.
constexpr double kOnFoundationLine = 10;

struct OutlineRow {
  int16_t x1, y1, x2, y2, z;
  double Length() const { return std::hypot(double(x2) - x1, double(y2) - y1); }
};

// Whether b lies on a's line (a has a length): both its ends within kOnFoundationLine of it.
bool OnLineOf(const OutlineRow& a, const OutlineRow& b) {
  const double dx = double(a.x2) - a.x1, dy = double(a.y2) - a.y1, length = a.Length();
  const auto off = [&](double x, double y) {
    return std::fabs((y - a.y1) * dx - (x - a.x1) * dy) / length;
  };
  return off(b.x1, b.y1) < kOnFoundationLine && off(b.x2, b.y2) < kOnFoundationLine;
}

// Where point (x, y) lies along a's line, in tenths from a's first end.
double AlongLineOf(const OutlineRow& a, double x, double y) {
  const double dx = double(a.x2) - a.x1, dy = double(a.y2) - a.y1;
  return ((x - a.x1) * dx + (y - a.y1) * dy) / a.Length();
}

// The rows of the recorded lines in the order of their values, each from its lesser end: which
// line the joins measure along is then the same however the walls were clicked and listed. Where
// the floor offered more lines than the outline holds, the lowest of them by value.
std::vector<OutlineRow> RecordedRows(ExteriorModelWork& W) {
  const auto& F = W.FoundationOutline;
  const int count = std::min<int>(W.FoundationOutlineCount, F.UBound(2) + 1);
  std::vector<PlanRow> recorded = W.FoundationOutlinePast;
  W.FoundationOutlinePast.clear();
  const size_t keep = recorded.empty() ? size_t(count) : size_t(kFoundationOutlineRows - 1);
  for (int r = 1; r < count; ++r)
    if (F(5, r) != 0) recorded.push_back({F(1, r), F(2, r), F(3, r), F(4, r), F(5, r)});
  std::vector<OutlineRow> rows;
  for (const PlanRow& r : LowestPlanRows(std::move(recorded), keep))
    rows.push_back({r[0], r[1], r[2], r[3], r[4]});
  return rows;
}

// The lines joined: lines lying on one line that overlap or meet end to end (within
// kFoundationTouch along it), whichever way each was drawn, become one from the farthest end to
// the farthest end, on the line of its longest piece (the first of equal ones by value). A line beside another (a shutter
// in front of its sash) stays a line of its own. The lines are given back in the order of their
// values.
std::vector<OutlineRow> JoinedLines(std::vector<OutlineRow> rows) {
  std::vector<bool> taken(rows.size(), false);
  std::vector<OutlineRow> out;
  for (;;) {
    // The longest line not yet taken, the first of equal ones.
    size_t c = rows.size();
    for (size_t k = 0; k < rows.size(); ++k)
      if (!taken[k] && (c == rows.size() || rows[k].Length() > rows[c].Length())) c = k;
    if (c == rows.size()) break;
    taken[c] = true;
    OutlineRow line = rows[c];
    if (line.Length() == 0) {
      out.push_back(line);
      continue;
    }
    // The run along the line: from `first` to `last` along it.
    const OutlineRow axis = line;
    double first = 0, last = axis.Length();
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t k = 0; k < rows.size(); ++k) {
        if (taken[k] || rows[k].z != line.z || rows[k].Length() == 0 || !OnLineOf(axis, rows[k]))
          continue;
        const OutlineRow& r = rows[k];
        const double t1 = AlongLineOf(axis, r.x1, r.y1), t2 = AlongLineOf(axis, r.x2, r.y2);
        const double from = std::min(t1, t2), to = std::max(t1, t2);
        if (from >= last + kFoundationTouch || to <= first - kFoundationTouch) continue;
        taken[k] = true;
        grew = true;
        first = std::min(first, from);
        last = std::max(last, to);
      }
    }
    // The ends on the line's own line, where the farthest pieces end along it.
    const double ux = (double(axis.x2) - axis.x1) / axis.Length();
    const double uy = (double(axis.y2) - axis.y1) / axis.Length();
    line.x1 = common::CInt(axis.x1 + first * ux);
    line.y1 = common::CInt(axis.y1 + first * uy);
    line.x2 = common::CInt(axis.x1 + last * ux);
    line.y2 = common::CInt(axis.y1 + last * uy);
    out.push_back(line);
  }
  std::sort(out.begin(), out.end(), [](const OutlineRow& a, const OutlineRow& b) {
    return std::array<int16_t, 5>{a.x1, a.y1, a.x2, a.y2, a.z} <
           std::array<int16_t, 5>{b.x1, b.y1, b.x2, b.y2, b.z};
  });
  return out;
}

}  // namespace

void FoundationOutlineStage(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  W.SegmentSide = 0;
  W.SegmentKind = kSegBand;
  for (const OutlineRow& line : JoinedLines(RecordedRows(W))) {
    for (double z : {static_cast<double>(line.z), 6150.0}) {
      W.SegX1 = line.x1;
      W.SegY1 = line.y1;
      W.SegX2 = line.x2;
      W.SegY2 = line.y2;
      W.SegZ1 = static_cast<float>(z);
      AppendLevelSegment(W);
    }
  }
}

}  // namespace plan
