#pragma once
// The sill plan (DrawingMode 2) as the structural shell calls it: start, prompt, command,
// redraw, and the routines its tools share.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Surface;
}

namespace frame {

struct FrameProgram;

// SillKind: field 5 of a SillElement (0 = deleted).
enum SillKind : int16_t {
  kSillMember = 1,  // 土台, field 6 its piece code
  kSillSleeper = 2,
  kSillBrace = 3,
  kSillWesternJoist = 4,
  kSillJapaneseJoist = 5,
  kSillJoistLedger = 6,
  kSillSolidLine = 9,
  kSillDashedLine = 10,
  kSillDashDotLine = 11,
  kSillDimensionFigure = 12,
  kSillText = 13,
  kSillDimensionLine = 16,
};

// SillTool: CurrentTool in the sill plan, besides the common codes 18, 19, 88, 98 and 99.
enum SillTool : int16_t {
  kSillToolSill = 0,
  kSillToolSleeper = 1,
  kSillToolBrace = 2,
  kSillToolLedger = 3,
  kSillToolWesternJoists = 4,
  kSillToolJapaneseJoists = 5,
  kSillToolSolidLine = 6,
  kSillToolDashedLine = 7,
  kSillToolDashDotLine = 8,
  kSillToolDimensionLine = 10,
  kSillToolDimensionText = 11,
  kSillToolText = 12,
  kSillToolDeleteAtPoint = 13,
  kSillToolDeleteInRectangle = 14,
};

// Opens the sill plan of the current project: canvas, palette ForkDodai, the load, the first
// layout or the stock lengths, the redraw, the sill tool. Back to idle when the load fails.
void SillStart(FrameProgram& P);
// "◎ ... を指示して下さい。" for CurrentTool and ClickStep in the message line ("" for the
// common codes).
void SillPrompt(FrameProgram& P);
// Carries out CurrentTool on the clicked points (18 the quantity list, 19 save).
void SillCommand(FrameProgram& P);
// Draws the elements 1 .. SillCount; does not clear the canvas; ClickStep is kept, also when
// a reported failure ended the redraw.
void SillRedraw(FrameProgram& P);
void SillRedraw(FrameProgram& P, platform::Surface& canvas);
// Draws element ClickStep in the copy pen.
void DrawSillElement(FrameProgram& P);
void DrawSillElement(FrameProgram& P, platform::Surface& canvas);

// Stores one element at SillCount and draws it (a sill divides the sills into stock lengths
// and redraws the plan unless the first layout is running). `normalise` first orders the ends
// (x1 <= x2, and y1 <= y2 when x1 = x2). Beyond 999 elements: beep, "データの最大容量に達しま
// した。保存して終って下さい。" and false, which ends the command.
bool StoreSillElement(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int16_t kind, bool normalise = true);

// The joist settings of the sill palette ForkDodai: its spacing text in mm and its direction
// (1 "横方向", else "縦方向"); "300" and 0 while the palette is not loaded.
struct JoistSettings {
  QString spacing = QStringLiteral("300");
  int16_t direction = 0;
};
JoistSettings ReadJoistSettings(FrameProgram& P);
// The spacing in tenths of a canvas unit: 48 / ModuleMm x spacing x 20, rounded.
int16_t JoistSpacingStep(const FrameProgram& P, int spacingMm);
// Fills x1 < x2, y1 < y2 with joists of `kind` at `step`: the two edge joists 10 tenths
// inside, then the intermediate ones from the first edge joist (horizontal joists when
// `horizontal`). False when the capacity ended the command.
bool FillJoistArea(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t step, int16_t kind, bool horizontal);

// Delete tools: every element hit by the point / lying wholly inside the rectangle gets kind
// 0, with a beep for each member, line and rectangle-deleted element.
void DeleteSillAtPoint(FrameProgram& P, int16_t px, int16_t py);
void DeleteSillInRectangle(FrameProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Beeps and shows "データの最大容量に達しました。保存して終って下さい。".
void ReportSillCapacity(FrameProgram& P);

// Stock-length types of the sill plan: the columns of WorkTable row 1 and SecondStockLength.
enum MemberStockType : int {
  kStockSill = 1,
  kStockSleeper = 2,
  kStockBrace = 3,
  kStockWesternJoist = 4,
  kStockJapaneseJoist = 5,
};
constexpr int kStockTypes = 5;

// The chosen timber entry (ZAI01.K, 1-200) of each stock type (index 1-5), 0 when no file
// gives one: member settings ("ZAISET.K") first, the project's ".S1" sheet
// over them.
std::array<int16_t, kStockTypes + 1> ReadSillTimberChoices(const FrameProgram& P);
// Fills WorkTable(1, 1..5) and SecondStockLength(1..5) in mm from the chosen timber entries;
// a length not set (below 100 cm) is 4000 / 3000 mm. A stored length too large for the table
// raises the overflow error; the types before it keep their new lengths.
void LoadSillStockLengths(FrameProgram& P);

// The first-floor joist spacings in mm of "KSIZE.K" (300 and 450 when not set).
struct JoistPitches {
  int16_t western = 300;
  int16_t japanese = 450;
};
JoistPitches ReadPitchSettings(const FrameProgram& P);

// A new plan's first layout: sills on the footings and around the rooms of floor 1, sleepers
// and joists in the rooms, a sleeper along every stretch of a room side that the room's joists
// end on and no footing carries, then the clean-up and the redraw. Ends at once (false) when
// the table is full.
bool SillAutoLayout(FrameProgram& P);

// Sill ends this close (tenths, along the line) meet: the clean-up joins them into one sill.
constexpr int kSillEndsMeet = 30;

// A straight piece of a room's edge, in tenths.
struct EdgeStretch {
  int x1, y1, x2, y2;
  bool operator==(const EdgeStretch&) const = default;
};
// The mean of some points, kept as the sums of their coordinates and their count so that
// distances from it are worked exactly: MiddleOfRooms, the middle of floor 1's rooms (the
// outlines, the triangles and the deleted rooms left out), the mean of their stored corners;
// the sill division's middle of the sills, the mean of their ends. Where the first layouts have
// two ways to lay a thing that the plan alone does not tell apart, they take the one a middle
// tells, so that the same way is taken whichever way the house is turned.
struct RoomsMiddle {
  int64_t sumX = 0, sumY = 0, corners = 0;
  // How far x (or y) lies from the middle along that axis, times the count of corners.
  int64_t OffX(int x) const { return corners * x - sumX; }
  int64_t OffY(int y) const { return corners * y - sumY; }
  // The square of a point's distance from the middle, times the square of the count.
  int64_t DistanceSquared(int x, int y) const { return OffX(x) * OffX(x) + OffY(y) * OffY(y); }
};
RoomsMiddle MiddleOfRooms(const FrameProgram& P);
constexpr int kShortOfOpening = 30;
// Whether a point lies in the width of a door or window of floor 1 and no continuous or block
// footing of the foundation table runs under it, asked of many points: the doors and windows
// read once, the footings once where a point first lies in one of them.
class OpenDoorways {
 public:
  explicit OpenDoorways(const FrameProgram& P);
  bool Holds(int x, int y) const;

 private:
  const FrameProgram& P_;
  std::vector<std::array<float, 4>> openings_;
  mutable std::optional<std::vector<EdgeStretch>> footings_;
};
// The continuous and block footings of the foundation table.
std::vector<EdgeStretch> FootingSegments(const FrameProgram& P);

// How the first layout frames the rooms of floor 1: each room's way (which sides its joists end
// on, whether and which way sleepers cross it) and its sleepers, each worked once when first
// asked and then kept. A room's way can depend on the other rooms' sleepers, so one layout asks
// the same rooms many times. Kept for one layout pass only, while the plan's rooms, its doors and
// windows and the foundation's footings stay as they are; the sills the pass lays are not read.
class FloorOneFraming {
 public:
  explicit FloorOneFraming(const FrameProgram& P);
  // The sleepers the first layout lays across room r, half a module apart; none for a room it
  // lays none in. An end that would fall in the width of a door or window of floor 1 with no
  // footing under it (a doorway the foundation leaves open: no sill, and no post stone may stand
  // there) stops kShortOfOpening inside the room, where the foundation's first layout stands a
  // post stone under it.
  const std::vector<EdgeStretch>& Sleepers(int r);
  // The sides of room r that the first layout's joists end on (the two they run across); none
  // for a room it lays no joists in. The foundation plan's first layout asks it too, to stand
  // post stones under what will bear those ends.
  std::vector<EdgeStretch> JoistEnds(int r);
  // Whether the room's joists run level (constant y), ending on its upright sides.
  bool HorizontalJoists(int r) { return WayOf(r).horizontalJoists; }
  const std::vector<EdgeStretch>& Footings() const { return footings_; }

  // A room's way.
  struct Way {
    bool sleepers;          // larger rooms only
    bool verticalSleepers;  // constant x
    bool horizontalJoists;  // constant y, across the sleepers
  };

 private:
  Way WayOf(int r);
  const std::optional<Way>& WayFromPlan(int r);
  std::vector<EdgeStretch> OtherRoomsBearers(int r);
  int64_t OpenEndsLeft(int r, const Way& way);

  const FrameProgram& P_;
  std::vector<EdgeStretch> footings_;
  RoomsMiddle middle_;
  OpenDoorways doorways_;
  std::vector<std::optional<std::optional<Way>>> fromPlan_;
  std::vector<std::optional<Way>> way_;
  std::vector<std::optional<std::vector<EdgeStretch>>> sleepers_;
};
// The stretches of `side` that the segments lying on its line run under (`under`; overlapping
// and meeting ones as one stretch) or leave open (otherwise), in order along the side.
std::vector<EdgeStretch> StretchesAlong(const EdgeStretch& side,
                                        const std::vector<EdgeStretch>& segments, bool under);

// Cuts every sill not yet divided (piece code units digit 0) into stock lengths.
void DivideSills(FrameProgram& P);
// 1 when the end (x, y) of sill c takes the end allowance, 0 when another sill runs through
// the point or already takes the allowance there.
int16_t SillEndTest(const FrameProgram& P, int16_t x, int16_t y, int c);
// The mark of sill j for a point on it: 1 inside it, at its ends its allowance digit there.
int16_t ClassifySillContact(const FrameProgram& P, int16_t x, int16_t y, int j);
// 1 when (px, py) lies on the segment, whichever end comes first, compared exactly in double
// precision.
int16_t PointOnSill(double px, double py, double x1, double y1, double x2, double y2);
// Merges one sill B lying on the working sill A's line into A (x1 y1 x2 y2): true when B is
// absorbed, A then spanning both (JoinCollinearMembers, ends within kSillEndsMeet meet).
bool MergeSillPair(double A[4], double B[4]);
void MergeCollinearSills(FrameProgram& P);
// Merge, drop degenerate members, compact the table, divide the sills.
void TidySills(FrameProgram& P);

// SillQuantities 1-30: lengths in 0.1 m, piece counts x 10 (rows as the quantity list).
using SillQuantityTable = std::array<int16_t, 31>;
SillQuantityTable ComputeSillQuantities(const FrameProgram& P);
// The sixteen lines of QuantityListFile(P).
void WriteSillQuantityList(FrameProgram& P);

// Makes ForkDodai the sill plan's own tool palette.
void InstallSillPalette(FrameProgram& P);

}  // namespace frame
