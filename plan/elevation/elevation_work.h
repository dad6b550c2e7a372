#pragma once
// What the set-up of a new elevation hands to the generation, beside the plan tables it
// reshapes in place (plan elements, rooms, RoofCounts, ViewSettings): the polygon table of the
// roof-face outlines and detail polygons, and the segment table of the roof's 3-D lines
// followed by the tile lines. Plan positions in tenths of a canvas unit, levels as height
// levels (ground 6150, smaller is higher).

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/house_rooms.h"
#include "common/vb/vb_array.h"

namespace plan {

// Capacities of the tables.
constexpr int kElevationPolygons = 400;
constexpr int kElevationPolygonVertices = 10;
constexpr int kElevationSegmentRows = 1500;

struct ElevationWork {
  // (coordinate 1 x, 2 y, 3 level, 4-8 unused; polygon 1-400; vertex 1-10). Polygons 1 to
  // the face count are the roof-face outlines, the rest detail polygons.
  common::VbArray<int16_t> Polygons;
  // (1, p) = p when polygon p was built, (2, p) its vertex count (0 = none); p 0-400.
  common::VbArray<int16_t> PolygonCount;
  // (field 1-7, row 1-1500): x1, y1, level1, x2, y2, level2, class (1 roof or detail line,
  // 2 ridge-end line, 3 hip-end mark, face x 100 + 9 a tile line; 0 none). RoofCounts(1,1,1)
  // is the next free row.
  common::VbArray<int16_t> Segments;

  // Empty tables in their shapes.
  void Shape() {
    Polygons.ReDim(1, 8, 1, kElevationPolygons, 1, kElevationPolygonVertices);
    PolygonCount.ReDim(0, 2, 0, kElevationPolygons);
    Segments.ReDim(1, 7, 1, kElevationSegmentRows);
  }
  // Small empty tables once the generation has read them: nothing of the set-up is kept.
  void Release() {
    Polygons.ReDim(1, 8, 1, 1, 1, 1);
    PolygonCount.ReDim(0, 1, 0, 6);
    Segments.ReDim(0, 9, 0, 10);
  }
};

// ---------------------------------------------------------------------------------------------
// The generation of the four faces. Face coordinates: x across the face (to the viewer's
// right), depth away from the viewer (smaller is nearer), both in tenths of a canvas unit, and
// the height level unchanged from the plan.

constexpr int kElevationFaceRows = 2500;
constexpr int kElevationFaceSurfaces = 400;
constexpr int kElevationFaceVertices = 10;
// Segment classes of a face.
constexpr int16_t kClassDeleted = 0;
constexpr int16_t kClassRoofLine = 1;
constexpr int16_t kClassRidgeEnd = 2;
constexpr int16_t kClassHipEnd = 3;
constexpr int16_t kClassFitting = 10;
constexpr int16_t kClassBaseLine = 100;
constexpr int16_t kClassUpright = 101;
constexpr int16_t kClassWallBand = 102;
// A plane not computed yet.
constexpr double kPlaneNotComputed = -30000;

// The most corners a face outline of the hidden-line pass has.
constexpr int kMostVertices = 9;
// The rows of the work lists of the wall pass: the edge points and the base-line segments.
constexpr int kEdgePointRows = 100;
constexpr int kBaseSegmentRows = 200;
// Height levels of one module of height.
constexpr double kLevelsPerModule = 960;
// The plan's codes the generator tells apart: the porch edge element, the part of a registered
// outline that a neighbour draws, and the rooms that never hide a wall (porch and veranda).
constexpr int16_t kPorchEdge = 19;
constexpr int16_t kOutlinePart = 44;
constexpr int16_t kRoomPorch = 6;
constexpr int16_t kRoomVeranda = 18;
// The floors counted where the plan gives none.
constexpr int16_t kDefaultFloorCount = 3;
// How a plan line runs.
enum LineDirection { kUpright = 1, kAcross = 2, kSlanted = 3 };


// The work arrays of one face, created empty for every face.
struct FacePiece;

struct FaceWork {
  FaceWork();

  // Fields 1-6 of segment row r from a piece, rounded; the piece's own ends are kept beside.
  void StoreEnds(int r, const FacePiece& piece);
  // The ends of row r to cut it by: those of the piece last stored there, unrounded, while the
  // row still holds their rounding; else the row's own. A piece cut again is cut on its
  // segment's line, not on the line through its rounded ends, so that the pieces of a segment
  // come out the same whatever the order of the surfaces in front of it.
  FacePiece Ends(int r) const;

  // (field 1-7, row 1-2500): x1, depth1, height1, x2, depth2, height2, class (0 deleted).
  common::VbArray<int16_t> Segments;
  // The unrounded ends of the pieces stored by StoreEnds (x1, depth1, height1, x2, depth2,
  // height2), a row each.
  std::vector<std::array<double, 6>> PieceEnds;
  std::vector<char> HasPieceEnds;
  int16_t SegmentCount = 1;
  // (coordinate 1 x, 2 depth, 3 height; surface 1-400; vertex 1-10).
  common::VbArray<int16_t> Outlines;
  // (1, p) vertex count (0 none or dropped), (2, p) p, (3, p) nearest depth; p 1-400.
  common::VbArray<int16_t> Info;
  int16_t SurfaceCount = 1;
  // The plane A x + B depth + C height = D of each surface, exact.
  std::array<double, kElevationFaceSurfaces + 1> A{}, B{}, C{}, D{};
  // Bounding boxes.
  std::array<int16_t, kElevationFaceSurfaces + 1> MinX{}, MaxX{}, MinDepth{}, MaxDepth{}, MinHeight{},
      MaxHeight{};

  int16_t LoadedRoofEnd = 1;
  int16_t DroppedRoofRows = 1;
  int16_t TopLevel = -2970;
};

// A point of a face in numbers.
struct FacePoint {
  double x = 0, depth = 0, height = 0;
};
struct FacePiece {
  FacePoint start, end;
};

struct PlanProgram;

// One run of the generation: the values its steps share, and the steps. A fresh FaceWork is
// made for each face; the clip tolerance is the one value carried from face to face.
class ElevationGenerator {
 public:
  explicit ElevationGenerator(PlanProgram& program);

  // Steps 1 to 4 for every face, then the borrowed tables freed and the top margin; the
  // question and the hand-over are GenerateElevations' own.
  void BuildFaces();
  // One face: load, planes, walls, hidden lines, assembly.
  void BuildFace(int face);
  void LoadRoofRows();
  void LoadSurfaces();
  void ReleaseBorrowedTables();
  void ApplyTopMargin();

  // Surfaces, planes and bounds.
  void DrawSurfacePlanes(int first);
  void RemoveFaceTileLines(int roofFace);
  // Plane and bounds of SurfaceIndex with n vertices (n is lowered to 9 when larger).
  void SurfacePlaneAndBounds(int n);
  // 1 when (px, pd) lies inside or on the outline of surface q seen from above.
  int16_t PointInSurface(int16_t px, int16_t pd, int q) const;
  // Appends WorkQuad as a four-vertex surface.
  void AddSurface();
  // The surfaces the wall pass appended, in the order of their values (nearest first), however
  // the plan listed the elements they stand for.
  void OrderWallPassSurfaces();

  // The hidden-line pass and the clip of SegmentIndex by SurfaceIndex.
  void HideSegments();
  void TestSegmentDepth();
  void ClipByOutline();
  // The crossings found (CrossX, CrossH) put in order along the segment from (x1, h1) into
  // OrderedX, OrderedH: near twins (a thin spike, a touch) only at the ends of the order, and
  // only when the segment leaves the outline at its end 2 (eIn 0). The count kept, or -1 where
  // the last place of the order stayed empty.
  int OrderCrossingsAlongSegment(double x1, double h1, bool acrossX, int16_t eIn);
  int16_t PointInSurfaceView(double px, double ph) const;
  void AddCollinearEdgeEnds(double ex1, double eh1, double ex2, double eh2);
  void AddCrossing(double x, double h);

  // Marks at the ends of ridge-end lines and hip-end marks.
  void AddRoofEndMarks();
  void AppendWorkSegment();

  // The visible segments of the face into Entities2D.
  void AssembleFace();

  // The wall pass and its builders.
  void BuildWalls();
  // The face coordinates of a plan segment of element kind k (a column becomes its first end),
  // x1 <= x2 after it.
  void ToFaceFrame(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int k) const;
  // Storey levels of floor FloorIndex.
  void SetFloorLevels();
  // A room's front edge in the face's frame, worked out at its first use on a floor: every
  // wall of the floor meets the same rooms.
  struct RoomSpan {
    bool known = false, counts = false;
    double x1 = 0, d1 = 0, x2 = 0, d2 = 0;
  };
  // Whether the element stands behind a room of the floor seen from the face (the room's front
  // edge nearer than the element's face segment); every such room in `fronts` when asked.
  bool BehindARoom(std::vector<RoomSpan>* fronts = nullptr) const;
  // An element behind rooms shows nothing of itself below the rooms' walls in front; where it
  // stands higher (a wing's court wall under a higher roof behind a lower wing), its corners show
  // above them, from their tops down to the top of the highest wall in front, the roofs in front
  // hiding the rest.
  void DrawCornersAboveRoomInFront(const std::vector<RoomSpan>& fronts);
  // Whether the element's end (x, y) (plan) is an L corner of the floor's walls: every wall or
  // fitting turning away there ends there, none runs on across it.
  bool EndsAtACorner(int16_t x, int16_t y) const;
  // The rooms in front of the element whose corners are drawn above them; empty otherwise.
  std::vector<RoomSpan> RoomsInFront;
  mutable std::vector<RoomSpan> RoomSpans;
  bool RoomSpansKept = false;  // only while the wall pass runs: the rooms stay as they are
  RoomSpan RoomSpanOf(int r) const;
  // The rooms of floor FloorIndex that count as the house's: judged once a floor while the wall
  // pass runs, afresh at every call otherwise.
  const common::HouseRooms& HouseRoomsOfFloor() const;
  mutable std::optional<common::HouseRooms> FloorHouseRooms;
  void StoreFrontWall(int16_t kindWord);

  // Wall surfaces under the roof.
  void BuildWallSurfaces();
  void RoofLevelAbove();
  // Whether the floor above stands on floor element `row`'s line just inside its face end
  // (x, depth), toward its other end (ox, odepth): a wall or fitting of that floor in line with
  // it passes over there. The wall then runs up to the storey's top, whatever lower roof meets it.
  bool FloorAboveStandsOn(int row, int16_t x, int16_t depth, int16_t ox, int16_t odepth) const;
  // Whether the floor above stands on floor element `row`'s line at face point (px, pd).
  bool FloorAboveStandsAt(int row, double px, double pd) const;
  // The roof surface a wall's top runs under at face point (x, depth) of a wall, (acrossX,
  // acrossDepth) a short step square to it: of the roofs over the point within a module of
  // height of the storey's top, the lowest of those lying over the wall on both sides of it (a
  // wing's roof running in under the main eaves tops the wing's wall, not the eaves over it);
  // where none does, the one nearest the storey's top; 0 for none (the wall then reaches the
  // storey's top). `overBoth`, when given, tells whether the roof lies over both sides. And the
  // top it gives there.
  int WallRoofAt(double x, double depth, double acrossX, double acrossDepth,
                 bool* overBoth = nullptr);
  double WallTopUnder(int roof, double x, double depth) const;
  // Where the outlines of the roof surfaces cross the face segment from (x1, d1) to (x2, d2),
  // strictly between its ends: along it, 0 at its first end and 1 at its second, unsorted.
  std::vector<double> RoofOutlineCrossings(double x1, double d1, double x2, double d2) const;
  // Whether front wall row k stands right under an edge of roof surface `roof`'s outline.
  bool WallUnderRoofEdge(int k, int roof) const;
  // The surfaces of front wall row k, its tops t1 and t2 at its ends: one, or one a stretch
  // where the wall steps down under a lower roof.
  void AddWallSurfaces(int k, float t1, float t2);

  // Element drawing: the entry, the dispatch by kind and the segment appender.
  void DrawFaceElement();
  void DrawElementByKind();
  void AddWideLevelSegment();
  void AddLevelSegment();
  void AddCaseRiser();
  void AddCaseSide();
  void AddPlumbSegment();
  void AddFaceSegment();
  void AddSegmentAsIs();
  // The request's depths put on the element's line when it is slanted in plan.
  void PlaceRequestDepths();
  void StoreFaceSegment();

  // Corner and edge lines. A ceiling is the highest a line's top may stand (a height level:
  // the line's top is the larger of it and the roof over the line).
  static constexpr double kNoCeiling = -std::numeric_limits<double>::infinity();
  // A wall or fitting turning away at an end of the element: its end there, then its other end
  // (plan x, y).
  using Turn = std::array<int16_t, 4>;
  void DrawCornerLines();
  // The plumb line at the element's end (x, y), if the end is a corner: `runsOn` whether one in
  // line carries the wall on past it, `turns` the walls and fittings turning away there.
  void AddCornerLineAtEnd(int16_t x, int16_t y, bool runsOn, const std::vector<Turn>& turns);
  void AddCornerLine(float x, float y, double ceiling);
  // The house's corner above a 腰壁 counter ending at its end (x, y) (plan): where nothing in line
  // runs on and the walls turning away there stand behind it, from the counter's top up.
  void AddCornerAboveCounter(int16_t x, int16_t y, bool runsOn, const std::vector<Turn>& turns);
  // A plumb line from its top (the roof over it, or `ceiling` where that is higher) down to
  // ReqY2, kept for StoreEdgeLines; ReqY1 left at its top.
  void AddEdgeLine(double ceiling = kNoCeiling);
  // The floor's plumb lines stored, one line a place.
  void StoreEdgeLines();
  struct PendingEdgeLine {
    float placeX = 0, placeDepth = 0;  // where it stands, as asked
    double top = 0;
    float foot = 0;
    float x1 = 0, depth1 = 0, x2 = 0, depth2 = 0;  // its ends, the depths on its element's line
    int16_t cls = 0;
  };
  std::vector<PendingEdgeLine> PendingEdgeLines;
  // Where a plumb line at face point (x, depth) starts: the roof over it nearest the storey's
  // top, or the storey's top where no roof lies near it.
  double RoofTopAt(int16_t x, int16_t depth);
  // Where the top of the floor's outer walls steps from one roof over them to another along
  // the line of a wall, the house under the higher roof rises on above the lower one (the main
  // block's gable wall running on flush into a one-floor wing's wall under the wing's lower
  // roof): its outside turns there, and a plumb line stands from the lower roof up to the higher.
  // Where the floor above stands on the wall beside the step, the wall runs on flat into the
  // wall above, whose own corner stands where it turns.
  void DrawTopSteps();
  // Whether an edge of roof surface `roof`'s outline through face point (x, depth) is the
  // roof's top: level, at the height of its highest corner.
  bool TopEdgeThrough(int roof, double x, double depth) const;

  // Columns, hanging walls, waist walls and porch bands.
  void DrawFaceColumn(int16_t halfWidth);
  void DrawSizedColumn();
  void DrawHangingWall();
  void DrawWaistWall();
  void DrawPorchBand();

  // The base line of the ground floor.
  void RecordBaseSegment();
  void DrawBaseLine();

  // Fittings and bay windows.
  void DrawOpening();
  void DrawBayWindows();
  // The bay element that lends its fitting and head heights to the bay element of FrontWalls
  // row `row`: the nearest one along the bay's elements touching end to end that has both; 0
  // for none.
  int BayHeightLender(int row) const;
  // The frame of a bay element while BayPass is 1; false when the element's drawing ends there.
  bool DrawBayFrame();
  // The opening's pattern, sizes and heights from fields 6-8; the request set for class 10.
  void OpeningHeights();
  // The four sides of DrawLeft..DrawRight x OpeningTop..OpeningBottom.
  void AddRectangle();
  // One line of a fitting, with the element's depths, class 10.
  void AddOpeningLine(double x1, double y1, double x2, double y2);
  void DrawSingleDoor();
  void DrawDoubleDoor();
  void AddPanelColumn(double xa, double xb, int panels, int panelHeight);
  void AddShutterSlats();
  // Sliding doors and windows.
  void DrawSlidingFitting();
  void DrawSashes();
  void DrawShutterPocket();
  // Whether the pocket of the sash in hand stands on the left of it on this face: beside the end
  // where the plan puts the box (common::FindShutterBoxPlace, as the plan, the detailed plan and
  // the underlay draw it), as the face shows that end. The face number and the pattern alone
  // tell it only for a sash seen from the side its box's side flag names, and put the pocket of
  // a sash on a wall cut across a corner at the wrong end in one of the two faces that see it.
  bool PocketOnLeft() const;
  // Registered outlines of the fitting shape library.
  void DrawRegisteredOutline();
  void DrawJoinedOutline();
  void JoinOutlineParts(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) const;

  PlanProgram& P;
  FaceWork F;

  int16_t FaceNumber = 1;
  int16_t OutlineLimit = 1;
  int16_t RoofFaceCount = 0;
  int16_t FirstTileRow = 1;
  int16_t RoofSearchEnd = 1;
  int16_t FloorTotal = 3;
  int16_t SegmentIndex = 1;
  int16_t SurfaceIndex = 1;
  double ClipTolerance = 0;
  int16_t ClipResult = 0;
  int16_t PieceCount = 0;
  // The part of a segment in front of the plane it pierces.
  int16_t FrontPartFlag = 0;
  FacePiece FrontPart;
  // The segment's line a x + b h = c in the face.
  double LineA = 0, LineB = 0, LineC = 0;
  std::array<FacePiece, 11> VisiblePieces{};
  // Crossings of the segment with the outline, x and height; 25 entries, in order or not.
  int CrossingCount = 0;
  std::array<double, 26> CrossX{}, CrossH{};
  std::array<double, 26> OrderedX{}, OrderedH{};
  // Handed to AppendWorkSegment and AddSurface.
  FacePiece WorkSegment;
  int16_t WorkClass = 0;
  std::array<FacePoint, 4> WorkQuad{};

  // The floor under work in the wall pass and its levels; FloorLineRounded is FloorLine
  // rounded for the builders.
  int16_t FloorIndex = 1;
  double FloorTop = 0, FloorBottom = 0, FloorLine = 0;
  int16_t FloorLineRounded = 0;
  // (field 1-7, row 1-99): x1, depth1, x2, depth2, element row (0 dropped or joined), top at
  // end 1, top at end 2. Per floor.
  common::VbArray<int16_t> FrontWalls;
  int16_t FrontWallCount = 1;
  // (field 1 x, 2 depth, 3 in use, 4 top; row 1-99): the plumb lines of the floor. Per floor.
  common::VbArray<int16_t> EdgePoints;
  int16_t EdgePointCount = 1;
  // (field 1 x1, 2 depth1, 3 x2, 4 depth2, 5 level (0 joined); row 1-199). Per face.
  common::VbArray<int16_t> BaseSegments;
  int16_t BaseSegmentCount = 1;

  // The element under work: its row and fields 5-8, and its face segment (a column a point).
  int16_t ElementRow = 0;
  int16_t ElementKindWord = 0, ElementCode = 0, ElementHeight = 0, ElementHead = 0;
  int16_t ElementX1 = 0, ElementD1 = 0, ElementX2 = 0, ElementD2 = 0;
  // Drawing state of the element.
  double DrawLeft = 0, DrawRight = 0;
  int16_t SpanX = 0, SpanDepth = 0;
  double SpanLength = 0;
  int16_t BayPass = 0;
  // HeightLevel of the top of the opening being drawn.
  double OpeningTop = 0;
  // The opening of a fitting: its bottom, the width of the box drawn, field 6 Mod 100, the
  // fitting height and the head height + 120, both in mm.
  double OpeningBottom = 0;
  double OpeningWidth = 0;
  int16_t PatternNumber = 0;
  int16_t FittingHeightMm = 0, HeadClearanceMm = 0;
  // The segment request of the appender, single precision; y are height levels.
  float ReqX1 = 0, ReqY1 = 0, ReqX2 = 0, ReqY2 = 0, ReqDepth1 = 0, ReqDepth2 = 0;
  int16_t ReqClass = 0;

  // The roof-level search: 1 looks up the start point only.
  int16_t RoofLevelMode = 2;
  int16_t LevelStartX = 0, LevelStartDepth = 0, LevelEndX = 0, LevelEndDepth = 0;
  double StartLevel = 0, EndLevel = 0;
  int16_t StartCount = 0, EndCount = 0;
};

}  // namespace plan
