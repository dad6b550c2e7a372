// The column plan's symbols and species view on a recording canvas: what each code draws,
// where, in which colour and order, and that the drawers leave ClickStep alone.

#include "frame/framing/column_symbols.h"
#include "tests/frame/shell/underlay_fixture.h"

namespace {

using V = std::vector<std::string>;

class ColumnSymbols : public frame_test::UnderlayTest {
 protected:
  ColumnSymbols() { ShapeColumnPlan(); }
  // One row on floor 1, drawn alone with the drawer given.
  V DrawOne(int x, int y, int code, int species, int size,
            void (*draw)(frame::FrameProgram&, platform::Surface&)) {
    P.ColumnCount(1, 1, 1) = 1;
    AddColumn(1, x, y, code);
    P.ColumnElements(1, 4, 1) = static_cast<int16_t>(species);
    P.ColumnElements(1, 5, 1) = static_cast<int16_t>(size);
    P.CurrentFloor = 1;
    P.ClickStep = 1;
    canvas.ClearCalls();
    draw(P, canvas);
    EXPECT_EQ(P.ClickStep, 1);
    return Drawn();
  }
  static V Join(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

// The cell and letter N of a column at (123.5, 100).
const V kCellN = {"BoxFilled 117.5 92 129.5 106 c11", "Box 117.5 92 129.5 106 c0",
                  "Line 120.5 104 120.5 94 c0", "Line 120.5 94 127.167 104 c0",
                  "Line 127.167 104 127.167 94 c0"};

TEST_F(ColumnSymbols, SymbolsByCode) {
  const V circle = {"Circle 123.5 100 12 c0"};
  const V square = {"Box 111.5 88 135.5 112 c2"};
  const V halfLying = {"BoxFilled 117.5 97 129.5 103 c13", "Box 117.5 97 129.5 103 c0"};
  const V halfStanding = {"BoxFilled 120.5 94 126.5 106 c13", "Box 120.5 94 126.5 106 c0"};
  struct Case {
    int code;
    V drawn;
  };
  const Case cases[] = {
      {1, kCellN},
      {101, Join(circle, kCellN)},
      {201, Join(square, kCellN)},
      {113, Join(circle, kCellN)},  // only exactly 13 is text
      {12, kCellN},
      {99, kCellN},
      {7, halfLying},
      {207, Join(square, halfLying)},
      {108, Join(circle, halfStanding)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrawOne(1235, 1000, c.code, 3, 2, frame::DrawColumnElement), c.drawn) << c.code;
}

TEST_F(ColumnSymbols, LettersSitInTheCell) {
  // Every letter stays within Px - 3 .. Px + 3.67 and Py - 6 .. Py + 4, drawn in black.
  for (int kind = 1; kind <= 11; ++kind) {
    if (kind == 7 || kind == 8) continue;
    DrawOne(1000, 1000, kind, 0, 1, frame::DrawColumnElement);
    const auto lines = canvas.Calls("Line");
    ASSERT_FALSE(lines.empty()) << kind;
    for (const auto& l : lines) {
      for (int k : {0, 2}) EXPECT_TRUE(l.args[k] >= 97 - 1e-9 && l.args[k] <= 103.67) << kind;
      for (int k : {1, 3}) EXPECT_TRUE(l.args[k] >= 94 - 1e-9 && l.args[k] <= 104 + 1e-9) << kind;
    }
  }
  EXPECT_EQ(frame::ColumnLetters(1).size(), 1u);
  EXPECT_EQ(frame::ColumnLetters(3).size(), 2u);  // "1" has its foot as a second stroke
  EXPECT_TRUE(frame::ColumnLetters(7).empty());
}

TEST_F(ColumnSymbols, TextCharacterKeepsTheStoredPoint) {
  P.PlanZoom = 0;  // the cell alone, no glyph
  const V drawn = DrawOne(1235, 1000, 13, 0, 65, frame::DrawColumnElement);
  EXPECT_EQ(drawn, V({"Box 124 86 130 100 c5"}));
  EXPECT_EQ(P.ColumnElements(1, 1, 1), 1235);
  EXPECT_EQ(P.ColumnElements(1, 2, 1), 1000);
}

TEST_F(ColumnSymbols, SpeciesMarks) {
  const int32_t species4 = platform::RGB(7, 171, 184);
  const int32_t species7 = platform::RGB(228, 170, 16);
  V drawn = DrawOne(1000, 1000, 104, 4, 3, frame::DrawColumnSpeciesMark);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0], "Circle 100 100 12 c0");
  EXPECT_EQ(canvas.Calls()[1].name, "BoxFilled");
  EXPECT_EQ(canvas.Calls()[1].args, std::vector<double>({94, 94, 106, 106, double(species4)}));
  EXPECT_EQ(drawn[2], "Box 94 94 106 106 c0");
  EXPECT_EQ(drawn[3], "Box 90 90 109 109 c11");  // size 3 framed in QB 11

  drawn = DrawOne(1000, 1000, 207, 7, 5, frame::DrawColumnSpeciesMark);
  ASSERT_EQ(drawn.size(), 3u);  // no size frame round a half column
  EXPECT_EQ(drawn[0], "Box 88 88 112 112 c2");
  EXPECT_EQ(canvas.Calls()[1].args, std::vector<double>({94, 97, 106, 103, double(species7)}));

  for (int species : {0, 11}) {
    drawn = DrawOne(1000, 1000, 1, species, 1, frame::DrawColumnSpeciesMark);
    EXPECT_EQ(drawn, V({"BoxFilled 94 94 106 106 c15", "Box 94 94 106 106 c0",
                        "Box 90 90 109 109 c15"}))
        << species;
  }
}

TEST_F(ColumnSymbols, ViewsOfAFloor) {
  P.CurrentFloor = 1;
  AddColumn(1, 1000, 1000, 1);
  AddColumn(1, 2000, 1000, 0);    // deleted
  AddColumn(1, 3000, 1000, 9);    // alcove post: no species
  AddColumn(1, 4000, 1000, 13);   // text
  AddColumn(1, 5000, 1000, 108);
  AddColumn(2, 1000, 2000, 1);    // another floor
  P.ClickStep = 4;
  struct Case {
    int16_t tool, kept;
    size_t cells;  // filled boxes drawn
  };
  const Case cases[] = {{0, 0, 3}, {21, 0, 2}, {36, 0, 2}, {88, 25, 2}, {88, 0, 3}, {37, 0, 3}};
  for (const Case& c : cases) {
    P.CurrentTool = c.tool;
    P.SavedToolState(1) = c.kept;
    canvas.ClearCalls();
    frame::ColumnRedraw(P, canvas);
    EXPECT_EQ(canvas.Calls("BoxFilled").size(), c.cells) << c.tool << " " << c.kept;
    EXPECT_EQ(P.ClickStep, 4);
  }
}

// A count past the table's end stops the loop with a run-time error; ClickStep comes back as
// on a normal end.
TEST_F(ColumnSymbols, ARedrawLeftByAnErrorGivesClickStepBack) {
  AddColumn(1, 1000, 1000, 1);
  P.ColumnCount(1, 1, 1) = 25;  // the table holds 20 rows
  for (int16_t tool : {0, 21}) {
    P.CurrentTool = tool;
    P.ClickStep = 1;
    EXPECT_ANY_THROW(frame::ColumnRedraw(P, canvas)) << tool;
    EXPECT_EQ(P.ClickStep, 1) << tool;
  }
}

}  // namespace
