// What the sill plan and the foundation plan draw for each kind of element, at the edge cases
// worked out by hand from their figures, and how the redraws walk their tables.

#include "common/canvas/stored_item_drawers.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "tests/frame/shell/underlay_fixture.h"

namespace {

using V = std::vector<std::string>;

class PlanDrawing : public frame_test::UnderlayTest {
 protected:
  PlanDrawing() {
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
  }
  void AddSill(int x1, int y1, int x2, int y2, int kind, int f6 = 0) {
    const int i = P.SillCount++;
    const int f[] = {x1, y1, x2, y2, kind, f6};
    for (int k = 0; k < 6; ++k) P.SillElements(k + 1, i) = static_cast<int16_t>(f[k]);
  }
  void AddFoundation(int x1, int y1, int x2, int y2, int kind) {
    const int i = static_cast<int>(P.FoundationCount);
    P.FoundationCount += 1;
    const int f[] = {x1, y1, x2, y2, kind};
    for (int k = 0; k < 5; ++k) P.FoundationElements(k + 1, i) = static_cast<int16_t>(f[k]);
  }
  V DrawnAlone(void (*draw)(frame::FrameProgram&, platform::Surface&)) {
    canvas.ClearCalls();
    P.ClickStep = 1;
    draw(P, canvas);
    return Drawn();
  }
  // What the shared character drawer draws for one stored character.
  static V Text(int x, int y, int code, float zoom) {
    platform::RecordingSurface s;
    common::DrawTextCharacter(s, zoom, static_cast<int16_t>(x), static_cast<int16_t>(y), 0,
                              static_cast<int16_t>(code));
    V out;
    for (const auto& c : s.Calls()) out.push_back(Describe(c));
    return out;
  }
};

TEST_F(PlanDrawing, SillKinds) {
  struct Case {
    int x1, y1, x2, y2, kind, f6;
    V drawn;
  };
  const Case cases[] = {
      // The band two units beyond the axis; marks at both ends, 10 units each side.
      {100, 200, 500, 200, 1, 110,
       {"Box 8 18 52 22 c2", "Line 10 10 10 30 c0", "Line 50 10 50 30 c0"}},
      {100, 200, 500, 200, 1, 100, {"Box 8 18 52 22 c2", "Line 10 10 10 30 c0"}},
      {100, 200, 500, 200, 1, 1010, {"Box 8 18 52 22 c2", "Line 50 10 50 30 c0"}},
      {100, 200, 100, 600, 1, 110,
       {"Box 8 18 12 62 c2", "Line 0 20 20 20 c0", "Line 0 60 20 60 c0"}},
      // A 3-4-5 sill: six lines -2.1 .. 1.9 units off it, marks 20 units long square to it.
      {0, 0, 300, 400, 1, 110,
       {"Line 1.68 -1.26 31.68 38.74 c2", "Line 1.04 -0.78 31.04 39.22 c2",
        "Line 0.4 -0.3 30.4 39.7 c2", "Line -0.24 0.18 29.76 40.18 c2",
        "Line -0.88 0.66 29.12 40.66 c2", "Line -1.52 1.14 28.48 41.14 c2",
        "Line -8 6 8 -6 c0", "Line 22 46 38 34 c0"}},
      {100, 200, 500, 200, 2, 0, {"Line 10 20 50 20 c10"}},
      {100, 200, 500, 200, 3, 0, {"Line 10 20 50 20 c14"}},
      {100, 200, 500, 200, 4, 0, {"Line 10 20 50 20 c12"}},
      {100, 200, 500, 200, 5, 0, {"Line 10 20 50 20 c13"}},
      {100, 200, 500, 200, 6, 0, {"Line 10 20 50 20 c9"}},
      {100, 200, 500, 200, 9, 0, {"Line 10 20 50 20 c3"}},
      {100, 200, 500, 200, 10, 0, {"Line:2 10 20 50 20 c3"}},
      {100, 200, 500, 200, 11, 0, {"Line:3 10 20 50 20 c3"}},
      {100, 200, 500, 200, 16, 0, {"Line 10 20 50 20 c0"}},
      // No tool stores these.
      {100, 200, 500, 200, 7, 0, {}},
      {100, 200, 500, 200, 8, 0, {}},
      {100, 200, 500, 200, 14, 0, {}},
      {100, 200, 500, 200, 17, 0, {}},
  };
  for (const Case& c : cases) {
    P.SillCount = 1;
    AddSill(c.x1, c.y1, c.x2, c.y2, c.kind, c.f6);
    EXPECT_EQ(DrawnAlone(frame::DrawSillElement), c.drawn) << "kind " << c.kind << " f6 " << c.f6;
  }
  // A two-byte character is stored negative and handed on unchanged, at the plan's zoom.
  P.PlanZoom = 2;
  P.SillCount = 1;
  AddSill(300, 400, 0, -31328, 13);
  EXPECT_EQ(DrawnAlone(frame::DrawSillElement), Text(300, 400, -31328, 2));
  EXPECT_FALSE(Text(300, 400, -31328, 2).empty());
}

TEST_F(PlanDrawing, FoundationKinds) {
  struct Case {
    int x1, y1, x2, y2, kind;
    V drawn;
  };
  const Case cases[] = {
      {100, 200, 500, 200, 1, {"BoxFilled 8 18 52 22 c12"}},
      {100, 200, 500, 200, 2, {"BoxFilled 8 18 52 22 c13"}},
      {100, 200, 100, 600, 2, {"BoxFilled 8 18 12 62 c13"}},
      {0, 0, 300, 400, 1,
       {"Line 1.68 -1.26 31.68 38.74 c12", "Line 1.04 -0.78 31.04 39.22 c12",
        "Line 0.4 -0.3 30.4 39.7 c12", "Line -0.24 0.18 29.76 40.18 c12",
        "Line -0.88 0.66 29.12 40.66 c12", "Line -1.52 1.14 28.48 41.14 c12"}},
      {300, 300, 300, 300, 3, {"Box 28 28 32 32 c0", "Box 24 24 36 36 c0"}},
      {300, 300, 300, 300, 4, {"Line 22 30 38 30 c9", "Line 30 22 30 38 c9"}},
      {300, 300, 300, 300, 5, {"Circle 30 30 2 c10"}},
      // Vents: on a vertical, a horizontal footing, a single point (as vertical), and on an
      // oblique 4-3 footing (half-width 12.6 rounds to 13, 13 x 40 / 30 = 17.33 to 17).
      {300, 296, 300, 304, 6, {"Box 28 21.6 32 38.4 c0"}},
      {296, 300, 304, 300, 6, {"Box 21.6 28 38.4 32 c0"}},
      {300, 300, 300, 300, 6, {"Box 28 22 32 38 c0"}},
      {300, 300, 340, 330, 6,
       {"Line 28.7 31.7 31.3 28.3 c0", "Line 31.3 28.3 35.3 31.3 c0",
        "Line 35.3 31.3 32.7 34.7 c0", "Line 32.7 34.7 28.7 31.7 c0"}},
      {100, 200, 500, 200, 8, {"Line 10 20 50 20 c0"}},
      {100, 200, 500, 200, 15, {"Line 10 20 50 20 c0"}},
      {100, 200, 500, 200, 16, {"Line 10 20 50 20 c0"}},
      {100, 200, 500, 200, 9, {"Line 10 20 50 20 c3"}},
      {100, 200, 500, 200, 10, {"Line:2 10 20 50 20 c3"}},
      {100, 200, 500, 200, 11, {"Line:3 10 20 50 20 c3"}},
      {100, 200, 500, 200, 7, {}},
      {100, 200, 500, 200, 14, {}},
      {100, 200, 500, 200, 17, {}},
      {100, 200, 500, 200, 18, {}},
  };
  for (const Case& c : cases) {
    P.FoundationCount = 1;
    AddFoundation(c.x1, c.y1, c.x2, c.y2, c.kind);
    EXPECT_EQ(DrawnAlone(frame::DrawFoundationElement), c.drawn) << "kind " << c.kind;
  }
}

// The redraws visit 1 .. the free slot, skip deleted elements, and leave ClickStep as the
// mode expects: kept by the sill plan, 0 after the foundation plan; also when empty.
TEST_F(PlanDrawing, RedrawsWalkTheTable) {
  P.ClickStep = 2;
  frame::SillRedraw(P, canvas);
  frame::FoundationRedraw(P, canvas);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(P.ClickStep, 0);

  AddSill(100, 200, 500, 200, 2);
  AddSill(100, 300, 500, 300, 0);  // deleted
  AddSill(100, 400, 500, 400, 9);
  AddFoundation(100, 200, 500, 200, 1);
  AddFoundation(100, 300, 500, 300, 0);
  P.ClickStep = 1;
  frame::SillRedraw(P, canvas);
  EXPECT_EQ(Drawn(), (V{"Line 10 20 50 20 c10", "Line 10 40 50 40 c3"}));
  EXPECT_EQ(P.ClickStep, 1);
  canvas.ClearCalls();
  frame::FoundationRedraw(P, canvas);
  EXPECT_EQ(Drawn(), V{"BoxFilled 8 18 52 22 c12"});
  EXPECT_EQ(P.ClickStep, 0);
}

// An element whose figures overflow 16 bits is reported; the redraw left after the report
// still hands ClickStep back as on a normal end, so that the next mouse move does not read an
// element number as the click count.
TEST_F(PlanDrawing, RedrawLeftAfterAnErrorRestoresClickStep) {
  AddSill(100, 200, 500, 200, 2);
  AddSill(-32760, 0, -32700, 100, 1, 100);  // its joint mark reaches past -32768
  AddSill(100, 400, 500, 400, 9);
  ui.Answer(platform::MsgResult::OK);
  P.ClickStep = 1;
  frame::SillRedraw(P, canvas);
  EXPECT_EQ(P.ClickStep, 1);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, QStringLiteral("エラー確認"));
  EXPECT_EQ(Drawn().front(), "Line 10 20 50 20 c10");
  EXPECT_NE(Drawn().back(), "Line 10 40 50 40 c3");  // the redraw ended at the failure
}

}  // namespace
