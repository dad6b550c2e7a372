#pragma once
// The roof-framing plan (DrawingMode 4) as the structural shell calls it: the framing at the
// top of each floor (girders, log beams, supporting beams, braces, joists, roof struts, lines,
// dimensions and text) over the columns of the same floor.

#include <QString>
#include <array>
#include <cstdint>

namespace platform {
class Surface;
}

namespace frame {

struct FrameProgram;
struct RoofFramingPaletteSettings;

// Values of CurrentTool in the roof-framing plan besides the shared ones: the tools of the
// palette ForkKoya.
enum RoofFramingTool : int16_t {
  kRoofToolGirder = 0,
  kRoofToolLogBeam = 1,
  kRoofToolSupportingBeam = 2,
  kRoofToolBrace = 3,
  kRoofToolWesternJoists = 4,
  kRoofToolJapaneseJoists = 5,
  kRoofToolSolidLine = 6,
  kRoofToolDashedLine = 7,
  kRoofToolDashDotLine = 8,
  kRoofToolGirderDepth = 9,
  kRoofToolDimensionLine = 10,
  kRoofToolDimensionFigure = 11,
  kRoofToolText = 12,
  kRoofToolDeleteOne = 13,
  kRoofToolDeleteRectangle = 14,
  kRoofToolStrut = 15,
};

// Field 5 of a member.
enum RoofFramingKind : int16_t {
  kRoofDeleted = 0,
  kRoofGirder = 1,
  kRoofLogBeam = 2,
  kRoofBrace = 3,
  kRoofWesternJoist = 4,
  kRoofJapaneseJoist = 5,
  kRoofSupportingBeam = 6,
  kRoofStrut = 8,
  kRoofSolidLine = 9,
  kRoofDashedLine = 10,
  kRoofDashDotLine = 11,
  kRoofDimensionFigure = 12,
  kRoofTextCharacter = 13,
  kRoofDimensionLine = 15,
  kRoofGreenLine = 16,
  kRoofDarkYellowLine = 17,
};

// The depths in mm of depth codes 1-10 (entry k - 1 for code k); the palette's depth list
// shows them in the same order before "任意".
inline constexpr std::array<int16_t, 10> kBeamDepths = {105, 120, 150, 180, 210,
                                                        240, 270, 300, 330, 360};

// Opens the roof-framing plan of the current project on floor 1: canvas, palette ForkKoya,
// the load; a new plan gets its roof lines and first members and its first layout (tool 99),
// every plan its stock lengths (tool 98). A failed load goes back to idle.
void RoofFramingStart(FrameProgram& P);
// "◎…を指示して下さい｡" for CurrentTool and ClickStep in the prompt line.
void RoofFramingPrompt(FrameProgram& P);
QString RoofFramingPromptText(int tool, int clickStep);
// Carries out CurrentTool on the members of CurrentFloor (0-15 the palette's tools, 18 the
// quantity list, 19 the tidy pass and the save, 98 the stock lengths, 99 the first layout).
void RoofFramingCommand(FrameProgram& P);
// The tidy pass, then the save of the plan with DrawingCode 500; true when it was written.
bool SaveRoofFramingPlan(FrameProgram& P);
// Draws the roof-framing plan of CurrentFloor; the caller clears the canvas first.
void RoofFramingRedraw(FrameProgram& P);
void RoofFramingRedraw(FrameProgram& P, platform::Surface& canvas);
// Draws member ClickStep of CurrentFloor; changes no table and no state word.
void DrawRoofFramingElement(FrameProgram& P);
void DrawRoofFramingElement(FrameProgram& P, platform::Surface& canvas);
// Draws the roof lines of CurrentFloor from the project's .K7 file over the canvas without
// clearing it; a file of fewer than 2 records is deleted.
void DrawRoofOutline(FrameProgram& P);
void DrawRoofOutline(FrameProgram& P, platform::Surface& canvas);

// The palette's settings as RoofFramingCommand reads them: the program's provider when one is
// set, otherwise the palette's load values.
RoofFramingPaletteSettings ReadRoofFramingPalette(FrameProgram& P);

}  // namespace frame
