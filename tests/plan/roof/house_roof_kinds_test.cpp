// The kinds the roof plan gives every roof line of the authored houses whose lower roofs meet a
// higher one (tests/fixtures/authored_houses.h), worked out from each plan: a line runs along a
// wall (壁付 6, 昇壁付 7) where a room of its storey lies right beside it whose walls stand up
// past it (a lean-to's, a bay's or a wing's roof along the house's wall, the lower edge of a
// step); the eaves of a roof that pass over a bay's or a wing's room under a lower roof of its
// own stay eaves (鼻隠し 1), and so does a ridge over its own rooms (棟 3).
//
// Each house as described, with its roof faces drawn the other way round (the lower roofs
// first), two modules further right and one further down, and turned a quarter: the same kinds
// on the same lines.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "plan/shell/program.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/support/scripted_ui_fixture.h"

namespace ralvik_test {
namespace {

using authored_houses::House;

constexpr int kEaves = 1, kVerge = 2, kRidge = 3, kHip = 4, kValley = 5, kWall = 6, kRisingWall = 7;

// A roof line: its ends in canvas units and its kind.
struct Line {
  double x1, y1, x2, y2;
  int kind;
};

// A line in tenths with its ends in the table's order (x, then y), and its kind.
using Stored = std::array<int, 5>;

Stored Ordered(double x1, double y1, double x2, double y2, int kind) {
  std::array<int, 4> e{int(x1), int(y1), int(x2), int(y2)};
  if (e[0] > e[2] || (e[0] == e[2] && e[1] > e[3])) e = {e[2], e[3], e[0], e[1]};
  return {e[0], e[1], e[2], e[3], kind};
}

// The roof faces drawn last first, each with the roof palette it was drawn with; the
// description as it stands when a floor line follows the roof (the faces of two floors).
QString FacesBackwards(const QString& description) {
  QStringList head, faces;
  QString palette;
  bool roof = false;
  for (const QString& line : description.split('\n')) {
    if (line.startsWith("roof ")) {
      roof = true;
      palette = line;
    } else if (line.startsWith("roofface ")) {
      faces.prepend(palette + "\n" + line);
    } else if (!roof) {
      head << line;
    } else if (!line.trimmed().isEmpty()) {
      return description;
    }
  }
  return head.join('\n') + "\n" + faces.join('\n') + "\n";
}

struct Way {
  const char* name;
  QString (*draw)(const QString&);
  // Where a point of the description goes, `depth` the house's largest wall y on floor 1.
  void (*map)(double& x, double& y, double depth);
};

const Way kWays[] = {
    {"as described", [](const QString& d) { return d; }, [](double&, double&, double) {}},
    {"lower roofs first", FacesBackwards, [](double&, double&, double) {}},
    {"moved", [](const QString& d) { return authored_houses::Moved(d, 2, 1); },
     [](double& x, double& y, double) {
       x += 192;
       y += 96;
     }},
    {"turned", authored_houses::Turned,
     [](double& x, double& y, double depth) {
       const double turnedX = depth - y;
       y = x;
       x = turnedX;
     }},
};

struct KindsCase {
  const House* house;
  double depth;  // the largest y of a wall on floor 1
  std::vector<Line> lines;
};

// The main roofs stand on girder 3000, the lower ones on 2000: a lower roof's top along the
// house's wall lies at 2864 mm above the ground (0.4 × 72 units over its eaves 455 mm out) or,
// for the lean-to, 3228 mm (0.4 × 144 units over its eaves 910 mm out), the main eaves at 3318
// (455 mm out) or 3136 mm (910 mm out): all of them on floor 1 (1000 to 3500 mm), where a
// line's neighbours are looked for among the rooms. The main ridges and the upper floor's lines
// lie above 3500 mm; on a one-floor house no room is looked for beside them.
std::vector<KindsCase> Cases() {
  using namespace authored_houses;
  // The bay house's main gable: its eaves pass over the bay's room (y 0 to 48) at y 24, 7.8
  // units from the room on both sides, the bay's shed under them there (2182 mm over the
  // foundation against the eaves' 2818): they stay eaves. The shed's top along the house's wall
  // (y 48) has the house's room beside it under the main roof, 3000 mm there: a wall abutment.
  const std::vector<Line> bayGableMain{
      {-24, 264, 216, 264, kEaves}, {216, 144, 216, 264, kVerge}, {-24, 144, 216, 144, kRidge},
      {-24, 144, -24, 264, kVerge}, {-24, 24, 216, 24, kEaves},   {216, 24, 216, 144, kVerge},
      {-24, 144, 216, 144, kRidge}, {-24, 24, -24, 144, kVerge},
  };
  std::vector<Line> bayGable = bayGableMain;
  bayGable.insert(bayGable.end(), {{24, 48, 168, 48, kWall},
                                   {168, -24, 168, 48, kVerge},
                                   {24, -24, 168, -24, kEaves},
                                   {24, -24, 24, 48, kVerge}});
  // Half a module wide from x 120: the eaves' middle (x 96) has no room beside it.
  std::vector<Line> bayOffMiddle = bayGableMain;
  bayOffMiddle.insert(bayOffMiddle.end(), {{96, 48, 192, 48, kWall},
                                           {192, -24, 192, 48, kVerge},
                                           {96, -24, 192, -24, kEaves},
                                           {96, -24, 96, 48, kVerge}});
  // The gable over 0..432 x 0..288 with its eaves 910 mm out, and the lean-to from the wall y
  // 288 to its eaves at y 432.
  const std::vector<Line> leanTo{
      {-48, 336, 480, 336, kEaves}, {480, 144, 480, 336, kVerge},  {-48, 144, 480, 144, kRidge},
      {-48, 144, -48, 336, kVerge}, {-48, -48, 480, -48, kEaves},  {480, -48, 480, 144, kVerge},
      {-48, 144, 480, 144, kRidge}, {-48, -48, -48, 144, kVerge},  {-48, 288, 480, 288, kWall},
      {480, 288, 480, 432, kVerge}, {-48, 432, 480, 432, kEaves},  {-48, 288, -48, 432, kVerge},
  };
  return {
      {&kBayGable, 240, bayGable},
      // Without the bay's room nothing lies beside the eaves: the same kinds.
      {&kBayGableNoBayRoom, 240, bayGable},
      {&kBayGableOffMiddle, 240, bayOffMiddle},
      // The box's south eaves (910 mm out) stand right over the bay's front wall (y 240), the
      // bay's lean-to under them (2000 mm there): eaves. The lean-to's top (y 192) along the
      // house's wall: a wall abutment.
      {&kGableBoxBay,
       240,
       {{-48, 240, 336, 240, kEaves},
        {336, 96, 336, 240, kVerge},
        {-48, 96, 336, 96, kRidge},
        {-48, 96, -48, 240, kVerge},
        {-48, -48, 336, -48, kEaves},
        {336, -48, 336, 96, kVerge},
        {-48, 96, 336, 96, kRidge},
        {-48, -48, -48, 96, kVerge},
        {72, 192, 216, 192, kWall},
        {216, 192, 216, 264, kVerge},
        {72, 264, 216, 264, kEaves},
        {72, 192, 72, 264, kVerge}}},
      // The hip-and-gable's east eaves (x 456) over the bay's room (x 432 to 480), the bay's
      // hipped roof under them: eaves. The bay roof's level top along the house's wall (x 432,
      // y 120 to 168) a wall abutment, its side faces' edges rising along the wall (x 432, from
      // the side eaves at y 48 and 240) rising wall abutments.
      {&kBayHipAndGable,
       288,
       {{-24, 312, 456, 312, kEaves}, {360, 216, 456, 312, kHip},   {360, 144, 360, 216, kVerge},
        {72, 144, 360, 144, kRidge},  {72, 144, 72, 216, kVerge},   {-24, 312, 72, 216, kHip},
        {-24, -24, 456, -24, kEaves}, {360, 72, 456, -24, kHip},    {360, 72, 360, 144, kVerge},
        {72, 144, 360, 144, kRidge},  {72, 72, 72, 144, kVerge},    {-24, -24, 72, 72, kHip},
        {-24, -24, 72, 72, kHip},     {72, 72, 72, 216, kRidge},    {-24, 312, 72, 216, kHip},
        {-24, -24, -24, 312, kEaves}, {456, -24, 456, 312, kEaves}, {360, 216, 456, 312, kHip},
        {360, 72, 360, 216, kRidge},  {360, 72, 456, -24, kHip},    {504, 48, 504, 240, kEaves},
        {432, 168, 504, 240, kHip},   {432, 120, 432, 168, kWall},  {432, 120, 504, 48, kHip},
        {432, 120, 504, 48, kHip},    {432, 48, 432, 120, kRisingWall}, {432, 48, 504, 48, kEaves},
        {432, 240, 504, 240, kEaves}, {432, 168, 432, 240, kRisingWall}, {432, 168, 504, 240, kHip}}},
      // Both bays' rooms under the hipped roof's eaves (y 24 and x 408), each bay's shed under
      // them: eaves; each shed's top along the house's wall: a wall abutment.
      {&kHipTwoBays,
       336,
       {{-24, 24, 408, 24, kEaves},   {240, 192, 408, 24, kHip},    {144, 192, 240, 192, kRidge},
        {-24, 24, 144, 192, kHip},    {-24, 360, 408, 360, kEaves}, {240, 192, 408, 360, kHip},
        {144, 192, 240, 192, kRidge}, {-24, 360, 144, 192, kHip},   {-24, 24, 144, 192, kHip},
        {-24, 360, 144, 192, kHip},   {-24, 24, -24, 360, kEaves},  {408, 24, 408, 360, kEaves},
        {240, 192, 408, 360, kHip},   {240, 192, 408, 24, kHip},    {120, 48, 264, 48, kWall},
        {264, -24, 264, 48, kVerge},  {120, -24, 264, -24, kEaves}, {120, -24, 120, 48, kVerge},
        {384, 120, 456, 120, kVerge}, {456, 120, 456, 264, kEaves}, {384, 264, 456, 264, kVerge},
        {384, 120, 384, 264, kWall}}},
      // The main south eaves (y 312) over the wing's room, the wing's gable under them: eaves.
      // The wing's ridge (x 192, 3228 mm) has the wing's room on both sides under its own two
      // faces: a ridge. Its faces' edges rising along the main block's wall (y 288): rising
      // wall abutments.
      {&kLWingUnderEaves,
       480,
       {{-24, 312, 408, 312, kEaves},
        {408, 144, 408, 312, kVerge},
        {-24, 144, 408, 144, kRidge},
        {-24, 144, -24, 312, kVerge},
        {-24, -24, 408, -24, kEaves},
        {408, -24, 408, 144, kVerge},
        {-24, 144, 408, 144, kRidge},
        {-24, -24, -24, 144, kVerge},
        {72, 288, 192, 288, kRisingWall},
        {192, 288, 192, 504, kRidge},
        {72, 504, 192, 504, kVerge},
        {72, 288, 72, 504, kEaves},
        {192, 288, 312, 288, kRisingWall},
        {312, 288, 312, 504, kEaves},
        {192, 504, 312, 504, kVerge},
        {192, 288, 192, 504, kRidge}}},
      // The L-house's north eaves (y 0, 910 mm out) stand over the bay's front wall, the bay's
      // shed under them: eaves. (The valley that meets a verge at its lower end is a hip in the
      // roof plan; the roof-line run decides it again from both faces.)
      {&kLHouseBay,
       528,
       {{-48, 0, 480, 0, kEaves},       {480, 0, 480, 192, kVerge},     {-48, 192, 480, 192, kRidge},
        {-48, 0, -48, 192, kVerge},     {-48, 192, 480, 192, kRidge},   {480, 192, 480, 384, kVerge},
        {240, 384, 480, 384, kEaves},   {96, 240, 240, 384, kValley},   {-48, 384, 96, 240, kHip},
        {-48, 192, -48, 384, kVerge},   {-48, 384, 96, 240, kValley},   {96, 240, 96, 576, kRidge},
        {-48, 576, 96, 576, kVerge},    {-48, 384, -48, 576, kEaves},   {240, 384, 240, 576, kEaves},
        {96, 576, 240, 576, kVerge},    {96, 240, 96, 576, kRidge},     {96, 240, 240, 384, kValley},
        {144, 48, 288, 48, kWall},      {288, -24, 288, 48, kVerge},    {144, -24, 288, -24, kEaves},
        {144, -24, 144, 48, kVerge}}},
      // The lean-to house on one floor: the gable's south eaves (y 336) pass over the lean-to's
      // room (y 288 to 384), the lean-to under them (2364 mm over the foundation there against
      // the eaves' 2636): eaves. The lean-to's top along the wall y 288 between the rooms, under
      // the gable at 3000 mm: a wall abutment.
      {&kLeanToOneFloor, 384, leanTo},
      // The stepped L: the wing's shed rises to the main shed's eaves (y 336), the wing's room
      // beside its top under the main face, higher: a wall abutment, the step. The main eaves'
      // middle (x 216) lies past the wing's room (x 0 to 192). The main shed's high edge, far
      // above floor 1, keeps the ridge its face makes it.
      {&kSteppedL,
       384,
       {{-48, -48, 480, -48, kRidge},
        {480, -48, 480, 336, kVerge},
        {-48, 336, 480, 336, kEaves},
        {-48, -48, -48, 336, kVerge},
        {-48, 336, 240, 336, kWall},
        {240, 336, 240, 432, kVerge},
        {-48, 432, 240, 432, kEaves},
        {-48, 336, -48, 432, kVerge}}},
      // The two-floor lean-to house, the same lines: the lean-to's top (4228 mm, floor 2) along
      // the upper floor's south wall, the upper room beside it under the gable: a wall abutment.
      // The upper gable's eaves (6136 mm) lie 910 mm out of the upper walls.
      {&kLeanTo, 384, leanTo},
      // The hip house with lean-tos: both lean-tos' tops (3728 mm over the foundation, floor
      // 2) along the upper walls: wall abutments.
      {&kHipLeanTo,
       384,
       {{-24, 288, 336, 288, kWall},  {336, 288, 456, 408, kHip},   {-24, 408, 456, 408, kEaves},
        {-24, 288, -24, 408, kVerge}, {336, -24, 456, -24, kVerge}, {456, -24, 456, 408, kEaves},
        {336, 288, 456, 408, kHip},   {336, -24, 336, 288, kWall},  {-24, 312, 360, 312, kEaves},
        {192, 144, 360, 312, kHip},   {144, 144, 192, 144, kRidge}, {-24, 312, 144, 144, kHip},
        {-24, -24, 360, -24, kEaves}, {192, 144, 360, -24, kHip},   {144, 144, 192, 144, kRidge},
        {-24, -24, 144, 144, kHip},   {-24, -24, 144, 144, kHip},   {-24, 312, 144, 144, kHip},
        {-24, -24, -24, 312, kEaves}, {360, -24, 360, 312, kEaves}, {192, 144, 360, 312, kHip},
        {192, 144, 360, -24, kHip}}},
      // The stepped roof on one floor: its two high edges lie above floor 1.
      {&kStepped,
       288,
       {{-48, 120, 480, 120, kRidge},
        {480, 120, 480, 336, kVerge},
        {-48, 336, 480, 336, kEaves},
        {-48, 120, -48, 336, kVerge},
        {-48, -48, 480, -48, kEaves},
        {480, -48, 480, 120, kVerge},
        {-48, 120, 480, 120, kRidge},
        {-48, -48, -48, 120, kVerge}}},
  };
}

class HouseRoofKinds : public ScriptedUiTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(HouseRoofKinds, EveryLineHasTheKindItsPlanGivesIt) {
  const KindsCase c = Cases()[GetParam()];
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    QTemporaryDir dir;
    plan::PlanProgram P{ui};
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, way.draw(QString::fromUtf8(c.house->description)), dir.path() + "/",
                                          &error))
        << error.toStdString();
    std::vector<Stored> stored, expected;
    for (int i = 1; i < P.RoofCounts(1, 1, 1); ++i) {
      const auto& R = P.RoofLines;
      if (R(1, 7, i) == 0) continue;
      stored.push_back(Ordered(R(1, 1, i), R(1, 2, i), R(1, 4, i), R(1, 5, i), R(1, 7, i) % 100));
    }
    for (Line l : c.lines) {
      way.map(l.x1, l.y1, c.depth);
      way.map(l.x2, l.y2, c.depth);
      expected.push_back(Ordered(l.x1 * 10, l.y1 * 10, l.x2 * 10, l.y2 * 10, l.kind));
    }
    std::sort(stored.begin(), stored.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(LowerRoofsUnderHigherOnes, HouseRoofKinds, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                           return std::string(Cases()[i.param].house->name);
                         });

}  // namespace
}  // namespace ralvik_test
