// The detailed plan's items drawn on the plan canvas: one by its kind, and a whole floor.
// Everything but the text characters is drawn as the other 2D drawings draw it
// (entity_2d_drawing.h); a character is printed only in the double view, and the characters of
// a word taken over from the plan stand as far apart as the plan draws them.
#include <QString>

#include "common/canvas/stored_item_drawers.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_mode.h"
#include "plan/display/canvas_primitives.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/ui.h"

namespace plan {

namespace {

constexpr int16_t kCellColour = 5;
constexpr int kCharacterPitch = 15;
constexpr int kCellHeight = 14;
constexpr double kCellWidth = 13;
constexpr float kDoubleView = 2;
constexpr double kDoubleViewPoints = 9;


// One character of a text: its lower left corner (x, y) tenths, n its place in a word taken over
// from the plan (0 for the editor's own texts), code its Shift_JIS code.
void DrawDetailCharacter(platform::Surface& s, float zoom, int16_t x, int16_t y, int16_t n,
                         int16_t code) {
  const int w = (code >= 1 && code <= 255) ? 2 : 1;
  const int16_t cellX = common::CInt(static_cast<int32_t>(Whole(x)) + kCharacterPitch * n);
  const int16_t baseY = Whole(y);
  if (zoom > 1) {
    if (zoom == kDoubleView) s.SetFontSize(kDoubleViewPoints);
    s.SetCurrentY(baseY - kCellHeight);
    s.SetCurrentX(cellX);
    s.SetFontName(QStringLiteral("ＭＳ ゴシック"));
    s.Print(common::CharacterOfCode(code));
  }
  PrimBox(s, cellX, common::CInt(baseY - kCellHeight), common::CInt(cellX + kCellWidth / w), baseY,
          kCellColour);
}

// While the floor is drawn the hourglass shows; the pointer the user had comes back after.
class HourglassWhile {
 public:
  explicit HourglassWhile(platform::Ui& ui) : ui_(ui), kept_(ui.MousePointer()) {
    ui_.SetMousePointer(platform::Pointer::Hourglass);
  }
  ~HourglassWhile() { ui_.SetMousePointer(kept_); }

 private:
  platform::Ui& ui_;
  platform::Pointer kept_;
};

}  // namespace

void DetailDrawEntity(PlanProgram& P) { DetailDrawEntity(P, P.FormSakuz().Surface()); }

void DetailDrawEntity(PlanProgram& P, platform::Surface& canvas) {
  const int floor = P.CurrentFloor;
  const int item = P.ClickStep;
  if (P.Entities2D(floor, 5, item) != kEntityTextCharacter) {
    DrawEntity2D(P, canvas);
    return;
  }
  DrawDetailCharacter(canvas, P.PlanZoom, P.Entities2D(floor, 1, item),
                      P.Entities2D(floor, 2, item), P.Entities2D(floor, 3, item),
                      P.Entities2D(floor, 4, item));
}

void DetailRedraw(PlanProgram& P) {
  FormSakuz& form = P.FormSakuz();
  {
    HourglassWhile busy(P.ui);
    // Clicks that were waiting are dropped here: the canvas ignores them under the hourglass.
    P.ui.DoEvents();
    platform::PixelSurface& canvas = form.Surface();
    canvas.SetDrawMode(platform::vbCopyPen);
    form.DspInit();
    const int count = P.EntityCount2D(P.CurrentFloor);
    for (int i = 1; i < count; ++i) {
      P.ClickStep = static_cast<int16_t>(i);
      DetailDrawEntity(P, canvas);
    }
  }
  P.ClickStep = 0;
}

}  // namespace plan
