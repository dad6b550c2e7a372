// The casings round plain columns in a new detailed plan, case by case: which faces get their two
// lines and how far the lines reach, by the rooms at the column's corners and the elements
// meeting it along its arms.
//
// The column stands at (960, 960); H = 2.769 canvas units, m = 0.05275. Its arms are met by
// bay-window elements (301 wall, 304 door), which the generation does not draw itself and whose
// field 9 it keeps as the plan holds it, so a case's rows are the column's section followed by
// exactly its casing lines. Distances from the centre in tenths: H + 22.5 mm = 39.56,
// H + 37 mm = 47.21, H + 45 mm = 51.43, H = 27.69.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/detail/detail_new_plan_fixture.h"

namespace plan::detail_test {
namespace {

using namespace ralvik_test;

class DetailColumnCasingTest : public DetailNewPlanTest {
 protected:
  // The casing lines of the plan in the tables alone: the walls classified and the other
  // elements prepared (their handlers watched, drawing nothing), then the casing stage, whose
  // items are collected as offered.
  std::vector<Item> CasingLines() {
    detail::DetailWork w(P.ProgramFolder);
    w.handlerProbe = [](detail::DetailWork&, int16_t) {};
    StartWork(w);
    detail::ClassifyWallSides(P, w);
    detail::PrepareOpenings(P, w);
    std::vector<Item> lines;
    w.rowProbe = [&](const detail::DetailWork& at) {
      Item r{at.SegX1, at.SegY1, at.SegX2, at.SegY2, at.SegKind};
      if (r[0] > r[2] || (r[0] == r[2] && r[1] > r[3])) r = {r[2], r[3], r[0], r[1], r[4]};
      lines.push_back(r);
    };
    detail::DetailColumnCasings(P, w);
    w.Discard();
    CloseDetailSheets(P);
    EmptyPlanAt1820(2);
    return lines;
  }
};

TEST_F(DetailColumnCasingTest, FacesAndReachByArmsRoomsAndOrientation) {
  // Free in a 洋室: left, forward, right and back faces, each line reaching as far again.
  const std::vector<Item> free = {
      {920, 920, 1000, 920, 1},   {909, 909, 1011, 909, 1},    // left (b < 0: up)
      {1000, 920, 1000, 1000, 1}, {1011, 909, 1011, 1011, 1},  // forward (a > 0: right)
      {920, 1000, 1000, 1000, 1}, {909, 1011, 1011, 1011, 1},  // right
      {920, 920, 920, 1000, 1},   {909, 909, 909, 1011, 1}};   // back
  // A door on the forward arm whose end at the column has a jamb: the side faces reach 45 mm
  // beyond the forward corners; without one they stop at the column's face (+H).
  const std::vector<Item> jamb = {
      {920, 920, 1011, 920, 1},   {909, 909, 1011, 909, 1},
      {920, 1000, 1011, 1000, 1}, {909, 1011, 1011, 1011, 1},
      {920, 920, 920, 1000, 1},   {909, 909, 909, 1011, 1}};
  const std::vector<Item> noJamb = {
      {920, 920, 988, 920, 1},    {909, 909, 988, 909, 1},
      {920, 1000, 988, 1000, 1},  {909, 1011, 988, 1011, 1},
      {920, 920, 920, 1000, 1},   {909, 909, 909, 1011, 1}};
  // Turned by (10000, 0): a runs up the canvas, b to the right; a door up the forward arm.
  const std::vector<Item> turnedUp = {
      {920, 909, 920, 1000, 1},   {909, 909, 909, 1011, 1},    // left face: x = 920
      {1000, 909, 1000, 1000, 1}, {1011, 909, 1011, 1011, 1},  // right face
      {920, 1000, 1000, 1000, 1}, {909, 1011, 1011, 1011, 1}}; // back face: below
  // Forward corners in a closet: only the back face, from the 洋室 corners.
  const std::vector<Item> backOnly = {{920, 920, 920, 1000, 1}, {909, 909, 909, 1011, 1}};

  const auto room = [&] { AddRoom(P, 1, 3, 0, 0, 1920, 1920); };
  // A door flagged at both ends (999) and a shutter flagged at neither on the forward arm.
  const auto doorAndShutter = [&](bool doorFirst) {
    room();
    for (const bool door : {doorFirst, !doorFirst}) {
      if (door) {
        AddElement(P, 1, 304, 1440, 960, 960, 960, 0, 0, 1800, 999);
      } else {
        AddElement(P, 1, 307, 960, 960, 1440, 960, 0, 0, 1800, 0);
      }
    }
  };
  struct Case {
    const char* what;
    int16_t orientX, orientY;
    std::function<void()> around;
    const std::vector<Item>* want;
    bool roomMarks = false;  // a closet's cross comes before the casings
  };
  const std::vector<Item> none;
  const Case cases[] = {
      {"free", 0, 0, room, &free},
      {"door, jamb at its start", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 304, 960, 960, 1440, 960, 0, 0, 1800, 1);
       },
       &jamb},
      {"door, no jamb at its start", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 304, 960, 960, 1440, 960, 0, 0, 1800, 2);
       },
       &noJamb},
      {"door reaching the column with its end, jamb there", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 304, 1440, 960, 960, 960, 0, 0, 1800, 2);
       },
       &jamb},
      {"door from a registered symbol (999)", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 304, 1440, 960, 960, 960, 0, 0, 1800, 999);
       },
       &jamb},
      // A wall under a door is open where the door stands, listed before it or after it.
      {"a wall then a door over it on one arm: the door", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 301, 960, 960, 1440, 960);
         AddElement(P, 1, 304, 1440, 960, 960, 960, 0, 0, 1800, 999);
       },
       &jamb},
      {"a door then a wall under it on one arm: the door", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 304, 1440, 960, 960, 960, 0, 0, 1800, 999);
         AddElement(P, 1, 301, 960, 960, 1440, 960);
       },
       &jamb},
      // Two fittings on one arm, listed either way: the jamb one of them has at the column.
      {"a door with a jamb there, then a shutter without: the jamb", 0, 0,
       [&] { doorAndShutter(true); }, &jamb},
      {"a shutter without a jamb there, then a door with: the jamb", 0, 0,
       [&] { doorAndShutter(false); }, &jamb},
      {"a wall on one arm: covered", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 301, 960, 960, 1440, 960);
       },
       &none},
      {"a diagonal wall sets no arm", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 301, 960, 960, 1440, 1440);
       },
       &free},
      {"closet at the forward corners", 0, 0,
       [&] {
         AddRoom(P, 1, 3, 0, 0, 960, 1920);
         AddRoom(P, 1, 1, 960, 0, 1920, 1920);
       },
       &backOnly, true},
      {"orientation (0, 10000) as the default", 0, 10000,
       [&] {
         room();
         AddElement(P, 1, 304, 960, 960, 1440, 960, 0, 0, 1800, 1);
       },
       &jamb},
      {"orientation (10000, 0): forward is up", 10000, 0,
       [&] {
         room();
         AddElement(P, 1, 304, 960, 960, 960, 480, 0, 0, 1800, 1);
       },
       &turnedUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddElement(P, 1, 3, 960, 960, c.orientX, c.orientY, 105);
    c.around();
    const std::vector<Item> rows = Generate();
    // The section: a square and two diagonals, or the turned path of six lines.
    const size_t section = c.orientX == 0 && c.orientY == 0 ? 3 : 6;
    ASSERT_GE(rows.size(), section + c.want->size());
    const std::vector<Item> tail(rows.end() - static_cast<long>(c.want->size()), rows.end());
    EXPECT_EQ(tail, *c.want);
    if (!c.roomMarks) {
      EXPECT_EQ(rows.size(), section + c.want->size());
    }
  }
}

}  // namespace
}  // namespace plan::detail_test

namespace plan::detail_test {
namespace {

// A waist wall drawn over a sash, both from the column down its right arm (+y): the waist wall
// covers the arm whichever of the two was listed last, and no face of the column gets a casing
// (the left and back faces have the covered arm opposite while an arm beside them is empty, the
// forward face has it beside it). The sash alone leaves the arm open with a jamb at the column
// (a 洋室 on both sides: 45 mm jambs at both ends): the left, forward and back faces are cased,
// reaching 45 mm beyond the right corners (the right face is the sash's own).
TEST_F(DetailColumnCasingTest, AWaistWallOverASashCoversTheArmInEitherListing) {
  const auto column = [&] { AddElement(P, 1, 3, 960, 960, 0, 0, 105); };
  const auto sash = [&] { AddElement(P, 1, 2, 960, 1440, 960, 960, 12002, 2182, 2000); };
  const auto waist = [&] { AddElement(P, 1, 18, 960, 1920, 960, 960); };
  const auto room = [&] { AddRoom(P, 1, 3, 0, 0, 1920, 1920); };
  const std::vector<Item> none;
  for (const auto& order : {std::vector<std::function<void()>>{column, sash, waist, room},
                            std::vector<std::function<void()>>{waist, sash, column, room},
                            std::vector<std::function<void()>>{sash, column, waist, room}}) {
    for (const auto& add : order) add();
    EXPECT_EQ(CasingLines(), none);
  }
  column();
  sash();
  room();
  const std::vector<Item> opened = {
      {920, 920, 1000, 920, 1},   {909, 909, 1011, 909, 1},    // left (b < 0: up)
      {1000, 920, 1000, 1011, 1}, {1011, 909, 1011, 1011, 1},  // forward, to 45 mm below
      {920, 920, 920, 1011, 1},   {909, 909, 909, 1011, 1}};   // back
  EXPECT_EQ(CasingLines(), opened);
}

}  // namespace
}  // namespace plan::detail_test
