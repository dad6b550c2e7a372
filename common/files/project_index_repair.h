#pragma once
// The project index loses no project. Before either program reads a folder's index (the
// project pages, the saves, the structural load) it looks at it once:
//   - an index that does not fit its format (a part of a record at its end, or entries whose
//     in-use mark is no mark at all) is kept aside byte for byte ("MPLNDAT.IDX~damaged") and
//     made anew from the entries it still holds whole;
//   - every project whose plan (".M1") or structural drawings (".K1"-".K6") stand in the folder
//     without an entry in use gets its entry back: name, module, structure and floors from the
//     plan header, the flag of every drawing file present, the date of its newest file.
// The user is told once, in one message; the index on disk then holds every project, so the
// next look finds nothing to do. A folder without an index, or with an empty one (what an open
// left behind), is not touched: there is nothing to lose.

#include <QString>
#include <vector>

#include "common/files/project_index.h"
#include "common/vb/guarded.h"

namespace platform {
class Ui;
}

namespace common {

struct IndexRepair {
  bool rebuilt = false;  // the index did not fit its format
  QString kept;          // its kept copy
  int restored = 0;      // entries given back to projects on disk
};

// The entries of the projects on disk that `entries` (the index's entries) have none in use
// for, in name order.
std::vector<ProjectIndexEntry> ProjectsMissingFromIndex(const QString& dataFolder,
                                                        const std::vector<ProjectIndexEntry>& entries);

// The look described above. File statements run under `g`.
IndexRepair RepairProjectIndex(Guard& g, platform::Ui& ui, const QString& dataFolder);

// The message of a repair ("" when nothing was done).
QString IndexRepairMessage(const IndexRepair& repair);

// The project files of a name, as a bulk delete removes them: ".M0"-".M9", ".HS", ".RS",
// ".K0"-".K9", ".S0"-".S9".
QStringList ProjectFileExtensions();

// Whether the folder holds a project of that name (an entry in use, or any of its files),
// letters compared without regard to case.
bool ProjectNameTaken(Guard& g, const QString& dataFolder, const QString& name);

}  // namespace common
