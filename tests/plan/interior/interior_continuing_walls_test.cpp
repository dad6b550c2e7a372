// The interior view of houses drawn both ways a newcomer draws them: every wall whole from
// corner to corner with its openings laid over it, and every wall in pieces up to each
// opening's ends. From eyes in each room, toward windows, the door and the corners, both show
// the same lines after the hidden lines: no edge from the ceiling to the floor at a jamb.
#include <QString>
#include <vector>

#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace {

using namespace plan::interior;

// An eye and where it looks, canvas units, on a floor.
struct Look {
  int floor;
  float x, y, tx, ty;
};

class InteriorContinuingWallsTest : public shell_test::ShellTest {
 protected:
  // The drawn lines of each look at the house `description` draws.
  std::vector<std::vector<joined_lines::Segment>> Pictures(const QString& description,
                                                           const std::vector<Look>& looks) {
    QString error;
    EXPECT_TRUE(authored_houses::Describe(P, description, dir.path() + "/", &error))
        << error.toStdString();
    EXPECT_TRUE(authored_houses::SaveHouse(P));
    P.DrawingCode = 0;
    EXPECT_TRUE(plan::DrawingLoad(P));
    P.ModuleMm = P.BuildingSettings(10);
    P.DrawingMode = plan::kModeInteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    P.FormPSZ().OnPrompt = [] {};
    P.CanvasIsPlan = 0;
    std::vector<std::vector<joined_lines::Segment>> out;
    for (const Look& l : looks) {
      P.CurrentFloor = static_cast<int16_t>(l.floor);
      P.ClickX(1) = l.x, P.ClickY(1) = l.y;
      P.CursorX = l.tx, P.CursorY = l.ty;
      P.CurrentTool = kViewpoint;
      plan::InteriorPerspectiveView(P);
      P.CurrentTool = kHiddenLines;
      plan::InteriorPerspectiveView(P);
      const plan::InteriorViewWork& W = P.InteriorView;
      std::vector<joined_lines::Segment> picture;
      for (int i = 1; i < W.ViewSettings(1, 1); ++i)
        if (W.PerspSegments(7, i) != 0)
          picture.push_back({double(W.PerspSegments(1, i)), double(W.PerspSegments(3, i)),
                             double(W.PerspSegments(4, i)), double(W.PerspSegments(6, i))});
      EXPECT_GT(picture.size(), 10u);
      out.push_back(picture);
    }
    return out;
  }
};

TEST_F(InteriorContinuingWallsTest, WallsWholeOrInPiecesUpToTheOpeningsShowOnePicture) {
  // The box houses: 和室 west of x 192, 洋室 east; windows north and south in both, the east
  // window, the entrance door south-east, fusuma in the partition. The L's wing south of the
  // 和室 with a window west and south and a door east.
  const std::vector<Look> boxLooks{{1, 312, 200, 312, 0},  {1, 312, 100, 312, 288},
                                   {1, 300, 144, 432, 144}, {1, 96, 200, 96, 0},
                                   {1, 96, 100, 0, 288},    {1, 380, 250, 192, 0}};
  const std::vector<Look> upperLooks{{2, 312, 200, 312, 0}, {2, 96, 100, 96, 288}};
  const std::vector<Look> lLooks{{1, 96, 300, 96, 480}, {1, 150, 300, 0, 480},
                                 {1, 312, 100, 312, 288}};
  struct Case {
    const authored_houses::House* house;
    std::vector<Look> looks;
  };
  std::vector<Look> twoFloors = boxLooks;
  twoFloors.insert(twoFloors.end(), upperLooks.begin(), upperLooks.end());
  const Case cases[] = {{&authored_houses::kGableOneFloor, boxLooks},
                        {&authored_houses::kGableTwoFloors, twoFloors},
                        {&authored_houses::kHipped, boxLooks},
                        {&authored_houses::kLHouse, lLooks}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.house->name);
    const QString whole = QString::fromUtf8(c.house->description);
    const auto wholePictures = Pictures(whole, c.looks);
    const auto splitPictures = Pictures(authored_houses::WithWallsSplitAtOpenings(whole), c.looks);
    ASSERT_EQ(wholePictures.size(), splitPictures.size());
    for (size_t i = 0; i < wholePictures.size(); ++i) {
      SCOPED_TRACE(i);
      for (const auto& d : joined_lines::Differences(wholePictures[i], splitPictures[i], 3,
                                                     "only whole", "only in pieces"))
        ADD_FAILURE() << d;
    }
  }
}

}  // namespace
