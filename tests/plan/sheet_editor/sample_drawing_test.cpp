// The sample project's development views edited as a user edits them: opened from the menu,
// drawn on through the canvas's clicks, saved and opened again.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <algorithm>
#include <array>
#include <vector>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/form_ritu.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan {
namespace {

using platform::MsgResult;

class SampleDrawing : public shell_test::ShellTest {
 protected:
  void Click(float x, float y) {
    FormSakuz& canvas = P.FormSakuz();
    canvas.Picture3_MouseMove(0, 0, x, y);
    canvas.Picture3_MouseDown(1, 0, x, y);
  }
  void OpenStored() {
    ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("展開図作成"));
    M().Fmenu4_Click();
  }
  std::array<int16_t, 5> ItemAt(int face, int n) {
    return {P.Entities2D(face, 1, n), P.Entities2D(face, 2, n), P.Entities2D(face, 3, n),
            P.Entities2D(face, 4, n), P.Entities2D(face, 5, n)};
  }
};

TEST_F(SampleDrawing, StoredSheetsHoldTheGeneratedAndDescribedItems) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample data is not built";
  using Item = std::array<int16_t, 5>;
  OpenStored();
  // The development views of the living room (0, 0)-(1920, 1920) stored, built by the writer.
  // Every face is centred on 5600: a side 960 - 28 (half the 105 mm wall) from the middle,
  // 4668 and 6532; the floor line at 4230, the ceiling line 2400 mm up at 2984, the band 23
  // under it and inside. Face 3 has no opening and no column between its corners; its column
  // at the lower left corner (0, 1920) comes first and, seen from inside, stands on the right.
  const std::vector<Item> faceD = {
      {6532, 2984, 6532, 4230, 1}, {4668, 2984, 4668, 4230, 1}, {6532, 4230, 4668, 4230, 1},
      {6532, 2984, 4668, 2984, 1}, {6509, 2961, 4691, 2961, 1}, {6509, 2961, 6509, 2984, 1},
      {4691, 2961, 4691, 2984, 1}};
  ASSERT_EQ(P.EntityCount2D(3), 8);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(ItemAt(3, n), faceD[n - 1]) << n;
  // Face 1 (B面), the upper wall: the sliding door 480-1440 sits in the middle, 5120-6080.
  // Its head 2000 mm is 2000 / 1820 x 960 = 1055 above the floor, T 3175, and its 1800 mm
  // 949 more, B 4124; the frame narrowed by the half wall, 5148-6052, the leaves' area by it
  // again and 20 inside, 5176-6024 x 3195-4104: the room's 7 lines, the frame's 4 and the two
  // leaves' 16 in that area, from its outline on.
  // Face 2 (C面), the right wall seen looking east: the column at y 1440 of the kitchen wall
  // shows both edges, 5600 + 480 -/+ 28; the single sliding door 1500-1860 (6140-6500, frame
  // 6168-6472) is an interior one, set with the library's 片引戸 (51: a door 900 x 2000 with
  // two panels and a knob), so its registered outline spans the whole frame from its head,
  // 1800 mm 949 above the floor, 3281, down to the floor (the outline's own bottom lies on the
  // floor line): 304 / 900 across and 949 / 2000 down, the inner frame 36 inside (12 across,
  // 17 down), the first panel 36 + 112 inside (50 across, 70 down).
  ASSERT_EQ(P.EntityCount2D(1), 28);
  ASSERT_EQ(P.EntityCount2D(2), 28);
  const struct {
    int face, n;
    Item item;
  } expected[] = {
      {1, 1, {4668, 2984, 4668, 4230, 1}},  {1, 2, {6532, 2984, 6532, 4230, 1}},
      {1, 3, {6052, 3175, 5148, 3175, 10}}, {1, 4, {5148, 3175, 5148, 4124, 10}},
      {1, 5, {6052, 4124, 5148, 4124, 10}}, {1, 6, {6052, 3175, 6052, 4124, 10}},
      {1, 7, {6024, 3195, 5176, 3195, 10}}, {2, 2, {6108, 2984, 6108, 4230, 1}},
      {2, 3, {6052, 2984, 6052, 4230, 1}},  {2, 5, {6472, 3281, 6168, 3281, 10}},
      {2, 6, {6168, 3281, 6168, 4230, 10}}, {2, 7, {6472, 3281, 6472, 4230, 10}},
      {2, 8, {6460, 3298, 6180, 3298, 10}}, {2, 11, {6422, 3351, 6218, 3351, 10}}};
  for (const auto& e : expected) EXPECT_EQ(ItemAt(e.face, e.n), e.item) << e.face << "/" << e.n;
  for (int n = 23; n <= 27; ++n) EXPECT_EQ(ItemAt(1, n), faceD[n - 21]) << n;
  int leafLines = 0;
  for (int n = 11; n <= 22; ++n) {
    const Item it = ItemAt(1, n);
    leafLines += it[4] == 10 && std::min(it[0], it[2]) >= 5176 && std::max(it[0], it[2]) <= 6024 &&
                 std::min(it[1], it[3]) >= 3195 && std::max(it[1], it[3]) <= 4104;
  }
  EXPECT_EQ(leafLines, 12);
  // Face 4 (E面), the left wall, has the same door in its middle (the window at 2160-2640 lies
  // past the room); its upper left column comes first and stands on the right.
  ASSERT_EQ(P.EntityCount2D(4), 28);
  EXPECT_EQ(ItemAt(4, 1), ItemAt(1, 2));
  EXPECT_EQ(ItemAt(4, 2), ItemAt(1, 1));
  for (int n = 3; n <= 27; ++n) EXPECT_EQ(ItemAt(4, n), ItemAt(1, n)) << n;
  EXPECT_EQ(P.ViewSettings(1, 2), 1820);
  P.QuitConfirmed = 1;
  ui.Answer(MsgResult::Yes);
  M().Fmenu13_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("立面図作成"));
  M().Fmenu3_Click();
  EXPECT_EQ(Status(), QStringLiteral(" 1面"));
  EXPECT_EQ(P.DrawingCode, 3);
  // The elevations are the generator's: on every face plain lines and the doors' and windows'
  // lines, nothing else.
  for (int f = 1; f <= 4; ++f) {
    SCOPED_TRACE(f);
    EXPECT_GT(P.EntityCount2D(f), 50);
    int fittings = 0;
    for (int n = 1; n < P.EntityCount2D(f); ++n) {
      const int16_t kind = P.Entities2D(f, 5, n);
      EXPECT_TRUE(kind == 1 || kind == 10) << n << " " << kind;
      fittings += kind == 10;
    }
    EXPECT_GT(fittings, 0);
  }
}

TEST_F(SampleDrawing, LinesRectangleAndCircleSurviveSaveAndReopen) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample data is not built";
  OpenStored();
  ASSERT_TRUE(P.FormRitu.Loaded());
  EXPECT_EQ(Status(), "B面");
  // Face 1 of the sample: the room's 7 lines and the sliding door's 20.
  EXPECT_EQ(P.EntityCount2D(1), 28);
  const int16_t before[4] = {P.EntityCount2D(1), P.EntityCount2D(2), P.EntityCount2D(3),
                             P.EntityCount2D(4)};

  Click(312, 120);  // a solid line
  Click(408, 120);
  FormRitu& palette = P.FormRitu();
  palette.Option2[3]->click();  // a rectangle
  Click(312, 144);
  Click(408, 216);
  palette.Option2[4]->click();  // a circle
  Click(360, 264);
  Click(384, 264);
  EXPECT_EQ(P.EntityCount2D(1), before[0] + 6);
  EXPECT_EQ(P.Entities2D(1, 5, before[0]), 1);
  EXPECT_EQ(P.Entities2D(1, 5, before[0] + 5), 7284);
  Shoot("development_b", palette, 2, QRect(310, 165, 130, 80), QSize(780, 480));

  M().Vmenu4_Click();
  EXPECT_EQ(Status(), "C面");
  std::vector<int16_t> face1;
  for (int n = 1; n < P.EntityCount2D(1); ++n)
    for (int k = 1; k <= 5; ++k) face1.push_back(P.Entities2D(1, k, n));

  ui.Answer(MsgResult::Yes);  // keep the folder and name
  M().Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormRitu.Loaded());

  OpenStored();
  EXPECT_EQ(Status(), "B面");
  std::vector<int16_t> reopened;
  for (int n = 1; n < P.EntityCount2D(1); ++n)
    for (int k = 1; k <= 5; ++k) reopened.push_back(P.Entities2D(1, k, n));
  EXPECT_EQ(reopened, face1);
  for (int f = 2; f <= 4; ++f) EXPECT_EQ(P.EntityCount2D(f), before[f - 1]) << f;
}

}  // namespace
}  // namespace plan
