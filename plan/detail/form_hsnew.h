#pragma once
// The window "平面詳細図" of a new detailed plan: one white sheet per floor, three on the first
// row and two on the second, on which the generation shows what it writes. It lives for one
// generation: DetailSheetsInit opens it, the build closes it after confirming, so that it asks
// nothing then.

#include <QWidget>
#include <array>
#include <climits>
#include <cstdint>

#include "plan/elevation/form_rnew.h"

namespace platform {
class PictureBox;
class Surface;
}  // namespace platform

namespace plan {

struct PlanProgram;

// What of a floor sheet a line can reach, in tenths: a line with both ends beyond one of these
// bounds lies wholly beyond that side of the picture, further than its pen reaches, and puts no
// pixel on it. A sheet without a usable scale is never missed.
struct SheetReach {
  int32_t left = INT32_MIN, top = INT32_MIN, right = INT32_MAX, bottom = INT32_MAX;
  bool Misses(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return (x1 < left && x2 < left) || (x1 > right && x2 > right) || (y1 < top && y2 < top) ||
           (y1 > bottom && y2 > bottom);
  }
};
// The reach of a sheet as it is scaled and sized now.
SheetReach ReachOf(const platform::Surface& s);

class FormHSnew : public QWidget {
  Q_OBJECT
 public:
  FormHSnew(PlanProgram& P, QWidget* parent = nullptr);

  // Floor f in Picture1[f - 1], white, with the user scale (-568, -369)-(1640, 1070).
  std::array<platform::PictureBox*, 5> Picture1{};

  void Form_Load();
  // Asks "終了してよろしいですか？" unless QuitConfirmed is not 0; No keeps the window.
  void Form_Unload(bool& cancel);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  PlanProgram& P;
};

// Where the five sheets go for a main window of the given place and size in twips: each
// (w, h) = ((width - 1200) / 3, (height - 1200) / 2) in single precision, the first at
// (top + 60, left + 510), floors 2 and 3 one and two w to the right, floors 4 and 5 one h down.
std::array<ElevationPictureTwips, 5> DetailSheetLayout(float mainTop, float mainLeft,
                                                       float mainWidth, float mainHeight);

// Loads FormHSnew, lays its sheets out from the main window as it is now and shows it
// maximised.
FormHSnew& OpenDetailSheets(PlanProgram& P);
// Closes FormHSnew without its question (QuitConfirmed := 1, hide, unload).
void CloseDetailSheets(PlanProgram& P);

// The reach of the sheet of CurrentFloor as it is now.
SheetReach FloorSheetReach(PlanProgram& P);

// The generation's drawing on the sheet of floor CurrentFloor: copy pen, black, the stored
// tenths divided by 10 without rounding; the arc's end angle is (kind \ 10 - 100) / 100.
// A line is passed over when it misses `reach`, the sheet's reach as the caller took it
// (FloorSheetReach). Each also draws on any surface, with that surface's reach.
void FloorSheetLine(PlanProgram& P, const SheetReach& reach, int16_t x1, int16_t y1, int16_t x2,
                    int16_t y2);
void FloorSheetDottedLine(PlanProgram& P, const SheetReach& reach, int16_t x1, int16_t y1,
                          int16_t x2, int16_t y2);
void FloorSheetDashDotLine(PlanProgram& P, const SheetReach& reach, int16_t x1, int16_t y1,
                           int16_t x2, int16_t y2);
void FloorSheetBox(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void FloorSheetArc(PlanProgram& P, int16_t x, int16_t y, int16_t r, int16_t a, int16_t kind);

void FloorSheetLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void FloorSheetDottedLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void FloorSheetDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void FloorSheetBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void FloorSheetArc(platform::Surface& s, int16_t x, int16_t y, int16_t r, int16_t a, int16_t kind);

}  // namespace plan
