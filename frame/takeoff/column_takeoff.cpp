// The column stage: the column plans of every floor, counted by species, length class, size
// class and grade, one line a group.
#include <vector>

#include "common/files/drawing_records.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_run.h"

namespace frame {

namespace {

// Capacity of items per floor; it sizes the third dimension of ColumnElements and is also passed
// to the block reader.
constexpr int kColumnItems = 700;
constexpr int kEntriesPerRecord = 25;
// Slot 11 also receives the size codes 9 to 11, whatever their species, so those columns fall into
// one group a floor.
constexpr int kSpeciesSlots = 11;
constexpr int kLengthClasses = 3;
constexpr int kSizeClasses = 9;
constexpr int kGrades = 6;
// In millimetres. A stored section side above this, or of 0, makes WriteColumnGroup fall back to
// 105 x 105.
constexpr int kLargestColumnSection = 300;

struct ColumnTally {
  std::vector<int16_t> counts = std::vector<int16_t>(5 * kSpeciesSlots * kLengthClasses * kSizeClasses * kGrades, 0);
  // Flattens five indices counted from 1, with the grade running fastest: At(1,1,1,1,1) is element
  // 0, At(1,1,1,2,1) element 6, At(2,1,1,1,1) element 1782. Nothing is range-checked here, so
  // TallyColumn must reject bad classes first.
  int16_t& At(int f, int s, int l, int z, int g) {
    return counts[static_cast<size_t>(((((f - 1) * kSpeciesSlots + s - 1) * kLengthClasses + l - 1) * kSizeClasses + z - 1) * kGrades + g - 1)];
  }
};

// The stored count is one more than the number of items, so 1 means an empty floor and loops run
// to count - 1.
void ReadColumnPlan(TakeoffRun& R) {
  FrameProgram& P = R.P;
  R.ReadFloorBlocks(
      ".K3", {kEntriesPerRecord, 5, 3, kColumnItems},
      [&](int floor, int item, const int16_t* v) {
        for (int field = 1; field <= 5; ++field) P.ColumnElements(floor, field, item) = v[field - 1];
      },
      [&](int floor, int items) { P.ColumnCount(1, 1, floor) = static_cast<int16_t>(items + 1); });
}

// Turns one plan item into a tally position. The hundreds of K give the length class and the last
// two digits a size or grade code: K = 203 gives L = 2 and B = 3, so grade 3 with the size from
// field 5.
void TallyColumn(TakeoffRun& R, ColumnTally& tally, int F, int i, int defaultSpecies) {
  FrameProgram& P = R.P;
  const int K = P.ColumnElements(F, 3, i);
  if (K == 0 || K == 13) return;
  // 100s give class 3, 200s class 2, 300s class 1; 400 and up gives 0 or less and is dropped by
  // the range check below.
  const int L = K > 100 ? 4 - K / 100 : 1;
  // A 通柱 counts on odd floors only, so one drawn on both floors 1 and 2 gives one stick.
  if (F % 2 == 0 && L == 3) return;
  const int B = K % 100;
  const int fieldSpecies = P.ColumnElements(F, 4, i);
  const int species = fieldSpecies == 0 ? defaultSpecies : fieldSpecies;
  // z starts at 0, outside the classes, so a code B that no branch takes is dropped.
  int s = species, z = 0, g = 1;
  if (B == 7 || B == 8) {
    z = 6;
  } else if (B >= 9) {
    // 9, 10 and 11 become size classes 7, 8 and 9; from 12 on the class is too large and the item
    // is dropped.
    z = B - 2;
    s = kSpeciesSlots;
  } else if (B >= 1) {
    z = P.ColumnElements(F, 5, i);
    g = B;
  }
  // Items outside the tally's classes (a damaged plan) count for nothing.
  if (s < 1 || s > kSpeciesSlots || z < 1 || z > kSizeClasses || L < 1 || L > kLengthClasses) return;
  ++tally.At(F, s, L, z, g);
}

void WriteColumnGroup(TakeoffRun& R, int F, int species, int L, int Z, int G, int16_t Q) {
  TakeoffLineWriter& w = R.Lines;
  const QString floor = QString::number(F);
  w.Line.Quantity = int32_t{Q};
  w.Line.Unit = kUnitStick;
  // These classes are named by kind alone, so the grade and size left in the shared line are
  // cleared and no member line is composed.
  if (Z >= 7) {
    w.Line.Name = Z == 7 ? floor + QStringLiteral("階 床柱")
                         : Z == 8 ? QStringLiteral("玄関柱") : floor + QStringLiteral("階 鉄骨柱");
    w.Line.Grade.clear();
    w.Line.Size.clear();
    w.WriteTakeoffLine();
    return;
  }
  // Each table has an unused entry 0 so that the classes index it directly. kSides ends at class
  // 5; class 6 must take the fixed 45 x 105 below.
  static const char* const kSizeTexts[] = {"", "3.5寸", "4.0寸", "4.5寸", "5.0寸", "5.5寸", "半柱"};
  static const int kSides[] = {0, 105, 120, 135, 150, 165};
  static const char* const kLengthTexts[] = {"", "３ｍ柱", "４ｍ柱 ", "通柱 "};
  static const int kLengths[] = {0, 3, 4, 6};
  static const char* const kGradeTexts[] = {"", "一等並", "一等", "一方無地", "二方無地", "三方無地", "四方無地"};
  int width = 0, depth = 0;
  if (Z == 1) {
    width = R.MemberSections[1][6];
    depth = R.MemberSections[2][6];
    // One bad side replaces both: 120 x 0 becomes 105 x 105, not 120 x 105.
    if (width == 0 || depth == 0 || width > kLargestColumnSection || depth > kLargestColumnSection) width = depth = 105;
  } else if (Z <= 5) {
    width = depth = kSides[Z];
  } else {
    width = 45;
    depth = 105;
  }
  // The first timber entry of the species, the reverse of the division that finds defaultSpecies.
  const QString speciesPart = R.TimberNameLookup((species - 1) * common::kTimberGrades + 1);
  const QString name = Z == 6 ? floor + QStringLiteral("階 半柱")
                              : floor + QStringLiteral("階 ") + QString::fromUtf8(kLengthTexts[L]) +
                                    QString::fromUtf8(kSizeTexts[Z]);
  w.ComposeMemberLine({name, speciesPart, QString::fromUtf8(kGradeTexts[G]), width, depth,
                       QStringLiteral(" ") + QString::number(kLengths[L])});
}

}  // namespace

void ColumnTakeoff(TakeoffRun& R) {
  FrameProgram& P = R.P;
  P.ColumnElements.ReDim(1, 5, 1, 5, 1, kColumnItems);
  // Floors for which the plan delivers nothing then stay empty.
  for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
  R.Stage("柱伏図集計中");
  ReadColumnPlan(R);

  // The column member's species; a code above 140 names another material, counted as the
  // first species like an unset one.
  const int v = R.ListValues[2];
  const int defaultSpecies = v >= 1 && v <= common::kTimberPairEntries ? (v - 1) / common::kTimberGrades + 1 : 1;
  ColumnTally tally;
  for (int F = 1; F <= R.FloorCount; ++F)
    for (int i = 1; i <= P.ColumnCount(1, 1, F) - 1; ++i) TallyColumn(R, tally, F, i, defaultSpecies);
  // Lines can only be written once all items are tallied; this nesting fixes their order as floor,
  // species, length, size, grade.
  for (int F = 1; F <= R.FloorCount; ++F)
    for (int s = 1; s <= kSpeciesSlots; ++s)
      for (int L = 1; L <= kLengthClasses; ++L)
        for (int Z = 1; Z <= kSizeClasses; ++Z)
          for (int G = 1; G <= kGrades; ++G)
            if (const int16_t Q = tally.At(F, s, L, Z, G); Q > 0) WriteColumnGroup(R, F, s, L, Z, G, Q);

  // The items are not needed after the tally, so the array is cut to two items a floor. The counts
  // must go back to 1 with it, or a later loop would run past the smaller array.
  P.ColumnElements.ReDim(1, 5, 1, 3, 1, 2);
  for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
}

}  // namespace frame
