// The openings of the interior stage: the rooms either side of each opening, its type and trim
// class into the tallies, then the type lines and the trims round openings cut to stock lengths.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/plan_geometry/inner_shoji.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/interior_takeoff.h"
#include "frame/takeoff/takeoff_files.h"

namespace frame {

namespace {

constexpr int kSideLightShape = 44;

bool InPair(int16_t s1, int16_t s2, int16_t a, int16_t b) {
  return (s1 == a || s1 == b) && (s2 == a || s2 == b);
}
bool EitherIs(int16_t s1, int16_t s2, int16_t a) { return s1 == a || s2 == a; }

// An opening length in plan units as whole cm, 30-600.
int OpeningWidth(const FrameProgram& P, double length) {
  return std::clamp<int>(common::CInt(length / 480 * P.ModuleMm / 20), 30, InteriorRun::kWidths);
}

}  // namespace

int16_t TrimClassEntry(int16_t listValue, int c, int step) {
  const int32_t b = listValue == 0 ? 1 : listValue;
  int32_t g = b, q = 1;
  if (b < 141) g = (b - 1) / 14 * 14 + 1, q = ((b - 1) % 14 + 1) / 4;
  return common::ToInt16(c == 5 ? g : g + c + step + 4 * (q - 1));
}

int16_t ThresholdEntry(int16_t listValue) {
  const int16_t code = listValue == 0 ? 2 : listValue;
  return code < 141 ? static_cast<int16_t>(code - 1) : code;
}

void InteriorRun::EraseOpeningTallies() {
  OpeningTypeTally.fill(0);
  DoorOpeningTally.assign(kWidths + 1, {});
  WindowOpeningTally.assign(kWidths + 1, {});
  CasingPieceTally.assign(kWidths + 1, 0);
}

QString OpeningLineName(int group, int value) {
  struct Row {
    int group, value;
    const char* name;
  };
  static constexpr Row kNames[] = {
      {13, 1, "開口部"},          {13, 3, "開口部(和室・廊下)"}, {13, 4, "開口部(和室・廊下)大"},
      {13, 5, "開口部(和室・台所)"}, {13, 6, "開口部(和室・広縁)"}, {13, 7, "両開ドア"},
      {13, 8, "開口部(フィックス)"}, {13, 12, "引違(障子付)"},     {13, 30, "片開ドア"},
      {14, 1, "押入開口"},        {14, 3, "開口部(和室・和室)"}, {14, 5, "両開ドア(和室)"},
      {10, 1, "浴室ドア"},        {10, 2, "浴室片引戸"},         {10, 3, "浴室引違"},
  };
  for (const Row& r : kNames)
    if (r.group == group && r.value == value) return QString::fromUtf8(r.name);
  // The type number of an opening line no table row names.
  return QStringLiteral("開口部 種別") + QString::number(group == 14 ? value + 20 : value);
}

int PointInTriangleRoom(double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
  if (px == cx && py == cy) return 0;
  const double a1 = by - ay, b1 = ax - bx, c1 = a1 * ax + b1 * ay;
  const double a2 = cy - py, b2 = px - cx, c2 = a2 * px + b2 * py;
  const double det = a1 * b2 - a2 * b1;
  if (det == 0) return 0;
  const double qx = (c1 * b2 - c2 * b1) / det, qy = (a1 * c2 - a2 * c1) / det;
  const auto within = [](double v, double e1, double e2) { return v >= std::min(e1, e2) && v <= std::max(e1, e2); };
  if (!within(px, cx, qx) || !within(py, cy, qy)) return 0;
  if (!within(qx, ax, bx) || !within(qy, ay, by)) return 0;
  return 1;
}

ProbePoints OpeningProbePoints(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // Single precision, as the rooms are looked up.
  const float fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
  const float mx = common::CInt((fx1 + fx2) / 2), my = common::CInt((fy1 + fy2) / 2);
  if (std::abs(fx1 - fx2) < 30) return {mx - 50, my, mx + 50, my};
  if (std::abs(fy1 - fy2) < 30) return {mx, my + 50, mx, my - 50};
  const float m = (fy2 - fy1) / (fx2 - fx1);
  const float d = std::sqrt(2500 / (m * m + 1));
  ProbePoints p{};
  p.y1 = common::CInt(my + d);
  p.x1 = common::CInt(mx - m * (p.y1 - my));
  p.y2 = common::CInt(my - d);
  p.x2 = common::CInt(mx - m * (p.y2 - my));
  return p;
}

void RoomsBesideOpening(InteriorRun& R, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const FrameProgram& P = R.P;
  const int floor = P.CurrentFloor;
  R.SideRoom1 = R.SideRoom2 = 0;
  const int n = P.PlanRoomCount(floor);
  const ProbePoints probe = OpeningProbePoints(x1, y1, x2, y2);
  const float p1x = probe.x1, p1y = probe.y1, p2x = probe.x2, p2y = probe.y2;
  const auto taken = [&](int r) {
    const int16_t code = P.PlanRooms(5, floor, r);
    return !(code == 0 || code == kPorch || code == kBalcony || std::abs(code) > 100);
  };
  // A rectangle room holds the opening when both its ends lie in the room's closed box.
  const auto holds = [&](int r) {
    const auto f = [&](int k) { return P.PlanRooms(k, floor, r); };
    const auto inX = [&](int16_t x) { return f(1) <= x && x <= f(3); };
    const auto inY = [&](int16_t y) { return f(2) <= y && y <= f(4); };
    return f(8) < 10000 && inX(x1) && inX(x2) && inY(y1) && inY(y2);
  };
  int16_t s1 = 0, s2 = 0;
  for (int r = 1; r <= n; ++r) {
    if (!taken(r)) continue;
    const auto f = [&](int k) { return P.PlanRooms(k, floor, r); };
    const int16_t code = f(5);
    if (f(8) >= 10000) {
      if (PointInTriangleRoom(p1x, p1y, f(1), f(2), f(3), f(4), f(6), f(7)) == 1) s1 = code;
      if (PointInTriangleRoom(p2x, p2y, f(1), f(2), f(3), f(4), f(6), f(7)) == 1) s2 = code;
    } else if (holds(r)) {
      s1 = s2 = code;
    }
    if (s1 != 0 && s2 != 0) break;
  }
  // Rectangle rooms of different kinds holding it: it stands on the side they share, and each
  // side is the room its probe point lies in; of rooms drawn one over another that all hold the
  // probe (a room drawn inside a larger one), the smaller, then the lesser code, whichever of
  // them was drawn first.
  std::vector<int> holders;
  for (int r = 1; r <= n; ++r)
    if (taken(r) && holds(r)) holders.push_back(r);
  const bool kinds = std::any_of(holders.begin(), holders.end(), [&](int r) {
    return P.PlanRooms(5, floor, r) != P.PlanRooms(5, floor, holders.front());
  });
  if (kinds) {
    const auto beside = [&](float px, float py) {
      int16_t code = 0;
      double least = -1;
      for (const int r : holders) {
        const auto f = [&](int k) { return P.PlanRooms(k, floor, r); };
        if (!(f(1) <= px && px <= f(3) && f(2) <= py && py <= f(4))) continue;
        const double area = (double(f(3)) - f(1)) * (double(f(4)) - f(2));
        if (least < 0 || area < least || (area == least && f(5) < code)) least = area, code = f(5);
      }
      return code;
    };
    // A probe in none of them reads a triangle room it lies in, else the room on the other side
    // (the wall on the outline the rooms share), as a wall on a single room's outline reads that
    // room on both sides.
    const auto triangle = [&](float px, float py) {
      int16_t code = 0;
      for (int r = 1; r <= n; ++r) {
        const auto f = [&](int k) { return P.PlanRooms(k, floor, r); };
        if (taken(r) && f(8) >= 10000 && (code == 0 || f(5) < code) &&
            PointInTriangleRoom(px, py, f(1), f(2), f(3), f(4), f(6), f(7)) == 1)
          code = f(5);
      }
      return code;
    };
    int16_t b1 = beside(p1x, p1y), b2 = beside(p2x, p2y);
    if (b1 == 0) b1 = triangle(p1x, p1y);
    if (b2 == 0) b2 = triangle(p2x, p2y);
    if (b1 != 0 || b2 != 0) {
      s1 = b1 != 0 ? b1 : b2;
      s2 = b2 != 0 ? b2 : b1;
    }
  }
  R.SideRoom1 = s1;
  R.SideRoom2 = s2;
}

void ClassifyOpening(InteriorRun& R, int element) {
  const FrameProgram& P = R.P;
  const int floor = P.CurrentFloor;
  const auto field = [&](int k) { return P.PlanElements(k, floor, element); };
  const int16_t x1 = field(1), y1 = field(2), x2 = field(3), y2 = field(4);
  const int kind = field(5) % 100;
  const int shape = field(6) % 100;
  if (shape == kSideLightShape) return;
  const double dx = double(x1) - x2, dy = double(y1) - y2;
  const double length = std::sqrt(dx * dx + dy * dy);
  const int leaf = field(6) / 10000;

  if (shape > 1 && field(7) >= 0) {
    // A window: its sill, and the casing of one not beside a room of plain trims. An inner
    // shoji stands in its sash's opening and adds none; the sash, paired as well, keeps its own.
    if (kind == 2 && common::IsInnerShoji(P, floor, element)) return;
    const int16_t height = field(7);
    if (height <= 0) return;
    RoomsBesideOpening(R, x1, y1, x2, y2);
    int cls = 5;
    for (int16_t code : {kJapaneseRoom, kEntrance, kVeranda, kAlcove, kCorridor})
      if (EitherIs(R.SideRoom1, R.SideRoom2, code)) cls = 2;
    const int16_t pieces = height > 1700 ? 1 : 2;
    const int w = OpeningWidth(P, length);
    auto& window = R.WindowOpeningTally[static_cast<size_t>(w)][static_cast<size_t>(cls)];
    window = common::Sum16(window, pieces);
    if (length > 1000) R.LongOpeningTally[static_cast<size_t>(cls + 1)] = common::Sum16(R.LongOpeningTally[static_cast<size_t>(cls + 1)], 1);
    if (cls == 5) {
      R.CasingPieceTally[static_cast<size_t>(w)] = common::Sum16(R.CasingPieceTally[static_cast<size_t>(w)], pieces);
      // Both sides as one length; a fitting height of 1-2 mm still gives a 1 cm piece.
      int v = std::max<int>(1, common::CInt(height / 10.0 * 2));
      int16_t count = 1;
      if (v > 400) v = 300, count = 2;
      R.CasingPieceTally[static_cast<size_t>(v)] = common::Sum16(R.CasingPieceTally[static_cast<size_t>(v)], count);
    }
    return;
  }

  // A door, or an opening without a fitting shape.
  int type = 0, cls = 0, plainDoor = 0;
  int16_t pieces = 0;
  bool stepP = true;
  bool tally = true;
  if (kind == 2 && leaf > 0) {
    type = 12, cls = 2;
  } else if (kind == 6) {
    type = 8, pieces = 1, cls = 3, stepP = false;
  } else {
    cls = 5;
    RoomsBesideOpening(R, x1, y1, x2, y2);
    const int16_t s1 = R.SideRoom1, s2 = R.SideRoom2;
    if (kind == 4 && leaf > 1) {
      cls = 2;
      type = EitherIs(s1, s2, kAltarRoom) ? 27 : EitherIs(s1, s2, kJapaneseRoom) ? 25 : 7;
    } else if (s1 == kJapaneseRoom && s2 == kJapaneseRoom) {
      type = 23, cls = 3;
    } else if (InPair(s1, s2, kCloset, kJapaneseRoom)) {
      type = 21, cls = 2;
    } else if (InPair(s1, s2, kJapaneseRoom, kVeranda)) {
      type = 6, cls = 3;
    } else {
      if (InPair(s1, s2, kJapaneseRoom, kCorridor)) type = 3, cls = 3;
      if (InPair(s1, s2, kJapaneseRoom, kKitchen)) type = 5, cls = 2;
      if (EitherIs(s1, s2, kBath) && field(7) == 0) {
        // The bath door: one line of its own, and no type.
        R.LineGroup = 10;
        R.LineEnabled = kind == 4 ? 1 : kind == 5 ? 2 : kind == 2 ? 3 : 0;
        TakeoffLineFields& line = R.Lines.Line;
        line.Quantity = int32_t{1};
        line.Name = OpeningLineName(10, R.LineEnabled);
        line.Grade.clear();
        line.Size.clear();
        line.Unit = kUnitStick;
        R.WriteTakeoffLine();
        cls = 5;
        tally = false;
      } else {
        if (type == 3 && length > 480) type = 4;
        if (type == 0) type = 1, cls = 1;
        if (cls == 1 && (EitherIs(s1, s2, kJapaneseRoom) || EitherIs(s1, s2, kVeranda))) cls = 2;
        if (kind == 5) {
          pieces = 1, stepP = false;
        } else if (kind == 4 && type == 1 && !EitherIs(s1, s2, kCloset) && field(9) == 0) {
          plainDoor = 1;
        }
      }
    }
  }
  if (tally) {
    if (stepP) pieces = kind == 2 ? static_cast<int16_t>(field(6) / 1000 % 10) : 1;
    if (shape <= 0 && field(7) == 0 && field(9) <= 0) {
      R.OpeningTypeTally[static_cast<size_t>(type)] = common::Sum16(R.OpeningTypeTally[static_cast<size_t>(type)], pieces);
      R.SwingDoorTally = common::Sum16(R.SwingDoorTally, plainDoor);
      if (length > 1000) R.LongOpeningTally[static_cast<size_t>(cls + 1)] = common::Sum16(R.LongOpeningTally[static_cast<size_t>(cls + 1)], 1);
    }
  }
  R.SideRoom1 = R.SideRoom2 = 0;
  const int w = OpeningWidth(P, length);
  auto& door = R.DoorOpeningTally[static_cast<size_t>(w)][static_cast<size_t>(cls)];
  door = common::Sum16(door, 1);
}

void ClassifyOpenings(InteriorRun& R) {
  FrameProgram& P = R.P;
  R.EraseOpeningTallies();
  for (int f = 1; f <= R.Floors; ++f) {
    P.CurrentFloor = static_cast<int16_t>(f);
    for (int e = 1; e <= P.PlanElementCount(1, f) - 1; ++e) {
      const int kind = P.PlanElements(5, f, e) % 100;
      if (P.PlanElements(9, f, e) == 999) continue;
      if (kind == 2 || kind == 4 || kind == 5 || kind == 6) ClassifyOpening(R, e);
    }
  }
}

// ---- the trims ----

int16_t CutToStock(InteriorRun& R, int16_t length, int16_t pieces) {
  const int32_t L = length;
  int32_t n = pieces;
  const auto S = [&](int k) { return int32_t{R.StockLengths[static_cast<size_t>(k)]}; };
  auto& tally = R.StockTally;
  const auto put = [&](int k, int32_t count) { tally[static_cast<size_t>(k)] = common::Sum16(tally[static_cast<size_t>(k)], count); };
  // Several to one piece where they fit, the short stocks first.
  const auto several = [&](int k, int each) {
    if (each * L <= S(k)) put(k, n / each), n %= each;
  };
  several(4, 3);
  several(4, 2);
  if (L <= S(4)) return put(4, n), int16_t{0};
  several(3, 3);
  several(3, 2);
  several(2, 3);
  several(2, 2);
  if (L <= S(3)) return put(3, n), int16_t{0};
  if (L <= S(2)) return put(2, n), int16_t{0};
  several(1, 3);
  several(1, 2);
  if (L <= S(1)) return put(1, n), int16_t{0};
  return static_cast<int16_t>(n);
}

void ReadTrimTimber(InteriorRun& R) {
  R.LineGroup = 1;
  if (R.LineEnabled != 0) R.ReadTimberName();
  R.TimberText += QStringLiteral(" ");
  R.TrimSpecies = R.TimberText.left(R.TimberText.indexOf(QLatin1Char(' ')) + 1);
}

void ReadTrimTimberCode(InteriorRun& R, int16_t code) {
  R.LineEnabled = code;
  ReadTrimTimber(R);
}

void WriteTrimLine(InteriorRun& R) {
  TakeoffLineFields& line = R.Lines.Line;
  line.Name = R.TrimName + R.TrimSpecies;
  line.Unit = kUnitStick;
  line.Grade = R.TimberGrade;
  line.Size = MemberSize(R.TrimSizeA, R.TrimSizeB, common::Str(R.PieceLength / 100.0));
  R.WriteTakeoffLine();
  line.Grade.clear();
}

void WriteStockLine(InteriorRun& R, int index) {
  R.PieceLength = R.StockLengths[static_cast<size_t>(index >= 1 && index <= 4 ? index : 5)];
  WriteTrimLine(R);
}

namespace {

// Overlong pieces at their own length in ascending order, then the stock pieces 400 to 100 cm.
template <typename CountAt>
void LengthPass(InteriorRun& R, int first, int last, CountAt countAt) {
  R.StockTally.fill(0);
  for (int w = first; w <= last; ++w) {
    const int32_t n = countAt(w);
    if (n <= 0) continue;
    if (w > R.StockLengths[1]) {
      R.PieceLength = static_cast<int16_t>(w);
      R.Lines.Line.Quantity = n;
      WriteTrimLine(R);
    } else {
      CutToStock(R, static_cast<int16_t>(w), common::ToInt16(n));
    }
  }
  for (int s = 1; s <= 4; ++s) {
    if (R.StockTally[static_cast<size_t>(s)] <= 0) continue;
    R.Lines.Line.Quantity = int32_t{R.StockTally[static_cast<size_t>(s)]};
    WriteStockLine(R, s);
  }
}

void TakeMember(InteriorRun& R, int member) {
  R.TrimSpecies = R.MemberSpecies[static_cast<size_t>(member)];
  R.TimberGrade = R.MemberGrades[static_cast<size_t>(member)];
}

// The head jamb, sill and threshold section: (15 v + 90) × 45, or the member's own when it has
// one and the choice is the 105 one.
void JambSizes(InteriorRun& R, int member) {
  R.TrimSizeA = common::ToInt16(15 * int32_t{R.SpecListValues[13]} + 90);
  R.TrimSizeB = 45;
  const auto& sec = R.MemberSections;
  if (sec[2][static_cast<size_t>(member)] != 0 && R.TrimSizeA == 105) {
    R.TrimSizeA = sec[2][static_cast<size_t>(member)];
    R.TrimSizeB = sec[1][static_cast<size_t>(member)];
  }
}

}  // namespace

void OpeningTrimTakeoff(InteriorRun& R) {
  TakeoffLineFields& line = R.Lines.Line;
  for (int t = 1; t <= 26; ++t) {
    const int16_t count = R.OpeningTypeTally[static_cast<size_t>(t)];
    if (count == 0) continue;
    R.LineGroup = t < 20 ? 13 : 14;
    R.LineEnabled = static_cast<int16_t>(t < 20 ? t : t - 20);
    line.Name = OpeningLineName(R.LineGroup, R.LineEnabled);
    line.Grade.clear();
    line.Size.clear();
    line.Unit = kUnitStick;
    line.Quantity = int32_t{count};
    R.WriteTakeoffLine();
  }
  R.LineGroup = 13;
  R.LineEnabled = 30;
  line.Name = OpeningLineName(13, 30);
  line.Grade.clear();
  line.Size.clear();
  line.Unit = kUnitStick;
  line.Quantity = int32_t{R.SwingDoorTally};
  R.WriteTakeoffLine();

  const SpecSheet sheet = SpecSheet::Read(SpecSheetPath(R.P));
  if (sheet.Records() > 6)
    for (int n = 1; n <= kSpecListEntries; ++n) R.SpecListValues[static_cast<size_t>(n)] = sheet.ListCode(n);

  const auto perClass = [&](const char* name, int member, std::vector<std::array<int16_t, 6>>& tally) {
    R.TrimName = QString::fromUtf8(name);
    JambSizes(R, member);
    for (int c = 1; c <= 5; ++c) {
      R.LineEnabled = TrimClassEntry(R.SpecListValues[4], c, 1);
      ReadTrimTimber(R);
      TakeMember(R, member);
      LengthPass(R, 30, InteriorRun::kWidths, [&](int w) { return int32_t{tally[static_cast<size_t>(w)][static_cast<size_t>(c)]}; });
    }
  };
  perClass("鴨居", 25, R.DoorOpeningTally);
  perClass("窓台", 27, R.WindowOpeningTally);

  R.TrimName = QStringLiteral("敷居");
  JambSizes(R, 26);
  ReadTrimTimberCode(R, ThresholdEntry(R.SpecListValues[5]));
  TakeMember(R, 26);
  LengthPass(R, 30, InteriorRun::kWidths, [&](int w) {
    int32_t n = 0;
    for (int c = 1; c <= 5; ++c) n += R.DoorOpeningTally[static_cast<size_t>(w)][static_cast<size_t>(c)];
    return n;
  });

  R.TrimSizeB = common::ToInt16(15 * int32_t{R.SpecListValues[13]} + 90);
  R.TrimSizeA = R.TrimSizeB;
  if (R.MemberSections[2][6] != 0 && R.TrimSizeB == 105) {
    R.TrimSizeB = R.MemberSections[2][6];
    R.TrimSizeA = R.MemberSections[1][6];
  }
  R.TrimName = QStringLiteral("吊束");
  for (int c = 1; c <= 5; ++c) {
    R.LineEnabled = TrimClassEntry(R.SpecListValues[2], c, 2);
    ReadTrimTimber(R);
    TakeMember(R, 6);
    R.StockTally.fill(0);
    // An opening is tallied one class up, so pass c lists the long openings of class c - 1.
    const int16_t n = R.LongOpeningTally[static_cast<size_t>(c)];
    if (n <= 0) continue;
    CutToStock(R, 91, n);
    for (int s = 1; s <= 4; ++s) {
      if (R.StockTally[static_cast<size_t>(s)] <= 0) continue;
      line.Quantity = int32_t{R.StockTally[static_cast<size_t>(s)]};
      WriteStockLine(R, s);
    }
  }

  // Casings run over 30-600 cm like the other trims, so a wide window's pieces are listed at
  // their own length.
  const int16_t casing = R.MemberSections[3][32] == 0 ? 1 : R.MemberSections[3][32];
  R.TrimSizeB = R.MemberSections[2][32];
  R.TrimSizeA = R.MemberSections[1][32];
  R.TrimName = QStringLiteral("窓額縁");
  ReadTrimTimberCode(R, casing);
  TakeMember(R, 32);
  LengthPass(R, 30, InteriorRun::kWidths, [&](int w) { return int32_t{R.CasingPieceTally[static_cast<size_t>(w)]}; });
}

}  // namespace frame
