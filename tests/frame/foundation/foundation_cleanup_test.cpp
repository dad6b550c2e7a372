// The clean-up of the foundation table, its quantities and the quantity list file, and the slab
// areas with their hatching.

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text_codec.h"
#include "tests/frame/foundation/foundation_fixture.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/structural_palette.h"
#include "tests/support/temp_folder_test.h"

namespace {

using foundation_test::Element;
using foundation_test::Elements;
using platform::MsgResult;

class FoundationCleanUpTest : public foundation_test::FoundationTest {
 protected:
  FoundationCleanUpTest() { P.ProgramFolder = dir.path() + "/"; }
  // One polygon of the slab tool: the clicks, the last closing it.
  void Slab(std::vector<std::pair<float, float>> clicks) {
    P.CurrentTool = 5;
    P.ToolPhase = 6;
    for (size_t k = 0; k < clicks.size(); ++k) {
      P.ClickX(static_cast<int>(k + 1)) = clicks[k].first;
      P.ClickY(static_cast<int>(k + 1)) = clicks[k].second;
    }
    P.ClickStep = static_cast<int16_t>(clicks.size());
    P.CursorX = clicks.back().first;
    P.CursorY = clicks.back().second;
    frame::FoundationCommand(P);
  }
  QTemporaryDir dir;
};

// The twelve cases of one footing A = (0, 0)-(960, 0) against a collinear B, in the order they
// are tested: B is absorbed when the two overlap or an end of one lies within 30 of an end of
// the other, and A then spans both, so that the merged footing is the same whichever of the two
// the clean-up met first.
TEST_F(FoundationCleanUpTest, MergeCases) {
  struct Case {
    const char* name;
    float b[4];
    bool absorbed;
    float a[4];
  };
  const Case cases[] = {
      {"1 same start, B shorter", {10, 0, 480, 0}, true, {0, 0, 960, 0}},
      {"1 B starts 20 before A, shorter", {-20, 0, 480, 0}, true, {-20, 0, 960, 0}},
      {"2 same start, B longer", {10, 0, 1440, 0}, true, {0, 0, 1440, 0}},
      {"2 B ends at A's start", {-20, 0, 0, 0}, true, {-20, 0, 960, 0}},
      {"3 B ends at A's start", {-480, 0, 20, 0}, true, {-480, 0, 960, 0}},
      {"4 B starts at A's end", {980, 0, 1440, 0}, true, {0, 0, 1440, 0}},
      {"5 same end, B inside", {480, 0, 950, 0}, true, {0, 0, 960, 0}},
      {"5 B ends 20 past A", {480, 0, 980, 0}, true, {0, 0, 980, 0}},
      {"6 same end, B longer", {-480, 0, 960, 0}, true, {-480, 0, 960, 0}},
      {"7 B before A", {-960, 0, -480, 0}, false, {0, 0, 960, 0}},
      {"8 B overlaps A's start", {-480, 0, 480, 0}, true, {-480, 0, 960, 0}},
      {"9 B covers A", {-480, 0, 1440, 0}, true, {-480, 0, 1440, 0}},
      {"10 B inside A", {240, 0, 720, 0}, true, {0, 0, 960, 0}},
      {"11 B overlaps A's end", {480, 0, 1440, 0}, true, {0, 0, 1440, 0}},
      {"12 B after A", {1440, 0, 1920, 0}, false, {0, 0, 960, 0}},
      {"12 B 31 after A", {991, 0, 1920, 0}, false, {0, 0, 960, 0}},
      {"7 B ends 31 before A", {-480, 0, -31, 0}, false, {0, 0, 960, 0}},
      {"B reversed", {1440, 0, 980, 0}, true, {0, 0, 1440, 0}},
  };
  for (const Case& c : cases) {
    float A[4] = {0, 0, 960, 0};
    float B[4] = {c.b[0], c.b[1], c.b[2], c.b[3]};
    EXPECT_EQ(frame::MergeCollinearFootings(A, B), c.absorbed) << c.name;
    EXPECT_EQ(std::vector<float>(A, A + 4), std::vector<float>(c.a, c.a + 4)) << c.name;
  }
  // A vertical footing drawn upward is measured along y and turned round.
  float A[4] = {0, 960, 0, 0};
  float B[4] = {0, 960, 0, 1920};
  EXPECT_TRUE(frame::MergeCollinearFootings(A, B));
  EXPECT_EQ(std::vector<float>(A, A + 4), (std::vector<float>{0, 0, 0, 1920}));
}

// A member shorter than 30 along the line it lies on (a wall piece the plan save cut off a
// longer wall) joins the member it continues, whichever of the two is the working one: the two
// are measured along the axis they together run most along, not along the short one's own ends.
// A: the short piece, B: the rest of the line; the joined member spans from B's far end to A's.
TEST_F(FoundationCleanUpTest, AShortPieceJoinsTheLineItContinues) {
  struct Case {
    const char* name;
    float a[4], b[4];
    float joined[4];
  };
  const Case cases[] = {
      {"level, 25 long", {-2425, 7680, -2400, 7680}, {-5280, 7680, -2425, 7680},
       {-5280, 7680, -2400, 7680}},
      {"level, 25 long, drawn backwards", {-2400, 7680, -2425, 7680}, {-2425, 7680, -5280, 7680},
       {-5280, 7680, -2400, 7680}},
      {"level, 10 short of the rest", {-2425, 7680, -2400, 7680}, {-5280, 7680, -2435, 7680},
       {-5280, 7680, -2400, 7680}},
      {"upright, 20 long", {960, 0, 960, 20}, {960, 20, 960, 1920}, {960, 0, 960, 1920}},
      {"oblique 2:1, 20 along x", {0, 0, 20, 10}, {20, 10, 960, 480}, {0, 0, 960, 480}},
  };
  for (const Case& c : cases) {
    for (bool shortFirst : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (shortFirst ? ", the short one working" : ""));
      float A[4], B[4];
      std::copy(shortFirst ? c.a : c.b, (shortFirst ? c.a : c.b) + 4, A);
      std::copy(shortFirst ? c.b : c.a, (shortFirst ? c.b : c.a) + 4, B);
      EXPECT_TRUE(frame::MergeCollinearFootings(A, B));
      EXPECT_EQ(std::vector<float>(A, A + 4), std::vector<float>(c.joined, c.joined + 4));
      double As[4], Bs[4];
      std::copy(shortFirst ? c.a : c.b, (shortFirst ? c.a : c.b) + 4, As);
      std::copy(shortFirst ? c.b : c.a, (shortFirst ? c.b : c.a) + 4, Bs);
      EXPECT_TRUE(frame::MergeSillPair(As, Bs));
      EXPECT_EQ(std::vector<double>(As, As + 4), std::vector<double>(c.joined, c.joined + 4));
    }
  }
  // Through the table, in both orders: one footing of 2880.
  for (bool shortFirst : {true, false}) {
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
    if (shortFirst) Add(-2425, 7680, -2400, 7680, 1);
    Add(-5280, 7680, -2425, 7680, 1);
    if (!shortFirst) Add(-2425, 7680, -2400, 7680, 1);
    frame::CleanUpFoundationTable(P);
    EXPECT_EQ(Stored(true), (Elements{{-5280, 7680, -2400, 7680, 1}})) << shortFirst;
  }
}

// Through the table: gaps of 25 and 31, continuous against block, parallel 10 apart, point
// symbols 29 and 30 apart, and the compaction.
TEST_F(FoundationCleanUpTest, CleanUpTable) {
  Add(0, 0, 960, 0, 1);
  Add(985, 0, 1920, 0, 1);       // gap 25: merged
  Add(0, 500, 960, 500, 1);
  Add(991, 500, 1920, 500, 1);   // gap 31: apart
  Add(0, 1000, 960, 1000, 1);
  Add(960, 1000, 1920, 1000, 2); // a block foundation: apart
  Add(0, 1500, 960, 1500, 1);
  Add(0, 1510, 960, 1510, 1);    // parallel: apart
  Add(3000, 3000, 3000, 3000, 3);
  Add(3029, 3029, 3029, 3029, 5);  // 29: removed
  Add(4000, 4000, 4000, 4000, 4);
  Add(4030, 4000, 4030, 4000, 4);  // 30: stays
  Add(7, 7, 7, 7, 0);              // deleted
  frame::CleanUpFoundationTable(P);
  EXPECT_EQ(Stored(true), (Elements{{0, 0, 1920, 0, 1},
                                    {0, 500, 960, 500, 1},
                                    {991, 500, 1920, 500, 1},
                                    {0, 1000, 960, 1000, 1},
                                    {960, 1000, 1920, 1000, 2},
                                    {0, 1500, 960, 1500, 1},
                                    {0, 1510, 960, 1510, 1},
                                    {3000, 3000, 3000, 3000, 3},
                                    {4000, 4000, 4000, 4000, 4},
                                    {4030, 4000, 4030, 4000, 4}}));
  for (int i = 11; i <= 14; ++i) EXPECT_EQ(P.FoundationElements(5, i), 0) << i;
  // A table of deleted rows becomes empty; an empty one stays so.
  P.FoundationElements.ReDim(1, 5, 1, 1000);
  P.FoundationCount = 1;
  Add(0, 0, 960, 0, 0);
  frame::CleanUpFoundationTable(P);
  EXPECT_EQ(P.FoundationCount, 1.0f);
  frame::CleanUpFoundationTable(P);
  EXPECT_EQ(P.FoundationCount, 1.0f);
}

// Point symbols closer than 30: of two the one of the lower kind stays, of one kind the one of
// the lesser x, then y, in every order of the table; a symbol near only one that goes stays.
TEST_F(FoundationCleanUpTest, PointSymbolsCloseTogetherLeaveTheSameOneInEveryOrder) {
  const struct {
    const char* name;
    Elements before, after;  // after: sorted by kind, then x, then y
  } cases[] = {
      // Kinds 3 and 13 of the plan both give isolated footings, 5 apart.
      {"two isolated footings 5 apart", {{4830, 820, 4830, 820, 3}, {4825, 820, 4825, 820, 3}},
       {{4825, 820, 4825, 820, 3}}},
      {"a post stone beside an isolated footing",
       {{100, 100, 100, 100, 4}, {120, 110, 120, 110, 3}}, {{120, 110, 120, 110, 3}}},
      // The isolated footing at 40 takes the post stone at 20 away; the anchor bolt at 0 is 40
      // from it and stays.
      {"an anchor bolt, a post stone and an isolated footing 20 apart",
       {{0, 0, 0, 0, 5}, {20, 0, 20, 0, 4}, {40, 0, 40, 0, 3}},
       {{40, 0, 40, 0, 3}, {0, 0, 0, 0, 5}}},
      // 0 takes 20 away; 40 is near no stone left.
      {"three post stones 20 apart", {{0, 0, 0, 0, 4}, {20, 0, 20, 0, 4}, {40, 0, 40, 0, 4}},
       {{0, 0, 0, 0, 4}, {40, 0, 40, 0, 4}}},
  };
  for (const auto& c : cases) {
    std::vector<int> order(c.before.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    do {
      P.FoundationElements.ReDim(1, 5, 1, 1000);
      P.FoundationCount = 1;
      for (int k : order) {
        const Element& e = c.before[static_cast<size_t>(k)];
        Add(e.x1, e.y1, e.x2, e.y2, e.kind);
      }
      frame::CleanUpFoundationTable(P);
      Elements kept = Stored(true);
      std::sort(kept.begin(), kept.end(), [](const Element& a, const Element& b) {
        return std::tie(a.kind, a.x1, a.y1) < std::tie(b.kind, b.x1, b.y1);
      });
      EXPECT_EQ(kept, c.after) << c.name << ", order " << ::testing::PrintToString(order);
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// Four footings end to end along one line, (0, 0)-(1920, 0) in four pieces of 480, become one
// footing in every order of the table: one that meets the first only after the first has grown
// by another is taken up too.
TEST_F(FoundationCleanUpTest, ARunOfFootingsBecomesOneInEveryOrder) {
  std::array<int, 4> order{0, 480, 960, 1440};
  do {
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
    for (int x : order) Add(x, 0, x + 480, 0, 1);
    frame::CleanUpFoundationTable(P);
    EXPECT_EQ(Stored(true), (Elements{{0, 0, 1920, 0, 1}}))
        << order[0] << " " << order[1] << " " << order[2] << " " << order[3];
  } while (std::next_permutation(order.begin(), order.end()));
}

// A repeat of a continuous footing goes whatever its kind; two equal block foundations stay.
// Pieces of one straight footing far from the canvas origin, where the products of their
// coordinates run past what single precision holds exactly: each line's pieces, end to end, in
// every order of the table, become the one footing from its first point to its last. (The level
// line's piece (6080, 9990)-(11839, 9990) and its neighbour (11839, 9990)-(12800, 9990) were told
// apart as not in line when the test was made in single precision, so that the line ended in
// two footings or one by the order the walls were listed in.)
TEST_F(FoundationCleanUpTest, PiecesOfOneLineFarOutBecomeOneFootingInEveryOrder) {
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> points;  // the line's cuts, first to last
  } lines[] = {
      {"level", {{6080, 9990}, {11839, 9990}, {12800, 9990}, {15680, 9990}}},
      {"upright", {{15680, 3270}, {15680, 8030}, {15680, 9990}, {15680, 12870}}},
      {"oblique, 2 across 3", {{6080, 3270}, {7520, 4230}, {8960, 5190}, {11840, 7110}}},
  };
  for (const auto& line : lines) {
    std::vector<int> order(line.points.size() - 1);
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    const auto [fx, fy] = line.points.front();
    const auto [lx, ly] = line.points.back();
    do {
      P.FoundationElements.ReDim(1, 5, 1, 1000);
      P.FoundationCount = 1;
      for (int k : order)
        Add(line.points[k].first, line.points[k].second, line.points[k + 1].first,
            line.points[k + 1].second, 1);
      frame::CleanUpFoundationTable(P);
      EXPECT_EQ(Stored(true), (Elements{{fx, fy, lx, ly, 1}}))
          << line.name << ", pieces in the order " << order[0] << " " << order[1] << " " << order[2];
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

TEST_F(FoundationCleanUpTest, RemoveDuplicateFootings) {
  Add(0, 0, 960, 0, 1);
  Add(0, 0, 960, 0, 16);
  Add(0, 0, 960, 0, 1);
  Add(0, 500, 960, 500, 2);
  Add(0, 500, 960, 500, 2);
  frame::RemoveDuplicateFootings(P);
  EXPECT_EQ(Stored(true), (Elements{{0, 0, 960, 0, 1}, {0, 500, 960, 500, 2},
                                    {0, 500, 960, 500, 2}}));
}

// Lengths in 0.1 m from canvas units summed with rounding; counts x 10; kind 7 is a vent. The
// canvas units of one kind may pass the 16-bit range (35 footings of 960 units: 33600 units,
// 33600 / 48 x 9.1 = 6370, 637.0 m); only a total its 16-bit entry cannot hold, past 3276.7 m
// (60 footings of 3200 units: 192000 / 48 x 9.1 = 36400), is error 6.
TEST_F(FoundationCleanUpTest, MeasureFoundation) {
  P.ModuleMm = 1820;
  frame::FoundationQuantities q;
  Add(0, 0, 960, 0, 1);
  frame::MeasureFoundation(P, q);
  EXPECT_EQ(q(1), 18);
  P.FoundationCount = 1;
  Add(0, 0, 966, 0, 1);
  Add(0, 0, 0, 966, 1);
  Add(0, 0, 0, 966, 2);
  Add(5, 5, 5, 5, 3);
  Add(5, 5, 5, 5, 4);
  Add(5, 5, 5, 5, 4);
  Add(5, 5, 5, 5, 5);
  Add(5, 5, 5, 5, 6);
  Add(5, 5, 5, 5, 7);
  frame::FoundationQuantities r;
  frame::MeasureFoundation(P, r);
  EXPECT_EQ((std::vector<int>{r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8)}),
            (std::vector<int>{37, 18, 10, 20, 10, 20, 0, 0}));
  P.FoundationCount = 1;
  for (int k = 0; k < 35; ++k) Add(0, 100 * k, 9600, 100 * k, 1);
  frame::FoundationQuantities s;
  frame::MeasureFoundation(P, s);
  EXPECT_EQ(s(1), 6370);
  P.FoundationCount = 1;
  for (int k = 0; k < 60; ++k) Add(-16000, 100 * k, 16000, 100 * k, 1);
  frame::FoundationQuantities t;
  EXPECT_THROW(frame::MeasureFoundation(P, t), platform::RuntimeError);
}

// The footings' length is their whole sum rounded once, in any order: footings of 25, 90 and 15
// tenths on the 2000 module are 130 tenths, 13 units, 13 / 48 x 10 = 2.71, 0.3 m. Rounded at
// every addition in the order 25, 90, 15 they made 2 + 9 = 11, 11 + 1.5 = 12.5 -> 12 units, 0.2 m.
TEST_F(FoundationCleanUpTest, FootingLengthsAreTheSameInEveryOrder) {
  P.ModuleMm = 2000;
  const int lengths[] = {25, 90, 15};
  for (int first = 0; first < 3; ++first) {
    SCOPED_TRACE(first);
    P.FoundationCount = 1;
    for (int k = 0; k < 3; ++k) Add(0, 100 * k, lengths[(first + k) % 3], 100 * k, 1);
    frame::FoundationQuantities q;
    frame::MeasureFoundation(P, q);
    EXPECT_EQ(q(1), 3);
  }
}

// Tool 18 writes the seven lines, byte for byte: Shift_JIS, quotes, CR LF, whole values
// without a decimal point; the footings are merged before they are measured.
TEST_F(FoundationCleanUpTest, QuantityListFile) {
  P.ModuleMm = 1820;
  Add(0, 0, 480, 0, 1);
  Add(480, 0, 960, 0, 1);
  for (int x : {2000, 3000, 4000}) Add(x, 2000, x, 2000, 4);
  Add(5000, 2000, 5000, 2000, 5);
  Add(6000, 2000, 6040, 2000, 7);
  Add(0, 3000, 960, 3000, 8);
  Add(960, 3000, 960, 3960, 8);
  Add(0, 3960, 960, 3960, 8);
  Add(0, 3000, 0, 3960, 8);
  P.CurrentTool = frame::kToolQuantityList;
  frame::FoundationCommand(P);
  const QString expected = QStringLiteral(
      "\"布　基　礎　　　\",1.8,\"ｍ\"\r\n"
      "\"ブロック基礎　　\",0,\"ｍ\"\r\n"
      "\"独立基礎　　　　\",0,\"ケ所\"\r\n"
      "\"アンカーボルト　\",1,\"本\"\r\n"
      "\"換気孔　　　　　\",1,\"ケ所\"\r\n"
      "\"土間コンクリート\",3.3,\"㎡\"\r\n"
      "\"束　石　　　　　\",3,\"ケ所\"\r\n");
  EXPECT_EQ(ralvik_test::ReadWholeFile(dir.path() + "/Work.TXT"), platform::ToCp932(expected));
  EXPECT_EQ(OfKind(1), (Elements{{0, 0, 960, 0, 1}}));
}

// A save whose footing length passes 32767 canvas units goes through with the whole length in
// its summary: 35 footings of 960 units, 637.0 m (6370 at value 1 of the header, integer 10).
TEST_F(FoundationCleanUpTest, SaveOfMoreThan32767UnitsOfFootingStoresTheirLength) {
  world.TakeProject();
  P.ModuleMm = 1820;
  P.ForkKiso();
  for (int k = 0; k < 35; ++k) Add(0, 100 * k, 9600, 100 * k, 1);
  ui.Answer(MsgResult::OK);  // the save question
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_EQ(P.DrawingSaved, 1);
  const std::string bytes = ralvik_test::ReadWholeFile(P.Folders(1) + "TEST01.K1");
  ASSERT_GE(bytes.size(), 22u);
  EXPECT_EQ(static_cast<int16_t>(static_cast<uint8_t>(bytes[20]) | static_cast<uint8_t>(bytes[21]) << 8),
            6370);
}

// A save whose quantity its 16-bit summary cannot hold (over 3276.7 m of footing) reports error
// 6 and keeps the drawing open, unsaved.
TEST_F(FoundationCleanUpTest, SaveLeftAfterAnErrorKeepsTheDrawingOpen) {
  world.TakeProject();
  P.ModuleMm = 1820;
  P.ForkKiso();
  for (int k = 0; k < 60; ++k) Add(-16000, 100 * k, 16000, 100 * k, 1);
  ui.Answer(MsgResult::OK);  // the save question
  ui.Answer(MsgResult::OK);  // the report of the overflow
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeFoundation);
  EXPECT_EQ(P.DrawingSaved, 0);
  EXPECT_FALSE(QFile::exists(P.Folders(1) + "TEST01.K1"));
  P.QuitConfirmed = 1;
}

// Slab areas: every outline measured apart and added, an open chain as if closed, a chain
// of two points beeps and counts nothing.
TEST_F(FoundationCleanUpTest, SlabAreas) {
  P.ModuleMm = 1820;
  Add(0, 0, 960, 0, 8);
  Add(960, 0, 960, 960, 8);
  Add(0, 960, 960, 960, 8);
  Add(0, 0, 0, 960, 8);
  EXPECT_NEAR(frame::MeasureSlabArea(P), 3.3124, 1e-5);
  // A second square apart, its bottom missing: the chain from the top through the left side
  // is measured as a closed triangle; the right side, left alone, beeps and counts nothing.
  Add(2000, 0, 2960, 0, 8);
  Add(2000, 0, 2000, 960, 8);
  Add(2960, 0, 2960, 960, 8);
  const int beeps = ui.beeps();
  EXPECT_NEAR(frame::MeasureSlabArea(P), 3.3124 + 1.6562, 1e-5);
  EXPECT_EQ(ui.beeps(), beeps + 1);
}

// The worked rectangle: four outline edges and nine hatch lines at x - y = -608 ... 608, each
// clipped to the square.
TEST_F(FoundationCleanUpTest, SlabRectangleHatching) {
  Slab({{0, 0}, {96, 0}, {96, 96}, {0, 96}, {0, 0}});
  EXPECT_EQ(OfKind(8), (Elements{{0, 0, 960, 0, 8}, {960, 0, 960, 960, 8},
                                 {0, 960, 960, 960, 8}, {0, 0, 0, 960, 8}}));
  EXPECT_EQ(OfKind(15), (Elements{{0, 608, 352, 960, 15},
                                  {0, 566, 394, 960, 15},
                                  {0, 524, 436, 960, 15},
                                  {0, 42, 918, 960, 15},
                                  {0, 0, 960, 960, 15},
                                  {42, 0, 960, 918, 15},
                                  {524, 0, 960, 436, 15},
                                  {566, 0, 960, 394, 15},
                                  {608, 0, 960, 352, 15}}));
  EXPECT_EQ(P.ClickStep, 0);
}

// A click 4.9 units beside the previous x is moved onto it, at 5.0 it stays; a 45-degree edge
// gives no crossing; an L shape cut by the notch gives two segments on one hatch line; two
// clicks and the closing one store nothing.
TEST_F(FoundationCleanUpTest, SlabSnapsAndShapes) {
  Slab({{0, 0}, {96, 0}, {100.9f, 96}, {0, 0}});
  EXPECT_EQ(OfKind(8)[1], (Element{960, 0, 960, 960, 8}));
  P.FoundationCount = 1;
  Slab({{0, 0}, {96, 0}, {101, 96}, {0, 0}});
  EXPECT_EQ(OfKind(8)[1], (Element{960, 0, 1010, 960, 8}));

  P.FoundationCount = 1;
  Slab({{0, 0}, {96, 0}, {96, 96}, {0, 0}});
  EXPECT_EQ(OfKind(15), (Elements{{438, 0, 960, 522, 15}, {480, 0, 960, 480, 15},
                                  {522, 0, 960, 438, 15}}));

  P.FoundationCount = 1;
  Slab({{0, 0}, {48, 0}, {48, 48}, {96, 48}, {96, 96}, {0, 96}, {0, 0}});
  std::map<int, int> perLine;
  for (const Element& e : OfKind(15)) {
    EXPECT_EQ(e.x1 - e.y1, e.x2 - e.y2) << e;
    ++perLine[e.x1 - e.y1];
  }
  EXPECT_EQ(perLine[368], 2);
  EXPECT_EQ(OfKind(15).size(), 12u);

  P.FoundationCount = 1;
  Slab({{0, 0}, {96, 0}, {0, 0}});
  EXPECT_TRUE(Stored().empty());
}

}  // namespace
