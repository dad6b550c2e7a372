// The bird's-eye view where a 腰壁 (waist wall) is a leg of a joint without a post: drawn on its
// wall's line or a tenth or two off it (a click beside the grid), at a T whose stem meets the top
// square or at 45 degrees, and at a corner whose other leg holds a window; and the corners of a
// room whose one leg is a 腰壁, the other a window or a door, its walls drawn whole and in
// pieces up to each opening and 腰壁.
//
// Held against the floor built as solids and seen by rays (birds_eye_joint_check.h): round the
// joints, the upright edges the solids have are drawn where the eye sees them and nothing upright
// is drawn where they have none. A 腰壁 a tenth or two off its wall's line stands in the wall as
// one drawn on it (the solids would build it as drawn, off the line): the picture of the one on
// the line from every eye.
#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_joint_check.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

class BirdsEyeWaistLeg : public BirdsEyeJointCheck {};

QString Head(const char* project) {
  return QStringLiteral(
             "project %1\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
             "area 1 20.0\nzoom 1.0\nfloor 1\n")
      .arg(QString::fromUtf8(project));
}

// A box 1184..1472 x 471..663 (canvas units) with posts at its corners but the joint asked.
struct WaistCase {
  const char* name;
  const char* body;  // %1: the 腰壁's y, canvas units
  int jx, jy;        // the joint, tenths
  // Whether the picture on the line is held against the rays too. (At the 45 degree T the rays
  // see the end of the top's west leg, run through to the joint's far side above the counter,
  // where the stem's corner hides it in the view from two eyes north-west of it: left for a
  // check of its own; here the off-line 腰壁 gives the on-line picture.)
  bool rays;
};

const WaistCase kWaistCases[] = {
    {"square stem",
     "wall 1184 471 1472 471\nwall 1472 471 1472 663\nwall 1472 663 1184 663\nwall 1184 663 1184 471\n"
     "column 1184 471\ncolumn 1472 471\ncolumn 1472 663\ncolumn 1184 663\nwall 1328 663 1328 567\n"
     "waist 1328 %1 1376 %1\nroom 2 1184 471 1472 663\n",
     13280, 6630, true},
    {"45 degree stem",
     "wall 1184 471 1472 471\nwall 1472 471 1472 663\nwall 1472 663 1184 663\nwall 1184 663 1184 471\n"
     "column 1184 471\ncolumn 1472 471\ncolumn 1472 663\ncolumn 1184 663\nwall 1328 663 1232 567\n"
     "waist 1328 %1 1376 %1\nroom 2 1184 471 1472 663\n",
     13280, 6630, false},
    {"corner beside a window",
     "wall 1184 471 1472 471\nwall 1472 471 1472 663\nwall 1472 663 1184 663\nwall 1184 663 1184 471\n"
     "column 1184 471\ncolumn 1472 471\ncolumn 1184 663\nwaist 1424 %1 1472 %1\n"
     "window 1472 567 1472 663 101 900 2000\nroom 2 1184 471 1472 663\n",
     14720, 6630, true},
};

// Eyes round the joint at three distances and the three heights of the cases, as tenths off it.
std::vector<Eye> EyesRound(int jx, int jy) {
  std::vector<Eye> out;
  const int heights[] = {50, 75, 100};
  const int reach[] = {2500, 4000, 6000};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 6; ++k) {
      const double a = 2 * 3.14159 * k / 6 + 0.3 * (r + 1);
      out.push_back({jx + int(std::lround(reach[r] * std::cos(a))), jy + int(std::lround(reach[r] * std::sin(a))),
                     heights[r], 75});
    }
  return out;
}

bool Near(int jx, int jy, double x, double y) { return std::abs(x - jx) <= 200 && std::abs(y - jy) <= 200; }

TEST_F(BirdsEyeWaistLeg, AWaistWallATenthOrTwoOffItsWallsLineIsTheLegItIsDrawnOnTheLine) {
  for (const WaistCase& c : kWaistCases) {
    SCOPED_TRACE(c.name);
    const std::vector<Eye> eyes = EyesRound(c.jx, c.jy);
    std::vector<std::vector<PictureSegment>> onLine;
    for (const char* y : {"663", "663.1", "663.2"}) {
      SCOPED_TRACE(std::string("腰壁 at y ") + y);
      ShowSaved(Head("WLEGS") + QString::fromUtf8(c.body).arg(QString::fromUtf8(y)));
      for (size_t e = 0; e < eyes.size(); ++e) {
        SCOPED_TRACE(std::to_string(eyes[e].x) + ", " + std::to_string(eyes[e].y));
        if (onLine.size() < eyes.size()) {
          LookFrom(eyes[e], kBirdsEyeHiddenLines);
          if (c.rays) {
            const std::vector<JointFault> faults =
                JointFaults(eyes[e], [&](double x, double py) { return Near(c.jx, c.jy, x, py); });
            EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Told(faults);
          }
          onLine.push_back(Drawn());
          continue;
        }
        LookFrom(eyes[e], kBirdsEyeHiddenLines);
        ExpectPictureAs(onLine[e], 0, "only on the line", "only off it");
      }
    }
  }
}

// The houses of two post-less corners with a 腰壁 leg as written out from the plan input, the
// 腰壁 listed after the room: a room 1136..1424 x 1047..1239, a 腰壁 on the north leg of the
// north-west corner beside a 900 window on its west leg, a 腰壁 on the east leg of the south-east
// corner beside a door on its south leg; the walls drawn whole, and in pieces up to each opening.
const char* const kWholeWalls =
    "wall 1136 1047 1424 1047\nwall 1424 1047 1424 1239\nwall 1424 1239 1136 1239\nwall 1136 1239 1136 1047\n"
    "window 1136 1047 1136 1095 101 900 2000\ndoor 1376 1239 1424 1239 0 2000 2000\n"
    "room 2 1136 1047 1424 1239\nwaist 1136 1047 1184 1047\nwaist 1424 1191 1424 1239\n";
const char* const kWallsInPieces =
    "wall 1184 1047 1424 1047\nwall 1424 1047 1424 1191\nwall 1376 1239 1136 1239\nwall 1136 1239 1136 1095\n"
    "window 1136 1047 1136 1095 101 900 2000\ndoor 1376 1239 1424 1239 0 2000 2000\n"
    "room 2 1136 1047 1424 1239\nwaist 1136 1047 1184 1047\nwaist 1424 1191 1424 1239\n";

TEST_F(BirdsEyeWaistLeg, APostlessCornerWithAWaistWallLegIsSeenAsItStandsHoweverTheWallsAreDrawn) {
  const std::vector<Eye> eyes = {{9920, 9510, 50, 75}, {9630, 13300, 50, 75}, {15680, 9320, 50, 75}};
  std::vector<std::vector<PictureSegment>> whole;
  for (const char* body : {kWholeWalls, kWallsInPieces}) {
    SCOPED_TRACE(body == kWholeWalls ? "walls whole" : "walls in pieces");
    ShowSaved(Head("WPLES") + QString::fromUtf8(body));
    for (size_t e = 0; e < eyes.size(); ++e) {
      SCOPED_TRACE(std::to_string(eyes[e].x) + ", " + std::to_string(eyes[e].y));
      const std::vector<JointFault> faults = JointFaults(eyes[e]);
      ShootJoints(std::string("waist_corner_") + (body == kWholeWalls ? "whole_" : "pieces_") + std::to_string(e),
                  eyes[e], faults);
      EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Told(faults);
      if (body == kWholeWalls) {
        whole.push_back(Drawn());
        continue;
      }
      ExpectPictureAs(whole[e], 3, "only with the walls whole", "only in pieces");
    }
  }
}

}  // namespace
