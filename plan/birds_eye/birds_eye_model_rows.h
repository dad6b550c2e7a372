#pragma once
// The rows the bird's-eye model hands over, kept in the order of their values as the build lays
// them down. The hidden-line pass meets the rows in table order and cuts, rounds and drops short
// pieces as it meets them, so the order counts in the picture, and the walk lays the rows down
// in the order the floor was drawn: the tables get them in the order of their values instead
// (each row led by the stage that laid it), and a floor with more rows than the tables hold
// keeps those of the least values, the same rows however it was drawn.
//
// A row is kept as one key whose order is the order of its values (each 16-bit value made
// unsigned by its bias, four to a word), so that putting the rows in order compares words. Past
// the tables' size the rows kept are a heap whose top is the greatest of them: a row not below
// it is turned away at once (a later stage's row always is, once an earlier stage filled the
// tables), another takes its place. Only the rows kept are put in order.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/plan_geometry/rows_in_order.h"

namespace plan::birds_eye {

// `n` 16-bit values, the first the stage, as a key of words that compare as the values do.
template <size_t n>
struct RowKey {
  static constexpr size_t kWords = (n + 3) / 4;
  std::array<uint64_t, kWords> words{};

  static RowKey Of(const std::array<int16_t, n>& values) {
    RowKey k;
    for (size_t w = 0; w < kWords; ++w) {
      // The last word's fields from its top, as in the others.
      const size_t fields = std::min<size_t>(4, n - 4 * w);
      k.words[w] = common::KeyOfFields<uint64_t>(values.data() + 4 * w, fields) << (16 * (4 - fields));
    }
    return k;
  }
  int16_t Value(size_t i) const {
    return common::FieldOfSortingBits(uint16_t(words[i / 4] >> (16 * (3 - i % 4))));
  }
  bool operator<(const RowKey& o) const { return words < o.words; }
};

// The least `limit` rows offered, by their keys.
template <class Key>
class LeastRows {
 public:
  // Empty, to keep at most `limit` rows; the room of an earlier build is kept.
  void Start(size_t limit) {
    rows_.clear();
    limit_ = limit;
    heap_ = false;
  }
  void Offer(const Key& row) {
    if (rows_.size() < limit_) {
      rows_.push_back(row);
      return;
    }
    if (limit_ == 0) return;
    if (!heap_) {
      std::make_heap(rows_.begin(), rows_.end());
      heap_ = true;
    }
    if (!(row < rows_.front())) return;
    std::pop_heap(rows_.begin(), rows_.end());
    rows_.back() = row;
    std::push_heap(rows_.begin(), rows_.end());
  }
  // The rows kept, in the order of their keys.
  const std::vector<Key>& InOrder() {
    if (heap_) std::sort_heap(rows_.begin(), rows_.end());
    else std::sort(rows_.begin(), rows_.end());
    heap_ = false;
    return rows_;
  }

 private:
  std::vector<Key> rows_;
  size_t limit_ = 0;
  bool heap_ = false;
};

// An edge: stage, x1, h1, y1, x2, h2, y2, attribute. A face: stage, then x, h, y of each of
// its four vertices.
using EdgeKey = RowKey<8>;
using FaceKey = RowKey<13>;

// The rows of a build, kept by the bird's-eye's work tables from one build to the next.
struct ModelRows {
  LeastRows<EdgeKey> edges;
  LeastRows<FaceKey> faces;
};

}  // namespace plan::birds_eye
