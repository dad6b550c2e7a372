#include "common/canvas/box_bins.h"

namespace common {

void BoxBins::Build() {
  flat_.clear();
  start_.clear();
  late_.clear();
  if (ids_.empty()) return;
  all_ = boxes_[0];
  for (const BinBox& b : boxes_) Extend(all_, b);
  reach_ = all_;
  const int side = std::max(1, static_cast<int>(std::sqrt(double(ids_.size()))));
  nx_ = nz_ = side;
  cellW_ = std::max<int64_t>(1, (int64_t{all_.maxX} - all_.minX) / nx_ + 1);
  cellH_ = std::max<int64_t>(1, (int64_t{all_.maxZ} - all_.minZ) / nz_ + 1);
  // Counted first, then laid out: one array for all the cells, each group in adding order.
  auto forEachCell = [&](size_t i, auto&& visit) {
    const BinBox& b = boxes_[i];
    const int cx0 = CellX(b.minX), cz0 = CellZ(b.minZ);
    for (int cz = cz0; cz <= CellZ(b.maxZ); ++cz)
      for (int cx = cx0; cx <= CellX(b.maxX); ++cx)
        visit((size_t(cz) * nx_ + cx) * kGroups + GroupOf(cx, cz, cx0, cz0));
  };
  start_.assign(size_t(nx_) * nz_ * kGroups + 1, 0);
  for (size_t i = 0; i < ids_.size(); ++i) forEachCell(i, [&](size_t slot) { ++start_[slot + 1]; });
  for (size_t slot = 1; slot < start_.size(); ++slot) start_[slot] += start_[slot - 1];
  flat_.resize(size_t(start_.back()));
  std::vector<int> next(start_.begin(), start_.end() - 1);
  for (size_t i = 0; i < ids_.size(); ++i)
    forEachCell(i, [&](size_t slot) {
      flat_[size_t(next[slot]++)] = {ids_[i], keys_[i], boxes_[i]};
    });
}

void BoxBins::Insert(int id, const BinBox& box, int key) {
  if (start_.empty()) {
    Add(id, box, key);
    Build();
    return;
  }
  const int i = static_cast<int>(ids_.size());
  Add(id, box, key);
  Extend(reach_, box);
  Place(i);
}

void BoxBins::Place(int i) {
  if (late_.empty()) late_.resize(size_t(nx_) * nz_);
  const BinBox& b = boxes_[size_t(i)];
  const Entry e{ids_[size_t(i)], keys_[size_t(i)], b};
  const int cx0 = CellX(b.minX), cz0 = CellZ(b.minZ);
  for (int cz = cz0; cz <= CellZ(b.maxZ); ++cz)
    for (int cx = cx0; cx <= CellX(b.maxX); ++cx)
      late_[size_t(cz) * nx_ + cx].groups[GroupOf(cx, cz, cx0, cz0)].push_back(e);
}

void BoxBins::Sort(std::vector<int>& ids) {
  // Ids are a pass's face numbers: a few thousand at most, so a bit each costs little.
  constexpr size_t kLong = 32;
  if (ids.size() < kLong || minId_ < 0 || maxId_ > (1 << 20)) {
    std::sort(ids.begin(), ids.end());
    return;
  }
  marks_.assign(size_t(maxId_) / 64 + 1, 0);
  for (int id : ids) marks_[size_t(id) / 64] |= uint64_t{1} << (id % 64);
  ids.clear();
  for (size_t w = 0; w < marks_.size(); ++w)
    for (uint64_t bits = marks_[w]; bits != 0; bits &= bits - 1)
      ids.push_back(static_cast<int>(w * 64 + size_t(__builtin_ctzll(bits))));
}

void BoxBins::Gather(const BinBox& q, PassOver skip, std::vector<int>& out) const {
  out.clear();
  if (ids_.empty() || !reach_.Meets(q)) return;
  // Cells clamp to the grid, so the edge cells answer for everything beyond it.
  const int x0 = CellX(q.minX), x1 = CellX(q.maxX);
  const int z0 = CellZ(q.minZ), z1 = CellZ(q.maxZ);
  auto scan = [&](const Entry* e, const Entry* end) {
    for (; e != end; ++e) {
      if (e->key > skip.keyAbove && e->key <= skip.keyUpTo) continue;
      if (e->box.Meets(q)) out.push_back(e->id);
    }
  };
  auto scanGroup = [&](size_t cell, Group g) {
    const size_t slot = cell * kGroups + g;
    scan(flat_.data() + start_[slot], flat_.data() + start_[slot + 1]);
    if (!late_.empty()) {
      const std::vector<Entry>& more = late_[cell].groups[g];
      scan(more.data(), more.data() + more.size());
    }
  };
  for (int cz = z0; cz <= z1; ++cz)
    for (int cx = x0; cx <= x1; ++cx) {
      const size_t cell = size_t(cz) * nx_ + cx;
      scanGroup(cell, kHere);
      if (cz == z0) scanGroup(cell, kBelow);
      if (cx == x0) scanGroup(cell, kLeft);
      if (cx == x0 && cz == z0) scanGroup(cell, kBoth);
    }
}

}  // namespace common
