#pragma once
// The accessory codes of exterior fittings and the fitting pattern numbers they stand for.
//
// A FittingAccessoryCode is five decimal digits: 1 insect screen (網戸), 2 window lattice
// (面格子), 3 handrail (手摺り), 4 storm shutter (0 none; 1-4 with a shutter box, the digit
// telling its side; 5 linked shutters; 6 roller shutter), 5 special fitting (0 ordinary;
// 1 bay-window sash; 2-4 entrance or back door; 5, 6 main-and-small-leaf entrance door; 7, 8
// entrance door with a side light; 9 entrance side light). The fitting setting stores the
// pattern number in the last two digits of element field 6; the schedules decode it with the
// same table.

#include <QString>
#include <array>
#include <cstdint>

namespace common {

struct FittingPatternRow {
  const char* code;
  int16_t pattern;
};

constexpr int kFittingPatternRows = 40;

// The 40 codes with their pattern numbers, in the order they are searched.
const std::array<FittingPatternRow, kFittingPatternRows>& FittingPatternTable();

// The pattern number of a code, or 0 when no row holds exactly that text.
int16_t PatternFromAccessoryCode(const QString& code);

// The code of a pattern: its row's text, or "00000" for a pattern without a row (14, 40-42,
// and every pattern above 44), which adds no accessory.
QString AccessoryCodeOfPattern(int pattern);

// The pattern of an entrance side light (code "00009").
constexpr int16_t kSideLightPattern = 44;

}  // namespace common
