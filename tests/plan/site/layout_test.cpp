// The layout plan: its first drawing from the saved site plan, its drawing tools through the
// canvas, the deletes and the face cut, the palette, and its save.
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "plan/shell/form_mojin.h"
#include "plan/shell/form_sojin.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/site/form_haich.h"
#include "plan/site/layout_mode.h"
#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/site/site_fixture.h"
#include "tests/support/joined_lines.h"

namespace site_test {
namespace {

using platform::MsgResult;
using ItemRows = std::vector<Row>;

class LayoutTest : public SiteTest {
 protected:
  void OpenLayout() {
    P.PitchIndex = 6;
    M().Fmenu9_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeLayoutPlan);
  }
  plan::FormHaich& Palette() { return P.FormHaich(); }
  ItemRows Face() {
    ItemRows out;
    for (int n = 1; n < P.EntityCount2D(1); ++n)
      out.push_back({P.Entities2D(1, 1, n), P.Entities2D(1, 2, n), P.Entities2D(1, 3, n),
                     P.Entities2D(1, 4, n), P.Entities2D(1, 5, n)});
    return out;
  }
  std::vector<int16_t> Kinds() {
    std::vector<int16_t> k;
    for (const Row& r : Face()) k.push_back(r[4]);
    return k;
  }
  void Put(const Row& r) {
    const int n = P.EntityCount2D(1);
    for (int f = 1; f <= 5; ++f) P.Entities2D(1, f, n) = r[static_cast<size_t>(f - 1)];
    P.EntityCount2D(1) = static_cast<int16_t>(n + 1);
  }
  void Tool(int16_t tool, int16_t phase) {
    P.CurrentTool = tool;
    P.ToolPhase = phase;
    P.ClickStep = 0;
  }
  // Points in tenths, clicked on the canvas.
  void At(int x, int y) { Click(x / 10.0f, y / 10.0f); }
  void TypeText(const QString& typed) {
    ui.Modal<plan::FormMojin>([typed](plan::FormMojin& f) {
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  }
  void TypeFigure(const QString& typed, QString* shown = nullptr) {
    ui.Modal<plan::FormSojin>([typed, shown](plan::FormSojin& f) {
      if (shown) *shown = f.Text1->text();
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  }
};

// ---- the first layout from the site plan ----

TEST_F(LayoutTest, FromTheSitePlan) {
  std::array<int16_t, 16> header{};
  header[15] = 1910;
  StoreSite({{1000, 1000, 2000, 1000, 1},
             {2000, 1000, 2000, 2000, 1},
             {2000, 2000, 1000, 2000, 1},
             {1000, 2000, 1000, 1000, 1},
             {9, 100, 0, 0, 3},
             {1, 3, 12, 0, 4},
             {3000, 1000, 2000, 1000, 5},  // right to left: stored from the left
             {500, 600, 79, 0, 6},
             {1500, 1500, 1200, 1200, 7}},
            header);
  OpenLayout();
  EXPECT_EQ(Face(), (ItemRows{{1000, 1000, 2000, 1000, 1},
                           {2000, 1000, 2000, 2000, 1},
                           {1000, 2000, 2000, 2000, 1},
                           {1000, 1000, 1000, 2000, 1},
                           {2000, 1000, 3000, 1000, 1},
                           {500, 600, 79, 0, 7284},
                           {1200, 1200, 1500, 1500, 2}}));
  EXPECT_EQ(P.ModuleMm, 1910);
  EXPECT_EQ(P.ViewSettings(1, 2), 1910);
  EXPECT_EQ(M().Label2[1]->text(), "1910");
}

TEST_F(LayoutTest, AMarkGivesFourLines) {
  // Pointing right (the arctangent), and straight up (|dx| <= 10).
  for (const Row& mark : {Row{2550, 3000, 3450, 3000, 2}, Row{3000, 3450, 3005, 2550, 2}}) {
    QFile::remove(SitePath());
    QFile::remove(P.Folders(1) + P.ProjectName + ".M9");
    StoreSite({mark});
    OpenLayout();
    const ItemRows face = Face();
    ASSERT_EQ(face.size(), 4u);
    const int16_t hx = mark[2], hy = mark[3];
    // The mark's line, then the bar, then the head's two sides from the head.
    EXPECT_EQ(face[0], (Row{std::min(mark[0], hx), mark[0] < hx ? mark[1] : hy, std::max(mark[0], hx),
                            mark[0] < hx ? hy : mark[1], 1}));
    EXPECT_TRUE((face[2][0] == hx && face[2][1] == hy) || (face[2][2] == hx && face[2][3] == hy));
    for (const Row& r : face) EXPECT_EQ(r[4], 1);
    // The bar lies halfway along the head's rays (225 from the head), the quarter points 112.
    const double bar = std::hypot((face[1][0] + face[1][2]) / 2.0 - hx, (face[1][1] + face[1][3]) / 2.0 - hy);
    EXPECT_NEAR(bar, 450 * std::cos(15 * M_PI / 180) * std::cos(15 * M_PI / 180), 3) << mark[2];
    ui.Answer(MsgResult::Yes);
    M().Fmenu13_Click();
  }
}

TEST_F(LayoutTest, AnEmptySlotEndsTheConversion) {
  StoreSiteBytes({{1000, 1000, 2000, 1000, 5}, {0, 0, 0, 0, 0}, {3000, 1000, 4000, 1000, 5}});
  OpenLayout();
  EXPECT_EQ(Face().size(), 1u);
}

TEST_F(LayoutTest, ALargeSiteConverts) {
  std::vector<Row> rows;
  for (int i = 0; i < 600; ++i) rows.push_back({int16_t(i), 0, int16_t(i), 100, 5});
  StoreSite(rows);
  OpenLayout();
  EXPECT_EQ(Face().size(), 600u);
}

TEST_F(LayoutTest, WithoutASitePlanTheLayoutIsEmpty) {
  OpenLayout();
  EXPECT_TRUE(Face().empty());
  EXPECT_EQ(P.CurrentTool, plan::kLayoutSolidLine);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
}

TEST_F(LayoutTest, SaveReopenAndNoToANewLayout) {
  StoreSite({{1000, 1000, 2000, 1000, 5}});
  OpenLayout();
  Put({100, 100, 200, 200, 0});  // a deleted item: dropped by the save
  Put({300, 300, 400, 400, 2});
  SaveSite();
  ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  // The site changes; No keeps the stored layout and reads no site file.
  StoreSite({{5000, 5000, 6000, 5000, 5}, {5000, 5000, 6000, 6000, 5}});
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("配置図作成"));
  OpenLayout();
  EXPECT_EQ(Face(), (ItemRows{{1000, 1000, 2000, 1000, 1}, {300, 300, 400, 400, 2}}));
  // A write fault answered "中止": the stored layout as it was, the layout open.
  const QByteArray stored = FileBytes(P.Folders(1) + P.ProjectName + ".M9");
  Put({700, 700, 800, 800, 1});
  {
    platform::FileFaults faults;
    faults.FailRecordWrite(1, platform::err::DiskFull);
    ui.Answer(MsgResult::Yes);
    ui.Answer(MsgResult::Cancel);
    M().Fmenu12_Click();
  }
  EXPECT_EQ(FileBytes(P.Folders(1) + P.ProjectName + ".M9"), stored);
  EXPECT_EQ(P.DrawingMode, plan::kModeLayoutPlan);
  SaveSite();
  ui.Answer(MsgResult::Yes);  // a new layout from the changed site
  OpenLayout();
  EXPECT_EQ(Face().size(), 2u);
}

// The building's outline is floor 1's outer walls and the openings in them, whatever inner shoji
// stand beside them: the house with the inner shoji of its 和室's windows (40 tenths inside the
// north, south and west walls, and beside the inner window into the 洋室) gives the layout of the
// same house without them. The plan's save splits a wall where another element's end touches
// it (the partition's ends, and with the shoji, the west shoji's end on the south wall at x 40),
// so the two are held as joined lines: the outline's solid lines are the house's four sides,
// each whole (its walls and the windows and the door in it), and no line runs 40 tenths inside
// a wall; the partition, the fusuma, the inner window and every column (each touches a room)
// are interior. The roof lines (dotted) are the same.
TEST_F(LayoutTest, InnerShojiAreNoLineOfTheBuildingOutline) {
  const auto layout = [&](const authored_houses::House& house) {
    QString error;
    EXPECT_TRUE(authored_houses::DescribeAndSave(ui, QString::fromUtf8(house.description),
                                                 P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(QString::fromUtf8(house.name));
    OpenSite();
    P.FormSikic().Command1_Click(3);  // 建物取込
    SaveSite();
    EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
    OpenLayout();
    const ItemRows face = Face();
    SaveSite();
    return face;
  };
  const auto lines = [](const ItemRows& rows, int16_t kind) {
    std::vector<joined_lines::Segment> out;
    for (const Row& r : rows)
      if (r[4] == kind) out.push_back({double(r[0]), double(r[1]), double(r[2]), double(r[3])});
    return out;
  };
  const ItemRows with = layout(authored_houses::kInnerShojis);
  const ItemRows without = layout(authored_houses::kWithoutInnerShojis);
  for (const int16_t kind : {plan::kEntitySolidLine, plan::kEntityDottedLine}) {
    const auto differences = joined_lines::Differences(lines(with, kind), lines(without, kind),
                                                       0.5, "with shoji", "without");
    EXPECT_TRUE(differences.empty()) << "kind " << kind << ": " << differences.front();
  }
  const std::vector<joined_lines::Line> sides =
      joined_lines::Join(lines(with, plan::kEntitySolidLine), 0.5);
  ASSERT_EQ(sides.size(), 4u);
  for (const joined_lines::Line& side : sides) {
    const bool alongX = std::abs(side.angle) < 0.01;
    ASSERT_EQ(side.stretches.size(), 1u);
    EXPECT_NEAR(side.stretches[0].first, 0, 0.01);
    EXPECT_NEAR(side.stretches[0].second, alongX ? 4320 : 2880, 0.01);
    EXPECT_TRUE(std::abs(side.offset) < 0.01 || std::abs(std::abs(side.offset) - (alongX ? 2880 : 4320)) < 0.01)
        << "a line " << side.offset << " off the origin";
  }
}

// ---- drawing tools ----

TEST_F(LayoutTest, LinesRectangleCircle) {
  OpenLayout();
  Tool(plan::kLayoutSolidLine, common::kTwoPointLine);
  At(2000, 1000);
  At(1000, 1000);  // right to left
  Palette().Option2[3]->click();  // rectangle
  EXPECT_TRUE(Palette().Option1[0]->isChecked());
  At(3000, 2000);
  At(2000, 1000);  // from the lower right
  Palette().Option2[4]->click();  // circle
  Move(300, 300);
  Click(300, 300);
  Move(320, 305);
  Click(320, 305);
  EXPECT_EQ(Face(), (ItemRows{{1000, 1000, 2000, 1000, 1},
                           {2000, 1000, 3000, 1000, 1},
                           {3000, 1000, 3000, 2000, 1},
                           {2000, 2000, 3000, 2000, 1},
                           {2000, 1000, 2000, 2000, 1},
                           {3000, 3000, 200, 0, 7284}}));
  EXPECT_EQ(P.ClickX(2), 0.0f);
}

TEST_F(LayoutTest, ArcThroughItsThirdPoint) {
  OpenLayout();
  Palette().Option2[5]->click();
  ASSERT_EQ(P.ToolPhase, common::kThreePoints);
  // The counter-example: as written the arc would miss (1200, 480).
  At(0 + 1000, 960 + 1000);
  At(960 + 1000, 0 + 1000);
  At(1200 + 1000, 480 + 1000);
  ASSERT_EQ(Face().size(), 1u);
  const Row arc = Face()[0];
  EXPECT_EQ(arc[3], 3840);
  EXPECT_EQ(arc[4], 1875);
  // Refusals: on the chord, past an end, more than 90 degrees off (a point on P1 the canvas
  // itself refuses).
  struct Case {
    int x3, y3;
    const char* what;
  };
  const Case refused[] = {{1480, 1480, "on the chord"},
                          {2500, 500, "past the end"}, {500, 1500, "behind the start"}};
  for (const Case& c : refused) {
    const int beeps = ui.beeps();
    At(1000, 1960);
    At(1960, 1000);
    At(c.x3, c.y3);
    EXPECT_EQ(ui.beeps() - beeps, 1) << c.what;
  }
  EXPECT_EQ(Face().size(), 1u);
}

// Seeded random triples: every arc the tool accepts sweeps over its third point.
TEST_F(LayoutTest, AcceptedArcsPassOverTheirThirdPoint) {
  OpenLayout();
  Palette().Option2[5]->click();
  uint32_t seed = 12345;
  auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  int accepted = 0;
  for (int k = 0; k < 300; ++k) {
    const int x1 = 1000 + next(3000), y1 = 1000 + next(3000);
    const int x2 = 1000 + next(3000), y2 = 1000 + next(3000);
    const int x3 = 1000 + next(3000), y3 = 1000 + next(3000);
    if ((x1 == x2 && y1 == y2) || (x3 == x1 && y3 == y1) || (x3 == x2 && y3 == y2)) continue;
    const int before = P.EntityCount2D(1);
    At(x1, y1);
    At(x2, y2);
    At(x3, y3);
    if (P.EntityCount2D(1) == before) continue;
    ++accepted;
    const Row arc = Face().back();
    const double s0 = arc[3] / 1000.0, e0 = (arc[4] - 1005) / 1000.0;
    double a = std::atan2(double(arc[1]) - y3, double(x3) - arc[0]);
    if (a < 0) a += 2 * M_PI;
    const double tol = 0.03;
    const bool onSweep = s0 <= e0 ? (a >= s0 - tol && a <= e0 + tol) : (a >= s0 - tol || a <= e0 + tol);
    EXPECT_TRUE(onSweep) << x1 << "," << y1 << " " << x2 << "," << y2 << " " << x3 << "," << y3;
  }
  EXPECT_GT(accepted, 50);
}

TEST_F(LayoutTest, Hatching) {
  OpenLayout();
  P.ViewSettings(1, 2) = 1820;
  Palette().Text1->setText("0");  // read by the field's rule: 50 mm
  const int16_t p = common::CInt(50 / 1820.0 * 960);  // 26 tenths
  struct Case {
    int option;
    int width, height;  // the box in spacings
    size_t lines;
  };
  const Case cases[] = {{0, 10, 10, 8}, {1, 10, 10, 8}, {0, 10, 1, 0}, {2, 10, 10, 19}, {3, 10, 10, 19}};
  for (const Case& c : cases) {
    P.EntityCount2D(1) = 1;
    Palette().Option3[c.option]->click();
    At(1000, 1000 + p * c.height);
    At(1000 + p * c.width, 1000);
    EXPECT_EQ(Face().size(), c.lines) << c.option;
    for (const Row& r : Face()) {
      EXPECT_GE(std::min(r[0], r[2]), 1000);
      EXPECT_LE(std::max(r[0], r[2]), 1000 + p * c.width);
      EXPECT_GE(std::min(r[1], r[3]), 1000);
      EXPECT_LE(std::max(r[1], r[3]), 1000 + p * c.height);
    }
  }
}

TEST_F(LayoutTest, TextAndDimensions) {
  OpenLayout();
  P.ViewSettings(1, 2) = 1820;
  Palette().Option1[2]->click();
  TypeText("A B");
  At(1000, 2000);
  TypeText("配A");
  At(1000, 3000);
  const ItemRows t = Face();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0][0], 1000);
  EXPECT_EQ(t[1][0], 1075);
  EXPECT_EQ(t[2][0], 1000);
  EXPECT_EQ(t[3][0], 1150);
  EXPECT_EQ(t[3][3], 'A');
  EXPECT_EQ(t[0][4], plan::kEntityTextCharacter);
  // A dimension line of 960 tenths proposes "1820"; 12345 is kept as 25 and 1234.
  P.EntityCount2D(1) = 1;
  Palette().Option1[3]->click();
  QString shown;
  TypeFigure("12345", &shown);
  At(1000, 1000);
  At(1960, 1000);
  At(1500, 800);
  EXPECT_EQ(shown, "1820");
  EXPECT_EQ(Kinds(), (std::vector<int16_t>{7284, 7284, 1, 1, 1, 12}));
  EXPECT_EQ(Face()[5], (Row{1480, 1000, 25, 1234, 12}));
  // A cancelled figure keeps the ticks and lines; 7 is kept as d x 10 + 7 and 0.
  TypeFigure(QString());
  At(1000, 1000);
  At(1000, 1960);
  At(800, 1500);
  EXPECT_EQ(Face().size(), 11u);
  Palette().Option1[4]->click();
  TypeFigure("7");
  At(3000, 3000);
  At(3000, 3500);
  EXPECT_EQ(Face().back(), (Row{3000, 3000, 17, 0, 12}));
}

TEST_F(LayoutTest, AFullFaceEndsTheTool) {
  OpenLayout();
  for (int i = 1; i < 1499; ++i) Put({0, 0, 10, 10, 1});
  Palette().Option2[3]->click();
  ui.Answer(MsgResult::OK, QStringLiteral("※この面には 内容がいっぱいで書けません｡"), QString());
  At(1000, 1000);
  At(2000, 2000);
  EXPECT_EQ(P.EntityCount2D(1), 1500);
}

// ---- delete and face cut over the box (100, 100)-(500, 500) ----

TEST_F(LayoutTest, DeleteAndCut) {
  OpenLayout();
  struct Case {
    const char* what;
    ItemRows before;
    int tool;
    ItemRows after;  // face 1 afterwards, deleted rows included
    int beeps;
  };
  const Row upperArc{300, 300, 200, 0, 1005 + 3140};  // the upper half over (100,300)-(500,300)
  const Case cases[] = {
      {"two lines under one click", {{200, 300, 400, 300, 1}, {300, 200, 300, 400, 1}}, 13,
       {{200, 300, 400, 300, 0}, {300, 200, 300, 400, 0}}, 2},
      // A steep line has no bound in y, as in the symbol mode: a click above its end hits it.
      {"a steep line, hit beyond its own end in y", {{300, 310, 302, 400, 1}}, 13, {{300, 310, 302, 400, 0}}, 1},
      {"range keeps a line with one end outside", {{200, 200, 600, 200, 1}}, 14, {{200, 200, 600, 200, 1}}, 0},
      {"face cut cuts it back", {{200, 200, 600, 200, 1}}, 15, {{500, 200, 600, 200, 1}}, 0},
      {"a crossing line splits in two", {{0, 300, 600, 300, 1}}, 15,
       {{0, 300, 100, 300, 1}, {500, 300, 600, 300, 1}}, 0},
      {"through a corner", {{0, 200, 200, 0, 1}}, 15, {{0, 200, 200, 0, 1}}, 0},
      {"a full circle inside", {{300, 300, 100, 0, 7284}}, 14, {{300, 300, 100, 0, 0}}, 1},
      {"delete one never takes a full circle", {{300, 300, 100, 0, 7284}}, 13, {{300, 300, 100, 0, 7284}}, 0},
      {"an upward arc hit along its chord", {upperArc}, 13, {{300, 300, 200, 0, 0}}, 0},
      {"an arc with an end outside stays", {{300, 300, 250, 0, 1005 + 3140}}, 15,
       {{300, 300, 250, 0, 1005 + 3140}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    for (const Row& r : c.before) Put(r);
    const int beeps = ui.beeps();
    if (c.tool == 13) {
      Tool(13, common::kSingleClick);
      At(300, 300);
    } else {
      Tool(static_cast<int16_t>(c.tool), common::kTwoPointRectangle);
      At(100, 500);  // from the lower left
      At(500, 100);
    }
    EXPECT_EQ(Face(), c.after);
    EXPECT_EQ(ui.beeps() - beeps, c.beeps);
  }
}

TEST_F(LayoutTest, ACutOnAFullFaceKeepsTheLineWhole) {
  OpenLayout();
  Put({0, 300, 600, 300, 1});
  for (int i = 2; i < 1500; ++i) Put({0, 0, 10, 10, 1});
  Tool(plan::kLayoutFaceCut, common::kTwoPointRectangle);
  ui.Answer(MsgResult::OK, QStringLiteral("※この面には 内容がいっぱいで書けません｡"), QString());
  At(100, 100);
  At(500, 500);
  EXPECT_EQ(Face()[0], (Row{0, 300, 600, 300, 1}));
}

// ---- palette ----

TEST_F(LayoutTest, PaletteAndPrompts) {
  OpenLayout();
  plan::FormHaich& f = Palette();
  EXPECT_EQ(f.Text1->text(), "100");
  const std::pair<const char*, const char*> spacing[] = {{"", "50"}, {"9", "50"}, {"500", "500"}, {"501", "50"}};
  int beeps = 0;
  for (const auto& [typed, kept] : spacing) {
    f.Text1->setText(typed);
    f.Text1_LostFocus();
    EXPECT_EQ(f.Text1->text(), kept) << typed;
    beeps += std::string(typed) != "500";
  }
  EXPECT_EQ(ui.beeps(), beeps);
  f.Text1_GotFocus();
  EXPECT_EQ(M().Msg->text(), "線の間隔サイズ(10～500mm)を入れて下さい。");
  int key = 'a';
  f.Text1_KeyPress(key);
  EXPECT_EQ(key, 0);
  // Tools and their patterns.
  const std::pair<int, int16_t> options[] = {{2, 0}, {3, 3}, {4, 1}, {5, 0}, {6, 2}, {7, 2}};
  for (const auto& [index, phase] : options) {
    f.Option1[index]->click();
    EXPECT_EQ(P.CurrentTool, 8 + index);
    EXPECT_EQ(P.ToolPhase, phase);
  }
  f.Option3[2]->click();
  EXPECT_EQ(P.CurrentTool, 8);
  EXPECT_TRUE(f.Option1[1]->isChecked());
  P.ClickStep = 1;
  plan::LayoutPrompt(P);
  EXPECT_EQ(M().Msg->text(), "◎表示領域の対角の終点を指示して下さい｡");
  P.CurrentTool = 5;
  P.ClickStep = 2;
  plan::LayoutPrompt(P);
  EXPECT_EQ(M().Msg->text(), "◎円弧の中間点を指示して下さい｡");
}

// The layout plan walked on a copy of the sample project with a saved site plan.
TEST_F(LayoutTest, SampleWalk) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample project is not built";
  P.PitchIndex = 6;
  M().Fmenu8_Click();
  TypeAll({"12000", "10000", "12000", "10000"});
  ClickPolygon({{100, 100}, {740, 110}, {735, 640}, {95, 630}});
  Type("15620");
  Click(100, 100);
  Click(735, 640);
  P.FormSikic().Command1_Click(3);  // 建物取込
  P.FormSikic().Option1[2]->click();
  Type("90");
  Click(900, 150);
  SaveSite();
  ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  OpenLayout();
  const size_t fromSite = Face().size();
  EXPECT_GT(fromSite, 10u);
  plan::FormHaich& f = Palette();
  Tool(plan::kLayoutSolidLine, common::kTwoPointLine);
  At(1000, 7600);
  At(4000, 7600);
  f.Option2[3]->click();
  At(5000, 7000);
  At(6500, 8000);
  f.Option2[5]->click();
  At(1000, 8500);
  At(3000, 8500);
  At(2000, 8000);
  f.Option3[2]->click();
  At(5000, 7000);
  At(6500, 8000);
  f.Option1[2]->click();
  TypeText(QStringLiteral("配置図"));
  At(7000, 7400);
  f.Option1[3]->click();
  TypeFigure("5460");
  At(1000, 9000);
  At(3880, 9000);
  At(2000, 9300);
  const size_t drawn = Face().size();
  f.Option1[5]->click();
  At(2000, 7600);  // the line: deleted
  f.Option1[7]->click();
  At(5500, 6800);
  At(6000, 8200);  // a cut through the rectangle and its hatching
  Shoot("layout_walk_open", f, 2, QRect(0, 0, 900, 600), QSize(1350, 900));
  EXPECT_GT(Face().size(), drawn);
  const ItemRows before = [&] {
    ItemRows kept;
    for (const Row& r : Face())
      if (r[4] != 0) kept.push_back(r);
    return kept;
  }();
  SaveSite();
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("配置図作成"));
  OpenLayout();
  EXPECT_EQ(Face(), before);
  Shoot("layout_walk_reopened", Palette(), 2, QRect(0, 0, 900, 600), QSize(1350, 900));
}

}  // namespace
}  // namespace site_test
