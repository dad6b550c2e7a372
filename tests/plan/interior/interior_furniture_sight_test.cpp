// The hidden-line interior view of furnished rooms held against rays from the eye: pieces
// against a wall, touching each other, in front of a window, a table top on its leg and a piece
// reaching past the eye, each seen from several eyes at a low and a high eye height. Nothing
// drawn may lie behind a face over more than a pixel, and no stretch of a model line that no
// face hides may be left out over more than the view's own tolerance (20 projected units, two
// pixels: the pieces and gaps it does not resolve).
#include <QSlider>
#include <string>
#include <utility>
#include <vector>

#include "plan/perspective/form_tnew.h"
#include "tests/plan/interior/interior_fixture.h"
#include "tests/plan/interior/interior_sight_check.h"

using namespace plan;
using namespace plan::interior;

namespace {

struct Piece {
  int x1, y1, x2, y2;
  int16_t top, bottom;  // cm
};

class InteriorFurnitureSight : public interior_test::RoomModelTest {
 protected:
  void SetUp() override {
    RoomModelTest::SetUp();
    Start();
  }
  // R1 with a fixed window (1100 high, head 1800) in the middle of its far wall y = 0.
  void Room() {
    ralvik_test::AddWall(P, 1, 0, 0, 600, 0);
    ralvik_test::AddOpening(P, 1, common::kFixedWindow, 600, 0, 1320, 0, 0, 1100, 1800);
    ralvik_test::AddWall(P, 1, 1320, 0, 1920, 0);
    ralvik_test::AddWall(P, 1, 1920, 0, 1920, 2880);
    ralvik_test::AddWall(P, 1, 1920, 2880, 0, 2880);
    ralvik_test::AddWall(P, 1, 0, 2880, 0, 0);
  }
  void Furnish(const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) {
      const int i = ralvik_test::AddLine(P, 1, 14, p.x1, p.y1, p.x2, p.y2);
      P.PlanLines(6, 1, i) = p.top;
      P.PlanLines(7, 1, i) = p.bottom;
    }
  }
};

TEST_F(InteriorFurnitureSight, NothingDrawnIsHiddenAndNothingSeenIsLeftOut) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {"a sofa 2 cm from the far wall", {{400, 10, 1400, 410, 40, 0}}},
      {"a sofa 164 units off the far wall", {{400, 164, 1400, 564, 40, 0}}},
      {"a tall cabinet against the side wall, a chest touching it",
       {{20, 600, 320, 1100, 180, 0}, {20, 1100, 320, 1500, 80, 0}}},
      {"a bench in front of the window", {{600, 60, 1320, 360, 45, 0}}},
      {"a table top on its leg", {{1200, 1300, 1700, 1700, 72, 70}, {1420, 1470, 1480, 1530, 70, 0}}},
      {"a bed along the side wall, reaching past the eye", {{1500, 1200, 1900, 2800, 45, 0}}},
  };
  struct Eye {
    int x, y, towardX, towardY;
  };
  const Eye eyes[] = {{960, 2600, 960, 0},  {300, 2500, 1500, 0}, {1600, 2400, 300, 300},
                      {960, 1900, 960, 0},  {400, 1000, 400, 0},  {1300, 2300, 1900, 1000}};
  for (const Case& c : cases) {
    common::ShapePlanTables(P);
    Room();
    Furnish(c.pieces);
    int furnished = 0;
    for (const Eye& e : eyes) {
      for (const int height : {50, 100}) {
        P.FormTnew().Slider1[1]->setValue(height);
        PickView(e.x, e.y, e.towardX, e.towardY);
        furnished += B().VisibleLineCount > 1;
        Tool(kHiddenLines);
        const interior_sight::Verdict v = interior_sight::Judge(W()).Picture();
        const std::string view = std::string(c.what) + ", eye (" + std::to_string(e.x) + ", " +
                                 std::to_string(e.y) + ") height " + std::to_string(height);
        EXPECT_LE(v.drawnHidden.length, 10) << view << ": drawn over hidden " << v.drawnHidden.where;
        EXPECT_LE(v.drawnStray.length, 3) << view << ": drawn over no line " << v.drawnStray.where;
        EXPECT_LE(v.seenDropped.length, 20) << view << ": seen, not drawn " << v.seenDropped.where;
      }
    }
    EXPECT_GT(furnished, 0) << c.what;
  }
}

// A room with a door in its far wall (y = 0) and a doorway in its near wall (y = 2880), the eye
// seeing it from the doorway, close to each wall, across the diagonal, and with pieces reaching
// across the reference plane and past the eye. The picture is held against rays from the eye on
// the same house cut at the reference plane, furniture as closed boxes worked out here from the
// plan (not from the model), and depths judged in the model's own units: nothing drawn that is
// hidden beyond a pixel, and nothing seen left out beyond a pixel except right beside a face's
// outline (kBesideAFace).
class InteriorFurnitureCut : public InteriorFurnitureSight {
 protected:
  std::vector<interior_sight::Solid> Solids(const std::vector<Piece>& pieces) {
    std::vector<interior_sight::Box> boxes;
    for (const Piece& p : pieces) boxes.push_back({p.x1, p.y1, p.x2, p.y2, p.top, p.bottom});
    return interior_sight::CutSolids(B(), P.ModuleMm, boxes, &cutCorners);
  }
  // Corners of the pieces found on the eye's side of the reference line, over all views.
  int cutCorners = 0;
};

TEST_F(InteriorFurnitureCut, ThePictureIsWhatRaysOnTheCutHouseSee) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {"a box 46 units in front of the far door", {{700, 46, 980, 246, 90, 0}}},
      {"a box 91 units in front of the far door", {{700, 91, 980, 291, 90, 0}}},
      {"a box 136 units in front of the far door", {{700, 136, 980, 336, 90, 0}}},
      {"a cabinet 30 deep against the west wall", {{30, 800, 60, 1400, 180, 0}}},
      {"a cabinet 55 deep against the west wall", {{30, 800, 85, 1400, 180, 0}}},
      {"a cabinet 80 deep against the east wall", {{1810, 800, 1890, 1400, 180, 0}}},
      {"a wardrobe beside the far door, a chest by it", {{1110, 30, 1500, 330, 200, 0}, {1520, 30, 1890, 260, 80, 0}}},
      {"a dining table and two chairs across the room",
       {{600, 1700, 1300, 2200, 72, 0}, {700, 1500, 900, 1680, 45, 0}, {1000, 2220, 1200, 2400, 45, 0}}},
      {"a bed along the east wall reaching past the eyes", {{1480, 1200, 1890, 2850, 45, 0}}},
  };
  struct Eye {
    const char* where;
    int x, y, towardX, towardY;
  };
  const Eye eyes[] = {{"in the doorway", 960, 2840, 960, 0},
                      {"in the doorway, turned", 900, 2840, 1900, 600},
                      {"across the diagonal", 150, 2700, 1900, 100},
                      {"by the east wall looking west", 1880, 1500, 0, 1500},
                      {"by the west wall looking east", 40, 1100, 1920, 1100},
                      {"by the far wall looking back", 1270, 40, 900, 2880}};
  int views = 0;
  for (const Case& c : cases) {
    common::ShapePlanTables(P);
    AddDoorRoom(true);
    Furnish(c.pieces);
    for (const Eye& e : eyes) {
      for (const int height : {50, 100}) {
        P.FormTnew().Slider1[1]->setValue(height);
        PickView(e.x, e.y, e.towardX, e.towardY);
        Tool(kHiddenLines);
        const std::vector<interior_sight::Solid> solids = Solids(c.pieces);
        ++views;
        interior_sight::Margins margins;
        margins.modelDepth = 3;
        const interior_sight::Verdict v = interior_sight::Judge(W(), margins, solids).Picture();
        const std::string view = std::string(c.what) + ", eye " + e.where + " height " +
                                 std::to_string(height);
        EXPECT_LE(v.drawnHidden.length, 10) << view << ": drawn over hidden " << v.drawnHidden.where;
        EXPECT_LE(v.drawnStray.length, 3) << view << ": drawn over no line " << v.drawnStray.where;
        EXPECT_LE(v.seenDropped.length, interior_sight::kBesideAFace) << view << ": seen, not drawn " << v.seenDropped.where;
      }
    }
  }
  EXPECT_EQ(views, 9 * 6 * 2);
  // Pieces crossing the reference plane, or reaching past the eye, are among them.
  EXPECT_GT(cutCorners, 10);
}

// A bedroom: the room with its two doors and a bed (400, 1000)-(1400, 2844), 45 cm high, that
// the reference plane crosses, seen from (100, 1440) looking east, low and higher; and the same
// room and bed turned a quarter, seen from the eye turned with them, (1440, 100) looking south.
// The bed is cut at the plane as a solid; the picture is what rays on the cut house see, the
// section's outline on the plane included.
TEST_F(InteriorFurnitureCut, ABedAcrossTheReferencePlaneAsDrawnAndTurned) {
  int views = 0;
  for (const bool turned : {false, true}) {
    int x1 = 400, y1 = 1000, x2 = 1400, y2 = 2844, eyeX = 100, eyeY = 1440, towardX = 1920,
        towardY = 1440;
    if (turned) {
      TurnedQuarter(x1, y1);
      TurnedQuarter(x2, y2);
      TurnedQuarter(eyeX, eyeY);
      TurnedQuarter(towardX, towardY);
      std::swap(x1, x2);  // the turned bed from its least x
    }
    const std::vector<Piece> bed{{x1, y1, x2, y2, 45, 0}};
    for (const int height : {50, 75}) {
      common::ShapePlanTables(P);
      common::ResetPlanCounts(P);
      AddDoorRoom(true, turned);
      Furnish(bed);
      P.FormTnew().Slider1[1]->setValue(height);
      PickView(eyeX, eyeY, towardX, towardY);
      Tool(kHiddenLines);
      const int cutBefore = cutCorners;
      const std::vector<interior_sight::Solid> solids = Solids(bed);
      ASSERT_EQ(solids.size(), 1u);
      EXPECT_GT(cutCorners, cutBefore) << "the plane crosses the bed";
      ++views;
      interior_sight::Margins margins;
      margins.modelDepth = 3;
      const interior_sight::Verdict v = interior_sight::Judge(W(), margins, solids).Picture();
      const std::string view =
          std::string(turned ? "turned, " : "") + "height " + std::to_string(height);
      EXPECT_LE(v.drawnHidden.length, 10) << view << ": drawn over hidden " << v.drawnHidden.where;
      EXPECT_LE(v.drawnStray.length, 3) << view << ": drawn over no line " << v.drawnStray.where;
      EXPECT_LE(v.seenDropped.length, interior_sight::kBesideAFace)
          << view << ": seen, not drawn " << v.seenDropped.where;
    }
  }
  EXPECT_EQ(views, 4);
}

}  // namespace
