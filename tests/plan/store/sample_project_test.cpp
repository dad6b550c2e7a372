// The sample project that the build writes (and installs where the program folder has none)
// loads as the house that data/sample/SAMPLE.txt describes.
#include <gtest/gtest.h>

#include <QFile>

#include "common/files/project_index.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

class SampleProject : public ralvik_test::ScriptedUiTest {};

TEST_F(SampleProject, LoadsAsATwoStoreyHouse) {
  const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
  if (!QFile::exists(folder + "SAMPLE.M1")) GTEST_SKIP() << "the sample data target has not been built";
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
  P.ProjectName = "SAMPLE";
  P.DrawingCode = 0;
  ASSERT_TRUE(plan::DrawingLoad(P));
  EXPECT_EQ(P.ModuleMm, 1820);
  EXPECT_EQ(P.BuildingSettings(9), 3);  // two floors are written as three
  EXPECT_EQ(P.PlanRoomCount(1) - 1, 6);
  EXPECT_EQ(P.PlanRoomCount(2) - 1, 5);
  EXPECT_EQ(P.PlanElementCount(1, 3), 1);  // the empty third floor
  // The hipped roof of the upper floor, entered as four faces with the eaves reference:
  // girder 6000 + foundation 500 is the level 2721, the eaves 910 mm out at 4 寸 lie 192
  // lower (2913), the ridge 1920 tenths in rises 768 (2145). The two long faces have four
  // lines, the two hipped ends three, all on floor 2 with the overhang 910. The house's
  // north-west corner stands at (32, 39) canvas units, (320, 390) stored: the south eaves run
  // 48 outside the walls at y 39 + 336 from x 32 - 48 to 32 + 432, the ridge at y 39 + 144 from
  // x 32 + 144 to 32 + 240, the west hip from the eaves corner (32 - 48, 39 - 48) to the
  // ridge's west end.
  EXPECT_EQ(P.RoofCounts(1, 1, 1) - 1, 14);
  EXPECT_EQ(P.RoofCounts(1, 1, 3) - 1, 4);
  const int16_t eaves[9] = {-160, 3750, 2913, 4640, 3750, 2913, 101, 9102, 6500};
  const int16_t ridge[9] = {1760, 1830, 2145, 2720, 1830, 2145, 103, 9102, 6500};
  const int16_t westHip[9] = {-160, -90, 2913, 1760, 1830, 2145, 304, 9102, 6500};
  for (int f = 1; f <= 9; ++f) {
    EXPECT_EQ(P.RoofLines(1, f, 1), eaves[f - 1]) << "field " << f;
    EXPECT_EQ(P.RoofLines(1, f, 3), ridge[f - 1]) << "field " << f;
    EXPECT_EQ(P.RoofLines(1, f, 9), westHip[f - 1]) << "field " << f;
  }
  // Tile lines every 120 tenths inside each face: 39 on each long face, 31 on each end.
  EXPECT_EQ(P.RoofCounts(1, 1, 2) - 1, 140);
  EXPECT_FLOAT_EQ(P.FloorArea(1), 39.749f);
  // Walls were split where others meet them: every wall piece ends where it meets another.
  int walls = 0, columns = 0, openings = 0, texts = 0;
  for (int i = 1; i < P.PlanElementCount(1, 1); ++i) {
    const int kind = P.PlanElements(5, 1, i) % 100;
    walls += kind == common::kWall;
    columns += kind == common::kColumn;
    openings += kind == 2 || kind == 4 || kind == 5 || kind == 6;
  }
  for (int i = 1; i < P.PlanLineCount(1, 1); ++i) texts += P.PlanLines(5, 1, i) == 9;
  EXPECT_GT(walls, 9);
  EXPECT_EQ(columns, 12);
  EXPECT_EQ(openings, 8);
  EXPECT_EQ(texts, 5);
  common::Guard g = P.MakeGuard();
  std::vector<common::ProjectIndexEntry> entries;
  ASSERT_TRUE(g.run([&] { entries = common::ReadProjectIndex(g, folder); }));
  const int e = common::FindProjectEntry(entries, "SAMPLE");
  ASSERT_GE(e, 0);
  EXPECT_TRUE(entries[static_cast<size_t>(e)].Flag(1));
  EXPECT_TRUE(entries[static_cast<size_t>(e)].Flag(2));
  EXPECT_EQ(entries[static_cast<size_t>(e)].FloorCount, 2);
}

}  // namespace
