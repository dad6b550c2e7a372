// The start of the three perspective menus and the opening of the perspective editor.
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/form_psaku.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/perspective/perspective_start.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

namespace {

// What a perspective mode asks the project store for, and the answer that says the stored
// picture was kept.
struct PictureRequest {
  int16_t request;
  int16_t keptAnswer;
};

bool RequestOf(int16_t mode, PictureRequest& r) {
  switch (mode) {
    case kModeExteriorPerspective: r = {6, 4}; return true;
    case kModeBirdsEye: r = {8, 5}; return true;
    case kModeInteriorPerspective: r = {9, 6}; return true;
    default: return false;
  }
}

void StartNewPicture(PlanProgram& P, const PerspectiveNewViews& v) {
  switch (P.DrawingMode) {
    case kModeExteriorPerspective:
      v.exteriorNew(P);
      if (P.DrawingCode == 0) {
        // A refused set-up has told the user that the view ends ("…終ります"): it ends as
        // abandoning it does, without a question, rather than leaving an empty canvas and its
        // palette open.
        P.CurrentTool = kExteriorAbandon;
        v.exteriorView(P);
        P.DrawingMode = kModeIdle;
        P.PlanZoom = 1.0f;
        P.CurrentTool = 0;
        return;
      }
      v.exteriorModelBuild(P);
      P.CurrentTool = 0;
      v.exteriorView(P);
      break;
    case kModeBirdsEye:
      v.birdsEyeNew(P);
      P.CurrentTool = 0;
      v.birdsEyeView(P);
      break;
    default:
      v.interiorNew(P);
      P.CurrentTool = 0;
      v.interiorView(P);
      break;
  }
}

}  // namespace

const PerspectiveNewViews& StandardPerspectiveViews() {
  static const PerspectiveNewViews views{
      &ExteriorPerspectiveNew, &ExteriorModelBuild,     &ExteriorPerspectiveView,
      &BirdsEyeNew,            &BirdsEyeView,           &InteriorPerspectiveNew,
      &InteriorPerspectiveView};
  return views;
}

void PerspectiveStart(PlanProgram& P) { PerspectiveStart(P, StandardPerspectiveViews()); }

void PerspectiveStart(PlanProgram& P, const PerspectiveNewViews& views) {
  PictureRequest r{};
  if (!RequestOf(P.DrawingMode, r)) return;
  common::Guard g = P.MakeGuard();
  g.run([&] {
    P.DrawingCode = r.request;
    // Only the store's own answer opens the editor: a new picture's set-up or model build left
    // after an error may still hold the kind's code, over a picture that is not the stored one.
    if (!DrawingLoad(P)) {
      // "中止" on a failed load, or "いいえ" over a damaged stored picture: the mode ends
      // before any window opened, and nothing is written.
      P.DrawingMode = kModeIdle;
      P.DrawingCode = 0;
      return;
    }
    const bool kept = P.DrawingCode == r.keptAnswer;
    if (!kept && P.DrawingCode == 0) StartNewPicture(P, views);
    if (kept) {
      P.DrawingMode = kModePerspectiveEdit;
      PerspectiveEditOpen(P);
    }
  });
}

void PerspectiveEditOpen(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    ShowPerspectiveCanvas(P);
    ShowPalette(P, P.FormPsaku());
    P.ui.DoEvents();
    PerspectiveEditRedraw(P);
    P.CurrentTool = 0;
    P.ToolPhase = common::kTwoPointLine;
    P.ClickStep = 0;
    P.PerspCrossShown = 0;
    P.DrawingMode = kModePerspectiveEdit;
  });
}

}  // namespace plan
