#pragma once
// Keeping a damaged stored file aside before anything may replace it. The copy is the file
// byte for byte under "<name>~damaged" in the same folder ("<name>~damaged2", "~damaged3" ...
// when that name is taken by a different copy); a copy is never overwritten, and a file kept
// once already (an equal copy under one of those names) is not copied again. No reader opens
// such a name: the system's file names end in their extension.

#include <QString>
#include <QStringList>

namespace platform {

// The copy's name (the existing equal copy, or the new one). 53 when `path` is missing, 57 /
// 61 / 70 when the copy cannot be made.
QString KeepDamagedCopy(const QString& path);

// The names of the kept copies of `path` that exist ("<name>~damaged", "<name>~damaged2" ...).
QStringList DamagedCopiesOf(const QString& path);

// "<file name>~damaged": the first name a copy of `path` is kept under.
QString DamagedCopyName(const QString& path);

}  // namespace platform
