#pragma once
// The top board of a bay window: its chain of plan lines ordered and closed into an outline,
// and the corners 50 tenths outside the lines and flush on the waist-wall lines. The lines and
// corners live in the build's bay tables (BayWindowLines, BayWaistWallLines, BayOutlineCorners,
// BayWaistWallOrder), rows 1 onward; the tables keep what earlier chains left beyond the rows a
// chain uses.

#include <cstdint>

#include "plan/exterior_model/exterior_model_stages.h"

namespace plan {

struct PlanProgram;

namespace bay_board {

constexpr int kOffset = 50;         // the board reaches this far beyond the lines
constexpr int kMaxLines = 30;       // lines an outline may start with
constexpr int kTableRows = 50;      // rows of the bay tables
constexpr int kMaxWaistLines = 10;  // entries of BayWaistWallOrder
constexpr int kCoordinateLimit = 31000;

// The chain being turned into an outline: its other lines in BayWindowLines rows 1..others, its
// waist-wall lines in BayWaistWallLines rows 1..waists. `failed` says the outline is refused.
struct Chain {
  int others = 0;
  int waists = 0;
  bool failed = false;
  int Lines() const { return others + waists; }
};

// The two points d away from both lines at junction J (A the start of the line ending at J, B
// the end of the line starting there): first on the left of travel, second on the right.
// Coordinates beyond the limit come back as 0 and fail the chain.
void OffsetCorners(const ExteriorModelWork& W, Chain& c, int16_t jx, int16_t jy, int16_t ax,
                   int16_t ay, int16_t bx, int16_t by, int16_t (&first)[2],
                   int16_t (&second)[2]);
// Keeps the longer (outer) side in fields 1, 2 of every corner, comparing from junction k.
void ChooseOuterSide(ExteriorModelWork& W, const Chain& c, int k);
// Lays the corners at both ends of every waist-wall line onto that line.
void FitWaistCorners(ExteriorModelWork& W, Chain& c);
// Orders and closes the lines and leaves the board's corners in BayOutlineCorners fields 1, 2
// of rows 1..c.Lines(); sets c.failed when the chain gives no board.
void PrepareBayOutline(ExteriorModelWork& W, Chain& c);

// The corners of the board's top polygon: those not lying on the line through their
// neighbours, in order.
int TopPolygonCorners(const ExteriorModelWork& W, int n, int16_t (&keep)[kTableRows + 1]);

void BayTopBoards(PlanProgram& P);

}  // namespace bay_board
}  // namespace plan
