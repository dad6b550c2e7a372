// A long busy hall seen down its length: more elements in the view than the room scan lists (99
// as drawn). What the scan keeps is what the eye sees most of: the end wall straight ahead with
// its sashes, door and posts, before posts and sashes seen edge-on behind one another along the
// side walls; held against rays from the eye, and the same picture in every listing.
//
// Module 1820, foundation 500 mm, girder 3000 mm, walls 105 mm: the storey's top at 4832, the
// floor at 6150, a post a box of 2 x 37 about its point (37 = CInt(96 / 1820 x 105 x 10 / 1.5)).
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "plan/interior/interior_model_work.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/listing_order_houses.h"
#include "tests/plan/interior/interior_looks.h"
#include "tests/support/joined_lines.h"

namespace busy_hall {

using namespace interior_looks;
using interior_sight::PlanPoint;

constexpr double kStoreyTop = 4832, kFloor = 6150;
constexpr int kPostHalf = 37;

// The hall (x -880..272, y 855..1239; 12 modules by 4) drawn module by module: a post at every
// module of its walls, a sash in every module of the north and south walls (inner shoji on the
// north ones), a sash in every module of the west wall, a 腰壁 counter, and a door in the east
// wall to an office (x 272..464) with a sash of its own. Each module of a wall under a sash is
// drawn as three walls: 12 up to the sash, 72 under it, 12 beyond it.
QString BusyHall() {
  QStringList l{"project HALL", "module 1820", "building 500 3000 6000 9000 12000 15000 1 105",
                "floors 1", "area 1 90.0", "zoom 1.0", "floor 1"};
  const auto add = [&](const char* what, int x1, int y1, int x2, int y2, const char* rest = "") {
    l << QStringLiteral("%1 %2 %3 %4 %5%6").arg(what).arg(x1).arg(y1).arg(x2).arg(y2).arg(rest);
  };
  const auto column = [&](int x, int y) { l << QStringLiteral("column %1 %2").arg(x).arg(y); };
  for (int m = 0; m < 12; ++m) {
    const int x = -880 + 96 * m;
    for (const int y : {855, 1239}) {
      add("wall", x, y, x + 12, y);
      add("wall", x + 12, y, x + 84, y);
      add("wall", x + 84, y, x + 96, y);
      add("sliding", x + 12, y, x + 84, y, y == 855 ? " 12002 1100 1800" : " 2002 1100 1800");
      column(x, y);
    }
    add("sliding", x + 12, 859, x + 84, 859, " 22002 1100 1800");
  }
  for (int j = 0; j < 4; ++j) {
    const int y = 855 + 96 * j;
    add("wall", -880, y, -880, y + 12);
    add("wall", -880, y + 12, -880, y + 84);
    add("wall", -880, y + 84, -880, y + 96);
    add("sliding", -880, y + 12, -880, y + 84, " 2002 1100 1800");
    if (j > 0) column(-880, y);
  }
  // The east wall with its door, and the office beyond it.
  add("wall", 272, 855, 272, 951), add("wall", 272, 951, 272, 999), add("wall", 272, 999, 272, 1047);
  add("wall", 272, 1047, 272, 1143), add("wall", 272, 1143, 272, 1239);
  add("door", 272, 999, 272, 1047, " 46 -2000 -2000");
  for (const int y : {855, 951, 1047, 1143, 1239}) column(272, y), column(464, y);
  column(368, 855), column(368, 1239);
  add("wall", 272, 855, 368, 855), add("wall", 368, 855, 464, 855);
  add("wall", 272, 1239, 368, 1239), add("wall", 368, 1239, 464, 1239);
  add("wall", 464, 855, 464, 903), add("wall", 464, 903, 464, 999), add("wall", 464, 999, 464, 1047);
  add("wall", 464, 1047, 464, 1143), add("wall", 464, 1143, 464, 1239);
  add("sliding", 464, 903, 464, 999, " 2002 1100 1800");
  add("waist", 176, 1095, 176, 1191);
  l << "room 17 -880 855 272 1239" << "room 20 272 855 464 1239";
  return l.join('\n') + '\n';
}

class InteriorBusyHallTest : public LooksTest {
 protected:
  // How many of the scan's entries stand on the plan line x = `x` (canvas units) between the
  // hall's corners: the end wall's pieces, fittings and the posts within it (a post at a corner
  // draws nothing of its own, the walls' edges show it).
  int ListedOnEndWall(int x) {
    const plan::interior::ModelWork& B = P.InteriorView.Build();
    int n = 0;
    for (int k = 1; k < B.VisibleElementCount; ++k) {
      const auto at = [&](int f) { return B.VisibleElementSegments[size_t(f)][size_t(k)]; };
      const bool corner = at(2) == at(4) && (at(2) == 8550 || at(2) == 12390);
      n += at(1) == 10 * x && at(3) == 10 * x && !corner;
    }
    return n;
  }
};

// From the hall's east end, near its south wall, looking down it to the north-west corner; and
// from its west end, near the north wall, looking to the south-east corner. The eye sees some
// 140 of the hall's elements, posts and sashes of the side walls far down the hall edge-on and
// behind one another. The end wall ahead stands whole in the view (its far corner 0 and its
// near one some 20 degrees off the view's direction from the east; 19 from the west), nothing
// between it and the eye: the scan lists all of it between the corners. The west wall: 8
// pieces (12 long either side of each of its 3 posts and at the corners), its 4 sashes and the
// 3 posts, 15; the east wall: its 4 pieces (from post to post, and up to the door), the door
// and its 3 posts, 8 (the scan had dropped the whole end wall ahead and kept the nearer posts
// and sashes: some 9500 projected units of it missing). The posts standing within the end wall's line where the wall
// runs on past them are boxes about their points from the storey top to the floor (a post
// beside the door or at a corner draws nothing of its own), and the picture is what rays see of
// the model and of those boxes. Every listing of the hall shows the same picture.
TEST_F(InteriorBusyHallTest, TheEndWallAheadIsDrawnAndThePictureIsTheSameInEveryListing) {
  struct Case {
    const char* what;
    Look look;
    int endWallX;
    int listed;
    std::vector<int> posts;  // y of the posts the end wall runs on past
  };
  const Case cases[] = {
      {"from the east end, looking to the north-west corner", {1, 220, 1195, -880, 855, 75, 75},
       -880, 15, {951, 1047, 1143}},
      {"from the west end, looking to the south-east corner", {1, -860, 875, 272, 1239, 75, 75},
       272, 8, {951, 1143}},
  };
  const QString hall = BusyHall();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(hall);
    LookAt(c.look);
    EXPECT_EQ(ListedOnEndWall(c.endWallX), c.listed);
    std::vector<interior_sight::Solid> posts;
    for (const int y : c.posts) {
      std::vector<PlanPoint> box;
      for (const auto& [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        box.push_back({10.0 * c.endWallX + kPostHalf * sx, 10.0 * y + kPostHalf * sy});
      posts.push_back(interior_sight::WholeFootprint(P.InteriorView.Build(), box, kStoreyTop, kFloor));
    }
    const interior_sight::Verdict v = interior_sight::Judge(P.InteriorView, {}, posts).Picture();
    HeldByRays(v);
    const std::vector<joined_lines::Segment> asListed = Views(hall, {c.look}).front().picture;
    ASSERT_GT(asListed.size(), 100u);
    for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
      SCOPED_TRACE(r.name);
      const QString relisted = r.relist(hall);
      if (relisted == hall) continue;
      EXPECT_EQ(Lines(Views(relisted, {c.look}).front().picture), Lines(asListed));
    }
  }
}

}  // namespace busy_hall
