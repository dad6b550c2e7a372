// The roof-framing stage: the roof-framing plan of every floor read from ".K4", beams with
// their joint allowance, log beams, roof braces and joists cut from stock, and the joists of
// the first floor from the sill plan's counts.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/files/drawing_records.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/roof_framing_takeoff.h"
#include "frame/takeoff/takeoff_run.h"

namespace frame {

namespace {

constexpr int kMembers = 3000;
constexpr int kSlotsPerRecord = 18;
constexpr int kFields = 7;
constexpr int kBeamDepths[] = {0, 105, 120, 150, 180, 210, 240, 270, 300, 330, 360};
constexpr int kLeastStock = 100;  // cm; below it a stock length counts as not set

// RoofTally rows.
constexpr int kBraceFour = 1, kBraceThree = 2, kWesternFirst = 3, kJapaneseFirst = 5;
constexpr int kLogFirst = 7, kLogLast = 30, kUnsized = 31, kBeamFirst = 32, kBeamLast = 100;

struct RoofTally {
  std::array<std::array<int16_t, 4>, kBeamLast + 1> rows{};
  int16_t& operator()(int r, int c) { return rows[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
};

int Depth(int code) { return code >= 1 && code <= 10 ? kBeamDepths[code] : code; }

void ReadRoofFramingPlan(TakeoffRun& R) {
  FrameProgram& P = R.P;
  R.Stage("小屋伏図集計中");
  R.ReadFloorBlocks(
      ".K4", {kSlotsPerRecord, kFields, 5, kMembers},
      [&](int floor, int m, const int16_t* v) {
        for (int k = 1; k <= kFields; ++k) P.RoofFramingMembers(floor, k, m) = v[k - 1];
      },
      [&](int floor, int items) { P.RoofFramingCount(floor) = static_cast<int16_t>(items + 1); });
}

// The stock lengths (cm) of a timber code; a code outside 1-200 keeps `stock`.
void StockOf(const TakeoffRun& R, int code, std::array<int16_t, 2>& stock) {
  if (code >= 1 && code <= common::kTimberEntries) {
    const auto e = R.Timber.Entry(code);
    stock = {e ? e->FirstStockLength : int16_t{0}, e ? e->SecondStockLength : int16_t{0}};
  }
  if (stock[0] < kLeastStock) stock[0] = common::kDefaultFirstStockLength;
  if (stock[1] < kLeastStock) stock[1] = common::kDefaultSecondStockLength;
}

// Adds a member to the first row of [first, last] that holds its code and length, or to the
// first free one; a member past the last free row is not counted.
void CountInRows(RoofTally& T, int first, int last, int16_t code, int16_t length) {
  for (int r = first; r <= last; ++r) {
    const bool same = T(r, 1) == code && T(r, 2) == length;
    const bool free = T(r, 1) == 0 && T(r, 2) == 0;
    if (!same && !free) continue;
    T(r, 1) = code;
    T(r, 2) = length;
    T(r, 3) = common::ToInt16(T(r, 3) + 10);
    return;
  }
}

BeamLine LineOf(const FrameProgram& P, int f, int m) {
  return {P.RoofFramingMembers(f, 1, m), P.RoofFramingMembers(f, 2, m), P.RoofFramingMembers(f, 3, m),
          P.RoofFramingMembers(f, 4, m)};
}

// The beams (kind 1) of floor f, with their member numbers, in member order, up to the row
// of the count itself as the allowance has always looked.
std::vector<std::pair<int, BeamLine>> FloorBeams(const FrameProgram& P, int f) {
  std::vector<std::pair<int, BeamLine>> beams;
  const int last = std::min<int>(P.RoofFramingCount(f), kMembers);
  for (int j = 1; j <= last; ++j)
    if (P.RoofFramingMembers(f, 5, j) == 1) beams.emplace_back(j, LineOf(P, f, j));
  return beams;
}

int16_t BeamJointAllowance(const FrameProgram& P, BeamJoints& joints, int f, int A, int16_t L, const StockSet& s) {
  if (P.RoofFramingMembers(f, 6, A) == 0) return L;
  const BeamEndFlags flag = joints.Find(A);
  int length = L;
  for (size_t end = 1; end <= 2; ++end)
    if (!flag[end][3] && flag[end][1]) length += 20;
  const int16_t allowed = common::ToInt16(length);
  if (allowed > s.a) return allowed;
  return RaiseToStock(allowed, s);
}

}  // namespace

void RoofFramingTakeoff(TakeoffRun& R) {
  FrameProgram& P = R.P;
  P.RoofFramingMembers.ReDim(1, 5, 1, kFields, 1, kMembers);
  for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
  RoofTally T;
  ReadRoofFramingPlan(R);

  // The four timber codes: beams, braces, upper-floor Western and Japanese joists.
  const auto& M = R.MemberSections;
  int code1 = M[3][4], code3 = M[3][18], code4 = M[3][20];
  if (R.ListValues[3] > 0) code1 = R.ListValues[3];
  if (R.ListValues[12] > 0) code3 = code4 = R.ListValues[12];
  std::array<int16_t, 2> stock{};
  std::array<std::array<int16_t, 2>, 5> stockOf{};
  const int codes[] = {0, code1, M[3][5], code3, code4};
  for (int k = 1; k <= 4; ++k) {
    StockOf(R, codes[k], stock);
    stockOf[static_cast<size_t>(k)] = stock;
  }
  const std::array<int16_t, 2> last = stock;

  const float module = static_cast<float>(P.ModuleMm);
  int braces = 0;
  for (int g = 1; g <= 5; ++g) {
    const std::array<int16_t, 2>& st = stockOf[g == 4 ? 3 : g == 5 ? 4 : 1];
    // Working units: cm for beams and braces, dm for joists (the stock lengths are cm).
    JoistCutter cut;
    cut.s = g >= 4 ? WorkingStock(st[0], st[1], 10.0f) : WorkingStock(st[0], st[1], 1.0f);
    BeamJoints joints;
    for (P.CurrentFloor = 1; P.CurrentFloor <= R.FloorCount; ++P.CurrentFloor) {
      const int f = P.CurrentFloor;
      const int count = std::min<int>(P.RoofFramingCount(f), kMembers);
      if (g == 1) joints.Build(FloorBeams(P, f));
      for (int m = 1; m <= count; ++m) {
        const int kind = P.RoofFramingMembers(f, 5, m);
        if (kind < 1 || kind > 8) continue;
        if (!(kind == g || (kind == 6 && g == 1))) continue;
        if (g == 3) {
          ++braces;
          continue;
        }
        const double dx = P.RoofFramingMembers(f, 3, m) - P.RoofFramingMembers(f, 1, m);
        const double dy = P.RoofFramingMembers(f, 4, m) - P.RoofFramingMembers(f, 2, m);
        const int16_t L10 = common::CInt(std::sqrt(dx * dx + dy * dy));
        const float per = static_cast<float>(L10) / 480.0f * module;
        const int16_t section = P.RoofFramingMembers(f, 6, m);
        if (kind == 1 || kind == 6 || kind == 2) {
          int16_t cm = common::CInt(per / 20.0f);
          if (kind == 2) {
            CountInRows(T, kLogFirst, kLogLast, section, cm);
            continue;
          }
          cm = kind == 1 ? BeamJointAllowance(P, joints, f, m, cm, cut.s) : RaiseToStock(cm, cut.s);
          // A beam without a section adds its own length in whole dm (halves to even): the
          // total is the same whatever order the beams were laid in. (Made whole after each
          // addition, a beam of a length ending in 5 cm went up or down by the total before it.)
          if (section == 0) T(kUnsized, 3) = common::ToInt16(T(kUnsized, 3) + common::CInt(static_cast<float>(cm) / 10.0f));
          else CountInRows(T, kBeamFirst, kBeamLast, section, cm);
        } else {
          cut.CutFromStock(common::CInt(per / 200.0f));
        }
      }
    }
    P.CurrentFloor = 1;
    if (g == 3) PackBraces(braces, T(kBraceFour, 3), T(kBraceThree, 3));
    if (g == 4 || g == 5) {
      cut.PoolShortPieces();
      const int row = g == 4 ? kWesternFirst : kJapaneseFirst;
      T(row, 3) = common::ToInt16(cut.Pieces[3] * 10);
      T(row + 1, 3) = common::ToInt16(cut.Pieces[2] * 10);
    }
  }

  // Lines.
  TakeoffLineWriter& w = R.Lines;
  const auto tenth = [](int16_t v) { return static_cast<float>(v) / 10.0f; };
  const auto five = [](float v) { return (common::StrSng(v) + QStringLiteral("    ")).left(5); };
  const auto metres = [](int16_t cm) { return static_cast<float>(cm) / 100.0f; };
  w.Line.Unit = kUnitStick;
  int width = R.ListValues[13] > 100 ? 90 + 15 * R.ListValues[13] : M[1][4];
  if (width <= 0 || M[2][4] <= 0) width = 105;
  for (int r = kBeamFirst; r <= kBeamLast; ++r) {
    if (T(r, 3) <= 0) continue;
    w.Line.Quantity = tenth(T(r, 3));
    w.ComposeMemberLine({QStringLiteral("桁　"), R.MemberSpeciesTexts[4], R.MemberGradeTexts[4], width,
                         Depth(T(r, 1)), five(metres(T(r, 2)))});
  }
  {
    const float firstMetres = metres(stockOf[1][0]);
    const int16_t sum = common::CInt(static_cast<float>(T(kUnsized, 3)) / 10.0f);
    w.Line.Quantity = int32_t{common::CInt(static_cast<double>(sum) * 1.2 / static_cast<double>(firstMetres))};
    const int depth = M[2][4] <= 100 ? 105 : M[2][4];
    w.ComposeMemberLine({QStringLiteral("桁梁"), R.MemberSpeciesTexts[4], R.MemberGradeTexts[4], width, depth,
                         five(firstMetres)});
  }
  for (int r = kLogFirst; r <= kLogLast; ++r) {
    if (T(r, 3) <= 0) continue;
    const int diameter = T(r, 1) <= 0 ? 150 : Depth(T(r, 1));
    w.Line.Name = QStringLiteral("梁丸太");
    w.Line.Grade.clear();
    w.Line.Size = QStringLiteral("末口") + common::Str(int64_t{diameter}) + QStringLiteral("×") +
                  common::StrSng(metres(T(r, 2)));
    w.Line.Quantity = tenth(T(r, 3));
    w.WriteTakeoffLine();
  }
  const QString lastFirst = common::StrSng(metres(last[0]));
  const QString lastSecond = common::StrSng(metres(last[1]));
  const auto pair = [&](const char* name, int member, int fw, int fd, bool largeFails, int16_t first, int16_t second) {
    int mw = M[1][member], md = M[2][member];
    const bool fails = largeFails ? (mw > 300 || md > 300 || mw == 0 || md == 0) : (mw <= 0 || md <= 0);
    if (fails) {
      mw = fw;
      md = fd;
    }
    MemberLineParts parts{QString::fromUtf8(name), R.MemberSpeciesTexts[member], R.MemberGradeTexts[member], mw, md, lastFirst};
    w.Line.Quantity = tenth(first);
    w.ComposeMemberLine(parts);
    parts.LengthText = lastSecond;
    w.Line.Quantity = tenth(second);
    w.ComposeMemberLine(parts);
  };
  pair("小屋火打", 5, 90, 90, true, T(kBraceFour, 3), T(kBraceThree, 3));
  pair("洋根太（１階）", 17, 36, 66, false, R.SillTotals[11], R.SillTotals[12]);
  pair("和根太（１階）", 19, 45, 45, false, R.SillTotals[13], R.SillTotals[14]);
  pair("洋根太（上階）", 18, 36, 66, false, T(kWesternFirst, 3), T(kWesternFirst + 1, 3));
  pair("和根太（上階）", 20, 45, 45, false, T(kJapaneseFirst, 3), T(kJapaneseFirst + 1, 3));

  P.RoofFramingMembers.ReDim(1, 5, 1, 6, 1, 2);
  for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
  P.CurrentFloor = 1;
}

}  // namespace frame
