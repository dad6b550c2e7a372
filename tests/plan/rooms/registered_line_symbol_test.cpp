// Registered line symbols placed in the plan: the box the preparation leaves for the cursor,
// the parts stored at the click, scaled and turned, with their heights and the symbol number.
#include <QDir>

#include "common/files/symbol_library.h"
#include "common/files/symbol_library_writer.h"
#include "plan/library/form_mu_ki.h"
#include "plan/rooms/symbol_command.h"
#include "tests/plan/rooms/symbol_fixture.h"

using namespace plan;
using platform::MsgResult;
using symbol_test::SymbolModeTest;

namespace {

using Row = std::array<int16_t, 8>;
const QString kQuestion = QStringLiteral("表示した登録記号を入れますか？");

class RegisteredLineSymbol : public SymbolModeTest {
 protected:
  void SetUp() override {
    SymbolModeTest::SetUp();
    // A desk: frame 1000 x 500 library units, its top a box 80 above and 70 below, a chair as
    // a circle. A bed drawn from its lower right corner with a pillow line. An arc alone.
    common::WriteLibraryFile(
        P.ProgramFolder + common::kLineSymbolLibraryFile,
        common::LineSymbolLibraryRecords(
            {{5, QStringLiteral("机"),
              {{0, 0, 0, 1000, 500, 0, common::kSymbolBox},
               {0, 0, 80, 1000, 300, 70, common::kSymbolBox},
               {500, 420, 40, 0, 7284, 0, common::kSymbolCircle}}},
             {3, QStringLiteral("ベッド"),
              {{0, 0, 0, 1000, 2000, 0, common::kSymbolBox},
               {1000, 2000, 45, 0, 0, 20, common::kSymbolBox},
               {0, 300, 50, 1000, 300, 45, common::kSymbolLine}}},
             {8, QStringLiteral("弧"),
              {{0, 0, 0, 1000, 1000, 0, common::kSymbolBox},
               {500, 500, 300, 0, 2575, 0, common::kSymbolArc}}},
             {9, QStringLiteral("枠"), {{0, 0, 0, 1000, 1000, 0, common::kSymbolBox}}}}));
  }
  // The symbol chosen on the palette, then the option as the picker's closing selects it.
  void Choose(const QString& label, int angle) {
    Palette().Label3->setText(label);
    Palette().Label4->setText(QString::number(angle));
    Palette().Option1[8]->setChecked(true);
    ASSERT_EQ(P.CurrentTool, kPlaceLineSymbol);
  }
  std::array<float, 4> Box() { return {P.ClickX(1), P.ClickX(2), P.ClickY(1), P.ClickY(2)}; }
  Row Full(int i) {
    Row r{};
    for (int f = 0; f < 8; ++f) r[f] = P.PlanLines(f + 1, 1, i);
    return r;
  }
  // Places at (x, y) with the answer; returns the rows it stored.
  std::vector<Row> PlaceAt(float x, float y, MsgResult answer = MsgResult::Yes) {
    const int from = Count() + 1;
    ui.Answer(answer, kQuestion, QStringLiteral("確認"));
    Click(x, y);
    std::vector<Row> rows;
    for (int i = from; i <= Count(); ++i) rows.push_back(Full(i));
    return rows;
  }
};

TEST_F(RegisteredLineSymbol, PreparationLeavesTheTurnedBoxAroundTheCursor) {
  // At 1820 mm the desk's 1000 x 500 becomes 1054 x 528 stored units: 105 x 53 on the canvas.
  struct Case {
    int angle;
    std::array<float, 4> box;  // ClickX(1), ClickX(2), ClickY(1), ClickY(2)
  };
  const Case cases[] = {{0, {0, 105, 53, 0}},
                        {90, {53, 0, 105, 0}},
                        {180, {105, 0, 0, 53}},
                        {270, {0, 53, 0, 105}},
                        {400, {0, 105, 53, 0}}};  // out of range counts as 0
  for (const Case& c : cases) {
    Palette().Option1[0]->setChecked(true);
    Choose(QStringLiteral("05机      "), c.angle);
    EXPECT_EQ(Box(), c.box) << c.angle;
    EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  }
  // No symbol, or a number outside 1-60: a box of no size, nothing placed.
  for (const char* label : {"", "61机", "00"}) {
    Palette().Option1[0]->setChecked(true);
    // Without a symbol the picker opens first; it is cancelled.
    if (*label == 0) ui.Modal<FormMuKi>([](FormMuKi& f) { f.Command2_Click(); });
    Choose(QString::fromUtf8(label), 0);
    EXPECT_EQ(Box(), (std::array<float, 4>{0, 0, 0, 0})) << label;
  }
  Click(100, 100);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(ui.boxes().empty());
}

// The line tool's click pattern is still set when the option is chosen, with its first click
// next to the cursor: the preparation must not take that for a too-short pair of clicks.
TEST_F(RegisteredLineSymbol, PreparationIgnoresTheClicksOfTheToolBefore) {
  UseTool(0);
  P.ClickX(1) = 300;
  P.ClickY(1) = 200;
  P.CursorX = 300.5f;
  P.CursorY = 200;
  Choose(QStringLiteral("05机      "), 0);
  EXPECT_EQ(Box(), (std::array<float, 4>{0, 105, 53, 0}));
}

TEST_F(RegisteredLineSymbol, PlacesEveryPartScaledWithTheNumberOnTheFirst) {
  Choose(QStringLiteral("05机      "), 0);
  // The cursor is the desk's lower left corner: its upper left lies 53 units higher.
  const std::vector<Row> rows = PlaceAt(200, 300);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Row{2000, 2470, 3054, 2787, 14, 80, 70, 5}));
  EXPECT_EQ(rows[1], (Row{2527, 2913, 42, 0, 7284, 0, 0, 0}));
  EXPECT_EQ(ui.boxes()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(ui.boxes()[0].defaultButton, 1);
  EXPECT_EQ(ui.boxes()[0].icon, platform::MsgIcon::None);
  EXPECT_EQ(ui.beeps(), 0);
  // A second click places a second group; No stores nothing and keeps the tool.
  const std::vector<Row> again = PlaceAt(400, 300);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0][7], 5);
  EXPECT_EQ(again[0][0], 4000);
  EXPECT_TRUE(PlaceAt(600, 300, MsgResult::No).empty());
  EXPECT_EQ(P.CurrentTool, kPlaceLineSymbol);
  // A symbol of its frame alone asks and stores nothing.
  Choose(QStringLiteral("09枠"), 0);
  EXPECT_TRUE(PlaceAt(600, 300).empty());
}

TEST_F(RegisteredLineSymbol, BoxesKeepTheirHeightsAtEveryRotation) {
  struct Case {
    int angle;
    Row box;
    std::array<int16_t, 2> pillow;  // a line's heights travel with its ends
  };
  // The bed: 1054 x 2110 stored units (105 x 211); placed with its turned box's upper left
  // corner at (100, 100) on the canvas.
  const Case cases[] = {
      {0, {1000, 1000, 2054, 3110, 14, 45, 20, 3}, {50, 45}},
      {90, {1000, 1000, 3110, 2054, 14, 45, 20, 3}, {45, 50}},
      {180, {1000, 1000, 2054, 3110, 14, 45, 20, 3}, {45, 50}},
      {270, {1000, 1000, 3110, 2054, 14, 45, 20, 3}, {50, 45}},
  };
  for (const Case& c : cases) {
    Palette().Option1[0]->setChecked(true);
    Choose(QStringLiteral("03ベッド  "), c.angle);
    const std::array<float, 4> b = Box();
    // The cursor where the box's corner is shown: left/up by (1), right/down by (2).
    const std::vector<Row> rows = PlaceAt(100 + b[0], 100 + b[2]);
    ASSERT_EQ(rows.size(), 2u) << c.angle;
    EXPECT_EQ(rows[0], c.box) << c.angle;
    EXPECT_EQ(rows[1][4], 13);
    EXPECT_EQ((std::array<int16_t, 2>{rows[1][5], rows[1][6]}), c.pillow) << c.angle;
    EXPECT_EQ(rows[1][7], 0);
  }
}

TEST_F(RegisteredLineSymbol, ArcsTurnTheirAnglesAndCirclesKeepTheirCode) {
  struct Case {
    int angle;
    int16_t start, code;
  };
  const Case cases[] = {{0, 0, 2575}, {90, 1571, 4145}, {180, 3142, 5715}, {270, 4712, 7285}};
  for (const Case& c : cases) {
    Palette().Option1[0]->setChecked(true);
    Choose(QStringLiteral("08弧"), c.angle);
    const std::vector<Row> rows = PlaceAt(300, 300);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][3], c.start) << c.angle;
    EXPECT_EQ(rows[0][4], c.code) << c.angle;
    Palette().Option1[0]->setChecked(true);
    Choose(QStringLiteral("05机"), c.angle);
    const std::vector<Row> desk = PlaceAt(300, 300);
    ASSERT_EQ(desk.size(), 2u);
    EXPECT_EQ(desk[1][3], 0);
    EXPECT_EQ(desk[1][4], 7284) << c.angle;
  }
}

}  // namespace
