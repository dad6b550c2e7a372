#pragma once
// A floor's rows of a plan table (elements, rooms) in the order of their values rather than in
// the order they were drawn. A view whose output is cut where its tables fill (the detailed
// plan's 5000 items a floor) keeps what it met first: walked in the order the rows were drawn,
// the same house drawn in another order loses other items. A view walks the rows in this order
// instead, each row compared field by field (field 1 first), so that the same rows give the same
// walk however they were listed.

#include <cstdint>
#include <vector>

#include "common/vb/vb_array.h"

namespace common {

// Rows 1 to count - 1 of floor `floor` of T (field, floor, row), in the order of their values:
// the row numbers, equal rows in their table order.
std::vector<int> RowsInOrderOfValues(const VbArray<int16_t>& T, int floor, int count);

// The same rows of T put in that order in place.
void PutRowsInOrderOfValues(VbArray<int16_t>& T, int floor, int count);

}  // namespace common
