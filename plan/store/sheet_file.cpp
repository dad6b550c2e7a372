#include "plan/store/sheet_file.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "common/text/jis.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"

namespace plan {

using common::BlockItemSource;
using common::ContentBox;
using common::ContentBoxes;
using common::Guard;
using common::kSheetFileRecord;
using common::RecordInt;
using common::RewriteHeader;
using common::SetRecordInt;
using common::SlotPosition;
using common::VbArray;
using platform::Record;
using platform::RecordFile;
using platform::RuntimeError;

namespace {

constexpr int kSlots = kSheetFileRecord.slotsPerRecord;
constexpr int kFields = kSheetFileRecord.fieldsPerSlot;
constexpr int kTextCharacter = 11;
constexpr int kDimensionFigure = 12;
constexpr int kSitePositions = 16;

// The content-box rule every drawing header shares: a minimum is only lowered by a value that
// did not raise the maximum, x looks at x2 for the maximum and x1 for the minimum, and an axis
// nothing touched is 0, 0.
class BoxRule {
 public:
  void Take(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (x2 > maxX_) maxX_ = x2;
    else if (x1 < minX_) minX_ = x1;
    if (y1 > maxY_) maxY_ = y1;
    else if (y1 < minY_) minY_ = y1;
    if (y2 > maxY_) maxY_ = y2;
    else if (y2 < minY_) minY_ = y2;
  }
  ContentBox Box() const {
    ContentBox b{minX_, maxX_, minY_, maxY_};
    if (minX_ == 30000 || maxX_ == -30000) b[0] = b[1] = 0;
    if (minY_ == 30000 || maxY_ == -30000) b[2] = b[3] = 0;
    return b;
  }

 private:
  int16_t minX_ = 30000, maxX_ = -30000, minY_ = 30000, maxY_ = -30000;
};

// Item x of one plane of Entities2D as a block source.
BlockItemSource EntityItems(const VbArray<int16_t>& E, int plane, int32_t count) {
  return [&E, plane, count](int32_t x, std::span<int16_t> out) {
    if (x < 1 || x >= count || !E.Contains(plane, 1, x)) return false;
    if (E(plane, 5, x) <= 0) return false;
    for (int f = 1; f <= kFields; ++f) out[static_cast<size_t>(f - 1)] = E(plane, f, x);
    return true;
  };
}

// Row x of LineList as a block source; a row past the table's capacity is dead.
BlockItemSource LineRows(const VbArray<int16_t>& L, int32_t count) {
  return [&L, count](int32_t x, std::span<int16_t> out) {
    if (x < 1 || x >= count || x > kLineListRows || !L.Contains(1, x)) return false;
    if (L(5, x) <= 0) return false;
    for (int f = 1; f <= kFields; ++f) out[static_cast<size_t>(f - 1)] = L(f, x);
    return true;
  };
}

void SetBox(Record& h, int position, const ContentBox& box) {
  for (int v = 0; v < 4; ++v) SetRecordInt(h, position + v, box[static_cast<size_t>(v)]);
}

// Hands every slot of a record whose field 5 is above 0 to `take` with its item index
// (first + s) after making sure all of them fit under `capacity`: a record is taken whole or
// not at all, so a damaged file never writes outside a table.
template <class Take>
void TakeLiveSlots(const Record& rec, int32_t first, int32_t capacity, Take take) {
  for (int s = 1; s <= kSlots; ++s)
    if (RecordInt(rec, SlotPosition(kSheetFileRecord, s, 5)) > 0 && first + s > capacity)
      throw RuntimeError(platform::err::LoadError);
  for (int s = 1; s <= kSlots; ++s) {
    if (RecordInt(rec, SlotPosition(kSheetFileRecord, s, 5)) <= 0) continue;
    std::array<int16_t, kFields> fields{};
    for (int f = 1; f <= kFields; ++f)
      fields[static_cast<size_t>(f - 1)] = RecordInt(rec, SlotPosition(kSheetFileRecord, s, f));
    take(first + s, fields);
  }
}

void SetCountsOfPlanes1To4(PlanProgram& P) {
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
}

}  // namespace

QString SheetFilePath(const PlanProgram& P, const char* extension) {
  return P.Folders(1) + P.ProjectName + QString::fromLatin1(extension);
}

int SheetPlanes(const char* extension) {
  if (std::strcmp(extension, ".HS") == 0) return 5;
  if (std::strcmp(extension, ".RS") == 0) return 1;
  return 4;
}

ContentBox SheetPlaneBox(const PlanProgram& P, int plane) {
  BoxRule rule;
  const int32_t count = P.EntityCount2D(plane);
  for (int32_t i = 1; i <= count - 1; ++i) {
    if (!P.Entities2D.Contains(plane, 1, i)) break;
    const int16_t kind = P.Entities2D(plane, 5, i);
    if (kind < 1 || kind > 1000) continue;
    const int16_t x1 = P.Entities2D(plane, 1, i);
    const int16_t y1 = P.Entities2D(plane, 2, i);
    const bool point = kind == kTextCharacter || kind == kDimensionFigure;
    rule.Take(x1, y1, point ? x1 : P.Entities2D(plane, 3, i), point ? y1 : P.Entities2D(plane, 4, i));
  }
  return rule.Box();
}

void MeasureSheetExtents(const PlanProgram& P, const char* extension, ContentBoxes& boxes) {
  // Planes the kind does not have are stored as 0, 0, 0, 0 in the header (and count for
  // nothing in the index), whatever the boxes held before.
  const int planes = SheetPlanes(extension);
  for (int p = 1; p <= 5; ++p) boxes(p) = p <= planes ? SheetPlaneBox(P, p) : ContentBox{};
}

void WriteSheetFile(const PlanProgram& P, Guard& g, const char* extension, const ContentBoxes& boxes) {
  const int planes = SheetPlanes(extension);
  platform::RecordFileRewrite out;
  common::OpenDrawingForWrite(g, out, SheetFilePath(P, extension));
  RecordFile& file = out.File();
  std::array<int32_t, 6> ends{};
  int32_t base = 1;
  for (int p = 1; p <= planes; ++p) {
    const int32_t count = P.EntityCount2D(p);
    base = common::WriteRecordBlock(g, file, kSheetFileRecord, base, count - 1,
                                    EntityItems(P.Entities2D, p, count));
    ends[static_cast<size_t>(p)] = base;
  }
  RewriteHeader(g, file, [&](Record& h) {
    SetRecordInt(h, 0, 1);
    for (int p = 1; p <= 4; ++p) SetRecordInt(h, SheetBlockEndPosition(p), common::ToInt16(ends[static_cast<size_t>(p)]));
    SetRecordInt(h, 5, P.ViewSettings(1, 1));
    SetRecordInt(h, 6, 0);
    SetRecordInt(h, 7, P.ViewSettings(1, 2));
    for (int p = 1; p <= 4; ++p) SetBox(h, SheetContentBoxPosition(p), boxes(p));
    // Only the detailed plan has a fifth plane; other kinds leave these positions alone.
    if (planes == 5) {
      SetRecordInt(h, SheetBlockEndPosition(5), common::ToInt16(ends[5]));
      SetBox(h, SheetContentBoxPosition(5), boxes(5));
    }
  });
  common::CommitRewrite(g, out);
}

ContentBox LinePictureBox(const PlanProgram& P) {
  BoxRule rule;
  // Row 1 is looked at even in an empty picture.
  const int32_t last = std::max<int32_t>(1, P.LineCount - 1);
  for (int32_t i = 1; i <= last; ++i) {
    if (!P.LineList.Contains(5, i)) break;
    if (P.LineList(5, i) != 1) continue;
    rule.Take(P.LineList(1, i), P.LineList(2, i), P.LineList(3, i), P.LineList(4, i));
  }
  return rule.Box();
}

void WriteLinePictureFile(const PlanProgram& P, Guard& g, const char* extension, ContentBoxes& boxes) {
  boxes(1) = LinePictureBox(P);
  platform::RecordFileRewrite out;
  common::OpenDrawingForWrite(g, out, SheetFilePath(P, extension));
  RecordFile& file = out.File();
  const int32_t end =
      common::WriteRecordBlock(g, file, kSheetFileRecord, 1, P.LineCount, LineRows(P.LineList, P.LineCount));
  RewriteHeader(g, file, [&](Record& h) {
    SetRecordInt(h, 0, common::ToInt16(end - 1));
    SetBox(h, 5, boxes(1));
  });
  common::CommitRewrite(g, out);
}

void WriteSitePlanFile(PlanProgram& P, Guard& g) {
  // The site table is taken before the file is touched, so a save without one (error 9) leaves
  // the stored site plan as it was.
  std::array<int16_t, kSitePositions> site{};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) site[static_cast<size_t>(5 * (r - 1) + (c - 1))] = P.Entities2D(1, c, r);
  site[15] = P.Entities2D(1, 1, 4);

  platform::RecordFileRewrite out;
  common::OpenDrawingForWrite(g, out, SheetFilePath(P, ".M8"));
  RecordFile& file = out.File();
  const int32_t bodyRecords = std::max<int32_t>(1, P.LineCount / kSlots + 1);
  const int32_t blockEnd =
      common::WriteRecordBlock(g, file, kSheetFileRecord, 1, P.LineCount, LineRows(P.LineList, P.LineCount));
  const Record zero{};
  for (int32_t r = blockEnd + 1; r <= 1 + bodyRecords; ++r) g.io([&] { file.Write(r, zero); });
  // What a longer site plan left behind would come back at the next start: clear it.
  int32_t records = 0;
  g.io([&] { records = file.Records(); });
  for (int32_t r = std::max(blockEnd, 1 + bodyRecords) + 1; r <= records; ++r)
    g.io([&] { file.Write(r, zero); });
  RewriteHeader(g, file, [&](Record& h) {
    for (int p = 0; p < kSitePositions; ++p) SetRecordInt(h, p, site[static_cast<size_t>(p)]);
  });
  common::CommitRewrite(g, out);
  for (int f = 1; f <= common::kFloors; ++f) {
    P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, f) = 1;
    P.PlanRoomCount(f) = 1;
  }
}

bool ReadSheetFile(PlanProgram& P, Guard& g, const char* extension) {
  P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 2);
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 2);
  P.RoofCounts(1, 1, 1) = 1;
  P.RoofCounts(1, 1, 2) = 1;
  SetCountsOfPlanes1To4(P);
  const bool fifthPlane = SheetPlanes(extension) == 5 && P.EntityCount2D.Contains(5);
  // A fifth floor not in the file is empty, never an item 0 to add to.
  if (fifthPlane) P.EntityCount2D(5) = 1;

  RecordFile file;
  if (!common::OpenStoredDrawing(g, file, SheetFilePath(P, extension))) return false;
  int32_t records = 0;
  g.io([&] { records = file.Records(); });
  Record h{};
  g.io([&] { h = file.Read(1); });
  std::array<int32_t, 6> ends{};
  for (int p = 1; p <= 5; ++p) ends[static_cast<size_t>(p)] = RecordInt(h, SheetBlockEndPosition(p));
  P.ViewSettings(1, 1) = RecordInt(h, 5);
  P.ViewSettings(1, 2) = RecordInt(h, 7);

  bool found = false;
  int32_t base = 1;
  const int32_t capacity = P.Entities2D.UBound(3);
  for (int j = 1; j <= 5; ++j) {
    if (!P.Entities2D.Contains(j, 1, 1)) break;  // the kind's shape has no such plane
    if (j == 5) {
      // Files written before the fifth floor had a place hold nothing usable here; an end
      // that does not follow the fourth block inside the file is such a file.
      const int32_t end = ends[5];
      if (!fifthPlane || end <= base || end > records) break;
    }
    int32_t highest = 0;
    const common::BlockWalk walk = common::ReadRecordBlock(
        g, file, records, base, ends[static_cast<size_t>(j)], common::ZeroBlockEnd::SkipRead,
        [&](int32_t i, const Record& rec) {
          TakeLiveSlots(rec, (i - 1) * kSlots, capacity, [&](int32_t x, const std::array<int16_t, kFields>& v) {
            for (int f = 1; f <= kFields; ++f) P.Entities2D(j, f, x) = v[static_cast<size_t>(f - 1)];
            if (v[4] == kTextCharacter) common::JisToShiftJis(P.Entities2D(j, 4, x));
            highest = std::max(highest, x);
          });
        });
    if (walk.complete) found = true;
    // The count lies past the last item taken: a file with gaps hides nothing, and the next
    // item added never lands on a loaded one.
    P.EntityCount2D(j) = static_cast<int16_t>(highest + 1);
    base += walk.records;
  }
  g.io([&] { file.Close(); });
  return found;
}

bool ReadLinePictureFile(PlanProgram& P, Guard& g, const char* extension) {
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  SetCountsOfPlanes1To4(P);
  P.LineList.ReDim(1, 5, 1, kLineListRows);
  P.LineCount = 1;

  RecordFile file;
  if (!common::OpenStoredDrawing(g, file, SheetFilePath(P, extension))) return false;
  int32_t records = 0;
  g.io([&] { records = file.Records(); });
  Record h{};
  g.io([&] { h = file.Read(1); });
  const int32_t stored = RecordInt(h, 0);
  // The writer puts the body before the header that counts it: a count past the file's end,
  // or below nothing, comes from a damaged file, which is kept aside and told; what the file
  // holds is read.
  if (stored < 0 || stored > records - 1) g.damaged(file.Path());
  const int32_t body = std::min(stored, records - 1);
  int32_t highest = 0;
  for (int32_t i = 1; i <= body; ++i) {
    g.io([&] {
      const Record rec = file.Read(i + 1);
      TakeLiveSlots(rec, (i - 1) * kSlots, kLineListRows, [&](int32_t x, const std::array<int16_t, kFields>& v) {
        for (int f = 1; f <= kFields; ++f) P.LineList(f, x) = v[static_cast<size_t>(f - 1)];
        highest = std::max(highest, x);
      });
    });
  }
  // Every row up to the table's capacity stays reachable: the editor and the next save see
  // all of them.
  P.LineCount = static_cast<int16_t>(highest + 1);
  g.io([&] { file.Close(); });
  return true;
}

bool ReadSitePlanFile(const PlanProgram& P, Guard& g, SitePlanContent& content,
                      bool keepEmptySlots) {
  content = {};
  RecordFile file;
  if (!common::OpenStoredDrawing(g, file, SheetFilePath(P, ".M8"))) return false;
  int32_t records = 0;
  int64_t length = 0;
  g.io([&] {
    records = file.Records();
    length = file.Length();
  });
  Record h{};
  g.io([&] { h = file.Read(1); });
  for (int p = 0; p < kSitePositions; ++p) content.header[static_cast<size_t>(p)] = RecordInt(h, p);
  // Its header counts no rows: a piece of a record at the end is the one sign of a file cut
  // short, whose lost rows a save would otherwise make final without a word.
  const bool cut = length % static_cast<int64_t>(platform::kRecordLength) != 0;
  // The site plan writes rows of kinds 1-7 (sides, marks, lengths, division lines and the
  // building's lines, circles and roof lines) and blank slots: any other kind comes from a
  // damaged file, which is kept aside and told before a save can write over it.
  constexpr int32_t kLastSiteRowKind = 7;
  bool foreignRow = false;
  // Rows of each kind (the building's three together) and the place of the last row in the
  // body: more than the site tables take is no site plan's either. Left out, the rows past
  // them would be lost to the next save without a word.
  constexpr std::array<int32_t, 5> kKindCapacity = {kSiteSideRows, kSiteMarkRows, kSiteLengthRows,
                                                     kSiteDivisionRows, kSiteBuildingRows};
  std::array<int32_t, kKindCapacity.size()> ofKind{};
  int32_t lastPlace = 0;
  for (int32_t r = 2; r <= records; ++r) {
    g.io([&] {
      const Record rec = file.Read(r);
      for (int s = 1; s <= kSlots; ++s) {
        const int32_t kind = RecordInt(rec, SlotPosition(kSheetFileRecord, s, 5));
        foreignRow = foreignRow || kind < 0 || kind > kLastSiteRowKind;
        if (kind > 0 && kind <= kLastSiteRowKind) {
          ++ofKind[static_cast<size_t>(std::min<int32_t>(kind, kKindCapacity.size()) - 1)];
          lastPlace = (r - 2) * kSlots + s;
        }
        if (!keepEmptySlots && kind <= 0) continue;
        std::array<int16_t, kFields> row{};
        for (int f = 1; f <= kFields; ++f)
          row[static_cast<size_t>(f - 1)] = RecordInt(rec, SlotPosition(kSheetFileRecord, s, f));
        content.rows.push_back(row);
      }
    });
  }
  g.io([&] { file.Close(); });
  bool overCapacity = lastPlace > kSiteRowPlaces;
  for (size_t k = 0; k < ofKind.size(); ++k) overCapacity = overCapacity || ofKind[k] > kKindCapacity[k];
  if (cut || foreignRow || overCapacity) g.damaged(file.Path());
  return true;
}

}  // namespace plan
