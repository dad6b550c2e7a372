// Walls and openings a few tenths off one line in the bird's-eye view. A door clicked a few
// tenths off straight stands in its wall as the straight door does, and walls that meet nearly
// in line, or the one drawn back along the other, meet as walls in one line do: the model is
// built without a word, no edge runs beyond the walls, and the view is the straight one's.
//
// Module 1820 and wall 105 (unless a house says otherwise): T = 55, t = 36.67 and w = 36.5
// after the first joint.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_model_fixture.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

// ---------------------------------------------------------------------------------------------
// The joint and the wall outlines, fed walls as they come.

// Where a case is put: turned `quarters` quarter turns about the origin ((x, y) to (-y, x)
// each), then moved by (dx, dy) tenths: left of and above the origin, and to the lower right.
struct Placement {
  int quarters, dx, dy;
};

std::vector<Placement> Placements() {
  std::vector<Placement> out;
  for (int q = 0; q < 4; ++q)
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-9600, -7680}, {12480, 9600}})
      out.push_back({q, dx, dy});
  return out;
}

std::array<int, 2> Placed(const Placement& at, int x, int y) {
  for (int q = 0; q < at.quarters; ++q) {
    const int turned = -y;
    y = x;
    x = turned;
  }
  return {x + at.dx, y + at.dy};
}

// Two walls, tenths.
struct TwoWalls {
  std::array<int, 4> a, b;
};

struct JointCase {
  const char* name;
  TwoWalls drawn;
  TwoWalls straight;  // the same drawn straight, held to the drawn walls' model; none: all zero
  int off;            // how far the drawn walls' ends lie from the straight ones'
  // The free wall ends whose caps stand the model's only vertical edges, two each; none given:
  // not counted.
  std::vector<std::array<int, 2>> capped;
};

const JointCase kJointCases[] = {
    // A wall running on from another's end, its far end a few tenths off the first one's line:
    // the joint gives no corner, as between walls drawn in line; the sides meet at the offset
    // points (-36, 960) and (36, 960), which the slanting wall's own offsets round to as well.
    {"running on, 4 off to the right", {{0, 0, 0, 960}, {0, 960, 4, 2880}},
     {{0, 0, 0, 960}, {0, 960, 0, 2880}}, 4, {{0, 0}, {4, 2880}}},
    {"running on, 4 off to the left", {{0, 0, 0, 960}, {0, 960, -4, 2880}},
     {{0, 0, 0, 960}, {0, 960, 0, 2880}}, 4, {{0, 0}, {-4, 2880}}},
    // A wall drawn from another's start back along it and on, 3 off at its far end (a wall
    // carried over a door clicked off straight): the two are one wall, within a tenth of one
    // line: no corner at the shared start, which is the wall's free end, capped as the far one
    // is, and the first wall's end lies on the second, in its line, as on a wall drawn over it:
    // no cap there.
    {"drawn along another, 3 off to the right", {{0, 0, 0, 960}, {0, 0, 3, 2880}}, {}, 3,
     {{0, 0}, {3, 2880}}},
    {"drawn along another, 3 off to the left", {{0, 0, 0, 960}, {0, 0, -3, 2880}}, {}, 3,
     {{0, 0}, {-3, 2880}}},
    // Further off, the walls meet at a corner of their own, but never one beyond their reach:
    // their offset lines cross 5000 tenths out, or far behind the joint.
    {"running on, 40 off", {{0, 0, 0, 960}, {0, 960, 40, 2880}}, {}, 40, {}},
    {"running on, 40 off to the left", {{0, 0, 0, 960}, {0, 960, -40, 2880}}, {}, 40, {}},
    {"drawn along another, 40 off", {{0, 0, 0, 960}, {0, 0, 40, 2880}}, {}, 40, {}},
    {"drawn along another, 40 off to the left", {{0, 0, 0, 960}, {0, 0, -40, 2880}}, {}, 40, {}},
};

class OffStraightJoint : public BirdsEyeModelTest {
 protected:
  void BuildWalls(const TwoWalls& walls, const Placement& at) {
    P.PlanElementCount(1, 1) = 1;
    for (const auto& w : {walls.a, walls.b}) {
      const auto s = Placed(at, w[0], w[1]), e = Placed(at, w[2], w[3]);
      ralvik_test::AddWall(P, 1, s[0], s[1], e[0], e[1]);
    }
    Build();
  }
};

// Whether every edge of `a` has one in `b` at the same heights with both ends within `reach`
// across x and y, either way round.
bool Covered(const std::vector<Edge>& a, const std::vector<Edge>& b, int reach,
             std::string& told) {
  for (const Edge& e : a) {
    const bool found = std::any_of(b.begin(), b.end(), [&](const Edge& f) {
      const auto near = [&](int i, int j) {
        return std::abs(e[i] - f[j]) <= reach && std::abs(e[i + 2] - f[j + 2]) <= reach &&
               e[i + 1] == f[j + 1];
      };
      return (near(0, 0) && near(3, 3)) || (near(0, 3) && near(3, 0));
    });
    if (!found) {
      told = "(" + std::to_string(e[0]) + ", " + std::to_string(e[1]) + ", " +
             std::to_string(e[2]) + ")-(" + std::to_string(e[3]) + ", " + std::to_string(e[4]) +
             ", " + std::to_string(e[5]) + ")";
      return false;
    }
  }
  return true;
}

// The model's level edges that run on from each other, an end of one within `reach` of an end of
// the other across x and y and the far ends less than `reach` off the line between them, joined
// into one: walls drawn in line are one wall, and the sides of walls nearly in line meet there.
std::vector<Edge> JoinedOn(std::vector<Edge> edges, int reach) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < edges.size() && !joined; ++i)
      for (size_t j = i + 1; j < edges.size() && !joined; ++j) {
        const Edge &a = edges[i], &b = edges[j];
        if (a[1] != a[4] || b[1] != b[4] || a[1] != b[1]) continue;
        for (const int ea : {0, 3})
          for (const int eb : {0, 3}) {
            if (joined || std::abs(a[ea] - b[eb]) > reach || std::abs(a[ea + 2] - b[eb + 2]) > reach)
              continue;
            const int fa = 3 - ea, fb = 3 - eb;  // the far ends
            const double dx = b[fb] - a[fa], dy = b[fb + 2] - a[fa + 2], length = std::hypot(dx, dy);
            if (length == 0) continue;
            const double off = std::abs(dx * (a[ea + 2] - a[fa + 2]) - dy * (a[ea] - a[fa])) / length;
            if (off >= reach) continue;
            const Edge e{a[fa], a[1], a[fa + 2], b[fb], b[1], b[fb + 2], a[6]};
            edges.erase(edges.begin() + long(j));
            edges[i] = e;
            joined = true;
          }
      }
  }
  return edges;
}

TEST_F(OffStraightJoint, WallsNearlyInLineMeetAsWallsInLineWithinTheirReach) {
  for (const JointCase& c : kJointCases)
    for (const Placement& at : Placements()) {
      SCOPED_TRACE(std::string(c.name) + ", turned " + std::to_string(at.quarters) +
                   ", moved " + std::to_string(at.dx) + ", " + std::to_string(at.dy));
      BuildWalls(c.drawn, at);
      ASSERT_EQ(P.DrawingCode, 3);
      const std::vector<Edge> drawn = Edges();
      // Every point of the model within the walls' box widened by their offset t (37) and the
      // joint's rounding: no side runs on past the walls.
      int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
      for (const auto& w : {c.drawn.a, c.drawn.b})
        for (int k : {0, 2}) {
          const auto p = Placed(at, w[k], w[k + 1]);
          x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
          y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
        }
      const auto inside = [&](int x, int y) {
        return x >= x0 - 40 && x <= x1 + 40 && y >= y0 - 40 && y <= y1 + 40;
      };
      for (const Edge& e : drawn)
        EXPECT_TRUE(inside(e[0], e[2]) && inside(e[3], e[5]))
            << "(" << e[0] << ", " << e[2] << ")-(" << e[3] << ", " << e[5] << ")";
      for (const FaceRows& f : Faces())
        for (const auto& v : f) EXPECT_TRUE(inside(v[0], v[2])) << v[0] << ", " << v[2];
      if (!c.capped.empty()) {
        size_t verticals = 0;
        for (const Edge& e : drawn) {
          if (e[1] == e[4]) continue;
          ++verticals;
          EXPECT_TRUE(std::any_of(c.capped.begin(), c.capped.end(), [&](const auto& end) {
            const auto p = Placed(at, end[0], end[1]);
            return std::abs(e[0] - p[0]) <= 40 && std::abs(e[2] - p[1]) <= 40;
          })) << "a vertical edge at (" << e[0] << ", " << e[2] << ")";
        }
        EXPECT_EQ(verticals, 2 * c.capped.size());
      }
      if (c.straight.a[3] == 0 && c.straight.b[3] == 0) continue;
      // The straight walls' model, moved no further than the drawn walls' ends are; the level
      // edges running on from each other joined (walls drawn end to end in line are one wall).
      BuildWalls(c.straight, at);
      const std::vector<Edge> straight = JoinedOn(Edges(), c.off + 1);
      const std::vector<Edge> joined = JoinedOn(drawn, c.off + 1);
      EXPECT_EQ(joined.size(), straight.size());
      std::string told;
      EXPECT_TRUE(Covered(joined, straight, c.off + 1, told)) << "only drawn off straight: " << told;
      EXPECT_TRUE(Covered(straight, joined, c.off + 1, told)) << "only drawn straight: " << told;
    }
}

// A square standing on a corner, (1440, 0), (2880, 1440), (1440, 2880), (0, 1440): at each
// corner the offset lines, 26 tenths off each wall across x and across y (u = round(36.5 /
// sqrt 2) = 26), cross at four points, 52 either way from the corner along the axes. The two on
// the axis through the square's middle are the corners of the joint, inner and outer, each with
// its vertical edge; the two across it lie within one wall and outside the other. At the east
// corner the narrower angle holds the west (angle Pi): its outer corner, turned a half turn from
// it, holds the east, through angle 0.
TEST_F(OffStraightJoint, EachCornerOfASquareOnItsCornerHasAnInnerAndAnOuterCorner) {
  const std::array<int, 2> corners[] = {{1440, 0}, {2880, 1440}, {1440, 2880}, {0, 1440}};
  for (const Placement& at : Placements()) {
    SCOPED_TRACE("turned " + std::to_string(at.quarters) + ", moved " + std::to_string(at.dx) +
                 ", " + std::to_string(at.dy));
    P.PlanElementCount(1, 1) = 1;
    for (int k = 0; k < 4; ++k) {
      const auto s = Placed(at, corners[k][0], corners[k][1]);
      const auto e = Placed(at, corners[(k + 1) % 4][0], corners[(k + 1) % 4][1]);
      ralvik_test::AddWall(P, 1, s[0], s[1], e[0], e[1]);
    }
    Build();
    ASSERT_EQ(P.DrawingCode, 3);
    int verticals = 0;
    for (const Edge& e : Edges()) verticals += e[1] != e[4];
    EXPECT_EQ(verticals, 8);
    for (const auto& c : corners) {
      const int mx = 1440 - c[0], my = 1440 - c[1];  // towards the middle
      const int sx = mx > 0 ? 1 : mx < 0 ? -1 : 0, sy = my > 0 ? 1 : my < 0 ? -1 : 0;
      const auto inner = Placed(at, c[0] + 52 * sx, c[1] + 52 * sy);
      const auto outer = Placed(at, c[0] - 52 * sx, c[1] - 52 * sy);
      const auto across1 = Placed(at, c[0] + 52 * sy, c[1] + 52 * sx);
      const auto across2 = Placed(at, c[0] - 52 * sy, c[1] - 52 * sx);
      EXPECT_EQ(VerticalsAt(inner[0], inner[1]), 1) << c[0] << ", " << c[1];
      EXPECT_EQ(VerticalsAt(outer[0], outer[1]), 1) << c[0] << ", " << c[1];
      EXPECT_EQ(VerticalsAt(across1[0], across1[1]) + VerticalsAt(across2[0], across2[1]), 0)
          << c[0] << ", " << c[1];
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Houses drawn with a door a few tenths off straight, seen as the mode shows them.

// A wall (1280, 1143)-(1280, 1191), a single sliding door drawn over it from its start and on to
// the corner (1280, 1287), its end `doorEnd` (3 tenths off straight: 1280.3), and a wall from
// that corner to (1352, 1287).
QString SlidingDoorToACorner(const char* doorEnd) {
  return QStringLiteral(
             "project BEDOOR\n"
             "module 1820\n"
             "building 400 3000 6000 9000 12000 15000 1 105\n"
             "floors 1\n"
             "area 1 14.906\n"
             "zoom 1.0\n"
             "floor 1\n"
             "wall 1280 1287 1352 1287\n"
             "wall 1280 1143 1280 1191\n"
             "single 1280 1143 %1 1287 10000 1800 1800\n"
             "roof 3000 455 4.0 1\n")
      .arg(QString::fromLatin1(doorEnd));
}

// Module 1910: a wall (512, 39)-(512, 87), a swing door from its end to (`doorEnd`, 231) (4
// tenths off straight: 511.6) and, in line after it, a folding door to (512, 279). The sample
// writer has no word for the folding door: it is described as a window with its own fields
// (1000, 2000, 2000) and stored as the folding door (kind 11) it is.
QString SwingAndFoldingDoors(const char* doorEnd) {
  return QStringLiteral(
             "project FOLDDR\n"
             "module 1910\n"
             "building 600 3000 6000 9000 12000 15000 1 105\n"
             "floors 1\n"
             "area 1 10.0\n"
             "zoom 1.0\n"
             "floor 1\n"
             "wall 512 39 512 87\n"
             "door 512 87 %1 231 0 2000 2200\n"
             "window 512 231 512 279 1000 2000 2000\n"
             "roof 3000 955 4.0 0\n")
      .arg(QString::fromLatin1(doorEnd));
}

struct OffStraightHouse {
  const char* name;  // the project
  QString (*text)(const char* doorEnd);
  const char* askew;     // the door's end drawn off straight
  const char* straight;  // and straight
  // How far, in picture tenths, the door drawn off straight and the wall's faces over and under
  // it (drawn along the door) may stand from the straight door's: 0 where the door lies along a
  // wall, on whose line it stands; otherwise as far as its end is off, magnified up to twice.
  int drift;
  int depth;             // the largest wall y, tenths: a quarter turn takes (x, y) to (depth - y, x)
  std::array<int, 4> box;  // the walls' and doors' box as written, tenths
};

const OffStraightHouse kHouses[] = {
    {"BEDOOR", SlidingDoorToACorner, "1280.3", "1280", 0, 12870, {12800, 11430, 13520, 12870}},
    {"FOLDDR", SwingAndFoldingDoors, "511.6", "512", 2 * 4, 870, {5116, 390, 5120, 2790}},
};

// Where a house is put, in whole modules, or turned a quarter.
struct HousePlacement {
  const char* name;
  int right, down;
  bool turned;
};

const HousePlacement kHousePlacements[] = {
    {"as written", 0, 0, false},
    {"left of and above the origin", -20, -16, false},
    {"lower right", 12, 14, false},
    {"turned a quarter", 0, 0, true},
};

class OffStraightHouses : public BirdsEyeVisibility {
 protected:
  // Draws and saves the house as placed, and starts the bird's-eye view on floor 1 as its menu
  // does: without a word (the scripted Ui fails on any box).
  void StartOn(const OffStraightHouse& house, const char* doorEnd, const HousePlacement& at) {
    QString text = house.text(doorEnd);
    text = at.turned ? authored_houses::Turned(text)
                     : authored_houses::Moved(text, at.right, at.down);
    {
      PlanProgram drawn{ui};
      QString error;
      ASSERT_TRUE(authored_houses::Describe(drawn, text, P.Folders(1), &error))
          << error.toStdString();
      for (int i = 1; i < drawn.PlanElementCount(1, 1); ++i)
        if (drawn.PlanElements(5, 1, i) == common::kFixedWindow &&
            drawn.PlanElements(6, 1, i) == 1000)
          drawn.PlanElements(5, 1, i) = common::kFoldingDoor;
      ASSERT_TRUE(authored_houses::SaveHouse(drawn));
    }
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
    ChooseProject(QString::fromLatin1(house.name));
    P.CurrentFloor = 1;
    StartView();
  }
  // A placed plan point or eye.
  static Eye Place(const OffStraightHouse& house, const HousePlacement& at, const Eye& e) {
    if (at.turned) return {house.depth - e.y, e.x, e.height, e.magnification};
    return {e.x + 960 * at.right, e.y + 960 * at.down, e.height, e.magnification};
  }
  // A picture segment of the placed house taken back to where the house is written.
  static PictureSegment Back(const OffStraightHouse& house, const HousePlacement& at,
                             const PictureSegment& s) {
    if (at.turned) return {s.y1, house.depth - s.x1, s.y2, house.depth - s.x2};
    const int dx = 960 * at.right, dy = 960 * at.down;
    return {s.x1 - dx, s.y1 - dy, s.x2 - dx, s.y2 - dy};
  }
};

// From the house's middle, at the sliders' lowest, middle and highest (magnified at 50 and 100),
// and from beside the house on two sides.
std::vector<Eye> EyesOn(const OffStraightHouse& house) {
  const int mx = (house.box[0] + house.box[2]) / 2, my = (house.box[1] + house.box[3]) / 2;
  std::vector<Eye> eyes;
  for (const int m : {50, 100})
    for (const int h : {50, 75, 100}) eyes.push_back({mx, my, h, m});
  eyes.push_back({mx - 3000, my + 1500, 60});
  eyes.push_back({mx + 2500, my - 2500, 75});
  return eyes;
}

// The two houses as written, left of and above the origin, at the lower right and turned a
// quarter, the door drawn off straight and straight: the bird's-eye view starts without a word,
// its model stays within the house (the walls' and doors' box widened by the walls' offset), and
// from every eye its picture is what rays on its own faces see and the picture of the straight
// door as written, pieces on one line joined: the sliding door, lying along the wall carried
// over it, stands in that wall's line and its picture is the straight door's; the swing door,
// lying along no wall, is drawn where it stands, its lines and those of its wall's faces over
// and under it within the drift of the straight ones. (The sliding door
// stopped the model's build with error 6; the folding door's house drew picture lines up to
// 6556 tenths long, the picture 42 113 tenths high against 2064, and stopped the view from the
// house's middle at magnification 100 with error 6.)
TEST_F(OffStraightHouses, ADoorAFewTenthsOffStraightShowsTheStraightDoorsPicture) {
  for (const OffStraightHouse& house : kHouses) {
    const std::vector<Eye> eyes = EyesOn(house);
    std::vector<std::vector<PictureSegment>> reference;  // by eye: the straight door as written
    for (const char* doorEnd : {house.straight, house.askew})
      for (const HousePlacement& at : kHousePlacements) {
        const std::string label = std::string(house.name) + (doorEnd == house.askew ? "_off_" : "_") + at.name;
        SCOPED_TRACE(label);
        StartOn(house, doorEnd, at);
        ASSERT_EQ(P.DrawingCode, 3);
        const auto placed = [&](int x, int y) {
          const Eye e = Place(house, at, {x, y, 0});
          return std::array<int, 2>{e.x, e.y};
        };
        const auto a = placed(house.box[0], house.box[1]), b = placed(house.box[2], house.box[3]);
        const int x0 = std::min(a[0], b[0]) - 40, x1 = std::max(a[0], b[0]) + 40;
        const int y0 = std::min(a[1], b[1]) - 40, y1 = std::max(a[1], b[1]) + 40;
        for (int n = 1; n < P.ViewSettings(1, 1); ++n)
          for (int k : {1, 4}) {
            const int x = P.Entities2D(1, k, n), y = P.Entities2D(1, k + 2, n);
            EXPECT_TRUE(x >= x0 && x <= x1 && y >= y0 && y <= y1)
                << "model edge " << n << " reaches (" << x << ", " << y << ")";
          }
        ExpectOnePicture(
            eyes, label, reference, [&](const Eye& e) { return Place(house, at, e); },
            [&](const PictureSegment& s) { return Back(house, at, s); },
            doorEnd == house.askew ? 3 + house.drift : 3);
      }
  }
}

// The one-floor gable house (authored_houses::kGableOneFloor) with three of its openings
// clicked a few tenths off straight: the south window's east end 3 tenths south, the east
// window's south end 4 tenths east and the fusuma in the partition 3 tenths west at its south
// end. Drawn every way a newcomer draws the walls, listed as written and backwards, as written
// and turned a quarter: each opening stands in its wall's line (on the wall drawn whole under
// it, on the wall carried over it, on the piece under it), and the view from over its middle
// and from beyond its south-east corner, low and high, is what rays on its own faces see and
// the picture of the straight openings with the walls drawn whole, as written.
TEST_F(OffStraightHouses, OpeningsAFewTenthsOffStraightStandInTheirWallsHoweverTheyAreDrawn) {
  const QString house = QString::fromUtf8(authored_houses::kGableOneFloor.description);
  const std::pair<const char*, const char*> offStraight[] = {
      {"sliding 48 288 144 288 2002", "sliding 48 288 144 288.3 2002"},
      {"window 432 96 432 192 101", "window 432 96 432.4 192 101"},
      {"sliding 192 48 192 144 2055", "sliding 192 48 191.7 144 2055"}};
  constexpr int kDepth = 2880;  // a quarter turn takes (x, y) to (kDepth - y, x)
  std::vector<Eye> eyes;
  for (const Eye& e : EyesAround({{2160, 1440}, {6500, 4000}}))
    if (e.height == 50 || e.height == 75) eyes.push_back(e);
  std::vector<std::vector<PictureSegment>> reference;  // by eye: straight, walls whole
  for (const bool askew : {false, true})
    for (const bool turned : {false, true})
      for (const authored_houses::WallForm& form : authored_houses::WallForms())
        for (const authored_houses::Listing listing :
             {authored_houses::Listing::kAsWritten, authored_houses::Listing::kBackwards}) {
          if (!askew && (turned || listing != authored_houses::Listing::kAsWritten ||
                         std::string(form.name) != "whole"))
            continue;
          const std::string label = std::string(askew ? "off straight, " : "straight, ") +
                                    (turned ? "turned, " : "") + form.name + ", " +
                                    authored_houses::ListingName(listing);
          SCOPED_TRACE(label);
          QString text = authored_houses::Listed(form.draw(house), listing);
          if (askew)
            for (const auto& [straight, off] : offStraight) {
              ASSERT_TRUE(text.contains(QString::fromLatin1(straight))) << straight;
              text.replace(QString::fromLatin1(straight), QString::fromLatin1(off));
            }
          if (turned) text = authored_houses::Turned(text);
          QString error;
          ASSERT_TRUE(authored_houses::DescribeAndSave(ui, text, P.Folders(1), &error))
              << error.toStdString();
          P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
          ChooseProject(QStringLiteral("GABLE1"));
          P.CurrentFloor = 1;
          StartView();
          ExpectOnePicture(
              eyes, label, reference,
              [&](const Eye& e) { return turned ? Eye{kDepth - e.y, e.x, e.height} : e; },
              [&](const PictureSegment& s) {
                return turned ? PictureSegment{s.y1, kDepth - s.x1, s.y2, kDepth - s.x2} : s;
              });
          // The start leaves the mode open on its view: ended as the user abandons it.
          P.QuitConfirmed = 1;
          P.CurrentTool = kBirdsEyeAbandon;
          BirdsEyeView(P);
          P.DrawingMode = kModeIdle;
        }
}

// A door clicked 2 tenths off straight on the stem of a T without a post, from (2240, 2310) to
// (2238, 390), its end at the T (2240, 390) on the wall y 390 from 4160 to 320: the wall drawn
// whole, or in two pieces meeting at the T, or meeting at the door's end 2 tenths beside it (as
// a save's clean-up may cut it). The door stands in its wall as drawn straight and meets the top
// at the T: the wall's side on the stem's side (y 426.5, made 426) runs from the free end
// pushed out by t (283) to the stem's west face (2203.5, made 2204) and on from its east face
// (2276) to the other free end (4197), nothing between the stem's faces; the three give one model.
TEST_F(OffStraightJoint, ADoorOffStraightEndingAtAPostlessTeeMeetsTheTopAtTheTee) {
  const std::vector<std::vector<std::array<int, 4>>> tops = {
      {{4160, 390, 320, 390}}, {{4160, 390, 2240, 390}, {2240, 390, 320, 390}},
      {{4160, 390, 2238, 390}, {2238, 390, 320, 390}}};
  std::vector<Edge> first;
  for (const auto& top : tops) {
    SCOPED_TRACE("the top cut at " + std::to_string(top.size() == 1 ? 0 : top[0][2]));
    P.PlanElementCount(1, 1) = 1;
    P.PlanRoomCount(1) = 2;
    for (const auto& w : top) AddWall(P, 1, w[0], w[1], w[2], w[3]);
    AddWall(P, 1, 2240, 390, 2240, 5190);
    AddElement(P, 1, common::kSingleSlidingDoor, 2240, 2310, 2238, 390, 51, -1800, -1800);
    Build();
    ASSERT_EQ(P.DrawingCode, 3);
    std::vector<std::pair<int, int>> side;
    for (const Edge& e : TableEdges(P))
      if (e[1] == e[4] && (e[1] == 0 || e[1] == kTop) && e[2] == 426 && e[5] == 426)
        side.push_back({e[0], e[3]});
    std::sort(side.begin(), side.end());
    EXPECT_EQ(side, (std::vector<std::pair<int, int>>{{283, 2204}, {283, 2204}, {2276, 4197}, {2276, 4197}}));
    if (first.empty()) first = TableEdges(P);
    else EXPECT_EQ(TableEdges(P), first);
  }
}

// A wall along y 8160 from -480 to 2400 with a sash clicked askew at its west end, (0, 8163) to
// (-480, 8157), and a stem from the T (1440, 8160) south to (1440, 10560) with a door on it
// clicked 3 tenths askew, (1437, 8160) to (1443, 8640): the wall drawn whole, cut where the
// save cuts it (where the sash's line crosses it, -240, and at the door's end 3 tenths beside
// the T), cut at the T, or module by module. The sash stands in the wall, and tilts its line no
// more than the wall's own ends do: the top over the line is one face from the sash's free end
// pushed out by t to the wall's other end pushed out by t (-516.67 and 2436.67, made -517 and
// 2437), w (36.5) either side of the line (8123.5 and 8196.5, made 8124 and 8196 by halves to
// even), and every form gives one model. (Cut beside the T, the line's cut at the T was taken
// along a line tilted by the sash's end: the top's corner there stood at 8123.)
TEST_F(OffStraightJoint, AnAskewSashAtTheLinesEndTiltsNoJointOfItsLine) {
  const std::vector<std::vector<std::array<int, 4>>> tops = {
      {{-480, 8160, 2400, 8160}},
      {{-480, 8160, -240, 8160}, {-240, 8160, 1437, 8160}, {1437, 8160, 2400, 8160}},
      {{-480, 8160, 1440, 8160}, {1440, 8160, 2400, 8160}},
      {{-480, 8160, 0, 8160}, {0, 8160, 480, 8160}, {480, 8160, 960, 8160}, {960, 8160, 1440, 8160},
       {1440, 8160, 1920, 8160}, {1920, 8160, 2400, 8160}}};
  const FaceRows top{{{-517, kTop, 8124}, {2437, kTop, 8124}, {2437, kTop, 8196}, {-517, kTop, 8196}}};
  std::vector<Edge> firstEdges;
  std::vector<FaceRows> firstFaces;
  for (const auto& pieces : tops) {
    SCOPED_TRACE("the wall in " + std::to_string(pieces.size()) + " pieces");
    P.PlanElementCount(1, 1) = 1;
    P.PlanRoomCount(1) = 2;
    for (const auto& w : pieces) AddWall(P, 1, w[0], w[1], w[2], w[3]);
    AddElement(P, 1, common::kSlidingDoor, 0, 8163, -480, 8157, 2061, -1800, -1800);
    AddWall(P, 1, 1440, 8160, 1440, 10560);
    AddElement(P, 1, common::kSwingDoor, 1437, 8160, 1443, 8640, 46, -2000, -2000);
    Build();
    ASSERT_EQ(P.DrawingCode, 3);
    const std::vector<FaceRows> faces = TableFaces(P);
    EXPECT_EQ(std::count(faces.begin(), faces.end(), top), 1);
    if (firstEdges.empty()) {
      firstEdges = TableEdges(P);
      firstFaces = faces;
      continue;
    }
    EXPECT_EQ(TableEdges(P), firstEdges);
    EXPECT_EQ(faces, firstFaces);
  }
}

}  // namespace
