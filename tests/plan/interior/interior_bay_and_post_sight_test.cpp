// What the interior shows of a bay window whose window lies outside the view while its mouth and
// sides are in it, and of a post standing in a wall's line, held against rays on the house built
// as solids from the plan: the bay's walls as panels between its frame lines, the post as a box
// from the storey top to the floor. Each house is drawn as users draw it (walls whole under what
// stands on them, in pieces up to it, module by module), moved about the canvas and turned, the
// looks moved and turned with it.
//
// Module 1820, foundation 500 mm, girder 3000 mm, walls 105 mm: the storey's top at 4832, the
// floor at 6150, the inset of a post's box CInt(96 / 1820 x 105 x 10 / 1.5) = 37. A bay's frame
// stands 30 above its window's head and 50 below its sill: under an 1800 mm head the window's top
// is 6150 - CInt(1830 x 960 / 1820) = 5185 and 900 mm lower its bottom 5185 + CInt(900 x 960 /
// 1820) = 5660, so the frame lines at 5155 and 5710.
#include <QString>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/plan/interior/interior_looks.h"

// A namespace of its own: the test programs build their files together.
namespace bay_and_post_sight {

using namespace interior_looks;
using interior_sight::PlanPoint;

constexpr double kStoreyTop = 4832, kFloor = 6150;
constexpr double kBayTop = 5155, kBayBottom = 5710;

// The settings of both houses: one floor, module 1820, walls 105 mm, no roof.
#define ONE_FLOOR_AT_1820                         \
  "module 1820\n"                                 \
  "building 500 3000 6000 9000 12000 15000 1 105\n" \
  "floors 1\n"                                    \
  "area 1 23.0\n"                                 \
  "zoom 1.0\n"                                    \
  "floor 1\n"

// A room (x -832..-544, y 903..1191) whose south-east corner a 45° wall with a window cuts, a sash
// south, the entrance door north; on its west wall a bay (出窓) half a module deep: its waist wall
// across the mouth (y 999..1143 at x -832), its side walls and front (x -880), a 出窓2枚戸 on the
// front (y 1023..1119, 900 mm under an 1800 mm head), its columns at the mouth's ends.
const char* const kBayWest =
    "project BAYCW\n"
    ONE_FLOOR_AT_1820
    "wall -832 903 -544 903\nwall -544 903 -544 1095\nwall -544 1095 -640 1191\n"
    "wall -640 1191 -832 1191\nwall -832 1191 -832 903\n"
    "column -832 903\ncolumn -544 903\ncolumn -544 1095\ncolumn -640 1191\ncolumn -832 1191\n"
    "sliding -568 1119 -616 1167 2002 1100 1800\n"
    "sliding -784 1191 -688 1191 2005 1800 2000\n"
    "door -736 903 -688 903 81 2000 2000\n"
    "room 3 -832 903 -544 1191\n"
    "room 19 -880 999 -832 1143\n"
    "window -832 999 -832 1143 0 0 0 # element 318\n"
    "wall -832 999 -880 999 # element 301\n"
    "wall -880 999 -880 1143 # element 301\n"
    "wall -880 1143 -832 1143 # element 301\n"
    "window -880 1023 -880 1119 2000 900 1800 # element 302\n"
    "column -832 999 # element 303\n"
    "column -832 1143 # element 303\n";

// One room (x 96..384, y 96..384), its east wall drawn as one wall past a post (柱) standing in
// its line half way along it (384, 240); a sash south, the entrance door north.
const char* const kPostInWallLine =
    "project POSTW\n"
    ONE_FLOOR_AT_1820
    "wall 96 96 384 96\nwall 384 96 384 384\nwall 384 384 96 384\nwall 96 384 96 96\n"
    "column 96 96\ncolumn 384 96\ncolumn 384 384\ncolumn 96 384\ncolumn 384 240\n"
    "sliding 192 384 288 384 2005 1800 2000\n"
    "door 144 96 192 96 81 2000 2000\n"
    "room 3 96 96 384 384\n";

// A canvas point, and where a placing of the house puts it.
using PointMap = std::function<PlanPoint(PlanPoint)>;

// A house placed on the canvas: its description and where its points went.
struct Placed {
  std::string name;
  QString house;
  PointMap at;
};

// The house turned a quarter (Turned) and then moved whole modules, as many times as `steps`
// gives, each step's turn made about the house as the step before left it.
struct Step {
  bool turn;
  int right, down;
};
Placed Place(const std::string& name, const QString& house, const std::vector<Step>& steps) {
  Placed p{name, house, [](PlanPoint q) { return q; }};
  for (const Step& s : steps) {
    const PointMap before = p.at;
    if (s.turn) {
      const double depth = authored_houses::TurnDepth(p.house);
      p.house = authored_houses::Turned(p.house);
      p.at = [before, depth](PlanPoint q) {
        const PlanPoint b = before(q);
        return PlanPoint{depth - b.y, b.x};
      };
    }
    p.house = authored_houses::Moved(p.house, s.right, s.down);
    const PointMap turned = p.at;
    const double dx = authored_houses::kModuleUnits * s.right, dy = authored_houses::kModuleUnits * s.down;
    p.at = [turned, dx, dy](PlanPoint q) {
      const PlanPoint b = turned(q);
      return PlanPoint{b.x + dx, b.y + dy};
    };
  }
  return p;
}

// A look of the house as written, where the placing puts it (the 視点高 and 倍率 sliders 75).
Look Placing(const Placed& p, PlanPoint eye, PlanPoint toward) {
  const PlanPoint e = p.at(eye), t = p.at(toward);
  return {1, float(e.x), float(e.y), float(t.x), float(t.y), 75, 75};
}

class InteriorBayAndPostSight : public LooksTest {
 protected:
  // The picture of the look just taken held against rays on the model and on `solids`.
  interior_sight::Verdict Judged(const std::vector<interior_sight::Solid>& solids) const {
    return interior_sight::Judge(P.InteriorView, {}, solids).Picture();
  }

  // How many model lines of the look just taken run level at height z.
  int LevelLinesAt(double z) const {
    const plan::InteriorViewWork& W = P.InteriorView;
    int n = 0;
    for (int i = 1; i < W.ModelSegmentCount; ++i)
      n += W.Entities2D(1, 3, i) == z && W.Entities2D(1, 6, i) == z;
    return n;
  }

  // How many model lines of the look just taken stand from the storey top to the floor at the
  // view frame's point (x, y), within a unit.
  int UprightsAt(double x, double y) const {
    const plan::InteriorViewWork& W = P.InteriorView;
    int n = 0;
    for (int i = 1; i < W.ModelSegmentCount; ++i) {
      const auto at = [&](int f) { return double(W.Entities2D(1, f, i)); };
      n += at(1) == at(4) && at(2) == at(5) && std::fabs(at(1) - x) <= 1 &&
           std::fabs(at(2) - y) <= 1 && std::min(at(3), at(6)) == kStoreyTop &&
           std::max(at(3), at(6)) == kFloor;
    }
    return n;
  }
};

// ---------------------------------------------------------------------------------------------
// A bay whose window lies outside the view

// The bay's walls (canvas units, the house as written): its two sides and its front, and its
// mouth across the house wall.
const PlanPoint kMouthNorth{-832, 999}, kMouthSouth{-832, 1143};
const PlanPoint kFrontNorth{-880, 999}, kFrontSouth{-880, 1143};

// The bay as the rays meet it from the look just taken: each of its walls a panel between its
// frame lines, and its mouth's frame lines; seen from inside the bay, the panels only by their
// edges (the room model gives the bay's walls no faces: from inside the bay the room shows
// through them).
std::vector<interior_sight::Solid> BaySolids(const plan::interior::ModelWork& b, const Placed& p,
                                             bool fromInside) {
  const auto plan = [&](PlanPoint q) {
    const PlanPoint c = p.at(q);
    return PlanPoint{c.x * 10, c.y * 10};
  };
  struct Panel {
    PlanPoint a, b;
    double top, bottom;
  };
  const Panel panels[] = {{kMouthNorth, kFrontNorth, kBayTop, kBayBottom},
                          {kFrontNorth, kFrontSouth, kBayTop, kBayBottom},
                          {kFrontSouth, kMouthSouth, kBayTop, kBayBottom},
                          {kMouthNorth, kMouthSouth, kBayTop, kBayTop},
                          {kMouthNorth, kMouthSouth, kBayBottom, kBayBottom}};
  std::vector<interior_sight::Solid> out;
  for (const Panel& q : panels) {
    interior_sight::Solid s;
    if (!interior_sight::CutFootprint(b, {plan(q.a), plan(q.b)}, q.top, q.bottom, s)) continue;
    s.opaque = !fromInside;
    out.push_back(s);
  }
  return out;
}

// The bay on each wall of the room (the house turned a quarter at a time), its front drawn whole
// under its window or in pieces up to it, the house's walls whole or in pieces up to each
// opening, the house moved about the canvas. From the room and from inside the bay, eyes that
// see the bay's mouth and sides but not its window (its ends more than 50° off the view's
// direction, or behind the eye): the bay's frame lines stand in the model (at 5155 and 5710),
// and the picture is what rays see on the bay's walls as panels between them. (The bay's walls
// borrowed their heights only from the bay's elements in the view, and only the window has
// them: the whole bay was missing, some 2000 to 10000 projected units of its edges.)
TEST_F(InteriorBayAndPostSight, ABayWhoseWindowIsOutOfTheViewIsDrawnWheneverPartOfItIsInView) {
  struct Eye {
    const char* what;
    PlanPoint eye, toward;
    bool inBay;
  };
  const Eye eyes[] = {
      {"from the room, looking north past the bay", {-688, 1183}, {-688, 903}, false},
      {"from the room nearer the bay, looking north", {-688, 1143}, {-688, 903}, false},
      {"from the room beside the mouth, looking south", {-780, 1040}, {-780, 1140}, false},
      {"from inside the bay, looking south along it", {-845, 1100}, {-845, 1200}, true},
      {"from inside the bay, looking north along it", {-845, 1040}, {-845, 940}, true},
      {"from inside the bay, looking out of its mouth", {-860, 1040}, {-760, 1040}, true},
      {"from inside the bay, looking across the room", {-856, 1071}, {-544, 1071}, true},
  };
  const QString whole = QString::fromUtf8(kBayWest);
  QString frontInPieces = whole;
  frontInPieces.replace(QStringLiteral("wall -880 999 -880 1143 # element 301\n"),
                        QStringLiteral("wall -880 999 -880 1023 # element 301\n"
                                       "wall -880 1119 -880 1143 # element 301\n"));
  const QString wallsInPieces = authored_houses::WithWallsSplitAtOpenings(frontInPieces);
  // The bay west as written (left of the origin), north, east and south of the room.
  const std::vector<std::pair<std::string, std::vector<Step>>> walls = {
      {"bay west", {}},
      {"bay north", {{true, 0, 10}}},
      {"bay east", {{true, 0, 10}, {true, 0, 0}}},
      {"bay south", {{true, 0, 10}, {true, 0, 0}, {true, 0, 0}}},
  };
  std::vector<Placed> placings;
  for (const auto& [name, steps] : walls) {
    placings.push_back(Place(name + ", walls whole", whole, steps));
    placings.push_back(Place(name + ", walls in pieces", wallsInPieces, steps));
  }
  placings.push_back(Place("bay west, front in pieces, moved up and right", frontInPieces, {{false, 3, -8}}));
  placings.push_back(Place("bay south, walls whole, moved to the lower right", whole,
                           {{true, 0, 10}, {true, 0, 0}, {true, 8, 5}}));
  for (const Placed& p : placings) {
    SCOPED_TRACE(p.name);
    Open(p.house);
    for (const Eye& e : eyes) {
      SCOPED_TRACE(e.what);
      LookAt(Placing(p, e.eye, e.toward));
      EXPECT_GE(LevelLinesAt(kBayTop), 1) << "the bay's frame 30 above its window";
      EXPECT_GE(LevelLinesAt(kBayBottom), 1) << "the bay's frame 50 below its window";
      const interior_sight::Verdict v = Judged(BaySolids(P.InteriorView.Build(), p, e.inBay));
      HeldByRays(v);
      EXPECT_LE(v.seenDroppedTotal, 30) << "seen, not drawn, in all";
    }
  }
}

// ---------------------------------------------------------------------------------------------
// A post standing in a wall's line

// The view frame of an eye looking toward a point, by hand: the eye keeps its plan point, a
// point goes as far across the view (toward the viewer's right: the plan's y grows down the
// screen) and along it as it lies from the eye.
PlanPoint InViewFrame(PlanPoint eye, PlanPoint toward, PlanPoint p) {
  const double dx = toward.x - eye.x, dy = toward.y - eye.y, l = std::hypot(dx, dy);
  const double ax = dx / l, ay = dy / l;
  const double across = (p.x - eye.x) * -ay + (p.y - eye.y) * ax;
  const double along = (p.x - eye.x) * ax + (p.y - eye.y) * ay;
  return {eye.x + across, eye.y + along};
}

// kPostInWallLine's east wall drawn whole past the post, in pieces up to it, module by module
// (the post within a module's piece), listed backwards; the post in the wall's line (384, 240)
// and beside it (368, 240); the house as written, moved left of and above the origin and to the
// lower right, and turned a quarter (the post in the south wall). From the room looking at the
// wall square on and at an angle, and along the wall: the post is a box of 2 x 37 about its point
// from the storey top to the floor, its four corner edges in the model where its corners stand,
// and the picture is what rays see on the room with the post as that box (its half within the
// wall hidden behind the wall's face). In the wall's line the post drew nothing: the plan's save
// parts the wall at the post, and the reading of the walls in pieces does too, so its point
// stood for a wall's end point, while the wall ran on through it without an edge (some 8000
// projected units of the box's edges left out).
TEST_F(InteriorBayAndPostSight, APostInAWallsLineIsABoxAsBesideIt) {
  const QString written = QString::fromUtf8(kPostInWallLine);
  QString inPieces = written;
  inPieces.replace(QStringLiteral("wall 384 96 384 384\n"),
                   QStringLiteral("wall 384 96 384 240\nwall 384 240 384 384\n"));
  struct Eye {
    const char* what;
    PlanPoint eye, toward;
  };
  const Eye eyes[] = {{"square on", {220, 200}, {384, 200}},
                      {"at an angle", {240, 320}, {384, 240}},
                      {"along the wall", {330, 130}, {330, 380}}};
  for (const int postX : {384, 368}) {
    SCOPED_TRACE(postX == 384 ? "the post in the wall's line" : "the post beside it");
    const auto withPost = [&](QString house) {
      return house.replace(QStringLiteral("column 384 240\n"), QStringLiteral("column %1 240\n").arg(postX));
    };
    const std::vector<Placed> placings = {
        Place("wall whole", withPost(written), {}),
        Place("wall in pieces up to the post", withPost(inPieces), {}),
        Place("walls by module", withPost(authored_houses::WithWallsByModule(
                                     written, authored_houses::PieceOrder::kAlternate)),
              {}),
        Place("listed backwards, left of and above the origin",
              withPost(authored_houses::Listed(written, authored_houses::Listing::kBackwards)),
              {{false, -7, -5}}),
        Place("wall in pieces, at the lower right", withPost(inPieces), {{false, 8, 6}}),
        Place("wall whole, turned a quarter", withPost(written), {{true, 0, 0}}),
        Place("walls by module, turned a quarter, left of the origin",
              withPost(authored_houses::WithWallsByModule(written, authored_houses::PieceOrder::kAlong)),
              {{true, -7, 0}}),
    };
    for (const Placed& p : placings) {
      SCOPED_TRACE(p.name);
      Open(p.house);
      const PlanPoint post = p.at({double(postX), 240});
      const PlanPoint post10{post.x * 10, post.y * 10};
      for (const Eye& e : eyes) {
        SCOPED_TRACE(e.what);
        const Look l = Placing(p, e.eye, e.toward);
        LookAt(l);
        const PlanPoint eye{l.x * 10.0, l.y * 10.0}, toward{l.tx * 10.0, l.ty * 10.0};
        std::vector<PlanPoint> box;
        for (const auto& [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
          const PlanPoint corner{post10.x + 37 * sx, post10.y + 37 * sy};
          box.push_back(corner);
          const PlanPoint at = InViewFrame(eye, toward, corner);
          EXPECT_EQ(UprightsAt(at.x, at.y), 1) << "the post's edge at (" << corner.x << ", " << corner.y << ")";
        }
        HeldByRays(Judged({interior_sight::WholeFootprint(P.InteriorView.Build(), box, kStoreyTop, kFloor)}));
      }
    }
  }
}

// A post where the wall ends is shown by the walls' edges and draws nothing of its own, as
// before: beside an opening (the sash's west end, (192, 384), where the wall drawn whole is read
// in pieces up to the sash) and at a corner (384, 96).
TEST_F(InteriorBayAndPostSight, APostWhereTheWallEndsDrawsNothing) {
  QString house = QString::fromUtf8(kPostInWallLine);
  house.replace(QStringLiteral("column 384 240\n"), QStringLiteral("column 192 384\n"));
  Open(house);
  const PlanPoint eye{2400, 2400}, toward{2400, 3840};
  LookAt({1, float(eye.x / 10), float(eye.y / 10), float(toward.x / 10), float(toward.y / 10), 75, 75});
  for (const auto& [sx, sy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
    const PlanPoint at = InViewFrame(eye, toward, {1920.0 + 37 * sx, 3840.0 + 37 * sy});
    EXPECT_EQ(UprightsAt(at.x, at.y), 0) << "an edge of a box at the sash's end";
  }
  const PlanPoint towardCorner{3840, 960};
  LookAt({1, float(eye.x / 10), float(eye.y / 10), float(towardCorner.x / 10), float(towardCorner.y / 10), 75, 75});
  for (const auto& [sx, sy] : {std::pair{-1, -1}, {1, 1}}) {
    const PlanPoint at = InViewFrame(eye, towardCorner, {3840.0 + 37 * sx, 960.0 + 37 * sy});
    EXPECT_EQ(UprightsAt(at.x, at.y), 0) << "an edge of a box at the corner";
  }
}

}  // namespace bay_and_post_sight

#undef ONE_FLOOR_AT_1820
