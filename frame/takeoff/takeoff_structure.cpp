// The structural take-off run: its set-up (work file, member settings, project sheet
// choices) and its stages in order.
#include "common/files/drawing_records.h"
#include "common/files/program_folder_files.h"
#include "common/settings/member_setting_file.h"
#include "frame/files/project_sheet.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_run.h"
#include "platform/file_system.h"

#include <vector>

namespace frame {

namespace {

constexpr int kDialogMembers = 35;
constexpr int kSheetItemRecords = 7;

QString Blank(int n) { return QString(n, QLatin1Char(' ')); }

// Copies the stored settings into the run's arrays, then brings the texts into the form the lines
// need. The arrays end at index kTakeoffMembers, so common::kMembers must not exceed it.
void ReadMembers(TakeoffRun& R) {
  const common::MemberSettings m =
      common::ReadMemberSettings(common::ProgramFile(R.P, common::kMemberSettingFile));
  if (m.Read) {
    for (int k = 1; k <= common::kMembers; ++k) {
      const common::MemberSetting& s = m.Member(k);
      R.MemberSpeciesTexts[k] = s.Entry.ShortSpecies();
      R.MemberGradeTexts[k] = s.Entry.ShortGrade();
      R.MemberSections[3][k] = s.Entry.Code;
      R.MemberSections[1][k] = s.FirstSize;
      R.MemberSections[2][k] = s.SecondSize;
    }
  }
  // Only these first members get the ":" before the species and have all-blank texts emptied;
  // later ones keep their texts as read. With no settings read, the species becomes ":" alone.
  for (int k = 1; k <= kDialogMembers; ++k) {
    QString& species = R.MemberSpeciesTexts[k];
    species = (m.Read && species == Blank(common::kMemberSpeciesChars)) ? QString() : QStringLiteral(":") + species;
    if (R.MemberGradeTexts[k] == Blank(common::kMemberGradeChars)) R.MemberGradeTexts[k].clear();
  }
}

}  // namespace

TakeoffRun::TakeoffRun(FrameProgram& program, common::Guard& guard) : P(program), g(guard) {}

// Code 0 or an unknown code leaves the previous lookup's texts and stock lengths in force, so the
// answer depends on the calls before it.
QString TakeoffRun::TimberNameLookup(int c) {
  if (c != 0) {
    if (const auto e = Timber.Entry(c)) {
      const QString grade = e->ShortGrade();
      LookupGrade = grade == Blank(common::kTimberGradeChars) ? QString() : grade;
      LookupSpecies = QStringLiteral(":") + e->ShortName();
      FirstStock = common::kDefaultFirstStockLength;
      SecondStock = common::kDefaultSecondStockLength;
    }
  }
  // The added blank makes sure indexOf finds one: ":ABC" becomes ":ABC " and is returned whole,
  // while ":AB CD" is cut to ":AB ".
  const QString text = LookupSpecies + QStringLiteral(" ");
  return text.left(text.indexOf(QLatin1Char(' ')) + 1);
}

void TakeoffRun::Stage(const char* caption) {
  const QString text = QString::fromUtf8(caption);
  SetTakeoffStage(P, text);
  if (StageShown) StageShown(text);
  // The run keeps the thread busy, so without this the new caption might not be painted before the
  // stage ends.
  P.ui.DoEvents();
}

bool TakeoffRun::OpenDrawing(platform::RecordFile& file, const char* extension) {
  // The drawing's own reader decides: a file it could not read whole was told and kept
  // aside, and is taken off as a drawing that is not there.
  const QString path = P.Folders(1) + P.ProjectName + QString::fromLatin1(extension);
  // Finds the drawing kind by its path, since the check works by kind; a path that matches none
  // goes straight to OpenStoredDrawing.
  for (int kind = kSaveFoundation; kind <= kSavePlumbing; ++kind) {
    if (StructuralFilePath(P, kind) != path) continue;
    if (CheckStructuralFile(P, kind) != StoredDrawing::Whole) return false;
    break;
  }
  return common::OpenStoredDrawing(g, file, path);
}

// Walks the floors in file order, with base as the last record already used and j as the record
// within the floor's block. With header values 4 and 6, floor 1 takes records 2 to 4 and floor 2
// takes 5 and 6.
void TakeoffRun::ReadFloorBlocks(const char* extension, BlockShape shape,
                                 const std::function<void(int, int, const int16_t*)>& store,
                                 const std::function<void(int, int)>& count) {
  platform::RecordFile f;
  if (!OpenDrawing(f, extension)) return;
  const int32_t records = f.Records();
  const platform::Record h = f.Read(1);
  std::vector<int16_t> fields(static_cast<size_t>(shape.fields));
  // Record 1 is the header, so the first block starts at record 2.
  int base = 1;
  for (P.CurrentFloor = 1; P.CurrentFloor <= FloorCount; ++P.CurrentFloor) {
    const int floor = P.CurrentFloor;
    const int end = common::RecordInt(h, floor - 1);
    int j = 1, n = 0;
    for (;;) {
      // Stops before reading past the end of a file shorter than its header says; an end of 0
      // means the floor has no block to read.
      if (records < base + j || end == 0) break;
      const platform::Record r = f.Read(base + j);
      for (int k = 1; k <= shape.perRecord; ++k) {
        const int at = shape.fields * (k - 1);
        if (common::RecordInt(r, at + shape.kindField - 1) < 1) continue;
        ++n;
        // Empty slots keep their numbers: with 10 slots a record, slot 3 of the second record is
        // item 13 however many before it are empty.
        const int item = (j - 1) * shape.perRecord + k;
        if (item > shape.capacity) continue;
        // The buffer is filled anew for each slot, so store must copy what it wants to keep.
        for (int i = 0; i < shape.fields; ++i) fields[static_cast<size_t>(i)] = common::RecordInt(r, at + i);
        store(floor, item, fields.data());
      }
      if (j >= end - base) break;
      ++j;
    }
    // n also counts used slots beyond the capacity, which store never received, hence the limit.
    count(floor, std::min(n, shape.capacity));
    base += j;
  }
  // The loop leaves CurrentFloor one past the last floor, and it is program state that other code
  // reads.
  P.CurrentFloor = 1;
}

// The empty function is allowed because Stage tests StageShown before calling it.
void TakeoffStructure(FrameProgram& P) { RunStructuralTakeoff(P, {}); }

void RunStructuralTakeoff(FrameProgram& P, const std::function<void(const QString&)>& stageShown) {
  common::Guard g = P.MakeGuard();
  TakeoffRun R(P, g);
  R.StageShown = stageShown;
  R.Lines.Line.Category = 0;
  const int floors = P.BuildingSettings(9);
  // A floor count outside 1 to 5 is taken as 3, so 0 and 6 both give 3; the block header has room
  // for five floors.
  R.FloorCount = floors < 1 || floors > 5 ? 3 : floors;

  // A new, empty work file, whatever an earlier take-off left.
  const QString work = TakeoffWorkPath(P);
  g.io([&] { R.Work.OpenOutput(work); });
  // Lines gather and go to disk in pieces: a write that stopped part-way goes on where it
  // stopped when it is retried, never writing a line twice.
  R.Work.BufferWrites();
  // All five floors are reset, not just the first FloorCount, so no earlier count remains on an
  // unused floor.
  for (int f = 1; f <= 5; ++f) {
    P.ColumnCount(1, 1, f) = 1;
    P.RoofFramingCount(f) = 1;
    P.InstallationCount(f) = 1;
  }
  P.SillCount = 1;
  ReadMembers(R);
  const SpecSheet sheet = SpecSheet::Read(SpecSheetPath(P));
  // A missing or shorter sheet leaves every choice at 0.
  if (sheet.Records() >= kSheetItemRecords)
    for (int n = 1; n <= kSpecItems; ++n) R.SpecChoices[static_cast<size_t>(n)] = sheet.ItemCode(n);
  R.Timber = common::TimberNameTable::Read(common::ProgramFile(P, common::kTimberNameFile));

  // The order matters: stages hand totals on through R, and the settings, sheet choices and timber
  // names above must be loaded before the first one runs.
  FoundationTakeoff(R);
  SillTakeoff(R);
  ColumnTakeoff(R);
  RoofFramingTakeoff(R);
  WallBraceTakeoff(R);
  InstallationTakeoff(R);
  GeneralItemsTakeoff(R);
  // Closed only after the last stage, since buffered lines may still have to reach the disk; under
  // g, so that a failure here is reported too.
  g.io([&] { R.Work.Close(); });
}

}  // namespace frame
