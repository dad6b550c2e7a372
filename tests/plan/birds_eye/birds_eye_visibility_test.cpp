// The bird's-eye hidden-line picture held against rays from the eye (birds_eye_ray_check.h):
// the sample's two floors and small houses of our own, with and without furniture, from eye
// heights across the slider's range and eye points over the plan and beside it. No drawn
// piece longer than a pixel lies behind a face, and no stretch of a line that no face hides is
// left out.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

// Over the sample's plan of 0..3840 x 0..2880 (a room's middle, a wall, the stair hall, where
// walls meet) and beside it on every side, the start position (3200, 3200) among them.
const std::vector<std::array<int, 2>> kSamplePoints = {
    {3200, 3200}, {960, 960},   {2880, 720},  {1920, 1440}, {3000, 2400},
    {-1000, 1440}, {1920, -1500}, {5000, 1440}, {1920, 4500}};

TEST_F(BirdsEyeVisibility, TheSamplesFloors) {
  if (!OpenSample(1)) GTEST_SKIP() << "sample project not built";
  ExpectRight(EyesAround(kSamplePoints), "sample1");
  P.CurrentFloor = 2;
  StartViewOfFloor();
  ExpectRight(EyesAround(kSamplePoints), "sample2");
  // The picture at a fifth of its size and at twice it.
  P.CurrentFloor = 1;
  StartViewOfFloor();
  std::vector<Eye> scaled;
  for (int m : {17, 100})
    for (const Eye& e : EyesAround({{3200, 3200}, {960, 960}, {-1000, 1440}}))
      scaled.push_back({e.x, e.y, e.height, m});
  ExpectRight(scaled, "sample1");
}

// An L-shaped floor of 0..2880 x 0..2880 without its south-east quarter: a partition with a
// free end, a column standing in a room, a waist wall and a low wall, a fixed window, a
// sliding window and a swing door in the outer walls.
void AddLFloor(PlanProgram& P) {
  using namespace ralvik_test;
  AddWall(P, 1, 0, 0, 2880, 0);
  AddWall(P, 1, 2880, 0, 2880, 1440);
  AddWall(P, 1, 2880, 1440, 1440, 1440);
  AddWall(P, 1, 1440, 1440, 1440, 2880);
  AddWall(P, 1, 1440, 2880, 0, 2880);
  AddWall(P, 1, 0, 2880, 0, 0);
  AddWall(P, 1, 960, 0, 960, 960);
  AddColumn(P, 1, 2160, 720);
  AddElement(P, 1, common::kWaistWall, 240, 1920, 960, 1920);
  AddElement(P, 1, 19, 1920, 1080, 2400, 1080);
  AddOpening(P, 1, common::kFixedWindow, 0, 480, 0, 1440, 0, 900, 2000);
  AddOpening(P, 1, common::kSlidingDoor, 1440, 0, 2400, 0, 2002, 1800, 2000);
  AddOpening(P, 1, common::kSwingDoor, 480, 2880, 960, 2880, 0, 2000, 2000);
  AddRoom(P, 1, 3, 0, 0, 2880, 1440);
  AddRoom(P, 1, 4, 0, 1440, 1440, 2880);
}

TEST_F(BirdsEyeVisibility, SmallHousesOfOurOwn) {
  ChooseProject(QStringLiteral("HOUSE"));
  // Two rooms side by side, 0..3840 x 0..1920, openings in walls of their own.
  ralvik_test::AddTwoRoomFloor(P, 1);
  StartAuthored();
  ExpectRight(EyesAround({{1920, 960}, {960, 960}, {1920, 0}, {3400, 1700}, {-1500, 960},
                          {1920, -1800}, {5500, 960}, {1920, 3600}, {-2500, -2000}}),
              "two_rooms");
}

TEST_F(BirdsEyeVisibility, AnLShapedHouse) {
  ChooseProject(QStringLiteral("HOUSE"));
  AddLFloor(P);
  StartAuthored();
  ExpectRight(EyesAround({{1440, 720}, {2160, 720}, {960, 960}, {720, 2160}, {2400, 2400},
                          {-1500, 1440}, {1440, -1800}, {4500, 1440}, {1440, 4500}}),
              "l_house");
}

// One room of 0..2880 x 0..1920 with a sliding window in its north wall and furniture: a sofa a
// few centimetres off the north wall, a bench in front of the window, a table top on one leg,
// a bed in the south-east corner, a tall cabinet against the west wall with a chest touching
// it. Tops and bottoms in cm; the wall's inner side is at 37, about 7 cm from its centre line.
TEST_F(BirdsEyeVisibility, FurnitureInARoom) {
  ChooseProject(QStringLiteral("HOUSE"));
  using namespace ralvik_test;
  AddWall(P, 1, 0, 0, 2880, 0);
  AddWall(P, 1, 2880, 0, 2880, 1920);
  AddWall(P, 1, 2880, 1920, 0, 1920);
  AddWall(P, 1, 0, 1920, 0, 0);
  AddOpening(P, 1, common::kSlidingDoor, 1680, 0, 2640, 0, 2002, 1100, 2000);
  AddRoom(P, 1, 2, 0, 0, 2880, 1920);
  AddBox(360, 58, 1440, 480, 40);       // sofa, 4 cm off the wall
  AddBox(1800, 48, 2520, 330, 45);      // bench under the window, 2 cm off
  AddBox(960, 900, 1680, 1380, 72, 70); // table top
  AddBox(1290, 1110, 1350, 1170, 70);   // its leg
  AddBox(2040, 1000, 2843, 1883, 45);   // bed in the corner
  AddBox(37, 560, 330, 1060, 180);      // tall cabinet against the west wall
  AddBox(37, 1060, 330, 1500, 90);      // chest touching it
  StartAuthored();
  ExpectRight(EyesAround({{1440, 960}, {900, 700}, {1440, 300}, {2400, 1400}, {600, 1700},
                          {1440, -1500}, {-1500, 960}, {4300, 960}, {1440, 3400}}),
              "furniture");
}

// Two furniture boxes beside two walls, one of them with a bay's waist wall in its line, placed
// in either order: a low cabinet (14360, -3390)-(14480, -3030) from 150 to 300 cm and a chest
// (15260, -3810)-(15740, -3570) up to 180 cm against the wall x 15680. The hidden-line pass
// meets the furniture's rows and faces in table order: in the order of their values, not of
// their placing, the picture is the same line for line, and it is what rays see.
TEST_F(BirdsEyeVisibility, FurniturePlacedInEitherOrderDrawsOnePicture) {
  ChooseProject(QStringLiteral("HOUSE"));
  std::vector<std::vector<PictureSegment>> pictures;
  const std::vector<Eye> eyes = {{3200, 3200, 75}, {14800, -1500, 50}, {17000, -4500, 100}};
  for (const bool chestFirst : {false, true}) {
    SCOPED_TRACE(chestFirst ? "chest first" : "cabinet first");
    P.PlanElementCount(1, 1) = 1;
    P.PlanLineCount(1, 1) = 1;
    ralvik_test::AddWall(P, 1, 15680, -4410, 15680, -2490);
    ralvik_test::AddWall(P, 1, 13760, -2490, 13760, -2970);
    ralvik_test::AddElement(P, 1, 318, 15680, -3930, 15680, -2490);
    ralvik_test::AddRoom(P, 1, 2, 13760, -4410, 15680, -2490);
    if (chestFirst) AddBox(15260, -3810, 15740, -3570, 180);
    AddBox(14360, -3390, 14480, -3030, 300, 150);
    if (!chestFirst) AddBox(15260, -3810, 15740, -3570, 180);
    StartAuthored();
    ExpectRight(eyes, chestFirst ? "boxes_chest_first" : "boxes_cabinet_first");
    for (const Eye& e : eyes) {
      LookFrom(e, kBirdsEyeHiddenLines);
      pictures.push_back(Drawn());
    }
  }
  const auto lines = [](const std::vector<PictureSegment>& picture) {
    std::vector<std::array<double, 4>> out;
    for (const PictureSegment& s : picture)
      out.push_back(std::min(std::array<double, 4>{s.x1, s.y1, s.x2, s.y2},
                             std::array<double, 4>{s.x2, s.y2, s.x1, s.y1}));
    std::sort(out.begin(), out.end());
    return out;
  };
  for (size_t k = 0; k < eyes.size(); ++k)
    EXPECT_EQ(lines(pictures[k]), lines(pictures[eyes.size() + k])) << "eye " << k;
}

// The authored houses every way a newcomer draws their walls (authored_houses::WallForms), as
// they stand and with an opening flush at each of two corners: gable and hipped, one and two
// floors, an L, a lean-to against an upper floor, a 和室 whose windows have their inner shoji.
// From eyes over the house and round it, low and high, the view of each floor is what rays
// see, and every form draws the lines the walls drawn whole draw, pieces on one line joined.
// (Drawn in pieces up to each opening, nothing hid the wall under a window: the inner floor
// line and the sill behind it showed through it.)
TEST_F(BirdsEyeVisibility, EveryWayOfDrawingTheWallsShowsOnePicture) {
  const authored_houses::House* houses[] = {
      &authored_houses::kGableOneFloor, &authored_houses::kGableTwoFloors,
      &authored_houses::kHipped,        &authored_houses::kLHouse,
      &authored_houses::kLeanTo,        &authored_houses::kInnerShojis};
  // The houses stand on 0..4320 x 0..2880 (the L and the lean-to reach further south).
  std::vector<Eye> eyes;
  for (const Eye& e : EyesAround({{2160, 1440}, {2160, 6500}, {-2500, 1440}, {6500, -1500}}))
    if (e.height == 50 || e.height == 75) eyes.push_back(e);
  for (const authored_houses::House* house : houses)
    for (const bool corners : {false, true}) {
      const QString plain = QString::fromUtf8(house->description);
      const QString whole = corners ? authored_houses::WithOpeningsAtCorners(plain) : plain;
      // By floor, by eye: the picture of the walls drawn whole.
      std::vector<std::vector<std::vector<PictureSegment>>> reference;
      for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
        QString error;
        ASSERT_TRUE(authored_houses::Describe(P, form.draw(whole), P.Folders(1), &error))
            << error.toStdString();
        P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
        ChooseProject(QString::fromUtf8(house->name));
        const int floors = P.BuildingSettings(9);
        reference.resize(size_t(floors));
        for (int floor = 1; floor <= floors; ++floor) {
          const std::string label = std::string(house->name) + (corners ? "_corners_" : "_") +
                                    form.name + "_floor" + std::to_string(floor);
          SCOPED_TRACE(label);
          P.CurrentFloor = static_cast<int16_t>(floor);
          P.DrawingMode = kModeBirdsEye;
          ShowPerspectiveCanvas(P);
          P.FormTnew();
          StartViewOfFloor();
          ExpectOnePicture(eyes, label, reference[size_t(floor - 1)]);
        }
      }
    }
}

// A 和室 whose windows are sashes with their inner shoji (paired by the pair code), one of
// them flush at a house corner, beside a window flush at another corner (kTatamiCorner).
// Every way a newcomer draws the walls (module by module listed in two orders), at the origin,
// moved away from it and turned a quarter with the eye: the view is what rays see, and the
// picture is the one of the walls drawn whole at the origin, moved or turned with the house.
// (Drawn whole, the sashes had no wall around them: their heads showed through the wall over
// them. Drawn in pieces against the sash's direction, the wall under and over it was left out.)
TEST_F(BirdsEyeVisibility, ASashWithItsInnerShojiStandsInItsWallHoweverItIsDrawn) {
  const QString house = QString::fromUtf8(authored_houses::kTatamiCorner.description);
  // The house's largest wall y, tenths: a quarter turn takes (x, y) to (kDepth - y, x).
  constexpr int kDepth = 2880;
  struct Placement {
    const char* name;
    int right, down;  // whole modules
    bool turned;
  };
  const Placement placements[] = {
      {"at the origin", 0, 0, false}, {"moved", 9, 10, false}, {"turned", 0, 0, true}};
  // Over the 和室 and the middle, and round the house, low and high.
  std::vector<Eye> eyes;
  for (const Eye& e : EyesAround({{960, 960}, {2160, 1440}, {-2500, 1440}, {2160, 6500}}))
    if (e.height == 50 || e.height == 75) eyes.push_back(e);
  std::vector<std::vector<PictureSegment>> reference;  // by eye: walls whole, at the origin
  for (const Placement& at : placements)
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      const std::string label = std::string("tatami_") + at.name + "_" + form.name;
      SCOPED_TRACE(label);
      const QString drawn = form.draw(house);
      QString error;
      ASSERT_TRUE(authored_houses::Describe(
          P, at.turned ? authored_houses::Turned(drawn)
                       : authored_houses::Moved(drawn, at.right, at.down),
          P.Folders(1), &error))
          << error.toStdString();
      P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
      ChooseProject(QStringLiteral("TATAMI"));
      P.CurrentFloor = 1;
      P.DrawingMode = kModeBirdsEye;
      ShowPerspectiveCanvas(P);
      P.FormTnew();
      StartViewOfFloor();
      const int dx = 960 * at.right, dy = 960 * at.down;
      // The picture moves with the eye: moved back to the origin's, a turned one turned back.
      ExpectOnePicture(
          eyes, label, reference,
          [&](const Eye& origin) {
            return at.turned ? Eye{kDepth - origin.y, origin.x, origin.height}
                             : Eye{origin.x + dx, origin.y + dy, origin.height};
          },
          [&](const PictureSegment& s) {
            return at.turned ? PictureSegment{s.y1, kDepth - s.x1, s.y2, kDepth - s.x2}
                             : PictureSegment{s.x1 - dx, s.y1 - dy, s.x2 - dx, s.y2 - dy};
          });
    }
}

}  // namespace

namespace {

// The boxes with a window on the north wall flush at the north-west corner with its inner
// shoji, flush there without one, and in the middle of the wall with its shoji; the 和室 with a
// window with its shoji flush at each of two corners (no columns); the 6-mat 和室 whose
// north-west corner is a corner window without a post, a sash with its shoji on each wall
// (fixture header). Each drawn every way a newcomer draws the walls, its windows drawn from the
// corner and from their inner jamb, in the plan input's listing and backwards, saved and
// started as a user does: from the view's start position, over the house and round the corner
// windows, low and high, the view is what rays on its own faces see, and every form draws the
// picture of the walls drawn whole. (Drawn in pieces up to each opening, the walls beside a
// corner window without a post stopped at the windows, where no wall meets them: the corner's
// lines over and under the windows were lost, 15 to 110 px a view.)
TEST_F(BirdsEyeVisibility, AWindowAtACornerWithItsInnerShojiStandsInItsWallsHoweverTheyAreDrawn) {
  const authored_houses::House* houses[] = {
      &authored_houses::kShojiCornerBox, &authored_houses::kCornerBoxWithoutShoji,
      &authored_houses::kShojiMidWallBox, &authored_houses::kCornerShoji,
      &authored_houses::kPostlessCornerWindow};
  std::vector<Eye> eyes;
  for (const Eye& e :
       EyesAround({{3200, 3200}, {720, 960}, {-1500, -1500}, {-1500, 960}}))
    if (e.height == 50 || e.height == 75) eyes.push_back(e);
  for (const authored_houses::House* house : houses)
    for (const bool fromInnerJamb : {false, true}) {
      const QString text = QString::fromUtf8(house->description);
      const QString drawn = fromInnerJamb ? authored_houses::WithOpeningsReversed(text) : text;
      std::vector<std::vector<PictureSegment>> reference;  // by eye: walls whole, as written
      for (const authored_houses::WallForm& form : authored_houses::WallForms())
        for (const authored_houses::Listing listing :
             {authored_houses::Listing::kAsWritten, authored_houses::Listing::kBackwards}) {
          const std::string label = std::string(house->name) + (fromInnerJamb ? "_jamb_" : "_") +
                                    form.name + "_" + authored_houses::ListingName(listing);
          SCOPED_TRACE(label);
          QString error;
          ASSERT_TRUE(authored_houses::DescribeAndSave(
              ui, authored_houses::Listed(form.draw(drawn), listing), P.Folders(1), &error))
              << error.toStdString();
          P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
          ChooseProject(QString::fromUtf8(house->name));
          P.CurrentFloor = 1;
          StartView();
          ExpectOnePicture(eyes, label, reference);
          // The start leaves the mode open on its view: ended as the user abandons it.
          P.QuitConfirmed = 1;
          P.CurrentTool = kBirdsEyeAbandon;
          BirdsEyeView(P);
          P.DrawingMode = kModeIdle;
        }
    }
}

// The 和室 whose corner is a corner window without a post, drawn in pieces up to each opening,
// at the origin, moved away from it and turned a quarter with the eye: the picture of the
// walls drawn whole at the origin, moved or turned with the house.
TEST_F(BirdsEyeVisibility, ACornerWindowWithoutAPostShowsOnePictureWhereverItLies) {
  const QString house = QString::fromUtf8(authored_houses::kPostlessCornerWindow.description);
  constexpr int kDepth = 1920;  // the largest wall y: a quarter turn takes (x, y) to (kDepth - y, x)
  struct Placement {
    const char* name;
    QString text;
    int dx, dy;
    bool turned;
  };
  const QString pieces = authored_houses::WithWallsSplitAtOpenings(house);
  const Placement placements[] = {
      {"whole at the origin", house, 0, 0, false},
      {"in pieces at the origin", pieces, 0, 0, false},
      {"in pieces, moved", authored_houses::Moved(pieces, 9, 10), 9 * 960, 10 * 960, false},
      {"in pieces, turned", authored_houses::Turned(pieces), 0, 0, true}};
  std::vector<Eye> eyes;
  for (const Eye& e : EyesAround({{3200, 3200}, {720, 960}, {-1500, -1500}}))
    if (e.height == 50 || e.height == 75) eyes.push_back(e);
  std::vector<std::vector<PictureSegment>> reference;
  for (const Placement& at : placements) {
    SCOPED_TRACE(at.name);
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, at.text, P.Folders(1), &error))
        << error.toStdString();
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);
    ChooseProject(QStringLiteral("CORNWN"));
    StartAuthored();
    ExpectOnePicture(
        eyes, at.name, reference,
        [&](const Eye& origin) {
          return at.turned ? Eye{kDepth - origin.y, origin.x, origin.height}
                           : Eye{origin.x + at.dx, origin.y + at.dy, origin.height};
        },
        [&](const PictureSegment& s) {
          return at.turned
                     ? PictureSegment{s.y1, kDepth - s.x1, s.y2, kDepth - s.x2}
                     : PictureSegment{s.x1 - at.dx, s.y1 - at.dy, s.x2 - at.dx, s.y2 - at.dy};
        });
  }
}

}  // namespace
