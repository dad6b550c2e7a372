// The opening of a door or window in a face and the figures of sliding doors, fixed windows and
// folding doors; the other kinds, registered and composite shapes have files of their own.
#include "plan/development/fitting_openings.h"

#include <cstdlib>

#include "plan/development/development_view_build.h"
#include "plan/development/face_segments.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kHiddenPattern = 44;     // the partners of a composite fitting
constexpr int16_t kCompositePattern = 80;  // 80-99: one shape over several elements
constexpr int16_t kTransomHeightMm = 2182;

// Millimetres of height as tenths of z at the module.
int16_t HeightInTenths(int16_t mm, int16_t moduleMm) {
  // One module of height is 960 tenths: 1820 mm at a module of 910 gives 1920.
  return common::CInt(static_cast<double>(mm) / moduleMm * 96 * 10);
}

int16_t Abs16(int16_t v) { return common::ToInt16(std::abs(static_cast<int>(v))); }

// Moves both ends inwards, so WorkX1 must be the left one: 1000..1800 with a half wall of 30
// becomes 1030..1770, width 740.
void NarrowByHalfWall(DevelopmentBuild& B) {
  B.WorkX1 = common::ToInt16(B.WorkX1 + B.HalfWall);
  B.WorkX2 = Diff16(B.WorkX2, B.HalfWall);
  B.OpeningWidth = Abs16(Diff16(B.WorkX2, B.WorkX1));
}

void SlidingDoor(DevelopmentBuild& B) {
  // The outer frame uses the opening DrawFitting has already narrowed; the leaves are narrowed by
  // a second half wall.
  AddFrameRectangle(B);
  NarrowByHalfWall(B);
  B.FrameTop = common::ToInt16(B.FrameTop + 20);
  B.FrameBottom = Diff16(B.FrameBottom, 20);
  // The thousands digit is the leaf count: 12305 gives 2.
  B.SlidingPanelCount = static_cast<int16_t>(B.ElementParam / 1000 % 10);
  const int16_t a = B.WorkX1, b = B.WorkX2, w = B.OpeningWidth, n = B.SlidingPanelCount;
  const int16_t top = B.FrameTop, bottom = B.FrameBottom;
  // Only this exact height splits the door into two bands, the upper 180 tall with a gap of 20
  // below it.
  if (B.FittingHeightMm == kTransomHeightMm) {
    DrawSlidingPanels(B, a, b, top, common::ToInt16(top + 180), w, n);
    DrawSlidingPanels(B, a, b, common::ToInt16(top + 200), bottom, w, n);
  } else {
    DrawSlidingPanels(B, a, b, top, bottom, w, n);
  }
}

}  // namespace

void ComputeOpening(DevelopmentBuild& B) {
  B.FittingPattern = static_cast<int16_t>(B.ElementParam % 100);
  B.FittingHeightMm = Abs16(B.ElementHeight);
  B.HeadHeightMm = Abs16(B.ElementHead);
  // z grows downwards, so the head height is subtracted from the floor line and the fitting height
  // added to the top.
  B.OpeningTop = Diff16(kFloorLine, HeightInTenths(B.HeadHeightMm, B.ModuleMm));
  B.OpeningBottom =
      common::ToInt16(B.OpeningTop + HeightInTenths(B.FittingHeightMm, B.ModuleMm));
  B.FrameTop = B.OpeningTop;
  B.FrameBottom = B.OpeningBottom;
  B.SegY1 = B.ElementY1;
  B.SegY2 = B.ElementY2;
  B.SegKind = kFittingLine;
}

void DrawFitting(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  ComputeOpening(B);
  // Tested before narrowing, on the full opening.
  if (std::abs(Diff16(B.WorkX2, B.WorkX1)) < 30 || std::abs(Diff16(B.FrameBottom, B.FrameTop)) < 30)
    return;
  if (B.FittingPattern == kHiddenPattern) return;
  NarrowByHalfWall(B);
  // The sign is read from the element itself, since FittingHeightMm holds the absolute value. It
  // is tested before the pattern, so a negative height wins over a pattern of 80 or more.
  if (B.ElementHeight < 0) {
    DrawRegisteredFitting(P);
    return;
  }
  if (B.FittingPattern >= kCompositePattern) {
    DrawCompositeFitting(P);
    return;
  }
  switch (B.ElementKindNo) {
    case 2:
      SlidingDoor(B);
      break;
    case 4:
      // Integer division: parameters up to 19999 take the single frame, 20000 and above the double
      // door.
      if (B.ElementParam / 10000 <= 1) FaceDoorFrame(B);
      else FaceDoubleDoor(B);
      break;
    case 5:
      FaceSingleSlidingDoor(B);
      break;
    case 6:
    case 11:
      AddFrameRectangle(B);
      AddRectangle(B, B.WorkX1 + 20, B.WorkX2 - 20, B.FrameTop + 20, B.FrameBottom - 20);
      break;
    case 7:
      FaceShutter(B);
      break;
    default:
      break;
  }
}

}  // namespace plan
