// The libraries and settings files of the program folder: the built ones fit; each damaged one
// is recognised (a piece of a record at the end, a kind or attribute no writer makes, a name
// that is no CP932 text), a short file of whole records is not; a reader is told once, the
// file kept aside byte for byte and read as missing; a registration over a damaged settings
// file keeps it aside and starts from nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "common/files/program_folder_files.h"
#include "common/settings/pitch_size_file.h"
#include "frame/shell/program.h"
#include "tests/support/damaged_bytes.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

using platform::MsgResult;
using ralvik_test::Damage;

const char* const kFiles[] = {"MUHDAT.X", "MULDAT.X", "MUTGDAT.X", "MUPRDAT.X", "HSKIGO.DAT",
                              "KSIZE.K",  "ZAI01.K",  "ZAISET.K"};

TEST(ProgramFolderFiles, TheBuiltLibrariesAndSettingsFit) {
  const QString built = QStringLiteral(RALVIK_BUILT_DATA);
  for (const char* name : kFiles) {
    ASSERT_TRUE(QFile::exists(built + name)) << name;
    EXPECT_FALSE(common::ProgramFolderFileDamaged(built + name)) << name;
  }
}

TEST(ProgramFolderFiles, EachDamageIsRecognised) {
  const QString built = QStringLiteral(RALVIK_BUILT_DATA);
  QTemporaryDir dir;
  std::mt19937 rng(91);
  // Where a value far out of range lands in a used entry: symbol 1's first kind or attribute
  // (record 5); -1 where no such value has a rule. A third of ZAISET.K is six whole records: a
  // short file, read as empty, no damage. Every value of KSIZE.K reads (its fallbacks).
  const struct {
    const char* name;
    int position;
    bool thirdIsWhole;
    bool randomIsValues;
  } files[] = {{"MUHDAT.X", 516, false, false},  {"MULDAT.X", 518, false, false},
               {"MUTGDAT.X", -1, false, false},  {"MUPRDAT.X", 516, false, false},
               {"HSKIGO.DAT", 516, false, false}, {"KSIZE.K", -1, false, true},
               {"ZAI01.K", -1, false, false},    {"ZAISET.K", -1, true, false}};
  for (const auto& f : files) {
    const QByteArray whole = ralvik_test::FileBytes(built + f.name);
    ASSERT_FALSE(whole.isEmpty()) << f.name;
    const QString path = dir.path() + "/" + f.name;
    EXPECT_FALSE(common::ProgramFolderFileDamaged(path)) << f.name << " missing";
    for (Damage damage : {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile, Damage::Empty}) {
      if (damage == Damage::PastTheFile && f.position < 0) continue;
      const QByteArray bytes = ralvik_test::Damaged(whole, damage, rng, std::max(f.position, 0));
      if (bytes == whole) continue;  // a file of one record is not cut by 300 bytes
      ralvik_test::PutFileBytes(path, bytes);
      EXPECT_EQ(common::ProgramFolderFileDamaged(path),
                damage != Damage::Empty && !(damage == Damage::Third && f.thirdIsWhole) &&
                    !(damage == Damage::Random && f.randomIsValues))
          << f.name << " damage " << static_cast<int>(damage);
    }
    // A whole record more of zeros is no damage: readers read what they need.
    ralvik_test::PutFileBytes(path, whole + QByteArray(256, '\0'));
    EXPECT_FALSE(common::ProgramFolderFileDamaged(path)) << f.name;
  }
}

class ProgramFolderFileReaders : public ralvik_test::ScriptedUiTest {
 protected:
  frame::FrameProgram P{ui};
  QTemporaryDir dir;
};

TEST_F(ProgramFolderFileReaders, ADamagedFileIsToldOnceKeptAndReadAsMissing) {
  P.ProgramFolder = dir.path() + "/";
  const QString path = P.ProgramFolder + "ZAISET.K";
  const QByteArray cut(1000, '\x41');
  ralvik_test::PutFileBytes(path, cut);
  ui.Answer(MsgResult::OK,
            QStringLiteral("ZAISET.K は壊れているため読み込めません｡\r\n元のファイルは ZAISET.K~damaged として残しました｡"),
            QStringLiteral("ファイル確認"));
  EXPECT_EQ(common::ProgramFile(P, "ZAISET.K"), QString());
  EXPECT_EQ(common::ProgramFile(P, "ZAISET.K"), QString());  // not told again
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ralvik_test::FileBytes(path), cut);
  EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), cut);
  EXPECT_FALSE(QFile::exists(path + "~damaged2"));
  // A missing file and a whole one are read where they stand, without a word.
  EXPECT_EQ(common::ProgramFile(P, "KSIZE.K"), P.ProgramFolder + "KSIZE.K");
  EXPECT_FALSE(QFile::exists(P.ProgramFolder + "KSIZE.K"));
}

TEST_F(ProgramFolderFileReaders, ARegistrationOverADamagedSettingsFileStartsFromNothing) {
  const QString path = dir.path() + "/KSIZE.K";
  // Record 1 cut short.
  QByteArray bytes(100, '\x11');
  ralvik_test::PutFileBytes(path, bytes);
  ASSERT_TRUE(common::ProgramFolderFileDamaged(path));
  std::array<int16_t, common::kPitchSizeFieldCount> fields;
  fields.fill(300);
  common::WritePitchSizeFields(path, fields);
  const QByteArray written = ralvik_test::FileBytes(path);
  ASSERT_EQ(written.size(), 256);
  EXPECT_EQ(written.mid(52), QByteArray(204, '\0'));  // not the damaged bytes
  EXPECT_EQ(written[2], '\0');                         // nor between the values
  EXPECT_EQ(static_cast<uint8_t>(written[0]), 300 & 0xff);
  EXPECT_FALSE(common::ProgramFolderFileDamaged(path));
  // No reader met the file first: the registration itself kept its bytes aside, once.
  EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), bytes);
  common::WritePitchSizeFields(path, fields);
  EXPECT_FALSE(QFile::exists(path + "~damaged2"));
}

}  // namespace
