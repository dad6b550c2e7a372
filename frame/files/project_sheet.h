#pragma once
// The project's ".S1" sheet as the structural plans read it: list records of six entries, each a
// 36-byte name, the Integer value and a 2-byte mark.

#include <cstdint>

#include "common/files/drawing_records.h"
#include "platform/record_file.h"

namespace frame {

constexpr int kSheetEntryBytes = 40;
constexpr int kSheetValueOffset = 36;
constexpr int kSheetEntriesPerRecord = 6;

// The value of entry `entry` (0-5) of one of the sheet's list records.
inline int16_t SheetListValue(const platform::Record& r, int entry) {
  return common::RecordInt(r, (kSheetEntryBytes * entry + kSheetValueOffset) / 2);
}

}  // namespace frame
