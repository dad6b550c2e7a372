#pragma once
// The project's project sheet ".S1", written at the start of every take-off and read by
// the take-off stages and by the sill, column and roof-framing plans. Random access, 256-byte
// records, rewritten in place and never truncated:
//
//   1-2    header records, three blank texts of 85, 85 and 86 bytes
//   3-7    items 1-20, four a record: 32-byte text, sub-code, code, 26-byte note (34 in the
//          fourth entry); item n in record 3 + (n - 1) \ 4, its code at byte 34 + 62 ((n - 1) Mod 4)
//   8-10   list entries 1-18, six a record of 40 bytes: 36-byte text, code, 2-byte mark (18 in
//          the sixth entry)
//   11-20  option entries 1-60, six a record of 40 bytes: 32-byte text, two Integers, 4-byte
//          mark (20 in the sixth entry)
//   21     the end counters E(1)-E(5) of the floors' room blocks
//   22...  room records: ten 12-Integer room entries each; floor f in records 21 + E(f - 1) to
//          20 + E(f), E(0) = 1
//
// Texts are the stored CP932 bytes, padded with blanks.

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/files/drawing_records.h"
#include "platform/record_file.h"

namespace frame {

constexpr int kSheetEntryBytes = 40;
constexpr int kSheetValueOffset = 36;
constexpr int kSheetEntriesPerRecord = 6;

constexpr int kSpecItems = 20;
constexpr int kSpecItemsPerRecord = 4;
constexpr int kSpecItemEntryBytes = 62;
constexpr int kSpecItemTextBytes = 32;
constexpr int kSpecFirstItemRecord = 3;
constexpr int kSpecListEntries = 18;
constexpr int kSpecListTextBytes = 36;
constexpr int kSpecFirstListRecord = 8;
constexpr int kSpecOptions = 60;
constexpr int kSpecOptionTextBytes = 32;
constexpr int kSpecFirstOptionRecord = 11;
constexpr int kSpecLastOptionRecord = 20;
constexpr int kSpecRoomIndexRecord = 21;
constexpr int kSpecRoomFields = 12;
constexpr int kSpecRoomsPerRecord = 10;
constexpr int kSpecNumberValues = 120;
constexpr int kSpecFloors = 5;

// The records a sheet holds from its start to its list entries; a sheet that holds bytes but
// fewer whole records was cut short. A missing or empty file is no sheet.
constexpr int kSpecSheetLeastRecords = 8;
bool SpecSheetCutShort(const QString& path);

constexpr int SpecItemRecordOf(int n) { return kSpecFirstItemRecord + (n - 1) / kSpecItemsPerRecord; }
constexpr int SpecListRecordOf(int n) { return kSpecFirstListRecord + (n - 1) / kSheetEntriesPerRecord; }
constexpr int SpecOptionRecordOf(int n) { return kSpecFirstOptionRecord + (n - 1) / kSheetEntriesPerRecord; }

// The value of entry `entry` (0-5) of one of the sheet's list records.
inline int16_t SheetListValue(const platform::Record& r, int entry) {
  return common::RecordInt(r, (kSheetEntryBytes * entry + kSheetValueOffset) / 2);
}

struct SpecItem {
  std::string Text;  // CP932 bytes, cut or padded to 32
  int16_t SubCode = 0;
  int16_t Code = 0;
};

struct SpecListEntry {
  std::string Text;  // CP932 bytes, cut or padded to 36
  int16_t Code = 0;
};

using SpecRoomEntry = std::array<int16_t, kSpecRoomFields>;
using SpecNumbers = std::array<int16_t, kSpecNumberValues>;

// The writers of each record type. The numeric records fill bytes 0-239; bytes 240-255 are
// zero.
platform::Record EncodeSpecHeaderRecord();
platform::Record EncodeSpecItemRecord(const std::array<SpecItem, kSpecItemsPerRecord>& items);
platform::Record EncodeSpecListRecord(const std::array<SpecListEntry, kSheetEntriesPerRecord>& entries);
platform::Record EncodeSpecOptionRecord();
platform::Record EncodeSpecNumberRecord(const SpecNumbers& values);
SpecNumbers DecodeSpecNumberRecord(const platform::Record& r);

// The sheet as its readers see it: the whole records of the file, read once. A record past
// the file's end reads as zeros.
class SpecSheet {
 public:
  // Reads the file; a missing one (never created here) holds no record.
  static SpecSheet Read(const QString& path);
  explicit SpecSheet(std::vector<platform::Record> records = {}) : records_(std::move(records)) {}

  int32_t Records() const { return static_cast<int32_t>(records_.size()); }
  platform::Record Record(int32_t r) const;

  int16_t ItemCode(int n) const;
  QString ListText(int n) const;
  int16_t ListCode(int n) const;
  std::array<int16_t, 2> OptionValues(int n) const;
  // The end counter E(f) of floor f (1-5) from record 21.
  int16_t RoomEnd(int floor) const;
  // The room entries of floor f whose room code is above 0, in stored order, within the
  // records the file holds.
  std::vector<SpecRoomEntry> Rooms(int floor) const;

 private:
  std::vector<platform::Record> records_;
};

}  // namespace frame
