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

class DetailColumnCasingTest : public DetailNewPlanTest {};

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
      {"a door then a shutter on one arm: the later one counts", 0, 0,
       [&] {
         room();
         AddElement(P, 1, 304, 1440, 960, 960, 960, 0, 0, 1800, 999);
         AddElement(P, 1, 307, 960, 960, 1440, 960, 0, 0, 1800, 0);
       },
       &noJamb},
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
