#pragma once
// Which side of an exterior fitting the building's rooms lie on, and the shutter-box digit that
// keeps a handed storm shutter on the side the palette named.

#include <cstdint>

namespace plan {

struct PlanProgram;

// 1 when a room of CurrentFloor lies beside element `index` on its reference side, else 0. The
// reference side is the left of a vertical element, the lower side (larger y) of a horizontal
// one and the side toward larger y of a slanted one; the test point stands 10 canvas units
// from the element's rounded midpoint (34 for an element of a bay window). Porches, verandas,
// deleted rooms and outlines are passed over; a room's border counts as inside.
int16_t FindInteriorSide(const PlanProgram& P, int index);

// The storm-shutter digit to store for the palette's digit (0 none, 3 左雨戸, 4 右雨戸, 5 連結雨戸,
// 6 ｼｬｯﾀｰ雨戸) and the element's interior-side flag: a handed shutter's digit (1-4) together
// with the flag gives the palette's side back.
int16_t ShutterBoxDigit(int16_t paletteDigit, int16_t interiorSide);

}  // namespace plan
