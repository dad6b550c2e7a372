#pragma once
// The prompt line of the drawing modes: what the current tool asks for next, from a row of
// the mode's prompt table.

#include <QString>

namespace plan {

struct PlanProgram;

struct PromptRow {
  const char* object;
  // The point asked for after 0, 1 and 2 or more clicks ("" when the tool names no point).
  const char* point[3];
};

// Writes the row's object and its point for ClickStep, followed by `ending` unless both are
// empty, into the main window's prompt line; no row writes "".
void WriteToolPrompt(PlanProgram& P, const PromptRow* row, const QString& ending);

}  // namespace plan
