#include "frame/roof/roof_lines_file.h"

#include <QFileInfo>
#include <algorithm>

#include "common/files/drawing_records.h"
#include "common/vb/vb_numeric.h"
#include "platform/record_file_rewrite.h"

namespace frame {

namespace {

constexpr uint8_t kBlank = ' ';
constexpr int kRecordInts = kRoofLinesEntriesPerRecord * kRoofLinesEntryFields;  // 126

platform::Record BlankRecord() {
  platform::Record r{};
  std::fill(r.begin() + 2 * kRecordInts, r.end(), kBlank);
  return r;
}

}  // namespace

platform::Record RoofLinesHeaderRecord(int16_t bodyRecords, const RoofLinesSummary& s) {
  platform::Record h = BlankRecord();
  const int16_t roofArea = common::CInt(s.RoofAreaSum * 10);
  const int16_t wallArea = common::CInt(s.WallAreaValue * 10);
  common::SetRecordInt(h, kHeaderBodyRecords, bodyRecords);
  common::SetRecordInt(h, kHeaderRoofArea, roofArea);
  common::SetRecordInt(h, kHeaderWallArea, wallArea);
  common::SetRecordInt(h, kHeaderModule, s.ModuleMm);
  common::SetRecordInt(h, kHeaderFirstFloorWallLength, common::CInt(s.FirstFloorWallLength));
  common::SetRecordInt(h, kHeaderRoofAreaParts, roofArea);
  common::SetRecordInt(h, kHeaderWallAreaParts, wallArea);
  for (int k = 0; k < kOpeningWidthClasses; ++k)
    common::SetRecordInt(h, kHeaderOpeningClasses + k, s.OpeningClassCount[static_cast<size_t>(k)]);
  return h;
}

namespace {

// The writer puts the body before the header that counts it: a count past the file, or none
// at all, comes from a damaged file.
bool BodyCountFits(const platform::Record& header, int32_t records) {
  const int32_t body = common::RecordInt(header, kHeaderBodyRecords);
  return body >= 1 && body <= records - 1;
}

// A file whose length is no whole number of records was cut or grown by something else.
bool WholeRecords(int64_t length) { return length % static_cast<int64_t>(platform::kRecordLength) == 0; }

// A stored roof-lines file that holds bytes its reader cannot take whole: a header without a
// body, a piece of a record, or a body count outside the file.
bool StoredRoofLinesDamaged(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || info.size() == 0) return false;
  const auto record = static_cast<qint64>(platform::kRecordLength);
  if (info.size() < 2 * record || !WholeRecords(info.size())) return true;
  platform::RecordFile file;
  if (!file.OpenExisting(path)) return false;  // unreadable: the writer's own error report
  return !BodyCountFits(file.Read(1), file.Records());
}

}  // namespace

int16_t WriteRoofLinesFile(common::Guard& g, const QString& path,
                           const common::VbArray<int16_t>& table, int32_t roofLinesCount,
                           const RoofLinesSummary& s) {
  // The header's values are worked out first: an area that overflows its field is reported
  // before anything of the stored file is touched.
  platform::Record header = RoofLinesHeaderRecord(0, s);
  // The file is made anew from the tables, whatever it held: a stored one its reader could not
  // use is kept aside and told before it is replaced.
  if (StoredRoofLinesDamaged(path)) g.damaged(path);
  platform::RecordFileRewrite out;
  g.io([&] { out.OpenEmpty(path); });
  platform::RecordFile& file = out.File();
  platform::Record provisional = BlankRecord();
  common::SetRecordInt(provisional, kHeaderBodyRecords, 1);
  g.io([&] { file.Write(1, provisional); });

  const int32_t capacity = std::min<int32_t>(table.UBound(2), kRoofLinesEntryCapacity);
  const int32_t end = common::WriteRecordBlock(
      g, file, common::kDrawingFileRecord, 1, roofLinesCount,
      [&](int32_t n, std::span<int16_t> fields) {
        if (n < 1 || n > capacity || table(7, n) <= 0) return false;
        for (int f = 1; f <= kRoofLinesEntryFields; ++f) fields[static_cast<size_t>(f - 1)] = table(f, n);
        return true;
      },
      kBlank);
  const auto bodyRecords = static_cast<int16_t>(end - 1);
  common::SetRecordInt(header, kHeaderBodyRecords, bodyRecords);
  g.io([&] { file.Write(1, header); });
  common::CommitRewrite(g, out);
  return bodyRecords;
}

std::optional<RoofLinesFileContents> ReadRoofLinesFile(common::Guard& g, const QString& path) {
  platform::RecordFile file;
  if (!common::OpenStoredDrawing(g, file, path)) return std::nullopt;
  int32_t records = 0;
  int64_t length = 0;
  g.io([&] {
    records = file.Records();
    length = file.Length();
  });
  RoofLinesFileContents c;
  g.io([&] { c.header = file.Read(1); });
  // A damaged file is kept aside and told; what it holds is read.
  c.damaged = !BodyCountFits(c.header, records) || !WholeRecords(length);
  if (c.damaged) g.damaged(path);
  c.entries.reserve(static_cast<size_t>(records - 1) * kRoofLinesEntriesPerRecord);
  for (int32_t r = 2; r <= records; ++r) {
    platform::Record rec{};
    g.io([&] { rec = file.Read(r); });
    for (int s = 1; s <= kRoofLinesEntriesPerRecord; ++s) {
      RoofLinesEntry e{};
      for (int f = 1; f <= kRoofLinesEntryFields; ++f)
        e[static_cast<size_t>(f - 1)] =
            common::RecordInt(rec, common::SlotPosition(common::kDrawingFileRecord, s, f));
      c.entries.push_back(e);
    }
  }
  return c;
}

}  // namespace frame
