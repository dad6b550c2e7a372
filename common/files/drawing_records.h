#pragma once
// The record-block rule of the drawing files. A stored table is a run of consecutive body
// records, each holding a fixed number of item slots of a fixed number of 16-bit fields; only
// live items are stored, in table order, and the header holds the number of the LAST record of
// every block (a cumulative record number, not a count). The plan and roof-plan files use 14
// slots of 9 integers a record, the sheet files 25 slots of 5; the rule is the same for both.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "common/vb/guarded.h"
#include "platform/record_file.h"
#include "platform/record_file_rewrite.h"

namespace common {

struct RecordShape {
  int slotsPerRecord;  // items a record
  int fieldsPerSlot;  // 16-bit fields a slot
};
constexpr RecordShape kDrawingFileRecord{14, 9};
constexpr RecordShape kSheetFileRecord{25, 5};
// RalvikFrame's sill plan (20 slots of 6, 16 filler bytes) and roof-framing plan (18 slots of 7
// in the 252 bytes of a drawing record).
constexpr RecordShape kSizeFileRecord{20, 6};
constexpr RecordShape kMemberFileRecord{18, 7};

// Integer position p (from 0) of a record: bytes 2p, 2p + 1, little-endian. A position
// outside the record raises 9.
[[noreturn]] void RecordPositionOutOfRange();
inline int16_t RecordInt(const platform::Record& r, int position) {
  const auto at = static_cast<size_t>(position) * 2;
  if (position < 0 || at + 1 >= r.size()) [[unlikely]]
    RecordPositionOutOfRange();
  return static_cast<int16_t>(static_cast<uint16_t>(r[at] | (r[at + 1] << 8)));
}
inline void SetRecordInt(platform::Record& r, int position, int16_t value) {
  const auto at = static_cast<size_t>(position) * 2;
  if (position < 0 || at + 1 >= r.size()) [[unlikely]]
    RecordPositionOutOfRange();
  const auto u = static_cast<uint16_t>(value);
  r[at] = static_cast<uint8_t>(u);
  r[at + 1] = static_cast<uint8_t>(u >> 8);
}
// Field f (1-based) of slot s (1-based).
inline int SlotPosition(RecordShape shape, int slot, int field) {
  return (slot - 1) * shape.fieldsPerSlot + (field - 1);
}

// Content box of a floor, face or picture: min x, max x, min y, max y.
using ContentBox = std::array<int16_t, 4>;
// The five boxes one save fills, planes 1-5; all zero when the save starts.
struct ContentBoxes {
  std::array<ContentBox, 5> plane{};
  ContentBox& operator()(int p) { return plane.at(static_cast<size_t>(p - 1)); }
  const ContentBox& operator()(int p) const { return plane.at(static_cast<size_t>(p - 1)); }
};

// Fills `fields` (shape.fieldsPerSlot values, zero on entry) with item x of a table and says whether
// it is live. Items beyond the table's capacity or at or past its next-free index are dead.
using BlockItemSource = std::function<bool(int32_t x, std::span<int16_t> fields)>;

// Writes one block from record base + 1 and returns its end (base + records written).
// `limit` is the table's L of the rule: the item after which a dead item ends the block (the
// count minus 1 for the plan tables, the count itself for the roof tables). Each record is
// written as one file statement under `g` (retry / skip / leave). The bytes after the slots
// are `filler`.
int32_t WriteRecordBlock(Guard& g, platform::RecordFile& file, RecordShape shape, int32_t base,
                         int32_t limit, const BlockItemSource& item, uint8_t filler = 0);

// How a reader treats a block whose end in the header is 0.
enum class ZeroBlockEnd {
  Stop,      // read nothing (plan file)
  ReadOne,   // no test: the first record is read as usual (roof-plan file)
  SkipRead,  // read nothing but count the block as complete (sheet files)
};

struct BlockWalk {
  int32_t records;  // i at the end of the walk: the reader's next base is base + records
  bool complete;    // the end test was met (not stopped by the file's end or a zero end)
};

// Walks the records of one block from base + 1 up to its end, handing each to `take` with its
// number i within the block (1-based). Stops early where the file ends; a block whose end is
// not 0 reads at least its first record where the file holds it. A header end that lies past
// the file's last record, or before the block's first one, marks a damaged file (Guard::
// damaged: kept aside and told), and the walk reads what the file holds.
BlockWalk ReadRecordBlock(Guard& g, const platform::RecordFile& file, int32_t fileRecords,
                          int32_t base, int32_t end, ZeroBlockEnd zero,
                          const std::function<void(int32_t i, const platform::Record&)>& take);

// Opens a drawing file of the data folder for reading. A missing file, an empty one (deleted:
// it holds nothing) and one of fewer than two whole records are absent: false. The last is a
// damaged file (Guard::damaged): kept aside, told, and left where it is. A missing file is
// not made. Open and delete run as file statements under `g`.
bool OpenStoredDrawing(Guard& g, platform::RecordFile& file, const QString& path);

// Opens a drawing file for rewriting (a copy of it, platform/record_file_rewrite.h); a file
// shorter than one record gets a placeholder header (position 0 = 1) first.
void OpenDrawingForWrite(Guard& g, platform::RecordFileRewrite& out, const QString& path);

// Reads record 1 back, lets `set` fill its positions and writes it: positions that carry no
// data keep what the file held. The writers put the header last.
void RewriteHeader(Guard& g, platform::RecordFile& file, const std::function<void(platform::Record&)>& set);

// The end of a rewrite: the new file takes the stored one's place, as one file statement.
void CommitRewrite(Guard& g, platform::RecordFileRewrite& out);

}  // namespace common
