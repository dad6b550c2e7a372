// A wall whose two ends are one point, stored before the wall input refused such walls (two
// clicks a tenth of a unit apart stored as one point), is passed over by the detailed plan: the
// rest of the plan is drawn as the same house without it. It stopped the whole detailed plan
// with error 11 (the column casings asked the direction of a wall ending at their post, and a
// wall of no length has none), and nothing of the plan was drawn.
#include <gtest/gtest.h>

#include <QString>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/stray_wall_houses.h"
#include "tests/plan/detail/detail_wall_forms_fixture.h"

namespace plan::detail_test {
// A namespace of its own: the test programs build their files together.
namespace zero_length_walls {

// A post at (32, 519) with a wall of no length on it and a wall in line 48 away.
const char* const kPostWithStrayWall =
    "project ZEROW\n"
    "module 2000\n"
    "building 400 3000 6000 9000 12000 15000 1 105\n"
    "floors 1\n"
    "area 1 60.000\n"
    "zoom 1.0\n"
    "floor 1\n"
    "wall 32 519 32 519\n"
    "wall 80 519 128 519\n"
    "column 32 519\n";

// The gable box of two rooms with walls of no length of every kind the wall input makes: at the
// post where the partition meets the north wall, at the south-east corner, a hanging wall (垂壁)
// on the partition, a waist wall (腰壁) on the south wall and a bay wall (出窓壁) on the north wall.
QString BoxWithStrayWalls() {
  return QString::fromUtf8(stray_wall_houses::kGableBoxTwoRooms)
             .replace(QStringLiteral("wall 384 0 384 384\n"),
                      QStringLiteral("wall 384 0 384 384\nwall 384 0 384 0\nwall 768 384 768 384\n")) +
         QStringLiteral("wall 384 144 384 144 # element 8\n"
                        "wall 576 384 576 384 # element 18\n"
                        "wall 288 0 288 0 # element 301\n");
}

QString AsWritten(const QString& d) { return d; }
QString UpLeft(const QString& d) { return authored_houses::Moved(d, -6, -4); }
QString LowerRight(const QString& d) { return authored_houses::Moved(d, 8, 6); }

class DetailZeroLengthWalls : public DetailWallFormsTest {};

// Each house as written, left of and above the origin, to the lower right and turned a quarter,
// its walls whole and in pieces up to its openings: the detailed plan is made (no box but the
// question whether the plan's own lines are taken) and draws what the house without the stray
// walls draws. The post's house draws its wall in line and the post's casings: 28 items.
TEST_F(DetailZeroLengthWalls, AWallOfNoLengthIsPassedOverAndTheRestDrawn) {
  struct Placement {
    const char* name;
    QString (*place)(const QString&);
  };
  const Placement placements[] = {{"as written", AsWritten},
                                  {"left of and above the origin", UpLeft},
                                  {"lower right", LowerRight},
                                  {"turned a quarter", authored_houses::Turned}};
  for (const QString& written : {QString::fromUtf8(kPostWithStrayWall), BoxWithStrayWalls()}) {
    for (const bool inPieces : {false, true}) {
      const QString drawn = inPieces ? authored_houses::WithWallsSplitAtOpenings(written) : written;
      for (const Placement& at : placements) {
        SCOPED_TRACE(written.section('\n', 0, 0).toStdString() + (inPieces ? ", walls in pieces, " : ", ") +
                     at.name);
        const Floors with = Make(at.place(drawn));
        const Floors without = Make(at.place(stray_wall_houses::WithoutWallsOfNoLength(drawn)));
        ASSERT_FALSE(with[0].empty());
        ExpectSameDrawing(with, without);
        if (written.startsWith(QStringLiteral("project ZEROW"))) {
          // Turned about its wall's y, 519, the post's wall runs down x 0 from y 80 to 128,
          // off the grid's quarter-module lines (x 8 + 24 k, y 15 + 24 k): two studs stand on
          // it, at y 87 and 111 (7 and 31 units from its start, at least H = 2.52 from both
          // ends), where on the grid it has one, 24 units from its start: three rows more.
          EXPECT_EQ(with[0].size(), at.place == authored_houses::Turned ? 31u : 28u);
        }
      }
    }
  }
}

}  // namespace zero_length_walls
}  // namespace plan::detail_test
