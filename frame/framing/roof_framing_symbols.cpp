// How the roof-framing plan looks: each member's symbol, and the floor with its columns.
#include <cmath>

#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "frame/framing/keep_click_step.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "platform/runtime_error.h"
#include "platform/pixel_surface.h"
#include "platform/surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

constexpr int16_t kLightYellow = 14;
constexpr int kLogBeamEndFlag = 10000;
constexpr double kStrutRadius = 5;
constexpr double kColumnMarkRadius = 12;

// A point in whole tenths of a canvas unit.
struct Tenths {
  int32_t x, y;
};

// Rounds half to even into the 16-bit range of the tables (error 6 beyond it).
int32_t Whole(double v) { return common::CInt(v); }
int32_t Checked(int64_t v) { return common::ToInt16(v); }

struct Member {
  Tenths p1, p2;
  int16_t f3, f4, kind, depth, flag;
  int32_t dx() const { return p2.x - p1.x; }
  int32_t dy() const { return p2.y - p1.y; }
  bool Horizontal() const { return p1.y == p2.y; }
  bool Vertical() const { return p1.x == p2.x; }
};

Member ReadMember(const FrameProgram& P) {
  auto f = [&](int field) { return P.RoofFramingMembers(P.CurrentFloor, field, P.ClickStep); };
  return {{f(1), f(2)}, {f(3), f(4)}, f(3), f(4), f(5), f(6), f(7)};
}

void Line(platform::Surface& s, Tenths a, Tenths b, int16_t colour) {
  PrimLine(s, a.x / 10.0, a.y / 10.0, b.x / 10.0, b.y / 10.0, colour);
}
void LineTo(platform::Surface& s, Tenths b, int16_t colour) {
  PrimLineTo(s, static_cast<float>(b.x / 10.0), static_cast<float>(b.y / 10.0), colour);
}

// The band of a girder: 2 units either side of the axis, square to it at both ends.
void GirderBand(platform::Surface& s, const Member& m, int16_t colour) {
  if (m.Horizontal()) {
    PrimBox(s, static_cast<float>(m.p1.x / 10.0), static_cast<float>(m.p1.y / 10.0 - 2),
            static_cast<float>(m.p2.x / 10.0), static_cast<float>(m.p2.y / 10.0 + 2), colour);
    return;
  }
  const double dx = m.dx(), dy = m.dy();
  const double r = std::sqrt(400.0 * dy * dy / (dx * dx + dy * dy));
  const double k = -dx / dy;
  // Each corner's x is made whole before its y is worked out from it.
  auto corners = [&](Tenths e, Tenths& a, Tenths& b) {
    a.x = Whole(e.x - r);
    a.y = Whole(e.y + (a.x - e.x) * k);
    b.x = Whole(e.x + r);
    b.y = Whole(e.y + (b.x - e.x) * k);
  };
  Tenths a1, b1, a2, b2;
  corners(m.p1, a1, b1);
  corners(m.p2, a2, b2);
  Line(s, a1, b1, colour);
  LineTo(s, b2, colour);
  LineTo(s, a2, colour);
  LineTo(s, a1, colour);
}

// The end ticks of a girder: 20 units square to the axis, centred on each end.
void GirderTicks(platform::Surface& s, const Member& m) {
  for (Tenths e : {m.p1, m.p2}) {
    if (m.Horizontal()) {
      Line(s, {e.x, e.y - 100}, {e.x, e.y + 100}, kLightBlue);
      continue;
    }
    const double dx = m.dx(), dy = m.dy();
    const int32_t t = Whole(std::sqrt(10000.0 * dy * dy / (dx * dx + dy * dy)));
    const double k = -dx / dy;
    Line(s, {e.x - t, Whole(e.y - t * k)}, {e.x + t, Whole(e.y + t * k)}, kLightBlue);
  }
}

// The depth in mm a member's depth field stands for (a code 1-10, or the depth itself).
int DepthValue(int16_t depth) {
  if (depth > 10) return depth;
  if (depth < 1) throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
  return kBeamDepths[static_cast<size_t>(depth - 1)];
}

// The depth figure: a girder's at the middle of the member, a supporting beam's 11 units below
// (horizontal member) or 13 units right of it.
void DepthFigure(platform::Surface& s, const Member& m) {
  const int v = DepthValue(m.depth);
  const bool beam = m.kind == kRoofSupportingBeam;
  int32_t X, Y, orientation;
  if (m.Horizontal()) {
    X = Whole((m.p1.x + m.p2.x) / 20.0);
    Y = Whole(m.p1.y / 10.0 + (beam ? 11 : 0));
    orientation = 2;
  } else {
    X = Whole((m.p1.x + m.p2.x) / 20.0 + (beam ? 13 : 0));
    Y = Whole((m.p1.y + m.p2.y) / 20.0);
    orientation = 1;
  }
  DrawDimensionFigure(s, common::ToInt16(10 * X), common::ToInt16(10 * Y),
                      static_cast<int16_t>(10 * orientation + v % 10), static_cast<int16_t>(v / 10));
}

// The log beam's triangle: its apex 30 units along the axis from one end and 15 off it, on the
// side of increasing y.
void LogBeamTriangle(platform::Surface& s, const Member& m, int16_t colour) {
  const bool fromSecond = m.flag / kLogBeamEndFlag == 1;
  const Tenths e = fromSecond ? m.p2 : m.p1;
  const double L = fromSecond ? -300 : 300;
  Tenths q;
  if (m.Vertical()) {
    q = fromSecond ? Tenths{e.x - 150, e.y - 300} : Tenths{e.x + 150, e.y + 300};
  } else {
    const double slope = static_cast<double>(m.dy()) / m.dx();
    const int32_t ny = Whole(std::sqrt(22500.0 / (slope * slope + 1)));
    const int32_t nx = Whole(-slope * ny);
    const int32_t qx = Whole(e.x + (L < 0 ? -1 : 1) * std::sqrt(L * L / (slope * slope + 1)));
    q.y = Whole((qx - e.x) * slope + e.y + ny);
    q.x = Checked(static_cast<int64_t>(qx) + nx);
  }
  Line(s, m.p1, q, colour);
  Line(s, m.p2, q, colour);
}

// The supporting beam's offset line: P1, then 5 units off the axis 15 in from each end, then P2.
void SupportingBeamOffset(platform::Surface& s, const Member& m, int16_t colour) {
  Tenths a, b;
  if (m.Vertical()) {
    a = {m.p1.x + 50, m.p1.y + 150};
    b = {m.p1.x + 50, m.p2.y - 150};
  } else {
    const double slope = static_cast<double>(m.dy()) / m.dx();
    const int32_t ny = Whole(std::sqrt(2500.0 / (slope * slope + 1)));
    const int32_t nx = Whole(-slope * ny);
    const double along = std::sqrt(22500.0 / (slope * slope + 1));
    const int32_t ax = Whole(m.p1.x + along);
    a = {Checked(static_cast<int64_t>(ax) + nx), Whole((ax - m.p1.x) * slope + m.p1.y + ny)};
    const int32_t bx = Whole(m.p2.x - along);
    b = {Checked(static_cast<int64_t>(bx) + nx), Whole((bx - m.p2.x) * slope + m.p2.y + ny)};
  }
  Line(s, m.p1, a, colour);
  LineTo(s, b, colour);
  LineTo(s, m.p2, colour);
}

void DrawMember(FrameProgram& P, platform::Surface& s) {
  const Member m = ReadMember(P);
  const bool deep = m.depth != 0;
  switch (m.kind) {
    case kRoofGirder:
      GirderBand(s, m, deep ? kLightBlue : kGreen);
      GirderTicks(s, m);
      if (deep) DepthFigure(s, m);
      break;
    case kRoofLogBeam: {
      // A log beam's depth shows only in its colour.
      const int16_t colour = deep ? kCyan : kGreen;
      Line(s, m.p1, m.p2, colour);
      LogBeamTriangle(s, m, colour);
      break;
    }
    case kRoofSupportingBeam: {
      const int16_t colour = deep ? kCyan : kLightGreen;
      Line(s, m.p1, m.p2, colour);
      SupportingBeamOffset(s, m, colour);
      if (deep) DepthFigure(s, m);
      break;
    }
    case kRoofBrace: Line(s, m.p1, m.p2, kLightYellow); break;
    case kRoofWesternJoist: Line(s, m.p1, m.p2, kLightRed); break;
    case kRoofJapaneseJoist: Line(s, m.p1, m.p2, kLightMagenta); break;
    case kRoofStrut:
      PrimCircle(s, static_cast<float>(m.p1.x / 10.0), static_cast<float>(m.p1.y / 10.0),
                 kStrutRadius, kLightMagenta);
      break;
    case kRoofSolidLine: Line(s, m.p1, m.p2, kCyan); break;
    case kRoofDashedLine:
      PrimDotLine(s, static_cast<float>(m.p1.x / 10.0), static_cast<float>(m.p1.y / 10.0),
                  static_cast<float>(m.p2.x / 10.0), static_cast<float>(m.p2.y / 10.0), kCyan);
      break;
    case kRoofDashDotLine:
      PrimDashDotLine(s, static_cast<float>(m.p1.x / 10.0), static_cast<float>(m.p1.y / 10.0),
                      static_cast<float>(m.p2.x / 10.0), static_cast<float>(m.p2.y / 10.0), kCyan);
      break;
    case kRoofDimensionFigure:
      DrawDimensionFigure(s, static_cast<int16_t>(m.p1.x), static_cast<int16_t>(m.p1.y), m.f3, m.f4);
      break;
    case kRoofTextCharacter:
      DrawTextCharacter(s, P.PlanZoom, static_cast<int16_t>(m.p1.x), static_cast<int16_t>(m.p1.y),
                        0, m.f4);
      break;
    case kRoofDimensionLine: Line(s, m.p1, m.p2, kBlack); break;
    case kRoofGreenLine: Line(s, m.p1, m.p2, kGreen); break;
    case kRoofDarkYellowLine: Line(s, m.p1, m.p2, kDarkYellow); break;
    default: break;  // deleted, or a kind no symbol belongs to
  }
}

// A column of the floor as a support under the members: its mark, then a light-yellow crossed
// rectangle by its sort.
void DrawColumnSupport(platform::Surface& s, int16_t px, int16_t py, int16_t code) {
  const double x = common::CInt(px / 10.0), y = common::CInt(py / 10.0);
  if (code > 200)
    PrimCircle(s, static_cast<float>(x), static_cast<float>(y), kColumnMarkRadius, kGreen);
  else if (code > 100)
    PrimCircle(s, static_cast<float>(x), static_cast<float>(y), kColumnMarkRadius, kBlack);
  const int sort = code % 100;
  double hw = 2, hh = 1;  // a flat rectangle unless the sort says otherwise
  if (sort == 8)
    hw = 1, hh = 2;
  else if ((sort >= 1 && sort <= 6) || sort == 9 || sort == 10 || sort == 11)
    hh = 2;
  const auto x1 = static_cast<float>(x - hw), y1 = static_cast<float>(y - hh);
  const auto x2 = static_cast<float>(x + hw), y2 = static_cast<float>(y + hh);
  PrimFilledBox(s, x1, y1, x2, y2, kLightYellow);
  PrimBox(s, x1, y1, x2, y2, kBlack);
  PrimLine(s, x1, y1, x2, y2, kBlack);
  PrimLine(s, x2, y1, x1, y2, kBlack);
}

// The drawer under its own handler: a member that cannot be drawn is reported and left, and the
// caller goes on with the next.
void DrawElementUnder(common::Guard& g, FrameProgram& P, platform::Surface& s) {
  g.run([&] {
    s.SetDrawMode(platform::vbCopyPen);
    DrawMember(P, s);
  });
}

}  // namespace

void DrawRoofFramingElement(FrameProgram& P) {
  DrawRoofFramingElement(P, P.ForkSakuz().Surface());
}

void DrawRoofFramingElement(FrameProgram& P, platform::Surface& s) {
  common::Guard g = P.MakeGuard();
  DrawElementUnder(g, P, s);
}

void RoofFramingRedraw(FrameProgram& P) { RoofFramingRedraw(P, P.ForkSakuz().Surface()); }

void RoofFramingRedraw(FrameProgram& P, platform::Surface& s) {
  const KeepClickStep keep(P);
  common::Guard g = P.MakeGuard();
  g.run([&] {
    s.SetDrawMode(platform::vbCopyPen);
    const int f = P.CurrentFloor;
    if (frame::MDIKForm* main = P.MDIKForm.get())
      main->Label2[5]->setText(common::Str(static_cast<int64_t>(f)) + QStringLiteral("階 小屋伏図"));
    const int columns = P.ColumnCount(1, 1, f);
    for (int n = 1; n < columns; ++n) {
      const int16_t code = P.ColumnElements(f, 3, n);
      if (code >= 1) DrawColumnSupport(s, P.ColumnElements(f, 1, n), P.ColumnElements(f, 2, n), code);
    }
    const int members = P.RoofFramingCount(f);
    common::Guard each = P.MakeGuard();
    for (int n = 1; n < members; ++n) {
      if (P.RoofFramingMembers(f, 5, n) <= 0) continue;
      P.ClickStep = static_cast<int16_t>(n);
      DrawElementUnder(each, P, s);
    }
  });
}

}  // namespace frame
