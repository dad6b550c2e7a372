#include "common/files/drawing_records.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace common {

using platform::Record;
using platform::RecordFile;
using platform::RuntimeError;

void RecordPositionOutOfRange() { throw RuntimeError(platform::err::SubscriptOutOfRange); }

int32_t WriteRecordBlock(Guard& g, RecordFile& file, RecordShape shape, int32_t base,
                         int32_t limit, const BlockItemSource& item, uint8_t filler) {
  // The slots lie within the record (every shape's do): checked once, then put field by field.
  const auto fieldsPerSlot = static_cast<size_t>(shape.fieldsPerSlot);
  std::array<int16_t, platform::kRecordLength / 2> fields{};
  if (2 * static_cast<size_t>(shape.slotsPerRecord) * fieldsPerSlot > platform::kRecordLength)
    RecordPositionOutOfRange();
  const std::span<int16_t> slot(fields.data(), fieldsPerSlot);
  int32_t i = 1;  // record within the block
  int32_t k = 0;  // dead items passed so far
  for (;;) {
    Record rec{};
    std::fill(rec.begin() + 2 * shape.slotsPerRecord * shape.fieldsPerSlot, rec.end(), filler);
    for (int s = 1; s <= shape.slotsPerRecord; ++s) {
      bool filled = false;
      for (;;) {
        const int32_t x = (i - 1) * shape.slotsPerRecord + s + k;
        std::fill(slot.begin(), slot.end(), int16_t{0});
        if (item(x, slot)) {
          uint8_t* at = rec.data() + 2 * static_cast<size_t>(SlotPosition(shape, s, 1));
          for (const int16_t v : slot) {
            const auto u = static_cast<uint16_t>(v);
            *at++ = static_cast<uint8_t>(u);
            *at++ = static_cast<uint8_t>(u >> 8);
          }
          filled = true;
          break;
        }
        if (x >= limit) break;  // the first dead item past the table's end closes the block
        ++k;                    // a dead item inside the table leaves no gap
      }
      if (!filled) break;  // the remaining slots of this record stay zero
    }
    g.io([&] { file.Write(base + i, rec); });
    // k < limit always holds, so the quotient is of a non-negative number.
    if (i >= (limit - k) / shape.slotsPerRecord + 1) break;
    ++i;
  }
  return base + i;
}

BlockWalk ReadRecordBlock(Guard& g, const RecordFile& file, int32_t fileRecords,
                          int32_t base, int32_t end, ZeroBlockEnd zero,
                          const std::function<void(int32_t, const Record&)>& take) {
  const bool readsNothing = end == 0 && zero != ZeroBlockEnd::ReadOne;
  // The writer puts every block's records on disk before the header that names their end, so
  // an end past the file's last record, or one before the block's first record, comes from a
  // damaged file: it is kept aside and reported, and the block is what the file holds.
  if (!readsNothing && (end > fileRecords || end < base + 1)) g.damaged(file.Path());
  int32_t i = 1;
  for (;;) {
    if (fileRecords < base + i) return {i, false};
    if (end == 0 && zero == ZeroBlockEnd::Stop) return {i, false};
    if (!(end == 0 && zero == ZeroBlockEnd::SkipRead)) {
      g.io([&] {
        const Record rec = file.Read(base + i);
        take(i, rec);
      });
    }
    if (i >= end - base) return {i, true};
    ++i;
  }
}

bool OpenStoredDrawing(Guard& g, RecordFile& file, const QString& path) {
  // A missing file is absent and is not made for the asking (a read-only data folder has no
  // place for it either).
  bool there = false;
  g.io([&] { there = file.OpenExisting(path); });
  if (!there || !file.IsOpen()) return false;
  int64_t length = 0;
  g.io([&] { length = file.Length(); });
  if (length >= 2 * static_cast<int64_t>(platform::kRecordLength)) {
    file.ReadAhead();  // its readers go through it from the header on
    return true;
  }
  g.io([&] { file.Close(); });
  if (length == 0) {
    // What an open for random access leaves behind holds nothing to lose.
    g.io([&] { platform::DeleteFile(path); });
  } else {
    // A header without a body, or less: a drawing cut short. Never deleted.
    g.damaged(path);
  }
  return false;
}

void OpenDrawingForWrite(Guard& g, platform::RecordFileRewrite& out, const QString& path) {
  g.io([&] { out.Open(path); });
  RecordFile& file = out.File();
  int64_t length = 0;
  g.io([&] { length = file.Length(); });
  if (length < static_cast<int64_t>(platform::kRecordLength)) {
    Record header{};
    SetRecordInt(header, 0, 1);
    g.io([&] { file.Write(1, header); });
  }
}

void RewriteHeader(Guard& g, RecordFile& file, const std::function<void(Record&)>& set) {
  Record header{};
  g.io([&] { header = file.Read(1); });
  set(header);
  g.io([&] { file.Write(1, header); });
}

void CommitRewrite(Guard& g, platform::RecordFileRewrite& out) {
  g.io([&] { out.Commit(); });
}

}  // namespace common
