#pragma once
// The start and the prompt rows the two installation plans share.

#include <QString>
#include <cstdint>

#include "common/forms/form_ref.h"

namespace frame {

struct FrameProgram;
class StructuralPalette;

// The canvas in the double view with its grid, the palette, the mode and the load of the
// stored drawing (read afresh), the floor drawn; then floor 1 and tool 0 with a single click.
// A failed load closes the palette and the canvas and goes back to idle.
void StartInstallationPlan(FrameProgram& P, common::FormRef<StructuralPalette>& palette,
                           int16_t mode, int16_t loadRequest, void (*redraw)(FrameProgram&));

// The prompt of the annotation and delete tools 8-17, the same in both plans; empty for any
// other tool.
QString InstallationPromptText(int tool, int clickStep);

}  // namespace frame
