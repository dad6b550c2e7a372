#pragma once
// The project index "MPLNDAT.IDX" of a data folder: 256-byte records without a header, six
// 42-byte entries a record and 4 filler bytes (written as zeros). Both programs read and write
// it; each sets its own flag positions, so nothing here knows which program is saving.
//
// Entry (offsets within the entry, numbers little-endian):
//   0  InUse           1 byte   "1" in use; anything else is free
//   1  ProjectName     6 bytes  Shift_JIS, blank-padded
//   7  FloorCount      u8
//   8  StructureCode   u8
//   9  ModuleMm        i16
//  11  ScaleCode       i16      the saves write 1 (1:200)
//  13  RegisteredDate  6 bytes  yymmdd
//  19  DrawingFlags    23 bytes "0"/"1", character p for flag position p
//
// Text fields are kept as the bytes stored, so entries of the other program (or of another
// version) travel through a save unchanged.

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "common/files/drawing_records.h"
#include "common/vb/guarded.h"
#include "platform/record_file.h"

namespace common {

inline const char kProjectIndexFileName[] = "MPLNDAT.IDX";
constexpr int kIndexEntriesPerRecord = 6;
constexpr int kIndexEntryLength = 42;
constexpr int kDrawingFlagCount = 23;

struct ProjectIndexEntry {
  std::string InUse = "0";                                 // 1 byte
  std::string ProjectName = "      ";                      // 6 bytes
  uint8_t FloorCount = 0;
  uint8_t StructureCode = 0;
  int16_t ModuleMm = 0;
  int16_t ScaleCode = 0;
  std::string RegisteredDate = "000000";                   // 6 bytes
  std::string DrawingFlags = std::string(kDrawingFlagCount, '0');  // 23 bytes

  bool IsInUse() const { return InUse == "1"; }
  bool Flag(int position) const;  // position 1..23
  void SetFlag(int position, bool on);
  friend bool operator==(const ProjectIndexEntry&, const ProjectIndexEntry&) = default;
};

using IndexRecordEntries = std::array<ProjectIndexEntry, kIndexEntriesPerRecord>;

IndexRecordEntries DecodeIndexRecord(const platform::Record& r);
platform::Record EncodeIndexRecord(const IndexRecordEntries& entries);

// The six bytes a project's entry is found by: the name blank-padded and cut to 6.
std::string ProjectIndexKey(const QString& projectName);

QString ProjectIndexPath(const QString& dataFolder);

// Every entry of the file in record order, six a record (an incomplete last record is
// ignored). Reads under `g`; a missing file reads as empty and is not created.
std::vector<ProjectIndexEntry> ReadProjectIndex(Guard& g, const QString& dataFolder);

// The first entry in use whose name field is the key, as an index into the list; -1 if none.
int FindProjectEntry(const std::vector<ProjectIndexEntry>& entries, const QString& projectName);

// Whether the data folder has an index to list. Looking never creates one; an index without
// one whole record is deleted (what an open for random access left behind), its bytes, if it
// holds any, kept aside first ("MPLNDAT.IDX~damaged").
bool HasProjectIndex(Guard& g, const QString& dataFolder);
// The entries in use of the folder's index, in file order (none without an index).
std::vector<ProjectIndexEntry> ProjectsInUse(Guard& g, const QString& dataFolder);
// Changes the first entry in use whose name field is the project's key, in a rewrite of the
// index that takes the stored one's place only when written; false when there is none (and a
// folder without an index gets none).
bool ChangeProjectEntry(Guard& g, const QString& dataFolder, const QString& projectName,
                        const std::function<void(ProjectIndexEntry&)>& change);
// The structure column of a project page; codes outside 1-6 show the text of code 1.
QString IndexStructureText(int code);

// The working list of a save: the entries in use moved to the front in file order, then free
// slots, as many as the file has entries (six at least, six more when its last entry is in use).
struct IndexWorkingList {
  std::vector<ProjectIndexEntry> entries;
};

// What a save records in its project's entry.
struct IndexSaveFacts {
  int flagPosition;        // the drawing's DrawingFlagPosition, 1..23
  uint8_t floorCount;      // see IndexFloorCount
  int16_t structureCode;   // BuildingSettings(7); outside 0..255 raises 6
  int16_t moduleMm;
  QDate date;              // written yymmdd
};

// Reads the index into a working list (a missing file is an empty index; none is created).
IndexWorkingList ReadIndexWorkingList(Guard& g, const QString& dataFolder);
// Finds or enters the project in the list and records the save in its entry.
void RecordIndexSave(IndexWorkingList& list, const QString& projectName, const IndexSaveFacts& facts);
// Writes records 1 .. slots / 6 from the list, one file statement a record, into a rewrite of
// the index (platform/record_file_rewrite.h): the index changes only when all were written.
void WriteIndexWorkingList(Guard& g, const QString& dataFolder, const IndexWorkingList& list);

// The floor count of an entry: the highest plane 5..2 whose content box has a non-zero width
// and height; 2 when there is none or that plane is above the building's floor setting.
uint8_t IndexFloorCount(const ContentBoxes& boxes, int buildingFloors);

// "yymmdd" of a date.
std::string IndexDate(const QDate& date);

// RalvikPlan's flag position of a save kind (DrawingSaveCode \ 100); 0 for a kind it has not.
int PlanDrawingFlagPosition(int kind);

}  // namespace common
