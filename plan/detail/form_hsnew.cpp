/*
 * Places the five floor sheets of the detailed plan window and draws black lines, boxes and arcs
 * on them from coordinates stored in tenths. Opening takes the window, lays its pictures out from
 * the main window's place and then shows it; closing sets QuitConfirmed first, because the unload
 * handler reads it. The drawing calls that take the program find their surface through
 * CurrentFloor and hand over to the same code as those that take a surface. Lines, unlike boxes
 * and arcs, are first tested against a SheetReach and passed over when they cannot touch the
 * picture.
 */
#include "plan/detail/form_hsnew.h"

#include <QCloseEvent>
#include <algorithm>
#include <cmath>

#include "plan/shell/mode_forms.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"
#include "platform/surface.h"

namespace plan {

namespace {

// In twips. kMargin comes off the whole width and the whole height, so the offsets lie inside it:
// 1200 - 510 = 690 stay free to the right of the three columns and 1200 - 60 = 1140 below the two
// rows.
constexpr float kMargin = 1200, kTopOffset = 60, kLeftOffset = 510;
constexpr int kColumns = 3, kRows = 2;
constexpr int16_t kBlack = 0;
constexpr int16_t kWhite = 15;

// Tenths as the sheets take them: divided, never rounded.
double Units(int16_t tenths) { return tenths / 10.0; }

void SheetLine(platform::Surface& s, const SheetReach& reach, int style, int16_t x1, int16_t y1,
               int16_t x2, int16_t y2) {
  // Set ahead of the test, so that a line passed over leaves the same mode and style on the
  // surface as one that is drawn.
  s.SetDrawMode(platform::vbCopyPen);
  s.SetDrawStyle(style);
  if (reach.Misses(x1, y1, x2, y2)) {
    // Passed over, with the current point where the line would leave it.
    s.SetCurrentX(Units(x2));
    s.SetCurrentY(Units(y2));
    return;
  }
  s.Line(Units(x1), Units(y1), Units(x2), Units(y2), platform::QBColor(kBlack));
}

// CurrentFloor must be 1 to 5 here: it is used as an index without a check, floor 1 being
// Picture1[0].
platform::Surface& Sheet(PlanProgram& P) {
  return P.FormHSnew().Picture1[P.CurrentFloor - 1]->Canvas();
}

}  // namespace

SheetReach ReachOf(const platform::Surface& s) {
  // The pixel x of a user x is (x - ScaleLeft) x PixelWidth / ScaleWidth: a line is passed over
  // beyond 2 + DrawWidth pixels from the picture's edge, and the bounds in tenths are taken a
  // tenth further out than they come, against the rounding of the products. A scale that runs
  // backwards is not judged.
  const double sw = s.ScaleWidth(), sh = s.ScaleHeight();
  const double w = s.PixelWidth(), h = s.PixelHeight();
  SheetReach r;
  // Written as a negation so that a NaN fails it too. The default bounds returned then are the
  // int32 limits, which no coordinate can pass, so every line is drawn.
  if (!(sw > 0 && sh > 0 && w > 0 && h > 0)) return r;
  const double reach = 2.0 + s.DrawWidth();
  // The clamp keeps the casts below within int32_t. It changes no answer, since the int16_t ends
  // of a line never come near a million.
  const auto tenths = [](double v) { return std::clamp(v * 10, -1e6, 1e6); };
  // With ScaleLeft -568, ScaleWidth 2208, 1104 pixels and a pen of 1, the reach is 3 pixels or 6
  // units: left becomes -5740 - 1 = -5741 and right 16460 + 1 = 16461.
  r.left = static_cast<int32_t>(std::floor(tenths(s.ScaleLeft() - reach * sw / w))) - 1;
  r.right = static_cast<int32_t>(std::ceil(tenths(s.ScaleLeft() + sw + reach * sw / w))) + 1;
  r.top = static_cast<int32_t>(std::floor(tenths(s.ScaleTop() - reach * sh / h))) - 1;
  r.bottom = static_cast<int32_t>(std::ceil(tenths(s.ScaleTop() + sh + reach * sh / h))) + 1;
  return r;
}

FormHSnew::FormHSnew(PlanProgram& program, QWidget* parent) : QWidget(parent), P(program) {
  setWindowTitle(QStringLiteral("平面詳細図"));
  setAutoFillBackground(true);
  for (auto& box : Picture1) {
    box = new platform::PictureBox(this);
    box->Canvas().SetBackColor(platform::QBColor(kWhite));
  }
}

void FormHSnew::Form_Load() { P.QuitConfirmed = 0; }

// cancel is only ever raised here, never cleared, and the question is not reached once
// QuitConfirmed is set.
void FormHSnew::Form_Unload(bool& cancel) {
  if (P.QuitConfirmed == 0 && !AskQuitDrawing(P)) cancel = true;
}

void FormHSnew::closeEvent(QCloseEvent* e) {
  // No control box: the window goes only when the build closes it.
  e->ignore();
}

// A main window at (0, 0), 10200 wide and 9200 high, gives w = 3000 and h = 4000; the fifth sheet
// then lies at top 4060, left 3510.
std::array<ElevationPictureTwips, 5> DetailSheetLayout(float mainTop, float mainLeft,
                                                       float mainWidth, float mainHeight) {
  const float w = (mainWidth - kMargin) / kColumns;
  const float h = (mainHeight - kMargin) / kRows;
  const float y0 = mainTop + kTopOffset;
  const float x0 = mainLeft + kLeftOffset;
  return {{{y0, x0, w, h},
           {y0, x0 + w, w, h},
           {y0, x0 + 2 * w, w, h},
           {y0 + h, x0, w, h},
           {y0 + h, x0 + w, w, h}}};
}

FormHSnew& OpenDetailSheets(PlanProgram& P) {
  FormHSnew& form = P.FormHSnew();
  const ElevationPictureTwips m = MainWindowPlaceTwips(P);
  const auto layout = DetailSheetLayout(m.top, m.left, m.width, m.height);
  for (int i = 0; i < 5; ++i) PlaceSheetPicture(*form.Picture1[i], layout[i]);
  ShowGenerationWindow(P, form);
  return form;
}

void CloseDetailSheets(PlanProgram& P) {
  if (P.FormHSnew.Loaded()) RestoreAndHideGenerationWindow(P.FormHSnew());
  // Must come before CloseForm: with 0 still in it, Form_Unload would ask and could cancel the
  // closing.
  P.QuitConfirmed = 1;
  CloseForm(P.FormHSnew);
}

// Works the reach out anew for each line; a caller with many lines for one sheet can take it once
// and use the overloads with a reach.
void FloorSheetLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  SheetLine(s, ReachOf(s), platform::vbSolid, x1, y1, x2, y2);
}

void FloorSheetDottedLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  SheetLine(s, ReachOf(s), platform::vbDot, x1, y1, x2, y2);
}

void FloorSheetDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  SheetLine(s, ReachOf(s), platform::vbDashDot, x1, y1, x2, y2);
}

void FloorSheetBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  s.SetDrawMode(platform::vbCopyPen);
  s.SetDrawStyle(platform::vbSolid);
  s.Box(Units(x1), Units(y1), Units(x2), Units(y2), platform::QBColor(kBlack));
}

void FloorSheetArc(platform::Surface& s, int16_t x, int16_t y, int16_t r, int16_t a,
                   int16_t kind) {
  s.SetDrawMode(platform::vbCopyPen);
  s.SetDrawStyle(platform::vbSolid);
  // The end angle to a hundredth of a radian: kind \ 10 - 100 hundredths.
  const double end = (kind / 10 - 100) / 100.0;
  s.Arc(Units(x), Units(y), Units(r), platform::QBColor(kBlack), a / 1000.0, end);
}

// Holds for this floor, scale, size and pen width only; take it again when one of them changes.
SheetReach FloorSheetReach(PlanProgram& P) { return ReachOf(Sheet(P)); }

void FloorSheetLine(PlanProgram& P, const SheetReach& reach, int16_t x1, int16_t y1, int16_t x2,
                    int16_t y2) {
  SheetLine(Sheet(P), reach, platform::vbSolid, x1, y1, x2, y2);
}
void FloorSheetDottedLine(PlanProgram& P, const SheetReach& reach, int16_t x1, int16_t y1,
                          int16_t x2, int16_t y2) {
  SheetLine(Sheet(P), reach, platform::vbDot, x1, y1, x2, y2);
}
void FloorSheetDashDotLine(PlanProgram& P, const SheetReach& reach, int16_t x1, int16_t y1,
                           int16_t x2, int16_t y2) {
  SheetLine(Sheet(P), reach, platform::vbDashDot, x1, y1, x2, y2);
}
void FloorSheetBox(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  FloorSheetBox(Sheet(P), x1, y1, x2, y2);
}
void FloorSheetArc(PlanProgram& P, int16_t x, int16_t y, int16_t r, int16_t a, int16_t kind) {
  FloorSheetArc(Sheet(P), x, y, r, a, kind);
}

}  // namespace plan
