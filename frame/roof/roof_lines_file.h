#pragma once
// The roof-line file ".K7" of a project: the roof edges, purlin, ridge-beam and rafter lines and
// strut points of every roof face for the roof-framing plan, and the quantities the take-off
// needs. The one codec of its layout: the generator writes it whole, the roof-framing plan and
// the take-off read it.
//
// Random access, 256-byte records (126 signed 16-bit little-endian integers, then 4 filler
// bytes written as blanks). Record 1 is the header; records 2 .. 1 + header position 0 the
// body, 14 entries of nine integers a record (entry s at positions 9 (s - 1) .. 9 (s - 1) + 8).
//
//   header position  value
//    0               number of body records B
//    9, 27           roof area in tenths of m² (total, part 1); 28-30 parts 2-4
//   10, 36           exterior-wall area in tenths of m² (total, part 1); 37-39 further parts
//   11               the module in mm of every coordinate in the file
//   12               length of the floor-1 exterior walls in cm
//   18-26            nine values of the take-off (written 0)
//   45-53            windows counted by width class 1-9
//   all others       0
//
// Entry fields: 1, 2 x1, y1; 3 height value of end 1; 4, 5 x2, y2; 6 height value of end 2
// (tenths of a canvas unit; a strut point keeps the eaves height value of its line in field 4);
// 7 the kind (RoofLinesEntryKind), 0 in an empty slot; 8 its floor in the units digit; 9 an
// eaves height value. Lines have x1 <= x2, and y1 <= y2 when x1 = x2.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/vb/guarded.h"
#include "common/vb/vb_array.h"
#include "platform/record_file.h"

namespace frame {

constexpr int kRoofLinesEntryFields = 9;
constexpr int kRoofLinesEntriesPerRecord = 14;
// The generator's table holds this many entries; the entry past it counts as dead.
constexpr int kRoofLinesEntryCapacity = 2000;
constexpr int kOpeningWidthClasses = 9;

// Field 7 of an entry.
enum RoofLinesEntryKind : int16_t {
  // 1-7: a roof edge of that RoofLineKind (eaves fascia .. rising wall abutment).
  kRoofEdgeFirst = 1,
  kRoofEdgeLast = 7,
  kPurlinLine = 11,
  kRidgeBeamLine = 12,
  kRafterLine = 13,
  kStrutPoint = 14,
};

// Positions of the header (record 1), counted from 0.
enum RoofLinesHeaderPosition : int {
  kHeaderBodyRecords = 0,
  kHeaderRoofArea = 9,
  kHeaderWallArea = 10,
  kHeaderModule = 11,
  kHeaderFirstFloorWallLength = 12,
  kHeaderTakeoffValues = 18,  // 18-26
  kHeaderRoofAreaParts = 27,  // 27-30
  kHeaderWallAreaParts = 36,  // 36-39
  kHeaderOpeningClasses = 45,  // 45-53
};

using RoofLinesEntry = std::array<int16_t, kRoofLinesEntryFields>;  // fields 1-9 at [0]-[8]

// What the header carries besides the body's length, as the generator has it.
struct RoofLinesSummary {
  double RoofAreaSum = 0;           // m²
  double WallAreaValue = 0;         // m²
  double FirstFloorWallLength = 0;  // cm
  int16_t ModuleMm = 1820;
  std::array<int16_t, kOpeningWidthClasses> OpeningClassCount{};  // classes 1-9
};

// The header record a run writes for `bodyRecords` body records: area totals and part 1 as
// nearest(m² x 10), everything the summary does not give 0.
platform::Record RoofLinesHeaderRecord(int16_t bodyRecords, const RoofLinesSummary& s);

// Writes the whole file at `path` from `table` (1 To 9, 1 To n; column e = entry e): entries
// 1 .. roofLinesCount - 1 are candidates, those whose field 7 is not above 0 are dropped and
// the rest packed in table order; the body has (roofLinesCount - dropped) \ 14 + 1 records.
// The file is rebuilt from nothing in a copy that takes the stored file's place only at the
// end: a run left on the way keeps the stored file as it was. Each record is a file statement
// under `g`. Returns the number of body records written.
int16_t WriteRoofLinesFile(common::Guard& g, const QString& path,
                           const common::VbArray<int16_t>& table, int32_t roofLinesCount,
                           const RoofLinesSummary& s);

struct RoofLinesFileContents {
  platform::Record header{};
  // The file did not fit its format (told and kept aside); `header` and `entries` are what it
  // holds, for the readers that show what they can. The take-off takes such a file for none.
  bool damaged = false;
  // Every entry slot of records 2 .. N (N = the file's records), in order, empty ones included.
  std::vector<RoofLinesEntry> entries;
};

// Reads the file. A missing or empty file is absent: nullopt (an empty one is deleted, a
// missing one is not made). One that holds bytes but not a header with its body (fewer than 2
// records, a piece of a record, a body count outside the file) is damaged: told and kept aside
// through `g`, never deleted; nullopt when it holds no body record. Statements run under `g`.
std::optional<RoofLinesFileContents> ReadRoofLinesFile(common::Guard& g, const QString& path);

// Field 8 of an entry taken to its floor (the units digit).
inline int RoofLinesEntryFloor(const RoofLinesEntry& e) { return e[7] % 10; }

}  // namespace frame
