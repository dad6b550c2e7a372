// A lean-to's top edge against an upper storey whose wall turns off at a slanting corner, and
// the roof's figures of the take-off (壁のし瓦, 水切板金, 軒天), in the house turned each quarter.
//
// The house (module 1820, 960 tenths a module, foundation 500): floor 1 a box 24..120 × 24..264
// canvas units; floor 2 a room 72..120 × 24..216 and a three-point room (120, 264), (72, 264),
// (72, 216) beside it, right-angled at (72, 264), its long side rising at half a right angle from
// the room's corner (72, 216). The upper wall along x 72 runs from y 24 to 264: the room's side up
// to 216 and the three-point room's short side on to 264. Floor 1 has a lean-to over 0..72 × 0..288,
// eaves along x 0 (455 mm, 24 units, out from the wall at x 24), pitch 0.3, its top edge along x 72
// against the upper storey.
//
// The top edge is probed 78 tenths either side of it. Past y 216 the probe inside the upper storey
// leaves the room and meets the three-point room only where its long side has come 7.8 units
// across, at y 223.8: a bit exactly as long as the probes stand off the line, which goes with the
// wall before it. So the edge abuts the wall from y 24 to 264 (2400 tenths) and is finished as a
// verge for the 24 units past each end. (Before, that bit of 78 tenths, measured to the last bit of
// floating point, was kept as a verge in some turns and not in others: 440.2 cm of abutment and
// 4.26 ㎡ of soffit against 455 cm and 4.19 ㎡.)
//
// Lengths (a tenth is 1820 / 9600 cm): the abutment 2400 tenths, 455 cm: 壁のし瓦 and 水切板金
// 4.5 m each. The soffit, overhang 455 mm times each line's length: the eaves 2880 tenths (546 cm)
// 2.4843 ㎡; the two sloping verges 720 tenths in plan (136.5 cm) rising 0.3 of it (40.95 cm),
// 142.51 cm along the slope, 0.64842 ㎡ each; the two level bits of the top edge 240 tenths (45.5 cm),
// 0.207025 ㎡ each. 4.19519 ㎡ in all: 軒天 4.19.
//
// The roof-line file's eaves, verge and abutment lines turn with the house: heights in mm over the
// foundation, the eaves 3000 - 0.3 × 455 = 2863.5 and the top 72 units (1365 mm) further, 409.5
// higher, 3273.
#include <string>
#include <vector>

#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace house_takeoff {
namespace {

// The upper rooms are drawn first: the roof plan decides its lines' kinds when a face is entered,
// from the rooms drawn by then.
const char* const kLeanToAtSlantedCorner =
    "project SLANT\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 2\n"
    "area 1 8.281\narea 2 3.726\nzoom 1.0\n"
    "floor 2\n"
    "room 3 72 24 120 216\n"
    "room 3 120 264 72 264 72 216\n"
    "floor 1\n"
    "wall 24 24 120 24\nwall 120 24 120 264\nwall 120 264 24 264\nwall 24 264 24 24\n"
    "column 24 24\ncolumn 120 24\ncolumn 120 264\ncolumn 24 264\n"
    "room 3 24 24 120 264\n"
    "roof 3000 455 3.0 0\n"
    "roofface 0 0 72 0 72 288 0 288 0 0  0 144\n";

constexpr double kEavesMm = 2863.5, kTopMm = 3273;

// The lean-to's eaves, verge and abutment lines as described (see the top of the file).
std::vector<WorkedRoofLine> LeanToEdges() {
  return {
      {1, 0, 0, kEavesMm, 0, 288, kEavesMm},
      {2, 0, 0, kEavesMm, 72, 0, kTopMm},
      {2, 0, 288, kEavesMm, 72, 288, kTopMm},
      {2, 72, 0, kTopMm, 72, 24, kTopMm},
      {6, 72, 24, kTopMm, 72, 264, kTopMm},
      {2, 72, 264, kTopMm, 72, 288, kTopMm},
  };
}

class TurnedWallAbutment : public HouseTakeoff {};

TEST_F(TurnedWallAbutment, TheTopEdgeAbutsTheUpperWallPastItsSlantedCornerInEveryTurn) {
  QString house = QString::fromLatin1(kLeanToAtSlantedCorner);
  std::vector<WorkedRoofLine> worked = LeanToEdges();
  for (int quarters = 0; quarters < 4; ++quarters) {
    SCOPED_TRACE("turned " + std::to_string(quarters));
    const QByteArray name = "SLANT" + QByteArray::number(quarters);
    QString named = house;
    named.replace(QStringLiteral("project SLANT"), QStringLiteral("project ") + QString::fromLatin1(name));
    const std::vector<ResultLine> lines = CategorySeven(TakeOff(named, name.constData()));
    EXPECT_DOUBLE_EQ(Quantity(lines, "壁のし瓦"), 4.5);
    EXPECT_DOUBLE_EQ(Quantity(lines, "水切板金"), 4.5);
    EXPECT_DOUBLE_EQ(Quantity(lines, "軒天"), 4.19);
    ExpectSameRoofEntries(RoofEntriesOf(RoofLines(name.constData()), {1, 2, 6}), WorkedRoofEntries(worked));
    // The next quarter: (x, y) -> (D - y, x), D the largest y of the ground floor's walls.
    const double depth = authored_houses::TurnDepth(house);
    house = authored_houses::Turned(house);
    for (WorkedRoofLine& l : worked) l = {l.kind, depth - l.y1, l.x1, l.h1, depth - l.y2, l.x2, l.h2};
  }
}

}  // namespace
}  // namespace house_takeoff
