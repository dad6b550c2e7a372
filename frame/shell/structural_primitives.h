#pragma once
// The canvas primitives and stored-item drawers every structural drawing draws with on
// ForkSakuz.Picture3: the single-precision core both programs share, under the names the
// structural drawings use.

#include "common/canvas/canvas_primitives.h"
#include "common/canvas/plan_primitives.h"
#include "common/canvas/stored_item_drawers.h"
#include "common/canvas/stroke_digits.h"

namespace frame {

using common::DrawCircleOrArc;
using common::DrawDimensionFigure;
using common::DrawStoredBox;
using common::DrawStoredLine;
using common::DrawStrokeDigit;
using common::DrawTextCharacter;
using common::PrimArc;
using common::PrimBox;
using common::PrimCircle;
using common::PrimDashDotDotLine;
using common::PrimDashDotLine;
using common::PrimDotLine;
using common::PrimFilledBox;
using common::PrimFilledCircle;
using common::PrimLine;
using common::PrimLineTo;

}  // namespace frame
