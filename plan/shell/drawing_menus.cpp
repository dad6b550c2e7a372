// The drawing menus of the main window: into a drawing mode from idle, between the plan
// sub-modes, and out again by saving or abandoning the drawing; and the edit menu of the plan
// input.
#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include "plan/detail/detail_mode.h"
#include "plan/detail/form_hssk.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/display/plan_redraw.h"
#include "plan/input/form_heim.h"
#include "plan/input/plan_input_mode.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/perspective/form_psaku.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/mode_labels.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/site/form_haich.h"
#include "plan/site/form_sikic.h"
#include "plan/site/layout_mode.h"
#include "plan/site/site_mode.h"

namespace plan {

namespace {

void StartPlanSubMode(PlanProgram& P, int16_t mode) {
  if (P.DrawingMode > kModeRoof && P.DrawingMode < kModeIdle) {
    P.ui.Beep();
    return;
  }
  if (P.DrawingMode == mode) return;
  P.QuitConfirmed = 1;
  if (IsPlanSubMode(P.DrawingMode)) {
    ClosePlanPalette(P, P.DrawingMode);
  } else {
    P.MDIHForm().Label2[5]->setText(FloorLabel(P, P.CurrentFloor));
    if (!PlanInputStart(P)) {
      // The stored plan could not be read: editing what is in memory and saving it would
      // overwrite the project's plan, so the mode ends before it begins.
      P.QuitConfirmed = 1;
      CloseForm(P.FormSakuz);
      P.DrawingMode = kModeIdle;
      P.PlanZoom = 1.0f;
      P.MDIHForm().Label2[5]->setText(QString());
      return;
    }
  }
  P.DrawingMode = mode;
  ShowPalette(P, LoadPlanPalette(P, mode));
  if (mode == kModePlanInput) {
    FormHeim& palette = P.FormHeim();
    palette.Option1[0]->setChecked(true);
    palette.Option1_Click(0);
  }
  PlanRedraw(P);
  if (mode == kModeRoof) InitRoofWork(P);
}

// The sheet drawings open on the plan canvas with their palette shown first.
template <class Palette>
void StartSheetMode(PlanProgram& P, int16_t mode, common::FormRef<Palette>& palette,
                    void (*start)(PlanProgram&)) {
  // The menu state already keeps these items to idle; should one be reached with a drawing
  // open all the same, starting over it would throw away that drawing unsaved.
  if (P.DrawingMode != kModeIdle) return;
  P.MDIHForm().Label2[5]->setText(QString());
  P.DrawingMode = mode;
  ShowPalette(P, palette());
  P.PlanZoom = 1.0f;
  P.FormSakuz();
  ShowPlanCanvas(P);
  P.FormSakuz().DspInit();
  start(P);
}

// What the closing menus call the drawing of the current mode, and the code it is saved
// under; an empty name when the mode has nothing to save.
struct SaveTarget {
  QString name;
  int16_t code = 0;
};

SaveTarget SaveTargetOf(const PlanProgram& P) {
  switch (P.DrawingMode) {
    case kModePlanInput:
    case kModeRooms:
    case kModeFittings:
    case kModeSymbols:
    case kModeRoof: return {QStringLiteral("平面図"), 100};
    case kModeElevation: return {QStringLiteral("立面図"), 300};
    case kModeDevelopment: return {QStringLiteral("展開図"), 900};
    case kModePerspectiveEdit:
      switch (P.DrawingCode) {
        case 4: return {QStringLiteral("外観パース"), 408};
        case 5: return {QStringLiteral("鳥瞰図"), 508};
        case 6: return {QStringLiteral("内観パース"), 608};
        default: return {QStringLiteral("着色図"), 1008};
      }
    case kModeSitePlan: return {QStringLiteral("敷地図"), 700};
    case kModeLayoutPlan: return {QStringLiteral("配置図"), 800};
    case kModeDetailedPlan: return {QStringLiteral("平面詳細図"), 1100};
    case kModeSectionDetail: return {QStringLiteral("矩計詳細図"), 1200};
    default: return {};
  }
}

QString AbandonTitleOf(const PlanProgram& P) {
  switch (P.DrawingMode) {
    case kModePlanInput:
    case kModeRooms:
    case kModeFittings:
    case kModeSymbols:
    case kModeRoof: return QStringLiteral("平面図作成");
    case kModeElevation: return QStringLiteral("立面図作成");
    case kModeDevelopment:
      return P.MDIHForm.get()->Fmenu12->isEnabled() ? QStringLiteral("展開図作成")
                                                    : QStringLiteral("展開図新規作成");
    case kModeExteriorPerspective: return QStringLiteral("外観パース") + "新規作成";
    case kModeBirdsEye: return QStringLiteral("鳥瞰図") + "新規作成";
    case kModeInteriorPerspective: return QStringLiteral("内観パース") + "新規作成";
    case kModePerspectiveEdit:
      switch (P.DrawingCode) {
        case 4: return QStringLiteral("外観パース") + "作成";
        case 5: return QStringLiteral("鳥瞰図") + "作成";
        default: return QStringLiteral("内観パース") + "作成";
      }
    case kModeSitePlan: return QStringLiteral("敷地図作成");
    case kModeLayoutPlan: return QStringLiteral("配置図作成");
    case kModeDetailedPlan: return QStringLiteral("平面詳細図作成");
    case kModeSectionDetail: return QStringLiteral("矩計詳細図作成");
    default: return QString();
  }
}

// The work tables back in their idle shapes once the site plan has ended, and nothing of the
// site left in memory.
void ResetSiteWorkTables(PlanProgram& P) {
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 2);
  P.EntityCount2D.ReDim(1, 4);
  P.LineList.ReDim(1, 5, 1, 2);
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  EmptySiteTables(P.Site);
}

// Closes the palette and the canvas of the drawing being ended, palette first.
void CloseDrawingWindows(PlanProgram& P, bool abandoning) {
  switch (P.DrawingMode) {
    case kModePlanInput:
    case kModeRooms:
    case kModeFittings:
    case kModeSymbols:
    case kModeRoof:
      ClosePlanPalette(P, P.DrawingMode);
      CloseForm(P.FormSakuz);
      break;
    case kModeElevation:
      CloseForm(P.FormRitu);
      CloseForm(P.FormSakuz);
      break;
    case kModeDevelopment:
      // Saving happens only in the editor; abandoning may also end the room pick.
      if (!abandoning || P.MDIHForm().Fmenu12->isEnabled()) {
        CloseForm(P.FormRitu);
      } else {
        CloseForm(P.FormTenk);
      }
      CloseForm(P.FormSakuz);
      break;
    case kModePerspectiveEdit:
      CloseForm(P.FormPsaku);
      CloseForm(P.FormPSZ);
      break;
    case kModeSitePlan:
      CloseForm(P.FormSikic);
      CloseForm(P.FormSakuz);
      break;
    case kModeLayoutPlan:
      CloseForm(P.FormHaich);
      CloseForm(P.FormSakuz);
      break;
    case kModeDetailedPlan:
    case kModeSectionDetail:
      CloseForm(P.FormHSsk);
      CloseForm(P.FormSakuz);
      break;
    default: break;
  }
}

}  // namespace

void MDIHForm::Fmenu20_Click() { StartPlanSubMode(P, kModeRooms); }
void MDIHForm::Fmenu21_Click() { StartPlanSubMode(P, kModePlanInput); }
void MDIHForm::Fmenu22_Click() { StartPlanSubMode(P, kModeFittings); }
void MDIHForm::Fmenu23_Click() { StartPlanSubMode(P, kModeSymbols); }
void MDIHForm::Fmenu24_Click() { StartPlanSubMode(P, kModeRoof); }

void MDIHForm::Fmenu3_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.CurrentFloor = 1;
  Label2[5]->setText(ElevationFaceLabel(1));
  P.DrawingMode = kModeElevation;
  ElevationStart(P);
}

void MDIHForm::Fmenu4_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.CurrentFloor = 1;
  Label2[5]->setText(DevelopmentFaceLabel(1));
  P.DrawingMode = kModeDevelopment;
  ElevationStart(P);
}

void MDIHForm::Fmenu5_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.DrawingMode = kModeExteriorPerspective;
  PerspectiveStart(P);
}

void MDIHForm::Fmenu6_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.DrawingMode = kModeBirdsEye;
  PerspectiveStart(P);
}

void MDIHForm::Fmenu7_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.DrawingMode = kModeInteriorPerspective;
  PerspectiveStart(P);
}

void MDIHForm::Fmenu8_Click() { StartSheetMode(P, kModeSitePlan, P.FormSikic, &SiteStart); }
void MDIHForm::Fmenu9_Click() { StartSheetMode(P, kModeLayoutPlan, P.FormHaich, &LayoutStart); }

void MDIHForm::Fmenu111_Click() {
  if (P.DrawingMode != kModeIdle) return;
  P.DrawingMode = kModeDetailedPlan;
  DetailStart(P);
}

void MDIHForm::Fmenu12_Click() {
  const SaveTarget target = SaveTargetOf(P);
  if (target.name.isEmpty()) return;
  for (;;) {
    const QString message =
        QStringLiteral("保存場所   ") + P.Folders(1) + "\r\n" + QStringLiteral("ファイル名 ") +
        P.ProjectName + "\r\n" +
        QStringLiteral("このまま保存する場合は「はい」変更する場合は「いいえ」。");
    P.ui.Beep();
    const platform::MsgResult answer =
        P.ui.MsgBox(message, platform::MsgButtons::YesNoCancel, platform::MsgIcon::None, 1,
                    target.name + QStringLiteral("保存確認"));
    if (answer == platform::MsgResult::Yes) break;
    if (answer != platform::MsgResult::No) return;
    GeneralSettingsDialog();
  }

  // A save that was left after a reported error keeps the drawing open and as it was, so
  // that nothing drawn is lost and the user can save again (to another folder, say).
  const int16_t drawingCode = P.DrawingCode;
  const int16_t currentTool = P.CurrentTool;
  P.QuitConfirmed = 1;
  // The site plan is written only from a preparation that ran to its end.
  bool prepared = true;
  if (P.DrawingMode == kModeSitePlan) {
    P.CurrentTool = 16;
    prepared = SitePrepareSave(P);
  }
  P.DrawingCode = target.code;
  if (!prepared || !SaveDrawing()) {
    P.DrawingCode = drawingCode;
    P.CurrentTool = currentTool;
    P.QuitConfirmed = 0;
    return;
  }
  const int16_t mode = P.DrawingMode;
  CloseDrawingWindows(P, false);
  P.DrawingMode = kModeIdle;
  if (mode == kModeSitePlan) ResetSiteWorkTables(P);
  if (mode == kModeDetailedPlan || mode == kModeSectionDetail) {
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
    P.EntityCount2D.ReDim(1, 4);
  }
  if (P.DrawingMode == kModeIdle) P.PlanZoom = 1.0f;
}

void MDIHForm::Fmenu13_Click() {
  const QString title = AbandonTitleOf(P);
  if (title.isEmpty()) return;
  const bool newDrawing = (P.DrawingMode == kModeDevelopment && !Fmenu12->isEnabled()) ||
                          P.DrawingMode == kModeExteriorPerspective ||
                          P.DrawingMode == kModeBirdsEye ||
                          P.DrawingMode == kModeInteriorPerspective;
  const QString question = newDrawing
                               ? QStringLiteral("新規作成を中止してよろしいですか？")
                               : QStringLiteral("作図内容を保存せず終了してよろしいですか？");
  P.ui.Beep();
  if (P.ui.MsgBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::None, 1, title) !=
      platform::MsgResult::Yes) {
    return;
  }
  P.QuitConfirmed = 1;
  switch (P.DrawingMode) {
    case kModeExteriorPerspective:
      P.CurrentTool = 4;
      ExteriorPerspectiveView(P);
      break;
    case kModeBirdsEye:
      P.CurrentTool = 8;
      BirdsEyeView(P);
      break;
    case kModeInteriorPerspective:
      P.CurrentTool = 8;
      InteriorPerspectiveView(P);
      break;
    case kModeSitePlan:
      CloseDrawingWindows(P, true);
      ResetSiteWorkTables(P);
      break;
    default: CloseDrawingWindows(P, true); break;
  }
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
  P.CurrentTool = 0;
}

void MDIHForm::Emenu1_Click() {
  const int16_t tool = P.CurrentTool;
  P.CurrentTool = 45;
  DrawInputCommand(P);
  PlanRedraw(P);
  P.CurrentTool = tool;
  P.ui.Beep();
}

void MDIHForm::Emenu2_Click() {
  const int16_t tool = P.CurrentTool;
  P.CurrentTool = 44;
  DrawInputCommand(P);
  PlanRedraw(P);
  P.CurrentTool = tool;
  P.ui.Beep();
}

void MDIHForm::Emenu3_Click() {
  const int16_t tool = P.CurrentTool;
  P.CurrentTool = 43;
  DrawInputCommand(P);
  PlanRedraw(P);
  P.CurrentTool = tool;
  P.ui.Beep();
}

}  // namespace plan
