#pragma once
// Which way the members that part a room run, by the room's shape: the sill layout's sleepers
// under a room of the ground floor and the roof-framing layout's cross beams under a room of an
// upper floor ask here, so that both lay them the same way and turn them with the house.

namespace common {

// Two modules, in tenths of a canvas unit.
constexpr int kPartingTwoModules = 1920;

// Whether the members that part a room w wide (along x) and h deep (along y) run along y, each
// at one x, spanning the depth; otherwise they run along x, spanning the width. A side of two
// modules is spanned whole. A side past two modules is parted, the members spanning the other;
// where both pass two modules the longer is parted, so that the members span the shorter
// whichever way the room lies on the canvas. Where neither side reaches two modules the members
// span the longer side. A square room, which its shape does not decide, is parted one fixed way:
// the same lengths and the same count either way.
constexpr bool PartingMembersRunAlongY(int w, int h) {
  if (h == kPartingTwoModules) return true;
  if (w == kPartingTwoModules) return false;
  if (h > kPartingTwoModules && w > kPartingTwoModules) return h < w;
  if (h > kPartingTwoModules) return false;
  if (w > kPartingTwoModules) return true;
  return h > w;
}

}  // namespace common
