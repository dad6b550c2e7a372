// The joint allowance of a roof beam: 20 cm for every end that continues another beam in a
// straight line and does not also butt into a beam's side; the raise to stock; the cutting of
// joists from stock and the packing of roof braces.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "common/vb/vb_numeric.h"
#include "frame/takeoff/roof_framing_takeoff.h"

namespace frame {

namespace {

constexpr int kTolerance = 20;
constexpr int64_t kParallel = 9000;
constexpr int kLeastQuarter = 7;
constexpr int kShortPiece = 9;
constexpr int kOffcutClasses = 10;

bool Near(int a, int b) { return std::abs(a - b) <= kTolerance; }

// How far from a partner's box an end of a beam can lie and still meet it, when neither beam
// meets partners anywhere. An end that meets a partner at an angle lies within the tolerance of
// the partner's ends or of the partner itself. Two parallel beams join only when the lines they
// lie on are at most 20 * sqrt(2) apart and an end of each lies within 20 of the other's along
// the axis of comparison, which for these beams is the longer side (at least 1 / sqrt(2) of a
// unit along the beam): the two ends are then at most 40 + 40 * sqrt(2), about 97, apart on
// either axis.
constexpr int kReach = 100;

}  // namespace

StockSet WorkingStock(int16_t first, int16_t second, float divisor) {
  StockSet s;
  s.a = common::CInt(static_cast<float>(first) / divisor);
  s.b = common::CInt(static_cast<float>(second) / divisor);
  s.c = common::CInt(static_cast<float>(s.a) / 2.0f);
  s.d = common::CInt(static_cast<float>(s.a) / 4.0f);
  return s;
}

int16_t RaiseToStock(int16_t L, const StockSet& s) {
  if (s.b < L && L <= s.a) return s.a;
  if (s.c < L && L <= s.b) return s.b;
  if (s.d < L && L <= s.c) return s.c;
  if (5 < L && L <= s.d) return s.d;
  return L;
}

void JoistCutter::CutFromStock(int16_t length) {
  int L = length;
  if (s.a <= 0) return;  // never set: nothing can be cut (the run gives every set a stock)
  const auto offcut = [&](int o) {
    if (o > 0 && o <= kOffcutClasses && !Pooling) Offcuts[static_cast<size_t>(o)] = common::ToInt16(Offcuts[static_cast<size_t>(o)] + 1);
  };
  const auto add = [&](int i) { Pieces[static_cast<size_t>(i)] = common::ToInt16(Pieces[static_cast<size_t>(i)] + 1); };
  while (L > 0) {
    while (L > s.a) {
      add(3);
      L -= s.a;
    }
    if (s.b < L && L <= s.a) {
      add(3);
      offcut(s.a - L);
      L -= s.a;
    } else if (s.c < L && L <= s.b) {
      add(2);
      offcut(s.b - L);
      L -= s.b;
    } else if (s.d < L && L <= s.c) {
      add(1);
      offcut(s.c - L);
      L -= s.c;
    }
    if (kLeastQuarter < L && L <= s.d) {
      add(0);
      L -= s.d;
    }
    if (0 < L && L < kShortPiece) {
      Offcuts[static_cast<size_t>(L)] = common::ToInt16(Offcuts[static_cast<size_t>(L)] - 1);
      L = 0;
      if (Pooling) add(0);
    }
  }
}

void JoistCutter::PoolShortPieces() {
  int S = 0;
  for (int i = 1; i <= 9; ++i)
    if (Offcuts[static_cast<size_t>(i)] < 0) S = S + i * Offcuts[static_cast<size_t>(i)] + 2;
  Pooling = true;
  CutFromStock(common::ToInt16(std::abs(S)));
  int16_t& q = Pieces[0];
  int16_t& h = Pieces[1];
  int16_t& second = Pieces[2];
  int16_t& first = Pieces[3];
  while (q >= 4) {
    q -= 4;
    ++first;
  }
  while (h >= 2) {
    h -= 2;
    ++first;
  }
  if (h == 1) {
    h = 0;
    ++second;
    if (q > 0) --q;
  }
  if (q >= 3) {
    q -= 3;
    ++second;
  }
  if (q > 1) {
    q = 0;
    ++second;
  }
}

void PackBraces(int n, int16_t& fourBracePieces, int16_t& threeBracePieces) {
  for (;;) {
    if (n % 3 == 0) {
      threeBracePieces = common::ToInt16(threeBracePieces + n / 3 * 10);
      return;
    }
    if (n > 3) {
      fourBracePieces = common::ToInt16(fourBracePieces + 10);
      n -= 4;
      continue;
    }
    if (n > 0) threeBracePieces = common::ToInt16(threeBracePieces + 10);
    return;
  }
}

BeamJoint BeamPairTest(const BeamLine& A, const BeamLine& B) {
  if ((Near(A.x1, B.x1) && Near(A.y1, B.y1) && Near(A.x2, B.x2) && Near(A.y2, B.y2)) ||
      (Near(A.x2, B.x1) && Near(A.y2, B.y1) && Near(A.x1, B.x2) && Near(A.y1, B.y2)))
    return {};
  const int64_t dyA = int64_t{A.y2} - A.y1, dxA = int64_t{A.x2} - A.x1;
  const int64_t dyB = int64_t{B.y2} - B.y1, dxB = int64_t{B.x2} - B.x1;
  const int64_t cA = dyA * A.x1 - dxA * A.y1;
  const int64_t cB = dyB * B.x1 - dxB * B.y1;
  const int64_t det = dxA * dyB - dyA * dxB;
  const int64_t Px = dxA * cB - dxB * cA;
  const int64_t Py = dyA * cB - dyB * cA;
  if (std::llabs(det) > kParallel) {
    const auto onEndOfB = [&](int x, int y) {
      return (Near(x, B.x1) && Near(y, B.y1)) || (Near(x, B.x2) && Near(y, B.y2));
    };
    if (onEndOfB(A.x1, A.y1)) return {1, 2};
    if (onEndOfB(A.x2, A.y2)) return {2, 2};
    const double px = static_cast<double>(Px) / static_cast<double>(det);
    const double py = static_cast<double>(Py) / static_cast<double>(det);
    const bool alongY = Near(B.x1, B.x2);
    const double v = alongY ? py : px;
    const double lo = alongY ? std::min(B.y1, B.y2) : std::min(B.x1, B.x2);
    const double hi = alongY ? std::max(B.y1, B.y2) : std::max(B.x1, B.x2);
    if (v < lo || v > hi) return {};
    const auto near = [](double a, int b) { return std::fabs(a - b) <= kTolerance; };
    if (near(px, A.x1) && near(py, A.y1)) return {1, 3};
    if (near(px, A.x2) && near(py, A.y2)) return {2, 3};
    return {};
  }
  if (!(std::llabs(Px) <= kTolerance && std::llabs(Py) <= kTolerance)) return {};
  const bool alongY = Near(A.x1, A.x2);
  const int a1 = alongY ? A.y1 : A.x1, a2 = alongY ? A.y2 : A.x2;
  const int b1 = alongY ? B.y1 : B.x1, b2 = alongY ? B.y2 : B.x2;
  const int lowEnd = a1 < a2 ? 1 : 2;
  const int aLow = std::min(a1, a2), aHigh = std::max(a1, a2);
  const int bLow = std::min(b1, b2), bHigh = std::max(b1, b2);
  if (std::abs(aHigh - bLow) <= kTolerance) return {lowEnd == 1 ? 2 : 1, 1};
  if (std::abs(aLow - bHigh) <= kTolerance) return {lowEnd, 1};
  return {};
}

BeamJoints::Shape BeamJoints::ShapeOf(const BeamLine& b) {
  const int64_t dx = int64_t{b.x2} - b.x1, dy = int64_t{b.y2} - b.y1;
  const int64_t ax = std::llabs(dx), ay = std::llabs(dy);
  Shape s;
  // A beam of no length lies on every line through its point; a stub along x is compared along
  // y, which says nothing of x, and a beam crossing it meets it anywhere along x: both meet
  // partners anywhere, and are met by them.
  s.anywhere = dy == 0 && ax <= kTolerance;
  // Two beams that are not quite parallel still count as parallel, and then "lie on one line"
  // when their lines cross near the origin: then |c * det| <= 20 * (|dx| + |dy|) for each, so
  // each line passes within 20 * (|dx| + |dy|) / |d| (at most 29) of the origin.
  const int64_t c = dy * b.x1 - dx * b.y1;
  s.nearOrigin = std::llabs(c) <= kTolerance * (ax + ay);
  s.crosswise = ax <= kTolerance ? ay < ax : ax < ay;
  if (dx != 0 || dy != 0) {
    const int64_t g = std::gcd(ax, ay);
    int64_t ux = dx / g, uy = dy / g;
    if (ux < 0 || (ux == 0 && uy < 0)) ux = -ux, uy = -uy;
    s.direction = (static_cast<uint64_t>(ux + 65536) << 32) | static_cast<uint64_t>(uy + 65536);
  }
  return s;
}

void BeamJoints::Build(std::vector<std::pair<int, BeamLine>> beams) {
  beams_ = std::move(beams);
  shapes_.clear();
  indexOf_.clear();
  anywhere_.clear();
  nearOrigin_.clear();
  parallel_.clear();
  bins_.Clear();
  for (size_t i = 0; i < beams_.size(); ++i) {
    const auto& [member, b] = beams_[i];
    if (member >= static_cast<int>(indexOf_.size())) indexOf_.resize(static_cast<size_t>(member) + 1, -1);
    indexOf_[static_cast<size_t>(member)] = static_cast<int>(i);
    const Shape s = ShapeOf(b);
    shapes_.push_back(s);
    if (s.anywhere) anywhere_.push_back(member);
    else
      bins_.Add(member, common::Widened({std::min(b.x1, b.x2), std::max(b.x1, b.x2), std::min(b.y1, b.y2),
                                         std::max(b.y1, b.y2)},
                                        kReach));
    if (s.nearOrigin) nearOrigin_.push_back(member);
    if (!s.anywhere) parallel_.emplace_back(s.direction, member);
  }
  std::sort(parallel_.begin(), parallel_.end());
  bins_.Build();
  seen_.assign(beams_.size(), 0);
  stamp_ = 0;
}

void BeamJoints::Test(const BeamLine& a, int member, size_t j, BeamEndFlags& flags) const {
  if (beams_[j].first == member) return;
  const BeamJoint found = BeamPairTest(a, beams_[j].second);
  if (found.end != 0) flags[static_cast<size_t>(found.end)][static_cast<size_t>(found.code)] = true;
}

BeamEndFlags BeamJoints::Find(int member) {
  BeamEndFlags flags{};
  const size_t i = static_cast<size_t>(indexOf_.at(static_cast<size_t>(member)));
  const BeamLine& a = beams_[i].second;
  const Shape& s = shapes_[i];
  if (s.anywhere) {
    for (size_t j = 0; j < beams_.size(); ++j) Test(a, member, j, flags);
    return flags;
  }
  // Each partner once: what it reports does not depend on the order the partners come in.
  ++stamp_;
  const auto test = [&](int partner) {
    const auto j = static_cast<size_t>(indexOf_[static_cast<size_t>(partner)]);
    if (seen_[j] == stamp_) return;
    seen_[j] = stamp_;
    Test(a, member, j, flags);
  };
  for (const auto& [x, y] : {std::pair<int, int>{a.x1, a.y1}, std::pair<int, int>{a.x2, a.y2}}) {
    bins_.Query({x, x, y, y}, found_);
    for (int partner : found_) test(partner);
  }
  for (int partner : anywhere_) test(partner);
  if (s.nearOrigin)
    for (int partner : nearOrigin_) test(partner);
  if (s.crosswise) {
    const auto same = std::equal_range(parallel_.begin(), parallel_.end(), std::pair<uint64_t, int>{s.direction, 0},
                                       [](const auto& p, const auto& q) { return p.first < q.first; });
    for (auto it = same.first; it != same.second; ++it) test(it->second);
  }
  return flags;
}

}  // namespace frame
