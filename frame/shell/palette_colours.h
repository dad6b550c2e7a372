#pragma once
// The palette colours (0-15) the structural drawings are drawn in, named by their place in the
// 16-colour palette.

#include <cstdint>

namespace frame {

constexpr int16_t kBlack = 0;
constexpr int16_t kGreen = 2;
constexpr int16_t kCyan = 3;
constexpr int16_t kRed = 4;
constexpr int16_t kDarkYellow = 6;
constexpr int16_t kLightBlue = 9;
constexpr int16_t kLightGreen = 10;
constexpr int16_t kLightCyan = 11;
constexpr int16_t kLightRed = 12;
constexpr int16_t kLightMagenta = 13;
constexpr int16_t kYellow = 14;
constexpr int16_t kWhite = 15;

}  // namespace frame
