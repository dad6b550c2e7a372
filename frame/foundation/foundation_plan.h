#pragma once
// The foundation plan (DrawingMode 1) as the structural shell calls it: its start, its prompt
// and command routines for the canvas, its redraw, and its palette ForkKiso.

#include <cstdint>

namespace platform {
class Surface;
}

namespace frame {

struct FrameProgram;

// FoundationKind: field 5 of a FoundationElement (0 = deleted).
enum FoundationKind : int16_t {
  kFootingContinuous = 1,
  kFootingBlock = 2,
  kFootingIsolated = 3,
  kFoundationPostStone = 4,
  kFoundationAnchorBolt = 5,
  kFoundationVent = 6,
  kFoundationSlabEdge = 8,
  kFoundationSolidLine = 9,
  kFoundationDashedLine = 10,
  kFoundationDashDotLine = 11,
  kFoundationDimensionFigure = 12,
  kFoundationText = 13,
  kFoundationSlabFill = 15,
  kFoundationDimensionLine = 16,
};

// CurrentTool of ForkKiso's "土間コン削除": delete every slab-on-grade area.
constexpr int16_t kToolDeleteSlabs = 15;

// Opens the foundation plan of the current project: canvas, palette ForkKiso, the load.
void FoundationStart(FrameProgram& P);
// Writes the prompt of CurrentTool and ClickStep into the message line.
void FoundationPrompt(FrameProgram& P);
// Carries out CurrentTool on the clicked points (15 the slab delete, 18 the quantity list, 19
// save).
void FoundationCommand(FrameProgram& P);
// Draws every stored element 1 .. FoundationCount over the canvas (not cleared); ClickStep is
// 0 afterwards, also when a reported failure ended the redraw.
void FoundationRedraw(FrameProgram& P);
void FoundationRedraw(FrameProgram& P, platform::Surface& canvas);
// Draws element ClickStep in the copy pen: footings (1) and block foundations (2) as a band
// filled in exactly colour 12 / 13 (six lines when oblique), and nothing else in those colours.
void DrawFoundationElement(FrameProgram& P);
void DrawFoundationElement(FrameProgram& P, platform::Surface& canvas);

// Makes ForkKiso the foundation plan's own tool palette.
void InstallFoundationPalette(FrameProgram& P);

}  // namespace frame
