#pragma once
// The system's tables: rank 1 to 3, each dimension with its own lower and upper bound,
// column-major as the system laid them out (the first index runs fastest). ReDim gives a new
// shape filled with zeros; ReDimPreserve keeps the contents where only the last dimension
// changes. Every access outside the current shape raises run-time error 9, also the access to
// a table that has no shape yet.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime_error.h"

// The element accesses run in every inner loop of the system: in an optimised build they are
// always inlined, whatever the compiler would decide from the size of the routine they are in.
#if defined(__OPTIMIZE__)
#define RALVIK_TABLE_ACCESS [[gnu::always_inline]]
#else
#define RALVIK_TABLE_ACCESS
#endif

namespace common {

template <class T>
class VbArray {
 public:
  VbArray() = default;

  void ReDim(int lo1, int hi1) { Shape({lo1}, {hi1}, 1); }
  void ReDim(int lo1, int hi1, int lo2, int hi2) { Shape({lo1, lo2}, {hi1, hi2}, 2); }
  void ReDim(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
    Shape({lo1, lo2, lo3}, {hi1, hi2, hi3}, 3);
  }

  // Only the upper bound of the last dimension may change, as the system allows; anything
  // else raises error 9 and leaves the table as it was.
  void ReDimPreserve(int lo1, int hi1) { Preserve({lo1}, {hi1}, 1); }
  void ReDimPreserve(int lo1, int hi1, int lo2, int hi2) { Preserve({lo1, lo2}, {hi1, hi2}, 2); }
  void ReDimPreserve(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
    Preserve({lo1, lo2, lo3}, {hi1, hi2, hi3}, 3);
  }

  RALVIK_TABLE_ACCESS T& operator()(int i) { return data_[Offset1(i)]; }
  RALVIK_TABLE_ACCESS const T& operator()(int i) const { return data_[Offset1(i)]; }
  RALVIK_TABLE_ACCESS T& operator()(int i, int j) { return data_[Offset2(i, j)]; }
  RALVIK_TABLE_ACCESS const T& operator()(int i, int j) const { return data_[Offset2(i, j)]; }
  RALVIK_TABLE_ACCESS T& operator()(int i, int j, int k) { return data_[Offset3(i, j, k)]; }
  RALVIK_TABLE_ACCESS const T& operator()(int i, int j, int k) const { return data_[Offset3(i, j, k)]; }

  // Elements (first .. last, j) of a rank-2 table, which lie side by side (the first index
  // runs fastest), checked once: for an inner loop that reads or writes a whole record. The
  // pointer holds until the next ReDim or Erase.
  T* Record(int first, int last, int j) { return data_.data() + RecordOffset(first, last, j); }
  const T* Record(int first, int last, int j) const {
    return data_.data() + RecordOffset(first, last, j);
  }
  // The same for elements (first .. last, j, k) of a rank-3 table.
  T* Record(int first, int last, int j, int k) { return data_.data() + RecordOffset(first, last, j, k); }
  const T* Record(int first, int last, int j, int k) const {
    return data_.data() + RecordOffset(first, last, j, k);
  }

  int Rank() const { return rank_; }
  // dim counts from 1, as in the system.
  int LBound(int dim = 1) const { return lo_[CheckDim(dim)]; }
  int UBound(int dim = 1) const { return hi_[CheckDim(dim)]; }
  bool Contains(int i, int j = 0, int k = 0) const;
  size_t Size() const { return data_.size(); }
  void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
  // Drops the shape: every access raises error 9 until the next ReDim.
  void Erase() {
    rank_ = 0;
    data_.clear();
  }

 private:
  static constexpr int kMaxRank = 3;

  void Shape(std::array<int, kMaxRank> lo, std::array<int, kMaxRank> hi, int rank) {
    size_t n = 1;
    for (int d = 0; d < rank; ++d) {
      if (hi[d] < lo[d]) throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
      n *= static_cast<size_t>(hi[d] - lo[d] + 1);
    }
    data_.assign(n, T{});
    rank_ = rank;
    lo_ = lo;
    hi_ = hi;
  }

  void Preserve(std::array<int, kMaxRank> lo, std::array<int, kMaxRank> hi, int rank) {
    if (rank_ == 0) return Shape(lo, hi, rank);
    if (rank != rank_ || lo[rank - 1] != lo_[rank - 1] || hi[rank - 1] < lo[rank - 1])
      throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
    for (int d = 0; d < rank - 1; ++d)
      if (lo[d] != lo_[d] || hi[d] != hi_[d])
        throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
    // Column-major: changing the last dimension keeps every earlier element in place.
    size_t plane = 1;
    for (int d = 0; d < rank - 1; ++d) plane *= static_cast<size_t>(hi[d] - lo[d] + 1);
    data_.resize(plane * static_cast<size_t>(hi[rank - 1] - lo[rank - 1] + 1), T{});
    hi_[rank - 1] = hi[rank - 1];
  }

  // The raise kept out of line, so that the checked accesses stay small enough to inline:
  // they run in every inner loop of the system.
  [[noreturn, gnu::cold, gnu::noinline]] static void OutOfRange() {
    throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
  }
  int CheckDim(int dim) const {
    if (dim < 1 || dim > rank_) OutOfRange();
    return dim - 1;
  }
  // One unsigned compare: below the lower bound wraps to beyond the span.
  RALVIK_TABLE_ACCESS size_t Index(int d, int i) const {
    const uint64_t at = static_cast<uint64_t>(int64_t{i} - lo_[d]);
    if (at > static_cast<uint64_t>(int64_t{hi_[d]} - lo_[d])) [[unlikely]]
      OutOfRange();
    return static_cast<size_t>(at);
  }
  RALVIK_TABLE_ACCESS size_t Extent(int d) const { return static_cast<size_t>(hi_[d] - lo_[d] + 1); }
  RALVIK_TABLE_ACCESS size_t Offset1(int i) const {
    if (rank_ != 1) [[unlikely]]
      OutOfRange();
    return Index(0, i);
  }
  RALVIK_TABLE_ACCESS size_t Offset2(int i, int j) const {
    if (rank_ != 2) [[unlikely]]
      OutOfRange();
    return Index(0, i) + Extent(0) * Index(1, j);
  }
  size_t RecordOffset(int first, int last, int j) const {
    if (rank_ != 2 || last < first) [[unlikely]]
      OutOfRange();
    Index(0, last);
    return Index(0, first) + Extent(0) * Index(1, j);
  }
  size_t RecordOffset(int first, int last, int j, int k) const {
    if (rank_ != 3 || last < first) [[unlikely]]
      OutOfRange();
    Index(0, last);
    return Index(0, first) + Extent(0) * (Index(1, j) + Extent(1) * Index(2, k));
  }
  RALVIK_TABLE_ACCESS size_t Offset3(int i, int j, int k) const {
    if (rank_ != 3) [[unlikely]]
      OutOfRange();
    return Index(0, i) + Extent(0) * (Index(1, j) + Extent(1) * Index(2, k));
  }

  int rank_ = 0;
  std::array<int, kMaxRank> lo_{};
  std::array<int, kMaxRank> hi_{};
  std::vector<T> data_;
};

template <class T>
bool VbArray<T>::Contains(int i, int j, int k) const {
  const int idx[kMaxRank] = {i, j, k};
  if (rank_ == 0) return false;
  for (int d = 0; d < rank_; ++d)
    if (idx[d] < lo_[d] || idx[d] > hi_[d]) return false;
  return true;
}

}  // namespace common
