#pragma once
// A floor's rows of a plan table (elements, rooms) in the order of their values rather than in
// the order they were drawn. A view whose output is cut where its tables fill (the detailed
// plan's 5000 items a floor) keeps what it met first: walked in the order the rows were drawn,
// the same house drawn in another order loses other items. A view walks the rows in this order
// instead, each row compared field by field (field 1 first), so that the same rows give the same
// walk however they were listed.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "common/vb/vb_array.h"

namespace common {

// Rows 1 to count - 1 of floor `floor` of T (field, floor, row), in the order of their values:
// the row numbers, equal rows in their table order.
std::vector<int> RowsInOrderOfValues(const VbArray<int16_t>& T, int floor, int count);

// The same rows of T put in that order in place.
void PutRowsInOrderOfValues(VbArray<int16_t>& T, int floor, int count);

// A row's 16-bit fields as one unsigned key that sorts as the fields do, field by field, the
// first the most significant: each field made unsigned by turning its sign bit over (-32768
// becomes 0, -1 comes before 0), 16 bits a field. Comparing keys compares whole rows at once.
constexpr uint16_t SortingBits(int16_t v) { return static_cast<uint16_t>(v ^ 0x8000); }
constexpr int16_t FieldOfSortingBits(uint16_t bits) { return static_cast<int16_t>(bits ^ 0x8000); }

// Fields first .. first + n - 1 as such a key (Key wide enough for 16 bits a field).
template <class Key>
constexpr Key KeyOfFields(const int16_t* first, size_t n) {
  Key key = 0;
  for (size_t f = 0; f < n; ++f) key = static_cast<Key>(key << 16 | Key{SortingBits(first[f])});
  return key;
}
template <class Key>
constexpr Key KeyOfFields(std::initializer_list<int16_t> fields) {
  return KeyOfFields<Key>(fields.begin(), fields.size());
}

// The n fields a key was made of, written back from first on.
template <class Key>
constexpr void FieldsOfKey(Key key, int16_t* first, size_t n) {
  for (size_t f = n; f-- > 0; key >>= 16) first[f] = FieldOfSortingBits(static_cast<uint16_t>(key));
}

}  // namespace common
