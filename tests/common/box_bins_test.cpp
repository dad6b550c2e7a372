// The broad phase's bins answer exactly the boxes that meet a query, in ascending id order,
// boxes inserted after the strips were made (inside them or beyond them) included, less those
// whose key a query passes over; the candidate cut tests faces in face order, going on face
// by face once the line leaves its box; and a face's outline hull is clear of a segment only
// where the segment stays beyond the margin from every edge and outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "common/canvas/box_bins.h"
#include "common/canvas/outline_hull.h"

namespace {

using common::BinBox;

struct Binned {
  int id;
  BinBox box;
  int key;
};

std::vector<int> Meeting(const std::vector<Binned>& boxes, const BinBox& q,
                         common::PassOver skip = {}) {
  std::vector<int> out;
  for (const auto& [id, b, key] : boxes)
    if (b.Meets(q) && !(key > skip.keyAbove && key <= skip.keyUpTo)) out.push_back(id);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(BoxBins, QueriesAnswerExactlyTheMeetingBoxesInIdOrder) {
  // Face numbers one after another, spread thinly over a wide range (many words of bits a
  // strip, so coarser strips), and too thinly for bits at all.
  for (const int spread : {1, 997, 90001}) {
    SCOPED_TRACE(spread);
    std::mt19937 rng(7);
    auto box = [&](int lo, int hi, int most) {
      std::uniform_int_distribution<int> at(lo, hi), size(0, most);
      const int x = at(rng), z = at(rng);
      return BinBox{x, x + size(rng), z, z + size(rng)};
    };
    std::uniform_int_distribution<int> depth(-3000, 3000);
    common::BoxBins bins;
    std::vector<Binned> all;
    // Ids added out of order: the answer is sorted by id, not by the order of adding.
    for (int k = 0; k < 200; ++k) {
      const int id = ((k * 37) % 200 + 1) * spread;
      all.push_back({id, box(-5000, 5000, 800), depth(rng)});
      bins.Add(id, all.back().box, all.back().key);
    }
    bins.Build();
    // Late boxes inside the frame, across its edge and wholly beyond it; ids beyond the
    // last and below the first.
    for (int k = 0; k < 30; ++k) {
      const int id = k % 10 == 9 ? -k * spread : (300 + k) * spread;
      all.push_back({id,
                     k % 3 == 0   ? box(-5000, 5000, 800)
                     : k % 3 == 1 ? box(4500, 9000, 3000)
                                  : box(-20000, -12000, 500),
                     depth(rng)});
      bins.Insert(id, all.back().box, all.back().key);
    }
    std::vector<int> found;
    for (int k = 0; k < 500; ++k) {
      const BinBox q = box(-22000, 12000, k % 5 == 0 ? 20000 : 400);
      bins.Query(q, found);
      ASSERT_EQ(found, Meeting(all, q)) << "query " << k;
      // Keys passed over: beyond a depth, and a window that ends below the deepest keys.
      const int above = depth(rng);
      for (const common::PassOver skip :
           {common::PassOver{above, INT_MAX}, common::PassOver{above, above + 700}}) {
        bins.Query(q, found, [](int) { return true; }, skip);
        ASSERT_EQ(found, Meeting(all, q, skip)) << "query " << k << " above " << skip.keyAbove;
      }
      // A pass's own test turns some down.
      bins.Query(q, found, [](int id) { return id % 3 != 0; });
      std::vector<int> kept = Meeting(all, q);
      kept.erase(std::remove_if(kept.begin(), kept.end(), [](int id) { return id % 3 == 0; }),
                 kept.end());
      ASSERT_EQ(found, kept) << "query " << k;
    }
  }
  // Closed bounds: a box touching only at an edge or corner meets.
  std::vector<int> found;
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

using Point = common::OutlineHulls::Point;

double SegmentDistance(Point a, Point b, Point c, Point d) {
  auto cross = [](Point o, Point p, Point q) {
    return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x);
  };
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return 0;
  auto toSegment = [](Point p, Point s, Point e) {
    const double dx = e.x - s.x, dz = e.z - s.z, l2 = dx * dx + dz * dz;
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - s.x) * dx + (p.z - s.z) * dz) / l2, 0.0, 1.0);
    return std::hypot(p.x - s.x - t * dx, p.z - s.z - t * dz);
  };
  return std::min({toSegment(a, c, d), toSegment(b, c, d), toSegment(c, a, b), toSegment(d, a, b)});
}

bool InsideOutline(const std::vector<Point>& o, Point p) {
  bool in = false;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
    if ((o[i].z > p.z) != (o[j].z > p.z) &&
        p.x < (o[j].x - o[i].x) * (p.z - o[i].z) / (o[j].z - o[i].z) + o[i].x)
      in = !in;
  return in;
}

TEST(OutlineHulls, ClearOnlyWhereTheSegmentStaysBeyondTheMarginOutside) {
  common::OutlineHulls hulls;
  hulls.Reset(4);
  // An L-shaped outline (its hull takes in the notch), a square, and three points in a line.
  const std::vector<Point> ell{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}, {0, 0}};
  hulls.Set(1, ell);
  hulls.Set(2, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  hulls.Set(3, {{0, 0}, {5, 5}, {10, 10}});
  EXPECT_FALSE(hulls.Has(0));
  EXPECT_TRUE(hulls.Has(1));
  EXPECT_FALSE(hulls.Has(3));
  struct Case {
    int face;
    Point a, b;
    bool clear;
  } cases[] = {
      {2, {20, -50}, {20, 50}, true},    // beside the square, 10 beyond an edge
      {2, {17, -50}, {17, 50}, false},   // 7 beyond: within the margin
      {2, {-32, 20}, {20, -32}, true},   // past the corner, 8.5 from it
      {2, {-30, 20}, {20, -30}, false},  // past the corner, 7.1 from it
      {2, {2, 2}, {8, 8}, false},        // inside
      {2, {-50, 5}, {50, 5}, false},     // through it
      {1, {80, 80}, {95, 95}, true},     // in the notch's corner, beyond the hull's diagonal
      {1, {45, 45}, {60, 60}, false},    // in the notch, within the hull
      {3, {50, 0}, {60, 0}, false},      // no hull, never clear
  };
  for (const Case& c : cases)
    EXPECT_EQ(hulls.Clear(c.face, c.a.x, c.a.z, c.b.x, c.b.z, 8), c.clear)
        << c.face << ": " << c.a.x << "," << c.a.z << " - " << c.b.x << "," << c.b.z;

  // Random outlines and segments: clear means farther than the margin from every edge, and
  // the middle outside.
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> at(-200, 200);
  for (int round = 0; round < 300; ++round) {
    std::vector<Point> outline;
    const int n = 3 + round % 6;
    for (int k = 0; k < n; ++k) outline.push_back({at(rng), at(rng)});
    hulls.Set(0, outline);
    for (int k = 0; k < 40; ++k) {
      const Point a{at(rng) * 1.5, at(rng) * 1.5}, b{at(rng) * 1.5, at(rng) * 1.5};
      if (!hulls.Clear(0, a.x, a.z, b.x, b.z, 8)) continue;
      for (int e = 0; e < n; ++e)
        ASSERT_GT(SegmentDistance(a, b, outline[e], outline[(e + 1) % n]), 8) << round;
      ASSERT_FALSE(InsideOutline(outline, {(a.x + b.x) / 2, (a.z + b.z) / 2})) << round;
    }
  }
}

// The point bins answer exactly the items with a point in the box, each once and in
// ascending id order: items of two points (both in the box, or one), points on cell edges and
// either side of zero, boxes from a single point to several cells wide, ids added out of order.
TEST(PointBins, QueriesAnswerEachItemWithAPointInTheBoxOnceInIdOrder) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> at(-700, 700), reach(0, 90), pick(0, 3);
  struct Item {
    int id, x1, y1, x2, y2;
  };
  std::vector<Item> items;
  common::PointBins bins;
  for (int k = 0; k < 600; ++k) {
    const int id = (k * 211) % 600 + 1;
    Item it{id, at(rng), at(rng), 0, 0};
    // The second point: the same, a neighbour across a cell edge, or anywhere.
    switch (pick(rng)) {
      case 0: it.x2 = it.x1, it.y2 = it.y1; break;
      case 1: it.x2 = (it.x1 | 63) + 1, it.y2 = it.y1; break;
      default: it.x2 = at(rng), it.y2 = at(rng); break;
    }
    items.push_back(it);
    bins.Add(it.id, it.x1, it.y1);
    bins.Add(it.id, it.x2, it.y2);
  }
  std::vector<int> got;
  bins.At(0, 0, got);
  EXPECT_TRUE(got.empty()) << "queries before Build answer nothing";
  bins.Build();
  const auto in = [](const BinBox& q, int x, int y) {
    return x >= q.minX && x <= q.maxX && y >= q.minZ && y <= q.maxZ;
  };
  std::vector<BinBox> queries = {{-64, -64, 0, 0}, {-1, 0, -1, 0}, {63, 64, -65, -63}};
  for (const Item& it : items) queries.push_back({it.x2, it.x2, it.y2, it.y2});
  for (int k = 0; k < 400; ++k) {
    const int x = at(rng), y = at(rng), rx = reach(rng), ry = reach(rng);
    queries.push_back({x - rx, x + rx, y - ry, y + ry});
  }
  for (const BinBox& q : queries) {
    std::vector<int> want;
    for (const Item& it : items)
      if (in(q, it.x1, it.y1) || in(q, it.x2, it.y2)) want.push_back(it.id);
    std::sort(want.begin(), want.end());
    bins.Query(q, got);
    ASSERT_EQ(got, want) << q.minX << ".." << q.maxX << " x " << q.minZ << ".." << q.maxZ;
  }
  bins.Clear();
  bins.Build();
  bins.At(items[0].x1, items[0].y1, got);
  EXPECT_TRUE(got.empty());
}

}  // namespace
