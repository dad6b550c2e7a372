#pragma once
// What stands right beside a roof line on the storey at its height: no room, a wall of the house
// along the line, or rooms the line stands over. The roof plan decides its lines' kinds by it at
// each line's middle (a fascia or ridge along a wall abuts it); the roof-line run of a new
// roof-framing plan follows it along a line that abuts a wall, so that the abutment ends where
// the wall does.

#include <cstdint>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_array.h"

namespace common {

// The roof plan's lines as stored, fields 1-9 of each (ends, heights, kind and face, floor and
// overhang, eaves height): RalvikPlan's RoofLines (1, field, line), or a copy read from the
// roof-plan file (field, line).
class RoofPlanLines {
 public:
  // RalvikPlan's roof tables: lines 1 .. RoofCounts(1, 1, 1) - 1, faces numbered below
  // RoofCounts(1, 1, 3).
  explicit RoofPlanLines(const PlanTables& T);
  // A copy (field, line) of `lines` lines and faces numbered below `nextFace`.
  RoofPlanLines(const VbArray<int16_t>& fieldLine, int lines, int nextFace);

  int Lines() const { return lines_; }
  int NextFace() const { return nextFace_; }
  int16_t operator()(int field, int line) const {
    return leadingPlane_ ? (*table_)(1, field, line) : (*table_)(field, line);
  }

 private:
  const VbArray<int16_t>* table_;
  bool leadingPlane_;
  int lines_, nextFace_;
};

enum class RoofLineSide {
  kNothing,    // no room of the storey beside it
  kWall,       // a wall of the house along it: a room whose walls rise past it, or the room at
               // whose outer wall it lies from end to end under its own roof
  kOverRooms,  // rooms it stands over: under a lower roof of their own, under its own roof on
               // both sides, under its own roof with the line standing outside them, or one
               // room reaching out on both sides of it (roofed beyond it or not)
};

// What stands beside line n of L, looked at 78 tenths either side of its middle.
RoofLineSide WhatStandsBeside(const PlanTables& T, const RoofPlanLines& L, int n);

// The roof faces of `floor` whose outline in plan holds plan point (x, y): the lines of each
// face crossed an odd number of times by a ray from the point.
std::vector<int> FacesOver(const RoofPlanLines& L, int floor, double x, double y);
// Whether roof face `face` of `floor` is one of them.
bool FaceOver(const RoofPlanLines& L, int floor, int face, double x, double y);

// A stretch of a roof line, from `from` to `to` along it (0 its first end, 1 its second), and
// what stands beside it there.
struct RoofLineStretch {
  double from = 0, to = 1;
  RoofLineSide side = RoofLineSide::kNothing;
};
// Line n of L in stretches along which what stands beside it stays the same, in order, each
// looked at as the middle of the line is; none shorter than the distance the probes stand off
// the line (such a bit goes with its longer neighbour). The rooms and roofs are those of
// `floor`; 0 takes the storey at the line's height.
std::vector<RoofLineStretch> StretchesBeside(const PlanTables& T, const RoofPlanLines& L, int n, int floor = 0);

}  // namespace common
