/*
 * Turns DrawingMode into a row of three function pointers and calls one of them with the program.
 * The mode is read afresh on every call, so changing DrawingMode is enough to switch the canvas to
 * another drawing. ClearAndRedraw readies the canvas first and then goes through the same table.
 */
#include "frame/shell/click_dispatch.h"

#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"

namespace frame {

namespace {

using ModeRoutine = void (*)(FrameProgram&);

struct ModeRoutines {
  ModeRoutine command;
  ModeRoutine prompt;
  ModeRoutine redraw;
};

// DrawingMode 1-6 in order; any other mode has none.
const ModeRoutines* RoutinesOf(int16_t mode) {
  // The rows must stay in the order of the mode numbers, since the row is found by subtraction
  // alone: mode 4 takes row 3, the roof framing routines.
  static const ModeRoutines table[] = {
      {FoundationCommand, FoundationPrompt, FoundationRedraw},
      {SillCommand, SillPrompt, SillRedraw},
      {ColumnCommand, ColumnPrompt, ColumnRedraw},
      {RoofFramingCommand, RoofFramingPrompt, RoofFramingRedraw},
      {ElectricalCommand, ElectricalPrompt, ElectricalRedraw},
      {PlumbingCommand, PlumbingPrompt, PlumbingRedraw},
  };
  if (mode < kModeFoundation || mode > kModePlumbing) return nullptr;
  return &table[mode - kModeFoundation];
}

}  // namespace

void ClickDispatch(FrameProgram& P) {
  if (const ModeRoutines* r = RoutinesOf(P.DrawingMode)) r->command(P);
}

void StructuralPrompt(FrameProgram& P) {
  if (const ModeRoutines* r = RoutinesOf(P.DrawingMode)) r->prompt(P);
}

void StructuralRedraw(FrameProgram& P) {
  if (const ModeRoutines* r = RoutinesOf(P.DrawingMode)) r->redraw(P);
}

// DspInit must come before the drawing, because it wipes the surface. It also sets ClickStep to 0,
// so a half-entered click pattern is dropped.
void ClearAndRedraw(FrameProgram& P) {
  frame::ForkSakuz& f = P.ForkSakuz();
  f.Surface().SetDrawMode(platform::vbCopyPen);
  f.DspInit();
  StructuralRedraw(P);
}

}  // namespace frame
