#pragma once
// The redraw of the roof-plan mode (DrawingMode 4) and the drawer of one roof line.
//
// Roof-line kinds (field 7 modulo 100; field 7 = 0 is a row not in use; field 8 modulo 10 is
// the floor):
//   1 eaves fascia   solid, RGB 255, 0, 255 (the canvas line command itself)
//   2 verge, 4 hip, 7 rising wall abutment   solid QB 12
//   3 ridge          solid QB 13
//   5 valley         dotted QB 14
//   6 wall abutment  dotted QB 13
//   0 and above 7    not drawn

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

// Without clearing: the rooms of CurrentFloor; the rooms of the floor above (when there is one
// and it has rooms) as a dark-blue footprint in a grey frame; the walls, fittings and columns
// in roof-mode colours (walls and fittings QB 1, columns QB 9, kind-3 columns filled QB 6); the
// tile lines whose floor field equals CurrentFloor, in black; the roof lines of CurrentFloor.
// Plan lines, texts and dimensions are not drawn. Leaves ClickStep 0.
void RoofRedraw(PlanProgram& P, platform::Surface& canvas);

// Draws row ClickStep of RoofLines in copy-pen mode when it is in use (below the roof-line
// count) and belongs to CurrentFloor.
void DrawRoofLine(PlanProgram& P, platform::Surface& canvas);

}  // namespace plan
