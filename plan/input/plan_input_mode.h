#pragma once
// The plan-input mode (DrawingMode 0): its start, prompt and command.

namespace plan {

struct PlanProgram;

// Sets the plan up from idle: shows the plan canvas cleared with its grid, DrawingMode 0, the
// plan tables and counters afresh, DrawingCode 0, the project's plan and roof plan loaded
// through DrawingLoad; ends with CurrentFloor 1 and ClickStep 0. The caller sets the wanted
// sub-mode afterwards. False when the load was left after a reported error: the plan in
// memory is then not the stored one and must not be edited (a save would overwrite it). Over a
// damaged plan or roof plan the user is asked "新規作成しますか？": false for "いいえ"; "はい" goes
// on with that file's drawing empty.
bool PlanInputStart(PlanProgram& P);

// Writes the prompt for CurrentTool and ClickStep into the main window's prompt line.
void DrawInputPrompt(PlanProgram& P);

// Carries out CurrentTool on the collected points on floor CurrentFloor; also the edit menu's
// one-shot tools 45 (floor copy), 44 (mirror left-right) and 43 (mirror top-bottom).
void DrawInputCommand(PlanProgram& P);

}  // namespace plan
