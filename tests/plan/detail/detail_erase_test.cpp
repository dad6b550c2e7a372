// The detailed plan's erasing tools on small fixtures: the items a click hits, the items inside a
// rectangle, and the face cut's deletions and trims.
#include <gtest/gtest.h>

#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

class DetailEraseTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    OpenEditor();
  }
  // One click of the point delete at (x, y) tenths.
  void ClickDelete(int x, int y) {
    Tool(kDetailDeleteAtPoint, common::kSingleClick);
    P.CursorX = x / 10.0f;
    P.CursorY = y / 10.0f;
    DetailCommand(P);
  }
  void Rectangle(int16_t tool, int x1, int y1, int x2, int y2) {
    Tool(tool, common::kTwoPointRectangle);
    Click(x1 / 10.0f, y1 / 10.0f, x2 / 10.0f, y2 / 10.0f);
  }
  int16_t KindOf(int n) { return P.Entities2D(1, 5, n); }
};

TEST_F(DetailEraseTest, APointDeletesWhatItHits) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    int x, y;
    std::vector<int16_t> kinds;  // afterwards
    int beeps;
  };
  const std::vector<Case> cases = {
      {"2 beside a vertical line", {{100, 0, 100, 1000, 1}}, 102, 500, {0}, 1},
      {"3 beside it", {{100, 0, 100, 1000, 1}}, 103, 500, {1}, 0},
      {"a full circle and a round column on their rims",
       {{500, 500, 100, 0, 7284}, {500, 500, 100, 0, 7285}}, 600, 500, {7284, 7285}, 0},
      {"a character and a line, one beep", {{2000, 2000, 0, 0x41, 11}, {1990, 1980, 2200, 1980, 1}},
       2010, 1980, {0, 0}, 1},
      {"generated lines stay", {{0, 300, 1000, 300, 8}, {0, 300, 1000, 300, 9}}, 500, 300, {8, 9}, 0},
      {"an oblique line on its segment", {{0, 0, 1000, 500, 1}}, 500, 251, {0}, 1},
      {"not on its extension", {{0, 0, 1000, 500, 1}}, 1500, 750, {1}, 0},
      {"nor on its mirror image", {{0, 0, 1000, 500, 1}}, -500, 250, {1}, 0},
      {"an arc by its chord", {{5000, 5000, 1000, 0, 4145}}, 5000, 4999, {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    for (const Item& i : c.items) Put(1, i);
    const int beeps = ui.beeps();
    ClickDelete(c.x, c.y);
    std::vector<int16_t> kinds;
    for (const Item& i : Items()) kinds.push_back(i[4]);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(ui.beeps() - beeps, c.beeps);
  }
}

TEST_F(DetailEraseTest, ARectangleDeletesWhatLiesWhollyInside) {
  Put(1, {1000, 1000, 600, 0, 7284});          // only its centre inside: kept
  Put(1, {1000, 1000, 200, 0, 2005});          // a short arc whose whole circle is inside
  Put(1, {500, 500, 900, 900, 1});             // inside
  Put(1, {500, 500, 3000, 900, 1});            // one end outside: kept
  Put(1, {560, 1000, 0, 0x41, 11});            // 60 from the edge: inside
  Put(1, {540, 1200, 0, 0x41, 11});            // 40 from the edge: kept
  Put(1, {1500, 1500, 10, 18, 12});            // vertical figure: 40 to the left is enough
  Put(1, {600, 600, 800, 800, 6});
  Put(1, {600, 600, 800, 800, 2});
  const int beeps = ui.beeps();
  Rectangle(kDetailDeleteInRange, 2000, 2000, 500, 500);  // dragged from the lower right
  std::vector<int16_t> kinds;
  for (const Item& i : Items()) kinds.push_back(i[4]);
  EXPECT_EQ(kinds, (std::vector<int16_t>{7284, 0, 0, 1, 0, 11, 0, 0, 0}));
  EXPECT_EQ(ui.beeps() - beeps, 6);
}

TEST_F(DetailEraseTest, TheFaceCutTrimsCrossingLines) {
  // The rectangle (1000, 0)-(2000, 1000).
  Put(1, {0, 500, 3000, 500, 1});      // split
  Put(1, {0, 500, 1500, 500, 3});      // shortened at its far end
  Put(1, {1000, 700, 3000, 700, 2});   // starts on the left edge
  Put(1, {1000, 2000, 3000, 0, 1});    // touches only the corner (2000, 1000)
  Put(1, {2100, 500, 200, 0, 7285});   // a round column with one rim point inside: kept
  Put(1, {1200, 200, 1800, 800, 1});   // wholly inside: deleted
  Put(1, {1200, 200, 1800, 800, 9});   // generated: kept
  Rectangle(kDetailFaceCut, 2000, 1000, 1000, 0);
  EXPECT_EQ(Items(), (std::vector<Item>{{0, 500, 1000, 500, 1},
                                        {0, 500, 1000, 500, 3},
                                        {2000, 700, 3000, 700, 2},
                                        {1000, 2000, 3000, 0, 1},
                                        {2100, 500, 200, 0, 7285},
                                        {1200, 200, 1800, 800, 0},
                                        {1200, 200, 1800, 800, 9},
                                        // the appended far piece, visited and left as it is
                                        {2000, 500, 3000, 500, 1}}));

  // A split on a full floor: the message, the line shortened, nothing appended.
  P.EntityCount2D(1) = 1;
  Put(1, {0, 500, 3000, 500, 1});
  Fill(1, 5000, {0, 0, 0, 0, 0});
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。"),
            QStringLiteral("詳細図作成"));
  Rectangle(kDetailFaceCut, 1000, 0, 2000, 1000);
  EXPECT_EQ(Items()[0], (Item{0, 500, 1000, 500, 1}));
  EXPECT_EQ(P.EntityCount2D(1), 5001);
}

}  // namespace
}  // namespace plan::detail_test
