#pragma once
// The routines FoundationCommand is built from, which its tools, the first layout, the slab
// areas, the clean-up and the quantity list share. Each works on FoundationElements and
// FoundationCount. Coordinates are tenths of a canvas unit.

#include <cstdint>

namespace frame {

struct FrameProgram;

// The capacity rule: above 999 elements a store beeps, shows "データの最大容量に達しました。
// 保存して終って下さい。" and ends the whole FoundationCommand call by throwing this; what was
// stored before stays.
struct FoundationTableFull {};

// Puts the end with the smaller x first (for x1 = x2 the smaller y), then appends.
void StoreFoundationElement(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            int16_t kind);
// Stores the element at FoundationCount as it stands and draws it at once.
void AppendFoundationElement(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                             int16_t kind);

// The first footing (kind 1 or 2) under a point: 0 none, 1 axis-parallel, 2 oblique, with that
// footing's coordinates.
struct FootingHit {
  int16_t answer = 0;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
FootingHit FindFootingAt(const FrameProgram& P, int16_t px, int16_t py);
// Delete (kind 0, one beep each) every element hit at the point, or lying inside the rectangle.
void DeleteFoundationAt(FrameProgram& P, int16_t px, int16_t py);
void DeleteFoundationInRectangle(FrameProgram& P, int16_t xa, int16_t ya, int16_t xb,
                                 int16_t yb);

// The automatic first layout of a new plan from floor 1 of the house plan.
void FoundationFirstLayout(FrameProgram& P);
// Tool 5: the polygon of ClickX/ClickY(1 .. ClickStep) as outline edges and 45-degree hatching.
void AddSlabArea(FrameProgram& P);

// Merges collinear footings of one kind, drops point symbols within 30 of one of a lower kind,
// or of its kind and lesser x, then y, and compacts the table.
void CleanUpFoundationTable(FrameProgram& P);
// One footing A against a collinear footing B of its kind (single precision, x1 y1 x2 y2):
// true when B is absorbed, A then spanning both (JoinCollinearMembers, ends within 30 meet);
// A's ends may be exchanged.
bool MergeCollinearFootings(float A[4], float B[4]);
// Drops every element that repeats a continuous footing's four coordinates, then compacts.
void RemoveDuplicateFootings(FrameProgram& P);
// Moves the live elements down in order and sets FoundationCount to the next free index.
void CompactFoundationTable(FrameProgram& P);

// FoundationQuantities 1-10 (ten times each quantity): footing lengths in 0.1 m, symbol counts
// x 10, the slab area in 0.1 m2 at 7.
struct FoundationQuantities {
  int16_t q[11] = {};
  int16_t& operator()(int i) { return q[i]; }
  int16_t operator()(int i) const { return q[i]; }
};
// Entries 1-6 from the table and ModuleMm: the footing lengths summed in canvas units in 32
// bits and stored in tenths of a metre, the symbols counted in 16 bits; error 6 where a
// quantity passes its 16-bit entry.
void MeasureFoundation(const FrameProgram& P, FoundationQuantities& q);
// The slab area in m2 of every kind-8 outline.
double MeasureSlabArea(FrameProgram& P);
// Tool 18: clean-up, the measures, and the seven lines of QuantityListFile.
void WriteFoundationQuantities(FrameProgram& P);

}  // namespace frame
