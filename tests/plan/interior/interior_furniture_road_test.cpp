// Furnishing the sample's living room from the interior perspective as the user does it: the
// menu, a box by two clicks, the bed from the picker at 90 degrees by one click, a viewpoint
// onto them, hidden lines, the picture to the editor, saved and opened again; then the
// Japanese room's battens from a viewpoint inside it.
//
// With RALVIK_INTERIOR_SHOTS set to a folder the canvases are written there as PNG pictures.
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_view_work.h"
#include "plan/library/form_mu_ki.h"
#include "plan/perspective/form_tnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "platform/pixel_surface.h"
#include "tests/plan/shell/shell_fixture.h"

using namespace plan;
using platform::MsgResult;

namespace {

class InteriorFurnitureRoad : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    if (!ChooseSampleProject() || !QFile::exists(built + common::kLineSymbolLibraryFile)) {
      GTEST_SKIP() << "the sample project and libraries are built by ralvik_sample_data and "
                      "ralvik_library_data";
    }
    // The fitting library came with the sample.
    ASSERT_TRUE(QFile::copy(built + common::kLineSymbolLibraryFile,
                            P.ProgramFolder + common::kLineSymbolLibraryFile));
  }
  FormTnew& T() { return P.FormTnew(); }
  void Click(float x, float y) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  // The viewpoint tool from the palette, eye and direction clicked on the plan; the model's
  // segment and face counts.
  std::pair<int, int> LookFrom(float x1, float y1, float x2, float y2) {
    T().Option1[3]->setChecked(true);
    T().Option1[0]->setChecked(true);
    Click(x1, y1);
    Click(x2, y2);
    EXPECT_EQ(P.CanvasIsPlan, 0);
    return {P.InteriorView.ViewSettings(1, 1) - 1, P.InteriorView.ViewSettings(1, 2) - 1};
  }
  void Shoot(const QString& name, platform::PixelSurface& s) {
    const QByteArray folder = qgetenv("RALVIK_INTERIOR_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    s.Image().save(QString::fromLocal8Bit(folder) + "/furnish_" + name + ".png");
  }
};

// The points below are the house's own, moved by its north-west corner's (32, 39) canvas units:
// the living room is (32, 39)-(224, 231).
TEST_F(InteriorFurnitureRoad, BoxAndBedInTheLivingRoomSavedAndReopened) {
  M().Fmenu7_Click();
  ASSERT_EQ(P.DrawingMode, kModeInteriorPerspective);
  P.PitchIndex = 6;  // free: a click lands where it is made
  const auto [bareSegments, bareFaces] = LookFrom(128, 219, 128, 59);
  EXPECT_GT(bareSegments, 0);

  // A box 700 / 0 mm: (42, 59)-(82, 99) on the plan, (10, 20)-(50, 60) of the house.
  T().Option1[1]->setChecked(true);
  T().Text1->setText(QStringLiteral("700"));
  T().Text2->setText(QStringLiteral("0"));
  const int first = P.PlanLineCount(1, 1);
  Click(82, 99);
  Click(42, 59);
  ASSERT_EQ(P.PlanLineCount(1, 1), first + 1);
  EXPECT_EQ(P.PlanLines(1, 1, first), 420);
  EXPECT_EQ(P.PlanLines(4, 1, first), 990);
  EXPECT_EQ(P.PlanLines(6, 1, first), 70);

  // The bed at 90 degrees: the cursor holds its corner of largest x and y.
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    f.List1_Click(0);
    f.Command1_Click(1);
  });
  T().Label3_Click();
  ASSERT_EQ(P.CurrentTool, interior::kPlaceFurniture);
  ASSERT_EQ(T().Label3->text().left(2), QStringLiteral("01"));
  ui.Answer(MsgResult::Yes, QStringLiteral("選んだ記号を入れますか？"));
  Click(212, 119);
  // Four parts: three boxes and the cover's line; the bed's number on the first.
  ASSERT_EQ(P.PlanLineCount(1, 1), first + 5);
  EXPECT_EQ(P.PlanLines(8, 1, first + 1), 1);
  for (int i = first + 1; i <= first + 4; ++i) {
    // The frame's extents are whole canvas units: the bed may reach 4 past the cursor.
    EXPECT_LE(P.PlanLines(3, 1, i), 2124) << i;
    EXPECT_LE(P.PlanLines(4, 1, i), 1190) << i;
  }
  Shoot("plan", P.FormSakuz().Surface());

  // The same viewpoint: the box and the bed's three boxes bring 5 faces each.
  const auto [segments, faces] = LookFrom(128, 219, 128, 59);
  EXPECT_EQ(faces - bareFaces, 20);
  EXPECT_GT(segments - bareSegments, 40);
  Shoot("wire", P.FormPSZ().Surface());
  T().Command1_Click(0);
  Shoot("hidden", P.FormPSZ().Surface());

  // To the editor, saved as the interior perspective, and opened again.
  T().Command1_Click(1);
  ASSERT_EQ(P.DrawingMode, kModePerspectiveEdit);
  const int rows = P.LineCount;
  EXPECT_GT(rows, 20);
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  ASSERT_TRUE(QFile::exists(P.Folders(1) + "SAMPLE.M7"));
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  M().Fmenu7_Click();
  ASSERT_EQ(P.DrawingMode, kModePerspectiveEdit);
  EXPECT_EQ(P.LineCount, rows);
  EXPECT_EQ(ui.unexpected(), QStringList());
}

TEST_F(InteriorFurnitureRoad, TheJapaneseRoomsBattensFromInside) {
  M().Fmenu7_Click();
  ASSERT_EQ(P.DrawingMode, kModeInteriorPerspective);
  P.PitchIndex = 6;
  // Inside the Japanese room (192, 0)-(384, 144) of the house, (224, 39)-(416, 183) on the plan
  // (the house's north-west corner at (32, 39)), looking east.
  P.InteriorView.Build().RecordOffered = true;
  LookFrom(252, 111, 402, 111);
  const interior::ModelWork& b = P.InteriorView.Build();
  // The room is wider than deep: battens along x at the ceiling, spaced across its depth.
  int battens = 0;
  for (const interior::OfferedSegment& s : b.Offered)
    battens += s.z1 == b.CeilingZ && s.z2 == b.CeilingZ && s.y1 == s.y2 && s.y1 > 390 &&
               s.y1 < 1830 && s.x1 == 2240 && s.x2 == 4160;
  // 1920 wide, 1440 deep: n = round(1444 / 240) = 6, five pairs (besides the walls' own
  // ceiling lines at y 390 and 1830).
  EXPECT_EQ(battens, 10);
  T().Command1_Click(0);
  Shoot("battens", P.FormPSZ().Surface());
  P.InteriorView.Build().RecordOffered = false;
  EXPECT_EQ(ui.unexpected(), QStringList());
}

}  // namespace
