#pragma once
// The two files a new column plan takes its default species from, laid out for a case: the
// project's .S1 sheet and the program's member settings.

#include <QFile>
#include <QString>
#include <cstdint>
#include <string>

#include "tests/support/temp_folder_test.h"

namespace column_test {

// 256 zero bytes with a 16-bit value at `offset`.
inline std::string RecordWith(int offset, int16_t v) {
  std::string r(256, '\0');
  r[offset] = static_cast<char>(v & 0xff);
  r[offset + 1] = static_cast<char>((v >> 8) & 0xff);
  return r;
}

// A sheet of `sheetRecords` records (none when 0) whose record 8 holds `v` as its second
// entry's value; member settings of 18 records (none when absent) whose first entry is 29, the
// third species.
inline void WriteSetUpFiles(const QString& sheet, int sheetRecords, int16_t v,
                            const QString& settings, bool settingsFile) {
  QFile::remove(sheet);
  QFile::remove(settings);
  if (sheetRecords) {
    std::string bytes;
    for (int r = 1; r <= sheetRecords; ++r) bytes += r == 8 ? RecordWith(76, v) : std::string(256, '\0');
    ralvik_test::WriteWholeFile(sheet, bytes);
  }
  if (settingsFile) ralvik_test::WriteWholeFile(settings, RecordWith(84, 29) + std::string(256 * 17, '\0'));
}

}  // namespace column_test
