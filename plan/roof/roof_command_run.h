#pragma once
// The inside of one roof command: the values every roof tool shares, computed afresh from the
// palette on each call, and the tools and passes that work on them. Only the roof plan's own
// files use this header; the rest of the program calls RoofCommand.

#include <cstdint>

#include "plan/roof/roof_values.h"

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

class RoofCommandRun {
 public:
  RoofCommandRun(PlanProgram& P, platform::Surface& canvas, const RoofSettings& settings);
  // The whole command: settings, floor, points, the tool, then the tidy-up it asked for.
  void Run();

  // A full table or a refused face ends the command at once, from however deep it is raised.
  struct EndCommand {};

  // ---- the one-click tools (roof_content.cpp, roof_delete.cpp) ----
  void ShowRoofLineContent();
  void DeleteRoofAtPoint();

  // ---- the tidy-up after the tool (roof_reclassify.cpp, roof_delete.cpp) ----
  void ReclassifyRoofLines();
  void RenumberRoofFaces();
  void CompactRoofTables();

 private:
  // ---- the command frame (roof_command.cpp) ----
  void ComputeSettings(const RoofSettings& s);
  void ChooseFloorOfTallBuilding();
  void TakePoints();
  void RunTool();
  void AddSnapSegment(int16_t ax, int16_t ay, int16_t bx, int16_t by);
  void EavesRangeDisplay();
  void EavesLineDisplay();
  void DraftLine();
  void DrawOutline();
  // Beep and the capacity message; the caller then ends the command.
  void RefuseFull();

  // The steps of the reclassification.
  void LoadAdjoinEnds(int n);
  void FindAdjoiningLines(int n);
  // The roof lines' ends, faces and storeys as the ridge check reads them, copied once a pass.
  struct FaceLines;
  void RecheckRidge(int n, const FaceLines& lines);
  void DecideHipOrValley(int n);

  // ---- one roof face (roof_face.cpp) ----
  void GenerateRoofFace();
  // Conditions the clicked outline into the corners of ScratchPoints; returns their number,
  // the closing copy of corner 1 included.
  int ConditionOutline();
  int16_t SnappedTenths(float canvasX, float canvasY, int16_t& y);
  // The first edge under the pick point, or 0.
  int PickReferenceEdge(int n);
  void ClassifyEdges(int n, int r);
  struct Offset {
    int16_t d = 0, fx = 0, fy = 0;
    float rise = 0;
  };
  Offset ReferenceOffset(double px, double py) const;
  int16_t ProbeKind(int16_t ax, int16_t ay, int16_t bx, int16_t by, int16_t db) const;
  void StoreFaceLines(int n);

  // ---- tile lines (tile_lines.cpp) ----
  void GenerateTileLines();
  void ClipTileLine(int16_t px, int16_t py, int16_t qx, int16_t qy);

  // ---- the roof line store (roof_line_store.cpp) ----
  void StoreRoofLine(int16_t x1, int16_t y1, int16_t h1, int16_t x2, int16_t y2, int16_t h2,
                     int16_t kind);

  PlanProgram& P;
  platform::Surface& canvas_;

  // The values of the command, in the order they are computed.
  int16_t HalfModuleMm = 0;
  int16_t EavesHeightMm = 0;
  int16_t EavesLevel = 0;
  float Slope = 0;
  int16_t OverhangMm = 0;
  float OverhangTenths = 0;
  int16_t RidgeHeightMm = 0;
  int16_t TileDirection = 0;
  int16_t RoofFaceDeleted = 0;
  int16_t RoofLinesAdded = 0;
  int16_t SnapPointIndex = 1;
  int16_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // the clicked points, tenths
  int16_t ReferenceKind = 0;                   // 0 eaves, 1 ridge, 2 flat roof
  float ReferenceLevel = 0;

  // The work values of one face, read by the tile lines as well.
  int Corners = 0;                             // n, corner n repeating corner 1
  int16_t rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;  // the reference line
  int16_t Dmax = 0, Dmin = 0, Depth = 0;
  float F1 = 0, F2 = 0;
  int16_t FaceSign = 1;
  // Lines and tile lines of the face stored so far: a face cut short by a full table still
  // takes its number.
  int FaceItemsStored = 0;

  // The line being decided by the reclassification and what adjoins its ends; kept from line
  // to line, cleared only where a step says so.
  struct Adjoining {
    int16_t x1 = 0, y1 = 0, s1 = 0, x2 = 0, y2 = 0, s2 = 0, face = 0;
    int16_t found1 = 0, found2 = 0;  // 0 none, 1 by the neighbour's end 1, 2 by its end 2
    int first1 = 0, second1 = 0;     // the last neighbour at end 1 by its end 1 / end 2
    int16_t kind1 = 0, far1 = 0;     // kind and far height of the end-1 neighbour
    int16_t kind2 = 0, far2 = 0;     // the same at end 2
  } Adj;
};

}  // namespace plan
