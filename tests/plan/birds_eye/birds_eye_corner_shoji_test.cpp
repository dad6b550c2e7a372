// The bird's-eye view of corner windows without a post whose legs have their inner shoji
// meeting at the corner's inside, and of openings that fill a whole gap between two walls with
// no wall drawn in their line (corner_window_houses.h): the model as the house stands, every
// way a newcomer draws the walls, held against rays from the eye and against the walls drawn
// whole.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/corner_window_houses.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;
using authored_houses::House;

namespace {

// Heights in the model's levels (0 the floor, minus the height, 960 a module of 1820 mm), worked
// by hand: a head is raised 30 mm, a sill lies the fitting's height below it, each rounded.
// 1800 mm under a 2000 head: head 2030 mm = 1070.8, sill 1070.8 - 949.5 (1071 - 949).
constexpr int16_t kShojiHead = -1071, kShojiSill = -122;
// A shoji as the plan input places it, no height: 1787 mm under a head of 1787 (1817 mm =
// 958.4; 1787 mm = 942.6).
constexpr int16_t kUnsetShojiHead = -958, kUnsetShojiSill = -15;

class BirdsEyeCornerShoji : public BirdsEyeVisibility {
 protected:
  // Describes the house, as drawn, and shows floor `floor` as the mode's start does.
  void Show(const QString& text, const House& house, int floor = 1) {
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, text, P.Folders(1), &error)) << error.toStdString();
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
    ChooseProject(QString::fromUtf8(house.name));
    ShowFloor(floor);
  }
  void ShowFloor(int floor) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    P.DrawingMode = kModeBirdsEye;
    ShowPerspectiveCanvas(P);
    P.FormTnew();
    StartViewOfFloor();
  }

  // The inner shoji of the current floor: the paired sliding doors (the pair code) that stand in
  // the line of no wall, 4 units inside their sashes (a sash stands in its wall's line, however
  // the wall is drawn and whatever stands out of the outline beside it).
  std::vector<std::array<int, 6>> Shoji() const {
    const int floor = P.CurrentFloor;
    auto f = [&](int i, int k) { return int(P.PlanElements(k, floor, i)); };
    auto inLine = [&](int i, int w) {
      const int64_t dx = f(w, 3) - f(w, 1), dy = f(w, 4) - f(w, 2);
      return (f(i, 1) - f(w, 1)) * dy == (f(i, 2) - f(w, 2)) * dx &&
             (f(i, 3) - f(w, 1)) * dy == (f(i, 4) - f(w, 2)) * dx;
    };
    std::vector<std::array<int, 6>> out;  // x1, y1, x2, y2, fitting height, head height (mm)
    for (int i = 1; i < P.PlanElementCount(1, floor); ++i) {
      if (f(i, 5) % 100 != 2 || f(i, 6) < 10000) continue;
      bool inAWall = false;
      for (int w = 1; w < P.PlanElementCount(1, floor) && !inAWall; ++w)
        inAWall = f(w, 5) % 100 == 1 && inLine(i, w);
      if (!inAWall) out.push_back({f(i, 1), f(i, 2), f(i, 3), f(i, 4), f(i, 7), f(i, 8)});
    }
    return out;
  }

  // The check holds the picture against the shoji as they stand: a screen from its sill to its
  // head (a head raised 30 mm as every fitting's; a shoji without a height is 1787 mm high under
  // a head as high), and nothing else in its plane.
  void HoldAgainstShojiAsTheyStand() {
    standing = [this](std::vector<std::vector<Point3>>& faces) {
      const double perMm = 960.0 / P.ModuleMm;
      for (const auto& s : Shoji()) {
        const double ax = s[0], ay = s[1], bx = s[2], by = s[3];
        const double along = std::hypot(bx - ax, by - ay);
        const auto inPlane = [&](const Point3& p) {
          return std::abs((bx - ax) * (p.y - ay) - (by - ay) * (p.x - ax)) / along < 1.5;
        };
        faces.erase(std::remove_if(faces.begin(), faces.end(),
                                   [&](const std::vector<Point3>& c) {
                                     return std::all_of(c.begin(), c.end(), inPlane);
                                   }),
                    faces.end());
        const double height = s[4] == 0 ? 1787 : std::abs(s[4]);
        const double head = s[4] == 0 ? 1787 : std::abs(s[5]);
        const double top = 5000 - (head + 30) * perMm, sill = top + height * perMm;
        faces.push_back({{ax, top, ay}, {bx, top, by}, {bx, sill, by}, {ax, sill, ay}});
      }
    };
  }

  // The faces of the model lying in the plane of the shoji (x1, y1)-(x2, y2), as the levels of
  // their highest and lowest corners.
  std::vector<std::pair<int, int>> FacesInPlaneOf(const std::array<int, 6>& s) const {
    std::vector<std::pair<int, int>> out;
    for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
      bool inPlane = true;
      int high = 1 << 20, low = -(1 << 20);
      for (int j = 1; j <= 4; ++j) {
        const int x = P.RoofLines(f, 1, j), v = P.RoofLines(f, 2, j), y = P.RoofLines(f, 3, j);
        inPlane = inPlane && (int64_t(s[2] - s[0]) * (y - s[1]) == int64_t(s[3] - s[1]) * (x - s[0]));
        high = std::min(high, v), low = std::max(low, v);
      }
      if (inPlane) out.push_back({high, low});
    }
    return out;
  }

  // Storey-high vertical edges of the model at plan point (x, y).
  int UprightsAt(int x, int y) const {
    int n = 0;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return int(P.Entities2D(1, k, r)); };
      if (e(1) == x && e(3) == y && e(4) == x && e(6) == y && std::abs(e(2) - e(5)) == 1582) ++n;
    }
    return n;
  }
};

// Each eye at the 視点高 slider's lowest, middle and highest positions.
std::vector<Eye> AtThreeHeights(const std::vector<Eye>& points) {
  std::vector<Eye> eyes;
  for (const Eye& p : points)
    for (int h : {50, 75, 100}) eyes.push_back({p.x, p.y, h, p.magnification});
  return eyes;
}

// The shoji of a corner window's legs meet at the corner's inside. Each stands there as a shoji
// stands beside its sash in the middle of a wall: a screen from its sill to its head, 40 tenths
// inside the wall's line, with no wall of its own round it. (They stood in a wall from the floor
// to the storey's top, with the sides and foot lines of a wall 40 tenths inside the real one:
// the floor line under the shoji was hidden by a face that was not there, or drawn through the
// shoji.) Every way the walls are drawn; the levels by hand.
TEST_F(BirdsEyeCornerShoji, TheInnerShojiOfACornerWindowStandFromTheirSillsToTheirHeads) {
  struct Case {
    const House* house;
    int floor;
    int16_t head, sill;
  };
  const Case cases[] = {
      {&corner_window_houses::kCornerWindowWashitsu, 1, kShojiHead, kShojiSill},
      {&corner_window_houses::kCornerWindowLdk, 1, kShojiHead, kShojiSill},
      {&corner_window_houses::kCornerWindowHipTwoFloors, 1, kShojiHead, kShojiSill},
      {&corner_window_houses::kCornerWindowHipTwoFloors, 2, kUnsetShojiHead, kUnsetShojiSill}};
  for (const Case& c : cases)
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(std::string(c.house->name) + " floor " + std::to_string(c.floor) + " " +
                   form.name);
      Show(form.draw(QString::fromUtf8(c.house->description)), *c.house, c.floor);
      const auto shoji = Shoji();
      ASSERT_EQ(shoji.size(), 2u);
      for (const auto& s : shoji)
        EXPECT_EQ(FacesInPlaneOf(s), (std::vector<std::pair<int, int>>{{c.head, c.sill}}));
    }
}

// The three houses with a corner window whose legs have their inner shoji, every way a
// newcomer draws the walls, each floor from the view's start position and from an eye beyond
// the corner, at the lowest, middle and highest eye: what rays see with the shoji as they stand,
// and one picture whatever the form.
TEST_F(BirdsEyeCornerShoji, ACornerWindowWithItsInnerShojiIsSeenAsItStands) {
  struct Case {
    const House* house;
    int floor;
    Eye beyond;  // beyond the corner window
  };
  const Case cases[] = {
      {&corner_window_houses::kCornerWindowWashitsu, 1, {3800, 2800, 0, 75}},
      {&corner_window_houses::kCornerWindowLdk, 1, {-1000, 3800, 0, 75}},
      {&corner_window_houses::kCornerWindowHipTwoFloors, 1, {-1000, -1000, 0, 75}},
      {&corner_window_houses::kCornerWindowHipTwoFloors, 2, {4800, 3800, 0, 75}}};
  HoldAgainstShojiAsTheyStand();
  for (const Case& c : cases) {
    const std::vector<Eye> eyes = AtThreeHeights({{3200, 3200, 0}, c.beyond});
    std::vector<std::vector<PictureSegment>> reference;  // by eye: the walls drawn whole
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      const std::string label = std::string(c.house->name) + "_floor" + std::to_string(c.floor) +
                                "_" + form.name;
      SCOPED_TRACE(label);
      Show(form.draw(QString::fromUtf8(c.house->description)), *c.house, c.floor);
      ExpectOnePicture(eyes, label, reference);
    }
  }
}

// The LDK with a box bay drawn above the origin, its corner window's shoji meeting at the
// corner's inside (kCornerWindowLdkBay): from outside beyond its far corner (6000, -4800) at 倍率
// 75, from the view's start position and from eyes over the room, at the lowest, middle and
// highest eye; every way the walls are drawn, then the walls whole moved to the canvas's lower
// right and turned a quarter, bare and furnished (a sofa by the corner window, a table, a tall
// cabinet on the north wall). What rays see with the shoji as they stand, and one picture
// wherever the house stands.
TEST_F(BirdsEyeCornerShoji, TheLdkWithABayAboveTheOriginIsSeenAsItStandsBareAndFurnished) {
  const House& house = corner_window_houses::kCornerWindowLdkBay;
  HoldAgainstShojiAsTheyStand();
  const std::vector<Eye> eyes = AtThreeHeights(
      {{6000, -4800, 0, 75}, {3200, 3200, 0}, {1920, -2400, 0, 75}, {600, -1000, 0, 75}});
  const QString whole = QString::fromUtf8(house.description);
  std::vector<std::vector<PictureSegment>> reference;
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    const std::string label = std::string("ldk_bay_") + form.name;
    SCOPED_TRACE(label);
    Show(form.draw(whole), house);
    ExpectOnePicture(eyes, label, reference);
  }
  struct Box {
    int x1, y1, x2, y2, topCm;
  };
  const Box furniture[] = {{300, -1300, 1500, -800, 40},
                           {1200, -3000, 2400, -2200, 72},
                           {2600, -4200, 3600, -3700, 180}};
  // A quarter turn takes (x, y) to (depth - y, x), tenths: the turn is about the walls' largest
  // y, or the origin where the house lies wholly above it.
  const int depth = 0;
  struct Placement {
    std::string name;
    QString text;
    int dx, dy;
    bool turned;
  };
  const Placement placements[] = {
      {"as drawn", whole, 0, 0, false},
      {"lower right", authored_houses::Moved(whole, 14, 18), 14 * 960, 18 * 960, false},
      {"turned", authored_houses::Turned(whole), 0, 0, true}};
  std::vector<std::vector<PictureSegment>> furnished;
  for (const Placement& at : placements) {
    const std::string label = "ldk_bay_furnished_" + at.name;
    SCOPED_TRACE(label);
    Show(at.text, house);
    for (const Box& b : furniture) {
      if (at.turned) {
        AddBox(depth - b.y2, b.x1, depth - b.y1, b.x2, b.topCm);
      } else {
        AddBox(b.x1 + at.dx, b.y1 + at.dy, b.x2 + at.dx, b.y2 + at.dy, b.topCm);
      }
    }
    ExpectOnePicture(
        eyes, label, furnished,
        [&](const Eye& e) {
          return at.turned ? Eye{depth - e.y, e.x, e.height, e.magnification}
                           : Eye{e.x + at.dx, e.y + at.dy, e.height, e.magnification};
        },
        [&](const PictureSegment& s) {
          return at.turned ? PictureSegment{s.y1, depth - s.x1, s.y2, depth - s.x2}
                           : PictureSegment{s.x1 - at.dx, s.y1 - at.dy, s.x2 - at.dx,
                                            s.y2 - at.dy};
        });
  }
}

// The corner window's legs meet at the corner without a post: no wall stands at the corner
// between the sashes' heads and the floor (sashes 1800 mm high reach the floor, as their wall's
// surround has it: no sill line under them), so the corner's upright edges, inside and outside,
// run from the storey's top down to the heads only (a 122-tenth stub stood under them in the
// air). (Storey-high,
// the inner one stood where the two inner shoji meet, 4 tenths behind them, and was drawn
// through them from outside beyond the house's far corner: 1236 tenths at 視点高 75.) By hand
// (heads and sills as above), every way the walls are drawn, at the lower right and turned a
// quarter; from (6000, -4800) at 倍率 75, low, middle and high, nothing drawn up the inner
// corner between the head and the sill.
TEST_F(BirdsEyeCornerShoji, APostlessCornerHasNoEdgeBetweenItsHeadsAndSills) {
  const House& house = corner_window_houses::kCornerWindowLdkBay;
  const QString whole = QString::fromUtf8(house.description);
  // The corner's centre (0, -480); its inner and outer corners a half wall off each way. The
  // turn is about the origin: the house lies wholly above it.
  const std::array<int, 2> corners[] = {{36, -516}, {-36, -444}};
  const std::vector<std::pair<int, int>> standing = {{-1582, -1071}};
  struct Placement {
    std::string name;
    QString text;
    int dx, dy;
    bool turned;
  };
  std::vector<Placement> placements;
  for (const authored_houses::WallForm& form : authored_houses::WallForms())
    placements.push_back({form.name, form.draw(whole), 0, 0, false});
  placements.push_back({"lower right", authored_houses::Moved(whole, 14, 18), 14 * 960, 18 * 960, false});
  placements.push_back({"turned", authored_houses::Turned(whole), 0, 0, true});
  for (const Placement& at : placements) {
    SCOPED_TRACE(at.name);
    Show(at.text, house);
    const auto there = [&](double x, double y) {
      return at.turned ? std::array<double, 2>{-y, x} : std::array<double, 2>{x + at.dx, y + at.dy};
    };
    for (const auto& c : corners) {
      const auto p = there(c[0], c[1]);
      EXPECT_EQ(VerticalsAt(p[0], p[1]), standing) << "at " << p[0] << ", " << p[1];
    }
    for (int h : {50, 75, 100}) {
      const auto e = there(6000, -4800);
      const Eye eye{int(e[0]), int(e[1]), h, 75};
      SCOPED_TRACE(h);
      LookFrom(eye, kBirdsEyeHiddenLines);
      const auto p = there(36, -516);
      EXPECT_LE(DrawnAlong(eye, {p[0], kShojiHead, p[1]}, {p[0], kShojiSill, p[1]}).first,
                RayCheck::kRun);
    }
  }
}

// Where openings fill a whole gap between two walls, with no wall drawn in their line (drawn in
// pieces up to each opening, the wall under them has no piece at all), a wall stands under them
// from the one wall to the other, as the walls drawn whole stand: its upright edges where it
// meets the walls it runs between, by hand 36.5 off the walls' centre lines (half of twice the
// offset t = 36.67, made whole), rounded halves to even (1440 - 36.5 = 1403.5 to 1404): the
// 縁側's shoji from the west wall to the east one (Ts at y 1440), its two windows end to end
// between the 縁側's corners (y 2400); the LDK's partition carried over its door to the east
// wall it meets in a T, and the 8-mat 和室's partition filled by its sliding door from its
// corner to the east wall: each door up to the T opens the partition alone, and the T's corners
// on the partition's sides stand from the storey's top down to the door's head (1830 mm: 965)
// only, the east wall running on past the door (storey-high, they stood in the door's opening).
TEST_F(BirdsEyeCornerShoji, OpeningsFillingAWholeGapStandInAWall) {
  struct Case {
    const House* house;
    std::vector<std::array<int, 2>> uprights;
    // The T's corners beside the partition whose door ends at the T: down to the door's head.
    std::vector<std::array<int, 2>> downToTheHead;
  };
  const Case cases[] = {
      {&corner_window_houses::kEngawaWashitsu,
       {{{36, 1404}}, {{36, 1476}}, {{1884, 1404}}, {{1884, 1476}}, {{36, 2364}}, {{1884, 2364}},
        {{-36, 2436}}, {{1956, 2436}}},
       {}},
      {&corner_window_houses::kCornerWindowLdk, {}, {{{3804, 1404}}, {{3804, 1476}}}},
      {&corner_window_houses::kEightMatWashitsu, {}, {{{2844, 1884}}, {{2844, 1956}}}}};
  const std::vector<std::pair<int, int>> toTheHead = {{-1582, -965}};
  for (const Case& c : cases)
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(std::string(c.house->name) + " " + form.name);
      Show(form.draw(QString::fromUtf8(c.house->description)), *c.house);
      for (const auto& [x, y] : c.uprights)
        EXPECT_EQ(UprightsAt(x, y), 1) << "at " << x << ", " << y;
      for (const auto& [x, y] : c.downToTheHead)
        EXPECT_EQ(VerticalsAt(x, y), toTheHead) << "at " << x << ", " << y;
    }
}

// The 縁側 和室, the 8-mat 和室 and the 6-tatami 和室 with its corner window, their walls drawn
// whole and in pieces up to each opening, at the origin, moved left of and above it, to the
// lower right and turned a quarter with the eye: over the house and round it, low and high, what
// rays see, and the picture of the walls drawn whole at the origin, moved or turned with the
// house. (Drawn in pieces, nothing stood under the openings filling a gap: the upright edges
// where they meet the walls they run between were lost.)
TEST_F(BirdsEyeCornerShoji, WallsInPiecesUpToOpeningsFillingAGapShowThePictureOfTheWallsWhole) {
  const House* houses[] = {&corner_window_houses::kEngawaWashitsu,
                           &corner_window_houses::kEightMatWashitsu,
                           &corner_window_houses::kCornerWindowWashitsu};
  HoldAgainstShojiAsTheyStand();
  std::vector<Eye> eyes;
  for (const Eye& e : EyesAround({{3200, 3200}, {960, 700}, {4400, -2000}}))
    if (e.height == 50 || e.height == 100) eyes.push_back(e);
  for (const House* house : houses) {
    const QString whole = QString::fromUtf8(house->description);
    const QString pieces = authored_houses::WithWallsSplitAtOpenings(whole);
    // The houses' largest wall y, tenths: a quarter turn takes (x, y) to (depth - y, x).
    int depth = 0;
    for (const QString& line : whole.split('\n'))
      if (line.startsWith(QStringLiteral("wall ")))
        for (int k : {2, 4}) depth = std::max(depth, 10 * line.split(' ')[k].toInt());
    struct Placement {
      std::string name;
      QString text;
      int dx, dy;
      bool turned;
    };
    // (The forms module by module are held against the walls whole above.)
    std::vector<Placement> placements = {{"whole", whole, 0, 0, false},
                                         {"in pieces", pieces, 0, 0, false}};
    placements.push_back({"in pieces, up left", authored_houses::Moved(pieces, -12, -10),
                          -12 * 960, -10 * 960, false});
    placements.push_back({"in pieces, lower right", authored_houses::Moved(pieces, 14, 12),
                          14 * 960, 12 * 960, false});
    placements.push_back({"in pieces, turned", authored_houses::Turned(pieces), 0, 0, true});
    std::vector<std::vector<PictureSegment>> reference;
    for (const Placement& at : placements) {
      const std::string label = std::string(house->name) + "_" + at.name;
      SCOPED_TRACE(label);
      Show(at.text, *house);
      ExpectOnePicture(
          eyes, label, reference,
          [&](const Eye& origin) {
            return at.turned ? Eye{depth - origin.y, origin.x, origin.height}
                             : Eye{origin.x + at.dx, origin.y + at.dy, origin.height};
          },
          [&](const PictureSegment& s) {
            return at.turned ? PictureSegment{s.y1, depth - s.x1, s.y2, depth - s.x2}
                             : PictureSegment{s.x1 - at.dx, s.y1 - at.dy, s.x2 - at.dx,
                                              s.y2 - at.dy};
          });
    }
  }
}

}  // namespace
