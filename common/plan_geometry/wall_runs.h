#pragma once
// The walls of a floor at their openings, read once for every view.
//
// The plan input never cuts a wall at a door or window: the opening is an element of its own
// laid over the wall's line. So one wall reaches the plan in several forms: clicked whole from
// corner to corner with its openings on it, clicked in pieces up to each opening, or module by
// module end to end with a piece under each opening, the pieces listed in any order. A hanging
// or waist wall stands in the line the same way, and so do a bay window's fittings in the bay's
// own walls and the bay's waist wall across the bay's mouth in the house wall. A view that reads
// the elements as they were drawn shows another house for each form.
//
// Here a floor's walls and everything standing in their lines are gathered into runs: each
// straight line of walls and in-line elements between its joints, where anything out of the
// line meets it (a corner, a T, a column). A joint that nothing else meets is only how the wall
// was clicked, and does not end a run; nor does a hanging or waist wall meeting a wall from out
// of its line, for the wall stands on behind the part wall's end from floor to ceiling. Each
// run lists what stands in it as an opening by the list a view takes (`WallOpenings`). A view
// then takes its walls either in pieces up to each opening or whole, carried over its openings:
// the same walls for every form.
//
// Coordinates are stored tenths of a canvas unit; tables are the plan's (field, floor, item).

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/files/plan_lengths.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_array.h"

namespace common {

// How near, in tenths, another element may meet a wall to one of the wall's ends and still meet
// it at that end: the plan save splits no wall there (a column a few tenths beside a partition's
// end, a wall clicked a few tenths off the T it ends at), and wherever a wall was cut, its joint
// with what meets it is that nearby place.
inline constexpr double kJointNear = 20;

// Whether an element of kind word `opening` (field 5) opens a wall of kind word `wall` where it
// stands in the wall's line, by `list`. A bay window's fittings stand in the bay's own walls; the
// bay's waist wall across its mouth leaves the house wall open above it for every view, and only
// the footings run on under it. Everything else opens the house's walls by the list.
bool OpensWall(int16_t opening, int16_t wall, WallOpenings list);

// Whether an element of kind word `kind` stands in a wall's line, as a wall or in it: the walls
// and every kind some list takes for an opening.
bool StandsInWallLine(int16_t kind);

// A stretch of a run an opening covers: tenths along the run from its first end, and the plan
// points it ends at (the opening's ends, or the run's where the opening reaches past them).
struct RunOpening {
  int element = 0;
  double from = 0, to = 0;
  int16_t fromX = 0, fromY = 0, toX = 0, toY = 0;
};

struct WallRun {
  // The run's ends, in the direction of the first wall of its line in the table (of the first
  // element, where no wall is drawn in it). Where the line is cut is measured along the line
  // itself, whichever way it runs and however its pieces were listed.
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The ends of the whole straight line the run was cut from, joints and all, the lesser (x,
  // then y) first: its walls' farthest ends where walls stand in it, else its members'. The wall
  // as drawn whole from end to end, however it was clicked.
  int16_t lineX1 = 0, lineY1 = 0, lineX2 = 0, lineY2 = 0;
  // A bay window's own walls and fittings; a run of the house's walls otherwise.
  bool bay = false;
  // The walls drawn in it, in table order.
  std::vector<int> walls;
  // Every element drawn in it, walls included, in table order.
  std::vector<int> members;
  // What stands in it as an opening by the list asked, along it; stretches may overlap.
  std::vector<RunOpening> openings;
  // Fittings drawn over a stretch another fitting of its line covers whole (a door drawn over
  // a window already there): no opening of the wall, the other one stands there for every view
  // (the rule is FloorReader's CoveredFittings). Table order.
  std::vector<int> covered;
  // Whether something out of the run's line meets its first or second end: a wall at a corner
  // or a T, a column. A run with no wall drawn in it (openings drawn from one wall to the next)
  // stands for a wall where both its ends meet such.
  bool jointAtStart = false, jointAtEnd = false;
  // Whether only hanging and waist walls stand in it: a parapet round a deck or a veranda, a
  // hanging wall over an open front. They stop short of the ceiling or the floor, and no wall
  // stands under or over them however their ends meet.
  bool partWallsOnly = false;
  // Whether waist walls only stand in it and a wall drawn in the next run of its line runs on
  // from it past a post at one of its ends, nothing else meeting the line there, its other end
  // met as well (something out of the line meets it, or a wall runs on past a post there too): a
  // counter from a corner to a post in the wall beyond stands over that wall. One from a wing
  // wall's post to a bare post where its line ends (a porch's open corner) closes an open front,
  // and a hanging wall never stands over a wall it is not drawn on.
  bool wallRunsOnPastPost = false;
  // Whether walls drawn in the runs of its line on either side of it run on from both its ends:
  // a passage or a counter within a wall, where the wall's line goes on past it, rather than a
  // front where its line ends.
  bool betweenWalls = false;

  double Length() const;
  // Whether a wall stands along the run: a wall is drawn in it, or something fills a gap
  // between two joints: fittings, or a waist wall over a wall running on past a post.
  bool CarriesWall() const {
    return !walls.empty() || (jointAtStart && jointAtEnd && (!partWallsOnly || wallRunsOnPastPost));
  }
};

// The runs of floor `floor` of element table E (items 1 to count - 1). T gives the floor's rooms
// and elements for telling an inner shoji, which stands beside its sash out of the wall's line
// and belongs to no run; E may be T.PlanElements itself, or a copy of it with the same items.
std::vector<WallRun> FloorWallRuns(const PlanTables& T, const VbArray<int16_t>& E, int floor,
                                   int count, WallOpenings list);

// The whole straight line each element of the runs is drawn in (WallRun's line), by item from
// 0 to count - 1; none for an element of no run (a column, an inner shoji, one out of every
// wall's line). A wall clicked in pieces or module by module is then read as drawn whole.
std::vector<std::optional<PlanLine>> DrawnLines(const std::vector<WallRun>& runs, int count);

// Rewrites in E the ends of every door, window, hanging or waist wall (a bay's fitting in the
// bay's line) of floor `floor` that stands in a wall's line a few tenths off it: each end a tenth
// or more off is taken square onto the line of that line's wall (where the runs part the wall for
// it), made whole. A window clicked a tenth or two beside its wall, or a little askew, is then the
// window drawn on the wall, for a view that draws its openings where they stand: one house whether
// an opening was clicked on the line or beside it. A sash's inner shoji, beside it out of every
// wall's line, goes with its sash: it stands beside the sash on the line as it stood beside the
// sash as clicked. Returns how many ends moved. T and E as for FloorWallRuns.
int TakeOpeningsOntoWallLines(const PlanTables& T, VbArray<int16_t>& E, int floor, int count);
// TakeOpeningsOntoWallLines, then the floor's runs by `list` read from E so rewritten, as
// FloorWallRuns reads them: the floor is read once for both where no opening moved.
std::vector<WallRun> RunsWithOpeningsOnWallLines(const PlanTables& T, VbArray<int16_t>& E, int floor,
                                                 int count, WallOpenings list);

// The stretches of a run that are wall: the run less the openings' stretches, each as its plan
// ends, along the run. Nothing for a run that carries no wall.
struct RunPiece {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The wall drawn under the piece, whose fields it carries (0: none drawn there; the nearest
  // one of the run, or none in a run without walls).
  int wall = 0;
};
std::vector<RunPiece> WallPieces(const VbArray<int16_t>& E, int floor, const WallRun& run);

// Where along a run (tenths from its first end) something out of its line meets it between its
// ends, in order: a post standing in its line, an element out of its direction ending on it or
// crossing it (a hanging or waist wall meeting a run with a wall in it parts nothing). A run is
// cut only where one of its pieces ends: the plan's save parts a wall drawn whole at a post, but
// not one drawn in pieces whose joint lies a few tenths beside the post, and a door meeting a
// wall drawn whole at a T parts no piece of it. A count along a run parted at these places is
// the same for every form of drawing it. E's items 1 to count - 1 of floor `floor`.
std::vector<double> JointsAlongRun(const VbArray<int16_t>& E, int floor, int count, const WallRun& run);

// Rewrites floor `floor`'s walls in E as the pieces of its runs up to each opening (by `list`),
// each piece the way the wall drawn under it was drawn, whichever way its run goes:
// a run's first piece takes the place of its first wall, its further pieces follow the floor's
// last item, run by run in the order of their first walls, and the run's other walls are deleted
// (kind 0), and so are the fittings another one covers (WallRun::covered), which no view
// draws. Every other element stays where it is. Returns the new count (the next free item);
// E grows where the pieces need room. A bay's run keeps each bay's walls: walls lying over one
// another (two bays' sides along the line they share) are taken apart, each in pieces of its own,
// while walls meeting end to end in it are one wall clicked in pieces, taken as one.
int TakeWallsInPieces(const PlanTables& T, VbArray<int16_t>& E, int floor, int count,
                      WallOpenings list);
// The same from the floor's runs by `list` as FloorWallRuns gave them for E as it stands (a view
// that read them already need not read them again).
int TakeWallsInPieces(const PlanTables& T, VbArray<int16_t>& E, int floor, int count,
                      WallOpenings list, const std::vector<WallRun>& runs);

// Whether an element's end (ex, ey) stands at a joint at (jx, jy) of a line drawn through (ax, ay)
// and (bx, by) (the wall the element lies along, or the element itself): less than a tenth from
// the joint along the line, as wall ends join, and less than an opening may lie off its wall's
// line (kEdgeTolerance) across it. A door, a window, a hanging or a waist wall clicked a few
// tenths off straight ends at the joint it would end at drawn straight, whatever it is.
bool EndAtJoint(double jx, double jy, double ex, double ey, double ax, double ay, double bx, double by);

// Whether field 5 `word` is a hanging or waist wall of the house's own (a bay's waist wall is the
// bay's).
bool IsPartWall(int16_t word);

// Rewrites floor `floor`'s hanging and waist walls in E as the stretches of their lines between
// joints. A part wall is drawn as a band: in one stroke over a hall opening onto two rooms, in
// pieces up to where a partition meets it, or in pieces meeting where nothing else does; a view
// taking each stroke as drawn sees another house for each (the band across the partition's T
// reaches past the room beside it, two pieces meeting in the open show a joint that is only how
// they were clicked). Pieces of one kind and the same fields lying in one line end to end (or
// over each other) make one band, cut where something out of its line meets it: an element
// ending on it or crossing it (a wall at a T, a part wall, a fitting), a column standing on it.
// Each stretch keeps the band's fields, in the direction of its first piece in the table; the
// stretches take the places of the band's pieces in table order, those left over follow the
// floor's last item, and the pieces left over are deleted (kind 0). A band whose stretches are
// its pieces as drawn stays as it is, and so does every other element. Returns the new count;
// E grows where the stretches need room. T and E as for FloorWallRuns.
int TakePartWallsAtJoints(const PlanTables& T, VbArray<int16_t>& E, int floor, int count);

// The same, each run carrying a wall taken as one wall from end to end, carried over its
// openings; the runs those of the walls taken in pieces up to every fitting and part wall
// first (as TakeWallsInPieces by kFittingsAndPartWalls takes them), so that every form of
// drawing them gives the same walls. Every fitting stays, a covered one too: the wall area
// measures the openings as elements of their own.
int TakeWallsWhole(const PlanTables& T, VbArray<int16_t>& E, int floor, int count,
                   WallOpenings list);

// The element that lends its heights to `element`, a bay element without heights of its own:
// the nearest one of `bay` (the floor's bay elements as a view holds them, in any order) that
// `hasHeights`, along the bay's elements touching end to end (ends nearer than `touch` on both
// axes; a column stands at its point). Nearest counts the elements between, so a bay's side
// wall finds its bay's fitting however the walls and fittings are listed and whichever pieces a
// wall was taken in. 0 for none.
int BayHeightLender(const VbArray<int16_t>& E, int floor, const std::vector<int>& bay, int element,
                    int touch, const std::function<bool(int)>& hasHeights);

}  // namespace common
