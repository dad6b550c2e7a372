// The detailed plan's hatching: the rectangle filled with solid lines at the palette's spacing,
// each line stored as an ordinary line of the floor. The lines are the 2D editors' own
// (sheet_drawing_tools.h); only the storing is the detailed plan's.
#include <QLineEdit>

#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/detail/form_hssk.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/program.h"

namespace plan::detail {

void Hatching(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // The spacing box is read with its own rule (10-500 mm, otherwise 50) when the command runs:
  // a box the focus never left may still hold "" or "0".
  const QString text = P.FormHSsk.Loaded() ? P.FormHSsk().Text1->text()
                                           : QString::fromLatin1(kHatchSpacingDefault);
  const int16_t s = HatchSpacing(text, P.ModuleMm);
  // Detail codes 9-12 are the editors' shared directions 6-9.
  const auto direction = static_cast<int16_t>(P.CurrentTool - kDetailHatchHorizontal +
                                              kElevHatchHorizontal);
  HatchingLines(direction, s, x1, y1, x2, y2, [&P](int32_t a, int32_t b, int32_t c, int32_t d) {
    AppendDetailItemOrdered(P, static_cast<int16_t>(a), static_cast<int16_t>(b),
                            static_cast<int16_t>(c), static_cast<int16_t>(d), kEntitySolidLine);
  });
}

}  // namespace plan::detail
