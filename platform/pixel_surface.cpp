#include "platform/pixel_surface.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr int64_t kMaxRadius = int64_t{1} << 18;
// Lines reaching further than this (pixels) are first cut, in double, to a box well beyond
// the picture so that the integer stepping stays small and exact.
constexpr double kFarLine = 67108864.0;    // 2^26
constexpr double kLineClip = 33554432.0;   // 2^25

// The sixteen mixes of pen P and picture D. Mode m is the truth table m - 1, bit 2P + D.
uint32_t Mix(int mode, uint32_t p, uint32_t d) {
  uint32_t r;
  switch (mode) {
    case vbCopyPen: r = p; break;
    case vbNotXorPen: r = ~(p ^ d); break;
    case vbXorPen: r = p ^ d; break;
    case vbInvert: r = ~d; break;
    default: {
      const int t = mode - 1;
      r = 0;
      if (t & 8) r |= p & d;
      if (t & 4) r |= p & ~d;
      if (t & 2) r |= ~p & d;
      if (t & 1) r |= ~p & ~d;
    }
  }
  return 0xFF000000u | (r & 0xFFFFFFu);
}

// True when mixing the same pen twice gives the same as once (copy pen, black, ...): such
// modes need no bookkeeping of touched pixels. Worked out once a mode.
bool Idempotent(int mode) {
  static const auto table = [] {
    std::array<bool, 17> t{};
    for (int m = 1; m <= 16; ++m) {
      t[static_cast<size_t>(m)] = true;
      for (uint32_t p = 0; p < 2; ++p) {
        for (uint32_t d = 0; d < 2; ++d) {
          const uint32_t once = Mix(m, p, d) & 1;
          if ((Mix(m, p, once) & 1) != once) t[static_cast<size_t>(m)] = false;
        }
      }
    }
    return t;
  }();
  return mode >= 1 && mode <= 16 ? table[static_cast<size_t>(mode)] : false;
}

// A broken line style as a fixed on/off table, indexed by the step along the line.
struct Pattern {
  std::vector<bool> on;
  bool On(int64_t k) const {
    if (on.empty()) return true;
    const auto n = static_cast<int64_t>(on.size());
    return on[static_cast<size_t>(((k % n) + n) % n)];
  }
};

// The pattern of a style, made once a style.
const Pattern& MakePattern(int style, int width) {
  static const std::array<Pattern, 5> kPatterns = [] {
    static const std::vector<int> kRuns[] = {
        {}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
    std::array<Pattern, 5> made;
    for (size_t style = 1; style < made.size(); ++style) {
      bool on = true;
      for (int run : kRuns[style]) {
        made[style].on.insert(made[style].on.end(), static_cast<size_t>(run), on);
        on = !on;
      }
    }
    return made;
  }();
  if (width > 1 || style < 1 || style > 4) return kPatterns[0];
  return kPatterns[static_cast<size_t>(style)];
}

struct IPoint {
  int64_t x, y;
};

// Puts the pixels of one drawing call into the buffer.
struct Plotter {
  uint32_t* bits = nullptr;
  int64_t w = 0, h = 0;
  uint32_t pen = 0;  // 0xFFRRGGBB
  int mode = vbCopyPen;
  uint32_t* marks = nullptr;  // null: no dedupe
  uint32_t gen = 0;
  int lo = 0, hi = 0;  // square pen offsets

  int64_t Margin() const { return std::max(-lo, hi); }

  void Put(int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const int64_t i = y * w + x;
    if (marks) {
      if (marks[i] == gen) return;
      marks[i] = gen;
    }
    bits[i] = mode == vbCopyPen ? pen : Mix(mode, pen, bits[i]);
  }
  // Like Put, but never over a pixel this call has already touched, and without marking it:
  // the fills inside an outline.
  void PutUnder(int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const int64_t i = y * w + x;
    if (marks && marks[i] == gen) return;
    bits[i] = mode == vbCopyPen ? pen : Mix(mode, pen, bits[i]);
  }
  void PutPen(int64_t x, int64_t y) {
    if (lo == 0 && hi == 0) return Put(x, y);
    for (int64_t dy = lo; dy <= hi; ++dy)
      for (int64_t dx = lo; dx <= hi; ++dx) Put(x + dx, y + dy);
  }
};

// The integer line; phase is the pattern step of the caller's first point.
void StepLine(Plotter& pl, IPoint a, IPoint b, const Pattern& pattern, int64_t phase) {
  const int64_t adx = std::llabs(b.x - a.x), ady = std::llabs(b.y - a.y);
  const bool xMajor = adx >= ady;
  const int64_t n = xMajor ? adx : ady;
  // Walk from the end with the smaller major coordinate; the pattern still counts from a.
  const bool reverse = xMajor ? a.x > b.x : a.y > b.y;
  if (reverse) std::swap(a, b);
  const int64_t major0 = xMajor ? a.x : a.y;
  const int64_t minor0 = xMajor ? a.y : a.x;
  const int64_t dMajor = n, dMinor = xMajor ? ady : adx;
  const int64_t sMinor = (xMajor ? b.y - a.y : b.x - a.x) < 0 ? -1 : 1;
  const int64_t extent = xMajor ? pl.w : pl.h;
  const int64_t m = pl.Margin();
  const int64_t first = std::max<int64_t>(0, -m - major0);
  const int64_t last = std::min<int64_t>(n, extent - 1 + m - major0);
  if (first > last) return;
  // Minor offset at step i is floor((2 i dMinor + dMajor) / (2 dMajor)); kept as q, r.
  int64_t q = 0, r = dMajor;
  const int64_t den = 2 * dMajor;
  if (first > 0) {
    const int64_t num = 2 * first * dMinor + dMajor;
    q = num / den;
    r = num % den;
  }
  const bool solid = pattern.on.empty();
  // The pattern step of step i, phase + i (or + n - i walking a reversed line), kept in range.
  const auto period = static_cast<int64_t>(pattern.on.size());
  int64_t k = 0;
  if (!solid) {
    k = (phase + (reverse ? n - first : first)) % period;
    if (k < 0) k += period;
  }
  const auto nextStep = [&] {
    if (reverse) {
      k = k == 0 ? period - 1 : k - 1;
    } else {
      k = k + 1 == period ? 0 : k + 1;
    }
  };
  if (pl.lo == 0 && pl.hi == 0 && pl.marks == nullptr && pl.mode == vbCopyPen) {
    // The plain line (one pixel, copy pen): the same pixels as below, with the major axis
    // already inside the picture and only the minor one to check.
    const int64_t minorExtent = xMajor ? pl.h : pl.w;
    const int64_t majorStride = xMajor ? 1 : pl.w, minorStride = xMajor ? pl.w : 1;
    if (dMinor == 0) {
      // Along a row or a column (the grids): the minor place is the same for every step.
      if (minor0 < 0 || minor0 >= minorExtent) return;
      uint32_t* at = pl.bits + (major0 + first) * majorStride + minor0 * minorStride;
      for (int64_t i = first; i <= last; ++i, at += majorStride) {
        if (solid || pattern.on[static_cast<size_t>(k)]) *at = pl.pen;
        if (!solid) nextStep();
      }
      return;
    }
    for (int64_t i = first; i <= last; ++i) {
      if (solid || pattern.on[static_cast<size_t>(k)]) {
        const int64_t mn = minor0 + sMinor * q;
        if (mn >= 0 && mn < minorExtent)
          pl.bits[(major0 + i) * majorStride + mn * minorStride] = pl.pen;
      }
      if (!solid) nextStep();
      r += 2 * dMinor;
      if (r >= den) {
        r -= den;
        ++q;
      }
    }
    return;
  }
  for (int64_t i = first; i <= last; ++i) {
    if (solid || pattern.on[static_cast<size_t>(k)]) {
      const int64_t mj = major0 + i, mn = minor0 + sMinor * q;
      if (xMajor) pl.PutPen(mj, mn); else pl.PutPen(mn, mj);
    }
    if (!solid) nextStep();
    r += 2 * dMinor;
    if (r >= den) {
      r -= den;
      ++q;
    }
  }
}

int64_t RoundPixel(double v) { return static_cast<int64_t>(std::floor(v + 0.5)); }

// The rounded pixel of a line end for the bounds of what the line drew, kept in a range
// beyond any picture (the rasteriser cuts further ends to the same range first).
int64_t LineInkFrom(double v) {
  if (!std::isfinite(v)) return 0;
  return RoundPixel(std::clamp(v, -2 * kLineClip, 2 * kLineClip));
}

// A line between unrounded pixel positions.
void RasterLine(Plotter& pl, double x1, double y1, double x2, double y2, const Pattern& pattern) {
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) return;
  int64_t phase = 0;
  if (std::fabs(x1) > kFarLine || std::fabs(y1) > kFarLine || std::fabs(x2) > kFarLine ||
      std::fabs(y2) > kFarLine) {
    // Liang-Barsky against the clip box.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    auto clip = [&](double p, double q) {
      if (p == 0) return q >= 0;
      const double t = q / p;
      if (p < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
      return true;
    };
    if (!(clip(-dx, x1 + kLineClip) && clip(dx, kLineClip - x1) && clip(-dy, y1 + kLineClip) &&
          clip(dy, kLineClip - y1)))
      return;
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    phase = RoundPixel(std::max(std::fabs(nx1 - x1), std::fabs(ny1 - y1)));
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
  }
  StepLine(pl, {RoundPixel(x1), RoundPixel(y1)}, {RoundPixel(x2), RoundPixel(y2)}, pattern, phase);
}

// One side of a box outline: pixels k0, k0+1, ... of the perimeter walk, clipped.
void BoxRun(Plotter& pl, bool horizontal, int64_t fixed, int64_t from, int64_t to, int64_t k0,
            const Pattern& pattern) {
  const int64_t m = pl.Margin();
  if (fixed < -m || fixed > (horizontal ? pl.h : pl.w) - 1 + m) return;
  const int64_t dir = to >= from ? 1 : -1;
  const int64_t extent = (horizontal ? pl.w : pl.h) - 1 + m;
  const int64_t count = (to - from) * dir + 1;
  // Steps j with -m <= from + dir * j <= extent.
  int64_t jLo, jHi;
  if (dir > 0) {
    jLo = -m - from;
    jHi = extent - from;
  } else {
    jLo = from - extent;
    jHi = from + m;
  }
  jLo = std::max<int64_t>(jLo, 0);
  jHi = std::min<int64_t>(jHi, count - 1);
  for (int64_t j = jLo; j <= jHi; ++j) {
    if (!pattern.On(k0 + j)) continue;
    const int64_t v = from + dir * j;
    if (horizontal) pl.PutPen(v, fixed); else pl.PutPen(fixed, v);
  }
}

// The midpoint circle of radius R as a ring of offsets (right, up) in counter-clockwise order
// from angle 0, each pixel once.
std::vector<IPoint> CircleRing(int64_t R) {
  if (R == 0) return {{0, 0}};
  std::vector<IPoint> oct;  // (x, y), x from 0 up to the diagonal, y from R down
  int64_t x = 0, y = R, d = 1 - R;
  while (x <= y) {
    oct.push_back({x, y});
    if (d < 0) {
      d += 2 * x + 3;
    } else {
      d += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
  const auto m = static_cast<int64_t>(oct.size());
  std::vector<IPoint> ring;
  ring.reserve(static_cast<size_t>(8 * m));
  auto push = [&](int64_t u, int64_t v) {
    if (!ring.empty() && ring.back().x == u && ring.back().y == v) return;
    ring.push_back({u, v});
  };
  for (int o = 0; o < 8; ++o) {
    for (int64_t j = 0; j < m; ++j) {
      const IPoint p = oct[static_cast<size_t>(o % 2 == 0 ? j : m - 1 - j)];
      switch (o) {
        case 0: push(p.y, p.x); break;
        case 1: push(p.x, p.y); break;
        case 2: push(-p.x, p.y); break;
        case 3: push(-p.y, p.x); break;
        case 4: push(-p.y, -p.x); break;
        case 5: push(-p.x, -p.y); break;
        case 6: push(p.x, -p.y); break;
        case 7: push(p.y, -p.x); break;
      }
    }
  }
  if (ring.size() > 1 && ring.back().x == ring.front().x && ring.back().y == ring.front().y)
    ring.pop_back();
  return ring;
}

// The swept sector of an arc, counter-clockwise from start to end (screen terms, y up).
struct Sector {
  bool full = true;
  bool wide = false;
  double sx = 1, sy = 0, ex = 1, ey = 0;

  Sector() = default;
  Sector(double start, double end) {
    double s = std::fmod(start, kTwoPi), e = std::fmod(end, kTwoPi);
    if (s < 0) s += kTwoPi;
    if (e < 0) e += kTwoPi;
    if (s == e) return;
    double sweep = e - s;
    if (sweep < 0) sweep += kTwoPi;
    full = false;
    wide = sweep > kTwoPi / 2;
    sx = std::cos(s);
    sy = std::sin(s);
    ex = std::cos(e);
    ey = std::sin(e);
  }
  bool In(int64_t dx, int64_t up) const {
    if (full || (dx == 0 && up == 0)) return true;
    const double x = static_cast<double>(dx), y = static_cast<double>(up);
    // A pixel exactly on a boundary ray may come out a rounding error on the wrong side.
    const double eps = 1e-9 * (std::fabs(x) + std::fabs(y));
    const double afterStart = sx * y - sy * x;  // >= 0: counter-clockwise of the start ray
    const double beforeEnd = x * ey - y * ex;   // >= 0: clockwise of the end ray
    if (wide) return afterStart >= -eps || beforeEnd >= -eps;
    return afterStart >= -eps && beforeEnd >= -eps;
  }
};

// A plotter for one drawing call; no marks yet.
Plotter MakePlotter(QImage& image, int32_t colour, int mode, int width) {
  Plotter pl;
  if (image.isNull()) return pl;
  pl.w = image.width();
  pl.h = image.height();
  pl.bits = reinterpret_cast<uint32_t*>(image.bits());
  pl.pen = ColorToPixel(colour);
  pl.mode = mode;
  pl.lo = -((width - 1) / 2);
  pl.hi = width / 2;
  return pl;
}

}  // namespace

PixelSurface::PixelSurface(int pixelWidth, int pixelHeight) : Surface(pixelWidth, pixelHeight) {
  DoResize(PixelWidth(), PixelHeight());
}

void PixelSurface::Changed() {
  blank_ = false;
  inkAll_ = true;
  if (changed_) changed_();
}

void PixelSurface::ChangedWithin(int64_t l, int64_t t, int64_t r, int64_t b) {
  if (blank_ || inkL_ > inkR_) {
    if (blank_) inkAll_ = false;
    inkL_ = l, inkT_ = t, inkR_ = r, inkB_ = b;
  } else {
    inkL_ = std::min(inkL_, l), inkT_ = std::min(inkT_, t);
    inkR_ = std::max(inkR_, r), inkB_ = std::max(inkB_, b);
  }
  blank_ = false;
  if (changed_) changed_();
}

uint32_t PixelSurface::NextGeneration() {
  const size_t n = static_cast<size_t>(PixelWidth()) * static_cast<size_t>(PixelHeight());
  if (marks_.size() != n) {
    marks_.assign(n, 0);
    generation_ = 0;
  }
  if (++generation_ == 0) {
    std::fill(marks_.begin(), marks_.end(), 0);
    generation_ = 1;
  }
  return generation_;
}

uint32_t* PixelSurface::Marks(bool needed, uint32_t& generation) {
  if (!needed || image_.isNull()) return nullptr;
  generation = NextGeneration();
  return marks_.data();
}

void PixelSurface::DoClear() {
  // A picture nothing has drawn on since it was cleared to this colour is already clear: the
  // views clear twice around their questions, and a fill of the whole canvas is not free.
  // After lines alone on a clear picture of the same colour, only the box they drew in is
  // filled again.
  const auto ground = ColorToPixel(BackColor());
  if (!blank_ && !inkAll_ && blankPixel_ == ground) {
    if (inkL_ <= inkR_) {
      auto* bits = reinterpret_cast<uint32_t*>(image_.bits());
      const int64_t w = image_.width();
      for (int64_t y = inkT_; y <= inkB_; ++y)
        std::fill(bits + y * w + inkL_, bits + y * w + inkR_ + 1, ground);
    }
  } else if (!blank_ || blankPixel_ != ground) {
    image_.fill(ground);
  }
  Changed();
  blank_ = true;
  blankPixel_ = ground;
  inkAll_ = false;
  inkL_ = 1, inkT_ = 1, inkR_ = 0, inkB_ = 0;
}

void PixelSurface::DoResize(int pixelWidth, int pixelHeight) {
  image_ = QImage(pixelWidth, pixelHeight, QImage::Format_RGB32);
  const auto ground = ColorToPixel(BackColor());
  image_.fill(ground);
  marks_.clear();
  Changed();
  blank_ = true;
  blankPixel_ = ground;
  inkAll_ = false;
  inkL_ = 1, inkT_ = 1, inkR_ = 0, inkB_ = 0;
}

void PixelSurface::DoLine(double x1, double y1, double x2, double y2, int32_t colour) {
  if (DrawStyle() == vbInvisible) return;
  Plotter pl = MakePlotter(image_, colour, DrawMode(), DrawWidth());
  pl.marks = Marks(!Idempotent(pl.mode), pl.gen);
  if (pl.w == 0) return;
  const double px1 = ToPixelX(x1), py1 = ToPixelY(y1), px2 = ToPixelX(x2), py2 = ToPixelY(y2);
  const Pattern& pattern = MakePattern(DrawStyle(), DrawWidth());
  // Every pixel the line can touch lies between its rounded ends, widened by the pen (a far
  // line is only cut shorter); a line wholly off the picture is an empty box.
  int64_t l, r, t, b;
  if (std::fabs(px1) <= kFarLine && std::fabs(py1) <= kFarLine && std::fabs(px2) <= kFarLine &&
      std::fabs(py2) <= kFarLine) {
    // A near line: its rounded ends are what the raster steps between.
    const IPoint from{RoundPixel(px1), RoundPixel(py1)}, to{RoundPixel(px2), RoundPixel(py2)};
    if (from.x == to.x && from.y == to.y) {
      // One pixel (a line shorter than a pixel): the first step of any pattern is on.
      pl.PutPen(from.x, from.y);
    } else {
      StepLine(pl, from, to, pattern, 0);
    }
    l = std::min(from.x, to.x) + pl.lo;
    r = std::max(from.x, to.x) + pl.hi;
    t = std::min(from.y, to.y) + pl.lo;
    b = std::max(from.y, to.y) + pl.hi;
  } else {
    RasterLine(pl, px1, py1, px2, py2, pattern);
    if (!(std::isfinite(px1) && std::isfinite(py1) && std::isfinite(px2) && std::isfinite(py2)))
      return;
    l = LineInkFrom(std::min(px1, px2)) + pl.lo;
    r = LineInkFrom(std::max(px1, px2)) + pl.hi;
    t = LineInkFrom(std::min(py1, py2)) + pl.lo;
    b = LineInkFrom(std::max(py1, py2)) + pl.hi;
  }
  if (r < 0 || b < 0 || l >= pl.w || t >= pl.h) return;
  ChangedWithin(std::max<int64_t>(l, 0), std::max<int64_t>(t, 0), std::min(r, pl.w - 1),
                std::min(b, pl.h - 1));
}

void PixelSurface::DoBox(double x1, double y1, double x2, double y2, int32_t colour,
                         bool filled) {
  const bool interior = !filled && FillStyle() == vbFSSolid;
  const bool outline = !filled && DrawStyle() != vbInvisible;
  if (!filled && !interior && !outline) return;
  int64_t l = PixelX(x1), r = PixelX(x2), t = PixelY(y1), b = PixelY(y2);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  Plotter pl = MakePlotter(image_, colour, DrawMode(), DrawWidth());
  // A fill keeps off the outline this call drew, whatever the mode.
  pl.marks = Marks(interior || !Idempotent(pl.mode), pl.gen);
  if (pl.w == 0) return;
  if (filled) {
    if (DrawStyle() != vbInvisible) {
      l += pl.lo;
      t += pl.lo;
      r += pl.hi;
      b += pl.hi;
    }
    for (int64_t y = std::max<int64_t>(t, 0); y <= std::min<int64_t>(b, pl.h - 1); ++y)
      for (int64_t x = std::max<int64_t>(l, 0); x <= std::min<int64_t>(r, pl.w - 1); ++x)
        pl.Put(x, y);
    Changed();
    return;
  }
  if (outline) {
    // Clockwise from the top-left corner, each perimeter pixel once.
    const Pattern& pattern = MakePattern(DrawStyle(), DrawWidth());
    int64_t k = 0;
    BoxRun(pl, true, t, l, r, k, pattern);
    k += r - l + 1;
    if (b > t) {
      BoxRun(pl, false, r, t + 1, b, k, pattern);
      k += b - t;
      if (r > l) {
        BoxRun(pl, true, b, r - 1, l, k, pattern);
        k += r - l;
        if (b - t > 1) BoxRun(pl, false, l, b - 1, t + 1, k, pattern);
      }
    }
  }
  if (interior) {
    pl.pen = ColorToPixel(FillColor());
    for (int64_t y = std::max<int64_t>(t + 1, 0); y <= std::min<int64_t>(b - 1, pl.h - 1); ++y)
      for (int64_t x = std::max<int64_t>(l + 1, 0); x <= std::min<int64_t>(r - 1, pl.w - 1); ++x)
        pl.PutUnder(x, y);
  }
  Changed();
}

void PixelSurface::DoCircle(double x, double y, double radius, int32_t colour, bool arc,
                            double start, double end) {
  const double rpx = std::fabs(radius * PixelWidth() / ScaleWidth());
  if (!std::isfinite(rpx) || !std::isfinite(start) || !std::isfinite(end)) return;
  const int64_t R = RoundPixel(rpx);
  if (R > kMaxRadius) return;
  const int64_t cx = PixelX(x), cy = PixelY(y);
  const int64_t reach = R + std::max(DrawWidth(), 1);
  if (cx + reach < 0 || cy + reach < 0 || cx - reach >= PixelWidth() ||
      cy - reach >= PixelHeight())
    return;
  const bool startRadius = arc && start < 0, endRadius = arc && end < 0;
  const Sector sector = arc ? Sector(std::fabs(start), std::fabs(end)) : Sector();
  const bool fill = FillStyle() == vbFSSolid && (!arc || (startRadius && endRadius));
  const bool outline = DrawStyle() != vbInvisible;
  if (!fill && !outline) return;
  Plotter pl = MakePlotter(image_, colour, DrawMode(), DrawWidth());
  pl.marks = Marks(fill || !Idempotent(pl.mode), pl.gen);
  if (pl.w == 0) return;

  const std::vector<IPoint> ring = CircleRing(R);
  if (outline) {
    const Pattern& pattern = MakePattern(DrawStyle(), DrawWidth());
    const size_t n = ring.size();
    std::vector<bool> in(n);
    bool any = false, all = true;
    for (size_t i = 0; i < n; ++i) {
      in[i] = sector.In(ring[i].x, ring[i].y);
      any = any || in[i];
      all = all && in[i];
    }
    size_t first = 0;
    if (!all) {
      for (size_t i = 0; i < n; ++i) {
        if (in[i] && !in[(i + n - 1) % n]) {
          first = i;
          break;
        }
      }
    }
    if (any) {
      int64_t k = 0;
      for (size_t j = 0; j < n; ++j) {
        const size_t i = (first + j) % n;
        if (!in[i]) continue;
        if (pattern.On(k)) pl.PutPen(cx + ring[i].x, cy - ring[i].y);
        ++k;
      }
    }
    auto radiusLine = [&](double angle) {
      const double ex = static_cast<double>(cx) + static_cast<double>(RoundPixel(R * std::cos(angle)));
      const double ey = static_cast<double>(cy) - static_cast<double>(RoundPixel(R * std::sin(angle)));
      RasterLine(pl, static_cast<double>(cx), static_cast<double>(cy), ex, ey, pattern);
    };
    if (startRadius) radiusLine(std::fabs(start));
    if (endRadius) radiusLine(std::fabs(end));
  }
  if (fill && R > 0) {
    // Inside: on the row |dy|, the pixels nearer the centre than the ring's innermost one.
    std::vector<int64_t> inner(static_cast<size_t>(R + 1), R + 1);
    for (const IPoint& p : ring) {
      const auto row = static_cast<size_t>(std::llabs(p.y));
      inner[row] = std::min<int64_t>(inner[row], std::llabs(p.x));
    }
    pl.pen = ColorToPixel(FillColor());
    const int64_t yLo = std::max<int64_t>(-R + 1, -cy), yHi = std::min<int64_t>(R - 1, pl.h - 1 - cy);
    for (int64_t dy = yLo; dy <= yHi; ++dy) {
      const int64_t a = inner[static_cast<size_t>(std::llabs(dy))];
      const int64_t xLo = std::max<int64_t>(-a + 1, -cx), xHi = std::min<int64_t>(a - 1, pl.w - 1 - cx);
      for (int64_t dx = xLo; dx <= xHi; ++dx) {
        if (sector.In(dx, -dy)) pl.PutUnder(cx + dx, cy + dy);
      }
    }
  }
  Changed();
}

void PixelSurface::DoPSet(double x, double y, int32_t colour) {
  Plotter pl = MakePlotter(image_, colour, DrawMode(), DrawWidth());
  pl.marks = Marks(!Idempotent(pl.mode), pl.gen);
  if (pl.w == 0) return;
  pl.PutPen(PixelX(x), PixelY(y));
  Changed();
}

int32_t PixelSurface::DoPoint(double x, double y) const {
  const int64_t px = PixelX(x), py = PixelY(y);
  if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return -1;
  return PixelToColor(image_.pixel(static_cast<int>(px), static_cast<int>(py)));
}

const PixelSurface::TextInk& PixelSurface::InkOf(const QString& line) const {
  if (!(Font() == inkFont_) || inkHeight_ == 0) {
    inkFont_ = Font();
    const QFontMetrics fm(inkFont_);
    inkAscent_ = fm.ascent();
    inkHeight_ = fm.height();
    inks_.clear();
  }
  // A bounded store: a drawing that prints ever new texts lays them out again.
  constexpr qsizetype kMaxLines = 8192;
  if (inks_.size() >= kMaxLines) inks_.clear();
  auto found = inks_.find(line);
  if (found != inks_.end()) return *found;
  // Room on every side for glyphs that reach beyond their advance or line height.
  const QFontMetrics fm(inkFont_);
  const int margin = inkHeight_;
  TextInk ink;
  ink.advance = fm.horizontalAdvance(line);
  QImage scratch(ink.advance + 2 * margin, inkHeight_ + 2 * margin,
                 QImage::Format_RGB32);
  scratch.fill(0xFFFFFFFFu);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(inkFont_);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(QPoint(margin, margin + inkAscent_), line);
  }
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x)
      if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu)
        ink.pixels.emplace_back(static_cast<int16_t>(x - margin), static_cast<int16_t>(y - margin));
  }
  return *inks_.insert(line, std::move(ink));
}

int PixelSurface::LineAdvance(const QString& line) const { return InkOf(line).advance; }

void PixelSurface::DoPrint(const QString& text, double x, double y) {
  if (image_.isNull() || text.isEmpty()) return;
  const int64_t px = PixelX(x), py = PixelY(y);
  // Text further off than this cannot reach the picture.
  constexpr int64_t kFar = 1 << 24;
  if (px < -kFar || py < -kFar || px > kFar || py > kFar) return;
  const uint32_t pen = 0xFF000000u | (ColorToPixel(ForeColor()) & 0xFFFFFFu);
  auto* bits = reinterpret_cast<uint32_t*>(image_.bits());
  const int64_t w = image_.width(), h = image_.height();
  int64_t top = py;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    for (const auto& [dx, dy] : InkOf(line).pixels) {
      const int64_t X = px + dx, Y = top + dy;
      if (X >= 0 && Y >= 0 && X < w && Y < h) bits[Y * w + X] = pen;
    }
    top += inkHeight_;
  }
  Changed();
}

void PixelSurface::DoFloodFill(double x, double y, int32_t borderColour) {
  if (FillStyle() != vbFSSolid || image_.isNull()) return;
  const int64_t sx = PixelX(x), sy = PixelY(y);
  const int64_t w = image_.width(), h = image_.height();
  if (sx < 0 || sy < 0 || sx >= w || sy >= h) return;
  const uint32_t border = ColorToPixel(borderColour) & 0xFFFFFFu;
  const uint32_t fillPixel = ColorToPixel(FillColor());
  auto* bits = reinterpret_cast<uint32_t*>(image_.bits());
  const uint32_t gen = NextGeneration();
  uint32_t* seen = marks_.data();
  // A pixel can take the fill when it is not of the border colour and not yet filled.
  auto open = [&](int64_t px, int64_t py) {
    const int64_t i = py * w + px;
    return seen[i] != gen && (bits[i] & 0xFFFFFFu) != border;
  };
  if (!open(sx, sy)) return;
  std::vector<std::pair<int32_t, int32_t>> stack{{static_cast<int32_t>(sx), static_cast<int32_t>(sy)}};
  while (!stack.empty()) {
    const auto [x0, y0] = stack.back();
    stack.pop_back();
    if (!open(x0, y0)) continue;
    int64_t l = x0, r = x0;
    while (l > 0 && open(l - 1, y0)) --l;
    while (r < w - 1 && open(r + 1, y0)) ++r;
    for (int64_t i = l; i <= r; ++i) {
      seen[y0 * w + i] = gen;
      bits[y0 * w + i] = fillPixel;
    }
    for (int64_t ny : {int64_t{y0} - 1, int64_t{y0} + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int64_t i = l; i <= r; ++i) {
        const bool o = open(i, ny);
        if (o && !inRun) stack.emplace_back(static_cast<int32_t>(i), static_cast<int32_t>(ny));
        inRun = o;
      }
    }
  }
  Changed();
}

}  // namespace platform
