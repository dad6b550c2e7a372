// The site tools: division lines and vertex angles through the canvas, turning, moving and
// deleting the site and the building, and the orientation marks.
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <cmath>

#include "plan/site/site_command.h"
#include "tests/plan/site/site_fixture.h"
#include "tests/support/value_box_cases.h"

namespace site_test {
namespace {

using platform::MsgResult;
using Points = std::vector<std::pair<int, int>>;

using site_test::Tenths;

class ToolTest : public SiteTest {
 protected:
  void SetUp() override {
    SiteTest::SetUp();
    OpenSite();
  }
  // A rough rectangle 1820 x 3640 mm (960 x 1920 tenths as drawn, a little crooked).
  void RoughRectangle() {
    SetBoundary({{2000, 2000}, {2980, 2010}, {2990, 3900}, {1990, 3930}}, {1820, 3640, 1820, 3640});
  }
  void Pentagon() {
    SetBoundary({{2000, 2000}, {3000, 1900}, {3500, 2800}, {2600, 3600}, {1700, 2900}},
                {1900, 1900, 1900, 1900, 1900});
  }
  void UseDivisionLines() {
    Palette().Combo1->setCurrentIndex(0);
    Palette().Option1[1]->click();
    Palette().Combo1_Click();
    ASSERT_EQ(P.CurrentTool, 1);
  }
  void UseVertexAngles() {
    Palette().Combo1->setCurrentIndex(1);
    Palette().Option1[1]->click();
    Palette().Combo1_Click();
    ASSERT_EQ(P.CurrentTool, 2);
  }
  // Two clicks of the division-line tool at points in tenths.
  void Line(int x1, int y1, int x2, int y2) {
    Click(x1 / 10.0f, y1 / 10.0f);
    Click(x2 / 10.0f, y2 / 10.0f);
  }
  void Vertex(int v) { Click(S().BoundaryVertices(1, v) / 10.0f, S().BoundaryVertices(2, v) / 10.0f); }
  void PressButton(int index) { Palette().Command1[index]->click(); }
  void OneBuildingItem(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
    const int b = ++S().BuildingItemCount();
    S().BuildingItems(1, b) = x1, S().BuildingItems(2, b) = y1;
    S().BuildingItems(3, b) = x2, S().BuildingItems(4, b) = y2, S().BuildingItems(5, b) = kind;
  }
};

// ---- division lines ----

TEST_F(ToolTest, ARoughRectangleWithItsDiagonalIsSolved) {
  RoughRectangle();
  UseDivisionLines();
  Type("4069");  // sqrt(1820^2 + 3640^2)
  Line(2000, 2000, 2990, 3900);
  EXPECT_EQ(S().VertexPickTolerance(), 50);
  EXPECT_EQ(S().SiteShapeFixed(), 1);
  EXPECT_EQ(S().DivisionLines(6, 2), 1);
  EXPECT_EQ(S().DivisionLines(6, 4), 1);
  const Points v = Vertices();
  EXPECT_NEAR(std::hypot(v[1].first - v[0].first, v[1].second - v[0].second), 960, 1.5);
  EXPECT_NEAR(std::hypot(v[2].first - v[1].first, v[2].second - v[1].second), 1920, 1.5);
  EXPECT_NEAR(AreaShown().toDouble(), 1.82 * 3.64, 0.02);
  // Inert once fixed.
  Line(2000, 2000, 2990, 3900);
  EXPECT_EQ(S().DivisionLineCount(), 9);
}

TEST_F(ToolTest, DivisionLineCases) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    std::vector<const char*> typed;
    const char* message;  // the box, or null
    int lines;            // division lines afterwards
    int angleAt;          // the vertex given an angle, 0 none
    int beeps;
  };
  const Case cases[] = {
      {"1-3 gives the angle at 2", 2000, 2000, 3500, 2800, {"3000"}, nullptr, 1, 2, 0},
      {"1-4 gives the angle at 5", 2000, 2000, 2600, 3600, {"3000"}, nullptr, 1, 5, 0},
      {"clicks too close", 2000, 2000, 2040, 2030, {}, "※始点と終点を正確に入れて下さい｡", 0, 0, 1},
      {"first click near no vertex", 2500, 2500, 3500, 2800, {}, "※始点と終点を正確に入れて下さい｡", 0, 0, 1},
      {"both near vertex 1", 2000, 2000, 2000, 2060, {}, "※始点と終点を正確に入れて下さい｡", 0, 0, 1},
      {"neighbours", 2000, 2000, 3000, 1900, {}, "※この位置には入力できません｡", 0, 0, 1},
      {"neighbours across the closing side", 2000, 2000, 1700, 2900, {}, "※この位置には入力できません｡", 0, 0, 1},
      {"0 and 40001 refused", 2000, 2000, 3500, 2800, {"0", "40001", "3000"}, nullptr, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plan::ShapeDimensionTables(S());
    S().DivisionLineCount() = 0;
    Pentagon();
    UseDivisionLines();
    const int beeps = ui.beeps();
    if (c.message) ui.Answer(MsgResult::OK, QString::fromUtf8(c.message), QString());
    TypeAll(c.typed);
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(S().DivisionLineCount(), c.lines);
    EXPECT_EQ(ui.beeps() - beeps, c.beeps);
    if (c.angleAt != 0) {
      for (int v = 1; v <= 5; ++v) EXPECT_EQ(S().DivisionLines(6, v), v == c.angleAt ? 1 : 0) << v;
    }
    EXPECT_EQ(S().SiteShapeFixed(), 0);
  }
}

TEST_F(ToolTest, DivisionLineLengthInTenths) {
  Pentagon();
  UseDivisionLines();
  Type("3640");
  Line(2000, 2000, 3500, 2800);
  EXPECT_FLOAT_EQ(S().SiteLengths(2, 1), 1920.0f);
  EXPECT_EQ(S().DivisionLines(1, 1), 1);
  EXPECT_EQ(S().DivisionLines(2, 1), 3);
  EXPECT_EQ(S().VertexLines(1, 1), 1);
  EXPECT_EQ(S().VertexLines(3, 1), 1);
  EXPECT_EQ(S().DivisionLines(5, 1), 1);
}

TEST_F(ToolTest, ADivisionLineThatCannotCloseIsAskedAgain) {
  Pentagon();
  UseDivisionLines();
  Type("4000");  // more than the two sides of 1900 at vertex 2
  ui.Answer(MsgResult::OK, QStringLiteral("※寸法が合わないため敷地の形が決まりません｡"),
            QStringLiteral("敷地図"));
  Type("3000");
  Line(2000, 2000, 3500, 2800);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_FLOAT_EQ(S().SiteLengths(2, 1), Tenths(3000));
  EXPECT_EQ(S().DivisionLines(6, 2), 1);
}

TEST_F(ToolTest, DivisionLinesStopShortOfTheSolversEntries) {
  RoughRectangle();
  UseDivisionLines();
  S().DivisionLineCount() = 92;  // with the 8 side entries the solver adds: 100
  Line(2000, 2000, 2990, 3900);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(S().DivisionLineCount(), 92);
  S().DivisionLineCount() = 91;
  Type("4069");
  Line(2000, 2000, 2990, 3900);
  EXPECT_EQ(S().DivisionLineCount(), 100);
  EXPECT_EQ(S().SiteShapeFixed(), 1);
}

// ---- vertex angles ----

TEST_F(ToolTest, AQuadrilateralIsSolvedAfterOnePick) {
  SetBoundary({{2000, 2000}, {2980, 2010}, {2990, 3000}, {1990, 2930}}, {1820, 1820, 1820, 1820});
  UseVertexAngles();
  QString prompt;
  Type("1000", &prompt);
  Type("1000");  // d = c: 60 degrees
  Vertex(1);
  EXPECT_EQ(prompt, "◎頂点からの距離さを入力して下さい｡");
  EXPECT_EQ(S().DivisionLines(7, 1), 1);
  EXPECT_NEAR(S().SiteLengths(4, 1), std::atan(10.0 / 980), 1e-6);  // now side 1's direction
  EXPECT_EQ(S().SiteShapeFixed(), 1);
  // The line 2 -> 4 of a rhombus with a 60 degree angle at 1: as long as its sides.
  EXPECT_EQ(S().DivisionLines(1, 1), 2);
  EXPECT_EQ(S().DivisionLines(2, 1), 4);
  EXPECT_NEAR(S().SiteLengths(2, 1), 960, 0.01);
  const Points v = Vertices();
  EXPECT_NEAR(std::hypot(v[3].first - v[1].first, v[3].second - v[1].second), 960, 1.5);
}

TEST_F(ToolTest, APentagonIsSolvedAfterTwoPicksWithTheDistanceAskedOnce) {
  // A regular pentagon: interior angles 108 degrees, chord 2 d sin 54.
  Pentagon();
  UseVertexAngles();
  TypeAll({"1000", "1618"});
  Vertex(1);
  EXPECT_EQ(S().SiteShapeFixed(), 0);
  EXPECT_EQ(S().DivisionLines(1, 1), 2);
  EXPECT_EQ(S().DivisionLines(2, 1), 5);
  // A repeat pick: refused, the count unchanged.
  ui.Answer(MsgResult::OK, QStringLiteral("※この位置には指示する必要がありません｡"), QString());
  Vertex(1);
  EXPECT_EQ(S().PickedVertexCount(), 1);
  Type("1618");
  Vertex(3);
  EXPECT_EQ(S().PickedVertexCount(), 2);
  EXPECT_EQ(S().SiteShapeFixed(), 1);
  const Points v = Vertices();
  for (int i = 0; i < 5; ++i) {
    const auto a = v[static_cast<size_t>(i)], b = v[static_cast<size_t>((i + 1) % 5)];
    EXPECT_NEAR(std::hypot(b.first - a.first, b.second - a.second), Tenths(1900), 2) << i;
  }
}

TEST_F(ToolTest, VertexPickCases) {
  Pentagon();
  UseVertexAngles();
  S().DivisionLines(6, 2) = 1;  // its angle came from a division line
  Type("1000");
  Vertex(2);  // no chord asked
  EXPECT_EQ(S().PickedVertexCount(), 1);
  EXPECT_EQ(S().DivisionLineCount(), 0);
  ui.Answer(MsgResult::OK, QStringLiteral("※頂点を正確に入れて下さい｡"), QStringLiteral("頂角入力"));
  Click(250, 250);
  EXPECT_EQ(S().PickedVertexCount(), 1);
  // A chord longer than 2d: the message, and the chord again; 0 again without a beep.
  Type("2001");
  ui.Answer(MsgResult::OK, QStringLiteral("※寸法が合わないため敷地の形が決まりません｡"),
            QStringLiteral("敷地図"));
  TypeAll({"0", "1999"});
  const int beeps = ui.beeps();
  Vertex(4);
  EXPECT_EQ(ui.beeps() - beeps, 1);
  EXPECT_NEAR(S().SiteLengths(4, 4), plan::kSitePi - 0.0632, 1e-3);
  EXPECT_EQ(S().DivisionLines(1, 1), 5);
  EXPECT_EQ(S().DivisionLines(2, 1), 3);
}

// ---- turn, move, delete ----

TEST_F(ToolTest, TurningTheSite) {
  SetBoundary({{6360, 3510}, {5360, 4510}, {4360, 3510}, {5360, 2510}}, {1, 1, 1, 1}, true);
  Type("90");
  PressButton(0);
  EXPECT_EQ(Vertices(true), (Points{{5360, 4510}, {4360, 3510}, {5360, 2510}, {6360, 3510}, {5360, 4510}}));
  // 361 is asked again; 360 comes back within a unit.
  TypeAll({"361", "-360"});
  PressButton(0);
  const Points v = Vertices();
  EXPECT_NEAR(v[0].first, 5360, 1);
  EXPECT_NEAR(v[0].second, 4510, 1);
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(ToolTest, TurningTheBuildingKeepsCircleRadii) {
  SetBoundary({{6360, 3510}, {5360, 4510}, {4360, 3510}}, {1, 1, 1}, true);
  OneBuildingItem(1000, 0, 2000, 0, 1);
  OneBuildingItem(1000, 0, 79, 0, 2);
  OneBuildingItem(1000, 0, 2000, 0, 0);
  S().SiteFigures(6) = 0;
  S().SiteFigures(7) = 0;
  Type("90");
  PressButton(4);
  EXPECT_EQ(S().BuildingItems(1, 1), 0);
  EXPECT_EQ(S().BuildingItems(2, 1), 1000);
  EXPECT_EQ(S().BuildingItems(4, 1), 2000);
  EXPECT_EQ(S().BuildingItems(3, 2), 79);
  EXPECT_EQ(S().BuildingItems(2, 2), 1000);
  EXPECT_EQ(S().BuildingItems(1, 3), 1000);  // kind 0 stays
  EXPECT_EQ(S().BoundaryVertices(1, 1), 6360);
}

TEST_F(ToolTest, TurnsAndMovesWantAFixedShape) {
  for (int button : {0, 1, 4, 5}) {
    ui.Answer(MsgResult::OK, QStringLiteral("※先に境界線を設定して下さい｡"), QStringLiteral("敷地図"));
    PressButton(button);
  }
  EXPECT_EQ(ui.beeps(), 4);
}

TEST_F(ToolTest, MovingKeepsNoFraction) {
  SetBoundary({{1000, 1000}, {2000, 1000}, {2000, 2000}}, {1, 1, 1}, true);
  TypeAll({"1820", "-455"});
  PressButton(1);
  EXPECT_EQ(Vertices(true), (Points{{1960, 760}, {2960, 760}, {2960, 1760}, {1960, 760}}));
  OneBuildingItem(0, 0, 10, 10, 1);
  OneBuildingItem(0, 0, 79, 0, 2);
  S().SiteFigures(6) = 0;
  for (int i = 0; i < 2; ++i) {
    TypeAll({"1", "0"});
    PressButton(5);
  }
  EXPECT_EQ(S().BuildingItems(1, 1), 2);
  EXPECT_EQ(S().BuildingItems(3, 1), 12);
  EXPECT_EQ(S().BuildingItems(3, 2), 79);
  EXPECT_NEAR(S().SiteFigures(6), 2 / 1820.0 * 960, 1e-5);
  EXPECT_EQ(S().BoundaryVertices(1, 1), 1960);  // the site stays
}

// A distance typed key by key into the move's dialog is taken as typed, sign, figures and
// decimals; at 1820 mm a module (960 tenths), 14105 mm is 7440 tenths exactly. The building's
// line from (3000, 3000) to (4000, 3000) and its centre (3500, 3000) move by it, nothing beeps.
TEST_F(ToolTest, ATypedDistanceIsTakenWhole) {
  SetBoundary({{1000, 1000}, {2000, 1000}, {2000, 2000}}, {1, 1, 1}, true);
  struct Case {
    const char* typed;
    int16_t x1;      // the line's first end afterwards
    float centreX;
  };
  const Case cases[] = {{"-14105", 3000 - 7440, 3500 - 7440.0f},
                        {"14105", 3000 + 7440, 3500 + 7440.0f},
                        {"-1820.5", 3000 - 960, static_cast<float>(3500 - 1820.5 / 1820 * 960)},
                        {"-40000", 3000 - 21099, static_cast<float>(3500 - 40000.0 / 1820 * 960)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    S().BuildingItemCount() = 0;
    OneBuildingItem(3000, 3000, 4000, 3000, 1);
    S().SiteFigures(6) = 3500;
    S().SiteFigures(7) = 3000;
    for (const char* typed : {c.typed, "0"}) {
      ui.Modal<plan::FormSuin>([typed](plan::FormSuin& f) {
        ralvik_test::GiveFocus({QString(), f.Text1, false, ralvik_test::Arrival::WithItsWindow});
        ralvik_test::TypeText(f.Text1, QString::fromLatin1(typed));
        EXPECT_EQ(f.Text1->text(), QString::fromLatin1(typed));
        f.Command1_Click();
      });
    }
    PressButton(5);
    EXPECT_EQ(S().BuildingItems(1, 1), c.x1);
    EXPECT_EQ(S().BuildingItems(3, 1), c.x1 + 1000);
    EXPECT_EQ(S().BuildingItems(2, 1), 3000);
    EXPECT_FLOAT_EQ(S().SiteFigures(6), c.centreX);
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(ToolTest, DeletingTheSiteAndTheBuilding) {
  SetBoundary({{1000, 1000}, {2000, 1000}, {2000, 2000}}, {1, 1, 1}, true);
  S().VertexPickTolerance() = 50;
  S().OrientationMarkCount() = 1;
  OneBuildingItem(0, 0, 10, 10, 1);
  S().SiteFigures(1) = 150.5f;
  S().SiteFigures(2) = 12;
  S().SiteFigures(4) = 40;
  ui.Answer(MsgResult::No, QStringLiteral("敷地図を全て削除してよろしいですか？"), QStringLiteral("敷地削除"));
  PressButton(2);
  EXPECT_EQ(S().BoundaryVertexCount(), 3);
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_EQ(ui.boxes().back().defaultButton, 1);
  ui.Answer(MsgResult::Yes);
  PressButton(2);
  EXPECT_EQ(S().BoundaryVertexCount(), 0);
  EXPECT_EQ(S().BoundaryClosed(), 0);
  EXPECT_EQ(S().SiteShapeFixed(), 0);
  EXPECT_EQ(S().VertexPickTolerance(), 40);
  EXPECT_EQ(S().OrientationMarkCount(), 1);
  EXPECT_EQ(S().BuildingItemCount(), 1);
  EXPECT_FLOAT_EQ(S().SiteFigures(1), 150.5f);
  EXPECT_FLOAT_EQ(S().SiteFigures(4), 40.0f);
  EXPECT_EQ(AreaShown(), "0.00");
  PressButton(6);  // the building delete puts the given area back
  EXPECT_EQ(S().BuildingItemCount(), 0);
  EXPECT_FLOAT_EQ(S().SiteFigures(4), 0.0f);
  EXPECT_EQ(AreaShown(), "150.50");
}

// ---- orientation marks ----

TEST_F(ToolTest, OrientationMarks) {
  SetBoundary({{1000, 1000}, {2000, 1000}, {2000, 2000}}, {1, 1, 1}, true);
  Palette().Option1[2]->click();
  struct Case {
    const char* typed;
    std::array<int16_t, 6> mark;  // centre x, y, head y, head x, tail x, tail y
  };
  const Case cases[] = {
      {"0", {1005, 2000, 2000, 1455, 555, 2000}},
      {"90", {1000, 1995, 1545, 1000, 1000, 2445}},
      {"30", {1004, 1998, 1998 - 219, 1004 + 393, 1004 - 393, 1998 + 219}}  // 1004.5 to even,
  };
  int m = 0;
  for (const Case& c : cases) {
    ++m;
    Type(c.typed);
    Click(100, 200);
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(S().OrientationMarks(f, m), c.mark[static_cast<size_t>(f - 1)]) << c.typed << f;
  }
  TypeAll({"400", "-10", "180"});
  Click(100, 200);
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(S().OrientationMarkCount(), 4);
  EXPECT_LT(S().OrientationMarks(4, 4), S().OrientationMarks(5, 4));  // pointing left
  // The delete moves the columns up without clearing them.
  S().OrientationMarkCount() = 3;
  PressButton(7);
  EXPECT_EQ(S().OrientationMarkCount(), 0);
  EXPECT_EQ(S().OrientationMarks(4, 1), 1000);  // the former mark 2
  // Ten marks, and no eleventh.
  Palette().Option1[2]->click();
  for (int i = 0; i < 10; ++i) {
    Type("45");
    Click(100, 200);
  }
  ui.Answer(MsgResult::OK, QStringLiteral("※方位記号はこれ以上入れられません｡"), QStringLiteral("方位設定"));
  Click(100, 200);
  EXPECT_EQ(S().OrientationMarkCount(), 10);
}

TEST_F(ToolTest, AMarkWantsAFixedShape) {
  Palette().Option1[2]->click();
  ui.Answer(MsgResult::OK, QStringLiteral("※先に境界線を設定して下さい｡"), QStringLiteral("敷地図"));
  Click(100, 200);
  EXPECT_EQ(S().OrientationMarkCount(), 0);
}

// ---- building import ----

class ImportTest : public ToolTest {
 protected:
  void Element(int16_t kind, int x1, int y1, int x2, int y2, int16_t f6 = 0, int16_t f7 = 0) {
    const int i = P.PlanElementCount(1, 1);
    const int16_t v[7] = {int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), kind, f6, f7};
    for (int k = 1; k <= 7; ++k) P.PlanElements(k, 1, i) = v[k - 1];
    P.PlanElementCount(1, 1) = int16_t(i + 1);
  }
  void Room(int16_t code, std::array<int16_t, 8> f) {
    const int j = P.PlanRoomCount(1);
    for (int k = 1; k <= 8; ++k) P.PlanRooms(k, 1, j) = f[static_cast<size_t>(k - 1)];
    P.PlanRooms(5, 1, j) = code;
    P.PlanRoomCount(1) = int16_t(j + 1);
  }
  void RoofLine(int floor, int x1, int y1, int x2, int y2) {
    const int r = P.RoofCounts(1, 1, 1);
    P.RoofLines(1, 1, r) = int16_t(x1), P.RoofLines(1, 2, r) = int16_t(y1);
    P.RoofLines(1, 4, r) = int16_t(x2), P.RoofLines(1, 5, r) = int16_t(y2);
    P.RoofLines(1, 7, r) = 1, P.RoofLines(1, 8, r) = int16_t(floor);
    P.RoofCounts(1, 1, 1) = int16_t(r + 1);
  }
  // Fixture S1: two rooms and a porch, a triangle room below the first room.
  void S1() {
    P.BuildingSettings(8) = 105;
    P.BuildingSettings(9) = 2;
    P.CurrentFloor = 2;  // floor 1 all the same
    Room(1, {0, 0, 1920, 1920, 0, 0, 0, 0});
    Room(2, {1920, 0, 3840, 1920, 0, 0, 0, 0});
    Room(6, {3840, 960, 4800, 1920, 0, 0, 0, 0});
    Room(3, {0, 1920, 1920, 1920, 0, 0, 3840, 10000});
    Element(1, 0, 0, 1920, 0);        // 1 outer
    Element(1, 1920, 0, 3840, 0);     // 2 outer
    Element(1, 0, 0, 0, 1920);        // 3 outer
    Element(1, 1920, 0, 1920, 1920);  // 4 shared: dropped
    Element(1, 3840, 0, 3840, 960);   // 5 outer
    Element(1, 3840, 960, 3840, 1920);  // 6 the porch wall stays
    Element(6, 0, 480, 0, 1440);      // 7 a window in the outer wall
    Element(3, 960, 960, 960, 960);   // 8 a column inside the room: dropped
    Element(3, 4800, 1920, 4800, 1920);  // 9 at the porch's corner
    Element(15, 4800, 960, 4800, 960, 300, 300);  // 10 a round column of 300 mm
    Element(1, 0, 1920, 1920, 1920);  // 11 between the room and the triangle: dropped
    Element(1, 1920, 1920, 3840, 1920);  // 12 outer
    RoofLine(1, -500, -500, 5000, -500);
    RoofLine(3, -500, 2500, 5000, 2500);
  }
  std::vector<std::array<int16_t, 5>> Items() {
    std::vector<std::array<int16_t, 5>> out;
    for (int b = 1; b <= S().BuildingItemCount(); ++b)
      out.push_back({S().BuildingItems(1, b), S().BuildingItems(2, b), S().BuildingItems(3, b),
                     S().BuildingItems(4, b), S().BuildingItems(5, b)});
    return out;
  }
};

TEST_F(ImportTest, FixtureS1) {
  S1();
  PressButton(3);
  const std::vector<std::array<int16_t, 5>> expected{
      {0, 0, 1920, 0, 1},          {1920, 0, 3840, 0, 1},       {0, 0, 0, 1920, 1},
      {3840, 0, 3840, 960, 1},     {3840, 960, 3840, 1920, 1},  {0, 480, 0, 1440, 1},
      {4772, 1892, 4828, 1892, 1}, {4828, 1892, 4828, 1948, 1}, {4772, 1948, 4828, 1948, 1},
      {4772, 1892, 4772, 1948, 1}, {4800, 960, 79, 0, 2},       {1920, 1920, 3840, 1920, 1},
      {-500, -500, 5000, -500, 3}};
  EXPECT_EQ(Items(), expected);
  EXPECT_FLOAT_EQ(S().SiteFigures(6), 2439.5f);
  EXPECT_FLOAT_EQ(S().SiteFigures(7), 974.0f);
  for (int i : {4, 8, 11}) EXPECT_EQ(P.PlanElements(5, 1, i), 0) << i;
  PressButton(3);
  EXPECT_EQ(Items(), expected);
  EXPECT_FLOAT_EQ(S().SiteFigures(6), 2439.5f);
}

TEST_F(ImportTest, AFloorTooLargeImportsWhatFits) {
  P.BuildingSettings(9) = 1;
  for (int i = 0; i < 1200; ++i) Element(1, i, 0, i, 960);
  ui.Answer(MsgResult::OK, QStringLiteral("※建物の線が多すぎます｡入る分だけ取り込みました｡"),
            QStringLiteral("建物取込"));
  PressButton(3);
  EXPECT_EQ(S().BuildingItemCount(), 1100);
  EXPECT_EQ(S().BuildingItems(1, 1100), 1099);
  EXPECT_FLOAT_EQ(S().SiteFigures(6), 1099 / 2.0f);
  EXPECT_FLOAT_EQ(S().SiteFigures(7), 480.0f);
}

// A building of two modules by one at the upper left, (1000, 1000) to (2920, 1960), with a
// round column of 300 mm (radius 79) at its lower right corner; no rooms, so every line is
// outer. Its box runs from (1000, 1000) to (2999, 2039): the centre is (1999.5, 1519.5).
class ReopenedBuildingTest : public ImportTest {
 protected:
  void Building() {
    Element(1, 1000, 1000, 2920, 1000);
    Element(1, 2920, 1000, 2920, 1960);
    Element(1, 2920, 1960, 1000, 1960);
    Element(1, 1000, 1960, 1000, 1000);
    Element(15, 2920, 1960, 2920, 1960, 300, 300);
  }
  void Site() {
    SetBoundary({{500, 500}, {6000, 500}, {6000, 5000}, {500, 5000}}, {1, 1, 1, 1}, true);
  }
  void SaveAndReopen() {
    SaveSite();
    ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
    OpenSite();
  }
  void Turn(const char* degrees) {
    Type(QString::fromLatin1(degrees));
    PressButton(4);
  }
};

// Opened again, the site plan turns the building about the building's own centre, as it did
// right after the import: worked out from its rows, the file keeping none. A quarter turn
// clockwise takes (x, y) to (1999.5 - (y - 1519.5), 1519.5 + (x - 1999.5)) = (3519 - y, x - 480).
TEST_F(ReopenedBuildingTest, TurnsAboutItsOwnCentre) {
  Site();
  Building();
  PressButton(3);
  EXPECT_FLOAT_EQ(S().SiteFigures(6), 1999.5f);
  EXPECT_FLOAT_EQ(S().SiteFigures(7), 1519.5f);
  SaveAndReopen();
  ASSERT_EQ(S().BuildingItemCount(), 5);
  EXPECT_FLOAT_EQ(S().SiteFigures(6), 1999.5f);
  EXPECT_FLOAT_EQ(S().SiteFigures(7), 1519.5f);
  Turn("90");
  const std::vector<std::array<int16_t, 5>> turned{
      {2519, 520, 2519, 2440, 1},
      {2519, 2440, 1559, 2440, 1},
      {1559, 2440, 1559, 520, 1},
      {1559, 520, 2519, 520, 1},
      {1559, 2440, 79, 0, 2}};
  EXPECT_EQ(Items(), turned);
  // Saved turned and opened again, the box of the turned rows is the same box: the centre stays
  // and a quarter turn back gives the building as imported.
  SaveAndReopen();
  EXPECT_FLOAT_EQ(S().SiteFigures(6), 1999.5f);
  EXPECT_FLOAT_EQ(S().SiteFigures(7), 1519.5f);
  Turn("-90");
  EXPECT_EQ(Items()[0], (std::array<int16_t, 5>{1000, 1000, 2920, 1000, 1}));
  EXPECT_EQ(Items()[4], (std::array<int16_t, 5>{2920, 1960, 79, 0, 2}));
}

// The same turns of the same building give the same rows whether the site plan was opened
// again in between or not; so does a move before the turn.
TEST_F(ReopenedBuildingTest, ATurnAfterReopeningIsTheTurnBefore) {
  Site();
  Building();
  struct Case {
    const char* name;
    std::vector<const char*> move;  // x, y in mm, or nothing
    const char* degrees;
  };
  const Case cases[] = {{"30 degrees", {}, "30"},
                        {"-45 degrees", {}, "-45"},
                        {"moved 1820, 910 then 30 degrees", {"1820", "910"}, "30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PressButton(3);
    if (!c.move.empty()) {
      TypeAll(c.move);
      PressButton(5);
    }
    Turn(c.degrees);
    const auto inSession = Items();
    PressButton(3);
    if (!c.move.empty()) {
      TypeAll(c.move);
      PressButton(5);
    }
    SaveAndReopen();
    Turn(c.degrees);
    EXPECT_EQ(Items(), inSession);
    // the plan in memory again, for the next import
    Building();
  }
}
}  // namespace
}  // namespace site_test
