#pragma once
// Codes the room and symbol modes store in their tables and read back: the kinds of the symbol
// items (the deletes and the face cut tell them apart) and the offset a stair outline's corners
// are stored with.

#include <cstdint>

namespace plan {

constexpr int16_t kDimensionLine = 4;
constexpr int16_t kFirstPointKind = 8;
constexpr int16_t kTextKind = 9;
constexpr int16_t kDimensionFigure = 10;
// Arcs are stored as 1000 + their style; every kind from here on is an arc.
constexpr int16_t kFirstArcKind = 1000;

// A stair outline corner is stored + this, so that every field of a tread reads above 100.
constexpr int kOutlineOffset = 10000;

}  // namespace plan
