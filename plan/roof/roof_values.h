#pragma once
// The roof plan's own codes and values: its tools, the height levels its tables keep, the
// roof-face number, the capacities, and the work tables the mode keeps from one command to the
// next (the outline being generated and the eaves snap points). The line kinds are the plan
// tables' RoofLineKind (common/files/plan_tables.h).

#include <QString>
#include <cstdint>

#include "common/vb/vb_array.h"

namespace plan {

// CurrentTool in the roof plan (DrawingMode 4).
enum RoofTool : int16_t {
  kEavesRangeDisplay = 0,      // 軒出範囲表示: two diagonal points
  kEavesLineDisplay = 1,       // 軒出線表示: two points
  kDraftLineTool = 2,          // 下書線: two points
  kRoofEavesReference = 3,     // 屋根入力 軒基準: outline, then the eaves line
  kRoofRidgeReference = 4,     // 屋根入力 棟基準: outline, then the ridge line
  kRoofEavesTipReference = 5,  // 屋根入力 軒先基準: outline, then the eaves line
  kFlatRoofTool = 6,           // 屋根入力 陸屋根: outline only
  kRoofContentTool = 7,        // 内容表示: one click
  kRoofDeleteTool = 8,         // 屋根削除: one click
};

// The roof tables' capacities: roof lines 1..500, tile lines 1..1499 (the last slot of the
// 1500 is never filled); a sloped face is refused when it would take the roof lines past 300
// or when 100 faces exist.
constexpr int kRoofLineLimit = 500;
constexpr int kRoofTileLineLimit = 1499;
constexpr int kRoofLineFaceLimit = 300;
constexpr int kRoofFaceLimit = 100;
constexpr int kRoofTileLineItems = 1500;

// The capacity message of the roof plan and its title.
inline const QString kRoofFullMessage =
    QStringLiteral("データの最大容量に達しましたので、一度保存して終って下さい｡");
inline const QString kRoofModeTitle = QStringLiteral("屋根伏図入力");

// A height of mm above ground as the roof tables keep it: the y of an elevation picture in
// tenths, ground at 6150, a smaller level higher; made whole (error 6 outside 16 bits).
int16_t HeightLevel(double heightMm, int16_t moduleMm);
// A level back to mm above ground, made whole.
int16_t HeightAboveGround(double level, int16_t moduleMm);
// The overhang as the eaves displays reach it, in tenths rounded to a multiple of 40.
float OverhangTenthsOf(int16_t overhangMm, int16_t halfModuleMm);

// Field 7 of a roof line: kind + 100 x the roof-face number.
inline int16_t RoofFaceOf(int16_t field7) { return static_cast<int16_t>(field7 / 100); }
inline int16_t RoofKindOf(int16_t field7) { return static_cast<int16_t>(field7 % 100); }

// Number of eaves snap points.
constexpr int kSnapPoints = 50;
// x and y of an empty snap point.
constexpr int16_t kNoSnapPoint = -20000;
// Corners the outline table holds.
constexpr int kOutlineCorners = 100;

// The roof mode's work tables, held by the program.
struct RoofWork {
  RoofWork() { Reset(); }
  // Both tables shaped anew: the outline all 0, every snap point empty.
  void Reset() {
    ScratchPoints.ReDim(1, 4, 1, kOutlineCorners);
    SnapPoints.ReDim(1, 2, 1, kSnapPoints);
    for (int k = 1; k <= kSnapPoints; ++k) SnapPoints(1, k) = SnapPoints(2, k) = kNoSnapPoint;
  }

  // The outline of the face being generated, one column a corner (single precision):
  // (1, i) x and (2, i) y in whole tenths, (3, i) the corner's rise and then its level,
  // (4, i) the RoofLineKind of the edge from corner i to corner i + 1.
  common::VbArray<float> ScratchPoints;  // (1-4, 1-100)
  // The eaves snap points: (1, k) x, (2, k) y in tenths; kNoSnapPoint in both when empty.
  common::VbArray<int16_t> SnapPoints;  // (1-2, 1-50)
};

// What a roof command reads of the palette: the four texts as typed and the two lists'
// indexes.
struct RoofSettings {
  QString GirderText;          // Text1(0): girder or eaves-tip height above the foundation top, mm
  QString OverhangText;        // Text1(1): overhang, mm
  QString PitchText;           // Text1(2): pitch in 寸
  QString RidgeText;           // Text1(3): ridge height above the foundation top, mm
  int16_t TileDirection = 0;   // Combo1: 0 垂直 (away from the reference line), 1 水平
  int16_t ReferenceIndex = 0;  // Combo2: 0 軒基準, 1 棟基準, 2 軒先基準, 3 陸屋根
};

}  // namespace plan
