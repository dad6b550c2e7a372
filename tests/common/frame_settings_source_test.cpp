// The authored settings content: what the compiler refuses (each problem named with its line),
// and how a member's names become its code.

#include "common/settings/frame_settings_source.h"

#include <gtest/gtest.h>

namespace {

using namespace common;

// Ends each given line with a line feed, so the n-th argument is line n of the source, the number
// a problem text such as "p:1:" carries.
QString Lines(std::initializer_list<const char*> lines) {
  QString text;
  for (const char* l : lines) text += QString::fromUtf8(l) + u'\n';
  return text;
}

// Ten species S1-S10, fourteen grades g1-g14, the other name O1 and the stock lengths.
QString SoundTimber() {
  QString text;
  for (int s = 1; s <= 10; ++s) text += QStringLiteral("species %1 S%1\n").arg(s);
  for (int g = 1; g <= 14; ++g) text += QStringLiteral("grade %1 g%1\n").arg(g);
  return text + QStringLiteral("other 1 O1\nstock 400 300\n");
}

QString SoundMembers(const char* member1) {
  QString text = QString::fromUtf8(member1) + u'\n';
  for (int m = 2; m <= 45; ++m) text += QStringLiteral("member %1 -\n").arg(m);
  return text;
}

TEST(FrameSettingsSource, ProblemsAreNamedWithTheirLine) {
  TimberNameSource timber;
  // The member cases look their names up in this timber, so the test stops here if the sound text
  // is itself refused.
  ASSERT_TRUE(ParseTimberNameSource(SoundTimber(), "t", timber).isEmpty());

  struct Case {
    const char* what;
    QString text;
    int file;  // 0 pitch, 1 timber, 2 members
    // A part of the expected message: the name handed to the parser, then the line where one line
    // is at fault. A missing or doubled entry has the name only, as in "p: value 2 is missing".
    const char* problem;
  } cases[] = {
      {"a pitch the dialog would refuse", Lines({"value 8 29"}), 0,
       "p:1: value 8 = 29 lies outside"},
      {"a missing value", Lines({"value 1 400"}), 0, "p: value 2 is missing"},
      {"an unknown word", Lines({"pitch 1 400"}), 0, "p:1: \"pitch\" is not \"value\""},
      {"a species of seven characters", SoundTimber() + "species 1 ABCDEFG\n", 1,
       "t:27: \"ABCDEFG\" has more than 6 characters"},
      {"a species name twice", SoundTimber().replace("S2\n", "S1\n"), 1,
       "t: species 2 \"S1\" is named twice"},
      {"a grade that is not one of 1-14", SoundTimber() + "grade 15 X\n", 1,
       "t:27: grade 15 is not one of 1-14"},
      {"a character Shift_JIS cannot hold", SoundTimber() + "other 2 \xF0\x9F\x8C\xB2\n", 1,
       "Shift_JIS cannot hold"},
      {"stock lengths the lists would mislabel", SoundTimber().replace("400 300", "500 300"), 1,
       "t:26: the stock lengths must be 400 and 300"},
      {"a grade the species does not have", SoundMembers("member 1 S1 g15 120 120"), 2,
       "m:1: \"S1 g15\" is not a species"},
      {"an other name with a grade", SoundMembers("member 1 O1 g1 120 120"), 2,
       "m:1: \"O1 g1\" is not a species"},
      {"a size beyond four digits", SoundMembers("member 1 S1 g1 10000 120"), 2,
       "m:1: size 10000 does not fit"},
      {"a member left out", Lines({"member 1 -"}), 2, "m: member 45 is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList problems;
    if (c.file == 0) {
      PitchSizeSource p;
      problems = ParsePitchSizeSource(c.text, "p", p);
    } else if (c.file == 1) {
      TimberNameSource t;
      problems = ParseTimberNameSource(c.text, "t", t);
    } else {
      MemberSettingSource m;
      problems = ParseMemberSettingSource(c.text, "m", timber, m);
    }
    // The text may stand anywhere among the problems, since a source can have several: the lone
    // "value 8 29" also lacks value 2.
    EXPECT_TRUE(problems.join(u'\n').contains(QString::fromUtf8(c.problem)))
        << problems.join(u'\n').toStdString();
  }
}

TEST(FrameSettingsSource, AMembersCodeIsTheEntryItsNamesStandFor) {
  TimberNameSource timber;
  ASSERT_TRUE(ParseTimberNameSource(SoundTimber(), "t", timber).isEmpty());
  // Species count in steps of 14 grades: S3 g8 is 2 * 14 + 8 = 36 and S10 g14 is 9 * 14 + 14 =
  // 140. The other names follow, O1 being 141. Empty names, a species without its grade and an
  // unknown species give 0.
  struct Case {
    const char* species;
    const char* grade;
    int code;
  } cases[] = {{"S1", "g1", 1}, {"S3", "g8", 36}, {"S10", "g14", 140}, {"O1", "", 141},
               {"", "", 0},     {"S1", "", 0},    {"S11", "g1", 0}};
  for (const Case& c : cases) {
    MemberSource m;
    m.Species = QString::fromUtf8(c.species);
    m.Grade = QString::fromUtf8(c.grade);
    EXPECT_EQ(MemberCode(m, timber), c.code) << c.species << " " << c.grade;
  }
}

}  // namespace
