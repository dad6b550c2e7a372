// The elevations of houses drawn both ways a newcomer draws them: every wall whole from corner
// to corner with its openings laid over it, and every wall in pieces up to each opening's
// ends. Both show the same lines, and plumb lines only where the outer walls turn. A house
// turned a quarter shows the same faces in their new order.
#include <QString>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace elevation_test {
namespace {

using platform::MsgResult;

// A plumb line is longer than any opening's frame (a 2000 mm door is 1055 tenths high) and
// runs at least a storey (3000 mm less the 500 mm foundation, 1319 tenths).
constexpr double kPlumbLength = 1200;

struct TwoFormCase {
  const authored_houses::House* house;
  // The places along each face (faces 1 to 4) where an outer wall turns, counted by hand
  // from the plan: the box's two corners on every face; the L's south face (face 1) and east
  // face (face 4) also see the wing's corner (x 1920 and y 2880) between.
  std::array<int, 4> turns;
};

class ContinuingWallsTest : public shell_test::ShellTest {
 protected:
  // The lines of the four faces of the house `description` draws.
  std::array<std::vector<joined_lines::Segment>, 4> Faces(const QString& description) {
    QString error;
    EXPECT_TRUE(authored_houses::Describe(P, description, dir.path() + "/", &error))
        << error.toStdString();
    EXPECT_TRUE(authored_houses::SaveHouse(P));
    P.DrawingMode = plan::kModeElevation;
    P.DrawingCode = 0;
    EXPECT_TRUE(plan::DrawingLoad(P));
    ui.Answer(MsgResult::Yes);
    plan::ElevationSetup setup(P);
    setup.Run();
    ui.Answer(MsgResult::No);
    plan::GenerateElevations(P);
    std::array<std::vector<joined_lines::Segment>, 4> faces;
    for (int f = 1; f <= 4; ++f)
      for (int j = 1; j < P.EntityCount2D(f); ++j)
        if (P.Entities2D(f, 5, j) > 0)
          faces[f - 1].push_back({double(P.Entities2D(f, 1, j)), double(P.Entities2D(f, 2, j)),
                                  double(P.Entities2D(f, 3, j)), double(P.Entities2D(f, 4, j))});
    return faces;
  }
};

// The places across a face where plumb lines stand.
std::set<int> PlumbPlaces(const std::vector<joined_lines::Segment>& face) {
  std::set<int> out;
  for (const auto& line : joined_lines::Join(face, 3)) {
    if (std::fabs(line.angle - joined_lines::kPi / 2) > 1e-3) continue;
    for (const auto& [from, to] : line.stretches)
      if (to - from > kPlumbLength) out.insert(int(std::lround(-line.offset)));
  }
  return out;
}

TEST_F(ContinuingWallsTest, WallsWholeOrInPiecesShowOneFaceWithPlumbLinesOnlyWhereTheyTurn) {
  const TwoFormCase cases[] = {
      {&authored_houses::kGableOneFloor, {2, 2, 2, 2}},
      {&authored_houses::kGableTwoFloors, {2, 2, 2, 2}},
      {&authored_houses::kHipped, {2, 2, 2, 2}},
      {&authored_houses::kLHouse, {3, 2, 2, 3}},
  };
  for (const TwoFormCase& c : cases) {
    SCOPED_TRACE(c.house->name);
    const QString whole = QString::fromUtf8(c.house->description);
    const auto wholeFaces = Faces(whole);
    const auto splitFaces = Faces(authored_houses::WithWallsSplitAtOpenings(whole));
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE(f + 1);
      EXPECT_GT(wholeFaces[f].size(), 20u);
      for (const auto& d : joined_lines::Differences(wholeFaces[f], splitFaces[f], 3,
                                                     "only whole", "only in pieces"))
        ADD_FAILURE() << d;
      EXPECT_EQ(PlumbPlaces(wholeFaces[f]).size(), size_t(c.turns[f]));
      EXPECT_EQ(PlumbPlaces(splitFaces[f]).size(), size_t(c.turns[f]));
    }
  }
}

// A house turned a quarter (north becomes east) is the same house: its four elevations are
// the original's faces, each moved on by one, and after two and three quarters by two and three,
// line for line where the house stands in the middle of each face. The ridges' end lines and end
// faces and the hips' closing lines among them, which a ridge or a hip along the other axis, or
// entered from its other end, once drew otherwise.
TEST_F(ContinuingWallsTest, ATurnedHouseShowsTheSameFacesInTheirNewOrder) {
  for (const auto* house : {&authored_houses::kGableOneFloor, &authored_houses::kHipped,
                            &authored_houses::kHipAndGable, &authored_houses::kCrossGable}) {
    SCOPED_TRACE(house->name);
    QString description = QString::fromUtf8(house->description);
    const auto faces = Faces(description);
    for (int turns = 1; turns <= 3; ++turns) {
      description = authored_houses::Turned(description);
      const auto turned = Faces(description);
      for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(turns * 10 + f + 1);
        EXPECT_GT(faces[f].size(), 20u);
        for (const auto& d : joined_lines::Differences(faces[f], turned[(f + turns) % 4], 3,
                                                       "as drawn", "turned"))
          ADD_FAILURE() << d;
      }
    }
  }
}

}  // namespace
}  // namespace elevation_test
