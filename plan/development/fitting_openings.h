#pragma once
// Doors and windows of the plan in a development face: the opening a fitting leaves in the wall
// (its head height and fitting height turned into z), and the line figures drawn in it. Every
// routine appends segments of kind 10 at the element's depths; fittings add no panels, except
// the recess of a bay window, which hides what lies behind it.
//
// The routines exchange their values through the build's words: Element… of the element being
// drawn, WorkX1/WorkX2 and FrameTop/FrameBottom of the rectangle in hand, Opening… and
// Fitting… of the opening (see development_build.h).

#include <cstdint>

#include "plan/development/development_build.h"

namespace plan {

struct PlanProgram;

// FittingPattern, FittingHeightMm, HeadHeightMm, OpeningTop/Bottom and FrameTop/Bottom from
// ElementParam, ElementHeight and ElementHead; SegKind 10 and the element's depths.
void ComputeOpening(DevelopmentBuild& B);

// The leaves of a sliding door in a..b × p..q (w = |b - a|, n the leaf-count digit): 16
// segments for two leaves, 20 for three, 29 for four, fewer only where the segment routines
// drop short ones.
void DrawSlidingPanels(DevelopmentBuild& B, int16_t a, int16_t b, int16_t p, int16_t q, int16_t w,
                       int16_t n);

// Figures of the narrowed opening WorkX1..WorkX2 × FrameTop..FrameBottom.
void FaceDoorFrame(DevelopmentBuild& B);
void FaceSingleSlidingDoor(DevelopmentBuild& B);
void FaceDoubleDoor(DevelopmentBuild& B);
void FaceDoorPanelColumn(DevelopmentBuild& B, int16_t x1, int16_t x2, int16_t rows,
                         int16_t height);
void FaceShutter(DevelopmentBuild& B);

// The registered shape ElementParam mod 100 of the fitting library in the program folder,
// scaled into OpeningWidth × OpeningTop..OpeningBottom about the middle of the element's line.
// A missing or short library, a shape number outside 1-99, or a shape without lines draws
// nothing; so does a shape whose frame has no width or no height.
void DrawRegisteredFitting(PlanProgram& P);

// A fitting of pattern 80 or more: its registered shape over its own line and the collinear
// pattern-44 elements that continue it.
void DrawCompositeFitting(PlanProgram& P);
// Widens (sx, sy)-(ex, ey) over the pattern-44 elements of the floor that continue it, one pass
// in list order; `self` is the element being drawn, which is not looked at.
void FindPartnerFittings(PlanProgram& P, int self, int16_t& sx, int16_t& sy, int16_t& ex,
                         int16_t& ey);
// The rise along the longer axis of a plan line, signed by the direction the line runs.
double ElementSlope(int16_t xa, int16_t ya, int16_t xb, int16_t yb);

// The recess of a bay-window element and the fitting inside it (DrawFaceElement's branch while
// BayPassFlag is 1).
void DrawBayElement(PlanProgram& P);

}  // namespace plan
