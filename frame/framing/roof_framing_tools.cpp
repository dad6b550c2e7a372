// The roof-framing plan's palette tools: members placed between the clicked points, joists over
// an area, dimensions, text, the depth of a girder span, and the deletes.
#include <QLineEdit>
#include <cmath>
#include <cstdlib>

#include "common/text/cp932_codes.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "frame/framing/roof_framing_palette.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_framing_tools.h"
#include "frame/framing/roof_members.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/joist_spacing_box.h"
#include "frame/shell/program.h"
#include "frame/shell/text_dialogs.h"

namespace frame {

namespace {

constexpr int16_t kReversedLogBeam = 10000;  // end flag of a log beam clicked backwards
constexpr int kJoistMargin = 10;             // tenths from the area's edge to its edge joists
constexpr int kShortestSpan = 80;            // tenths a girder-depth span must exceed
constexpr int kAnyDepthEntry = 10;           // "任意" in the depth list
constexpr int kLeastTypedDepth = 30;
constexpr int kMostTypedDepth = 999;
constexpr int kMemberTextAdvance = 300;            // halved for every character the set has
constexpr int kAlongX = 2;                   // figure orientations
constexpr int kAlongY = 1;

// The points of a finished click pattern, in tenths.
struct Points {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Points TakePoints(const FrameProgram& P) {
  const common::ClickedPoints c = common::ReadClickedPoints(P);
  return {common::ToTenths(c.x1), common::ToTenths(c.y1), common::ToTenths(c.x2), common::ToTenths(c.y2)};
}

// Tools that keep the points as clicked: the log beam knows its direction by them, the others
// take one point or a point and a direction.
bool KeepsClickOrder(int tool) {
  return tool == kRoofToolLogBeam || tool == kRoofToolDimensionFigure || tool == kRoofToolText ||
         tool == kRoofToolDeleteOne || tool == kRoofToolStrut;
}

RoofMember Line(const Points& p, int16_t kind) { return {p.x1, p.y1, p.x2, p.y2, kind, 0, 0}; }

// The figure code of n: its last five digits, the last one beside the orientation.
RoofMember Figure(int16_t x, int16_t y, int64_t n, int orientation) {
  const int64_t low = n % 100000;
  return {x, y, static_cast<int16_t>(10 * orientation + low % 10), static_cast<int16_t>(low / 10),
          kRoofDimensionFigure, 0, 0};
}

bool PlaceJoists(FrameProgram& P, Points p, int16_t kind) {
  if (p.x1 == p.x2 || p.y1 == p.y2) return StoreRoofMemberOrdered(P, Line(p, kind));
  const RoofFramingPaletteSettings palette = ReadRoofFramingPalette(P);
  // A spacing the box would not have let go is refused here as well: "0" would lay joists at
  // one place until the floor is full.
  if (!JoistSpacingInRange(palette.JoistSpacing)) {
    RefuseJoistSpacing(P);
    if (auto* box = dynamic_cast<RoofFramingPalette*>(P.ForkKoya.get()))
      box->Text1->setText(QStringLiteral("300"));
    return true;
  }
  if (p.x1 > p.x2) std::swap(p.x1, p.x2);
  if (p.y1 > p.y2) std::swap(p.y1, p.y2);
  const int v = std::abs(common::CInt(common::Val(palette.JoistSpacing)));
  const int s = common::CInt((48.0 / P.ModuleMm) * v * 20.0);
  const int e = kJoistMargin;
  const bool alongY = palette.JoistDirection == 0;
  // Positions across the joists run from lo to hi; each joist spans from..to.
  const int lo = (alongY ? p.x1 : p.y1) + e, hi = (alongY ? p.x2 : p.y2) - e;
  const int16_t from = alongY ? p.y1 : p.x1, to = alongY ? p.y2 : p.x2;
  auto joist = [&](int at) {
    const int16_t c = common::ToInt16(at);
    return StoreRoofMemberOrdered(P, alongY ? RoofMember{c, from, c, to, kind, 0, 0}
                                            : RoofMember{from, c, to, c, kind, 0, 0});
  };
  if (!joist(lo) || !joist(hi)) return false;
  for (int i = 1;; ++i) {
    const int at = lo + i * s;
    if (!joist(at)) return false;
    if (at >= hi - s) return true;
  }
}

bool PlaceDimensionLine(FrameProgram& P, Points p) {
  PutInPointOrder(p.x1, p.y1, p.x2, p.y2);
  if (p.x1 != p.x2 && p.y1 != p.y2) {
    P.ui.Beep();
    return true;
  }
  const bool horizontal = p.x1 != p.x2;
  const int length = horizontal ? p.x2 - p.x1 : p.y2 - p.y1;
  if (!StoreRoofMemberOrdered(P, Line(p, kRoofDimensionLine))) return false;
  int16_t ax, ay;
  if (horizontal) {
    const int16_t t = common::ToTenths(P.CursorY);
    if (!StoreRoofMemberOrdered(P, {p.x1, p.y1, p.x1, t, kRoofDimensionLine, 0, 0})) return false;
    if (!StoreRoofMemberOrdered(P, {p.x2, p.y1, p.x2, t, kRoofDimensionLine, 0, 0})) return false;
    ax = common::CInt((p.x1 + p.x2) / 2.0);
    ay = p.y1;
  } else {
    const int16_t t = common::ToTenths(P.CursorX);
    if (!StoreRoofMemberOrdered(P, {p.x1, p.y1, t, p.y1, kRoofDimensionLine, 0, 0})) return false;
    if (!StoreRoofMemberOrdered(P, {p.x1, p.y2, t, p.y2, kRoofDimensionLine, 0, 0})) return false;
    ax = p.x1;
    ay = common::CInt((p.y1 + p.y2) / 2.0);
  }
  const double mm = ((length / 48.0) * (P.ModuleMm / 2.0)) / 10.0;
  const auto n = static_cast<int64_t>(std::floor(mm));
  return StoreRoofMember(P, Figure(ax, ay, n, horizontal ? kAlongX : kAlongY));
}

bool PlaceTypedFigure(FrameProgram& P, const Points& p) {
  if (p.x1 == p.x2 && p.y1 == p.y2) return true;
  const int orientation = std::abs(p.x2 - p.x1) > std::abs(p.y2 - p.y1) ? kAlongX : kAlongY;
  P.DialogValue = QString();
  AskDimension(P);
  if (P.DialogValue.isEmpty()) return true;
  const double n = common::Fix(common::Val(P.DialogValue));
  if (n <= 0) return true;
  return StoreRoofMember(P, Figure(p.x1, p.y1, static_cast<int64_t>(n), orientation));
}

bool PlaceText(FrameProgram& P, const Points& p) {
  P.DialogValue = QString();
  AskText(P);
  if (P.DialogValue.isEmpty()) return true;
  int16_t x = p.x1;
  for (int code : common::Cp932CharacterCodes(P.DialogValue)) {
    if (code == common::kHalfWidthBlank || code == common::kFullWidthBlank) continue;
    const auto k = static_cast<int16_t>(static_cast<uint16_t>(code));
    if (!StoreRoofMember(P, {x, p.y1, 0, k, kRoofTextCharacter, 0, 0})) return false;
    // Two-byte codes are negative, so every character moves on by half the advance.
    const int w = k < 256 ? 2 : 1;
    x = common::CInt(x + static_cast<double>(kMemberTextAdvance) / w);
  }
  return true;
}

// The depth code of the palette's choice; "任意" asks for a depth in mm until one in range is
// given (the dialog has no cancel).
int16_t AskGirderDepth(FrameProgram& P) {
  const int entry = ReadRoofFramingPalette(P).DepthEntry;
  if (entry != kAnyDepthEntry) return static_cast<int16_t>(entry + 1);
  for (;;) {
    P.ui.Beep();
    P.DialogValue = QString();
    AskRequiredDimension(P, QStringLiteral("桁高さ寸法｡(30～999)"));
    const double v = P.DialogValue.isEmpty() ? 0 : common::Val(P.DialogValue);
    if (v >= kLeastTypedDepth && v <= kMostTypedDepth) return common::CInt(v);
    P.ui.Beep();
  }
}

// Gives the span p1-p2 a depth: a log beam or supporting beam that carries the span takes it;
// otherwise the span is cut out of the girders on its line and stored as a girder of its own.
bool SetGirderDepth(FrameProgram& P, Points p) {
  PutInPointOrder(p.x1, p.y1, p.x2, p.y2);
  if (!(p.x2 - p.x1 > kShortestSpan || p.y2 - p.y1 > kShortestSpan)) return true;
  // The beams first, so that no girder is cut for a span a beam carries.
  for (int n = 1; n < MemberCount(P); ++n) {
    const int16_t kind = MemberField(P, 5, n);
    if (kind != kRoofLogBeam && kind != kRoofSupportingBeam) continue;
    const RoofSegment b = MemberSegment(P, n);
    if (PointOnRoofMember(p.x1, p.y1, b) && PointOnRoofMember(p.x2, p.y2, b)) {
      MemberField(P, 6, n) = AskGirderDepth(P);
      return true;
    }
  }
  const RoofSegment span{p.x1, p.y1, p.x2, p.y2};
  for (int n = 1; n < MemberCount(P); ++n) {
    if (MemberField(P, 5, n) != kRoofGirder) continue;
    const OverlapOutcome o = CollinearOverlapTest(span, MemberSegment(P, n));
    if (o.result == 0) {
      MemberField(P, 5, n) = kRoofDeleted;
    } else if (o.result == 1 || o.result == 2) {
      if (o.result == 2) {
        // The far piece is appended before the girder is shortened: a full floor leaves the
        // girder whole. A packing on the way moves the girder down by the deleted rows before it.
        int deletedBefore = 0;
        for (int k = 1; k < n; ++k)
          if (MemberField(P, 5, k) == kRoofDeleted) ++deletedBefore;
        const int before = MemberCount(P);
        const RoofSegment& c = o.piece;
        if (!StoreRoofMemberOrdered(P, {c.x1, c.y1, c.x2, c.y2, kRoofGirder, MemberField(P, 6, n), 0}))
          return false;
        if (MemberCount(P) != before + 1) n -= deletedBefore;
      }
      MemberField(P, 1, n) = o.b.x1;
      MemberField(P, 2, n) = o.b.y1;
      MemberField(P, 3, n) = o.b.x2;
      MemberField(P, 4, n) = o.b.y2;
    }
  }
  P.ui.Beep();
  const int16_t depth = AskGirderDepth(P);
  return StoreRoofMemberOrdered(P, {p.x1, p.y1, p.x2, p.y2, kRoofGirder, depth, 0});
}

bool HitAtPoint(FrameProgram& P, int n, int px, int py) {
  const int kind = MemberField(P, 5, n);
  const int x1 = MemberField(P, 1, n), y1 = MemberField(P, 2, n), x2 = MemberField(P, 3, n), y2 = MemberField(P, 4, n);
  if (kind == kRoofTextCharacter || kind == kRoofStrut)
    return x1 <= px && px <= x1 + 160 && y1 - 160 <= py && py <= y1;
  if (kind == kRoofDimensionFigure) {
    if (x2 / 10 == kAlongY) return x1 - 70 <= px && px <= x1 && y1 - 100 < py && py < y1 + 100;
    return x1 - 100 < px && px < x1 + 100 && y1 - 70 <= py && py <= y1;
  }
  if (!(x1 < px + 18 && x2 > px - 18)) return false;
  if (x1 == x2 || y1 == y2) return y1 < py + 18 && y2 > py - 18;
  if (std::abs(x2 - x1) >= std::abs(y2 - y1))
    return std::fabs(py - (std::abs(px - x1) * static_cast<double>(y2 - y1) / std::abs(x2 - x1) + y1)) < 20;
  return std::fabs(px - (std::abs(py - y1) * static_cast<double>(x2 - x1) / std::abs(y2 - y1) + x1)) < 20;
}

bool InsideRectangle(FrameProgram& P, int n, const Points& r) {
  const int kind = MemberField(P, 5, n);
  const int x1 = MemberField(P, 1, n), y1 = MemberField(P, 2, n), x2 = MemberField(P, 3, n), y2 = MemberField(P, 4, n);
  switch (kind) {
    case kRoofStrut: return r.x1 <= x1 && x1 <= r.x2 && r.y1 <= y1 && y1 <= r.y2;
    case kRoofDimensionFigure:
      if (x2 / 10 == kAlongY) return r.x1 <= x1 && x1 + 7 <= r.x2 && r.y1 <= y1 - 10 && y1 + 10 <= r.y2;
      return r.x1 <= x1 - 10 && x1 + 10 <= r.x2 && r.y1 <= y1 && y1 + 7 <= r.y2;
    case kRoofTextCharacter:
      return r.x1 <= x1 && x1 + 150 <= r.x2 && r.y1 <= y1 - 150 && y1 <= r.y2;
    case 1: case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 11: case 15: case 16:
    case 17:
      return r.x1 <= x1 && x2 <= r.x2 && std::min(y1, y2) >= r.y1 && std::max(y1, y2) <= r.y2;
    default: return false;
  }
}

// Deletes, one beep each, every live member `hit` takes, then clears the canvas and redraws.
template <class Hit>
void DeleteMembers(FrameProgram& P, Hit hit) {
  for (int n = 1; n < MemberCount(P); ++n) {
    if (MemberField(P, 5, n) == kRoofDeleted || !hit(n)) continue;
    MemberField(P, 5, n) = kRoofDeleted;
    P.ui.Beep();
  }
  P.ForkSakuz().DspInit();
  RoofFramingRedraw(P);
}

void DeleteMembersAtPoint(FrameProgram& P, const Points& p) {
  DeleteMembers(P, [&](int n) { return HitAtPoint(P, n, p.x1, p.y1); });
}

void DeleteMembersInRectangle(FrameProgram& P, Points r) {
  if (r.x1 > r.x2) std::swap(r.x1, r.x2);
  if (r.y1 > r.y2) std::swap(r.y1, r.y2);
  DeleteMembers(P, [&](int n) { return InsideRectangle(P, n, r); });
}

void RunTool(FrameProgram& P) {
  const int tool = P.CurrentTool;
  Points p = TakePoints(P);
  if (!KeepsClickOrder(tool)) PutInPointOrder(p.x1, p.y1, p.x2, p.y2);
  switch (tool) {
    case kRoofToolGirder: (void)StoreRoofMemberOrdered(P, Line(p, kRoofGirder)); break;
    case kRoofToolLogBeam: {
      RoofMember m = Line(p, kRoofLogBeam);
      if (p.x1 > p.x2 || (p.x1 == p.x2 && p.y1 > p.y2)) m.endFlag = kReversedLogBeam;
      (void)StoreRoofMemberOrdered(P, m);
      break;
    }
    case kRoofToolSupportingBeam: (void)StoreRoofMemberOrdered(P, Line(p, kRoofSupportingBeam)); break;
    case kRoofToolBrace: (void)StoreRoofMemberOrdered(P, Line(p, kRoofBrace)); break;
    case kRoofToolWesternJoists: PlaceJoists(P, p, kRoofWesternJoist); break;
    case kRoofToolJapaneseJoists: PlaceJoists(P, p, kRoofJapaneseJoist); break;
    case kRoofToolSolidLine:
    case kRoofToolDashedLine:
    case kRoofToolDashDotLine:
      (void)StoreRoofMemberOrdered(P, Line(p, static_cast<int16_t>(tool + 3)));
      break;
    case kRoofToolGirderDepth: SetGirderDepth(P, p); break;
    case kRoofToolDimensionLine: PlaceDimensionLine(P, p); break;
    case kRoofToolDimensionFigure: PlaceTypedFigure(P, p); break;
    case kRoofToolText: PlaceText(P, p); break;
    case kRoofToolDeleteOne: DeleteMembersAtPoint(P, p); break;
    case kRoofToolDeleteRectangle: DeleteMembersInRectangle(P, p); break;
    case kRoofToolStrut: (void)StoreRoofMember(P, {p.x1, p.y1, 0, 0, kRoofStrut, 0, 0}); break;
    default: break;
  }
}

}  // namespace

void RoofFramingMemberTool(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] { RunTool(P); });
}

}  // namespace frame
