// Floor patterns laid into a room just stored by its diagonal: tatami mats, the closet's and
// the void's crosses, floor boards and the veranda's inner outline. They are plain plan lines
// from then on and do not follow the room.
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/rooms/room_command.h"

namespace plan {

namespace {

constexpr int16_t kSolid = 1;
constexpr int16_t kTatamiLine = 6;
constexpr int kHalfModule = 480;
// Boards stand this far apart and stop this short of the room's ends.
constexpr int kBoardPitch = 80;
constexpr int kBoardEndGap = 40;

// The room inset by half a wall on every side, rounded to whole stored units.
struct InnerRect {
  int xa, ya, xb, yb;
};

InnerRect Inner(const RoomWork& w) {
  return {common::CInt(w.X1 + w.HalfWall), common::CInt(w.Y1 + w.HalfWall),
          common::CInt(w.X2 - w.HalfWall), common::CInt(w.Y2 - w.HalfWall)};
}

// Half modules in an inner side: up to 2 units beyond a whole number still count as that
// number, anything more as the next.
int HalfModules(int length) {
  int n = length / kHalfModule;
  if (length % kHalfModule > 2) ++n;
  return n;
}

// One mat line (a, b)-(c, d) in fractions of the inner rectangle, as numerator pairs over a
// common denominator per axis.
struct MatLine {
  int a, b, c, d;
};

struct TatamiLayout {
  int m, n;            // half modules across and down
  int across, down;    // denominators of the x and y fractions
  std::vector<MatLine> lines;
};

// The eleven sizes with mats, each in its storing order.
const std::vector<TatamiLayout>& TatamiLayouts() {
  static const std::vector<TatamiLayout> kLayouts = {
      {2, 2, 1, 2, {{0, 1, 1, 1}}},
      {2, 3, 2, 3, {{0, 1, 2, 1}, {1, 1, 1, 3}}},
      {3, 2, 3, 2, {{1, 0, 1, 2}, {1, 1, 3, 1}}},
      {3, 3, 3, 3, {{0, 1, 3, 1}, {1, 2, 3, 2}, {2, 0, 2, 1}, {1, 1, 1, 3}}},
      {3, 4, 3, 4, {{1, 0, 1, 4}, {2, 1, 2, 3}, {0, 2, 1, 2}, {1, 1, 3, 1}, {1, 3, 3, 3}}},
      {4, 3, 4, 3, {{0, 1, 4, 1}, {1, 2, 3, 2}, {2, 0, 2, 1}, {1, 1, 1, 3}, {3, 1, 3, 3}}},
      {4,
       4,
       4,
       4,
       {{0, 1, 4, 1}, {0, 3, 4, 3}, {1, 2, 3, 2}, {2, 0, 2, 1}, {2, 3, 2, 4}, {1, 1, 1, 3},
        {3, 1, 3, 3}}},
      {4,
       5,
       4,
       5,
       {{0, 1, 4, 1}, {0, 3, 4, 3}, {0, 4, 4, 4}, {2, 0, 2, 1}, {2, 3, 2, 5}, {1, 2, 3, 2},
        {1, 1, 1, 3}, {3, 1, 3, 3}}},
      {4,
       6,
       4,
       6,
       {{0, 1, 4, 1}, {0, 2, 4, 2}, {0, 4, 4, 4}, {0, 5, 4, 5}, {2, 0, 2, 2}, {2, 4, 2, 6},
        {1, 3, 3, 3}, {1, 2, 1, 4}, {3, 2, 3, 4}}},
      {5,
       4,
       5,
       4,
       {{1, 0, 1, 4}, {3, 0, 3, 4}, {4, 0, 4, 4}, {0, 2, 1, 2}, {3, 2, 5, 2}, {2, 1, 2, 3},
        {1, 1, 3, 1}, {1, 3, 3, 3}}},
      {6,
       4,
       6,
       4,
       {{1, 0, 1, 4}, {2, 0, 2, 4}, {4, 0, 4, 4}, {5, 0, 5, 4}, {3, 1, 3, 3}, {0, 2, 2, 2},
        {4, 2, 6, 2}, {2, 1, 4, 1}, {2, 3, 4, 3}}},
  };
  return kLayouts;
}

}  // namespace

void LayTatami(PlanProgram& P, RoomWork& w) {
  const InnerRect r = Inner(w);
  const int width = r.xb - r.xa, depth = r.yb - r.ya;
  const int m = HalfModules(width), n = HalfModules(depth);
  for (const TatamiLayout& layout : TatamiLayouts()) {
    if (layout.m != m || layout.n != n) continue;
    // Numerator times side first, then one division: a point that falls on a half unit
    // stays exactly there and rounds to the even neighbour.
    auto x = [&](int a) { return r.xa + static_cast<double>(a) * width / layout.across; };
    auto y = [&](int b) { return r.ya + static_cast<double>(b) * depth / layout.down; };
    for (const MatLine& l : layout.lines) {
      SetRoomLine(w, x(l.a), y(l.b), x(l.c), y(l.d), kTatamiLine);
      StoreRoomLine(P, w);
    }
    return;
  }
}

void LayCross(PlanProgram& P, RoomWork& w, int16_t kind) {
  const InnerRect r = Inner(w);
  SetRoomLine(w, r.xa, r.ya, r.xb, r.yb, kind);
  StoreRoomLine(P, w);
  SetRoomLine(w, r.xa, r.yb, r.xb, r.ya, kind);
  StoreRoomLine(P, w);
}

void LayBoards(PlanProgram& P, RoomWork& w) {
  const int width = w.X2 - w.X1, depth = w.Y2 - w.Y1;
  const bool alongX = width > depth;
  const int k = common::CInt((alongX ? depth : width) / static_cast<double>(kBoardPitch) - 1);
  for (int i = 1; i <= k; ++i) {
    const int at = kBoardPitch * i;
    if (alongX) {
      SetRoomLine(w, w.X1 + kBoardEndGap, w.Y1 + at, w.X2 - kBoardEndGap, w.Y1 + at, kSolid);
    } else {
      SetRoomLine(w, w.X1 + at, w.Y1 + kBoardEndGap, w.X1 + at, w.Y2 - kBoardEndGap, kSolid);
    }
    StoreRoomLine(P, w);
  }
}

void LayVerandaOutline(PlanProgram& P, RoomWork& w) {
  const InnerRect r = Inner(w);
  const int edges[4][4] = {{r.xa, r.ya, r.xb, r.ya},
                           {r.xa, r.yb, r.xb, r.yb},
                           {r.xa, r.ya, r.xa, r.yb},
                           {r.xb, r.ya, r.xb, r.yb}};
  for (const auto& e : edges) {
    SetRoomLine(w, e[0], e[1], e[2], e[3], kSolid);
    StoreRoomLine(P, w);
  }
}

}  // namespace plan
