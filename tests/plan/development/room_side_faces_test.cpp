// The development views of rooms whose sides open: into a bay window, through a passage under a
// hanging wall (垂壁), over a counter on a waist wall (腰壁), into a 床の間 beside a 押入. Each house
// is drawn as users draw it: the walls whole with the bay's waist wall, the bay's fitting, the
// part walls and the openings laid over them, in pieces up to each, or module by module, in
// several listings; as written, moved left of and above the origin and to the lower right, and
// turned a quarter. The house is saved as a user saves it and each room picked through the plan
// canvas. Every face is one picture as joined lines, worked by hand (module 1820, wall 105 mm):
//   - a face of a side `side` tenths between wall centres is side - 56 wide, centred on 5600;
//   - a plan x lies at 5600 + (x - the room's middle) on face 1 and 5600 - (x - middle) on face
//     3, a plan y at 5600 + (y - middle) on face 2 and 5600 - (y - middle) on face 4 (tenths);
//   - a column stands as its two edges a half wall (28) either side, from the ceiling line (2984)
//     down to the floor line (4230): at the room's corners (the face's sides) and where a wall
//     ends at a passage or a counter, not where a door or window carries the wall on;
//   - a hanging wall is its lower edge 450 under the ceiling line (3434), a half wall in from its
//     ends; a waist wall its top (3702) and a line 20 under it over its length, its ends down to
//     the floor line and its foot on the floor line: the room ends at them, nothing beyond them is
//     seen;
//   - heights in z are mm × 960 / 1820 rounded: 2000 mm 1055, 1800 mm 949, 900 mm 475; a frame
//     stands a half wall in from its opening's ends, from 4230 less the head down by the height;
//     a bay's recess reaches 30 above its fitting's head and 50 below its sill, each bay element
//     across its own width.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/development_room_houses.h"
#include "tests/plan/development/room_fixture.h"
#include "tests/support/joined_lines.h"

namespace plan {
namespace {

namespace houses = bay_and_part_wall_houses;
using authored_houses::Listed;
using authored_houses::Listing;
using joined_lines::Segment;
using Lines = std::vector<Segment>;
using PickedFaces = std::array<std::vector<ralvik_test::Item>, 4>;

constexpr int kCeiling = 2984, kFloor = 4230;

Lines Outline(int side) {
  Lines out;
  for (const ralvik_test::Item& it : ralvik_test::RoomFace(1, side))
    out.push_back({double(it[0]), double(it[1]), double(it[2]), double(it[3])});
  return out;
}
Lines Column(int x) {
  return {{double(x - 28), kCeiling, double(x - 28), kFloor},
          {double(x + 28), kCeiling, double(x + 28), kFloor}};
}
Lines HangingWall(int a, int b) { return {{double(a + 28), 3434, double(b - 28), 3434}}; }
Lines WaistWall(int a, int b) {
  return {{double(a), 3702, double(b), 3702}, {double(a), 3722, double(b), 3722},
          {double(a), kFloor, double(b), kFloor}, {double(a), 3702, double(a), kFloor},
          {double(b), 3702, double(b), kFloor}};
}
Lines Rectangle(int left, int right, int top, int bottom) {
  const double l = left, r = right, t = top, b = bottom;
  return {{l, t, r, t}, {r, t, r, b}, {l, b, r, b}, {l, t, l, b}};
}
Lines All(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A face as worked by hand: every solid line, and the opening lines it must hold (all of them,
// or those a fitting's figure holds among others: a sliding door's leaves are the fitting tests'
// to work out).
struct FaceByHand {
  Lines solid;
  Lines openings;
  bool everyOpeningLine = true;
};

struct RoomByHand {
  const char* name;
  int x, y;  // a point inside it, canvas units, the house as written
  std::array<FaceByHand, 4> faces;
};

struct Drawing {
  std::string name;
  QString description;
};

// Where the house stands: moved whole modules, and turned a quarter about its ground floor first.
struct Placement {
  const char* name;
  int right, down;
  bool turned;
};
// For a house written right of and below the origin: as written, left of and above the origin,
// at the lower right, and turned a quarter there and left of and above the origin. The canvas
// reaches 976 units left of the origin and 489 above it.
const std::vector<Placement> kEverywhere = {
    {"as written", 0, 0, false},
    {"left of and above the origin", -8, -4, false},
    {"lower right", 8, 6, false},
    {"turned a quarter", 0, 0, true},
    {"turned a quarter, left of and above the origin", -8, -4, true},
};

// The ways a house is drawn: whole as it stands, in pieces up to each opening and module by
// module, in several listings.
std::vector<Drawing> DrawnEveryWay(const QString& whole, const QString& inPieces) {
  using authored_houses::PieceOrder;
  return {
      {"whole", whole},
      {"whole, listed backwards", Listed(whole, Listing::kBackwards)},
      {"in pieces, openings first",
       Listed(authored_houses::WithWallsSplitAtOpenings(inPieces), Listing::kOpeningsFirst)},
      {"by module", authored_houses::WithWallsByModule(whole, PieceOrder::kAlong)},
      {"by module, every other first, listed backwards",
       Listed(authored_houses::WithWallsByModule(inPieces, PieceOrder::kAlternate),
              Listing::kOpeningsFirstBackwards)},
  };
}

class RoomSideFaces : public ralvik_test::BoxRoomTest {
 protected:
  // The house saved by a program of its own and chosen (its first line names the project), as a
  // user draws and saves it.
  void Save(const QString& description) {
    QString error;
    EXPECT_TRUE(houses::DescribeAndSave(ui, description, P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(description.section('\n', 0, 0).section(' ', 1, 1));
  }

  // The room under the pointer at (x, y) picked in a new development view ("展開図作成" on the
  // menu, the click on the plan canvas, No to going on to the editor): its four faces.
  PickedFaces Pick(float x, float y) {
    P.DrawingMode = kModeIdle;
    M().Fmenu4_Click();
    ui.Answer(platform::MsgResult::No, QStringLiteral("修正作業へ移りますか？"),
              QStringLiteral("展開図新規作成"));
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    PickedFaces faces;
    for (int f = 1; f <= 4; ++f) faces[size_t(f - 1)] = Items(f);
    return faces;
  }

  static Lines Of(const std::vector<ralvik_test::Item>& items, int16_t kind) {
    Lines out;
    for (const ralvik_test::Item& it : items)
      if (it[4] == kind) out.push_back({double(it[0]), double(it[1]), double(it[2]), double(it[3])});
    return out;
  }
  static std::string Told(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
  }

  // Every room of the house drawn every way and placed everywhere, `depth` the largest y of a
  // ground-floor wall (where a turn puts the house): each face as worked by hand, and the same
  // picture as the first drawing's.
  void ExpectEveryWay(const std::vector<Drawing>& drawings, const std::vector<Placement>& places,
                      int depth, const std::vector<RoomByHand>& rooms) {
    std::vector<std::array<Lines, 4>> first(rooms.size());
    bool firstTaken = false;
    for (const Drawing& drawing : drawings)
      for (const Placement& at : places) {
        SCOPED_TRACE(drawing.name + ", " + at.name);
        QString house = drawing.description;
        if (at.turned) house = authored_houses::Turned(house);
        Save(authored_houses::Moved(house, at.right, at.down));
        for (size_t r = 0; r < rooms.size(); ++r) {
          const RoomByHand& room = rooms[r];
          // Turned a quarter, (x, y) goes to (depth - y, x) and each side to the next face.
          const int x = at.turned ? depth - room.y : room.x, y = at.turned ? room.x : room.y;
          const PickedFaces seen = Pick(float(x + 96 * at.right), float(y + 96 * at.down));
          for (size_t f = 0; f < 4; ++f) {
            SCOPED_TRACE(std::string(room.name) + ", face " + std::to_string(f + 1));
            const size_t drawn = at.turned ? (f + 3) % 4 : f;
            const FaceByHand& want = room.faces[drawn];
            // A line of a fitting may be drawn as a solid line standing on it (a frame's foot on
            // the floor line, its side on a column's edge): the face is one picture.
            const Lines solid = Of(seen[f], 1), openings = Of(seen[f], kFittingLine);
            const Lines picture = All({solid, openings}), byHand = All({want.solid, want.openings});
            const auto missing = joined_lines::Uncovered(byHand, picture, 1.0, "by hand");
            EXPECT_TRUE(missing.empty()) << Told(missing);
            const auto more = joined_lines::Uncovered(solid, want.solid, 1.0, "drawn");
            EXPECT_TRUE(more.empty()) << Told(more);
            if (want.everyOpeningLine) {
              const auto moreOpenings = joined_lines::Uncovered(openings, byHand, 1.0, "drawn");
              EXPECT_TRUE(moreOpenings.empty()) << Told(moreOpenings);
            }
            if (!firstTaken) {
              first[r][drawn] = picture;
            } else {
              const auto other =
                  joined_lines::Differences(picture, first[r][drawn], 1.0, "here", "first");
              EXPECT_TRUE(other.empty()) << Told(other);
            }
          }
        }
        firstTaken = true;
      }
  }
};

// kBayNorth's 洋室 (0..2880 x 480..2400, middle x 1440), its bay on the north wall: 960..1920 with
// the fitting 1200..1680 (900 high under an 1800 head: 3281..3756) on its front. Face 1 shows
// the bay: each element's recess from 3251 down to 3806 (the front's two stretches borrowing the
// fitting's heights), 5120..5360, 5360..5840 and 5840..6080, and the fitting's frame 5388..5812
// in it; the house wall open across the bay's mouth, whether drawn whole under the bay's waist
// wall or in pieces up to it. Face 3 shows the sliding window south (960..1920, 1800 under 2000):
// its frame 5148..6052, 3175..4124.
std::vector<RoomByHand> BayRoom(const Lines& fitting, bool everyLine) {
  const Lines recess = All({Rectangle(5120, 5360, 3251, 3806), Rectangle(5360, 5840, 3251, 3806),
                            Rectangle(5840, 6080, 3251, 3806)});
  return {{"洋室", 144, 144,
           {{{Outline(2880), All({recess, Rectangle(5388, 5812, 3281, 3756), fitting}), everyLine},
             {Outline(1920), {}},
             {Outline(2880), Rectangle(5148, 6052, 3175, 4124), false},
             {Outline(1920), {}}}}}};
}

std::vector<Drawing> BayDrawings(int kind, int field6) {
  const QString bay = QString::fromUtf8(houses::kBayNorth);
  return DrawnEveryWay(bay + houses::BayFront(kind, field6, 900, 1800, true),
                       bay + houses::BayFront(kind, field6, 900, 1800, false));
}

// The bay's front under its 出窓2枚戸 drawn whole or in pieces up to it, the house wall whole
// under the bay's waist wall across the mouth or in pieces up to it: the bay's recess across its
// whole width with the sash's frame in it.
TEST_F(RoomSideFaces, ABayWithItsSlidingSashIsOneRecessHoweverItsWallsAreDrawn) {
  ExpectEveryWay(BayDrawings(302, 2102), kEverywhere, 240, BayRoom({}, false));
}

// The same bay with its 出窓ﾌｨｯｸｽ: the fixed window's frame and the frame 20 inside it are every
// opening line of the face.
TEST_F(RoomSideFaces, ABayWithItsFixedWindowIsOneRecessHoweverItsWallsAreDrawn) {
  ExpectEveryWay(BayDrawings(306, 101), kEverywhere, 240, BayRoom(Rectangle(5408, 5792, 3301, 3736), true));
}

// kBayNorth's bay (its front whole under its 出窓ﾌｨｯｸｽ) with a side or the front clicked in two
// pieces meeting end to end where nothing else meets them (BayWallsInTwo), and one of them listed
// backwards: the 洋室's faces of the bay with its walls whole, every opening line by hand as
// BayRoom: the front's stretches beside the fitting one recess each, 5120..5360 and 5840..6080,
// with no line at the front's joint (x 1080 and 1800: 5240 and 5960). (Taken each apart, the
// front's pieces stood a recess each, with a line between them at the joint.)
TEST_F(RoomSideFaces, ABayWallClickedInTwoShowsTheWallClickedWhole) {
  const QString whole =
      QString::fromUtf8(houses::kBayNorth) + houses::BayFront(306, 101, 900, 1800, true);
  std::vector<Drawing> drawings{{"bay walls whole", whole}};
  for (const houses::Drawing& d : houses::BayWallsInTwo(whole))
    drawings.push_back({d.name, d.description});
  ASSERT_EQ(drawings.size(), 7u);
  drawings.push_back({drawings[5].name + ", listed backwards",
                      Listed(drawings[5].description, Listing::kBackwards)});
  ExpectEveryWay(drawings, kEverywhere, 240, BayRoom(Rectangle(5408, 5792, 3301, 3736), true));
}

// Two bays side by side sharing a side line (TwoBaysHouse) off the 洋室 (0..3840 x 480..2400,
// middle x 1920): the shared side drawn once, twice (each bay's own), once in two pieces and
// twice with one in two, the house's walls whole and module by module. The shared side stands
// edge-on to the north face and adds nothing to it: face 1 shows each bay element's recess from
// 3251 down to 3806, A's front 4640..4880 and 5360..5600 beside its sash (4880..5360, frame
// 4908..5332 from 3281 to 3756), B's front 5600..5840 and 6320..6560 beside its fixed window
// (5840..6320, frames 5868..6292 and 20 inside); face 3 the sliding window south (1440..2400):
// its frame 5148..6052, 3175..4124.
TEST_F(RoomSideFaces, TwoBaysSharingASideAreTwoRecessesHoweverItIsDrawn) {
  using houses::Shared;
  const Lines recesses =
      All({Rectangle(4640, 4880, 3251, 3806), Rectangle(4880, 5360, 3251, 3806),
           Rectangle(5360, 5600, 3251, 3806), Rectangle(5600, 5840, 3251, 3806),
           Rectangle(5840, 6320, 3251, 3806), Rectangle(6320, 6560, 3251, 3806)});
  const Lines frames = All({Rectangle(4908, 5332, 3281, 3756), Rectangle(5868, 6292, 3281, 3756),
                            Rectangle(5888, 6272, 3301, 3736)});
  const std::vector<RoomByHand> room{{"洋室",
                                      100,
                                      144,
                                      {{{Outline(3840), All({recesses, frames}), false},
                                        {Outline(1920), {}},
                                        {Outline(3840), Rectangle(5148, 6052, 3175, 4124), false},
                                        {Outline(1920), {}}}}}};
  std::vector<Drawing> drawings;
  for (const Shared shared :
       {Shared::kOnce, Shared::kTwice, Shared::kOnceInTwo, Shared::kTwiceOneInTwo}) {
    const QString house = houses::TwoBaysHouse(shared, 2102, 101);
    drawings.push_back({houses::SharedName(shared), house});
    drawings.push_back(
        {std::string(houses::SharedName(shared)) + ", walls by module, listed backwards",
         Listed(authored_houses::WithWallsByModule(house, authored_houses::PieceOrder::kAlternate),
                Listing::kBackwards)});
  }
  ExpectEveryWay(drawings, kEverywhere, 240, room);
}

// kPassage: a 和室, an LDK and a 台所, each 1920 square (y 0..1920, middle 960), a hanging wall
// over the passage from the 和室 into the LDK (x 1920, y 480..1440) and a waist wall under the
// counter between the LDK and the 台所 (x 3840, y 240..1200), each on a partition drawn whole
// from the north wall to the south one or in pieces up to it. The LDK's west face shows the
// passage at 5120..6080 (6080..5120 seen from the 和室, on its east face), its east face the
// counter at 4880..5840 (6320..5360 on the 台所's west face): a column at each end, the hanging
// wall's edge or the waist wall, and nothing beyond them: the 和室's and the 台所's walls and
// windows stay out of the LDK's faces. South the LDK's sliding window 2400..3360 and the 和室's
// 480..1440 (1800 under 2000): frames 5148..6052, 3175..4124; north the 台所's window 4320..5280
// (a fixed window, 900 under 2000): its frames 5148..6052, 3175..3650 and 20 inside.
TEST_F(RoomSideFaces, APassageAndACounterOpenTheRoomWhereItEnds) {
  const QString passage = QString::fromUtf8(houses::kPassage);
  const Lines side = Outline(1920);
  const Lines southWindow = Rectangle(5148, 6052, 3175, 4124);
  const std::vector<RoomByHand> rooms = {
      {"LDK", 288, 96,
       {{{side, {}},
         {All({side, Column(4880), Column(5840), WaistWall(4880, 5840)}), {}},
         {side, southWindow, false},
         {All({side, Column(5120), Column(6080), HangingWall(5120, 6080)}), {}}}}},
      {"和室", 96, 96,
       {{{side, {}},
         {All({side, Column(5120), Column(6080), HangingWall(5120, 6080)}), {}},
         {side, southWindow, false},
         {side, {}}}}},
      {"台所", 480, 96,
       {{{side, All({Rectangle(5148, 6052, 3175, 3650), Rectangle(5168, 6032, 3195, 3630)})},
         {side, {}},
         {side, {}},
         {All({side, Column(5360), Column(6320), WaistWall(5360, 6320)}), {}}}}},
  };
  ExpectEveryWay(DrawnEveryWay(passage, passage), kEverywhere, 192, rooms);
}

// kHallBesideLdk, left of and above the origin as written. The hall (x -5440..-4480, y -4410..
// -570, middle -2490) is 904 wide on faces 1 and 3 and 3784 on faces 2 and 4, not running on
// through the passage to the LDK's west wall: its west face shows the column of the T at -3450
// (6560), the passage -2970..-2010 (6080..5120) with a column at each end and the hanging wall's
// edge, and no column at the door into the LDK (-1530..-1050, a registered shape, which draws
// nothing without the fitting library), nor at the entrance door on its south face. The LDK
// (x -9280..-5440, middle -7360; y -3450..-570, middle -2010): its north face the counter
// -8320..-6400 (4640..6560) with a column at each end, and none of the 台所's north window
// beyond it; its east face the passage (4640..5600); south and west its sliding windows
// (-7840..-6400 and -2010..-1050, 1800 under 2000): frames 4668..6052 and 4668..5572,
// 3175..4124.
TEST_F(RoomSideFaces, AHallOpenToTheLdkUnderAHangingWallEndsAtThePassage) {
  const QString hall = QString::fromUtf8(development_rooms::kHallBesideLdk.description);
  const std::vector<RoomByHand> rooms = {
      {"hall", -496, -249,
       {{{Outline(960), {}},
         {Outline(3840), {}},
         {Outline(960), {}},
         {All({Outline(3840), Column(6560), Column(5120), Column(6080), HangingWall(5120, 6080)}),
          {}}}}},
      {"LDK", -736, -201,
       {{{All({Outline(3840), Column(4640), Column(6560), WaistWall(4640, 6560)}), {}},
         {All({Outline(2880), Column(4640), Column(5600), HangingWall(4640, 5600)}), {}},
         {Outline(3840), Rectangle(4668, 6052, 3175, 4124), false},
         {Outline(2880), Rectangle(4668, 5572, 3175, 4124), false}}}},
  };
  // Written left of and above the origin: moved to the lower right, and turned a quarter (to x
  // 57..441, y -928..-448) and moved down into the canvas, there and at the lower right.
  const std::vector<Placement> places = {
      {"as written", 0, 0, false},
      {"lower right", 16, 8, false},
      {"turned a quarter", 0, 6, true},
      {"turned a quarter, lower right", 8, 10, true},
  };
  ExpectEveryWay(DrawnEveryWay(hall, hall), places, 0, rooms);
}

// kJapaneseWingHouse's 和室 (0..1920 x 480..2400, middle x 960), open to the 床の間 (0..960 x
// 0..480) over the west half of its north side, the 押入 behind fusuma over the east half. Its
// west wall runs on into the 床の間 to the recess's back: the west face is 2400 long (middle y
// 1200), ending at the back's corner column, with the 床柱 (the column at the mouth's east end,
// y 480: 6320) and the window on it (960..1920, 900 under 2000, a fixed window: frames
// 4908..5812, 3175..3650 and 20 inside). Its east face ends at the 押入's fusuma: what stands
// beyond it, the 床の間's back corners, lies behind one looking east from the room; the column of
// the T where the 洗面's wall meets it (y 1920, middle 1440: 6080) stands in it. North the
// 床柱 (x 960: 5600) and the fusuma (960..1920, 1800 under 1800): frame 5628..6532, 3281..4230;
// south the 縁側's shoji (240..1680): frame 4908..6292, 3281..4230.
TEST_F(RoomSideFaces, AJapaneseRoomsWestFaceRunsIntoItsRecessItsEastFaceEndsAtTheCloset) {
  const QString wing = QString::fromUtf8(development_rooms::kJapaneseWingHouse.description);
  const std::vector<RoomByHand> rooms = {
      {"和室", 96, 144,
       {{{All({Outline(1920), Column(5600)}), Rectangle(5628, 6532, 3281, 4230), false},
         {All({Outline(1920), Column(6080)}), {}},
         {Outline(1920), Rectangle(4908, 6292, 3281, 4230), false},
         {All({Outline(2400), Column(6320)}),
          All({Rectangle(4908, 5812, 3175, 3650), Rectangle(4928, 5792, 3195, 3630)})}}}},
  };
  ExpectEveryWay(DrawnEveryWay(wing, wing), kEverywhere, 480, rooms);
}

// A hanging wall's section where it meets the face's wall at a T, at face x `x`: its sides a half
// wall either side from the ceiling line down to its underside (3434), and the underside. A
// waist wall's: its sides from its top (3702) down to the floor line, its top and the line 20
// under it. No column edge runs from the ceiling to the floor there.
Lines HangingSection(int x) {
  return {{double(x - 28), kCeiling, double(x - 28), 3434},
          {double(x + 28), kCeiling, double(x + 28), 3434},
          {double(x - 28), 3434, double(x + 28), 3434}};
}
Lines WaistSection(int x) {
  return {{double(x - 28), 3702, double(x - 28), kFloor}, {double(x + 28), 3702, double(x + 28), kFloor},
          {double(x - 28), 3702, double(x + 28), 3702}, {double(x - 28), 3722, double(x + 28), 3722}};
}

// `description` with its `n`th wall line (from 0) clicked from its other end.
QString WithWallReversed(const QString& description, int n) {
  QStringList lines = description.split('\n');
  int seen = 0;
  for (QString& line : lines) {
    if (!line.startsWith(QStringLiteral("wall "))) continue;
    if (seen++ != n) continue;
    const QStringList v = line.split(' ');
    line = QStringLiteral("wall %1 %2 %3 %4").arg(v[3], v[4], v[1], v[2]);
  }
  return lines.join('\n');
}

// kPartWallTees' LDK (0..384 x 0..288, middle 1920, 1440). The 垂壁 across it (x 96) meets the
// north and the south wall at a T: face 1 shows its section at 5600 + (960 - 1920) = 4640, face 3
// at 5600 - (960 - 1920) = 6560; the 腰壁 counter from the east wall (y 96) its section on face 2
// at 5600 + (960 - 1440) = 5120. No storey-high column pair stands at either T, and the walls
// they meet are not parted there: drawn whole, up to the T's or module by module, the face is
// the same. The island meeting nothing, and the part walls' bodies inside the room, show in no
// face. The part walls are drawn in one stroke, or each in two pieces meeting where nothing else
// does (the second drawn toward the joint).
TEST_F(RoomSideFaces, APartWallMeetingAWallAtATShowsItsSectionThere) {
  const QString whole = QString::fromUtf8(development_rooms::kPartWallTees.description);
  QString toTheTees = whole;
  toTheTees.replace(QStringLiteral("wall 0 0 384 0\n"), QStringLiteral("wall 0 0 96 0\nwall 96 0 384 0\n"))
      .replace(QStringLiteral("wall 384 0 384 288\n"), QStringLiteral("wall 384 0 384 96\nwall 384 96 384 288\n"))
      .replace(QStringLiteral("wall 384 288 0 288\n"), QStringLiteral("wall 384 288 96 288\nwall 96 288 0 288\n"));
  const auto inPieces = [](QString house) {
    return house
        .replace(QStringLiteral("window 96 0 96 288 0 0 0 # element 8\n"),
                 QStringLiteral("window 96 0 96 144 0 0 0 # element 8\nwindow 96 288 96 144 0 0 0 # element 8\n"))
        .replace(QStringLiteral("window 384 96 288 96 0 0 0 # element 18\n"),
                 QStringLiteral("window 384 96 336 96 0 0 0 # element 18\nwindow 288 96 336 96 0 0 0 # element 18\n"))
        .replace(QStringLiteral("window 240 192 336 192 0 0 0 # element 18\n"),
                 QStringLiteral("window 240 192 288 192 0 0 0 # element 18\nwindow 336 192 288 192 0 0 0 # element 18\n"));
  };
  using authored_houses::PieceOrder;
  const std::vector<Drawing> drawings = {
      {"whole", whole},
      {"walls up to the T's", toTheTees},
      {"by module", authored_houses::WithWallsByModule(whole, PieceOrder::kAlong)},
      {"part walls in pieces, listed backwards", Listed(inPieces(whole), Listing::kBackwards)},
      {"walls up to the T's, part walls in pieces, openings first",
       Listed(inPieces(toTheTees), Listing::kOpeningsFirst)},
      {"by module, every other first, part walls in pieces",
       authored_houses::WithWallsByModule(inPieces(whole), PieceOrder::kAlternate)},
  };
  const std::vector<RoomByHand> rooms = {
      {"LDK", 240, 144,
       {{{All({Outline(3840), HangingSection(4640)}), {}},
         {All({Outline(2880), WaistSection(5120)}), {}},
         {All({Outline(3840), HangingSection(6560)}), {}},
         {Outline(2880), {}}}}},
  };
  ExpectEveryWay(drawings, kEverywhere, 288, rooms);
}

// kBandOverAHall with its band (y 96) a 垂壁 or a 腰壁, drawn in one stroke across the partition's
// T (x 288), in two pieces up to the T, or with the west piece again in two meeting where
// nothing else does (x 144): one house. The LDK's north face (0..288, middle 1440) shows the
// band over its whole width, 4160 .. 7040 between the wall centres: the 垂壁's underside a half
// wall in from each end, 4188 .. 7012 at 3434, or the 腰壁's top and the line under it over the
// face, with no line at x 144 (5600 - 1440 + 1440 = 5600) and no gap there; the 台所's (288..384,
// middle 3360) the same over 5148 .. 6052. The hall (0..384 x 0..96, middle 1920) sees it from the
// other side on its south face: the column of the T at 5600 - (2880 - 1920) = 4640, the 垂壁's
// underside a half wall in from it on each side (7492 .. 4668 and 4612 .. 3708), or the 腰壁's top
// from end to end with each piece's end at the column's middle. Every other face is its outline.
TEST_F(RoomSideFaces, APartWallAcrossATIsOneBandInOneStrokeOrInPieces) {
  const QString hall = QString::fromUtf8(development_rooms::kBandOverAHall.description);
  for (const int kind : {8, 18}) {
    SCOPED_TRACE(kind == 8 ? "垂壁" : "腰壁");
    const bool hanging = kind == 8;
    const auto band = [&](int from, int to) {
      return hanging ? HangingWall(from, to)
                     : Lines{{double(from), 3702, double(to), 3702}, {double(from), 3722, double(to), 3722}};
    };
    const Lines hallBand = hanging ? All({HangingWall(3680, 4640), HangingWall(4640, 7520)})
                                   : All({band(3708, 7492), {{4640, 3702, 4640, kFloor}}});
    const std::vector<RoomByHand> rooms = {
        {"LDK", 144, 192,
         {{{All({Outline(2880), hanging ? HangingWall(4160, 7040) : band(4188, 7012)}), {}},
           {Outline(1920), {}},
           {Outline(2880), {}},
           {Outline(1920), {}}}}},
        {"台所", 336, 192,
         {{{All({Outline(960), hanging ? HangingWall(5120, 6080) : band(5148, 6052)}), {}},
           {Outline(1920), {}},
           {Outline(960), {}},
           {Outline(1920), {}}}}},
        {"hall", 192, 48,
         {{{Outline(3840), {}},
           {Outline(960), {}},
           {All({Outline(3840), Column(4640), hallBand}), {}},
           {Outline(960), {}}}}},
    };
    using authored_houses::PieceOrder;
    const std::vector<Drawing> drawings = {
        {"in one stroke", hall + development_rooms::PartWallBand(kind, 1)},
        {"in two pieces", hall + development_rooms::PartWallBand(kind, 2)},
        {"in three pieces, listed backwards",
         Listed(hall + development_rooms::PartWallBand(kind, 3), Listing::kBackwards)},
        {"in one stroke, walls by module",
         authored_houses::WithWallsByModule(hall + development_rooms::PartWallBand(kind, 1), PieceOrder::kAlong)},
        {"in three pieces, walls by module, every other first, openings first",
         Listed(authored_houses::WithWallsByModule(hall + development_rooms::PartWallBand(kind, 3),
                                                   PieceOrder::kAlternate),
                Listing::kOpeningsFirst)},
    };
    ExpectEveryWay(drawings, kEverywhere, 288, rooms);
  }
}

// kOpenRoom's room (96..288 x 384..480) open on its north side, and the same room without any
// wall (RoomWithoutWalls): its faces are its sides, 1920 and 960 between the corners less a wall
// thickness, each centred on 5600 (4668 .. 6532 and 5148 .. 6052), whichever way each wall was
// clicked, whole or module by module, in any listing. The wall across the far north, whose
// end stands in the line of the room's east side (x 288) 384 units beyond it with nothing in
// that line between, is no part of the east and west faces; the stub reaching down to the open
// side goes as it reaches past it.
TEST_F(RoomSideFaces, ARoomOpenOnASideIsItsSidesWhicheverWayTheWallsAreClicked) {
  const std::vector<RoomByHand> rooms = {
      {"open room", 192, 432,
       {{{Outline(1920), {}}, {Outline(960), {}}, {Outline(1920), {}}, {Outline(960), {}}}}},
  };
  using authored_houses::PieceOrder;
  // Turned a quarter, each house about its lowest wall: y 480 with the room's walls, 384 (the
  // stub's end) without them.
  for (const auto& [written, depth] :
       {std::pair{QString::fromUtf8(development_rooms::kOpenRoom.description), 480},
        std::pair{development_rooms::RoomWithoutWalls(), 384}}) {
    SCOPED_TRACE(written.section('\n', 0, 0).toStdString());
    const int walls = int(written.count(QStringLiteral("\nwall ")));
    std::vector<Drawing> drawings = {{"as written", written}};
    QString allReversed = written;
    for (int n = 0; n < walls; ++n) {
      drawings.push_back({"wall " + std::to_string(n + 1) + " reversed", WithWallReversed(written, n)});
      allReversed = WithWallReversed(allReversed, n);
    }
    drawings.push_back({"every wall reversed", allReversed});
    drawings.push_back({"by module", authored_houses::WithWallsByModule(written, PieceOrder::kAlong)});
    drawings.push_back({"every wall reversed, by module, every other first, listed backwards",
                        Listed(authored_houses::WithWallsByModule(allReversed, PieceOrder::kAlternate),
                               Listing::kBackwards)});
    ExpectEveryWay(drawings, kEverywhere, depth, rooms);
  }
}

// A fixed window's two frames: the frame a half wall in from its opening's ends and the frame 20
// inside it.
Lines FixedWindow(int left, int right, int top, int bottom) {
  return All({Rectangle(left, right, top, bottom), Rectangle(left + 20, right - 20, top + 20, bottom - 20)});
}

// A sliding window or sash of two leaves (the thousands digit of its field 6 a 2) as the face reads
// it from inside the room, its frame left..right, top..bottom: the leaves' area a half wall inside
// the frame across and 20 inside it up and down, l..r, p..q, the leaves meeting at its middle m.
// The stiles stand from p + 20 down to the bottom rail at q - 35: the outer ones at l + 20 (drawn
// twice, at l + 20 and l + 21) and at r - 20, the meeting ones at m - 20 and m + 1; the front
// leaf's edge runs down the whole area at m. The top rails run at p + 20 and again at p + 21, the
// bottom rails at q - 35, each leaf's from its outer stile to the meeting stile's nearer line
// (l + 20 .. m - 20 and m .. r - 20).
Lines SlidingWindow(int left, int right, int top, int bottom) {
  const int l = left + 28, r = right - 28, p = top + 20, q = bottom - 20, m = (l + r) / 2;
  const auto down = [](int x, int z1, int z2) {
    return Segment{double(x), double(z1), double(x), double(z2)};
  };
  const auto across = [](int z, int x1, int x2) {
    return Segment{double(x1), double(z), double(x2), double(z)};
  };
  return All({Rectangle(left, right, top, bottom), Rectangle(l, r, p, q),
              {down(l + 20, p + 20, q - 35), down(l + 21, p + 20, q - 35), down(r - 20, p + 20, q - 35),
               down(m, p, q), down(m - 20, p + 20, q - 35), down(m + 1, p + 20, q - 35),
               across(p + 20, l + 20, m - 20), across(p + 21, l + 20, m - 20), across(q - 35, l + 20, m - 20),
               across(p + 20, m, r - 20), across(p + 21, m, r - 20), across(q - 35, m, r - 20)}});
}

// Frames by hand (module 1820): a sash 1800 mm under a 2000 mm head stands from 4230 - 1055 = 3175
// down 949 to 4124; a sliding window 1100 mm under 1800 from 4230 - 949 = 3281 down 580 to 3861; a
// fixed window 900 mm under 2000 from 3175 down 475 to 3650, its inner frame 20 inside.
constexpr int kSashTop = 3175, kSashSill = 4124, kSlidingTop = 3281, kSlidingSill = 3861;
constexpr int kFixedTop = 3175, kFixedSill = 3650;

// kOpenOnTwoSides' room A (80..272 x 39..231, middle x 1760, y 1350), walled on its east and south
// sides only, and the room B west of it (-16..80 x 39..231, middle x 320), open on its north and
// east sides; and A again with a wall along its west side, open on its north side only. Every face
// is its side less a wall thickness, 1864 for A's sides and B's east and west faces, 904 for B's
// north and south faces. A's east face shows its sliding window (y 630..1590): the frame 658..1562,
// 4908..5812 on the face (240..1144 from its left end), from 3281 to 3861; its south face the sash
// (x 1040..2480): the frame 1068..2452, 6292..4908 (240..1624 from the left end), from 3175 to 4124.
// B looks east through its open side onto A's east wall, its window where it stands on A's face;
// the entrance door north beyond A's and B's open sides is a registered shape, which draws nothing
// without the fitting library. (The walls that run past A's and B's corners went with what lies
// beyond the rooms, and with them the columns that gave each face its ends: A's faces were 56
// tenths of outline turned inside out, its window and sash left out, and so were B's.)
TEST_F(RoomSideFaces, RoomsOpenOnOneAndOnTwoSidesAreTheirSidesWithTheirOpenings) {
  const Lines eastWindow = Rectangle(4908, 5812, kSlidingTop, kSlidingSill);
  const RoomByHand a{"A", 184, 143,
                     {{{Outline(1920), {}},
                       {Outline(1920), eastWindow, false},
                       {Outline(1920), Rectangle(4908, 6292, kSashTop, kSashSill), false},
                       {Outline(1920), {}}}}};
  const RoomByHand b{"B", 32, 143,
                     {{{Outline(960), {}},
                       {Outline(1920), eastWindow, false},
                       {Outline(960), {}},
                       {Outline(1920), {}}}}};
  const QString two = QString::fromUtf8(development_rooms::kOpenOnTwoSides.description);
  const QString one = development_rooms::OpenOnTheNorthOnly();
  // Turned a quarter about its lowest wall, y 231.
  ExpectEveryWay(DrawnEveryWay(two, two), kEverywhere, 231, {a, b});
  ExpectEveryWay(DrawnEveryWay(one, one), kEverywhere, 231, {a});
}

// kOpenOnThreeSides' room C (96..288 x 192..288, middle x 1920, y 2400), walled on its south side
// only, between the posts at its south corners, and the room N north of it (96..288 x 0..192,
// middle y 960) with the house's north wall on its north side, open on its other three. Every
// face is its side less a wall thickness: 1864 north and south, 904 east and west for C, 1864 for
// N. C's south face shows the sash (x 1440..2400): the frame 1468..2372, 6052..5148 on the face,
// from 3175 to 4124. N looks south through its open side and C onto the sash, which stands there
// on N's south face too, and east through its open side onto the house's east wall, whose sliding
// window (y 960..1920) stands on N's east face: the frame 988..1892, 5628..6532, from 3281 to 3861.
// (C's east and west faces took their ends from the post at one end alone: 56 tenths of outline
// turned inside out.)
TEST_F(RoomSideFaces, ARoomOpenOnThreeSidesIsItsSidesWithItsOpenings) {
  const Lines sash = Rectangle(5148, 6052, kSashTop, kSashSill);
  const RoomByHand c{"C", 192, 240,
                     {{{Outline(1920), {}}, {Outline(960), {}}, {Outline(1920), sash, false}, {Outline(960), {}}}}};
  const RoomByHand n{"N", 192, 96,
                     {{{Outline(1920), {}},
                       {Outline(1920), Rectangle(5628, 6532, kSlidingTop, kSlidingSill), false},
                       {Outline(1920), sash, false},
                       {Outline(1920), {}}}}};
  const QString three = QString::fromUtf8(development_rooms::kOpenOnThreeSides.description);
  ExpectEveryWay(DrawnEveryWay(three, three), kEverywhere, 288, {c, n});
}

// kOpenPlanOfFour: four rooms of 2 x 2 modules in one walled box with no walls between them, each
// walled on two sides and open on the other two. Every face is 1864 wide. Each window stands on
// the face of the side it is in, and on the face of the room that looks onto it through an open
// side, every line of it: the fixed window north (x 480..1440) on NW's north face and, seen across
// NW, on SW's north face, its frames 5148..6052 from 3175 to 3650 and 20 inside; the sliding
// window east (y 480..1440, two leaves) on NE's east face and NW's, its frame 5148..6052 from 3281
// to 3861 and its leaves in 5176..6024 from 3301 to 3841, meeting at 5600, the rails at 3321 and
// 3806; the sash south (x 2400..3360, two leaves) on SE's south face and NE's, its frame 6052..5148
// from 3175 to 4124 and its leaves in 5176..6024 from 3195 to 4104, the rails at 3215 and 4069; the
// fixed window west (y 2400..3360) on SW's west face and SE's, 6052..5148. The same box with walls
// between the rooms (each clicked in two pieces up to the middle) shows each window on its own
// room's face alone, and the same lines there: an open side leaves a fitting as whole as a wall
// does. (14 of the 16 faces were 56 tenths of outline turned inside out, their windows left out.)
TEST_F(RoomSideFaces, AnOpenPlanOfFourRoomsIsEachRoomsSidesWithTheirOpenings) {
  const Lines side = Outline(1920);
  const FaceByHand plain{side, {}};
  const FaceByHand north{side, FixedWindow(5148, 6052, kFixedTop, kFixedSill)};
  const FaceByHand east{side, SlidingWindow(5148, 6052, kSlidingTop, kSlidingSill)};
  const FaceByHand south{side, SlidingWindow(5148, 6052, kSashTop, kSashSill)};
  const FaceByHand west{side, FixedWindow(5148, 6052, kFixedTop, kFixedSill)};
  const std::vector<RoomByHand> open = {
      {"NW", 96, 96, {{north, east, plain, plain}}},
      {"NE", 288, 96, {{plain, east, south, plain}}},
      {"SE", 288, 288, {{plain, plain, south, west}}},
      {"SW", 96, 288, {{north, plain, plain, west}}},
  };
  const std::vector<RoomByHand> walled = {
      {"NW", 96, 96, {{north, plain, plain, plain}}},
      {"NE", 288, 96, {{plain, east, plain, plain}}},
      {"SE", 288, 288, {{plain, plain, south, plain}}},
      {"SW", 96, 288, {{plain, plain, plain, west}}},
  };
  const QString house = QString::fromUtf8(development_rooms::kOpenPlanOfFour.description);
  ExpectEveryWay(DrawnEveryWay(house, house), kEverywhere, 384, open);
  QString inner = house;
  inner.replace(QStringLiteral("project OPEN4\n"), QStringLiteral("project OPEN4W\n"))
      .replace(QStringLiteral("column 0 0\n"),
               QStringLiteral("wall 192 0 192 192\nwall 192 192 192 384\nwall 0 192 192 192\n"
                              "wall 192 192 384 192\ncolumn 0 0\n"));
  ExpectEveryWay(DrawnEveryWay(inner, inner), kEverywhere, 384, walled);
}

// A house of one floor (module 1820, walls 105 mm) named `project`, the floor's lines `body`.
QString OneFloor(const char* project, const char* body) {
  return QStringLiteral(
             "project %1\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
             "area 1 30.0\nzoom 1.0\nfloor 1\n")
             .arg(QString::fromUtf8(project)) +
         QString::fromUtf8(body);
}

// An open plan (module 1820) in the walled box 32..416 x 39..327, with a room for each part of it:
// the entrance GN (32..128 x 39..135), a hall H (128..224 x 39..135) with a window north (152..200,
// 1100 under 1800: 3281..3861), open west to GN and east to the LDK, a 垂壁 along its south side
// between the post at the end of GN's south wall (128, 135) and the post where R1's east wall
// starts (224, 135); R1 (32..224 x 135..327) with a door east (a registered shape, which draws
// nothing without the fitting library) and a sash south (80..176); the LDK (224..416 x 39..327) open
// west onto the hall, a fixed window north (272..368, 900 under 2000: 3175..3650), a sash south
// (272..368, 1800 under 2000: 3175..4124) and a window east (87..135); the entrance door north of
// GN (80..128) a registered shape as well. A kitchen K (320..416 x 39..183) drawn over the LDK,
// listed after it, is picked in the LDK's place; drawn alone (without the LDK's room), it is open
// west and south.
const char* const kOpenPlan =
    "wall 32 39 416 39\nwall 416 39 416 327\nwall 416 327 32 327\nwall 32 327 32 39\n"
    "wall 32 135 128 135\nwall 224 135 224 327\n"
    "column 32 39\ncolumn 416 39\ncolumn 416 327\ncolumn 32 327\ncolumn 32 135\ncolumn 128 135\n"
    "column 224 135\ncolumn 224 39\ncolumn 224 327\n"
    "window 128 135 224 135 0 0 0 # element 8\n"
    "door 80 39 128 39 81 2000 2000\n"
    "sliding 152 39 200 39 2002 1100 1800\n"
    "door 224 231 224 279 46 -2000 -2000\n"
    "sliding 80 327 176 327 2005 1800 2000\n"
    "sliding 272 327 368 327 2005 1800 2000\n"
    "sliding 416 87 416 135 2002 1100 1800\n"
    "window 272 39 368 39 1 900 2000\n"
    "room 5 32 39 128 135\nroom 13 128 39 224 135\nroom 3 32 135 224 327\n"
    "room 3 224 39 416 327\nroom 4 320 39 416 183\n";

// The L of TheOtherLegOfAnLIsNoRecessOfTheRoom (below).
const char* const kLegOfAnL =
    "wall 0 0 576 0\nwall 576 0 576 480\nwall 576 480 0 480\nwall 0 480 0 0\n"
    "wall 0 384 480 384\nwall 480 0 480 384\n"
    "column 0 0\ncolumn 576 0\ncolumn 576 480\ncolumn 0 480\ncolumn 480 0\ncolumn 0 384\n"
    "column 480 384\n"
    "window 48 0 192 0 1 900 2000\nwindow 576 96 576 288 1 900 2000\n"
    "sliding 384 480 528 480 2102 1800 2000\n"
    "door 192 384 240 384 81 2000 2000\n"
    "door 480 144 480 192 81 2000 2000\n"
    "room 3 0 0 480 384\nroom 3 0 384 576 480\nroom 2 480 0 576 384\n";

// The wall with a sash and its inner shoji, and a counter on from the sash, of
// ASashAndItsInnerShojiSeenThroughAnOpenSideShowTheSameHoweverListed (below).
const char* const kSashBesideACounter =
    "wall 32 39 32 711\n"
    "sliding 32 231 32 39 12002 1800 2000\n"
    "sliding 36 231 36 39 22002 0 -1800\n"
    "window 32 279 32 231 0 0 0 # element 18\n"
    "wall 20 375 32 375 # element 301\n"
    "room 4 320 231 416 519\n";

// kOpenPlan's rooms, each face its own side less a wall thickness, with what stands on the side
// and what the room looks onto through an open side in front of it, and nothing past the side's
// ends (the north wall runs on past the hall's and the LDK's open sides to the house's far
// corner: the LDK's north face was 3784 wide for its side of 1920, blank over the hall and GN,
// and the hall's north and south faces 1864 for 960, with a post where the entrance door's jamb
// stands). Plan x at 5600 + (x - middle) on face 1 and 5600 - (x - middle) on face 3, plan y at
// 5600 + (y - middle) on face 2 and 5600 - (y - middle) on face 4:
//   - GN (middle 80, 87): 904 wide; east through the hall and the LDK onto the window east (87..135:
//     5600..6080), its frame 5628..6052;
//   - the hall (176, 87): 904; north its window (5360..5840, frame 5388..5812); east the same
//     window east as GN; south the 垂壁's underside 5148..6052 at 3434 (5120..6080 less a half
//     wall), nothing seen under it (the room ends there);
//   - R1 (128, 231): 1864; north the post at 128 (5600) and the 垂壁 from it to the corner
//     (5628..6532 at 3434); south the sash (6080..5120, frame 5148..6052);
//   - the LDK (320, 183): 1864 north and south, 2824 east and west; north its fixed window
//     (frames 5148..6052 and 20 inside), east the window (4640..5120, frame 4668..5092), south the
//     sash (frame 5148..6052), west the post where R1's wall starts (135: 6080);
//   - K alone (368, 111): 904 north and south, 1384 east and west; north the part of the LDK's
//     fixed window standing on its side (its frames from the face's west end to 5572 and 5552, no
//     post at its jamb), east the window (5360..5840, frame 5388..5812).
TEST_F(RoomSideFaces, AnOpenPlanWithARoomForEachPartIsEachRoomsSides) {
  const Lines north = SlidingWindow(5388, 5812, kSlidingTop, kSlidingSill);
  const Lines eastWindow = SlidingWindow(5628, 6052, kSlidingTop, kSlidingSill);
  const Lines sash = SlidingWindow(5148, 6052, kSashTop, kSashSill);
  const std::vector<RoomByHand> rooms = {
      {"GN", 80, 87,
       {{{Outline(960), {}}, {Outline(960), eastWindow}, {Outline(960), {}}, {Outline(960), {}}}}},
      {"hall", 176, 87,
       {{{Outline(960), north},
         {Outline(960), eastWindow},
         {All({Outline(960), HangingWall(5120, 6080)}), {}},
         {Outline(960), {}}}}},
      {"R1", 128, 231,
       {{{All({Outline(1920), Column(5600), HangingWall(5600, 6560)}), {}},
         {Outline(1920), {}},
         {Outline(1920), sash},
         {Outline(1920), {}}}}},
      {"LDK", 320, 183,
       {{{Outline(1920), FixedWindow(5148, 6052, kFixedTop, kFixedSill)},
         {Outline(2880), SlidingWindow(4668, 5092, kSlidingTop, kSlidingSill)},
         {Outline(1920), sash},
         {All({Outline(2880), Column(6080)}), {}}}}},
  };
  const QString plan = OneFloor("OPENPL", kOpenPlan);
  ExpectEveryWay(DrawnEveryWay(plan, plan), kEverywhere, 327, rooms);

  // The window's part on K's north side: its frame and the frame 20 inside it from the face's
  // west end (5148) to their east sides.
  const Lines windowPart = {{5148, kFixedTop, 5572, kFixedTop},
                            {5148, kFixedSill, 5572, kFixedSill},
                            {5572, kFixedTop, 5572, kFixedSill},
                            {5148, kFixedTop + 20, 5552, kFixedTop + 20},
                            {5148, kFixedSill - 20, 5552, kFixedSill - 20},
                            {5552, kFixedTop + 20, 5552, kFixedSill - 20}};
  const std::vector<RoomByHand> kitchen = {
      {"K", 368, 111,
       {{{Outline(960), windowPart},
         {Outline(1440), north},
         {Outline(960), {}},
         {Outline(1440), {}}}}},
  };
  const QString alone = QString(plan)
                            .replace(QStringLiteral("project OPENPL"), QStringLiteral("project OPENK"))
                            .remove(QStringLiteral("room 3 224 39 416 327\n"));
  ExpectEveryWay(DrawnEveryWay(alone, alone), kEverywhere, 327, kitchen);
}

// A house of one floor (module 1820) in an L: the north room (0..480 x 0..384), the south strip
// (0..576 x 384..480) along its south side, open at its east end (480..576) onto the other leg of
// the L (480..576 x 0..384, a room of its own), whose west wall (x 480) has a door (144..192)
// into the north room, and a window east (96..288). The strip's east wall runs on north past its
// corner up the leg to the house's north-east corner, and the leg is closed all round, but it is
// no recess: it is deeper than the strip's open end is wide, and a door leads on from it. So the
// strip's faces are its sides (5704 north and south, 904 east and west): north the post at the T
// (480: 7520) and the door (a registered shape, nothing drawn), south its sash (384..528:
// 4640..3200, frame 3228..4612); the east face no longer runs up the leg to 4744 wide. The same
// with the leg's door left out.
TEST_F(RoomSideFaces, TheOtherLegOfAnLIsNoRecessOfTheRoom) {
  const QString withDoor = OneFloor("LLEG", kLegOfAnL);
  const std::vector<RoomByHand> strip = {
      {"strip", 288, 432,
       {{{All({Outline(5760), Column(7520)}), {}},
         {Outline(960), {}},
         {Outline(5760), SlidingWindow(3228, 4612, kSashTop, kSashSill)},
         {Outline(960), {}}}}},
  };
  const QString withoutDoor = QString(withDoor)
                                  .replace(QStringLiteral("project LLEG"), QStringLiteral("project LLEGN"))
                                  .remove(QStringLiteral("door 480 144 480 192 81 2000 2000\n"));
  ExpectEveryWay(DrawnEveryWay(withDoor, withDoor), kEverywhere, 480, strip);
  ExpectEveryWay(DrawnEveryWay(withoutDoor, withoutDoor), kEverywhere, 480, strip);
}

// A room (320..416 x 231..519, a 台所) drawn without walls, far east of a wall (x 32, 39..711)
// whose sash (39..231, two leaves) has an inner shoji 4 units inside it (x 36), with a 腰壁 counter
// on from the sash (231..279) and a bay's side wall meeting the wall from outside at 375. Looking
// west through the room's open west side (face 4, 2824 wide, plan y at 5600 - (y - 375)): the wall
// beyond is judged as the whole run it stands in, from joint to joint, sash and counter with it,
// 39..375 and 375..711, and each reaches past the room's north or south side: it goes, with the
// columns at its ends. The counter stays where it lies in front of the face: its top (3702) and
// the line under it (3722) from 279 (6560) to the face's north end (7012), its end at 6560 down to
// the floor line. Every other face is its outline. The same whichever of the sash and its shoji is
// listed first, the wall drawn whole, in pieces or module by module, clicked either way: the
// shoji, in no wall's line, is told from the sash standing in its wall across the counter drawn on
// from it to the wall's piece, however the wall was cut. (Listed shoji first, the sash was taken
// for the shoji once the wall was taken in pieces: the run kept the piece of wall beyond the
// counter, and face 4 drew the columns at 279 and 375.)
TEST_F(RoomSideFaces, ASashAndItsInnerShojiSeenThroughAnOpenSideShowTheSameHoweverListed) {
  const QString house = OneFloor("DEVSHJ", kSashBesideACounter);
  const Lines counter = {{6560, 3702, 7012, 3702}, {6560, 3722, 7012, 3722}, {6560, 3702, 6560, kFloor}};
  const std::vector<RoomByHand> room = {
      {"台所", 368, 375,
       {{{Outline(960), {}}, {Outline(2880), {}}, {Outline(960), {}}, {All({Outline(2880), counter}), {}}}}},
  };
  std::vector<Drawing> drawings = DrawnEveryWay(house, house);
  const QString shojiFirst = QString(house).replace(
      QStringLiteral("sliding 32 231 32 39 12002 1800 2000\nsliding 36 231 36 39 22002 0 -1800\n"),
      QStringLiteral("sliding 36 231 36 39 22002 0 -1800\nsliding 32 231 32 39 12002 1800 2000\n"));
  drawings.push_back({"the shoji listed first", shojiFirst});
  drawings.push_back({"the shoji listed first, walls clicked the other way",
                      WithWallReversed(WithWallReversed(shojiFirst, 0), 1)});
  drawings.push_back({"listed backwards, in pieces",
                      Listed(authored_houses::WithWallsSplitAtOpenings(house), Listing::kBackwards)});
  ExpectEveryWay(drawings, kEverywhere, 711, room);
}

// Three rooms in a row (module 1820), A (0..192), B (192..384) and C (384..576), y 0..192, the
// partitions x 192 and 384 walls from the north wall to the south one, and a sliding door of two
// leaves in the south wall (144..240, 1800 under 1800: 3281 down to the floor line) across the
// end of the partition between A and B. Each room's faces are its sides (1864): the door stands
// on the south sides of A and B, and each face 3 shows its part of it up to the partition's post
// at the face's end, the door's frame a half wall in from the door's end: on A's face (middle 96,
// plan x at 5600 - (x - 96)) its top from the face's east end (4668) to 5092 and its side there
// down to the floor line; on B's (middle 288) from 6108 to the face's west end (6532), its side at
// 6108. The door's jamb beyond the partition stretched neither face past its side, nor went with
// the part of it past the partition's end.
TEST_F(RoomSideFaces, ADoorAcrossAPartitionsEndShowsOnEachRoomsSideUpToThePartition) {
  const QString house = OneFloor(
      "DOORPT",
      "wall 0 0 576 0\nwall 576 0 576 192\nwall 576 192 0 192\nwall 0 192 0 0\n"
      "wall 192 0 192 192\nwall 384 0 384 192\n"
      "sliding 144 192 240 192 2002 1800 1800\n"
      "room 3 0 0 192 192\nroom 2 192 0 384 192\nroom 4 384 0 576 192\n");
  const Lines side = Outline(1920);
  const FaceByHand plain{side, {}};
  // The door's frame: its top from a to b and its side at `at`, down to the floor line.
  const auto doorPart = [&](int a, int b, int at) {
    const Lines frame = {{double(a), kSlidingTop, double(b), kSlidingTop},
                         {double(at), kSlidingTop, double(at), kFloor}};
    return FaceByHand{side, frame, false};
  };
  const std::vector<RoomByHand> rooms = {
      {"A", 96, 96, {{plain, plain, doorPart(4668, 5092, 5092), plain}}},
      {"B", 288, 96, {{plain, plain, doorPart(6108, 6532, 6108), plain}}},
      {"C", 480, 96, {{plain, plain, plain, plain}}},
  };
  ExpectEveryWay(DrawnEveryWay(house, house), kEverywhere, 192, rooms);
}

// An L-shaped open plan (module 1820) beside a 和室: the LD (0..384 x 0..192) and the kitchen K
// (0..192 x 192..384) with nothing between them (y 192, 0..192 open), the west wall one wall from
// the house's north-west corner to its south-west one with no post where the LD's side ends
// (0, 192), a fixed window in it in K (y 240..336, 900 under 2000: 3175..3650); a 洗面所 (192..384
// x 192..384) east of K; the 和室 (384..576 x 48..240) east of the LD, a 床の間 (480..576 x 0..48)
// past its north-east corner, open to it under its 落し掛け (a 垂壁 along y 48, 480..576) or
// without one, a 押入 (384..480 x 0..48) walled off. A post at every corner and T.
// The kitchen is the LD's other leg, a room of its own: the LD's faces are its sides (3784 north
// and south, 1864 east and west), the west face blank, the south one with the post of the T where
// K's east wall meets it (x 192: 5600), the east one with the post of the T beyond its wall (y 48:
// 5120). K's west face shows its window (y 240..336: 6080 .. 5120, the frame 6052 .. 5148) and
// nothing of the LD. The 和室's east wall runs on into the 床の間 to its back (y 0), band or no
// band: its east face is 2400 long (middle y 120), the post at the 床の間's mouth (y 48: 4880);
// north the post where the 押入's wall ends (x 480: 5600) and, with the band, its underside over
// the mouth (5628 .. 6532); west the post of the LD's T (y 192: 5120).
const char* const kLOpenPlanBesideAJapaneseRoom =
    "wall 0 0 576 0\nwall 576 0 576 240\nwall 576 240 384 240\nwall 384 240 384 384\n"
    "wall 384 384 0 384\nwall 0 384 0 0\nwall 384 0 384 240\nwall 192 192 384 192\n"
    "wall 192 192 192 384\nwall 384 48 480 48\nwall 480 0 480 48\n"
    "column 0 0\ncolumn 384 0\ncolumn 480 0\ncolumn 576 0\ncolumn 576 48\ncolumn 576 240\n"
    "column 384 240\ncolumn 384 384\ncolumn 0 384\ncolumn 192 192\ncolumn 384 192\n"
    "column 192 384\ncolumn 384 48\ncolumn 480 48\n"
    "window 0 240 0 336 1 900 2000\n"
    "window 480 48 576 48 0 0 0 # element 8\n"
    "room 3 0 0 384 192\nroom 4 0 192 192 384\nroom 8 192 192 384 384\nroom 2 384 48 576 240\n"
    "room 11 480 0 576 48\nroom 1 384 0 480 48\n";

TEST_F(RoomSideFaces, AnOpenPlansOtherLegIsAnotherRoomAndATokonomaIsPartOfTheWall) {
  for (const bool band : {true, false}) {
    SCOPED_TRACE(band ? "the 床の間 under its band" : "the 床の間 without its band");
    QString house = OneFloor(band ? "LDKJ" : "LDKJN", kLOpenPlanBesideAJapaneseRoom);
    if (!band) house.remove(QStringLiteral("window 480 48 576 48 0 0 0 # element 8\n"));
    const std::vector<RoomByHand> rooms = {
        {"LD", 96, 96,
         {{{Outline(3840), {}},
           {All({Outline(1920), Column(5120)}), {}},
           {All({Outline(3840), Column(5600)}), {}},
           {Outline(1920), {}}}}},
        {"K", 96, 288,
         {{{Outline(1920), {}},
           {Outline(1920), {}},
           {Outline(1920), {}},
           {Outline(1920), FixedWindow(5148, 6052, 3175, 3650)}}}},
        {"和室", 480, 144,
         {{{All({Outline(1920), Column(5600), band ? HangingWall(5600, 6560) : Lines{}}), {}},
           {All({Outline(2400), Column(4880)}), {}},
           {Outline(1920), {}},
           {All({Outline(1920), Column(5120)}), {}}}}},
    };
    using authored_houses::PieceOrder;
    const std::vector<Drawing> drawings = {
        {"as written", house},
        {"by module, listed backwards",
         Listed(authored_houses::WithWallsByModule(house, PieceOrder::kAlternate), Listing::kBackwards)},
    };
    ExpectEveryWay(drawings, kEverywhere, 384, rooms);
  }
}

// kBandOverAHall with a 垂壁 along the hall's open side from the west wall (x 0) to a post standing
// free at (192, 96), nothing under or beyond it to the partition's T (288): the post is two full
// edges from the ceiling line to the floor line on each side of the band's end. The hall's south
// face (middle 192): the post at 5600, the T's at 4640, the band's underside from the post's edge
// to the face's end (5628 .. 7492); the LDK's north face (middle 144): the post at 6080, the band
// 4188 .. 6052. Every other face is its outline. Clicked either way, walls by module.
TEST_F(RoomSideFaces, ABandEndingAtAFreePostLeavesThePostWhole) {
  const QString house = QString::fromUtf8(development_rooms::kBandOverAHall.description)
                            .replace(QStringLiteral("project BANDHL"), QStringLiteral("project BANDPT")) +
                        QStringLiteral("column 192 96\nwindow 0 96 192 96 0 0 0 # element 8\n");
  const std::vector<RoomByHand> rooms = {
      {"hall", 192, 48,
       {{{Outline(3840), {}},
         {Outline(960), {}},
         {All({Outline(3840), Column(5600), Column(4640), HangingWall(5600, 7520)}), {}},
         {Outline(960), {}}}}},
      {"LDK", 144, 192,
       {{{All({Outline(2880), Column(6080), HangingWall(4160, 6080)}), {}},
         {Outline(1920), {}},
         {Outline(2880), {}},
         {Outline(1920), {}}}}},
  };
  using authored_houses::PieceOrder;
  const QString turnedBand = QString(house).replace(QStringLiteral("window 0 96 192 96 0 0 0"),
                                                    QStringLiteral("window 192 96 0 96 0 0 0"));
  const std::vector<Drawing> drawings = {
      {"as written", house},
      {"the band clicked from the post", turnedBand},
      {"walls by module, listed backwards",
       Listed(authored_houses::WithWallsByModule(house, PieceOrder::kAlong), Listing::kBackwards)},
  };
  ExpectEveryWay(drawings, kEverywhere, 288, rooms);
}

}  // namespace
}  // namespace plan
