// The settings files as the build installs them, byte for byte: every field of "KSIZE.K",
// "ZAI01.K" and "ZAISET.K" read at its offset against tables written here from the authored
// content and the layouts (not from the compiler's code); then the build's install rule on a
// program folder of the test's own; then what the readers make of the installed files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "common/settings/member_setting_file.h"
#include "common/settings/pitch_size_file.h"
#include "common/settings/timber_name_file.h"
#include "platform/text_codec.h"

namespace {

std::string Built(const char* name) {
  QFile f(QStringLiteral(RALVIK_BUILT_DATA) + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name << " was not built";
  return f.readAll().toStdString();
}

int Int16At(const std::string& b, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

std::string Hex(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex(' ').toStdString();
}

// A text field as stored: the CP932 bytes (given as hex) padded with blanks to `width`.
std::string Field(const char* hex, std::size_t width) {
  std::string b = QByteArray::fromHex(hex).toStdString();
  b.resize(width, ' ');
  return b;
}

TEST(InstalledPitchSizes, ValuesStandInTheFirstHalfOfEachSlotAndTheRestIsZero) {
  const std::string b = Built("KSIZE.K");
  ASSERT_EQ(b.size(), 256u);
  // value k at byte 4 (k - 1): foundation 400/120/120/120 mm, reinforcement 5.00/15.00 kg/m²,
  // an unused value, joists 303/455 (1F) and 303/455 (upper), rafters 455 and 455.
  const int expected[13] = {400, 120, 120, 120, 500, 1500, 0, 303, 455, 303, 455, 455, 455};
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Int16At(b, 4 * (k - 1)), expected[k - 1]);
    EXPECT_EQ(Int16At(b, 4 * (k - 1) + 2), 0) << "second half of the slot";
  }
  EXPECT_EQ(b.substr(52), std::string(204, '\0'));
}

TEST(InstalledTimberNames, EveryEntryPairsItsSpeciesAndGradeWithTheStockLengths) {
  const std::string b = Built("ZAI01.K");
  ASSERT_EQ(b.size(), 50u * 256);
  const char* species[10] = {"9099",     "9e77",     "95c48fbc", "95c492cc", "90d48fbc",
                             "8f5790ac8dde", "954f9774", "93828fbc", "92cc", "95c49e779774"};
  const char* grades[14] = {"二等",   "一等",   "特一等",   "一等並",   "上小節",
                            "特上小節", "無節",   "一方無地", "二方無地", "三方無地",
                            "四方無地", "赤身",   "防腐土台", "乾燥材"};
  const char* others[14] = {"構造用合板", "ラワン合板", "ＭＤＦ", "パーチクル", "スプルース",
                            "米杉",       "ラワン",     "タモ",   "ナラ",       "ケヤキ",
                            "化粧合板",   "化粧集成",   "窯業系板", "鋼製"};
  for (int e = 1; e <= 200; ++e) {
    SCOPED_TRACE(e);
    const std::string entry = b.substr(256 * ((e - 1) / 4) + 64 * ((e - 1) % 4), 64);
    EXPECT_EQ(entry.substr(0, 4), "    ") << "code";
    if (e <= 140) {
      EXPECT_EQ(Hex(entry.substr(4, 12)), Hex(Field(species[(e - 1) / 14], 12)));
      EXPECT_EQ(entry.substr(16, 10),
                platform::FixedCp932(QString::fromUtf8(grades[(e - 1) % 14]), 10));
    } else {
      const QString name = e - 140 <= 14 ? QString::fromUtf8(others[e - 141]) : QString();
      EXPECT_EQ(entry.substr(4, 12), platform::FixedCp932(name, 12));
      EXPECT_EQ(entry.substr(16, 10), std::string(10, ' ')) << "an other name has no grade";
    }
    EXPECT_EQ(entry.substr(26, 20), std::string(20, '\0')) << "numbers";
    EXPECT_EQ(Int16At(entry, 46), 400);
    EXPECT_EQ(Int16At(entry, 48), 300);
    EXPECT_EQ(entry.substr(50, 12), std::string(12, ' ')) << "text";
    EXPECT_EQ(Int16At(entry, 62), 0) << "value";
  }
  // The species captions the column plan reads: bytes 4-13 of the first entry of each species,
  // records 1, 4, 8, 11, 15, 18, 22, 25, 29, 32 at slot 0 (odd species) or 2 (even species).
  const int records[10] = {1, 4, 8, 11, 15, 18, 22, 25, 29, 32};
  for (int s = 1; s <= 10; ++s)
    EXPECT_EQ(Hex(b.substr(256 * (records[s - 1] - 1) + (s % 2 ? 4 : 132), 10)),
              Hex(Field(species[s - 1], 12).substr(0, 10)));
}

struct MemberRow {
  int code;
  const char* species;
  const char* grade;
  int first, second;
};

TEST(InstalledMemberSettings, EveryMemberAtItsEntryAndSizePositions) {
  const std::string b = Built("ZAISET.K");
  ASSERT_EQ(b.size(), 18u * 256);
  // Codes by hand: (species - 1) x 14 + grade, with 杉 1, 檜 2, 米松 3, 米栂 4 and the grades
  // 一等 2, 上小節 5, 防腐土台 13.
  const MemberRow rows[45] = {
      {27, "檜", "防腐土台", 120, 120}, {16, "檜", "一等", 90, 90},    {16, "檜", "一等", 90, 90},
      {30, "米松", "一等", 105, 180},   {2, "杉", "一等", 90, 90},     {2, "杉", "一等", 105, 105},
      {2, "杉", "一等", 120, 120},      {2, "杉", "一等", 90, 90},     {30, "米松", "一等", 105, 105},
      {30, "米松", "一等", 105, 105},   {2, "杉", "一等", 45, 60},     {5, "杉", "上小節", 45, 60},
      {5, "杉", "上小節", 24, 240},     {5, "杉", "上小節", 24, 180},  {2, "杉", "一等", 21, 90},
      {2, "杉", "一等", 24, 45},        {44, "米栂", "一等", 45, 45},  {44, "米栂", "一等", 45, 60},
      {2, "杉", "一等", 45, 45},        {2, "杉", "一等", 45, 60},     {2, "杉", "一等", 45, 45},
      {2, "杉", "一等", 30, 105},       {2, "杉", "一等", 30, 60},     {2, "杉", "一等", 30, 90},
      {19, "檜", "上小節", 105, 45},    {19, "檜", "上小節", 105, 45}, {2, "杉", "一等", 30, 120},
      {5, "杉", "上小節", 30, 45},      {5, "杉", "上小節", 36, 45},   {5, "杉", "上小節", 12, 75},
      {47, "米栂", "上小節", 20, 30},   {47, "米栂", "上小節", 20, 120}, {5, "杉", "上小節", 12, 30},
      {2, "杉", "一等", 45, 90},        {2, "杉", "一等", 15, 90},
      // Members 36-45, without a dialog row: floor post, ground tie, joist ledger, girt, floor
      // beam, roof beam, roof strut, brace, floor angle brace, ceiling joist.
      {16, "檜", "一等", 90, 90},       {2, "杉", "一等", 15, 90},     {2, "杉", "一等", 30, 90},
      {30, "米松", "一等", 105, 240},   {30, "米松", "一等", 105, 240}, {30, "米松", "一等", 120, 240},
      {2, "杉", "一等", 90, 90},        {2, "杉", "一等", 45, 90},     {2, "杉", "一等", 90, 90},
      {2, "杉", "一等", 40, 45}};
  for (int m = 1; m <= 45; ++m) {
    SCOPED_TRACE(m);
    const MemberRow row = rows[m - 1];
    EXPECT_GT(row.first, 0) << "every member has a size";
    EXPECT_GT(row.second, 0);
    const std::string e = b.substr(256 * ((m - 1) / 3) + 84 * ((m - 1) % 3), 84);
    EXPECT_EQ(Int16At(e, 0), row.code);
    EXPECT_EQ(e.substr(2, 12), platform::FixedCp932(QString::fromUtf8(row.species), 12));
    EXPECT_EQ(e.substr(14, 10), platform::FixedCp932(QString::fromUtf8(row.grade), 10));
    EXPECT_EQ(e.substr(24, 60), std::string(60, ' '));
    const std::size_t size = 256 * (15 + (m - 1) / 15) + 12 * ((m - 1) % 15);
    EXPECT_EQ(Int16At(b, size), row.first);
    EXPECT_EQ(Int16At(b, size + 2), row.second);
    EXPECT_EQ(b.substr(size + 4, 8), std::string(8, '\0')) << "the other four of the group";
  }
  // Member 36 is record 12, entry 2 (bytes 168-251 of record 12): code 16 (檜 一等), then 檜
  // (CP932 9E 77) and 一等 (88 EA 93 99), each filled with blanks.
  EXPECT_EQ(b.substr(11 * 256 + 168, 84),
            std::string("\x10\x00\x9e\x77", 4) + std::string(10, ' ') + "\x88\xea\x93\x99" +
                std::string(6, ' ') + std::string(60, ' '));
  // Its sizes are group 5 of record 18: bytes 60-63, 90 and 90 (5A 00 5A 00).
  EXPECT_EQ(b.substr(17 * 256 + 60, 4), std::string("\x5a\x00\x5a\x00", 4));
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(b.substr(256 * r - 4, 4), "    ") << "filler " << r;
  for (int r = 16; r <= 18; ++r) {
    EXPECT_EQ(b.substr(256 * (r - 1) + 180, 76), std::string(76, '\0')) << "positions 90-119 "
                                                                         << r;
  }
}

// The build's install step, run on a folder of the test's own.
class SettingsInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    program = dir.path() + "/";
  }
  void Build() {
    QProcess install;
    install.start(QStringLiteral(RALVIK_CMAKE_COMMAND),
                  {"-DPROGRAM_FOLDER=" + dir.path(), "-P",
                   QStringLiteral(RALVIK_DATA_INSTALL_SCRIPT)});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  }
  std::string Read(const char* name) {
    QFile f(program + name);
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return f.readAll().toStdString();
  }
  void Write(const char* name, const std::string& bytes) {
    QFile f(program + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  QTemporaryDir dir;
  QString program;
};

TEST_F(SettingsInstall, MissingAndEmptyFilesComeInAndEditedOnesStay) {
  Build();
  for (const char* name : {"KSIZE.K", "ZAI01.K", "ZAISET.K"}) EXPECT_EQ(Read(name), Built(name));

  // The user changed the pitches and a species; the member file was emptied; the timber-name
  // file was removed.
  std::string pitch = Built("KSIZE.K");
  pitch[28] = 44;  // the 1F Western joist pitch, 303 (0x012F), made 300 (0x012C)
  Write("KSIZE.K", pitch);
  Write("ZAISET.K", "");
  ASSERT_TRUE(QFile::remove(program + "ZAI01.K"));

  Build();
  EXPECT_EQ(Hex(Read("KSIZE.K")), Hex(pitch)) << "an edited file stays byte for byte";
  EXPECT_EQ(Read("ZAISET.K"), Built("ZAISET.K")) << "an empty file is replaced";
  EXPECT_EQ(Read("ZAI01.K"), Built("ZAI01.K")) << "a missing file appears";
}

// What the frame's modes will read from the installed files.
TEST(InstalledSettingsRead, TheModesFindTheAuthoredNamesAndValues) {
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA);
  // The column plan's species palette: ten captions of 10 bytes, blanks kept.
  const char* captions[10] = {"杉", "檜", "米松", "米栂", "赤松",
                              "集成材", "桧葉", "唐松", "栂", "米檜葉"};
  const auto palette = common::ReadTimberSpeciesCaptions(folder + common::kTimberNameFile);
  ASSERT_EQ(palette.size(), 10u);
  for (int s = 0; s < 10; ++s) {
    const QString name = QString::fromUtf8(captions[s]);
    EXPECT_EQ(palette[s], name + QString(10 - 2 * name.size(), u' ')) << s + 1;
  }
  // The picker: entry 27 is 檜 with grade 13, entry 141 the first other name.
  const auto pick = common::ReadTimberPickList(folder + common::kTimberNameFile);
  EXPECT_EQ(pick[26], QStringLiteral("檜     防腐土台 "));
  EXPECT_EQ(pick[140], QStringLiteral("構造用合板 ") + QString(5, u' '));
  // The member settings: member 6, the column, of 杉 一等 105 x 105.
  const common::MemberSettings members =
      common::ReadMemberSettings(folder + common::kMemberSettingFile);
  ASSERT_TRUE(members.Read);
  EXPECT_EQ(members.Member(6).Entry.Code, 2);
  EXPECT_EQ(members.Member(6).Entry.ShortSpecies(), QStringLiteral("杉     "));
  EXPECT_EQ(members.Member(6).FirstSize, 105);
  // The pitch dialog opens with the installed values, none of them a fallback.
  const auto fields = common::ReadPitchSizeFields(folder + common::kPitchSizeFile);
  const std::array<int16_t, 12> expected = {303, 455, 303, 455, 455, 455,
                                            400, 120, 120, 120, 500, 1500};
  EXPECT_EQ(fields, expected);
}

}  // namespace
