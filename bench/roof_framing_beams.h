#pragma once
// Roof-framing plans of a few thousand members for the take-off, as the bytes of a ".K4"
// (18 members of 7 integers a record, record 1 holding the last record of every floor):
//   - GridBeams: sized beams in rows of 60 along x, each continuing the one before it;
//   - MixedBeams: what a large roof-framing plan holds and more: beams along the grid that
//     continue one another, butt into one another's sides and meet at corners, hips, ends a few
//     tenths beside the tolerance either way, duplicates drawn over beams either way round,
//     steep beams a little off the vertical, stubs of a few tenths and beams of no length,
//     beams on lines through the origin, short beams at any angle, long beams crossing
//     everything, unsized beams and the members of the other kinds.
// Used by the take-off benchmarks and by the tests that hold the take-off's result to what it
// was before the joint allowance was indexed.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace roof_beams {

using Member = std::array<int16_t, 7>;  // x1, y1, x2, y2, kind, section, field 7

// The ".K4" of members given floor by floor (floor 1 first, at most five).
inline std::string K4Bytes(const std::vector<std::vector<Member>>& floors) {
  std::vector<int> ends;
  int last = 1;
  for (const auto& members : floors) {
    last += std::max<int>(1, static_cast<int>((members.size() + 17) / 18));
    ends.push_back(last);
  }
  std::string out(static_cast<size_t>(256 * last), '\0');
  const auto put = [&](size_t at, int v) {
    out[at] = static_cast<char>(static_cast<uint16_t>(v) & 0xff);
    out[at + 1] = static_cast<char>(static_cast<uint16_t>(v) >> 8);
  };
  int first = 2;
  for (size_t f = 0; f < floors.size(); ++f) {
    put(2 * f, ends[f]);
    for (size_t i = 0; i < floors[f].size(); ++i)
      for (size_t k = 0; k < 7; ++k)
        put(256 * (static_cast<size_t>(first) - 1 + i / 18) + 2 * (7 * (i % 18) + k), floors[f][i][k]);
    first = ends[f] + 1;
  }
  return out;
}

// n sized beams of one module (480 tenths) in rows of 60, each row a straight run.
inline std::vector<Member> GridBeams(int n) {
  std::vector<Member> m;
  for (int i = 0; i < n; ++i) {
    const int x = (i % 60) * 480, y = (i / 60) * 480;
    m.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + 480),
                 static_cast<int16_t>(y), 1, static_cast<int16_t>(1 + i % 10), 0});
  }
  return m;
}

// A small generator of its own, so that the plan is the same on every machine.
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // lo..hi inclusive.
  int In(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

 private:
  uint32_t s_;
};

// n members of the mixture described above, on a field of about 48 x 48 modules.
inline std::vector<Member> MixedBeams(int n, uint32_t seed) {
  constexpr int G = 480;
  Dice d(seed);
  std::vector<Member> m;
  const auto c16 = [](int v) { return static_cast<int16_t>(v < -32000 ? -32000 : v > 32000 ? 32000 : v); };
  // A few tenths off now and then, sometimes just inside the tolerance of 20, sometimes just
  // outside it.
  const auto jitter = [&] {
    const int r = d.In(0, 9);
    if (r < 6) return 0;
    if (r < 8) return d.In(-20, 20);
    return d.In(0, 1) ? d.In(19, 24) : -d.In(19, 24);
  };
  const auto section = [&]() -> int16_t {
    const int r = d.In(0, 19);
    if (r < 2) return 0;                                   // no depth given
    if (r < 17) return static_cast<int16_t>(d.In(1, 10));  // a depth from the table
    return static_cast<int16_t>(105 + 15 * d.In(0, 6));    // a depth in mm
  };
  const auto add = [&](int x1, int y1, int x2, int y2, int kind, int16_t sec) {
    if (d.In(0, 1)) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    m.push_back({c16(x1), c16(y1), c16(x2), c16(y2), static_cast<int16_t>(kind), sec, 0});
  };
  const auto beam = [&](int x1, int y1, int x2, int y2) {
    const int16_t sec = section();
    add(x1, y1, x2, y2, 1, sec);
  };
  const auto gridPoint = [&] {
    const int x = G / 2 * d.In(-4, 92);
    const int y = G / 2 * d.In(-4, 92);
    return std::array<int, 2>{x, y};
  };
  // Every throw of the dice is a statement of its own: the order in which a call's arguments
  // are evaluated is the compiler's, the plan must not be.
  const auto J = [&](int v) { return v + jitter(); };
  while (static_cast<int>(m.size()) < n) {
    const int r = d.In(0, 99);
    Member prev{};
    if (!m.empty()) prev = m[static_cast<size_t>(d.In(0, static_cast<int>(m.size()) - 1))];
    if (r < 40 || m.empty()) {
      // Along the grid, half a module to four modules.
      const auto p = gridPoint();
      const int len = G / 2 * d.In(1, 8);
      const bool alongX = d.In(0, 1) != 0;
      const int x1 = J(p[0]), y1 = J(p[1]);
      const int x2 = J(alongX ? p[0] + len : p[0]);
      const int y2 = J(alongX ? p[1] : p[1] + len);
      beam(x1, y1, x2, y2);
    } else if (r < 52) {
      // Continuing an earlier beam straight on from one of its ends.
      const int dx = prev[2] - prev[0], dy = prev[3] - prev[1];
      const int k = d.In(1, 3);
      const int x1 = J(prev[2]), y1 = J(prev[3]);
      const int x2 = J(prev[2] + k * dx / 2);
      const int y2 = J(prev[3] + k * dy / 2);
      beam(x1, y1, x2, y2);
    } else if (r < 62) {
      // Butting into an earlier beam's side, or ending on one of its ends at an angle.
      const int t = d.In(0, 4);
      const int x = J(prev[0] + (prev[2] - prev[0]) * t / 4);
      const int y = J(prev[1] + (prev[3] - prev[1]) * t / 4);
      const int sign = d.In(0, 1) ? 1 : -1;
      const int len = G / 2 * d.In(1, 6) * sign;
      const int off = jitter();
      if (prev[3] == prev[1]) beam(x, y, x + off, y + len);
      else beam(x, y, x + len, y + off);
    } else if (r < 67) {
      // A hip at 45 degrees.
      const auto p = gridPoint();
      const int len = G / 2 * d.In(1, 6);
      const int dy = d.In(0, 1) ? len : -len;
      beam(p[0], p[1], p[0] + len, p[1] + dy);
    } else if (r < 72) {
      // An earlier beam drawn again, either way round, a few tenths off.
      const int x1 = J(prev[0]), y1 = J(prev[1]);
      const int x2 = J(prev[2]);
      const int y2 = J(prev[3]);
      beam(x1, y1, x2, y2);
    } else if (r < 75) {
      // Steep, a little off the vertical: its axis of comparison is x.
      const auto p = gridPoint();
      const int sign = d.In(0, 1) ? 1 : -1;
      const int dx = d.In(21, 90) * sign;
      const int dy = G / 2 * d.In(2, 8);
      beam(p[0], p[1], p[0] + dx, p[1] + dy);
    } else if (r < 78) {
      // A stub of a few tenths along x, or a beam of no length.
      const auto p = gridPoint();
      const int dx = d.In(0, 3) == 0 ? 0 : d.In(-20, 20);
      const int x = J(p[0]);
      const int y = J(p[1]);
      beam(x, y, x + dx, y);
    } else if (r < 82) {
      // On a line through the origin (or nearly): along an axis or a diagonal.
      const int a = G / 4 * d.In(-8, 80);
      const int len = G / 4 * d.In(1, 8);
      const int way = d.In(0, 3);
      const int e1 = d.In(-3, 3);
      const int e2 = d.In(-3, 3);
      switch (way) {
        case 0: beam(a, e1, a + len, e2); break;
        case 1: beam(e1, a, e2, a + len); break;
        case 2: beam(a, a, a + len, a + len); break;
        default: beam(a, a + e1, a + len, a + len + len / 100); break;
      }
    } else if (r < 88) {
      // Short, at any angle.
      const auto p = gridPoint();
      const int x1 = J(p[0]), y1 = J(p[1]);
      const int dx = d.In(-90, 90);
      const int dy = d.In(-90, 90);
      beam(x1, y1, p[0] + dx, p[1] + dy);
    } else if (r < 91) {
      // Long, across the field (no longer than a length in tenths can be: 32767).
      const int x1 = d.In(-2000, 10000), y1 = d.In(-2000, 10000);
      const int x2 = d.In(0, 18000);
      const int y2 = d.In(0, 18000);
      beam(x1, y1, x2, y2);
    } else {
      // The other kinds: supporting beams, log beams, braces and joists.
      const auto p = gridPoint();
      const int len = G / 2 * d.In(1, 8);
      const int kinds[] = {6, 6, 6, 2, 3, 4, 5, 7};
      const int kind = kinds[d.In(0, 7)];
      const int16_t sec = section();
      if (d.In(0, 1)) add(p[0], p[1], p[0] + len, p[1], kind, sec);
      else add(p[0], p[1], p[0], p[1] + len, kind, sec);
    }
  }
  return m;
}

}  // namespace roof_beams
