// The detailed-plan editor's command: what every completed click does first (the drawing's view
// settings and module, the clicked points in tenths), the dispatch by tool, the two append
// steps, and the draft marks, lines, rectangles and circles with the arc's first steps.
#include <QLabel>
#include <cmath>
#include <cstdlib>

#include "common/plan_geometry/line_ends.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kDraftColour = 6;

// The command's points in tenths of a canvas unit.
struct CommandPoints {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

CommandPoints PointsOfClick(const PlanProgram& P) {
  switch (P.ToolPhase) {
    case common::kSingleClick:
    case common::kSymbolPlacement: return {EditorTenths(P.CursorX), EditorTenths(P.CursorY), 0, 0};
    case common::kThreePoints:
      return {EditorTenths(P.ClickX(1)), EditorTenths(P.ClickY(1)), EditorTenths(P.ClickX(2)), EditorTenths(P.ClickY(2))};
    default:
      return {EditorTenths(P.ClickX(1)), EditorTenths(P.ClickY(1)), EditorTenths(P.CursorX), EditorTenths(P.CursorY)};
  }
}

// Draft marks are guides drawn straight onto the canvas, dotted; the next redraw takes them.
void DraftMark(PlanProgram& P, const CommandPoints& p) {
  platform::PixelSurface& s = P.FormSakuz().Surface();
  const int32_t colour = platform::QBColor(kDraftColour);
  s.SetDrawStyle(platform::vbDot);
  const double x1 = p.x1 / 10.0, y1 = p.y1 / 10.0, x2 = p.x2 / 10.0, y2 = p.y2 / 10.0;
  switch (P.CurrentTool) {
    case kDetailDraftRectangle: s.Box(x1, y1, x2, y2, colour); break;
    case kDetailDraftLine: s.Line(x1, y1, x2, y2, colour); break;
    default: {
      // The draft circle goes through the second click: its radius is the straight distance.
      const double dx = std::abs(static_cast<int32_t>(p.x2) - p.x1);
      const double dy = std::abs(static_cast<int32_t>(p.y2) - p.y1);
      const int32_t r = common::CLng(std::sqrt(dx * dx + dy * dy));
      s.Circle(x1, y1, r / 10.0, colour);
      break;
    }
  }
  s.SetDrawStyle(platform::vbSolid);
}

void Rectangle(PlanProgram& P, CommandPoints p) {
  if (p.x2 < p.x1) common::SwapIntegers(p.x1, p.x2);
  if (p.y2 < p.y1) common::SwapIntegers(p.y1, p.y2);
  AppendDetailItemOrdered(P, p.x1, p.y1, p.x2, p.y1, kEntitySolidLine);  // top
  AppendDetailItemOrdered(P, p.x2, p.y1, p.x2, p.y2, kEntitySolidLine);  // right
  AppendDetailItemOrdered(P, p.x1, p.y2, p.x2, p.y2, kEntitySolidLine);  // bottom
  AppendDetailItemOrdered(P, p.x1, p.y1, p.x1, p.y2, kEntitySolidLine);  // left
}

// The circle the rubber band showed: its radius, kept by the canvas in ClickX(2), is the larger
// of the two distances from the centre, not the straight one.
void Circle(PlanProgram& P, const CommandPoints& p) {
  const int16_t radius = EditorTenths(P.ClickX(2));
  AppendDetailItem(P, p.x1, p.y1, radius, 0, kEntityFullCircle);
  P.ClickX(2) = 0;
}

// The arc's points: the ends ordered left to right (top to bottom on a vertical), the chord and
// the middle point's vector from the first end with y counted upward, and their lengths.
void Arc(PlanProgram& P, CommandPoints p) {
  const int16_t x3 = EditorTenths(P.CursorX), y3 = EditorTenths(P.CursorY);
  common::PutEndsInOrder(p.x1, p.y1, p.x2, p.y2);
  detail::ArcClicks a;
  a.x1 = p.x1;
  a.y1 = p.y1;
  a.x2 = p.x2;
  a.y2 = p.y2;
  a.x3 = x3;
  a.y3 = y3;
  a.ax = static_cast<float>(p.x2 - p.x1);
  a.ay = static_cast<float>(p.y1 - p.y2);
  a.bx = static_cast<float>(x3 - p.x1);
  a.by = static_cast<float>(p.y1 - y3);
  a.d12 = common::CInt(std::sqrt(static_cast<double>(a.ax * a.ax + a.ay * a.ay)));
  a.d13 = common::CInt(std::sqrt(static_cast<double>(a.bx * a.bx + a.by * a.by)));
  detail::ArcConstruction(P, a);
}

void RunTool(PlanProgram& P, const CommandPoints& p) {
  switch (P.CurrentTool) {
    case kDetailDraftRectangle:
    case kDetailDraftLine:
    case kDetailDraftCircle: DraftMark(P, p); break;
    case kDetailSolidLine:
    case kDetailDottedLine:
    case kDetailDashDotLine:
      AppendDetailItemOrdered(P, p.x1, p.y1, p.x2, p.y2,
                              static_cast<int16_t>(P.CurrentTool - 2));
      break;
    case kDetailRectangle: Rectangle(P, p); break;
    case kDetailCircle: Circle(P, p); break;
    case kDetailArc: Arc(P, p); break;
    case kDetailHatchHorizontal:
    case kDetailHatchVertical:
    case kDetailHatchRising:
    case kDetailHatchFalling: detail::Hatching(P, p.x1, p.y1, p.x2, p.y2); break;
    case kDetailText: detail::DetailText(P, p.x1, p.y1); break;
    case kDetailDimensionLine:
      detail::DetailDimensionLine(P, p.x1, p.y1, p.x2, p.y2, EditorTenths(P.CursorX),
                                  EditorTenths(P.CursorY));
      break;
    case kDetailDimensionText: detail::DetailDimensionText(P, p.x1, p.y1, p.x2, p.y2); break;
    case kDetailDeleteAtPoint: detail::DeleteAtPoint(P, p.x1, p.y1); break;
    case kDetailDeleteInRange: detail::DeleteInRectangle(P, p.x1, p.y1, p.x2, p.y2); break;
    case kDetailFaceCut: detail::FaceCut(P, p.x1, p.y1, p.x2, p.y2); break;
    default: break;
  }
}

}  // namespace

void AppendDetailItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int16_t kind) {
  const int floor = P.CurrentFloor;
  const int n = P.EntityCount2D(floor);
  if (n > kDetailFloorCapacity) {
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("データの最大容量に達しました。"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("詳細図作成"));
    throw DetailFloorFull{};
  }
  const int16_t fields[5] = {x1, y1, x2, y2, kind};
  for (int f = 1; f <= 5; ++f) P.Entities2D(floor, f, n) = fields[f - 1];
  P.EntityCount2D(floor) = static_cast<int16_t>(n + 1);
  const int16_t kept = P.ClickStep;
  P.ClickStep = static_cast<int16_t>(n);
  DetailDrawEntity(P);
  P.ClickStep = kept;
}

void AppendDetailItemOrdered(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                             int16_t kind) {
  common::PutEndsInOrder(x1, y1, x2, y2);
  AppendDetailItem(P, x1, y1, x2, y2, kind);
}

void DetailCommand(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    SettleEditorViewSettings(P);
    const CommandPoints points = PointsOfClick(P);
    try {
      RunTool(P, points);
    } catch (const DetailFloorFull&) {
      // Reported once; the rest of the command is dropped, what it stored stays.
    }
  });
}

}  // namespace plan
