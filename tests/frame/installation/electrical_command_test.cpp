// The electrical plan's command routine on scripted clicks: the store and its capacity, the
// symbols and their wall side, lines, circles and arcs, dimensions, text and the two deletes.

#include <QString>
#include <cmath>
#include <random>

#include "tests/frame/installation/installation_fixture.h"

namespace {

using frame_test::Row;
using frame_test::Rows;
using platform::MsgResult;

constexpr int kLine = frame::kInstallationToolSolidLine;
constexpr int kCircleTool = frame::kInstallationToolCircle;
constexpr int kArcTool = frame::kInstallationToolArc;
constexpr int kDimension = frame::kInstallationToolDimensionLine;
constexpr int kFigure = frame::kInstallationToolDimensionFigure;
constexpr int kText = frame::kInstallationToolText;
constexpr int kDeleteOne = frame::kInstallationToolDeleteOne;
constexpr int kDeleteArea = frame::kInstallationToolDeleteRectangle;

const QString kFull = QStringLiteral("※メモリーの容量をオーバーしました｡保存して終って下さい｡");

class ElectricalCommand : public frame_test::InstallationTest {
 protected:
  int Arc(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> m) {
    return Click(kArcTool, 3, {a, b, m});
  }
};

// The symbols at the click, the side a wall symbol faces from its second click (ties go up or
// down), and the ends of lines put in order.
TEST_F(ElectricalCommand, SymbolsWallSidesAndOrderedLines) {
  EXPECT_EQ(Click(frame::kElectricalToolBoard, 0, {{100.4, 200.5}}), 0);
  EXPECT_EQ(Click(frame::kElectricalToolChime, 0, {{300, 300}}), 0);
  EXPECT_EQ(Click(frame::kElectricalToolTv, 0, {{301.5, 302.5}}), 0);
  EXPECT_EQ(All(), (Rows{{100, 200, 0, 0, 9}, {300, 300, 0, 0, 8}, {302, 302, 0, 0, 7}}));
  EXPECT_EQ(P.ClickStep, 0);

  struct Case {
    double dx, dy;
    int side;
  } cases[] = {{50, -20, 2}, {20, -50, 1}, {30, -30, 1}, {-50, 20, 4}, {20, 50, 3}, {-30, 30, 3}};
  for (const Case& c : cases) {
    P.InstallationCount(1) = 1;
    Click(frame::kElectricalToolOutlet, 1, {{1000, 1000}, {1000 + c.dx, 1000 + c.dy}});
    Click(frame::kElectricalToolWallLight, 1, {{1000, 1000}, {1000 + c.dx, 1000 + c.dy}});
    EXPECT_EQ(All(), (Rows{{1000, 1000, 0, c.side, 1}, {1000, 1000, 0, c.side, 4}}))
        << c.dx << "," << c.dy;
  }

  P.InstallationCount(1) = 1;
  Click(kLine, 1, {{500, 100}, {100, 100}});
  Click(kLine + 1, 1, {{100, 500}, {100, 100}});
  Click(kLine + 2, 1, {{500, 100}, {100, 300}});
  Click(kLine, 1, {{700, 700}, {700, 700}});
  EXPECT_EQ(All(), (Rows{{100, 100, 500, 100, 12}, {100, 100, 100, 500, 13},
                         {100, 300, 500, 100, 14}, {700, 700, 700, 700, 12}}));
}

// The 699th item is stored; the 700th shows the message, stores nothing and ends the command;
// a text of five characters with 697 items on the floor stores two.
TEST_F(ElectricalCommand, CapacityOfAFloor) {
  FillTo(698);
  Click(frame::kElectricalToolSwitch, 0, {{100, 100}});
  EXPECT_EQ(P.InstallationCount(1), 700);
  EXPECT_EQ(At(699), (Row{100, 100, 0, 0, 2}));
  ui.Answer(MsgResult::OK, kFull, QStringLiteral("確認"));
  EXPECT_EQ(Click(frame::kElectricalToolSwitch, 0, {{200, 200}}), 1);
  EXPECT_EQ(ui.boxes().back().icon, platform::MsgIcon::None);
  EXPECT_EQ(P.InstallationCount(1), 700);
  EXPECT_EQ(At(700), (Row{0, 0, 0, 0, 0}));
  // Another floor has room.
  P.CurrentFloor = 2;
  Click(frame::kElectricalToolSwitch, 0, {{200, 200}});
  EXPECT_EQ(P.InstallationCount(2), 2);

  P.CurrentFloor = 1;
  P.InstallationCount(1) = 1;
  FillTo(697);
  TypeText(QStringLiteral("ABCDE"));
  ui.Answer(MsgResult::OK, kFull);
  Click(kText, 0, {{100, 100}});
  EXPECT_EQ(P.InstallationCount(1), 700);
  EXPECT_EQ(At(698), (Row{100, 100, 0, 65, 16}));
  EXPECT_EQ(At(699), (Row{250, 100, 0, 66, 16}));

  // A dimension line at 697 keeps its first two rows.
  P.InstallationCount(1) = 698;
  ui.Answer(MsgResult::OK, kFull);
  Click(kDimension, 3, {{0, 0}, {960, 0}, {480, 300}});
  EXPECT_EQ(At(698), (Row{0, 0, 960, 0, 18}));
  EXPECT_EQ(At(699), (Row{0, 0, 0, 300, 18}));
  EXPECT_EQ(P.InstallationCount(1), 700);
}

// Both semicircles over a horizontal chord, a vertical chord, the three-point example whose
// stored quarter used to miss the third point, and the refusals; after each the radius slot
// and the click count are 0.
TEST_F(ElectricalCommand, ArcsThroughThreePoints) {
  struct Case {
    const char* what;
    std::pair<double, double> a, b, m;
    Row row;  // kind 0: refused with a beep
  } cases[] = {
      {"upper half", {0, 0}, {960, 0}, {480, -480}, {480, 0, 480, 0, 4145}},
      {"lower half", {0, 0}, {960, 0}, {480, 480}, {480, 0, 480, 3142, 1005}},
      {"ends given right to left", {960, 0}, {0, 0}, {480, -480}, {480, 0, 480, 0, 4145}},
      {"vertical chord", {0, 960}, {0, 0}, {480, 480}, {0, 480, 480, 4712, 2575}},
      {"the quarter over M", {0, -240}, {240, 0}, {-240, 0}, {0, 0, 240, 1571, 1005}},
      {"no chord", {100, 100}, {100, 100}, {480, 480}, {}},
      {"M on A", {0, 0}, {960, 0}, {0, 0}, {}},
      {"in line", {0, 0}, {960, 0}, {480, 0}, {}},
      {"M behind A", {0, 0}, {960, 0}, {-10, -480}, {}},
      {"M beyond B", {0, 0}, {960, 0}, {1100, -100}, {}},
      {"radius above 30000", {0, 0}, {4000, 0}, {2000, -35}, {}},
  };
  for (const Case& c : cases) {
    P.InstallationCount(1) = 1;
    P.ClickX(2) = 5;
    const int beeps = Arc(c.a, c.b, c.m);
    if (c.row[4] == 0) {
      EXPECT_EQ(beeps, 1) << c.what;
      EXPECT_TRUE(All().empty()) << c.what;
    } else {
      EXPECT_EQ(beeps, 0) << c.what;
      EXPECT_EQ(All(), Rows{c.row}) << c.what;
    }
    EXPECT_EQ(P.ClickX(2), 0) << c.what;
    EXPECT_EQ(P.ClickStep, 0) << c.what;
  }
}

// The counter-clockwise screen angle of (x, y) about (cx, cy), y downward.
double ScreenAngle(double x, double y, double cx, double cy) {
  double a = std::atan2(-(y - cy), x - cx);
  if (a < 0) a += 2 * M_PI;
  return a;
}

// Random accepted triples: the stored arc's sweep passes the third point, up to the end's cut
// to tens of thousandths.
TEST_F(ElectricalCommand, RandomArcsSweepOverTheirThirdPoint) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> coordinate(-2000, 2000);
  int stored = 0;
  for (int k = 0; k < 600; ++k) {
    P.InstallationCount(1) = 1;
    const std::pair<double, double> a{coordinate(random), coordinate(random)};
    const std::pair<double, double> b{coordinate(random), coordinate(random)};
    const std::pair<double, double> m{coordinate(random), coordinate(random)};
    Arc(a, b, m);
    EXPECT_EQ(P.ClickStep, 0);
    if (P.InstallationCount(1) == 1) continue;
    ++stored;
    const Row r = At(1);
    const double start = r[3] / 1000.0, end = (r[4] - 1005) / 1000.0 + 0.011;
    const double t = ScreenAngle(m.first, m.second, r[0], r[1]);
    const bool on = start <= end ? (start - 0.002 <= t && t <= end) : (t >= start - 0.002 || t <= end);
    EXPECT_TRUE(on) << a.first << "," << a.second << " " << b.first << "," << b.second << " "
                    << m.first << "," << m.second << ": " << start << ".." << end << " M at " << t;
    EXPECT_EQ(r[4] % 10, 5);
  }
  EXPECT_GT(stored, 150);
}

// A circle takes its radius from the rubber band and clears the slot.
TEST_F(ElectricalCommand, CircleTakesTheRubberBandsRadius) {
  P.ClickX(1) = 100;
  P.ClickY(1) = 50;
  P.CurrentTool = kCircleTool;
  P.ToolPhase = 4;
  P.CursorX = 130;
  P.CursorY = 60;
  P.ClickX(2) = 30.25f;
  frame::ElectricalCommand(P);
  EXPECT_EQ(All(), (Rows{{1000, 500, 302, 0, 7284}}));
  EXPECT_EQ(P.ClickX(2), 0);
}

// The dimension line: line, two extension lines to the cursor, the figure in mm at the middle;
// slanted or zero length beeps; the next click starts a new sequence either way.
TEST_F(ElectricalCommand, DimensionLinesAndFigures) {
  EXPECT_EQ(Click(kDimension, 3, {{960, 0}, {0, 0}, {480, 300}}), 0);
  EXPECT_EQ(All(), (Rows{{0, 0, 960, 0, 18}, {0, 0, 0, 300, 18}, {960, 0, 960, 300, 18},
                         {480, 0, 20, 182, 17}}));
  EXPECT_EQ(P.ClickStep, 0);
  P.InstallationCount(1) = 1;
  Click(kDimension, 3, {{0, 960}, {0, 0}, {-300, 480}});
  EXPECT_EQ(All(), (Rows{{0, 0, 0, 960, 18}, {-300, 0, 0, 0, 18}, {-300, 960, 0, 960, 18},
                         {0, 480, 10, 182, 17}}));
  // The middle of ends off the grid is worked out before it is made whole.
  P.InstallationCount(1) = 1;
  Click(kDimension, 3, {{1.4, 0}, {960, 0}, {480, 300}});
  EXPECT_EQ(All(), (Rows{{1, 0, 960, 0, 18}, {1, 0, 1, 300, 18}, {960, 0, 960, 300, 18},
                         {481, 0, 28, 181, 17}}));

  P.InstallationCount(1) = 1;
  EXPECT_EQ(Click(kDimension, 3, {{0, 0}, {960, 10}, {480, 300}}), 1);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(Click(kDimension, 3, {{0, 0}, {0, 0}, {480, 300}}), 1);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_TRUE(All().empty());

  // A typed figure: the last five digits (the dialog itself takes five); its direction from the
  // second point.
  ui.Modal<frame::ForkSojin>([](frame::ForkSojin& f) {
    f.Text1->setMaxLength(6);
    f.Text1->setText(QStringLiteral("123456"));
    f.Command1_Click();
  });
  Click(kFigure, 1, {{100, 100}, {300, 110}});
  TypeNumber(QStringLiteral("910"));
  Click(kFigure, 1, {{100, 100}, {110, 300}});
  EXPECT_EQ(All(), (Rows{{100, 100, 26, 2345, 17}, {100, 100, 10, 91, 17}}));
  for (const char* typed : {"", "0", "-5"}) {
    TypeNumber(QString::fromUtf8(typed));
    Click(kFigure, 1, {{100, 100}, {300, 110}});
  }
  EXPECT_EQ(Click(kFigure, 1, {{100, 100}, {100, 100}}), 1);
  EXPECT_EQ(All().size(), 2u);
}

// Text: one row a character 150 apart, blanks skipped without a gap, two-byte codes negative,
// a character the character set lacks as "?".
TEST_F(ElectricalCommand, TextCharacters) {
  TypeText(QStringLiteral("A B"));
  Click(kText, 0, {{100, 200}});
  TypeText(QStringLiteral("電　気ä"));
  Click(kText, 0, {{100, 400}});
  TypeText(QString());
  Click(kText, 0, {{100, 600}});
  EXPECT_EQ(All(), (Rows{{100, 200, 0, 65, 16},
                         {250, 200, 0, 66, 16},
                         {100, 400, 0, 0x9364 - 0x10000, 16},
                         {250, 400, 0, 0x8B43 - 0x10000, 16},
                         {400, 400, 0, 63, 16}}));
}

// Each kind family at the bounds of the point delete and of the rectangle delete.
TEST_F(ElectricalCommand, DeletesByKindFamily) {
  struct Case {
    const char* what;
    Row row;
    std::pair<int, int> hit, miss;
  } points[] = {
      {"text", {1000, 1000, 0, 65, 16}, {1160, 840}, {1161, 1000}},
      {"text low", {1000, 1000, 0, 65, 16}, {1000, 1000}, {1000, 1001}},
      {"vertical figure", {1000, 1000, 12, 182, 17}, {860, 901}, {859, 1000}},
      {"vertical figure right", {1000, 1000, 12, 182, 17}, {1070, 1099}, {1071, 1000}},
      {"horizontal figure", {1000, 1000, 22, 182, 17}, {901, 930}, {900, 1000}},
      {"horizontal figure high", {1000, 1000, 22, 182, 17}, {1099, 930}, {1000, 929}},
      {"symbol", {1000, 1000, 0, 0, 9}, {1039, 961}, {1040, 1000}},
      {"symbol 8", {1000, 1000, 0, 0, 8}, {961, 1039}, {1000, 1040}},
      {"horizontal line", {1000, 1000, 2000, 1000, 12}, {992, 1008}, {991, 1000}},
      {"horizontal line side", {1000, 1000, 2000, 1000, 18}, {2008, 992}, {1500, 1009}},
      {"vertical line", {1000, 1000, 1000, 2000, 14}, {1008, 2008}, {1009, 1500}},
      {"slanted line", {1000, 1000, 2000, 1500, 13}, {1500, 1269}, {1500, 1270}},
      {"steep line", {1000, 1000, 1500, 2000, 13}, {1269, 1500}, {1270, 1500}},
      {"arc chord", {480, 0, 480, 0, 4145}, {480, 0}, {480, -480}},
      {"arc chord end", {480, 0, 480, 0, 4145}, {970, -1}, {971, 0}},
      {"full circle", {1000, 1000, 300, 0, 7284}, {-9999, -9999}, {1000, 700}},
  };
  for (const Case& c : points) {
    P.InstallationCount(1) = 1;
    Add(c.row);
    EXPECT_EQ(Click(kDeleteOne, 0, {{c.miss.first, c.miss.second}}), 0) << c.what;
    EXPECT_EQ(At(1)[4], c.row[4]) << c.what;
    if (c.hit.first == -9999) continue;
    EXPECT_EQ(Click(kDeleteOne, 0, {{c.hit.first, c.hit.second}}), 1) << c.what;
    EXPECT_EQ(At(1), (Row{c.row[0], c.row[1], c.row[2], c.row[3], 0})) << c.what;
    EXPECT_EQ(P.InstallationCount(1), 2) << c.what;
  }

  struct Area {
    const char* what;
    Row row;
    std::array<int, 4> holds, misses;  // x1 y1 x2 y2, corners in any order
  } areas[] = {
      {"symbol", {1000, 1000, 0, 0, 11}, {1000, 1000, 900, 900}, {1001, 900, 1100, 1100}},
      {"text", {1000, 1000, 0, 65, 16}, {1000, 850, 1150, 1000}, {1000, 851, 1150, 1000}},
      {"text wide", {1000, 1000, 0, 65, 15}, {1000, 850, 1150, 1000}, {1000, 850, 1149, 1000}},
      {"vertical figure", {1000, 1000, 12, 1, 17}, {1000, 990, 1007, 1010}, {1001, 990, 1007, 1010}},
      {"horizontal figure", {1000, 1000, 22, 1, 17}, {990, 1000, 1010, 1007}, {990, 1000, 1010, 1006}},
      {"segment", {1000, 1000, 2000, 1500, 18}, {1000, 1500, 2000, 1000}, {1000, 1000, 2000, 1499}},
      {"dash-dot", {1000, 1000, 2000, 1000, 14}, {1000, 1000, 2000, 1000}, {1001, 1000, 2000, 1000}},
      {"arc", {480, 0, 480, 0, 4145}, {0, -1, 960, 0}, {1, -1, 960, 0}},
      {"full circle", {1000, 1000, 300, 0, 7284}, {700, 700, 1300, 1300}, {701, 700, 1300, 1300}},
  };
  for (const Area& c : areas) {
    P.InstallationCount(1) = 1;
    Add(c.row);
    EXPECT_EQ(Click(kDeleteArea, 2, {{c.misses[0], c.misses[1]}, {c.misses[2], c.misses[3]}}), 0)
        << c.what;
    EXPECT_EQ(Click(kDeleteArea, 2, {{c.holds[0], c.holds[1]}, {c.holds[2], c.holds[3]}}), 1)
        << c.what;
    EXPECT_EQ(At(1)[4], 0) << c.what;
  }
}

// One click where a line crosses a symbol deletes both, a beep each.
TEST_F(ElectricalCommand, OneClickDeletesEverythingItHits) {
  Add({1000, 1000, 0, 0, 3});
  Add({900, 1000, 1100, 1000, 12});
  Add({3000, 3000, 0, 0, 3});
  EXPECT_EQ(Click(kDeleteOne, 0, {{1000, 1000}}), 2);
  EXPECT_EQ(All(), (Rows{{1000, 1000, 0, 0, 0}, {900, 1000, 1100, 1000, 0}, {3000, 3000, 0, 0, 3}}));
  EXPECT_EQ(P.InstallationCount(1), 4);
}

}  // namespace
