// The finish lines beyond the wall faces that border ordinary rooms (22 and 45 mm) or the
// outside (37 and 45 mm): how each face's ends meet the walls and openings there decides
// whether the lines stop short, stop at the end or run on, and whether they turn round it.
#include <algorithm>
#include <tuple>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

constexpr float kOuterMm = 45, kRoomMm = 22, kOutsideMm = 37;

bool TakesPart(int16_t kind) {
  const int k = kind % 100;
  return k == 1 || k == 2 || k == 4 || k == 5 || k == 6 || k == 7 || k == 11;
}

// The neighbour found at one end of the face.
struct Neighbour {
  bool found = false;
  bool touchesWithStart = false;
  int16_t kind = 0;
  int16_t flags = 0;  // field 9
  int element = 0;
};

// Whether the flag of the neighbour's touching end is set (999: a registered symbol, both).
bool JambAtTouchingEnd(const Neighbour& n, bool startSide) {
  const int16_t bit = (n.touchesWithStart == startSide) ? 1 : 2;
  if (n.flags == 999) return true;
  return (n.flags & bit) != 0;
}

// Whether element a comes after element b in the order of their values (kind, field 9, ends).
bool GreaterInValues(const DetailWork& w, int floor, int a, int b) {
  const auto key = [&](int i) {
    const auto f = [&](int k) { return w.elements(k, floor, i); };
    return std::make_tuple(f(5), f(9), f(1), f(2), f(3), f(4));
  };
  return key(b) < key(a);
}

// Whether element `i`, leaving the face's end at the turn d, stands as that end's neighbour in
// place of the one found so far (n, at the turn best): the least turn at the start, the greatest
// at the end; of two elements leaving the end at one turn (drawn over one another), the greater
// in their values, so that the same neighbour stands however they were listed. best takes d.
bool TakesTheNeighboursPlace(const DetailWork& w, int floor, int i, float d, bool startSide,
                             float& best, const Neighbour& n) {
  if (startSide ? d < best : d > best) {
    best = d;
    return true;
  }
  return d == best && (!n.found || GreaterInValues(w, floor, i, n.element));
}

// Each element of the two ascending lists once, in ascending order (the lists merged).
template <class Visit>
void VisitEachOnceInOrder(const std::vector<int>& a, const std::vector<int>& b, Visit visit) {
  for (size_t i = 0, j = 0; i < a.size() || j < b.size();) {
    if (j == b.size() || (i < a.size() && a[i] < b[j])) {
      visit(a[i++]);
    } else if (i == a.size() || b[j] < a[i]) {
      visit(b[j++]);
    } else {
      visit(a[i++]);
      ++j;
    }
  }
}

struct FaceEnds {
  int16_t eS = -1, eE = -1, capS = 0, capE = 0;
};

void MoveStart(DetailWork& w, float by) {
  w.x1 = common::CInt(static_cast<double>(static_cast<float>(w.x1) + 10.0f * by * w.c));
  w.y1 = common::CInt(static_cast<double>(static_cast<float>(w.y1) - 10.0f * by * w.s));
  MeasureElementAxis(w);
}
void MoveEnd(DetailWork& w, float by) {
  w.x2 = common::CInt(static_cast<double>(static_cast<float>(w.x2) + 10.0f * by * w.c));
  w.y2 = common::CInt(static_cast<double>(static_cast<float>(w.y2) - 10.0f * by * w.s));
  MeasureElementAxis(w);
}

FaceEnds FindFaceNeighbours(PlanProgram& P, DetailWork& w, int16_t code) {
  FaceEnds e;
  const int floor = P.CurrentFloor;
  if (w.elementCount <= 1) return e;
  const float pi = w.pi, twoPi = 2 * pi;
  const float A = DirectionAngle(w, w.x1, w.y1, w.x2, w.y2);
  const float B = DirectionAngle(w, w.x2, w.y2, w.x1, w.y1);
  float bestS = twoPi, bestE = 0;
  Neighbour ns, ne;
  const auto visit = [&](int i) {
    const int16_t kind = w.elements(5, floor, i);
    if (!TakesPart(kind)) return;
    // Its ends lie side by side before its kind (the first index runs fastest).
    const int16_t* ends = w.elements.Record(1, 4, floor, i);
    const int16_t ex1 = ends[0], ey1 = ends[1], ex2 = ends[2], ey2 = ends[3];
    if (ex1 == ex2 && ey1 == ey2) return;
    const auto candidate = [&](int16_t px, int16_t py, float base, float& best, Neighbour& n,
                               bool startSide) {
      float t;
      bool withStart;
      if (ex1 == px && ey1 == py) {
        t = DirectionAngle(w, ex1, ey1, ex2, ey2);
        withStart = true;
      } else if (ex2 == px && ey2 == py) {
        t = DirectionAngle(w, ex2, ey2, ex1, ey1);
        withStart = false;
      } else {
        return;
      }
      const float d = TurnFrom(w, base, t);
      if (d == 0 || !TakesTheNeighboursPlace(w, floor, i, d, startSide, best, n)) return;
      n = {true, withStart, kind, w.elements(9, floor, i), i};
    };
    candidate(w.x1, w.y1, A, bestS, ns, true);
    candidate(w.x2, w.y2, B, bestE, ne, false);
  };
  // Only the elements with an end at one of the face's ends can be a neighbour: those, each
  // once.
  w.ends.At(w.x1, w.y1, w.atPoint);
  w.ends.At(w.x2, w.y2, w.atOtherPoint);
  VisitEachOnceInOrder(w.atPoint, w.atOtherPoint, visit);
  const float H = w.H, m = w.m;
  const auto stopsAtTurn = [&](const Neighbour& n) {
    // A bay-window element on an outside face, or any neighbour but a wall (or a single
    // sliding door touching with its start), stops the lines at the end, moved H along.
    if (code == kOutsideFace && n.kind / 100 == 3) return true;
    const int k = n.kind % 100;
    if (k == 1) return false;
    if (k == 5) return !n.touchesWithStart;
    return true;
  };
  const auto backDistance = [&](const Neighbour& n, bool startSide) {
    float v;
    if (code == kOutsideFace && n.kind / 100 == 3) {
      v = H;
    } else if (n.kind % 100 == 1 || (n.kind % 100 == 5 && n.touchesWithStart)) {
      v = H + kOuterMm * m;
    } else {
      v = H;
    }
    if (JambAtTouchingEnd(n, startSide)) v += kOuterMm * m;
    return v;
  };
  // Start.
  if (bestS == twoPi) {
    e.eS = -1;
    e.capS = 1;
  } else if (bestS < pi / 2) {
    e.eS = 1;
  } else if (bestS < pi) {
    if (stopsAtTurn(ns)) {
      e.eS = 0;
      MoveStart(w, H);
    } else {
      e.eS = 1;
    }
  } else if (bestS > pi) {
    e.eS = -1;
    const bool plain = ns.kind == 1 || (ns.kind == 5 && ns.touchesWithStart);
    if (!plain) e.capS = JambAtTouchingEnd(ns, true) ? 3 : 2;
  } else {
    e.eS = 0;
    MoveStart(w, -backDistance(ns, true));
  }
  // End.
  if (bestE == 0) {
    e.eE = -1;
    e.capE = 1;
  } else if (bestE > 3 * pi / 2) {
    e.eE = 1;
  } else if (bestE > pi) {
    if (stopsAtTurn(ne)) {
      e.eE = 0;
      MoveEnd(w, -H);
    } else {
      e.eE = 1;
    }
  } else if (bestE < pi) {
    e.eE = -1;
    const bool plain = ne.kind == 1 || (ne.kind == 5 && ne.touchesWithStart);
    if (!plain) e.capE = JambAtTouchingEnd(ne, false) ? 3 : 2;
  } else {
    e.eE = 0;
    MoveEnd(w, backDistance(ne, false));
  }
  return e;
}

void EmitWallFinishLines(PlanProgram& P, DetailWork& w, int16_t code) {
  const float f = code < kOutsideFace ? kRoomMm : kOutsideMm;
  const FaceEnds e = FindFaceNeighbours(P, w, code);
  const float H = w.H, m = w.m;
  for (const float o : {f, kOuterMm}) {
    w.a1 = (o * m + H) * e.eS;
    w.b1 = -(H + o * m);
    w.a2 = w.L - (o * m + H) * e.eE;
    EmitAlongLine(P, w);
  }
  const auto reach = [&](int16_t cap) {
    return cap == 1 ? 0.0f : cap == 2 ? H : H + kOuterMm * m;
  };
  if (e.capS != 0) {
    for (const float o : {f, kOuterMm}) {
      w.a1 = -(H + o * m);
      w.b1 = -(H + o * m);
      w.b2 = reach(e.capS);
      EmitAcrossLine(P, w);
    }
  }
  if (e.capE != 0) {
    for (const float o : {f, kOuterMm}) {
      w.a1 = w.L + H + o * m;
      w.b1 = -(H + o * m);
      w.b2 = reach(e.capE);
      EmitAcrossLine(P, w);
    }
  }
}

}  // namespace

float WallFaceItemsReach(const DetailWork& w) {
  // A face's ends move along it by H + 90 mm at most, and its lines and caps run H + 45 mm past
  // them and lie H + 45 mm beyond the axis: within 3H + 180 mm of its ends' box.
  return 10 * (3 * w.H + 200 * w.m) + 1;
}

void DetailWallFaces(PlanProgram& P, DetailWork& w) {
  for (int i = 1; i <= w.wallFaceCount; ++i) {
    w.x1 = w.wallFaces(1, i);
    w.y1 = w.wallFaces(2, i);
    w.x2 = w.wallFaces(3, i);
    w.y2 = w.wallFaces(4, i);
    const int16_t code = w.wallFaces(5, i);
    w.rowOwner = w.wallFaceOwners[size_t(i - 1)];
    if (!MeasureElementAxis(w)) continue;
    // The search for its neighbours only serves its lines.
    if (BeyondRowsAndSheet(P, w, WallFaceItemsReach(w))) continue;
    EmitWallFinishLines(P, w, code);
  }
}

}  // namespace plan::detail
