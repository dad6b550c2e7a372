#pragma once
// The six structural drawing files of a project, ".K1"-".K6" beside the plan file: their
// writers (body rule and header) and their readers. Record 1 is the header; the items stand
// packed in table order from record 2 on, in one body (foundation, sill) or in one block a
// floor (columns, roof framing, electrical, plumbing), on the record-block rule of
// common/files/drawing_records.h with the table's next-free index as its limit.

#include <QString>

#include "common/files/drawing_records.h"
#include "common/vb/guarded.h"

namespace frame {

struct FrameProgram;

// The save kinds (DrawingCode \ 100 of a save request); the flag position is kind + 10.
enum StructuralSaveKind : int {
  kSaveFoundation = 2,
  kSaveSill = 3,
  kSaveColumn = 4,
  kSaveRoofFraming = 5,
  kSaveElectrical = 6,
  kSavePlumbing = 7,
};

constexpr int kFoundationCapacity = 1000;
constexpr int kSillCapacity = 1000;
constexpr int kColumnCapacity = 700;
constexpr int kRoofFramingCapacity = 3000;
constexpr int kInstallationCapacity = 700;

bool IsStructuralSaveKind(int kind);
// ".K1" .. ".K6" for kinds 2..7.
QString StructuralFileExtension(int kind);
// Folders(1) & ProjectName & extension.
QString StructuralFilePath(const FrameProgram& P, int kind);

// The floors a per-floor file holds: BuildingSettings(9), at least 1 and at most 5.
int StructuralFloorsWritten(const FrameProgram& P);

// The extents of the drawing's floors as its header stores them (floors not written 0).
// `planBoxes` widens the electrical and plumbing floors (the plan header's boxes), when given.
common::ContentBoxes StructuralExtents(FrameProgram& P, int kind,
                                       const common::ContentBoxes* planBoxes);

// Writes the kind's file through a rewrite of the stored one (placeholder header first, the
// body, then the header); `extents` are the header's. Raises nothing itself: failures go
// through `g`.
void WriteStructuralFile(FrameProgram& P, common::Guard& g, int kind,
                         const common::ContentBoxes& extents);

// Reads the kind's file into its table, which the caller shaped and whose counter(s) it set
// to 1. A missing file, or one shorter than two records (deleted), leaves the table empty.
// The per-floor readers read floors 1 .. BuildingSettings(9) and leave CurrentFloor at 1.
void ReadStructuralFile(FrameProgram& P, common::Guard& g, int kind);

}  // namespace frame
