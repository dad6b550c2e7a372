// The bird's-eye view at every kind of joint of a floor's walls, over every pair of leg kinds: a
// corner, a T (its stem and a leg of its top) and a cross, each with a post and without, each
// leg a plain wall, a door, a window, an opening of 1800 mm (a 雨戸 or a folding door), a passage
// under a hanging wall (垂壁), a waist wall (腰壁), a bay window's mouth (on an outer wall), and
// the wall's free end (no wall on the other leg). Each leg's kind stands in it from the joint
// on; the walls are drawn whole, in pieces up to each opening and module by module (listed along
// each wall and every other piece first), each form in another place on the canvas or turned a
// quarter.
//
// Held against the floor built as solids and seen by rays (birds_eye_joint_check.h): round every
// joint, the upright edges the solids have there are drawn where the eye sees them, and nothing
// upright is drawn where they have none; and every form shows the picture of the walls drawn
// whole, taken back to where those stand, pieces on one line joined.
//
// The joints are laid out nine to a house: a box of 6 x 6 modules parted into four rooms, its
// four corners, the four Ts where the partitions meet its walls and the cross where they meet
// each other, each wall between two joints three modules long. Module 1820, wall 105 mm, storey
// 3000 mm.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_joint_check.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

// What stands in a leg from its joint on.
enum class Leg { kPlain, kDoor, kWindow, kTall, kHanging, kWaist, kBay };
const char* LegName(Leg k) {
  switch (k) {
    case Leg::kPlain: return "wall";
    case Leg::kDoor: return "door";
    case Leg::kWindow: return "window";
    case Leg::kTall: return "1800 opening";
    case Leg::kHanging: return "垂壁 passage";
    case Leg::kWaist: return "腰壁";
    case Leg::kBay: return "bay's mouth";
  }
  return "";
}
// Kinds of a leg inside the house (no bay projects from a partition), and of an outer one.
const Leg kInnerLegs[] = {Leg::kPlain, Leg::kDoor, Leg::kWindow, Leg::kTall, Leg::kHanging, Leg::kWaist};
const Leg kOuterLegs[] = {Leg::kPlain, Leg::kDoor,    Leg::kWindow, Leg::kTall,
                          Leg::kHanging, Leg::kWaist, Leg::kBay};

constexpr int kSide = 576, kMiddle = 288;  // canvas units

struct Point {
  int x, y;
};

// The lines of kind `kind` standing in the leg from joint j along direction (dx, dy) (a unit
// step along x or y); `out` (dx, dy turned outward) is where a bay projects.
QString LegLines(Leg kind, Point j, int dx, int dy, Point out) {
  const int length = kind == Leg::kBay ? 96 : 48;
  const Point e{j.x + dx * length, j.y + dy * length};
  const auto ends = [](Point a, Point b) { return QStringLiteral("%1 %2 %3 %4").arg(a.x).arg(a.y).arg(b.x).arg(b.y); };
  switch (kind) {
    case Leg::kPlain: return {};
    case Leg::kDoor: return QStringLiteral("door %1 81 2000 2000\n").arg(ends(j, e));
    case Leg::kWindow: return QStringLiteral("window %1 101 900 2000\n").arg(ends(j, e));
    case Leg::kTall:
      // A 雨戸 along y, a folding door along x: 1800 mm under a 2000 mm head.
      return dx == 0 ? QStringLiteral("window %1 0 1800 2000 # element 7\n").arg(ends(j, e))
                     : QStringLiteral("window %1 1000 1800 2000 # element 11\n").arg(ends(j, e));
    case Leg::kHanging: return QStringLiteral("window %1 0 0 0 # element 8\n").arg(ends(j, e));
    case Leg::kWaist: return QStringLiteral("window %1 0 0 0 # element 18\n").arg(ends(j, e));
    case Leg::kBay: {
      // Half a module deep: its waist wall across the mouth, its side walls, its front with a
      // fixed window, its columns at the mouth's ends and a room of its own.
      const Point jo{j.x + out.x * 48, j.y + out.y * 48}, eo{e.x + out.x * 48, e.y + out.y * 48};
      const Point f1{jo.x + dx * 24, jo.y + dy * 24}, f2{jo.x + dx * 72, jo.y + dy * 72};
      return QStringLiteral("window %1 0 0 0 # element 318\n").arg(ends(j, e)) +
             QStringLiteral("wall %1 # element 301\nwall %2 # element 301\n").arg(ends(j, jo), ends(eo, e)) +
             QStringLiteral("wall %1 # element 301\n").arg(ends(jo, eo)) +
             QStringLiteral("window %1 101 900 1800 # element 306\n").arg(ends(f1, f2)) +
             QStringLiteral("column %1 %2 # element 303\ncolumn %3 %4 # element 303\n")
                 .arg(j.x).arg(j.y).arg(e.x).arg(e.y) +
             QStringLiteral("room 19 %1 %2 %3 %4\n")
                 .arg(std::min(j.x, eo.x)).arg(std::min(j.y, eo.y)).arg(std::max(j.x, eo.x)).arg(std::max(j.y, eo.y));
    }
  }
  return {};
}

// One joint of the table: its legs' kinds (a corner's two, a T's stem and the top leg that
// varies, the cross's four clockwise from north), a post or none, and what the view keeps at it
// that the solids have otherwise (empty: nothing).
struct Joint {
  std::vector<Leg> legs;
  bool post = false;
  std::string kept;
};

// A waist wall's free end stands t inside its drawn end (a wall's stands t beyond it): at a
// corner where no wall stands, only waist walls, passages and bays' mouths meeting there (a
// parapet's corner), each waist wall ends short of the corner, a notch there where the solids
// fill it, with the edges of the waist wall's end t inside the corner.
const char* const kWaistWallNotch = "a waist wall's end short of a corner no wall stands at";
// A waist wall meeting a wall from out of its line makes no joint of it: the wall runs on past a
// post-less T whose stem is a waist wall, a door or window in it up to the T stands in its
// middle, and the waist wall's end shows the edges of its own against the wall's side, the one
// beside the opening where the opening's jamb makes none.
const char* const kWaistWallStem = "a post-less T's waist wall stem beside an opening in the top";
// The same at a free end: a waist wall drawn to a wall's free end stops t short of it, where the
// solids run on t beyond it.
const char* const kWaistWallFreeEnd = "a waist wall's free end t inside its drawn end";
// A door or window drawn on to a wall's free end, nothing beyond it and no post there: the wall
// reaches as far as it is drawn, up to the opening drawn in pieces (it ends there and shows the
// opening's jambs from the head down, the wall over the opening drawn by the opening's surround
// alone) and under it drawn whole or module by module (the wall over the opening ends at the
// free end). A door beyond a wall's end and a door in its end are drawn alike; the view takes
// each as drawn, and its picture is not held to one for every form.
const char* const kOpeningAtFreeEnd = "a door or window at a wall's free end";

std::string Named(const char* what, const Joint& j) {
  std::string s = what;
  for (Leg k : j.legs) s += std::string(" ") + LegName(k) + ",";
  return s + (j.post ? " post" : " no post");
}

// A house of the table: its four corners (NW, NE, SE, SW), its four Ts (N, E, S, W) and its
// cross.
struct TableHouse {
  Joint corners[4], tees[4], cross;
};

// The corners' legs: each corner's first leg runs along its side clockwise, its second
// counter-clockwise; outward is away from the house's middle.
struct CornerAt {
  Point j;
  int d1x, d1y, d2x, d2y;
};
const CornerAt kCorners[] = {{{0, 0}, 0, 1, 1, 0},
                             {{kSide, 0}, -1, 0, 0, 1},
                             {{kSide, kSide}, 0, -1, -1, 0},
                             {{0, kSide}, 1, 0, 0, -1}};
// The Ts: the joint, its stem's direction (inward) and its varied top leg's direction.
struct TeeAt {
  Point j;
  int sx, sy, tx, ty;
};
const TeeAt kTees[] = {{{kMiddle, 0}, 0, 1, -1, 0},
                       {{kSide, kMiddle}, -1, 0, 0, -1},
                       {{kMiddle, kSide}, 0, -1, 1, 0},
                       {{0, kMiddle}, 1, 0, 0, 1}};

Point Outward(Point j, int dx, int dy) {
  // The outward normal of an outer leg: across it, away from the middle.
  if (dx == 0) return {j.x == 0 ? -1 : 1, 0};
  return {0, j.y == 0 ? -1 : 1};
}

QString Describe(const TableHouse& h, const char* project) {
  QString text = QStringLiteral(
                     "project %1\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
                     "floors 1\narea 1 100.0\nzoom 1.0\nfloor 1\n")
                     .arg(QString::fromUtf8(project));
  text += QStringLiteral("wall 0 0 %1 0\nwall %1 0 %1 %1\nwall %1 %1 0 %1\nwall 0 %1 0 0\n").arg(kSide);
  text += QStringLiteral("wall %1 0 %1 %2\nwall 0 %1 %2 %1\n").arg(kMiddle).arg(kSide);
  QString legs, posts;
  for (int c = 0; c < 4; ++c) {
    const CornerAt& at = kCorners[c];
    const Joint& j = h.corners[c];
    legs += LegLines(j.legs[0], at.j, at.d1x, at.d1y, Outward(at.j, at.d1x, at.d1y));
    legs += LegLines(j.legs[1], at.j, at.d2x, at.d2y, Outward(at.j, at.d2x, at.d2y));
    if (j.post) posts += QStringLiteral("column %1 %2\n").arg(at.j.x).arg(at.j.y);
  }
  for (int t = 0; t < 4; ++t) {
    const TeeAt& at = kTees[t];
    const Joint& j = h.tees[t];
    legs += LegLines(j.legs[0], at.j, at.sx, at.sy, {0, 0});
    legs += LegLines(j.legs[1], at.j, at.tx, at.ty, Outward(at.j, at.tx, at.ty));
    if (j.post) posts += QStringLiteral("column %1 %2\n").arg(at.j.x).arg(at.j.y);
  }
  const Point c{kMiddle, kMiddle};
  const int cross[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int k = 0; k < 4; ++k) legs += LegLines(h.cross.legs[size_t(k)], c, cross[k][0], cross[k][1], {0, 0});
  if (h.cross.post) posts += QStringLiteral("column %1 %1\n").arg(kMiddle);
  text += posts + legs;
  text += QStringLiteral("room 2 0 0 %1 %1\nroom 3 %1 0 %2 %1\nroom 13 0 %1 %1 %2\nroom 14 %1 %1 %2 %2\n")
              .arg(kMiddle)
              .arg(kSide);
  return text;
}

// The table: every unordered pair of an outer wall's kinds at a corner, every stem against
// every kind of a top leg at a T, pairs of an inner wall's kinds at the cross (on legs side by
// side and across from each other, and one leg alone), each with a post and without; laid out
// nine to a house.
std::vector<TableHouse> Table() {
  std::vector<Joint> corners, tees, crosses;
  for (bool post : {false, true}) {
    for (size_t a = 0; a < std::size(kOuterLegs); ++a)
      for (size_t b = a; b < std::size(kOuterLegs); ++b) corners.push_back({{kOuterLegs[a], kOuterLegs[b]}, post, {}});
    for (Leg s : kInnerLegs)
      for (Leg t : kOuterLegs) tees.push_back({{s, t}, post, {}});
    for (size_t a = 0; a < std::size(kInnerLegs); ++a)
      for (size_t b = a; b < std::size(kInnerLegs); ++b) {
        const Leg p = Leg::kPlain;
        crosses.push_back({{kInnerLegs[a], kInnerLegs[b], p, p}, post, {}});
        crosses.push_back({{kInnerLegs[a], p, kInnerLegs[b], p}, post, {}});
      }
  }
  // What the view keeps where the solids stand otherwise.
  const auto partWall = [](Leg k) { return k == Leg::kWaist || k == Leg::kHanging || k == Leg::kBay; };
  for (Joint& c : corners)
    if (!c.post && partWall(c.legs[0]) && partWall(c.legs[1]) &&
        (c.legs[0] == Leg::kWaist || c.legs[1] == Leg::kWaist))
      c.kept = kWaistWallNotch;
  for (Joint& t : tees)
    if (!t.post && t.legs[0] == Leg::kWaist &&
        (t.legs[1] == Leg::kDoor || t.legs[1] == Leg::kWindow || t.legs[1] == Leg::kTall))
      t.kept = kWaistWallStem;
  const size_t houses = (tees.size() + 3) / 4;
  std::vector<TableHouse> out(houses);
  for (size_t i = 0; i < houses * 4; ++i) {
    out[i / 4].corners[i % 4] = corners[i % corners.size()];
    out[i / 4].tees[i % 4] = tees[i % tees.size()];
  }
  for (size_t i = 0; i < houses; ++i) out[i].cross = crosses[(i * 7) % crosses.size()];
  return out;
}

// The free ends: a box of 6 x 4 modules with four partitions from its long walls, each a module
// and a half long, ending free in the room; each partition's kind stands in it from its free
// end back, with a post at the end or none.
struct StubAt {
  Point j;
  int dx, dy;  // from the free end back along the partition
};
const StubAt kStubs[] = {{{144, 144}, 0, -1}, {{432, 144}, 0, -1}, {{144, 240}, 0, 1}, {{432, 240}, 0, 1}};

QString DescribeFreeEnds(const Joint (&ends)[4], const char* project) {
  QString text = QStringLiteral(
                     "project %1\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
                     "floors 1\narea 1 70.0\nzoom 1.0\nfloor 1\n"
                     "wall 0 0 576 0\nwall 576 0 576 384\nwall 576 384 0 384\nwall 0 384 0 0\n"
                     "column 0 0\ncolumn 576 0\ncolumn 576 384\ncolumn 0 384\n")
                     .arg(QString::fromUtf8(project));
  for (int k = 0; k < 4; ++k) {
    const StubAt& at = kStubs[k];
    const Point root{at.j.x + at.dx * 144, at.j.y + at.dy * 144};
    text += QStringLiteral("wall %1 %2 %3 %4\n").arg(root.x).arg(root.y).arg(at.j.x).arg(at.j.y);
    text += LegLines(ends[k].legs[0], at.j, at.dx, at.dy, {0, 0});
    if (ends[k].post) text += QStringLiteral("column %1 %2\n").arg(at.j.x).arg(at.j.y);
  }
  return text + QStringLiteral("room 2 0 0 576 384\n");
}

// A house of the table as described and the joints it holds, each by its point (canvas units);
// whether every form of it is held to one picture.
struct Described {
  QString text;
  std::vector<std::pair<Point, std::pair<const Joint*, std::string>>> joints;
  bool onePicture = true;
};

std::vector<Described> Houses() {
  static std::vector<TableHouse> table = Table();
  // The free ends four to a house: the doors and windows drawn on to a free end without a post
  // in a house of their own, whose forms are not held to one picture (kOpeningAtFreeEnd).
  static std::vector<std::array<Joint, 4>> ends = [] {
    std::vector<Joint> held, asDrawn;
    for (bool post : {false, true})
      for (Leg k : kInnerLegs) {
        Joint j{{k}, post, {}};
        if (k == Leg::kWaist && !post) j.kept = kWaistWallFreeEnd;
        if ((k == Leg::kDoor || k == Leg::kWindow || k == Leg::kTall) && !post) {
          j.kept = kOpeningAtFreeEnd;
          asDrawn.push_back(j);
        } else {
          held.push_back(j);
        }
      }
    asDrawn.push_back(held.front());
    std::vector<std::array<Joint, 4>> out((held.size() + 3) / 4);
    for (size_t i = 0; i < out.size() * 4; ++i) out[i / 4][i % 4] = held[i % held.size()];
    out.push_back({asDrawn[0], asDrawn[1], asDrawn[2], asDrawn[3]});
    return out;
  }();
  std::vector<Described> out;
  for (const TableHouse& h : table) {
    Described d{Describe(h, "JTAB"), {}};
    for (int c = 0; c < 4; ++c) d.joints.push_back({kCorners[c].j, {&h.corners[c], Named("corner", h.corners[c])}});
    for (int t = 0; t < 4; ++t) d.joints.push_back({kTees[t].j, {&h.tees[t], Named("T", h.tees[t])}});
    d.joints.push_back({{kMiddle, kMiddle}, {&h.cross, Named("cross", h.cross)}});
    out.push_back(d);
  }
  for (const auto& e : ends) {
    Joint copy[4] = {e[0], e[1], e[2], e[3]};
    Described d{DescribeFreeEnds(copy, "JFREE"), {}};
    for (int k = 0; k < 4; ++k) {
      d.joints.push_back({kStubs[k].j, {&e[size_t(k)], Named("free end", e[size_t(k)])}});
      if (e[size_t(k)].kept == kOpeningAtFreeEnd) d.onePicture = false;
    }
    out.push_back(d);
  }
  return out;
}

class BirdsEyeJointTable : public BirdsEyeJointCheck {
 protected:
  // The faults round the joints of `house`, drawn `at`, from `eye` (placed there with it), less
  // those at a joint the view keeps as it is, each named by its joint.
  std::vector<JointFault> Faults(const Described& house, const WhereDrawn& at, int depth, const Eye& eye,
                                 const std::string& shot) {
    const std::vector<JointFault> faults = JointFaults(EyeThere(eye, at, depth));
    ShootJoints(shot, EyeThere(eye, at, depth), faults);
    std::vector<JointFault> failing;
    for (const JointFault& fault : faults) {
      // Back where the house is written, at the joint it stands round.
      const PictureSegment back = BackFromThere({fault.x, fault.y, fault.x, fault.y}, at, depth);
      const double bx = back.x1 / 10, by = back.y1 / 10;
      std::string name = "between joints";
      bool kept = false;
      for (const auto& [p, joint] : house.joints)
        if (std::abs(bx - p.x) < 8 && std::abs(by - p.y) < 8) {
          name = joint.second;
          kept = !joint.first->kept.empty();
        }
      if (kept) continue;
      JointFault told = fault;
      told.what = name + ": " + fault.what;
      failing.push_back(told);
    }
    return failing;
  }
};

// Eyes outside the house beyond its north-west and south-east corners, high, and beyond its
// north-east corner a little lower (canvas tenths, 倍率 75).
const std::vector<Eye> kTableEyes = {{-2400, -1900, 50, 75}, {8200, 7700, 50, 75}, {8200, -2000, 60, 75}};

// Every form drawn where the house is written: the edges the solids have round each joint, and
// the picture of the walls drawn whole; then each form but the whole moved or turned: the
// solids' edges there.
TEST_F(BirdsEyeJointTable, EveryJointIsSeenAsItsWallsStandInEveryForm) {
  const auto& forms = authored_houses::WallForms();
  const WhereDrawn asWritten{"as written", 0, 0, false};
  const WhereDrawn places[] = {{"lower right", 7, 5, false},
                               {"turned a quarter", 0, 0, true},
                               {"left of and above the origin", -6, -5, false}};
  const std::vector<Described> houses = Houses();
  const char* only = std::getenv("RALVIK_JOINT_HOUSE");
  for (size_t h = 0; h < houses.size(); ++h) {
    if (only && std::to_string(h) != only) continue;
    const Described& house = houses[h];
    if (only) std::printf("%s\n", house.text.toUtf8().constData());
    const int depth = int(std::lround(10 * authored_houses::TurnDepth(house.text)));
    std::vector<std::vector<PictureSegment>> reference;
    for (size_t f = 0; f < forms.size(); ++f) {
      const std::string label = "house " + std::to_string(h) + ", " + forms[f].name;
      SCOPED_TRACE(label);
      ShowSaved(forms[f].draw(house.text));
      for (size_t e = 0; e < kTableEyes.size(); ++e) {
        SCOPED_TRACE(std::to_string(kTableEyes[e].x) + ", " + std::to_string(kTableEyes[e].y));
        const auto failing = Faults(house, asWritten, depth, kTableEyes[e],
                                    "house" + std::to_string(h) + "_" + forms[f].name + "_" + std::to_string(e));
        EXPECT_TRUE(failing.empty()) << failing.size() << " faults:" << Told(failing);
        std::vector<joined_lines::Segment> picture;
        for (const PictureSegment& s : Drawn()) picture.push_back({s.x1, s.y1, s.x2, s.y2});
        if (!house.onePicture) continue;
        if (reference.size() <= e) {
          reference.push_back({});
          for (const auto& s : picture) reference.back().push_back({s.x1, s.y1, s.x2, s.y2});
          continue;
        }
        std::vector<joined_lines::Segment> first;
        for (const PictureSegment& s : reference[e]) first.push_back({s.x1, s.y1, s.x2, s.y2});
        for (const auto& d : joined_lines::Differences(first, picture, 3, "only with the walls whole", forms[f].name))
          ADD_FAILURE() << d;
      }
    }
    for (size_t f = 1; f < forms.size(); ++f) {
      const WhereDrawn& at = places[f - 1];
      const std::string label = "house " + std::to_string(h) + ", " + forms[f].name + ", " + at.name;
      SCOPED_TRACE(label);
      ShowSaved(PutThere(forms[f].draw(house.text), at));
      for (size_t e = 0; e < kTableEyes.size(); ++e) {
        SCOPED_TRACE(std::to_string(kTableEyes[e].x) + ", " + std::to_string(kTableEyes[e].y));
        const auto failing = Faults(house, at, depth, kTableEyes[e], "house" + std::to_string(h) + "_" + at.name + "_" + std::to_string(e));
        EXPECT_TRUE(failing.empty()) << failing.size() << " faults:" << Told(failing);
      }
    }
  }
}

// The case's houses, from the eyes it names (canvas units x 10, 倍率 75): a post at every corner
// of a box with a 垂壁 passage up to the south-east post (a door on the other leg) and one up to
// the south-west post (a sash on the other leg); a box without posts, a 腰壁 up to its north-west
// corner (a window on the other leg) and one up to its south-east corner (a door on the other
// leg), its walls whole and in pieces; a cross and a T without posts, doors ending at them; a
// corner without a post between a door and a sash. No edge of the solids round a joint is left
// out and nothing upright is drawn where they have none; the box with the 腰壁 shows one picture
// however its walls are drawn. (Left out, and drawn where none stands, in picture tenths by this
// check: beside the passages 3061 and, from the eye nearly level with the south wall's outer
// face, 791; at the 腰壁 corners 1670 and 1837, 1769 and 1030, 3251 and 3146, drawn in pieces
// 1677 and 730, 2282 and 0, 3646 and 824, the two pictures 2941, 3406 and 3855 apart; at the
// cross and the Ts 884 and 517, 0 and 695; beside the sash 0 and 408.)
const char* const kCaseHead = "module 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\nzoom 1.0\nfloor 1\n";
const char* const kPostsBesidePassages =
    "wall -496 423 -208 423\nwall -208 423 -208 663\nwall -208 663 -496 663\nwall -496 663 -496 423\n"
    "column -496 423\ncolumn -208 423\ncolumn -208 663\ncolumn -496 663\n"
    "door -208 639 -208 663 0 2000 2000\nsliding -496 663 -448 663 2002 1100 2000\n"
    "window -256 663 -208 663 0 0 0 # element 8\nwindow -496 615 -496 663 0 0 0 # element 8\n"
    "room 2 -496 423 -208 663\n";
const char* const kWaistWallCorners =
    "wall 1136 1047 1424 1047\nwall 1424 1047 1424 1239\nwall 1424 1239 1136 1239\nwall 1136 1239 1136 1047\n"
    "window 1136 1047 1136 1095 101 900 2000\ndoor 1376 1239 1424 1239 0 2000 2000\n"
    "window 1136 1047 1184 1047 0 0 0 # element 18\nwindow 1424 1191 1424 1239 0 0 0 # element 18\n"
    "room 2 1136 1047 1424 1239\n";
const char* const kCrossAndTee =
    "wall -64 -57 224 -57\nwall 224 -57 224 135\nwall 224 135 -64 135\nwall -64 135 -64 -57\n"
    "wall 80 -57 80 135\nwall -64 39 224 39\n"
    "column -64 -57\ncolumn 224 -57\ncolumn 224 135\ncolumn -64 135\ncolumn 80 135\ncolumn 224 39\n"
    "window -16 -57 80 -57 101 900 2000\nwindow 80 -57 128 -57 101 1100 2000\n"
    "sliding 32 135 80 135 2002 1100 2000\ndoor 80 135 104 135 0 2000 2000\n"
    "window -64 -9 -64 39 101 900 2000\ndoor -64 39 -40 39 0 2000 2000\n"
    "window 224 -9 224 39 101 900 2000\nwindow 224 39 224 87 101 900 2000\ndoor 200 39 224 39 0 2000 2000\n"
    "door 80 15 80 39 0 2000 2000\ndoor 80 39 104 39 0 2000 2000\n"
    "room 2 -64 -57 80 39\nroom 3 80 -57 224 39\nroom 13 -64 39 80 135\nroom 14 80 39 224 135\n";
const char* const kDoorBesideSash =
    "wall -64 -57 128 -57\nwall 128 -57 128 135\nwall 128 135 -64 135\nwall -64 135 -64 -57\n"
    "column -64 -57\ncolumn -64 135\ncolumn 128 135\n"
    "door 104 -57 128 -57 0 2000 2000\nsliding 128 -57 128 -9 2002 1100 2000\n"
    "room 2 -64 -57 128 135\n";

QString CaseHouse(const char* project, const char* area, const char* body) {
  return QStringLiteral("project %1\n").arg(QString::fromUtf8(project)) + QString::fromUtf8(kCaseHead) +
         QStringLiteral("area 1 %1\n").arg(QString::fromUtf8(area)) + QString::fromUtf8(body);
}

TEST_F(BirdsEyeJointTable, TheCasesHousesJointsAreSeenAsTheyStand) {
  struct Case {
    QString text;
    std::vector<Eye> eyes;
  };
  const std::vector<Eye> waistEyes = {{9920, 9510, 50, 75}, {9630, 13300, 50, 75}, {15680, 9320, 50, 75}};
  const QString waist = CaseHouse("WPLES", "20.0", kWaistWallCorners);
  const Case cases[] = {
      {CaseHouse("HPOST", "20.0", kPostsBesidePassages), {{-6400, 3030, 50, 75}, {5120, 6670, 75, 75}}},
      {waist, waistEyes},
      {authored_houses::WithWallsSplitAtOpenings(waist), waistEyes},
      {CaseHouse("CROSS", "50.0", kCrossAndTee), {{-2370, 2310, 50, 75}, {3970, 2500, 50, 75}}},
      {CaseHouse("ONELEG", "20.0", kDoorBesideSash), {{-1790, 2310, 50, 75}}},
  };
  std::vector<std::vector<PictureSegment>> whole;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.section('\n', 0, 0).toStdString());
    ShowSaved(c.text);
    for (size_t e = 0; e < c.eyes.size(); ++e) {
      SCOPED_TRACE(std::to_string(c.eyes[e].x) + ", " + std::to_string(c.eyes[e].y));
      const std::vector<JointFault> faults = JointFaults(c.eyes[e]);
      ShootJoints("case_" + c.text.section('\n', 0, 0).section(' ', 1, 1).toStdString() + "_" +
                      std::to_string(&c - cases) + "_" + std::to_string(e),
                  c.eyes[e], faults);
      EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Told(faults);
      if (&c != &cases[1] && &c != &cases[2]) continue;
      if (&c == &cases[1]) {
        whole.push_back(Drawn());
        continue;
      }
      ExpectPictureAs(whole[e], 3, "only with the walls whole", "only in pieces");
    }
  }
}

}  // namespace
