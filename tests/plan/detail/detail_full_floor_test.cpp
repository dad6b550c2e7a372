// A floor that fills the detailed plan's 5000 items a floor: the walk that writes the items keeps
// what it meets first, and it meets the floor's pieces and rooms in the order of their values, so
// the same house drawn in another order (its walls, posts and rooms clicked in any order) gives
// the same items. A grid of free posts, each line of walls drawn whole from end to end with a post
// at every crossing and a room in every cell, as the regression guard's grid houses are drawn:
// 10 x 8 cells of one module (96 canvas units at module 910) fill the floor.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/detail/detail_wall_forms_fixture.h"
#include "tests/regression/guard_listing.h"

namespace plan::detail_test {
namespace {

constexpr int kCell = 96;  // canvas units, one module
constexpr int kFull = 5000;

// The grid of `across` x `down` cells from the origin: the walls of each line whole, a post at
// every crossing, a room in every cell (the codes taking turns: 洋室, 和室 with its tatami,
// 押入 with its cross, ...), a window on every cell's north wall.
QString Grid(int across, int down) {
  QString text = QStringLiteral(
      "project GRDF\n"
      "module 910\n"
      "building 500 3000 6000 9000 12000 15000 1 105\n"
      "floors 1\n"
      "area 1 %1\n"
      "zoom 1.0\n"
      "floor 1\n")
                     .arg(0.91 * 0.91 * across * down, 0, 'f', 2);
  const int w = across * kCell, h = down * kCell;
  for (int j = 0; j <= down; ++j) text += QStringLiteral("wall 0 %1 %2 %1\n").arg(j * kCell).arg(w);
  for (int i = 0; i <= across; ++i) text += QStringLiteral("wall %1 0 %1 %2\n").arg(i * kCell).arg(h);
  for (int j = 0; j <= down; ++j)
    for (int i = 0; i <= across; ++i)
      text += QStringLiteral("column %1 %2\n").arg(i * kCell).arg(j * kCell);
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i)
      text += QStringLiteral("window %1 %2 %3 %2 101 900 2000\n")
                  .arg(i * kCell + 24)
                  .arg(j * kCell)
                  .arg(i * kCell + 72);
  const int codes[] = {3, 2, 1, 4};
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i)
      text += QStringLiteral("room %1 %2 %3 %4 %5\n")
                  .arg(codes[(i + j) % 4])
                  .arg(i * kCell)
                  .arg(j * kCell)
                  .arg((i + 1) * kCell)
                  .arg((j + 1) * kCell);
  return text;
}

std::vector<Item> Sorted(std::vector<Item> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The lines (solid, dotted, dash-dot) of `rows`, `right` and `down` tenths further.
std::vector<Item> LinesShifted(const std::vector<Item>& rows, int right, int down) {
  std::vector<Item> out;
  for (Item r : rows) {
    if (r[4] < 1 || r[4] > 3) continue;
    r[0] = static_cast<int16_t>(r[0] + right);
    r[1] = static_cast<int16_t>(r[1] + down);
    r[2] = static_cast<int16_t>(r[2] + right);
    r[3] = static_cast<int16_t>(r[3] + down);
    out.push_back(r);
  }
  return Sorted(out);
}

class DetailFullFloorTest : public DetailWallFormsTest {};

// The grid fills the floor in every listing: the walls, posts, openings and rooms reversed and
// shuffled (the guard's listings, rooms too), every wall clicked the other way, and the fixture's
// listings (backwards, openings first) give the same items, as drawn, moved and turned a quarter. Before, each listing lost
// other items past the 5000th (the grid as drawn and reversed: other column casings, room marks
// and finish lines).
TEST_F(DetailFullFloorTest, AGridThatFillsTheFloorKeepsTheSameItemsInEveryListing) {
  const QString grid = Grid(10, 8);
  const std::pair<const char*, QString> placements[] = {
      {"as drawn", grid},
      {"moved", authored_houses::Moved(grid, 3, 2)},
      {"turned", authored_houses::Turned(grid)},
  };
  std::vector<Item> asDrawn;
  for (const auto& [where, drawn] : placements) {
    SCOPED_TRACE(where);
    const std::vector<Item> held = Sorted(Make(drawn)[0]);
    // The floor is full: what is kept is what the walk met first.
    EXPECT_EQ(held.size(), size_t(kFull));
    // With every wall clicked the other way too: the grid's pieces are whole quarter modules
    // along the axes, so their studs fall on the same places from either end.
    std::vector<std::pair<std::string, QString>> listings = {
        {"reversed", view_guard::Relisted(drawn, view_guard::Listing::kReversed)},
        {"shuffled", view_guard::Relisted(drawn, view_guard::Listing::kShuffled)},
        {"walls turned", view_guard::WithWallsTurned(drawn)},
    };
    for (const authored_houses::Listing listing : authored_houses::Listings())
      listings.push_back(
          {authored_houses::ListingName(listing), authored_houses::Listed(drawn, listing)});
    for (const auto& [name, relisted] : listings) {
      SCOPED_TRACE(name);
      const std::vector<Item> rows = Sorted(Make(relisted)[0]);
      EXPECT_EQ(rows.size(), held.size());
      EXPECT_TRUE(rows == held);
    }
    // Moved three modules right and two down, the same items 2880 and 1920 tenths further: the
    // walk's order of values is the same wherever the house lies.
    if (std::string(where) == "as drawn") asDrawn = held;
    if (std::string(where) == "moved") {
      EXPECT_TRUE(LinesShifted(held, 0, 0) == LinesShifted(asDrawn, 2880, 1920));
      EXPECT_EQ(Others(held).size(), Others(asDrawn).size());
    }
  }
}

// A grid that does not fill the floor draws every item in every listing: 4 x 3 cells.
TEST_F(DetailFullFloorTest, AGridWithRoomToSpareDrawsTheSameItemsInEveryListing) {
  const QString grid = Grid(4, 3);
  const std::vector<Item> held = Sorted(Make(grid)[0]);
  EXPECT_GT(held.size(), 500u);
  EXPECT_LT(held.size(), size_t(kFull));
  for (const auto listing : {view_guard::Listing::kReversed, view_guard::Listing::kShuffled}) {
    SCOPED_TRACE(view_guard::ListingName(listing));
    EXPECT_TRUE(Sorted(Make(view_guard::Relisted(grid, listing))[0]) == held);
  }
}

}  // namespace
}  // namespace plan::detail_test
