// The bird's-eye view at corners where openings end: a post between two sashes or the windows
// of a corner window, a corner window without its post, a door beside a window and two sills at
// different heights at a corner without a post; and the corner of a long box seen from eyes
// nearly level with its faces. Held by hand (the model's corner edges), against the floor built
// as solids (its walls, openings and posts, birds_eye_solid_floor.h) and seen by rays of a check
// that draws its own corner edges, every way the walls are drawn, moved and turned; and one
// picture wherever the house lies.
//
// Module 1820, wall 105 mm, storey 3000 mm: levels are tenths above the floor (negative up), 960
// a module; the storey's top -1582. A head is raised 30 mm: 2030 mm is 1071; a sill lies the
// fitting's height below it: 900 mm 475, 500 mm 264, 1100 mm 580 (rounded), so a 900 window
// under a 2000 head is open from -1071 to -596, a 500 one from -1071 to -807, a 1100 sash from
// -1071 to -491, and a 2000 door from -1071 to -16 (the head raised 30 mm, 2000 mm below it).
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_solid_floor.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

constexpr int kCornerStoreyTop = -1582;
// Picture tenths a corner's edge may fall short at either end, where the wall tops and the
// floor lines meet it nearly edge-on (3 pixels), as a house corner beside a face's edge.
constexpr double kEdgeEndShort = 30;

const char* const kCornerHouseHead =
    "module 1820\n"
    "building 500 3000 6000 9000 12000 15000 1 105\n"
    "floors 1\n"
    "area 1 40.0\n"
    "zoom 1.0\n"
    "floor 1\n";

QString CornerHouse(const char* project, const QString& body) {
  return QStringLiteral("project %1\n").arg(QString::fromUtf8(project)) +
         QString::fromUtf8(kCornerHouseHead) + body;
}

// The description drawn dx canvas units right and dy down (any number of units, where Moved
// takes whole modules).
QString Shifted(const QString& text, int dx, int dy) {
  QStringList out;
  for (const QString& line : text.split('\n')) {
    QStringList w = line.split(' ', Qt::SkipEmptyParts);
    int from = 0, to = 0;
    if (w.size() >= 5 && (w[0] == "wall" || w[0] == "window" || w[0] == "sliding" || w[0] == "door"))
      from = 1, to = 4;
    else if (w.size() >= 3 && w[0] == "column") from = 1, to = 2;
    else if (w.size() >= 6 && w[0] == "room") from = 2, to = 5;
    for (int k = from; k >= 1 && k <= to; ++k)
      w[k] = QString::number(w[k].toInt() + ((k - from) % 2 == 0 ? dx : dy));
    out << (from == 0 ? line : w.join(' '));
  }
  return out.join('\n');
}

// A box of 3 x 2 modules (0..288 x 0..192), posts at its other three corners, its north-east
// corner (288, 0) as each case draws it: an opening on the north wall from (192, 0) up to the
// corner and one on the east wall from the corner to (288, 96), a post at the corner or none.
struct CornerCase {
  const char* name;
  const char* north;  // the north leg's opening from (192, 0) to (288, 0): its word and fields
  const char* east;   // the east leg's opening from (288, 0) to (288, 96), or none
  bool post;
  // The model's upright edges at the corner, as the levels of their ends: at the outer corner
  // (where the solids stand at the corner), at the inner corner (where both legs stand, or a
  // post), and at the east leg's end on the north wall's outer face (where the east leg stands
  // alone, through the corner to that face, without a post).
  std::vector<std::pair<int, int>> standing, inner, end;
};

const std::vector<std::pair<int, int>> kWhole = {{kCornerStoreyTop, 0}};

const CornerCase kCornerCases[] = {
    // Two 2-leaf sashes meeting at the post.
    {"sashes at a post", "sliding 2002 1100 2000", "sliding 2002 1100 2000", true, kWhole, kWhole, {}},
    // A corner window with its post, and without: open from the sills to the heads.
    {"corner window at a post", "window 101 900 2000", "window 101 900 2000", true, kWhole, kWhole, {}},
    {"corner window", "window 101 900 2000", "window 101 900 2000", false,
     {{kCornerStoreyTop, -1071}, {-596, 0}}, {{kCornerStoreyTop, -1071}, {-596, 0}}, {}},
    // A door beside a window: below the window's sill the east leg is walled, through the
    // corner to the north wall's outer face, and the north leg is open: no inner corner there
    // (an edge drawn there stood inside the door's opening).
    {"door beside a window", "door 81 2000 2000", "window 101 900 2000", false,
     {{kCornerStoreyTop, -1071}, {-596, 0}}, {{kCornerStoreyTop, -1071}}, {{-596, 0}}},
    // Sills at two heights: open from the higher sill up; between the sills the east leg stands
    // alone.
    {"sills at two heights", "window 101 900 2000", "window 101 500 2000", false,
     {{kCornerStoreyTop, -1071}, {-807, 0}}, {{kCornerStoreyTop, -1071}, {-596, 0}}, {{-807, -596}}},
    // One opening only: the other leg is walled at every height, alone between the window's
    // head and sill.
    {"one window", "window 101 900 2000", nullptr, false, kWhole, {{kCornerStoreyTop, -1071}, {-596, 0}},
     {{-1071, -596}}},
};

QString CornerCaseText(const CornerCase& c) {
  QString body = QStringLiteral(
      "wall 0 0 288 0\nwall 288 0 288 192\nwall 288 192 0 192\nwall 0 192 0 0\n"
      "column 0 0\ncolumn 288 192\ncolumn 0 192\n");
  if (c.post) body += QStringLiteral("column 288 0\n");
  const auto opening = [](const char* fields, const char* ends) {
    const QStringList w = QString::fromUtf8(fields).split(' ');
    return QStringLiteral("%1 %2 %3\n").arg(w[0], QString::fromUtf8(ends), w.mid(1).join(' '));
  };
  body += opening(c.north, "192 0 288 0");
  if (c.east != nullptr) body += opening(c.east, "288 0 288 96");
  body += QStringLiteral("room 2 0 0 288 192\n");
  return CornerHouse("CRNR", body);
}

// The corner's outer and inner points and the east leg's end on the north wall's outer face,
// tenths: a half wall (36.5) off its centre (2880, 0) each way. A quarter turn takes (x, y) to
// (1920 - y, x).
const std::array<double, 2> kCornerPoints[] = {{2916.5, -36.5}, {2843.5, 36.5}, {2843.5, -36.5}};
constexpr int kCornerDepth = 1920;

// Where the cases' box is put: as drawn, at the canvas's lower right, left of and above the
// origin, and turned a quarter.
const WhereDrawn kCornerPlaces[] = {{"as drawn", 0, 0, false},
                                    {"lower right", 7, 5, false},
                                    {"left of and above the origin", -6, -5, false},
                                    {"turned a quarter", 0, 0, true}};

std::array<double, 2> PointThere(std::array<double, 2> p, const WhereDrawn& at, int depth) {
  if (at.turned) return {depth - p[1], p[0]};
  return {p[0] + 960.0 * at.right, p[1] + 960.0 * at.down};
}

// Eyes beyond the corner (north-east of it), beside each leg, and over the room, low and high.
const std::vector<Eye> kCornerEyes = {{4800, -1800, 50, 75}, {4800, -1800, 100, 75},
                                      {5600, 900, 50, 75},   {1900, -3000, 60, 75},
                                      {1440, 960, 75, 75}};

class BirdsEyeCornerPosts : public BirdsEyeVisibility {
 protected:
  // The stretches over kEdgeEndShort of the corners' outer edges, from the floor to 1579 above
  // it, that rays on the floor built as solids see from `eye` and the picture leaves out.
  std::vector<RayFailure> CornersLeftOut(const Eye& eye) {
    LookFrom(eye, kBirdsEyeHiddenLines);
    RayCheck check = CheckOfView(eye);
    const SolidFloor solid(P, 1, kCornerStoreyTop);
    solid.AddFaces(check);
    solid.AddCornerEdges(check, 1579);
    std::vector<RayFailure> out;
    for (const RayFailure& f : check.Unseen(Drawn()))
      if (std::hypot(f.where.x2 - f.where.x1, f.where.y2 - f.where.y1) > kEdgeEndShort)
        out.push_back(f);
    return out;
  }
  void ExpectCornersSeen(const std::vector<Eye>& eyes) {
    for (const Eye& eye : eyes) {
      SCOPED_TRACE(std::to_string(eye.x) + ", " + std::to_string(eye.y) + " at " +
                   std::to_string(eye.height));
      for (const RayFailure& f : CornersLeftOut(eye)) ADD_FAILURE() << f.what;
    }
  }
};

// The solids the check builds round the cases' corner, by hand: a post, or a wall on either leg
// at a height, fills the corner; without a post it is open only where both legs are.
TEST_F(BirdsEyeCornerPosts, TheSolidsStandAtACornerWhereAPostOrEitherLegStands) {
  for (const CornerCase& c : kCornerCases) {
    SCOPED_TRACE(c.name);
    ShowAsDrawn(CornerCaseText(c));
    const SolidFloor solid(P, 1, kCornerStoreyTop);
    std::vector<std::pair<double, double>> outer;
    for (const SolidFloor::Corner& k : solid.Corners())
      if (k.x == 2916.5 && k.y == -36.5) outer = k.standing;
    std::vector<std::pair<double, double>> want;
    for (const auto& [top, bottom] : c.standing) want.push_back({5000.0 + top, 5000.0 + bottom});
    EXPECT_EQ(outer, want);
  }
}

// The model's upright edges at the corner by hand: whole where a post stands; without one, the
// outer corner where either leg stands, the inner where both do, and where the east leg stands
// alone its end on the north wall's outer face; every way the walls are drawn, moved and turned.
TEST_F(BirdsEyeCornerPosts, ACornersUprightEdgesStandWhereAPostOrEitherLegStands) {
  for (const CornerCase& c : kCornerCases)
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (const WhereDrawn& at : kCornerPlaces) {
        SCOPED_TRACE(std::string(c.name) + ", " + form.name + ", " + at.name);
        ShowSaved(PutThere(form.draw(CornerCaseText(c)), at));
        const std::vector<std::pair<int, int>>* wanted[] = {&c.standing, &c.inner, &c.end};
        for (size_t k = 0; k < 3; ++k) {
          const auto p = PointThere(kCornerPoints[k], at, kCornerDepth);
          EXPECT_EQ(VerticalsAt(p[0], p[1]), *wanted[k]) << "at " << p[0] << ", " << p[1];
        }
      }
}

// From beyond the corner, beside each leg and over the room, low and high: the corner's outer
// edge drawn wherever the solids stand there and rays see it; what rays on the view's own faces
// see, and the picture of the walls drawn whole as drawn, every way the walls are drawn, moved
// and turned with the eye. (At a post the edge was left out between the sashes' or windows'
// sills and heads; at a door beside a window below the window's sill, between two sills from
// the lower sill up to the higher.)
TEST_F(BirdsEyeCornerPosts, ACornerIsSeenAsItsWallsOpeningsAndPostsStand) {
  for (const CornerCase& c : kCornerCases) {
    std::vector<std::vector<PictureSegment>> reference;
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (const WhereDrawn& at : kCornerPlaces) {
        const std::string label = std::string(c.name) + ", " + form.name + ", " + at.name;
        SCOPED_TRACE(label);
        ShowSaved(PutThere(form.draw(CornerCaseText(c)), at));
        std::vector<Eye> eyes;
        for (const Eye& e : kCornerEyes) eyes.push_back(EyeThere(e, at, kCornerDepth));
        ExpectCornersSeen(eyes);
        ExpectOnePicture(
            kCornerEyes, label, reference,
            [&](const Eye& e) { return EyeThere(e, at, kCornerDepth); },
            [&](const PictureSegment& s) { return BackFromThere(s, at, kCornerDepth); });
      }
  }
}

// The case's houses, from the eyes it names (canvas units x 10, 倍率 75): 2-leaf sashes on both
// legs of a corner up to its post; a door beside a window, sills at two heights, a corner window
// at a post and a window on one leg at a post at the four corners of a box; a long box's corner
// with its walls whole. No stretch of a corner's outer edge that rays on the solids see is left
// out. (Left out were, in picture tenths: at the post between the sashes 904, 670 and 549; at the
// door beside the window 615, 675, 629 and 490; between the two sills 143, 199, 149 and 118; at
// the corner window's post 233; the long box's corner 3742 at 視点高 75 and 3674 at 100.)
const char* const kSashesAtAPost =
    "wall -928 471 -640 471\nwall -640 471 -640 711\nwall -640 711 -928 711\nwall -928 711 -928 471\n"
    "column -928 471\ncolumn -640 471\ncolumn -640 711\ncolumn -928 711\n"
    "sliding -736 471 -640 471 2002 1100 2000\nsliding -640 471 -640 567 2002 1100 2000\n"
    "room 2 -928 471 -640 711\n";
const char* const kFourCorners =
    "wall 128 -441 512 -441\nwall 512 -441 512 -153\nwall 512 -153 128 -153\nwall 128 -153 128 -441\n"
    "column 128 -441\ncolumn 128 -153\n"
    "door 464 -441 512 -441 81 2000 2000\nwindow 512 -441 512 -345 101 900 2000\n"
    "window 416 -153 512 -153 101 900 2000\nwindow 512 -249 512 -153 101 500 2000\n"
    "window 128 -441 224 -441 101 900 2000\nwindow 128 -441 128 -345 101 900 2000\n"
    "window 128 -153 224 -153 101 900 2000\n"
    "room 2 128 -441 512 -153\n";
// A long box near the canvas's lower edge: posts at every module of its north wall, windows and
// sashes end to end on its south wall, a partition from its north wall; its south-west corner
// has its walls whole.
const char* const kLongBox =
    "wall -304 1095 656 1095\nwall 656 1095 656 1287\nwall 656 1287 -304 1287\nwall -304 1287 -304 1095\n"
    "wall 176 1095 176 1191\n"
    "column -304 1095\ncolumn -208 1095\ncolumn -112 1095\ncolumn -16 1095\ncolumn 80 1095\n"
    "column 176 1095\ncolumn 272 1095\ncolumn 368 1095\ncolumn 464 1095\ncolumn 560 1095\n"
    "column 656 1095\ncolumn -304 1287\ncolumn 656 1287\n"
    "window -256 1287 -160 1287 101 900 2000\nwindow -160 1287 -64 1287 101 900 2000\n"
    "sliding 320 1287 416 1287 2005 1800 2000\nsliding 416 1287 512 1287 2005 1800 2000\n"
    "window 368 1095 464 1095 101 900 2000\n"
    "room 2 -304 1095 176 1287\nroom 3 176 1095 656 1287\n";

TEST_F(BirdsEyeCornerPosts, TheCasesHousesCornersAreSeenAsTheyStand) {
  struct Case {
    const char* project;
    const char* body;
    std::vector<Eye> eyes;
  };
  const Case cases[] = {
      {"CPST", kSashesAtAPost, {{-2000, 9000, 50, 75}, {-2000, 9000, 75, 75}, {-9700, 3000, 50, 75}}},
      {"CDIF",
       kFourCorners,
       {{7420, 200, 50, 75}, {-640, -4800, 50, 75}, {9000, -800, 50, 75}, {9000, -800, 75, 75},
        {2000, -800, 75, 75}}},
      {"LONGS", kLongBox, {{12320, 13300, 50, 75}, {12320, 13300, 75, 75}, {12320, 13300, 100, 75}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    ShowSaved(CornerHouse(c.project, QString::fromUtf8(c.body)));
    ExpectCornersSeen(c.eyes);
  }
}

// The long box where the case drew it, moved as it moved it (912 canvas units right, 1536 up)
// and left of and above the origin, with its eyes: east of the box, a little south of its south
// face (at 視点高 75, 1008 of the south-west corner's 4711 tenths were drawn, 3127 left out at
// 100, and moved, 1591 at 50); far south, a little west of its west face; each low, middle and
// high. A run's faces end a tenth within the sides of the wall they meet (by hand: the west
// wall's hiding face from y 10915 to 12905, the wall's outer sides 36.5 off the centre lines
// 10950 and 12870, made whole halves to even, 10914 and 12906; it reached 12907, a tenth out of
// the south wall's face, across the ray from the corner). The corner's edge drawn from the
// storey's top to the floor, 3 pixels short at most at either end; rays on the solids see no
// stretch of a corner's outer edge left out; and the picture in each place, taken back to where
// the box was drawn, the picture there, pieces on one line joined. (From the eye far south, the
// west wall's outer foot, level with the end of the north wall's face, lost its far 32 tenths in
// two of the places.)
TEST_F(BirdsEyeCornerPosts, ALongBoxsCornerNearlyLevelWithItsFaceIsOnePictureWhereverItLies) {
  struct Place {
    const char* name;
    int dx, dy;  // canvas units
  };
  const Place places[] = {{"as drawn", 0, 0}, {"moved up right", 912, -1536}, {"up left", -1392, -2400}};
  std::vector<Eye> eyes;
  for (int h : {50, 75, 100}) eyes.push_back({12320, 13300, h, 75});
  for (int h : {50, 75, 100}) eyes.push_back({-3170, 26000, h, 75});
  const QString text = CornerHouse("LONGS", QString::fromUtf8(kLongBox));
  std::vector<std::vector<joined_lines::Segment>> reference;
  for (const Place& at : places) {
    SCOPED_TRACE(at.name);
    ShowSaved(Shifted(text, at.dx, at.dy));
    const double mx = 10.0 * at.dx, my = 10.0 * at.dy;
    // The faces on the west wall's centre line (x -3040) and the least and greatest y they reach.
    double least = 1e9, greatest = -1e9;
    for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
      bool onLine = true;
      for (int j = 1; j <= 4; ++j) onLine = onLine && P.RoofLines(f, 1, j) == -3040 + mx;
      if (!onLine) continue;
      for (int j = 1; j <= 4; ++j) {
        least = std::min(least, P.RoofLines(f, 3, j) - my);
        greatest = std::max(greatest, P.RoofLines(f, 3, j) - my);
      }
    }
    EXPECT_EQ(least, 10915);
    EXPECT_EQ(greatest, 12905);
    for (size_t k = 0; k < eyes.size(); ++k) {
      const Eye e{int(eyes[k].x + mx), int(eyes[k].y + my), eyes[k].height, eyes[k].magnification};
      SCOPED_TRACE(std::to_string(e.x) + ", " + std::to_string(e.y) + " at " +
                   std::to_string(e.height));
      for (const RayFailure& f : CornersLeftOut(e)) ADD_FAILURE() << f.what;
      const double cx = -3076.5 + mx, cy = 12906.5 + my;
      const auto [drawn, length] = DrawnAlong(e, {cx, kCornerStoreyTop, cy}, {cx, 0, cy});
      EXPECT_GT(length, 1000);
      EXPECT_GE(drawn, length - 2 * kEdgeEndShort) << "of " << length;
      std::vector<joined_lines::Segment> picture;
      for (const PictureSegment& s : Drawn())
        picture.push_back({s.x1 - mx, s.y1 - my, s.x2 - mx, s.y2 - my});
      if (reference.size() <= k) {
        reference.push_back(picture);
        continue;
      }
      for (const auto& d : joined_lines::Differences(reference[k], picture, 3,
                                                     "only where the box was drawn", at.name))
        ADD_FAILURE() << d;
    }
  }
}

}  // namespace

