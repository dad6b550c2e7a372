#pragma once
// The sill plan (DrawingMode 2) as the structural shell calls it: start, prompt, command,
// redraw, and the routines its tools share.

#include <QString>
#include <cstdint>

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

// The stock lengths, automatic layout, division, clean-up and quantity list of the sill plan.
void LoadSillStockLengths(FrameProgram& P);
void SillAutoLayout(FrameProgram& P);
void DivideSills(FrameProgram& P);
void TidySills(FrameProgram& P);
void ComputeSillQuantities(FrameProgram& P);
void WriteSillQuantityList(FrameProgram& P);

// Makes ForkDodai the sill plan's own tool palette.
void InstallSillPalette(FrameProgram& P);

}  // namespace frame
