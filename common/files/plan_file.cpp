#include "common/files/plan_file.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/text/jis.h"
#include "common/vb/vb_numeric.h"
#include "platform/runtime_error.h"

namespace common {

using platform::Record;
using platform::RecordFile;
using platform::RuntimeError;

namespace {

constexpr int kRoofLineCapacity = 500;
constexpr int kRoofTileLineCapacity = 1500;
// Positions of the plan header.
constexpr int kAreaWholePosition = 26;        // + floor
constexpr int kAreaThousandthsPosition = 35;  // + floor
constexpr int kBuildingLowPosition = 53;      // + 1..8
constexpr int kBuildingHighPosition = 62;     // + 1..3 for settings 9..11

// Item x of a plan table as a block source: live and inside both the count and the shape.
template <class Live>
BlockItemSource PlanItems(const VbArray<int16_t>& table, int floor, int fields, int32_t count,
                          int kindField, Live live) {
  return [&table, floor, fields, count, kindField, live](int32_t x, std::span<int16_t> out) {
    if (x < 1 || x >= count || !table.Contains(1, floor, x)) return false;
    if (!live(table(kindField, floor, x))) return false;
    // The fields of an item lie side by side (the first index runs fastest): a record.
    const int16_t* item = table.Record(1, fields, floor, x);
    for (int f = 0; f < fields; ++f) out[static_cast<size_t>(f)] = item[f];
    return true;
  };
}

// The items of block `kind` of floor `floor` as the writers take them, and the table's count.
BlockItemSource PlanBlockItems(const PlanTables& T, int kind, int floor, int32_t& count) {
  if (kind == kElementBlock) {
    count = T.PlanElementCount(1, floor);
    return PlanItems(T.PlanElements, floor, kPlanElementFields, count, 5, IsLiveElement);
  }
  if (kind == kLineBlock) {
    count = T.PlanLineCount(1, floor);
    return PlanItems(T.PlanLines, floor, kPlanLineFields, count, 5, IsLiveLine);
  }
  count = T.PlanRoomCount(floor);
  return PlanItems(T.PlanRooms, floor, kPlanRoomFields, count, 5, IsLiveRoom);
}

BlockItemSource RoofItems(const VbArray<int16_t>& table, int32_t count) {
  return [&table, count](int32_t x, std::span<int16_t> out) {
    if (x < 1 || x >= count || !table.Contains(1, 1, x)) return false;
    if (table(1, 7, x) <= 0) return false;
    for (int f = 1; f <= 9; ++f) out[static_cast<size_t>(f - 1)] = table(1, f, x);
    return true;
  };
}

void ReadHeader(Guard& g, const RecordFile& file, Record& header) {
  g.io([&] { header = file.Read(1); });
}

// Packs the live slots of one plan record onto the floor's next free items. The record is
// taken whole or not at all, so a file that holds more than the table has room for stops at a
// consistent table.
void TakePlanRecord(const Record& rec, VbArray<int16_t>& table, int floor, int fields,
                    int16_t& count, bool convertText) {
  constexpr RecordShape shape = kDrawingFileRecord;
  std::array<const uint8_t*, shape.slotsPerRecord> liveSlots{};  // their first bytes
  size_t live = 0;
  for (int s = 1; s <= shape.slotsPerRecord; ++s)
    if (RecordInt(rec, SlotPosition(shape, s, 5)) != 0)
      liveSlots[live++] = rec.data() + 2 * SlotPosition(shape, s, 1);
  if (live == 0) return;
  if (count + static_cast<int>(live) - 1 > table.UBound(3)) throw RuntimeError(platform::err::LoadError);
  for (size_t n = 0; n < live; ++n) {
    // The fields of an item lie side by side (the first index runs fastest): a record.
    int16_t* item = table.Record(1, fields, floor, count);
    for (int f = 0; f < fields; ++f)
      item[f] = static_cast<int16_t>(static_cast<uint16_t>(liveSlots[n][2 * f] | (liveSlots[n][2 * f + 1] << 8)));
    if (convertText && item[4] == 9) JisToShiftJis(item[3]);
    ++count;
  }
}

// Puts the live slots of one roof record at their own positions; `taken` counts them.
void TakeRoofRecord(const Record& rec, int32_t i, VbArray<int16_t>& table, int capacity,
                    int16_t& count, int16_t& taken) {
  const int first = static_cast<int>((i - 1) * kDrawingFileRecord.slotsPerRecord);
  for (int s = 1; s <= kDrawingFileRecord.slotsPerRecord; ++s)
    if (RecordInt(rec, SlotPosition(kDrawingFileRecord, s, 7)) > 0 && first + s > capacity)
      throw RuntimeError(platform::err::LoadError);
  for (int s = 1; s <= kDrawingFileRecord.slotsPerRecord; ++s) {
    if (RecordInt(rec, SlotPosition(kDrawingFileRecord, s, 7)) <= 0) continue;
    for (int f = 1; f <= 9; ++f)
      table(1, f, first + s) = RecordInt(rec, SlotPosition(kDrawingFileRecord, s, f));
    ++taken;
    count = static_cast<int16_t>(taken + 1);
  }
}

using LineItem = std::array<int16_t, kPlanLineFields>;

// The line items of one stored record as the reader takes them: the slots whose kind is not 0,
// text characters converted.
void StoredLineItems(const Record& rec, std::vector<LineItem>& items) {
  constexpr RecordShape shape = kDrawingFileRecord;
  for (int s = 1; s <= shape.slotsPerRecord; ++s) {
    if (RecordInt(rec, SlotPosition(shape, s, 5)) == 0) continue;
    LineItem item{};
    for (int f = 1; f <= kPlanLineFields; ++f) item[size_t(f - 1)] = RecordInt(rec, SlotPosition(shape, s, f));
    if (item[4] == 9) JisToShiftJis(item[3]);
    items.push_back(item);
  }
}

// Floor `floor`'s line items in the tables that a read of the file would give back.
std::vector<LineItem> TableLineItems(const PlanTables& T, int floor) {
  std::vector<LineItem> items;
  for (int i = 1; i < T.PlanLineCount(1, floor) && T.PlanLines.Contains(1, floor, i); ++i) {
    if (T.PlanLines(5, floor, i) == 0) continue;
    LineItem item{};
    for (int f = 1; f <= kPlanLineFields; ++f) item[size_t(f - 1)] = T.PlanLines(f, floor, i);
    items.push_back(item);
  }
  return items;
}

// One block of the stored plan: its first record and how many records the reader steps over
// for it (one for a block whose end is 0, of which it reads nothing).
struct StoredBlock {
  int32_t first = 0, records = 0;
  bool zeroEnd = false;
};

}  // namespace

QString PlanFilePath(const PlanTables& T) { return T.Folders(1) + T.ProjectName + ".M1"; }
QString RoofPlanFilePath(const PlanTables& T) { return T.Folders(1) + T.ProjectName + ".M2"; }

bool IsLiveElement(int16_t kindField) { return kindField % 100 > 0; }
bool IsLiveLine(int16_t kindField) { return kindField > 0; }
bool IsLiveRoom(int16_t codeField) { return codeField != 0; }

StoredFloorArea EncodeFloorArea(float area) {
  const float whole = std::trunc(area);
  const float scaled = (area - whole) * 1000.0f;
  int32_t thousandths = CInt(scaled);
  int64_t wholePart = CInt(whole);
  // The fraction may round to a whole square metre; it belongs to the whole part then.
  if (thousandths >= 1000) {
    thousandths -= 1000;
    ++wholePart;
  } else if (thousandths <= -1000) {
    thousandths += 1000;
    --wholePart;
  }
  return {ToInt16(wholePart), static_cast<int16_t>(thousandths)};
}

float DecodeFloorArea(int16_t whole, int16_t thousandths) {
  return static_cast<float>(static_cast<double>(whole) + static_cast<double>(thousandths) / 1000.0);
}

ContentBox PlanContentBox(const PlanTables& T, int floor) {
  int16_t minX = 30000, maxX = -30000, minY = 30000, maxY = -30000;
  const int16_t count = T.PlanElementCount(1, floor);
  for (int i = 1; i <= count - 1; ++i) {
    const int kind = T.PlanElements(5, floor, i) % 100;
    if (kind < 1 || kind > 18) continue;
    const int16_t x1 = T.PlanElements(1, floor, i);
    const int16_t y1 = T.PlanElements(2, floor, i);
    int16_t x2 = T.PlanElements(3, floor, i);
    int16_t y2 = T.PlanElements(4, floor, i);
    if (IsColumnKind(kind)) {
      x2 = x1;
      y2 = y1;
    }
    // A minimum is only lowered by a value that did not raise the maximum, and x looks at x2
    // for the maximum and x1 for the minimum: the stored boxes have always been made this way.
    if (x2 > maxX) maxX = x2;
    else if (x1 < minX) minX = x1;
    if (y1 > maxY) maxY = y1;
    else if (y1 < minY) minY = y1;
    if (y2 > maxY) maxY = y2;
    else if (y2 < minY) minY = y2;
  }
  if (minX == 30000 || maxX == -30000) minX = maxX = 0;
  if (minY == 30000 || maxY == -30000) minY = maxY = 0;
  return {minX, maxX, minY, maxY};
}

void WritePlanFile(PlanTables& T, Guard& g, ContentBoxes& boxes,
                   const std::function<void(int)>& tidy) {
  int n = T.BuildingSettings(9);
  if (n < 3) {
    n = 3;
    T.BuildingSettings(9) = 3;
  }
  // More floors than the tables hold cannot be written.
  const int floors = n > kFloors ? kFloors : n;
  if (tidy) tidy(floors);
  // The header stores all five boxes: a floor not written has 0, 0, 0, 0 there, whatever the
  // boxes held before this save.
  for (int f = 1; f <= kFloors; ++f) boxes(f) = f <= floors ? PlanContentBox(T, f) : ContentBox{};

  platform::RecordFileRewrite out;
  OpenDrawingForWrite(g, out, PlanFilePath(T));
  RecordFile& file = out.File();
  int32_t ends[4][7] = {};
  int32_t base = 1;
  for (int kind = kElementBlock; kind <= kRoomBlock; ++kind) {
    for (int f = 1; f <= floors; ++f) {
      int32_t count = 0;
      const BlockItemSource items = PlanBlockItems(T, kind, f, count);
      base = WriteRecordBlock(g, file, kDrawingFileRecord, base, count - 1, items);
      ends[kind][f] = base;
    }
  }
  RewriteHeader(g, file, [&](Record& h) {
    for (int kind = kElementBlock; kind <= kRoomBlock; ++kind)
      for (int f = 1; f <= 6; ++f)
        SetRecordInt(h, PlanBlockEndPosition(kind, f), ToInt16(ends[kind][f]));
    for (int f = 1; f <= kFloors; ++f) {
      const StoredFloorArea a = EncodeFloorArea(T.FloorArea(f));
      SetRecordInt(h, kAreaWholePosition + f, a.whole);
      SetRecordInt(h, kAreaThousandthsPosition + f, a.thousandths);
    }
    SetRecordInt(h, kPlanModulePosition, T.ModuleMm);
    SetRecordInt(h, kPlanModulePosition + 1, 10);
    for (int e = 1; e <= 8; ++e) SetRecordInt(h, kBuildingLowPosition + e, T.BuildingSettings(e));
    for (int d = 1; d <= 3; ++d)
      SetRecordInt(h, kBuildingHighPosition + d, T.BuildingSettings(8 + d));
    // The readers walk the blocks of as many floors as the header names: it names the floors
    // written, never more, so that no later block is read as a floor's.
    SetRecordInt(h, kBuildingHighPosition + 1, static_cast<int16_t>(floors));
    for (int f = 1; f <= kFloors; ++f)
      for (int v = 0; v < 4; ++v)
        SetRecordInt(h, PlanContentBoxPosition(f) + v, boxes(f)[static_cast<size_t>(v)]);
  });
  CommitRewrite(g, out);
}

bool WritePlanLines(const PlanTables& T, Guard& g) {
  // The stored file whole: its records are few, and the rewrite moves them.
  std::vector<Record> stored(1);  // record r at r
  {
    RecordFile file;
    if (!QFileInfo::exists(PlanFilePath(T)) || !OpenStoredDrawing(g, file, PlanFilePath(T))) return false;
    int32_t records = 0;
    g.io([&] { records = file.Records(); });
    stored.resize(size_t(records) + 1);
    for (int32_t r = 1; r <= records; ++r) g.io([&] { stored[size_t(r)] = file.Read(r); });
    g.io([&] { file.Close(); });
  }
  const int32_t records = int32_t(stored.size()) - 1;
  const Record& header = stored[1];
  int n = RecordInt(header, kBuildingHighPosition + 1);  // the floors as the reader walks them
  if (n < 1 || n > kFloors) n = 3;
  StoredBlock blocks[4][kFloors + 1] = {};
  int32_t base = 1;
  for (int kind = kElementBlock; kind <= kRoomBlock; ++kind) {
    for (int f = 1; f <= n; ++f) {
      StoredBlock& b = blocks[kind][f];
      const int32_t end = RecordInt(header, PlanBlockEndPosition(kind, f));
      b.first = base + 1;
      if (end == 0) {
        b.zeroEnd = true;
        b.records = 1;
      } else {
        if (end < base + 1 || end > records) return false;
        b.records = end - base;
      }
      base += b.records;
    }
  }
  // The floors whose lines the tables changed, and the floors to be written.
  bool changed[kFloors + 1] = {};
  int floors = n;
  for (int f = 1; f <= kFloors; ++f) {
    const std::vector<LineItem> table = TableLineItems(T, f);
    if (f > n) {
      if (!table.empty()) floors = f;
      continue;
    }
    std::vector<LineItem> file;
    const StoredBlock& b = blocks[kLineBlock][f];
    if (!b.zeroEnd)
      for (int32_t r = b.first; r < b.first + b.records; ++r) StoredLineItems(stored[size_t(r)], file);
    changed[f] = file != table;
  }
  if (floors == n && std::none_of(changed + 1, changed + n + 1, [](bool c) { return c; })) return false;

  platform::RecordFileRewrite out;
  OpenDrawingForWrite(g, out, PlanFilePath(T));
  RecordFile& file = out.File();
  int32_t ends[4][kFloors + 1] = {};
  int32_t at = 1;
  for (int kind = kElementBlock; kind <= kRoomBlock; ++kind) {
    for (int f = 1; f <= floors; ++f) {
      if (f > n || (kind == kLineBlock && changed[f])) {
        int32_t count = 0;
        const BlockItemSource items = PlanBlockItems(T, kind, f, count);
        at = ends[kind][f] = WriteRecordBlock(g, file, kDrawingFileRecord, at, count - 1, items);
        continue;
      }
      const StoredBlock& b = blocks[kind][f];
      for (int32_t r = 0; r < b.records; ++r) {
        const Record rec = b.first + r <= records ? stored[size_t(b.first + r)] : Record{};
        g.io([&] { file.Write(at + 1 + r, rec); });
      }
      ends[kind][f] = b.zeroEnd ? 0 : at + b.records;
      at += b.records;
    }
  }
  RewriteHeader(g, file, [&](Record& h) {
    for (int kind = kElementBlock; kind <= kRoomBlock; ++kind)
      for (int f = 1; f <= floors; ++f) SetRecordInt(h, PlanBlockEndPosition(kind, f), ToInt16(ends[kind][f]));
    if (floors > n) SetRecordInt(h, kBuildingHighPosition + 1, static_cast<int16_t>(floors));
  });
  CommitRewrite(g, out);
  return true;
}

void WriteRoofPlanFile(const PlanTables& T, float perspectiveZoom, Guard& g) {
  platform::RecordFileRewrite out;
  OpenDrawingForWrite(g, out, RoofPlanFilePath(T));
  RecordFile& file = out.File();
  const int32_t lineCount = T.RoofCounts(1, 1, 1);
  const int32_t tileCount = T.RoofCounts(1, 1, 2);
  const int32_t lineEnd =
      WriteRecordBlock(g, file, kDrawingFileRecord, 1, lineCount, RoofItems(T.RoofLines, lineCount));
  const int32_t tileEnd = WriteRecordBlock(g, file, kDrawingFileRecord, lineEnd, tileCount,
                                           RoofItems(T.RoofTileLines, tileCount));
  const float zoom10 = perspectiveZoom * 10.0f;
  RewriteHeader(g, file, [&](Record& h) {
    SetRecordInt(h, 0, 1);
    SetRecordInt(h, 1, ToInt16(lineEnd));
    SetRecordInt(h, 2, ToInt16(tileEnd));
    SetRecordInt(h, 3, CInt(zoom10));
    SetRecordInt(h, 4, T.RoofCounts(1, 1, 3));
  });
  CommitRewrite(g, out);
}

void ReadPlanFile(PlanTables& T, Guard& g, bool moduleIntoSettings) {
  ResetPlanCounts(T);
  RecordFile file;
  if (!OpenStoredDrawing(g, file, PlanFilePath(T))) return;
  int32_t records = 0;
  g.io([&] { records = file.Records(); });
  Record h{};
  ReadHeader(g, file, h);
  int32_t ends[4][7] = {};
  for (int kind = kElementBlock; kind <= kRoomBlock; ++kind)
    for (int f = 1; f <= 6; ++f) ends[kind][f] = RecordInt(h, PlanBlockEndPosition(kind, f));
  for (int f = 1; f <= kFloors; ++f)
    T.FloorArea(f) = DecodeFloorArea(RecordInt(h, kAreaWholePosition + f),
                                     RecordInt(h, kAreaThousandthsPosition + f));
  T.ModuleMm = RecordInt(h, kPlanModulePosition);
  if (T.ModuleMm < 1800 || T.ModuleMm > 2010) T.ModuleMm = 1820;
  for (int e = 1; e <= 8; ++e) T.BuildingSettings(e) = RecordInt(h, kBuildingLowPosition + e);
  for (int d = 1; d <= 3; ++d) T.BuildingSettings(8 + d) = RecordInt(h, kBuildingHighPosition + d);
  if (T.BuildingSettings(9) < 1 || T.BuildingSettings(9) > 5) T.BuildingSettings(9) = 3;
  if (moduleIntoSettings) T.BuildingSettings(10) = T.ModuleMm;

  ShapePlanTables(T);
  const int n = T.BuildingSettings(9);
  int32_t base = 1;
  for (int kind = kElementBlock; kind <= kRoomBlock; ++kind) {
    for (int f = 1; f <= n; ++f) {
      const BlockWalk walk = ReadRecordBlock(
          g, file, records, base, ends[kind][f], ZeroBlockEnd::Stop,
          [&](int32_t, const Record& rec) {
            if (kind == kElementBlock)
              TakePlanRecord(rec, T.PlanElements, f, kPlanElementFields, T.PlanElementCount(1, f), false);
            else if (kind == kLineBlock)
              TakePlanRecord(rec, T.PlanLines, f, kPlanLineFields, T.PlanLineCount(1, f), true);
            else
              TakePlanRecord(rec, T.PlanRooms, f, kPlanRoomFields, T.PlanRoomCount(f), false);
          });
      base += walk.records;
    }
  }
  g.io([&] { file.Close(); });
}

void ReadRoofPlanFile(PlanTables& T, float& perspectiveZoom, Guard& g) {
  T.RoofLines.ReDim(1, 1, 1, kRoofLineFields, 1, kRoofLineCapacity);
  T.RoofTileLines.ReDim(1, 1, 1, kRoofTileLineFields, 1, kRoofTileLineCapacity);
  T.RoofCounts(1, 1, 1) = 1;
  T.RoofCounts(1, 1, 2) = 1;
  // The smallest zoom until the file says otherwise: a load left before the header was read
  // (a file that cannot be opened) never leaves a zoom of 0.
  perspectiveZoom = 0.5f;
  {
    RecordFile file;
    if (OpenStoredDrawing(g, file, RoofPlanFilePath(T))) {
      int32_t records = 0;
      g.io([&] { records = file.Records(); });
      Record h{};
      ReadHeader(g, file, h);
      const int32_t lineEnd = RecordInt(h, 1);
      const int32_t tileEnd = RecordInt(h, 2);
      const int16_t third = RecordInt(h, 4);
      T.RoofCounts(1, 1, 3) = third < 1 ? int16_t{1} : third;
      perspectiveZoom = static_cast<float>(static_cast<double>(RecordInt(h, 3)) / 10.0);
      // Repaired at once, so that a load left after a damaged record never leaves a zoom
      // below the smallest one.
      if (perspectiveZoom < 0.5f) perspectiveZoom = 0.5f;
      int32_t base = 1;
      int16_t taken = 0;
      base += ReadRecordBlock(g, file, records, base, lineEnd, ZeroBlockEnd::ReadOne,
                              [&](int32_t i, const Record& rec) {
                                TakeRoofRecord(rec, i, T.RoofLines, kRoofLineCapacity,
                                               T.RoofCounts(1, 1, 1), taken);
                              })
                  .records;
      taken = 0;
      ReadRecordBlock(g, file, records, base, tileEnd, ZeroBlockEnd::ReadOne,
                      [&](int32_t i, const Record& rec) {
                        TakeRoofRecord(rec, i, T.RoofTileLines, kRoofTileLineCapacity,
                                       T.RoofCounts(1, 1, 2), taken);
                      });
      g.io([&] { file.Close(); });
    }
  }
  if (perspectiveZoom < 0.5f) perspectiveZoom = 0.5f;
}

}  // namespace common
