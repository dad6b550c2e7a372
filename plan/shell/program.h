#pragma once
// Every program-wide table and state word of RalvikPlan, under the system's own names. One
// PlanProgram lives for the whole run; procedures take it by reference, and a test makes a
// fresh one, so no state leaks between them.

#include <QString>
#include <cstdint>
#include <functional>
#include <map>

#include "common/files/damaged_files.h"
#include "common/forms/form_ref.h"
#include "common/vb/guarded.h"
#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_array.h"
#include "plan/birds_eye/birds_eye_view_work.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/interior/interior_view_work.h"
#include "plan/elevation/elevation_work.h"
#include "plan/development/development_build.h"
#include "plan/exterior_model/exterior_model_tables.h"
#include "plan/roof/roof_values.h"
#include "plan/shell/picker_caller.h"
#include "plan/site/site_tables.h"
#include "platform/ui.h"

class QWidget;

namespace plan {

class MDIHForm;
class FormSakuz;
class FormPSZ;
// The tool palettes of the drawing modes.
class FormHeim;
class FormHeya;
class FormTategu;
class FormKigo;
class FormYane;
class FormRitu;
class FormTenk;
// The elevation window of a generation.
class FormRnew;
class FormGnew;
class FormTnew;
class FormPsaku;
class FormSikic;
class FormHaich;
class FormHSsk;
// The sheets of a new detailed plan.
class FormHSnew;
// The project store's dialogs (factories: ShowProjectDialog, ShowGeneralSettings).
class FormFile;
class FormKihon;

// Values of DrawingMode.
enum DrawingModeCode : int16_t {
  kModePlanInput = 0,
  kModeRooms = 1,
  kModeFittings = 2,
  kModeSymbols = 3,
  kModeRoof = 4,
  kModeElevation = 5,
  kModeDevelopment = 6,
  kModeExteriorPerspective = 7,
  kModeBirdsEye = 8,
  kModeInteriorPerspective = 9,
  kModePerspectiveEdit = 10,
  kModeSitePlan = 11,
  kModeLayoutPlan = 12,
  kModeDetailedPlan = 20,
  kModeSectionDetail = 21,
  kModeIdle = 99,
};

// The plan sub-modes switch among each other and keep the plan in memory.
constexpr bool IsPlanSubMode(int16_t mode) { return mode >= kModePlanInput && mode <= kModeRoof; }

struct PlanProgram : common::PlanTables, common::ToolState {
  explicit PlanProgram(platform::Ui& ui);
  PlanProgram(const PlanProgram&) = delete;
  PlanProgram& operator=(const PlanProgram&) = delete;

  platform::Ui& ui;
  // The main window the error report enables again; set once the window exists.
  QWidget* MainWindow = nullptr;

  // Mode and view state.
  int16_t DrawingMode = kModeIdle;
  int16_t CurrentFloor = 1;
  int16_t PitchIndex = 1;
  float PlanZoom = 1.0f;
  float PerspectiveZoom = 1.0f;
  int16_t CrossCursorShown = 0;
  // The launcher's answer while start-up runs, then the perspective canvas's cursor flag.
  int16_t PerspCrossShown = 0;
  int16_t QuitConfirmed = 0;
  int16_t ErrorReportAnswer = 0;
  int16_t DrawingCode = 0;
  // 1 while the bird's-eye or interior-perspective mode shows the plan canvas to pick a
  // position, 0 while it shows the perspective canvas.
  int16_t CanvasIsPlan = 0;
  // The ends of the plan item drawn last, in whole canvas units; the element drawer writes
  // them and the room, overlay, fitting and roof drawers share them.
  int16_t ItemX1 = 0;
  int16_t ItemY1 = 0;
  int16_t ItemX2 = 0;
  int16_t ItemY2 = 0;

  // 2D drawings and line pictures.
  common::VbArray<int16_t> Entities2D;     // (face or floor, field 1-5, item)
  common::VbArray<int16_t> EntityCount2D;  // (face or floor)
  common::VbArray<int16_t> LineList;       // (field 1-5, row)
  int16_t LineCount = 1;
  common::VbArray<int16_t> ViewSettings;  // (1, 1-15); (1,15) is the plan clean-up request
  // The roof plan's outline and eaves snap points, kept from one roof command to the next.
  RoofWork Roof;
  // The bird's-eye view's picture rows and projected faces (mode 8).
  BirdsEyeViewWork BirdsEye;
  // The exterior perspective view's picture, face outlines and transform (mode 7).
  ExteriorViewWork ExteriorView;
  // The interior perspective's room model, picture and viewing parameters (mode 9).
  InteriorViewWork InteriorView;
  // The polygon and segment tables a new elevation's set-up hands to its generation.
  ElevationWork Elevation;
  // The development-view build's words and the work tables of the face being built.
  DevelopmentBuild Development;
  // The exterior model build's work tables and working values.
  ExteriorModelWork ExteriorModel;
  // The site plan's tables while the site plan is open (mode 11).
  SiteTables Site;

  QString ProgramFolder;  // ends in "/"
  QString DialogValue;
  QString PromptText;

  // Forms, loaded on first use (P.FormSakuz()) and ended with Unload().
  common::FormRef<plan::MDIHForm> MDIHForm;
  common::FormRef<plan::FormSakuz> FormSakuz;
  common::FormRef<plan::FormPSZ> FormPSZ;
  // The palettes of the drawing modes (factories: InstallModeForms).
  common::FormRef<plan::FormHeim> FormHeim;      // 0 plan drawing input
  common::FormRef<plan::FormHeya> FormHeya;      // 1 room allocation
  common::FormRef<plan::FormTategu> FormTategu;  // 2 fitting setting
  common::FormRef<plan::FormKigo> FormKigo;      // 3 symbol input
  common::FormRef<plan::FormYane> FormYane;      // 4 roof plan
  common::FormRef<plan::FormRitu> FormRitu;      // 5, 6 elevation and development editor
  common::FormRef<plan::FormTenk> FormTenk;      // 6 room pick of the development views
  common::FormRef<plan::FormRnew> FormRnew;      // 5, 6 the four faces of a generation
  common::FormRef<plan::FormGnew> FormGnew;      // 7 exterior perspective
  common::FormRef<plan::FormTnew> FormTnew;      // 8, 9 bird's-eye and interior perspective
  common::FormRef<plan::FormPsaku> FormPsaku;    // 10 perspective editing
  common::FormRef<plan::FormSikic> FormSikic;    // 11 site plan
  common::FormRef<plan::FormHaich> FormHaich;    // 12 layout plan
  common::FormRef<plan::FormHSsk> FormHSsk;      // 20, 21 detailed plan
  common::FormRef<plan::FormHSnew> FormHSnew;    // 20 the five floors of a generation
  // The project dialog and the general settings dialog, shown modal.
  common::FormRef<plan::FormFile> FormFile;
  common::FormRef<plan::FormKihon> FormKihon;
  // The palettes outside the plan modes that open a picker register their labels and option
  // here by DrawingMode (5 also answers for every mode without an entry of its own); the plan
  // palettes of modes 0, 2 and 3 are known to the pickers directly.
  std::map<int16_t, std::function<PickerCaller()>> PickerCallers;
  // The parent of the palettes and canvases: the main window's MDI area when it exists.
  QWidget* MdiParent() const;

  // The damaged stored files told about, and those the load under way met.
  common::DamagedFileLog DamagedFiles;

  // The common error report bound to this program's Ui and main window.
  int16_t Report(int32_t number);
  common::Guard MakeGuard();
};

// The start values the plan program's start-up gives its tables and words: counters, plan
// tables, work-table start shapes, building defaults, idle mode and the data folder beside the
// program. Menus are the main window's business.
void SetStartupValues(PlanProgram& P, const QString& programFolder);

}  // namespace plan
