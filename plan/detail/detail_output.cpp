// The generation's output: every item drawn on its floor's sheet and written as one row of a
// work file, within the floor's 5000 items.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/line_ends.h"
#include "common/plan_geometry/rows_in_order.h"
#include "common/vb/tool_state.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_work.h"
#include "plan/detail/form_hsnew.h"
#include "plan/shell/program.h"
#include "platform/file_system.h"

namespace plan::detail {

void AppendWorkFileRow(std::string& out, std::initializer_list<int16_t> fields) {
  // Room for ",-32768 " a field, cut to what the row takes.
  const size_t start = out.size();
  out.resize(start + 8 * fields.size());
  char* const row = out.data() + start;
  char* at = row;
  for (const int16_t v : fields) {
    if (at != row) *at++ = ',';
    // Print's form of a number: its sign place (a blank or "-"), the digits and a blank.
    *at++ = v < 0 ? '-' : ' ';
    const int32_t magnitude = v < 0 ? -static_cast<int32_t>(v) : v;
    at = std::to_chars(at, at + 5, magnitude).ptr;
    *at++ = ' ';
  }
  out.resize(static_cast<size_t>(at - out.data()));
}

QString WorkFileRow(std::initializer_list<int16_t> fields) {
  std::string row;
  AppendWorkFileRow(row, fields);
  return QString::fromLatin1(row.data(), static_cast<qsizetype>(row.size()));
}

void DetailWork::Discard() {
  for (platform::TextFile* f : {&symbols, &lines, &bayWindows}) {
    f->DiscardPending();
    f->Close();
  }
  for (const char* name : {kSymbolWorkFile, kLineWorkFile, kBayWindowWorkFile}) {
    const QString path = Path(name);
    if (platform::FileExists(path)) platform::DeleteFile(path);
  }
}

namespace {

void WriteRow(PlanProgram& P, DetailWork& w, platform::TextFile& file, int16_t a, int16_t b,
              int16_t c, int16_t d, int16_t kind) {
  w.row.clear();
  AppendWorkFileRow(w.row, {P.CurrentFloor, a, b, c, d, kind});
  w.Write(file, w.row);
}

// The row of an item (its values passed along, as the working values also hold them).
void PutRow(PlanProgram& P, DetailWork& w, int16_t a, int16_t b, int16_t c, int16_t d,
            int16_t kind) {
  if (w.rowProbe) w.rowProbe(w);
  if (kind <= kDashDotLine) common::PutEndsInOrder(a, b, c, d);
  if (w.gatheringFloor) {
    // Past the floor's room only the rows of the element or room that reached it are still
    // gathered (WriteFloorRows keeps the least of them).
    if (!w.floorFull && FloorTakesOwner(w)) {
      w.floorRows.push_back({a, b, c, d, kind, w.rowOwner});
    } else {
      w.floorFull = true;
    }
    return;
  }
  const int floor = P.CurrentFloor;
  const int16_t n = P.EntityCount2D(floor);
  if (n > kDetailFloorCapacity) return;
  P.EntityCount2D(floor) = static_cast<int16_t>(n + 1);
  WriteRow(P, w, w.symbolPass == 1 ? w.symbols : w.lines, a, b, c, d, kind);
}

}  // namespace

uint32_t RowOwner(int stage, int index, int group) {
  return static_cast<uint32_t>(stage) << 28 | static_cast<uint32_t>(group) << 27 |
         static_cast<uint32_t>(index);
}

void WalkOrder(const PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  // Each element's values as they stand whichever way it was clicked (its lesser end first),
  // packed four fields to a word in their order, and its index.
  const auto packed = [](int16_t a, int16_t b, int16_t c, int16_t d) {
    return common::KeyOfFields<uint64_t>({a, b, c, d});
  };
  struct Keyed {
    uint64_t ends, fields;
    int16_t flags;
    int index;
    bool operator<(const Keyed& o) const {
      return std::tie(ends, fields, flags, index) < std::tie(o.ends, o.fields, o.flags, o.index);
    }
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<size_t>(std::max(0, w.elementCount - 1)));
  for (int i = 1; i < w.elementCount; ++i) {
    // The element's fields lie side by side (the first index runs fastest): a record.
    const int16_t* row = w.elements.Record(1, 9, floor, i);
    const auto f = [&](int k) { return row[k - 1]; };
    const int16_t flags = f(9);
    int16_t x1 = f(1), y1 = f(2), x2 = f(3), y2 = f(4);
    const int16_t kind = f(5);
    if (!common::IsColumnKind(kind % 100)) common::PutEndsInOrder(x1, y1, x2, y2);
    keyed.push_back({packed(x1, y1, x2, y2), packed(kind, f(6), f(7), f(8)), flags, i});
  }
  std::sort(keyed.begin(), keyed.end());
  w.walkOrder.clear();
  for (const Keyed& k : keyed) w.walkOrder.push_back(k.index);
  w.roomOrder = common::RowsInOrderOfValues(P.PlanRooms, floor, P.PlanRoomCount(floor));
}

bool FloorTakesOwner(const DetailWork& w) {
  const std::vector<DetailWork::FloorRow>& rows = w.floorRows;
  return rows.size() < w.floorRoom || (!rows.empty() && rows.back().owner == w.rowOwner);
}

void StartFloorRows(PlanProgram& P, DetailWork& w) {
  w.gatheringFloor = true;
  w.floorRows.clear();
  w.floorFull = false;
  const int taken = P.EntityCount2D(P.CurrentFloor) - 1;
  w.floorRoom = static_cast<size_t>(std::max(0, kDetailFloorCapacity - taken));
  w.floorRows.reserve(w.floorRoom);
}

void WriteFloorRows(PlanProgram& P, DetailWork& w) {
  std::vector<DetailWork::FloorRow>& rows = w.floorRows;
  if (w.floorFull || rows.size() > w.floorRoom) {
    // A floor that fills keeps the rows of the elements and rooms its walk met first, and of
    // the one that reached its room the least in their values (x1, y1, x2, y2, kind): not the
    // first it drew, which would follow the way a wall was clicked.
    const auto last = std::find_if(rows.begin(), rows.end(), [&](const DetailWork::FloorRow& r) {
      return r.owner == rows.back().owner;
    });
    std::sort(last, rows.end(), [](const DetailWork::FloorRow& a, const DetailWork::FloorRow& b) {
      return std::tie(a.x1, a.y1, a.x2, a.y2, a.kind) < std::tie(b.x1, b.y1, b.x2, b.y2, b.kind);
    });
    if (rows.size() > w.floorRoom) rows.resize(w.floorRoom);
  } else {
    // A floor that kept all it made: its rows as a walk in the order of the plan's tables makes
    // them, each element's or room's in the order it drew them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DetailWork::FloorRow& a, const DetailWork::FloorRow& b) {
                       return a.owner < b.owner;
                     });
  }
  for (const DetailWork::FloorRow& r : rows) WriteRow(P, w, w.lines, r.x1, r.y1, r.x2, r.y2, r.kind);
  const int floor = P.CurrentFloor;
  P.EntityCount2D(floor) = static_cast<int16_t>(P.EntityCount2D(floor) + rows.size());
  rows.clear();
  w.gatheringFloor = false;
}

void EmitDetailRow(PlanProgram& P, DetailWork& w) {
  PutRow(P, w, w.SegX1, w.SegY1, w.SegX2, w.SegY2, w.SegKind);
}

void EmitLineItem(PlanProgram& P, DetailWork& w, int16_t kind, int16_t x1, int16_t y1, int16_t x2,
                  int16_t y2) {
  w.SegX1 = x1;
  w.SegY1 = y1;
  w.SegX2 = x2;
  w.SegY2 = y2;
  switch (kind) {
    case kDottedLine: FloorSheetDottedLine(P, w.sheetReach, x1, y1, x2, y2); break;
    case kDashDotLine: FloorSheetDashDotLine(P, w.sheetReach, x1, y1, x2, y2); break;
    default: FloorSheetLine(P, w.sheetReach, x1, y1, x2, y2); break;
  }
  w.SegKind = kind;
  PutRow(P, w, x1, y1, x2, y2, kind);
}

void EmitSolidLine(PlanProgram& P, DetailWork& w) {
  EmitLineItem(P, w, kSolidLine, w.SegX1, w.SegY1, w.SegX2, w.SegY2);
}

void EmitDottedLine(PlanProgram& P, DetailWork& w) {
  EmitLineItem(P, w, kDottedLine, w.SegX1, w.SegY1, w.SegX2, w.SegY2);
}

void EmitDashDotLine(PlanProgram& P, DetailWork& w) {
  EmitLineItem(P, w, kDashDotLine, w.SegX1, w.SegY1, w.SegX2, w.SegY2);
}

void EmitRectangle(PlanProgram& P, DetailWork& w) {
  FloorSheetBox(P, w.SegX1, w.SegY1, w.SegX2, w.SegY2);
  w.SegKind = kRectangleItem;
  EmitDetailRow(P, w);
}

void EmitArc(PlanProgram& P, DetailWork& w) {
  FloorSheetArc(P, w.SegX1, w.SegY1, w.SegX2, w.SegY2, w.SegKind);
  EmitDetailRow(P, w);
}

}  // namespace plan::detail
