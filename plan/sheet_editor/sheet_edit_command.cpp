// The editor's command: what every completed click does first (the drawing's view settings
// and module, the clicked points in tenths), the dispatch by tool, the storing routine, and
// the decorative lines, rectangles and circles.
#include <QLabel>
#include <QLineEdit>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_annotation.h"
#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/sheet_editor/sheet_erase.h"
#include "plan/sheet_editor/sheet_face_cut.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kDefaultZoom = 10;
constexpr int16_t kLeastModule = 1600;
constexpr int16_t kDefaultModule = 1820;
constexpr int kModuleField = 1;

// The two points of a command in tenths of a canvas unit.
struct EditPoints {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

int16_t Tenths(float v) { return EditorTenths(v); }

EditPoints PointsOfClick(const PlanProgram& P) {
  common::ClickedPoints c = common::ReadClickedPoints(P);
  // Any other pattern is read as a pair from the first click to the cursor.
  if (c.count == 0) c = {2, P.ClickX(1), P.ClickY(1), P.CursorX, P.CursorY};
  return {Tenths(c.x1), Tenths(c.y1), Tenths(c.x2), Tenths(c.y2)};
}

void DecorativeLine(PlanProgram& P, EditPoints p) {
  OrderDecorativeEnds(p.x1, p.y1, p.x2, p.y2);
  StoreOrderedEntity2D(P, p.x1, p.y1, p.x2, p.y2, static_cast<int16_t>(P.CurrentTool + 1));
}

void Rectangle(PlanProgram& P, EditPoints p) {
  if (p.x2 < p.x1) common::SwapIntegers(p.x1, p.x2);
  if (p.y2 < p.y1) common::SwapIntegers(p.y1, p.y2);
  StoreOrderedEntity2D(P, p.x1, p.y1, p.x2, p.y1, kEntitySolidLine);  // top
  StoreOrderedEntity2D(P, p.x2, p.y1, p.x2, p.y2, kEntitySolidLine);  // right
  StoreOrderedEntity2D(P, p.x1, p.y2, p.x2, p.y2, kEntitySolidLine);  // bottom
  StoreOrderedEntity2D(P, p.x1, p.y1, p.x1, p.y2, kEntitySolidLine);  // left
}

// The rubber band keeps the radius in ClickX(2): the larger of the two distances from the
// centre, not the straight one.
void Circle(PlanProgram& P, const EditPoints& p) {
  const int16_t radius = Tenths(P.ClickX(2));
  StoreEntity2D(P, p.x1, p.y1, radius, 0, kEntityFullCircle);
  P.ClickX(2) = 0;
}

// The palette's pitch field as it stands; the palette's default when it is not open.
QString HatchPitch(PlanProgram& P) {
  return P.FormRitu.Loaded() ? P.FormRitu().Text1->text() : QStringLiteral("100");
}

}  // namespace

int16_t EditorTenths(float v) { return common::CInt(static_cast<float>(v * 10.0f)); }

void SettleEditorViewSettings(PlanProgram& P) {
  if (P.ViewSettings(1, 1) < 1) P.ViewSettings(1, 1) = kDefaultZoom;
  if (P.ViewSettings(1, 2) < kLeastModule) P.ViewSettings(1, 2) = kDefaultModule;
  P.ModuleMm = P.ViewSettings(1, 2);
  P.MDIHForm().Label2[kModuleField]->setText(common::CStr(int64_t{P.ModuleMm}));
}

void OrderDecorativeEnds(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  if (y1 == y2 && x2 < x1) {
    common::SwapIntegers(x1, x2);
  } else if (x1 == x2 && y2 < y1) {
    common::SwapIntegers(y1, y2);
  } else if (x1 != x2 && y1 != y2 && x2 < x1) {
    common::SwapIntegers(x1, x2);
    common::SwapIntegers(y1, y2);
  }
}

void StoreOrderedEntity2D(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                          int16_t kind) {
  if (x2 < x1) {
    common::SwapIntegers(x1, x2);
    common::SwapIntegers(y1, y2);
  } else if (x1 == x2 && y2 < y1) {
    common::SwapIntegers(y1, y2);
  }
  StoreEntity2D(P, x1, y1, x2, y2, kind);
}

void StoreEntity2D(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t kind) {
  const int face = P.CurrentFloor;
  const int n = P.EntityCount2D(face);
  if (n >= kFaceCapacity) {
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("データの最大容量に達しました。"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("立面図修正"));
    throw EditorFaceFull{};
  }
  const int16_t fields[5] = {x1, y1, x2, y2, kind};
  for (int f = 1; f <= 5; ++f) P.Entities2D(face, f, n) = fields[f - 1];
  P.EntityCount2D(face) = static_cast<int16_t>(n + 1);
  const int16_t kept = P.ClickStep;
  P.ClickStep = static_cast<int16_t>(n);
  DrawEntity2D(P);
  P.ClickStep = kept;
}

void ElevationCommand(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    SettleEditorViewSettings(P);
    const EditPoints points = PointsOfClick(P);
    try {
      switch (P.CurrentTool) {
        case kElevSolidLine:
        case kElevDottedLine:
        case kElevDashDotLine: DecorativeLine(P, points); break;
        case kElevRectangle: Rectangle(P, points); break;
        case kElevCircle: Circle(P, points); break;
        case kElevText: ElevationText(P, points.x1, points.y1); break;
        case kElevDimensionLine:
          ElevationDimensionLine(P, points.x1, points.y1, points.x2, points.y2,
                                 Tenths(P.CursorX), Tenths(P.CursorY));
          break;
        case kElevDimensionFigure:
          ElevationDimensionFigure(P, points.x1, points.y1, points.x2, points.y2);
          break;
        case kElevDeleteAtPoint: DeleteAtPoint(P, points.x1, points.y1); break;
        case kElevFaceCut: FaceCut(P, points.x1, points.y1, points.x2, points.y2); break;
        case kElevDeleteInRange:
          DeleteInRectangle(P, points.x1, points.y1, points.x2, points.y2);
          break;
        case kElevArc:
          ThreePointArc(P, points.x1, points.y1, points.x2, points.y2, Tenths(P.CursorX),
                        Tenths(P.CursorY));
          break;
        case kElevHatchHorizontal:
        case kElevHatchHorizontal + 1:
        case kElevHatchHorizontal + 2:
        case kElevHatchUpward:
          Hatching(P, P.CurrentTool, HatchSpacing(HatchPitch(P), P.ModuleMm),
                   points.x1, points.y1, points.x2, points.y2);
          break;
        case kElevTiles: Tiles(P, points.x1, points.y1, points.x2, points.y2); break;
        case kElevRafterEnds: RafterEnds(P, points.x1, points.y1, points.x2); break;
        case kElevWindowMove: WindowMove(P, points.x1, points.y1, points.x2, points.y2); break;
        case kElevPlacePattern:
        case kElevChoosePattern: RegisteredPattern(P); break;
        default: break;  // the other tools come with their commands
      }
    } catch (const EditorFaceFull&) {
      // Reported once; the rest of the command is dropped.
    }
  });
}

}  // namespace plan
