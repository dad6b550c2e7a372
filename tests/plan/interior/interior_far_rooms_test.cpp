// The interior view of rooms anywhere on the plan canvas. Near the canvas's right and lower
// edges an eye's plan coordinates and the lengths the view works with (an edge ray's hit on a
// wall's line far beyond the room, a picture stretching far off the canvas) add up past 16
// bits: no error box, and no picture other than the one the same room shows near the origin,
// whatever order its walls were listed in and whichever way it is turned. Each look is measured
// from its eye (interior_looks.h), so the pictures of a room and of its moved copy compare
// directly; the rooms as drawn near the origin are held against rays from the eye.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/far_room_houses.h"
#include "tests/plan/interior/interior_looks.h"

namespace {

using namespace interior_looks;
using namespace far_room_houses;
namespace houses = authored_houses;

class InteriorFarRoomsTest : public LooksTest {};

// The looks moved with a house `right` and `down` canvas units, or turned with it a quarter about
// each of `depths` in turn (as authored_houses::Turned turns it about its walls' largest y).
std::vector<Look> Shifted(const std::vector<Look>& looks, float right, float down) {
  std::vector<Look> out;
  for (Look l : looks) {
    l.x += right, l.tx += right, l.y += down, l.ty += down;
    out.push_back(l);
  }
  return out;
}
std::vector<Look> TurnedLooks(const std::vector<Look>& looks, const std::vector<double>& depths) {
  std::vector<Look> out = looks;
  for (const double depth : depths)
    for (Look& l : out) l = TurnedLook(l, depth);
  return out;
}

// Furniture moved or turned with its house: its corners, tenths, through a map of canvas points.
std::vector<FurniturePiece> Mapped(const std::vector<FurniturePiece>& pieces,
                                   const std::function<void(double&, double&)>& map) {
  std::vector<FurniturePiece> out;
  for (const FurniturePiece& f : pieces) {
    double x1 = f.x1 / 10.0, y1 = f.y1 / 10.0, x2 = f.x2 / 10.0, y2 = f.y2 / 10.0;
    map(x1, y1);
    map(x2, y2);
    out.push_back({int(std::lround(10 * std::min(x1, x2))), int(std::lround(10 * std::min(y1, y2))),
                   int(std::lround(10 * std::max(x1, x2))), int(std::lround(10 * std::max(y1, y2))),
                   f.top, f.bottom});
  }
  return out;
}

// The furniture turned with its house a quarter about each of `depths` in turn.
std::vector<FurniturePiece> TurnedPieces(std::vector<FurniturePiece> pieces,
                                         const std::vector<double>& depths) {
  for (const double depth : depths) {
    pieces = Mapped(pieces, [depth](double& x, double& y) {
      const double turnedX = depth - y;
      y = x;
      x = turnedX;
    });
  }
  return pieces;
}

// Each look of `then` shows what the same look at the room as drawn showed, and no error box
// came (Views reports one).
void SamePictures(const std::vector<View>& asDrawn, const std::vector<View>& then,
                  const std::vector<Look>& looks) {
  ASSERT_EQ(asDrawn.size(), then.size());
  for (size_t i = 0; i < then.size(); ++i) {
    SCOPED_TRACE(Where(looks[i]));
    SCOPED_TRACE(looks[i].magnification);
    SameAsDrawn(asDrawn[i].picture, then[i].picture);
  }
}

// The closed box of 3 × 3 modules, its north-west corner where the user drew it, at (1088, 951):
// eyes 10 canvas units in from each corner and from the middle of each wall, looking across the
// room or at a slant, at the magnification sliders 40 and 100, and from each corner along a wall
// (each wall once), eye height 70. The left edge ray of the eye (1098, 961) looking toward (1280,
// 1239), at 6.8° from +x, meets the line of the south wall (y 1239) 23500 tenths out, at x 34300:
// that hit, beyond the plan's 16-bit numbers, stood while no nearer wall had been offered, and the
// view ended in error 6 with nothing drawn. In every one of the 24 orders of its four walls,
// drawn either way round, the box turned a quarter at a time (each look turned with it) shows
// from the report's eye, a corner's and a wall's the picture of the box drawn at the origin and
// turned as far (rays confirm the box at the origin; turned, its picture on the canvas is that
// within the rounding); so does it from every look where it was drawn and in the canvas's lower
// right and upper left corners, as drawn and turned a quarter.
TEST_F(InteriorFarRoomsTest, TheClosedBoxShowsOnePictureWhateverTheOrderAndTurnOfItsWalls) {
  const float in = 10, far = 288 - in, mid = 144;
  struct Eye {
    float x, y;
    std::array<std::array<float, 2>, 3> toward;  // the first across the room or at a slant
  };
  // The corners and the walls' middles in turn round the box, from the north-west corner.
  const Eye eyes[] = {
      {in, in, {{{1, 1}, {1, 0}, {0, 1}}}},       {mid, in, {{{0.5f, 1}, {1, 0}, {-1, 0}}}},
      {far, in, {{{-1, 1}, {0, 1}, {-1, 0}}}},    {far, mid, {{{-1, 0.5f}, {0, 1}, {0, -1}}}},
      {far, far, {{{-1, -1}, {-1, 0}, {0, -1}}}}, {mid, far, {{{-0.5f, -1}, {1, 0}, {-1, 0}}}},
      {in, far, {{{1, -1}, {0, -1}, {1, 0}}}},    {in, mid, {{{1, -0.5f}, {0, 1}, {0, -1}}}}};
  // The look of the report first, from (1098, 961) toward (1280, 1239); then from each eye across
  // the room or at a slant; the same at magnification 100; from each corner along a wall. The
  // wall orders are tried with the first three: turned a quarter at a time, the eyes in the
  // north-west corner and at the north wall's middle stand in every corner and at every wall.
  std::vector<Look> looks;
  for (const int16_t magnification : {40, 100}) {
    looks.push_back({1, in, in, 192, 288, 70, magnification});
    for (const Eye& e : eyes)
      looks.push_back(
          {1, e.x, e.y, e.x + 100 * e.toward[0][0], e.y + 100 * e.toward[0][1], 70, magnification});
  }
  const size_t orderLooks = 3;
  for (size_t c = 0; c < 8; c += 2) {
    const Eye& e = eyes[c];
    looks.push_back({1, e.x, e.y, e.x + 100 * e.toward[1][0], e.y + 100 * e.toward[1][1], 70, 100});
  }
  // The box drawn at the origin, its walls listed as written, and turned a quarter at a time:
  // what rays from the eye see. Turned, the picture is the same on the canvas within the
  // rounding of the model's corners to whole units in the view frame, which so close to a wall
  // (100 tenths) comes to a few pixels at the canvas's edge.
  const std::array<int, 4> asWritten{kNorth, kEast, kSouth, kWest};
  std::vector<std::vector<View>> asDrawn;
  for (int quarters = 0; quarters < 4; ++quarters) {
    SCOPED_TRACE(testing::Message() << "the box at the origin turned " << quarters);
    QString box = ClosedBox(0, 0, asWritten, false);
    for (int q = 0; q < quarters; ++q) box = houses::Turned(box);
    // Turned a half and three quarters, the box is seen from the looks the orders are tried with.
    const std::vector<Look> some(looks.begin(),
                                 quarters < 2 ? looks.end() : looks.begin() + orderLooks);
    const std::vector<Look> turned = TurnedLooks(some, std::vector<double>(size_t(quarters), 288));
    const size_t judged = quarters == 0 ? turned.size() : 0;
    asDrawn.push_back(Views(box, turned, judged));
    for (size_t i = 0; i < turned.size(); ++i) {
      SCOPED_TRACE(Where(turned[i]));
      SCOPED_TRACE(turned[i].magnification);
      EXPECT_GT(asDrawn.back()[i].picture.size(), 3u);
      if (i < judged) HeldByRays(asDrawn.back()[i].sight);
      if (quarters > 0) SameAsDrawn(asDrawn[0][i].shown, asDrawn.back()[i].shown, 30);
    }
  }

  // The box at (x, y), its walls listed in `order`, turned `quarters`, seen in the first `count`
  // looks: the picture of the box at the origin turned as far.
  const auto check = [&](int x, int y, const std::array<int, 4>& order, bool reversed, int quarters,
                         size_t count) {
    SCOPED_TRACE(testing::Message()
                 << "the box at (" << x << ", " << y << "), walls listed " << order[0] << order[1]
                 << order[2] << order[3] << (reversed ? " drawn the other way" : "") << ", turned "
                 << quarters);
    QString box = ClosedBox(x, y, order, reversed);
    for (int q = 0; q < quarters; ++q) box = houses::Turned(box);
    const std::vector<Look> some(looks.begin(), looks.begin() + long(count));
    const std::vector<Look> placed =
        Shifted(TurnedLooks(some, std::vector<double>(size_t(quarters), 288)), float(x), float(y));
    const std::vector<View> views = Views(box, placed);
    for (size_t i = 0; i < views.size(); ++i) {
      SCOPED_TRACE(Where(placed[i]));
      SCOPED_TRACE(placed[i].magnification);
      SameAsDrawn(asDrawn[size_t(quarters)][i].picture, views[i].picture);
    }
  };
  std::array<int, 4> order = asWritten;
  int listing = 0;
  do {
    for (int quarters = 0; quarters < 4; ++quarters)
      check(1088, 951, order, (listing + quarters) % 2 == 1, quarters, orderLooks);
    ++listing;
  } while (std::next_permutation(order.begin(), order.end()));
  for (const auto& [x, y] : {std::pair{1088, 951}, {1320, 1039}, {-968, -480}})
    for (int quarters = 0; quarters < 2; ++quarters)
      check(x, y, asWritten, quarters % 2 == 1, quarters, looks.size());
}

// The room on the 1910 module (kRoom1910: x 48..240, y 144..432, the hall north of it) drawn in
// the canvas's lower right, 14 modules right and 9 down (x 1392..1584, y 1008..1296), and in its
// upper left, 10 modules left and 5 up; also turned a quarter and a half before it is moved to
// the lower right. Eyes 4 canvas units (40 tenths) in from each of the room's corners looking at
// the opposite corner, and from the north-east corner along both its walls; the report's eye
// (79, 203) looking toward the south-east corner; at the sliders 倍率 75 / 視点高 50 and 100 / 75;
// bare, and with a tall cabinet in the north-east corner and a table. In the lower right the
// edge rays' hits on the walls' lines far beyond the room passed 16 bits (error 6, nothing drawn)
// for some orders of the walls. Every way of drawing the walls, listed as written or in another
// order, in either corner of the canvas, shows the picture the same drawing shows at the origin,
// which rays confirm for the walls drawn whole; turned, the room shows the picture of the room
// turned as far at the origin. Rays confirm the furnished and the turned room at 倍率 100.
TEST_F(InteriorFarRoomsTest, TheRoomOnThe1910ModuleShowsItsPictureInEveryCornerOfTheCanvas) {
  const float x1 = 48 + 4, y1 = 144 + 4, x2 = 240 - 4, y2 = 432 - 4;
  std::vector<Look> looks;
  // At 倍率 100 / 視点高 75 first: the furnished and turned rooms are held against rays there.
  for (const auto& [magnification, height] : {std::pair<int16_t, int16_t>{100, 75}, {75, 50}}) {
    const Look some[] = {{1, 79, 203, 240, 432},   {1, x1, y1, x2, y2}, {1, x2, y1, x1, y2},
                         {1, x2, y2, x1, y1},      {1, x1, y2, x2, y1}, {1, x2, y1, x2 - 100, y1},
                         {1, x2, y1, x2, y1 + 100}};
    for (Look l : some) {
      l.eyeSlider = height, l.magnification = magnification;
      looks.push_back(l);
    }
  }
  const std::vector<FurniturePiece> furniture{{1950, 1500, 2350, 1950, 180, 0},
                                              {1000, 2500, 1800, 3300, 70, 0}};
  const auto moved = [](int right, int down) {
    return [right, down](double& x, double& y) {
      x += houses::kModuleUnits * right;
      y += houses::kModuleUnits * down;
    };
  };
  const QString room = QString::fromUtf8(kRoom1910.description);
  const auto& forms = houses::WallForms();

  // At the origin: each way of drawing, the walls whole also furnished, held against rays.
  std::vector<std::vector<View>> atOrigin;
  for (size_t f = 0; f < forms.size(); ++f)
    atOrigin.push_back(Views(forms[f].draw(room), looks, f == 0 ? looks.size() : 0));
  const size_t closest = 7;
  const std::vector<View> furnished = Views(room, looks, closest, furniture);
  for (size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(Where(looks[i]));
    SCOPED_TRACE(looks[i].magnification);
    EXPECT_GT(atOrigin[0][i].picture.size(), 10u);
    HeldByRays(atOrigin[0][i].sight);
    if (i < closest) HeldByRays(furnished[i].sight);
  }

  // Every way of drawing, listed two ways, in the lower right and the upper left.
  for (const auto& [right, down] : {std::pair{14, 9}, {-10, -5}}) {
    SCOPED_TRACE(testing::Message() << "moved " << right << " right and " << down << " down");
    const std::vector<Look> at =
        Shifted(looks, float(houses::kModuleUnits * right), float(houses::kModuleUnits * down));
    for (size_t f = 0; f < forms.size(); ++f) {
      // Listed as written and in each other order in turn, by way of drawing and corner.
      const houses::Listing listing =
          f % 2 == 0 && right > 0 ? houses::Listing::kAsWritten : houses::Listings()[1 + f % 3];
      {
        SCOPED_TRACE(forms[f].name);
        SCOPED_TRACE(houses::ListingName(listing));
        const QString drawn =
            houses::Listed(forms[f].draw(houses::Moved(room, right, down)), listing);
        SamePictures(atOrigin[f], Views(drawn, at), at);
      }
    }
    SamePictures(
        furnished,
        Views(houses::Moved(room, right, down), at, 0, Mapped(furniture, moved(right, down))), at);
  }

  // Turned a quarter and a half (about the walls' largest y, as Turned turns), at the origin and
  // then moved to the lower right, bare and furnished.
  const std::vector<double> turns[] = {{432}, {432, 240}};
  const std::pair<int, int> lowerRight[] = {{12, 11}, {14, 9}};
  for (int t = 0; t < 2; ++t) {
    SCOPED_TRACE(testing::Message() << "turned " << t + 1 << " quarters");
    QString turned = room;
    for (size_t q = 0; q < turns[t].size(); ++q) turned = houses::Turned(turned);
    const std::vector<FurniturePiece> pieces = TurnedPieces(furniture, turns[t]);
    const std::vector<Look> there = TurnedLooks(looks, turns[t]);
    const std::vector<View> whole = Views(turned, there, closest);
    const std::vector<View> turnedFurnished = Views(turned, there, 0, pieces);
    for (size_t i = 0; i < closest; ++i) {
      SCOPED_TRACE(Where(there[i]));
      HeldByRays(whole[i].sight);
    }
    const auto [right, down] = lowerRight[t];
    const std::vector<Look> at =
        Shifted(there, float(houses::kModuleUnits * right), float(houses::kModuleUnits * down));
    SamePictures(whole, Views(houses::Moved(turned, right, down), at), at);
    SamePictures(
        turnedFurnished,
        Views(houses::Moved(turned, right, down), at, 0, Mapped(pieces, moved(right, down))), at);
  }
}

// The room on the 1910 module furnished with six boxes, one of them (x 508..790, y 3380..3880, 90
// cm) with its side x 790 on the line x = 79 canvas units that runs from the report's eye (79,
// 203) along the plan's y, through the view: its top edge on that side is the box's outline
// against the floor beyond, seen end on (a vertical line in the picture). Eyes 4 canvas units in
// from each corner looking at the opposite one and the report's eye, at 倍率 75 / 視点高 100, 100
// / 75 and 75 / 50. Turned a quarter, a half and three quarters with its eyes and furniture, the
// room shows the same picture, and rays from the eye confirm the room as drawn and turned a
// quarter. (A level segment running along the plan's y within a unit of the eye's x was left
// out wherever it ran in the view: the box's edge was drawn in one turn of the room and not in
// the next, 41 to 57 pixels of line.) The pictures are held to a pixel: which side of a box's
// corner a line behind it comes out at is decided to 20 projected units, and with the faces met
// in another order a line may come out up to that much later.
TEST_F(InteriorFarRoomsTest, TheFurnishedRoomOnThe1910ModuleShowsOnePictureTurnedAQuarter) {
  const float x1 = 48 + 4, y1 = 144 + 4, x2 = 240 - 4, y2 = 432 - 4;
  std::vector<Look> looks;
  for (const auto& [magnification, height] :
       {std::pair<int16_t, int16_t>{75, 100}, {100, 75}, {75, 50}}) {
    const Look some[] = {{1, 79, 203, 240, 432},
                         {1, x1, y1, x2, y2},
                         {1, x2, y1, x1, y2},
                         {1, x2, y2, x1, y1},
                         {1, x1, y2, x2, y1}};
    for (Look l : some) {
      l.eyeSlider = height, l.magnification = magnification;
      looks.push_back(l);
    }
  }
  const std::vector<FurniturePiece> furniture{
      {1440, 1580, 2372, 2580, 45, 0}, {1440, 3980, 2040, 4292, 200, 0},
      {1140, 2580, 1640, 3180, 72, 0}, {990, 1480, 1390, 1780, 80, 0},
      {508, 3380, 790, 3880, 90, 0},   {640, 1780, 940, 2280, 40, 0}};
  const QString room = QString::fromUtf8(kRoom1910.description);
  const std::vector<View> asDrawn = Views(room, looks, looks.size(), furniture);
  for (size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(Where(looks[i]));
    SCOPED_TRACE(looks[i].magnification);
    HeldByRays(asDrawn[i].sight);
  }
  // The turns about the walls' largest y in turn (Turned turns about it).
  const std::vector<double> turns[] = {{432}, {432, 240}, {432, 240, 384}};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(testing::Message() << "turned " << t + 1 << " quarters");
    QString turned = room;
    for (size_t q = 0; q < turns[t].size(); ++q) turned = houses::Turned(turned);
    const std::vector<Look> there = TurnedLooks(looks, turns[t]);
    const std::vector<View> views =
        Views(turned, there, t == 0 ? there.size() : 0, TurnedPieces(furniture, turns[t]));
    for (size_t i = 0; i < there.size(); ++i) {
      SCOPED_TRACE(Where(there[i]));
      SCOPED_TRACE(there[i].magnification);
      if (t == 0) HeldByRays(views[i].sight);
      SameAsDrawn(asDrawn[i].shown, views[i].shown, 10);
    }
  }
}

// The living room with the box bay and the post-less corner window (kBayHall) moved 12 modules
// right (11520 tenths), its corner-window corner at x 15360: eyes 3 and 4.3 canvas units in from
// the wall x 384 (15317 and 15290 tenths) beside the corner window, looking along that wall into
// the room, at every pair of the sliders 倍率 50, 75, 100 and 視点高 50, 75, bare and furnished (a
// sofa, a table, a tall cabinet along that wall). At 倍率 100 the picture reaches far to the
// right of the canvas, and x' + 5360 passed 16 bits beside an eye 15317 from the origin where it
// does not beside one 3797 from it: the moved house lost everything more than 11323 right of its
// eye that the house where it was drawn keeps. Each look shows the picture of the house where it
// was drawn; rays confirm those at 倍率 100.
TEST_F(InteriorFarRoomsTest, TheBayHouseMovedTwelveModulesRightShowsItsPictureAtEverySetting) {
  // At 倍率 100 first: those looks are held against rays.
  std::vector<Look> looks;
  for (const int16_t magnification : {100, 75, 50})
    for (const float x : {379.7f, 377.0f})
      for (const int16_t height : {50, 75})
        looks.push_back({1, x, 52.3f, x, 336, height, magnification});
  const size_t judged = 4;
  const std::vector<FurniturePiece> furniture{{600, 600, 2200, 1200, 40, 0},
                                              {1400, 1500, 2400, 2300, 70, 0},
                                              {3500, 1400, 3800, 2600, 180, 0}};
  const QString house = QString::fromUtf8(kBayHall.description);
  const std::vector<Look> moved = Shifted(looks, 12 * houses::kModuleUnits, 0);
  for (const bool furnished : {false, true}) {
    SCOPED_TRACE(furnished ? "furnished" : "bare");
    const std::vector<FurniturePiece> pieces =
        furnished ? furniture : std::vector<FurniturePiece>{};
    const std::vector<View> there = Views(house, looks, 0, pieces);
    const std::vector<View> movedViews =
        Views(houses::Moved(house, 12, 0), moved, judged,
              Mapped(pieces, [](double& x, double&) { x += 12 * houses::kModuleUnits; }));
    for (size_t i = 0; i < moved.size(); ++i) {
      SCOPED_TRACE(Where(moved[i]));
      SCOPED_TRACE(testing::Message()
                   << "sliders " << moved[i].magnification << " and " << moved[i].eyeSlider);
      EXPECT_GT(movedViews[i].picture.size(), 10u);
      if (i < judged) HeldByRays(movedViews[i].sight);
      SameAsDrawn(there[i].picture, movedViews[i].picture);
    }
  }
}

}  // namespace
