// Furniture added in the bird's-eye view is the plan's: once the view goes on to editing, the
// box is in the stored plan file (and nothing else of that file changed), the next bird's-eye
// and the interior perspective, which load the plan afresh, show it; an abandoned view keeps
// nothing.
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include "common/files/drawing_records.h"
#include "common/files/plan_file.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_sakuz.h"
#include "tests/plan/shell/shell_fixture.h"

using namespace plan;
using platform::MsgResult;

namespace {

class FurnitureKept : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseSavedHouse(authored_houses::kGableTwoFloors);
  }
  QByteArray PlanFile() {
    QFile f(common::PlanFilePath(P));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  FormTnew& Palette() { return P.FormTnew(); }
  void Click(float x, float y) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  void Option(int i) {
    if (Palette().Option1[size_t(i)]->isChecked()) Palette().Option1[i == 3 ? 1 : 3]->setChecked(true);
    Palette().Option1[size_t(i)]->setChecked(true);
  }
  // A box in the west room (0..192 x 0..288) from (60, 90) to (130, 130), 700 mm high.
  void AddBox() {
    Option(1);
    Palette().Text1->setText(QStringLiteral("700"));
    Palette().Text2->setText(QStringLiteral("0"));
    Click(130, 130);
    Click(60, 90);
  }
  using Line = std::array<int16_t, 8>;
  Line LineRow(int i) {
    Line l{};
    for (int f = 0; f < 8; ++f) l[size_t(f)] = P.PlanLines(f + 1, 1, i);
    return l;
  }
  // The box as stored: corners in order, kind 14, top 70 cm, bottom 0.
  const Line box{600, 900, 1300, 1300, 14, 70, 0, 0};

  // The interior perspective from the west room's south (96, 240) looking north: the model's
  // segment count; the view abandoned.
  int InteriorSegments() {
    M().Fmenu7_Click();
    EXPECT_EQ(P.DrawingMode, kModeInteriorPerspective);
    Option(0);
    Click(96, 240);
    Click(96, 48);
    const int segments = P.InteriorView.ViewSettings(1, 1) - 1;
    ui.Answer(MsgResult::Yes, QStringLiteral("新規作成を中止してよろしいですか？"));
    M().Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    return segments;
  }
};

TEST_F(FurnitureKept, TheBoxIsInThePlanFileAndInEveryLaterView) {
  const int interiorWithout = InteriorSegments();
  const QByteArray before = PlanFile();
  M().Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, kModeBirdsEye);
  const int lines = P.PlanLineCount(1, 1) - 1;
  const int pictureWithout = P.LineCount;
  AddBox();
  ASSERT_EQ(P.PlanLineCount(1, 1) - 1, lines + 1);
  EXPECT_EQ(LineRow(lines + 1), box);

  // 修正作業へ: the box goes into the plan file.
  ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"), QStringLiteral("鳥瞰図新規作成"));
  Palette().Command1_Click(1);
  ASSERT_EQ(P.DrawingMode, kModePerspectiveEdit);
  const QByteArray after = PlanFile();
  // Floor 1's line block ends in a record with a free slot (the house has no lines: the block is
  // one empty record): the box takes it, and not one other byte of the file changes (header,
  // elements, rooms and floor 2 as they were).
  ASSERT_TRUE(lines == 0 || lines % 14 != 0);
  platform::Record header{};
  std::copy_n(before.begin(), header.size(), header.begin());
  const int lastRecord = common::RecordInt(header, common::PlanBlockEndPosition(common::kLineBlock, 1));
  const qsizetype slot = (lastRecord - 1) * 256 + 2 * common::SlotPosition(common::kDrawingFileRecord, lines % 14 + 1, 1);
  ASSERT_EQ(after.size(), before.size());
  for (qsizetype b = 0; b < after.size(); ++b) {
    if (b >= slot && b < slot + 18) continue;
    ASSERT_EQ(after[b], before[b]) << "byte " << b;
  }
  for (int f = 0; f < 9; ++f) {
    const auto value = static_cast<int16_t>(uint8_t(after[slot + 2 * f]) | uint8_t(after[slot + 2 * f + 1]) << 8);
    EXPECT_EQ(value, f < 8 ? box[size_t(f)] : 0) << "field " << f + 1;
  }

  // The picture saved, and a new bird's-eye made: the plan loaded from the file holds the box,
  // and the picture has its twelve edges more (four on top, four below, four upright).
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  M().Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, kModeBirdsEye);
  ASSERT_EQ(P.PlanLineCount(1, 1) - 1, lines + 1);
  EXPECT_EQ(LineRow(lines + 1), box);
  EXPECT_EQ(P.LineCount, pictureWithout + 12);
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成を中止してよろしいですか？"));
  M().Fmenu13_Click();
  EXPECT_EQ(PlanFile(), after);

  // The interior, which loads the plan afresh, models the box: its twelve edges, all in view.
  EXPECT_EQ(InteriorSegments(), interiorWithout + 12);
}

TEST_F(FurnitureKept, AnAbandonedViewKeepsNothing) {
  const QByteArray before = PlanFile();
  M().Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, kModeBirdsEye);
  const int lines = P.PlanLineCount(1, 1) - 1;
  AddBox();
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成を中止してよろしいですか？"));
  M().Fmenu13_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(PlanFile(), before);
  M().Fmenu6_Click();
  ASSERT_EQ(P.DrawingMode, kModeBirdsEye);
  EXPECT_EQ(P.PlanLineCount(1, 1) - 1, lines);
  // Going on to editing with no furniture changed leaves the file untouched too.
  ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"));
  Palette().Command1_Click(1);
  ASSERT_EQ(P.DrawingMode, kModePerspectiveEdit);
  EXPECT_EQ(PlanFile(), before);
}

}  // namespace
