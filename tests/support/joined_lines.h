#pragma once
// Two pictures compared as lines rather than as segments, so that a wall drawn whole and the
// same wall drawn in pieces that meet end to end compare equal. `Join` gathers the pieces that
// lie on one line (its direction and its offset from the origin, within `tolerance`) into
// stretches along it; `Differences` tells what one picture draws and the other does not.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <unordered_map>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace joined_lines {

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Line {
  double angle = 0;   // direction in [0, pi)
  double offset = 0;  // signed distance of the line from the origin
  std::vector<std::pair<double, double>> stretches;  // along the line, joined, in order
};

inline constexpr double kPi = 3.14159265358979323846;

inline std::vector<Line> Join(const std::vector<Segment>& segments, double tolerance) {
  std::vector<Line> lines;
  for (const Segment& s : segments) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length = std::hypot(dx, dy);
    if (length <= tolerance) continue;  // a dot has no direction to join it by
    double angle = std::atan2(dy, dx);
    if (angle < 0) angle += kPi;
    if (angle >= kPi) angle -= kPi;
    Line* home = nullptr;
    for (Line& l : lines) {
      double turn = std::fabs(l.angle - angle);
      turn = std::min(turn, kPi - turn);
      const double ux = std::cos(l.angle), uy = std::sin(l.angle);
      const double off1 = -uy * s.x1 + ux * s.y1, off2 = -uy * s.x2 + ux * s.y2;
      if (turn * length <= 2 * tolerance && std::fabs(off1 - l.offset) <= tolerance &&
          std::fabs(off2 - l.offset) <= tolerance) {
        home = &l;
        break;
      }
    }
    if (home == nullptr) {
      const double ux = std::cos(angle), uy = std::sin(angle);
      lines.push_back({angle, -uy * s.x1 + ux * s.y1, {}});
      home = &lines.back();
    }
    const double ux = std::cos(home->angle), uy = std::sin(home->angle);
    const double a = ux * s.x1 + uy * s.y1, b = ux * s.x2 + uy * s.y2;
    home->stretches.emplace_back(std::min(a, b), std::max(a, b));
  }
  for (Line& l : lines) {
    std::sort(l.stretches.begin(), l.stretches.end());
    std::vector<std::pair<double, double>> joined;
    for (const auto& s : l.stretches) {
      if (!joined.empty() && s.first <= joined.back().second + tolerance) {
        joined.back().second = std::max(joined.back().second, s.second);
      } else {
        joined.push_back(s);
      }
    }
    l.stretches = joined;
  }
  return lines;
}

// The stretches of the segments of `a` that no segment of `b` covers (no point of b within
// `tolerance`), each longer than twice `tolerance`, described. Walking a's segments in small
// steps joins b's pieces by themselves: a line of a is covered by b's pieces on it together.
inline std::vector<std::string> Uncovered(const std::vector<Segment>& a,
                                          const std::vector<Segment>& b, double tolerance,
                                          const char* what) {
  constexpr double kCell = 64;
  // The cells are kept by a key of both their numbers in a hash map, and the walk below asks for
  // the cell it asked for last without looking it up again: a walk takes some forty points a cell.
  std::unordered_map<uint64_t, std::vector<size_t>> grid;
  auto cell = [&](double v) { return long(std::floor(v / kCell)); };
  auto key = [](long cx, long cy) {
    return (uint64_t(uint32_t(int32_t(cx))) << 32) | uint64_t(uint32_t(int32_t(cy)));
  };
  // Each segment of b goes into the cells it passes within `tolerance` of: those around points a
  // quarter cell apart along it (a point within `tolerance` of the segment lies within
  // `tolerance` + an eighth cell of one of them), not every cell of its box.
  const double step = kCell / 4, reach = tolerance + step;
  for (size_t i = 0; i < b.size(); ++i) {
    const Segment& s = b[i];
    const int steps = std::max(1, int(std::ceil(std::hypot(s.x2 - s.x1, s.y2 - s.y1) / step)));
    for (int k = 0; k <= steps; ++k) {
      const double x = s.x1 + (s.x2 - s.x1) * k / steps, y = s.y1 + (s.y2 - s.y1) * k / steps;
      for (long cx = cell(x - reach); cx <= cell(x + reach); ++cx)
        for (long cy = cell(y - reach); cy <= cell(y + reach); ++cy) {
          std::vector<size_t>& in = grid[key(cx, cy)];
          if (in.empty() || in.back() != i) in.push_back(i);
        }
    }
  }
  uint64_t lastKey = 0;
  const std::vector<size_t>* lastCell = nullptr;
  bool asked = false;
  auto covered = [&](double x, double y) {
    const uint64_t here = key(cell(x), cell(y));
    if (!asked || here != lastKey) {
      const auto at = grid.find(here);
      lastCell = at == grid.end() ? nullptr : &at->second;
      lastKey = here;
      asked = true;
    }
    if (lastCell == nullptr) return false;
    for (const size_t i : *lastCell) {
      const Segment& s = b[i];
      const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, length2 = dx * dx + dy * dy;
      double t = length2 > 0 ? ((x - s.x1) * dx + (y - s.y1) * dy) / length2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      if (std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy)) <= tolerance) return true;
    }
    return false;
  };
  // A segment that b holds as it stands, either way round, is covered without a walk along it:
  // two pictures of one house share most of their segments.
  std::set<std::array<double, 4>> same;
  for (const Segment& s : b) {
    same.insert({s.x1, s.y1, s.x2, s.y2});
    same.insert({s.x2, s.y2, s.x1, s.y1});
  }
  std::vector<std::string> out;
  for (const Segment& s : a) {
    if (same.count({s.x1, s.y1, s.x2, s.y2}) != 0) continue;
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    const int steps = std::max(1, int(std::ceil(length / (tolerance / 2))));
    int runStart = -1;
    auto report = [&](int from, int to) {
      if ((to - from) * length / steps <= 2 * tolerance) return;
      auto x = [&](int k) { return s.x1 + (s.x2 - s.x1) * k / steps; };
      auto y = [&](int k) { return s.y1 + (s.y2 - s.y1) * k / steps; };
      char line[200];
      std::snprintf(line, sizeof line, "%s (%.0f, %.0f)-(%.0f, %.0f)", what, x(from), y(from),
                    x(to), y(to));
      out.push_back(line);
    };
    for (int k = 0; k <= steps; ++k) {
      const double x = s.x1 + (s.x2 - s.x1) * k / steps, y = s.y1 + (s.y2 - s.y1) * k / steps;
      if (!covered(x, y)) {
        if (runStart < 0) runStart = k;
      } else if (runStart >= 0) {
        report(runStart, k - 1);
        runStart = -1;
      }
    }
    if (runStart >= 0) report(runStart, steps);
  }
  return out;
}

// The parts of the segments that lie within the window from (x1, y1) to (x2, y2): a picture as
// far as a canvas shows it.
inline std::vector<Segment> Within(const std::vector<Segment>& segments, double x1, double y1,
                                   double x2, double y2) {
  std::vector<Segment> out;
  for (const Segment& s : segments) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    // Each side of the window as p t <= q along s (Liang and Barsky).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - x1, x2 - s.x1, s.y1 - y1, y2 - s.y1};
    double from = 0, to = 1;
    bool inside = true;
    for (int k = 0; k < 4 && inside; ++k) {
      if (p[k] == 0) {
        inside = q[k] >= 0;
      } else if (p[k] < 0) {
        from = std::max(from, q[k] / p[k]);
      } else {
        to = std::min(to, q[k] / p[k]);
      }
    }
    if (inside && from <= to)
      out.push_back({s.x1 + from * dx, s.y1 + from * dy, s.x1 + to * dx, s.y1 + to * dy});
  }
  return out;
}

// The differences between two pictures: what only the first draws, then what only the second.
inline std::vector<std::string> Differences(const std::vector<Segment>& first,
                                            const std::vector<Segment>& second, double tolerance,
                                            const char* firstName, const char* secondName) {
  auto out = Uncovered(first, second, tolerance, firstName);
  const auto more = Uncovered(second, first, tolerance, secondName);
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

}  // namespace joined_lines
