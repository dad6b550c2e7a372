#pragma once
// Asking the user for one text or one number. The value goes both ways through DialogValue:
// the caller puts the initial value there, and the answer is found there afterwards.

#include <QString>

namespace plan {

struct PlanProgram;

// The text dialog FormMojin. Afterwards DialogValue holds the text as it stood in the box when
// "Ｏ　　Ｋ" was pressed (blanks and all, possibly empty), or "" after "中　　止".
void AskText(PlanProgram& P);

// The dimension dialog FormSojin, with the half-width blanks removed from the initial value.
// Afterwards DialogValue holds the box's text, or "0" when it was empty or cancelled.
void AskDimension(PlanProgram& P);

// The dimension dialog FormSuin with the caller's caption, name of the value, unit and
// prompt; the plan canvas's cursor is erased first. DialogValue as for AskDimension.
void AskDimensionWithPrompt(PlanProgram& P, const QString& caption, const QString& name,
                            const QString& unit, const QString& prompt);

}  // namespace plan
