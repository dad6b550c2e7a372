// A sash on a wall cut across a corner at 45° in the detailed plan: the same detail on either
// diagonal. cut_corner_houses' box (6 x 4 modules, its north-west and south-east corners cut),
// two plain sashes on each cut wall and one on the south wall; the house as drawn, turned
// a quarter, turned a half and moved, each detailed through the menu and its drawing taken back
// onto the house as drawn: one drawing, as joined lines, to a tenth.
//
// At each jamb of a sash (the house's outside on one side, an ordinary room on the other) the
// wall's finish lines meet the sash's: the wall and the sash stand in one line, so the finish
// lines of the wall's faces run on past its end to the jamb (H + 45 mm back on the room side,
// H + 45 + 45 mm where the sash's flag marks a jamb there) and do not turn across the wall.
#include <QString>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/cut_corner_houses.h"
#include "tests/plan/detail/detail_wall_forms_fixture.h"

namespace plan::detail_test {
namespace {

// Two plain sashes on each cut wall, one on the south wall, the partition's door and the entrance.
QString CutCorners(const QString& project) {
  return cut_corner_houses::CutCornerHouse(project,
                                           QStringLiteral("sliding 48 144 96 96 2102 1800 2000\n"
                                                          "sliding 112 80 160 32 2102 1800 2000\n"
                                                          "sliding 544 224 496 272 2002 1800 2000\n"
                                                          "sliding 464 304 416 352 2002 1800 2000\n"
                                                          "sliding 96 384 192 384 2002 1800 2000\n"
                                                          "door 288 144 288 192 46 -1800 -1800\n"
                                                          "door 480 0 528 0 181 2000 2000\n"),
                                           false);
}

using DetailObliqueSashTest = DetailWallFormsTest;

// The four sashes on the cut walls, their ends in tenths.
const double kCutWallSashes[4][4] = {
    {480, 1440, 960, 960}, {1120, 800, 1600, 320}, {5440, 2240, 4960, 2720}, {4640, 3040, 4160, 3520}};

// The jambs of the cut walls' sashes in a drawing of the house as drawn, worked out by hand. At
// module 1820 and walls 105 mm half the wall is H = 27.7 tenths and a mm 0.527 tenths. The wall's
// finish lines stand beyond its faces at H + 22 mm (39.3) and H + 45 mm (51.4) on the room side
// and at H + 37 mm (47.2) and H + 45 mm on the outside; at a jamb they run on into the sash, H +
// 45 mm (51.4) past the sash's end, and no line crosses the wall there from beyond one face to
// beyond the other.
void ExpectJambs(const std::vector<Item>& rows) {
  constexpr double H = 27.7, mm = 96.0 / 1820 * 10;
  std::vector<joined_lines::Segment> lines;
  for (const Item& r : rows)
    if (r[4] == 1) lines.push_back({double(r[0]), double(r[1]), double(r[2]), double(r[3])});
  for (const auto& s : kCutWallSashes) {
    const double l = std::hypot(s[2] - s[0], s[3] - s[1]);
    const double ux = (s[2] - s[0]) / l, uy = (s[3] - s[1]) / l;
    for (const int end : {0, 1}) {
      const double jx = s[2 * end], jy = s[2 * end + 1];
      // Along the wall into the sash from the jamb, and across it.
      const double into = end == 0 ? 1 : -1;
      const auto along = [&](double x, double y) { return into * ((x - jx) * ux + (y - jy) * uy); };
      const auto across = [&](double x, double y) { return -(x - jx) * uy + (y - jy) * ux; };
      SCOPED_TRACE(testing::Message() << "the jamb at (" << jx << ", " << jy << ")");
      for (const double off : {H + 22 * mm, H + 45 * mm, -(H + 37 * mm), -(H + 45 * mm)}) {
        // The finish line at this offset: how far into the sash its pieces reach from the wall.
        double reach = -1e9;
        for (const auto& d : lines) {
          if (std::fabs(across(d.x1, d.y1) - off) > 1.5 || std::fabs(across(d.x2, d.y2) - off) > 1.5)
            continue;
          const double a1 = along(d.x1, d.y1), a2 = along(d.x2, d.y2);
          if (std::min(a1, a2) < -10) reach = std::max(reach, std::max(a1, a2));
        }
        EXPECT_NEAR(reach, H + 45 * mm, 1.5) << "the finish line " << off << " off the axis";
      }
      for (const auto& d : lines) {
        const double a1 = along(d.x1, d.y1), a2 = along(d.x2, d.y2);
        const double c1 = across(d.x1, d.y1), c2 = across(d.x2, d.y2);
        if (std::fabs(a1) > 80 || std::fabs(a2) > 80) continue;
        EXPECT_FALSE(std::min(c1, c2) < -H - 1 && std::max(c1, c2) > H + 1)
            << "a line across the wall (" << d.x1 << ", " << d.y1 << ")-(" << d.x2 << ", " << d.y2 << ")";
      }
    }
  }
}

TEST_F(DetailObliqueSashTest, TheSameDetailOnEitherDiagonal) {
  const QString asDrawn = CutCorners(QStringLiteral("OBLP"));
  // A house point of each placing back on the house as drawn (tenths). Turned() turns about the
  // walls' largest y, 384: (x, y) to (384 - y, x).
  struct Placing {
    const char* what;
    QString description;
    std::function<void(double&, double&)> back;
  };
  const auto quarterBack = [](double& x, double& y) {
    const double was = y;
    y = 3840 - x;
    x = was;
  };
  const Placing placings[] = {
      {"turned a quarter", authored_houses::Turned(asDrawn), quarterBack},
      // The quarter-turned house (x 0..384, y 0..576) turned again about its largest y, 576.
      {"turned a half", authored_houses::Turned(authored_houses::Turned(asDrawn)),
       [&](double& x, double& y) {
         const double was = y;
         y = 5760 - x;
         x = was;
         quarterBack(x, y);
       }},
      {"moved left of and above the origin", authored_houses::Moved(asDrawn, -9, -4),
       [](double& x, double& y) { x += 960 * 9, y += 960 * 4; }},
      {"moved to the lower right", authored_houses::Moved(asDrawn, 9, 8),
       [](double& x, double& y) { x -= 960 * 9, y -= 960 * 8; }},
  };
  // Each placing made standing on the plan's grid (the house's quarter-module lines on the
  // grid's, turned or moved), its rows read back from there.
  const Floors reference = MakeOnGrid(asDrawn);
  ASSERT_GT(reference[0].size(), 100u);
  ExpectJambs(reference[0]);
  for (const Placing& p : placings) {
    SCOPED_TRACE(p.what);
    Floors floors = MakeOnGrid(QString(p.description).replace("project OBLP", "project OBLQ"));
    for (std::vector<Item>& rows : floors) {
      for (Item& r : rows) {
        if (r[4] < 1 || r[4] > 3) continue;  // arcs and rectangles are compared as they stand
        double x1 = r[0], y1 = r[1], x2 = r[2], y2 = r[3];
        p.back(x1, y1);
        p.back(x2, y2);
        r = {int16_t(std::lround(x1)), int16_t(std::lround(y1)), int16_t(std::lround(x2)),
             int16_t(std::lround(y2)), r[4]};
      }
    }
    ExpectJambs(floors[0]);
    for (int kind = 1; kind <= 3; ++kind) {
      const auto differences =
          joined_lines::Differences(Lines(reference[0], kind), Lines(floors[0], kind), 1.0,
                                    "only as drawn", p.what);
      std::string listed;
      for (const std::string& d : differences) listed += "\n  " + d;
      EXPECT_TRUE(differences.empty()) << "kind " << kind << ":" << listed;
    }
  }
}

}  // namespace
}  // namespace plan::detail_test
