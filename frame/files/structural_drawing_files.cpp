#include "frame/files/structural_drawing_files.h"

#include <functional>

#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "platform/record_file.h"
#include "platform/record_file_rewrite.h"
#include "platform/runtime_error.h"

namespace frame {

using common::ContentBox;
using common::ContentBoxes;
using common::RecordInt;
using common::RecordShape;
using common::SetRecordInt;
using platform::Record;
using platform::RecordFile;

namespace {

// One drawing table as the files see it: field f of item x on a floor (the single-floor tables
// ignore the floor), its kind field, its slot view and its next-free index.
struct ItemTable {
  RecordShape shape;
  int kindField;
  bool perFloor;
  std::function<bool(int floor, int field, int item)> contains;
  std::function<int16_t&(int floor, int field, int item)> at;
  std::function<int32_t(int floor)> count;
  std::function<void(int floor, int32_t next)> setCount;
};

ItemTable TableOf(FrameProgram& P, int kind) {
  switch (kind) {
    case kSaveFoundation:
      return {common::kSheetFileRecord, 5, false,
              [&P](int, int f, int x) { return P.FoundationElements.Contains(f, x); },
              [&P](int, int f, int x) -> int16_t& { return P.FoundationElements(f, x); },
              [&P](int) { return static_cast<int32_t>(common::CInt(P.FoundationCount)); },
              [&P](int, int32_t n) { P.FoundationCount = static_cast<float>(n); }};
    case kSaveSill:
      return {common::kSizeFileRecord, 5, false,
              [&P](int, int f, int x) { return P.SillElements.Contains(f, x); },
              [&P](int, int f, int x) -> int16_t& { return P.SillElements(f, x); },
              [&P](int) { return static_cast<int32_t>(P.SillCount); },
              [&P](int, int32_t n) { P.SillCount = common::ToInt16(n); }};
    case kSaveColumn:
      return {common::kSheetFileRecord, 3, true,
              [&P](int fl, int f, int x) { return P.ColumnElements.Contains(fl, f, x); },
              [&P](int fl, int f, int x) -> int16_t& { return P.ColumnElements(fl, f, x); },
              [&P](int fl) { return static_cast<int32_t>(P.ColumnCount(1, 1, fl)); },
              [&P](int fl, int32_t n) { P.ColumnCount(1, 1, fl) = common::ToInt16(n); }};
    case kSaveRoofFraming:
      return {common::kMemberFileRecord, 5, true,
              [&P](int fl, int f, int x) { return P.RoofFramingMembers.Contains(fl, f, x); },
              [&P](int fl, int f, int x) -> int16_t& { return P.RoofFramingMembers(fl, f, x); },
              [&P](int fl) { return static_cast<int32_t>(P.RoofFramingCount(fl)); },
              [&P](int fl, int32_t n) { P.RoofFramingCount(fl) = common::ToInt16(n); }};
    default:
      return {common::kSheetFileRecord, 5, true,
              [&P](int fl, int f, int x) { return P.InstallationElements.Contains(fl, f, x); },
              [&P](int fl, int f, int x) -> int16_t& { return P.InstallationElements(fl, f, x); },
              [&P](int fl) { return static_cast<int32_t>(P.InstallationCount(fl)); },
              [&P](int fl, int32_t n) { P.InstallationCount(fl) = common::ToInt16(n); }};
  }
}

// Item x of a floor is written when it lies before the next-free index, inside the table, and
// its kind is 1 or more; an index the table does not hold reads as a deleted item.
common::BlockItemSource ItemsOf(const ItemTable& t, int floor, int32_t next) {
  return [&t, floor, next](int32_t x, std::span<int16_t> fields) {
    if (x < 1 || x >= next || x > 32767) return false;
    const int item = static_cast<int>(x);
    if (!t.contains(floor, t.kindField, item) || t.at(floor, t.kindField, item) < 1) return false;
    for (int f = 1; f <= t.shape.fieldsPerSlot; ++f)
      fields[static_cast<size_t>(f - 1)] = t.contains(floor, f, item) ? t.at(floor, f, item) : 0;
    return true;
  };
}

// Header layout of a kind: where the counts, the constant, the module, the extents and the
// quantity summary stand (integer positions from 0).
struct HeaderLayout {
  int constantPosition;
  int modulePosition;
  int extentPosition;  // of floor 1
  int extentStride;    // from one floor's extent to the next
  int summaryPosition;  // of value 1; -1 none
  int summaryValues;
};

HeaderLayout LayoutOf(int kind) {
  switch (kind) {
    case kSaveFoundation: return {2, 3, 5, 0, 10, 8};
    case kSaveSill: return {2, 3, 6, 0, 18, 30};
    case kSaveColumn: return {5, 6, 10, 5, -1, 0};
    case kSaveRoofFraming: return {7, 8, 14, 7, -1, 0};
    default: return {5, 6, 10, 5, 35, 30};
  }
}

// Which items a kind's extent looks at and which of them count as a point.
bool AdmittedInExtent(int kind, int code) {
  switch (kind) {
    case kSaveFoundation:
    case kSaveSill: return code >= 1 && code <= 18;
    case kSaveRoofFraming: return code >= 1;
    default: return code >= 1 && code <= 1000;
  }
}

bool PointInExtent(int kind, int code) {
  switch (kind) {
    case kSaveFoundation: return (code >= 3 && code <= 7) || (code >= 12 && code <= 14);
    case kSaveSill:
    case kSaveRoofFraming: return code >= 12 && code <= 14;
    case kSaveElectrical: return code != 18 && code != 19 && code != 20;
    default: return (code >= 1 && code <= 4) || (code >= 12 && code <= 17);
  }
}

// The one-sided box the stored extents have always been made with: a minimum moves only when
// the same value did not raise the maximum.
struct ExtentScan {
  int16_t minX = 30000, maxX = -30000, minY = 30000, maxY = -30000;
  static void Side(int16_t v, int16_t& lo, int16_t& hi) {
    if (v > hi) hi = v;
    else if (v < lo) lo = v;
  }
  void AddSegment(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (x2 > maxX) maxX = x2;
    else if (x1 < minX) minX = x1;
    Side(y1, minY, maxY);
    Side(y2, minY, maxY);
  }
  void AddPoint(int16_t x, int16_t y) {
    Side(x, minX, maxX);
    Side(y, minY, maxY);
  }
  ContentBox Box() const {
    ContentBox b{minX, maxX, minY, maxY};
    if (minX == 30000 || maxX == -30000) b[0] = b[1] = 0;
    if (minY == 30000 || maxY == -30000) b[2] = b[3] = 0;
    return b;
  }
};

ContentBox FloorExtent(const ItemTable& t, int kind, int floor) {
  ExtentScan scan;
  const int32_t next = t.count(floor);
  // The column plan's scan includes its next-free index.
  const int32_t last = kind == kSaveColumn ? next : next - 1;
  for (int32_t x = 1; x <= last && x <= 32767; ++x) {
    const int item = static_cast<int>(x);
    if (!t.contains(floor, 5, item)) break;
    const int16_t code = t.at(floor, t.kindField, item);
    if (kind == kSaveColumn) {
      if (code > 0) scan.AddPoint(t.at(floor, 1, item), t.at(floor, 2, item));
      continue;
    }
    if (!AdmittedInExtent(kind, code)) continue;
    const int16_t x1 = t.at(floor, 1, item), y1 = t.at(floor, 2, item);
    if (PointInExtent(kind, code)) scan.AddSegment(x1, y1, x1, y1);
    else scan.AddSegment(x1, y1, t.at(floor, 3, item), t.at(floor, 4, item));
  }
  return scan.Box();
}

}  // namespace

bool IsStructuralSaveKind(int kind) { return kind >= kSaveFoundation && kind <= kSavePlumbing; }

QString StructuralFileExtension(int kind) {
  if (!IsStructuralSaveKind(kind)) return QString();
  return QStringLiteral(".K") + QString::number(kind - 1);
}

QString StructuralFilePath(const FrameProgram& P, int kind) {
  return P.Folders(1) + P.ProjectName + StructuralFileExtension(kind);
}

int StructuralFloorsWritten(const FrameProgram& P) {
  const int n = P.BuildingSettings(9);
  return n < 1 ? 1 : (n > common::kFloors ? common::kFloors : n);
}

ContentBoxes StructuralExtents(FrameProgram& P, int kind, const ContentBoxes* planBoxes) {
  ContentBoxes boxes;
  const ItemTable t = TableOf(P, kind);
  const int floors = t.perFloor ? StructuralFloorsWritten(P) : 1;
  for (int f = 1; f <= floors; ++f) {
    boxes(f) = FloorExtent(t, kind, f);
    if ((kind == kSaveElectrical || kind == kSavePlumbing) && planBoxes) {
      ContentBox& b = boxes(f);
      const ContentBox& p = (*planBoxes)(f);
      if (p[0] < b[0]) b[0] = p[0];
      if (p[1] > b[1]) b[1] = p[1];
      if (p[2] < b[2]) b[2] = p[2];
      if (p[3] > b[3]) b[3] = p[3];
    }
  }
  return boxes;
}

void WriteStructuralFile(FrameProgram& P, common::Guard& g, int kind, const ContentBoxes& extents) {
  const ItemTable t = TableOf(P, kind);
  const HeaderLayout lay = LayoutOf(kind);
  platform::RecordFileRewrite out;
  common::OpenDrawingForWrite(g, out, StructuralFilePath(P, kind));
  RecordFile& file = out.File();
  // A save that stops before the end leaves a header that announces one body record.
  Record placeholder{};
  SetRecordInt(placeholder, 0, 1);
  g.io([&] { file.Write(1, placeholder); });

  Record h{};
  if (!t.perFloor) {
    const int32_t end =
        common::WriteRecordBlock(g, file, t.shape, 1, t.count(1), ItemsOf(t, 1, t.count(1)));
    SetRecordInt(h, 0, common::ToInt16(end - 1));
    SetRecordInt(h, 1, kind == kSaveFoundation ? 10 : 0);
  } else {
    int32_t base = 1;
    const int floors = StructuralFloorsWritten(P);
    for (int f = 1; f <= floors; ++f) {
      P.CurrentFloor = static_cast<int16_t>(f);
      base = common::WriteRecordBlock(g, file, t.shape, base, t.count(f), ItemsOf(t, f, t.count(f)));
      SetRecordInt(h, f - 1, common::ToInt16(base));
    }
  }
  SetRecordInt(h, lay.constantPosition, 10);
  SetRecordInt(h, lay.modulePosition, P.ModuleMm);
  const int floors = t.perFloor ? common::kFloors : 1;
  for (int f = 1; f <= floors; ++f)
    for (int v = 0; v < 4; ++v)
      SetRecordInt(h, lay.extentPosition + (f - 1) * lay.extentStride + v,
                   extents(f)[static_cast<size_t>(v)]);
  for (int v = 1; v <= lay.summaryValues; ++v)
    SetRecordInt(h, lay.summaryPosition + v - 1, P.WorkTable(1, v));
  g.io([&] { file.Write(1, h); });
  common::CommitRewrite(g, out);
}

void ReadStructuralFile(FrameProgram& P, common::Guard& g, int kind) {
  if (!IsStructuralSaveKind(kind)) return;
  const ItemTable t = TableOf(P, kind);
  RecordFile file;
  if (!common::OpenStoredDrawing(g, file, StructuralFilePath(P, kind))) return;
  int32_t records = 0;
  g.io([&] { records = file.Records(); });
  Record h{};
  g.io([&] { h = file.Read(1); });
  const int S = t.shape.slotsPerRecord;
  const int F = t.shape.fieldsPerSlot;
  // A file that does not fit the tables is kept aside and told once; what fits is read.
  bool damaged = false;
  auto damage = [&] {
    if (damaged) return;
    damaged = true;
    g.damaged(file.Path());
  };
  // Takes the slots of record i of a body or block; answers how many were taken.
  auto take = [&](int floor, int32_t i, const Record& rec) {
    int32_t n = 0;
    for (int s = 1; s <= S; ++s) {
      if (RecordInt(rec, common::SlotPosition(t.shape, s, t.kindField)) <= 0) continue;
      const int32_t x = (i - 1) * S + s;
      // A slot past the table: never a write outside it.
      if (x > 32767 || !t.contains(floor, F, static_cast<int>(x))) {
        damage();
        continue;
      }
      for (int f = 1; f <= F; ++f)
        t.at(floor, f, static_cast<int>(x)) = RecordInt(rec, common::SlotPosition(t.shape, s, f));
      ++n;
    }
    return n;
  };
  if (!t.perFloor) {
    P.StructureHeaderValues(kind == kSaveFoundation ? 1 : 2) =
        static_cast<float>(RecordInt(h, 2)) / 10.0f;
    const int32_t n = RecordInt(h, 0);
    // The writer puts the body on disk before the header that counts it: a count past the
    // file, or below nothing, comes from a damaged file. The body is what the file holds.
    if (n < 0 || n > records - 1) damage();
    for (int32_t r = 1; r <= n && r + 1 <= records; ++r) {
      g.io([&] {
        const Record rec = file.Read(r + 1);
        t.setCount(1, t.count(1) + take(1, r, rec));
      });
    }
  } else {
    if (kind == kSaveColumn) P.StructureHeaderValues(3) = static_cast<float>(RecordInt(h, 5)) / 10.0f;
    if (kind == kSaveRoofFraming)
      P.StructureHeaderValues(4) = static_cast<float>(RecordInt(h, 7)) / 10.0f;
    // A block that reaches past the file ends at its last record; the floors after it find no
    // records and stay empty (common::ReadRecordBlock tells of the damage).
    int32_t base = 1;
    const int floors = StructuralFloorsWritten(P);
    for (int f = 1; f <= floors; ++f) {
      P.CurrentFloor = static_cast<int16_t>(f);
      int32_t n = 0;
      const common::BlockWalk walk = common::ReadRecordBlock(
          g, file, records, base, RecordInt(h, f - 1), common::ZeroBlockEnd::SkipRead,
          [&](int32_t i, const Record& rec) { n += take(f, i, rec); });
      t.setCount(f, n + 1);
      base += walk.records;
    }
    P.CurrentFloor = 1;
  }
  g.io([&] { file.Close(); });
}

}  // namespace frame
