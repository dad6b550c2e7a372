// The elevations of a house drawn anywhere on the plan: the four faces of a house of each
// common roof at the plan's origin and moved by whole modules down, right and up. A face is a
// picture of the house seen from one side, set in the middle of the drawing: where the house
// lies on the plan changes none of it.
#include <QString>
#include <array>
#include <vector>

#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

using PlacedHouseTest = HouseFacesTest;

std::vector<std::array<double, 4>> Lines(const std::vector<joined_lines::Segment>& face) {
  std::vector<std::array<double, 4>> out;
  for (const auto& s : face) out.push_back({s.x1, s.y1, s.x2, s.y2});
  return out;
}

// Where a house is drawn besides at the origin, in whole modules.
struct Placement {
  const char* name;
  int right, down;
};

TEST_F(PlacedHouseTest, TheFourFacesAreTheSameWhereverTheHouseLies) {
  const authored_houses::House* houses[] = {
      &authored_houses::kGableOneFloor, &authored_houses::kHipped, &authored_houses::kPyramid,
      &authored_houses::kShed,          &authored_houses::kStepped, &authored_houses::kLHouse,
      &authored_houses::kLeanTo,
  };
  const Placement placements[] = {
      {"9 modules down", 0, 9},   {"10 modules down", 0, 10}, {"15 modules down", 0, 15},
      {"15 modules right", 15, 0}, {"15 modules up", 0, -15},
  };
  for (const authored_houses::House* house : houses) {
    SCOPED_TRACE(house->name);
    const QString description = QString::fromUtf8(house->description);
    const auto origin = Faces(description);
    for (const Placement& at : placements) {
      SCOPED_TRACE(at.name);
      const auto placed = Faces(authored_houses::Moved(description, at.right, at.down));
      for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f + 1);
        EXPECT_GT(placed[f].size(), 20u);
        // Line for line, in the same order: the face is made the same way.
        EXPECT_EQ(Lines(placed[f]), Lines(origin[f]));
      }
    }
  }
}

}  // namespace
}  // namespace elevation_test
