#include "common/canvas/box_bins.h"

#include <utility>

namespace common {

void BoxBins::Build() {
  stripsX_.clear();
  stripsZ_.clear();
  slots_.clear();
  words_ = 0;
  if (ids_.empty()) return;
  all_ = boxes_[0];
  for (const BinBox& b : boxes_) Extend(all_, b);
  reach_ = all_;
  Layout(size_t(int64_t{maxId_} - minId_) / 64 + 1);
}

void BoxBins::Layout(size_t words) {
  sparse_ = words > kMostWords;
  if (sparse_) {
    words_ = 1;
    stripsX_.clear();
    stripsZ_.clear();
    slots_.clear();
    return;
  }
  // Strips about half as wide as a face's share of the picture (finer ones cost more to or
  // than they save), fewer where their bits would pass kMostWords.
  int side = std::max(1, static_cast<int>(2 * std::sqrt(double(ids_.size()))));
  side = static_cast<int>(
      std::min<size_t>(size_t(side), std::max<size_t>(1, kMostWords / 2 / words)));
  nx_ = nz_ = side;
  stripW_ = std::max<int64_t>(1, (int64_t{all_.maxX} - all_.minX) / nx_ + 1);
  stripH_ = std::max<int64_t>(1, (int64_t{all_.maxZ} - all_.minZ) / nz_ + 1);
  words_ = words;
  stripsX_.assign(size_t(nx_) * words_, 0);
  stripsZ_.assign(size_t(nz_) * words_, 0);
  slots_.assign(words_ * 64, Slot{});
  found_.assign(words_, 0);
  acrossZ_.assign(words_, 0);
  hits_.assign(words_ * 64, 0);
  std::vector<int> keys = keys_;
  std::sort(keys.begin(), keys.end());
  levelKeys_.clear();
  for (int l = 1; l <= kLevels; ++l) {
    const int key = keys[(keys.size() - 1) * size_t(l) / kLevels];
    if (levelKeys_.empty() || key > levelKeys_.back()) levelKeys_.push_back(key);
  }
  levels_.assign(levelKeys_.size() * words_, 0);
  for (size_t i = 0; i < ids_.size(); ++i) Place(ids_[i], boxes_[i], keys_[i]);
}

void BoxBins::Place(int id, const BinBox& box, int key) {
  const size_t slot = size_t(int64_t{id} - minId_);
  Slot& s = slots_[slot];
  if (s.used) {
    Extend(s.box, box);
    s.key = std::min(s.key, key);
  } else {
    s = {box, key, true};
  }
  SetLevels(slot, key);
  const uint64_t bit = uint64_t{1} << (slot % 64);
  for (int cx = StripX(box.minX); cx <= StripX(box.maxX); ++cx)
    stripsX_[size_t(cx) * words_ + slot / 64] |= bit;
  for (int cz = StripZ(box.minZ); cz <= StripZ(box.maxZ); ++cz)
    stripsZ_[size_t(cz) * words_ + slot / 64] |= bit;
}

void BoxBins::Insert(int id, const BinBox& box, int key) {
  if (words_ == 0) {
    Add(id, box, key);
    Build();
    return;
  }
  const int oldMin = minId_;
  Add(id, box, key);
  Extend(reach_, box);
  if (sparse_) return;
  // An id beyond the bits' room lays the strips out again, with room to spare for more.
  if (minId_ != oldMin || size_t(int64_t{maxId_} - minId_) / 64 >= words_) {
    Layout(std::max(size_t(int64_t{maxId_} - minId_) / 64 + 1, 2 * words_));
    return;
  }
  Place(id, box, key);
}

void BoxBins::AllMeeting(const BinBox& q, PassOver skip, std::vector<int>& out) const {
  for (size_t i = 0; i < ids_.size(); ++i)
    if (boxes_[i].Meets(q) && !(keys_[i] > skip.keyAbove && keys_[i] <= skip.keyUpTo))
      out.push_back(ids_[i]);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void BoxBins::SetLevels(size_t slot, int key) {
  const uint64_t bit = uint64_t{1} << (slot % 64);
  for (size_t l = size_t(std::lower_bound(levelKeys_.begin(), levelKeys_.end(), key) -
                         levelKeys_.begin());
       l < levelKeys_.size(); ++l)
    levels_[l * words_ + slot / 64] |= bit;
}

size_t BoxBins::LevelFrom(int key) const {
  // Found with no branch on the keys: a line's far end is a toss-up against them.
  const int* level = levelKeys_.data();
  for (size_t n = levelKeys_.size(); n > 1;) {
    const size_t half = n / 2;
    level = level[half] < key ? level + half : level;
    n -= half;
  }
  return size_t(level - levelKeys_.data()) + size_t(*level < key);
}

bool BoxBins::Gather(const BinBox& q, PassOver skip) {
  if (words_ == 0 || !reach_.Meets(q)) return false;
  // Strips clamp to the frame, so the edge strips answer for everything beyond it.
  const int x0 = StripX(q.minX), x1 = StripX(q.maxX);
  const int z0 = StripZ(q.minZ), z1 = StripZ(q.maxZ);
  const size_t words = words_;
  uint64_t* __restrict const found = found_.data();
  uint64_t* __restrict const acrossZ = acrossZ_.data();
  // A strip's bits lie together, and the strips of an axis one after another.
  const uint64_t* strip = stripsX_.data() + size_t(x0) * words;
  for (size_t w = 0; w < words; ++w) found[w] = strip[w];
  for (int cx = x0 + 1; cx <= x1; ++cx) {
    strip += words;
    for (size_t w = 0; w < words; ++w) found[w] |= strip[w];
  }
  strip = stripsZ_.data() + size_t(z0) * words;
  for (size_t w = 0; w < words; ++w) acrossZ[w] = strip[w];
  for (int cz = z0 + 1; cz <= z1; ++cz) {
    strip += words;
    for (size_t w = 0; w < words; ++w) acrossZ[w] |= strip[w];
  }
  for (size_t w = 0; w < words; ++w) found[w] &= acrossZ[w];
  // The faces passed over, to within a level: those whose key lies beyond the line's far end
  // by a level, and not beyond the window's end by one. What a level leaves in is left to
  // the test of each face.
  if (skip.keyAbove == INT_MAX || levelKeys_.empty() || skip.keyAbove > levelKeys_.back())
    return true;
  const uint64_t* __restrict near = levels_.data() + LevelFrom(skip.keyAbove) * words;
  if (skip.keyUpTo == INT_MAX) {
    for (size_t w = 0; w < words; ++w) found[w] &= near[w];
    return true;
  }
  // Beyond the window: every face above the last level that the window's end reaches.
  const size_t reached = skip.keyUpTo < levelKeys_.back() ? LevelFrom(skip.keyUpTo + 1)
                                                          : levelKeys_.size();
  if (reached == 0) return true;
  const uint64_t* __restrict below = levels_.data() + (reached - 1) * words;
  for (size_t w = 0; w < words; ++w) found[w] &= near[w] | ~below[w];
  return true;
}

void PointBins::Build() {
  // The cells in the order their first points came, each point counted into its cell; then
  // the points laid out cell by cell, each cell's in the order added (ids ascending unless
  // they were added out of order, and then sorted).
  size_t size = 16;
  while (size < 2 * points_.size()) size *= 2;
  table_.assign(size, 0);
  cells_.clear();
  std::vector<int> cellOf(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) {
    size_t slot = Slot(points_[i].cell);
    while (table_[slot] != 0 && cells_[size_t(table_[slot] - 1)].key != points_[i].cell)
      slot = (slot + 1) & (size - 1);
    if (table_[slot] == 0) {
      cells_.push_back({points_[i].cell, 0, 0});
      table_[slot] = static_cast<int>(cells_.size());
    }
    cellOf[i] = table_[slot] - 1;
    ++cells_[size_t(cellOf[i])].to;
  }
  int from = 0;
  for (Cell& c : cells_) {
    c.from = from;
    from += c.to;
    c.to = c.from;
  }
  std::vector<Point> laid(points_.size());
  for (size_t i = 0; i < points_.size(); ++i)
    laid[size_t(cells_[size_t(cellOf[i])].to++)] = points_[i];
  points_ = std::move(laid);
  const auto byId = [](const Point& a, const Point& b) { return a.id < b.id; };
  for (const Cell& c : cells_) {
    const auto first = points_.begin() + c.from, last = points_.begin() + c.to;
    if (!std::is_sorted(first, last, byId)) std::stable_sort(first, last, byId);
  }
}

const PointBins::Cell* PointBins::Find(int64_t key) const {
  for (size_t slot = Slot(key);; slot = (slot + 1) & (table_.size() - 1)) {
    const int c = table_[slot];
    if (c == 0) return nullptr;
    if (cells_[size_t(c - 1)].key == key) return &cells_[size_t(c - 1)];
  }
}

void PointBins::Query(const BinBox& q, std::vector<int>& out) const {
  out.clear();
  if (table_.empty() || q.minX > q.maxX || q.minZ > q.maxZ) return;
  int cells = 0;
  for (int cx = q.minX >> kCellBits; cx <= q.maxX >> kCellBits; ++cx)
    for (int cz = q.minZ >> kCellBits; cz <= q.maxZ >> kCellBits; ++cz) {
      const Cell* cell = Find(CellKey(cx, cz));
      if (!cell) continue;
      ++cells;
      for (int i = cell->from; i < cell->to; ++i) {
        const Point& p = points_[size_t(i)];
        if (p.x >= q.minX && p.x <= q.maxX && p.y >= q.minZ && p.y <= q.maxZ) out.push_back(p.id);
      }
    }
  // One cell answers its ids in order already; several are merged.
  if (cells > 1) std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace common
