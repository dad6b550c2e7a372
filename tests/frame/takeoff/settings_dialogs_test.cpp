// The settings dialogs of the take-off: pitches and foundation sizes, timber names, member
// materials with their picker; what they show, what they refuse and the bytes they register.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/settings/member_setting_file.h"
#include "common/settings/timber_name_file.h"
#include "frame/takeoff/settings_dialogs.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

using platform::MsgIcon;
using platform::MsgResult;

// Stores v low byte first at byte offset `at`, so a caller with a 16-bit position must double it.
// 455 is 0x01C7 and becomes C7 01. The cast to uint16_t comes before the shift so that a negative
// v gives its two's complement bytes.
void Put16(std::string& b, size_t at, int v) {
  b[at] = static_cast<char>(static_cast<uint16_t>(v) & 0xff);
  b[at + 1] = static_cast<char>(static_cast<uint16_t>(v) >> 8);
}
// Bytes that differ from record to record and position to position.
std::string Patterned(size_t n) {
  std::string b(n, '\0');
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<char>('!' + (i * 7 + i / 256) % 90);
  return b;
}

// gtest builds a new fixture for each test, so files don't pass from one test to the next. Within
// one test the folder is shared, and a later write meets the files already there.
class SettingsDialogs : public takeoff_test::TakeoffTest {};

TEST_F(SettingsDialogs, PitchFieldsOpenWithTheirFallbacksAndRefuseWhatIsOutOfRange) {
  ralvik_test::WriteWholeFile(Path("KSIZE.K"), "");
  frame::ForkKpit f(P);
  f.Form_Load();
  // Fields 0 to 9 are whole millimetres. Fields 10 and 11 show two decimals and are held in
  // hundredths: 5.00 is 500, 15.00 is 1500.
  const char* const opened[] = {"300", "300", "300", "300", "300", "300", "400", "120", "120", "120", "5.00", "15.00"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(f.Text1[i]->text(), QString::fromLatin1(opened[i])) << i;

  // The order of the cases matters: a refused text leaves the value held before. 29.4 leaves the
  // 30 that 30.5 has just stored, and 0.004 leaves the opening 500. 0.015 is 1.5 hundredths and is
  // kept as 1.
  const struct {
    int field;
    const char* typed;
    bool taken;
    int16_t stored;
  } cases[] = {{0, "30.5", true, 30},     {0, "29.4", false, 30}, {1, "1000", false, 300}, {2, "", false, 300},
               {10, "0.004", false, 500}, {10, "0.01", true, 1},  {10, "0.015", true, 1},  {10, "300.00", true, 30000},
               {11, "300.01", false, 1500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    f.Text1[c.field]->setText(QString::fromLatin1(c.typed));
    // The count runs on over the whole test, so each case compares with its own starting point.
    const int beeps = ui.beeps();
    // The answer has to be queued first, because the box opens inside Text1_LostFocus.
    if (!c.taken) ui.Answer(MsgResult::OK);
    f.Text1_LostFocus(c.field);
    EXPECT_EQ(f.PitchSizeValues[static_cast<size_t>(c.field)], c.stored);
    EXPECT_EQ(ui.beeps(), beeps + (c.taken ? 0 : 1));
    if (!c.taken) {
      EXPECT_EQ(ui.boxes().back().icon, MsgIcon::Exclamation);
      EXPECT_EQ(ui.boxes().back().title, QStringLiteral("入力確認"));
    }
  }
  EXPECT_EQ(ui.boxes()[0].prompt, QStringLiteral("ピッチの値は 30～999mm の範囲で入れて下さい。"));
  // After a refusal the field shows the held value again, not the 29.4 that was typed.
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("30"));
  EXPECT_EQ(f.Text1[11]->text(), QStringLiteral("15.00"));

  // Keys: digits, the point and backspace pass; Enter moves the focus.
  EXPECT_EQ(f.Text1_KeyPress(0, 'a'), 0);
  EXPECT_EQ(f.Text1_KeyPress(0, '7'), '7');
  EXPECT_EQ(f.Text1_KeyPress(0, '.'), '.');
  EXPECT_EQ(f.Text1_KeyPress(0, 8), 8);
  // The next index isn't always the next stop: Enter in field 4 goes to the register button, in
  // field 1 to field 2. Enter itself is swallowed, hence the 0.
  EXPECT_EQ(f.Text1_KeyPress(4, 13), 0);
  EXPECT_EQ(f.focusWidget(), f.Command1);
  EXPECT_EQ(f.Text1_KeyPress(1, 13), 0);
  EXPECT_EQ(f.focusWidget(), f.Text1[2]);

  // The empty file gets record 1 on registering.
  f.Command1_Click();
  EXPECT_TRUE(f.Closed());
  std::string expected(256, '\0');
  // The 16-bit position of each field in record 1, in field order. The fields aren't stored in the
  // order shown: field 0 is at position 14, byte 28, and field 6 at position 0.
  const int positions[12] = {14, 16, 18, 20, 22, 24, 0, 2, 4, 6, 8, 10};
  for (int i = 0; i < 12; ++i) Put16(expected, 2 * static_cast<size_t>(positions[i]), f.PitchSizeValues[static_cast<size_t>(i)]);
  EXPECT_EQ(Bytes(Path("KSIZE.K")), expected);
}

TEST_F(SettingsDialogs, PitchRegisteringKeepsEveryOtherByte) {
  // Two records, so that the second one, which holds no field, is compared too.
  std::string before = Patterned(512);
  Put16(before, 16, 0);      // field 10 stored 0: opens as 5.00
  // Above the 300.00 that typing allows, yet shown as stored: the range is checked when a field is
  // left, not on loading.
  Put16(before, 20, 32000);  // field 11 stored 32000: opens as 320.00
  // Gives the other ten fields 100 to 124, all within 30 to 999. Positions 8 and 10 are left out
  // because they carry the two values set above.
  for (int p : {0, 2, 4, 6, 14, 16, 18, 20, 22, 24}) Put16(before, 2 * static_cast<size_t>(p) + (p >= 14 ? 0 : 0), 100 + p);
  ralvik_test::WriteWholeFile(Path("KSIZE.K"), before);
  frame::ForkKpit f(P);
  f.Form_Load();
  EXPECT_EQ(f.Text1[10]->text(), QStringLiteral("5.00"));
  EXPECT_EQ(f.Text1[11]->text(), QStringLiteral("320.00"));
  f.Text1[0]->setText(QStringLiteral("455"));
  f.Text1_LostFocus(0);
  f.Command1_Click();
  std::string expected = before;
  const int positions[12] = {14, 16, 18, 20, 22, 24, 0, 2, 4, 6, 8, 10};
  for (int i = 0; i < 12; ++i) Put16(expected, 2 * static_cast<size_t>(positions[i]), f.PitchSizeValues[static_cast<size_t>(i)]);
  // `expected` is built from the form's own values, so the typed number needs a check of its own.
  EXPECT_EQ(f.PitchSizeValues[0], 455);
  EXPECT_EQ(Bytes(Path("KSIZE.K")), expected);

  // Cancel writes nothing.
  frame::ForkKpit g(P);
  g.Form_Load();
  g.Text1[0]->setText(QStringLiteral("500"));
  g.Text1_LostFocus(0);
  g.Command2_Click();
  EXPECT_EQ(Bytes(Path("KSIZE.K")), expected);
}

// A timber-name file of n records whose entries carry their own numbers and texts.
void WriteTimberNames(const QString& path, int records) {
  // Writing goes record by record into whatever file exists. Without the removal, the 31-record
  // file written later in the rename test would keep records 32 to 50 of the first one.
  QFile::remove(path);
  platform::RecordFile f(path);
  for (int r = 1; r <= records; ++r) {
    common::TimberNameRecord rec;
    for (int s = 0; s < 4; ++s) {
      const int e = common::TimberEntryOf(r, s);
      auto& t = rec[static_cast<size_t>(s)];
      t = common::TimberNameEntry::Blank();
      t.Code = QStringLiteral("C%1").arg(e, 3, 10, QLatin1Char('0')).toStdString();
      // Entries 1 to 140 are 10 species of 14 grades each: entry 16 is species 2, grade 2. Those
      // after 140 have a name and no grade.
      if (e <= 140) {
        t.SetName(QStringLiteral("種%1-%2").arg(common::TimberSpeciesOf(e)).arg(e));
        t.SetGrade(QStringLiteral("級%1").arg(common::TimberGradeOf(e)));
      } else {
        t.SetName(QStringLiteral("他%1").arg(e - 140));
      }
      t.FirstStockLength = static_cast<int16_t>(e);
      // Negative, so that a lost sign or two swapped lengths can't go unnoticed.
      t.SecondStockLength = static_cast<int16_t>(-e);
      t.Value = static_cast<int16_t>(1000 + e);
    }
    f.Write(r, common::EncodeTimberNameRecord(rec));
  }
}

TEST_F(SettingsDialogs, TimberNamesRenameTheirEntriesAndNothingElse) {
  WriteTimberNames(Path("ZAI01.K"), 50);
  const auto before = common::TimberNameTable::Read(Path("ZAI01.K"));
  frame::ForkZaishu f(P);
  f.Form_Load();
  // Fields 0 to 9 take a species name from the first entry of that species, (3 - 1) x 14 + 1 = 29
  // here. Grades start at field 10, and the entries from 141 on at field 24.
  EXPECT_EQ(f.Text1[2]->text(), QStringLiteral("種3-29      "));  // with its trailing blanks
  EXPECT_EQ(f.Text1[11]->text(), QStringLiteral("級2       "));  // grade B of species 1
  EXPECT_EQ(f.Text1[24]->text(), QStringLiteral("他1         "));
  // Species 2's own grades are replaced by those shown; species 3 and grade B renamed.
  f.Text1[2]->setText(QStringLiteral("杉"));
  f.Text1[11]->setText(QStringLiteral("特B"));
  f.Command1_Click();
  const auto after = common::TimberNameTable::Read(Path("ZAI01.K"));
  ASSERT_EQ(after.Records(), 50);
  for (int e = 1; e <= 200; ++e) {
    SCOPED_TRACE(e);
    const auto b = *before.Entry(e);
    const auto a = *after.Entry(e);
    EXPECT_EQ(a.Code, b.Code);
    EXPECT_EQ(a.Numbers, b.Numbers);
    EXPECT_EQ(a.FirstStockLength, b.FirstStockLength);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Value, b.Value);
    if (e > 160) {
      EXPECT_EQ(a, b);  // records 41-50 untouched
      continue;
    }
    if (e > 140) continue;
    const int species = common::TimberSpeciesOf(e), grade = common::TimberGradeOf(e);
    // Registering gives all 14 entries of a species the one name shown. Entry 16 held 種2-16 and
    // now holds 種2-15, the name of entry 15.
    EXPECT_EQ(a.NameText().trimmed(), species == 3 ? QStringLiteral("杉") : QStringLiteral("種%1-%2").arg(species).arg((species - 1) * 14 + 1));
    EXPECT_EQ(a.GradeText().trimmed(), grade == 2 ? QStringLiteral("特B") : QStringLiteral("級%1").arg(grade));
  }

  // Fewer than 32 records: empty fields.
  WriteTimberNames(Path("ZAI01.K"), 31);
  frame::ForkZaishu shortFile(P);
  shortFile.Form_Load();
  EXPECT_TRUE(shortFile.Text1[0]->text().isEmpty());
}

TEST_F(SettingsDialogs, MemberMaterialsPickedAndSized) {
  WriteTimberNames(Path("ZAI01.K"), 40);
  WriteMemberSettings({{1, "ヒノキ", "特一等", 15, 105, 105}, {2, "スギ", "", 3, 0, 90}, {35, "ヌキ", "", 7, 15, 90}});
  // Further texts and the entry after member 35 carry bytes of their own.
  {
    platform::RecordFile f(Path("ZAISET.K"));
    platform::Record r1 = f.Read(1);
    r1[30] = 'X';
    f.Write(1, r1);
    platform::Record r12 = f.Read(12);
    r12[170] = 'Y';
    f.Write(12, r12);
  }
  const std::string before = Bytes(Path("ZAISET.K"));
  frame::ForkZaiset f(P);
  f.Form_Load();
  // Six characters of the species field and five of the grade, blanks included and with no
  // separator between them.
  EXPECT_EQ(f.Label3[0]->text(), QStringLiteral("ヒノキ   特一等  "));
  EXPECT_EQ(f.Text1[0]->text(), QStringLiteral("105"));
  EXPECT_TRUE(f.Text1[1]->text().isEmpty());  // 0 shows empty

  // Member 1: entry 16 (species 2, grade 2); member 2: another material (entry 141); then a
  // pick cancelled.
  ui.Modal<frame::ForkZaisen>([](frame::ForkZaisen& z) {
    EXPECT_EQ(z.Combo1->count(), 160);
    EXPECT_EQ(z.Label3->text(), QStringLiteral("ヒノキ   特一等  "));
    // The list counts from 0 and entries from 1, so index 15 is entry 16.
    z.Combo1->setCurrentIndex(15);
    z.Command1_Click();
  });
  f.Label3_Click(0);
  EXPECT_EQ(f.Label3[0]->text(), QStringLiteral("種2-16 級2   "));
  ui.Modal<frame::ForkZaisen>([](frame::ForkZaisen& z) {
    z.Combo1->setCurrentIndex(140);
    z.Command1_Click();
  });
  f.Label3_Click(1);
  ui.Modal<frame::ForkZaisen>([](frame::ForkZaisen& z) {
    z.Combo1->setCurrentIndex(3);
    z.Command2_Click();
  });
  f.Label3_Click(2);
  // Moving the selection alone changes nothing: the row takes the entry over only on Command1.
  EXPECT_EQ(f.Rows[2].Code, 0);

  // Halves go to the even number: 104.5 gives 104, 105.5 gives 106. A text that is no number, or
  // too large for 16 bits, becomes 0 and shows empty. The last case leaves 0 as the size that is
  // registered below.
  const struct {
    const char* typed;
    const char* shown;
    int16_t size;
  } sizes[] = {{"104.5", "104", 104}, {"105.5", "106", 106}, {"", "", 0}, {"9E9", "", 0}, {"abc", "", 0}};
  for (const auto& c : sizes) {
    f.Text1[34]->setText(QString::fromLatin1(c.typed));
    f.Text1_LostFocus(34);
    EXPECT_EQ(f.Text1[34]->text(), QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(f.Rows[34].FirstSize, c.size) << c.typed;
  }
  f.Text2[34]->setText(QStringLiteral("45"));
  f.Text2_LostFocus(34);
  f.Command1_Click();
  ASSERT_TRUE(f.Closed());

  const auto m = common::ReadMemberSettings(Path("ZAISET.K"));
  ASSERT_TRUE(m.Read);
  EXPECT_EQ(m.Member(1).Entry.SpeciesText(), QStringLiteral("種2-16      "));
  EXPECT_EQ(m.Member(1).Entry.GradeText(), QStringLiteral("級2       "));
  EXPECT_EQ(m.Member(1).Entry.Code, 16);
  // Entry 141 has no grade, so the field is written as ten blanks.
  EXPECT_EQ(m.Member(2).Entry.GradeText(), QString(10, QLatin1Char(' ')));
  EXPECT_EQ(m.Member(2).Entry.Code, 141);
  EXPECT_EQ(m.Member(35).Entry.Code, 7);  // never picked: the stored code
  EXPECT_EQ(m.Member(35).FirstSize, 0);
  EXPECT_EQ(m.Member(35).SecondSize, 45);
  const std::string after = Bytes(Path("ZAISET.K"));
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[30], 'X');                               // member 1's further text
  EXPECT_EQ(after.substr(11 * 256 + 168, 88), before.substr(11 * 256 + 168, 88));  // record 12 entry 2
  // Member 35's two sizes, 0 and 45 (0x2d), low byte first. The length 4 is needed because the
  // literal begins with a zero byte.
  EXPECT_EQ(after.substr(17 * 256 + 48, 4), std::string("\0\0\x2d\0", 4));       // record 18, 24-25

  // Cancel after picks writes nothing.
  frame::ForkZaiset g(P);
  g.Form_Load();
  ui.Modal<frame::ForkZaisen>([](frame::ForkZaisen& z) {
    z.Combo1->setCurrentIndex(1);
    z.Command1_Click();
  });
  g.Label3_Click(0);
  g.Command2_Click();
  EXPECT_EQ(Bytes(Path("ZAISET.K")), after);
}

// With 39 records the file would still hold entry 1, but the picker takes nothing from a file that
// short: the list keeps its 160 lines, and the first is blank.
TEST_F(SettingsDialogs, APickerWithoutFortyRecordsListsEmptyEntries) {
  WriteTimberNames(Path("ZAI01.K"), 39);
  frame::ForkZaiset f(P);
  f.Form_Load();
  ui.Modal<frame::ForkZaisen>([](frame::ForkZaisen& z) {
    EXPECT_EQ(z.Combo1->count(), 160);
    EXPECT_TRUE(z.Combo1->itemText(0).trimmed().isEmpty());
    z.Command2_Click();
  });
  f.Label3_Click(0);
}

}  // namespace
