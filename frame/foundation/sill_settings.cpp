// The sill plan's stock lengths and joist pitches, read from the take-off settings each time
// the plan opens: which timber each member type is cut from (member settings, overridden by the
// project's ".S1" sheet), that timber's two stock lengths, and the first-floor pitches.
#include <QString>

#include "common/files/program_folder_files.h"
#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "common/settings/settings_file_access.h"
#include "common/settings/timber_name_file.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/project_sheet.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

// The ".S1" sheet's list records 8-10; the sill plan reads list values 1 (sill), 8 (sleeper)
// and 12 (first-floor joists).
constexpr int kSheetFirstListRecord = 8;
constexpr int kSheetListRecords = 3;
constexpr int kSheetSill = 1, kSheetSleeper = 8, kSheetJoists = 12;

// Which ZAISET.K member gives each type: record, entry (0-2).
constexpr int kJoistWesternRecord = 6, kJoistJapaneseRecord = 7;

// A stored stock length below this (cm) counts as not set.
constexpr int kLeastStockLength = 100;

int16_t MemberCode(const platform::Record& r, int entry) {
  return common::RecordInt(r, entry * common::kMemberEntryBytes / 2);
}

}  // namespace

std::array<int16_t, kStockTypes + 1> ReadSillTimberChoices(const FrameProgram& P) {
  std::array<int16_t, kStockTypes + 1> entry{};
  const auto members =
      common::ReadSettingsRecords(common::ProgramFile(P, common::kMemberSettingFile), 1);
  const auto n = static_cast<int>(members.size());
  if (n >= 1) {
    entry[kStockSill] = MemberCode(members[0], 0);
    entry[kStockSleeper] = MemberCode(members[0], 2);
    entry[kStockBrace] = MemberCode(members[0], 1);
  }
  if (n >= kJoistWesternRecord) entry[kStockWesternJoist] = MemberCode(members[5], 1);
  if (n >= kJoistJapaneseRecord) entry[kStockJapaneseJoist] = MemberCode(members[6], 0);

  std::array<int16_t, kSheetEntriesPerRecord * kSheetListRecords + 1> sheetLengths{};
  const auto sheet =
      common::ReadSettingsRecords(P.Folders(1) + P.ProjectName + QStringLiteral(".S1"), 1);
  for (int k = 1; k <= kSheetListRecords; ++k) {
    const int record = kSheetFirstListRecord + k - 1;
    if (static_cast<int>(sheet.size()) < record) break;
    for (int j = 1; j <= kSheetEntriesPerRecord; ++j)
      sheetLengths[kSheetEntriesPerRecord * (k - 1) + j] = SheetListValue(sheet[record - 1], j - 1);
  }
  if (sheetLengths[kSheetSill] > 0) entry[kStockSill] = sheetLengths[kSheetSill];
  if (sheetLengths[kSheetSleeper] > 0) entry[kStockSleeper] = sheetLengths[kSheetSleeper];
  if (sheetLengths[kSheetJoists] > 0) {
    entry[kStockWesternJoist] = sheetLengths[kSheetJoists];
    entry[kStockJapaneseJoist] = sheetLengths[kSheetJoists];
  }
  return entry;
}

void LoadSillStockLengths(FrameProgram& P) {
  const auto entry = ReadSillTimberChoices(P);
  const auto timber = common::TimberNameTable::Read(common::ProgramFile(P, common::kTimberNameFile));
  // From nothing, not from the tables: they hold mm (or a saved plan's quantities), the file cm.
  int first = 0, second = 0;
  for (int t = 1; t <= kStockTypes; ++t) {
    const int n = entry[t];
    if (n >= 1 && n <= common::kTimberEntries) {
      const auto e = timber.Entry(n);
      first = e ? e->FirstStockLength : 0;
      second = e ? e->SecondStockLength : 0;
    }
    if (first < kLeastStockLength) first = common::kDefaultFirstStockLength;
    if (second < kLeastStockLength) second = common::kDefaultSecondStockLength;
    P.WorkTable(1, t) = common::ToInt16(first * 10);
    P.SecondStockLength(t) = common::ToInt16(second * 10);
  }
}

JoistPitches ReadPitchSettings(const FrameProgram& P) {
  const auto v = common::ReadPitchSizeValues(common::ProgramFile(P, common::kPitchSizeFile));
  JoistPitches pitches;
  if (v[7] > 0) pitches.western = v[7];
  if (v[8] > 0) pitches.japanese = v[8];
  return pitches;
}

}  // namespace frame
