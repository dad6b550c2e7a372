// The development views of the rooms of a house drawn as a newcomer draws it: the walls whole,
// in pieces up to each opening, or module by module in two listings; the house at the lower
// right of the plan canvas, left of and above the plan's origin, and turned a quarter. Each
// room is picked by a click through the plan canvas. Whatever the drawing and the place, a
// room's faces are its own sides: each as wide as the side between wall centres less a wall
// thickness (56 tenths), centred on 5600, with the openings of its walls where they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/development_room_houses.h"
#include "tests/plan/development/room_fixture.h"

namespace plan {
namespace {

// The outer frame of an opening in a face: left and right x, top and bottom z. Every frame
// stands on its wall at the opening's ends, each narrowed by a half wall (28), and runs from
// the head (4230 less the head height, mm × 960 / 1820) down by the opening's height.
struct OpeningFrame {
  int left, right, top, bottom;
  bool operator==(const OpeningFrame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const OpeningFrame& f) {
  return out << "{" << f.left << ", " << f.right << ", " << f.top << ", " << f.bottom << "}";
}

// What a face shows of a room: its width and its openings from left to right.
struct RoomFaceView {
  int width;
  std::vector<OpeningFrame> openings;
  bool operator==(const RoomFaceView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RoomFaceView& v) {
  out << "width " << v.width << ", openings";
  for (const OpeningFrame& f : v.openings) out << " " << f;
  return out;
}

using RoomFaces = std::array<RoomFaceView, 4>;

// A room of the house: a point inside it (canvas units, the house as written) and its four faces.
struct WingRoom {
  const char* name;
  int x, y;
  RoomFaces faces;
};

// Heads and heights in z: 1800 mm is 949, 2000 mm 1055, 2200 mm 1160, 600 mm 316, 1500 mm 791.
// The face runs left to right toward larger plan x on face 1, larger y on face 2, smaller x on
// face 3 and smaller y on face 4, its middle at 5600: a plan x lies at 5600 + (x - the room's
// middle x) on face 1 and 5600 - (x - middle) on face 3, likewise with y on faces 2 and 4.
const WingRoom kWingRooms[] = {
    // 0..960 x 0..480, open to the 和室 below; no opening on its walls.
    {"床の間", 48, 24, {{{904, {}}, {424, {}}, {904, {}}, {424, {}}}}},
    // 1920..2640 x 0..1920, middle (2280, 960). North window 2040..2520 (600 under 1800): frame
    // 2068..2492, z 3281..3597; the door into the 浴室 on x 2640, 720..1200 (2000 under 2000):
    // 748..1172, z 3175..4230; the door south 2040..2520 the same. Its west wall runs on from
    // the north wall to the south one: what stands west of it (the 押入's side, the 和室's
    // window) stays behind it.
    {"洗面", 228, 96,
     {{{664, {{5388, 5812, 3281, 3597}}},
       {1864, {{5388, 5812, 3175, 4230}}},
       {664, {{5388, 5812, 3175, 4230}}},
       {1864, {}}}}},
    // 2640..3600 x 0..1920, middle (3120, 960): north window 2880..3360, the 洗面's door on its
    // west wall.
    {"浴室", 312, 96,
     {{{904, {{5388, 5812, 3281, 3597}}},
       {1864, {}},
       {904, {}},
       {1864, {{5388, 5812, 3175, 4230}}}}}},
    // 0..1920 x 2400..3360, middle (960, 2880): the shoji 240..1680 on its north wall (1800 under
    // 1800): 268..1652, z 3281..4230; the door east 2640..3120: 2668..3092; the sliding window
    // south 240..1680 (1800 under 2000): z 3175..4124.
    {"縁側", 96, 288,
     {{{1864, {{4908, 6292, 3281, 4230}}},
       {904, {{5388, 5812, 3175, 4230}}},
       {1864, {{4908, 6292, 3175, 4124}}},
       {904, {}}}}},
    // 4800..5280 x 2880..4320, middle (5040, 3600), open to the LDK on the west: its window on the
    // east wall 3120..4080 (1500 under 1800): 3148..4052, z 3281..4072.
    {"出窓の間", 504, 360,
     {{{424, {}}, {1384, {{5148, 6052, 3281, 4072}}}, {424, {}}, {1384, {}}}}},
    // 3600..4800 x 0..1920, middle (4200, 960): the double door north 3840..4560 (2000 under 2200):
    // 3868..4532, z 3070..4125; the door south 3840..4320: 3868..4292, on face 3 5508..5932.
    {"玄関", 420, 96,
     {{{1144, {{5268, 5932, 3070, 4125}}},
       {1864, {}},
       {1144, {{5508, 5932, 3175, 4230}}},
       {1864, {}}}}},
};

// Where the house stands, in whole modules from where it is written.
struct WingPlacement {
  const char* name;
  int right, down;
  bool turned;
};

// Every way of drawing the walls at the lower right and left of and above the origin, as
// written and turned; the walls whole also left of the origin only and above it only.
const WingPlacement kWingPlacements[] = {
    {"lower right", 3, 2, false},
    {"left of and above the origin", -10, -5, false},
    {"turned, lower right", 3, 2, true},
    {"turned, left of and above the origin", -10, -5, true},
};
const WingPlacement kWholeWallPlacements[] = {
    {"left of the origin", -10, 1, false},
    {"above the origin", 1, -5, false},
};

class RoomFacesAnywhere : public ralvik_test::BoxRoomTest {
 protected:
  // The faces of the room under the pointer at (x, y), clicked through the plan canvas as a
  // user clicks in 展開図作成, and No to going on to the editor.
  RoomFaces PickAt(const QString& house, float x, float y) {
    PickThroughTheCanvas(house, x, y);
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    RoomFaces faces;
    for (int f = 1; f <= 4; ++f) faces[static_cast<size_t>(f - 1)] = Seen(Items(f));
    return faces;
  }

  // The face's width (the extent of its items) and the extents of its opening lines (kind 10),
  // those overlapping across the face taken as one opening.
  static RoomFaceView Seen(const std::vector<ralvik_test::Item>& items) {
    RoomFaceView v{0, {}};
    int lo = 32767, hi = -32768;
    std::vector<OpeningFrame> lines;
    for (const ralvik_test::Item& it : items) {
      const int x1 = std::min(it[0], it[2]), x2 = std::max(it[0], it[2]);
      lo = std::min(lo, x1);
      hi = std::max(hi, x2);
      if (it[4] == plan::kFittingLine)
        lines.push_back({x1, x2, std::min(it[1], it[3]), std::max(it[1], it[3])});
    }
    v.width = hi - lo;
    std::sort(lines.begin(), lines.end(),
              [](const OpeningFrame& a, const OpeningFrame& b) { return a.left < b.left; });
    for (const OpeningFrame& l : lines) {
      if (!v.openings.empty() && l.left <= v.openings.back().right) {
        OpeningFrame& o = v.openings.back();
        o = {o.left, std::max(o.right, l.right), std::min(o.top, l.top),
             std::max(o.bottom, l.bottom)};
      } else {
        v.openings.push_back(l);
      }
    }
    return v;
  }
};

TEST_F(RoomFacesAnywhere, EachRoomGetsItsOwnFacesHoweverDrawnAndWherever) {
  const QString written = QString::fromUtf8(development_rooms::kJapaneseWingHouse.description);
  const auto check = [&](const authored_houses::WallForm& form, const WingPlacement& at) {
    SCOPED_TRACE(testing::Message() << form.name << ", " << at.name);
    QString house = form.draw(written);
    if (at.turned) house = authored_houses::Turned(house);
    house = authored_houses::Moved(house, at.right, at.down);
    for (const WingRoom& room : kWingRooms) {
      // Turned a quarter, (x, y) goes to (480 - y, x) and each side to the next face.
      const int x = at.turned ? 480 - room.y : room.x, y = at.turned ? room.x : room.y;
      const RoomFaces seen = PickAt(house, float(x + 96 * at.right), float(y + 96 * at.down));
      for (size_t f = 0; f < 4; ++f) {
        const size_t drawn = at.turned ? (f + 3) % 4 : f;
        EXPECT_EQ(seen[f], room.faces[drawn]) << room.name << ", face " << f + 1;
      }
    }
  };
  for (const authored_houses::WallForm& form : authored_houses::WallForms())
    for (const WingPlacement& at : kWingPlacements) check(form, at);
  for (const WingPlacement& at : kWholeWallPlacements) check(authored_houses::WallForms()[0], at);
}

// A 板間 at the canvas's left edge (x -960 .. -672) with a double door in its north wall: face 1
// runs against the plan's x, so the door's ends lie near 20000 there and their sum past 16 bits.
// The views are built with no box but the closing question, the same as the room's at the lower
// right: 2880 x 1920 between wall centres; the door 960..1920 of the room's 0..2880 (2000 under
// 2200): its frame 5148..6052, z 3070..4125, its two leaves meeting at the middle, 5600, each
// 5 short of it (from the frame's top 20 down to 20 above its bottom), the outer leaf edges 20
// and 28 inside the frame.
TEST_F(RoomFacesAnywhere, ADoubleDoorAtTheCanvasLeftEdgeIsBuiltWithoutAnErrorBox) {
  const QString box = QString::fromUtf8(development_rooms::kDoubleDoorBox.description);
  std::vector<std::vector<ralvik_test::Item>> built[2];
  const WingPlacement placements[] = {{"at the left edge", -10, 1, false}, {"lower right", 3, 2, false}};
  for (int k = 0; k < 2; ++k) {
    const WingPlacement& at = placements[k];
    SCOPED_TRACE(at.name);
    const size_t boxesBefore = ui.boxes().size();
    const RoomFaces seen =
        PickAt(authored_houses::Moved(box, at.right, at.down), float(144 + 96 * at.right),
               float(96 + 96 * at.down));
    ASSERT_EQ(ui.boxes().size(), boxesBefore + 1);
    EXPECT_EQ(ui.boxes().back().prompt, QStringLiteral("修正作業へ移りますか？"));
    const RoomFaces expected = {{{2824, {{5148, 6052, 3070, 4125}}},
                                 {1864, {}},
                                 {2824, {}},
                                 {1864, {}}}};
    EXPECT_EQ(seen, expected);
    std::vector<int> leafEdges;
    for (const ralvik_test::Item& it : Items(1))
      if (it[4] == kFittingLine && it[0] == it[2] && std::min(it[1], it[3]) == 3090 &&
          std::max(it[1], it[3]) == 4105)
        leafEdges.push_back(it[0]);
    std::sort(leafEdges.begin(), leafEdges.end());
    EXPECT_EQ(leafEdges, (std::vector<int>{5168, 5595, 5605, 6024}));
    for (int f = 1; f <= 4; ++f) built[k].push_back(Items(f));
  }
  EXPECT_EQ(built[0], built[1]);
}

}  // namespace
}  // namespace plan
