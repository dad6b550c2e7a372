// The rooms of the interior stage: the floor, ceiling and wall areas of every room with the
// trim totals they add up, the wall studs, and the room trims cut to stock lengths.
#include <QChar>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/files/plan_lengths.h"
#include "common/files/room_kind_names.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/interior_takeoff.h"

namespace frame {

namespace {

constexpr double kDefaultCeilingHeight = 2.4;

// A room taken off with its group.
struct Member {
  int room = 0;
  bool triangle = false;
  int16_t floorCode = 0, wallCode = 0, ceilingCode = 0, height = 0;
  int16_t floorGroup = 0, floorEnable = 0, ceilingGroup = 0, ceilingEnable = 0, wallGroup = 0, wallEnable = 0;
  float planArea = 0, floorArea = 0, ceilingArea = 0, wallArea = 0;
};

bool IsColumn(int kind) { return kind == 3 || kind == 9 || kind == 10 || (kind >= 12 && kind <= 17); }

// Elements the walls and studs look at: not empty, not a bay-window part (its waist wall
// apart), not a column.
bool CountsForWalls(int16_t f5) {
  const int kind = f5 % 100;
  if (f5 == 0) return false;
  if (f5 / 100 % 10 == 3 && kind != 18) return false;
  return !IsColumn(kind);
}

struct FloorRooms {
  InteriorRun& R;
  FrameProgram& P;
  int floor;
  QString floorLabel;
  // The whole wall line each element is drawn in, by item, read when a three-point room first
  // asks: a wall clicked in pieces bounds a room as the wall drawn whole does.
  std::vector<std::optional<common::PlanLine>> drawnLines{};
  bool drawnLinesRead = false;

  const common::PlanLine* DrawnLine(int e) {
    if (!drawnLinesRead) {
      const int count = P.PlanElementCount(1, floor);
      drawnLines = common::DrawnLines(
          common::FloorWallRuns(P, P.PlanElements, floor, count, common::WallOpenings::kFittingsAndPartWalls),
          count + 1);
      drawnLinesRead = true;
    }
    return size_t(e) < drawnLines.size() && drawnLines[size_t(e)] ? &*drawnLines[size_t(e)] : nullptr;
  }

  int16_t F(int room, int k) const { return P.PlanRooms(k, floor, room); }
  double Metres(double stored) const { return stored / 480 * P.ModuleMm / 2000; }

  bool Skipped(int room) const {
    const int16_t code = F(room, 5);
    return code == 0 || code == kPorch || code == kBalcony || code == kOther || std::abs(code) > 100;
  }

  void FindRoomFinishEntry(Member& m) {
    const int r = m.room;
    const int16_t code = F(r, 5);
    const std::vector<SpecRoomEntry>& entries = R.RoomFinishEntries[static_cast<size_t>(floor)];
    const int32_t count = std::min<int32_t>(R.RoomFinishEntryCount[static_cast<size_t>(floor)],
                                            static_cast<int32_t>(entries.size()));
    std::array<int16_t, 4> values{};
    bool found = false;
    const bool kindKnown = code >= 1 && code <= 30;
    for (int32_t e = 0; e < count && !found; ++e) {
      const SpecRoomEntry& x = entries[static_cast<size_t>(e)];
      if (x[4] % 100 != code) continue;
      values = {x[5], x[6], x[7], x[8]};
      if (x[4] / 100 < 1 && kindKnown) R.KindFinishDefaults[static_cast<size_t>(code)] = values;
      if (m.triangle && x[10] == F(r, 6) && x[11] == F(r, 7) && x[0] == F(r, 1) && x[1] == F(r, 2) &&
          x[2] == F(r, 3) && x[3] == F(r, 4))
        found = true;
    }
    if (!found) values = kindKnown ? R.KindFinishDefaults[static_cast<size_t>(code)] : std::array<int16_t, 4>{};
    m.floorCode = values[0];
    m.wallCode = values[1];
    m.ceilingCode = values[2];
    m.height = values[3];
    const double w = Metres(std::abs(F(r, 3) - F(r, 1))), d = Metres(std::abs(F(r, 4) - F(r, 2)));
    double area = w * d;
    if (m.triangle) {
      const double a = double(F(r, 4)) - F(r, 2), b = double(F(r, 1)) - F(r, 3);
      const double c = -(a * F(r, 1) + b * F(r, 2));
      const double height = Metres(std::abs(a * F(r, 6) + b * F(r, 7) + c) / std::sqrt(a * a + b * b));
      area = std::sqrt(w * w + d * d) * height / 2;
    }
    m.planArea = static_cast<float>(common::Int(area * 100) / 100);
    m.floorArea = m.ceilingArea = m.planArea;
  }

  // The stretch of element e that bounds the room: the element inside the room's closed
  // rectangle or triangle, or its part along one of the room's sides.
  std::optional<common::WallStretch> StretchInRoom(const Member& m, int e) {
    const int r = m.room;
    const common::WallStretch whole = common::ElementStretch(P, floor, e);
    if (!m.triangle) return common::RectangleRoomStretch(F(r, 1), F(r, 2), F(r, 3), F(r, 4), whole);
    return common::TriangleRoomStretch(F(r, 1), F(r, 2), F(r, 3), F(r, 4), F(r, 6), F(r, 7), whole, DrawnLine(e));
  }

  void CornicePieces(const Member& m, double run) {
    const int r = m.room;
    double rest = run;
    auto& pieces = R.CornicePieceCount;
    if (m.triangle || std::abs(F(r, 3) - F(r, 1)) > 1440 || std::abs(F(r, 4) - F(r, 2)) > 1440)
      while (rest > 1440) pieces[1] = common::Sum16(pieces[1], 1), rest -= 1920;
    while (rest > 960) pieces[2] = common::Sum16(pieces[2], 1), rest -= 1440;
    if (rest > 480) {
      pieces[3] = common::Sum16(pieces[3], 1);
      return;
    }
    while (rest > 0) pieces[4] = common::Sum16(pieces[4], 1), rest -= 480;
  }

  void MeasureRoomSurfaces(Member& m) {
    const int r = m.room;
    const int16_t code = F(r, 5);
    double h = m.height / 1000.0;
    if (h < 1) h = kDefaultCeilingHeight;
    if (m.floorCode == 0 || code == kVoid || (code == kStairs && floor == 2)) {
      m.floorArea = 0;
    } else {
      m.floorGroup = m.floorEnable = 1;
      if (code == kCloset) {
        const double w = Metres(std::abs(F(r, 3) - F(r, 1))), d = Metres(std::abs(F(r, 4) - F(r, 2)));
        const double longSide = w > d ? w : d, shortSide = w > d ? d : w;
        // A closet shorter than a quarter module still counts in class 1.
        const int cls = std::clamp<int>(common::CInt(longSide / (P.ModuleMm / 2000.0)), 1, 4);
        R.ClosetShelfCount[static_cast<size_t>(cls)] = common::Sum16(R.ClosetShelfCount[static_cast<size_t>(cls)], 1);
        R.ClosetJoistCount = common::Sum16(R.ClosetJoistCount, common::CInt((longSide / 0.3 + 1) * shortSide));
        R.ClosetArea += m.planArea;
      }
    }
    if (floor == 1 && (code == kVoid || code == kStairs)) {
      m.ceilingArea = 0;
    } else if (m.ceilingCode != 0) {
      m.ceilingGroup = m.ceilingEnable = 1;
    }
    if (m.wallCode == 0) return;

    std::vector<common::RoomStretch> bounding;
    for (int e = 1; e <= P.PlanElementCount(1, floor); ++e) {
      if (!CountsForWalls(P.PlanElements(5, floor, e))) continue;
      if (const std::optional<common::WallStretch> stretch = StretchInRoom(m, e)) bounding.push_back({e, *stretch});
    }
    common::DropInnerShojis(P, floor, bounding);
    // The walls run on through their openings: the run and the doorways the skirting stops at
    // are the lengths their stretches cover, each once on each face of the room.
    std::vector<common::WallStretch> stretches, doorways;
    double deduction = 0;
    for (const auto& [e, stretch] : bounding) {
      const int16_t f5 = P.PlanElements(5, floor, e);
      stretches.push_back(stretch);
      // What the element's stretch takes off the wall area, and whether it is a doorway.
      const double l = Metres(common::StretchLength(stretch)) * stretch.faces;
      const int kind = f5 % 100;
      if (kind == 18 && f5 / 100 % 10 == 0) {
        deduction += (h - 1) * l;
      } else if (kind == 8) {
        deduction += (h - 0.6) * l;
      } else if (kind != 1 && kind != 18) {
        const int height = std::abs(P.PlanElements(7, floor, e));
        if (height == 0) {
          deduction += f5 % 10 == 5 ? 1.8 * l / 2 : 1.8 * l;
          doorways.push_back(stretch);
        } else {
          deduction += l * height / 1000;
          if (height > 1750) doorways.push_back(stretch);
        }
      }
    }
    const double run = common::CoveredLength(stretches), doorRun = common::CoveredLength(doorways);
    m.wallArea = static_cast<float>(Metres(run) * h - deduction);
    m.wallGroup = m.wallEnable = 1;
    const double runM = Metres(run), net = Metres(run - doorRun);
    switch (code) {
      case kCloset:
        R.ClosetPerimeter += runM;
        R.ClosetEdgeRun += net;
        break;
      case kJapaneseRoom:
        R.TatamiEdgeRun += net;
        R.HeadRailRun += net;
        CornicePieces(m, run);
        break;
      case kVeranda:
        R.VerandaStripRun += net;
        CornicePieces(m, run);
        break;
      case kAlcove:
      case kAltarRoom:
      case kBoardRoom:
        R.ClosetEdgeRun += net;
        CornicePieces(m, run);
        break;
      case kPorch:
      case kBath:
        break;
      default:
        R.CorniceRun += runM;
        R.SkirtingRun += net;
    }
  }

  void WriteFinishLine(const Member& m, float area, const char* word, int16_t group, int16_t enable) {
    if (area <= 0) return;
    const int n = F(m.room, 8) % 10000;
    QString label;
    if (n != 0) {
      const int t = n / 10 == 0 ? -17 : n / 10, u = n % 10 == 0 ? -1 : n % 10;
      label = QStringLiteral("（") + QChar(64 + t) + QChar(48 + u) + QStringLiteral("）");
    }
    TakeoffLineFields& line = R.Lines.Line;
    line.Category = 1;
    line.Name = common::RoomKindName(F(m.room, 5)) + floorLabel + label + QString::fromUtf8(word);
    line.Grade.clear();
    line.Size.clear();
    line.Quantity = area;
    line.Unit = kUnitSquareMetre;
    R.LineGroup = group;
    R.LineEnabled = enable;
    R.WriteTakeoffLine();
  }

  void OutputGroup(std::vector<Member>& group) {
    for (Member& m : group) {
      m.floorGroup = m.floorEnable = m.ceilingGroup = m.ceilingEnable = m.wallGroup = m.wallEnable = 0;
      m.wallArea = 0;
      MeasureRoomSurfaces(m);
    }
    // Each surface sums into the first member when its code matches the first member's. The
    // sums are taken in double: each area is whole hundredths, so the sum is the same however
    // the rooms were listed (a float sum of many rooms came out a hundredth apart by the order).
    Member& first = group.front();
    double floorSum = first.floorArea, ceilingSum = first.ceilingArea, wallSum = first.wallArea;
    for (size_t k = 1; k < group.size(); ++k) {
      Member& m = group[k];
      if (m.floorCode == first.floorCode) floorSum += m.floorArea, m.floorArea = 0;
      if (m.wallCode == first.wallCode) ceilingSum += m.ceilingArea, m.ceilingArea = 0;
      if (m.ceilingCode == first.ceilingCode) wallSum += m.wallArea, m.wallArea = 0;
    }
    first.floorArea = static_cast<float>(floorSum);
    first.ceilingArea = static_cast<float>(ceilingSum);
    first.wallArea = static_cast<float>(wallSum);
    for (const Member& m : group) {
      WriteFinishLine(m, m.floorArea, "床", m.floorGroup, m.floorEnable);
      WriteFinishLine(m, m.ceilingArea, "天井", m.ceilingGroup, m.ceilingEnable);
      WriteFinishLine(m, m.wallArea, "壁", m.wallGroup, m.wallEnable);
    }
  }

  void Run() {
    const int rooms = P.PlanRoomCount(floor) - 1;
    // The flags grow with the floor: any number of rooms, any group size.
    std::vector<bool> done(static_cast<size_t>(std::max(rooms, 0) + 1), false);
    const auto take = [&](int r) {
      Member m;
      m.room = r;
      m.triangle = F(r, 8) >= 10000;
      done[static_cast<size_t>(r)] = true;
      FindRoomFinishEntry(m);
      return m;
    };
    for (int r = 1; r <= rooms; ++r) {
      if (done[static_cast<size_t>(r)] || Skipped(r)) continue;
      std::vector<Member> group{take(r)};
      const int16_t code = F(r, 5);
      if (F(r, 8) % 10000 == 0 && (code == kCloset || code == kStairs || code == kCorridor)) {
        for (int o = 1; o <= rooms; ++o) {
          if (done[static_cast<size_t>(o)] || Skipped(o) || F(o, 5) != code) continue;
          if (code == kCloset && F(o, 8) % 10000 != 0) continue;
          group.push_back(take(o));
        }
      }
      OutputGroup(group);
    }
  }
};

// The class of a stud wall by the rooms either side: 2 真壁 with a 和室 on both, 3 片真 on one.
int StudClass(int16_t s1, int16_t s2) {
  if (s1 == kJapaneseRoom && s2 == kJapaneseRoom) return 2;
  if (s1 == kJapaneseRoom || s2 == kJapaneseRoom) return 3;
  return 1;
}

}  // namespace

void TakeoffRoomFinishes(InteriorRun& R) {
  const int floor = R.P.CurrentFloor;
  FloorRooms rooms{R, R.P, floor, QStringLiteral(" (") + common::Str(int64_t{floor}).right(1) + QStringLiteral("階)")};
  rooms.Run();
}

int32_t CountFourMetrePieces(double metres) {
  const double q = metres / 4;
  const int32_t tenths = common::CLng(q * 10);
  return tenths / 10 + (tenths % 10 > 0 ? 1 : 0);
}

void WriteFourMetreLine(InteriorRun& R, double metres) {
  R.PieceLength = 400;
  R.Lines.Line.Quantity = CountFourMetrePieces(metres);
  WriteTrimLine(R);
}

void CountStuds(InteriorRun& R) {
  FrameProgram& P = R.P;
  for (int f = 1; f <= R.Floors; ++f) {
    P.CurrentFloor = static_cast<int16_t>(f);
    // Studs stand a quarter module apart along each wall line between the places something out
    // of the line meets it (a corner, a T, a post), counted as for the line drawn whole as one
    // wall from joint to joint: a wall drawn in pieces up to its openings, or module by module,
    // lost the stud at every joint of its pieces; one whose joint lay a few tenths beside a post
    // ran on past the post that parted the wall drawn whole; a wall drawn whole past a door's T
    // ran on where the wall drawn by module was parted. A bay's walls are not counted.
    const int count = P.PlanElementCount(1, f);
    for (const common::WallRun& run :
         common::FloorWallRuns(P, P.PlanElements, f, count, common::WallOpenings::kFittingsAndPartWalls)) {
      if (run.bay || run.walls.empty()) continue;
      std::vector<double> stops = common::JointsAlongRun(P.PlanElements, f, count, run);
      stops.push_back(run.Length());
      int32_t n = 0;
      double from = 0;
      for (const double to : stops) {
        n += std::max(common::CLng(to - from) / 240 - 1, 0);
        from = to;
      }
      if (n <= 0) continue;
      RoomsBesideOpening(R, run.x1, run.y1, run.x2, run.y2);
      const size_t cls = static_cast<size_t>(StudClass(R.SideRoom1, R.SideRoom2));
      R.StudCounts[cls] = common::Sum16(R.StudCounts[cls], n);
    }
    // Everything else standing in a wall's line gives the share of a wall its height leaves.
    for (int e = 1; e <= P.PlanElementCount(1, f); ++e) {
      const auto x = [&](int k) { return P.PlanElements(k, f, e); };
      if (!CountsForWalls(x(5)) || x(5) % 100 == 1) continue;
      const double dx = double(x(3)) - x(1), dy = double(x(4)) - x(2);
      const int32_t n = common::CLng(std::sqrt(dx * dx + dy * dy)) / 240 - 1;
      if (n <= 0) continue;
      RoomsBesideOpening(R, x(1), x(2), x(3), x(4));
      const size_t cls = static_cast<size_t>(StudClass(R.SideRoom1, R.SideRoom2));
      const int height = std::abs(x(7));
      if (height == 0) {
        R.PendingOpeningStuds[cls] = common::Sum16(R.PendingOpeningStuds[cls], n);
      } else if (height < 3000) {
        // The share of a 3000 mm wall the opening leaves; an opening as high or higher adds none.
        R.StudCounts[cls] = common::Sum16(R.StudCounts[cls], common::CLng(n * (3000.0 - height) / 3000));
      }
    }
  }
  for (size_t k = 1; k <= 3; ++k) R.StudCounts[k] = common::Sum16(R.StudCounts[k], R.PendingOpeningStuds[k] / 3);
}

namespace {

// A trim of member n: its timber entry (0 taken as 1) read, then its own texts.
void TakeTrimMember(InteriorRun& R, int n, const char* name) {
  const size_t k = static_cast<size_t>(n);
  ReadTrimTimberCode(R, R.MemberSections[3][k] == 0 ? int16_t{1} : R.MemberSections[3][k]);
  R.TrimSpecies = R.MemberSpecies[k];
  R.TimberGrade = R.MemberGrades[k];
  R.TrimName = QString::fromUtf8(name);
}

// The member's section when both sides are above 0; otherwise the fallback (false without one).
bool TakeSection(InteriorRun& R, int n, int16_t a = 0, int16_t b = 0) {
  const size_t k = static_cast<size_t>(n);
  if (R.MemberSections[1][k] > 0 && R.MemberSections[2][k] > 0) {
    R.TrimSizeA = R.MemberSections[1][k];
    R.TrimSizeB = R.MemberSections[2][k];
    return true;
  }
  if (a == 0) return false;
  R.TrimSizeA = a;
  R.TrimSizeB = b;
  return true;
}

// Skirting and cornice: a four-metre line, or without a member section the piece count as a
// line of its own (group 6).
void SectionOrCountLine(InteriorRun& R, int n, const char* name, double metres, int16_t value) {
  TakeTrimMember(R, n, name);
  if (TakeSection(R, n)) {
    WriteFourMetreLine(R, metres);
    return;
  }
  TakeoffLineFields& line = R.Lines.Line;
  line.Name = R.TrimName + R.TrimSpecies;
  line.Grade = R.TimberGrade;
  line.Size.clear();
  line.Unit = kUnitStick;
  line.Quantity = CountFourMetrePieces(metres);
  R.LineGroup = 6;
  R.LineEnabled = value;
  R.WriteTakeoffLine();
  line.Grade.clear();
}

}  // namespace

void TakeoffRoomTrims(InteriorRun& R) {
  FrameProgram& P = R.P;
  TakeoffLineFields& line = R.Lines.Line;
  line.Category = 2;
  R.LineGroup = 5;
  line.Size.clear();

  SectionOrCountLine(R, 30, "巾木", R.SkirtingRun, 122);
  SectionOrCountLine(R, 31, "廻り縁", R.CorniceRun, 121);
  TakeTrimMember(R, 29, "畳寄せ");
  TakeSection(R, 29, 30, 45);
  WriteFourMetreLine(R, R.TatamiEdgeRun);
  TakeTrimMember(R, 33, "雑巾摺り");
  TakeSection(R, 33, 30, 45);
  WriteFourMetreLine(R, R.VerandaStripRun);
  // The closet edge strip keeps the veranda strip's texts.
  R.TrimName = QStringLiteral("シブチ");
  R.TrimSizeA = 15;
  R.TrimSizeB = 30;
  WriteFourMetreLine(R, R.ClosetEdgeRun + R.ClosetPerimeter);

  TakeTrimMember(R, 34, "押入中段");
  TakeSection(R, 34, 45, 90);
  R.StockTally.fill(0);
  for (int c = 1; c <= 4; ++c)
    CutToStock(R, common::CInt(P.ModuleMm / 20.0 * c), R.ClosetShelfCount[static_cast<size_t>(c)]);
  for (int s = 1; s <= 4; ++s) {
    if (R.StockTally[static_cast<size_t>(s)] <= 0) continue;
    line.Quantity = int32_t{R.StockTally[static_cast<size_t>(s)]};
    WriteStockLine(R, s);
  }
  TakeTrimMember(R, 21, "押入中段根太");
  TakeSection(R, 21, 30, 45);
  WriteFourMetreLine(R, R.ClosetJoistCount);

  line.Name = QStringLiteral("押入中段ベニヤ");
  line.Size.clear();
  line.Quantity = static_cast<float>(R.ClosetArea);
  line.Unit = kUnitSquareMetre;
  R.LineGroup = 5;
  R.LineEnabled = 3;
  R.WriteTakeoffLine();
  line.Unit = kUnitStick;

  static constexpr const char* kStuds = "間柱";
  for (int c = 1; c <= 3; ++c) {
    TakeTrimMember(R, 21 + c, kStuds);
    TakeSection(R, 21 + c, 30, 45);
    line.Quantity = int32_t{R.StudCounts[static_cast<size_t>(c)]};
    R.PieceLength = 300;
    WriteTrimLine(R);
  }

  // The ceiling cornice reads its timber from the list, its texts and section from member 28.
  ReadTrimTimberCode(R, R.SpecListValues[6] == 0 ? int16_t{1} : R.SpecListValues[6]);
  R.TrimSpecies = R.MemberSpecies[28];
  R.TimberGrade = R.MemberGrades[28];
  R.TrimName = QStringLiteral("天井廻縁");
  TakeSection(R, 28, 30, 45);
  for (int c = 1; c <= 4; ++c) {
    const int16_t piece = common::CInt((5 - c) * P.ModuleMm / 20.0);
    int stock = 4;
    if (piece > 400) stock = 5;
    else if (piece > 300) stock = 1;
    else if (piece > 200) stock = 2;
    else if (piece > 100) stock = 3;
    line.Quantity = int32_t{R.CornicePieceCount[static_cast<size_t>(c)]};
    R.PieceLength = stock == 5 ? piece : R.StockLengths[static_cast<size_t>(stock)];
    WriteTrimLine(R);
  }

  // The attached head rail: member 25's texts on the ceiling cornice's section.
  TakeTrimMember(R, 25, "付鴨居");
  WriteFourMetreLine(R, R.HeadRailRun);
  line.Size.clear();
  line.Quantity = int32_t{R.SpecListValues[15] - 1};
  line.Unit = kUnitStick;
  R.LineGroup = 6;
  R.LineEnabled = 123;
  R.WriteTakeoffLine();
}

}  // namespace frame
