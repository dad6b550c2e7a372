// Doors and windows in a development face: the opening's heights, the sliding-door leaves, the
// door and shutter figures, a window in the box room built end to end, and the gates every
// fitting passes first.
#include <gtest/gtest.h>

#include <algorithm>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/development/fitting_openings.h"
#include "plan/development/form_tenk.h"
#include "plan/shell/mode_forms.h"
#include "tests/plan/development/fitting_face_fixture.h"

namespace plan {
namespace {

using ralvik_test::FittingFace;
using ralvik_test::Seg;

TEST_F(FittingFace, OpeningTakesHeadAndFittingHeightAtTheModule) {
  B.ElementParam = 0;
  B.ElementHeight = -1800;  // a registered shape's height counts by its size
  B.ElementHead = 2000;
  B.ElementY1 = 7000, B.ElementY2 = 7010;
  ComputeOpening(B);
  EXPECT_EQ(B.OpeningTop, 3175);
  EXPECT_EQ(B.OpeningBottom, 4124);
  EXPECT_EQ(B.FrameTop, 3175);
  EXPECT_EQ(B.FrameBottom, 4124);
  EXPECT_EQ(B.FittingHeightMm, 1800);
  EXPECT_EQ(B.SegKind, 10);
  EXPECT_EQ(B.SegY1, 7000);
  EXPECT_EQ(B.SegY2, 7010);
}

TEST_F(FittingFace, SlidingDoorLeavesFollowTheThousandsDigit) {
  const struct {
    int16_t field6;
    int leafSegments;
  } cases[] = {{2000, 16}, {12000, 16}, {0, 16}, {5000, 16}, {3000, 20}, {13000, 20}, {4000, 29}};
  for (const auto& c : cases) {
    ResetFace();
    DrawOpening(2, c.field6, 1800, 2000);
    EXPECT_EQ(Rows().size(), 4u + c.leafSegments) << "field 6 = " << c.field6;
  }
}

TEST_F(FittingFace, SlidingDoorFrameThenLeavesNarrowedTwice) {
  DrawOpening(2, 2000, 1800, 2000);
  const std::vector<Seg> rows = Rows();
  ASSERT_EQ(rows.size(), 20u);
  // The frame over x1 + t .. x2 - t, the leaf area over x1 + 2t .. x2 - 2t, 20 inside in z.
  EXPECT_EQ(rows[0], (Seg{7228, 3175, 8172, 3175}));
  EXPECT_EQ(rows[4], (Seg{7256, 3195, 8144, 3195}));
  EXPECT_EQ(rows[5], (Seg{8144, 3195, 8144, 4104}));
  EXPECT_EQ(B.WorkX1, 7256);
  EXPECT_EQ(B.WorkX2, 8144);
  EXPECT_EQ(B.OpeningWidth, 888);
}

TEST_F(FittingFace, SlidingDoorTransomOnlyAtExactly2182) {
  for (const int16_t mm : {2181, 2182, 2183}) {
    ResetFace();
    DrawOpening(2, 2000, mm, 2200);
    EXPECT_EQ(Rows().size(), mm == 2182 ? 36u : 20u) << mm;
  }
  ResetFace();
  DrawOpening(2, 2000, 2182, 2200);
  const std::vector<Seg> rows = Rows();
  // The transom's leaf area T + 20 .. T + 200, the main one from T + 220.
  const int16_t T = B.OpeningTop;
  EXPECT_EQ(rows[4], (Seg{7256, int16_t(T + 20), 8144, int16_t(T + 20)}));
  EXPECT_EQ(rows[5], (Seg{8144, int16_t(T + 20), 8144, int16_t(T + 200)}));
  EXPECT_EQ(rows[20], (Seg{7256, int16_t(T + 220), 8144, int16_t(T + 220)}));
}

TEST_F(FittingFace, HalfWayPositionsRoundHalfToEven) {
  DrawSlidingPanels(B, 100, 201, 0, 1000, 101, 2);
  const std::vector<Seg> rows = Rows();
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[7], (Seg{150, 0, 150, 1000}));    // N(w / 2 + a)
  EXPECT_EQ(rows[8], (Seg{170, 20, 170, 965}));    // N(w / 2 + a + 20)
  EXPECT_EQ(rows[9], (Seg{150, 20, 150, 965}));    // N(w / 2 + a - 1)
}

TEST_F(FittingFace, FourLeavesUseTheSixteenBitProductBeforeTheDivision) {
  DrawSlidingPanels(B, 0, 1000, 0, 1000, 1000, 4);
  const std::vector<Seg> rows = Rows();
  ASSERT_EQ(rows.size(), 29u);
  EXPECT_EQ(rows[9], (Seg{770, 0, 770, 1000}));  // N(3w / 4 + a + 20)
  EXPECT_EQ(rows[14], (Seg{230, 0, 230, 1000}));  // N(w / 4 + a - 20)
  B.FaceSegmentCount = 1;
  // 3 × 11000 leaves 16 bits: the product overflows before anything is divided.
  EXPECT_THROW(DrawSlidingPanels(B, 0, 11000, 0, 1000, 11000, 4), platform::RuntimeError);
}

TEST_F(FittingFace, DoorTransomFrameFrom2181) {
  for (const int16_t mm : {2180, 2181}) {
    ResetFace();
    DrawOpening(4, 0, mm, 2300);
    const std::vector<Seg> rows = Rows();
    ASSERT_EQ(rows.size(), 8u) << mm;
    const int16_t T = B.OpeningTop, Bt = B.OpeningBottom;
    EXPECT_EQ(rows[5], (Seg{8144, int16_t(T + 20), 8144, int16_t(mm == 2181 ? T + 160 : Bt - 20)}))
        << mm;
  }
}

TEST_F(FittingFace, DoubleDoorRowsAndPanels) {
  DrawOpening(4, 20000, 1800, 2000);  // T 3175, B 4124: H 849
  const std::vector<Seg> rows = Rows();
  // Frame, two leaf frames, then 8 panels of height 86 in each of four columns.
  ASSERT_EQ(rows.size(), 12u + 4 * 8 * 4);
  EXPECT_EQ(rows[12].z1, 3225);
  EXPECT_EQ(rows[12 + 7 * 4 + 1].z2, 4053);  // the column's last panel ends 4053
  EXPECT_EQ(rows[12 + 1].z2 - rows[12 + 1].z1, 86);
}

TEST_F(FittingFace, DoubleDoorOfLittleHeightGetsTwoRows) {
  B.WorkX1 = 1000, B.WorkX2 = 2000, B.FrameTop = 0, B.FrameBottom = 340;  // free height 240
  FaceDoubleDoor(B);
  // (240 - 40) \ 2 = 100: two rows in each of the four columns.
  EXPECT_EQ(Rows().size(), 12u + 4 * 2 * 4);
  ResetFace();
  B.WorkX1 = 1000, B.WorkX2 = 2000, B.FrameTop = 0, B.FrameBottom = 130;  // p = -10 / 2, truncated: -5
  FaceDoubleDoor(B);
  EXPECT_GT(Rows().size(), 12u);  // the panels are drawn all the same
}

TEST_F(FittingFace, ShutterKeepsOneSlatBelowAShallowInnerFrame) {
  B.WorkX1 = 1000, B.WorkX2 = 2000, B.FrameTop = 0, B.FrameBottom = 90;  // inner height 50
  FaceShutter(B);
  const std::vector<Seg> rows = Rows();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[8], (Seg{1028, 80, 1972, 80}));
}

TEST_F(FittingFace, SingleSlidingDoorHandByFace) {
  const struct {
    int face;
    int16_t field6;
    bool right;
  } cases[] = {{1, 0, false}, {2, 0, false}, {3, 0, true},    {4, 0, true},     {1, 10000, true},
               {3, 10000, false}, {1, 20000, false}, {3, 20000, false}};
  for (const auto& c : cases) {
    ResetFace();
    B.FaceNo = static_cast<int16_t>(c.face);
    DrawOpening(5, c.field6, 1800, 2000);
    const std::vector<Seg> rows = Rows();
    ASSERT_EQ(rows.size(), 8u);
    // The opening 7228 .. 8172; its halves meet at 7700.
    EXPECT_EQ(rows[0].x1, c.right ? 7700 : 7228) << c.face << " " << c.field6;
    EXPECT_EQ(rows[0].x2, c.right ? 8172 : 7700) << c.face << " " << c.field6;
  }
}

TEST_F(FittingFace, GatesDropNarrowShortAndPatternFortyFour) {
  const struct {
    int x2;
    int16_t field6, heightMm;
  } cases[] = {{7229, 0, 1800},  // 29 tenths across the face
               {8200, 0, 56},    // 56 mm are 29.5 tenths: N gives 30, drawn ...
               {8200, 0, 55},    // ... 55 mm are 29
               {8200, 44, 1800},
               {8200, 2044, -1800},  // a registered shape too
               {8200, 0, 1800}};
  const size_t expected[] = {0, 8, 0, 0, 0, 8};
  for (size_t i = 0; i < std::size(cases); ++i) {
    ResetFace();
    B.ElementX2 = static_cast<int16_t>(cases[i].x2);
    DrawOpening(6, cases[i].field6, cases[i].heightMm, 2000);
    EXPECT_EQ(Rows().size(), expected[i]) << i;
  }
}

// The box room with a fixed window in its upper wall, picked and built as the user does it.
class BoxRoomWindow : public ralvik_test::BoxRoomTest {};

TEST_F(BoxRoomWindow, FaceOneShowsTheWindowFramesTheOthersStayAsTheyWere) {
  AddBoxRoom();
  ralvik_test::AddElement(P, 1, 6, 3000, 3000, 4000, 3000, 0, 1100, 2000);
  ShowPlanCanvas(P);
  ShowPalette(P, P.FormTenk());
  ui.Answer(platform::MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"),
            QStringLiteral("展開図新規作成"));
  ClickAt(3500, 4500);
  DevelopmentCommand(P);
  ASSERT_EQ(P.DrawingCode, 9);
  const std::vector<ralvik_test::Item> face1 = Items(1);
  EXPECT_EQ(face1.size(), 15u);
  std::vector<ralvik_test::Item> frames;
  for (const auto& it : face1)
    if (it[4] == 10) frames.push_back(it);
  ASSERT_EQ(frames.size(), 8u);
  int16_t outer[4] = {32767, 32767, -32768, -32768}, inner[4] = {32767, 32767, -32768, -32768};
  for (const auto& it : frames) {
    const bool isOuter = it[0] == 5128 || it[2] == 5128 || it[0] == 6072 || it[2] == 6072 ||
                         it[1] == 3175 || it[1] == 3755;
    int16_t* box = isOuter ? outer : inner;
    box[0] = std::min({box[0], it[0], it[2]});
    box[1] = std::min({box[1], it[1], it[3]});
    box[2] = std::max({box[2], it[0], it[2]});
    box[3] = std::max({box[3], it[1], it[3]});
  }
  EXPECT_EQ(std::vector<int16_t>(outer, outer + 4), (std::vector<int16_t>{5128, 3175, 6072, 3755}));
  EXPECT_EQ(std::vector<int16_t>(inner, inner + 4), (std::vector<int16_t>{5148, 3195, 6052, 3735}));
  for (int f = 2; f <= 4; ++f) EXPECT_EQ(Items(f), ralvik_test::BoxRoomFace(f)) << "face " << f;
}

}  // namespace
}  // namespace plan
