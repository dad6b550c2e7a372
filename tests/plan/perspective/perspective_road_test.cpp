// The road a user takes through the perspective editor, through the real forms and handlers:
// the sample project with a stored exterior picture, "外観パース作成" answered "いいえ", a line
// drawn, one deleted, a region cut out, the drawing moved, the pattern "タイル" placed, then
// "保存して作図終了" and "外観パース作成" again: the same picture comes back.
//
// With RALVIK_PERSPECTIVE_SHOTS set to a folder, the main window, the canvas and the palette
// are written there as PNG pictures.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include "plan/shell/mdi_h_form.h"
#include "tests/plan/perspective/perspective_fixture.h"
#include "platform/pixel_surface.h"

using namespace plan;
using persp_test::Row;
using platform::MsgResult;

namespace {

// A house seen from a corner: two walls, the roof and a door (tenths of a canvas unit).
const std::vector<Row> kHouse = {
    {1000, 3000, 1000, 5000, 1}, {1000, 3000, 3500, 3400, 1}, {1000, 5000, 3500, 5600, 1},
    {3500, 3400, 3500, 5600, 1}, {3500, 3400, 5500, 3000, 1}, {3500, 5600, 5500, 5100, 1},
    {5500, 3000, 5500, 5100, 1}, {800, 3050, 2200, 1800, 2}, {2200, 1800, 3500, 3450, 1},
    {2200, 1800, 4300, 1500, 1}, {4300, 1500, 5700, 3050, 1}, {1800, 4000, 1800, 5100, 1},
    {1800, 4000, 2400, 4100, 1}, {2400, 4100, 2400, 5250, 1},
};

class PerspectiveRoad : public persp_test::PerspectiveTest {
 protected:
  void SetUp() override {
    shell_test::ShellTest::SetUp();
    if (!ChooseSampleProject()) {
      GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
    }
    const QString library = QStringLiteral(RALVIK_BUILT_DATA) + "MUPRDAT.X";
    ASSERT_TRUE(QFile::copy(library, P.ProgramFolder + "MUPRDAT.X"));
    P.PitchIndex = persp_test::kFreePitch;
    StorePicture(kHouse, 4);
  }

  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_PERSPECTIVE_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/" + name;
    Canvas().Surface().Image().save(base + "_canvas.png");
    const QPixmap palette = Palette().grab();
    palette.scaled(palette.size() * 2).save(base + "_palette.png");
    M().grab().save(base + "_main.png");
  }

  void Open() {
    ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("外観パース作成"));
    M().Fmenu5_Click();
    ASSERT_EQ(P.DrawingMode, kModePerspectiveEdit);
  }
};

TEST_F(PerspectiveRoad, EditSaveAndReopen) {
  Open();
  EXPECT_EQ(Rows(), kHouse);
  EXPECT_FALSE(P.FormGnew.Loaded());
  const platform::PixelSurface& canvas = Canvas().Surface();
  EXPECT_NE(canvas.Point(100, 400), platform::vbWhite);  // the left wall

  // A line from right to left: the ground in front of the house.
  Click(650, 620);
  Click(50, 620);
  EXPECT_EQ(Rows().back(), (Row{500, 6200, 6500, 6200, 1}));
  // The door's right side deleted.
  Palette().Option1[1]->click();
  Click(240, 470);
  EXPECT_EQ(P.LineList(5, 14), 0);
  // A gap cut out of the house's right corner: the corner line is split in two.
  Palette().Option1[3]->click();
  Click(570, 350);
  Click(530, 420);
  EXPECT_EQ(Rows()[6], (Row{5500, 3000, 5500, 3500, 1}));
  EXPECT_EQ(Rows().back(), (Row{5500, 4200, 5500, 5100, 1}));
  // The drawing moved 10 units to the right and 5 down.
  Palette().Option1[5]->click();
  Click(0, 0);
  Click(10, 5);
  EXPECT_EQ(P.LineList(1, 1), 1100);
  EXPECT_EQ(P.LineList(2, 1), 3050);
  EXPECT_EQ(Rows().back(), (Row{5600, 4250, 5600, 5150, 1}));
  // The tiles on the ground.
  Palette().ShowPicker = [this] {
    Palette().Label1->setText(QStringLiteral("01タイル"));
    Palette().Option1[4]->setChecked(true);
  };
  Palette().Option1[4]->click();
  ASSERT_EQ(P.CurrentTool, kPerspPlacePattern);
  const int16_t before = P.LineCount;
  ui.Answer(MsgResult::Yes, QStringLiteral("表示した登録記号を入れますか？"),
            QStringLiteral("登録記号入力"));
  Click(600, 700);
  EXPECT_EQ(P.LineCount, before + 17);
  Canvas().Command3_Click();
  Shoot("edited");

  const std::vector<Row> edited = Rows();
  ui.Answer(MsgResult::Yes);
  M().Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);

  Open();
  // Deleted rows are not stored; the live rows come back in their places.
  std::vector<Row> live;
  for (const Row& r : edited)
    if (r[4] != 0) live.push_back(r);
  std::vector<Row> back;
  for (const Row& r : Rows())
    if (r[4] != 0) back.push_back(r);
  EXPECT_EQ(back, live);
  Shoot("reopened");
  P.QuitConfirmed = 1;
  ui.Answer(MsgResult::Yes);
  M().Fmenu13_Click();
}

}  // namespace
