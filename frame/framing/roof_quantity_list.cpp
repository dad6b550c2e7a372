/*
 * Turns the members of all floors into a timber list and writes it as records of name, quantity
 * and unit. The plan is first tidied of overlapping girders, then copied floor by floor, then
 * counted in five passes that each handle their own member kind and stock lengths. Results collect
 * in one table of numbered items, whose index fixes both the name and the place in the list;
 * amounts are held at ten times the quantity. Joists are cut one by one into shared counters, and
 * only after the last floor are their short remainders pooled.
 */
#include "frame/framing/roof_quantity_list.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/quantity_list_file.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_framing_tools.h"
#include "frame/shell/program.h"
#include "platform/text_file.h"

namespace frame {

namespace {

constexpr int kJointTolerance = 20;   // stored units: ends this close meet
// Girders whose direction determinant is no larger than this are treated as parallel. It grows
// with both lengths: two at right angles, 100 and 90 units long, give just 9000.
constexpr int64_t kCrossingDet = 9000;
constexpr double kGirderSplice = 2;   // cm at each spliced end
constexpr int kTallyLengths = 10;

// Items of the list, numbered as written.
constexpr int kItems = 100;
// This range has room for 24 different depth and length pairs of beams.
constexpr int kFirstBeamItem = 7, kLastBeamItem = 30;
constexpr int kUnsizedGirderItem = 31;
// This range has room for 69 different depth and length pairs of girders.
constexpr int kFirstGirderItem = 32, kLastGirderItem = 100;

bool Within(int a, int b) { return std::abs(a - b) <= kJointTolerance; }
bool PointsMeet(int x1, int y1, int x2, int y2) { return Within(x1, x2) && Within(y1, y2); }

double RoundedRemainder(double v) { return std::nearbyint(v); }  // half to even

// Offcuts add and short remainders subtract in the same slot, so an offcut of 3 dm cancels a need
// for 3 dm. Lengths that round outside 1 to 10 are not tallied.
void NoteRemainder(JoistCounters& c, double length, int delta) {
  const int k = static_cast<int>(RoundedRemainder(length));
  if (k >= 1 && k <= kTallyLengths) c.R[static_cast<std::size_t>(k)] += delta;
}

}  // namespace

// Half and quarter come from the unrounded first length. 4000 and 3000 mm with unit 100 give 40,
// 30, 20 and 10; 3650 mm gives 36, 18 and 9 for the first length, half and quarter.
StockUnits StockUnitsOf(int firstMm, int secondMm, int unitMm) {
  const double l1 = static_cast<double>(firstMm) / unitMm;
  return {common::CInt(l1), common::CInt(static_cast<double>(secondMm) / unitMm),
          common::CInt(l1 / 2), common::CInt(l1 / 4)};
}

// The tests run downwards and expect L1, L2, H and Q in falling order. With 400, 300, 200 and 100,
// a girder of 210 becomes 300, one of exactly 300 stays 300, and one of 450 is returned as it is.
double RoundGirderLength(double v, const StockUnits& s) {
  if (v > s.L1) return v;
  if (v > s.L2) return s.L1;
  if (v > s.H) return s.L2;
  if (v > s.Q) return s.H;
  if (v > 5) return s.Q;
  return v;
}

// With stock of 40, 30, 20 and 10 dm, a joist of 47 takes one first-length piece and leaves 7,
// noted as a short remainder; one of 25 takes a second-length piece and notes an offcut of 5.
// Counters add up over calls, so one JoistCounters serves all joists of a kind.
void CutJoist(double v, const StockUnits& s, JoistCounters& c, bool pooling) {
  // With a first length of 0 the subtractions below would not shorten v and the loop would not
  // end.
  if (s.L1 == 0) return;
  auto offcut = [&](double length) {
    if (!pooling) NoteRemainder(c, length, +1);
  };
  while (v > 0) {
    const double start = v;
    // A length equal to L1 is left for the next step, where its offcut is 0 and is not tallied.
    while (v > s.L1) {
      ++c.P4;
      v -= s.L1;
    }
    if (s.L2 < v && v <= s.L1) {
      ++c.P4;
      offcut(s.L1 - v);
      v -= s.L1;
    }
    if (s.H < v && v <= s.L2) {
      ++c.P3;
      offcut(s.L2 - v);
      v -= s.L2;
    }
    if (s.Q < v && v <= s.H) {
      ++c.P2;
      offcut(s.H - v);
      v -= s.H;
    }
    // A rest above 7 dm gets its own quarter piece, and its offcut is not noted.
    if (7 < v && v <= s.Q) {
      ++c.P1;
      v -= s.Q;
    }
    if (0 < v && v < 9) {
      // A remainder under half a decimetre has no place in the tally and is dropped.
      NoteRemainder(c, v, -1);
      v = 0;
      if (pooling) ++c.P1;
    }
    // Stock lengths no step could cut from: one first-length piece covers what is left.
    if (v == start) {
      ++c.P4;
      v -= s.L1;
    }
  }
}

void PoolRemainders(const StockUnits& s, JoistCounters& c) {
  double sum = 0;
  // Only slots 1 to 9 can be negative, because short remainders are below 9 dm before rounding.
  // Four uncovered remainders of 3 dm give 3 * -4 + 2 = -10, so 10 dm are cut.
  for (int k = 1; k <= 9; ++k)
    if (c.R[static_cast<std::size_t>(k)] < 0) sum += k * c.R[static_cast<std::size_t>(k)] + 2;
  // The sum is complete before this cut, so remainders the cut itself notes in R are not pooled
  // again.
  CutJoist(std::fabs(sum), s, c, true);
  // Quarters and halves are merged upwards. Six quarters and three halves become two first-length
  // pieces with two quarters and one half over; the half then takes one quarter with it into a
  // second-length piece.
  for (; c.P1 >= 4; c.P1 -= 4) ++c.P4;
  for (; c.P2 >= 2; c.P2 -= 2) ++c.P4;
  if (c.P2 == 1) {
    ++c.P3;
    c.P2 = 0;
    if (c.P1 > 0) --c.P1;
  }
  // Three quarters fill one second-length piece; the next step gives two left over a piece of
  // their own.
  if (c.P1 >= 3) {
    ++c.P3;
    c.P1 -= 3;
  }
  if (c.P1 > 1) {
    ++c.P3;
    c.P1 = 0;
  }
}

// Takes fours away until the rest divides by three or is at most 3. Ten braces give one
// first-length piece and two second-length pieces; eight give two first-length pieces and none of
// the second.
BracePieces PiecesForBraces(int braces) {
  BracePieces p;
  int b = braces;
  while (b > 3 && b % 3 != 0) {
    ++p.first;
    b -= 4;
  }
  if (b == 1 || b == 2) {
    ++p.second;
  } else if (b > 0) {
    p.second += b / 3;
  }
  return p;
}

// Compares girder m with each other girder on its floor and gathers two marks per end: continued
// in line, and met from the side. The marks are combined only at the end, so the order of the
// girders does not matter.
std::array<bool, 2> SpliceAllowanceEnds(const std::vector<GirderLine>& girders, std::size_t m) {
  const GirderLine& g = girders[m];
  std::array<bool, 2> splice{}, tee{};
  const int64_t am = g.y2 - g.y1, bm = g.x2 - g.x1;
  const int64_t cm = am * g.x1 - bm * g.y1;
  for (std::size_t n = 0; n < girders.size(); ++n) {
    if (n == m) continue;
    const GirderLine& q = girders[n];
    // A girder lying on the same two points, in either direction, is a duplicate and must not
    // count as a joint.
    if ((PointsMeet(q.x1, q.y1, g.x1, g.y1) && PointsMeet(q.x2, q.y2, g.x2, g.y2)) ||
        (PointsMeet(q.x1, q.y1, g.x2, g.y2) && PointsMeet(q.x2, q.y2, g.x1, g.y1)))
      continue;
    const int64_t aq = q.y2 - q.y1, bq = q.x2 - q.x1;
    const int64_t cq = aq * q.x1 - bq * q.y1;
    const int64_t det = aq * bm - am * bq;
    // Each line is written a*x - b*y = c. xn / det and yn / det are then the crossing point, and
    // both are 0 when parallel girders share one line.
    const int64_t xn = cq * bm - cm * bq;
    const int64_t yn = cq * am - cm * aq;
    if (std::llabs(det) > kCrossingDet) {
      auto atEndOfQ = [&](int x, int y) {
        return PointsMeet(x, y, q.x1, q.y1) || PointsMeet(x, y, q.x2, q.y2);
      };
      // A corner: the two girders end together; it has no effect on the allowance.
      if (atEndOfQ(g.x1, g.y1) || atEndOfQ(g.x2, g.y2)) continue;
      const double cx = static_cast<double>(xn) / det, cy = static_cast<double>(yn) / det;
      // The crossing is checked along the axis in which q has extent, so an upright girder is
      // judged by y.
      const bool alongX = std::abs(q.x1 - q.x2) > kJointTolerance;
      const double at = alongX ? cx : cy;
      const int lo = alongX ? std::min(q.x1, q.x2) : std::min(q.y1, q.y2);
      const int hi = alongX ? std::max(q.x1, q.x2) : std::max(q.y1, q.y2);
      if (!(lo < at && at < hi)) continue;
      auto near = [&](int x, int y) {
        return std::fabs(x - cx) <= kJointTolerance && std::fabs(y - cy) <= kJointTolerance;
      };
      if (near(g.x1, g.y1)) {
        tee[0] = true;
      } else if (near(g.x2, g.y2)) {
        tee[1] = true;
      }
    } else if (std::llabs(xn) <= kJointTolerance && std::llabs(yn) <= kJointTolerance) {
      const bool alongX = std::abs(g.x1 - g.x2) > kJointTolerance;
      const int m1 = alongX ? g.x1 : g.y1, m2 = alongX ? g.x2 : g.y2;
      const int q1 = alongX ? q.x1 : q.y1, q2 = alongX ? q.x2 : q.y2;
      // Index of g's point with the larger coordinate. For g from x 1000 to 0 it is 0, so a girder
      // running on from 1000 to 2000 marks g's first point.
      const std::size_t upper = m2 >= m1 ? 1 : 0;
      const int mLow = std::min(m1, m2), mHigh = std::max(m1, m2);
      if (Within(std::min(q1, q2), mHigh)) {
        splice[upper] = true;
      } else if (Within(std::max(q1, q2), mLow)) {
        splice[1 - upper] = true;
      }
    }
  }
  return {splice[0] && !tee[0], splice[1] && !tee[1]};
}

double OneDecimal(double v) { return common::Val(common::Format(v, QStringLiteral("###0.0"))); }

namespace {

// The four spaces and the cut to six characters right-align the number: 3.6 gets three spaces in
// front, 12.0 gets two.
QString MetresPadded(double metres) {
  return (QStringLiteral("    ") + common::Format(metres, QStringLiteral("###0.0"))).right(6) +
         QStringLiteral("ｍ");
}

// Codes within kBeamDepths are looked up there; a larger value is itself the depth and is written
// as its last three characters.
QString DepthText(int code) {
  if (code >= 1 && code <= static_cast<int>(kBeamDepths.size()))
    return QString::number(kBeamDepths[static_cast<std::size_t>(code - 1)]);
  return common::Str(static_cast<int64_t>(code)).right(3);
}

}  // namespace

QString GirderLineName(int depthCode, double lengthCm) {
  return DepthText(depthCode) + QStringLiteral("   *   ") + MetresPadded(lengthCm / 100);
}

QString BeamLineName(double lengthDm) {
  return QStringLiteral("梁　      ") + MetresPadded(lengthDm / 10);
}

namespace {

// depth and length form the key, and both at 0 mark a free item. amount is ten times the quantity,
// so each piece adds 10.
struct Item {
  double depth = 0, length = 0, amount = 0;
};

// The keyed items a..b: the item holding (d, v) or the first free one gets 10 more; with
// neither the member is not counted.
void StoreKey(std::array<Item, kItems + 1>& items, int a, int b, double d, double v) {
  // The whole range is searched for the key before a free item is taken. Lengths are compared
  // exactly, which works because equal stored lengths go through the same arithmetic.
  for (int i = a; i <= b; ++i) {
    Item& it = items[static_cast<std::size_t>(i)];
    if (it.depth == d && it.length == v) {
      it.amount += 10;
      return;
    }
  }
  for (int i = a; i <= b; ++i) {
    Item& it = items[static_cast<std::size_t>(i)];
    if (it.depth == 0 && it.length == 0) {
      it = {d, v, 10};
      return;
    }
  }
}

struct ListedMember {
  int x1, y1, x2, y2, kind, depth;
};

// Copies rows 1 to count - 1 into a list that starts at 0, so the passes no longer depend on
// CurrentFloor or the table.
std::vector<ListedMember> FloorMembers(FrameProgram& P, int f) {
  std::vector<ListedMember> out;
  for (int n = 1; n < P.RoofFramingCount(f); ++n) {
    auto at = [&](int field) { return static_cast<int>(P.RoofFramingMembers(f, field, n)); };
    out.push_back({at(1), at(2), at(3), at(4), at(5), at(6)});
  }
  return out;
}

struct TakeOff {
  std::array<Item, kItems + 1> items{};
  int struts = 0;
};

// Must run after the overlaps are resolved, since it counts the members as they stand. Struts are
// counted directly; the passes then select members whose kind equals the pass number, with
// supporting beams joining pass 1.
TakeOff TakeOffFloors(FrameProgram& P) {
  TakeOff t;
  const int floors = P.BuildingSettings(9);
  std::vector<std::vector<ListedMember>> members;
  for (int f = 1; f <= floors; ++f) members.push_back(FloorMembers(P, f));
  for (const auto& floor : members)
    for (const ListedMember& m : floor)
      if (m.kind == kRoofStrut) ++t.struts;

  const double module = P.ModuleMm;
  auto lengthOf = [](const ListedMember& m) {
    const double dx = m.x2 - m.x1, dy = m.y2 - m.y1;
    return std::nearbyint(std::sqrt(dx * dx + dy * dy));
  };
  for (int pass = 1; pass <= 5; ++pass) {
    StockUnits s;
    // Girders are measured in cm, joists in dm, so the stock lengths are converted to match; the
    // brace pass needs none.
    if (pass <= 2) s = StockUnitsOf(P.WorkTable(1, 1), P.SecondStockLength(1), 10);
    if (pass == 4) s = StockUnitsOf(P.WorkTable(1, 3), P.SecondStockLength(3), 100);
    if (pass == 5) s = StockUnitsOf(P.WorkTable(1, 4), P.SecondStockLength(4), 100);
    JoistCounters joists;
    int braces = 0;
    for (const auto& floor : members) {
      std::vector<GirderLine> girders;
      // Maps a member's place on the floor to its place in girders, which is the index
      // SpliceAllowanceEnds expects. Girders without a depth are listed too, so they can continue
      // or meet one that has a depth.
      std::vector<std::size_t> girderOf(floor.size(), 0);
      for (std::size_t n = 0; n < floor.size(); ++n) {
        if (floor[n].kind != kRoofGirder) continue;
        girderOf[n] = girders.size();
        girders.push_back({floor[n].x1, floor[n].y1, floor[n].x2, floor[n].y2});
      }
      for (std::size_t n = 0; n < floor.size(); ++n) {
        const ListedMember& m = floor[n];
        if (m.kind < 1 || m.kind > 8) continue;
        if (m.kind != pass && !(m.kind == kRoofSupportingBeam && pass == 1)) continue;
        const double L = lengthOf(m);
        // The same length in dm and in cm. With a module of 910 mm, 960 stored units are one
        // module: 9.1 dm and 91 cm.
        const double ld = L / 480 * module / 200, lc = L / 480 * module / 20;
        if (m.kind == kRoofBrace) {
          ++braces;
        } else if (m.kind == kRoofGirder && m.depth == 0) {
          // These girders are summed by length, not by piece: 364 cm adds 36.4, which is later
          // divided by 10 and written as 3.6 m.
          t.items[kUnsizedGirderItem].amount += lc / 10;
        } else if (m.kind == kRoofGirder) {
          const std::array<bool, 2> ends = SpliceAllowanceEnds(girders, girderOf[n]);
          // The allowance is added before rounding, so it can change the stock length: 300 cm with
          // one splice is 302 and takes the 400 piece.
          const double v = lc + (ends[0] ? kGirderSplice : 0) + (ends[1] ? kGirderSplice : 0);
          StoreKey(t.items, kFirstGirderItem, kLastGirderItem, m.depth, RoundGirderLength(v, s));
        } else if (m.kind == kRoofLogBeam || m.kind == kRoofSupportingBeam) {
          StoreKey(t.items, kFirstBeamItem, kLastBeamItem, m.depth, ld);
        } else if (m.kind == kRoofWesternJoist || m.kind == kRoofJapaneseJoist) {
          CutJoist(ld, s, joists);
        }
      }
    }
    if (pass == 3) {
      const BracePieces b = PiecesForBraces(braces);
      t.items[1].amount += 10.0 * b.first;
      t.items[2].amount += 10.0 * b.second;
    } else if (pass >= 4) {
      // Called once per joist kind after all floors, so an offcut from one floor can cover a
      // remainder on another.
      PoolRemainders(s, joists);
      const std::size_t first = pass == 4 ? 3 : 5;
      t.items[first].amount = 10.0 * joists.P4;
      t.items[first + 1].amount = 10.0 * joists.P3;
    }
  }
  return t;
}

// Indexed by item number less one, so the order must follow the items TakeOffFloors fills: braces,
// pass 4, pass 5. The lengths in the texts are fixed and do not follow the stock lengths.
const char* const kPieceNames[6] = {"火 打        4.0ｍ", "火 打        3.0ｍ",
                                    "洋根太       4.0ｍ", "洋根太       3.0ｍ",
                                    "和根太       4.0ｍ", "和根太       3.0ｍ"};

void WriteList(common::Guard& g, platform::TextFile& out, const TakeOff& t) {
  const QString piece = QStringLiteral("本");
  auto line = [&](const QString& name, double quantity, const QString& unit) {
    g.io([&] { out.WriteRecord({name, OneDecimal(quantity), unit}); });
  };
  if (t.struts > 0) line(QStringLiteral("小屋束"), t.struts, piece);
  for (int i = 1; i <= kItems; ++i) {
    const Item& it = t.items[static_cast<std::size_t>(i)];
    if (it.amount == 0) continue;
    const double quantity = it.amount / 10;
    if (i < kFirstBeamItem) {
      line(QString::fromUtf8(kPieceNames[i - 1]), quantity, piece);
    } else if (i <= kLastBeamItem) {
      // A beam whose length came out as 0 has an amount but gets no line.
      if (it.length != 0) line(BeamLineName(it.length), quantity, piece);
    } else if (i == kUnsizedGirderItem) {
      line(QStringLiteral("未定桁長          "), quantity, QStringLiteral("ｍ"));
    } else {
      line(GirderLineName(static_cast<int>(it.depth), it.length), quantity, piece);
    }
  }
}

}  // namespace

void RoofFramingQuantityList(FrameProgram& P) {
  // The floor comes back and the file is closed on every way out.
  struct KeepFloor {
    // A reference, so the destructor writes to the caller's program; the floor is saved before the
    // tidy pass sets CurrentFloor to 1.
    FrameProgram& P;
    const int16_t floor;
    ~KeepFloor() { P.CurrentFloor = floor; }
  } keep{P, P.CurrentFloor};
  const QString path = QuantityListFile(P);
  common::Guard g = P.MakeGuard();
  platform::TextFile out;
  const bool done = g.run([&] {
    // Emptied first, so that no earlier list is left behind a run that stops part-way.
    g.io([&] { out.OpenOutput(path); });
    // This changes the plan itself, not a copy. Without it, a stretch where two girders overlap
    // would be counted twice.
    ResolveGirderOverlaps(P, OnFullFloor::kGoOn);
    const TakeOff t = TakeOffFloors(P);
    WriteList(g, out, t);
    // Closed inside the guarded run, so an error on closing also counts as a stopped run and
    // empties the file.
    g.io([&] { out.Close(); });
  });
  if (!done) {
    // What a stopped run wrote is not a list: the file is left empty.
    try {
      out.OpenOutput(path);
      out.Close();
    } catch (const platform::RuntimeError&) {
    }
  }
}

}  // namespace frame
