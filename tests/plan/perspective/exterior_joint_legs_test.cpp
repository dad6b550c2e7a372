// Every kind of wall joint with an opening's accessory or a part of the house on one of its legs,
// against the closed house's rays, and drawn with its walls clicked the other way, all at once and
// each on its own: one picture whichever way the walls were clicked.
//
// The house: one floor 0..384 x 0..288 (4 x 3 modules, module 1820) under a gable along x (ridge
// y 144, eaves and verges 24 out), its walls drawn whole. The joint stands on the south wall
// (y 288), the leg beside it carrying, flush with the joint, from the joint 96 units along the
// south wall:
//   雨戸     a sash with a shutter (kind 7) four units in front of it;
//   内障子   a sash with its inner shoji four units inside (both with the pair code);
//   垂壁     a hanging wall across the mouth of a terrace a module deep (its back and side walls
//            behind it, the joint's walls among them, no wall under it);
//   出窓     a bay an eighth of a module deep: its waist wall across the mouth, its walls, its
//            posts, a fitting on its front and its room.
// The joints:
//   corner with a post      the south-west corner (0, 288), a column on it;
//   corner without a post   the same corner without the column;
//   T                       a partition from the north wall to the south wall at x 192, rooms on
//                           either side; the leg from the T eastward;
//   cross                   that partition running on 12 units past the south wall (a 袖壁 under
//                           the eaves);
//   corner window           a sash on each leg at the south-west corner, no post: the accessory on
//                           the south sash (the shoji on both legs, stopping short of the corner),
//                           the hanging wall and the bay on the south wall beside the sash.
#include <QString>
#include <string>
#include <vector>

#include "tests/plan/perspective/house_edges_fixture.h"
#include "tests/regression/guard_listing.h"

namespace house_edges_test {
namespace {

enum class Joint { kCornerPost, kCorner, kTee, kCross, kCornerWindow };
enum class Leg { kShutter, kShoji, kHangingWall, kBay };

const char* JointName(Joint j) {
  switch (j) {
    case Joint::kCornerPost: return "a corner with a post";
    case Joint::kCorner: return "a corner without a post";
    case Joint::kTee: return "a T";
    case Joint::kCross: return "a cross";
    case Joint::kCornerWindow: return "a corner window";
  }
  return "";
}

const char* LegName(Leg l) {
  switch (l) {
    case Leg::kShutter: return "雨戸";
    case Leg::kShoji: return "内障子";
    case Leg::kHangingWall: return "垂壁";
    case Leg::kBay: return "出窓";
  }
  return "";
}

// The lines of `leg` on the south wall from x `a` to `a` + 96 (the terrace's walls behind the
// hanging wall, the south wall's own lines apart).
QString LegLines(Leg leg, int a) {
  const int b = a + 96;
  switch (leg) {
    case Leg::kShutter:
      return QStringLiteral("sliding %1 288 %2 288 2102 1800 2000\n"
                            "window %1 292 %2 292 14 1800 2000 # element 7\n")
          .arg(a)
          .arg(b);
    case Leg::kShoji:
      return QStringLiteral("sliding %1 288 %2 288 12002 1800 2000\n"
                            "sliding %1 284 %2 284 22002 0 0\n")
          .arg(a)
          .arg(b);
    case Leg::kHangingWall:
      return QStringLiteral("window %1 288 %2 288 0 0 0 # element 8\n"
                            "wall %1 192 %2 192\nwall %2 192 %2 288\n")
          .arg(a)
          .arg(b);
    case Leg::kBay:
      return QStringLiteral(
                 "window %1 288 %2 288 0 0 0 # element 318\n"
                 "wall %1 288 %1 300 # element 301\nwall %1 300 %2 300 # element 301\n"
                 "wall %2 300 %2 288 # element 301\n"
                 "window %3 300 %4 300 6 900 1800 # element 302\n"
                 "column %1 288 # element 303\ncolumn %2 288 # element 303\n"
                 "room 19 %1 288 %2 300\n")
          .arg(a)
          .arg(b)
          .arg(a + 24)
          .arg(a + 72);
  }
  return {};
}

// The house with `joint` on its south wall and `leg` beside it.
QString JointHouse(Joint joint, Leg leg) {
  // Where the leg's accessory or part begins on the south wall, and the south wall's lines: whole
  // from its east end, or (a terrace behind a hanging wall) up to the terrace's mouth, the wall
  // west of it from the mouth's west side.
  int at = 0;
  if (joint == Joint::kTee || joint == Joint::kCross) at = 192;
  if (joint == Joint::kCornerWindow && leg != Leg::kShutter && leg != Leg::kShoji) at = 96;
  QString south = QStringLiteral("wall 384 288 0 288\n");
  if (leg == Leg::kHangingWall) {
    south = QStringLiteral("wall 384 288 %1 288\n").arg(at + 96);
    if (at > 0) south += QStringLiteral("wall %1 288 0 288\n").arg(at);
  }
  QString text = QStringLiteral(
      "project JOINTL\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
      "floors 1\narea 1 39.75\nzoom 1.0\nfloor 1\n"
      "wall 0 0 384 0\nwall 384 0 384 288\n") +
                 south +
                 QStringLiteral("wall 0 288 0 0\ncolumn 0 0\ncolumn 384 0\ncolumn 384 288\n");
  // The rooms: north of the terrace, and beside it.
  const auto rooms = [&](int x1, int x2, int code) {
    if (leg != Leg::kHangingWall)
      return QStringLiteral("room %1 %2 0 %3 288\n").arg(code).arg(x1).arg(x2);
    QString out = QStringLiteral("room %1 %2 0 %3 192\n").arg(code).arg(x1).arg(x2);
    if (at > x1) out += QStringLiteral("room %1 %2 192 %3 288\n").arg(code).arg(x1).arg(at);
    if (at + 96 < x2) out += QStringLiteral("room %1 %2 192 %3 288\n").arg(code).arg(at + 96).arg(x2);
    return out;
  };
  switch (joint) {
    case Joint::kCornerPost:
      text += QStringLiteral("column 0 288\n") + rooms(0, 384, 3);
      break;
    case Joint::kCorner:
      text += rooms(0, 384, 3);
      break;
    case Joint::kTee:
    case Joint::kCross:
      text += joint == Joint::kTee ? QStringLiteral("wall 192 0 192 288\n")
                                   : QStringLiteral("wall 192 0 192 300\n");
      text += QStringLiteral("column 0 288\ncolumn 192 0\ncolumn 192 288\n"
                             "door 192 48 192 96 46 -2000 -2000\n") +
              rooms(0, 192, 2) + rooms(192, 384, 3);
      break;
    case Joint::kCornerWindow:
      text += rooms(0, 384, 3) + QStringLiteral("sliding 0 192 0 288 2102 1800 2000\n");
      if (leg == Leg::kShoji) {
        text += QStringLiteral(
            "sliding 0 288 96 288 2102 1800 2000\nsliding 4 284 96 284 22102 0 0\n"
            "sliding 4 192 4 284 22102 0 0\n");
      } else if (leg != Leg::kShutter) {
        text += QStringLiteral("sliding 0 288 96 288 2102 1800 2000\n");
      }
      // The terrace's west side, where the corner window's sash ends.
      if (leg == Leg::kHangingWall) text += QStringLiteral("wall 96 288 96 192\n");
      break;
  }
  if (joint != Joint::kCornerWindow || leg != Leg::kShoji) text += LegLines(leg, at);
  text += QStringLiteral(
      "roof 3000 455 4.0 0\n"
      "roofface -24 -24 408 -24 408 144 -24 144 -24 -24  192 -24\n"
      "roofface -24 144 408 144 408 312 -24 312 -24 144  192 312\n");
  return text;
}

// From the south-south-west and the south-east, low, and from the north-east above the roof.
const std::vector<Eye> kJointEyes{{30, 25, 60}, {315, 20, 60}, {45, 20, 60}, {225, 40, 80}};

TEST_F(HouseEdgesTest, EveryJointWithAnAccessoryOrAPartOnALegDrawsOnePicture) {
  tileLines = false;
  for (const Joint joint :
       {Joint::kCornerPost, Joint::kCorner, Joint::kTee, Joint::kCross, Joint::kCornerWindow})
    for (const Leg leg : {Leg::kShutter, Leg::kShoji, Leg::kHangingWall, Leg::kBay}) {
      SCOPED_TRACE(std::string(JointName(joint)) + ", " + LegName(leg) + " on a leg");
      const QString text = JointHouse(joint, leg);
      Open(text, kAtTheOrigin, {{}, {}, true});
      if (HasFatalFailure()) return;
      const std::vector<OrderedPicture> asDrawn = Pictures(kJointEyes, true);
      const int walls = view_guard::WallLines(text);
      for (int which = -1; which < walls; ++which) {
        Open(view_guard::WithWallsTurned(text, which), kAtTheOrigin, {{}, {}, true});
        if (HasFatalFailure()) return;
        const std::vector<OrderedPicture> turned = Pictures(kJointEyes);
        for (size_t e = 0; e < kJointEyes.size(); ++e)
          EXPECT_EQ(turned[e], asDrawn[e])
              << (which < 0 ? std::string("every wall") : "wall " + std::to_string(which))
              << " clicked the other way, eye " << kJointEyes[e].angle << ":"
              << kJointEyes[e].height << ":" << kJointEyes[e].distance;
      }
    }
}

}  // namespace
}  // namespace house_edges_test
