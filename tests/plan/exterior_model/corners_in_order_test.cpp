// A face's corners begun at their least corner and taken on toward the greater neighbour: the
// same reading from whichever corner the face was listed, either way round, also where the least
// corner stands more than once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "plan/exterior_model/model_order.h"

namespace plan {
namespace {

using Corner = std::array<int16_t, 3>;
using Face = std::vector<Corner>;

// Every listing of a face: from each of its corners, either way round.
std::vector<Face> Listings(const Face& face) {
  std::vector<Face> out;
  for (const bool reversed : {false, true}) {
    Face f = face;
    if (reversed) std::reverse(f.begin(), f.end());
    for (size_t k = 0; k < f.size(); ++k) {
      out.push_back(f);
      std::rotate(f.begin(), f.begin() + 1, f.end());
    }
  }
  return out;
}

TEST(CornersInOrder, EveryListingOfAFaceGivesOneReading) {
  // A the least corner; B < C < D by x, then y, then z.
  const Corner A{0, 0, 0}, B{100, 0, 0}, C{100, 0, 50}, D{100, 40, 0};
  struct Case {
    const char* what;
    Face face;
    Face reading;
  };
  const Case cases[] = {
      // One least corner: on toward the greater neighbour.
      {"triangle", {A, B, C}, {A, C, B}},
      {"quad", {A, B, D, C}, {A, C, D, B}},
      // The least corner twice in a row: its neighbours past the repeat are B and C; the face
      // begins at the A beside C, goes toward it, and ends with the other A.
      {"repeat beside", {A, A, B, C}, {A, C, B, A}},
      // Three times in a row, between D and B: toward D.
      {"three in a row", {A, A, A, B, D}, {A, D, B, A, A}},
      // Twice apart: from the first A toward C (A C A B) or toward B (A B A C), from the second
      // the same two: the greater, A C A B.
      {"twice apart", {A, B, A, C}, {A, C, A, B}},
  };
  for (const Case& c : cases)
    for (const Face& listed : Listings(c.face)) EXPECT_EQ(CornersInOrder(listed), c.reading) << c.what;
}

TEST(CornersInOrder, AFaceOfOneCornerOrOfTwoStaysAsItIs) {
  const Corner A{5, 5, 5}, B{1, 2, 3};
  EXPECT_EQ(CornersInOrder({A, A, A}), (Face{A, A, A}));
  EXPECT_EQ(CornersInOrder({A, B}), (Face{A, B}));
}

}  // namespace
}  // namespace plan
