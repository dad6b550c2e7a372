// The sill plan's bill of timber: total sill and sleeper lengths and, per member group, the
// pieces of the first and second stock length to buy. Lengths are counted in 0.1 m. Members
// other than sills are cut from stock one by one; offcuts are kept by length and used for the
// short rests, and the half and quarter pieces left at the end are bought as whole stock.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/quantity_list_file.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/program.h"
#include "platform/text_file.h"

namespace frame {

namespace {

constexpr int kJoistLedgerType = 6;
constexpr int kOffcutLengths = 10;
constexpr int kShortOffcut = 9;     // rests below this are taken from an offcut
constexpr int kPostLength = 4;      // 0.4 m a floor post

enum PieceEntry { kQuarter = 1, kHalf = 2, kSecond = 3, kFirst = 4, kBraces = 9 };

// One member type's cutting: its stock lengths (0.1 m), piece counts and offcut balance.
struct Cutting {
  int S1 = 0, S2 = 0, H = 0, Q = 0;
  double halfModule = 0;  // 0.1 m
  bool jointAllowance = false;
  int phase = 0;
  std::array<int, 11> pieces{};
  std::array<int, 11> offcuts{};

  void Offcut(int o) {
    if (phase == 0 && o >= 1 && o <= kOffcutLengths) ++offcuts[o];
  }

  void Cut(int L) {
    while (L > 0) {
      if (S1 <= 1) {
        // No usable stock length: each member is one piece of whatever the stock is.
        ++pieces[kFirst];
        return;
      }
      if (L > S1) {
        ++pieces[kFirst];
        L -= S1;
        if (jointAllowance) L += 1;
        continue;
      }
      if (S2 < L) {
        ++pieces[kFirst];
        Offcut(S1 - L);
        return;
      }
      if (S2 - halfModule < L) {
        ++pieces[kSecond];
        Offcut(S2 - L);
        return;
      }
      if (Q < L && L <= H) {
        ++pieces[kHalf];
        Offcut(H - L);
        return;
      }
      if (0.7 * Q < L && L <= Q) {
        ++pieces[kQuarter];
        L -= Q;
        continue;
      }
      if (L < kShortOffcut) {
        --offcuts[L];
        if (phase == 1) ++pieces[kQuarter];
        return;
      }
      // A rest no test takes (stock lengths other than the usual ones): one piece of the
      // smallest stock that holds it.
      if (L <= Q) {
        ++pieces[kQuarter];
      } else if (L <= H) {
        ++pieces[kHalf];
        Offcut(H - L);
      } else if (L <= S2) {
        ++pieces[kSecond];
        Offcut(S2 - L);
      } else {
        ++pieces[kFirst];
        Offcut(S1 - L);
      }
      return;
    }
  }

  // The leftover pass, then the halves and quarters bought as whole stock.
  void Finish() {
    phase = 1;
    int shortfall = 0;
    for (int n = 1; n <= kShortOffcut; ++n)
      if (offcuts[n] < 0) shortfall += n * offcuts[n] + 2;
    Cut(std::abs(shortfall));
    auto& c = pieces;
    while (c[kQuarter] >= 4) ++c[kFirst], c[kQuarter] -= 4;
    while (c[kHalf] >= 2) ++c[kFirst], c[kHalf] -= 2;
    if (c[kHalf] == 1) {
      ++c[kSecond];
      c[kHalf] = 0;
      if (c[kQuarter] > 0) --c[kQuarter];
    }
    if (c[kQuarter] >= 3) ++c[kSecond], c[kQuarter] -= 3;
    if (c[kQuarter] >= 1) ++c[kSecond], c[kQuarter] = 0;
  }
};

int StockColumn(int t) { return t == kJoistLedgerType ? kStockWesternJoist : t; }

// A member's length in 0.1 m from its end points in tenths.
int16_t MemberLength(const FrameProgram& P, int i) {
  const double dx = P.SillElements(3, i) - P.SillElements(1, i);
  const double dy = P.SillElements(4, i) - P.SillElements(2, i);
  const int16_t d = common::CInt(std::sqrt(dx * dx + dy * dy));
  return common::CInt(d / 480.0 * P.ModuleMm / 200);
}

}  // namespace

SillQuantityTable ComputeSillQuantities(const FrameProgram& P) {
  SillQuantityTable q{};
  const int last = std::min<int>(P.SillCount, P.SillElements.UBound(2));
  for (int t = 1; t <= kJoistLedgerType; ++t) {
    Cutting c;
    c.S1 = common::CInt(P.WorkTable(1, StockColumn(t)) / 100.0);
    c.S2 = common::CInt(P.SecondStockLength(StockColumn(t)) / 100.0);
    c.H = common::CInt(c.S1 / 2.0);
    c.Q = common::CInt(c.S1 / 4.0);
    c.halfModule = P.ModuleMm / 200.0;
    c.jointAllowance = t == kStockSill || t == kStockSleeper;
    for (int i = 1; i <= last; ++i) {
      if (P.SillElements(5, i) != t) continue;
      if (t == kStockBrace) {
        ++c.pieces[kBraces];
        continue;
      }
      const int16_t L = MemberLength(P, i);
      if (t == kStockSill) q[1] = common::Sum16(q[1], L);
      if (t == kStockSleeper) q[4] = common::Sum16(q[4], L);
      if (t == kStockSill) {
        switch (P.SillElements(6, i) % 10) {
          case 1: ++c.pieces[kFirst]; break;
          case 2: ++c.pieces[kSecond]; break;
          default: c.offcuts[1] += L; break;
        }
        continue;
      }
      if (L > 0) c.Cut(L);
    }
    if (t != kStockSill) c.Finish();
    switch (t) {
      case kStockSill: {
        // The short pieces are bought as first stock by their pooled length; a rest of 1.0 m
        // or less is dropped.
        int first = c.pieces[kFirst];
        if (c.S1 > 0) first += c.offcuts[1] / c.S1 + (c.offcuts[1] % c.S1 > 10 ? 1 : 0);
        q[2] = common::ToInt16(int64_t{first} * 10);
        q[3] = common::ToInt16(int64_t{c.pieces[kSecond]} * 10);
        break;
      }
      case kStockBrace: {
        // A first-stock piece yields four braces, a second-stock piece three.
        int n = c.pieces[kBraces];
        while (n > 0) {
          if (n % 3 == 0) {
            q[10] = common::Sum16(q[10], int64_t{n / 3} * 10);
            break;
          }
          if (n > 3) {
            q[9] = common::Sum16(q[9], 10);
            n -= 4;
          } else {
            q[10] = common::Sum16(q[10], 10);
            break;
          }
        }
        break;
      }
      default: {
        const int row = t == kStockSleeper ? 5 : t == kStockWesternJoist ? 11
                        : t == kStockJapaneseJoist ? 13 : 15;
        q[row] = common::ToInt16(int64_t{c.pieces[kFirst]} * 10);
        q[row + 1] = common::ToInt16(int64_t{c.pieces[kSecond]} * 10);
        break;
      }
    }
  }
  // Floor posts, 0.4 m each, cut from sleeper stock.
  int posts = 0;
  const int fn = std::min<int>(common::CInt(P.FoundationCount), P.FoundationElements.UBound(2));
  for (int i = 1; i <= fn; ++i)
    if (P.FoundationElements(5, i) == kFoundationPostStone) ++posts;
  int c = posts * kPostLength;
  const int S1 = common::CInt(P.WorkTable(1, kStockSleeper) / 100.0);
  if (S1 > 0) {
    while (c >= S1) {
      q[7] = common::Sum16(q[7], 10);
      c -= S1;
    }
  }
  if (c > 0) q[8] = common::Sum16(q[8], 10);
  return q;
}

void WriteSillQuantityList(FrameProgram& P) {
  const SillQuantityTable q = ComputeSillQuantities(P);
  const struct {
    const char* name;
    int stockType;  // 0: a total row
    int stock;      // 1 first, 2 second
    const char* unit;
  } lines[] = {
      {"土台合計長  ", 0, 0, "ｍ"}, {"土　　台　  ", 1, 1, "本"}, {"土　　台　  ", 1, 2, "本"},
      {"大引合計長  ", 0, 0, "ｍ"}, {"大　　引　  ", 2, 1, "本"}, {"大　　引　  ", 2, 2, "本"},
      {"床　　束　  ", 2, 1, "本"}, {"床　　束　  ", 2, 2, "本"}, {"火　　打　  ", 3, 1, "本"},
      {"火　　打　  ", 3, 2, "本"}, {"洋　根　太  ", 4, 1, "本"}, {"洋　根　太  ", 4, 2, "本"},
      {"和　根　太  ", 5, 1, "本"}, {"和　根　太  ", 5, 2, "本"}, {"根　太　掛  ", 4, 1, "本"},
      {"根　太　掛  ", 4, 2, "本"},
  };
  common::Guard g = P.MakeGuard();
  platform::TextFile out;
  g.io([&] { out.OpenOutput(QuantityListFile(P)); });
  int row = 1;
  for (const auto& line : lines) {
    QString name = QString::fromUtf8(line.name);
    QString pattern = QStringLiteral("###0.00");
    if (line.stockType > 0) {
      const int mm = line.stock == 1 ? P.WorkTable(1, line.stockType)
                                     : P.SecondStockLength(line.stockType);
      name += common::Format(mm / 1000.0, QStringLiteral("0.00")) + QStringLiteral("ｍ");
      pattern = QStringLiteral("###0.0");
    }
    const double value = common::Val(common::Format(q[row] / 10.0, pattern));
    g.io([&] { out.WriteRecord({name, value, QString::fromUtf8(line.unit)}); });
    ++row;
  }
  g.io([&] { out.Close(); });
}

}  // namespace frame
