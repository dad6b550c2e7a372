#pragma once
// The bird's-eye model of one floor: the work object every stage of the build shares, the
// stores through which they write the model, and the stages in the order the build runs them.
// The model is handed over in the shared tables: edges in Entities2D(1, 1..7, n) as x1, h1, y1,
// x2, h2, y2, attribute; four-vertex hiding faces in RoofLines(face, x/h/y, vertex) with their
// vertex counts in RoofTileLines(1, 1, face); the next-free counts in ViewSettings(1, 1), (1, 2).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/canvas/box_bins.h"
#include "common/files/symbol_library.h"
#include "common/plan_geometry/house_rooms.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "common/vb/vb_array.h"
#include "plan/birds_eye/birds_eye_model_rows.h"

namespace plan {

struct PlanProgram;

namespace birds_eye {

constexpr int kEdgeRows = 2800;  // the last row stays empty
constexpr int kFaceRows = 400;         // the last face stays empty
constexpr int kWallListSize = 500;
constexpr int kJointChainSize = 10;
constexpr int kBayListSize = 99;
constexpr int kSideLight = 44;  // field 6 mod 100 of an entrance door's side light
// Heights are worked in picture form: the floor line is 6150, smaller is higher.
constexpr double kFloorLine = 6150;
// A waist wall's (counter's) top, 528 above the floor.
constexpr double kWaistWallTop = kFloorLine - 528;

struct Point2 {
  double x = 0, y = 0;
};

struct WallEnds {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct BirdsEyeModelWork;

// Every edge and face the stages hand to the stores, shown before the stores' capacity is
// tested (the edge's ends normalised, heights as h): a seam through which a test sees the
// whole model of a floor that makes more than the tables hold.
struct ModelProbe {
  std::function<void(const BirdsEyeModelWork&)> edge, face;
};

// Made afresh by every build: its working values start at zero. A value a stage moves stays
// moved for the next stage.
struct BirdsEyeModelWork {
  // Starts the program's kept rows afresh.
  explicit BirdsEyeModelWork(PlanProgram& program);
  PlanProgram& P;
  const ModelProbe* probe = nullptr;
  // The build's own copy of the plan, the floor's walls in pieces in it, from the walls' stage to
  // the end of the build: the loaded plan comes back as drawn when the work ends.
  std::optional<common::ViewPlanCopy> PlanCopy;
  // The floor's rooms as the house's, which tell the side a sash's outside lies on: read at the
  // first sash, after the walls' stage, and kept to the end of the build.
  std::optional<common::HouseRooms> Rooms;

  // The stores' operands: ends and face vertices in picture form, as general numbers.
  double x1 = 0, y1 = 0, h1 = 0, x2 = 0, y2 = 0, h2 = 0;
  double fx[4] = {}, fy[4] = {}, fh[4] = {};
  int SegmentCount = 1;  // next free model edge
  int FaceCount = 1;     // next free face
  // The rows the walk lays down, each led by the stage that laid it (Stage): the least of them
  // that the tables hold, handed over in order at the end of the build (PutModelInOrder). Kept
  // in the view's work tables from one build to the next.
  int Stage = 0;
  ModelRows& Rows;

  double StoreyTop = kFloorLine;  // picture height of the storey top

  // Walls and joints.
  WallEnds WallList[kWallListSize + 1];
  int WallCount = 0;
  WallEnds JointChain[kJointChainSize + 2];  // 1..10 and the copy of entry 1
  float JointAngles[kJointChainSize + 2] = {};
  int ChainCount = 0;
  Point2 JointPoints[kJointChainSize + 1];
  int JointPointCount = 0;
  // The corners whose vertical edge is stored, every one of them, as x << 32 | y (they are
  // whole tenths), ascending: a corner is looked up, not walked to. A corner is stored once
  // however many walls find it, in whatever order they were listed.
  std::vector<int64_t> CornerList;

  // Runs of linear elements: x1, y1, x2, y2, element (0 = absorbed), rows 1..RunCount - 1 (row
  // 0 unused), as many as the floor has: a working list, cut by nothing, so the runs joined
  // and the faces made of them do not depend on the order the elements were listed in.
  std::vector<std::array<int16_t, 5>> RunList;
  int RunCount = 1;
  int16_t BayList[kBayListSize + 1] = {};
  int BayCount = 1;

  // The floor's element ends (IndexElements) and the wall list's starts and ends (made with
  // the list), indexed once a build: a search for what meets a point looks only at what stands
  // near it and meets it in the order the walk of the table or list would. The entrance
  // doors' side lights, in element order.
  common::PointBins ElementEndBins, WallStartBins, WallEndBins;
  common::BoxBins WallBins;  // the wall list's walls, each by its box grown a tenth
  std::vector<int> SideLights;
  std::vector<int> Found, FoundToo;  // a search's candidates
  std::vector<int> NearWalls;        // the wall list's walls near a point, by WallBins
  // The fitting-shape library's outlines read in this build, by shape number 1..99: a library
  // outline is read once a build however many fittings draw it.
  std::array<std::optional<std::vector<common::FittingShapeSegment>>, 100> Shapes;

  // Wall thickness T, offset t, round(2t), and half that, the half-width w of the offset points.
  double T = 0, t = 0, w = 0;
  int16_t DoubleOffset = 0;
  bool BayMode = false;

  // The element in hand (BuildElement and the fitting stages).
  int Element = 0;
  int16_t ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
  int16_t f5 = 0, f6 = 0, f7 = 0, f8 = 0;
  int16_t Kind = 0;
  double edx = 0, edy = 0, eL = 0, eox = 0, eoy = 0;
};

// The build with every offered edge and face shown to `probe` as well.
void BirdsEyeModelBuild(PlanProgram& P, const ModelProbe& probe);

// a / b as the system divides: error 11 for a zero divisor, 6 for 0 / 0.
double Divide(double a, double b);

// Stores (heights in picture form; the stores subtract the floor line).
void StoreSegment(BirdsEyeModelWork& W);
void StoreFlatSegment(BirdsEyeModelWork& W);
void StoreVerticalSegment(BirdsEyeModelWork& W);
void StoreFace(BirdsEyeModelWork& W);
// Shorthands that load the operands first.
void Flat(BirdsEyeModelWork& W, Point2 a, Point2 b, double h);
void Vertical(BirdsEyeModelWork& W, Point2 a, double hTop, double hBottom);
void Face(BirdsEyeModelWork& W, Point2 a, double ha, Point2 b, double hb, Point2 c, double hc,
          Point2 d, double hd);

// The two points at distance w from P on the perpendicular through P to the line (a, b)-(c, d).
void OffsetPoints(const BirdsEyeModelWork& W, double a, double b, double c, double d, Point2 p,
                  Point2& q1, Point2& q2);

// Stages.
// Indexes the ends of CurrentFloor's elements and lists its side lights, before the stages.
void IndexElements(BirdsEyeModelWork& W);
// CurrentFloor's walls, however they were drawn (whole, in pieces up to their openings, module
// by module, in any order): the wall list of the outlines takes them on over the doors and
// windows standing in them and leaves them open under a hanging wall and over a waist wall;
// then the build's copy of the plan (W.PlanCopy) takes the walls as the pieces up to each door,
// window, hanging and waist wall (a bay's walls up to its own fittings, the house wall open
// across the bay's mouth), as the runs and the bay's frame read them. The loaded plan stays as
// drawn: the mode redraws it on the plan canvas and builds each floor from it again.
void TakeWallsAtTheirOpenings(BirdsEyeModelWork& W);
void WallOutlines(BirdsEyeModelWork& W);
// Takes the ends of the element in hand, a door or window drawn a little off the line of a wall
// it lies along (less than the plan's tolerance for elements along a line off it, as
// LiesAlongWall), onto that wall's line: it stands in its wall as drawn straight there.
void TakeOntoItsWall(BirdsEyeModelWork& W);
// Whether the stretch from a to b lies along one wall of the wall list as the wall stages left
// it (walls drawn on over the openings in them), both its ends on it or less than the
// plan's tolerance for elements along a line (common::kEdgeTolerance) off it.
bool LiesAlongWall(BirdsEyeModelWork& W, Point2 a, Point2 b);
// Whether a wall of the wall list that does not run along the line from a to b has an end at
// plan point p (exactly, as walls join), or a hanging or waist wall or a bay's mouth does: a run
// of that line ending at p meets the wall there, at a corner or a T, whose sides stand at the
// half-width w off its line.
bool WallMeetsAcrossAt(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p);
// Whether a waist wall from a to b ending at plan point p ends in a joint of the wall list's
// walls: two or more of them end at p, or one out of its line with no post there. The joint's
// corners are drawn with the waist wall as one of its legs; the waist wall's end adds none of its
// own.
bool WaistWallEndInJoint(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p);
// Whether the end at plan point p of a door, window or waist wall from a to b (p is a or b)
// reaches through a joint there at level z (a picture height): no post stands at p, no wall of
// the wall list or waist wall runs on in the line beyond p (however the wall list was cut there),
// walls of the wall list or waist walls meet p out of the line, and every one of them is open at
// p just above and just below z. Its head, sill or counter's top there is no edge against another leg
// but runs on to the joint's far side, half the doubled offset beyond p, where the end shows.
bool ReachesThroughAt(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p, double z);
// The end's points there, on its two faces (OffsetPoints).
void ThroughPoints(const BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p, Point2& q1, Point2& q2);
// Whether plan point p stands within a wall of the wall list as the wall stages left it: on the
// wall's centre line (less than a tenth off, as a wall's end lies on a wall) anywhere from end to
// end, at a corner, a joint or between. A post standing so is as thick as the wall and flush
// with its faces, whether the wall was drawn whole past it or in pieces meeting at it.
bool WithinAWall(BirdsEyeModelWork& W, Point2 p);
// Whether the element in hand is a sliding door of a sash and its inner shoji (the plan input
// marks both with a pair code, field 6 of 10000 or more) that stands apart from the walls: no
// other element ends where it ends (less than 10 off across x and y, a column's end its centre,
// whichever way either was drawn; the other leg's inner shoji, met at a corner window's inside,
// does not count) and it lies along no wall. The inner shoji stands so, 40 inside its sash,
// from its sill to its head. A sash stands in its wall however the wall was drawn: whole under
// it, in a piece under it, or in pieces up to it (the wall stages carry the wall over the gap,
// or stand one under openings filling it).
bool StandsApartFromWalls(BirdsEyeModelWork& W);
void CollectLinearElement(BirdsEyeModelWork& W);
void BuildRunFaces(BirdsEyeModelWork& W);
void ElementLoop(BirdsEyeModelWork& W);
void BuildElement(BirdsEyeModelWork& W);
void BuildFitting(BirdsEyeModelWork& W);
void BayWindowStage(BirdsEyeModelWork& W);
// The bay path of BuildElement, taken while BayMode is set.
void BayElement(BirdsEyeModelWork& W);
// The picture heights of the fitting in hand's head (raised 30 mm) and sill, and its fitting
// and head heights in mm (1787 both when field 7 is 0).
void OpeningHeights(const BirdsEyeModelWork& W, double& top, double& bottom, int& h1, int& h2);
// The same for a fitting of fields 7 and 8 (f7, f8).
void OpeningHeightsOf(const PlanProgram& P, int f7, int f8, double& top, double& bottom, int& h1,
                      int& h2);
// Whether a wall of the wall list running in the direction of a to b ends at plan point p (a
// tenth off at most): a waist wall's end so placed stands against the wall's end, flush with
// its faces.
bool WallEndsInLineAt(BirdsEyeModelWork& W, Point2 a, Point2 b, Point2 p);
// BuildElement's modelling by kind, outside the bay path.
void DispatchElement(BirdsEyeModelWork& W);
// Loads element i of the current floor into the element-in-hand values.
void TakeElement(BirdsEyeModelWork& W, int i);

}  // namespace birds_eye
}  // namespace plan
