// The roof-framing and wall-brace stages: the beam pair test, stock cutting and pooling,
// brace packing, and a roof-framing plan and brace marks taken off line by line.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>

#include "bench/roof_framing_beams.h"
#include "frame/takeoff/roof_framing_takeoff.h"
#include "frame/takeoff/takeoff_run.h"
#include "frame/takeoff/wall_braces.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

using frame::BeamJoint;
using frame::BeamLine;

TEST(BeamPairTest, WhatEachPartnerFindsAtAnEndOfTheBeam) {
  const struct {
    const char* what;
    BeamLine A, B;
    int end, code;
  } cases[] = {
      {"continued at end 2", {0, 0, 1000, 0}, {1000, 0, 2000, 0}, 2, 1},
      {"continued at end 1", {1000, 0, 2000, 0}, {0, 0, 1000, 0}, 1, 1},
      {"continued, stored the other way", {2000, 0, 1000, 0}, {0, 0, 1010, 0}, 2, 1},
      {"butts into B's side at end 2", {500, -900, 500, 0}, {0, 0, 1000, 0}, 2, 3},
      {"butts into a vertical B at end 1", {0, 500, -900, 500}, {0, 0, 0, 1000}, 1, 3},
      {"corner: end on an end", {0, 0, 1000, 0}, {1000, 0, 1000, 1000}, 2, 2},
      {"duplicate", {0, 0, 1000, 0}, {10, 5, 1010, -5}, 0, 0},
      {"duplicate the other way", {0, 0, 1000, 0}, {1015, 0, -15, 0}, 0, 0},
      {"parallel apart", {0, 0, 1000, 0}, {1000, 500, 2000, 500}, 0, 0},
      {"collinear with a gap", {0, 0, 1000, 0}, {1100, 0, 2000, 0}, 0, 0},
      {"crossing outside B's ends", {500, -900, 500, 0}, {1000, 0, 2000, 0}, 0, 0},
      {"crossing away from A's ends", {500, -900, 500, 900}, {0, 0, 1000, 0}, 0, 0},
      {"near the 16-bit limits", {-30000, 30000, 0, 30000}, {0, 30000, 30000, 30000}, 2, 1},
      {"crossing near the limits", {29000, -30000, 29000, 30000}, {-30000, 30000, 30000, -30000}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BeamJoint j = frame::BeamPairTest(c.A, c.B);
    EXPECT_EQ(j.end, c.end);
    EXPECT_EQ(j.code, c.code);
  }
}

// What every other beam reports at a beam's ends, gathered over every partner in turn: the
// answer the joints of a floor must give, however they find the partners.
frame::BeamEndFlags EveryPartner(const std::vector<std::pair<int, BeamLine>>& beams, int member) {
  frame::BeamEndFlags flags{};
  BeamLine a{};
  for (const auto& [m, b] : beams)
    if (m == member) a = b;
  for (const auto& [m, b] : beams) {
    if (m == member) continue;
    const BeamJoint j = frame::BeamPairTest(a, b);
    if (j.end != 0) flags[static_cast<size_t>(j.end)][static_cast<size_t>(j.code)] = true;
  }
  return flags;
}

// Checks every beam of `lines` (members 3, 5, 7 ...); the number of beams that found anything.
int ExpectJointsOfEveryBeam(const std::vector<BeamLine>& lines) {
  std::vector<std::pair<int, BeamLine>> beams;
  for (size_t i = 0; i < lines.size(); ++i) beams.emplace_back(3 + 2 * static_cast<int>(i), lines[i]);
  frame::BeamJoints joints;
  joints.Build(beams);
  int found = 0;
  for (const auto& [m, b] : beams) {
    const frame::BeamEndFlags want = EveryPartner(beams, m);
    EXPECT_EQ(joints.Find(m), want) << "member " << m << " (" << b.x1 << ", " << b.y1 << ") - (" << b.x2 << ", " << b.y2 << ")";
    if (want != frame::BeamEndFlags{}) ++found;
  }
  return found;
}

TEST(BeamJoints, TheBeamsThatMeetPartnersFarAwayStillFindThem) {
  const struct {
    const char* what;
    std::vector<BeamLine> beams;
  } cases[] = {
      // Not quite parallel, both lines through the origin: they "lie on one line" and the end
      // of the first continues the second, 3000 apart.
      {"lines through the origin", {{3000, 0, 3050, 0}, {3060, 3060, 3100, 3100}}},
      // A beam of no length is compared along y only, and every beam lies on its "line".
      {"no length", {{5000, 5000, 5000, 5000}, {100, 5010, 900, 5010}, {7000, 9000, 7000, 4990}}},
      // A stub along x no longer than the tolerance is a whole line along x for a crossing beam.
      {"a stub is a line", {{8000, 1000, 8000, 3000}, {100, 3010, 115, 3010}}},
      {"a stub compared along y", {{500, 700, 510, 700}, {9000, 700, 9500, 700}, {-4000, 700, -3000, 700}}},
      // Steep, compared along x: a beam further on along its line continues it.
      {"steep beams on one line", {{1000, 0, 1030, 3000}, {1040, 4000, 1070, 7000}, {1070, 7000, 1100, 10000}}},
      // Parallel on lines 14 apart: "one line" for beams so short, and the end that continues
      // lies 40 along x from the partner's box.
      {"short parallel beams", {{2000, 1000, 2001, 1001}, {2041, 1021, 2042, 1022}}},
      // Near the tolerance of a partner's box, on every side.
      {"ends about a box",
       {{0, 0, 960, 0}, {980, 15, 1920, 15}, {-21, -20, -21, -960}, {480, 20, 480, 900}, {981, 0, 2000, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(ExpectJointsOfEveryBeam(c.beams), 0);
  }
}

TEST(BeamJoints, LargePlansFindWhatEveryOtherBeamWouldReport) {
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<BeamLine> mixed, crowded;
    for (const roof_beams::Member& m : roof_beams::MixedBeams(700, seed))
      if (m[4] == 1) mixed.push_back({m[0], m[1], m[2], m[3]});
    EXPECT_GT(ExpectJointsOfEveryBeam(mixed), 100);
    // Short beams crowded round the origin on a lattice of 10, of every length from none up.
    roof_beams::Dice d(seed);
    for (int i = 0; i < 300; ++i) {
      const int x = 10 * d.In(-15, 15), y = 10 * d.In(-15, 15);
      const int dx = 10 * d.In(-6, 6);
      const int dy = d.In(0, 3) == 0 ? 0 : 10 * d.In(-6, 6);
      crowded.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + dx),
                         static_cast<int16_t>(y + dy)});
    }
    EXPECT_GT(ExpectJointsOfEveryBeam(crowded), 100);
  }
}

TEST(StockCutting, RaiseCutPoolAndPack) {
  const frame::StockSet cm = frame::WorkingStock(400, 300, 1.0f);
  EXPECT_EQ(frame::RaiseToStock(250, cm), 300);
  EXPECT_EQ(frame::RaiseToStock(410, cm), 410);
  EXPECT_EQ(frame::RaiseToStock(400, cm), 400);
  EXPECT_EQ(frame::RaiseToStock(150, cm), 200);
  EXPECT_EQ(frame::RaiseToStock(5, cm), 5);

  frame::JoistCutter cut;
  cut.s = frame::WorkingStock(400, 300, 10.0f);  // 40, 30, 20, 10 dm
  cut.CutFromStock(47);
  EXPECT_EQ(cut.Pieces[3], 1);
  EXPECT_EQ(cut.Offcuts[7], -1);  // a 7 dm short piece still needed
  cut.CutFromStock(25);
  EXPECT_EQ(cut.Pieces[2], 1);
  EXPECT_EQ(cut.Offcuts[5], 1);
  cut.PoolShortPieces();  // S = -7 + 2: 5 dm from a quarter piece, which alone is not counted
  EXPECT_EQ(cut.Pieces[3], 1);
  EXPECT_EQ(cut.Pieces[2], 1);
  EXPECT_EQ(cut.Pieces[0], 1);

  // 6 m first stock: a 35 dm joist takes one first-stock piece, its 25 dm offcut is not
  // tallied (no class holds it); a stock too short to cut from ends at once.
  frame::JoistCutter six;
  six.s = frame::WorkingStock(600, 300, 10.0f);
  six.CutFromStock(35);
  EXPECT_EQ(six.Pieces[3], 1);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(six.Offcuts[static_cast<size_t>(i)], 0) << i;
  frame::JoistCutter none;
  none.CutFromStock(30);
  EXPECT_EQ(none.Pieces[3], 0);

  int16_t four = 0, three = 0;
  frame::PackBraces(11, four, three);
  EXPECT_EQ(four, 20);
  EXPECT_EQ(three, 10);
  four = three = 0;
  frame::PackBraces(9, four, three);
  EXPECT_EQ(four, 0);
  EXPECT_EQ(three, 30);
}

TEST(WallBraces, PointsOnWallsAndTheirSections) {
  const frame::WallLine vertical{0, 0, 0, 1920};
  const frame::WallLine horizontal{0, 0, 960, 0};
  EXPECT_TRUE(frame::PointOnWall(vertical, 10, 960));
  EXPECT_FALSE(frame::PointOnWall(vertical, 0, 15));    // within 20 of an end
  EXPECT_FALSE(frame::PointOnWall(vertical, 30, 960));  // off the wall
  EXPECT_TRUE(frame::PointOnWall(horizontal, 480, 20));
  EXPECT_FALSE(frame::PointOnWall(horizontal, 950, 0));

  EXPECT_EQ(frame::SnapBraceRatio(0.75), 1);
  EXPECT_EQ(frame::BraceSectionClass(frame::SnapBraceRatio(0.75)), 1);
  EXPECT_EQ(frame::SnapBraceRatio(2.75), 2.75);
  EXPECT_EQ(frame::BraceSectionClass(2.75), 4);
  EXPECT_EQ(frame::BraceSectionClass(frame::SnapBraceRatio(0.2)), 0);
  EXPECT_EQ(frame::BraceSectionClass(frame::SnapBraceRatio(2.25)), 4);

  // Along the wall's x axis on a wall along x: 1.0, a 4 m piece.
  const frame::SymbolBrace x = frame::ClassifySymbolBrace(horizontal, 10000 + 960, frame::kTakeoffPi);
  EXPECT_EQ(x.sectionClass, 1);
  EXPECT_EQ(x.row, 2);
  // Along y on a wall along x: the sine is 0, not counted; along y on a vertical wall (the
  // cosine of 3.14159 / 2 is not 0, but the sine is 1): 2.0 gives class 3.
  EXPECT_EQ(frame::ClassifySymbolBrace(horizontal, 960, frame::kTakeoffPi).sectionClass, 0);
  EXPECT_EQ(frame::ClassifySymbolBrace(vertical, 3840, frame::kTakeoffPi).sectionClass, 3);
  EXPECT_EQ(frame::ClassifySymbolBrace(vertical, 10000 + 960, frame::kTakeoffPi).sectionClass, 0);
}

class RoofTakeoff : public takeoff_test::TakeoffTest {
 protected:
  RoofTakeoff() { P.ModuleMm = 2000; }  // 4.8 tenths a cm: lengths come out whole
  std::vector<std::string> Run() {
    common::Guard g = P.MakeGuard();
    EXPECT_TRUE(g.run([&] { frame::RunStructuralTakeoff(P, {}); }));
    const QString all = platform::FromCp932(Bytes(frame::TakeoffWorkPath(P)));
    std::vector<std::string> out;
    for (const QString& l : all.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      if (l.startsWith(QStringLiteral("7,"))) out.push_back(l.toStdString());
    return out;
  }
  // A ".K4" of floor 1 only, members of 7 integers packed 18 a record.
  void WriteK4(const std::vector<std::array<int16_t, 7>>& members) {
    const int records = static_cast<int>((members.size() + 17) / 18);
    std::string out(static_cast<size_t>(256 * (records + 1)), '\0');
    const auto put = [&](size_t at, int16_t v) {
      out[at] = static_cast<char>(static_cast<uint16_t>(v) & 0xff);
      out[at + 1] = static_cast<char>(static_cast<uint16_t>(v) >> 8);
    };
    put(0, static_cast<int16_t>(records + 1));
    for (size_t i = 0; i < members.size(); ++i)
      for (size_t k = 0; k < 7; ++k) put(256 * (1 + i / 18) + 2 * (7 * (i % 18) + k), members[i][k]);
    ralvik_test::WriteWholeFile(Folder() + "TEST01.K4", out);
  }
};

TEST_F(RoofTakeoff, BeamsLogBeamsBracesAndJoistsLineByLine) {
  std::vector<std::array<int16_t, 7>> m = {
      {0, 0, 1824, 0, 1, 1, 0},         // 380 cm, continued at end 2: 400
      {1824, 0, 3648, 0, 1, 1, 0},      // 380 cm, continued at end 1: 400
      {960, -960, 960, 0, 1, 2, 0},     // 200 cm butting into the first beam: no allowance
      {0, 2000, 1920, 2000, 1, 0, 0},   // unsized, 400 cm: only "桁梁"
      {0, 3000, 1200, 3000, 6, 3, 0},   // supporting beam 250 cm: 300
      {0, 4000, 1968, 4000, 6, 3, 0},   // supporting beam 410 cm: stays
      {0, 5000, 1920, 5000, 2, 0, 0},   // log beam without a diameter: 末口 150
      {0, 6000, 2256, 6000, 4, 0, 0},   // Western joist 47 dm
      {0, 7000, 1200, 7000, 4, 0, 0},   // Western joist 25 dm
      {0, 0, 1824, 0, 1, 1, 0},         // the first beam again: a duplicate partner
  };
  m.pop_back();
  for (int i = 0; i < 11; ++i) m.push_back({0, 0, 100, 100, 3, 0, 0});  // roof braces
  WriteK4(m);
  EXPECT_EQ(Run(), (std::vector<std::string>{
                       R"(7,"桁　:","","105×105× 4   ",2,"本")",
                       R"(7,"桁　:","","105×120× 2   ",1,"本")",
                       R"(7,"桁　:","","105×150× 3   ",1,"本")",
                       R"(7,"桁　:","","105×150× 4.1 ",1,"本")",
                       R"(7,"桁梁:","","105×105× 4   ",1,"本")",
                       R"(7,"梁丸太","","末口 150× 4",1,"本")",
                       R"(7,"小屋火打:",""," 90× 90× 4",2,"本")",
                       R"(7,"小屋火打:",""," 90× 90× 3",1,"本")",
                       R"(7,"洋根太（上階）:",""," 36× 66× 4",1,"本")",
                       R"(7,"洋根太（上階）:",""," 36× 66× 3",1,"本")",
                   }));
  EXPECT_EQ(P.RoofFramingCount(1), 1);
}

// Beams without a section add up in whole dm, each its own length made whole (halves to the
// even neighbour), whatever order they were laid in: 390 cm (39), 395 cm (39.5: 40), three of
// 400 cm and one of 160 (136): 215 dm, 21.5 m made whole to 22; by 1.2 over the 4 m stock 6.6:
// 7 pieces. (Made whole after every addition, the 390 before the 395 came to 78 and the sum to
// 214 dm, 21 m: 6 pieces; the 395 first, to 7.)
TEST_F(RoofTakeoff, BeamsWithoutASectionAddUpTheSameInEveryOrder) {
  const std::vector<std::array<int16_t, 7>> beams = {
      {0, 0, 1872, 0, 1, 0, 0},        // 390 cm
      {0, 1000, 1896, 1000, 1, 0, 0},  // 395 cm
      {0, 2000, 1920, 2000, 1, 0, 0},  // 400 cm
      {0, 3000, 1920, 3000, 1, 0, 0},  // 400 cm
      {0, 4000, 1920, 4000, 1, 0, 0},  // 400 cm
      {0, 5000, 768, 5000, 1, 0, 0},   // 160 cm
  };
  for (const bool reversed : {false, true}) {
    std::vector<std::array<int16_t, 7>> m = beams;
    if (reversed) std::reverse(m.begin(), m.end());
    WriteK4(m);
    EXPECT_EQ(Run(), (std::vector<std::string>{R"(7,"桁梁:","","105×105× 4   ",7,"本")"}))
        << (reversed ? "the 395 first" : "the 390 first");
  }
}

TEST_F(RoofTakeoff, NoPlanStillGivesTheFirstFloorJoistsAndBraceMarksAreCounted) {
  // Sill plan: 2 Western joists of the first stock.
  std::string k2(512, '\0');
  k2[2 * (18 + 10)] = 20;
  ralvik_test::WriteWholeFile(Folder() + "TEST01.K2", k2);
  // Walls and brace marks of floor 1.
  const auto wall = [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const int i = P.PlanElementCount(1, 1);
    const int16_t f[5] = {x1, y1, x2, y2, 1};
    for (int k = 1; k <= 5; ++k) P.PlanElements(k, 1, i) = f[k - 1];
    P.PlanElementCount(1, 1) = static_cast<int16_t>(i + 1);
  };
  const auto mark = [&](std::array<int16_t, 8> f) {
    const int i = P.PlanLineCount(1, 1);
    for (int k = 1; k <= 8; ++k) P.PlanLines(k, 1, i) = f[static_cast<size_t>(k - 1)];
    P.PlanLineCount(1, 1) = static_cast<int16_t>(i + 1);
    return i;
  };
  wall(0, 0, 0, 1920);
  wall(960, 1920, 960, 0);  // stored the other way
  mark({900, 960, 0, 2, 8, 0, 0, 0});        // plain, nearer the reversed wall: 4 m
  mark({500, 500, 0, 1, 8, 0, 0, 0});        // plain, no wall along x: 3 m
  mark({0, 0, 1920, 0, 8, 0, 960, 999});     // symbol on the first wall: 1.0, 4 m
  const int off = mark({0, 0, 1920, 0, 8, 500, 500, 999});  // on no wall
  EXPECT_EQ(Run(), (std::vector<std::string>{
                       R"(7,"洋根太（１階）:",""," 36× 66× 4",2,"本")",
                       R"(7,"筋違　　:",""," 36× 90×4",1,"本")",
                       R"(7,"筋違　　:",""," 36× 90×3",1,"本")",
                       R"(7,"筋違　　:",""," 15× 90×4",1,"本")",
                   }));
  EXPECT_EQ(P.PlanLines(5, 1, off), 0);
  EXPECT_FALSE(QFile::exists(Folder() + "TEST01.K4"));
}

}  // namespace
