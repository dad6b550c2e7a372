/*
 * Turns the text of three settings sources into the fixed records of their files, in two stages. A
 * parser fills a source struct and gathers problems as it goes, so one pass can report several
 * faults. The record builders then lay the struct out without checking it again, so they need
 * content whose problem list came back empty. Timber names have to be parsed before members, since
 * MemberCode matches a member's names against them, both while parsing and when the records are
 * built. Numbers in the text count from 1, the arrays behind them from 0.
 */
#include "common/settings/frame_settings_source.h"

#include "common/text/source_text.h"
#include "common/files/symbol_library_writer.h"

namespace common {

using platform::Record;

namespace {

// "<keyword> <n> <name>": n within 1-count and a name of at most `chars` characters that fits
// `bytes` bytes of CP932 without a character straddling byte `cleanCut`.
bool ReadName(SourceReader& in, const SourceLine& l, int count, int chars, std::size_t bytes,
              std::size_t cleanCut, int& n, QString& name) {
  // The number is only converted on a line of exactly three words; otherwise `ok` stays false, so
  // one message covers both a wrong word count and a bad number.
  bool ok = false;
  n = l.words.size() == 3 ? l.words[1].toInt(&ok) : 0;
  if (!ok) {
    in.Fail(l, QStringLiteral("\"%1\" takes a number and a name without blanks").arg(l.words[0]));
    return false;
  }
  // Place indexes its array with n - 1 unchecked, so it relies on this range test and must only be
  // called after ReadName returned true.
  if (n < 1 || n > count) {
    in.Fail(l, QStringLiteral("%1 %2 is not one of 1-%3").arg(l.words[0]).arg(n).arg(count));
    return false;
  }
  name = l.words[2];
  if (name.size() > chars) {
    in.Fail(l, QStringLiteral("\"%1\" has more than %2 characters, which the dialogs do not show")
                   .arg(name)
                   .arg(chars));
    return false;
  }
  // Characters and bytes are limited separately because CP932 takes one or two bytes a character:
  // five kanji fill ten bytes, five Latin letters only five.
  if (const QString p = CheckLibraryName(name, bytes, cleanCut); !p.isEmpty()) {
    in.Fail(l, QStringLiteral("\"%1\": %2").arg(name, p));
    return false;
  }
  return true;
}

// Puts a name in its place, refusing a second one for the same place.
template <std::size_t N>
void Place(SourceReader& in, const SourceLine& l, std::array<QString, N>& names, int n,
           const QString& name) {
  // An empty string marks a free place. When a second name is refused the first one stays.
  if (!names[n - 1].isEmpty())
    in.Fail(l, QStringLiteral("%1 %2 is given twice").arg(l.words[0]).arg(n));
  else
    names[n - 1] = name;
}

// Gives the 1-based number of the first match, or 0 for none, so the result can be tested as a
// condition. An empty name matches nothing; without that rule a blank member would be found at the
// first place left unfilled.
template <std::size_t N>
int IndexOf(const std::array<QString, N>& names, const QString& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (!name.isEmpty() && names[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

QStringList ParsePitchSizeSource(const QString& text, const QString& sourceName,
                                 PitchSizeSource& out) {
  QStringList problems;
  SourceReader in(sourceName, problems);
  std::array<bool, kPitchSizeValueCount> given{};
  for (const SourceLine& l : SplitLines(text)) {
    if (l.words[0] != QStringLiteral("value")) {
      in.Fail(l, QStringLiteral("\"%1\" is not \"value\"").arg(l.words[0]));
      continue;
    }
    const auto v = in.Numbers(l, {2});
    if (!v) continue;
    const int k = (*v)[0];
    // The range is tested before `given` is read, which keeps k = 0 or 14 from indexing outside
    // the array.
    if (k < 1 || k > kPitchSizeValueCount || given[k - 1]) {
      in.Fail(l, QStringLiteral("value %1 is not one of 1-13, or is given twice").arg(k));
      continue;
    }
    // Marked before the dialog check below, so a value the dialog cannot take is not reported as
    // missing too.
    given[k - 1] = true;
    out.Values[k - 1] = (*v)[1];
    // Values the dialog shows must open as written, not as their fallback.
    for (int field = 0; field < kPitchSizeFieldCount; ++field) {
      // Value k stands at position 2 * (k - 1), so value 3 is checked against a field at position
      // 4. A value that no dialog field shows passes unchecked.
      if (PitchSizeFieldPosition(field) == 2 * (k - 1) && !PitchSizeFieldReadable(field, (*v)[1]))
        in.Fail(l, QStringLiteral("value %1 = %2 lies outside what the settings dialog takes")
                       .arg(k)
                       .arg((*v)[1]));
    }
  }
  // Value 7 may be absent; it then keeps what `out` held on entry, zero in a fresh
  // PitchSizeSource.
  for (int k = 1; k <= kPitchSizeValueCount; ++k)
    if (!given[k - 1] && k != 7) in.Fail(QStringLiteral("value %1 is missing").arg(k));
  return problems;
}

QStringList ParseTimberNameSource(const QString& text, const QString& sourceName,
                                  TimberNameSource& out) {
  QStringList problems;
  SourceReader in(sourceName, problems);
  bool stock = false;
  for (const SourceLine& l : SplitLines(text)) {
    const QString& word = l.words[0];
    int n = 0;
    QString name;
    if (word == QStringLiteral("species")) {
      // Species alone have a clean cut of their own, at the caption's width. The other two kinds
      // pass the field's full size, which a name that fits cannot straddle.
      if (ReadName(in, l, kTimberSpecies, kTimberNameChars, kTimberNameBytes,
                   kTimberSpeciesCaptionBytes, n, name))
        Place(in, l, out.Species, n, name);
    } else if (word == QStringLiteral("grade")) {
      if (ReadName(in, l, kTimberGrades, kTimberGradeChars, kTimberGradeBytes, kTimberGradeBytes,
                   n, name))
        Place(in, l, out.Grades, n, name);
    } else if (word == QStringLiteral("other")) {
      if (ReadName(in, l, kOtherMaterialNames, kTimberNameChars, kTimberNameBytes,
                   kTimberNameBytes, n, name))
        Place(in, l, out.Others, n, name);
    } else if (word == QStringLiteral("stock")) {
      if (const auto v = in.Numbers(l, {2})) {
        out.FirstStockLength = (*v)[0];
        out.SecondStockLength = (*v)[1];
        // Set even when the lengths are refused below, so that wrong lengths are not also reported
        // as missing.
        stock = true;
        // The lists label their pieces 4 m and 3 m whatever the file holds; the sill plan
        // multiplies by 10 into 16 bits.
        if ((*v)[0] != kDefaultFirstStockLength || (*v)[1] != kDefaultSecondStockLength)
          in.Fail(l, QStringLiteral("the stock lengths must be 400 and 300: the quantity lists "
                                    "label their pieces 4 m and 3 m"));
      }
    } else {
      in.Fail(l, QStringLiteral("\"%1\" is not species, grade, other or stock").arg(word));
    }
  }
  // Species and grades must be complete because the pair entries are built from them. Other names
  // have no such check, and an unused one stays empty.
  for (int s = 1; s <= kTimberSpecies; ++s)
    if (out.Species[s - 1].isEmpty()) in.Fail(QStringLiteral("species %1 is missing").arg(s));
  for (int g = 1; g <= kTimberGrades; ++g)
    if (out.Grades[g - 1].isEmpty()) in.Fail(QStringLiteral("grade %1 is missing").arg(g));
  if (!stock) in.Fail(QStringLiteral("the stock lengths are missing"));
  // A name given twice would make a member's names stand for two entries.
  for (int s = 1; s <= kTimberSpecies; ++s)
    if (!out.Species[s - 1].isEmpty() && (IndexOf(out.Species, out.Species[s - 1]) != s ||
                                          IndexOf(out.Others, out.Species[s - 1])))
      in.Fail(QStringLiteral("species %1 \"%2\" is named twice").arg(s).arg(out.Species[s - 1]));
  // IndexOf returns the first place, so with one name at grades 2 and 5 only grade 5 is reported.
  // Grades are compared among themselves only, as MemberCode never looks for a grade among species
  // or other names.
  for (int g = 1; g <= kTimberGrades; ++g)
    if (!out.Grades[g - 1].isEmpty() && IndexOf(out.Grades, out.Grades[g - 1]) != g)
      in.Fail(QStringLiteral("grade %1 \"%2\" is named twice").arg(g).arg(out.Grades[g - 1]));
  for (int o = 1; o <= kOtherMaterialNames; ++o)
    if (!out.Others[o - 1].isEmpty() && IndexOf(out.Others, out.Others[o - 1]) != o)
      in.Fail(QStringLiteral("other name %1 \"%2\" is named twice").arg(o).arg(out.Others[o - 1]));
  return problems;
}

// Species are searched before other names, and a species without a known grade gives 0 at once
// instead of falling through to the other names.
int16_t MemberCode(const MemberSource& member, const TimberNameSource& timber) {
  if (const int s = IndexOf(timber.Species, member.Species)) {
    const int g = IndexOf(timber.Grades, member.Grade);
    return static_cast<int16_t>(g ? TimberPairEntry(s, g) : 0);
  }
  // An other name counts only without a grade. A blank member finds nothing in either list and
  // ends here with 0.
  const int o = IndexOf(timber.Others, member.Species);
  return static_cast<int16_t>(o && member.Grade.isEmpty() ? OtherMaterialEntry(o) : 0);
}

QStringList ParseMemberSettingSource(const QString& text, const QString& sourceName,
                                     const TimberNameSource& timber, MemberSettingSource& out) {
  QStringList problems;
  SourceReader in(sourceName, problems);
  std::array<bool, kMembers> given{};
  for (const SourceLine& l : SplitLines(text)) {
    bool ok = false;
    const int m = l.words.size() >= 2 ? l.words[1].toInt(&ok) : 0;
    if (l.words[0] != QStringLiteral("member") || !ok || m < 1 || m > kMembers) {
      in.Fail(l, QStringLiteral("expected \"member <1-45> ...\""));
      continue;
    }
    if (given[m - 1]) {
      in.Fail(l, QStringLiteral("member %1 is given twice").arg(m));
      continue;
    }
    // Set before the rest of the line is checked, so a faulty line gives its own message and not a
    // missing member as well.
    given[m - 1] = true;
    if (l.words.size() == 3 && l.words[2] == QStringLiteral("-")) continue;  // blank member
    if (l.words.size() != 6) {
      in.Fail(l, QStringLiteral("member %1 takes a species, a grade and two sizes").arg(m));
      continue;
    }
    // The sizes are the fifth and sixth words, hence the start at index 4. The six-word test above
    // guarantees that they are there.
    const auto sizes = in.Numbers(l, {2}, 4);
    if (!sizes) continue;
    MemberSource& member = out.Members[m - 1];
    member.Species = l.words[2];
    member.Grade = l.words[3] == QStringLiteral("-") ? QString() : l.words[3];
    member.FirstSize = (*sizes)[0];
    member.SecondSize = (*sizes)[1];
    // Blank members have already left the loop, so code 0 here means names that do not pair, such
    // as a species given with "-" for its grade.
    if (MemberCode(member, timber) == 0)
      in.Fail(l, QStringLiteral("\"%1 %2\" is not a species with one of its grades, nor an other "
                                "name without a grade")
                     .arg(l.words[2], l.words[3]));
    for (int16_t size : *sizes)
      if (size < 0 || size > 9999)
        in.Fail(l, QStringLiteral("size %1 does not fit the dialog's four digits").arg(size));
  }
  for (int m = 1; m <= kMembers; ++m)
    if (!given[m - 1]) in.Fail(QStringLiteral("member %1 is missing").arg(m));
  return problems;
}

std::vector<Record> PitchSizeFileRecords(const PitchSizeSource& source) {
  // Starts all zero, so whatever SetPitchSizeValue does not write stays zero in the file.
  Record r{};
  for (int k = 1; k <= kPitchSizeValueCount; ++k) SetPitchSizeValue(r, k, source.Values[k - 1]);
  return {r};
}

std::vector<Record> TimberNameFileRecords(const TimberNameSource& source) {
  std::vector<Record> records;
  for (int r = 1; r <= kTimberNameRecords; ++r) {
    TimberNameRecord entries;
    for (int slot = 0; slot < kTimberEntriesPerRecord; ++slot) {
      // Pair entries come first and the other names follow: entry kTimberPairEntries + 1 takes
      // index 0 of Others. Starting from Blank leaves the grade of such an entry blank.
      const int e = TimberEntryOf(r, slot);
      TimberNameEntry& entry = entries[slot] = TimberNameEntry::Blank();
      if (e <= kTimberPairEntries) {
        entry.SetName(source.Species[TimberSpeciesOf(e) - 1]);
        entry.SetGrade(source.Grades[TimberGradeOf(e) - 1]);
      } else {
        entry.SetName(source.Others[e - kTimberPairEntries - 1]);
      }
      entry.FirstStockLength = source.FirstStockLength;
      entry.SecondStockLength = source.SecondStockLength;
    }
    records.push_back(EncodeTimberNameRecord(entries));
  }
  return records;
}

std::vector<Record> MemberSettingFileRecords(const MemberSettingSource& source,
                                             const TimberNameSource& timber) {
  std::vector<Record> records;
  for (int r = 1; r <= kMemberSettingRecords; ++r) {
    MemberSettingRecord record;
    for (int j = 0; j < kMemberEntriesPerRecord; ++j) {
      // Entries run on from record to record: with three to a record, the first entry of record 2
      // is index 3, member 4.
      const MemberSource& m = source.Members[kMemberEntriesPerRecord * (r - 1) + j];
      MemberSettingEntry& e = record.Entries[j] = MemberSettingEntry::Blank();
      e.Code = MemberCode(m, timber);
      e.SetSpecies(m.Species);
      e.SetGrade(m.Grade);
    }
    record.Filler.assign(kMemberFillerBytes, ' ');
    records.push_back(EncodeMemberSettingRecord(record));
  }
  // These records must be appended after the setting records, since a record's place in the vector
  // is its number in the file.
  for (int r = kMemberSizeFirstRecord; r < kMemberSizeFirstRecord + 3; ++r) {
    MemberSizeBlock block;
    for (int m = 1; m <= kMembers; ++m) {
      // Each pass picks out the members whose sizes belong in record r; a member's two sizes lie
      // side by side.
      if (MemberSizeRecordOf(m) != r) continue;
      block.Values[MemberSizePositionOf(m)] = source.Members[m - 1].FirstSize;
      block.Values[MemberSizePositionOf(m) + 1] = source.Members[m - 1].SecondSize;
    }
    records.push_back(EncodeMemberSizeBlock(block));
  }
  return records;
}

}  // namespace common
