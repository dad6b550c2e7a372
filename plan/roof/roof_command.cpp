// The roof command: the settings every roof tool shares, the clicked points, the choice of the
// tool, the eaves displays and the draft line, the outline of a face before its reference line
// is picked, and the tidy-up after the tool.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "common/canvas/plan_primitives.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/roof/form_yane.h"
#include "plan/roof/roof_command_run.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/surface.h"

namespace plan {

namespace {

// Clicks become tenths of a canvas unit, the unit of the snap points and roof tables; drawing
// divides by 10 again.
int16_t Tenths(float canvasUnits) { return common::CInt(static_cast<double>(canvasUnits) * 10.0); }

constexpr int16_t kGuideColour = 6;
constexpr int16_t kDraftColour = 12;
constexpr int16_t kOutlineColour = 4;
constexpr int16_t kSnapColour = 10;

}  // namespace

// Levels count downwards in tenths from 6150 at ground height, with 960 tenths to one module, so a
// higher point has a smaller level. With a 1000 mm module, 3000 mm gives (615 - 288) * 10 = 3270.
int16_t HeightLevel(double heightMm, int16_t moduleMm) {
  return common::CInt((615.0 - heightMm * 96.0 / moduleMm) * 10.0);
}

// Undoes HeightLevel apart from rounding: with a 1000 mm module, level 3270 gives 1000 / 960 *
// 2880 = 3000 mm.
int16_t HeightAboveGround(double level, int16_t moduleMm) {
  return common::CInt(moduleMm / 960.0 * (6150.0 - level));
}

// Half a module is 480 tenths, and the result is rounded to the nearest 40. With a 455 mm half
// module, 600 mm is about 633 tenths, or 15.8 steps, and becomes 640.
float OverhangTenthsOf(int16_t overhangMm, int16_t halfModuleMm) {
  const float tenths = common::CSng(static_cast<double>(overhangMm) / halfModuleMm * 480.0);
  return common::CSng(common::Int(tenths / 40.0 + 0.5) * 40.0);
}

RoofCommandRun::RoofCommandRun(PlanProgram& program, platform::Surface& canvas,
                               const RoofSettings& settings)
    : P(program), canvas_(canvas) {
  ComputeSettings(settings);
}

void RoofCommandRun::ComputeSettings(const RoofSettings& s) {
  using common::CInt;
  using common::Val;
  const double module = P.ModuleMm;
  HalfModuleMm = CInt(module / 2.0);
  // The typed height counts from the foundation top, so BuildingSettings(1) is added to measure it
  // from the ground; the ridge height below is treated the same way.
  EavesHeightMm = CInt(Val(s.GirderText) + P.BuildingSettings(1));
  EavesLevel = CInt((615.0 - EavesHeightMm / module * 96.0) * 10.0);
  // The pitch is typed as the rise over ten of run, so "4.0" becomes a slope of 0.4.
  Slope = common::CSng(Val(s.PitchText) / 10.0);
  const bool tipOrRidge =
      P.CurrentTool == kRoofRidgeReference || P.CurrentTool == kRoofEavesTipReference;
  // With these two references the overhang field is not read. The 1 mm standing in for it rounds
  // to 0 tenths and shifts the eaves-tip level in RunTool by no more than 1 mm times the slope.
  OverhangMm = tipOrRidge ? int16_t{1} : CInt(Val(s.OverhangText));
  OverhangTenths = OverhangTenthsOf(OverhangMm, HalfModuleMm);
  RidgeHeightMm = CInt(Val(s.RidgeText) + P.BuildingSettings(1));
  TileDirection = s.TileDirection;
}

void RoofCommandRun::ChooseFloorOfTallBuilding() {
  // Buildings of more than three floors put the roof on the top floor that has a plan.
  const int16_t n = P.BuildingSettings(9);
  if (n <= 3) return;
  // A floor has a plan when its count is above 1. The top floor is tried, then the one below it;
  // floor 3 is taken without a test.
  if (P.PlanElementCount(1, n) > 1)
    P.CurrentFloor = n;
  else if (P.PlanElementCount(1, n - 1) > 1)
    P.CurrentFloor = static_cast<int16_t>(n - 1);
  else
    P.CurrentFloor = 3;
}

void RoofCommandRun::TakePoints() {
  switch (P.ToolPhase) {
    case common::kSingleClick:
      x1_ = Tenths(P.CursorX);
      y1_ = Tenths(P.CursorY);
      return;
    case common::kTwoPointLine:
    case common::kTwoPointRectangle:
      x1_ = Tenths(P.ClickX(1));
      y1_ = Tenths(P.ClickY(1));
      x2_ = Tenths(P.CursorX);
      y2_ = Tenths(P.CursorY);
      break;
    default:  // the roof input reads its own points
      return;
  }
  if (P.ToolPhase == common::kTwoPointLine) {
    // Left end first; a vertical line from its upper end.
    if (y1_ == y2_ && x1_ > x2_) {
      common::SwapIntegers(x1_, x2_);
    } else if (x1_ == x2_ && y1_ > y2_) {
      common::SwapIntegers(y1_, y2_);
    } else if (x1_ != x2_ && y1_ != y2_ && x1_ > x2_) {
      // Both coordinates change places together, so the line keeps its slant. EavesLineDisplay
      // moves end 1 back and end 2 forward along the line, and would shorten it if the ends were
      // reversed.
      common::SwapIntegers(x1_, x2_);
      common::SwapIntegers(y1_, y2_);
    }
  } else {
    // The axes are sorted separately, which gives the upper left and lower right corners whichever
    // diagonal was clicked: (500, 200) and (100, 800) become (100, 200) and (500, 800).
    if (x1_ > x2_) common::SwapIntegers(x1_, x2_);
    if (y1_ > y2_) common::SwapIntegers(y1_, y2_);
  }
}

void RoofCommandRun::Run() {
  ChooseFloorOfTallBuilding();
  TakePoints();
  // An EndCommand thrown by a tool leaves Run here, so neither tidy-up pass follows it.
  RunTool();
  if (RoofLinesAdded == 1) ReclassifyRoofLines();
  // DeleteRoofAtPoint sets this for a whole face. A tile line deleted alone leaves its slot with
  // field 7 at 0, which PickRoofLineAt skips.
  if (RoofFaceDeleted == 1) {
    RenumberRoofFaces();
    CompactRoofTables();
  }
}

void RoofCommandRun::RunTool() {
  switch (P.CurrentTool) {
    case kEavesRangeDisplay:
      EavesRangeDisplay();
      break;
    case kEavesLineDisplay:
      EavesLineDisplay();
      break;
    case kDraftLineTool:
      DraftLine();
      break;
    case kRoofEavesReference:
    case kRoofEavesTipReference:
    case kRoofRidgeReference:
      if (P.CurrentTool == kRoofRidgeReference) {
        ReferenceKind = 1;
        ReferenceLevel = common::CSng((615.0 - RidgeHeightMm / double(P.ModuleMm) * 96.0) * 10.0);
      } else {
        ReferenceKind = 0;
        // The reference line lies at the eaves tip, lower than the girder by overhang times slope,
        // and lower means a larger level. With a 910 mm module, 600 mm at 0.4 is 240 mm, which
        // adds about 253 tenths.
        ReferenceLevel = common::CSng(EavesLevel + 96.0 / P.ModuleMm * OverhangMm * 10.0 *
                                                       static_cast<double>(Slope));
      }
      // One face takes two calls: the first draws the clicked outline and moves the phase on, the
      // next uses the cursor as the pick of the reference line.
      if (P.ToolPhase == common::kPolygon)
        DrawOutline();
      else if (P.ToolPhase == common::kKeptChain)
        GenerateRoofFace();
      break;
    case kFlatRoofTool:
      ReferenceKind = 2;
      ReferenceLevel = EavesLevel;
      GenerateRoofFace();
      // A flat roof needs no reference pick, so its clicks are used up in one call. An EndCommand
      // from GenerateRoofFace skips this reset.
      P.ClickStep = 0;
      break;
    case kRoofContentTool:
      ShowRoofLineContent();
      break;
    case kRoofDeleteTool:
      DeleteRoofAtPoint();
      break;
    default:
      break;
  }
}

void RoofCommandRun::RefuseFull() {
  P.ui.Beep();
  P.ui.MsgBox(kRoofFullMessage, platform::MsgButtons::OK, platform::MsgIcon::None, 1,
              kRoofModeTitle);
}

// Both ends go into the ring of snap points that SnappedTenths searches, and get a small circle.
// The index starts at 1 in each command, so a new display overwrites from the first slot, and it
// wraps to 1 after kSnapPoints.
void RoofCommandRun::AddSnapSegment(int16_t ax, int16_t ay, int16_t bx, int16_t by) {
  for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
    P.Roof.SnapPoints(1, SnapPointIndex) = x;
    P.Roof.SnapPoints(2, SnapPointIndex) = y;
    SnapPointIndex = static_cast<int16_t>(SnapPointIndex == kSnapPoints ? 1 : SnapPointIndex + 1);
  }
  canvas_.SetDrawWidth(2);
  canvas_.Circle(ax / 10.0, ay / 10.0, 3, platform::QBColor(kSnapColour));
  canvas_.Circle(bx / 10.0, by / 10.0, 3, platform::QBColor(kSnapColour));
  canvas_.SetDrawWidth(1);
}

void RoofCommandRun::EavesRangeDisplay() {
  using common::CInt;
  using common::ToInt16;
  const double o = OverhangTenths;
  const int16_t X1 = CInt(x1_ - o), Y1 = CInt(y1_ - o), X2 = CInt(x2_ + o), Y2 = CInt(y2_ + o);
  PrimBox(canvas_, Whole(X1), Whole(Y1), Whole(X2), Whole(Y2), kGuideColour);
  AddSnapSegment(X1, Y1, X2, Y1);
  AddSnapSegment(X1, Y2, X2, Y2);
  const int16_t my = CInt((y1_ + y2_) / 2.0), mx = CInt((x1_ + x2_) / 2.0);
  PrimDotLine(canvas_, Whole(X1), Whole(my), Whole(X2), Whole(my), kGuideColour);
  AddSnapSegment(X1, my, X2, my);
  PrimDotLine(canvas_, Whole(mx), Whole(Y1), Whole(mx), Whole(Y2), kGuideColour);
  AddSnapSegment(mx, Y1, mx, Y2);

  const int w = std::abs(x2_ - x1_), h = std::abs(y2_ - y1_);
  const int16_t hw = CInt(w / 2.0), hh = CInt(h / 2.0);
  // The 45-degree guides end on the far side of the outline, whichever side is shorter.
  const int16_t r = CInt((w <= h ? w : h) + o);
  auto guide = [&](int16_t fromX, int16_t fromY, int toX, int toY) {
    PrimDotLine(canvas_, Whole(fromX), Whole(fromY), Whole(ToInt16(toX)), Whole(ToInt16(toY)),
                kGuideColour);
  };
  // Each guide runs inwards from a corner of the widened outline. For a 4800 by 2400 rectangle
  // with overhang 640, r is 3040, so this one ends at y1_ + 3040, which is Y2.
  guide(X1, Y1, x1_ + r, y1_ + r);
  guide(X1, Y2, x1_ + r, y2_ - r);
  guide(X2, Y1, x2_ - r, y1_ + r);
  guide(X2, Y2, x2_ - r, y2_ - r);

  // The candidate ridge ends: marked, not drawn.
  AddSnapSegment(mx, ToInt16(y1_ + hw), mx, ToInt16(y2_ - hw));
  // Half the height in from each side is where the 45-degree guides cross the centre line: 1200 in
  // from both ends for a 4800 by 2400 rectangle.
  AddSnapSegment(ToInt16(x1_ + hh), my, ToInt16(x2_ - hh), my);
}

void RoofCommandRun::EavesLineDisplay() {
  using common::CInt;
  const float o = OverhangTenths;
  float dx, dy, ex, ey;
  // (dx, dy) runs along the line and (ex, ey) square to it, both as long as the overhang. Upright
  // and level lines are set directly, since the slope below would divide by zero for an upright
  // one.
  if (x1_ == x2_) {
    dx = 0, dy = o, ex = o, ey = 0;
  } else if (y1_ == y2_) {
    dx = o, dy = 0, ex = 0, ey = o;
  } else {
    const float m = static_cast<float>(y2_ - y1_) / static_cast<float>(x2_ - x1_);
    // With m = 0.75 and an overhang of 400, c is 400 / 1.25 = 320, giving (320, 240) along the
    // line and (-240, 320) across it.
    const float c = std::sqrt(o * o / (m * m + 1.0f));
    dx = c;
    dy = m * c;
    ey = c * static_cast<float>((o > 0) - (o < 0));
    ex = -m * ey;
  }
  // One parallel on each side of the clicked line, lengthened by the overhang at both ends.
  for (const float side : {-1.0f, 1.0f}) {
    const int16_t ax = CInt(x1_ - dx + side * ex), ay = CInt(y1_ - dy + side * ey);
    const int16_t bx = CInt(x2_ + dx + side * ex), by = CInt(y2_ + dy + side * ey);
    PrimDotLine(canvas_, Whole(ax), Whole(ay), Whole(bx), Whole(by), kGuideColour);
    AddSnapSegment(ax, ay, bx, by);
  }
}

// The draft line is only drawn: it leaves no snap points and no entry in the roof tables.
void RoofCommandRun::DraftLine() {
  PrimDotLine(canvas_, Whole(x1_), Whole(y1_), Whole(x2_), Whole(y2_), kDraftColour);
}

void RoofCommandRun::DrawOutline() {
  canvas_.SetDrawMode(platform::vbCopyPen);
  // The raw clicks are joined here; snapping, aligning and closing wait for ConditionOutline.
  for (int i = 1; i <= P.ClickStep - 1; ++i)
    PrimLine(canvas_, P.ClickX(i), P.ClickY(i), P.ClickX(i + 1), P.ClickY(i + 1), kOutlineColour);
  P.ToolPhase = common::kKeptChain;
}

void RoofCommand(PlanProgram& P, platform::Surface& canvas, const RoofSettings& settings) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    RoofCommandRun run(P, canvas, settings);
    // EndCommand is caught inside the guarded call, so a refused face or a full table ends the
    // command without reaching the guard as an error.
    try {
      run.Run();
    } catch (const RoofCommandRun::EndCommand&) {
    }
  });
}

void RoofCommand(PlanProgram& P) { RoofCommand(P, P.FormSakuz().Surface(), ReadRoofSettings(P)); }

RoofSettings ReadRoofSettings(PlanProgram& P) {
  FormYane& palette = P.FormYane();
  RoofSettings s;
  s.GirderText = palette.Text1[0]->text();
  s.OverhangText = palette.Text1[1]->text();
  s.PitchText = palette.Text1[2]->text();
  s.RidgeText = palette.Text1[3]->text();
  // A combo box with nothing selected reports -1, which is read as the first entry.
  s.TileDirection = static_cast<int16_t>(std::max(0, palette.Combo1->currentIndex()));
  s.ReferenceIndex = static_cast<int16_t>(std::max(0, palette.Combo2->currentIndex()));
  return s;
}

}  // namespace plan
