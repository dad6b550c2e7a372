// The development faces of a room with a bay window (its waist wall under the window), a swing
// door and a window, held against the face model's own rays: on each of the four faces nothing
// the hidden-line pass keeps may lie behind a panel over more than a canvas unit (10 tenths),
// and no stretch of a segment that no panel hides may be lost over more than the pass's own
// tolerance (13 tenths). The bay on the upper side and, turned, on the lower; a fixed window
// and a sliding window in it.
#include "plan/development/hidden_lines.h"
#include "plan/development/room_pick.h"
#include "tests/plan/development/face_sight_check.h"
#include "tests/plan/development/room_fixture.h"

namespace plan {
namespace {

class FaceSight : public ralvik_test::BoxRoomTest {
 protected:
  // The room (2000, 3000)-(5000, 6000): on its side `side` (1 upper, 3 lower) a bay 480 deep
  // across x 3000-4000 of that side, with a waist wall under the bay's window across its front;
  // a window on the right of the upper side's view and a door opposite the bay. Drawn for the
  // upper side and turned half round the room's middle for the lower.
  void Room(int side, int16_t bayWindow) {
    using ralvik_test::AddElement;
    auto put = [&](int16_t kind, int ax, int ay, int bx, int by, int16_t p6 = 0, int16_t p7 = 0,
                   int16_t p8 = 0) {
      if (side == 3) ax = 7000 - ax, ay = 9000 - ay, bx = 7000 - bx, by = 9000 - by;
      AddElement(P, 1, kind, ax, ay, bx, by, p6, p7, p8);
    };
    put(common::kWall, 2000, 3000, 3000, 3000);
    put(18, 3000, 3000, 4000, 3000);
    put(common::kWall, 4000, 3000, 5000, 3000);
    put(301, 3000, 3000, 3000, 2520);
    put(318, 3000, 2520, 4000, 2520);
    put(bayWindow, 3000, 2520, 4000, 2520, bayWindow == 302 ? 6 : 0, 900, 1800);
    put(301, 4000, 2520, 4000, 3000);
    put(common::kWall, 5000, 3000, 5000, 4000);
    put(common::kFixedWindow, 5000, 4000, 5000, 5000, 0, 1100, 1800);
    put(common::kWall, 5000, 5000, 5000, 6000);
    put(common::kWall, 5000, 6000, 4000, 6000);
    put(common::kSwingDoor, 4000, 6000, 3200, 6000, 0, 2000, 2000);
    put(common::kWall, 3200, 6000, 2000, 6000);
    put(common::kWall, 2000, 6000, 2000, 3000);
    ralvik_test::AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
  }

  // The pick of the room as the room pick does it, then each face's model, its judge and its
  // hidden-line pass, as the build runs them.
  void Faces(const std::string& what) {
    RoomBox box;
    ASSERT_EQ(FindPickedRoom(P, 3500, 4500, box), 1);
    P.PlanRoomCount(1) = 2;
    PruneBehindRoomSides(P, box);
    CompactWithEndColumns(P);
    DevelopmentBuild& B = P.Development;
    B.ModuleMm = P.BuildingSettings(10);
    B.HalfWall = common::CInt(P.BuildingSettings(8) / static_cast<double>(B.ModuleMm) * 480);
    for (B.FaceNo = 1; B.FaceNo <= 4; ++B.FaceNo) {
      DimensionFaceTables(B);
      B.FaceSegmentCount = 1;
      B.PanelCount = 1;
      StartFace(P);
      const face_sight::Judge judge(B);
      RemoveHiddenLines(B);
      const face_sight::Verdict v = judge.Face(B);
      const std::string face = what + ", face " + std::to_string(B.FaceNo);
      EXPECT_LE(v.keptHidden.length, 10) << face << ": kept over hidden " << v.keptHidden.where;
      EXPECT_LE(v.keptStray.length, 2) << face << ": kept over no segment " << v.keptStray.where;
      EXPECT_LE(v.seenDropped.length, 13) << face << ": seen, not kept " << v.seenDropped.where;
      EraseFaceTables(B);
    }
  }
};

TEST_F(FaceSight, ABayADoorAndAWindowOnEveryFace) {
  for (const int side : {1, 3}) {
    for (const int16_t bayWindow : {int16_t{306}, int16_t{302}}) {
      common::ShapePlanTables(P);
      common::ResetPlanCounts(P);
      Room(side, bayWindow);
      Faces("the bay on side " + std::to_string(side) + ", its window of kind " +
            std::to_string(bayWindow));
    }
  }
}

}  // namespace
}  // namespace plan
