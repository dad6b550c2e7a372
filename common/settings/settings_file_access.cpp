#include "common/settings/settings_file_access.h"

#include "common/files/program_folder_files.h"
#include "platform/damaged_file.h"
#include "platform/file_system.h"
#include "platform/record_file_rewrite.h"

namespace common {

int32_t SettingsRecordCount(const QString& path) {
  if (!platform::FileExists(path)) return 0;
  platform::RecordFile file;
  return file.OpenExisting(path) ? file.Records() : 0;
}

std::vector<platform::Record> ReadSettingsRecords(const QString& path, int32_t atLeast) {
  std::vector<platform::Record> records;
  if (!platform::FileExists(path)) return records;  // not even a missing folder is an error here
  platform::RecordFile file;
  if (!file.OpenExisting(path)) return records;
  const int32_t n = file.Records();
  if (n < atLeast || n < 1) return records;
  records.reserve(static_cast<std::size_t>(n));
  for (int32_t r = 1; r <= n; ++r) records.push_back(file.Read(r));
  return records;
}

QString SettingsKeptBytesSource(const QString& path) {
  return ProgramFolderFileDamaged(path) ? QString() : path;
}

void RewriteSettingsRecords(const QString& path,
                            const std::vector<std::pair<int32_t, platform::Record>>& records) {
  platform::RecordFileRewrite out;
  if (ProgramFolderFileDamaged(path)) {
    // Its reader keeps it aside when it meets it; a registration that comes first must not
    // be the end of its bytes. An equal copy kept already is not made again.
    platform::KeepDamagedCopy(path);
    out.OpenEmpty(path);
  } else {
    out.Open(path);
  }
  for (const auto& [r, bytes] : records) out.File().Write(r, bytes);
  out.Commit();
}

}  // namespace common
