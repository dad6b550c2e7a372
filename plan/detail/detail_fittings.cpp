// The fittings of a new detailed plan that sit in a wall opening without a swing or sliding
// leaf pair of their own: fixed windows, shutters, hanging walls, folding doors, and the plain
// and half columns. Each handler takes the element as the opening preparation leaves it (ends,
// classes, end states, treatments, L/c/s) and writes its lines through the frame steps.
//
// Units: frame positions and H are canvas units; a millimetre value is x m. The band and leaf
// steps take their half-width in millimetres. Plan coordinates are tenths, rounded half to
// even as the system forms them.
#include <cmath>
#include <initializer_list>

#include "common/canvas/opening_drawers.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

// Half the fixed side of a half column, so HalfColumnDetail draws that side 90 mm long whatever
// the wall.
constexpr float kHalfColumnMm = 45;

// A coordinate in tenths moved by an offset in canvas units.
int16_t Shifted(int16_t at, float offset) {
  // The offset is scaled to tenths in float and the sum is rounded once, half to even. With at =
  // 1000 and an offset of 0.25 the sum is 1002.5, which gives 1002, while an offset of 0.35 gives
  // 1004 from 1003.5. Moving a point in several small steps therefore rounds it at each step.
  return common::CInt(static_cast<double>(static_cast<float>(at) +
                                          static_cast<float>(10.0f * offset)));
}

// Classes 2 and 3 fail this test, and the handlers below treat those two differently from each
// other, so a side that is not a room still has to be asked for its class.
bool IsRoomSide(int16_t cls) { return cls == 0 || cls == 1; }

// Both end bands over H .. H + 30 and L - H - 30 .. L - H where the end state is 1.
void EndBands(PlanProgram& P, DetailWork& w, float b, float wMm) {
  // H serves in both directions of the frame: along the element it is the inset from each end,
  // across it is the distance from the axis to a wall face. The 30 mm of the band is turned into
  // canvas units here, while wMm is passed on in millimetres.
  const float band = 30 * w.m;
  if (w.startState == 1) EmitHatchedBand(P, w, w.H, w.H + band, b, wMm);
  if (w.endState == 1) EmitHatchedBand(P, w, w.L - w.H - band, w.L - w.H, b, wMm);
}

// A line between two frame points given as offsets from the element's first point.
void OffsetLine(PlanProgram& P, DetailWork& w, float dx1, float dy1, float dx2, float dy2) {
  EmitOffsets(P, w, dx1, dy1, dx2, dy2);
}

// A dotted line from (H, b) to (L - H, b), formed directly in tenths; tenB is 10 b.
void DottedAcrossAt(PlanProgram& P, DetailWork& w, float tenB) {
  // Each coordinate is summed in float and rounded once. The far point is taken from the second
  // end rather than from L, so L plays no part here. With c = 1 and s = 0 the line runs from (x1 +
  // 10H, y1 + tenB) to (x2 - 10H, y2 + tenB).
  const float tenH = 10 * w.H;
  w.SegX1 = common::CInt(static_cast<double>(w.x1 + tenH * w.c + tenB * w.s));
  w.SegY1 = common::CInt(static_cast<double>(w.y1 - tenH * w.s + tenB * w.c));
  w.SegX2 = common::CInt(static_cast<double>(w.x2 - tenH * w.c + tenB * w.s));
  w.SegY2 = common::CInt(static_cast<double>(w.y2 + tenH * w.s + tenB * w.c));
  EmitDottedLine(P, w);
}

// The element turned end for end: its ends, its two sides' classes and its two end states.
bool TurnRound(DetailWork& w) {
  // The classes and end states must change places together with the ends, because left, right,
  // start and end are all read relative to the direction from the first point to the second. The
  // swing side sigma and the flags T1 and T2 are not exchanged here, so a handler that reads those
  // cannot simply call this.
  common::SwapIntegers(w.x1, w.x2);
  common::SwapIntegers(w.y1, w.y2);
  common::SwapIntegers(w.leftClass, w.rightClass);
  common::SwapIntegers(w.startState, w.endState);
  // The direction is now reversed, so c and s have to be formed again before a frame point is
  // drawn. The result is passed on to tell the caller whether the element can still be drawn.
  return MeasureElementAxis(w);
}

// Whether a fitting that stands out of the wall on its left must be turned round to stand
// outside: a room on its left and none on its right, whichever way it was clicked.
bool OutsideOnTheRight(const DetailWork& w) { return w.leftClass != 0 && w.rightClass == 0; }

void FixedWindowDetail(PlanProgram& P, DetailWork& w) {
  const float H = w.H, m = w.m, Hmm = w.H / w.m;
  // The left bands span from 40 mm to 2H + 50 mm off the axis, the right ones from 40 mm to H + 50
  // mm. With H at 60 mm that is -170 to -40 on the left and 40 to 110 on the right. Both begin
  // where the 80 mm deep frame drawn below ends.
  if (w.f7 <= 0) {
    // In the wall: casing bands beside each room side, the left ones reaching further out.
    if (IsRoomSide(w.leftClass)) EndBands(P, w, -(H + 45 * m), Hmm + 5);
    if (IsRoomSide(w.rightClass)) EndBands(P, w, H / 2 + 45 * m, Hmm / 2 + 5);
  } else {
    // Moved out of the wall line, to the side without a room.
    if (OutsideOnTheRight(w)) TurnRound(w);
    // The classes are read after the possible turn, so right means the right of the direction now
    // in force. The move of H + 40 mm equals the distance to the left face plus half the frame
    // depth, which puts the frame's inner edge exactly on that face.
    if (w.rightClass != 1) {
      const float o = H + 40 * m;
      w.x1 = Shifted(w.x1, -o * w.s);
      w.y1 = Shifted(w.y1, -o * w.c);
      w.x2 = Shifted(w.x2, -o * w.s);
      w.y2 = Shifted(w.y2, -o * w.c);
    } else {
      // Bands and head line belong to the wall, so they are drawn before the ends move. The bands
      // reach from -20 mm to H + 50 mm: with H at 60 mm the centre is 45 and the half-width 65,
      // giving -20 to 110.
      EndBands(P, w, (H + 50 * m) / 2 - 10 * m, (Hmm + 70) / 2);
      EmitHeadOffsetLine(P, w);
      // This distance is already in tenths. It is rounded once per axis and the same whole number
      // is taken from both ends, so the window keeps its exact length and direction. With H at 60
      // mm the axis lands at -70 mm and the frame covers -110 to -30 mm.
      const float o = 10 * (H + 10 * m);
      const int16_t ox = common::CInt(static_cast<double>(o * w.s));
      const int16_t oy = common::CInt(static_cast<double>(o * w.c));
      w.x1 = common::CInt(static_cast<double>(w.x1) - ox);
      w.y1 = common::CInt(static_cast<double>(w.y1) - oy);
      w.x2 = common::CInt(static_cast<double>(w.x2) - ox);
      w.y2 = common::CInt(static_cast<double>(w.y2) - oy);
    }
  }
  // The ends may have been turned or moved above, so L, c and s are taken afresh before the frame
  // is drawn, and an element that cannot be measured stops here with its bands already drawn.
  if (!MeasureElementAxis(w)) return;
  // In canvas units: f is the 30 mm width of a frame section, e half its 80 mm depth, and g half
  // the 10 mm between the glass lines. L must be read here, after the measuring, since the far
  // section is placed back from it.
  const float L = w.L, f = 30 * m, e = 40 * m, g = 5 * m;
  // Frame sections 30 x 80 mm at both ends and the two glass lines between them.
  EmitFramePoints(P, w, H, -e, H + f, -e);
  EmitFramePoints(P, w, H + f, e, H + f, -e);
  EmitFramePoints(P, w, H + f, e, H, e);
  EmitFramePoints(P, w, H, -e, H, e);
  EmitFramePoints(P, w, H + f, -g, L - H - f, -g);
  EmitFramePoints(P, w, H + f, g, L - H - f, g);
  EmitFramePoints(P, w, L - H - f, -e, L - H, -e);
  EmitFramePoints(P, w, L - H, e, L - H, -e);
  EmitFramePoints(P, w, L - H, e, L - H - f, e);
  EmitFramePoints(P, w, L - H - f, -e, L - H - f, e);
}

void ShutterDetail(PlanProgram& P, DetailWork& w) {
  // The axis is not measured again, so this handler relies on L, c and s as the preparation left
  // them.
  EmitInsetFaceLines(P, w);
  // 10 mm either side of the axis whatever the wall: 10 b s = (1920 / module) 5 s.
  DottedAcrossAt(P, w, -w.m20 * 5);
  DottedAcrossAt(P, w, w.m20 * 5);
}

void HangingWallDetail(PlanProgram& P, DetailWork& w) {
  if (!MeasureElementAxis(w)) return;
  // DottedAcrossAt wants ten times the across value, so -10 H and 10 H lay the two dotted lines on
  // the left and right wall faces.
  DottedAcrossAt(P, w, -10 * w.H);
  DottedAcrossAt(P, w, 10 * w.H);
}

void FoldingDoorDetail(PlanProgram& P, DetailWork& w) {
  const float H = w.H, m = w.m, Hmm = w.H / w.m, band = 30 * m;
  // With no room on either side there are no bands, and the ends also stay where they are, so the
  // leaves fill the whole width between the insets.
  const bool closedBoth = !IsRoomSide(w.leftClass) && !IsRoomSide(w.rightClass);
  if (!closedBoth) {
    // With rooms on both sides the band covers the wall and 50 mm beyond each face. With one room
    // the centre moves 25 mm towards it and the half-width drops by 25 mm, so the band ends flush
    // with the other face. For H at 60 mm and a room on the left it runs from -110 to 60 mm.
    float b = 0, hw = Hmm + 50;
    if (!(IsRoomSide(w.leftClass) && IsRoomSide(w.rightClass))) {
      hw = Hmm + 25;
      b = IsRoomSide(w.leftClass) ? -25 * m : 25 * m;
    }
    // The folding door takes its bands from T1 and T2, not from the start and end states that
    // EndBands reads. Both bands are drawn before either end moves, because they are placed in the
    // frame of the full opening.
    if (w.T1 == 1) EmitHatchedBand(P, w, H, H + band, b, hw);
    if (w.T2 == 1) EmitHatchedBand(P, w, w.L - H - band, w.L - H, b, hw);
    if (w.T1 == 1) {
      // An end that received a band is pulled in along the axis by the 30 mm the band takes up, so
      // that the leaves later start at the band's inner edge. An end without a band keeps its
      // place.
      w.x1 = Shifted(w.x1, band * w.c);
      w.y1 = Shifted(w.y1, -band * w.s);
    }
    if (w.T2 == 1) {
      w.x2 = Shifted(w.x2, -band * w.c);
      w.y2 = Shifted(w.y2, band * w.s);
    }
  }
  // Two decimal digits of f6 steer the fold mark: for 13004, p is 1 and q is 3. Here p selects the
  // half of the opening that carries the mark and q its side of the wall.
  const int16_t p = static_cast<int16_t>(w.f6 / 10000);
  const int16_t q = static_cast<int16_t>((w.f6 / 1000) % 10);
  // The fold side is the opposite of the swing side the preparation derives from this digit.
  const float tau = q == 0 ? -1.0f : 1.0f;
  // The shortened ends need a new L before the opening is halved. Without it the leaves would meet
  // off the middle and run past the second band.
  if (!MeasureElementAxis(w)) return;
  const float L = w.L;
  EmitLeafWithStiles(P, w, H, L / 2, 0, 15);
  EmitLeafWithStiles(P, w, L / 2, L - H, 0, 15);
  // W is the width between the two insets. The mark spans half of it: from L / 2 to L - H when p
  // is 1, otherwise from H to L / 2.
  const float W = L - 2 * H, a0 = p == 1 ? L / 2 : H;
  // Two strokes form a peak on the tau side, starting and ending 30 mm off the axis. For W at 1800
  // mm the peak stands 450 mm along from a0 and 450 mm out, and the second stroke comes down 900
  // mm from a0.
  EmitFramePoints(P, w, a0, tau * 30 * m, a0 + W / 4, tau * W / 4);
  EmitFramePoints(P, w, a0 + W / 4, tau * W / 4, a0 + W / 2, tau * 30 * m);
}

void ColumnDetail(PlanProgram& P, DetailWork& w) {
  const float H = w.H;
  // A column has one point, its centre. The second pair of numbers holds a direction instead of an
  // end, and two zeros there mean the column stands square to the plan axes.
  if (w.x2 == 0 && w.y2 == 0) {
    w.SegX1 = Shifted(w.x1, -H);
    w.SegY1 = Shifted(w.y1, -H);
    w.SegX2 = Shifted(w.x1, H);
    w.SegY2 = Shifted(w.y1, H);
    EmitRectangle(P, w);
    w.c = 1;
    w.s = 0;
    OffsetLine(P, w, -H, -H, H, H);
    OffsetLine(P, w, -H, H, H, -H);
    return;
  }
  // Turned: the square's corners through the direction the column stores, unnormalised.
  w.s = static_cast<float>(w.x2) / 10000;
  w.c = static_cast<float>(w.y2) / 10000;
  // These turn a corner (a, b) into plan offsets by the same rule as the wall frame. With a stored
  // pair of 6000 and 8000, s is 0.6 and c is 0.8, so the corner (H, -H) goes to (0.2H, -1.4H). As
  // the pair is used unnormalised, one whose squares do not add up to 10000 squared would scale
  // the square as well as turn it.
  const auto dx = [&](float a, float b) { return a * w.c + b * w.s; };
  const auto dy = [&](float a, float b) { return b * w.c - a * w.s; };
  const float pa[4] = {-H, H, -H, H}, pb[4] = {-H, -H, H, H};
  // Index pairs into the corner lists. The first four join the sides of the square and the last
  // two its diagonals, which gives the same figure as the rectangle and cross of the unturned
  // case.
  const int order[6][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {0, 3}, {2, 1}};
  for (const auto& o : order)
    OffsetLine(P, w, dx(pa[o[0]], pb[o[0]]), dy(pa[o[0]], pb[o[0]]), dx(pa[o[1]], pb[o[1]]),
               dy(pa[o[1]], pb[o[1]]));
}

void HalfColumnDetail(PlanProgram& P, DetailWork& w, bool wideInX) {
  const float H = w.H, h = kHalfColumnMm * w.m;
  // With wideInX set, the half side along x is the fixed 45 mm and the one along y is H; without
  // it they change places. The rectangle and both diagonals use the same pair, so the cross always
  // meets the corners.
  const float ax = wideInX ? h : H, ay = wideInX ? H : h;
  w.SegX1 = Shifted(w.x1, -ax);
  w.SegY1 = Shifted(w.y1, -ay);
  w.SegX2 = Shifted(w.x1, ax);
  w.SegY2 = Shifted(w.y1, ay);
  EmitRectangle(P, w);
  w.c = 1;
  w.s = 0;
  OffsetLine(P, w, -ax, -ay, ax, ay);
  OffsetLine(P, w, -ax, ay, ax, -ay);
}

// ---- the double sliding door or window ----

// The shutter box as (along, across) terms: along from H, E or L - H plus mm; across -(F or H
// plus mm). The bay-window sash draws the same box with H = 0, F = 50 mm and E = -48.
enum class Along : int8_t { H, E, LessH };
// The across base is either the outer face of what the box stands against (F) or the wall face
// (H). The table holds distances without a side; EmitShutterBox supplies the sign.
enum class Across : int8_t { F, H };
// One stroke from (a1, b1) to (a2, b2). A dotted row must have the same across term at both ends,
// because it goes through the step that draws parallel to the axis.
struct BoxLine {
  Along a1;
  float a1Mm;
  Across b1;
  float b1Mm;
  Along a2;
  float a2Mm;
  Across b2;
  float b2Mm;
  bool dotted;
};
// The first ten rows trace the outline with its 8 mm skin: 91 mm deep between E and H, then 46 mm
// deep in front of the opening up to 30 mm past L - H. The two dotted rows lie midway in these
// depths, at 68.5 (between 46 and 91) and at 23 (between 0 and 46). The last six draw the 8 mm
// lining beyond the wall face, broken from E + 45 to E + 75, and the two lines that cross to the
// wall through that gap.
constexpr BoxLine kShutterBox[18] = {
    {Along::H, 0, Across::F, 8, Along::E, 8, Across::F, 8, false},
    {Along::E, 8, Across::F, 83, Along::E, 8, Across::F, 8, false},
    {Along::E, 8, Across::F, 83, Along::H, -8, Across::F, 83, false},
    {Along::H, -8, Across::F, 46, Along::H, -8, Across::F, 83, false},
    {Along::H, -8, Across::F, 46, Along::LessH, 30, Across::F, 46, false},
    {Along::LessH, 30, Across::F, 0, Along::LessH, 30, Across::F, 46, false},
    {Along::LessH, 30, Across::F, 0, Along::E, 0, Across::F, 0, false},
    {Along::E, 0, Across::F, 91, Along::E, 0, Across::F, 0, false},
    {Along::E, 0, Across::F, 91, Along::H, 0, Across::F, 91, false},
    {Along::H, 0, Across::F, 46, Along::H, 0, Across::F, 91, false},
    {Along::E, 8, Across::F, 68.5f, Along::H, -8, Across::F, 68.5f, true},
    {Along::E, 8, Across::F, 23, Along::LessH, 30, Across::F, 23, true},
    {Along::E, 0, Across::H, 45, Along::E, 45, Across::H, 45, false},
    {Along::E, 0, Across::H, 37, Along::E, 45, Across::H, 37, false},
    {Along::E, 75, Across::H, 45, Along::H, -30, Across::H, 45, false},
    {Along::E, 75, Across::H, 37, Along::H, -30, Across::H, 37, false},
    {Along::E, 45, Across::F, 0, Along::E, 45, Across::H, 0, false},
    {Along::E, 75, Across::F, 0, Along::E, 75, Across::H, 0, false},
};

}  // namespace

// H, F and E arrive in canvas units and need not equal w.H, while L, m, the ends and the direction
// come from w, which must be measured beforehand. The table describes a box at the start on the
// left; the two flags mirror it to the other end or the other side.
void EmitShutterBox(PlanProgram& P, DetailWork& w, float H, float F, float E, bool atEnd,
                    bool onRight) {
  const float L = w.L, m = w.m;
  // The millimetres are added before mirroring, so a positive offset leads away from the start in
  // the table and away from the far end once mirrored. With L = 200, a position of 12 becomes 188.
  const auto along = [&](Along base, float mm) {
    const float a = (base == Along::H ? H : base == Along::E ? E : L - H) + mm * m;
    return atEnd ? L - a : a;
  };
  const auto across = [&](Across base, float mm) {
    const float b = (base == Across::F ? F : H) + mm * m;
    return onRight ? b : -b;
  };
  for (const BoxLine& l : kShutterBox) {
    w.a1 = along(l.a1, l.a1Mm);
    w.b1 = across(l.b1, l.b1Mm);
    w.a2 = along(l.a2, l.a2Mm);
    w.b2 = across(l.b2, l.b2Mm);
    if (l.dotted)
      EmitDottedAlongLine(P, w);
    else
      EmitLocalLine(P, w);
  }
}

namespace {

// The point (a, b) of the current frame from the element's start, rounded to tenths.
void FramePointFromStart(const DetailWork& w, float a, float b, int16_t& x, int16_t& y) {
  // Positive b lies to the right when looking from the first point to the second, with y running
  // down. For c = 1 and s = 0 the point is (x1 + 10a, y1 + 10b). The across moves and lines of the
  // other handlers follow the same sign.
  x = Shifted(w.x1, a * w.c + b * w.s);
  y = Shifted(w.y1, b * w.c - a * w.s);
}

// Each end is moved from its own position, so a positive aStart and a negative aEnd shorten the
// element and the opposite signs lengthen it. L, c and s still describe the old ends afterwards;
// the caller must measure again before drawing.
void MoveEndsInFrame(DetailWork& w, float aStart, float aEnd, float b) {
  const int16_t x1 = Shifted(w.x1, aStart * w.c + b * w.s);
  const int16_t y1 = Shifted(w.y1, b * w.c - aStart * w.s);
  const int16_t x2 = Shifted(w.x2, aEnd * w.c + b * w.s);
  const int16_t y2 = Shifted(w.y2, b * w.c - aEnd * w.s);
  w.x1 = x1;
  w.y1 = y1;
  w.x2 = x2;
  w.y2 = y2;
}

bool PatternIn(int16_t p, std::initializer_list<int16_t> list) {
  for (const int16_t v : list)
    if (v == p) return true;
  return false;
}

void ShutterLine(PlanProgram& P, DetailWork& w) {
  const float g = w.H + 45 * w.m, b = -(g + 3.6f);
  int16_t ex = 0, ey = 0, sx = 0, sy = 0;
  FramePointFromStart(w, w.L - w.H, b, ex, ey);
  FramePointFromStart(w, w.H - 1.6f, b, sx, sy);
  w.x1 = sx;
  w.y1 = sy;
  w.x2 = ex;
  w.y2 = ey;
  if (!MeasureElementAxis(w)) return;
  const float L2 = w.L;
  const float q = 1.6f;
  // One small square of 1.6 units is drawn every 5 canvas units. The counter begins at 1, so a
  // square is drawn while its start lies at least 1 unit before the end: a length of 12 gives
  // counters 1, 6 and 11, with squares at 0, 5 and 10.
  for (int counter = 1; static_cast<float>(counter) <= L2; counter += 5) {
    const auto line = [&](float a1, float b1, float a2, float b2) {
      OffsetLine(P, w, a1 * w.c + b1 * w.s, b1 * w.c - a1 * w.s, a2 * w.c + b2 * w.s,
                 b2 * w.c - a2 * w.s);
    };
    line(0, 0, 0, -q);
    line(q, -q, 0, -q);
    line(q, -q, q, 0);
    line(0, 0, q, 0);
    // The strokes are offsets from the element's first point, so moving that point is what repeats
    // the square. It is rounded to tenths on each pass, and after the loop w no longer holds the
    // line's start.
    w.x1 = Shifted(w.x1, 5 * w.c);
    w.y1 = Shifted(w.y1, -5 * w.s);
  }
}

void SlidingDoorDetail(PlanProgram& P, DetailWork& w) {
  // The ends that restore goes back to. They are replaced below when the door is shortened or
  // turned, so that restore returns to the door as it then stands and not as it came in.
  int16_t rx1 = w.x1, ry1 = w.y1, rx2 = w.x2, ry2 = w.y2;
  if (!MeasureElementAxis(w)) return;
  const float H = w.H, m = w.m, Hmm = w.H / w.m;
  // The thousands digit of f6 picks the leaf arrangement: 3 and 4 have drawings of their own, and
  // other values fall through to two leaves.
  const int16_t N = static_cast<int16_t>((w.f6 / 1000) % 10);
  // Putting the ends back is not enough, since L, c and s would still belong to the moved frame;
  // the axis is measured again with them.
  const auto restore = [&] {
    w.x1 = rx1;
    w.y1 = ry1;
    w.x2 = rx2;
    w.y2 = ry2;
    return MeasureElementAxis(w);
  };
  if (w.f7 <= 0) {
    if (IsRoomSide(w.leftClass) || IsRoomSide(w.rightClass)) {
      // With one room the band reaches 50 mm past the face on that side and stops flush with the
      // other face. A room on the right at H = 60 mm gives 25 ± 85, that is -60 to 110 mm.
      float b = 0, hw = Hmm + 50;
      if (!IsRoomSide(w.leftClass)) {
        b = 25 * m;
        hw = Hmm + 25;
      } else if (!IsRoomSide(w.rightClass)) {
        b = -25 * m;
        hw = Hmm + 25;
      }
      EndBands(P, w, b, hw);
      // Each end that got a band gives up its 30 mm. The test is the one EndBands uses, so band
      // and shortening go together.
      if (w.startState == 1) {
        w.x1 = Shifted(w.x1, 30 * m * w.c);
        w.y1 = Shifted(w.y1, -30 * m * w.s);
      }
      if (w.endState == 1) {
        w.x2 = Shifted(w.x2, -30 * m * w.c);
        w.y2 = Shifted(w.y2, 30 * m * w.s);
      }
      rx1 = w.x1;
      ry1 = w.y1;
      rx2 = w.x2;
      ry2 = w.y2;
      if (!MeasureElementAxis(w)) return;
    }
    EmitInsetFaceLines(P, w);
    // Neighbouring leaves each run 30 mm past the dividing point, so they overlap by 60 mm. W is
    // taken from the shortened door, and the ticks mark the dividing points themselves.
    const float L = w.L, W = L - 2 * H, o = 30 * m;
    const auto tick = [&](float a) {
      w.a1 = a;
      EmitAcrossTick(P, w);
    };
    if (N == 3) {
      // Three leaves on three tracks 45 mm apart. For W at 2700 mm, counted from the inset, they
      // cover 0 to 930, 870 to 1830 and 1770 to 2700 mm.
      EmitPanelRectangle(P, w, H, H + W / 3 + o, -45 * m, 15);
      EmitPanelRectangle(P, w, H + W / 3 - o, H + 2 * W / 3 + o, 0, 15);
      EmitPanelRectangle(P, w, H + 2 * W / 3 - o, L - H, 45 * m, 15);
      tick(H + W / 3);
      tick(H + 2 * W / 3);
    } else if (N == 4) {
      // The two outer quarters lie on the left track. The two inner leaves lie on the right track
      // and are drawn as one panel of double width, with the tick at L / 2 marking where they
      // meet.
      EmitPanelRectangle(P, w, H, H + W / 4 + o, -15 * m, 15);
      EmitPanelRectangle(P, w, H + W / 4 - o, H + 3 * W / 4 + o, 15 * m, 15);
      EmitPanelRectangle(P, w, H + 3 * W / 4 - o, L - H, -15 * m, 15);
      tick(H + W / 4);
      tick(L / 2);
      tick(H + 3 * W / 4);
    } else {
      EmitPanelRectangle(P, w, H, L / 2 + o, -15 * m, 15);
      EmitPanelRectangle(P, w, L / 2 - o, L - H, 15 * m, 15);
      tick(L / 2);
    }
    restore();
    return;
  }
  // The sash variant: the frame moved outside the left face by the right side's room, with its
  // storm-shutter box beside it. A sash whose outside lies on its right (clicked with the room on
  // its left) is turned round first, as a fixed window is, so that its frame stands outside
  // whichever way it was clicked; one with a box, by the side the fitting setting put the box on.
  common::ShutterBoxPlace box;
  const bool hasBox = common::FindShutterBoxPlace(common::OpeningPattern(w.f6), w.x1 == w.x2, box);
  // When there is a box its side decides, and the room classes are asked only without one.
  // Everything after this point can therefore put the outside on the left.
  if (hasBox ? common::AlongTheDoor(box, w.x1, w.y1, w.x2, w.y2).onRight : OutsideOnTheRight(w)) {
    if (!TurnRound(w)) return;
    // The classes stay exchanged after the turn, so restore must bring back the turned ends. The
    // original ones would put the classes on the wrong sides.
    rx1 = w.x1;
    ry1 = w.y1;
    rx2 = w.x2;
    ry2 = w.y2;
  }
  // For class 3 the bands run from -7.5 mm to 2H - 22.5 mm, for the two room classes from -20 mm
  // to 2H. With H at 60 mm that is -7.5 to 97.5 and -20 to 120. Unlike EndBands these are drawn at
  // both ends whatever the end states, and before the frame moves.
  if (w.rightClass == 0 || w.rightClass == 1 || w.rightClass == 3) {
    const bool narrow = w.rightClass == 3;
    const float b = narrow ? H - 15 * m : H - 10 * m;
    const float hw = narrow ? Hmm - 7.5f : Hmm + 10;
    EmitHatchedBand(P, w, H, H + 30 * m, b, hw);
    EmitHatchedBand(P, w, w.L - H - 30 * m, w.L - H, b, hw);
    EmitHeadOffsetLine(P, w);
    // The sash axis goes 10 mm beyond the left face and is shortened by 10 mm at each end. The
    // frame of half depth 40 mm drawn below then reaches from 30 mm inside that face to 50 mm
    // outside it.
    MoveEndsInFrame(w, 10 * m, -10 * m, -(H + 10 * m));
  } else {
    // Without a band the right wall face is closed by one line. The sash is then lengthened by 20
    // mm at each end and moved out by H + 40 mm, so its frame stands wholly outside the left face,
    // from H to H + 80 mm.
    w.a1 = H;
    w.b1 = H;
    w.a2 = w.L - H;
    EmitAlongLine(P, w);
    MoveEndsInFrame(w, -20 * m, 20 * m, -(H + 40 * m));
  }
  // Both branches above moved the ends, so the sash needs its own L and direction. If it cannot be
  // measured the sash is left out, but the shutter part below is still tried on the restored door.
  if (MeasureElementAxis(w)) {
    const float L = w.L, W = L - 2 * H, o = 30 * m;
    EmitPanelRectangle(P, w, H - 10 * m, L - H + 10 * m, 0, 40);
    const auto tick = [&](float a) {
      w.a1 = a;
      EmitAcrossTick(P, w);
    };
    if (N == 3) {
      EmitLeafWithStiles(P, w, H, H + W / 3 + o, -39 * m, 13);
      EmitLeafWithStiles(P, w, H + W / 3 - o, H + 2 * W / 3 + o, 0, 13);
      EmitLeafWithStiles(P, w, H + 2 * W / 3 - o, L - H, 39 * m, 13);
      tick(H + W / 3);
      tick(H + 2 * W / 3);
    } else if (N == 4) {
      // Here the inner leaves are drawn separately and meet at L / 2 without overlap, each with
      // its own stiles. They overlap the outer leaves by 60 mm as in the other arrangements.
      EmitLeafWithStiles(P, w, H, H + W / 4 + o, -15 * m, 15);
      EmitLeafWithStiles(P, w, H + W / 4 - o, L / 2, 15 * m, 15);
      EmitLeafWithStiles(P, w, L / 2, H + 3 * W / 4 + o, 15 * m, 15);
      EmitLeafWithStiles(P, w, H + 3 * W / 4 - o, L - H, -15 * m, 15);
      tick(H + W / 4);
      tick(L / 2);
      tick(H + 3 * W / 4);
    } else {
      EmitLeafWithStiles(P, w, H, L / 2 + o, -15 * m, 15);
      EmitLeafWithStiles(P, w, L / 2 - o, L - H, 15 * m, 15);
      tick(L / 2);
    }
  }
  // The shutter marks and the box are measured from the wall opening, not from the displaced sash,
  // so its ends have to come back first.
  if (!restore()) return;
  // F is the outer face of the sash frame drawn above: H + 40 + 40 mm for class 2 and H + 10 + 40
  // mm for the others. E lies 48 canvas units, not millimetres, before the inset at the start.
  const float F = H + (w.rightClass == 2 ? 80 : 50) * m, E = H - 48;
  // The last two digits of f6 are tested first, so these three values get the row of marks even
  // when a place for a box was found. For example 3016 gives 16 here, with three leaves from its
  // thousands digit.
  if (PatternIn(static_cast<int16_t>(w.f6 % 100), {4, 16, 36}))
    ShutterLine(P, w);
  else if (hasBox)
    EmitShutterBox(P, w, H, F, E, common::AlongTheDoor(box, w.x1, w.y1, w.x2, w.y2).atSecondEnd,
                   false);
}

// ---- the swing door ----

enum class SwingEnds : int8_t { A, B, C, D, E };

// The stepped frame profile on the -σ side at the start, and mirrored at the end.
void SwingProfiles(PlanProgram& P, DetailWork& w, float sg) {
  // The profile is a closed run of six strokes: 25 mm wide from 50 mm outside the -σ face to that
  // face, then 40 mm wide from the face to the axis. It is placed from the unmoved ends, so it
  // must be drawn before the axis is laid on the face.
  const float H = w.H, m = w.m, L = w.L;
  const float deep = -sg * (H + 50 * m), face = -sg * H;
  const float p25 = 25 * m, p40 = 40 * m;
  // An end state other than 0 brings a profile, while EndBands asks for exactly 1, so an end can
  // have its profile without a band.
  if (w.startState != 0) {
    EmitFramePoints(P, w, H, deep, H + p25, deep);
    EmitFramePoints(P, w, H + p25, deep, H + p25, face);
    EmitFramePoints(P, w, H + p25, face, H + p40, face);
    EmitFramePoints(P, w, H + p40, face, H + p40, 0);
    EmitFramePoints(P, w, H + p40, 0, H, 0);
    EmitFramePoints(P, w, H, 0, H, deep);
  }
  if (w.endState != 0) {
    EmitFramePoints(P, w, L - H - p25, deep, L - H, deep);
    EmitFramePoints(P, w, L - H, deep, L - H, 0);
    EmitFramePoints(P, w, L - H, 0, L - H - p40, 0);
    EmitFramePoints(P, w, L - H - p40, 0, L - H - p40, face);
    EmitFramePoints(P, w, L - H - p40, face, L - H - p25, face);
    EmitFramePoints(P, w, L - H - p25, face, L - H - p25, deep);
  }
}

// The end blocks: bands, the profiles of A and B, and the moves; false when the moved door
// has no length left.
bool SwingDoorEnds(PlanProgram& P, DetailWork& w, SwingEnds which) {
  const float H = w.H, m = w.m, Hmm = H / m, sg = static_cast<float>(w.sigma);
  float b = 0, hw = 0;
  switch (which) {
    // The across range of the bands follows from centre and half-width. With σ = 1 and H at 60 mm,
    // A covers 0 to 60, B and E 0 to 110, C -110 to 110, and D -110 to 60 mm. With σ = -1 the
    // ranges are mirrored about the axis.
    case SwingEnds::A: b = sg * H / 2; hw = Hmm / 2; break;
    case SwingEnds::B:
    case SwingEnds::E: b = sg * (H + 50 * m) / 2; hw = (Hmm + 50) / 2; break;
    case SwingEnds::C: b = 0; hw = Hmm + 50; break;
    case SwingEnds::D: b = -sg * 25 * m; hw = Hmm + 25; break;
  }
  EndBands(P, w, b, hw);
  // Copies of the old direction, with which both ends are moved before the axis is measured again.
  const float c = w.c, s = w.s;
  if (which == SwingEnds::A || which == SwingEnds::B) {
    SwingProfiles(P, w, sg);
    // The axis laid on the -σ face, 25 mm in at each end.
    const float p = 25 * m;
    // In frame terms the start moves by (25 mm, -σH) and the end by (-25 mm, -σH), each summed in
    // float and rounded once to tenths.
    const int16_t x1 = common::CInt(static_cast<double>(w.x1 + 10 * (p * c - sg * H * s)));
    const int16_t y1 = common::CInt(static_cast<double>(w.y1 - 10 * (p * s + sg * H * c)));
    const int16_t x2 = common::CInt(static_cast<double>(w.x2 - 10 * (p * c + sg * H * s)));
    const int16_t y2 = common::CInt(static_cast<double>(w.y2 + 10 * (p * s - sg * H * c)));
    w.x1 = x1;
    w.y1 = y1;
    w.x2 = x2;
    w.y2 = y2;
    return MeasureElementAxis(w);
  }
  if (which == SwingEnds::C || which == SwingEnds::D) {
    // Both ends are drawn in by the band's 30 mm whatever their end states, unlike the sliding and
    // folding doors, which shorten just the ends that have a band.
    const float p = 30 * m;
    w.x1 = Shifted(w.x1, p * c);
    w.y1 = Shifted(w.y1, -p * s);
    w.x2 = Shifted(w.x2, -p * c);
    w.y2 = Shifted(w.y2, p * s);
    return MeasureElementAxis(w);
  }
  // E draws its bands and leaves the ends alone, so the measured axis still holds.
  return true;
}

}  // namespace

// Draws a quarter circle, its angles growing from the start. Centre and radius come in canvas
// units, and theta0 is a quadrant angle to which the arc sine of sPrime is added. The segment
// fields carry the arc: centre, radius in tenths, start angle in thousandths of a radian, and the
// end angle inside SegKind.
void SwingArc(PlanProgram& P, DetailWork& w, float cx, float cy, float r, float theta0,
              float sPrime) {
  const float pi = w.pi;
  const double sp = sPrime;
  // The arc sine written through atan. The 1.00001 keeps the root above zero for sp = ±1, where
  // the quotient would otherwise divide by zero; the angle then comes to about 1.568 instead of
  // 1.571.
  const double phi = std::atan(sp / std::sqrt(1.00001 - sp * sp));
  float theta = static_cast<float>(theta0 + phi);
  float e = 0;
  // Both branches give the end as theta + π/2 brought back into one turn. For theta = -0.1 the
  // start becomes 6.183 and the end 6.183 - 4.712 = 1.471. This keeps both angles from going
  // negative in the codes below.
  if (theta < 0) {
    theta += 2 * pi;
    e = theta - 3 * pi / 2;
    if (e < 0) e += 2 * pi;
  } else {
    e = theta + pi / 2;
    if (e > 2 * pi) e -= 2 * pi;
  }
  w.SegX1 = common::CInt(static_cast<double>(10 * cx));
  w.SegY1 = common::CInt(static_cast<double>(10 * cy));
  w.SegX2 = common::CInt(static_cast<double>(10 * r));
  w.SegY2 = common::CInt(static_cast<double>(1000 * theta));
  const int32_t end = common::CInt(static_cast<double>(1000 * e));
  // The end angle is cut to hundredths of a radian and packed above an offset of 1005. A quarter
  // from angle 0 ends at 1571 thousandths, which gives 157 and a kind of 1005 + 1570 = 2575.
  w.SegKind = static_cast<int16_t>(1005 + 10 * (end / 10));
  EmitArc(P, w);
}

namespace {

void SwingDoorDetail(PlanProgram& P, DetailWork& w) {
  const bool leftRoom = IsRoomSide(w.leftClass), rightRoom = IsRoomSide(w.rightClass);
  // Says whether the plain bands over the wall's σ half are still to be drawn. They are left out
  // where the end block A, B or E has already put bands on that side.
  bool jambs = false;
  if (w.f7 > 0) {
    // A door moved to the face uses the profiles, and the right side alone decides how far its
    // bands reach. A false result means the shortened door has no length, and nothing more is
    // drawn.
    if (!SwingDoorEnds(P, w, rightRoom ? SwingEnds::B : SwingEnds::A)) return;
  } else if (!leftRoom) {
    if (rightRoom && !SwingDoorEnds(P, w, SwingEnds::E)) return;
    jambs = !rightRoom;
  } else if (rightRoom || w.rightClass == 3) {
    // A room on the left with a room or class 3 on the right gets the wide bands first and the
    // plain ones inside them, since C and D pull the ends in by 30 mm. With class 2 on the right
    // just the plain bands follow.
    if (!SwingDoorEnds(P, w, rightRoom ? SwingEnds::C : SwingEnds::D)) return;
    jambs = true;
  } else {
    jambs = true;
  }
  const float H = w.H, m = w.m, sg = static_cast<float>(w.sigma), pi = w.pi;
  if (jambs) EndBands(P, w, sg * H / 2, H / m / 2);
  // Read after the end blocks, which may have shortened or shifted the door and changed L.
  const float L = w.L, W = L - 2 * H, c = w.c, s = w.s;
  // The closed door fills the 40 mm from the axis to the -σ side, so its swing side face is where
  // the open leaf and the arc begin.
  EmitPanelRectangle(P, w, H, L - H, -sg * 20 * m, 20);
  w.a1 = L / 2;
  // A line across the middle of the door, 600 mm long whatever the wall: its two distances are 320
  // mm + H and 280 mm - H on opposite sides.
  w.b1 = -sg * (320 * m + H);
  w.b2 = sg * (280 * m - H);
  EmitAcrossLine(P, w);
  const float inset = 40 * m;
  // Gives the hinge point in canvas units: a along the axis and 40 mm towards -σ, on the panel's
  // face. SwingArc turns it into tenths, so nothing is rounded before that.
  const auto centre = [&](float a, float& cx, float& cy) {
    cx = w.x1 / 10.0f + a * c - sg * inset * s;
    cy = w.y1 / 10.0f - a * s - sg * inset * c;
  };
  // The base angles by the side the door runs to: the arc starts from the door's direction.
  const bool forward = c >= 0;
  // An arc sine covers just the half circle with c >= 0. For a door running the other way the sign
  // of s is changed and the base angles are half a turn further on.
  const float sPrime = forward ? s : -s;
  // The first hinge's arc starts in the door's direction for σ > 0 and ends in it for σ < 0. With
  // c = 1 and s = 0 these are 0 to π/2 and 3π/2 to 2π; with c = -1 and σ > 0 it is π to 3π/2.
  const float first = forward ? (sg > 0 ? 0 : 3 * pi / 2) : (sg > 0 ? pi : pi / 2);
  const float second = forward ? (sg > 0 ? pi / 2 : pi) : (sg > 0 ? 3 * pi / 2 : 0);
  float cx = 0, cy = 0;
  // A leading digit of 0 or 1 means one leaf, hinged at the start inset. It is drawn open at right
  // angles to the wall, and its length W is also the radius of the arc.
  if (w.f6 / 10000 <= 1) {
    w.a1 = H;
    w.b1 = -sg * (W + inset);
    w.b2 = -sg * inset;
    EmitAcrossLine(P, w);
    centre(H, cx, cy);
    SwingArc(P, w, cx, cy, W, first, sPrime);
    return;
  }
  // Two leaves, one hinged at each inset. Each is half the opening long, so their arcs of radius W
  // / 2 meet in the middle.
  for (const float a : {H, L - H}) {
    w.a1 = a;
    w.b1 = -sg * (W / 2 + inset);
    w.b2 = -sg * inset;
    EmitAcrossLine(P, w);
  }
  centre(H, cx, cy);
  SwingArc(P, w, cx, cy, W / 2, first, sPrime);
  centre(L - H, cx, cy);
  SwingArc(P, w, cx, cy, W / 2, second, sPrime);
}

// ---- the single sliding door ----

// Its six drawings as data. A length is l L + h H + mm (mm x m); an across value is that
// times sign and, where marked, the swing side σ; a half-width is h (H in mm) + mm.
struct Term {
  // For example {0.5, -1, -45} is L / 2 - H - 45 mm. With L = 200, H = 6 and m = 0.1 that makes
  // 100 - 6 - 4.5 = 89.5 canvas units.
  float l, h, mm;
};
// With sigma set the value lies on the swing side for sign 1 and opposite it for sign -1, so one
// table serves both hands. Without it the sign is that of the frame, positive to the right.
struct AcrossTerm {
  bool sigma;
  int8_t sign;
  Term t;
};
// The kind decides which terms count. A tick reads a1 alone and a dotted line ignores b2. For
// bands, panels and leaves the sigma, sign and l of b2 are not read, as a half-width has no side.
struct StrokeItem {
  enum Kind : int8_t { Line, Dotted, Band, Panel, Leaf, Tick } kind;
  Term a1;
  AcrossTerm b1;  // for bands, panels and leaves: the centre
  Term a2;
  AcrossTerm b2;  // for bands, panels and leaves: the half-width in mm
};

// No bands in this one. The leaf is drawn closed over the far half and dotted over the near half,
// where it slides. The crossed 45 mm pieces stand at H, around L / 4 and before L / 2 - H; L / 4
// is the middle of that stretch. The last lines draw the post from L / 2 - H to L / 2 + H on the σ
// side.
constexpr StrokeItem kVariantP[] = {
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, -1, 0}}, {1, -1, 0}, {false, 1, {0, -1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 1, 0}}, {1, -1, 0}, {false, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 0}}, {1, -1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {true, -1, {0, 0, 30}}, {1, -1, 0}, {true, -1, {0, 0, 30}}},
    {StrokeItem::Line, {0.5, -1, 0}, {true, -1, {0, 0, 30}}, {0.5, -1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {1, -1, 0}, {true, -1, {0, 0, 30}}, {1, -1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Dotted, {0, 1, 0}, {true, -1, {0, 0, 15}}, {0.5, -1, 0}, {true, -1, {0, 0, 15}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 8}}, {0.5, -1, 0}, {true, 1, {0, 0, 8}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 28}}, {0.5, -1, 0}, {true, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 36}}, {0.5, -1, 0}, {true, 1, {0, 0, 36}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 8}}, {0, 1, 0}, {true, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0, 1, 45}, {true, 1, {0, 0, 8}}, {0, 1, 45}, {true, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 28}}, {0, 1, 45}, {true, 1, {0, 0, 8}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {true, 1, {0, 0, 8}}, {0.25, 0, -22.5}, {true, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0.25, 0, 22.5}, {true, 1, {0, 0, 8}}, {0.25, 0, 22.5}, {true, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {true, 1, {0, 0, 28}}, {0.25, 0, 22.5}, {true, 1, {0, 0, 8}}},
    {StrokeItem::Line, {0.5, -1, -45}, {true, 1, {0, 0, 8}}, {0.5, -1, -45}, {true, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0.5, -1, -45}, {true, 1, {0, 0, 28}}, {0.5, -1, 0}, {true, 1, {0, 0, 8}}},
    {StrokeItem::Line, {0.5, -1, 0}, {false, 1, {0, 0, 0}}, {0.5, -1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, 1, 0}, {false, 1, {0, 0, 0}}, {0.5, 1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {true, 1, {0, 1, 0}}, {0.5, 1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Tick, {0.75, -2, 0}, {false, 1, {0, 0, 0}}, {0, 0, 0}, {false, 1, {0, 0, 0}}},
};
// As P, but with a band at the start reaching 50 mm past the -σ face and one over the -σ half of
// the wall in the middle. The leaf runs outside that face, centred at H + 15 mm with a half-width
// of 15 mm, so it just touches the wall.
constexpr StrokeItem kVariantQ[] = {
    {StrokeItem::Band, {0, 1, 0}, {true, -1, {0, 0.5, 25}}, {0, 1, 30}, {false, 1, {0, 0.5, 25}}},
    {StrokeItem::Band, {0.5, 0, -15}, {true, -1, {0, 0.5, 0}}, {0.5, 0, 15}, {false, 1, {0, 0.5, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 0}}, {1, -1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 30}, {true, -1, {0, 1, 40}}, {1, -1, 0}, {true, -1, {0, 1, 40}}},
    {StrokeItem::Panel, {0.5, 0, -25}, {true, -1, {0, 1, 15}}, {1, -1, 0}, {false, 1, {0, 0, 15}}},
    {StrokeItem::Dotted, {0, 1, 30}, {true, -1, {0, 1, 15}}, {0.5, 0, -25}, {true, -1, {0, 1, 15}}},
    {StrokeItem::Line, {0, 1, 30}, {true, -1, {0, 0, 40}}, {0.5, 0, -15}, {true, -1, {0, 0, 40}}},
    {StrokeItem::Line, {0, 1, 30}, {true, -1, {0, 0, 20}}, {0.5, 0, -15}, {true, -1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 0}}, {0.5, 1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 20}}, {0.5, -1, 0}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 28}}, {0.5, -1, 0}, {true, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 0}}, {0, 1, 0}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 45}, {false, 1, {0, 0, 0}}, {0, 1, 45}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 20}}, {0, 1, 45}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {false, 1, {0, 0, 0}}, {0.25, 0, -22.5}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.25, 0, 22.5}, {false, 1, {0, 0, 0}}, {0.25, 0, 22.5}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {true, 1, {0, 0, 20}}, {0.25, 0, 22.5}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, -1, -45}, {false, 1, {0, 0, 0}}, {0.5, -1, -45}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.5, -1, -45}, {true, 1, {0, 0, 20}}, {0.5, -1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {false, 1, {0, 0, 0}}, {0.5, -1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, 1, 0}, {false, 1, {0, 0, 0}}, {0.5, 1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {true, 1, {0, 1, 0}}, {0.5, 1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Tick, {0.75, -2, 0}, {false, 1, {0, 0, 0}}, {0, 0, 0}, {false, 1, {0, 0, 0}}},
};
// Bands at both ends and in the middle, so the lines stop at L / 2 - 15 mm and L - H - 30 mm to
// meet their edges. The middle crossed piece is centred on L / 4 + H / 2, halfway between H and L
// / 2, and the last one fills the 45 mm before the middle band. That band reaches from 20 mm on
// the -σ side to 2H on the σ side.
constexpr StrokeItem kVariantR[] = {
    {StrokeItem::Band, {0, 1, 0}, {true, -1, {0, 0.5, 25}}, {0, 1, 30}, {false, 1, {0, 0.5, 25}}},
    {StrokeItem::Band, {0.5, 0, -15}, {true, 1, {0, 1, -10}}, {0.5, 0, 15}, {false, 1, {0, 1, 10}}},
    {StrokeItem::Band, {1, -1, -30}, {false, 1, {0, 0, 0}}, {1, -1, 0}, {false, 1, {0, 1, 50}}},
    {StrokeItem::Line, {0, 1, 30}, {true, -1, {0, 1, 40}}, {1, -1, -30}, {true, -1, {0, 1, 40}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, -45}}, {0.5, 0, -15}, {true, 1, {0, 1, -45}}},
    {StrokeItem::Line, {0.5, 0, 15}, {true, 1, {0, 1, -45}}, {1, -1, -30}, {true, 1, {0, 1, -45}}},
    {StrokeItem::Panel, {0.5, 0, -25}, {true, -1, {0, 1, -15}}, {1, -1, -30}, {false, 1, {0, 0, 15}}},
    {StrokeItem::Dotted, {0, 1, 30}, {true, -1, {0, 1, -15}}, {0.5, 0, -25}, {true, -1, {0, 1, -15}}},
    {StrokeItem::Line, {0, 1, 30}, {true, -1, {0, 1, -40}}, {0.5, 0, -15}, {true, -1, {0, 1, -40}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 0}}, {0.5, 0, -15}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 20}}, {0.5, 0, -15}, {true, 1, {0, 1, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 40}}, {0.5, 0, -15}, {true, 1, {0, 1, 40}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, -45}}, {0, 1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 45}, {true, 1, {0, 1, -45}}, {0, 1, 45}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 0}}, {0, 1, 45}, {true, 1, {0, 1, -45}}},
    {StrokeItem::Line, {0.25, 0.5, -22.5}, {true, 1, {0, 1, -45}}, {0.25, 0.5, -22.5}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.25, 0.5, 22.5}, {true, 1, {0, 1, -45}}, {0.25, 0.5, 22.5}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.25, 0.5, -22.5}, {true, 1, {0, 1, 0}}, {0.25, 0.5, 22.5}, {true, 1, {0, 1, -45}}},
    {StrokeItem::Line, {0.5, 0, -60}, {true, 1, {0, 1, -45}}, {0.5, 0, -60}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, 0, -60}, {true, 1, {0, 1, 0}}, {0.5, 0, -15}, {true, 1, {0, 1, -45}}},
    {StrokeItem::Tick, {0.75, -2, 0}, {false, 1, {0, 0, 0}}, {0, 0, 0}, {false, 1, {0, 0, 0}}},
};
// One band, in the middle, covering the 50 mm beyond the σ face. Two layers at 20 and 40 mm
// outside that face run up to its edge, and the crossed pieces fill the wall from 20 mm off the
// axis to the face.
constexpr StrokeItem kVariantS[] = {
    {StrokeItem::Band, {0.5, 0, -15}, {true, 1, {0, 1, 25}}, {0.5, 0, 15}, {false, 1, {0, 0, 25}}},
    {StrokeItem::Line, {0, 1, 0}, {true, -1, {0, 1, 0}}, {1, -1, 0}, {true, -1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 0}}, {1, -1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 0}}, {1, -1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Panel, {0.5, -1, 0}, {true, -1, {0, 0, 15}}, {1, -1, 0}, {false, 1, {0, 0, 15}}},
    {StrokeItem::Dotted, {0, 1, 0}, {true, -1, {0, 0, 15}}, {0.5, -1, 0}, {true, -1, {0, 0, 15}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 20}}, {0.5, -1, 0}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 20}}, {0.5, 0, -15}, {true, 1, {0, 1, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 40}}, {0.5, 0, -15}, {true, 1, {0, 1, 40}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 0, 20}}, {0, 1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 45}, {true, 1, {0, 0, 20}}, {0, 1, 45}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {true, 1, {0, 1, 0}}, {0, 1, 45}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {true, 1, {0, 0, 20}}, {0.25, 0, -22.5}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.25, 0, 22.5}, {true, 1, {0, 0, 20}}, {0.25, 0, 22.5}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {true, 1, {0, 1, 0}}, {0.25, 0, 22.5}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.5, -1, -45}, {true, 1, {0, 0, 20}}, {0.5, -1, -45}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, -1, -45}, {true, 1, {0, 1, 0}}, {0.5, -1, 0}, {true, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.5, -1, 0}, {false, 1, {0, 0, 0}}, {0.5, -1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, 1, 0}, {false, 1, {0, 0, 0}}, {0.5, 1, 0}, {true, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {true, 1, {0, 1, 0}}, {0.5, 1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Tick, {0.75, -2, 0}, {false, 1, {0, 0, 0}}, {0, 0, 0}, {false, 1, {0, 0, 0}}},
};
// Drawn for σ > 0 alone, so its across terms are fixed to the frame and do not use σ. The panel
// takes the 50 mm outside the left face, from -(H + 50) to -H, and the leaf of half-width 15 mm
// runs in its middle.
constexpr StrokeItem kVariantT[] = {
    {StrokeItem::Band, {0.5, 0, -15}, {false, 1, {0, -0.5, 0}}, {0.5, 0, 15}, {false, 1, {0, 0.5, 0}}},
    {StrokeItem::Panel, {0, 1, 0}, {false, -1, {0, 1, 25}}, {1, -1, 0}, {false, 1, {0, 0, 25}}},
    {StrokeItem::Leaf, {0.5, 0, -45}, {false, -1, {0, 1, 25}}, {1, -1, -10}, {false, 1, {0, 0, 15}}},
    {StrokeItem::Dotted, {0, 1, 10}, {false, -1, {0, 1, 25}}, {0.5, 0, -45}, {false, -1, {0, 1, 25}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, -1, 8}}, {0.5, 0, -45}, {false, 1, {0, -1, 8}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, -1, 16}}, {0.5, 0, -45}, {false, 1, {0, -1, 16}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 28}}, {0.5, -1, 0}, {false, 1, {0, 0, 28}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 20}}, {0.5, -1, 0}, {false, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 0}}, {0.5, 1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 1, 0}}, {0.5, 1, 0}, {false, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, 0, -45}, {false, 1, {0, -1, 0}}, {0.5, 0, -45}, {false, 1, {0, -1, 16}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 0}}, {0, 1, 0}, {false, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 45}, {false, 1, {0, 0, 0}}, {0, 1, 45}, {false, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, 20}}, {0, 1, 45}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {false, 1, {0, 0, 0}}, {0.25, 0, -22.5}, {false, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.25, 0, 22.5}, {false, 1, {0, 0, 0}}, {0.25, 0, 22.5}, {false, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.25, 0, -22.5}, {false, 1, {0, 0, 20}}, {0.25, 0, 22.5}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, -1, -45}, {false, 1, {0, 0, 0}}, {0.5, -1, -45}, {false, 1, {0, 0, 20}}},
    {StrokeItem::Line, {0.5, -1, -45}, {false, 1, {0, 0, 20}}, {0.5, -1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {false, 1, {0, 0, 0}}, {0.5, -1, 0}, {false, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, 1, 0}, {false, 1, {0, 0, 0}}, {0.5, 1, 0}, {false, 1, {0, 1, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {false, 1, {0, 1, 0}}, {0.5, 1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Tick, {0.75, -2, 0}, {false, 1, {0, 0, 0}}, {0, 0, 0}, {false, 1, {0, 0, 0}}},
};
// The counterpart for the other swing side, also without σ. The panel fills the right half of the
// wall, 0 to H, with the leaf centred in it at H / 2. The pairs of lines at 45 and 37 mm draw an 8
// mm lining around the left half, beside the post in the middle.
constexpr StrokeItem kVariantU[] = {
    {StrokeItem::Panel, {0, 1, 0}, {false, 1, {0, 0.5, 0}}, {1, -1, 0}, {false, 1, {0, 0.5, 0}}},
    {StrokeItem::Leaf, {0.5, 1, -20}, {false, 1, {0, 0.5, 0}}, {1, -1, -10}, {false, 1, {0, 0, 15}}},
    {StrokeItem::Dotted, {0, 1, 10}, {false, 1, {0, 0.5, 0}}, {0.5, 1, -20}, {false, 1, {0, 0.5, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, -1, 0}}, {0.5, 1, 0}, {false, 1, {0, -1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, 0, -20}}, {0.5, -1, 0}, {false, 1, {0, 0, -20}}},
    {StrokeItem::Line, {0.5, -1, 0}, {false, 1, {0, -1, 0}}, {0.5, -1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, 1, 0}, {false, 1, {0, -1, 0}}, {0.5, 1, 0}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, -1, 0}, {false, 1, {0, 0, 0}}, {0.5, 1, 0}, {false, 1, {0, -1, 0}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, -1, -45}}, {0.5, 1, 45}, {false, 1, {0, -1, -45}}},
    {StrokeItem::Line, {0, 1, 0}, {false, 1, {0, -1, -37}}, {0.5, 1, 37}, {false, 1, {0, -1, -37}}},
    {StrokeItem::Line, {0.5, 1, 45}, {false, 1, {0, -1, -45}}, {0.5, 1, 45}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {0.5, 1, 37}, {false, 1, {0, -1, -37}}, {0.5, 1, 37}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {1, -1, -45}, {false, 1, {0, -1, -45}}, {1, -1, 0}, {false, 1, {0, -1, -45}}},
    {StrokeItem::Line, {1, -1, -37}, {false, 1, {0, -1, -37}}, {1, -1, 0}, {false, 1, {0, -1, -37}}},
    {StrokeItem::Line, {1, -1, -45}, {false, 1, {0, -1, -45}}, {1, -1, -45}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Line, {1, -1, -37}, {false, 1, {0, -1, -37}}, {1, -1, -37}, {false, 1, {0, 0, 0}}},
    {StrokeItem::Tick, {0.75, -2, 0}, {false, 1, {0, 0, 0}}, {0, 0, 0}, {false, 1, {0, 0, 0}}},
};


// Walks a table in its own order and turns the terms into frame positions with the element's
// present L, H and σ, so the axis must be measured beforehand. The array is taken by reference so
// that its length comes from the type.
template <size_t N>
void EmitItems(PlanProgram& P, DetailWork& w, const StrokeItem (&items)[N]) {
  const float L = w.L, H = w.H, m = w.m, Hmm = w.H / w.m, sg = static_cast<float>(w.sigma);
  const auto along = [&](const Term& t) { return t.l * L + t.h * H + t.mm * m; };
  // The same sum serves for across distances; the tables keep l at 0 there, so the length of the
  // door never shifts a line sideways.
  const auto across = [&](const AcrossTerm& b) {
    return static_cast<float>(b.sign) * (b.sigma ? sg : 1.0f) * along(b.t);
  };
  for (const StrokeItem& it : items) {
    const float a1 = along(it.a1), a2 = along(it.a2), b1 = across(it.b1);
    // A half-width stays in millimetres for the band and leaf steps, hence H in millimetres here
    // where along uses canvas units. For {0, 0.5, 25} and H at 60 mm it is 55 mm. It is worked out
    // for lines too but not used by them.
    const float wMm = it.b2.t.h * Hmm + it.b2.t.mm;
    switch (it.kind) {
      case StrokeItem::Line: EmitFramePoints(P, w, a1, b1, a2, across(it.b2)); break;
      case StrokeItem::Dotted:
        w.a1 = a1;
        w.b1 = b1;
        w.a2 = a2;
        EmitDottedAlongLine(P, w);
        break;
      case StrokeItem::Band: EmitHatchedBand(P, w, a1, a2, b1, wMm); break;
      case StrokeItem::Panel: EmitPanelRectangle(P, w, a1, a2, b1, wMm); break;
      case StrokeItem::Leaf: EmitLeafWithStiles(P, w, a1, a2, b1, wMm); break;
      case StrokeItem::Tick:
        w.a1 = a1;
        EmitAcrossTick(P, w);
        break;
    }
  }
}

// Picks one of the six tables and draws it without moving the ends, so the whole drawing uses the
// axis the preparation measured.
void SingleSlidingDoorDetail(PlanProgram& P, DetailWork& w) {
  if (w.f7 > 0) {
    if (w.sigma > 0)
      EmitItems(P, w, kVariantT);
    else
      EmitItems(P, w, kVariantU);
    return;
  }
  // Not symmetric in the two sides: (3, 2) draws Q, (2, 3) draws P.
  const int16_t left = w.leftClass, right = w.rightClass;
  const bool rightRoom = IsRoomSide(right);
  // A room paired with class 2 gives S and a room paired with class 3 gives R, whichever side each
  // is on. Two rooms also give R. The order matters just for the pair of 2 and 3.
  if (IsRoomSide(left)) {
    if (right == 2)
      EmitItems(P, w, kVariantS);
    else
      EmitItems(P, w, kVariantR);
  } else if (left == 3) {
    if (rightRoom)
      EmitItems(P, w, kVariantR);
    else if (right == 2)
      EmitItems(P, w, kVariantQ);
    else
      EmitItems(P, w, kVariantP);
  } else if (rightRoom) {
    // The left is neither a room nor class 3 here, so this is the mirror of the room and class 2
    // case above.
    EmitItems(P, w, kVariantS);
  } else {
    EmitItems(P, w, kVariantP);
  }
}

// ---- the sized columns, square to the plan axes ----

struct ColumnSizes {
  float W, D, w, d;  // half sizes along x and y, and a tenth of each (canvas units)
};

// The sizes f6 (along x) and f7 (along y) are in millimetres, and one module measures 96 canvas
// units; 48 yields the half. With a module of 960 and f6 = 480, W is 24 and w is 2.4.
ColumnSizes ColumnHalfSizes(const PlanProgram& P, const DetailWork& w) {
  const auto module = static_cast<float>(P.ModuleMm);
  ColumnSizes z{};
  z.W = static_cast<float>(w.f6) / module * 48;
  z.D = static_cast<float>(w.f7) / module * 48;
  z.w = z.W * 0.1f;
  z.d = z.D * 0.1f;
  return z;
}

// A closed outline through points given as offsets (x right, y down) from the centre.
template <size_t N>
void EmitOutline(PlanProgram& P, DetailWork& w, const float (&pts)[N][2]) {
  // N points give N - 1 lines and the loop does not join the last to the first, so the caller has
  // to repeat the first point at the end. The 13 points of the H column make 12 sides.
  for (size_t i = 0; i + 1 < N; ++i)
    OffsetLine(P, w, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
}

// The flanges are a tenth of the half size thick and the web, running from -a to a or from -b to
// b, is twice that. When vertical is set the flanges lie at the top and bottom and the web runs in
// y; otherwise they lie left and right and the web runs in x.
void HColumnDetail(PlanProgram& P, DetailWork& w, bool vertical) {
  const ColumnSizes z = ColumnHalfSizes(P, w);
  const float W = z.W, D = z.D, a = z.w, b = z.d;
  if (vertical) {
    const float pts[13][2] = {{-W, -D}, {W, -D},    {W, -D + b}, {a, -D + b}, {a, D - b},
                              {W, D - b}, {W, D},   {-W, D},     {-W, D - b}, {-a, D - b},
                              {-a, -D + b}, {-W, -D + b}, {-W, -D}};
    EmitOutline(P, w, pts);
  } else {
    const float pts[13][2] = {{-W, D},     {-W, -D},    {-W + a, -D}, {-W + a, -b}, {W - a, -b},
                              {W - a, -D}, {W, -D},     {W, D},       {W - a, D},   {W - a, b},
                              {-W + a, b}, {-W + a, D}, {-W, D}};
    EmitOutline(P, w, pts);
  }
}

void SquareColumnDetail(PlanProgram& P, DetailWork& w) {
  const ColumnSizes z = ColumnHalfSizes(P, w);
  const int16_t x = w.x1, y = w.y1;
  // The outer outline first, then a second one drawn in by a tenth of the half size on every side:
  // for W = 24 the half sides along x are 24 and 21.6.
  for (const float inset : {0.0f, 1.0f}) {
    w.SegX1 = common::CInt(static_cast<double>(x - 10 * z.W + inset * 10 * z.w));
    w.SegY1 = common::CInt(static_cast<double>(y - 10 * z.D + inset * 10 * z.d));
    w.SegX2 = common::CInt(static_cast<double>(x + 10 * z.W - inset * 10 * z.w));
    w.SegY2 = common::CInt(static_cast<double>(y + 10 * z.D - inset * 10 * z.d));
    EmitRectangle(P, w);
  }
}

// SwingArc's coding of a full turn: 2π is 6283 thousandths, cut to 628 hundredths, and 1005 + 10 *
// 628 = 7285.
constexpr int16_t kFullCircle = 7285;

// The arc starts at angle 0 and the kind carries its end. The centre is already in tenths, so just
// the radius is converted.
void EmitCircle(PlanProgram& P, DetailWork& w, float radius) {
  w.SegX1 = w.x1;
  w.SegY1 = w.y1;
  w.SegX2 = common::CInt(static_cast<double>(10 * radius));
  w.SegY2 = 0;
  w.SegKind = kFullCircle;
  EmitArc(P, w);
}

// The radius comes from f6 alone; f7 does not affect a round column. Without concrete a second
// circle at nine tenths of the radius shows the wall of a tube.
void RoundColumnDetail(PlanProgram& P, DetailWork& w, bool concrete) {
  const ColumnSizes z = ColumnHalfSizes(P, w);
  EmitCircle(P, w, z.W);
  if (!concrete) EmitCircle(P, w, z.W - z.w);
}

// The rectangle and groups of three 45° lines, falling to the left, clipped at the sides.
void RcColumnDetail(PlanProgram& P, DetailWork& w) {
  const ColumnSizes z = ColumnHalfSizes(P, w);
  // The hatching is clipped in canvas units as floats, and each point is rounded to tenths just
  // before it is drawn, so the lines keep their slope up to that last step.
  const float left = w.x1 / 10.0f - z.W, top = w.y1 / 10.0f - z.D;
  const float right = w.x1 / 10.0f + z.W, bottom = w.y1 / 10.0f + z.D;
  const float h = std::abs(bottom - top);
  const auto tenths = [](float v) { return common::CInt(static_cast<double>(10 * v)); };
  w.SegX1 = tenths(left);
  w.SegY1 = tenths(top);
  w.SegX2 = tenths(right);
  w.SegY2 = tenths(bottom);
  EmitRectangle(P, w);
  // The loop has no count of its own. It ends once the third line of a group leaves the box on the
  // right, which must happen as each group starts 12 units further on.
  for (int g = 0;; ++g) {
    float last = 0;
    for (int j = 1; j <= 3; ++j) {
      // From the left edge the lines start at 7, 10 and 13, then at 19, 22 and 25, and so on: 3
      // units apart within a group, 12 from group to group.
      float xs = left + 4 + 12 * static_cast<float>(g) + 3 * static_cast<float>(j), ys = top;
      float xe = xs - h, ye = bottom;
      // A line that would leave on the left stops at that side, having dropped as far as it moved
      // across. This must come before the clip on the right, because it needs the unclipped xs.
      if (xe < left) {
        xe = left;
        ye = top + (xs - left);
      }
      // A line that starts beyond the right side enters there at the height its slope gives. In a
      // box of 24 by 24 from (0, 0), xs = 31 ends at (7, 24) and so starts at (24, 7).
      if (xs > right) {
        xs = right;
        ys = ye - (right - xe);
      }
      // Kept even when the line is not drawn, because the end of the loop depends on it. In the
      // same 24 by 24 box the fourth group ends at 19, 22 and 25, so its third line is skipped and
      // the loop stops.
      last = xe;
      if (xe < right) {
        w.SegX1 = tenths(xs);
        w.SegY1 = tenths(ys);
        w.SegX2 = tenths(xe);
        w.SegY2 = tenths(ye);
        EmitSolidLine(P, w);
      }
    }
    if (last >= right) break;
  }
}

}  // namespace

// The entry point for one element: w must already hold its ends, classes, states and measured
// axis, and a handler may leave them changed, as the sliding door's marks do. A kind without a
// case here draws nothing.
void ElementHandler(PlanProgram& P, DetailWork& w, int16_t k) {
  switch (k) {
    case kColumn: ColumnDetail(P, w); break;
    case kHalfColumnV: HalfColumnDetail(P, w, true); break;
    case kHalfColumnH: HalfColumnDetail(P, w, false); break;
    case kSlidingDoor: SlidingDoorDetail(P, w); break;
    case kSwingDoor: SwingDoorDetail(P, w); break;
    case kSingleSlidingDoor: SingleSlidingDoorDetail(P, w); break;
    case kFixedWindow: FixedWindowDetail(P, w); break;
    case kShutter: ShutterDetail(P, w); break;
    case kHangingWall: HangingWallDetail(P, w); break;
    case kFoldingDoor: FoldingDoorDetail(P, w); break;
    case 12: HColumnDetail(P, w, true); break;
    case 13: HColumnDetail(P, w, false); break;
    case 14: SquareColumnDetail(P, w); break;
    case 15: RoundColumnDetail(P, w, false); break;
    case 16: RcColumnDetail(P, w); break;
    case 17: RoundColumnDetail(P, w, true); break;
    default: break;
  }
}

}  // namespace plan::detail
