// Doors and windows on a face: the opening placed at the fitting's head height, the choice
// between a registered outline and a built-in drawing, and the built-in swing doors, single
// sliding doors, fixed windows, folding doors and shutter windows.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// What the elevation adds to the head height: the frame above the opening, in mm.
constexpr int kHeadFrameMm = 120;
// Openings smaller than this on the face are not drawn.
constexpr double kSmallestOpening = 30;
// Patterns from here up are drawn as joined outlines, unless a negative height has already chosen
// a registered one.
constexpr int16_t kFirstJoinedOutline = 80;
constexpr double kOpeningInset = 20;
// A door this high in mm gets a panel above its leaf.
constexpr int kTopPanelDoorMm = 2181;
constexpr double kSlatPitch = 60;

}  // namespace

// Splits the element's code and turns its millimetres into levels on the face. Levels grow
// downwards, so the top is the floor line less the head clearance; a head of 2000 mm counts as
// 2120. The signs are dropped here because DrawOpening reads the sign of ElementHeight as a choice
// of drawing.
void ElevationGenerator::OpeningHeights() {
  PatternNumber = static_cast<int16_t>(ElementCode % 100);
  FittingHeightMm = static_cast<int16_t>(std::abs(ElementHeight));
  HeadClearanceMm = static_cast<int16_t>(std::abs(ElementHead) + kHeadFrameMm);
  const int16_t hT = common::CInt(FittingHeightMm / static_cast<double>(P.ModuleMm) * kLevelsPerModule);
  const int16_t cT = common::CInt(HeadClearanceMm / static_cast<double>(P.ModuleMm) * kLevelsPerModule);
  OpeningTop = common::CInt(FloorLine - cT);
  // Measured from the converted top, so the opening keeps its height hT wherever the top falls.
  OpeningBottom = OpeningTop + hT;
  ReqDepth1 = ElementD1;
  ReqDepth2 = ElementD2;
  ReqClass = kClassFitting;
}

// Fills every request field anew for each line, so callers pass only the end points and nothing
// left from an earlier request carries over.
void ElevationGenerator::AddOpeningLine(double x1, double y1, double x2, double y2) {
  ReqX1 = static_cast<float>(x1);
  ReqY1 = static_cast<float>(y1);
  ReqX2 = static_cast<float>(x2);
  ReqY2 = static_cast<float>(y2);
  ReqDepth1 = ElementD1;
  ReqDepth2 = ElementD2;
  ReqClass = kClassFitting;
  AddFaceSegment();
}

// Takes its corners from the shared Draw and Opening bounds, so callers set those first and put
// them back afterwards if they still need them.
void ElevationGenerator::AddRectangle() {
  const double l = DrawLeft, r = DrawRight, t = OpeningTop, b = OpeningBottom;
  AddOpeningLine(l, t, r, t);
  AddOpeningLine(r, t, r, b);
  AddOpeningLine(r, b, l, b);
  AddOpeningLine(l, b, l, t);
}

void ElevationGenerator::DrawOpening() {
  OpeningHeights();
  // Tested before the inset is taken off; an opening left out here records no base segment either.
  if (std::abs(DrawRight - DrawLeft) < kSmallestOpening ||
      std::abs(OpeningBottom - OpeningTop) < kSmallestOpening)
    return;
  if (PatternNumber == kOutlinePart) return;
  DrawLeft += kOpeningInset;
  DrawRight -= kOpeningInset;
  OpeningWidth = std::abs(DrawRight - DrawLeft);
  // The sign goes first: a negative height means a registered outline whatever the pattern number
  // is.
  if (ElementHeight < 0) {
    DrawRegisteredOutline();
  } else if (PatternNumber >= kFirstJoinedOutline) {
    DrawJoinedOutline();
    return;
  } else {
    switch (ElementKindWord % 100) {
      case common::kSlidingDoor: DrawSlidingFitting(); break;
      case common::kSwingDoor:
        // The digits above the lowest four choose the leaves: 20103 / 10000 is 2 and draws two,
        // 10103 gives 1 and draws one.
        if (ElementCode / 10000 > 1) DrawDoubleDoor();
        else DrawSingleDoor();
        break;
      case common::kSingleSlidingDoor: {
        // The leaf fills half the opening: side 0 the right half, any other the left. Faces 3 and
        // 4 swap 0 and 1.
        int side = ElementCode / 10000;
        if (FaceNumber == 3 || FaceNumber == 4) side = 1 - side;
        if (side == 0) DrawLeft += (DrawRight - DrawLeft) / 2;
        else DrawRight -= (DrawRight - DrawLeft) / 2;
        DrawSingleDoor();
        break;
      }
      case common::kFixedWindow:
      case common::kFoldingDoor:
      case common::kShutter:
        AddRectangle();
        // The bounds stay at the inner rectangle, so shutter slats run inside it.
        DrawLeft += kOpeningInset, OpeningTop += kOpeningInset, DrawRight -= kOpeningInset, OpeningBottom -= kOpeningInset;
        AddRectangle();
        if (ElementKindWord % 100 == common::kShutter) AddShutterSlats();
        break;
      default: break;
    }
  }
  // Joined outlines have returned before this point and do not reach it.
  if (BayPass == 0) RecordBaseSegment();
}

void ElevationGenerator::DrawSingleDoor() {
  const double l = DrawLeft, r = DrawRight, t = OpeningTop, b = OpeningBottom;
  AddRectangle();
  double leafTop = t;
  // A high door gets its panel from 20 to 160 below the top and its leaf from 220 down; a lower
  // one has the leaf start at 20.
  if (FittingHeightMm >= kTopPanelDoorMm) {
    DrawLeft = l + 20, OpeningTop = t + 20, DrawRight = r - 20, OpeningBottom = t + 160;
    AddRectangle();
    leafTop = t + 200;
  }
  DrawLeft = l + 20, OpeningTop = leafTop + 20, DrawRight = r - 20, OpeningBottom = b - 20;
  AddRectangle();
  // The caller's bounds go back, since the rectangles above were drawn by moving them.
  DrawLeft = l, OpeningTop = t, DrawRight = r, OpeningBottom = b;
}

// Draws the frame, two leaves 10 apart at the middle, and one or two columns of panels on each
// leaf, depending on its width.
void ElevationGenerator::DrawDoubleDoor() {
  const double l = DrawLeft, r = DrawRight, t = OpeningTop, b = OpeningBottom;
  AddRectangle();
  const double m = (l + r) / 2;
  DrawLeft = l + 20, OpeningTop = t + 20, DrawRight = m - 5, OpeningBottom = b - 20;
  AddRectangle();
  DrawLeft = m + 5, DrawRight = r - 20;
  AddRectangle();
  const double inner = (b - 20) - (t + 20);
  // The count follows the leaf height. An opening 600 high has inner = 560, and 500 is over 480,
  // so n = 8 and each panel is (560 - 220) / 8 = 42 high, the remainder dropped.
  const int n = inner - 60 > 480 ? 8 : inner - 60 > 360 ? 6 : inner - 60 > 240 ? 4 : 2;
  const int panelHeight = common::CInt(inner - (20 * n + 60)) / n;
  // AddPanelColumn measures from the opening's own top, not the leaf's, so the top is put back
  // first.
  OpeningTop = t, OpeningBottom = b;
  const auto area = [&](double a, double e) {
    if (e - a > 100) {
      // With l = 0 and r = 400 the left area runs from 50 to 200, is wider than 100, and gets
      // columns 50 to 95 and 125 to 170.
      const double firstRight = (a + e) / 2 - 30;
      AddPanelColumn(a, firstRight, n, panelHeight);
      AddPanelColumn(firstRight + 30, e - 30, n, panelHeight);
    } else {
      AddPanelColumn(a, e - 30, n, panelHeight);
    }
  };
  area(l + 50, m);
  area(m + 30, r - 20);
  DrawLeft = l, OpeningTop = t, DrawRight = r, OpeningBottom = b;
}

// Stacks the panels from 50 below the opening's top with gaps of 20, then restores the bounds so
// that the next column starts from the same top.
void ElevationGenerator::AddPanelColumn(double xa, double xb, int panels, int panelHeight) {
  const double t = OpeningTop, b = OpeningBottom, l = DrawLeft, r = DrawRight;
  double top = t + 20 + 30;
  DrawLeft = xa, DrawRight = xb;
  for (int k = 0; k < panels; ++k) {
    OpeningTop = top, OpeningBottom = top + panelHeight;
    AddRectangle();
    top += panelHeight + 20;
  }
  DrawLeft = l, OpeningTop = t, DrawRight = r, OpeningBottom = b;
}

void ElevationGenerator::AddShutterSlats() {
  double y = OpeningTop;
  do {
    y += kSlatPitch;
    // From a top of 100 to a bottom of 400 the slats fall at 160, 220, 280 and 340; the loop ends
    // there because 340 is no longer above 400 - 60.
    AddOpeningLine(DrawLeft, y, DrawRight, y);
  } while (y < OpeningBottom - kSlatPitch);
}

}  // namespace plan
