#pragma once
// The authored content of RalvikFrame's settings files (data/settings/*.txt), read by the
// settings compiler, checked against what the files' readers need, and turned into the records
// of "KSIZE.K", "ZAI01.K" and "ZAISET.K". One item a line, "#" starts a comment:
//
//   pitch_sizes.txt    value <k> <number>        value k (1-13) of record 1, k = 7 may be left out
//   timber_names.txt   species <n> <name>        species 1-10, at most 6 characters
//                      grade <n> <name>          grades 1-14 (A-N), at most 5 characters
//                      other <n> <name>          other material names 1-60, at most 6 characters
//                      stock <first> <second>    the stock lengths (10 mm units) of every entry
//   members.txt        member <m> <species> <grade> <first> <second>
//                      member m (1-45); species a species or other name of timber_names.txt,
//                      grade a grade name or "-" (none; always "-" for an other name); sizes
//                      in mm. "member <m> -" leaves member m blank (code 0, no sizes).
//
// The member's code is worked out from its names (the entry that pairs them, or the other
// name's entry), so a member's code and texts always name the same entry.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "common/settings/timber_name_file.h"

namespace common {

struct PitchSizeSource {
  std::array<int16_t, kPitchSizeValueCount> Values{};  // index k - 1
};

struct TimberNameSource {
  std::array<QString, kTimberSpecies> Species;
  std::array<QString, kTimberGrades> Grades;
  std::array<QString, kOtherMaterialNames> Others;
  int16_t FirstStockLength = 0;
  int16_t SecondStockLength = 0;
};

struct MemberSource {
  QString Species;  // empty: a blank member
  QString Grade;    // empty: none
  int16_t FirstSize = 0;
  int16_t SecondSize = 0;
};

struct MemberSettingSource {
  std::array<MemberSource, kMembers> Members;  // index m - 1
};

// Each parser fills `out` and returns one message per problem, "<sourceName>:<line>: <what>";
// an empty list means the content may be written.
QStringList ParsePitchSizeSource(const QString& text, const QString& sourceName,
                                 PitchSizeSource& out);
QStringList ParseTimberNameSource(const QString& text, const QString& sourceName,
                                  TimberNameSource& out);
// Member names are looked up in `timber`, which must have been read first.
QStringList ParseMemberSettingSource(const QString& text, const QString& sourceName,
                                     const TimberNameSource& timber, MemberSettingSource& out);

// The entry a member's names stand for: the pair of species and grade, or the other name's
// entry; 0 for a blank member or names the timber content does not hold.
int16_t MemberCode(const MemberSource& member, const TimberNameSource& timber);

// The whole files, every record a reader addresses: "KSIZE.K" one record (the second halves
// and bytes 52-255 zero), "ZAI01.K" 50 (every entry carries the stock lengths; codes, further
// texts blank, further numbers zero), "ZAISET.K" 18.
std::vector<platform::Record> PitchSizeFileRecords(const PitchSizeSource& source);
std::vector<platform::Record> TimberNameFileRecords(const TimberNameSource& source);
std::vector<platform::Record> MemberSettingFileRecords(const MemberSettingSource& source,
                                                       const TimberNameSource& timber);

}  // namespace common
