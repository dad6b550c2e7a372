#include "plan/store/drawing_store.h"

#include "common/files/drawing_records.h"
#include "common/files/plan_file.h"
#include "common/files/project_index.h"
#include "common/files/project_index_repair.h"
#include "plan/shell/program.h"
#include "plan/store/plan_cleanup.h"
#include "plan/store/sheet_file.h"
#include "platform/process.h"
#include "platform/ui.h"

namespace plan {

namespace {

// Values of DrawingCode for the load.
enum DrawingLoadRequest : int16_t {
  kLoadPlan = 0,
  kLoadElevations = 2,
  kLoadDevelopmentViews = 3,
  kLoadExteriorPerspective = 6,
  kLoadBirdsEye = 8,
  kLoadInteriorPerspective = 9,
  kLoadLayoutPlan = 13,
  kLoadDetailedPlan = 16,
  kLoadSectionDetail = 17,
};
// Drawing kinds of the save (DrawingSaveCode \ 100).
enum DrawingSaveKind : int {
  kSavePlan = 1,
  kSaveRoofPlan = 2,
  kSaveElevations = 3,
  kSaveExteriorPerspective = 4,
  kSaveBirdsEye = 5,
  kSaveInteriorPerspective = 6,
  kSaveSitePlan = 7,
  kSaveLayoutPlan = 8,
  kSaveDevelopmentViews = 9,
  kSaveBitmapLayout = 10,
  kSaveDetailedPlan = 11,
  kSaveSectionDetail = 12,
};

// What a load request reads and how it answers.
struct LoadKind {
  const char* extension;
  const char* title;        // of the question "新規作成しますか？"
  int16_t storedAnswer;     // DrawingCode when the stored drawing is to be edited
  int16_t newAnswer;        // DrawingCode when a new drawing is to be made
};

const LoadKind* LoadKindOf(int16_t request) {
  static const LoadKind elevations{".M3", "立面図作成", 3, 0};
  static const LoadKind development{".M4", "展開図作成", 9, 0};
  static const LoadKind exterior{".M5", "外観パース作成", 4, 0};
  static const LoadKind birdsEye{".M6", "鳥瞰図作成", 5, 0};
  static const LoadKind interior{".M7", "内観パース作成", 6, 0};
  static const LoadKind layout{".M9", "配置図作成", 0, 3};
  static const LoadKind detailed{".HS", "平面詳細図作成", 3, 0};
  static const LoadKind section{".RS", "矩計詳細図作成", 3, 0};
  switch (request) {
    case kLoadElevations: return &elevations;
    case kLoadDevelopmentViews: return &development;
    case kLoadExteriorPerspective: return &exterior;
    case kLoadBirdsEye: return &birdsEye;
    case kLoadInteriorPerspective: return &interior;
    case kLoadLayoutPlan: return &layout;
    case kLoadDetailedPlan: return &detailed;
    case kLoadSectionDetail: return &section;
    default: return nullptr;
  }
}

// Files of the save kinds that write a sheet file.
const char* SheetExtensionOf(int kind) {
  switch (kind) {
    case kSaveElevations: return ".M3";
    case kSaveExteriorPerspective: return ".M5";
    case kSaveBirdsEye: return ".M6";
    case kSaveInteriorPerspective: return ".M7";
    case kSaveSitePlan: return ".M8";
    case kSaveLayoutPlan: return ".M9";
    case kSaveDevelopmentViews: return ".M4";
    case kSaveBitmapLayout: return ".M0";
    case kSaveDetailedPlan: return ".HS";
    case kSaveSectionDetail: return ".RS";
    default: return nullptr;
  }
}

// "新規作成しますか？" with Yes and No, no icon, No the default; true for Yes (a new drawing).
bool AskForNewDrawing(PlanProgram& P, const LoadKind& kind) {
  P.ui.Beep();
  return P.ui.MsgBox(QString::fromUtf8("新規作成しますか？"), platform::MsgButtons::YesNo,
                     platform::MsgIcon::None, 2, QString::fromUtf8(kind.title)) ==
         platform::MsgResult::Yes;
}

// Whether the kind's stored file was met damaged by the load (told and kept aside by its
// reader): a new drawing is then never made over it without a yes.
bool StoredFileDamaged(const PlanProgram& P, const LoadKind& kind) {
  return P.DamagedFiles.Met(SheetFilePath(P, kind.extension));
}

}  // namespace

bool NewDrawingOverDamaged(PlanProgram& P, const char* extension, const char* title, bool& damaged) {
  damaged = P.DamagedFiles.Met(SheetFilePath(P, extension));
  return !damaged || AskForNewDrawing(P, LoadKind{extension, title, 0, 0});
}

bool NewPlanOverDamaged(PlanProgram& P) { return AskForNewDrawing(P, LoadKind{".M1", "平面図作成", 0, 0}); }

namespace {

// Thrown out of a load whose stored drawing was damaged and the user would not have a new
// one made over it: the mode ends, nothing is written.
struct KeepDamagedDrawing {};

// The question over a damaged stored drawing: Yes gives a new drawing, No ends the mode.
void AskOverDamaged(PlanProgram& P, const LoadKind& kind) {
  if (!AskForNewDrawing(P, kind)) throw KeepDamagedDrawing{};
}

// The project dialog may leave the name padded to six characters; the files carry it bare.
void TrimProjectName(QString& name) {
  qsizetype last = name.size() - 1;
  while (last >= 0 && name[last] == QLatin1Char(' ')) --last;
  if (last >= 0 && last < name.size() - 1) name.truncate(last + 1);
}

// What a plan read takes from the header besides the items: a damaged plan gives none of it.
struct PlanHeaderValues {
  int16_t module = 0;
  common::VbArray<int16_t> settings;
};

PlanHeaderValues HeaderValuesOf(const PlanProgram& P) { return {P.ModuleMm, P.BuildingSettings}; }

// The plan and the roof plan files the load met damaged.
DamagedPlanFiles DamagedPlanFilesMet(const PlanProgram& P) {
  return {P.DamagedFiles.Met(common::PlanFilePath(P)), P.DamagedFiles.Met(common::RoofPlanFilePath(P))};
}

// A damaged file's drawing as if the project had none: the plan empty with the module and the
// building settings as they were before the read; the roof plan empty in the shapes its read
// gave the tables, with the smallest zoom.
void EmptyDamagedPlanFiles(PlanProgram& P, const DamagedPlanFiles& damaged, PlanHeaderValues& before) {
  if (damaged.plan) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    P.ModuleMm = before.module;
    P.BuildingSettings = std::move(before.settings);
  }
  if (damaged.roof) {
    P.RoofLines.Fill(0);
    P.RoofTileLines.Fill(0);
    for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
    P.PerspectiveZoom = 0.5f;
  }
}

// The plan and the roof plan of the project, with the work tables a roof read empties.
void LoadPlanAndRoof(PlanProgram& P, common::Guard& g) {
  common::ReadPlanFile(P, g);
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  common::ReadRoofPlanFile(P, P.PerspectiveZoom, g);
}

// The plan for a new drawing made from it, with the roof and 2D tables emptied.
void LoadPlanForNewDrawing(PlanProgram& P, common::Guard& g) {
  common::ReadPlanFile(P, g);
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 2);
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 2);
  P.RoofCounts(1, 1, 1) = 1;
  P.RoofCounts(1, 1, 2) = 1;
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
}

// Elevations, development views, detailed plan and section detail.
void LoadSheetDrawing(PlanProgram& P, common::Guard& g, int16_t request, const LoadKind& kind) {
  switch (request) {
    case kLoadDetailedPlan:
      P.Entities2D.ReDim(1, 5, 1, 5, 1, 5000);
      P.EntityCount2D.ReDim(1, 5);
      break;
    case kLoadSectionDetail:
      P.Entities2D.ReDim(1, 1, 1, 5, 1, 15000);
      P.EntityCount2D.ReDim(1, 5);
      break;
    default:
      P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
      break;
  }
  const bool found = ReadSheetFile(P, g, kind.extension);
  P.DrawingCode = kind.newAnswer;
  if (StoredFileDamaged(P, kind)) AskOverDamaged(P, kind);
  else if (found && !AskForNewDrawing(P, kind)) P.DrawingCode = kind.storedAnswer;
  if (request == kLoadDevelopmentViews && P.DrawingCode == kind.newAnswer)
    LoadPlanForNewDrawing(P, g);
}

// The three perspective pictures. A stored picture answered Yes stays in LineList for the
// editor; the plan is read for the new picture in every case (the exterior perspective's set-up
// reads it again itself).
void LoadLinePicture(PlanProgram& P, common::Guard& g, const LoadKind& kind) {
  P.DrawingCode = kind.storedAnswer;
  const bool found = ReadLinePictureFile(P, g, kind.extension);
  if (StoredFileDamaged(P, kind)) {
    AskOverDamaged(P, kind);
    P.DrawingCode = kind.newAnswer;
  } else if (!found || AskForNewDrawing(P, kind)) {
    P.DrawingCode = kind.newAnswer;
  }
  if (P.DrawingCode == kind.newAnswer) LoadPlanForNewDrawing(P, g);
}

// The layout plan answers the other way round: 3 builds a new one from the site plan.
void LoadLayoutPlan(PlanProgram& P, common::Guard& g, const LoadKind& kind) {
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
  P.DrawingCode = kind.newAnswer;
  ReadSheetFile(P, g, kind.extension);
  if (StoredFileDamaged(P, kind)) {
    AskOverDamaged(P, kind);
    for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
    return;
  }
  if (P.EntityCount2D(1) < 2) return;  // face 1 holds nothing: new, without a question
  if (AskForNewDrawing(P, kind)) {
    // The loaded items stay in the table beyond the counts.
    for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
  } else {
    P.DrawingCode = kind.storedAnswer;
  }
}

void RecordSave(PlanProgram& P, common::IndexWorkingList& list, int kind,
                const common::ContentBoxes& boxes) {
  const common::IndexSaveFacts facts{common::PlanDrawingFlagPosition(kind),
                                     common::IndexFloorCount(boxes, P.BuildingSettings(9)),
                                     P.BuildingSettings(7), P.ModuleMm, platform::SystemDate()};
  common::RecordIndexSave(list, P.ProjectName, facts);
}

// The tables of a finished line picture, site plan, layout plan or detail go back to the
// shapes they have between drawings.
void ReturnToIdleShapes(PlanProgram& P, int kind) {
  switch (kind) {
    case kSaveExteriorPerspective:
    case kSaveBirdsEye:
    case kSaveInteriorPerspective:
    case kSaveBitmapLayout:
      P.LineList.ReDim(1, 5, 1, 2);
      P.LineCount = 1;
      break;
    case kSaveSitePlan:
      P.LineCount = 1;
      P.Entities2D.ReDim(0, 4, 0, 5, 0, 2);
      P.LineList.ReDim(0, 5, 0, 2);
      break;
    case kSaveLayoutPlan:
    case kSaveDetailedPlan:
    case kSaveSectionDetail:
      P.Entities2D.ReDim(0, 4, 0, 5, 0, 2);
      for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
      break;
    default:
      break;
  }
}

}  // namespace

namespace {

void LoadRequest(PlanProgram& P, common::Guard& g, int16_t request, const LoadKind* kind) {
  TrimProjectName(P.ProjectName);
  switch (request) {
    case kLoadPlan:
      LoadPlanAndRoof(P, g);
      P.DrawingCode = 0;
      break;
    case kLoadElevations:
    case kLoadDevelopmentViews:
    case kLoadDetailedPlan:
    case kLoadSectionDetail:
      LoadSheetDrawing(P, g, request, *kind);
      break;
    case kLoadExteriorPerspective:
    case kLoadBirdsEye:
    case kLoadInteriorPerspective:
      LoadLinePicture(P, g, *kind);
      break;
    case kLoadLayoutPlan:
      LoadLayoutPlan(P, g, *kind);
      break;
    default:
      break;
  }
}

}  // namespace

bool DrawingLoad(PlanProgram& P, DamagedPlanFiles* damaged) {
  common::Guard g = P.MakeGuard();
  const int16_t request = P.DrawingCode;
  const LoadKind* kind = LoadKindOf(request);
  P.DamagedFiles.BeginLoad();
  PlanHeaderValues before = HeaderValuesOf(P);
  bool kept = false;
  const bool completed = g.run([&] {
    try {
      LoadRequest(P, g, request, kind);
    } catch (const KeepDamagedDrawing&) {
      kept = true;
    }
  });
  // A load left after a reported error has a half-read drawing in the tables: it must never be
  // opened as the stored one, or its save would overwrite the good file.
  if ((!completed || kept) && kind != nullptr) P.DrawingCode = kind->newAnswer;
  // Nor is a plan read in part, whatever the caller does with the answer.
  const DamagedPlanFiles planFiles = DamagedPlanFilesMet(P);
  EmptyDamagedPlanFiles(P, planFiles, before);
  if (damaged) *damaged = completed && !kept ? planFiles : DamagedPlanFiles{};
  return completed && !kept && !planFiles.Any();
}

bool DrawingSave(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  return g.run([&] {
    int kind = P.DrawingCode / 100;
    P.DrawingCode = static_cast<int16_t>(P.DrawingCode % 100);
    if (kind != kSavePlan && kind != kSaveRoofPlan && SheetExtensionOf(kind) == nullptr)
      return;  // no such drawing: nothing is written or recorded
    const QString folder = P.Folders(1);
    common::ContentBoxes boxes;
    // A project whose files stand in the folder is never written out of the index.
    common::RepairProjectIndex(g, P.ui, folder);
    common::IndexWorkingList list = common::ReadIndexWorkingList(g, folder);
    switch (kind) {
      case kSavePlan:
        common::WritePlanFile(P, g, boxes, [&P](int floors) {
          if (P.ViewSettings(1, 15) != 1) return;
          SplitWalls(P, floors);
          P.ViewSettings(1, 15) = 0;
        });
        // The plan's flag is on disk before the roof-plan file is written.
        RecordSave(P, list, kind, boxes);
        common::WriteIndexWorkingList(g, folder, list);
        kind = kSaveRoofPlan;
        list = common::ReadIndexWorkingList(g, folder);
        common::WriteRoofPlanFile(P, P.PerspectiveZoom, g);
        break;
      case kSaveRoofPlan:
        break;
      case kSaveElevations:
      case kSaveLayoutPlan:
      case kSaveDevelopmentViews:
      case kSaveDetailedPlan:
      case kSaveSectionDetail:
        MeasureSheetExtents(P, SheetExtensionOf(kind), boxes);
        WriteSheetFile(P, g, SheetExtensionOf(kind), boxes);
        break;
      case kSaveExteriorPerspective:
      case kSaveBirdsEye:
      case kSaveInteriorPerspective:
      case kSaveBitmapLayout:
        WriteLinePictureFile(P, g, SheetExtensionOf(kind), boxes);
        break;
      case kSaveSitePlan:
        WriteSitePlanFile(P, g);
        break;
    }
    RecordSave(P, list, kind, boxes);
    common::WriteIndexWorkingList(g, folder, list);
    ReturnToIdleShapes(P, kind);
  });
}

}  // namespace plan
