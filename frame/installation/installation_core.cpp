// The installation table's shared steps: points, the store, the deletes, the duplicate
// removal and the quantity list file.
#include "frame/installation/installation_core.h"

#include <QLabel>
#include <cmath>
#include <cstdlib>

#include "common/text/cp932_codes.h"
#include "common/vb/guarded.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/quantity_list_file.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/installation/installation_arc.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/text_dialogs.h"
#include "frame/shell/underlay.h"
#include "platform/pixel_surface.h"

namespace frame {

namespace {

// Turns finished click patterns into rows of the installation table and works on those rows
// afterwards: deleting, removing duplicates, listing and saving. RunInstallationCommand is the way
// in; it takes the points in tenths of a canvas unit and passes them to the plan's own tool or to
// InstallationAnnotationTool, whose store tools all end in StoreInstallationRow. InstallationCount
// is the next free index of a floor, not the number of items, so the stored rows are 1 to count -
// 1. A deleted row keeps its place with kind 0. ClickStep has two uses: the click progress, and
// the row number handed to the drawer.
int16_t& Field(FrameProgram& P, int field, int n) {
  return P.InstallationElements(P.CurrentFloor, field, n);
}

}  // namespace

int16_t InstallationWhole(double v) { return common::CInt(v); }

// With three points the cursor is not returned: the arc and the dimension line read it from P
// themselves as their third point. A click at 12.5 comes back as 125.
InstallationPoints TakeInstallationPoints(const FrameProgram& P, const InstallationFlavour& f) {
  InstallationPoints p;
  switch (P.ToolPhase) {
    case common::kTwoPointLine:
    case common::kTwoPointRectangle:
    case common::kCircle:
      p = {P.ClickX(1) * 10.0f, P.ClickY(1) * 10.0f, P.CursorX * 10.0f, P.CursorY * 10.0f};
      break;
    case common::kThreePoints:
      p = {P.ClickX(1) * 10.0f, P.ClickY(1) * 10.0f, P.ClickX(2) * 10.0f, P.ClickY(2) * 10.0f};
      break;
    default:
      // A single click has no second point; the zeros only fill P2 and must not be read as a
      // position.
      p = {P.CursorX * 10.0f, P.CursorY * 10.0f, 0, 0};
      break;
  }
  if (f.wholePointsAtEntry) {
    p.x1 = InstallationWhole(p.x1);
    p.y1 = InstallationWhole(p.y1);
    p.x2 = InstallationWhole(p.x2);
    p.y2 = InstallationWhole(p.y2);
  }
  return p;
}

InstallationRow InstallationRowAt(const FrameProgram& P, int n) {
  auto f = [&](int field) { return P.InstallationElements(P.CurrentFloor, field, n); };
  return {f(1), f(2), f(3), f(4), f(5)};
}

bool StoreInstallationRow(FrameProgram& P, const InstallationFlavour& f, InstallationRow r) {
  const int16_t n = P.InstallationCount(P.CurrentFloor);
  // The free index itself is tested: at 699 the row is still stored and the count becomes 700, and
  // the next call is refused.
  if (n > kInstallationToolCapacity) {
    P.ui.Beep();
    P.ui.MsgBox(QString::fromUtf8(f.capacityMessage), platform::MsgButtons::OK, f.capacityIcon, 1,
                QStringLiteral("確認"));
    return false;
  }
  Field(P, 1, n) = r.x1;
  Field(P, 2, n) = r.y1;
  Field(P, 3, n) = r.x2;
  Field(P, 4, n) = r.y2;
  Field(P, 5, n) = r.kind;
  P.InstallationCount(P.CurrentFloor) = static_cast<int16_t>(n + 1);
  // The drawer finds its row through ClickStep, so the new index is lent to it for the call. The
  // fields must be filled before that, and ClickStep must be set again afterwards or the row
  // number would pass for click progress.
  const int16_t kept = P.ClickStep;
  P.ClickStep = n;
  f.draw(P);
  P.ClickStep = f.keepClickStepAfterStore ? kept : int16_t{0};
  return true;
}

bool StoreInstallationSegment(FrameProgram& P, const InstallationFlavour& f, InstallationRow r) {
  // HitAtPoint and InsideArea rely on this order: they compare against x1 as the left end and, on
  // a vertical line, y1 as the top.
  OrderSegmentEnds(r.x1, r.y1, r.x2, r.y2);
  return StoreInstallationRow(P, f, r);
}

ArcChord ArcChordOf(const InstallationRow& r) {
  // Brings the angle into the first quarter, counts the quarters in q and puts the signs back at
  // the end, with y growing downward. Radius 100 and t = 2.0 give q = 2 and a remainder of 0.429,
  // turned into 1.142; that makes dx 42 and dy 91, so the point lies at (x1 - 42, y1 - 91).
  auto endPoint = [&](double t, int32_t& x, int32_t& y) {
    int q = 1;
    while (t > kPi / 2) {
      t -= kPi / 2;
      ++q;
    }
    if (q == 2 || q == 4) t = kPi / 2 - t;
    int32_t dx = InstallationWhole(r.x2 * std::cos(t));
    int32_t dy = InstallationWhole(r.x2 * std::sin(t));
    if (q == 2 || q == 3) dx = -dx;
    if (q == 1 || q == 2) dy = -dy;
    x = r.x1 + dx;
    y = r.y1 + dy;
  };
  ArcChord c;
  endPoint(r.y2 / 1000.0, c.sx, c.sy);
  // The kind carries the end angle: 3005 stands for 2.0 radians.
  endPoint((r.kind - kInstallationArcBase) / 1000.0, c.ex, c.ey);
  if (c.sx > c.ex) {
    std::swap(c.sx, c.ex);
    std::swap(c.sy, c.ey);
  }
  // Only the y values change places here; HitAtPoint needs sy above ey because it tests such a
  // chord as a plain y range.
  if (std::abs(c.ex - c.sx) < 30 && c.sy > c.ey) std::swap(c.sy, c.ey);
  return c;
}

namespace {

// Arc kinds are 1005 plus a multiple of 10 and so end in 5, which keeps the full circle, 7284,
// out.
bool IsArc(int16_t kind) { return kind >= 1000 && kind % 10 == 5; }

// Each kind has its own reach around the click, in tenths. The character and figure kinds must be
// tested before the general segment case, because their x2 and y2 hold codes and digits that would
// be misread as an end point.
bool HitAtPoint(const InstallationFlavour& f, const InstallationRow& r, int px, int py) {
  const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2, kind = r.kind;
  if (kind == 15 || kind == kInstallationTextCharacter)
    return x1 <= px && px <= x1 + 160 && y1 - 160 <= py && py <= y1;
  if (kind == kInstallationDimensionFigure) {
    // The tens digit of x2 is the orientation written by FigureRow, 1 for vertical and 2 for
    // horizontal; the units digit belongs to the number.
    if (x2 / 10 == 1) return x1 - 140 <= px && px <= x1 + 70 && y1 - 100 < py && py < y1 + 100;
    return x1 - 100 < px && px < x1 + 100 && y1 - 70 <= py && py <= y1;
  }
  if (kind < f.pointDeleteSymbolsBelow) return std::abs(x1 - px) < 40 && std::abs(y1 - py) < 40;
  if (kind < 1000) {
    if (!(x1 - 8 <= px && px <= x2 + 8)) return false;
    if (x1 == x2 || y1 == y2) return y1 - 8 <= py && py <= y2 + 8;
    // The slope is taken over the longer axis, and the line above has already dealt with equal
    // coordinates, so the divisor is not zero. On (0, 0)-(400, 200) a click at (100, 60) is
    // compared with y = 50 and hits, being 10 away.
    if (std::abs(x2 - x1) >= std::abs(y2 - y1))
      return std::fabs(py - (y1 + static_cast<double>(y2 - y1) / std::abs(x2 - x1) * std::abs(px - x1))) < 20;
    return std::fabs(px - (x1 + static_cast<double>(x2 - x1) / std::abs(y2 - y1) * std::abs(py - y1))) < 20;
  }
  if (!IsArc(r.kind)) return false;  // a full circle is taken by the rectangle only
  // The click is measured against the straight chord between the arc's ends, not against the
  // curve.
  const ArcChord c = ArcChordOf(r);
  if (!(c.sx - 10 <= px && px <= c.ex + 10)) return false;
  if (std::abs(c.ex - c.sx) > 30 && std::abs(c.ey - c.sy) > 30)
    return std::fabs(py - (c.sy + static_cast<double>(c.ey - c.sy) / std::abs(c.ex - c.sx) * std::abs(px - c.sx))) < 40;
  return c.sy <= py && py <= c.ey;
}

// The borders count as inside. Holds needs x1 <= x2 and y1 <= y2, which the rectangle delete
// arranges before it uses the area.
struct Area {
  double x1, y1, x2, y2;
  bool Holds(double x, double y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

bool InsideArea(const InstallationFlavour& f, const InstallationRow& r, const Area& a) {
  const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2, kind = r.kind;
  if (kind >= 1000) {
    // An arc is taken when both its end points lie inside, whatever its curve does between them; a
    // full circle must fit with its whole radius, held in x2.
    if (IsArc(r.kind)) {
      const ArcChord c = ArcChordOf(r);
      return a.x1 <= c.sx && c.ex <= a.x2 && a.y1 <= c.sy && c.sy <= a.y2 && a.y1 <= c.ey &&
             c.ey <= a.y2;
    }
    return a.x1 <= x1 - x2 && x1 + x2 <= a.x2 && a.y1 <= y1 - x2 && y1 + x2 <= a.y2;
  }
  if (f.rectangleByPoint(r.kind)) return a.Holds(x1, y1);
  if (kind == 15 || kind == kInstallationTextCharacter)
    return a.x1 <= x1 && x1 + 150 <= a.x2 && a.y1 <= y1 - 150 && y1 <= a.y2;
  if (kind == kInstallationDimensionFigure) {
    if (x2 / 10 == 1) return a.x1 <= x1 && x1 + 7 <= a.x2 && a.y1 <= y1 - 10 && y1 + 10 <= a.y2;
    return a.x1 <= x1 - 10 && x1 + 10 <= a.x2 && a.y1 <= y1 && y1 + 7 <= a.y2;
  }
  if (f.rectangleBySegment(r.kind))
    return a.x1 <= x1 && x2 <= a.x2 && a.y1 <= y1 && y1 <= a.y2 && a.y1 <= y2 && y2 <= a.y2;
  // A kind that no test above claims is left alone by the rectangle.
  return false;
}

// Every live row of the floor `hit` takes is deleted with a beep; then the floor is redrawn.
template <class Hit>
void DeleteRows(FrameProgram& P, const InstallationFlavour& f, Hit hit) {
  const int count = P.InstallationCount(P.CurrentFloor);
  for (int n = 1; n < count; ++n) {
    const InstallationRow r = InstallationRowAt(P, n);
    // The kind is checked before the hit test, since a deleted row keeps its coordinates and kind
    // 0 would pass as a point symbol.
    if (r.kind == kInstallationDeleted || !hit(r)) continue;
    // Only the kind is cleared and the count stays, so the row numbers of the others do not shift
    // and the deleted row still uses up capacity.
    Field(P, 5, n) = kInstallationDeleted;
    P.ui.Beep();
  }
  f.redraw(P);
}

// The two lines, circle, dimension figure and text tools.
bool StoreLine(FrameProgram& P, const InstallationFlavour& f, const InstallationPoints& p, int16_t kind) {
  return StoreInstallationSegment(P, f, {InstallationWhole(p.x1), InstallationWhole(p.y1),
                                         InstallationWhole(p.x2), InstallationWhole(p.y2), kind});
}

bool StoreCircle(FrameProgram& P, const InstallationFlavour& f, const InstallationPoints& p) {
  // The radius comes from ClickX(2), not from P2, and goes into x2 of the row. The slot is cleared
  // after the store, even a refused one, so the next circle does not start with this radius.
  const InstallationRow r{InstallationWhole(p.x1), InstallationWhole(p.y1),
                          InstallationWhole(P.ClickX(2) * 10.0f), 0, kInstallationFullCircle};
  const bool stored = StoreInstallationRow(P, f, r);
  P.ClickX(2) = 0;
  return stored;
}

// The figure row of a value in mm: its last five digits, the first four in y2 and the fifth
// beside the orientation in x2.
InstallationRow FigureRow(int16_t x, int16_t y, double value, int orientation) {
  // The padding guarantees five digits, so at(4) exists. They are split because 99999 does not fit
  // a 16-bit field: 12345 with orientation 1 gives y2 = 1234 and x2 = 15.
  const QString digits = (QStringLiteral("00000") + QString::number(value, 'f', 0)).right(5);
  const int16_t high = common::CInt(common::Val(digits.left(4)));
  const int last = digits.at(4).digitValue();
  return {x, y, static_cast<int16_t>(orientation * 10 + last), high, kInstallationDimensionFigure};
}

// P1 and P2 are the measured ends, and the cursor sets how far the two side lines run. A complete
// dimension takes four rows: the line, two side lines and the figure. If the floor fills up on the
// way, the rows already stored remain.
bool StoreDimensionLine(FrameProgram& P, const InstallationFlavour& f, InstallationPoints p) {
  OrderSegmentEnds(p.x1, p.y1, p.x2, p.y2);
  if (p.x1 != p.x2 && p.y1 != p.y2) {
    P.ui.Beep();
    return true;
  }
  const bool horizontal = p.x1 != p.x2;
  const int16_t length = InstallationWhole(horizontal ? p.x2 - p.x1 : p.y2 - p.y1);
  // Catches coincident ends, which pass the slant test above, and ends so close that their
  // distance rounds to 0.
  if (length <= 0) {
    P.ui.Beep();
    return true;
  }
  if (!StoreLine(P, f, p, kInstallationDimensionLine)) return false;
  const int16_t ex = InstallationWhole(P.CursorX * 10.0f), ey = InstallationWhole(P.CursorY * 10.0f);
  const int16_t x1 = InstallationWhole(p.x1), y1 = InstallationWhole(p.y1);
  const int16_t x2 = InstallationWhole(p.x2), y2 = InstallationWhole(p.y2);
  int16_t fx, fy;
  if (horizontal) {
    if (!StoreInstallationSegment(P, f, {x1, y1, x1, ey, kInstallationDimensionLine})) return false;
    if (!StoreInstallationSegment(P, f, {x2, y1, x2, ey, kInstallationDimensionLine})) return false;
    fx = InstallationWhole((static_cast<double>(p.x1) + p.x2) / 2);
    fy = y1;
  } else {
    if (!StoreInstallationSegment(P, f, {x1, y1, ex, y1, kInstallationDimensionLine})) return false;
    if (!StoreInstallationSegment(P, f, {x1, y2, ex, y2, kInstallationDimensionLine})) return false;
    fx = x1;
    fy = InstallationWhole((static_cast<double>(p.y1) + p.y2) / 2);
  }
  // 48 canvas units stand for half a module, and the division by 10 takes the tenths out. With
  // ModuleMm 910 a length of 960 gives 20 * 455 / 10 = 910. Int drops any fraction.
  const double value = common::Int(length / 48.0 * (P.ModuleMm / 2.0) / 10);
  return StoreInstallationRow(P, f, FigureRow(fx, fy, value, horizontal ? 2 : 1));
}

bool StoreTypedFigure(FrameProgram& P, const InstallationFlavour& f, const InstallationPoints& p) {
  if (p.x1 == p.x2 && p.y1 == p.y2) {
    P.ui.Beep();
    return true;
  }
  // The second point only gives the direction; the figure stands at P1. Equal offsets count as
  // vertical.
  const int orientation = std::fabs(p.x2 - p.x1) > std::fabs(p.y2 - p.y1) ? 2 : 1;
  // Cleared first, so that an earlier entry cannot pass for the answer to this dialog. An empty or
  // non-positive answer stores nothing and still returns true.
  P.DialogValue = QString();
  AskDimension(P);
  if (P.DialogValue.isEmpty()) return true;
  const double value = common::Int(common::Val(P.DialogValue));
  if (value <= 0) return true;
  return StoreInstallationRow(
      P, f, FigureRow(InstallationWhole(p.x1), InstallationWhole(p.y1), value, orientation));
}

// Each character becomes a row of its own with its code in y2. When the floor fills up in the
// middle of a text, the characters already stored stay.
bool StoreText(FrameProgram& P, const InstallationFlavour& f, const InstallationPoints& p) {
  int16_t x = InstallationWhole(p.x1);
  const int16_t y = InstallationWhole(p.y1);
  P.DialogValue = QString();
  AskText(P);
  if (P.DialogValue.isEmpty()) return true;
  constexpr int kHalfWidthBlank = 0x20, kFullWidthBlank = 0x8140;
  for (int code : common::Cp932CharacterCodes(P.DialogValue)) {
    if (code == kHalfWidthBlank || code == kFullWidthBlank) continue;
    // A two-byte code does not fit a signed field and wraps: 0x82A0, 33440, is stored as -32096. A
    // cast back through uint16_t recovers it.
    const auto k = static_cast<int16_t>(static_cast<uint16_t>(code));
    if (!StoreInstallationRow(P, f, {x, y, 0, k, kInstallationTextCharacter})) return false;
    // Two-byte codes are negative: every character moves on by 150.
    const int w = k < 256 ? 2 : 1;
    x = InstallationWhole(x + 300.0 / w);
  }
  return true;
}

}  // namespace

bool InstallationAnnotationTool(FrameProgram& P, const InstallationFlavour& f,
                                const InstallationPoints& p) {
  switch (P.CurrentTool) {
    case kInstallationToolSolidLine:
    case kInstallationToolDottedLine:
    case kInstallationToolDashDotLine:
      // Tools 8, 9 and 10 become kinds 12, 13 and 14, so the two enums must keep this distance.
      return StoreLine(P, f, p, static_cast<int16_t>(P.CurrentTool + 4));
    case kInstallationToolCircle: return StoreCircle(P, f, p);
    case kInstallationToolArc: {
      // A new sequence begins after the arc, stored or refused: a refusal must not take the
      // next click as another third point.
      const bool stored = StoreThreePointArc(P, f, p);
      P.ClickX(2) = 0;
      P.ClickStep = 0;
      return stored;
    }
    case kInstallationToolDimensionLine: {
      const bool stored = StoreDimensionLine(P, f, p);
      // The refusals in StoreDimensionLine return without reaching a store, and a flavour may keep
      // ClickStep after one, so the sequence is ended here in every case.
      P.ClickStep = 0;
      return stored;
    }
    case kInstallationToolDimensionFigure: return StoreTypedFigure(P, f, p);
    case kInstallationToolText: return StoreText(P, f, p);
    case kInstallationToolDeleteOne: {
      const int px = InstallationWhole(p.x1), py = InstallationWhole(p.y1);
      DeleteRows(P, f, [&](const InstallationRow& r) { return HitAtPoint(f, r, px, py); });
      return true;
    }
    case kInstallationToolDeleteRectangle: {
      Area a{p.x1, p.y1, p.x2, p.y2};
      // The corners may be clicked in any order, while InsideArea expects the upper left one
      // first.
      if (a.x1 > a.x2) std::swap(a.x1, a.x2);
      if (a.y1 > a.y2) std::swap(a.y1, a.y2);
      DeleteRows(P, f, [&](const InstallationRow& r) { return InsideArea(f, r, a); });
      return true;
    }
    default: return true;
  }
}

void RunInstallationCommand(FrameProgram& P, const InstallationFlavour& f,
                            const InstallationCommands& c) {
  const int16_t tool = P.CurrentTool;
  // The list and the save are called outside the guard below because WriteInstallationList and
  // SaveInstallationPlan each make their own.
  if (tool == kToolQuantityList) {
    c.list(P);
    return;
  }
  if (tool == kToolSave) {
    c.save(P);
    return;
  }
  common::Guard g = P.MakeGuard();
  g.run([&] {
    // Taken under the guard, because rounding a point outside the 16-bit range raises an error.
    const InstallationPoints p = TakeInstallationPoints(P, f);
    if (tool >= 0 && tool <= c.lastOwnTool) {
      c.own(P, p);
    } else {
      InstallationAnnotationTool(P, f, p);
    }
  });
}

// The counts must be in WorkTable and the request in DrawingCode before SaveStructuralDrawing is
// called. If an error stops the run, saved is still false and that is the answer.
bool SaveInstallationPlan(FrameProgram& P, const std::function<std::array<int16_t, 12>()>& counts,
                          int16_t request) {
  common::Guard g = P.MakeGuard();
  bool saved = false;
  g.run([&] {
    const std::array<int16_t, 12> n = counts();
    for (int k = 1; k <= 11; ++k) P.WorkTable(1, k) = n[static_cast<std::size_t>(k)];
    P.DrawingCode = request;
    saved = SaveStructuralDrawing(P);
  });
  return saved;
}

int InstallationFloors(const FrameProgram& P) { return StructuralFloorsWritten(P); }

// The earliest row of a group is the one kept: equal symbols in rows 2, 5 and 9 leave row 2. The
// side in y2 is not compared, so two symbols of one kind on one spot are duplicates even when they
// face different ways. Nothing is redrawn here.
void RemoveDuplicateSymbols(FrameProgram& P, int16_t first, int16_t last) {
  const int floors = InstallationFloors(P);
  for (int fl = 1; fl <= floors; ++fl) {
    const int count = P.InstallationCount(fl);
    auto at = [&](int field, int n) -> int16_t& { return P.InstallationElements(fl, field, n); };
    for (int i = 1; i < count; ++i) {
      const int16_t kind = at(5, i);
      if (kind < first || kind > last) continue;
      for (int j = i + 1; j <= count; ++j)
        if (at(5, j) == kind && at(1, j) == at(1, i) && at(2, j) == at(2, i)) at(5, j) = kInstallationDeleted;
    }
  }
}

void WriteInstallationList(FrameProgram& P,
                           const std::function<std::vector<InstallationListLine>()>& lines) {
  const QString path = QuantityListFile(P);
  common::Guard g = P.MakeGuard();
  platform::TextFile out;
  const bool done = g.run([&] {
    // Emptied first, so that no earlier list stands behind a run that stops part-way.
    g.io([&] { out.OpenOutput(path); });
    // The lines are worked out once, in full, before the first record is written; an error in the
    // counting therefore meets a file that is already empty.
    for (const InstallationListLine& l : lines())
      g.io([&] { out.WriteRecord({l.name, l.quantity, l.unit}); });
    g.io([&] { out.Close(); });
  });
  if (done) return;
  // What a stopped run wrote is not a list: the file is left empty.
  try {
    // Opening for output again discards the partial records. A failure here is dropped, since the
    // run has already ended with an error.
    out.OpenOutput(path);
    out.Close();
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace frame
