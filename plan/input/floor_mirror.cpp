// The floor mirrors of the Edit menu: the lines, rooms and elements of the current floor flipped
// left-right about x = 5600 tenths (tool 44) or top-bottom about y = 3750 (tool 43), with what
// depends on direction rewritten: stored end order, door hands, sliding-door patterns, arc
// angles and the direction codes of kind-8 lines.
#include <array>
#include <cstdlib>

#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/input/draw_input_command.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kAboutX = 11200;  // x' = 11200 - x
constexpr int kAboutY = 7500;   // y' = 7500 - y
// A text character or dimension figure is placed by a corner, not its middle: mirrored, its
// corner moves by the width it covers.
constexpr int kFigureShift = 16;
constexpr double kPi = 3.14159;

using PatternTable = std::array<int16_t, 17>;  // entries 1-16

void FillHandedPatterns(PatternTable& t) {
  t = {0, 5, 6, 7, 8, 17, 18, 19, 20, 23, 24, 25, 26, 29, 30, 31, 32};
}
// The two patterns of each pair exchanged.
void FillPatternsPairSwap(PatternTable& t) {
  t = {0, 6, 5, 8, 7, 18, 17, 20, 19, 24, 23, 26, 25, 30, 29, 32, 31};
}
// Each group of four reversed.
void FillPatternsQuadReverse(PatternTable& t) {
  t = {0, 8, 7, 6, 5, 20, 19, 18, 17, 26, 25, 24, 23, 32, 31, 30, 29};
}

int16_t Reflect(int16_t v, int about) { return common::ToInt16(int32_t{about} - v); }

// An outline room's coordinate field: sign x (10000 + coordinate), the coordinate mirrored.
int16_t ReflectOffset(int16_t v, int about) {
  const int32_t a = std::abs(int32_t{v});
  const int32_t sign = v > 0 ? 1 : (v < 0 ? -1 : 0);
  return common::ToInt16(sign * (10000 + (about - (a - 10000))));
}

int16_t Nearest(double v) { return common::CInt(v); }

// An arc's start (field 4) and end (field 5 = 1005 + end): both angles reflected, the reflected
// end becoming the start and the reflected start, cut to tens, the end.
void ReflectArc(int16_t& f4, int16_t& f5, bool aboutX) {
  const int32_t s = f4;
  const int32_t e = int32_t{f5} - 1005;
  int16_t e2, s2;
  if (aboutX) {
    const int ke = f5 <= 4147 ? 1 : 3;
    const int ks = s <= 3142 ? 1 : 3;
    e2 = Nearest(1000.0 * ke * kPi - e);
    s2 = Nearest(1000.0 * ks * kPi - s);
  } else {
    e2 = Nearest(2000.0 * kPi - e);
    s2 = Nearest(2000.0 * kPi - s);
  }
  f4 = e2;
  f5 = common::ToInt16(1005 + int32_t{common::IntDiv(s2, 10)} * 10);
}

void Swap(int16_t& a, int16_t& b) { common::SwapIntegers(a, b); }

void MirrorLine(PlanProgram& P, int f, int i, bool aboutX) {
  auto L = [&](int field) -> int16_t& { return P.PlanLines(field, f, i); };
  const int16_t kind = L(5);
  if (kind == 8) {
    // Direction codes: left and right exchange under X, up and down under Y.
    const int16_t a = aboutX ? 2 : 1, b = aboutX ? 4 : 3;
    if (L(4) == a) {
      L(4) = b;
    } else if (L(4) == b) {
      L(4) = a;
    }
    if (aboutX) L(1) = Reflect(L(1), kAboutX);
    else L(2) = Reflect(L(2), kAboutY);
  } else if (kind == 9) {
    if (aboutX) L(1) = Reflect(L(1), kAboutX - kFigureShift);
    else L(2) = Reflect(L(2), kAboutY + kFigureShift);
  } else if (kind == 10) {
    const int32_t orientation = common::IntDiv(L(3), 10);
    if (aboutX) L(1) = Reflect(L(1), orientation == 1 ? kAboutX - kFigureShift : kAboutX);
    else L(2) = Reflect(L(2), orientation == 2 ? kAboutY - kFigureShift : kAboutY);
  } else if (kind >= 1000) {
    if (aboutX) L(1) = Reflect(L(1), kAboutX);
    else L(2) = Reflect(L(2), kAboutY);
    if (common::Mod(kind, 10) == 5) ReflectArc(L(4), L(5), aboutX);
  } else {
    bool exchange;
    if (aboutX) {
      L(1) = Reflect(L(1), kAboutX);
      L(3) = Reflect(L(3), kAboutX);
      exchange = L(1) > L(3);
      if (exchange) {
        Swap(L(1), L(3));
        Swap(L(2), L(4));
      }
    } else {
      L(2) = Reflect(L(2), kAboutY);
      L(4) = Reflect(L(4), kAboutY);
      exchange = L(1) == L(3) && L(2) > L(4);
      if (exchange) Swap(L(2), L(4));
    }
    // Fields 6 and 7 belong to the ends, except in the furniture boxes, where they are the top
    // and bottom heights of the whole box.
    if (exchange && kind != 14 && kind != 16) Swap(L(6), L(7));
  }
}

void MirrorRoom(PlanProgram& P, int f, int i, bool aboutX) {
  auto R = [&](int field) -> int16_t& { return P.PlanRooms(field, f, i); };
  const int about = aboutX ? kAboutX : kAboutY;
  const int a = aboutX ? 1 : 2;  // the first of the room's fields on the mirrored axis
  if (std::abs(int32_t{R(5)}) > 100) {
    // A four-point outline: field 1 plain, the others with their offset and sign.
    if (aboutX) R(1) = Reflect(R(1), kAboutX);
    for (int field = aboutX ? 3 : 2; field <= 8; field += 2)
      R(field) = ReflectOffset(R(field), about);
    return;
  }
  R(a) = Reflect(R(a), about);
  R(a + 2) = Reflect(R(a + 2), about);
  if (R(8) < 10000) {
    Swap(R(a), R(a + 2));  // a rectangle keeps its corners in order
  } else {
    R(a + 5) = Reflect(R(a + 5), about);  // a triangle's third corner, field 6 or 7
  }
}

void FlipSideDigit(int16_t& v) {
  const int32_t d = common::Mod(common::IntDiv(v, 1000), 10);
  v = common::ToInt16(int32_t{common::IntDiv(v, 10000)} * 10000 + (1 - d) * 1000 +
                      common::Mod(v, 1000));
}

void FlipEndDigit(int16_t& v) {
  const int32_t e = common::IntDiv(v, 10000);
  if (e == 0 || e == 1) v = common::ToInt16((1 - e) * 10000 + common::Mod(v, 10000));
}

// A sliding door's handed fitting pattern replaced by its mirror image; a door across the
// mirror line also changes the side its interior faces.
void MirrorSlidingPattern(int16_t& v, bool alongMirrorLine) {
  const int32_t p = common::Mod(v, 100);
  int32_t s = common::IntDiv(common::Mod(v, 1000), 100);
  if (p == 0) return;
  PatternTable handed, mirrored;
  FillHandedPatterns(handed);
  if (alongMirrorLine) {
    FillPatternsQuadReverse(mirrored);
  } else {
    FillPatternsPairSwap(mirrored);
    s = 1 - s;
  }
  for (int i = 1; i <= 16; ++i) {
    if (handed[i] == p) {
      v = common::ToInt16(int32_t{common::IntDiv(v, 1000)} * 1000 + s * 100 + mirrored[i]);
      return;
    }
  }
}

void MirrorElement(PlanProgram& P, int f, int i, bool aboutX) {
  auto E = [&](int field) -> int16_t& { return P.PlanElements(field, f, i); };
  const int16_t k = static_cast<int16_t>(common::Mod(E(5), 100));
  if (IsOnePointKind(k)) {
    if (aboutX) E(1) = Reflect(E(1), kAboutX);
    else E(2) = Reflect(E(2), kAboutY);
    return;
  }
  if (aboutX) {
    E(1) = Reflect(E(1), kAboutX);
    E(3) = Reflect(E(3), kAboutX);
    if (E(1) > E(3)) {
      Swap(E(1), E(3));
      Swap(E(2), E(4));
    }
  } else {
    E(2) = Reflect(E(2), kAboutY);
    E(4) = Reflect(E(4), kAboutY);
    if (E(1) == E(3)) Swap(E(2), E(4));
  }
  const bool vertical = E(1) == E(3);
  if (k == common::kSwingDoor || k == common::kSingleSlidingDoor || k == common::kFoldingDoor) {
    // The ends were exchanged where the mirror runs along the door: the hinge moves to the
    // other end. Across it, the leaf moves to the other side.
    if (vertical != aboutX) FlipEndDigit(E(6));
    else FlipSideDigit(E(6));
  } else if (k == common::kSlidingDoor) {
    MirrorSlidingPattern(E(6), aboutX ? E(2) == E(4) : vertical);
  }
}

void MirrorFloor(PlanProgram& P, bool aboutX) {
  const int f = P.CurrentFloor;
  for (int i = 1; i < P.PlanLineCount(1, f); ++i)
    if (P.PlanLines(5, f, i) != 0) MirrorLine(P, f, i, aboutX);
  for (int i = 1; i < P.PlanRoomCount(f); ++i)
    if (P.PlanRooms(5, f, i) != 0) MirrorRoom(P, f, i, aboutX);
  for (int i = 1; i < P.PlanElementCount(1, f); ++i)
    if (P.PlanElements(5, f, i) != 0) MirrorElement(P, f, i, aboutX);
}

}  // namespace

bool MirrorFloorX(PlanProgram& P, DrawInputWork&) {
  MirrorFloor(P, true);
  return true;
}

bool MirrorFloorY(PlanProgram& P, DrawInputWork&) {
  MirrorFloor(P, false);
  return true;
}

}  // namespace plan
