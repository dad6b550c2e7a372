#pragma once
// "ZAISET.K" in the program folder: the timber species, grade and cross-section of each of the
// 45 structural and finishing members, read by member number (MemberNumber 1-45).
// Random access, 256-byte records, 18 of them:
//
//   records 1-15   MemberSettingRecord: three 84-byte MemberSettingEntry at bytes 0, 84, 168,
//                  then 4 filler bytes; member m is entry (m - 1) Mod 3 of record (m - 1) \ 3 + 1
//   records 16-18  MemberSizeBlock: 120 signed 16-bit integers and 16 filler bytes; member m's
//                  first size (mm) at position 6 ((m - 1) Mod 15) of record 16 + (m - 1) \ 15,
//                  its second size at the next position; the other four of each group of six
//                  are carried along untouched
//
// Members 1-35 are the rows of the member settings dialog; 36-45 are read by the take-off only.
// Readers never create the file, and a file of fewer than 18 records (a missing or empty one
// included) reads as empty: no member has a code, a name or a size.

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/record_file.h"

namespace common {

inline const QString kMemberSettingFile = QStringLiteral("ZAISET.K");

constexpr int kMembers = 45;
constexpr int kDialogMembers = 35;
constexpr int kMemberEntriesPerRecord = 3;
constexpr int kMemberEntryBytes = 84;
constexpr int kMemberSettingRecords = 15;
constexpr int kMemberSizeFirstRecord = 16;
constexpr int kMembersPerSizeBlock = 15;
constexpr int kMemberSizeGroup = 6;         // integers a member takes in a size block
constexpr int kMemberSizeValues = 120;
constexpr int kMemberSettingFileRecords = 18;
// The dialog shows records 1-12 (members 1-36, of which 36 is not shown).
constexpr int kDialogMemberRecords = (kDialogMembers - 1) / kMemberEntriesPerRecord + 1;

constexpr int kMemberSpeciesBytes = 12;
constexpr int kMemberGradeBytes = 10;
constexpr int kMemberFurtherBytes = 60;
constexpr int kMemberFillerBytes = 4;
constexpr int kMemberSizeFillerBytes = 16;
// The views the readers take: the first 6 characters of the species, 5 of the grade.
constexpr int kMemberSpeciesChars = 6;
constexpr int kMemberGradeChars = 5;

constexpr int MemberRecordOf(int m) { return (m - 1) / kMemberEntriesPerRecord + 1; }
constexpr int MemberEntryOf(int m) { return (m - 1) % kMemberEntriesPerRecord; }
constexpr int MemberSizeRecordOf(int m) { return kMemberSizeFirstRecord + (m - 1) / kMembersPerSizeBlock; }
// The position (integer, from 0) of member m's first size; the second is the next one.
constexpr int MemberSizePositionOf(int m) { return kMemberSizeGroup * ((m - 1) % kMembersPerSizeBlock); }

// One 84-byte entry; the texts are the stored CP932 bytes at their field's width.
struct MemberSettingEntry {
  int16_t Code = 0;     // bytes 0-1: a ZAI01.K entry number; the dialogs leave it alone
  std::string Species;  // bytes 2-13
  std::string Grade;    // bytes 14-23, blank when the material has none
  std::string Further;  // bytes 24-83, carried along untouched

  static MemberSettingEntry Blank();  // blank texts, code 0

  QString SpeciesText() const;
  QString GradeText() const;
  QString ShortSpecies() const;  // the first 6 characters, filled with blanks
  QString ShortGrade() const;    // the first 5 characters, filled with blanks
  void SetSpecies(const QString& species);  // cut or filled with blanks to 12 bytes
  void SetGrade(const QString& grade);      // to 10 bytes

  friend bool operator==(const MemberSettingEntry&, const MemberSettingEntry&) = default;
};

struct MemberSettingRecord {
  std::array<MemberSettingEntry, kMemberEntriesPerRecord> Entries;
  std::string Filler;  // bytes 252-255
  friend bool operator==(const MemberSettingRecord&, const MemberSettingRecord&) = default;
};

struct MemberSizeBlock {
  std::array<int16_t, kMemberSizeValues> Values{};
  std::string Filler;  // bytes 240-255
  friend bool operator==(const MemberSizeBlock&, const MemberSizeBlock&) = default;
};

MemberSettingRecord DecodeMemberSettingRecord(const platform::Record& r);
platform::Record EncodeMemberSettingRecord(const MemberSettingRecord& record);
MemberSizeBlock DecodeMemberSizeBlock(const platform::Record& r);
platform::Record EncodeMemberSizeBlock(const MemberSizeBlock& block);

// One member as the readers take it.
struct MemberSetting {
  MemberSettingEntry Entry;
  int16_t FirstSize = 0;   // mm, 0 for none
  int16_t SecondSize = 0;  // mm
};

// The 45 members (index m - 1), read from a file of at least 18 records; `Read` is false and
// every member blank (code 0, blank texts, sizes 0) for a shorter file.
struct MemberSettings {
  bool Read = false;
  std::array<MemberSetting, kMembers> Members;
  const MemberSetting& Member(int m) const { return Members[m - 1]; }
};

MemberSettings ReadMemberSettings(const QString& path);

// What the member settings dialog edits of members 1-35: species, grade and the two sizes.
struct MemberDialogRow {
  QString Species;  // cut or filled to 12 bytes when written
  QString Grade;
  int16_t FirstSize = 0;
  int16_t SecondSize = 0;
  // The "ZAI01.K" entry (1-160) the user picked for the member; 0 keeps the stored code.
  int16_t Code = 0;
};

// Registers the dialog's rows (index m - 1, members 1-35): records 1-12 get the species and
// grade of their members 1-35, records 16-18 their sizes; codes, further texts, fillers, the
// other four integers of every size group and member 36-45's data are written back as read; a
// row's code replaces the stored one only where the user picked an entry (Code above 0).
// Records the file does not hold yet start blank (blank texts, zero numbers).
void WriteMemberDialogRows(const QString& path, const std::vector<MemberDialogRow>& rows);

}  // namespace common
