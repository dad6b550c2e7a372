#pragma once
// Every program-wide table and state word of RalvikFrame, under the system's own names: the
// plan tables it reads from the plan file, the tool state, its mode and view words, and the
// tables of the six structural drawings. One FrameProgram lives for the whole run; procedures
// take it by reference, and a test makes a fresh one.

#include <QString>
#include <cstdint>
#include <functional>

#include "common/files/damaged_files.h"
#include "common/forms/form_ref.h"
#include "common/vb/guarded.h"
#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_array.h"
#include "platform/ui.h"

class QWidget;

namespace frame {

class MDIKForm;
class ForkSakuz;
class StructuralPalette;

// Values of DrawingMode.
enum StructuralModeCode : int16_t {
  kModeTakeoff = 0,
  kModeFoundation = 1,
  kModeSill = 2,
  kModeColumn = 3,
  kModeRoofFraming = 4,
  kModeElectrical = 5,
  kModePlumbing = 6,
  kModeIdle = 99,
};

// CurrentTool codes every structural mode shares.
enum StructuralCommonTool : int16_t {
  kToolQuantityList = 18,
  kToolSave = 19,
  kToolRefresh = 98,
  kToolFirstLayout = 99,
};

// What the roof-framing command reads of its palette: Combo1.ListIndex (the depth entry of
// the girder-depth tool, 10 "任意"), Combo3.ListIndex (joist direction, 0 縦方向, 1 横方向)
// and Text1 (the joist spacing in mm, as typed).
struct RoofFramingPaletteSettings {
  int16_t DepthEntry = 7;
  int16_t JoistDirection = 0;
  QString JoistSpacing = QStringLiteral("300");
};

struct FrameProgram : common::PlanTables, common::ToolState {
  explicit FrameProgram(platform::Ui& ui);
  FrameProgram(const FrameProgram&) = delete;
  FrameProgram& operator=(const FrameProgram&) = delete;

  platform::Ui& ui;
  // The main window the error report enables again; set once the window exists.
  QWidget* MainWindow = nullptr;

  // Interaction, mode and view state.
  int16_t CrossCursorShown = 0;
  int16_t DrawingMode = kModeIdle;
  int16_t CurrentFloor = 1;
  float PlanZoom = 1.0f;
  int16_t PitchIndex = 1;
  QString PromptText;
  int16_t QuitConfirmed = 0;
  int16_t DrawingCode = 0;
  QString ProgramFolder;  // ends in "/"
  QString DialogValue;
  // 1 once SaveStructuralDrawing has written the drawing and its index entry to their end; the
  // save menu clears it before it saves and keeps the drawing open unless it became 1.
  int16_t DrawingSaved = 0;

  // The structural drawings (placeholder shapes until a drawing is loaded).
  common::VbArray<int16_t> FoundationElements;  // (field 1-5, item)
  float FoundationCount = 0;
  common::VbArray<int16_t> SillElements;  // (field, item)
  // The sill plan's next free index, and the done flag of the text and dimension dialogs.
  int16_t SillCount = 0;
  common::VbArray<int16_t> ColumnElements;        // (floor, field, column)
  common::VbArray<int16_t> ColumnCount;           // (1, 1-10, floor)
  common::VbArray<int16_t> RoofFramingMembers;    // (floor, field, member)
  common::VbArray<int16_t> RoofFramingCount;      // (floor 1-10)
  common::VbArray<int16_t> InstallationElements;  // (floor, field, item)
  common::VbArray<int16_t> InstallationCount;     // (floor 1-10)
  common::VbArray<int16_t> WorkTable;             // (1, 1-60) until a user reshapes it
  common::VbArray<int16_t> SecondStockLength;     // (1-60)
  common::VbArray<float> StructureHeaderValues;   // (1-10)

  // The roof-framing palette's settings; the palette ForkKoya provides them while it is
  // open, and a test or a tool may supply its own.
  std::function<RoofFramingPaletteSettings()> RoofFramingPaletteState;
  // The generator of a new roof-framing plan's roof-line file and first members; when empty,
  // the roof geometry's own. True when it ran to its end.
  std::function<bool(FrameProgram&)> RoofLineGenerator;

  // Forms, loaded on first use and ended with Unload().
  common::FormRef<frame::MDIKForm> MDIKForm;
  common::FormRef<frame::ForkSakuz> ForkSakuz;
  // The palettes of the six drawings; ForkHasir2 holds the column plan's species and size
  // tools.
  common::FormRef<StructuralPalette> ForkKiso;
  common::FormRef<StructuralPalette> ForkDodai;
  common::FormRef<StructuralPalette> ForkHasir;
  common::FormRef<StructuralPalette> ForkHasir2;
  common::FormRef<StructuralPalette> ForkKoya;
  common::FormRef<StructuralPalette> ForkDenki;
  common::FormRef<StructuralPalette> ForkHaisui;
  // The parent of the palettes and the canvas: the main window's MDI area when it exists.
  QWidget* MdiParent() const;

  // The damaged stored files told about, and those the load under way met.
  common::DamagedFileLog DamagedFiles;

  // The common error report bound to this program's Ui and main window.
  int16_t Report(int32_t number);
  common::Guard MakeGuard();
};

// The tables and words as start-up leaves them: plan tables shaped for a held plan and empty,
// counts 1, module 1820, building defaults, the structural tables in their placeholder
// shapes, Folders(1) the data folder beside the program, idle mode, PlanZoom 1.
void SetStartupValues(FrameProgram& P, const QString& programFolder);

// The palette of DrawingMode (the column plan's species palette while CurrentTool is 21-36);
// nullptr in any other mode.
common::FormRef<StructuralPalette>* PaletteOf(FrameProgram& P);

}  // namespace frame
