// settings_dump <settings file> [pitch|timber|member]
//
// Prints what one of RalvikFrame's settings files holds, read the way the programs read it:
// "KSIZE.K" its thirteen values with the dialog's view of them, "ZAI01.K" every entry with its
// species and grade, numbers and stock lengths, "ZAISET.K" every member with its code, texts and
// sizes. The kind of file follows from the name unless it is given.

#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "common/settings/settings_file_access.h"
#include "common/settings/timber_name_file.h"
#include "platform/text_codec.h"

namespace {

using namespace common;

// Converts to UTF-8 whatever the console's code page. The %s stops at the first NUL, so text that
// may hold NULs has to pass through Quoted first or the rest of its line is lost.
void Out(const QString& s) { std::printf("%s\n", s.toUtf8().constData()); }

// Pads on the left and never cuts: Num(42, 5) gives three blanks and 42, while a number wider than
// its column is printed whole and pushes the rest of the row to the right.
QString Num(int v, int width = 6) { return QString::number(v).rightJustified(width); }

// A stored text between quotes, blanks kept; NULs shown as "·" so that they stand out.
QString Quoted(const QString& text) {
  QString s = text;
  s.replace(QChar(u'\0'), QChar(u'·'));
  return u'"' + s + u'"';
}

// Two hex digits per byte. The length is passed explicitly, so zero bytes inside the string are
// shown instead of ending it.
QString Hex(const std::string& bytes) {
  return QString::fromLatin1(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex());
}

void DumpPitch(const QString& path) {
  // Indexed by value number minus one, so the order must follow the record's values and not the
  // dialog's fields.
  static const char* captions[kPitchSizeValueCount] = {
      "基礎ベース高", "基礎ベース幅", "基礎ベース＋間厚", "割栗厚", "布基礎鉄筋量",
      "基礎ベース鉄筋量", "(not used)", "１階洋根太ピッチ", "１階和根太ピッチ",
      "上階洋根太ピッチ", "上階和根太ピッチ", "垂木ピッチ", "化粧垂木ピッチ"};
  const auto record = ReadPitchSizeRecord(path);
  if (!record) {
    Out(QStringLiteral("no record: every value reads 0, every dialog field its fallback"));
    return;
  }
  Out(QStringLiteral("value position  stored  dialog field  opens as"));
  const auto fields = ReadPitchSizeFields(path);
  for (int k = 1; k <= kPitchSizeValueCount; ++k) {
    // Searches backwards from value to dialog field: value k sits at position 2 * (k - 1), so
    // value 3 belongs to the field whose position is 4. If no field has that position, field stays
    // -1 and the row shows dashes, which also keeps -1 from being used as an index into fields.
    int field = -1;
    for (int i = 0; i < kPitchSizeFieldCount; ++i)
      if (PitchSizeFieldPosition(i) == 2 * (k - 1)) field = i;
    Out(QStringLiteral("%1 %2  %3  %4  %5  %6")
            .arg(Num(k, 5), Num(2 * (k - 1), 8), Num(PitchSizeValue(*record, k)),
                 field < 0 ? QStringLiteral("           -") : Num(field, 12),
                 field < 0 ? QStringLiteral("       -") : Num(fields[field], 8),
                 QString::fromUtf8(captions[k - 1])));
  }
}

void DumpTimber(const QString& path) {
  const TimberNameTable table = TimberNameTable::Read(path);
  Out(QStringLiteral("%1 records").arg(table.Records()));
  Out(QStringLiteral("entry rec slot  sp gr  code    name            grade         1st  2nd  "
                     "value  text            numbers"));
  for (int e = 1; e <= kTimberEntries; ++e) {
    const auto entry = table.Entry(e);
    // Entries are read in ascending order, so the table ends at the first one that cannot be
    // supplied.
    if (!entry) break;
    // Species and grade are worked out from the entry number, and only for entries up to
    // kTimberPairEntries; later ones get a dash in both columns.
    const bool pair = e <= kTimberPairEntries;
    // All nine texts go in through one arg call, so a percent sign followed by a digit in a stored
    // text is not taken for a placeholder. The last five columns are joined into %9 for this.
    Out(QStringLiteral("%1 %2 %3  %4 %5  %6  %7  %8 %9")
            .arg(Num(e, 5), Num(TimberRecordOf(e), 3), Num(TimberSlotOf(e), 4),
                 pair ? Num(TimberSpeciesOf(e), 2) : QStringLiteral(" -"),
                 pair ? Num(TimberGradeOf(e), 2) : QStringLiteral(" -"),
                 Quoted(platform::FromCp932(entry->Code)), Quoted(entry->NameText()),
                 Quoted(entry->GradeText()),
                 Num(entry->FirstStockLength, 4) + Num(entry->SecondStockLength, 5) +
                     Num(entry->Value, 7) + QStringLiteral("  ") + Quoted(platform::FromCp932(entry->Text)) +
                     QStringLiteral("  ") + Hex(entry->Numbers)));
  }
}

void DumpMembers(const QString& path) {
  const MemberSettings settings = ReadMemberSettings(path);
  // Counted separately from the settings so that the message for a file that is too short can
  // still tell how many records it has.
  const int32_t records = SettingsRecordCount(path);
  if (!settings.Read) {
    Out(QStringLiteral("%1 records, fewer than 18: read as empty").arg(records));
    return;
  }
  Out(QStringLiteral("%1 records").arg(records));
  Out(QStringLiteral("member rec entry  code  species         grade         size      size rec pos"));
  for (int m = 1; m <= kMembers; ++m) {
    const MemberSetting& s = settings.Member(m);
    Out(QStringLiteral("%1 %2 %3 %4  %5  %6 %7 x %8 %9 %10")
            .arg(Num(m, 6), Num(MemberRecordOf(m), 3), Num(MemberEntryOf(m), 5),
                 Num(s.Entry.Code, 5), Quoted(s.Entry.SpeciesText()), Quoted(s.Entry.GradeText()),
                 Num(s.FirstSize, 5), Num(s.SecondSize, 4))
            .arg(Num(MemberSizeRecordOf(m), 8), Num(MemberSizePositionOf(m), 3)));
  }
}

}  // namespace

// Returns 2 for a wrong call or an undecided kind and 1 when the path is not a file. A file
// without usable records still returns 0, since the dump reports that as its result.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: settings_dump <settings file> [pitch|timber|member]\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  QString kind = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
  if (kind.isEmpty()) {
    // Only the file name counts, not its folder, and upper-casing lets ksize.k match as well. A
    // kind given on the command line skips this, so a renamed copy can still be dumped.
    const QString name = QFileInfo(path).fileName().toUpper();
    if (name == kPitchSizeFile) kind = QStringLiteral("pitch");
    else if (name == kTimberNameFile) kind = QStringLiteral("timber");
    else if (name == kMemberSettingFile) kind = QStringLiteral("member");
  }
  if (!QFileInfo(path).isFile()) {
    std::fprintf(stderr, "settings_dump: %s is not there\n", argv[1]);
    return 1;
  }
  if (kind == QStringLiteral("pitch")) DumpPitch(path);
  else if (kind == QStringLiteral("timber")) DumpTimber(path);
  else if (kind == QStringLiteral("member")) DumpMembers(path);
  else {
    // Reached when the name matches none of the three files, or when the given word differs from
    // them even in case, such as Pitch.
    std::fprintf(stderr, "settings_dump: say which file this is: pitch, timber or member\n");
    return 2;
  }
  return 0;
}
