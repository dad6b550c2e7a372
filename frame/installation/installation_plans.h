#pragma once
// The electrical (DrawingMode 5) and plumbing (DrawingMode 6) plans as the structural shell
// calls them.

#include <QString>
#include <cstdint>

namespace platform {
class Surface;
}

namespace frame {

struct FrameProgram;

// The electrical plan's own tools (the annotation tools 8-17 are both plans', installation_core.h).
enum ElectricalTool : int16_t {
  kElectricalToolBoard = 0,
  kElectricalToolOutlet = 1,
  kElectricalToolSwitch = 2,
  kElectricalToolCeilingLight = 3,
  kElectricalToolWallLight = 4,
  kElectricalToolChime = 5,
  kElectricalToolTelephone = 6,
  kElectricalToolTv = 7,
};

// The electrical symbols (field 5).
enum ElectricalKind : int16_t {
  kElectricalOutlet = 1,
  kElectricalSwitch = 2,
  kElectricalCeilingLight = 3,
  kElectricalWallLight = 4,
  kElectricalTelephone = 6,
  kElectricalTv = 7,
  kElectricalChime = 8,
  kElectricalBoard = 9,
};

// The plumbing plan's own tools: the fixture of Combo1 (0-3), the pipes (4-7).
enum PlumbingTool : int16_t {
  kPlumbingToolWaterInlet = 0,
  kPlumbingToolDrainOutlet = 1,
  kPlumbingToolGreyWaterBasin = 2,
  kPlumbingToolSewageBasin = 3,
  kPlumbingToolWaterPipe = 4,
  kPlumbingToolHotWaterPipe = 5,
  kPlumbingToolDrainPipe = 6,
  kPlumbingToolSewagePipe = 7,
};

enum PlumbingKind : int16_t {
  kPlumbingWaterInlet = 1,
  kPlumbingDrainOutlet = 2,
  kPlumbingGreyWaterBasin = 3,
  kPlumbingSewageBasin = 4,
  kPlumbingWaterPipe = 6,
  kPlumbingHotWaterPipe = 7,
  kPlumbingDrainPipe = 8,
  kPlumbingSewagePipe = 9,
};

// Open the plan of the current project on floor 1: canvas, palette ForkDenki or ForkHaisui,
// the stored drawing read afresh, the floor drawn, the first tool. A failed load goes back to
// idle.
void ElectricalStart(FrameProgram& P);
void PlumbingStart(FrameProgram& P);
// "◎ …を指示して下さい。" for CurrentTool and ClickStep in the message line (empty for a
// tool without a prompt).
void ElectricalPrompt(FrameProgram& P);
void PlumbingPrompt(FrameProgram& P);
QString ElectricalPromptText(int tool, int clickStep);
QString PlumbingPromptText(int tool, int clickStep);
// Carry out CurrentTool on the items of CurrentFloor (18 the quantity list, 19 save).
void ElectricalCommand(FrameProgram& P);
void PlumbingCommand(FrameProgram& P);
// The save of tool 19: the counts into WorkTable(1, 1..11), then the plan file; true when it
// was written.
bool SaveElectricalPlan(FrameProgram& P);
bool SavePlumbingPlan(FrameProgram& P);
// Clear the canvas and draw the plan underlay and the items of CurrentFloor.
void ElectricalRedraw(FrameProgram& P);
void PlumbingRedraw(FrameProgram& P);
// Draw item ClickStep of CurrentFloor; change no table and no state word but the copy pen.
void DrawElectricalElement(FrameProgram& P);
void DrawElectricalElement(FrameProgram& P, platform::Surface& s);
void DrawPlumbingElement(FrameProgram& P);
void DrawPlumbingElement(FrameProgram& P, platform::Surface& s);

// Puts the palettes ForkDenki and ForkHaisui behind their form references.
void InstallInstallationPalettes(FrameProgram& P);

}  // namespace frame
