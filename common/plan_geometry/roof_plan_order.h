#pragma once
// The roof plan's faces numbered, and its lines and tile lines listed, in the order of their
// values rather than in the order the faces were clicked.
//
// The roof plan keeps each face's lines with the face's number (field 7 of a line: the face x
// 100 + the line's kind; field 7 of a tile line: the face), numbering the faces as they were
// clicked. A view that walks the faces and lines in that order, cutting and rounding as it
// goes, draws another picture for the same roof clicked in another order. A view that borrows
// the roof tables for its own work takes them in this order first: each face numbered by its
// lines (each line from its lesser end, in the order of their values, with their other
// fields), the lines then in the order of their values, and the tile lines face by face in the
// order of their values.

#include "common/files/plan_tables.h"

namespace common {

void PutRoofPlanInOrder(PlanTables& T);

}  // namespace common
