// A floor whose model fills the exterior model's tables: the segments (3799 rows), the floor's
// wall segments the view stands its faces on (399) and the foundation's wall lines (299). The
// build fills them as it walks the plan; what a full table kept was what the walk met first, and
// the same floor listed in another order drew another exterior. A floor that overflows keeps the
// rows lowest by value instead, the same in every listing and whichever way its walls were
// clicked.
//
// The floor: a grid of 8 x 7 separate boxes under one flat roof, each box 2 x 1 modules (192 x 96
// units) 48 units from the next, its four walls drawn whole with two sashes on each long wall and
// a room of its own. The boxes meet nothing of one another, so each box's rows are the same in any
// grid of them under that roof: the rows lowest by value are those of the westmost boxes (a
// segment's first field is its lesser x).
#include <QString>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/plan/perspective/house_edges_fixture.h"
#include "tests/regression/guard_listing.h"

namespace house_edges_test {
namespace {

constexpr int kColumns = 8, kRows = 7;
constexpr int kPitch = 240;  // units from a box's west wall to the next box's
constexpr int kBoxWidth = 192, kBoxDepth = 96, kRowPitch = 144;

// The grid's first `columns` columns of boxes under the roof over all eight.
QString FullModelGrid(int columns) {
  QString text = QStringLiteral(
      "project FULLMD\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
      "floors 1\narea 1 20.0\nzoom 1.0\nfloor 1\n");
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const int x = c * kPitch, y = r * kRowPitch, e = x + kBoxWidth, s = y + kBoxDepth;
      text += QStringLiteral(
                  "wall %1 %2 %3 %2\nwall %3 %2 %3 %4\nwall %3 %4 %1 %4\nwall %1 %4 %1 %2\n")
                  .arg(x)
                  .arg(y)
                  .arg(e)
                  .arg(s);
      for (const int wallY : {y, s})
        for (const int from : {24, 120})
          text += QStringLiteral("sliding %1 %2 %3 %2 2102 900 2000\n")
                      .arg(x + from).arg(wallY).arg(x + from + 48);
      text += QStringLiteral("room 3 %1 %2 %3 %4\n").arg(x).arg(y).arg(e).arg(s);
    }
  const int east = kColumns * kPitch, south = kRows * kRowPitch;
  text += QStringLiteral("roof 3000 455 0 0\nflatface -24 -24 %1 -24 %1 %2 -24 %2 -24 -24\n")
              .arg(east).arg(south);
  return text;
}

using Row7 = std::array<int16_t, 7>;

// The model's segments as the build hands them over, in the order of their values.
std::vector<Row7> FullModelSegments(const plan::PlanProgram& P) {
  std::vector<Row7> out;
  for (int s = 1; s < P.PlanLineCount(1, 1); ++s) {
    Row7 r{};
    for (int f = 1; f <= 7; ++f) r[size_t(f - 1)] = P.PlanLines(f, 1, s);
    out.push_back(r);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The floor's wall segments as the build hands them over (the room table's rows).
std::vector<std::array<int16_t, 5>> FullModelPieces(const plan::PlanProgram& P) {
  std::vector<std::array<int16_t, 5>> out;
  for (int k = 1; k < P.PlanRoomCount(1); ++k)
    out.push_back({P.PlanRooms(1, 1, k), P.PlanRooms(2, 1, k), P.PlanRooms(3, 1, k),
                   P.PlanRooms(4, 1, k), P.PlanRooms(5, 1, k)});
  return out;
}

TEST_F(HouseEdgesTest, AFloorThatFillsTheModelKeepsTheSameRowsInEveryListing) {
  const QString text = FullModelGrid(kColumns);
  Open(text, kAtTheOrigin, {});
  if (HasFatalFailure()) return;
  const std::vector<Row7> rows = FullModelSegments(P);
  const auto pieces = FullModelPieces(P);
  // The tables are full: 3799 segments, 399 wall segments.
  ASSERT_EQ(rows.size(), 3799u);
  EXPECT_EQ(pieces.size(), 399u);
  // The floor's wall segments: each from its lesser end.
  for (const auto& p : pieces) EXPECT_LE(std::make_pair(p[0], p[1]), std::make_pair(p[2], p[3]));
  // The rows kept are the lowest by value: the westmost boxes whole, up to the column the table
  // filled in. West of that column the rows kept are the rows of the model of the columns west of
  // it alone (the boxes and the roof over all eight, whose east edge lies beyond the cut), and
  // every other row kept lies in that column (from its west wall less a wall's half thickness
  // to its east wall and as much past it).
  const int cut = (rows.back()[0] + 30) / (kPitch * 10);
  ASSERT_GE(cut, 1);
  ASSERT_LT(cut, kColumns);
  const int cutFrom = cut * kPitch * 10 - 30, cutTo = (cut * kPitch + kBoxWidth) * 10 + 30;
  Open(FullModelGrid(cut), kAtTheOrigin, {});
  if (HasFatalFailure()) return;
  std::vector<Row7> westRows, keptWest;
  for (const Row7& r : FullModelSegments(P))
    if (r[0] < cutFrom) westRows.push_back(r);
  for (const Row7& r : rows) {
    if (r[0] < cutFrom) {
      keptWest.push_back(r);
    } else {
      EXPECT_LE(r[0], cutTo) << r[0] << " " << r[1] << " " << r[2] << " " << r[3] << " " << r[4]
                             << " " << r[5];
    }
  }
  EXPECT_FALSE(westRows.empty());
  EXPECT_EQ(keptWest, westRows);

  const Eye eye{30, 25, 60};
  struct Variant {
    const char* name;
    QString text;
  };
  const Variant variants[] = {
      {"listed backwards", view_guard::Relisted(text, view_guard::Listing::kReversed)},
      {"shuffled", view_guard::Relisted(text, view_guard::Listing::kShuffled)},
      {"every wall clicked the other way", view_guard::WithWallsTurned(text)},
  };
  Open(text, kAtTheOrigin, {});
  if (HasFatalFailure()) return;
  const OrderedPicture picture = StrokesInOrder(Look(eye));
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    Open(v.text, kAtTheOrigin, {});
    if (HasFatalFailure()) return;
    EXPECT_EQ(FullModelSegments(P), rows);
    auto relistedPieces = FullModelPieces(P);
    EXPECT_EQ(relistedPieces, pieces);
    EXPECT_EQ(StrokesInOrder(Look(eye)), picture);
  }
}

}  // namespace
}  // namespace house_edges_test
