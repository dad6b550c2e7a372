#pragma once
// How many pixels two pictures of one size differ in (-1 for pictures of different sizes).

#include <QImage>

namespace differing_pixels {

inline int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace differing_pixels
