/*
 * Ties the program's window references to the concrete palette classes and opens or closes them by
 * mode. InstallModeForms has to run before a palette is first asked for, since the references get
 * their factories there. LoadPlanPalette and ClosePlanPalette map the same five modes to the same
 * forms, so a new plan mode needs a case in both. FormSakuz and FormPSZ get no factory here but
 * are unloaded with the rest.
 */
#include "plan/shell/mode_forms.h"

#include "plan/detail/form_hsnew.h"
#include "plan/detail/form_hssk.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/elevation/form_rnew.h"
#include "plan/input/form_heim.h"
#include "plan/input/form_tategu.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/form_psaku.h"
#include "plan/perspective/form_tnew.h"
#include "plan/roof/form_yane.h"
#include "plan/rooms/form_heya.h"
#include "plan/rooms/form_kigo.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "plan/site/form_haich.h"
#include "plan/site/form_sikic.h"
#include "platform/runtime_error.h"

namespace plan {

namespace {

// The factory keeps a reference to P, so the program must outlive it. MdiParent is asked when the
// factory runs, not at installation.
template <class T>
void Install(PlanProgram& P, common::FormRef<T>& form) {
  form.SetFactory([&P] { return new T(P, P.MdiParent()); });
}

}  // namespace

void InstallModeForms(PlanProgram& P) {
  Install(P, P.FormHeim);
  Install(P, P.FormHeya);
  Install(P, P.FormTategu);
  Install(P, P.FormKigo);
  Install(P, P.FormYane);
  Install(P, P.FormRitu);
  Install(P, P.FormTenk);
  Install(P, P.FormRnew);
  Install(P, P.FormGnew);
  Install(P, P.FormTnew);
  Install(P, P.FormPsaku);
  Install(P, P.FormSikic);
  Install(P, P.FormHaich);
  Install(P, P.FormHSsk);
  Install(P, P.FormHSnew);
}

QWidget& LoadPlanPalette(PlanProgram& P, int16_t mode) {
  switch (mode) {
    case kModePlanInput: return P.FormHeim();
    case kModeRooms: return P.FormHeya();
    case kModeFittings: return P.FormTategu();
    case kModeSymbols: return P.FormKigo();
    case kModeRoof: return P.FormYane();
    // There is no palette to return a reference to, so an unknown mode raises an error, whereas
    // closing one does nothing.
    default: throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
  }
}

void ClosePlanPalette(PlanProgram& P, int16_t mode) {
  switch (mode) {
    case kModePlanInput: CloseForm(P.FormHeim); break;
    case kModeRooms: CloseForm(P.FormHeya); break;
    case kModeFittings: CloseForm(P.FormTategu); break;
    case kModeSymbols: CloseForm(P.FormKigo); break;
    case kModeRoof: CloseForm(P.FormYane); break;
    default: break;
  }
}

// The && chain stops at the first refusal: if FormTategu refuses, FormHeim and FormHeya are
// already unloaded and the later windows stay untouched. The canvases come last, so they remain
// while any palette refuses.
bool UnloadDrawingWindows(PlanProgram& P) {
  return P.FormHeim.Unload() && P.FormHeya.Unload() && P.FormTategu.Unload() &&
         P.FormKigo.Unload() && P.FormYane.Unload() && P.FormRitu.Unload() && P.FormTenk.Unload() &&
         P.FormRnew.Unload() &&
         P.FormGnew.Unload() && P.FormTnew.Unload() && P.FormPsaku.Unload() &&
         P.FormSikic.Unload() && P.FormHaich.Unload() && P.FormHSsk.Unload() &&
         P.FormHSnew.Unload() &&
         P.FormSakuz.Unload() && P.FormPSZ.Unload();
}

}  // namespace plan
