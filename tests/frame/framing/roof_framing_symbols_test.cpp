// The roof-framing plan's member symbols and floor redraw on a recording canvas: what each
// member draws, where, in which colour and order; the columns under the members; ClickStep
// given back however the redraw ends.

#include <optional>

#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/structural_primitives.h"
#include "tests/frame/shell/underlay_fixture.h"

namespace {

using V = std::vector<std::string>;
using Fields = std::array<int, 7>;

struct Figure {
  int16_t x, y, code, high;
};

class RoofFramingSymbols : public frame_test::UnderlayTest {
 protected:
  RoofFramingSymbols() {
    ShapeColumnPlan();
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, 3000);
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
  }
  void AddMember(int floor, const Fields& m) {
    const int i = P.RoofFramingCount(floor)++;
    for (int k = 0; k < 7; ++k) P.RoofFramingMembers(floor, k + 1, i) = static_cast<int16_t>(m[k]);
  }
  V DrawOne(const Fields& m) {
    P.RoofFramingCount(1) = 1;
    AddMember(1, m);
    P.CurrentFloor = 1;
    P.ClickStep = 1;
    canvas.ClearCalls();
    frame::DrawRoofFramingElement(P, canvas);
    EXPECT_EQ(P.ClickStep, 1);
    return Drawn();
  }
  // What DrawDimensionFigure draws for the figure, appended to `lines`.
  static V WithFigure(V lines, const Figure& f) {
    platform::RecordingSurface r;
    frame::DrawDimensionFigure(r, f.x, f.y, f.code, f.high);
    for (const platform::SurfaceCall& c : r.Calls()) lines.push_back(Describe(c));
    return lines;
  }
};

const V kHorizontalTicks = {"Line 100 190 100 210 c9", "Line 300 190 300 210 c9"};

V Join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Girders: band and ticks by orientation, the depth figure's value, point and orientation.
TEST_F(RoofFramingSymbols, Girders) {
  struct Case {
    const char* what;
    Fields m;
    V lines;
    std::optional<Figure> figure;
  };
  const V vertical = {"Line 98 100 102 100 c9", "Line 102 100 102 300 c9", "Line 102 300 98 300 c9",
                      "Line 98 300 98 100 c9", "Line 90 100 110 100 c9", "Line 90 300 110 300 c9"};
  const Case cases[] = {
      {"horizontal, no depth", {1000, 2000, 3000, 2000, 1, 0, 0},
       Join({"Box 100 198 300 202 c2"}, kHorizontalTicks), std::nullopt},
      {"horizontal, code 8", {1000, 2000, 3000, 2000, 1, 8, 0},
       Join({"Box 100 198 300 202 c9"}, kHorizontalTicks), Figure{2000, 2000, 20, 30}},
      {"horizontal, code 10 is 360", {1000, 2000, 3000, 2000, 1, 10, 0},
       Join({"Box 100 198 300 202 c9"}, kHorizontalTicks), Figure{2000, 2000, 20, 36}},
      {"vertical, 455 mm", {1000, 1000, 1000, 3000, 1, 455, 0}, vertical, Figure{1000, 2000, 15, 45}},
      {"coincident points", {1000, 1000, 1000, 1000, 1, 0, 0},
       {"Box 100 98 100 102 c2", "Line 100 90 100 110 c9", "Line 100 90 100 110 c9"}, std::nullopt},
      // r = 4.85: A1x = [995.15] = 995 before k = -4 is applied, so A1y = 1020 (not 1019).
      {"oblique", {1000, 1000, 2000, 1250, 1, 0, 0},
       {"Line 99.5 102 100.5 98 c2", "Line 100.5 98 200.5 123 c2", "Line 200.5 123 199.5 127 c2",
        "Line 199.5 127 99.5 102 c2", "Line 97.6 109.6 102.4 90.4 c9",
        "Line 197.6 134.6 202.4 115.4 c9"},
       std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrawOne(c.m), c.figure ? WithFigure(c.lines, *c.figure) : c.lines) << c.what;
}

// The log beam's apex by orientation and end flag (field 7 \ 10000 = 1 only for 10000); a depth
// changes only the colour.
TEST_F(RoofFramingSymbols, LogBeams) {
  struct Case {
    Fields m;
    V lines;
  };
  const V nearP1 = {"Line 100 200 300 200 c2", "Line 100 200 130 215 c2", "Line 300 200 130 215 c2"};
  const V nearP2 = {"Line 100 200 300 200 c2", "Line 100 200 270 215 c2", "Line 300 200 270 215 c2"};
  const Case cases[] = {
      {{1000, 2000, 3000, 2000, 2, 0, 0}, nearP1},
      {{1000, 2000, 3000, 2000, 2, 0, 9999}, nearP1},
      {{1000, 2000, 3000, 2000, 2, 0, 10000}, nearP2},
      {{1000, 2000, 3000, 2000, 2, 0, 20000}, nearP1},
      {{1000, 2000, 3000, 2000, 2, 0, -10000}, nearP1},
      {{1000, 1000, 1000, 3000, 2, 0, 0},
       {"Line 100 100 100 300 c2", "Line 100 100 115 130 c2", "Line 100 300 115 130 c2"}},
      {{1000, 1000, 1000, 3000, 2, 0, 10000},
       {"Line 100 100 100 300 c2", "Line 100 100 85 270 c2", "Line 100 300 85 270 c2"}},
      {{1000, 2000, 3000, 2000, 2, 8, 0},
       {"Line 100 200 300 200 c3", "Line 100 200 130 215 c3", "Line 300 200 130 215 c3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawOne(c.m), c.lines) << c.m[6] << " " << c.m[3];
}

// The supporting beam's offset chain and its figure 11 units down or 13 units right.
TEST_F(RoofFramingSymbols, SupportingBeams) {
  EXPECT_EQ(DrawOne({1000, 2000, 3000, 2000, 6, 0, 0}),
            (V{"Line 100 200 300 200 c10", "Line 100 200 115 205 c10", "Line 115 205 285 205 c10",
               "Line 285 205 300 200 c10"}));
  EXPECT_EQ(DrawOne({1000, 2000, 3000, 2000, 6, 3, 0}),
            WithFigure({"Line 100 200 300 200 c3", "Line 100 200 115 205 c3",
                        "Line 115 205 285 205 c3", "Line 285 205 300 200 c3"},
                       {2000, 2110, 20, 15}));
  EXPECT_EQ(DrawOne({1000, 1000, 1000, 3000, 6, 1, 0}),
            WithFigure({"Line 100 100 100 300 c3", "Line 100 100 105 115 c3",
                        "Line 105 115 105 285 c3", "Line 105 285 100 300 c3"},
                       {1130, 2000, 15, 10}));
}

// The plain kinds, figures and text as stored; the kinds no symbol belongs to draw nothing.
TEST_F(RoofFramingSymbols, OtherKinds) {
  struct Case {
    int kind;
    V lines;
  };
  const Case cases[] = {
      {3, {"Line 100 200 300 250 c14"}},   {4, {"Line 100 200 300 250 c12"}},
      {5, {"Line 100 200 300 250 c13"}},   {8, {"Circle 100 200 5 c13"}},
      {9, {"Line 100 200 300 250 c3"}},    {10, {"Line:2 100 200 300 250 c3"}},
      {11, {"Line:3 100 200 300 250 c3"}}, {15, {"Line 100 200 300 250 c0"}},
      {16, {"Line 100 200 300 250 c2"}},   {17, {"Line 100 200 300 250 c6"}},
      {0, {}}, {7, {}}, {14, {}}, {-1, {}}, {18, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawOne({1000, 2000, 3000, 2500, c.kind, 0, 0}), c.lines) << c.kind;

  EXPECT_EQ(DrawOne({1235, 2000, 24, 45, 12, 0, 0}), WithFigure({}, {1235, 2000, 24, 45}));
  platform::RecordingSurface text;
  frame::DrawTextCharacter(text, P.PlanZoom, 1235, 2000, 0, 0x41);
  V expected;
  for (const platform::SurfaceCall& c : text.Calls()) expected.push_back(Describe(c));
  EXPECT_EQ(DrawOne({1235, 2000, 999, 0x41, 13, 0, 0}), expected);
}

// The title, the columns by code as supports, then the members; deleted members left out.
TEST_F(RoofFramingSymbols, RedrawOfAFloor) {
  AddColumn(2, 1235, 1000, 102);
  AddColumn(2, 2000, 1245, 208);
  AddColumn(2, 3000, 1000, 7);
  AddColumn(2, 4000, 1000, 0);
  AddMember(2, {1000, 2000, 3000, 2000, 0, 0, 0});
  AddMember(2, {1000, 2000, 3000, 2500, 9, 0, 0});
  P.CurrentFloor = 2;
  P.ClickStep = 5;
  frame::RoofFramingRedraw(P, canvas);
  EXPECT_EQ(P.ClickStep, 5);
  // 123.5 rounds to 124 (half to even), 124.5 to 124.
  EXPECT_EQ(Drawn(), (V{"Circle 124 100 12 c0", "BoxFilled 122 98 126 102 c14", "Box 122 98 126 102 c0",
                        "Line 122 98 126 102 c0", "Line 126 98 122 102 c0",
                        "Circle 200 124 12 c2", "BoxFilled 199 122 201 126 c14",
                        "Box 199 122 201 126 c0", "Line 199 122 201 126 c0",
                        "Line 201 122 199 126 c0",
                        "BoxFilled 298 99 302 101 c14", "Box 298 99 302 101 c0",
                        "Line 298 99 302 101 c0", "Line 302 99 298 101 c0",
                        "Line 100 200 300 250 c3"}));
}

// A member whose depth field is negative is reported and skipped; a count past the table's end
// ends the redraw with a report. Either way ClickStep comes back as on a normal end.
TEST_F(RoofFramingSymbols, ARedrawLeftByAnErrorGivesClickStepBack) {
  AddMember(1, {1000, 2000, 3000, 2000, 1, -1, 0});
  AddMember(1, {1000, 2000, 3000, 2500, 9, 0, 0});
  P.CurrentFloor = 1;
  P.ClickStep = 1;
  ui.Answer(platform::MsgResult::OK);
  frame::RoofFramingRedraw(P, canvas);
  EXPECT_EQ(P.ClickStep, 1);
  EXPECT_EQ(canvas.Calls("Line").back().args[3], 250);  // the next member was drawn

  P.RoofFramingCount(1) = 3002;
  P.RoofFramingMembers(1, 5, 3000) = 9;
  ui.Answer(platform::MsgResult::OK);
  ui.Answer(platform::MsgResult::OK);
  frame::RoofFramingRedraw(P, canvas);
  EXPECT_EQ(P.ClickStep, 1);
  EXPECT_EQ(ui.boxes().size(), 3u);
}

}  // namespace
