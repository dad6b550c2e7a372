// The tile lines (瓦線) of a sloped face: one long candidate every 120 tenths, away from the
// reference line or parallel to it, cut against the face outline into the pieces inside it,
// each with the roof's level at both ends.
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/canvas/plan_primitives.h"
#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_command_run.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int kTileStep = 120;    // tenths between tile lines
constexpr int kMaxCrossings = 9;  // crossings of one candidate kept
constexpr int kShortPiece = 30;   // pieces shorter in both x and y are not stored
constexpr int16_t kTileColour = 0;

struct Crossing {
  int16_t x = 0, y = 0, level = 0, distance = 0;
  bool vertex = false;
};

}  // namespace

void RoofCommandRun::GenerateTileLines() {
  using common::CInt;
  if (rx1 > rx2) {
    std::swap(rx1, rx2);
    std::swap(ry1, ry2);
    std::swap(F1, F2);
  } else if (rx1 == rx2 && ry1 > ry2) {
    std::swap(ry1, ry2);
    std::swap(F1, F2);
  }
  const int16_t L = CInt(std::hypot(double(rx1 - rx2), double(ry1 - ry2)));
  const bool vertical = rx1 == rx2;
  const float m = vertical ? 0.0f : static_cast<float>(ry2 - ry1) / static_cast<float>(rx2 - rx1);
  const double root = std::sqrt(1.0 + double(m) * m);
  const float E1 = std::max(F2 - L, 0.0f);

  if (TileDirection == 0) {
    if (F1 < L) F1 = L;
    const int last = CInt(F1);
    for (int t = -CInt(E1); t <= last; t += kTileStep) {
      if (vertical) {
        ClipTileLine(common::ToInt16(rx1 - Depth), common::ToInt16(ry1 + t),
                     common::ToInt16(rx1 + Depth), common::ToInt16(ry1 + t));
      } else {
        const double bx = rx1 + t / root, by = (bx - rx1) * m + ry1;
        const double k = Depth / root;
        ClipTileLine(CInt(bx + m * k), CInt(by - k), CInt(bx - m * k), CInt(by + k));
      }
    }
    return;
  }

  const float E2 = std::max(F1 - L, 0.0f);
  auto parallel = [&](int o) {
    if (vertical) {
      ClipTileLine(common::ToInt16(rx1 + o), CInt(ry1 - E1), common::ToInt16(rx1 + o),
                   CInt(ry2 + E2));
      return;
    }
    const double k = std::abs(o) / root * (o < 0 ? -1 : 1);
    const double ax = rx1 - E1 / root, ay = (ax - rx1) * m + ry1;
    const double bx = rx2 + E2 / root, by = (bx - rx2) * m + ry2;
    ClipTileLine(CInt(ax - m * k), CInt(ay + k), CInt(bx - m * k), CInt(by + k));
  };
  // The side of positive corner distances first (right of a vertical line, above another),
  // from the reference line on; then the other side, from one step away.
  if (vertical) {
    for (int o = 0; o <= Dmax - kTileStep; o += kTileStep) parallel(o);
    for (int o = -kTileStep; o >= Dmin + kTileStep; o -= kTileStep) parallel(o);
  } else {
    for (int o = 0; o >= kTileStep - Dmax; o -= kTileStep) parallel(o);
    for (int o = kTileStep; o <= -Dmin - kTileStep; o += kTileStep) parallel(o);
  }
}

void RoofCommandRun::ClipTileLine(int16_t px, int16_t py, int16_t qx, int16_t qy) {
  using common::CInt;
  const common::VbArray<float>& S = P.Roof.ScratchPoints;
  std::array<Crossing, kMaxCrossings> list{};
  int count = 0;
  // The products are whole numbers well inside a double's exact range.
  const double qpx = qx - px, qpy = qy - py;
  const double C2 = qpy * px - qpx * py;
  for (int i = 1; i <= Corners - 1; ++i) {
    const double ax = S(1, i), ay = S(2, i), bx = S(1, i + 1), by = S(2, i + 1);
    const double bax = bx - ax, bay = by - ay;
    const double D = bax * qpy - bay * qpx;
    if (common::Fix(D) == 0) continue;  // parallel to the edge
    const double C1 = bay * ax - bax * ay;
    const double X = (bax * C2 - qpx * C1) / D;
    const double Y = (bay * C2 - qpy * C1) / D;
    const bool onEdge = ax != bx ? X >= std::min(ax, bx) && X <= std::max(ax, bx)
                                 : Y >= std::min(ay, by) && Y <= std::max(ay, by);
    if (!onEdge) continue;
    const int16_t xi = CInt(X), yi = CInt(Y);
    if (count > 0 && list[count - 1].x == xi && list[count - 1].y == yi) {
      list[count - 1].vertex = true;  // through the corner between two edges
      continue;
    }
    const double la = S(3, i), lb = S(3, i + 1);
    const double level =
        ax != bx ? la + (lb - la) * (X - ax) / (bx - ax) : la + (lb - la) * (Y - ay) / (by - ay);
    if (count < kMaxCrossings) list[count++] = Crossing{xi, yi, CInt(level), 0, false};
  }
  if (count < 2) return;

  if (count % 2 == 1) {
    // A corner the candidate only touches counts once too often: drop the marked ones.
    for (int j = 0; j < count - 1; ++j) {
      if (!list[j].vertex) continue;
      for (int k = j; k < count - 1; ++k) list[k] = list[k + 1];
      --count;
    }
  }
  if (count >= 4) {
    if (TileDirection == 1) std::swap(list[0], list[count - 1]);
    for (int j = 1; j < count; ++j)
      list[j].distance =
          CInt(std::hypot(double(list[j].x - list[0].x), double(list[j].y - list[0].y)));
    for (int j = 1; j < count - 1; ++j)
      for (int k = j + 1; k < count; ++k)
        if (list[k].distance < list[j].distance) std::swap(list[j], list[k]);
  }

  for (int j = 0; j + 1 < count; j += 2) {
    Crossing a = list[j], b = list[j + 1];
    if (std::abs(b.x - a.x) < kShortPiece && std::abs(b.y - a.y) < kShortPiece) continue;
    if (a.x > b.x || (a.x == b.x && a.y > b.y)) std::swap(a, b);
    const int item = P.RoofCounts(1, 1, 2);
    if (item > kRoofTileLineLimit) {
      RefuseFull();
      throw EndCommand{};
    }
    const int16_t fields[9] = {
        a.x, a.y, a.level, b.x, b.y, b.level, P.RoofCounts(1, 1, 3), P.CurrentFloor, EavesHeightMm};
    for (int f = 1; f <= 9; ++f) P.RoofTileLines(1, f, item) = fields[f - 1];
    P.RoofCounts(1, 1, 2) = common::ToInt16(item + 1);
    ++FaceItemsStored;
    canvas_.SetDrawMode(platform::vbCopyPen);
    common::PrimLine(canvas_, a.x / 10.0, a.y / 10.0, b.x / 10.0, b.y / 10.0, kTileColour);
  }
}

}  // namespace plan
