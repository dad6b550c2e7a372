/*
 * Converts the member settings file between raw records and structs, reads all members for use,
 * and writes the dialog's rows back. A member is split over two records: its code and names in
 * one, its two sizes in a later block. Writing starts from the records already held and replaces
 * only what the rows carry, so the decoders keep even the bytes that nothing here interprets, and
 * the encoders put them back.
 */
#include "common/settings/member_setting_file.h"

#include <algorithm>

#include "common/settings/settings_file_access.h"
#include "common/text/text_util.h"
#include "platform/text_codec.h"

namespace common {

using platform::Record;
using platform::RecordReader;
using platform::RecordWriter;

// The texts are filled with spaces to their full field width, so a blank entry has the same
// lengths as a decoded one.
MemberSettingEntry MemberSettingEntry::Blank() {
  MemberSettingEntry e;
  e.Species.assign(kMemberSpeciesBytes, ' ');
  e.Grade.assign(kMemberGradeBytes, ' ');
  e.Further.assign(kMemberFurtherBytes, ' ');
  return e;
}

QString MemberSettingEntry::SpeciesText() const { return platform::FromCp932(Species); }
QString MemberSettingEntry::GradeText() const { return platform::FromCp932(Grade); }
// Cuts by characters, not bytes, so a two-byte CP932 character is not split.
QString MemberSettingEntry::ShortSpecies() const {
  return FirstCharacters(Species, kMemberSpeciesChars);
}
QString MemberSettingEntry::ShortGrade() const { return FirstCharacters(Grade, kMemberGradeChars); }
void MemberSettingEntry::SetSpecies(const QString& species) {
  Species = platform::FixedCp932(species, kMemberSpeciesBytes);
}
void MemberSettingEntry::SetGrade(const QString& grade) {
  Grade = platform::FixedCp932(grade, kMemberGradeBytes);
}

// The order of reads is the record's layout and must match EncodeMemberSettingRecord step for
// step. Further and Filler are kept so that a decoded record can be written back without losing
// them.
MemberSettingRecord DecodeMemberSettingRecord(const Record& r) {
  MemberSettingRecord record;
  RecordReader in(r);
  for (MemberSettingEntry& e : record.Entries) {
    e.Code = in.Int16();
    e.Species = in.Bytes(kMemberSpeciesBytes);
    e.Grade = in.Bytes(kMemberGradeBytes);
    e.Further = in.Bytes(kMemberFurtherBytes);
  }
  record.Filler = in.Bytes(kMemberFillerBytes);
  return record;
}

Record EncodeMemberSettingRecord(const MemberSettingRecord& record) {
  Record r{};
  RecordWriter out(r);
  for (const MemberSettingEntry& e : record.Entries) {
    out.Int16(e.Code)
        .Bytes(e.Species, kMemberSpeciesBytes, ' ')
        .Bytes(e.Grade, kMemberGradeBytes, ' ')
        .Bytes(e.Further, kMemberFurtherBytes, ' ');
  }
  out.Bytes(record.Filler, kMemberFillerBytes, ' ');
  return r;
}

MemberSizeBlock DecodeMemberSizeBlock(const Record& r) {
  MemberSizeBlock block;
  RecordReader in(r);
  for (int16_t& v : block.Values) v = in.Int16();
  block.Filler = in.Bytes(kMemberSizeFillerBytes);
  return block;
}

Record EncodeMemberSizeBlock(const MemberSizeBlock& block) {
  Record r{};
  RecordWriter out(r);
  for (int16_t v : block.Values) out.Int16(v);
  out.Bytes(block.Filler, kMemberSizeFillerBytes);
  return r;
}

namespace {

MemberSettingRecord BlankSettingRecord() {
  MemberSettingRecord record;
  record.Entries.fill(MemberSettingEntry::Blank());
  record.Filler.assign(kMemberFillerBytes, ' ');
  return record;
}

// The filler here is zero bytes, unlike the spaces of a setting record.
MemberSizeBlock BlankSizeBlock() {
  MemberSizeBlock block;
  block.Filler.assign(kMemberSizeFillerBytes, '\0');
  return block;
}

// Record r of the file as read, or nothing when the file does not hold it.
const Record* Held(const std::vector<Record>& records, int r) {
  // Records count from 1, so r must be at least 1. The pointer refers into `records` and lasts
  // only as long as that vector stays unchanged.
  return r <= static_cast<int>(records.size()) ? &records[r - 1] : nullptr;
}

}  // namespace

MemberSettings ReadMemberSettings(const QString& path) {
  MemberSettings settings;
  // Entries are blanked first, so that a file that cannot be read still leaves space-filled names,
  // with Read telling the two cases apart.
  for (MemberSetting& m : settings.Members) m.Entry = MemberSettingEntry::Blank();
  const std::vector<Record> records = ReadSettingsRecords(path, kMemberSettingFileRecords);
  if (records.empty()) return settings;
  settings.Read = true;
  for (int m = 1; m <= kMembers; ++m) {
    MemberSetting& member = settings.Members[m - 1];
    // The record numbers count from 1 and are used as indexes unchecked, so this relies on
    // ReadSettingsRecords returning either nothing or the full number of records asked for.
    member.Entry = DecodeMemberSettingRecord(records[MemberRecordOf(m) - 1]).Entries[MemberEntryOf(m)];
    const MemberSizeBlock block = DecodeMemberSizeBlock(records[MemberSizeRecordOf(m) - 1]);
    member.FirstSize = block.Values[MemberSizePositionOf(m)];
    member.SecondSize = block.Values[MemberSizePositionOf(m) + 1];
  }
  return settings;
}

void WriteMemberDialogRows(const QString& path, const std::vector<MemberDialogRow>& rows) {
  // One record is enough here, unlike in ReadMemberSettings: Held reports those a short file
  // lacks, and blank ones take their place.
  const std::vector<Record> held = ReadSettingsRecords(SettingsKeptBytesSource(path), 1);
  // With fewer rows than dialog members, the members beyond the last row keep their held names and
  // sizes.
  const int members = std::min<int>(kDialogMembers, static_cast<int>(rows.size()));
  std::vector<std::pair<int32_t, Record>> out;
  // Records 13-15 hold no dialog member; they are written only where the file lacks them, so
  // that a file the dialog made holds blank members there rather than zeros.
  for (int r = 1; r <= kMemberSettingRecords; ++r) {
    const Record* h = Held(held, r);
    if (r > kDialogMemberRecords && h) continue;
    MemberSettingRecord record = h ? DecodeMemberSettingRecord(*h) : BlankSettingRecord();
    for (int j = 0; j < kMemberEntriesPerRecord; ++j) {
      const int m = kMemberEntriesPerRecord * (r - 1) + j + 1;
      // Members rise with j, so the first one past the rows ends the record. In records beyond the
      // dialog's this happens at once, and they stay blank.
      if (m > members) break;
      record.Entries[j].SetSpecies(rows[m - 1].Species);
      record.Entries[j].SetGrade(rows[m - 1].Grade);
      // A row without a code leaves the held code standing, though its names are still replaced.
      if (rows[m - 1].Code > 0) record.Entries[j].Code = rows[m - 1].Code;
    }
    out.emplace_back(r, EncodeMemberSettingRecord(record));
  }
  for (int r = kMemberSizeFirstRecord; r < kMemberSizeFirstRecord + 3; ++r) {
    const Record* h = Held(held, r);
    MemberSizeBlock block = h ? DecodeMemberSizeBlock(*h) : BlankSizeBlock();
    for (int m = 1; m <= members; ++m) {
      if (MemberSizeRecordOf(m) != r) continue;
      block.Values[MemberSizePositionOf(m)] = rows[m - 1].FirstSize;
      block.Values[MemberSizePositionOf(m) + 1] = rows[m - 1].SecondSize;
    }
    // Size blocks are written back every time, also when no row falls in them; their held values
    // then go out unchanged.
    out.emplace_back(r, EncodeMemberSizeBlock(block));
  }
  // The file is rewritten only after all records are built. Those skipped above are not in `out`.
  RewriteSettingsRecords(path, out);
}

}  // namespace common
