/*
 * Changes symbol rows in place; the list functions take row 0 as the frame and read what they need
 * from it before they overwrite it. A symbol is scaled and re-based first, and each turn then
 * starts from the rows the step before left. Circles and arcs use the same row layout but hold a
 * radius in upper, a start angle in x2 and a coded end angle in y2, so the point arithmetic has to
 * pass those by. The cursor functions at the end tie the turn angle to the corner the cursor
 * holds.
 */
#include "plan/library/line_symbol_geometry.h"

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"

namespace plan {

namespace {

using common::CInt;
using common::LineSymbolEntry;
using common::ToInt16;

constexpr int32_t kFullTurn = 6283;
constexpr int16_t kArcBase = 1005;

// Only a line's heights belong to its ends; a box has its top and bottom whatever its corners.
bool HeightsFollowEnds(const LineSymbolEntry& e) {
  return e.attribute == common::kSymbolLine || e.attribute == common::kSymbolHiddenLine;
}

bool IsBoxPart(const LineSymbolEntry& e) {
  return e.attribute == common::kSymbolBox || e.attribute == common::kSymbolHiddenBox;
}

// A line turned to (0, 0)-(0, -100) becomes (0, -100)-(0, 0) with its heights exchanged, so each
// height stays with its own end.
void OrderEnds(LineSymbolEntry& e) {
  const bool heights = HeightsFollowEnds(e);
  if (e.x1 > e.x2) {
    common::SwapIntegers(e.x1, e.x2);
    common::SwapIntegers(e.y1, e.y2);
    if (heights) common::SwapIntegers(e.upper, e.lower);
  } else if (e.x1 == e.x2 && e.y1 > e.y2) {
    common::SwapIntegers(e.y1, e.y2);
    if (heights) common::SwapIntegers(e.upper, e.lower);
  }
}

// The result is measured from (cx, cy), which is not added back. With sn 1 and cs 0 the offset
// (100, 0) becomes (0, -100), from right to up. Both offsets are taken first because x and y are
// overwritten.
void TurnPoint(int16_t& x, int16_t& y, int16_t sn, int16_t cs, int16_t cx, int16_t cy) {
  const int32_t dx = common::Diff16(x, cx), dy = common::Diff16(y, cy);
  y = ToInt16(dy * cs - dx * sn);
  x = ToInt16(dx * cs + dy * sn);
}

int16_t Scaled(int16_t v, int16_t centre, double f) {
  return CInt((static_cast<double>(v) - centre) * f + centre);
}

}  // namespace

double LineSymbolScale(int16_t moduleMm) { return (2000.0 / moduleMm) * (48.0 / 50.0); }

void ScaleLineSymbol(LineSymbolRows& rows, double f) {
  if (rows.empty()) return;
  const LineSymbolEntry& frame = rows[0];
  // The centre is fixed before the loop, whose first pass already scales the frame it comes from.
  const int16_t xc = CInt((int32_t{frame.x1} + frame.x2) / 2.0);
  const int16_t yc = CInt((int32_t{frame.y1} + frame.y2) / 2.0);
  for (size_t i = 0; i < rows.size(); ++i) {
    LineSymbolEntry& e = rows[i];
    e.x1 = Scaled(e.x1, xc, f);
    e.y1 = Scaled(e.y1, yc, f);
    if (i > 0 && e.IsCircle()) {
      e.upper = CInt(e.upper * f);
    } else {
      e.x2 = Scaled(e.x2, xc, f);
      e.y2 = Scaled(e.y2, yc, f);
    }
  }
}

SymbolExtent RebaseLineSymbol(LineSymbolRows& rows) {
  if (rows.empty()) return {};
  const int16_t bx = rows[0].x1, by = rows[0].y1;
  const SymbolExtent ext{CInt((int32_t{rows[0].x2} - bx) / 10.0),
                         CInt((int32_t{rows[0].y2} - by) / 10.0)};
  for (LineSymbolEntry& e : rows) {
    e.x1 = common::Diff16(e.x1, bx);
    e.y1 = common::Diff16(e.y1, by);
    if (!e.IsCircle()) {
      e.x2 = common::Diff16(e.x2, bx);
      e.y2 = common::Diff16(e.y2, by);
    }
  }
  return ext;
}

void TurnSymbolEntry(LineSymbolEntry& e, int16_t sn, int16_t cs, int16_t cx, int16_t cy) {
  TurnPoint(e.x1, e.y1, sn, cs, cx, cy);
  TurnPoint(e.x2, e.y2, sn, cs, cx, cy);
  OrderEnds(e);
}

void OrderSymbolPart(LineSymbolEntry& e) {
  OrderEnds(e);
  // OrderEnds compares y only where both x are equal, so a box (0, 300)-(400, 0) still needs this
  // to become (0, 0)-(400, 300).
  if (IsBoxPart(e) && e.y1 > e.y2) common::SwapIntegers(e.y1, e.y2);
}

SymbolExtent TurnLineSymbol(LineSymbolRows& rows, int16_t sn, int16_t cs, int16_t ar, int16_t cx,
                            int16_t cy) {
  if (rows.empty()) return {};
  LineSymbolEntry& frame = rows[0];
  TurnSymbolEntry(frame, sn, cs, cx, cy);
  // A frame (0, 0)-(400, 300) after a quarter turn is (0, 0)-(300, -400), already in order by x.
  // Exchanging y gives (0, -400)-(300, 0), whose first corner is the new origin, and an extent of
  // 30 x 40.
  if (frame.y1 > frame.y2) {
    common::SwapIntegers(frame.y1, frame.y2);
    if (HeightsFollowEnds(frame)) common::SwapIntegers(frame.upper, frame.lower);
  }
  const int16_t ox = frame.x1, oy = frame.y1;
  const SymbolExtent ext{CInt((int32_t{frame.x2} - ox) / 10.0),
                         CInt((int32_t{frame.y2} - oy) / 10.0)};
  frame.x1 = common::Diff16(frame.x1, ox);
  frame.x2 = common::Diff16(frame.x2, ox);
  frame.y1 = common::Diff16(frame.y1, oy);
  frame.y2 = common::Diff16(frame.y2, oy);
  for (size_t i = 1; i < rows.size(); ++i) {
    LineSymbolEntry& e = rows[i];
    if (!e.IsCircle()) {
      TurnSymbolEntry(e, sn, cs, cx, cy);
      e.x1 = common::Diff16(e.x1, ox);
      e.x2 = common::Diff16(e.x2, ox);
      e.y1 = common::Diff16(e.y1, oy);
      e.y2 = common::Diff16(e.y2, oy);
      continue;
    }
    TurnPoint(e.x1, e.y1, sn, cs, cx, cy);
    e.x1 = common::Diff16(e.x1, ox);
    e.y1 = common::Diff16(e.y1, oy);
    if (common::Mod(e.y2, 10) == 4) continue;  // a full circle keeps its code
    int32_t a1 = int32_t{e.x2} + ar;
    int32_t a2 = int32_t{e.y2} - kArcBase + ar;
    // Both angles drop a full turn together, and one that falls below 0 gets it back. An arc from
    // 5000 to 7001 becomes -1283 and 718, then 5000 and 718, and so runs on through angle 0.
    if (a1 > kFullTurn || a2 > kFullTurn) {
      a1 -= kFullTurn;
      a2 -= kFullTurn;
    }
    if (a1 < 0) a1 += kFullTurn;
    if (a2 < 0) a2 += kFullTurn;
    e.x2 = ToInt16(a1);
    // The end angle is cut to tens before the base goes back on, so the last digit stays 5: 718 is
    // stored as 1715.
    e.y2 = ToInt16(common::IntDiv(a2, 10) * 10 + kArcBase);
  }
  return ext;
}

SymbolCursorBox CursorBoxOf(int16_t angle, SymbolExtent ext) {
  const float w = ext.w, h = ext.h;
  switch (angle) {
    case 0: return {0, h, w, 0};
    case 90: return {w, h, 0, 0};
    case 180: return {w, 0, 0, h};
    default: return {0, 0, w, h};
  }
}

// Uses left and up as CursorBoxOf gives them. At 90 degrees an extent of 30 x 40 with the cursor
// at (100, 100) has its upper left corner at (70, 60).
void SymbolCornerAtCursor(int16_t angle, float x, float y, float left, float up, double& px,
                          double& py) {
  px = x;
  py = y;
  switch (angle) {
    case 0: py = y - up; break;
    case 90:
      px = x - left;
      py = y - up;
      break;
    case 180: px = x - left; break;
    default: break;
  }
}

}  // namespace plan
