/*
 * Maps the 256-byte records of timber and material names to entries, and entries to the text lists
 * the dialogs and plans show. Reads load the whole file into a TimberNameTable, which decodes a
 * record each time an entry is asked for; the list readers first test the record count and then
 * take entries from the table. Registration runs the other way: it lays the dialog's texts over
 * the stored entries, encodes them and hands all records to one rewrite.
 */
#include "common/settings/timber_name_file.h"

#include "common/settings/settings_file_access.h"
#include "common/text/text_util.h"
#include "platform/text_codec.h"

namespace common {

using platform::Record;
using platform::RecordReader;
using platform::RecordWriter;

TimberNameEntry TimberNameEntry::Blank() {
  TimberNameEntry e;
  e.Code.assign(kTimberCodeBytes, ' ');
  e.Name.assign(kTimberNameBytes, ' ');
  e.Grade.assign(kTimberGradeBytes, ' ');
  // The numbers are binary, so their empty state is zero bytes where the texts have blanks.
  e.Numbers.assign(kTimberNumberBytes, '\0');
  e.Text.assign(kTimberTextBytes, ' ');
  return e;
}

QString TimberNameEntry::NameText() const { return platform::FromCp932(Name); }
QString TimberNameEntry::GradeText() const { return platform::FromCp932(Grade); }
QString TimberNameEntry::SpeciesCaption() const {
  return platform::FromCp932(std::string_view(Name).substr(0, kTimberSpeciesCaptionBytes));
}
QString TimberNameEntry::ShortName() const { return FirstCharacters(Name, kTimberNameChars); }
QString TimberNameEntry::ShortGrade() const { return FirstCharacters(Grade, kTimberGradeChars); }
void TimberNameEntry::SetName(const QString& name) {
  Name = platform::FixedCp932(name, kTimberNameBytes);
}
void TimberNameEntry::SetGrade(const QString& grade) {
  Grade = platform::FixedCp932(grade, kTimberGradeBytes);
}

TimberNameRecord DecodeTimberNameRecord(const Record& r) {
  TimberNameRecord entries;
  RecordReader in(r);
  // The reader moves on with each call, so the order of these calls is the layout: 4 + 12 + 10 +
  // 20 + 2 + 2 + 12 + 2 = 64 bytes, four times over for the 256-byte record.
  for (TimberNameEntry& e : entries) {
    e.Code = in.Bytes(kTimberCodeBytes);
    e.Name = in.Bytes(kTimberNameBytes);
    e.Grade = in.Bytes(kTimberGradeBytes);
    e.Numbers = in.Bytes(kTimberNumberBytes);
    e.FirstStockLength = in.Int16();
    e.SecondStockLength = in.Int16();
    e.Text = in.Bytes(kTimberTextBytes);
    e.Value = in.Int16();
  }
  return entries;
}

Record EncodeTimberNameRecord(const TimberNameRecord& entries) {
  Record r{};
  RecordWriter out(r);
  // The fields must go out in the order DecodeTimberNameRecord takes them in, or the bytes carried
  // along would shift.
  for (const TimberNameEntry& e : entries) {
    out.Bytes(e.Code, kTimberCodeBytes, ' ')
        .Bytes(e.Name, kTimberNameBytes, ' ')
        .Bytes(e.Grade, kTimberGradeBytes, ' ')
        .Bytes(e.Numbers, kTimberNumberBytes)
        .Int16(e.FirstStockLength)
        .Int16(e.SecondStockLength)
        .Bytes(e.Text, kTimberTextBytes, ' ')
        .Int16(e.Value);
  }
  return r;
}

TimberNameTable TimberNameTable::Read(const QString& path) {
  return TimberNameTable(ReadSettingsRecords(path, 1));
}

std::optional<TimberNameEntry> TimberNameTable::Entry(int e) const {
  // The range test comes first because the record number indexes records_ directly. Entry 141
  // needs 36 records and is slot 0 of the last.
  if (e < 1 || e > kTimberEntries || TimberRecordOf(e) > Records()) return std::nullopt;
  return DecodeTimberNameRecord(records_[TimberRecordOf(e) - 1])[TimberSlotOf(e)];
}

std::optional<TimberNameEntry> ReadTimberNameEntry(const QString& path, int e) {
  // Loads all the file's records for one entry; a caller that needs several does better to keep a
  // TimberNameTable.
  return TimberNameTable::Read(path).Entry(e);
}

namespace {

// The first entry of each species, species 1 first.
std::vector<TimberNameEntry> SpeciesFirstEntries(const TimberNameTable& table) {
  std::vector<TimberNameEntry> firsts;
  // This count makes the dereference below valid: species 10 starts at entry 9 x 14 + 1 = 127,
  // which lies in record 32.
  if (table.Records() < kTimberSpeciesReadRecords) return firsts;
  for (int s = 1; s <= kTimberSpecies; ++s) firsts.push_back(*table.Entry(TimberPairEntry(s, 1)));
  return firsts;
}

}  // namespace

std::vector<QString> ReadTimberSpeciesCaptions(const QString& path) {
  std::vector<QString> captions;
  for (const TimberNameEntry& e : SpeciesFirstEntries(TimberNameTable::Read(path)))
    captions.push_back(e.SpeciesCaption());
  return captions;
}

std::vector<QString> ReadTimberDialogNames(const QString& path) {
  const TimberNameTable table = TimberNameTable::Read(path);
  std::vector<QString> names;
  // SpeciesFirstEntries makes the same test, but the grades below dereference entries 1-14
  // directly and need it here too.
  if (table.Records() < kTimberSpeciesReadRecords) return names;
  for (const TimberNameEntry& e : SpeciesFirstEntries(table)) names.push_back(e.NameText());
  for (int g = 1; g <= kTimberGrades; ++g) names.push_back(table.Entry(g)->GradeText());
  // Records 36-40 lie past a file of 32-39 records: their names read as blanks, as zeros would.
  for (int n = 1; n <= kDialogOtherNames; ++n) {
    const auto e = table.Entry(OtherMaterialEntry(n));
    names.push_back(e ? e->NameText() : QString(kTimberNameBytes, u' '));
  }
  return names;
}

std::vector<QString> ReadTimberPickList(const QString& path) {
  const TimberNameTable table = TimberNameTable::Read(path);
  std::vector<QString> list(kTimberPickerEntries);
  // Returns the list at its full length, so that an index from the picker stays valid.
  if (table.Records() < kTimberPickerRecords) return list;
  for (int e = 1; e <= kTimberPickerEntries; ++e) {
    const TimberNameEntry entry = *table.Entry(e);
    list[e - 1] = entry.ShortName() + entry.ShortGrade();
  }
  return list;
}

void WriteTimberDialogNames(const QString& path, const std::vector<QString>& names) {
  const TimberNameTable table = TimberNameTable::Read(SettingsKeptBytesSource(path));
  // Texts missing from the end of a short list count as empty, and so blank the stored names they
  // stand for.
  auto text = [&](int i) { return i < static_cast<int>(names.size()) ? names[i] : QString(); };
  std::vector<std::pair<int32_t, Record>> records;
  for (int r = 1; r <= kOtherMaterialFirstRecord + kDialogOtherNames / 4 - 1; ++r) {
    TimberNameRecord entries;
    for (int slot = 0; slot < kTimberEntriesPerRecord; ++slot) {
      const int e = TimberEntryOf(r, slot);
      // Starting from the stored entry keeps its code, numbers, stock lengths, text and value.
      TimberNameEntry entry = table.Entry(e).value_or(TimberNameEntry::Blank());
      if (r <= kTimberPairRecords) {
        // Entry 16 is species 2 with grade 2, so it takes names[1] here and names[11] as its
        // grade.
        entry.SetName(text(TimberSpeciesOf(e) - 1));
        entry.SetGrade(text(kTimberSpecies + TimberGradeOf(e) - 1));
      } else {
        // The other names follow the 24 species and grade texts: entry 141 takes names[24].
        entry.SetName(text(kTimberSpecies + kTimberGrades + e - kTimberPairEntries - 1));
        entry.SetGrade(QString());
      }
      entries[slot] = entry;
    }
    records.emplace_back(r, EncodeTimberNameRecord(entries));
  }
  RewriteSettingsRecords(path, records);
}

}  // namespace common
