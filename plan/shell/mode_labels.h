#pragma once
// The texts of the status field that says where in the drawing the user is.

#include <QString>

namespace plan {

struct PlanProgram;

// The floor with its area: " 1階 45.50㎡" (a blank in the sign's place, the area "###0.00").
QString FloorLabel(const PlanProgram& P, int floor);
// The floor alone, as the detailed plan shows it: " 2階 ".
QString ShortFloorLabel(int floor);
// An elevation face: " 1面".
QString ElevationFaceLabel(int face);
// A development-view face: the letter after "A" by the face number, so faces 1-4 show B-E.
QString DevelopmentFaceLabel(int face);

}  // namespace plan
