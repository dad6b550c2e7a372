// The interior view of houses drawn every way a newcomer draws them: every wall whole from
// corner to corner with its openings laid over it, every wall in pieces up to each opening's
// ends, and module by module end to end with a piece under each opening. From eyes in each
// room, toward windows, the door and the corners, all show the same lines after the hidden
// lines: no edge from the ceiling to the floor at a jamb, and the floor line and skirting under
// every opening that stands in a wall's run, whether or not the piece beside it is in view.
#include <QImage>
#include <QString>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/interior/interior_looks.h"
#include "tests/plan/interior/interior_sight_check.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace {

using namespace plan::interior;
using namespace interior_looks;

class InteriorContinuingWallsTest : public interior_looks::LooksTest {};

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

// An open LDK of 6 × 4 modules, L-shaped around a bedroom in its north-east corner (384..576 ×
// 0..192), a kitchen counter wall standing from the north wall at x 288 to (288, 96) with a free
// end. Tall sliding windows (1800 mm: the floor line stays open across their span where the wall
// does not run on under them) on the south wall 48 from the south-west corner (48..240) and in
// the wing (432..528), and on the wing's east wall (240..336); the kitchen window north (96..192,
// 900 mm), the entrance door west (240..288), the bedroom's door (432..480 on its south wall)
// and its window north.
const authored_houses::House kOpenLdk{
    "OPENLD",
    "project OPENLD\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
    "floors 1\narea 1 79.498\nzoom 1.0\nfloor 1\n"
    "wall 0 0 576 0\nwall 576 0 576 384\nwall 576 384 0 384\nwall 0 384 0 0\n"
    "wall 384 0 384 192\nwall 384 192 576 192\nwall 288 0 288 96\n"
    "sliding 48 384 240 384 2002 1800 2000\n"
    "sliding 432 384 528 384 2002 1800 2000\n"
    "sliding 576 240 576 336 2102 1800 2000\n"
    "window 96 0 192 0 101 900 2000\n"
    "door 0 240 0 288 81 2000 2000\n"
    "door 432 192 480 192 46 -2000 -2000\n"
    "sliding 432 0 528 0 2102 1800 2000\n"
    "column 0 0\ncolumn 384 0\ncolumn 576 0\ncolumn 576 192\ncolumn 576 384\ncolumn 0 384\n"
    "room 3 0 0 384 384\nroom 3 384 192 576 384\nroom 3 384 0 576 192\n"
    "roof 3000 910 4.0 0\n"
    "roofface -48 432 624 432 624 192 -48 192 -48 432  288 432\n"
    "roofface -48 -48 624 -48 624 192 -48 192 -48 -48  288 -48\n"};

// The stretches of y' that the rows lying along the view frame's line x' = `across` (from the
// eye's x, within a unit) cover, joined.
std::vector<std::pair<double, double>> RowsAlong(const std::vector<joined_lines::Segment>& rows,
                                                 double across) {
  std::vector<joined_lines::Segment> along;
  for (const auto& s : rows)
    if (std::fabs(s.x1 - across) <= 1 && std::fabs(s.x2 - across) <= 1) along.push_back(s);
  std::vector<std::pair<double, double>> out;
  for (const auto& line : joined_lines::Join(along, 2))
    out.insert(out.end(), line.stretches.begin(), line.stretches.end());
  return out;
}

TEST_F(InteriorContinuingWallsTest,
       AFloorLineAndSkirtingRunUnderAnOpeningWhosePieceBesideItIsOutOfView) {
  // The eye (24, 336) of the LDK looking east (+x), low (slider 50). Looking along +x the view
  // frame is the plan turned a quarter about the eye: x' - eye x = y - 3360 and y' = 3360 + (x -
  // 240) (plan units). The south wall y 3840 lies 480 to the right; the wedge's right side (50°)
  // meets it at x = 240 + 480 / tan 50° = 642.8, so the piece of wall from the corner to the
  // window (0..480) lies outside the view, and the window 480..2400 enters it at x 642.8. Under
  // the window the floor line (z 6150) and the skirting (z 6130) run at x' - eye x = 480 from
  // y' = 3360 + 402.8 = 3762.8 (the picture's edge) to 3360 + 2160 = 5520 (the window's east
  // jamb) and on along the wall; a 1800 mm window has of its own only the two floor pieces from
  // its ends to the wall faces (37 long), so without the wall's run over its span the model held
  // there only 5483 … 5520.
  const std::vector<Look> looks{{1, 24, 336, 124, 336, 50}};
  for (const authored_houses::Listing listing : authored_houses::Listings()) {
    SCOPED_TRACE(authored_houses::ListingName(listing));
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(form.name);
      const View v = Views(
          authored_houses::Listed(form.draw(QString::fromUtf8(kOpenLdk.description)), listing),
          looks)[0];
      EXPECT_GT(v.picture.size(), 10u);
      for (const auto* rows : {&v.floorLine, &v.skirting}) {
        const auto stretches = RowsAlong(*rows, 480);
        ASSERT_FALSE(stretches.empty());
        EXPECT_NEAR(stretches.front().first, 3762.8, 2) << "from the picture's edge";
        EXPECT_GE(stretches.front().second, 5520) << "past the jamb";
        EXPECT_EQ(stretches.size(), 1u) << "no gap under the window";
      }
    }
  }
}

// Every way of drawing the walls, each listed as written and in one other order (together
// every order), the walls drawn whole and listed as written first.
std::vector<std::pair<const authored_houses::WallForm*, authored_houses::Listing>>
DrawnAndListed() {
  std::vector<std::pair<const authored_houses::WallForm*, authored_houses::Listing>> out;
  const auto& forms = authored_houses::WallForms();
  for (size_t f = 0; f < forms.size(); ++f)
    for (const authored_houses::Listing listing :
         {authored_houses::Listing::kAsWritten, authored_houses::Listings()[1 + f % 3]})
      out.emplace_back(&forms[f], listing);
  return out;
}

// A room's corners, canvas units.
struct RoomBox {
  float x1, y1, x2, y2;
};

// A grid of looks in each room: from its middle toward the eight points of the compass, and from
// each corner, 15 canvas units in from both walls (as close to them as the eye stands), toward
// those of them that do not turn away from the room: along either wall, slantwise into it, and
// across the room.
std::vector<Look> GridOfLooks(const std::vector<RoomBox>& rooms) {
  constexpr float kIn = 15, kOut = 100;
  const float d = kOut * std::sqrt(0.5f);
  const float toward[8][2] = {{kOut, 0}, {d, d}, {0, kOut}, {-d, d}, {-kOut, 0}, {-d, -d},
                              {0, -kOut}, {d, -d}};
  std::vector<Look> looks;
  for (const RoomBox& r : rooms) {
    const float mx = (r.x1 + r.x2) / 2, my = (r.y1 + r.y2) / 2;
    const float eyes[5][2] = {{mx, my}, {r.x1 + kIn, r.y1 + kIn}, {r.x2 - kIn, r.y1 + kIn},
                              {r.x2 - kIn, r.y2 - kIn}, {r.x1 + kIn, r.y2 - kIn}};
    for (const auto& e : eyes) {
      for (const auto& t : toward) {
        // Into the room from a corner: not against the way to the room's middle.
        if (t[0] * (mx - e[0]) + t[1] * (my - e[1]) < 0) continue;
        looks.push_back({1, e[0], e[1], e[0] + t[0], e[1] + t[1]});
      }
    }
  }
  return looks;
}

// A house, the looks chosen at it and the rooms of its grid of looks, and whether it is also
// moved and turned.
struct FormsCase {
  const char* what;
  QString description;
  double depth;  // the largest y of a ground-floor wall, about which Turned() turns the house
  std::vector<Look> looks;
  std::vector<RoomBox> grid;
  bool placed;  // also moved away from the plan's origin and turned a quarter
};

// Each house drawn with its walls whole, in pieces up to the openings and module by module
// (listed along the walls and every other piece first), each way listed as written and in one
// other order (together every order), the LDK also on the 2000 module. The looks chosen show the
// same lines as the walls drawn whole and listed as written, and what rays from the eye see
// (nothing drawn behind a face, no seen stretch of a model line left out). The grid of looks
// from every corner and the middle of the rooms toward the eight points of the compass shows,
// on the canvas, the same lines within the view's own resolution (a pixel across, two along:
// the turned model's whole numbers, magnified close to the eye, and the pieces the hidden-line
// view does not resolve), and with the walls whole what rays see. Moved 3 modules right and 4
// down, and turned a quarter, a house drawn whole or in pieces shows the lines of the looks
// chosen as drawn.
TEST_F(InteriorContinuingWallsTest,
       EveryWayOfDrawingAndListingTheWallsShowsOnePictureThatRaysConfirm) {
  // Looks along the walls, so that the pieces beside the openings lie outside the view, and
  // across the rooms at them.
  const std::vector<Look> ldkLooks{{1, 24, 336, 124, 336, 50}, {1, 552, 360, 452, 360, 50},
                                   {1, 552, 216, 552, 316},   {1, 300, 300, 200, 300},
                                   {1, 360, 240, 560, 240, 100}};
  const std::vector<RoomBox> ldkRooms{{0, 0, 384, 384}, {384, 192, 576, 384}};
  // The 和室's north and south windows paired with their inner shoji, seen along their walls
  // and across the room, and toward its south-west corner, where the west window's shoji ends
  // on the south wall.
  const std::vector<Look> shojiLooks{{1, 20, 40, 120, 40, 50}, {1, 20, 250, 120, 250, 50},
                                     {1, 96, 144, 96, 0}, {1, 150, 100, 20, 270}};
  // The door flush at the north-west corner and the window flush at the north-east one.
  const std::vector<Look> cornerLooks{{1, 25, 150, 25, 50}, {1, 300, 30, 400, 30, 50},
                                      {1, 100, 250, 100, 0}};
  const std::vector<RoomBox> boxRooms{{0, 0, 192, 288}, {192, 0, 432, 288}};
  const QString ldk = QString::fromUtf8(kOpenLdk.description);
  const std::vector<FormsCase> cases{
      {"open LDK", ldk, 384, ldkLooks, ldkRooms, true},
      {"open LDK on the 2000 module", authored_houses::WithModule(kOpenLdk, 2000), 384, ldkLooks,
       {}, false},
      {"和室 with inner shoji", QString::fromUtf8(authored_houses::kInnerShojis.description), 288,
       shojiLooks, boxRooms, true},
      {"openings flush at corners",
       authored_houses::WithOpeningsAtCorners(
           QString::fromUtf8(authored_houses::kGableOneFloor.description)),
       288, cornerLooks, boxRooms, true}};
  for (const FormsCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Look> looks = c.looks;
    const std::vector<Look> grid = GridOfLooks(c.grid);
    looks.insert(looks.end(), grid.begin(), grid.end());
    std::vector<View> asDrawn;  // the walls whole listed as written, the house as drawn
    for (const auto& [form, listing] : DrawnAndListed()) {
      SCOPED_TRACE(form->name);
      SCOPED_TRACE(authored_houses::ListingName(listing));
      // Rays judge every look drawn whole and listed as written, and the looks chosen in
      // every way of drawing listed as written; the rest are held to those.
      const bool written = listing == authored_houses::Listing::kAsWritten;
      const std::vector<View> views =
          Views(authored_houses::Listed(form->draw(c.description), listing), looks,
                asDrawn.empty() ? looks.size() : written ? c.looks.size() : 0);
      for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(Where(looks[i]));
        if (i < c.looks.size()) {
          EXPECT_GT(views[i].picture.size(), 10u);
        }
        if (asDrawn.empty() || (i < c.looks.size() && written)) HeldByRays(views[i].sight);
        if (asDrawn.empty()) continue;
        if (i < c.looks.size()) SameAsDrawn(asDrawn[i].picture, views[i].picture);
        else SameAsDrawn(asDrawn[i].shown, views[i].shown, 10);
      }
      if (asDrawn.empty()) asDrawn = views;
    }
    if (!c.placed) continue;
    std::vector<Look> moved, turned;
    for (const Look& l : c.looks) {
      moved.push_back(MovedLook(l, 3, 4));
      turned.push_back(TurnedLook(l, c.depth));
    }
    for (const authored_houses::WallForm& form :
         {authored_houses::WallForms()[0], authored_houses::WallForms()[1]}) {
      SCOPED_TRACE(form.name);
      const auto movedViews = Views(form.draw(authored_houses::Moved(c.description, 3, 4)), moved);
      const auto turnedViews = Views(form.draw(authored_houses::Turned(c.description)), turned);
      for (size_t i = 0; i < c.looks.size(); ++i) {
        SCOPED_TRACE(i);
        SameAsDrawn(asDrawn[i].picture, movedViews[i].picture);
        SameAsDrawn(asDrawn[i].picture, turnedViews[i].picture);
      }
    }
  }
}

// Furniture across the chosen looks, in every way of drawing the walls, listed as written and
// in one other order: the open LDK's sofa along its south wall in front of the sliding door (the
// look along that wall sees over it) and its table in the middle; a chest under the 和室's north
// window beside the look along it, and a low table in the middle; the corner house's chest against
// its west wall ahead of the look along it, and a table ahead of the look across the room. Each
// look shows the same lines as the walls drawn whole, and rays from the eye confirm them
// (nothing drawn behind a box or a wall, no seen edge of a box left out).
TEST_F(InteriorContinuingWallsTest, FurnitureAcrossTheViewShowsOnePictureThatRaysConfirm) {
  struct FurnishedCase {
    const char* what;
    QString description;
    std::vector<Look> looks;
    std::vector<FurniturePiece> furniture;
  };
  const FurnishedCase cases[] = {
      {"open LDK", QString::fromUtf8(kOpenLdk.description),
       {{1, 24, 336, 124, 336, 50}, {1, 300, 300, 200, 300}, {1, 60, 100, 160, 200, 100}},
       {{600, 3440, 2400, 3800, 40, 0}, {1400, 1400, 2600, 2200, 70, 0}}},
      {"和室 with inner shoji", QString::fromUtf8(authored_houses::kInnerShojis.description),
       {{1, 20, 40, 120, 40, 50}, {1, 96, 144, 96, 0}, {1, 150, 100, 20, 270}},
       {{700, 100, 1400, 300, 80, 0}, {600, 1000, 1300, 1800, 35, 0}}},
      {"openings flush at corners",
       authored_houses::WithOpeningsAtCorners(
           QString::fromUtf8(authored_houses::kGableOneFloor.description)),
       {{1, 25, 150, 25, 50}, {1, 100, 250, 100, 0}},
       {{20, 600, 400, 1000, 90, 0}, {700, 1200, 1400, 2000, 70, 0}}}};
  for (const FurnishedCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<View> asDrawn;  // the walls whole listed as written
    for (const auto& [form, listing] : DrawnAndListed()) {
      SCOPED_TRACE(form->name);
      SCOPED_TRACE(authored_houses::ListingName(listing));
      const std::vector<View> views =
          Views(authored_houses::Listed(form->draw(c.description), listing), c.looks,
                c.looks.size(), c.furniture);
      for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(Where(c.looks[i]));
        HeldByRays(views[i].sight);
        if (!asDrawn.empty()) SameAsDrawn(asDrawn[i].picture, views[i].picture);
      }
      if (asDrawn.empty()) {
        asDrawn = views;
        // The boxes are in the picture: every look shows other lines than the bare room.
        const std::vector<View> bare = Views(form->draw(c.description), c.looks);
        for (size_t i = 0; i < bare.size(); ++i)
          EXPECT_FALSE(joined_lines::Differences(bare[i].picture, views[i].picture, 3, "bare",
                                                 "furnished")
                           .empty())
              << "look " << i;
      }
    }
  }
}

// A furniture piece of kBayLiving turned with the house: (x, y) to (3120 - y, x), in tenths.
FurniturePiece TurnedPiece(const FurniturePiece& f) {
  return {3120 - f.y2, f.x1, 3120 - f.y1, f.x2, f.top, f.bottom};
}
FurniturePiece MovedPiece(const FurniturePiece& f, int right) {
  const int dx = 10 * authored_houses::kModuleUnits * right;
  return {f.x1 + dx, f.y1, f.x2 + dx, f.y2, f.top, f.bottom};
}

// The living room with the box bay and the post-less corner window (kBayLiving), furnished: a
// tall cabinet (180 cm) against the east wall south of the corner window, a sofa along the north
// wall and a table in the middle. An eye 15 tenths off the faces of both walls (their lines 27.7
// further: at 4.27 canvas units from each) stands in the corner-window corner.
const std::vector<FurniturePiece> kBayLivingFurniture{{3500, 1400, 3800, 2600, 180, 0},
                                                     {600, 40, 2200, 800, 40, 0},
                                                     {1400, 1200, 2400, 2000, 70, 0}};
constexpr float kBesideTheFaces = 2.769f + 1.5f;

// Close-ups of the furnished bay room at the magnification sliders 75 and 100 (magnification 45
// and 60) and the eye-height slider 75: along the north wall from both its corners, from the
// corner-window corner across the room, along the east wall toward the corner window from the
// south-east corner. The walls beside those eyes project far beyond the picture's numbers and
// the lines cut at the faces' planes come nearer the eye than a depth value holds: the
// hidden-line pass still runs to its end without an error box, in every way of drawing and
// listing the walls and with the house turned a quarter, and rays from the eye confirm every
// picture (nothing drawn through the cabinet or a wall, no seen edge left out). Every way of
// drawing shows, on the canvas, the lines of the walls drawn whole as written; turned, the house
// shows them too.
TEST_F(InteriorContinuingWallsTest, CloseUpsOfTheFurnishedBayRoomRunToTheirEndAndRaysConfirmThem) {
  std::vector<Look> looks;
  for (const int16_t magnification : {75, 100}) {
    const Look close[] = {{1, 15, 15, 115, 15},
                          {1, 369, 15, 269, 15},
                          {1, 384 - kBesideTheFaces, 52.3f, 284 - kBesideTheFaces, 152.3f},
                          {1, 369, 273, 369, 173}};
    for (Look l : close) {
      l.magnification = magnification;
      looks.push_back(l);
    }
  }
  const QString house = QString::fromUtf8(authored_houses::kBayLiving.description);
  std::vector<View> asDrawn;
  for (const auto& [form, listing] : DrawnAndListed()) {
    SCOPED_TRACE(form->name);
    SCOPED_TRACE(authored_houses::ListingName(listing));
    const std::vector<View> views = Views(authored_houses::Listed(form->draw(house), listing),
                                          looks, looks.size(), kBayLivingFurniture);
    for (size_t i = 0; i < views.size(); ++i) {
      SCOPED_TRACE(Where(looks[i]));
      SCOPED_TRACE(looks[i].magnification);
      HeldByRays(views[i].sight);
      if (!asDrawn.empty()) SameAsDrawn(asDrawn[i].shown, views[i].shown);
    }
    if (asDrawn.empty()) asDrawn = views;
  }
  std::vector<Look> turned;
  for (const Look& l : looks) turned.push_back(TurnedLook(l, 312));
  std::vector<FurniturePiece> turnedFurniture;
  for (const FurniturePiece& f : kBayLivingFurniture) turnedFurniture.push_back(TurnedPiece(f));
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    const std::vector<View> views =
        Views(form.draw(authored_houses::Turned(house)), turned, turned.size(), turnedFurniture);
    for (size_t i = 0; i < views.size(); ++i) {
      SCOPED_TRACE(Where(turned[i]));
      SCOPED_TRACE(turned[i].magnification);
      HeldByRays(views[i].sight);
      SameAsDrawn(asDrawn[i].shown, views[i].shown);
    }
  }
}

// The bay house moved 12 modules right (11520 plan units), its corner-window corner at x 15360:
// an eye 15 tenths off the faces of both walls there (x 15317) looking into the room sets the
// side plane of the wedge's left edge ray through the middle of the eye and that ray's far end
// 3000 out, whose x sum passes 16 bits (15317 + 17615 = 32932 looking south, the ray at 40°
// from +x). Bare and furnished, no error box, and the picture, measured from the eye, is the
// one the house shows where it was drawn.
TEST_F(InteriorContinuingWallsTest, TheBayHouseMovedTwelveModulesRightShowsItsPictureBesideTheCorner) {
  const Look looks[] = {{1, 384 - kBesideTheFaces, kBesideTheFaces, 384 - kBesideTheFaces, 100},
                        {1, 384 - kBesideTheFaces, kBesideTheFaces, 300, 80},
                        {1, 384 - kBesideTheFaces, kBesideTheFaces, 384 - kBesideTheFaces, 100,
                         kEyeSliderStart, 100}};
  const QString house = QString::fromUtf8(authored_houses::kBayLiving.description);
  std::vector<FurniturePiece> movedFurniture;
  for (const FurniturePiece& f : kBayLivingFurniture) movedFurniture.push_back(MovedPiece(f, 12));
  std::vector<Look> moved;
  for (const Look& l : looks) moved.push_back(MovedLook(l, 12, 0));
  for (const bool furnished : {false, true}) {
    SCOPED_TRACE(furnished ? "furnished" : "bare");
    const std::vector<Look> where(std::begin(looks), std::end(looks));
    const std::vector<View> there =
        Views(house, where, 0, furnished ? kBayLivingFurniture : std::vector<FurniturePiece>{});
    const std::vector<View> movedViews = Views(authored_houses::Moved(house, 12, 0), moved,
                                               moved.size(), furnished ? movedFurniture
                                                                       : std::vector<FurniturePiece>{});
    for (size_t i = 0; i < there.size(); ++i) {
      SCOPED_TRACE(Where(moved[i]));
      EXPECT_GT(movedViews[i].picture.size(), 10u);
      HeldByRays(movedViews[i].sight);
      SameAsDrawn(there[i].picture, movedViews[i].picture);
    }
  }
}

// A view after the close-ups is the view alone: the same lines in the table and the same pixels
// on the canvas, whatever the close-ups before it cut at the eye and at the picture's range.
TEST_F(InteriorContinuingWallsTest, AViewAfterCloseUpsIsTheViewAlone) {
  const QString house = authored_houses::Listed(
      authored_houses::WithWallsSplitAtOpenings(
          QString::fromUtf8(authored_houses::kBayLiving.description)),
      authored_houses::Listing::kBackwards);
  const Look view{1, 192, 200, 192, 0, kEyeSliderStart, 75};
  const std::vector<View> alone = Views(house, {view}, 0, kBayLivingFurniture);
  const QImage aloneCanvas = P.FormPSZ().Surface().Image();
  std::vector<Look> looks;
  for (const int16_t magnification : {75, 100}) {
    for (Look l : {Look{1, 15, 15, 115, 15}, Look{1, 369, 15, 269, 15}, Look{1, 369, 273, 369, 173}}) {
      l.magnification = magnification;
      looks.push_back(l);
    }
  }
  looks.push_back(view);
  const std::vector<View> after = Views(house, looks, 0, kBayLivingFurniture);
  const auto& a = alone[0].picture;
  const auto& b = after.back().picture;
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_TRUE(a[i].x1 == b[i].x1 && a[i].y1 == b[i].y1 && a[i].x2 == b[i].x2 && a[i].y2 == b[i].y2)
        << "row " << i;
  }
  EXPECT_TRUE(P.FormPSZ().Surface().Image() == aloneCanvas);
}

}  // namespace
