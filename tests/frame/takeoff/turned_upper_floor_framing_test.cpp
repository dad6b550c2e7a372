// The floor framing under an upper room laid by a new roof-framing plan, and what the take-off
// counts of it, in the house turned each quarter: the room's cross beams part its longer side
// and span the shorter, its joists run across them, however the house lies on the canvas.
//
// The house (module 1820, 960 tenths a module): two floors, each a box 0..288 × 0..240 canvas
// units (3 × 2.5 modules, 5460 × 4550 mm) holding one 洋室, a gable on floor 2. Its upper room,
// 2880 × 2400 tenths, passes two modules both ways, so the shorter side (2400, 2.5 modules) is
// spanned: cross beams one module apart along the longer side, at 960 and 1920 from its least
// end (a third and two thirds of it, so that they stand where they stood in the house turned
// back), each 2400 long; Western joists across them, 2880 long, laid from the room's least side
// on the canvas at 10, 2390 and every 160 (303 mm: 48 / 1820 × 303 × 20 = 159.8) from 10 up to
// the first past 2390 - 160: 170, 330, ..., 2250. 16 joists.
//
// Turned a quarter (x, y) -> (240 - y, x), the box is 0..240 × 0..288: the same members along
// the other axis. Turned twice it is the first box again (288 - x, 240 - y), three times the
// second: the cross beams are symmetric about the room's middle, and the joists, laid from the
// least side on the canvas, fall where they fell.
//
// Floor 1 holds the edges of its own room and of the room above (4 + 4 beams, 2880 and 2400
// twice each), the cross beams and the joists; floor 2 the edges of its room.
//
// The take-off (stock 4 m and 3 m): a beam of 2880 tenths is 2880 / 480 × 1820 / 20 = 546 cm,
// 55 dm made whole; one of 2400 is 455 cm, 45.5 dm: 46 (halves to even). Beams without a section
// (all of a first layout): six of 55 and eight of 46 dm, 698 dm; 69.8 m made whole 70, by 1.2 over
// the 4 m stock 21: "桁梁" 21 pieces of 4 m. A joist of 2880 tenths is 54.6 dm: 55, cut as one 4 m
// piece and a half piece (20 dm) leaving a 5 dm offcut; no short remainder to pool, and the 16
// halves make 8 more 4 m pieces: "洋根太（上階）" 24 pieces of 4 m.
// (Before, the beams of a room past two modules both ways always ran along x, spanning the
// longer side where the room lay along x: 2 beams of 546 cm and 19 joists of 46 dm, 22 pieces
// each, against 21 and 24 turned.)
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace house_takeoff {
namespace {

const char* const kUpperBox =
    "project UPBOX\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 2\n"
    "area 1 24.843\narea 2 24.843\nzoom 1.0\n"
    "floor 1\n"
    "wall 0 0 288 0\nwall 288 0 288 240\nwall 288 240 0 240\nwall 0 240 0 0\n"
    "column 0 0\ncolumn 288 0\ncolumn 288 240\ncolumn 0 240\n"
    "door 120 240 168 240 81 2000 2000\n"
    "room 3 0 0 288 240\n"
    "floor 2\n"
    "wall 0 0 288 0\nwall 288 0 288 240\nwall 288 240 0 240\nwall 0 240 0 0\n"
    "column 0 0\ncolumn 288 0\ncolumn 288 240\ncolumn 0 240\n"
    "window 96 0 192 0 1 900 2000\n"
    "room 3 0 0 288 240\n"
    "roof 6000 910 4.0 0\n"
    "roofface -48 -48 336 -48 336 120 -48 120 -48 -48  144 -48\n"
    "roofface -48 288 336 288 336 120 -48 120 -48 288  144 288\n";

using Member = std::array<int, 5>;  // kind, x1, y1, x2, y2 (tenths, the lesser end first)

// The members of the house whose upper room is a box of w × h tenths at the canvas origin, its
// cross beams along x and its joists along y when `joistsAlongY`, the other way round otherwise,
// as worked out at the top of the file.
std::map<int, std::multiset<Member>> Worked(int w, int h, bool joistsAlongY) {
  std::map<int, std::multiset<Member>> floors;
  const std::vector<Member> edges = {{1, 0, 0, w, 0}, {1, 0, 0, 0, h}, {1, 0, h, w, h}, {1, w, 0, w, h}};
  for (const Member& e : edges) {
    floors[1].insert(e);
    floors[1].insert(e);
    floors[2].insert(e);
  }
  for (const int at : {960, 1920}) floors[1].insert(joistsAlongY ? Member{1, 0, at, w, at} : Member{1, at, 0, at, h});
  for (const int at : {10, 170, 330, 490, 650, 810, 970, 1130, 1290, 1450, 1610, 1770, 1930, 2090, 2250, 2390})
    floors[1].insert(joistsAlongY ? Member{4, at, 0, at, h} : Member{4, 0, at, w, at});
  return floors;
}

class TurnedUpperFloorFraming : public HouseTakeoff {
 protected:
  // The beams and joists (kinds 1 to 6) of each floor of the stored roof-framing plan.
  std::map<int, std::multiset<Member>> StoredMembers() {
    P.DrawingMode = frame::kModeRoofFraming;
    P.DrawingCode = 5;
    ui.Answer(platform::MsgResult::No);  // "新規作成しますか？": the stored plan
    EXPECT_TRUE(frame::LoadStructuralDrawing(P));
    std::map<int, std::multiset<Member>> floors;
    for (int f = 1; f <= 2; ++f)
      for (int m = 1; m < P.RoofFramingCount(f); ++m) {
        const int kind = P.RoofFramingMembers(f, 5, m);
        if (kind < 1 || kind > 6) continue;
        floors[f].insert({kind, P.RoofFramingMembers(f, 1, m), P.RoofFramingMembers(f, 2, m),
                          P.RoofFramingMembers(f, 3, m), P.RoofFramingMembers(f, 4, m)});
      }
    P.DrawingMode = frame::kModeIdle;
    return floors;
  }
};

TEST_F(TurnedUpperFloorFraming, CrossBeamsAndJoistsSpanTheShorterSideInEveryTurn) {
  const struct {
    int quarters;
    int w, h;           // the upper room on the canvas, tenths
    bool joistsAlongY;  // its cross beams along x and joists along y
  } turns[] = {
      {0, 2880, 2400, false},
      {1, 2400, 2880, true},
      {2, 2880, 2400, false},
      {3, 2400, 2880, true},
  };
  for (const auto& t : turns) {
    SCOPED_TRACE("turned " + std::to_string(t.quarters));
    QString house = QString::fromLatin1(kUpperBox);
    for (int q = 0; q < t.quarters; ++q) house = authored_houses::Turned(house);
    const QByteArray name = "UPBOX" + QByteArray::number(t.quarters);
    house.replace(QStringLiteral("project UPBOX"), QStringLiteral("project ") + QString::fromLatin1(name));
    const std::vector<ResultLine> lines = CategorySeven(TakeOff(house, name.constData()));
    EXPECT_EQ(Pieces(lines, "洋根太（上階）"), QStringLiteral("4m×24"));
    EXPECT_EQ(Pieces(lines, "和根太（上階）"), QString());
    EXPECT_EQ(Pieces(lines, "桁梁"), QStringLiteral("4m×21"));
    EXPECT_EQ(StoredMembers(), Worked(t.w, t.h, t.joistsAlongY));
  }
}

}  // namespace
}  // namespace house_takeoff
