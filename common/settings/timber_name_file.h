#pragma once
// "ZAI01.K" in the program folder: the names every material choice of RalvikFrame is built
// from, with the numbers the drawing modes and the take-off read by entry number.
// Random access, 256-byte records of four 64-byte TimberNameEntry (slots 0-3 at bytes 0, 64,
// 128, 192). Entry e (1-200) lies in record (e - 1) \ 4 + 1, slot (e - 1) Mod 4.
//
//   records 1-35   entries 1-140: species (e - 1) \ 14 + 1 (1-10) with grade (e - 1) Mod 14 + 1
//                  (A-N); every entry of a species carries the species' name, every entry of a
//                  grade position the grade's name
//   records 36-50  other material names 1-60, four a record, grade field blank; the dialog
//                  shows names 1-20 (records 36-40)
//
// Readers never create the file and read a missing one, or one too short for what they read,
// as empty.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_file.h"

namespace common {

inline const QString kTimberNameFile = QStringLiteral("ZAI01.K");

constexpr int kTimberEntriesPerRecord = 4;
constexpr int kTimberEntryBytes = 64;
constexpr int kTimberSpecies = 10;
constexpr int kTimberGrades = 14;
constexpr int kTimberPairEntries = kTimberSpecies * kTimberGrades;                 // 140
constexpr int kTimberPairRecords = kTimberPairEntries / kTimberEntriesPerRecord;   // 35
constexpr int kOtherMaterialFirstRecord = kTimberPairRecords + 1;                  // 36
constexpr int kOtherMaterialNames = 60;
constexpr int kTimberNameRecords = kTimberPairRecords + kOtherMaterialNames / 4;   // 50
constexpr int kTimberEntries = kTimberNameRecords * kTimberEntriesPerRecord;       // 200
constexpr int kDialogOtherNames = 20;  // records 36-40
constexpr int kTimberDialogTexts = kTimberSpecies + kTimberGrades + kDialogOtherNames;  // 44
// The record counts the readers test: the name dialog and the column plan's species names
// need 32 records (the last species' first entry), the species-and-grade picker 40.
constexpr int kTimberSpeciesReadRecords = 32;
constexpr int kTimberPickerRecords = 40;
constexpr int kTimberPickerEntries = kTimberPickerRecords * kTimberEntriesPerRecord;  // 160

// The field widths of an entry, in bytes.
constexpr int kTimberCodeBytes = 4;
constexpr int kTimberNameBytes = 12;
constexpr int kTimberGradeBytes = 10;
constexpr int kTimberNumberBytes = 20;
constexpr int kTimberTextBytes = 12;
// The views the readers take of the name and grade: the column plan the first 10 bytes of the
// name; the take-off, the member settings and the picker the first 6 characters of the name
// and the first 5 of the grade.
constexpr int kTimberSpeciesCaptionBytes = 10;
constexpr int kTimberNameChars = 6;
constexpr int kTimberGradeChars = 5;

// Where entry e lies, and which species and grade an entry of records 1-35 pairs.
constexpr int TimberRecordOf(int e) { return (e - 1) / kTimberEntriesPerRecord + 1; }
constexpr int TimberSlotOf(int e) { return (e - 1) % kTimberEntriesPerRecord; }
constexpr int TimberEntryOf(int record, int slot) {
  return kTimberEntriesPerRecord * (record - 1) + slot + 1;
}
constexpr int TimberSpeciesOf(int e) { return (e - 1) / kTimberGrades + 1; }
constexpr int TimberGradeOf(int e) { return (e - 1) % kTimberGrades + 1; }
constexpr int TimberPairEntry(int species, int grade) {
  return (species - 1) * kTimberGrades + grade;
}
// Other material name n (1-60) is entry 140 + n.
constexpr int OtherMaterialEntry(int n) { return kTimberPairEntries + n; }

// Stock lengths are in 10 mm units; 0 stands for these where a quantity list uses them.
constexpr int16_t kDefaultFirstStockLength = 400;
constexpr int16_t kDefaultSecondStockLength = 300;

// One 64-byte entry. The texts are kept as their stored CP932 bytes, exactly their field's
// width, so that an entry written back keeps every byte it was read with.
struct TimberNameEntry {
  std::string Code;     // bytes 0-3, text; neither shown nor set by the dialogs
  std::string Name;     // bytes 4-15: the species or other material name
  std::string Grade;    // bytes 16-25: the grade name, blank for other materials
  std::string Numbers;  // bytes 26-45: further numbers nobody here interprets
  int16_t FirstStockLength = 0;   // bytes 46-47, 10 mm units
  int16_t SecondStockLength = 0;  // bytes 48-49, 10 mm units
  std::string Text;     // bytes 50-61
  int16_t Value = 0;    // bytes 62-63, read by the structural take-off

  // An entry of a record the file does not hold yet: blank texts, zero numbers.
  static TimberNameEntry Blank();

  // The name and grade as texts, and the views the readers take of them.
  QString NameText() const;
  QString GradeText() const;
  QString SpeciesCaption() const;   // the first 10 bytes of the name, blanks kept
  QString ShortName() const;        // the first 6 characters of the name, filled with blanks
  QString ShortGrade() const;       // the first 5 characters of the grade, filled with blanks
  void SetName(const QString& name);    // cut or filled with blanks to 12 bytes
  void SetGrade(const QString& grade);  // to 10 bytes

  friend bool operator==(const TimberNameEntry&, const TimberNameEntry&) = default;
};

using TimberNameRecord = std::array<TimberNameEntry, kTimberEntriesPerRecord>;

TimberNameRecord DecodeTimberNameRecord(const platform::Record& r);
platform::Record EncodeTimberNameRecord(const TimberNameRecord& entries);

// The file as read once: its whole records, none when it is missing or empty.
class TimberNameTable {
 public:
  TimberNameTable() = default;
  explicit TimberNameTable(std::vector<platform::Record> records) : records_(std::move(records)) {}
  static TimberNameTable Read(const QString& path);

  int32_t Records() const { return static_cast<int32_t>(records_.size()); }
  // Entry e (1-200) when the file holds its record; nothing for an entry number outside 1-200
  // or past the end of the file.
  std::optional<TimberNameEntry> Entry(int e) const;

 private:
  std::vector<platform::Record> records_;
};

// Entry e of the file: its record alone is read.
std::optional<TimberNameEntry> ReadTimberNameEntry(const QString& path, int e);

// The ten species captions the column plan's palette shows (the first 10 bytes of the name of
// each species' first entry, blanks kept); none when the file holds fewer than 32 records.
std::vector<QString> ReadTimberSpeciesCaptions(const QString& path);

// The name dialog's 44 texts: species 1-10 (each species' first entry), grades A-N (the
// grades of species 1), other names 1-20, as stored with their trailing blanks; none when the
// file holds fewer than 32 records.
std::vector<QString> ReadTimberDialogNames(const QString& path);

// The picker's 160 texts, one an entry of records 1-40: the first 6 characters of the name
// followed by the first 5 of the grade. With fewer than 40 records, 160 empty texts.
std::vector<QString> ReadTimberPickList(const QString& path);

// Registers the 44 dialog texts: in records 1-35 every entry gets its species' name and its
// grade's name, in records 36-40 the other names 1-20 with a blank grade; every other byte of
// a record the file holds is written back as read, a record it does not hold yet starts as
// blank entries. Records 41-50 are left alone.
void WriteTimberDialogNames(const QString& path, const std::vector<QString>& names);

}  // namespace common
