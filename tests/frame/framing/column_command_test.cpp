// The column plan's command on in-memory floors: placing and re-grading, through-column links
// and their merge rules, the 4 m mark, text, both deletes, species and size, the capacity, and
// the default species worked out from the project's .S1 sheet and the member settings.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <string>

#include "frame/framing/column_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/text_dialogs.h"
#include "tests/frame/framing/column_setup_files.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using Row = std::array<int, 5>;  // x, y, code, species, size

class ColumnCommandTest : public frame_test::FrameTest {
 protected:
  ColumnCommandTest() {
    P.Folders(1) = dir.path() + "/";
    P.ProgramFolder = dir.path() + "/";
    P.ProjectName = QStringLiteral("TEST01");
    P.Folders(12) = QString();
    P.BuildingSettings(9) = 3;
    P.DrawingMode = frame::kModeColumn;
    P.ColumnElements.ReDim(1, 5, 1, 5, 1, 700);
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
    P.ForkSakuz();
  }
  void Add(int floor, Row r) {
    const int i = P.ColumnCount(1, 1, floor)++;
    for (int k = 0; k < 5; ++k) P.ColumnElements(floor, k + 1, i) = static_cast<int16_t>(r[k]);
  }
  Row At(int floor, int i) {
    Row r;
    for (int k = 0; k < 5; ++k) r[k] = P.ColumnElements(floor, k + 1, i);
    return r;
  }
  int Count(int floor) { return P.ColumnCount(1, 1, floor) - 1; }
  // One click of `tool` at canvas point (x, y) on `floor`; the beeps it gave.
  int Click(int floor, int tool, float x, float y) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    P.CurrentTool = static_cast<int16_t>(tool);
    P.CursorX = x;
    P.CursorY = y;
    const int before = ui.beeps();
    frame::ColumnCommand(P);
    return ui.beeps() - before;
  }

  QTemporaryDir dir;
};

// Floor 1 is the current floor; floor 2 its partner. Columns at (100, 200) = (1000, 2000).
TEST_F(ColumnCommandTest, PlaceGradeMarkAndLink) {
  struct Case {
    const char* what;
    int floor, tool;
    std::vector<Row> here, partner;  // before, at rows 1...
    std::vector<Row> hereAfter, partnerAfter;
    int beeps;
  };
  const Row none{};
  (void)none;
  const Case cases[] = {
      {"new column", 1, 0, {}, {}, {{1000, 2000, 1, 1, 1}}, {}, 1},
      {"entrance column", 1, 6, {}, {}, {{1000, 2000, 10, 1, 1}}, {}, 1},
      {"re-grade keeps the mark", 1, 0, {{1000, 2000, 102, 4, 3}}, {}, {{1000, 2000, 101, 4, 3}}, {}, 1},
      {"4 m over a through column, partner keeps its mark", 1, 11,
       {{1000, 2000, 105, 1, 1}}, {{1000, 2000, 105, 1, 1}},
       {{1000, 2000, 205, 1, 1}}, {{1000, 2000, 105, 1, 1}}, 1},
      {"new 4 m column", 1, 11, {}, {}, {{1000, 2000, 202, 1, 1}}, {}, 1},
      {"no partner: one beep, nothing else", 1, 9, {}, {{1001, 2000, 3, 1, 1}}, {}, {{1001, 2000, 3, 1, 1}}, 1},
      {"partner 109 gives both 109", 1, 9, {}, {{1000, 2000, 9, 1, 1}},
       {{1000, 2000, 109, 1, 1}}, {{1000, 2000, 109, 1, 1}}, 1},
      {"207 becomes 107, partner marked", 1, 9, {{1000, 2000, 207, 1, 1}}, {{1000, 2000, 4, 1, 1}},
       {{1000, 2000, 107, 1, 1}}, {{1000, 2000, 104, 1, 1}}, 1},
      {"new through column takes the partner's size and species", 1, 9, {},
       {{1000, 2000, 3, 5, 3}}, {{1000, 2000, 102, 5, 3}}, {{1000, 2000, 103, 5, 3}}, 1},
      {"the current floor's own size and species win", 1, 9, {{1000, 2000, 4, 7, 2}},
       {{1000, 2000, 1, 1, 4}}, {{1000, 2000, 104, 7, 2}}, {{1000, 2000, 101, 7, 2}}, 1},
      {"a half column is not linked", 1, 9, {{1000, 2000, 7, 1, 1}}, {{1000, 2000, 3, 1, 1}},
       {{1000, 2000, 7, 1, 1}}, {{1000, 2000, 3, 1, 1}}, 1},
      {"through on floor 3 links floor 2", 3, 9, {}, {{1000, 2000, 6, 1, 1}},
       {{1000, 2000, 102, 1, 1}}, {{1000, 2000, 106, 1, 1}}, 1},
      // A character is never taken for a column.
      {"grade on a character adds a column", 1, 2, {{1000, 2000, 13, 0, 65}}, {},
       {{1000, 2000, 13, 0, 65}, {1000, 2000, 3, 1, 1}}, {}, 1},
      {"a character is no partner", 1, 9, {}, {{1000, 2000, 13, 0, 65}}, {},
       {{1000, 2000, 13, 0, 65}}, 1},
      {"a deleted row is no partner", 1, 9, {}, {{1000, 2000, 0, 1, 1}}, {}, {{1000, 2000, 0, 1, 1}}, 1},
      // A deleted row comes back as a new column, never as a mark without a kind.
      {"through on a deleted row", 1, 9, {{1000, 2000, 0, 3, 1}}, {{1000, 2000, 2, 3, 1}},
       {{1000, 2000, 102, 3, 1}}, {{1000, 2000, 102, 3, 1}}, 1},
      {"4 m on a deleted row", 1, 11, {{1000, 2000, 0, 3, 4}}, {}, {{1000, 2000, 202, 3, 4}}, {}, 1},
      {"grade on a deleted row keeps species and size", 1, 2, {{1000, 2000, 0, 3, 4}}, {},
       {{1000, 2000, 3, 3, 4}}, {}, 1},
  };
  for (const Case& c : cases) {
    const int pf = c.floor == 2 ? 1 : 2;
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
    for (const Row& r : c.here) Add(c.floor, r);
    for (const Row& r : c.partner) Add(pf, r);
    EXPECT_EQ(Click(c.floor, c.tool, 100, 200), c.beeps) << c.what;
    ASSERT_EQ(Count(c.floor), static_cast<int>(c.hereAfter.size())) << c.what;
    for (size_t i = 0; i < c.hereAfter.size(); ++i)
      EXPECT_EQ(At(c.floor, static_cast<int>(i) + 1), c.hereAfter[i]) << c.what;
    ASSERT_EQ(Count(pf), static_cast<int>(c.partnerAfter.size())) << c.what;
    for (size_t i = 0; i < c.partnerAfter.size(); ++i)
      EXPECT_EQ(At(pf, static_cast<int>(i) + 1), c.partnerAfter[i]) << c.what;
  }
}

TEST_F(ColumnCommandTest, PointsRoundHalfEvenAndAFloorHolds699) {
  Click(1, 0, 100.25f, 200.35f);
  EXPECT_EQ(At(1, 1)[0], 1002);
  EXPECT_EQ(At(1, 1)[1], 2004);  // 200.35f is a little above
  P.ColumnCount(1, 1, 1) = 699;
  EXPECT_EQ(Click(1, 0, 10, 10), 1);
  EXPECT_EQ(Count(1), 699);
  EXPECT_EQ(Click(1, 0, 20, 10), 1);  // refused, still redrawn with a beep
  EXPECT_EQ(Count(1), 699);
  EXPECT_EQ(P.ColumnElements(1, 3, 700), 0);
}

TEST_F(ColumnCommandTest, TextOneRowACharacter) {
  const auto type = [&](const char* text) {
    ui.Modal<frame::ForkMojin>([text](common::ValueDialog& f) {
      f.Text1->setText(QString::fromUtf8(text));
      f.Command1_Click();
    });
  };
  type("A B");
  EXPECT_EQ(Click(1, 13, 100, 200), 0);
  ASSERT_EQ(Count(1), 2);
  EXPECT_EQ(At(1, 1), (Row{1000, 2000, 13, 0, 65}));
  EXPECT_EQ(At(1, 2), (Row{1150, 2000, 13, 0, 66}));
  type("　Ａ");  // a full-width blank is skipped; a two-byte code is negative and moves 150
  Click(1, 13, 100, 300);
  ASSERT_EQ(Count(1), 3);
  EXPECT_EQ(At(1, 3), (Row{1000, 3000, 13, 0, static_cast<int16_t>(0x8260)}));
  type("");
  Click(1, 13, 100, 400);
  EXPECT_EQ(Count(1), 3);
}

TEST_F(ColumnCommandTest, DeletesAndThePartnersMark) {
  const auto setUp = [&] {
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
    Add(1, {1000, 2000, 103, 1, 1});
    Add(1, {1500, 2000, 13, 0, 65});  // its cell is 150-166 across, 184-200 down
    Add(2, {1000, 2000, 13, 0, 66});  // a character at the partner's point
    Add(2, {1000, 2000, 102, 1, 1});
  };
  setUp();
  EXPECT_EQ(Click(1, 14, 101.5f, 198.5f), 2);  // within 2 units
  EXPECT_EQ(At(1, 1)[2], 0);
  EXPECT_EQ(At(2, 1)[2], 13);
  EXPECT_EQ(At(2, 2)[2], 2);  // the partner's mark cleared
  EXPECT_EQ(Click(1, 14, 160, 190), 1);
  EXPECT_EQ(At(1, 2)[2], 0);
  EXPECT_EQ(Click(1, 14, 160, 190), 0);  // nothing left there

  setUp();
  P.ClickX(1) = 149;
  P.ClickY(1) = 210;
  EXPECT_EQ(Click(1, 15, 90, 150), 2);  // the character's point is outside
  EXPECT_EQ(At(1, 1)[2], 0);
  EXPECT_EQ(At(1, 2)[2], 13);
  EXPECT_EQ(At(2, 2)[2], 102);  // a rectangle keeps the partner's mark
  P.ClickX(1) = 10;
  EXPECT_EQ(Click(1, 15, 200, 150), 1);
  EXPECT_EQ(At(1, 2)[2], 0);
}

TEST_F(ColumnCommandTest, SpeciesAndSize) {
  struct Case {
    int tool;
    Row before, after;
    int beeps;
  };
  const Case cases[] = {
      {25, {1000, 2000, 104, 2, 3}, {1000, 2000, 104, 5, 3}, 1},
      {33, {1000, 2000, 207, 2, 1}, {1000, 2000, 207, 2, 3}, 1},
      {36, {1000, 2000, 1, 7, 4}, {1000, 2000, 1, 0, 1}, 1},
      {31, {1000, 2000, 9, 7, 4}, {1000, 2000, 9, 7, 4}, 1},  // 床柱: no change
      {22, {1000, 2000, 13, 0, 65}, {1000, 2000, 13, 0, 65}, 1},  // a character: no change
  };
  for (const Case& c : cases) {
    P.ColumnCount(1, 1, 1) = 1;
    Add(1, c.before);
    P.ClickStep = 0;
    EXPECT_EQ(Click(1, c.tool, 100, 200), c.beeps) << c.tool;
    EXPECT_EQ(At(1, 1), c.after) << c.tool;
    EXPECT_EQ(P.ClickStep, 0);
  }
}

// The default species of new columns: the .S1 sheet's record 8, else the member
// settings' first record, else the one kept in Folders(12).
TEST_F(ColumnCommandTest, DefaultSpecies) {
  const QString sheet = dir.path() + "/TEST01.S1";
  const QString settings = dir.path() + "/ZAISET.K";
  struct Case {
    int sheetRecords;  // 0 none
    int16_t v;         // record 8, second entry
    bool settingsFile;
    const char* kept;
    const char* species;
    bool sheetKept;
  };
  const Case cases[] = {
      {8, 15, false, " 7", " 2", true},   {8, 0, false, " 7", " 1", true},
      {8, 141, true, " 7", " 3", true},   {8, 141, false, " 7", " 1", true},
      {7, 15, true, " 7", " 3", true},    {7, 15, false, " 7", " 7", true},
      {0, 0, true, " 7", " 3", false},    {0, 0, false, " 4", " 4", false},
      {0, 0, false, "", " 1", false},
  };
  for (const Case& c : cases) {
    column_test::WriteSetUpFiles(sheet, c.sheetRecords, c.v, settings, c.settingsFile);
    P.Folders(12) = QString::fromUtf8(c.kept);
    if (c.sheetRecords == 7) {
      // A sheet cut short is told and kept, never deleted.
      P.DamagedFiles.told.clear();
      ui.Answer(platform::MsgResult::OK,
                QStringLiteral("TEST01.S1 は壊れているため読み込めません｡\r\n元のファイルは TEST01.S1~damaged として残しました｡"));
    }
    Click(1, 50, 0, 0);
    EXPECT_EQ(P.Folders(12), QString::fromUtf8(c.species)) << c.sheetRecords << " " << c.v;
    EXPECT_EQ(QFile::exists(sheet), c.sheetKept);
    EXPECT_FALSE(QFile::exists(settings) != c.settingsFile);
  }
  // New columns get it.
  Click(1, 0, 100, 200);
  EXPECT_EQ(At(1, 1)[3], 1);
}

}  // namespace
