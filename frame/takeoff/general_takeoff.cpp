// The last stage of the structural take-off: equipment from the sheet's option entries, then
// the general building items from the floor areas.
#include "frame/files/project_sheet.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_run.h"

namespace frame {

namespace {

// A sheet with fewer records yields no equipment at all, because ReadEquipmentOptions returns its
// zeroed arrays.
constexpr int kOptionRecordsNeeded = 12;
constexpr int kMostEquipment = 100;

// Both arrays are indexed from 1 like the sheet's options; element 0 stays unused.
struct Equipment {
  std::array<int16_t, kSpecOptions + 1> code{};
  std::array<int16_t, kSpecOptions + 1> count{};
};

Equipment ReadEquipmentOptions(TakeoffRun& R) {
  Equipment e;
  const SpecSheet sheet = SpecSheet::Read(SpecSheetPath(R.P));
  if (sheet.Records() < kOptionRecordsNeeded) return e;
  for (int i = 1; i <= kSpecOptions; ++i) {
    const auto v = sheet.OptionValues(i);
    e.code[static_cast<size_t>(i)] = v[0];
    e.count[static_cast<size_t>(i)] = v[1];
    // A count above the limit drops the whole entry instead of being capped: 100 is kept, 101
    // becomes code 0 and count 0.
    if (v[1] > kMostEquipment) e.code[static_cast<size_t>(i)] = e.count[static_cast<size_t>(i)] = 0;
  }
  return e;
}

}  // namespace

void GeneralItemsTakeoff(TakeoffRun& R) {
  FrameProgram& P = R.P;
  TakeoffLineWriter& w = R.Lines;
  TakeoffLineFields& l = w.Line;
  const Equipment e = ReadEquipmentOptions(R);
  for (int i = 1; i <= kSpecOptions; ++i) {
    // A code without a positive count, or a count without a code, writes nothing.
    if (e.count[static_cast<size_t>(i)] > 0 && e.code[static_cast<size_t>(i)] != 0) {
      // The category stays the plumbing stage's 9.
      l.Name = QStringLiteral("什器");
      l.Unit = kUnitPiece;
      l.Quantity = int32_t{e.count[static_cast<size_t>(i)]};
      w.WriteTakeoffLine();
    }
  }
  // Must come after the equipment loop, which still needs the category left in the shared line.
  l.Category = 0;
  const auto line = [&](const char* name, TakeoffQuantity q, int16_t unit) {
    l.Name = QString::fromUtf8(name);
    l.Quantity = q;
    l.Unit = unit;
    w.WriteTakeoffLine();
  };
  line("仮設電気", int32_t{1}, kUnitLumpSum);
  line("仮設水道", int32_t{1}, kUnitLumpSum);
  // The areas of the first three floors; most lines below are charged on this sum.
  const float S = P.FloorArea(1) + P.FloorArea(2) + P.FloorArea(3);
  line("養生", S, kUnitSquareMetre);
  line("美装", S, kUnitSquareMetre);
  line("現場清掃費", S, kUnitSquareMetre);
  line("内部足場", S, kUnitSquareMetre);
  // The choice changes the area as well as the name: with floors of 60, 40 and 0, 防蟻処理 is charged
  // on 100 and 防腐処理 on 60.
  if (R.SpecChoices[15] == 2) line("防蟻処理", S, kUnitSquareMetre);
  else line("防腐処理", P.FloorArea(1), kUnitSquareMetre);
  line("大工手間", S, kUnitSquareMetre);
  line("釘・金物・接着剤費", S, kUnitSquareMetre);
}

}  // namespace frame
