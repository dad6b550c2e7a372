#pragma once
// The set-up of a new elevation, step by step: one object a run, whose members are the values
// the steps share and whose operations are the steps. PrepareNewElevation opens the window,
// loads the plan and roof plan and runs it; tests run the steps on tables made in code.
//
// Coordinates of the roof passes are single precision, lengths and angles double; every value
// stored in a table is rounded half to even into 16 bits (a value outside them is run-time
// error 6). Entries beyond a full table are dropped without a message.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "common/plan_geometry/house_rooms.h"
#include "common/plan_geometry/roof_top_edge.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "common/vb/vb_array.h"

namespace plan {

struct PlanProgram;
struct ElevationWork;

// The angle of the direction (ux, uy) in [0, 6.28318), with pi taken as 3.14159; (0, 0)
// gives 4.712385.
double DirectionAngle(double ux, double uy);

struct Point3 {
  float x = 0, y = 0, z = 0;
};

// SlopeOffset's answer: an offset of length t perpendicular to a line in its vertical plane,
// and the plumb shift of the same perpendicular distance.
struct SlopeShift {
  double ox, oy, oz, plumb;
};
// For a line of differences (dx, dy, dz).
SlopeShift SlopeOffset(double t, double dx, double dy, double dz);

class ElevationSetup {
 public:
  explicit ElevationSetup(PlanProgram& program);

  // Steps 3 to 16 on the tables as the load left them: settings, the refusal of a roof plan
  // with fewer than four lines (message, DrawingCode 0, tables untouched), the ridge-tile
  // question, outlines, roof passes, the walls in pieces up to their openings, exterior
  // elements, porch and veranda edges, hand-over. DrawingCode 1 when it ran to its end.
  void Run();

  // The steps, in their order.
  bool RefuseWithoutRoof();
  void AskRidgeTiles();
  void CountLevelTileLines();
  void BuildRoofFaceOutlines();
  void CollectRoofSegments();
  void TakeWallsInPieces();
  void ClearInteriorElements();
  void AppendPorchAndVerandaEdges();
  void HandOver();

  // The probe test of one element (kind = field 5 Mod 100): sets ProbeInside1 / 2.
  void FilterExteriorElement(int floor, int element, int kind);
  // Sets ProbeInside1 / 2 for the probes that lie in a room of the floor that counts beside an
  // element of kind word `word` (common::HouseRooms::CountsBeside).
  void FindRoomsAtProbes(int floor, int16_t word, double p1x, double p1y, double p2x,
                         double p2y);
  // The rooms of the floor that count as the house's, judged once a set-up from the plan as it
  // stands at the first probe.
  const common::HouseRooms& HouseRoomsOf(int floor);
  bool ProbeInTriangleRoom(int floor, int room, double px, double py) const;
  void StoreRoomEdgeElement(int floor, float x1, float y1, float x2, float y2, int16_t kind);

  // The roof passes' appenders and details, on the current line (A, B), the work segment
  // (S1, S2, C) and the work quad V.
  void AppendSegment();
  void AppendFullSegment();
  // The work quad V as the next polygon; the gable triangle stores V[0..2].
  void AppendPolygon(int vertices = 4);
  void AddRoofLineDetails(int line);
  void AddEavesDetails();
  void AddHipDetails();
  void AddRidgeDetails();
  void AddVergeDetails(int line);
  void AddGablePolygon(int line, Point3 a0, Point3 b0);
  // The first line of face p other than `line` with an end within 29 of the point: its kind,
  // far end and (when asked) its row.
  bool FindTouchingLine(int16_t x, int16_t y, int16_t z, int p, int line, int& kind,
                        Point3& far, int* index = nullptr) const;
  // Shifts P1-P2 by o towards the inside of outline p when both are consecutive vertices.
  void OffsetIntoFace(float& p1x, float& p1y, float& p2x, float& p2y, double o, int p) const;
  // Each roof face's top edge standing free (a shed's high side), worked out on the roof plan
  // before its lines are taken: the walls under its overhang stretch by stretch and how far in
  // each stands, and where a wall stands in under it (not right under it), the line where the
  // wall meets the soffit of the overhang, 50 under the roof's plane over the wall, and the
  // soffit from the edge back to it; and the tops of the walls standing across from one
  // stretch's wall to the next's (a porch's side wall), on the same soffit.
  struct TopEdge {
    int line = 0;
    bool overWall = false;
    common::WallsUnderRoofLine walls;
    float ax = 0, ay = 0, bx = 0, by = 0;  // the edge's ends in plan
    struct Soffit {
      Point3 edgeA{}, edgeB{}, wallA{}, wallB{};
    };
    std::vector<Soffit> soffits;
    std::vector<std::array<Point3, 2>> sideWallTops;
    // How far in from the edge the wall under it stands where plan point (x, y), an end of the
    // edge, meets it.
    double WallDistanceAt(double x, double y) const;
  };
  std::vector<TopEdge> FreeTopEdges() const;
  void AddTopEdgeSoffit(const TopEdge& soffit);
  // The free top edges of the roof while its lines are taken.
  std::vector<TopEdge> TopEdges;

  PlanProgram& P;
  ElevationWork& W;

  int16_t FloorCount = 3;
  int16_t NoRidgeTiles = 0;
  int16_t ManyLevelTileLines = 0;
  std::array<int16_t, 601> FaceOfRoofLine{};
  std::array<int16_t, 601> KindOfRoofLine{};
  int16_t RoofFaceCount = 0;
  int16_t FaceLimit = 1;
  int16_t NextPolygon = 1;
  int16_t FirstTileRow = 1;
  int16_t ProbeInside1 = 0;
  int16_t ProbeInside2 = 0;
  std::map<int, common::HouseRooms> FloorHouseRooms;
  // The copy of the plan the walls are taken in pieces in, from that step on.
  std::optional<common::ViewPlanCopy> PlanCopy;

  // RoofSegmentBuffer (field 1-7, index 0-1500) and its next free index.
  common::VbArray<int16_t> Buffer;
  int RoofSegmentCount = 1;

  Point3 A, B;
  Point3 S1, S2;
  float C = 1;
  std::array<Point3, 4> V{};
  // The current line's differences as loaded.
  double dx = 0, dy = 0, dz = 0, Lp = 0, L3 = 0;
};

}  // namespace plan
