#pragma once
// A view's own copy of the plan it builds from.
//
// Several views read a floor's walls in pieces up to each opening (wall_runs.h), and some go on
// to reduce the floor or add to it as they build: the development view's pick keeps only what
// the picked room's walls can show and puts a column at every free wall end, the elevations add
// the edges of porches and verandas. The loaded plan is the user's: the modes that keep the plan
// canvas redraw it from the plan tables, the floor moves rebuild from it, and no view may leave
// its pieces in it. So a view builds on a copy of its own: while the copy stands, the plan tables
// hold a copy of the loaded elements and rooms (with their counts) and the loaded ones wait
// aside; when the copy ends, by a return or by an error, they come back with their rows and
// counts as drawn. A view whose build hands its own result on in the plan tables (a model in
// their place, or the tables left for the plan to be loaded again) releases the copy instead,
// and the loaded plan is dropped.
//
// The budgets a view counts on a floor's count are counted on the plan as drawn: what the
// pieces added is left out of them.
//
// The copy is made in tables that a view may keep from one build to the next (CopyTables): a
// view that builds at every floor move (the bird's-eye) then makes no new tables of the plan's
// size, nor gives them back, at each build.

#include <array>
#include <cstdint>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/vb/vb_array.h"

namespace common {

struct WallRun;

// The tables the copy is made in and the loaded plan waits in while the copy stands.
struct CopyTables {
  VbArray<int16_t> elements, elementCount, rooms, roomCount;
};

class ViewPlanCopy {
 public:
  // The loaded elements and rooms of T kept aside, and a copy of them in T's tables, made in
  // tables of the copy's own or in the view's `kept` ones.
  explicit ViewPlanCopy(PlanTables& T);
  ViewPlanCopy(PlanTables& T, CopyTables& kept);
  // The loaded plan back in T's tables, unless the copy was released.
  ~ViewPlanCopy();
  ViewPlanCopy(const ViewPlanCopy&) = delete;
  ViewPlanCopy& operator=(const ViewPlanCopy&) = delete;

  // Floor `floor`'s walls in the copy taken in pieces up to each opening by `list`
  // (TakeWallsInPieces), and the floor's count set to the new one. Past the floor's items the
  // copy keeps as many free items as the loaded table had past the plan as drawn, and for each
  // item the pieces added `appendsPerPiece` more: a view that adds items of its own, at a wall's
  // ends, finds the room a plan as drawn would have given it.
  void TakeWallsInPieces(int floor, WallOpenings list, int appendsPerPiece = 0);
  // The same from the floor's runs by `list` as FloorWallRuns gave them for the plan as drawn
  // (the copy as it stands before anything is taken in pieces), which the view read already.
  void TakeWallsInPieces(int floor, WallOpenings list, const std::vector<WallRun>& runs);
  // Floor `floor`'s doors, windows, hanging and waist walls in the copy that stand a few tenths
  // off their wall's line taken onto it (TakeOpeningsOntoWallLines): the opening drawn on the
  // wall, before the view takes the walls in pieces up to it. Nothing is added or deleted.
  void TakeOpeningsOntoWallLines(int floor);
  // Floor `floor`'s hanging and waist walls in the copy read from joint to joint
  // (TakePartWallsAtJoints), and the floor's count set to the new one; the stretches past the
  // floor's items count among what the pieces added.
  void TakePartWallsAtJoints(int floor);

  // The floor's count as drawn (the loaded plan's), and the items the pieces added to it.
  int16_t CountAsDrawn(int floor) const;
  int AddedByPieces(int floor) const;

  // An item of the copy and the items of the plan as drawn that it stands for: the same item
  // for every element the cut left where it was; for each piece of a wall (or stretch of a
  // hanging or waist wall), every wall (part wall of its kind) drawn along it, found by where
  // they lie and not by the row the piece took, which is only the place of its run's first
  // wall in the listing. `drawn` is the first of them, 0 where none is drawn along a piece (a
  // wall standing for openings drawn from one wall to the next) and for what the view added
  // itself.
  struct Item {
    int item = 0;
    int drawn = 0;
    std::vector<int> standsFor;
  };
  // The floor's items in the copy (deleted ones left out) in the order of the plan as drawn:
  // each piece of a wall right after the first drawn wall it stands for, those standing for
  // none last.
  std::vector<Item> ItemsAsDrawn(int floor) const;

  // The view has handed its own result on in the plan tables: they stay as the view left them,
  // and the loaded plan is dropped.
  void Release() { standing_ = false; }

 private:
  void TakeWallsInPieces(int floor, WallOpenings list, int appendsPerPiece,
                         const std::vector<WallRun>* runs);

  PlanTables& T_;
  bool standing_ = true;
  CopyTables own_;
  // The loaded plan while the copy stands (own_ or the view's kept tables); the copy's tables
  // once it has ended.
  CopyTables& aside_;
  std::array<int, kFloors + 1> added_{};
};

}  // namespace common
