#pragma once
// How the editor's commands put items on the face being edited (CurrentFloor of Entities2D):
// one routine stores and draws each item and keeps the face within its capacity.

#include <cstdint>

namespace plan {

struct PlanProgram;

// Items 1-1499 of a face; EntityCount2D(face) = 1500 means full.
constexpr int kFaceCapacity = 1500;

// Thrown by the storing routine once the full face has been reported: it ends the whole
// command; the items stored before stay. Only ElevationCommand catches it.
struct EditorFaceFull {};

// What every command of a 2D editor does first: a zoom ViewSettings(1,1) below 1 becomes 10, a
// module ViewSettings(1,2) below 1600 becomes 1820; ModuleMm takes the module and the status
// field Label2(1) shows it.
void SettleEditorViewSettings(PlanProgram& P);
// A clicked canvas value (single precision, as the point table keeps it) in tenths.
int16_t EditorTenths(float v);

// A decorative line's ends as the user means them: a horizontal one from the left, a vertical
// one from the top, a slanting one from its left end.
void OrderDecorativeEnds(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

// Stores the item x1, y1, x2, y2, kind as the next of the face and draws it. On a full face
// it beeps, shows "データの最大容量に達しました。" (OK, "立面図修正") and throws EditorFaceFull.
void StoreEntity2D(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind);
// The same for a line, stored from left to right, a vertical one from top to bottom.
void StoreOrderedEntity2D(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                          int16_t kind);

}  // namespace plan
