// The broad phase's bins answer exactly the boxes that meet a query, in ascending id order,
// boxes inserted after the grid was made (inside it or beyond it) included; and the candidate
// cut tests faces in face order, going on face by face once the line leaves its box.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/canvas/box_bins.h"

namespace {

using common::BinBox;

std::vector<int> Meeting(const std::vector<std::pair<int, BinBox>>& boxes, const BinBox& q) {
  std::vector<int> out;
  for (const auto& [id, b] : boxes)
    if (b.Meets(q)) out.push_back(id);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(BoxBins, QueriesAnswerExactlyTheMeetingBoxesInIdOrder) {
  std::mt19937 rng(7);
  auto box = [&](int lo, int hi, int most) {
    std::uniform_int_distribution<int> at(lo, hi), size(0, most);
    const int x = at(rng), z = at(rng);
    return BinBox{x, x + size(rng), z, z + size(rng)};
  };
  common::BoxBins bins;
  std::vector<std::pair<int, BinBox>> all;
  // Ids added out of order: the answer is sorted by id, not by the order of adding.
  for (int k = 0; k < 200; ++k) {
    const int id = (k * 37) % 200 + 1;
    all.push_back({id, box(-5000, 5000, 800)});
    bins.Add(id, all.back().second);
  }
  bins.Build();
  // Late boxes inside the grid, across its edge and wholly beyond it.
  for (int k = 0; k < 30; ++k) {
    const int id = 300 + k;
    all.push_back({id, k % 3 == 0 ? box(-5000, 5000, 800) : k % 3 == 1 ? box(4500, 9000, 3000)
                                                                           : box(-20000, -12000, 500)});
    bins.Insert(id, all.back().second);
  }
  std::vector<int> found;
  for (int k = 0; k < 500; ++k) {
    const BinBox q = box(-22000, 12000, k % 5 == 0 ? 20000 : 400);
    bins.Query(q, found);
    ASSERT_EQ(found, Meeting(all, q)) << "query " << k;
  }
  // Closed bounds: a box touching only at an edge or corner meets.
  common::BoxBins edge;
  edge.Add(1, {0, 10, 0, 10});
  edge.Build();
  edge.Query({10, 20, 10, 20}, found);
  EXPECT_EQ(found, std::vector<int>{1});
  edge.Query({11, 20, 0, 10}, found);
  EXPECT_TRUE(found.empty());
}

TEST(FaceCandidates, CutTestsInFaceOrderAndSweepsOnceTheLineLeavesItsBox) {
  common::FaceCandidates faces;
  faces.AddBounds(2, {0, 10, 0, 10});
  faces.AddAlways(3);
  faces.AddBounds(5, {100, 110, 0, 10});
  faces.AddBounds(6, {5, 15, 5, 15});
  faces.AddAlways(8);
  faces.Build();
  std::vector<int> tested;
  auto test = [&](int f) {
    tested.push_back(f);
    return false;
  };
  EXPECT_FALSE(faces.Cut({0, 10, 0, 10}, 9, test, [] { return true; }));
  EXPECT_EQ(tested, (std::vector<int>{2, 3, 6, 8}));
  // The line leaves its box at face 3: every later face in turn, 5 and 7 among them.
  tested.clear();
  EXPECT_FALSE(faces.Cut({0, 10, 0, 10}, 9, test, [&] { return tested.back() < 3; }));
  EXPECT_EQ(tested, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  // A face that hides the line ends the cut.
  tested.clear();
  EXPECT_TRUE(faces.Cut(
      {0, 10, 0, 10}, 9,
      [&](int f) {
        tested.push_back(f);
        return f == 3;
      },
      [] { return true; }));
  EXPECT_EQ(tested, (std::vector<int>{2, 3}));
}

}  // namespace
