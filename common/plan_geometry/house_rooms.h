#pragma once
// Which rooms of a floor tell the inside of the house from the outside beside a wall: a wall or
// opening with such a room on both sides stands inside the house, one with such a room on one
// side is an outer wall facing the other. Every view that tells a wall's sides asks here.
//
// A room counts when it is a room inside the house (IsRoomInsideHouse: not a porch, a veranda or
// a four-point outline) and is not drawn in a bay window. The room list offers a bay its own
// room (出窓), and a user may draw any room there; either way it lies outside the house's own
// walls, beyond the bay's mouth. Taken for one of the house's rooms, it put the bay's waist wall
// across the mouth, and the house wall under it, between two rooms: they left the outside, and
// the house stood open across the mouth from the ground to the eaves.
//
// Within the bay such a room is the bay's inside: it tells the bay's own walls and fittings
// (a side or front faces away from it, a side two bays share stands between their rooms), but
// not the waist wall across its mouth, which faces it from the house.

#include <vector>

#include "common/files/plan_tables.h"

namespace common {

class HouseRooms {
 public:
  // The rooms 1 .. PlanRoomCount(floor) of T's floor `floor`, judged against that floor's bay
  // windows (its elements of kind word 3xx, T.PlanElements 1 .. PlanElementCount - 1).
  HouseRooms(const PlanTables& T, int floor);
  // Whether room r of the floor counts as the house's.
  bool Counts(int r) const { return r >= 0 && r < int(counts_.size()) && counts_[size_t(r)]; }
  // Whether room r of the floor counts beside the element of kind word `word`: a room of the
  // house beside any, a room drawn in a bay beside that bay's walls and fittings too.
  bool CountsBeside(int r, int16_t word) const {
    return Counts(r) || (r >= 0 && r < int(inBay_.size()) && inBay_[size_t(r)] &&
                         IsBayElement(word) && word % 100 != kWaistWall);
  }
  // Whether plan point (x, y) lies in a room of the house on the floor, its edges included (a
  // three-point room's as InThreePointRoom has them). The tables must not have changed since.
  bool Hold(double x, double y) const;
  // Whether plan point (x, y) lies in a room of the floor that counts beside the element of kind
  // word `word` (CountsBeside), its edges included.
  bool HoldBeside(double x, double y, int16_t word) const;

 private:
  template <class Counting>
  bool HoldWhere(double x, double y, Counting counting) const;

  const PlanTables* tables_;
  int floor_;
  std::vector<bool> counts_;  // by room index
  std::vector<bool> inBay_;   // a room inside the house's kinds drawn in a bay, by room index
  // Each room's corners 1 and 2 as stored, and whether it is a three-point room, by room index:
  // read once, for the many points a view asks about.
  struct Corners {
    int16_t x1, y1, x2, y2;
    bool threePoint;
  };
  std::vector<Corners> corners_;
};

}  // namespace common
