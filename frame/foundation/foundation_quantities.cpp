// The foundation plan's quantities: footing lengths, symbol counts and the slab area, for the
// quantity check (the list file) and for the saved drawing's summary.
#include <QString>
#include <cmath>
#include <vector>

#include "common/vb/vb_array.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/quantity_list_file.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/shell/program.h"
#include "platform/text_file.h"

namespace frame {

namespace {

constexpr int kOutlinePoints = 100;

struct Vertex {
  int16_t x, y;
};

// The outline through edge i, followed from edge to edge by equal end points until it closes
// or breaks off; its area in m2 (closed back to its first point), 0 with a beep below three
// points.
float TraceSlabOutline(FrameProgram& P, int i, common::VbArray<int16_t>& visited) {
  const auto& T = P.FoundationElements;
  visited(i) = 1;
  common::VbArray<int16_t> xs, ys;
  xs.ReDim(1, kOutlinePoints);
  ys.ReDim(1, kOutlinePoints);
  int p = 0;
  auto append = [&](int16_t x, int16_t y) {
    ++p;
    xs(p) = x;
    ys(p) = y;
  };
  append(T(3, i), T(4, i));
  append(T(1, i), T(2, i));
  Vertex current{T(1, i), T(2, i)};
  const Vertex goal{T(3, i), T(4, i)};
  const int last = common::CInt(P.FoundationCount) - 1;
  for (;;) {
    bool found = false;
    for (int j = 1; j <= last && !found; ++j) {
      if (T(5, j) != kFoundationSlabEdge || visited(j) != 0) continue;
      if (T(3, j) == current.x && T(4, j) == current.y) {
        current = {T(1, j), T(2, j)};
        found = true;
      } else if (T(1, j) == current.x && T(2, j) == current.y) {
        current = {T(3, j), T(4, j)};
        found = true;
      }
      if (found) visited(j) = 1;
    }
    if (!found || (current.x == goal.x && current.y == goal.y)) break;
    append(current.x, current.y);
  }
  if (p < 3) {
    P.ui.Beep();
    return 0;
  }
  const float s = static_cast<float>(P.ModuleMm / 2000.0);
  auto u = [&](int k) { return (xs(k) - xs(1)) / 480.0f * s; };
  auto v = [&](int k) { return -(ys(k) - ys(1)) / 480.0f * s; };
  float sum = 0;
  for (int k = 1; k <= p; ++k) {
    const int n = k < p ? k + 1 : 1;
    sum += (u(k) + u(n)) * (v(n) - v(k)) / 2;
  }
  return std::abs(sum);
}

}  // namespace

void MeasureFoundation(const FrameProgram& P, FoundationQuantities& q) {
  const auto& T = P.FoundationElements;
  const int n = common::CInt(P.FoundationCount);
  // The footing lengths are summed whole, in tenths of a canvas unit, and the total is rounded
  // once into tenths of a metre: a running sum rounded at every addition came out a tenth of a
  // metre apart for the same footings listed in another order. The sum is wide enough for a
  // whole table of footings: a large house passes 32767 units (some 620 m of footing on the
  // 1820 module) long before its total in tenths of a metre fills the stored quantity.
  int64_t length[3] = {0, 0, 0};
  for (int i = 1; i <= n; ++i) {
    const int16_t kind = T(5, i);
    switch (kind) {
      case kFootingContinuous:
      case kFootingBlock: {
        const double dx = T(3, i) - T(1, i), dy = T(4, i) - T(2, i);
        const int32_t L = common::CLng(std::sqrt(dx * dx + dy * dy));
        length[kind] += L;
        break;
      }
      case 3: case 4: case 5: case 6: q(kind) = common::ToInt16(q(kind) + 10); break;
      case 7: q(6) = common::ToInt16(q(6) + 10); break;
      default: break;
    }
  }
  // Tenths of a canvas unit to tenths of a metre: 480 tenths are half a module of ModuleMm / 2
  // mm. A total the stored quantity cannot hold (over 3276.7 m) is the overflow error: the save
  // stops and the drawing stays open, rather than a wrong length being stored.
  for (int k = 1; k <= 2; ++k)
    q(k) = common::CInt(static_cast<double>(length[k]) / 480.0 * (P.ModuleMm / 200.0));
}

double MeasureSlabArea(FrameProgram& P) {
  common::VbArray<int16_t> visited;
  visited.ReDim(0, 1000);
  double area = 0;
  const int last = std::max(common::CInt(P.FoundationCount) - 1, 1);
  for (int i = 1; i <= last; ++i)
    if (P.FoundationElements(5, i) == kFoundationSlabEdge && visited(i) == 0)
      area += TraceSlabOutline(P, i, visited);
  return area;
}

void WriteFoundationQuantities(FrameProgram& P) {
  CleanUpFoundationTable(P);
  const double area = MeasureSlabArea(P);
  FoundationQuantities q;
  MeasureFoundation(P, q);
  q(7) = common::CInt(10 * area);
  const struct {
    const char* name;
    int entry;
    const char* unit;
  } lines[] = {{"布　基　礎　　　", 1, "ｍ"},       {"ブロック基礎　　", 2, "ｍ"},
               {"独立基礎　　　　", 3, "ケ所"},     {"アンカーボルト　", 5, "本"},
               {"換気孔　　　　　", 6, "ケ所"},     {"土間コンクリート", 7, "㎡"},
               {"束　石　　　　　", 4, "ケ所"}};
  common::Guard g = P.MakeGuard();
  platform::TextFile out;
  g.io([&] { out.OpenOutput(QuantityListFile(P)); });
  for (const auto& line : lines) {
    const double value = common::Val(common::Format(q(line.entry) / 10.0, QStringLiteral("###0.0")));
    g.io([&] {
      out.WriteRecord({QString::fromUtf8(line.name), value, QString::fromUtf8(line.unit)});
    });
  }
  g.io([&] { out.Close(); });
}

}  // namespace frame
