#pragma once
// The project dialog's view of the project index of a data folder: one page of twelve rows
// (IndexPage) and the freeing of one project's entry (IndexRelease, the first step of the bulk
// delete). Both take their input from program-wide values and write into FormFile's controls.
//
// Neither ever creates an index: a folder without "MPLNDAT.IDX" simply has no projects.

#include <QString>
#include <string>

#include "common/files/project_index.h"

namespace plan {

struct PlanProgram;

// Counts the entries in use of Folders(1) & "MPLNDAT.IDX" into FormFile.Label18 and fills the
// twelve rows from list entry ClickY(2) + 1. A missing index (or a missing folder) leaves the
// form as it is; an index without one whole record is deleted and treated as missing.
void IndexPage(PlanProgram& P);

// Frees, in place, the first entry in use whose name field is ProjectName blank-padded to 6.
void IndexRelease(PlanProgram& P);

// The date cell of a page: "yymmdd" with its century, "20" for years below 50, else "19".
QString IndexDateText(const std::string& yymmdd);

using common::IndexStructureText;

}  // namespace plan
