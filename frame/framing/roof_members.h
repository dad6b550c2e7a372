#pragma once
// The roof-framing plan's member table as its tools change it: appending a member (with the
// packing of a full floor), the overlap test of two girders on one line and the test of a point
// on a member. The member tools, the first layout and the tidy pass before a save share them.

#include <cstdint>

namespace frame {

struct FrameProgram;

// Members a floor holds; index 3000 is the last one used.
inline constexpr int kRoofFramingCapacity = 3000;

// One row of RoofFramingMembers: points in tenths of a canvas unit, kind, depth (0, a depth code
// 1-10 or a depth 30-999 mm) and end flag (10000 on a log beam clicked against point order).
struct RoofMember {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int16_t kind = 0, depth = 0, endFlag = 0;
};

// Puts the two points in point order: the smaller x first, with equal x the smaller y.
void PutInPointOrder(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

// Appends m to CurrentFloor as it stands and draws it. A floor already holding its capacity is
// packed first; when that frees no row, a beep and "データの最大容量に達しました｡
// 保存して終って下さい｡" (title "確認"), and 0: the caller ends its command at once, what it
// stored before staying stored. Returns the new member's index, 0 when refused. A pass over
// every floor stores a floor that is not shown without drawing it (draw false).
[[nodiscard]] int StoreRoofMember(FrameProgram& P, const RoofMember& m, bool draw = true);
// The same with the points first put in point order (line members).
[[nodiscard]] int StoreRoofMemberOrdered(FrameProgram& P, RoofMember m, bool draw = true);
// Squeezes the deleted members out of CurrentFloor, keeping the order of the others; rows past
// the new count keep their stale fields with kind 0. Redraws nothing. True when it freed a row.
bool CompactRoofMembers(FrameProgram& P);

struct RoofSegment {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const RoofSegment&, const RoofSegment&) = default;
};

// How a cutting segment A meets a girder B: 0 A covers B (B goes), 1 B kept (possibly shortened,
// its ends reordered along the line), 2 A lies inside B (B shortened to the part before A, and
// piece is the part after A), 3 not on one line or no rule applies (B unchanged).
struct OverlapOutcome {
  int result = 3;
  RoofSegment b;
  RoofSegment piece;
};
// Tolerance 9 tenths; exact whole-number arithmetic for the collinearity test.
OverlapOutcome CollinearOverlapTest(const RoofSegment& a, const RoofSegment& b);

// Whether (px, py) lies on the member b within 50 tenths, along its line and between or near
// its ends.
bool PointOnRoofMember(int px, int py, const RoofSegment& b);

// Field `field` of member n of the current floor's roof-framing plan, the floor's member count
// and member n's ends.
int16_t& MemberField(FrameProgram& P, int field, int n);
int MemberCount(FrameProgram& P);
RoofSegment MemberSegment(FrameProgram& P, int n);

}  // namespace frame
