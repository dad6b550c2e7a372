#pragma once
// The element drawers of RalvikFrame's plan underlay: one plan element as thin lines in the
// underlay's colours, on the structural canvas. They are the structural program's own and stay
// apart from RalvikPlan's element drawers: their rounding, normals and column diagonals differ.
//
// End points are whole canvas units (the stored tenths divided by 10 and rounded); h is the
// half wall thickness; field 6 and field 7 are the element's parameters as stored; colours are
// palette indexes. Every coordinate handed to a primitive is rounded half to even unless a
// drawer says otherwise. E1 = (x1, y1), E2 = (x2, y2), u the unit vector from E1 to E2 and
// nR = (-uy, ux) the normal to its right on the canvas (y grows downward), nL = -nR.

#include <cstdint>

namespace platform {
class Surface;
}

namespace frame {

// Walls and waist walls: the outline of a band 2h wide round the element, from h before one end
// to h past the other, corners unrounded; one box for an axis-parallel wall, drawn from its lower
// corner whichever way its ends are stored.
void UnderlayDrawWall(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      double h, int16_t colour);
// Sliding door: the door line with a tick between panels, and the storm shutter's box beyond
// the end the fitting pattern names (not for a negative field 7).
void UnderlayDrawSlidingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2, int16_t field6, int16_t field7, double h,
                             int16_t colour);
// Column: a filled square of side 2h in the fill colour at E1 when (x2, y2) is (0, 0);
// otherwise the square turned to the direction (x2, y2) / 1000 with its diagonal K2-K4 and a
// second short line from K1 in the line colour.
void UnderlayDrawColumn(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                        double h, int16_t lineColour, int16_t fillColour);
// Swing door: the dotted opening line in the opening colour, then one leaf with its swing arc
// (leaf code 1 hinged near E2, any code below 2 but 1 near E1) or two meeting at the middle
// (2 and above); side code 0 swings to the left of E1->E2, any other to the right. Ends that
// coincide draw nothing, as for the folding door, hanging wall and shutter.
void UnderlayDrawSwingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                           int16_t y2, int16_t field6, double h, int16_t colour,
                           int16_t openingColour);
// Shutter: one dash-dot-dot line along the element, h in from both ends.
void UnderlayDrawShutter(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         double h, int16_t colour);
// Hanging wall: two dotted lines at the wall faces, h in from both ends.
void UnderlayDrawHangingWall(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2, double h, int16_t colour);
// Half columns: a filled box 2 wide and 2h high (vertical) or 2h wide and 2 high.
void UnderlayDrawHalfColumnVertical(platform::Surface& s, int16_t x, int16_t y, double h,
                                    int16_t colour);
void UnderlayDrawHalfColumnHorizontal(platform::Surface& s, int16_t x, int16_t y, double h,
                                      int16_t colour);
// Folding door: the dotted opening line in the opening colour and a V of two leaves over the
// first half of the opening (the second half for leaf code 1), its tip a quarter of the
// opening off the line, to the left for side code 0.
void UnderlayDrawFoldingDoor(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2,
                             int16_t y2, int16_t field6, int16_t openingColour,
                             int16_t colour);
// Section columns centred at (x, y): sizes in mm along x (field 6; the diameter of the round
// ones) and y (field 7), 96 / module canvas units a mm; plates a tenth of the half size.
void UnderlayDrawHColumnVertical(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                                 int16_t field7, int16_t moduleMm, int16_t colour);
void UnderlayDrawHColumnHorizontal(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                                   int16_t field7, int16_t moduleMm, int16_t colour);
void UnderlayDrawSquareColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                              int16_t field7, int16_t moduleMm, int16_t colour);
// Two concentric circles, radius R and 0.9 R, the radii unrounded.
void UnderlayDrawRoundColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                             int16_t moduleMm, int16_t colour);
// A filled rectangle hatched at 45 degrees in white: groups of three lines 3 units apart, a
// group every 12 units.
void UnderlayDrawRcColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                          int16_t field7, int16_t moduleMm, int16_t colour);
// A disc in the colour; the surface keeps that fill colour with a transparent fill afterwards.
void UnderlayDrawRcRoundColumn(platform::Surface& s, int16_t x, int16_t y, int16_t field6,
                               int16_t moduleMm, int16_t colour);

}  // namespace frame
