#pragma once
// The sheet drawing files of a project: every drawing of RalvikPlan other than the plan and
// the roof plan. Records of 25 slots of 5 integers (common/files/drawing_records.h, one block rule
// with the plan files); record 1 is the header, the body starts at record 2. RalvikFrame does
// not read them, so they live with the plan program's store.
//
// 2D drawings (".M3" elevations, ".M4" development views, ".M9" layout plan, ".HS" detailed
// plan, ".RS" section detail): one block of Entities2D items per plane, planes 1..N (4, 5 for
// ".HS", 1 for ".RS"). Header positions (16-bit integers from 0):
//   0            1
//   1..4         end of the block of plane 1..4 (0 for a plane not written)
//   5, 6, 7      ViewSettings(1,1) canvas zoom, 0, ViewSettings(1,2) module
//   8            end of the block of plane 5 (".HS" only; 0 in files of the other kinds)
//   (p+1)*5+0..3 content box of plane p = 1..5: min x, max x, min y, max y
// The fifth floor of the detailed plan was once written without a place in the header; its end
// and box now sit in positions nothing else uses, and a file without them reads as before.
//
// Line pictures (".M5", ".M6", ".M7", ".M0"): one block of LineList rows; header 0 = number
// of body records, 5..8 = content box of the picture.
//
// Site plan (".M8"): LineCount \ 25 + 1 body records of LineList rows; header 0..14 = the site
// table Entities2D(1, c, r) at 5 (r - 1) + (c - 1) for rows 1..3, 15 = Entities2D(1, 1, 4).
//
// Every writer rewrites a copy of the file (platform/record_file_rewrite.h): the body, then the
// header read back, its positions set and written last, so positions that carry no data keep
// what the file held; the copy takes the stored file's place only when all of it was written.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "common/files/drawing_records.h"
#include "common/vb/guarded.h"

namespace plan {

struct PlanProgram;

// Capacity of LineList while a line picture is held.
constexpr int kLineListRows = 5000;
constexpr int kSheetPlane5EndPosition = 8;
inline int SheetBlockEndPosition(int plane) { return plane <= 4 ? plane : kSheetPlane5EndPosition; }
inline int SheetContentBoxPosition(int plane) { return (plane + 1) * 5; }

QString SheetFilePath(const PlanProgram& P, const char* extension);  // Folders(1) & ProjectName & ext
// Planes a 2D drawing file holds: 5 for ".HS", 1 for ".RS", 4 otherwise.
int SheetPlanes(const char* extension);

// Content box of plane p of Entities2D: items 1..EntityCount2D(p) - 1 of kinds 1..1000; text
// characters (11) and dimension figures (12) count their first point as both ends.
common::ContentBox SheetPlaneBox(const PlanProgram& P, int plane);
// The boxes of planes 1..SheetPlanes(extension), for the index and the header; the other
// planes' boxes become 0, 0, 0, 0.
void MeasureSheetExtents(const PlanProgram& P, const char* extension, common::ContentBoxes& boxes);
// Writes a 2D drawing file from Entities2D, EntityCount2D and ViewSettings(1,1), (1,2).
void WriteSheetFile(const PlanProgram& P, common::Guard& g, const char* extension,
                    const common::ContentBoxes& boxes);

// Content box of a line picture: rows 1..LineCount - 1 whose flag is exactly 1.
common::ContentBox LinePictureBox(const PlanProgram& P);
// Writes a line-picture file from LineList and LineCount; its box goes to plane 1 of `boxes`.
void WriteLinePictureFile(const PlanProgram& P, common::Guard& g, const char* extension,
                          common::ContentBoxes& boxes);

// Writes ".M8" from LineList, LineCount and the site table in Entities2D plane 1, then empties
// the plan counts of floors 1-5. Records past the new body that an earlier, longer save left
// are cleared: the site plan's reader takes every record to the end of the file.
void WriteSitePlanFile(PlanProgram& P, common::Guard& g);

// Reads a 2D drawing file into Entities2D as the load has shaped it: items at their own
// positions, text characters through JisToShiftJis, counts of planes 1-4 (and 5 for ".HS"),
// ViewSettings(1,1) and (1,2). Also empties the roof tables. True when a stored drawing was
// found.
bool ReadSheetFile(PlanProgram& P, common::Guard& g, const char* extension);

// Reads a line-picture file into LineList (re-shaped to 5000 rows) and sets LineCount past the
// last row taken; Entities2D goes back to its idle shape. True when a stored picture was found.
bool ReadLinePictureFile(PlanProgram& P, common::Guard& g, const char* extension);

// What the site plan's tables take of the rows of ".M8", by kind: sides (the boundary's
// vertices, which share their table with the closing copy), orientation marks, side lengths,
// division lines and the building's lines, circles and roof lines together; and rows in all,
// by their place in the body. The site plan never writes more.
constexpr int kSiteSideRows = 99;
constexpr int kSiteMarkRows = 10;
constexpr int kSiteLengthRows = 100;
constexpr int kSiteDivisionRows = 100;
constexpr int kSiteBuildingRows = 1100;
constexpr int kSiteRowPlaces = 5000;

// What ".M8" holds: the 16 header positions of the site table and the live rows of the body,
// in file order, from record 2 to the end of the file; with keepEmptySlots every slot of the
// body, so that slot j of record r + 1 is row (r - 1) * 25 + j.
struct SitePlanContent {
  std::array<int16_t, 16> header{};
  std::vector<std::array<int16_t, 5>> rows;
};
// False when the project has no site plan (missing or too short, as every drawing file). A file
// cut inside a record, with a row of a kind the site plan never writes or with more rows than
// its tables take is damaged (told and kept aside); its content is what it holds.
bool ReadSitePlanFile(const PlanProgram& P, common::Guard& g, SitePlanContent& content,
                      bool keepEmptySlots = false);

}  // namespace plan
