// The plan underlay of the structural canvas: which rooms, elements and lines of a floor it
// draws and in which colours, the exact figures of the element drawers at their edge cases,
// and the picture a wall leaves on a real canvas.

#include "frame/shell/underlay.h"
#include "platform/pixel_surface.h"
#include "underlay_fixture.h"

using frame_test::UnderlayTest;

namespace {

class PlanUnderlay : public UnderlayTest {
 protected:
  // Name, line style and palette index of every recorded call, without the numbers.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (const std::string& d : Drawn()) {
      const size_t c = d.find(" c");
      out.push_back(d.substr(0, d.find(' ')) + d.substr(c, d.find(' ', c + 1) - c));
    }
    return out;
  }
  std::vector<std::string> DrawElementOnly(int x1, int y1, int x2, int y2, int kind, int f6,
                                           int f7) {
    P.PlanElementCount(1, 1) = 1;
    AddElement(1, x1, y1, x2, y2, kind, f6, f7);
    canvas.ClearCalls();
    P.ClickStep = 1;
    frame::UnderlayDrawElement(P, canvas);
    return Drawn();
  }
};

using V = std::vector<std::string>;

V Repeat(int n, const std::string& s) { return V(n, s); }
V Join(std::initializer_list<V> parts) {
  V out;
  for (const V& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Every element kind, bay-window parts and unknown codes, each alone at ClickStep 1: what it
// draws and in which colours (grey 8 for bay windows, section columns and openings' axes).
TEST_F(PlanUnderlay, ElementKindsAndColours) {
  struct Case {
    int kind, f6, f7;
    bool point;
    V kinds;
  };
  const V none;
  const Case cases[] = {
      {1, 0, 0, false, {"Box c0"}},
      {2, 0, 0, false, Repeat(2, "Line c0")},
      {3, 0, 0, true, {"BoxFilled c0"}},
      {4, 0, 0, false, {"Line:2 c8", "Line c0", "Line c0", "Arc c0"}},
      {5, 0, 0, false, Repeat(5, "Line c0")},
      {6, 0, 0, false, {"Line c0"}},
      {7, 0, 0, false, {"Line:4 c0"}},
      {8, 0, 0, false, Repeat(2, "Line:2 c0")},
      {9, 0, 0, true, {"BoxFilled c0"}},
      {10, 0, 0, true, {"BoxFilled c0"}},
      {11, 0, 0, false, {"Line:2 c8", "Line c0", "Line c0"}},
      {12, 150, 150, true, Repeat(3, "BoxFilled c8")},
      {13, 150, 150, true, Repeat(3, "BoxFilled c8")},
      {14, 150, 150, true, Repeat(2, "Box c8")},
      {15, 105, 0, true, Repeat(2, "Circle c8")},
      {16, 455, 455, true, Join({{"BoxFilled c8"}, Repeat(11, "Line c7")})},
      {17, 105, 0, true, {"Circle c8"}},
      {18, 0, 0, false, {"Box c0"}},
      // A bay window's parts in grey, its waist wall black; a column of it keeps its black fill.
      {301, 0, 0, false, {"Box c8"}},
      {318, 0, 0, false, {"Box c0"}},
      {302, 0, 0, false, Repeat(2, "Line c8")},
      {304, 0, 0, false, {"Line:2 c8", "Line c8", "Line c8", "Arc c8"}},
      {303, 0, 0, true, {"BoxFilled c0"}},
      {1001, 0, 0, false, {"Box c0"}},
      {117, 105, 0, true, {"Circle c8"}},
      {19, 0, 0, false, none},
      {99, 0, 0, false, none},
      {100, 0, 0, false, none},
      {-1, 0, 0, false, none},
      {-301, 0, 0, false, none},
      {0, 0, 0, false, none},
  };
  for (const Case& c : cases) {
    DrawElementOnly(1000, 2000, c.point ? 0 : 3000, c.point ? 0 : 2000, c.kind, c.f6, c.f7);
    EXPECT_EQ(Kinds(), c.kinds) << "kind " << c.kind;
  }
}

// The figures of the element drawers as whole calls.
TEST_F(PlanUnderlay, ElementFigures) {
  const V door = {"Line 200 192 200 208 c0", "Line 103 200 297 200 c0"};
  // Patterns 5 and 8 put the box below a door along x (larger y), 5 at its smaller end and 8 at
  // its larger one, whichever end was stored first.
  const V boxAt100 = {"Line 100 212 56 212 c0", "Line 56 212 56 204 c0",
                      "Line:2 100 206 64 206 c0"};
  const V boxAt300 = {"Line 300 212 344 212 c0", "Line 344 212 344 204 c0",
                      "Line:2 300 206 336 206 c0"};
  const std::string opening = "Line:2 100 200 300 200 c8";
  struct Case {
    const char* what;
    int x1, y1, x2, y2, kind, f6, f7;
    V drawn;
  };
  const Case cases[] = {
      {"wall", 1000, 2000, 3000, 2000, 1, 0, 0, {"Box 97.4 197.4 302.6 202.6 c0"}},
      {"column at one point", 1000, 2000, 0, 0, 3, 0, 0, {"BoxFilled 97 197 103 203 c0"}},
      {"turned column of a bay window: one diagonal in its colour", 1000, 2000, 10000, 0, 303,
       0, 0,
       {"Line 97 203 97 197 c0", "Line 103 203 103 197 c0", "Line 103 197 97 203 c8",
        "Line 97 203 103 203 c0", "Line 103 203 97 203 c8", "Line 97 197 103 197 c0"}},
      {"three panels", 1000, 2000, 3000, 2000, 2, 3000, 0,
       {"Line 167 192 167 208 c0", "Line 234 192 234 208 c0", "Line 103 200 297 200 c0"}},
      {"two panels", 1000, 2000, 3000, 2000, 2, 0, 0, door},
      {"one panel", 1000, 2000, 3000, 2000, 2, 1000, 0, {"Line 103 200 297 200 c0"}},
      {"pattern 5: box at the smaller end, below", 1000, 2000, 3000, 2000, 2, 2005, 0,
       Join({door, boxAt100})},
      {"pattern 5 stored right to left", 3000, 2000, 1000, 2000, 2, 2005, 0,
       Join({{"Line 200 192 200 208 c0", "Line 297 200 103 200 c0"}, boxAt100})},
      {"pattern 8: box at the larger end, below", 1000, 2000, 3000, 2000, 2, 2008, 0,
       Join({door, boxAt300})},
      {"pattern 9", 1000, 2000, 3000, 2000, 2, 2009, 0, door},
      {"pattern 10", 1000, 2000, 3000, 2000, 2, 2010, 0, door},
      {"pattern 21", 1000, 2000, 3000, 2000, 2, 2021, 0, door},
      {"pattern 22", 1000, 2000, 3000, 2000, 2, 2022, 0, door},
      {"pattern 40", 1000, 2000, 3000, 2000, 2, 2040, 0, door},
      {"negative height", 1000, 2000, 3000, 2000, 2, 2005, -1, door},
      {"vertical door, box of variant 2 towards larger x", 2000, 1000, 2000, 3000, 2, 2006, 0,
       {"Line 192 200 208 200 c0", "Line 200 103 200 297 c0", "Line 212 100 212 56 c0",
        "Line 212 56 204 56 c0", "Line:2 206 100 206 64 c0"}},
      // Pattern 5 on an oblique door: at the end with the smaller x (100, 100), 44 units back
      // along the door to (74, 65), 12 towards larger y: (-9, 7).
      {"oblique door with its box at its smaller end", 1000, 1000, 4000, 5000, 2, 2005, 0,
       {"Circle 242 308 4 c0", "Line 102 102 398 498 c0", "Line 256 295 244 305 c0",
        "Line 74 65 65 72 c0", "Line 91 107 65 72 c0", "Line:2 96 104 70 68 c0"}},
      {"swing door near E1, left", 1000, 2000, 3000, 2000, 4, 0, 0,
       {opening, "Line 105 5 105 197 c0", "Line 106 5 106 197 c0",
        "Arc 106 197 192.2 c0 0 1.5708"}},
      {"swing door near E2", 1000, 2000, 3000, 2000, 4, 10000, 0,
       {opening, "Line 295 5 295 197 c0", "Line 294 5 294 197 c0",
        "Arc 294 197 192.2 c0 1.5708 3.14159"}},
      {"double swing door", 1000, 2000, 3000, 2000, 4, 20000, 0,
       {opening, "Line 105 105 105 197 c0", "Line 106 105 106 197 c0",
        "Arc 106 197 92.2 c0 0 1.5708", "Line 295 105 295 197 c0", "Line 294 105 294 197 c0",
        "Arc 294 197 92.2 c0 1.5708 3.14159"}},
      {"swing door near E1, right", 1000, 2000, 3000, 2000, 4, 1000, 0,
       {opening, "Line 105 395 105 203 c0", "Line 106 395 106 203 c0",
        "Arc 106 203 192.2 c0 4.71239 6.28319"}},
      {"folding door in the second half", 1000, 2000, 3000, 2000, 11, 10000, 0,
       {opening, "Line 198 200 248 150 c0", "Line 248 150 298 200 c0"}},
      {"shutter", 1000, 2000, 3000, 2000, 7, 0, 0, {"Line:4 103 200 297 200 c0"}},
      {"hanging wall, left face first", 1000, 2000, 3000, 2000, 8, 0, 0,
       {"Line:2 103 197 297 197 c0", "Line:2 103 203 297 203 c0"}},
      {"half columns", 1000, 2000, 0, 0, 9, 0, 0, {"BoxFilled 99 197 101 203 c0"}},
      {"round column", 1000, 2000, 0, 0, 15, 105, 0,
       {"Circle 100 200 2.76923 c8", "Circle 100 200 2.49231 c8"}},
      // Ends that coincide have no direction: these openings draw nothing.
      {"swing door without length", 1000, 2000, 1000, 2000, 4, 0, 0, {}},
      {"folding door without length", 1000, 2000, 1000, 2000, 11, 0, 0, {}},
      {"hanging wall without length", 1000, 2000, 1000, 2000, 8, 0, 0, {}},
      {"shutter without length", 1000, 2000, 1000, 2000, 7, 0, 0, {}},
      {"fixed window without length", 1000, 2000, 1000, 2000, 6, 0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawElementOnly(c.x1, c.y1, c.x2, c.y2, c.kind, c.f6, c.f7), c.drawn) << c.what;
  }
}

TEST_F(PlanUnderlay, ObliqueWallIsAClosedBand) {
  DrawElementOnly(1000, 1000, 4000, 5000, 1, 0, 0);
  ASSERT_EQ(canvas.Calls().size(), 4u);
  // From E1 + h nL along the left face, across the end, back along the right face, closed.
  const auto& c = canvas.Calls();
  EXPECT_NEAR(c[0].args[0], 100 + 2.6 * 0.8, 1e-4);
  EXPECT_NEAR(c[0].args[1], 100 - 2.6 * 0.6, 1e-4);
  EXPECT_NEAR(c[0].args[2], 400 + 2.6 * 0.8, 1e-4);
  EXPECT_NEAR(c[1].args[2], 400 - 2.6 * 0.8, 1e-4);
  EXPECT_NEAR(c[1].args[3], 500 + 2.6 * 0.6, 1e-4);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(c[i].args[0], c[i - 1].args[2]);
    EXPECT_EQ(c[i].args[1], c[i - 1].args[3]);
  }
  EXPECT_EQ(c[3].args[2], c[0].args[0]);
  EXPECT_EQ(c[3].args[3], c[0].args[1]);
}

TEST_F(PlanUnderlay, RcColumnHatching) {
  DrawElementOnly(0, 0, 0, 0, 16, 455, 455);
  const V drawn = Drawn();
  ASSERT_EQ(drawn.size(), 12u);
  EXPECT_EQ(drawn[0], "BoxFilled -12 -12 12 12 c8");
  EXPECT_EQ(drawn[1], "Line -5 -12 -12 -5 c7");
  EXPECT_EQ(drawn[6], "Line 12 -11 -11 12 c7");  // the first line cut at the right edge
  EXPECT_EQ(drawn[11], "Line 12 10 10 12 c7");
}

TEST_F(PlanUnderlay, RcRoundColumnLeavesItsFillColour) {
  DrawElementOnly(1000, 2000, 0, 0, 17, 105, 0);
  const auto circles = canvas.Calls("Circle");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].fillStyle, platform::vbFSSolid);
  EXPECT_EQ(circles[0].fillColor, platform::QBColor(8));
  EXPECT_EQ(canvas.FillStyle(), platform::vbFSTransparent);
  EXPECT_EQ(canvas.FillColor(), platform::QBColor(8));
}

// Rooms: only the four-corner form, in black; lines: kinds 13-16 and circles above radius 2,
// in grey.
TEST_F(PlanUnderlay, RoomsAndLines) {
  AddRoom(1, {1000, 12000, 13000, 12000, 10500, 13000, 11000, 13000});
  AddRoom(1, {1000, 1000, 2000, 2000, 3, 0, 0, 0});  // a rectangle
  AddRoom(1, {1000, 1000, 2000, 2000, 0, 0, 0, 0});  // deleted
  AddRoom(1, {1000, -12000, -13000, 12000, -10500, 13000, 11000, -13000});
  for (int kind = -1; kind <= 16; ++kind) AddLine(1, 1000, 1000, 2000, 1500, kind);
  AddLine(1, 1000, 1000, 20, 0, 7288);
  AddLine(1, 1000, 1000, 21, 0, 7288);
  AddLine(1, 1000, 1000, 21, 1571, 7288);
  const V outline = {"Line 100 200 300 200 c0", "Line 300 200 50 300 c0",
                     "Line 50 300 100 300 c0", "Line 100 300 100 200 c0"};
  canvas.SetDrawMode(platform::vbNotXorPen);
  frame::UnderlayRedraw(P, canvas);
  const V expected = Join({outline, outline,
                           {"Line 100 100 200 150 c8", "Box 100 100 200 150 c8",
                            "Line 100 100 200 150 c8", "Box 100 100 200 150 c8",
                            "Circle 100 100 2.1 c8", "Arc 100 100 2.1 c8 1.571 6.283"}});
  EXPECT_EQ(Drawn(), expected);
  for (const platform::SurfaceCall& c : canvas.Calls()) EXPECT_EQ(c.drawMode, platform::vbCopyPen);
}

// One floor holding every kind of item: rooms first, then elements, then lines, nothing of
// another floor; ClickStep 0 and CurrentFloor as they were.
TEST_F(PlanUnderlay, RedrawOfAWholeFloor) {
  P.CurrentFloor = 2;
  AddRoom(2, {1000, 12000, 13000, 12000, 10500, 13000, 11000, 13000});
  AddRoom(2, {1000, 1000, 2000, 2000, 3, 0, 0, 0});
  AddRoom(2, {1000, 1000, 2000, 2000, 0, 0, 0, 0});
  for (int kind = 1; kind <= 18; ++kind) AddElement(2, 1000, 2000, 3000, 2000, kind, 100, 100);
  for (int kind : {301, 302, 318, 19, 0}) AddElement(2, 1000, 2000, 3000, 2000, kind);
  for (int kind = 1; kind <= 16; ++kind) AddLine(2, 1000, 1000, 2000, 1500, kind);
  AddLine(2, 1000, 1000, 20, 0, 7288);
  AddLine(2, 1000, 1000, 21, 0, 7288);
  AddElement(1, 1000, 2000, 3000, 2000, 1);
  AddElement(3, 1000, 2000, 3000, 2000, 1);
  P.ClickStep = 7;
  frame::UnderlayRedraw(P, canvas);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(P.CurrentFloor, 2);
  const V kinds = Kinds();
  ASSERT_GT(kinds.size(), 10u);
  EXPECT_EQ(V(kinds.begin(), kinds.begin() + 4), Repeat(4, "Line c0"));  // the room
  EXPECT_EQ(kinds[4], "Box c0");                                          // element 1, a wall
  EXPECT_EQ(V(kinds.end() - 5, kinds.end()),
            V({"Line c8", "Box c8", "Line c8", "Box c8", "Circle c8"}));
  // 4 room lines, the elements of the kinds table (with the sizes 100 mm for columns 12-17)
  // and 5 plan lines.
  int elementCalls = 0;
  for (int i = 1; i < P.PlanElementCount(1, 2); ++i) {
    P.ClickStep = static_cast<int16_t>(i);
    platform::RecordingSurface one;
    frame::UnderlayDrawElement(P, one);
    elementCalls += static_cast<int>(one.Calls().size());
  }
  EXPECT_EQ(kinds.size(), static_cast<size_t>(4 + elementCalls + 5));
}

TEST_F(PlanUnderlay, EmptyFloorDrawsNothing) {
  P.ClickStep = 3;
  frame::UnderlayRedraw(P, canvas);
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_EQ(P.ClickStep, 0);
}

// On a real picture a wall is an outline: its edge pixels black, its inside left as it was.
TEST_F(PlanUnderlay, WallOutlinePixels) {
  platform::PixelSurface picture(400, 300);
  picture.SetBackColor(platform::vbWhite);
  picture.Scale(0, 0, 100, 75);
  AddElement(1, 200, 300, 800, 300, 1);
  frame::UnderlayRedraw(P, picture);
  // Box (17.4, 27.4)-(82.6, 32.6): 4 pixels a unit.
  EXPECT_EQ(picture.Point(50, 27.4), platform::vbBlack);
  EXPECT_EQ(picture.Point(50, 32.6), platform::vbBlack);
  EXPECT_EQ(picture.Point(17.4, 30), platform::vbBlack);
  EXPECT_EQ(picture.Point(82.6, 30), platform::vbBlack);
  EXPECT_EQ(picture.Point(50, 30), platform::vbWhite);
  EXPECT_EQ(picture.Point(30, 29), platform::vbWhite);
}

}  // namespace
