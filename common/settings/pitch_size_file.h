#pragma once
// "KSIZE.K" in the program folder: the joist and rafter pitches and the foundation sizes that
// RalvikFrame's drawings and take-off use. Random access, 256-byte records; only record 1 is
// used. Its thirteen values are signed 16-bit little-endian integers at the even integer
// positions 0, 2, ..., 24 (bytes 0-1, 4-5, ..., 48-49): each fills the first half of a 4-byte
// slot. The second halves, and bytes 52-255, are read by nobody and are written back as read.
//
//   position  dialog field  value                                         fallback
//    0         6            foundation base height, mm                     400
//    2         7            foundation base width, mm                      120
//    4         8            foundation base plus slab thickness, mm        120
//    6         9            rubble bed thickness, mm                       120
//    8        10            reinforcement of continuous footings, 1/100 kg/m²   500
//   10        11            reinforcement of the foundation base, 1/100 kg/m²   1500
//   12         -            not shown or changed by the dialog
//   14-24      0-5          joist pitches (1F Western, 1F Japanese, upper Western, upper
//                           Japanese), rafter and exposed rafter pitch, mm  300
//
// Readers never create the file: a missing or empty file (no whole record) reads as empty,
// which gives every value 0 (the drawing modes then use their own defaults) and every dialog
// field its fallback.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/record_file.h"

namespace common {

inline const QString kPitchSizeFile = QStringLiteral("KSIZE.K");

constexpr int kPitchSizeValueCount = 13;  // value k (1-13) at position 2 (k - 1)
constexpr int kPitchSizeFieldCount = 12;  // the settings dialog's fields Text1(0)-Text1(11)

// The byte of integer position p of record 1.
constexpr int PitchSizeByteOf(int position) { return 2 * position; }
// The position of dialog field i (0-11): fields 0-5 stand at 14-24, fields 6-11 at 0-10.
constexpr int PitchSizeFieldPosition(int field) {
  return field < 6 ? 14 + 2 * field : 2 * (field - 6);
}

// Value k (1-13) of a record 1.
int16_t PitchSizeValue(const platform::Record& record1, int k);
void SetPitchSizeValue(platform::Record& record1, int k, int16_t value);

// The fields' rules: lengths (fields 0-9) lie in 30-999 mm, the reinforcement amounts (10, 11)
// are at least 1 (0.01 kg/m²; no upper bound is applied to what is read). A value outside its
// field's rule opens as the fallback.
int16_t PitchSizeFallback(int field);
bool PitchSizeFieldReadable(int field, int16_t value);
int16_t PitchSizeFieldOrFallback(int field, int16_t value);

// Record 1, when the file holds at least one whole record.
std::optional<platform::Record> ReadPitchSizeRecord(const QString& path);

// The thirteen values by number (index k - 1), all 0 when the file holds no record: what the
// sill plan, the roof-line generation and the foundation take-off read.
std::array<int16_t, kPitchSizeValueCount> ReadPitchSizeValues(const QString& path);

// The dialog's twelve fields as it opens: each value checked against its rule, the fallback in
// its place when it breaks it or when there is no record.
std::array<int16_t, kPitchSizeFieldCount> ReadPitchSizeFields(const QString& path);

// Stores the twelve fields at their positions of record 1 and leaves every other byte as it
// was. A file without a whole record (a missing one included) gets record 1 of zeros and the
// twelve fields, so that a registration is never dropped. The file is replaced only when the
// whole record went in (errors as RecordFileRewrite). Always true.
bool WritePitchSizeFields(const QString& path,
                          const std::array<int16_t, kPitchSizeFieldCount>& fields);

}  // namespace common
