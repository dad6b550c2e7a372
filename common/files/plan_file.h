#pragma once
// The plan file (.M1) and the roof-plan file (.M2) of a project: RalvikPlan writes both,
// both programs read them. Records of 14 slots of 9 integers (common/files/drawing_records.h);
// record 1 is the header, the body starts at record 2.
//
// .M1 body: element blocks of floors 1..n, then line blocks of floors 1..n, then room blocks
// of floors 1..n (n = floors written, at least 3). Header positions (16-bit integers from 0):
//   (k - 1) * 9 + (f - 1)  end of the block of kind k (1 elements, 2 lines, 3 rooms), floor
//                          f = 1..6 (0 for a floor not written; floor 6 always 0)
//   26 + f / 35 + f        floor area of floor f: whole m2 / thousandths 0..999
//   45, 46                 ModuleMm, 10
//   54..61, 63..65         BuildingSettings(1..8), (9..11)
//   (f + 7) * 9 + 0..3     content box of floor f: min x, max x, min y, max y
// Every other position is left as the file held it: the header is read back, set and written.
// A save left part-way leaves both files as they were (platform/record_file_rewrite.h).
//
// .M2 body: the RoofLines block (fields 1..9), then the RoofTileLines block. Header: 0 = 1,
// 1 / 2 = block ends, 3 = perspective zoom x 10, 4 = RoofCounts(1,1,3).

#include <QString>
#include <cstdint>
#include <functional>

#include "common/files/drawing_records.h"
#include "common/vb/guarded.h"
#include "common/files/plan_tables.h"

namespace common {

enum PlanBlockKind { kElementBlock = 1, kLineBlock = 2, kRoomBlock = 3 };
inline int PlanBlockEndPosition(int kind, int floor) { return (kind - 1) * 9 + (floor - 1); }
inline int PlanContentBoxPosition(int floor) { return (floor + 7) * 9; }
constexpr int kPlanModulePosition = 45;

QString PlanFilePath(const PlanTables& T);      // Folders(1) & ProjectName & ".M1"
QString RoofPlanFilePath(const PlanTables& T);  // ... ".M2"

// Live items, as the writers and the clean-up test them.
bool IsLiveElement(int16_t kindField);  // kind modulo 100 above 0
bool IsLiveLine(int16_t kindField);     // above 0
bool IsLiveRoom(int16_t codeField);     // not 0 (four-point outlines are negative)

// A floor area as the header holds it. The thousandths are rounded half to even; a fraction
// that rounds up to a whole square metre carries into the whole part (45.9996 -> 46, 0).
struct StoredFloorArea {
  int16_t whole;
  int16_t thousandths;
};
StoredFloorArea EncodeFloorArea(float area);
float DecodeFloorArea(int16_t whole, int16_t thousandths);

// The content box of one floor of the plan, over its elements only.
ContentBox PlanContentBox(const PlanTables& T, int floor);

// Writes ".M1" through a rewrite of the stored file: what the file held past the new body and
// in the header positions without data stays, and the stored file changes only when the whole
// file was written (platform/record_file_rewrite.h). BuildingSettings(9) below 3 is raised to
// 3 first; `tidy`, when given, then runs on floors 1..n before anything is measured or written
// (the plan clean-up). Fills the content boxes of the floors written and clears those of the
// others. Body first, header last.
void WritePlanFile(PlanTables& T, Guard& g, ContentBoxes& boxes,
                   const std::function<void(int floors)>& tidy = {});

// Puts the plan lines of the tables into the stored ".M1" and changes nothing else in it: a
// rewrite (platform/record_file_rewrite.h) in which the line block of every floor whose lines
// differ from the file's (its live items, as ReadPlanFile reads them) is written from the
// tables, and every other block is the file's records as they were, moved on where a line
// block before it grew or shrank; the header keeps every position but the ends of the blocks
// that moved. A floor past those the file holds that has lines gets blocks of its own (empty
// element and room blocks beside its lines) and the header names it. Nothing is written when
// no floor's lines differ, nor when there is no stored plan, or one whose block ends do not
// fit its records (false).
bool WritePlanLines(const PlanTables& T, Guard& g);

// Writes ".M2" the same way, from RoofLines, RoofTileLines and RoofCounts; position 3 holds
// perspectiveZoom x 10 rounded half to even.
void WriteRoofPlanFile(const PlanTables& T, float perspectiveZoom, Guard& g);

// Reads ".M1" into the plan tables: counts to 1 and areas to 0, then (when the file is there)
// module, building settings, areas, and the items of floors 1..BuildingSettings(9), packed, with
// text characters converted by JisToShiftJis. A file that holds more items than a table has
// room for is reported (31037) record by record; nothing is written outside a table.
// RalvikPlan takes BuildingSettings(10) from the module read; RalvikFrame keeps it as stored
// (`moduleIntoSettings` false).
void ReadPlanFile(PlanTables& T, Guard& g, bool moduleIntoSettings = true);

// Reads ".M2": RoofLines (1..500) and RoofTileLines (1..1500) re-shaped, counts and the
// perspective zoom from the header (zoom at least 0.5 at the end), items at their own positions.
void ReadRoofPlanFile(PlanTables& T, float& perspectiveZoom, Guard& g);

}  // namespace common
