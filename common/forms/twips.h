#pragma once

namespace common {

// Twips to pixels: forms are laid out in twips, 15 to a pixel.
constexpr int Px(int twips) { return twips / 15; }

}  // namespace common
