// Before the take-off writes anything: every file it is going to read, read by the reader its
// own mode or dialog uses, so that a damaged one is told once and kept aside while every file is
// still as it was. The stages then take a damaged drawing for one that is not there.
#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "common/settings/timber_name_file.h"
#include "frame/files/project_sheet.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"

namespace frame {

bool CheckTakeoffFiles(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  bool loaded = false;
  const bool ran = g.run([&] {
    // The plan first: its floors are the floors the drawings are read on.
    P.DrawingCode = 0;
    loaded = LoadStructuralDrawing(P);
    if (!loaded) return;
    for (int kind = kSaveFoundation; kind <= kSavePlumbing; ++kind) CheckStructuralFile(P, kind);
    ReadRoofLinesFile(g, P.Folders(1) + P.ProjectName + QStringLiteral(".K7"));
    for (const QString& name : {common::kPitchSizeFile, common::kTimberNameFile, common::kMemberSettingFile,
                                common::kFittingShapeLibraryFile})
      common::ProgramFile(P, name);
    const QString sheet = SpecSheetPath(P);
    if (SpecSheetCutShort(sheet)) g.damaged(sheet);
    CheckTakeoffResult(P);
  });
  return ran && loaded;
}

}  // namespace frame
