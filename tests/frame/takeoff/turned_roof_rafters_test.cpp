// The rafters of the roof-line file and the take-off's 屋根垂木 of houses turned, moved and with
// their roof faces listed in another order: a symmetric roof gets the same rafters however it
// lies, each line along a small gable's edge carried and cut at the hip point.
//
// A 入母屋 box alone (IRIMYA): one floor 0..288 x 0..192 canvas units, module 1820, one room,
// girder 3000, pitch 4 (0.4), eaves 455 mm (24 units) out: the eaves box -24..312 x -24..216;
// hips 72 units in from the eaves corners to the hip points (48, 48), (48, 144), (240, 48),
// (240, 144); the ridge y 96 from x 48 to 240; the small gables' edges x 48 and x 240 from the
// hip points up to the ridge.
//
// Rafters one pitch (455 mm, 24 units) apart from the smaller end of each face's eaves, at
// right angles to them:
//   north face (eaves y -24): x 0 to the hip at y 0 (24 units), x 24 to y 24 (48), x 48 up to
//     the hip point (72) and on along the gable's edge to the ridge (48), x 72 .. 216 to the
//     ridge (120 each, 7), x 240 as x 48, x 264 (48) and x 288 (24); the lines at the eaves'
//     ends (x -24, 312) touch the face at a corner only: 15 pieces;
//   south face the same mirrored: 15;
//   west face (eaves x -24): y 0 (24), y 24 (48), y 48 .. 144 to the gable's foot x 48 (72
//     each, 5), y 168 (48), y 192 (24): 9; east face the same: 9. 48 pieces in all.
// A piece's length along the slope is its plan length times √(1 + 0.4²) at 1820 / 96 mm a
// unit: 24 units 490 mm (under 60 cm: no piece), 48 units 980 mm (1 m), 72 units 1470 mm (2 m),
// 120 units 2450 mm (3 m). 屋根垂木: 3 m x 14 (the long faces' middle lines), 2 m x 14 (the
// four pieces up to the hip points and the end faces' ten), 1 m x 12 (the four pieces along the
// gables' edges, the long faces' four and the end faces' four 48-unit lines).
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace house_takeoff {
namespace {

const char* const kIrimoyaBox =
    "project IRIMYA\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 16.56\nzoom 1.0\nfloor 1\n"
    "wall 0 0 288 0\nwall 288 0 288 192\nwall 288 192 0 192\nwall 0 192 0 0\n"
    "door 120 192 168 192 81 2000 2000\nwindow 96 0 192 0 1 900 2000\n"
    "room 3 0 0 288 192\n"
    "column 0 0\ncolumn 288 0\ncolumn 0 192\ncolumn 288 192\n"
    "roof 3000 455 4.0 0\n"
    "roofface -24 -24 312 -24 240 48 240 96 48 96 48 48 -24 -24   144 -24\n"
    "roofface -24 216 48 144 48 96 240 96 240 144 312 216 -24 216   144 216\n"
    "roofface -24 -24 48 48 48 144 -24 216 -24 -24   -24 96\n"
    "roofface 312 216 240 144 240 48 312 -24 312 216   312 96\n";

// Heights in mm over the foundation: the eaves 0.4 x 455 under the girder, rising 0.4 of the
// plan distance from the eaves (a unit 1820 / 96 mm).
double HeightAt(double unitsFromEaves) { return 3000 - 0.4 * 455 + 0.4 * unitsFromEaves * 1820 / 96; }

// The box's 48 rafter lines by hand (see the top of the file).
std::vector<WorkedRoofLine> IrimoyaRafters() {
  constexpr int kRafter = frame::kRafterLine;
  std::vector<WorkedRoofLine> lines;
  // A line up from the eaves, `from` and `to` the distances from the eaves of its ends.
  const auto north = [&](double x, double from, double to) {
    lines.push_back({kRafter, x, -24 + from, HeightAt(from), x, -24 + to, HeightAt(to)});
    lines.push_back({kRafter, x, 216 - from, HeightAt(from), x, 216 - to, HeightAt(to)});
  };
  const auto west = [&](double y, double from, double to) {
    lines.push_back({kRafter, -24 + from, y, HeightAt(from), -24 + to, y, HeightAt(to)});
    lines.push_back({kRafter, 312 - from, y, HeightAt(from), 312 - to, y, HeightAt(to)});
  };
  for (const double x : {0.0, 288.0}) north(x, 0, 24);
  for (const double x : {24.0, 264.0}) north(x, 0, 48);
  for (const double x : {48.0, 240.0}) {
    north(x, 0, 72);
    north(x, 72, 120);
  }
  for (double x = 72; x <= 216; x += 24) north(x, 0, 120);
  for (const double y : {0.0, 192.0}) west(y, 0, 24);
  for (const double y : {24.0, 168.0}) west(y, 0, 48);
  for (double y = 48; y <= 144; y += 24) west(y, 0, 72);
  return lines;
}

// The description with its roof faces listed otherwise within each roof: `how` 0 the faces in
// reverse order, 1 each outline from its next vertex, 2 each outline the other way round from
// its last vertex; the click on the eaves line stays.
QString FacesRelisted(const QString& description, int how) {
  QStringList out, block;
  const auto flush = [&] {
    if (how == 0) std::reverse(block.begin(), block.end());
    out << block;
    block.clear();
  };
  for (const QString& line : description.split('\n')) {
    if (!line.startsWith(QStringLiteral("roofface "))) {
      flush();
      out << line;
      continue;
    }
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    // The outline closed on its first point, then the click.
    std::vector<QString> points;
    for (int i = 1; i + 3 < w.size(); i += 2) points.push_back(w[i] + ' ' + w[i + 1]);
    if (how == 1) std::rotate(points.begin(), points.begin() + 1, points.end());
    if (how == 2) std::reverse(points.begin(), points.end());
    QStringList face{QStringLiteral("roofface")};
    for (const QString& p : points) face << p;
    face << points.front() << QString() << w[w.size() - 2] << w.back();
    block << face.join(' ');
  }
  flush();
  return out.join('\n');
}

const char* RelistingName(int how) {
  static const char* const names[] = {"faces reversed", "outlines from the next vertex", "outlines backwards"};
  return names[how];
}

// A description turned `quarters` quarters (authored_houses::Turned) and then moved whole
// modules, with the lines worked out for it as described moved and turned the same way.
struct Placing {
  QString description;
  std::vector<WorkedRoofLine> lines;
};
Placing Placed(QString description, std::vector<WorkedRoofLine> lines, int quarters, int right, int down) {
  for (int q = 0; q < quarters; ++q) {
    const double depth = authored_houses::TurnDepth(description);
    description = authored_houses::Turned(description);
    for (WorkedRoofLine& l : lines) l = {l.kind, depth - l.y1, l.x1, l.h1, depth - l.y2, l.x2, l.h2};
  }
  description = authored_houses::Moved(description, right, down);
  for (WorkedRoofLine& l : lines) {
    l.x1 += 96 * right, l.x2 += 96 * right;
    l.y1 += 96 * down, l.y2 += 96 * down;
  }
  return {description, lines};
}

class TurnedRoofRafters : public HouseTakeoff {
 protected:
  // The take-off of the description under a project name of its own: its 屋根垂木 pieces and
  // the roof-line file's rafter lines.
  std::pair<QString, std::vector<RoofEntry>> Rafters(QString description) {
    const QByteArray name = "RAFT" + QByteArray::number(serial_++);
    description.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                        QStringLiteral("project ") + QString::fromLatin1(name));
    const std::vector<ResultLine> lines = CategorySeven(TakeOff(description, name.constData()));
    return {Pieces(lines, "屋根垂木"), RoofEntriesOf(RoofLines(name.constData()), {frame::kRafterLine})};
  }
  // Only the roof-line file's rafter lines: the roof-framing plan made new, no take-off.
  std::vector<RoofEntry> RafterLines(QString description) {
    const QByteArray name = "LINE" + QByteArray::number(serial_++);
    description.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                        QStringLiteral("project ") + QString::fromLatin1(name));
    const QString folder = dir.path() + "/";
    {
      plan::PlanProgram plan{ui};
      QString error;
      EXPECT_TRUE(authored_houses::Describe(plan, description, folder, &error)) << error.toStdString();
      EXPECT_TRUE(authored_houses::SaveHouse(plan));
    }
    frame_test::CopyBuiltFiles(folder, {"KSIZE.K", "ZAI01.K", "ZAISET.K"});
    P.ProgramFolder = folder;
    P.Folders(1) = folder;
    P.ProjectName = QString::fromLatin1(name);
    P.DrawingMode = frame::kModeRoofFraming;
    P.DrawingCode = 5;
    EXPECT_TRUE(frame::LoadStructuralDrawing(P));
    EXPECT_TRUE(frame::GenerateRoofLines(P));
    P.DrawingMode = frame::kModeIdle;
    return RoofEntriesOf(RoofLines(name.constData()), {frame::kRafterLine});
  }
  int serial_ = 0;
};

// The box as described, turned each quarter (the case's house turned one quarter and moved by
// (32, 39) units is among these: the gable edges' lines lay on y 87 and y 279, where a line
// came out a hair off its vertex), in three places on the canvas, and with its faces listed in
// another order: the 48 lines by hand, the same 屋根垂木.
TEST_F(TurnedRoofRafters, AHipAndGableBoxGetsEveryRafterHoweverItLies) {
  const QString box = QString::fromLatin1(kIrimoyaBox);
  std::vector<std::pair<std::string, Placing>> placings;
  for (int quarters = 0; quarters < 4; ++quarters)
    for (const CanvasPlace& place : CanvasPlaces())
      placings.push_back({"turned " + std::to_string(quarters) + ", " + place.name,
                          Placed(box, IrimoyaRafters(), quarters, place.right, place.down)});
  for (int how = 0; how < 3; ++how)
    for (const int quarters : {0, 1})
      placings.push_back({std::string(RelistingName(how)) + ", turned " + std::to_string(quarters),
                          Placed(FacesRelisted(box, how), IrimoyaRafters(), quarters, 1, 1)});
  for (const auto& [what, placing] : placings) {
    SCOPED_TRACE(what);
    const auto [pieces, rafters] = Rafters(placing.description);
    ASSERT_EQ(rafters.size(), 48u);
    ExpectSameRoofEntries(rafters, WorkedRoofEntries(placing.lines));
    EXPECT_EQ(pieces, QStringLiteral("3m×14 2m×14 1m×12"));
  }
}

// Other roofs, each symmetric enough that every face's width along its eaves is a whole number
// of pitches: a gable, a shed, a hip (and a hip with eaves 24 out), a pyramid, the 入母屋 with
// its small gables at the ends of a long ridge along x and the same turned along y, a cross
// gable and the L: turned each quarter and with the faces listed otherwise, the rafter lines
// are those of the house as described, turned back.
TEST_F(TurnedRoofRafters, OtherRoofsGetTheSameRaftersTurnedOrListedOtherwise) {
  using namespace authored_houses;
  const QString irimoyaAlongY = Turned(QString::fromUtf8(kHipAndGable.description));
  const std::vector<std::pair<std::string, QString>> houses = {
      {"gable", QString::fromUtf8(kGableOneFloor.description)},
      {"shed", QString::fromUtf8(kShed.description)},
      {"hip", QString::fromUtf8(kHipped.description)},
      {"hip, eaves 24 out", QString::fromUtf8(kHipOneFloor.description)},
      {"pyramid", QString::fromUtf8(kPyramid.description)},
      {"hip and gable along x", QString::fromUtf8(kHipAndGable.description)},
      {"hip and gable along y", irimoyaAlongY},
      {"cross gable", QString::fromUtf8(kCrossGable.description)},
      {"L", QString::fromUtf8(kLHouse.description)},
  };
  for (const auto& [name, house] : houses) {
    SCOPED_TRACE(name);
    const std::vector<RoofEntry> described = RafterLines(house);
    ASSERT_GE(described.size(), 20u);
    // The lines as described turned and moved as the house (tenths), heights left out.
    const auto placed = [&described](const QString& description, int quarters, int right, int down) {
      std::vector<RoofEntry> lines = described;
      QString d = description;
      for (int q = 0; q < quarters; ++q) {
        const int depth = static_cast<int>(TurnDepth(d) * 10);
        d = Turned(d);
        for (RoofEntry& e : lines) e = {depth - e[1], e[0], 0, depth - e[4], e[3], 0, e[6]};
      }
      for (RoofEntry& e : lines) {
        e = OrderedRoofEntry({e[0] + 960 * right, e[1] + 960 * down, 0, e[3] + 960 * right, e[4] + 960 * down, 0, e[6]});
      }
      std::sort(lines.begin(), lines.end());
      return std::pair{Moved(d, right, down), lines};
    };
    std::vector<std::pair<std::string, std::pair<QString, std::vector<RoofEntry>>>> placings;
    for (const int quarters : {1, 2, 3})
      placings.push_back({"turned " + std::to_string(quarters), placed(house, quarters, 2, 3)});
    for (const int how : {0, 2}) placings.push_back({RelistingName(how), placed(FacesRelisted(house, how), 0, 0, 0)});
    for (const auto& [what, placing] : placings) {
      SCOPED_TRACE(what);
      std::vector<RoofEntry> got = RafterLines(placing.first);
      for (RoofEntry& e : got) e[2] = e[5] = 0;
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, placing.second);
    }
  }
}

}  // namespace
}  // namespace house_takeoff
