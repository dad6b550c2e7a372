#pragma once
// The broad phase of the hidden-line passes: the faces' projected bounds binned in uniform
// strips, so that a line is tested only against the faces whose bounds can meet its own. A query
// answers the ids in ascending order, so a pass that cuts a line face by face keeps its order
// for the faces it still tests.

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <vector>

namespace common {

// Off, the hidden-line passes test every line against every face in turn, as they did before
// the broad phase: the identity tests and the benchmarks compare the two. Nothing else sets it.
inline bool gHiddenLineBroadPhase = true;
// Below this many faces a pass keeps its plain loop: binning a few dozen faces costs more than
// the tests it saves. The identity tests set it to 0 to put small models through the bins.
constexpr int kBroadPhaseMinFaces = 48;
inline int gBroadPhaseMinFaces = kBroadPhaseMinFaces;

// The boxes a query passes over, on its caller's word that those faces would change nothing
// for the line nor for what its cuts leave of it: those whose key (a face's nearest depth)
// lies above `keyAbove` and up to `keyUpTo`. The default passes over none.
struct PassOver {
  int keyAbove = INT_MAX, keyUpTo = INT_MAX;
};

// Closed bounds: two boxes that share only an edge still meet.
struct BinBox {
  int minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  bool Meets(const BinBox& o) const {
    return maxX >= o.minX && minX <= o.maxX && maxZ >= o.minZ && minZ <= o.maxZ;
  }
  bool Holds(const BinBox& o) const {
    return o.minX >= minX && o.maxX <= maxX && o.minZ >= minZ && o.maxZ <= maxZ;
  }
};

class BoxBins {
 public:
  // Forgets every box and the strips: the next Build starts afresh.
  void Clear() {
    boxes_.clear();
    ids_.clear();
    keys_.clear();
    stripsX_.clear();
    stripsZ_.clear();
    slots_.clear();
    levels_.clear();
    levelKeys_.clear();
    words_ = 0;
    sparse_ = false;
  }
  // `key` is for the queries that pass over a window of keys (a face's nearest depth). Ids
  // are the faces' numbers, each added once.
  void Add(int id, const BinBox& box, int key = 0) {
    minId_ = ids_.empty() ? id : std::min(minId_, id);
    maxId_ = ids_.empty() ? id : std::max(maxId_, id);
    ids_.push_back(id);
    boxes_.push_back(box);
    keys_.push_back(key);
  }

  // Bins the boxes added so far.
  void Build();

  // Adds a box after Build, found by the later queries as if it had been binned with the
  // others (a box beyond the strips goes into the edge strips).
  void Insert(int id, const BinBox& box, int key = 0);

  // The ids of the boxes that meet q, ascending.
  void Query(const BinBox& q, std::vector<int>& out) {
    Query(q, out, [](int) { return true; });
  }

  // The same, keeping only the ids keep(id) accepts: a pass's cheap test that rules a face
  // out. The boxes `skip` passes over are left out as if keep had turned them down.
  template <class Keep>
  void Query(const BinBox& q, std::vector<int>& out, Keep&& keep, PassOver skip = {}) {
    out.clear();
    if (sparse_) {
      AllMeeting(q, skip, out);
      out.erase(std::remove_if(out.begin(), out.end(), [&](int id) { return !keep(id); }),
                out.end());
      return;
    }
    if (!Gather(q, skip)) return;
    // Every candidate written, the next one over it unless it is kept: whether a face's box
    // meets a line's is a toss-up that a branch would mispredict half the time.
    int* at = hits_.data();
    const Slot* const table = slots_.data();
    for (size_t w = 0; w < words_; ++w)
      for (uint64_t bits = found_[w]; bits != 0; bits &= bits - 1) {
        const size_t slot = w * 64 + size_t(__builtin_ctzll(bits));
        const Slot s = table[slot];
        const int id = minId_ + static_cast<int>(slot);
        const int in = int(s.box.maxX >= q.minX) & int(s.box.minX <= q.maxX) &
                       int(s.box.maxZ >= q.minZ) & int(s.box.minZ <= q.maxZ) &
                       (int(s.key <= skip.keyAbove) | int(s.key > skip.keyUpTo));
        *at = id;
        at += in & int(keep(id));
      }
    out.assign(hits_.data(), at);
  }

 private:
  // Every strip of the picture, across x and across z, keeps a bit for each face whose box
  // covers it, a face's bit at its id less the least id: a query ors the bits of the strips
  // it covers on each axis and ands the two, which answers every face once and in id order,
  // with no sort. Two axes of strips cost far less than a grid of cells as fine.
  struct Slot {
    BinBox box;
    int key = 0;
    bool used = false;
  };
  // The strips' bits stay within this many words: a model with very many faces gets coarser
  // strips rather than a table that outgrows the caches.
  static constexpr size_t kMostWords = size_t{1} << 18;
  // The bits of the faces whose strips meet q into found_, less most of the faces `skip`
  // passes over; false when q misses every box.
  bool Gather(const BinBox& q, PassOver skip);
  // Key levels: the bits of every face whose key is at most levelKeys_[l], from
  // l * words_ in levels_, so that a query leaves out most of the faces behind a line before
  // it looks at them one by one.
  static constexpr int kLevels = 32;
  void SetLevels(size_t slot, int key);
  // The first level whose key is at least `key` (levelKeys_.size() when none is).
  size_t LevelFrom(int key) const;
  // Room for ids minId_ .. minId_ + 64 * words - 1, every box added so far set in its strips.
  void Layout(size_t words);
  // Ids spread too thinly for bits (no pass numbers its faces so): every box looked at.
  void AllMeeting(const BinBox& q, PassOver skip, std::vector<int>& out) const;
  void Place(int id, const BinBox& box, int key);
  static void Extend(BinBox& a, const BinBox& b) {
    a.minX = std::min(a.minX, b.minX), a.maxX = std::max(a.maxX, b.maxX);
    a.minZ = std::min(a.minZ, b.minZ), a.maxZ = std::max(a.maxZ, b.maxZ);
  }
  int StripX(int x) const {
    return std::clamp(static_cast<int>((int64_t{x} - all_.minX) / stripW_), 0, nx_ - 1);
  }
  int StripZ(int z) const {
    return std::clamp(static_cast<int>((int64_t{z} - all_.minZ) / stripH_), 0, nz_ - 1);
  }

  std::vector<int> ids_;
  std::vector<BinBox> boxes_;
  std::vector<int> keys_;
  int minId_ = 0, maxId_ = -1;
  size_t words_ = 0;               // bits of a strip, in 64-bit words; 0 before Build
  bool sparse_ = false;
  // Strip k across x (of width stripW_) has its bits from k * words_ in stripsX_, and so
  // across z: a box meets a query's strips when it meets them on both axes.
  std::vector<uint64_t> stripsX_, stripsZ_;
  std::vector<Slot> slots_;        // by id less minId_
  std::vector<uint64_t> found_, acrossZ_;
  std::vector<int> hits_;          // room for every id
  std::vector<int> levelKeys_;     // ascending
  std::vector<uint64_t> levels_;
  BinBox all_;    // the strips' frame, fixed by Build
  BinBox reach_;  // every box, those inserted later too
  int nx_ = 1, nz_ = 1;
  int64_t stripW_ = 1, stripH_ = 1;
};

// The faces a line is tested against: those whose bounds can meet the line's box, merged in
// face order with those the bounds say nothing of (faces a pass switches off or sets up at
// their first test, which every line must meet as before). Faces are added in ascending order.
class FaceCandidates {
 public:
  void Clear() {
    bins_.Clear();
    always_.clear();
  }
  void AddBounds(int face, const BinBox& box, int key = 0) { bins_.Add(face, box, key); }
  void AddAlways(int face) { always_.push_back(face); }
  // A face the pass has switched off for good (an edge-on face after its first test): later
  // lines no longer meet it. Safe inside Cut: the line in hand keeps its query.
  void Drop(int face) {
    const auto it = std::lower_bound(always_.begin(), always_.end(), face);
    if (it != always_.end() && *it == face) always_.erase(it);
  }
  void Build() { bins_.Build(); }

  const std::vector<int>& Query(const BinBox& q, PassOver skip = {}) {
    bins_.Query(q, found_, [](int) { return true; }, skip);
    if (always_.empty()) return found_;
    merged_.resize(found_.size() + always_.size());
    std::merge(found_.begin(), found_.end(), always_.begin(), always_.end(), merged_.begin());
    return merged_;
  }

  // Cuts one line by the faces that can meet box q, in face order: test(f) answers true when
  // face f hides what is left of the line. Once held() says the cuts moved the line out of q
  // (or left it a point), the line goes on against every later face up to lastFace in turn,
  // exactly as the plain loop would. True when a face hid the line.
  // The binned faces `skip` passes over are left out.
  template <class Test, class Held>
  bool Cut(const BinBox& q, int lastFace, Test&& test, Held&& held, PassOver skip = {}) {
    for (int f : Query(q, skip)) {
      if (test(f)) return true;
      if (!held()) {
        for (int g = f + 1; g <= lastFace; ++g)
          if (test(g)) return true;
        return false;
      }
    }
    return false;
  }

 private:
  BoxBins bins_;
  std::vector<int> always_, found_, merged_;
};

// The broad phase for points: the ends of a floor's elements (or a wall list's) in square
// cells, so that a search for what stands at a point, or near it, looks only at the points of
// the cells its box covers instead of walking the whole floor. A query answers each item once
// and in ascending id order, however many of its points lie in the box: a search that keeps
// the first or the last match in table order finds the one the whole walk finds.
class PointBins {
 public:
  void Clear() {
    points_.clear();
    cells_.clear();
    table_.clear();
  }
  // One point of item `id`; an item may have several.
  void Add(int id, int x, int y) { points_.push_back({CellOf(x, y), x, y, id}); }
  // Lays the points out by cell: the queries from here on.
  void Build();
  // The ids of the items with a point inside q (closed bounds, y as z), ascending, each once.
  void Query(const BinBox& q, std::vector<int>& out) const;
  // The ids of the items with a point exactly at (x, y), ascending.
  void At(int x, int y, std::vector<int>& out) const { Query({x, x, y, y}, out); }

 private:
  // Cells of 64: the boxes the searches ask (up to 40 either way) cover at most 3 x 3.
  static constexpr int kCellBits = 6;
  struct Point {
    int64_t cell;
    int x, y, id;
  };
  // The points of one cell: points_[from, to).
  struct Cell {
    int64_t key;
    int from, to;
  };
  static int64_t CellKey(int cx, int cy) {
    return static_cast<int64_t>(static_cast<uint64_t>(int64_t{cx}) << 32) |
           static_cast<uint32_t>(cy);
  }
  static int64_t CellOf(int x, int y) { return CellKey(x >> kCellBits, y >> kCellBits); }
  // The slot of a cell's key in table_ (open addressing, a power of two long).
  size_t Slot(int64_t key) const {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32) &
           (table_.size() - 1);
  }
  const Cell* Find(int64_t key) const;
  std::vector<Point> points_;  // cell by cell, by id within a cell, once built
  std::vector<Cell> cells_;    // the cells that hold points
  std::vector<int> table_;     // cells_ index + 1 by slot, 0 for none; empty before Build
};

// The box of the line in row i of a segment table whose fields 1, 3 and 4, 6 hold the (x, z)
// of its two ends, as every hidden-line pass keeps them.
template <class Table>
BinBox SegmentRowBox(const Table& rows, int i) {
  const int x1 = rows(1, i), z1 = rows(3, i), x2 = rows(4, i), z2 = rows(6, i);
  return {std::min(x1, x2), std::max(x1, x2), std::min(z1, z2), std::max(z1, z2)};
}

// A line's box widened by `margin` on every side: room for the rounding of its cut pieces.
inline BinBox Widened(BinBox b, int margin) {
  b.minX -= margin, b.maxX += margin, b.minZ -= margin, b.maxZ += margin;
  return b;
}

}  // namespace common
