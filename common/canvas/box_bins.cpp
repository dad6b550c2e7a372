#include "common/canvas/box_bins.h"

namespace common {

void BoxBins::Build() {
  cells_.clear();
  if (ids_.empty()) return;
  all_ = boxes_[0];
  for (const BinBox& b : boxes_) Extend(all_, b);
  reach_ = all_;
  const int side = std::max(1, static_cast<int>(std::sqrt(double(ids_.size()))));
  nx_ = nz_ = side;
  cellW_ = std::max<int64_t>(1, (int64_t{all_.maxX} - all_.minX) / nx_ + 1);
  cellH_ = std::max<int64_t>(1, (int64_t{all_.maxZ} - all_.minZ) / nz_ + 1);
  cells_.assign(size_t(nx_) * nz_, {});
  for (size_t i = 0; i < ids_.size(); ++i) Place(static_cast<int>(i));
}

void BoxBins::Insert(int id, const BinBox& box, int key) {
  if (cells_.empty()) {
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
  const BinBox& b = boxes_[size_t(i)];
  const Entry e{ids_[size_t(i)], keys_[size_t(i)], b};
  const int cx0 = CellX(b.minX), cz0 = CellZ(b.minZ);
  for (int cz = cz0; cz <= CellZ(b.maxZ); ++cz)
    for (int cx = cx0; cx <= CellX(b.maxX); ++cx) {
      Cell& cell = cells_[size_t(cz) * nx_ + cx];
      (cx == cx0 ? (cz == cz0 ? cell.here : cell.below) : (cz == cz0 ? cell.left : cell.both))
          .push_back(e);
    }
}

void BoxBins::Gather(const BinBox& q, PassOver skip, std::vector<int>& out) const {
  out.clear();
  if (ids_.empty() || !reach_.Meets(q)) return;
  // Cells clamp to the grid, so the edge cells answer for everything beyond it.
  const int x0 = CellX(q.minX), x1 = CellX(q.maxX);
  const int z0 = CellZ(q.minZ), z1 = CellZ(q.maxZ);
  auto scan = [&](const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
      if (e.key > skip.keyAbove && e.key <= skip.keyUpTo) continue;
      if (e.box.Meets(q)) out.push_back(e.id);
    }
  };
  for (int cz = z0; cz <= z1; ++cz)
    for (int cx = x0; cx <= x1; ++cx) {
      const Cell& cell = cells_[size_t(cz) * nx_ + cx];
      scan(cell.here);
      if (cz == z0) scan(cell.below);
      if (cx == x0) scan(cell.left);
      if (cx == x0 && cz == z0) scan(cell.both);
    }
}

}  // namespace common
