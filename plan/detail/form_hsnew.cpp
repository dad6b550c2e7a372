#include "plan/detail/form_hsnew.h"

#include <QCloseEvent>

#include "plan/shell/mode_forms.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr float kMargin = 1200, kTopOffset = 60, kLeftOffset = 510;
constexpr int kColumns = 3, kRows = 2;
constexpr int16_t kBlack = 0;
constexpr int16_t kWhite = 15;

// Tenths as the sheets take them: divided, never rounded.
double Units(int16_t tenths) { return tenths / 10.0; }

// Whether a line (ends in tenths) lies wholly beyond one side of the picture, by more than its
// pen reaches: it puts no pixel there. A plan larger than the sheet's view draws most of its
// lines off it. The pixel x is (x - ScaleLeft) x PixelWidth / ScaleWidth, compared here
// multiplied out (the margin is pixels more than the products' rounding); a scale that runs
// backwards is not judged.
bool OffSheet(const platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const double sw = s.ScaleWidth(), sh = s.ScaleHeight();
  if (!(sw > 0 && sh > 0)) return false;
  const double reach = 2.0 + s.DrawWidth();
  const double w = s.PixelWidth(), h = s.PixelHeight();
  const double ax = (x1 * 0.1 - s.ScaleLeft()) * w, bx = (x2 * 0.1 - s.ScaleLeft()) * w;
  const double ay = (y1 * 0.1 - s.ScaleTop()) * h, by = (y2 * 0.1 - s.ScaleTop()) * h;
  const double left = -reach * sw, right = (w + reach) * sw;
  const double top = -reach * sh, bottom = (h + reach) * sh;
  return (ax < left && bx < left) || (ax > right && bx > right) || (ay < top && by < top) ||
         (ay > bottom && by > bottom);
}

void SheetLine(platform::Surface& s, int style, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  s.SetDrawMode(platform::vbCopyPen);
  s.SetDrawStyle(style);
  if (OffSheet(s, x1, y1, x2, y2)) {
    // Passed over, with the current point where the line would leave it.
    s.SetCurrentX(Units(x2));
    s.SetCurrentY(Units(y2));
    return;
  }
  s.Line(Units(x1), Units(y1), Units(x2), Units(y2), platform::QBColor(kBlack));
}

platform::Surface& Sheet(PlanProgram& P) {
  return P.FormHSnew().Picture1[P.CurrentFloor - 1]->Canvas();
}

}  // namespace

FormHSnew::FormHSnew(PlanProgram& program, QWidget* parent) : QWidget(parent), P(program) {
  setWindowTitle(QStringLiteral("平面詳細図"));
  setAutoFillBackground(true);
  for (auto& box : Picture1) {
    box = new platform::PictureBox(this);
    box->Canvas().SetBackColor(platform::QBColor(kWhite));
  }
}

void FormHSnew::Form_Load() { P.QuitConfirmed = 0; }

void FormHSnew::Form_Unload(bool& cancel) {
  if (P.QuitConfirmed == 0 && !AskQuitDrawing(P)) cancel = true;
}

void FormHSnew::closeEvent(QCloseEvent* e) {
  // No control box: the window goes only when the build closes it.
  e->ignore();
}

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
  P.QuitConfirmed = 1;
  CloseForm(P.FormHSnew);
}

void FloorSheetLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  SheetLine(s, platform::vbSolid, x1, y1, x2, y2);
}

void FloorSheetDottedLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  SheetLine(s, platform::vbDot, x1, y1, x2, y2);
}

void FloorSheetDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  SheetLine(s, platform::vbDashDot, x1, y1, x2, y2);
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

void FloorSheetLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  FloorSheetLine(Sheet(P), x1, y1, x2, y2);
}
void FloorSheetDottedLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  FloorSheetDottedLine(Sheet(P), x1, y1, x2, y2);
}
void FloorSheetDashDotLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  FloorSheetDashDotLine(Sheet(P), x1, y1, x2, y2);
}
void FloorSheetBox(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  FloorSheetBox(Sheet(P), x1, y1, x2, y2);
}
void FloorSheetArc(PlanProgram& P, int16_t x, int16_t y, int16_t r, int16_t a, int16_t kind) {
  FloorSheetArc(Sheet(P), x, y, r, a, kind);
}

}  // namespace plan
