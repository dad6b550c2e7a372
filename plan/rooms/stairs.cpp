// Stairs: a flight placed by its entrance and a point across it, stored as the stair area (one
// rectangle, or two triangles for a slanting entrance) and one four-point outline per tread.
// A tread carries its step number and the direction of the flight in the signs of its fields.
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/rooms/form_heya.h"
#include "plan/rooms/room_command.h"
#include "plan/rooms/stored_item_codes.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"

namespace plan {

namespace {

// Turns three clicked points and the palette's settings into stored stair rows. PlaceStairs
// gathers them in a Flight, and BuildStairs drives the rest: StairArea fills A to D, which the
// range check and both tread functions read, so it has to come first. The area is stored ahead of
// its treads. StoreRecord reuses the RoomWork that brought the clicks, so the points must be
// copied out of it before the first store.
constexpr int16_t kStairsCode = 12;
constexpr int kMaxStraightTreads = 25;
// Entrance and third point closer than this on both axes make no flight.
constexpr int kSmallestFlight = 240;

struct Pt {
  int16_t x = 0, y = 0;
};

Pt Round(double x, double y) { return {common::CInt(x), common::CInt(y)}; }

double Distance(Pt a, Pt b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

// One tread: corners K1-K4.
using Piece = std::array<Pt, 4>;

struct Flight {
  Pt p1, p2, p3;         // entrance ends (ordered) and the third point
  int16_t step = 0;      // S: the first step's number, negative going down
  bool down = false;     // "下り"
  // The tool's distance from kFirstStairsTool: 0 is straight, 1 and 2 have three winders, 3 and 4
  // have two; 1 and 3 turn right.
  int kind = 0;
  double inset = 0;      // I
  int depth = 0;         // d
  double pi = 3.14159;
  Pt a, b, c, d;         // the area, A-D
};

void StoreRecord(PlanProgram& P, RoomWork& w, const std::array<int, 8>& f) {
  w.X1 = common::ToInt16(f[0]);
  w.Y1 = common::ToInt16(f[1]);
  w.X2 = common::ToInt16(f[2]);
  w.Y2 = common::ToInt16(f[3]);
  w.RoomCode = common::ToInt16(f[4]);
  w.X3 = common::ToInt16(f[5]);
  w.Y3 = common::ToInt16(f[6]);
  w.Field8 = common::ToInt16(f[7]);
  StoreRoom(P, w);
}

// Drops a perpendicular from the third point to the entrance line (foot f), takes the entrance end
// nearer to f as A and shifts the third point to stand square across from it as B. q divides, so
// the entrance needs a length; BuildStairs refuses short ones first. Entrance (0,0)-(1000,0) with
// third point (300,2000) gives f (300,0), A (0,0), B (0,2000), C (1000,2000), D (1000,0).
void StairArea(Flight& s) {
  const double x1 = s.p1.x, y1 = s.p1.y, x2 = s.p2.x, y2 = s.p2.y;
  const double a = y2 - y1, b = x2 - x1;
  const double c1 = a * x1 - b * y1, c2 = b * s.p3.x + a * s.p3.y, q = a * a + b * b;
  const Pt f = Round((a * c1 + b * c2) / q, (a * c2 - b * c1) / q);
  const bool first = s.p1.x == s.p2.x ? std::abs(s.p1.y - f.y) < std::abs(s.p2.y - f.y)
                                      : std::abs(s.p1.x - f.x) < std::abs(s.p2.x - f.x);
  const Pt k = first ? s.p1 : s.p2, j = first ? s.p2 : s.p1;
  const Pt across{common::ToInt16(s.p3.x + k.x - f.x), common::ToInt16(s.p3.y + k.y - f.y)};
  s.a = k;
  s.b = across;
  s.c = {common::ToInt16(across.x - (k.x - j.x)), common::ToInt16(across.y - (k.y - j.y))};
  s.d = j;
}

// Cuts the run A-B into n treads and spreads the remainder over them: a run of 2000 at depth 120
// gives n = 16 and a step of 125.
std::vector<Piece> StraightTreads(const Flight& s) {
  const double theta = VectorAngle(s.d.x - s.a.x, s.d.y - s.a.y);
  const double ux = s.inset * std::cos(theta), uy = s.inset * std::sin(theta);
  const Pt a1 = Round(s.a.x + ux, s.a.y + uy), d1 = Round(s.d.x - ux, s.d.y - uy);
  const int run = common::CInt(Distance(s.a, s.b));
  const int n = static_cast<int>(common::Int(run / static_cast<double>(s.depth)));
  // At depth 120 a run of 3120 would need 26 treads and so gets none, though its area row is
  // already stored.
  if (n == 0 || n > kMaxStraightTreads) return {};
  const Pt step = Round(double(s.b.x - s.a.x) / n, double(s.b.y - s.a.y) / n);
  auto at = [&](Pt p, int i) {
    return Pt{common::ToInt16(p.x + i * step.x), common::ToInt16(p.y + i * step.y)};
  };
  std::vector<Piece> pieces;
  for (int i = 1; i <= n; ++i) pieces.push_back({at(a1, i - 1), at(d1, i - 1), at(d1, i), at(a1, i)});
  return pieces;
}

// Whether D lies to the left of the run A -> B on the canvas (y downward).
bool DIsLeft(const Flight& s) {
  // D stands square to the run, so the sign on one axis settles the side: on a run to the right,
  // left is a smaller y.
  if (s.a.y == s.b.y) return s.a.x < s.b.x ? s.d.y < s.a.y : s.d.y > s.a.y;
  return s.a.y < s.b.y ? s.d.x > s.a.x : s.d.x < s.a.x;
}

bool InBox(Pt p, Pt e1, Pt e2) {
  return p.x >= std::min(e1.x, e2.x) && p.x <= std::max(e1.x, e2.x) &&
         p.y >= std::min(e1.y, e2.y) && p.y <= std::max(e1.y, e2.y);
}

// Fans treads around the pivot o, the entrance end on the inside of the turn, by splitting the
// right angle between o-e and o-fo into steps of delta. Rays meet the side wall e1-fe1 first, then
// the far wall fo1-fe1; the tread between the two takes in the corner fe1. A three-cornered tread
// repeats o as its fourth corner.
std::vector<Piece> WinderTreads(const Flight& s) {
  const int winders = s.kind <= 2 ? 3 : 2;
  const bool rightTurn = s.kind == 1 || s.kind == 3;
  const bool dLeft = DIsLeft(s);
  const bool pivotAtD = rightTurn ? !dLeft : dLeft;
  const Pt o = pivotAtD ? s.d : s.a;
  const Pt e = pivotAtD ? s.a : s.d;
  const Pt fo = pivotAtD ? s.c : s.b;
  const Pt fe = pivotAtD ? s.b : s.c;
  const double sideWidth = Distance(s.a, s.d) - s.inset;
  const double farRun = (pivotAtD ? Distance(s.d, s.c) : Distance(s.a, s.b)) - s.inset;
  const double delta = s.pi / 2 / winders;

  const double te = VectorAngle(e.x - o.x, e.y - o.y), tf = VectorAngle(fo.x - o.x, fo.y - o.y);
  const double iex = s.inset * std::cos(te), iey = s.inset * std::sin(te);
  const double ifx = s.inset * std::cos(tf), ify = s.inset * std::sin(tf);
  const Pt e1 = Round(e.x - iex, e.y - iey);
  const Pt fo1 = Round(fo.x - ifx, fo.y - ify);
  const Pt fe1 = Round(fe.x - iex - ifx, fe.y - iey - ify);

  // The point at distance t from q, across the line q -> o, that lies on the wall w1-w2.
  auto hit = [&](Pt q, double t, Pt w1, Pt w2, Pt& found) {
    const double dx = o.x - q.x, dy = o.y - q.y;
    Pt cand[2];
    if (std::abs(dx) > 20 && std::abs(dy) <= 20) {
      cand[0] = Round(q.x, q.y - t);
      cand[1] = Round(q.x, q.y + t);
    } else if (std::abs(dx) > 20) {
      const double ex = t * std::abs(dy) / std::sqrt(dx * dx + dy * dy);
      for (int k = 0; k < 2; ++k) {
        const double x = k == 0 ? q.x - ex : q.x + ex;
        cand[k] = Round(x, q.y - (dx / dy) * (x - q.x));
      }
    } else {
      cand[0] = Round(q.x - t, q.y);
      cand[1] = Round(q.x + t, q.y);
    }
    for (Pt c : cand) {
      // Rounding can put a ray aimed at the corner just off the wall. Two winders in a square area
      // do this at 45 degrees, and the snap keeps the hit.
      if (std::abs(c.x - fe1.x) < 10 && std::abs(c.y - fe1.y) < 10) c = fe1;
      if (InBox(c, w1, w2)) {
        found = c;
        return true;
      }
    }
    return false;
  };

  std::vector<Piece> pieces;
  auto previousK3 = [&] { return pieces.empty() ? e1 : pieces.back()[2]; };
  for (int i = 1; i <= winders - 1; ++i) {
    Pt h;
    // For three winders and a width of 900 the distances are about 520 and 1559, so a far run of
    // 900 takes the first ray and leaves the second to the far wall.
    if (hit(e1, std::abs(std::tan(i * delta)) * sideWidth, e1, fe1, h)) {
      pieces.push_back({o, previousK3(), h, o});
    }
  }
  if (static_cast<int>(pieces.size()) == winders - 1) {
    pieces.push_back({o, pieces.empty() ? e1 : pieces.back()[2], fe1, fo1});
    return pieces;
  }
  const int firstFar = static_cast<int>(pieces.size()) + 1;  // W0
  // After the corner tread the shared edge ends at its fourth corner, g; otherwise it ends at the
  // third.
  auto previousFor = [&](int p) {
    if (pieces.empty()) return e1;
    return p == firstFar + 1 ? pieces.back()[3] : pieces.back()[2];
  };
  for (int i = 1; i <= winders - 1 && static_cast<int>(pieces.size()) < winders - 1; ++i) {
    Pt g;
    // Measured from fo1 with the complementary angle; a ray that met the side wall short of the
    // corner overshoots fe1 here and is skipped.
    if (!hit(fo1, std::abs(std::tan(s.pi / 2 - i * delta)) * farRun, fo1, fe1, g)) continue;
    const int p = static_cast<int>(pieces.size()) + 1;
    if (p == 1 || p == firstFar) {
      pieces.push_back({o, previousFor(p), fe1, g});
    } else {
      pieces.push_back({o, previousFor(p), g, o});
    }
  }
  if (static_cast<int>(pieces.size()) < winders) {
    const int p = static_cast<int>(pieces.size()) + 1;
    pieces.push_back({o, previousFor(p), fo1, o});
  }
  return pieces;
}

// A corner's field must read as an outline (above 100) and fit 16 bits once the offset is added.
void CheckOutlineRange(const Flight& s) {
  for (Pt p : {s.a, s.b, s.c, s.d}) {
    for (int v : {int{p.x}, int{p.y}}) {
      if (v + kOutlineOffset < 101 || v + kOutlineOffset > 32767) {
        throw platform::RuntimeError(platform::err::Overflow);
      }
    }
  }
}

void BuildStairs(PlanProgram& P, RoomWork& w, Flight& s) {
  auto small = [](Pt u, Pt v) {
    return std::abs(u.x - v.x) < kSmallestFlight && std::abs(u.y - v.y) < kSmallestFlight;
  };
  if (small(s.p1, s.p3) || small(s.p2, s.p3) || small(s.p1, s.p2)) return;
  StairArea(s);
  // Runs ahead of the first store, so an area with a coordinate outside -9899 to 22767 throws and
  // leaves no rows.
  CheckOutlineRange(s);
  // An entrance along an axis fits one upright rectangle; a slanted one needs the triangles A-B-C
  // and A-C-D, which share the diagonal A-C.
  if (s.p1.x == s.p2.x || s.p1.y == s.p2.y) {
    StoreRecord(P, w,
                {std::min(s.a.x, s.c.x), std::min(s.a.y, s.c.y), std::max(s.a.x, s.c.x),
                 std::max(s.a.y, s.c.y), kStairsCode, 0, 0, 0});
  } else {
    StoreRecord(P, w,
                {s.a.x, s.a.y, s.b.x, s.b.y, kStairsCode, s.c.x, s.c.y, kThreePointMark});
    StoreRecord(P, w,
                {s.a.x, s.a.y, s.c.x, s.c.y, kStairsCode, s.d.x, s.d.y, kThreePointMark});
  }
  const std::vector<Piece> pieces =
      s.kind == 0 ? StraightTreads(s) : s.kind <= 4 ? WinderTreads(s) : std::vector<Piece>{};
  for (size_t p = 0; p < pieces.size(); ++p) {
    // Six fields hold six bits, so numbers wrap after 63. A first step of 5 makes the third tread
    // 7, binary 000111: fields 3 to 5 turn negative, 6 to 8 stay positive.
    const int bits = (std::abs(int{s.step}) + static_cast<int>(p)) % 64;
    const Piece& k = pieces[p];
    // Fields 3-8 carry the bits of 32 down to 1: positive for a 1.
    const int values[6] = {k[1].x, k[1].y, k[2].x, k[2].y, k[3].x, k[3].y};
    std::array<int, 8> f{};
    f[0] = k[0].x;
    // The offset lets the sign survive a coordinate of 0: 10000 going up, -10000 going down.
    f[1] = (k[0].y + kOutlineOffset) * (s.down ? -1 : 1);
    for (int i = 0; i < 6; ++i) {
      const bool one = (bits >> (5 - i)) & 1;
      f[2 + i] = (values[i] + kOutlineOffset) * (one ? 1 : -1);
    }
    StoreRecord(P, w, f);
  }
}

}  // namespace

// With y downward the angle grows clockwise. atan covers just the right half, hence the added pi
// for a negative dx: (-100, 100) gives -0.785 + 3.142, about 2.356. A vertical vector leaves
// before the division, and a zero vector counts as pointing up.
double VectorAngle(int16_t dx, int16_t dy) {
  const double pi = 3.14159;
  if (dx == 0) return dy > 0 ? pi / 2 : 3 * pi / 2;
  double angle = std::atan(static_cast<double>(dy) / dx);
  if (dx < 0) angle += pi;
  if (dx > 0 && dy < 0) angle += 2 * pi;
  return angle;
}

void PlaceStairs(PlanProgram& P, RoomWork& w) {
  Flight s;
  const int n = static_cast<int>(
      common::Int(static_cast<double>(P.BuildingSettings(8)) * 96 / P.ModuleMm));
  FormHeya* palette = P.FormHeya.get();
  s.step = palette ? common::CInt(common::Val(palette->Text1->text())) : 1;
  // The direction is the list's: a first step of 0 still goes down.
  s.down = palette && palette->Combo2->currentIndex() == 1;
  if (s.down) s.step = static_cast<int16_t>(-s.step);
  s.kind = P.CurrentTool - kFirstStairsTool;
  if (std::abs(w.X1 - w.X2) < 20 && std::abs(w.Y1 - w.Y2) < 20) return;
  s.p1 = {w.X1, w.Y1};
  s.p2 = {w.X2, w.Y2};
  s.p3 = {w.X3, w.Y3};
  // Left end first, or the upper one of a vertical entrance; a slanted pair is swapped whole to
  // keep its slope.
  if (s.p1.y == s.p2.y && s.p1.x > s.p2.x) {
    std::swap(s.p1.x, s.p2.x);
  } else if (s.p1.x == s.p2.x && s.p1.y > s.p2.y) {
    std::swap(s.p1.y, s.p2.y);
  } else if (s.p1.x != s.p2.x && s.p1.y != s.p2.y && s.p1.x > s.p2.x) {
    std::swap(s.p1, s.p2);
  }
  // For n = 10 this is (5 + 0.1) x 10 + 10 = 61.
  s.inset = (n / 2.0 + 0.1) * 10 + 10;
  s.depth = P.ModuleMm >= 1960 ? 96 : 120;
  s.pi = w.Pi;
  BuildStairs(P, w, s);
}

}  // namespace plan
