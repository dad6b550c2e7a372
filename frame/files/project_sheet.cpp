/*
 * Packs and unpacks the fixed-length records of the project sheet. The Encode functions each build
 * one whole record in memory and leave writing it to the caller. On the reading side,
 * SpecSheet::Read loads the file once, and the accessors then turn a 1-based item, entry or floor
 * number into a record and a position inside it. They all fetch through SpecSheet::Record, so a
 * short or absent file yields zero values instead of a failed read.
 */
#include "frame/files/project_sheet.h"

#include <QFileInfo>
#include <algorithm>


namespace frame {

namespace {

constexpr int kHeaderTextBytes[] = {85, 85, 86};
constexpr int kItemNoteBytes = 26;
// The last entry takes the bytes left over: four entries of 62 fill 248 of 256, so its note is 8
// longer. The six-entry records fill 240, so their last mark is 16 longer.
constexpr int kLastItemNoteBytes = 34;
constexpr int kListMarkBytes = 2;
constexpr int kLastListMarkBytes = 18;
constexpr int kOptionMarkBytes = 4;
constexpr int kLastOptionMarkBytes = 20;
constexpr int kOptionValueOffset = 32;

void PutText(platform::RecordWriter& w, const std::string& bytes, std::size_t n) { w.Bytes(bytes, n, ' '); }

}  // namespace

platform::Record EncodeSpecHeaderRecord() {
  platform::Record r{};
  platform::RecordWriter w(r);
  for (const int n : kHeaderTextBytes) PutText(w, std::string(), static_cast<std::size_t>(n));
  return r;
}

platform::Record EncodeSpecItemRecord(const std::array<SpecItem, kSpecItemsPerRecord>& items) {
  platform::Record r{};
  platform::RecordWriter w(r);
  for (int k = 0; k < kSpecItemsPerRecord; ++k) {
    PutText(w, items[k].Text, kSpecItemTextBytes);
    // The order is part of the format: ItemCode skips the text and one Integer to reach Code.
    w.Int16(items[k].SubCode).Int16(items[k].Code);
    PutText(w, std::string(), k + 1 == kSpecItemsPerRecord ? kLastItemNoteBytes : kItemNoteBytes);
  }
  return r;
}

platform::Record EncodeSpecListRecord(const std::array<SpecListEntry, kSheetEntriesPerRecord>& entries) {
  platform::Record r{};
  platform::RecordWriter w(r);
  for (int k = 0; k < kSheetEntriesPerRecord; ++k) {
    PutText(w, entries[k].Text, kSpecListTextBytes);
    w.Int16(entries[k].Code);
    PutText(w, std::string(), k + 1 == kSheetEntriesPerRecord ? kLastListMarkBytes : kListMarkBytes);
  }
  return r;
}

platform::Record EncodeSpecOptionRecord() {
  platform::Record r{};
  platform::RecordWriter w(r);
  for (int k = 0; k < kSheetEntriesPerRecord; ++k) {
    PutText(w, std::string(), kSpecOptionTextBytes);
    w.Int16(0).Int16(0);
    PutText(w, std::string(), k + 1 == kSheetEntriesPerRecord ? kLastOptionMarkBytes : kOptionMarkBytes);
  }
  return r;
}

platform::Record EncodeSpecNumberRecord(const SpecNumbers& values) {
  platform::Record r{};
  for (int i = 0; i < kSpecNumberValues; ++i) common::SetRecordInt(r, i, values[i]);
  return r;
}

SpecNumbers DecodeSpecNumberRecord(const platform::Record& r) {
  SpecNumbers v{};
  for (int i = 0; i < kSpecNumberValues; ++i) v[i] = common::RecordInt(r, i);
  return v;
}

bool SpecSheetCutShort(const QString& path) {
  const QFileInfo info(path);
  // Whole records are counted by integer division, so with 256-byte records 2047 bytes give 7 and
  // are cut short, while 2048 give 8 and pass.
  return info.exists() && info.size() > 0 &&
         info.size() / static_cast<qint64>(platform::kRecordLength) < kSpecSheetLeastRecords;
}

SpecSheet SpecSheet::Read(const QString& path) {
  std::vector<platform::Record> records;
  platform::RecordFile f;
  if (QFileInfo::exists(path) && f.OpenExisting(path)) {
    const int32_t n = f.Records();
    records.reserve(static_cast<std::size_t>(n));
    // File records count from 1 but the vector from 0; Record() takes the 1 off again.
    for (int32_t r = 1; r <= n; ++r) records.push_back(f.Read(r));
  }
  return SpecSheet(std::move(records));
}

platform::Record SpecSheet::Record(int32_t r) const {
  if (r < 1 || r > Records()) return platform::Record{};
  return records_[static_cast<std::size_t>(r - 1)];
}

int16_t SpecSheet::ItemCode(int n) const {
  const int entry = (n - 1) % kSpecItemsPerRecord;
  // Halving turns the byte offset into an Integer index: item 6 is entry 1 of record 4, byte 62 +
  // 34 = 96, index 48.
  return common::RecordInt(Record(SpecItemRecordOf(n)), (kSpecItemEntryBytes * entry + kSpecItemTextBytes + 2) / 2);
}

QString SpecSheet::ListText(int n) const {
  const platform::Record r = Record(SpecListRecordOf(n));
  platform::RecordReader rd(r, static_cast<std::size_t>(kSheetEntryBytes * ((n - 1) % kSheetEntriesPerRecord)));
  return rd.Text(kSpecListTextBytes);
}

int16_t SpecSheet::ListCode(int n) const {
  return SheetListValue(Record(SpecListRecordOf(n)), (n - 1) % kSheetEntriesPerRecord);
}

std::array<int16_t, 2> SpecSheet::OptionValues(int n) const {
  const platform::Record r = Record(SpecOptionRecordOf(n));
  // Option 8 is entry 1 of record 12: byte 40 + 32 = 72, so its values are Integers 36 and 37.
  const int at = (kSheetEntryBytes * ((n - 1) % kSheetEntriesPerRecord) + kOptionValueOffset) / 2;
  return {common::RecordInt(r, at), common::RecordInt(r, at + 1)};
}

int16_t SpecSheet::RoomEnd(int floor) const {
  return common::RecordInt(Record(kSpecRoomIndexRecord), floor - 1);
}

std::vector<SpecRoomEntry> SpecSheet::Rooms(int floor) const {
  std::vector<SpecRoomEntry> rooms;
  // Each counter is one past its floor's last block, counted from record 21: with E(1) = 3 and
  // E(2) = 4, floor 1 has records 22-23 and floor 2 has record 24.
  const int first = kSpecRoomIndexRecord + (floor == 1 ? 1 : RoomEnd(floor - 1));
  const int last = std::min<int>(kSpecRoomIndexRecord - 1 + RoomEnd(floor), Records());
  // A zero counter for the floor below would start at record 21 itself; the lower bound keeps the
  // counters from being read as rooms.
  for (int r = std::max(first, kSpecRoomIndexRecord + 1); r <= last; ++r) {
    const SpecNumbers v = DecodeSpecNumberRecord(Record(r));
    for (int s = 0; s < kSpecRoomsPerRecord; ++s) {
      SpecRoomEntry e{};
      std::copy_n(v.begin() + s * kSpecRoomFields, kSpecRoomFields, e.begin());
      if (e[4] > 0) rooms.push_back(e);
    }
  }
  return rooms;
}

}  // namespace frame
