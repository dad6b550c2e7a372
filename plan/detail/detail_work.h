#pragma once
// What a new detailed plan is made in: the three work files in the program folder and the
// working values the generation's steps share. DetailStart holds one for the generation and the
// build; the generation leaves the symbol and line files open for the build, as the build
// appends the bay-window lines after the generation's rows.
//
// Work files (rows of 16-bit integers in print form, " 1 , 1200 ,-40 , 1500 , 900 , 1 " and
// CR LF; read back as comma-separated fields):
//   "DMH.KIG"  the plan's own lines, texts and figures taken over (floor, x1, y1, x2, y2, kind)
//   "DMH.HXS"  every other detail line, then the bay-window lines (the same six fields)
//   "DMH.DMD"  the bay-window elements: floor and PlanElement fields 1-8
// They are scratch files (created, appended, deleted within one start), not stored drawings.

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "common/vb/guarded.h"
#include "common/vb/vb_array.h"
#include "platform/text_file.h"

namespace plan {

struct PlanProgram;

namespace detail {

inline constexpr const char* kSymbolWorkFile = "DMH.KIG";
inline constexpr const char* kLineWorkFile = "DMH.HXS";
inline constexpr const char* kBayWindowWorkFile = "DMH.DMD";

// A row as the work files hold it: each integer with a blank (or its minus sign) before and a
// blank after it, separated by ",".
QString WorkFileRow(std::initializer_list<int16_t> fields);

struct DetailWork {
  explicit DetailWork(const QString& programFolder) : folder(programFolder) {}

  QString Path(const char* name) const { return folder + QString::fromLatin1(name); }
  // Every work file closed and removed (a generation or build that was left).
  void Discard();
  // Writes one row as a file statement of the procedure running (retry, skip or leave).
  void Write(platform::TextFile& file, const QString& row);

  // The guard of the procedure running, for its file statements.
  common::Guard* guard = nullptr;

  QString folder;
  platform::TextFile symbols;     // file 1 of the generation: "DMH.KIG"
  platform::TextFile lines;       // file 2: "DMH.HXS"
  platform::TextFile bayWindows;  // file 3: "DMH.DMD"

  // ---- the generation's working values ----
  float pi = 3.14159f;
  float m = 0;    // canvas units per mm
  float H = 0;    // half the wall thickness in canvas units
  float m20 = 0;  // 20 x m
  int16_t symbolAnswer = 0;  // 1: the plan's own lines are taken over
  int16_t symbolPass = 0;    // 1 while they are copied: rows go to "DMH.KIG"
  // The current output item (tenths of a canvas unit).
  int16_t SegX1 = 0, SegY1 = 0, SegX2 = 0, SegY2 = 0, SegKind = 0;
  // The plan's elements as the generation works on them: a copy, so that the plan tables stay
  // as loaded (fields 6, 7 and 9 and waist-wall reversals go here).
  common::VbArray<int16_t> elements;
};

// The output steps: each draws the current item on the sheet of CurrentFloor and writes it as
// a row (EmitDetailRow alone writes without drawing). Beyond 5000 rows of a floor nothing is
// written and the count stays; lines of kinds 1-3 are written from their left (upper) end.
void EmitDetailRow(PlanProgram& P, DetailWork& w);
void EmitSolidLine(PlanProgram& P, DetailWork& w);
void EmitDottedLine(PlanProgram& P, DetailWork& w);
void EmitDashDotLine(PlanProgram& P, DetailWork& w);
void EmitRectangle(PlanProgram& P, DetailWork& w);
void EmitArc(PlanProgram& P, DetailWork& w);

// The stages of a floor that turn its walls, openings, columns and rooms into detail lines.
void ClassifyWallSides(PlanProgram& P, DetailWork& w);
void PrepareOpenings(PlanProgram& P, DetailWork& w);
void DetailWallFaces(PlanProgram& P, DetailWork& w);
void DetailColumnCasings(PlanProgram& P, DetailWork& w);
// The room marks' steps for room `room` of CurrentFloor.
void EmitFourPointRoomOutline(PlanProgram& P, DetailWork& w, int room);
void EmitRoomCross(PlanProgram& P, DetailWork& w, int room, float inset);
void EmitTatamiLayout(PlanProgram& P, DetailWork& w, int room, float inset);
// The build's bay-window pass over its element table; closes "DMH.HXS".
void BuildBayWindowDetails(PlanProgram& P, DetailWork& w, const common::VbArray<int16_t>& bay,
                           const int16_t (&bayCount)[6]);

}  // namespace detail
}  // namespace plan
