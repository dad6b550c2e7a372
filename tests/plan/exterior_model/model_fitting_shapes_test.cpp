// Fittings drawn from their registered outline, on libraries written by the library writer:
// centring, stretching, mirroring, the side-light join of entrance doors, and the libraries and
// outlines that give nothing.
#include <QFile>

#include "tests/plan/exterior_model/fitting_fixture.h"

using fitting_test::kT;
using model_test::Seg;

namespace {

constexpr int16_t kShape = 3;
constexpr int16_t kEntrance = 81;

class FittingShapeTest : public fitting_test::FittingTest {
 protected:
  FittingShapeTest() {
    // Shape 3: box (0,0)-(100,200), a level line across its middle and an empty line (y2 0).
    // Entrance door 81: the same box and a line down its left side.
    WriteLibrary({{kShape, QStringLiteral("窓"), {{0, 0, 100, 200}, {0, 100, 100, 100},
                                                  {0, 0, 100, 0}}},
                  {kEntrance, QStringLiteral("玄関"), {{0, 0, 100, 200}, {0, 0, 0, 200}}},
                  {5, QStringLiteral("奇数"), {{0, 0, 101, 200}, {0, 0, 0, 200}}},
                  {6, QStringLiteral("平箱"), {{0, 100, 100, 100}, {0, 0, 100, 200}}},
                  {7, QStringLiteral("縦箱"), {{50, 0, 50, 200}, {0, 0, 100, 200}}}});
  }
  // A fitting drawn from shape k with its opening 500 long from (1000, 1000) at 4000-5000.
  void FromShape(int16_t k) {
    Model(common::kFixedWindow, 1000 - kT, 1000, 1500 + kT, 1000, k, -1000, HeadFor(4000));
  }
};

TEST_F(FittingShapeTest, TheOutlineIsCentredAndStretchedOverTheOpening) {
  FromShape(kShape);
  const std::vector<Seg> expected = {{1000, 1000, 4500, 1500, 1000, 4500, 10}};
  EXPECT_EQ(Segments(), expected);
  // Mirrored, the line runs the other way and is put back in order.
  Reset();
  W().MirrorFlag = 1;
  FromShape(kShape);
  EXPECT_EQ(Segments(), expected);
  EXPECT_EQ(W().MirrorFlag, 0);
  // The centred box and line stay in the work table.
  EXPECT_EQ(W().FittingOutlineWork(1, 1), 50);  // mirrored
  EXPECT_EQ(W().FittingOutlineWork(4, 1), 100);
  EXPECT_EQ(W().FittingOutlineWork(3, 2), -50);
}

TEST_F(FittingShapeTest, AnOddBoxRoundsTheCentredEndsHalfToEven) {
  // Centre 50.5: the line at x 0 becomes -50.5, stored as -50; the opening is 1010 long.
  Model(common::kFixedWindow, 1000 - kT, 1000, 2010 + kT, 1000, 5, -1000, HeadFor(4000));
  EXPECT_EQ(Segments(), (std::vector<Seg>{{1005, 1000, 4000, 1005, 1000, 5000, 10}}));
}

TEST_F(FittingShapeTest, EntranceDoorsJoinTheSideLightsThatContinueThem) {
  struct Light {
    int x1, y1, x2, y2;
    int16_t f6;
  };
  struct Case {
    const char* what;
    std::vector<Light> before, after;  // side lights before and after the door
    int doorX1, doorY1, doorX2, doorY2;
    int16_t lineX;                     // where the outline's left line lands
  };
  const Case cases[] = {
      {"none", {}, {}, 1000, 0, 2000, 0, 1000 + kT},
      {"within 39", {{500, 0, 961, 0, 44}}, {}, 1000, 0, 2000, 0, 500 + kT},
      {"at 40", {{500, 0, 960, 0, 44}}, {}, 1000, 0, 2000, 0, 1000 + kT},
      {"mirrored", {{500, 0, 1000, 0, 144}}, {}, 1000, 0, 2000, 0, 2000 - kT},
      {"digit 2 is not a hand", {{500, 0, 1000, 0, 244}}, {}, 1000, 0, 2000, 0, 500 + kT},
      {"a later digit 0 clears the hand", {{500, 0, 1000, 0, 144}}, {{2000, 0, 2400, 0, 44}},
       1000, 0, 2000, 0, 500 + kT},
      // Each test takes the ends as the joins before it left them.
      {"a chain in element order", {{600, 0, 1000, 0, 44}, {200, 0, 600, 0, 44}}, {}, 1000, 0,
       2000, 0, 200 + kT},
      {"a chain in the other order", {{200, 0, 600, 0, 44}, {600, 0, 1000, 0, 44}}, {}, 1000, 0,
       2000, 0, 600 + kT},
      {"another pattern", {{500, 0, 1000, 0, 45}}, {}, 1000, 0, 2000, 0, 1000 + kT},
      {"upright light", {{1000, -500, 1000, 0, 44}}, {}, 1000, 0, 2000, 0, 1000 + kT},
  };
  for (const Case& c : cases) {
    Reset();
    P.PlanElementCount(1, 1) = 1;
    for (const Light& l : c.before)
      ralvik_test::AddElement(P, 1, common::kFixedWindow, l.x1, l.y1, l.x2, l.y2, l.f6, 1000,
                              2000);
    const int door = ralvik_test::AddElement(P, 1, common::kSwingDoor, c.doorX1, c.doorY1,
                                             c.doorX2, c.doorY2, kEntrance, 2000,
                                             HeadFor(4000));
    for (const Light& l : c.after)
      ralvik_test::AddElement(P, 1, common::kFixedWindow, l.x1, l.y1, l.x2, l.y2, l.f6, 1000,
                              2000);
    ModelIndex(door);
    const std::vector<Seg> all = Segments();
    ASSERT_EQ(all.size(), 1u) << c.what;
    EXPECT_EQ(all[0][0], c.lineX) << c.what;
    EXPECT_EQ(all[0][2], 4000) << c.what;
    EXPECT_EQ(all[0][5], 6000) << c.what;
    // The foundation row is the door's own width.
    EXPECT_EQ(FoundationRows(), (std::vector<std::array<int16_t, 4>>{{1000, 0, 2000, 0}}))
        << c.what;
  }
}

TEST_F(FittingShapeTest, ObliqueSideLightsJoinWhenTheirSlopesDifferByLessThanFiveHundredths) {
  for (const auto& [y1, joins] : {std::pair{520, true}, std::pair{530, false}}) {
    Reset();
    P.PlanElementCount(1, 1) = 1;
    ralvik_test::AddElement(P, 1, common::kFixedWindow, 500, y1, 1000, 1000, 44, 1000, 2000);
    const int door = ralvik_test::AddElement(P, 1, common::kSwingDoor, 1000, 1000, 2000, 2000,
                                             kEntrance, 2000, HeadFor(4000));
    ModelIndex(door);
    EXPECT_EQ(W().P1X, joins ? 500 : 1000) << y1;
  }
}

TEST_F(FittingShapeTest, AMissingLibraryGivesNoOutlineAndNoNewFile) {
  const QString path = P.ProgramFolder + common::kFittingShapeLibraryFile;
  QFile::remove(path);
  W().MirrorFlag = 1;
  FromShape(kShape);
  EXPECT_TRUE(Segments().empty());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(W().MirrorFlag, 0);  // the hand does not pass on to the next outline
  EXPECT_EQ(FoundationRows().size(), 1u);
  // A library of fewer than five records gives nothing; a shape past the end of a short one
  // reads as empty.
  struct Case {
    int records;
    int16_t shape;
    size_t segments;
  };
  for (const Case& c : {Case{4, 1, 0}, Case{40, 9, 0}, Case{40, 1, 1}}) {
    Reset();
    auto all = common::FittingShapeLibraryRecords({{1, QStringLiteral("窓"),
                                                    {{0, 0, 100, 200}, {0, 100, 100, 100}}}});
    all.resize(c.records);
    common::WriteLibraryFile(path, all);
    FromShape(c.shape);
    EXPECT_EQ(Segments().size(), c.segments) << c.records << " " << c.shape;
    EXPECT_EQ(FoundationRows().size(), 1u);
  }
}

TEST_F(FittingShapeTest, FlatOrUprightBoxesAreLeftOutButKeepTheirFoundationRow) {
  for (int16_t k : {6, 7}) {
    Reset();
    FromShape(k);
    EXPECT_TRUE(Segments().empty()) << k;
    EXPECT_EQ(FoundationRows().size(), 1u) << k;
  }
}

}  // namespace
