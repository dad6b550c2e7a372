/*
 * Converts between record 1 of the file and the numbers held in it. Reading goes from the record
 * to the thirteen values and from these to the twelve dialog fields, where the range check puts in
 * fallbacks. Writing goes straight from fields to record without that check, so a value outside
 * its field's rule is stored as given and opens as the fallback next time.
 */
#include "common/settings/pitch_size_file.h"

#include "common/settings/settings_file_access.h"

namespace common {

using platform::Record;

int16_t PitchSizeValue(const Record& record1, int k) {
  // Value 13, for example, stands at position 24, byte 48.
  return platform::RecordReader(record1, PitchSizeByteOf(2 * (k - 1))).Int16();
}

void SetPitchSizeValue(Record& record1, int k, int16_t value) {
  platform::RecordWriter(record1, PitchSizeByteOf(2 * (k - 1))).Int16(value);
}

int16_t PitchSizeFallback(int field) {
  if (field <= 5) return 300;
  switch (field) {
    case 6: return 400;
    case 10: return 500;
    case 11: return 1500;
    default: return 120;
  }
}

bool PitchSizeFieldReadable(int field, int16_t value) {
  return field <= 9 ? (value >= 30 && value <= 999) : value >= 1;
}

int16_t PitchSizeFieldOrFallback(int field, int16_t value) {
  return PitchSizeFieldReadable(field, value) ? value : PitchSizeFallback(field);
}

std::optional<Record> ReadPitchSizeRecord(const QString& path) {
  const auto records = ReadSettingsRecords(path, 1);
  if (records.empty()) return std::nullopt;
  return records[0];
}

std::array<int16_t, kPitchSizeValueCount> ReadPitchSizeValues(const QString& path) {
  std::array<int16_t, kPitchSizeValueCount> values{};
  if (const auto r = ReadPitchSizeRecord(path))
    for (int k = 1; k <= kPitchSizeValueCount; ++k) values[k - 1] = PitchSizeValue(*r, k);
  return values;
}

std::array<int16_t, kPitchSizeFieldCount> ReadPitchSizeFields(const QString& path) {
  const auto values = ReadPitchSizeValues(path);
  std::array<int16_t, kPitchSizeFieldCount> fields{};
  // Half the position is the index into the values: field 0 at position 14 takes values[7], field
  // 6 at position 0 takes values[0]. No field maps to values[6].
  for (int i = 0; i < kPitchSizeFieldCount; ++i)
    fields[i] = PitchSizeFieldOrFallback(i, values[PitchSizeFieldPosition(i) / 2]);
  return fields;
}

bool WritePitchSizeFields(const QString& path,
                          const std::array<int16_t, kPitchSizeFieldCount>& fields) {
  // A file without its record gets one: zeros but for the twelve fields.
  auto record = ReadPitchSizeRecord(SettingsKeptBytesSource(path));
  // A damaged file yields an empty source path, so it starts from zeros here as well.
  if (!record) record = platform::Record{};
  for (int i = 0; i < kPitchSizeFieldCount; ++i)
    SetPitchSizeValue(*record, PitchSizeFieldPosition(i) / 2 + 1, fields[i]);
  RewriteSettingsRecords(path, {{1, *record}});
  return true;
}

}  // namespace common
