#pragma once
// The libraries and settings files of the program folder as their readers meet them. They carry
// no header or count, so a file is damaged when its bytes cannot be what the file holds: a piece
// of a record at its end (a file cut short), or an entry that counts (by its file's own rule)
// but that no writer makes: a kind or attribute outside the file's codes, a name that is no
// CP932 text (the pitches' file reads every value: only a cut record is damage there). A file of fewer whole records than a reader wants is no
// damage: that reader reads it as empty, as it always has.
// A damaged file is told once and kept aside byte for byte; its readers then read it as the
// missing file they already cope with, and nothing is written over it unless the user asks.

#include <QString>
#include <cstdint>

#include "common/vb/guarded.h"

namespace common {

// True when `path` holds bytes that do not fit the file its name says (one of the library or
// settings file names); false for a missing or empty file, and for any other name.
bool ProgramFolderFileDamaged(const QString& path);

// The path a reader of the library or settings file at `path` is to read: `path` itself when the
// file is missing or fits; otherwise the file is told and kept aside (through the guard, once for
// its bytes) and the answer is "", which every reader takes for a missing file. A file checked
// once is not read again while its size and time stay.
QString ReadableProgramFolderFile(Guard& g, const QString& path);

// The same for file `name` of a program's folder, told through the program's guard.
// Readers that only look at the program's tables take it const; telling the user of a damaged
// file changes none of them, only the program's record of what it told.
template <class Program>
QString ProgramFile(const Program& P, const QString& name) {
  Guard g = const_cast<Program&>(P).MakeGuard();
  return ReadableProgramFolderFile(g, P.ProgramFolder + name);
}

}  // namespace common
