// The generation's output: every item drawn on its floor's sheet and written as one row of a
// work file, within the floor's 5000 items.
#include <charconv>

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

// The row of an item (its values passed along, as the working values also hold them).
void PutRow(PlanProgram& P, DetailWork& w, int16_t a, int16_t b, int16_t c, int16_t d,
            int16_t kind) {
  if (w.rowProbe && !w.countingOnly) w.rowProbe(w);
  const int floor = P.CurrentFloor;
  const int16_t n = P.EntityCount2D(floor);
  if (n > kDetailFloorCapacity) {
    w.floorFills = true;
    if (w.countingOnly) throw FloorCounted{};
    return;
  }
  P.EntityCount2D(floor) = static_cast<int16_t>(n + 1);
  if (w.countingOnly) return;
  if (kind <= kDashDotLine) {
    if (a > c) {
      common::SwapIntegers(a, c);
      common::SwapIntegers(b, d);
    }
    if (a == c && b > d) common::SwapIntegers(b, d);
  }
  w.row.clear();
  AppendWorkFileRow(w.row, {P.CurrentFloor, a, b, c, d, kind});
  w.Write(w.symbolPass == 1 ? w.symbols : w.lines, w.row);
}

}  // namespace

void EmitDetailRow(PlanProgram& P, DetailWork& w) {
  PutRow(P, w, w.SegX1, w.SegY1, w.SegX2, w.SegY2, w.SegKind);
}

void EmitLineItem(PlanProgram& P, DetailWork& w, int16_t kind, int16_t x1, int16_t y1, int16_t x2,
                  int16_t y2) {
  w.SegX1 = x1;
  w.SegY1 = y1;
  w.SegX2 = x2;
  w.SegY2 = y2;
  if (!w.countingOnly) {
    switch (kind) {
      case kDottedLine: FloorSheetDottedLine(P, w.sheetReach, x1, y1, x2, y2); break;
      case kDashDotLine: FloorSheetDashDotLine(P, w.sheetReach, x1, y1, x2, y2); break;
      default: FloorSheetLine(P, w.sheetReach, x1, y1, x2, y2); break;
    }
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
  if (!w.countingOnly) FloorSheetBox(P, w.SegX1, w.SegY1, w.SegX2, w.SegY2);
  w.SegKind = kRectangleItem;
  EmitDetailRow(P, w);
}

void EmitArc(PlanProgram& P, DetailWork& w) {
  if (!w.countingOnly) FloorSheetArc(P, w.SegX1, w.SegY1, w.SegX2, w.SegY2, w.SegKind);
  EmitDetailRow(P, w);
}

}  // namespace plan::detail
