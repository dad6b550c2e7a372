#pragma once
// A new detailed plan made from the plan: the generation draws the detail lines of every floor
// on the sheets of FormHSnew and writes them to the work files; the build reads them back into
// Entities2D, closes FormHSnew and opens the editor. Each returns false when it was left after
// a reported error, so that DetailStart ends the detailed plan instead of leaving it half open.

#include "plan/detail/detail_work.h"

namespace plan {

struct PlanProgram;

// DrawingCode after the load when the stored detailed plan was opened.
constexpr int16_t kStoredDrawingOpened = 3;

bool DetailGenerate(PlanProgram& P, detail::DetailWork& w);
bool DetailBuild(PlanProgram& P, detail::DetailWork& w);

}  // namespace plan
