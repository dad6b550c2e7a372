// LoadStructuralDrawing: every drawing mode and the take-off start from an empty program and
// read the project afresh: the index entry, the plan, the requested drawing and, for the sill
// and roof-framing plans, the drawing shown underneath.
#include <QFileInfo>

#include "common/files/damaged_files.h"
#include "common/files/plan_file.h"
#include "common/files/project_index.h"
#include "common/files/project_index_repair.h"
#include "common/forms/project_dialog_controls.h"
#include "common/plan_geometry/wall_runs.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "platform/file_system.h"

namespace frame {

namespace {

void SetFloorCounts(common::VbArray<int16_t>& counts) {
  for (int f = 1; f <= common::kFloors; ++f) counts(f) = 1;
}
void SetColumnCounts(FrameProgram& P) {
  for (int f = 1; f <= common::kFloors; ++f) P.ColumnCount(1, 1, f) = 1;
}

// The shapes every load starts from; counters at 1.
void ResetTables(FrameProgram& P) {
  P.ColumnCount.ReDim(1, 1, 1, 10, 1, 5);
  P.InstallationCount.ReDim(1, 5);
  common::ResetPlanCounts(P);
  P.SillElements.ReDim(1, 6, 1, 15);
  common::ShapePlanTables(P);
  P.FoundationElements.ReDim(1, 5, 1, 2);
  P.ColumnElements.ReDim(1, 5, 1, 4, 1, 5);
  P.RoofFramingMembers.ReDim(1, 5, 1, 9, 1, 2);
  P.InstallationElements.ReDim(0, 5, 0, 5, 0, 2);
  SetColumnCounts(P);
  SetFloorCounts(P.RoofFramingCount);
  SetFloorCounts(P.InstallationCount);
  P.FoundationCount = 1.0f;
  P.SillCount = 1;
}

// The per-floor tables a foundation or sill plan does not use.
void EmptyFloorTables(FrameProgram& P, int roofFields) {
  P.ColumnElements.ReDim(0, 5, 0, 4, 0, 2);
  P.RoofFramingMembers.ReDim(0, 5, 0, roofFields, 0, 2);
  P.InstallationElements.ReDim(0, 5, 0, 5, 0, 2);
  SetColumnCounts(P);
  SetFloorCounts(P.RoofFramingCount);
  SetFloorCounts(P.InstallationCount);
}

// The whole-project tables a per-floor plan does not use.
void EmptyProjectTables(FrameProgram& P, int sillFields) {
  P.FoundationElements.ReDim(0, 5, 0, 2);
  P.SillElements.ReDim(0, sillFields, 0, 2);
  P.InstallationElements.ReDim(0, 5, 0, 5, 0, 2);
  SetFloorCounts(P.InstallationCount);
  P.FoundationCount = 1.0f;
  P.SillCount = 1;
}

void ShapeFoundation(FrameProgram& P) {
  P.FoundationElements.ReDim(1, 5, 1, kFoundationCapacity);
  P.FoundationCount = 1.0f;
}
void ShapeSill(FrameProgram& P) {
  P.SillElements.ReDim(1, 6, 1, kSillCapacity);
  P.SillCount = 1;
}
void ShapeColumns(FrameProgram& P) {
  P.ColumnElements.ReDim(1, 5, 1, 5, 1, kColumnCapacity);
  SetColumnCounts(P);
}
void ShapeRoofFraming(FrameProgram& P) {
  P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, kRoofFramingCapacity);
  SetFloorCounts(P.RoofFramingCount);
}
void ShapeInstallations(FrameProgram& P) {
  P.InstallationElements.ReDim(1, 5, 1, 5, 1, kInstallationCapacity);
  SetFloorCounts(P.InstallationCount);
}

bool PerFloorStored(const common::VbArray<int16_t>& counts, bool columns) {
  for (int f = 1; f <= common::kFloors; ++f)
    if ((columns ? counts(1, 1, f) : counts(f)) != 1) return true;
  return false;
}

// The road a load is for, as its boxes are titled.
const char* RoadTitle(int16_t request) {
  switch (request) {
    case 2: return "基礎図作成";
    case 3: return "土台伏図作成";
    case 4: return "柱伏図作成";
    case 5: return "小屋伏図作成";
    case 7: return "電気設備図作成";
    case 8: return "給排水設備図作成";
    default: return "数量自動集計";
  }
}

// "新規作成しますか？": true for a new drawing.
bool AskNew(FrameProgram& P, const char* title) {
  P.ui.Beep();
  return P.ui.MsgBox(QStringLiteral("新規作成しますか？"), platform::MsgButtons::YesNo,
                     platform::MsgIcon::None, 2, QString::fromUtf8(title)) ==
         platform::MsgResult::Yes;
}

// The stored drawing was read: ask, and on a new drawing empty the table wholly, so that no
// stored row can come back through a loop that reads at the next-free index. A stored file
// that could not be read whole (told and kept aside by its reader) is never replaced without
// a yes: "いいえ" then ends the mode with the file as it is. False for that end.
bool Answer(FrameProgram& P, int16_t request, bool stored, void (*shapeEmpty)(FrameProgram&), int kind) {
  const bool damaged = P.DamagedFiles.Met(StructuralFilePath(P, kind));
  if (!stored && !damaged) {
    P.DrawingCode = 0;
    return true;
  }
  if (AskNew(P, RoadTitle(request))) {
    shapeEmpty(P);
    P.DrawingCode = 0;
    return true;
  }
  P.DrawingCode = request;
  return !damaged;
}

// A project the index does not hold, also after its repair: the mode cannot open, and says why.
void TellNotInIndex(FrameProgram& P) {
  P.ui.Beep();
  P.ui.MsgBox(common::TrimTrailingBlanks(P.ProjectName) + QStringLiteral(" は ") +
                  QString::fromLatin1(common::kProjectIndexFileName) +
                  QStringLiteral(" に登録されていないため開けません｡"),
              platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1, QStringLiteral("ファイル確認"));
}

// A guard of the program's reporting that notes whether the reads under it met a damaged file:
// such a read judges the bytes it reads now, whatever an earlier read met (a plan refused at one
// save and put back from a copy before the next one is whole again).
common::Guard NotingGuard(FrameProgram& P, bool& damaged) {
  return common::Guard([&P](int32_t number) { return P.Report(number); },
                       [&P, &damaged](const QString& path, const QString& kept) {
                         damaged = true;
                         common::TellDamagedFile(P.ui, P.DamagedFiles, path, kept);
                       });
}

// Every road here draws or counts from the plan: one from a damaged plan (told and kept aside
// by its reader) would lay out or count from what happened to be read, and then replace good
// drawings and results with it. The road ends instead, and says the ways out there are: the file
// put back from a copy, or drawn again (the plan program offers only a new, empty drawing over a
// damaged file, whose kept copy holds the same broken bytes). A refused save keeps the drawing
// open, so that it is saved once the file is back.
void TellPlanUnreadable(FrameProgram& P, int16_t request, const char* drawing, const QString& path,
                        bool atSave) {
  const QString what = QString::fromUtf8(drawing);
  const QString name = QFileInfo(path).fileName();
  QString text = what + QLatin1Char(' ') + name + QStringLiteral(" を読み込めないため") +
                 (atSave         ? QStringLiteral("保存")
                  : request == 0 ? QStringLiteral("集計")
                                 : QStringLiteral("作成")) +
                 QStringLiteral("できません｡\r\n");
  if (atSave) text += QStringLiteral("作図中の図面は開いたままです｡\r\n");
  text += QStringLiteral("バックアップから ") + name + QStringLiteral(" を元に戻すか、\r\n平面・プレゼン図作成で") +
          what + QStringLiteral("を描き直してから、") +
          (atSave ? QStringLiteral("\r\nもう一度「保存して作図終了」を実行して下さい｡")
                  : QStringLiteral("もう一度実行して下さい｡"));
  P.ui.Beep();
  P.ui.MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1,
              QString::fromUtf8(RoadTitle(request)));
}

// The plan into the tables; false for a damaged one, which leaves nothing of itself there: the
// tables empty, the module and the building's settings as they were before the read. A door,
// window, hanging or waist wall clicked a few tenths beside its wall's line is read as standing
// on it, on every floor: the first layouts, the take-off and every plan drawn over the plan
// then see the house drawn straight. The plan file itself is never written here.
bool ReadPlan(FrameProgram& P, int16_t request) {
  const int16_t module = P.ModuleMm;
  common::VbArray<int16_t> settings = P.BuildingSettings;
  bool damaged = false;
  common::Guard g = NotingGuard(P, damaged);
  common::ReadPlanFile(P, g, false);
  if (!damaged) {
    for (int f = 1; f <= common::kFloors; ++f)
      common::TakeOpeningsOntoWallLines(P, P.PlanElements, f, P.PlanElementCount(1, f));
    return true;
  }
  common::ShapePlanTables(P);
  common::ResetPlanCounts(P);
  P.ModuleMm = module;
  P.BuildingSettings = std::move(settings);
  TellPlanUnreadable(P, request, "平面図", common::PlanFilePath(P), false);
  return false;
}

// The drawing at `path`, read now by `read` into tables of its own: false for a damaged one (told
// and kept aside by the reader), with the road's box.
bool DrawingReadsWhole(FrameProgram& P, int16_t request, const char* drawing, const QString& path,
                       void (*read)(common::PlanTables&, common::Guard&), bool atSave) {
  common::PlanTables scratch;
  scratch.ProjectName = P.ProjectName;
  scratch.Folders = P.Folders;
  bool damaged = false;
  common::Guard g = NotingGuard(P, damaged);
  read(scratch, g);
  if (!damaged) return true;
  TellPlanUnreadable(P, request, drawing, path, atSave);
  return false;
}

// A new roof-framing plan is laid out from the roof plan: read first by the plan program's own
// reader, so that a damaged one is told and kept aside before anything is made from it.
bool RoofPlanWhole(FrameProgram& P, int16_t request) {
  return DrawingReadsWhole(
      P, request, "屋根伏図", common::RoofPlanFilePath(P),
      [](common::PlanTables& T, common::Guard& g) {
        float zoom = 0.5f;
        common::ReadRoofPlanFile(T, zoom, g);
      },
      false);
}

}  // namespace

bool LoadStructuralDrawing(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  bool entered = false;
  bool opened = true;
  P.DamagedFiles.BeginLoad();
  const bool ran = g.run([&] {
    ResetTables(P);
    common::RepairProjectIndex(g, P.ui, P.Folders(1));
    const std::vector<common::ProjectIndexEntry> index =
        common::ReadProjectIndex(g, P.Folders(1));
    if (common::FindProjectEntry(index, P.ProjectName) < 0) {
      TellNotInIndex(P);
      return;
    }
    entered = true;
    int n = static_cast<int>(P.ProjectName.size());
    while (n > 0 && P.ProjectName[n - 1] == QLatin1Char(' ')) --n;
    if (n > 0) P.ProjectName.truncate(n);

    const int16_t request = P.DrawingCode;
    switch (request) {
      case 0:
        opened = ReadPlan(P, request);
        break;
      case 2:
        EmptyFloorTables(P, 7);
        ShapeFoundation(P);
        if (!(opened = ReadPlan(P, request))) break;
        ReadStructuralFile(P, g, kSaveFoundation);
        opened = Answer(P, request, P.FoundationCount != 1.0f, ShapeFoundation, kSaveFoundation);
        break;
      case 3:
        EmptyFloorTables(P, 7);
        ShapeSill(P);
        if (!(opened = ReadPlan(P, request))) break;
        ReadStructuralFile(P, g, kSaveSill);
        opened = Answer(P, request, P.SillCount != 1, ShapeSill, kSaveSill);
        if (!opened) break;
        ShapeFoundation(P);
        ReadStructuralFile(P, g, kSaveFoundation);
        break;
      case 4:
        EmptyProjectTables(P, 6);
        ShapeColumns(P);
        if (!(opened = ReadPlan(P, request))) break;
        ReadStructuralFile(P, g, kSaveColumn);
        opened = Answer(P, request, PerFloorStored(P.ColumnCount, true), ShapeColumns, kSaveColumn);
        break;
      case 5:
        EmptyProjectTables(P, 5);
        ShapeRoofFraming(P);
        if (!(opened = ReadPlan(P, request))) break;
        ReadStructuralFile(P, g, kSaveRoofFraming);
        opened = Answer(P, request, PerFloorStored(P.RoofFramingCount, false), ShapeRoofFraming,
                        kSaveRoofFraming);
        if (!opened) break;
        if (P.DrawingCode == 0 && !(opened = RoofPlanWhole(P, request))) break;
        ShapeColumns(P);
        ReadStructuralFile(P, g, kSaveColumn);
        break;
      case 7:
      case 8: {
        const int kind = request == 7 ? kSaveElectrical : kSavePlumbing;
        if (!(opened = ReadPlan(P, request))) break;
        EmptyFloorTables(P, 6);
        EmptyProjectTables(P, 5);
        ShapeInstallations(P);
        ReadStructuralFile(P, g, kind);
        // These plans open their stored drawing without a question; a damaged one is never
        // edited in part without a yes for a new drawing.
        if (P.DamagedFiles.Met(StructuralFilePath(P, kind))) {
          opened = Answer(P, request, true, ShapeInstallations, kind);
          P.DrawingCode = request;
        }
        break;
      }
      default:
        break;
    }
  });
  return ran && entered && opened;
}

namespace {

// The structural tables a check reads into, put back as they were when it ends (also when it
// is left).
struct KeptTables {
  explicit KeptTables(FrameProgram& program)
      : P(program),
        foundation(P.FoundationElements),
        sill(P.SillElements),
        columns(P.ColumnElements),
        roofFraming(P.RoofFramingMembers),
        installations(P.InstallationElements),
        columnCount(P.ColumnCount),
        roofFramingCount(P.RoofFramingCount),
        installationCount(P.InstallationCount),
        headerValues(P.StructureHeaderValues),
        foundationCount(P.FoundationCount),
        sillCount(P.SillCount),
        floor(P.CurrentFloor) {}
  ~KeptTables() {
    P.FoundationElements = std::move(foundation);
    P.SillElements = std::move(sill);
    P.ColumnElements = std::move(columns);
    P.RoofFramingMembers = std::move(roofFraming);
    P.InstallationElements = std::move(installations);
    P.ColumnCount = std::move(columnCount);
    P.RoofFramingCount = std::move(roofFramingCount);
    P.InstallationCount = std::move(installationCount);
    P.StructureHeaderValues = std::move(headerValues);
    P.FoundationCount = foundationCount;
    P.SillCount = sillCount;
    P.CurrentFloor = floor;
  }
  KeptTables(const KeptTables&) = delete;
  KeptTables& operator=(const KeptTables&) = delete;

  FrameProgram& P;
  common::VbArray<int16_t> foundation, sill, columns, roofFraming, installations;
  common::VbArray<int16_t> columnCount, roofFramingCount, installationCount;
  common::VbArray<float> headerValues;
  float foundationCount;
  int16_t sillCount;
  int16_t floor;
};

}  // namespace

bool PlanFileWhole(FrameProgram& P, int16_t request) {
  return DrawingReadsWhole(
      P, request, "平面図", common::PlanFilePath(P),
      [](common::PlanTables& T, common::Guard& g) { common::ReadPlanFile(T, g, false); }, true);
}

StoredDrawing CheckStructuralFile(FrameProgram& P, int kind) {
  if (!IsStructuralSaveKind(kind)) return StoredDrawing::Absent;
  const KeptTables kept(P);
  bool damaged = false;
  common::Guard g = NotingGuard(P, damaged);
  switch (kind) {
    case kSaveFoundation: ShapeFoundation(P); break;
    case kSaveSill: ShapeSill(P); break;
    case kSaveColumn: ShapeColumns(P); break;
    case kSaveRoofFraming: ShapeRoofFraming(P); break;
    default: ShapeInstallations(P); break;
  }
  ReadStructuralFile(P, g, kind);
  if (damaged) return StoredDrawing::Damaged;
  return platform::FileExists(StructuralFilePath(P, kind)) ? StoredDrawing::Whole : StoredDrawing::Absent;
}

}  // namespace frame
