// The three sections of the roof and exterior stage: the roof framing members, the roofing and
// eaves items, and the canopies, walls and insulation. Lengths in cm, areas in m².
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/vb/figure_sum.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/roof_exterior_takeoff.h"

namespace frame {

namespace {

constexpr int kCategoryRoofExterior = 7;
constexpr int kHeavyRoof = 99;  // an eaves type above this is a tile-batten roof

// A member's section when both its sizes are set, else the default.
void Section(const RoofExteriorRun& R, int member, int defaultWidth, int defaultDepth, int& width, int& depth) {
  const size_t m = static_cast<size_t>(member);
  if (R.Width[m] != 0 && R.Depth[m] != 0) {
    width = R.Width[m];
    depth = R.Depth[m];
  } else {
    width = defaultWidth;
    depth = defaultDepth;
  }
}

// The timber entry a member's lines are looked up with: 0 taken as 1; for a block start the
// first entry of its group of 14, up to entry 140.
int EntryFor(int e, bool blockStart) {
  if (e == 0) e = 1;
  if (blockStart && e <= 140) e = ((e - 1) / 14) * 14 + 1;
  return e;
}

void AddPieces(StockPieces& to, const StockPieces& from) {
  for (int k = 1; k <= 4; ++k) to[k] = common::ToInt32(int64_t{to[k]} + from[k]);
}

const RoofLinesEntry& Line(const RoofExteriorRun& R, int position) { return R.RoofLines[static_cast<size_t>(position)]; }

// The sum of a header value over a 16-bit table, divided in single precision.
float Tenths(int32_t tenths) { return static_cast<float>(tenths) / 10.0f; }

}  // namespace

void RoofFramingMembers(RoofExteriorRun& R) {
  int width = 0, depth = 0;
  const auto members = [&](int m) { return static_cast<size_t>(m); };

  // Purlins and struts.
  Section(R, 8, 90, 90, width, depth);
  R.MaterialNameLookup(EntryFor(R.ListValue[9], true));
  StockPieces purlins{}, struts{};
  // Whole cm as each strut is added; 32 bits, as a large steep roof passes 327 m of struts.
  int32_t strutTotal = 0;
  for (int i = 1; i <= R.LineCount - 1; ++i) {
    const RoofLinesEntry& e = Line(R, i);
    if (e[6] == kStrutPoint) {
      strutTotal = common::CLng(strutTotal + RoofStrutLength(R, e));
    } else if (e[6] == kPurlinLine) {
      AddPieces(purlins, R.PieceCount(R.WithAllowance(RoofLinePlanLength(R, e))));
    }
  }
  struts = R.PieceCount(strutTotal);
  R.Pool(purlins);
  if (purlins[3] > 0 || purlins[4] > 0) purlins[1] = common::ToInt32(int64_t{purlins[1]} + 1);
  R.Lines.Line.Category = kCategoryRoofExterior;
  R.WritePieceLines(QStringLiteral("母屋"), R.Species[members(8)], R.Grade[members(8)], width, depth, purlins);
  R.WritePieceLines(QStringLiteral("小屋束"), R.Species[members(8)], R.Grade[members(8)], width, depth, struts);

  // Ridge beams.
  Section(R, 10, 90, 90, width, depth);
  R.MaterialNameLookup(EntryFor(R.Entry[members(10)], true));
  StockPieces ridges{};
  for (int i = 1; i <= R.LineCount - 1; ++i) {
    const RoofLinesEntry& e = Line(R, i);
    if (e[6] != kRidgeBeamLine) continue;
    const double p = RoofLinePlanLength(R, e);
    R.RidgeLength += p;
    AddPieces(ridges, R.PieceCount(R.WithAllowance(p)));
  }
  R.Pool(ridges);
  R.WritePieceLines(QStringLiteral("棟木"), R.Species[members(10)], R.Grade[members(10)], width, depth, ridges);

  // Hip and valley rafters.
  Section(R, 9, 90, 90, width, depth);
  R.MaterialNameLookup(EntryFor(R.Entry[members(9)], true));
  StockPieces hips{}, valleys{};
  for (int i = 1; i <= R.LineCount - 1; ++i) {
    const RoofLinesEntry& e = Line(R, i);
    if (e[6] != common::kHip && e[6] != common::kValley) continue;
    const double t = RoofLineTrueLength(R, e);
    const StockPieces cut = R.PieceCount(R.WithAllowance(t));
    if (e[6] == common::kHip) {
      AddPieces(hips, cut);
      R.HipLength += t;
    } else {
      AddPieces(valleys, cut);
      R.ValleyLength += t;
    }
  }
  R.WritePieceLines(QStringLiteral("隅木"), R.Species[members(9)], R.Grade[members(9)], width, depth, hips);
  R.WritePieceLines(QStringLiteral("入隅木"), R.Species[members(9)], R.Grade[members(9)], width, depth, valleys);

  // Rafters: the heavier section under a tile-batten roof, cut without allowance.
  const bool heavy = R.ItemValue[6] > kHeavyRoof;
  if (heavy)
    Section(R, 12, 75, 45, width, depth);
  else
    Section(R, 11, 45, 45, width, depth);
  int entry = EntryFor(R.ListValue[11], false);
  if (heavy && entry < 141) entry += 2;
  R.MaterialNameLookup(entry);
  StockPieces rafters{};
  for (int i = 1; i <= R.LineCount - 1; ++i) {
    const RoofLinesEntry& e = Line(R, i);
    if (e[6] == kRafterLine) AddPieces(rafters, R.PieceCount(RoofLineTrueLength(R, e)));
  }
  R.WritePieceLines(QStringLiteral("屋根垂木"), R.Species[members(11)], R.Grade[members(11)], width, depth, rafters);

  // Roof parts listed on their own.
  if (R.ItemValue[13] != 0 && R.Header[28] != 0) R.WriteAreaLine("玄関屋根", Tenths(R.Header[28]), kUnitSquareMetre);
  if (R.RoofCode(21) != 0 && R.Header[30] != 0) R.WriteAreaLine("屋根３", Tenths(R.Header[30]), kUnitSquareMetre);
  if (R.RoofCode(20) != 0 && R.Header[29] != 0) R.WriteAreaLine("屋根２", Tenths(R.Header[29]), kUnitSquareMetre);
}

void RoofingAndEaves(RoofExteriorRun& R) {
  const auto m = [](int member) { return static_cast<size_t>(member); };
  const int item5 = R.ItemValue[5], item6 = R.ItemValue[6], item7 = R.ItemValue[7];
  const bool heavy = item6 > kHeavyRoof;

  // Roof area and the coverings of hips, ridges and valleys.
  const float mainRoof = Tenths(int32_t{R.Header[9]} - R.Header[28] - R.Header[29] - R.Header[30]);
  const bool areaLine = mainRoof != 0 && item5 != 0;
  if (areaLine) R.WriteAreaLine("屋根面積", mainRoof, kUnitSquareMetre);
  if (!(areaLine && item5 > 20)) {
    R.WriteAreaLine("隅棟", MetresToTenth(R.HipLength), kUnitMetre);
    R.WriteAreaLine("棟瓦", MetresToTenth(R.RidgeLength), kUnitMetre);
    R.WriteAreaLine("谷板金", MetresToTenth(R.ValleyLength), kUnitMetre);
  }

  // Eaves: horizontal lengths, the soffit under them, pieces with allowance. The soffit is the
  // sum of the eaves' and verges' strips, rounded once, whatever order the lines come in.
  double eavesLength = 0;
  std::vector<double> soffitStrips;
  StockPieces eaves{};
  for (int i = 1; i <= R.LineCount - 1; ++i) {
    const RoofLinesEntry& e = Line(R, i);
    if (e[6] != 1) continue;
    const double h = RoofLinePlanLength(R, e);
    eavesLength += h;
    soffitStrips.push_back(common::IntDiv(e[7], 10) * h / 100000.0);
    if (h > 0 && R.Stock[1] != 0) AddPieces(eaves, R.PieceCount(R.WithAllowance(h)));
  }
  R.Pool(eaves);
  const size_t fascia = m(14);
  for (int k = 1; k <= 4; ++k) {
    if (eaves[k] <= 0) continue;
    const QString length = common::Str(R.Stock[k] / 100.0);
    R.Lines.Line.Name = QString::fromUtf8(heavy ? "瓦　座" : "鼻隠し") + R.Species[fascia];
    R.Lines.Line.Grade = R.Grade[fascia];
    R.Lines.Line.Size = heavy ? QStringLiteral(" 45×") + QStringLiteral(" △ ") + QStringLiteral("×") + length
                              : MemberSize(R.Width[fascia], R.Depth[fascia], length);
    R.Lines.Line.Quantity = int32_t{eaves[k]};
    R.Lines.Line.Unit = kUnitStick;
    R.Lines.WriteTakeoffLine();
    R.Lines.Line.Grade.clear();
  }

  // Verges: slope lengths, their soffit, pieces with allowance.
  StockPieces verges{};
  for (int i = 1; i <= R.LineCount - 1; ++i) {
    const RoofLinesEntry& e = Line(R, i);
    if (e[6] != 2) continue;
    const double t = RoofLineTrueLength(R, e);
    soffitStrips.push_back(common::IntDiv(e[7], 10) * t / 100000.0);
    AddPieces(verges, R.PieceCount(R.WithAllowance(t)));
  }
  R.Pool(verges);
  int width = 0, depth = 0;
  Section(R, 13, 120, 21, width, depth);
  R.WritePieceLines(QStringLiteral("破風板"), R.Species[fascia], R.Grade[fascia], width, depth, verges);
  R.WritePieceLines(QStringLiteral("広小舞"), R.Species[m(15)], R.Grade[m(15)], R.Width[m(15)], R.Depth[m(15)], eaves);
  if (!heavy)
    R.WritePieceLines(QStringLiteral("昇り淀"), R.Species[m(16)], R.Grade[m(16)], R.Width[m(16)], R.Depth[m(16)], verges);
  else
    R.WritePieceLines(QStringLiteral("面戸板"), R.Species[m(12)], R.Grade[m(12)], 24, R.Depth[m(12)], eaves);

  // Wall abutments: the summed slope length cut once; short pieces become one more long one.
  double abutment = 0;
  for (int i = 1; i <= R.LineCount - 1; ++i) {
    const RoofLinesEntry& e = Line(R, i);
    if (e[6] == 6) abutment += RoofLineTrueLength(R, e);
  }
  StockPieces strips = R.PieceCount(abutment);
  if (strips[3] > 0 || strips[4] > 0) strips[1] = common::ToInt32(int64_t{strips[1]} + 1);
  Section(R, 35, 90, 12, width, depth);
  R.WritePieceLines(QStringLiteral("雨切ぬき"), R.Species[m(35)], R.Grade[m(35)], width, depth, strips, 2);
  R.WriteAreaLine("壁のし瓦", MetresToTenth(abutment), kUnitMetre);
  R.WriteAreaLine("水切板金", MetresToTenth(abutment), kUnitMetre);

  // The soffit, or its hand-over to the exterior section; the gutter.
  const int soffitKind = item6 % 100;
  if (soffitKind != 14 && soffitKind != 15)
    R.WriteAreaLine("軒天", common::SumCutToHundredths(std::move(soffitStrips)), kUnitSquareMetre);
  else
    R.CarriedSoffit += common::SumInAnyOrder(std::move(soffitStrips));
  if (item7 < 9) R.WriteAreaLine("軒樋", MetresToTenth(eavesLength), kUnitMetre);
}

void ExteriorItems(RoofExteriorRun& R) {
  const auto m = [](int member) { return static_cast<size_t>(member); };
  const int item3 = R.ItemValue[3], item4 = R.ItemValue[4], item6 = R.ItemValue[6], item8 = R.ItemValue[8];
  const int16_t foundation = R.P.BuildingSettings(1);

  // Perimeter in metres cut to a tenth, in single precision.
  const float perimeter = static_cast<float>(common::Int(R.Header[12] / 100.0f * 10.0f)) / 10.0f;
  if (foundation > 0) R.WriteAreaLine("基礎巾木", perimeter * foundation / 1000.0f, kUnitSquareMetre);
  if (R.ItemValue[14] == 2) R.WriteAreaLine("犬走り", perimeter - 3.0f, kUnitMetre);

  // Canopies.
  if (item8 == 30) {
    int32_t all = 0;
    for (int w = 1; w <= 9; ++w) all += R.Header[static_cast<size_t>(44 + w)];
    R.WriteAreaLine("庇既製品", all, kUnitBlank);
  }
  if (item8 != 30 && item8 != 31) {
    double canopySoffit = 0;
    int16_t sideBoards = 0, ribs = 0;
    StockPieces boards{};
    for (int w = 1; w <= 9; ++w) {
      const int16_t n = R.Header[static_cast<size_t>(44 + w)];
      float width = R.P.ModuleMm / 40.0f * static_cast<float>(w);
      if (width <= 60) continue;
      width = width + 20;
      canopySoffit += (width / 100.0f) * 0.6 * n;
      sideBoards = common::ToInt16(int32_t{sideBoards} + 2 * n);
      ribs = common::CInt(ribs + (width / 100.0f) / (R.P.ModuleMm / 4000.0f) * static_cast<float>(n));
      const StockPieces cut = R.PieceCount(width);
      for (int k = 1; k <= 4; ++k) boards[k] = common::ToInt16(int32_t{boards[k]} + int32_t{cut[k]} * n);
    }
    R.WritePieceLines(QStringLiteral("庇鼻隠し"), R.Species[m(14)], R.Grade[m(14)], 21, 75, boards);
    boards = R.PieceCount(common::ToInt16(int32_t{sideBoards} * 25));
    R.WritePieceLines(QStringLiteral("庇側板"), R.Species[m(14)], R.Grade[m(14)], 21, 210, boards);
    boards = R.PieceCount(common::ToInt16(int32_t{ribs} * 25));
    const QString ribSpecies = R.MaterialNameLookup(2);
    R.WritePieceLines(QStringLiteral("庇骨板"), ribSpecies, R.LookupGrade, 24, 210, boards);
    const int soffitKind = item6 % 100;
    if (soffitKind == 14 || soffitKind == 15)
      R.CarriedSoffit += canopySoffit;
    else
      R.WriteAreaLine("庇軒天", canopySoffit, kUnitSquareMetre);
    if (canopySoffit != 0 && item8 != 0) R.WriteAreaLine("庇", canopySoffit, kUnitSquareMetre);
  }

  // Exterior walls: part 3, part 2, then the main wall, whose area the finish line takes too.
  if (R.Header[38] != 0 && R.RoofCode(25) != 0) R.WriteAreaLine("外壁面積", Tenths(R.Header[38]), kUnitSquareMetre);
  if (R.Header[37] != 0 && R.RoofCode(24) != 0) R.WriteAreaLine("外壁面積", Tenths(R.Header[37]), kUnitSquareMetre);
  const float mainWall = Tenths(int32_t{R.Header[10]} - R.Header[37] - R.Header[38]);
  if (mainWall != 0 && item3 != 0) R.WriteAreaLine("外壁面積", mainWall, kUnitSquareMetre);

  // The soffit on a substrate, carried from the roof and the canopies.
  if (item6 > 13) {
    R.WriteAreaLine("軒下地", R.CarriedSoffit, kUnitSquareMetre);
    R.WriteAreaLine("軒裏", R.CarriedSoffit, kUnitSquareMetre);
  }
  if (item6 == 15) R.CarriedSoffit = 0;
  if (item4 > 0 && item4 != 14 && item4 != 15) R.WriteAreaLine("外壁材", mainWall + R.CarriedSoffit, kUnitSquareMetre);
  R.WriteAreaLine("リシン吹付", R.P.FloorArea(1) + R.P.FloorArea(2) + R.P.FloorArea(3), kUnitSquareMetre);

  // Insulation: the walls, then the ceiling and the floor of the ground floor's whole m².
  const int16_t ground = common::CInt(R.P.FloorArea(1));
  const float walls = Tenths(R.Header[10]);
  switch (R.ItemValue[16]) {
    case 2: R.WriteAreaLine("断熱材", walls, kUnitSquareMetre); break;
    case 3: R.WriteAreaLine("断熱材", walls + ground, kUnitSquareMetre); break;
    case 4: R.WriteAreaLine("断熱材", walls + 2.0f * ground, kUnitSquareMetre); break;
    default: break;
  }
}

}  // namespace frame
