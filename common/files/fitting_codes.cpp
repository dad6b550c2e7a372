/*
 * Translates accessory codes into pattern numbers and back by searching one constant table from
 * the top, so both directions always agree on the rows.
 */
#include "common/files/fitting_codes.h"

namespace common {

const std::array<FittingPatternRow, kFittingPatternRows>& FittingPatternTable() {
  // 14, 40, 41 and 42 have no code.
  static constexpr std::array<FittingPatternRow, kFittingPatternRows> kTable{{
      {"00000", 1},  {"10000", 2},  {"00100", 3},  {"01000", 4},  {"00010", 5},
      {"00020", 6},  {"00030", 7},  {"00040", 8},  {"00050", 9},  {"00060", 10},
      {"00001", 11}, {"00002", 12}, {"00003", 13}, {"10100", 15}, {"11000", 16},
      {"10010", 17}, {"10020", 18}, {"10030", 19}, {"10040", 20}, {"10050", 21},
      {"10060", 22}, {"10110", 23}, {"10120", 24}, {"10130", 25}, {"10140", 26},
      {"10150", 27}, {"10160", 28}, {"00110", 29}, {"00120", 30}, {"00130", 31},
      {"00140", 32}, {"00150", 33}, {"00160", 34}, {"10001", 35}, {"01001", 36},
      {"10002", 37}, {"10003", 38}, {"00004", 39}, {"00008", 43}, {"00009", 44},
  }};
  // The table has static storage, so the returned reference stays valid after the call.
  return kTable;
}

int16_t PatternFromAccessoryCode(const QString& code) {
  for (const FittingPatternRow& row : FittingPatternTable()) {
    if (code == QLatin1String(row.code)) return row.pattern;
  }
  // No row has pattern 0, so this result stays distinct from the plain code 00000, which gives 1.
  return 0;
}

QString AccessoryCodeOfPattern(int pattern) {
  for (const FittingPatternRow& row : FittingPatternTable()) {
    if (row.pattern == pattern) return QLatin1String(row.code);
  }
  // An unmatched code does not survive a round trip: its 0 comes back as 00000, whose pattern is
  // 1.
  return QStringLiteral("00000");
}

}  // namespace common
