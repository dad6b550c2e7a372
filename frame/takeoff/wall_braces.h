#pragma once
// The wall-brace take-off's geometry: which wall a symbol brace stands on, and the section
// class and piece length its value gives.

#include <cstdint>

namespace frame {

struct WallLine {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Whether the point lies on the wall, at least 20 tenths away from its ends.
bool PointOnWall(const WallLine& w, int px, int py);
// The ratio cut to tenths, snapped (each range includes its lower bound).
double SnapBraceRatio(double r);
// 4 from 2.5, 3 from 2, 2 from 1.5, 1 above 0, else 0 (not counted).
int BraceSectionClass(double r);

struct SymbolBrace {
  double W = 0;          // the wall's length; 0 counts nothing
  int row = 0;           // 1 a 3 m piece, 2 a 4 m piece
  int sectionClass = 0;  // 1-4 (15, 30, 45, 90 mm); 0 counts nothing
};
// `value` is the mark's field 3 (10000 added when measured along the wall's x axis).
SymbolBrace ClassifySymbolBrace(const WallLine& w, int16_t value, double pi);

}  // namespace frame
