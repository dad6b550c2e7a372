// The furniture tools of the bird's-eye view (4-9): a box from two corners, registered
// furniture shown and placed, furniture deleted by a rectangle, the picture handed to the
// editor with the furniture kept in the stored plan, and the abandon, which keeps nothing.
#include <QLabel>
#include <QLineEdit>

#include "common/files/plan_file.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/furniture.h"
#include "plan/perspective/form_tnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kBirdsEyePictureCode = 5;
constexpr int16_t kSymbolDeleteTool = 14;

void FurnitureBox(PlanProgram& P) {
  float x1 = P.ClickX(1) * 10, y1 = P.ClickY(1) * 10;
  float x2 = P.CursorX * 10, y2 = P.CursorY * 10;
  if (x1 > x2) common::SwapVariants(x1, x2);
  if (y1 > y2) common::SwapVariants(y1, y2);
  platform::Surface& canvas = P.FormSakuz().Surface();
  canvas.Line(x1 / 10, y1 / 10, x2 / 10, y1 / 10);
  canvas.Line(x2 / 10, y1 / 10, x2 / 10, y2 / 10);
  canvas.Line(x2 / 10, y2 / 10, x1 / 10, y2 / 10);
  canvas.Line(x1 / 10, y2 / 10, x1 / 10, y1 / 10);
  const FormTnew& palette = P.FormTnew();
  const int16_t top = common::CInt(common::Val(palette.Text1->text()) / 10);
  const int16_t bottom = common::CInt(common::Val(palette.Text2->text()) / 10);
  StoreFurnitureLine(P, x1, y1, x2, y2, 2, top, bottom);
}

// The furniture is the plan's: once the view is finished with, the lines of every floor whose
// furniture changed go into the stored plan, so that every later view of the project shows
// them, and nothing else of the plan file changes (common::WritePlanLines). A plan that could
// not be read whole at the view's start is not written over. False when the write was left
// after a reported error: the plan file is then as it was.
bool KeepFurnitureInThePlan(PlanProgram& P) {
  if (!P.BirdsEye.FurnitureChanged || P.DamagedFiles.Met(common::PlanFilePath(P))) return true;
  common::Guard g = P.MakeGuard();
  if (!g.run([&] { common::WritePlanLines(P, g); })) return false;
  P.BirdsEye.FurnitureChanged = false;
  return true;
}

void ToEditing(PlanProgram& P) {
  if (P.ui.MsgBox(QStringLiteral("修正作業へ移りますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("鳥瞰図新規作成")) != platform::MsgResult::Yes)
    return;
  // A plan that could not take the furniture keeps the view open, furniture and all, so that
  // nothing drawn is lost: the user may try again or abandon the view.
  if (!KeepFurnitureInThePlan(P)) return;
  ReleasePerspectiveModel(P);
  BuildEditLineList(P);
  P.DrawingCode = kBirdsEyePictureCode;
  BirdsEyeClose(P);
  P.DrawingMode = kModePerspectiveEdit;
  P.CurrentTool = 0;
  PerspectiveEditOpen(P);
}

void Abandon(PlanProgram& P) {
  P.BirdsEye.FurnitureChanged = false;
  ReleasePerspectiveModel(P);
  P.LineList.ReDim(0, 5, 0, 2);
  P.LineCount = 1;
  BirdsEyeClose(P);
  P.DrawingCode = 0;
}

}  // namespace

void BirdsEyeClose(PlanProgram& P) {
  if (P.FormSakuz.Loaded()) P.FormSakuz().hide();
  if (P.FormPSZ.Loaded()) P.FormPSZ().hide();
  if (P.FormTnew.Loaded()) P.FormTnew().hide();
  P.QuitConfirmed = 1;
  CloseForm(P.FormSakuz);
  CloseForm(P.FormPSZ);
  CloseForm(P.FormTnew);
}

void BirdsEyeFurniture(PlanProgram& P) {
  if (P.CurrentTool == kBirdsEyeFurnitureBox || P.CurrentTool == kBirdsEyePlaceRegistered ||
      P.CurrentTool == kBirdsEyeDeleteFurniture)
    P.BirdsEye.FurnitureChanged = true;
  switch (P.CurrentTool) {
    case kBirdsEyeFurnitureBox: FurnitureBox(P); break;
    case kBirdsEyeShowRegistered:
    case kBirdsEyePlaceRegistered: {
      if (P.CurrentTool == kBirdsEyeShowRegistered)
        for (int k = 1; k <= 2; ++k) P.ClickX(k) = 0, P.ClickY(k) = 0;
      const FormTnew& palette = P.FormTnew();
      const RegisteredFurniture f =
          PrepareRegisteredFurniture(P, palette.Label3->text(), palette.Label5->text());
      if (f.n == 0 || f.rows.empty()) break;
      if (P.CurrentTool == kBirdsEyeShowRegistered) SetFurniturePlacementBox(P, f);
      else PlaceRegisteredFurniture(P, f);
      break;
    }
    case kBirdsEyeDeleteFurniture:
      P.CurrentTool = kSymbolDeleteTool;
      SymbolCommand(P);
      P.CurrentTool = kBirdsEyeDeleteFurniture;
      break;
    case kBirdsEyeToEditing: ToEditing(P); break;
    case kBirdsEyeAbandon: Abandon(P); break;
    default: break;
  }
}

}  // namespace plan
