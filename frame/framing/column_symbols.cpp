/*
 * Draws the columns of the current floor in one of two views: symbols with a grade letter, or
 * boxes coloured by timber species with a frame for the section size. ColumnRedraw picks the view
 * from the current tool. The floor loops put each row number into P.ClickStep, and the routines
 * for a single column read their row from there, so ClickStep is the index they share and
 * KeepClickStep restores it afterwards. The overloads without a surface draw on the one of
 * ForkSakuz. DrawColumnSpeciesView clears the canvas itself, while the symbol view counts on the
 * caller having done so.
 */
#include "frame/framing/column_symbols.h"

#include <QString>

#include "frame/framing/column_plan.h"
#include "frame/framing/keep_click_step.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "platform/pixel_surface.h"
#include "platform/surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

constexpr int16_t kFirstSpeciesTool = 21;
constexpr int16_t kLastSpeciesTool = 36;
constexpr int16_t kZoomTool = 88;
// The grid step of the stroke letters, kept in double so the letters land where they belong.
constexpr double kLetterStep = 10.0 / 6.0;

// The range takes in the ten species tools, the five size tools and the release, 21 to 36.
bool IsSpeciesTool(int tool) { return tool >= kFirstSpeciesTool && tool <= kLastSpeciesTool; }

// The point of row ClickStep in canvas units, fractions kept.
struct Row {
  double px, py;
  int16_t code, species, size;
};

Row ReadRow(const FrameProgram& P) {
  // Coordinates are stored in tenths of a canvas unit. Dividing by 10.0 and not by 10 keeps the
  // fraction: 1234 becomes 123.4.
  const int f = P.CurrentFloor, i = P.ClickStep;
  return {P.ColumnElements(f, 1, i) / 10.0, P.ColumnElements(f, 2, i) / 10.0,
          P.ColumnElements(f, 3, i), P.ColumnElements(f, 4, i), P.ColumnElements(f, 5, i)};
}

void DrawMark(platform::Surface& s, const Row& r) {
  // The higher mark is tested first, because a code such as 203 is also above 100. So 203 gets the
  // square, 103 the circle and 3 nothing.
  if (r.code >= kColumnFourMetreMark)
    PrimBox(s, r.px - 12, r.py - 12, r.px + 12, r.py + 12, kGreen);
  else if (r.code >= kColumnThroughMark)
    PrimCircle(s, r.px, r.py, 12, kBlack);
}

void DrawLetter(platform::Surface& s, const StrokeLetter& letter, double px, double py) {
  const int32_t black = platform::QBColor(kBlack);
  auto at = [&](std::pair<int, int> p) {
    // The grid starts 3 left of and 6 above the point. Its last corner (4, 6) lands at about px +
    // 3.67, py + 4, inside the cell that DrawColumnElement paints.
    return std::pair<double, double>{px - 3 + p.first * kLetterStep, py - 6 + p.second * kLetterStep};
  };
  for (const StrokeChain& chain : letter) {
    // Each chain needs at least two points, as the first two are read without a test. A letter
    // without chains draws nothing.
    const auto [x1, y1] = at(chain[0]);
    const auto [x2, y2] = at(chain[1]);
    s.Line(x1, y1, x2, y2, black);
    for (size_t k = 2; k < chain.size(); ++k) {
      const auto [x, y] = at(chain[k]);
      // LineTo is given only an end point and carries on from the stroke before it, so the points
      // of a chain must stay in drawing order.
      s.LineTo(x, y, black);
    }
  }
}

// The box of a half column, centred on the point: 12 x 6 lying, 6 x 12 standing.
bool HalfColumnBox(int kind, double px, double py, double box[4]) {
  if (kind == kColumnHorizontalHalf) {
    box[0] = px - 6, box[1] = py - 3, box[2] = px + 6, box[3] = py + 3;
    return true;
  }
  if (kind == kColumnVerticalHalf) {
    box[0] = px - 3, box[1] = py - 6, box[2] = px + 3, box[3] = py + 6;
    return true;
  }
  // For other kinds the box is left unset, so the caller must fill it or not use it.
  return false;
}

}  // namespace

// The letters are static, so the returned reference stays valid after the call. Kinds 2 to 6 give
// the figures 0 to 4; kind 1 and any kind not listed give N.
const StrokeLetter& ColumnLetters(int kind) {
  static const StrokeLetter N = {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
  static const StrokeLetter zero = {
      {{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}};
  static const StrokeLetter one = {{{1, 2}, {2, 0}, {2, 6}}, {{1, 6}, {3, 6}}};
  static const StrokeLetter two = {
      {{0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {0, 5}, {0, 6}, {4, 6}}};
  static const StrokeLetter three = {
      {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 3}},
      {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}};
  static const StrokeLetter four = {{{4, 4}, {0, 4}, {0, 3}, {3, 0}, {3, 6}}};
  static const StrokeLetter T = {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
  static const StrokeLetter G = {
      {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3}, {2, 3}}};
  static const StrokeLetter S = {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3},
                                  {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}};
  static const StrokeLetter none;
  switch (kind) {
    case 2: return zero;
    case 3: return one;
    case 4: return two;
    case 5: return three;
    case 6: return four;
    case kColumnHorizontalHalf:
    case kColumnVerticalHalf: return none;
    case 9: return T;
    case 10: return G;
    case 11: return S;
    default: return N;
  }
}

int32_t SpeciesColours(int species) {
  static const int rgb[10][3] = {{15, 10, 226},  {181, 172, 225}, {92, 236, 248}, {7, 171, 184},
                                 {254, 34, 10},  {254, 145, 133}, {228, 170, 16}, {247, 215, 132},
                                 {218, 12, 202}, {153, 9, 142}};
  // Species count from 1 and the table from 0, so species 1 takes the first row. Anything outside
  // 1 to 10 comes out white.
  if (species >= 1 && species <= 10) {
    const int* c = rgb[species - 1];
    return platform::RGB(c[0], c[1], c[2]);
  }
  return platform::QBColor(kWhite);
}

bool ColumnSpeciesViewShown(const FrameProgram& P) {
  // During a zoom CurrentTool is 88, so the tool kept in SavedToolState(1) decides which view is
  // shown.
  return IsSpeciesTool(P.CurrentTool) ||
         (P.CurrentTool == kZoomTool && IsSpeciesTool(P.SavedToolState(1)));
}

void DrawColumnElement(FrameProgram& P) { DrawColumnElement(P, P.ForkSakuz().Surface()); }

void DrawColumnElement(FrameProgram& P, platform::Surface& s) {
  const int f = P.CurrentFloor, i = P.ClickStep;
  const Row r = ReadRow(P);
  // Text is recognised by the whole code, before the hundreds are taken off. Its coordinates are
  // passed on as stored, in tenths, and field 5 goes with them instead of a section size.
  if (r.code == kColumnText) {
    DrawTextCharacter(s, P.PlanZoom, P.ColumnElements(f, 1, i), P.ColumnElements(f, 2, i), 0,
                      r.size);
    return;
  }
  DrawMark(s, r);
  // This drops the mark, so 203 and 103 both leave kind 3 and show the figure 1.
  const int kind = r.code % 100;
  double box[4];
  if (HalfColumnBox(kind, r.px, r.py, box)) {
    PrimFilledBox(s, box[0], box[1], box[2], box[3], kLightMagenta);
    PrimBox(s, box[0], box[1], box[2], box[3], kBlack);
    return;
  }
  // The fill comes before the outline and the letter, which it would otherwise cover.
  PrimFilledBox(s, r.px - 6, r.py - 8, r.px + 6, r.py + 6, kLightCyan);
  PrimBox(s, r.px - 6, r.py - 8, r.px + 6, r.py + 6, kBlack);
  DrawLetter(s, ColumnLetters(kind), r.px, r.py);
}

void ColumnRedraw(FrameProgram& P) {
  if (ColumnSpeciesViewShown(P)) {
    DrawColumnSpeciesView(P);
    return;
  }
  ColumnRedraw(P, P.ForkSakuz().Surface());
}

void ColumnRedraw(FrameProgram& P, platform::Surface& s) {
  if (ColumnSpeciesViewShown(P)) {
    DrawColumnSpeciesRows(P, s);
    return;
  }
  // Copy mode makes the strokes replace what is on the canvas, whatever draw mode was set before.
  s.SetDrawMode(platform::vbCopyPen);
  if (P.MDIKForm.Loaded())
    P.MDIKForm().Label2[5]->setText(QString::number(P.CurrentFloor).prepend(u' ') +
                                    QStringLiteral("階 柱伏図"));
  const KeepClickStep keep(P);
  const int count = P.ColumnCount(1, 1, P.CurrentFloor);
  for (int i = 1; i < count; ++i) {
    P.ClickStep = static_cast<int16_t>(i);
    // Deleted rows stay in the table with code 0 and are passed over here.
    if (P.ColumnElements(P.CurrentFloor, 3, i) > 0) DrawColumnElement(P, s);
  }
}

void DrawColumnSpeciesMark(FrameProgram& P) { DrawColumnSpeciesMark(P, P.ForkSakuz().Surface()); }

void DrawColumnSpeciesMark(FrameProgram& P, platform::Surface& s) {
  // The mode is set here as well as in the loop, because this routine can also be called for a
  // single column.
  s.SetDrawMode(platform::vbCopyPen);
  const Row r = ReadRow(P);
  DrawMark(s, r);
  const int kind = r.code % 100;
  const int32_t fill = SpeciesColours(r.species == 11 ? 0 : r.species);
  double box[4];
  const bool half = HalfColumnBox(kind, r.px, r.py, box);
  // HalfColumnBox has not filled the box for a plain column, so it gets a square of 12 x 12 here.
  if (!half) box[0] = r.px - 6, box[1] = r.py - 6, box[2] = r.px + 6, box[3] = r.py + 6;
  s.BoxFilled(box[0], box[1], box[2], box[3], fill);
  PrimBox(s, box[0], box[1], box[2], box[3], kBlack);
  // Half columns show their species only and get no size frame.
  if (half) return;
  PrimBox(s, r.px - 10, r.py - 10, r.px + 9, r.py + 9,
          static_cast<int16_t>(r.size < 2 ? kWhite : r.size + 8));
}

void DrawColumnSpeciesView(FrameProgram& P) {
  P.ForkSakuz().DspInit();
  DrawColumnSpeciesRows(P, P.ForkSakuz().Surface());
}

void DrawColumnSpeciesRows(FrameProgram& P, platform::Surface& s) {
  s.SetDrawMode(platform::vbCopyPen);
  const KeepClickStep keep(P);
  const int count = P.ColumnCount(1, 1, P.CurrentFloor);
  for (int i = 1; i < count; ++i) {
    P.ClickStep = static_cast<int16_t>(i);
    const int kind = P.ColumnElements(P.CurrentFloor, 3, i) % 100;
    // Only kinds 1 to 8 carry a species to show: 207 leaves 7 and is drawn, while kinds 9 to 11,
    // text (13) and deleted rows (0) are left out.
    if (kind >= 1 && kind <= kColumnVerticalHalf) DrawColumnSpeciesMark(P, s);
  }
}

}  // namespace frame
