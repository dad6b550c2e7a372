// The command of the detailed-plan editor: its entry, the two append steps with the floor's
// capacity, and the draft marks, lines, rectangles and circles.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "plan/detail/form_hssk.h"
#include "plan/shell/form_mojin.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/form_sojin.h"
#include "plan/shell/mdi_h_form.h"
#include "platform/pixel_surface.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

class DetailCommandTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    OpenEditor();
  }
  void FullFloorAnswer() {
    ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。"),
              QStringLiteral("詳細図作成"));
  }
};

TEST_F(DetailCommandTest, LinesAreStoredInTenthsWithTheirEndsInOrder) {
  struct Case {
    int16_t tool;
    float x1, y1, x2, y2;
    Item want;
  };
  const Case cases[] = {
      {kDetailSolidLine, 10, 8, 2, 5, {20, 50, 100, 80, 1}},
      {kDetailDottedLine, 5, 9, 5, 2, {50, 20, 50, 90, 2}},    // vertical from the bottom
      {kDetailDashDotLine, 9, 3, 1, 3, {10, 30, 90, 30, 3}},   // horizontal from the right
      {kDetailSolidLine, 1.25f, 0.35f, 2, 1, {12, 4, 20, 10, 1}},  // 12.5 and 3.5 to even
  };
  for (const Case& c : cases) {
    Tool(c.tool, common::kTwoPointLine);
    Click(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Items().back(), c.want);
  }
  EXPECT_EQ(Items().size(), 4u);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(DetailCommandTest, RectangleIsFourOrderedLinesAndTheCircleTheRubberBandsRadius) {
  Tool(kDetailRectangle, common::kTwoPointRectangle);
  Click(12, 9, 2, 3);
  EXPECT_EQ(Items(), (std::vector<Item>{{20, 30, 120, 30, 1},
                                        {120, 30, 120, 90, 1},
                                        {20, 90, 120, 90, 1},
                                        {20, 30, 20, 90, 1}}));

  // The radius is what the canvas kept (the larger distance), not the straight one.
  Tool(kDetailCircle, common::kCircle);
  P.ClickX(2) = 4;
  Click(10, 10, 13, 14);
  EXPECT_EQ(Items().back(), (Item{100, 100, 40, 0, 7284}));
  EXPECT_EQ(P.ClickX(2), 0);
}

TEST_F(DetailCommandTest, DraftMarksAreDrawnDottedAndNeverStored) {
  platform::PixelSurface& s = P.FormSakuz().Surface();
  // The pixels in the draft colour, as distances from (10, 10) in canvas units.
  const auto draftDistances = [&] {
    std::vector<double> out;
    const QImage& im = s.Image();
    const QRgb draft = static_cast<QRgb>(platform::QBColor(6));
    for (int y = 0; y < im.height(); ++y) {
      for (int x = 0; x < im.width(); ++x) {
        const QRgb c = im.pixel(x, y) & 0xFFFFFF;
        // QBColor is 0x00BBGGRR; the image holds 0xRRGGBB.
        if (c != static_cast<QRgb>(qRed(draft) | qGreen(draft) << 8 | qBlue(draft) << 16)) continue;
        const double ux = s.ScaleLeft() + (x + 0.5) * s.ScaleWidth() / im.width();
        const double uy = s.ScaleTop() + (y + 0.5) * s.ScaleHeight() / im.height();
        out.push_back(std::hypot(ux - 10, uy - 10));
      }
    }
    return out;
  };
  // A close view of the clicks, so that a unit is many pixels.
  s.Scale(0, 0, 40, 28);
  Tool(kDetailDraftCircle, common::kCircle);
  P.ClickX(2) = 4;
  Click(10, 10, 13, 14);
  EXPECT_EQ(P.EntityCount2D(1), 1);
  EXPECT_EQ(s.DrawStyle(), platform::vbSolid);
  // Radius 5, the straight distance of the clicks, not the rubber band's 4.
  const std::vector<double> d = draftDistances();
  ASSERT_FALSE(d.empty());
  for (double r : d) EXPECT_NEAR(r, 5, 0.2);

  Tool(kDetailDraftRectangle, common::kTwoPointRectangle);
  Click(1, 1, 5, 5);
  Tool(kDetailDraftLine, common::kTwoPointLine);
  Click(1, 1, 5, 5);
  EXPECT_EQ(P.EntityCount2D(1), 1);
  // A redraw takes them away.
  DetailRedraw(P);
  EXPECT_TRUE(draftDistances().empty());
}

TEST_F(DetailCommandTest, AFullFloorRefusesWithOneMessageAndKeepsWhatCameFirst) {
  // 4998 stored: the rectangle's top and right go in, one message, bottom and left dropped.
  Fill(1, 4998, {1, 1, 2, 2, 1});
  Tool(kDetailRectangle, common::kTwoPointRectangle);
  FullFloorAnswer();
  Click(12, 9, 2, 3);
  EXPECT_EQ(P.EntityCount2D(1), 5001);
  EXPECT_EQ(Items()[4998], (Item{20, 30, 120, 30, 1}));
  EXPECT_EQ(Items()[4999], (Item{120, 30, 120, 90, 1}));
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.beeps(), 1);

  // 4999 stored: one more line fits; 5000 stored: refused, the table as it was.
  P.CurrentFloor = 2;
  Fill(2, 4999, {1, 1, 2, 2, 1});
  Tool(kDetailSolidLine, common::kTwoPointLine);
  Click(1, 1, 2, 2);
  EXPECT_EQ(P.EntityCount2D(2), 5001);
  FullFloorAnswer();
  Click(3, 3, 4, 4);
  EXPECT_EQ(P.EntityCount2D(2), 5001);
  EXPECT_EQ(Items(2).back(), (Item{10, 10, 20, 20, 1}));
}

TEST_F(DetailCommandTest, EveryCommandSettlesTheViewSettingsAndTheModule) {
  struct Case {
    int16_t zoom, module;
    int16_t wantZoom, wantModule;
  };
  const Case cases[] = {{0, 1599, 10, 1820}, {3, 1600, 3, 1600}, {-2, 0, 10, 1820}};
  Tool(kDetailDraftLine, common::kTwoPointLine);
  for (const Case& c : cases) {
    P.ViewSettings(1, 1) = c.zoom;
    P.ViewSettings(1, 2) = c.module;
    Click(1, 1, 2, 2);
    EXPECT_EQ(P.ViewSettings(1, 1), c.wantZoom);
    EXPECT_EQ(P.ViewSettings(1, 2), c.wantModule);
    EXPECT_EQ(P.ModuleMm, c.wantModule);
    EXPECT_EQ(M().Label2[1]->text(), QString::number(c.wantModule));
  }
}

TEST_F(DetailCommandTest, ArcsThroughThreePoints) {
  // Points in tenths: the start, the end, the middle point (the cursor at the third click).
  const auto arc = [&](int x1, int y1, int x2, int y2, int x3, int y3) {
    Tool(kDetailArc, common::kThreePoints);
    P.ClickX(1) = x1 / 10.0f;
    P.ClickY(1) = y1 / 10.0f;
    P.ClickX(2) = x2 / 10.0f;
    P.ClickY(2) = y2 / 10.0f;
    P.CursorX = x3 / 10.0f;
    P.CursorY = y3 / 10.0f;
    const int before = P.EntityCount2D(1);
    DetailCommand(P);
    return P.EntityCount2D(1) > before ? Items().back() : Item{};
  };
  // The upper half circle, ending at 3.140; the lower one from 3.142 to 0.
  EXPECT_EQ(arc(4000, 5000, 6000, 5000, 5000, 4000), (Item{5000, 5000, 1000, 0, 4145}));
  EXPECT_EQ(arc(4000, 5000, 6000, 5000, 5000, 6000), (Item{5000, 5000, 1000, 3142, 1005}));
  // The ends clicked the other way round give the same item.
  EXPECT_EQ(arc(6000, 5000, 4000, 5000, 5000, 4000), (Item{5000, 5000, 1000, 0, 4145}));
  // The middle point's direction in whole degrees moves the centre.
  const Item whole = arc(4060, 4658, 5940, 4658, 4913, 5996);
  EXPECT_EQ(whole[0], 5000);
  EXPECT_EQ(whole[1], 4994);
  EXPECT_EQ(whole[2], 998);
  // Refused with one beep each: collinear points, a foot beyond the end, a middle point level
  // with the start on its left.
  const int beeps = ui.beeps();
  const int count = P.EntityCount2D(1);
  EXPECT_EQ(arc(4000, 5000, 6000, 5000, 5000, 5000), Item{});
  EXPECT_EQ(arc(4000, 5000, 6000, 5000, 7000, 4000), Item{});
  EXPECT_EQ(arc(4000, 5000, 6000, 5000, 3000, 5000), Item{});
  EXPECT_EQ(ui.beeps() - beeps, 3);
  EXPECT_EQ(P.EntityCount2D(1), count);
}

TEST_F(DetailCommandTest, HatchingFillsTheRectangleAtTheBoxsSpacing) {
  QLineEdit* box = P.FormHSsk().Text1;
  const auto hatch = [&](int16_t tool, const char* mm, float x1, float y1, float x2, float y2) {
    P.EntityCount2D(1) = 1;
    box->setText(QString::fromLatin1(mm));
    Tool(tool, common::kTwoPointRectangle);
    Click(x1, y1, x2, y2);
    return Items();
  };
  // Module 1820, 100 mm: s = 53; (0, 0)-(96, 96) units: 17 lines at 53 .. 901.
  std::vector<Item> rows = hatch(kDetailHatchHorizontal, "100", 96, 96, 0, 0);
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows.front(), (Item{0, 53, 960, 53, 1}));
  EXPECT_EQ(rows.back(), (Item{0, 901, 960, 901, 1}));
  rows = hatch(kDetailHatchVertical, "100", 0, 96, 96, 0);
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows.back(), (Item{901, 0, 901, 960, 1}));
  // The Part's diagonals on (0, 0)-(200, 100) tenths with s = 50 (94.79 mm at 1820).
  P.ViewSettings(1, 2) = 1920;  // 100 mm -> s = 50
  rows = hatch(kDetailHatchRising, "100", 0, 0, 20, 10);
  EXPECT_EQ(rows, (std::vector<Item>{{0, 50, 50, 0, 1},
                                     {0, 100, 100, 0, 1},
                                     {50, 100, 150, 0, 1},
                                     {100, 100, 200, 0, 1},
                                     {150, 100, 200, 50, 1}}));
  rows = hatch(kDetailHatchFalling, "100", 20, 10, 0, 0);
  EXPECT_EQ(rows, (std::vector<Item>{{0, 50, 50, 100, 1},
                                     {0, 0, 100, 100, 1},
                                     {50, 0, 150, 100, 1},
                                     {100, 0, 200, 100, 1},
                                     {150, 0, 200, 50, 1}}));
  // A box the focus never left: "" reads as the field's 50 mm, never as a spacing of 0.
  P.ViewSettings(1, 2) = 1820;
  rows = hatch(kDetailHatchHorizontal, "", 0, 0, 96, 96);
  EXPECT_EQ(rows.front(), (Item{0, 26, 960, 26, 1}));
}

TEST_F(DetailCommandTest, TextsAndDimensions) {
  const auto typeText = [&](const QString& typed) {
    ui.Modal<FormMojin>([typed](FormMojin& f) {
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  };
  const auto typeFigure = [&](const QString& typed, QString* shown = nullptr) {
    ui.Modal<FormSojin>([typed, shown](FormSojin& f) {
      if (shown) *shown = f.Text1->text();
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  };
  const auto xs = [&](size_t from) {
    std::vector<int16_t> out;
    for (size_t i = from; i < Items().size(); ++i) out.push_back(Items()[i][0]);
    return out;
  };
  Tool(kDetailText, common::kSingleClick);
  typeText(QStringLiteral("ＡＢ　Ｃ"));
  P.CursorX = 10;
  P.CursorY = 20;
  DetailCommand(P);
  EXPECT_EQ(xs(0), (std::vector<int16_t>{100, 250, 400}));
  EXPECT_EQ(Items()[0][1], 200);
  EXPECT_EQ(Items()[0][4], 11);
  EXPECT_EQ(Items()[0][3], static_cast<int16_t>(0x8260));  // Ａ
  typeText(QStringLiteral("ab c"));
  DetailCommand(P);
  EXPECT_EQ(xs(3), (std::vector<int16_t>{100, 175, 250}));

  // The Part's horizontal dimension: dots, line, extension lines, the figure at the middle.
  P.EntityCount2D(1) = 1;
  Tool(kDetailDimensionLine, common::kThreePoints);
  QString shown;
  typeFigure(QStringLiteral("189"), &shown);
  P.ClickX(2) = 12;
  P.ClickY(2) = 10;
  P.ClickX(1) = 2;
  P.ClickY(1) = 10;
  P.CursorX = 7;
  P.CursorY = 4;
  DetailCommand(P);
  EXPECT_EQ(shown, QStringLiteral("189"));
  EXPECT_EQ(Items(), (std::vector<Item>{{20, 100, 10, 0, 7284},
                                        {120, 100, 10, 0, 7284},
                                        {20, 100, 120, 100, 1},
                                        {20, 40, 20, 100, 1},
                                        {120, 40, 120, 100, 1},
                                        {70, 100, 29, 18, 12}}));
  // Cancelled: the dots and lines stay, no figure. A vertical one clicked upward.
  P.EntityCount2D(1) = 1;
  typeFigure(QString());
  P.ClickX(1) = 5;
  P.ClickY(1) = 30;
  P.ClickX(2) = 5;
  P.ClickY(2) = 10;
  P.CursorX = 9;
  DetailCommand(P);
  EXPECT_EQ(Items(), (std::vector<Item>{{50, 100, 10, 0, 7284},
                                        {50, 300, 10, 0, 7284},
                                        {50, 100, 50, 300, 1},
                                        {50, 100, 90, 100, 1},
                                        {50, 300, 90, 300, 1}}));
  // Oblique: nothing, no message.
  P.EntityCount2D(1) = 1;
  P.ClickX(2) = 9;
  DetailCommand(P);
  EXPECT_EQ(P.EntityCount2D(1), 1);

  // Dimension text: 45 degrees reads as vertical; 12345 and 7 packed.
  Tool(kDetailDimensionText, common::kTwoPointLine);
  typeFigure(QStringLiteral("12345"));
  Click(10, 10, 13, 7);
  EXPECT_EQ(Items().back(), (Item{100, 100, 15, 1234, 12}));
  typeFigure(QStringLiteral("7"));
  Click(10, 10, 20, 10);
  EXPECT_EQ(Items().back(), (Item{100, 100, 27, 0, 12}));
}

TEST_F(DetailCommandTest, APointBeyondSixteenBitsIsReportedAndNothingStored) {
  Tool(kDetailSolidLine, common::kTwoPointLine);
  ui.Answer(MsgResult::OK);  // overflow
  Click(1, 1, 4000, 2);
  EXPECT_EQ(P.EntityCount2D(1), 1);
  EXPECT_EQ(ui.boxes().size(), 1u);
}

}  // namespace
}  // namespace plan::detail_test
