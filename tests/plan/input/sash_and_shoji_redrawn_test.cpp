// A sash and its inner shoji through the delete tools and drawn again: the shoji goes with its
// sash, an element already there is found whichever way it was clicked, and the house drawn
// again as it was saves as the same plan file, byte for byte.
#include <QFile>
#include <QRadioButton>

#include "common/plan_geometry/line_ends.h"
#include "input_fixture.h"
#include "plan/store/drawing_store.h"

using namespace plan;
using namespace input_test;
using platform::MsgResult;

namespace {

// A box of walls 0..192 x 0..144 (canvas units), its north wall drawn last, and in that wall a
// two-leaf sash from x 48 to 144 with its inner shoji 4 units inside the room (the question
// answered "below"). Rows 1-3 the other walls, 4 the north wall, 5 the sash, 6 the shoji.
class SashAndShoji : public PlanInputTest {
 protected:
  void Wall(Pt a, Pt b) {
    PickTool(3);
    Click(a.x, a.y);
    Click(b.x, b.y);
  }
  void Sash(Pt a, Pt b) {
    PickTool(21);
    Click(a.x, a.y);
    Click(b.x, b.y);
  }
  void Shoji(Pt on) {
    PickTool(24);
    ui.Answer(MsgResult::Yes, QStringLiteral("◎取付け方向は下側ですか？"), QStringLiteral("取付け方向"));
    Click(on.x, on.y);
  }
  void DrawHouse() {
    Wall({192, 0}, {192, 144});
    Wall({0, 144}, {192, 144});
    Wall({0, 0}, {0, 144});
    Wall({0, 0}, {192, 0});
    Sash({48, 0}, {144, 0});
    Shoji({96, 0});
  }
  void ChooseDeleteTool(int option) { Palette().Option1[size_t(option)]->setChecked(true); }
  QByteArray Saved() {
    P.DrawingCode = 100;
    EXPECT_TRUE(DrawingSave(P));
    QFile f(P.Folders(1) + P.ProjectName + ".M1");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  std::vector<int> Deleted() {
    std::vector<int> rows;
    for (int i = 1; i <= Count(); ++i)
      if (Element(i)[4] == 0) rows.push_back(i);
    return rows;
  }

  // The north wall, the sash (pair code 1: the shoji stands below it) and the shoji (pair code
  // 2, 40 tenths below), as the plan input stores them.
  const Row northWall{0, 0, 1920, 0, 1, 0, 0};
  const Row sash{480, 0, 1440, 0, 2, 12000, 0};
  const Row shoji{480, 40, 1440, 40, 2, 22000, 0};
};

TEST_F(SashAndShoji, TheHouseAsDrawn) {
  DrawHouse();
  ASSERT_EQ(Count(), 6);
  EXPECT_EQ(Element(4), northWall);
  EXPECT_EQ(Element(5), sash);
  EXPECT_EQ(Element(6), shoji);
}

TEST_F(SashAndShoji, EachDeleteToolTakesTheShojiWithItsSash) {
  // Delete one on the north wall within the sash's span (the wall, the sash, its shoji), on the
  // wall beside it (the wall alone), on the shoji (the shoji alone: a sash has no place in the
  // shoji's opening); delete range round the sash and no more (the sash and its shoji), and
  // round the wall and the sash's stretch of it drawn from the other corner.
  const struct Case {
    const char* what;
    int option;
    Pt a, b;
    std::vector<int> deleted;
  } cases[] = {
      {"one, on the wall over the sash", 6, {96, 0}, {}, {4, 5, 6}},
      {"one, on the wall beside the sash", 6, {20, 0}, {}, {4}},
      {"one, on the shoji", 6, {96, 4}, {}, {6}},
      {"range round the sash", 7, {40, -2}, {150, 2}, {5, 6}},
      {"range round the wall, from the other corner", 7, {200, 2}, {-8, -2}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.PlanElementCount(1, 1) = 1;
    DrawHouse();
    ChooseDeleteTool(c.option);
    const int beeps = ui.beeps();
    Click(c.a.x, c.a.y);
    if (c.option == 7) Click(c.b.x, c.b.y);
    EXPECT_EQ(Deleted(), c.deleted);
    EXPECT_EQ(ui.beeps(), beeps + int(c.deleted.size()));  // one beep an element
    EXPECT_EQ(Count(), 6);                                    // rows keep their places
  }
}

TEST_F(SashAndShoji, AnElementAlreadyThereIsFoundWhicheverWayItWasClicked) {
  DrawHouse();
  // The sash clicked back over itself, and again as drawn; the wall from its other corner.
  const struct {
    int tool;
    Pt a, b;
  } again[] = {{21, {144, 0}, {48, 0}}, {21, {48, 0}, {144, 0}}, {3, {192, 0}, {0, 0}}};
  for (const auto& e : again) {
    const int beeps = ui.beeps();
    PickTool(e.tool);
    Click(e.a.x, e.a.y);
    Click(e.b.x, e.b.y);
    EXPECT_EQ(Count(), 6) << "tool " << e.tool << " from " << e.a.x;
    EXPECT_EQ(ui.beeps(), beeps + 1);
  }
  // The shoji attached again beside the sash: the question, the sash's code written again, and
  // the shoji refused as the one already there.
  Shoji({96, 0});
  EXPECT_EQ(Count(), 6);
  EXPECT_EQ(Element(5), sash);
}

TEST_F(SashAndShoji, TheWallDeletedAndDrawnAgainSavesThePlanItWas) {
  // Drawn again as before, and with the sash clicked from its other end: that sash keeps its
  // direction and its shoji takes it, the same two lines; the walls are stored in order.
  const struct {
    const char* what;
    Pt sashFrom, sashTo;
    bool sameFile;
  } cases[] = {{"as before", {48, 0}, {144, 0}, true}, {"the sash from its other end", {144, 0}, {48, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    P.PlanElementCount(1, 1) = 1;
    DrawHouse();
    const QByteArray before = Saved();
    ChooseDeleteTool(6);
    Click(96, 0);
    ASSERT_EQ(Deleted(), (std::vector<int>{4, 5, 6}));
    Wall({0, 0}, {192, 0});
    Sash(c.sashFrom, c.sashTo);
    Shoji({96, 0});
    ASSERT_EQ(Count(), 9);
    EXPECT_EQ(Element(7), northWall);
    for (const auto& [row, drawn] : {std::pair{8, sash}, std::pair{9, shoji}}) {
      const Row r = Element(row);
      EXPECT_TRUE(common::SameEnds(std::array<int16_t, 4>{r[0], r[1], r[2], r[3]},
                                   std::array<int16_t, 4>{drawn[0], drawn[1], drawn[2], drawn[3]}))
          << "row " << row;
      EXPECT_EQ((std::array<int16_t, 3>{r[4], r[5], r[6]}), (std::array<int16_t, 3>{drawn[4], drawn[5], drawn[6]}))
          << "row " << row;
    }
    // The deleted rows are left out of the file, and the rows drawn again stand where the ones
    // they replace stood: the same plan file.
    const QByteArray after = Saved();
    EXPECT_EQ(after == before, c.sameFile);
    EXPECT_EQ(after.size(), before.size());
  }
}

}  // namespace
