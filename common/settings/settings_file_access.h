#pragma once
// How RalvikFrame's settings files in the program folder ("KSIZE.K", "ZAI01.K", "ZAISET.K")
// are read and written, one rule for all three: reading never creates a file, and a missing
// file, an empty one or one shorter than a reader needs reads as empty; writing replaces the
// file only once every record went in (through a copy, as every stored file is rewritten).

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/record_file.h"

namespace common {

// The whole records of the file (its length \ 256), 0 for a missing file, which stays missing.
int32_t SettingsRecordCount(const QString& path);

// Every whole record of the file, when it holds at least `atLeast` of them; none otherwise.
std::vector<platform::Record> ReadSettingsRecords(const QString& path, int32_t atLeast);

// The file a writer takes the bytes it keeps from: `path`, or "" (read as a missing file) when
// the stored file is damaged: its reader told the user and kept it aside, and a registration
// then starts from an empty file rather than from bytes nobody can read.
QString SettingsKeptBytesSource(const QString& path);

// Writes the records (number, bytes) into a copy of the file (an empty copy when there is none,
// or when it is damaged: then it is kept aside first, platform/damaged_file.h), then puts the
// copy in the file's place. Every other byte of the file stays as it was. Errors are
// RecordFileRewrite's and the kept copy's; after one the file is exactly as it was before.
void RewriteSettingsRecords(const QString& path,
                            const std::vector<std::pair<int32_t, platform::Record>>& records);

}  // namespace common
