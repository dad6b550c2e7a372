// The view menu's underlay and column marks on the real structural canvas, over the sample
// project's first floor as the loader leaves it.

#include <QDir>
#include <QFile>
#include <QImage>

#include "common/files/plan_file.h"
#include "frame_fixture.h"
#include "platform/pixel_surface.h"
#include "platform/runtime_error.h"

namespace {

class PlanUnderlayWindow : public frame_test::FrameTest {
 protected:
  // Opens the foundation plan of SAMPLE and fills the plan tables from its plan file, as the
  // loader does; false when the built sample is missing.
  bool OpenSampleFoundationPlan() {
    const QString data = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(data + "SAMPLE.M1")) return false;
    world.TakeProject(QStringLiteral("SAMPLE"));
    main.Fmenu3_Click();
    P.Folders(1) = data;
    common::Guard g = P.MakeGuard();
    EXPECT_TRUE(g.run([&] { common::ReadPlanFile(P, g); }));
    return true;
  }
  // Pixels of the canvas in the colour.
  int Count(int32_t colour) const {
    const QImage& image = P.ForkSakuz().Surface().Image();
    const QRgb want = platform::ColorToPixel(colour);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) n += row[x] == want;
    }
    return n;
  }
  // With RALVIK_FRAME_SHOTS set to a folder, the canvas and the main window as PNG pictures.
  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_FRAME_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/" + name;
    const QImage& canvas = P.ForkSakuz().Surface().Image();
    canvas.save(base + "_canvas.png");
    // The drawn plan enlarged: the box round every black pixel.
    QRect drawn;
    const QRgb black = platform::ColorToPixel(platform::QBColor(0));
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x)
        if (canvas.pixel(x, y) == black) drawn |= QRect(x, y, 1, 1);
    canvas.copy(drawn.adjusted(-10, -10, 10, 10)).scaled(drawn.size() * 3).save(base + "_detail.png");
    main.grab().save(base + "_window.png");
  }
};

TEST_F(PlanUnderlayWindow, SampleFloorInBlackAndGreyWithYellowColumns) {
  if (!OpenSampleFoundationPlan()) GTEST_SKIP() << "the sample project is not built";
  ASSERT_GT(P.PlanElementCount(1, 1), 1);
  const int blackBefore = Count(platform::QBColor(0));
  main.Vmenu1_Click();  // "平面図表示"
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_GT(Count(platform::QBColor(0)), blackBefore + 1000);
  const int yellowBefore = Count(platform::QBColor(6));
  Shoot(QStringLiteral("underlay"));
  main.Vmenu3_Click();  // "　柱　表　示"
  const int yellow = Count(platform::QBColor(6));
  EXPECT_GT(yellow, yellowBefore);
  // A second run draws the same squares over themselves.
  main.Vmenu3_Click();
  EXPECT_EQ(Count(platform::QBColor(6)), yellow);
  Shoot(QStringLiteral("columns"));
}

// An item that cannot be drawn (a section column far beyond the 16-bit canvas on a 1 mm
// module) stops the drawing with its error; the floor raised for the roof-framing plan's
// question comes back and ClickStep is the click count 0 again.
TEST_F(PlanUnderlayWindow, FailedDrawingKeepsFloorAndClickStep) {
  world.TakeProject();
  main.Fmenu6_Click();
  P.BuildingSettings(9) = 2;
  P.ModuleMm = 1;
  const int16_t fields[] = {1000, 2000, 0, 0, 12, 30000, 30000};
  for (int k = 0; k < 7; ++k) P.PlanElements(k + 1, 2, 1) = fields[k];
  P.PlanElementCount(1, 2) = 2;
  ui.Answer(platform::MsgResult::Yes, QStringLiteral("上階の平面図を表示しますか？"),
            QStringLiteral("平面表示確認"));
  try {
    main.Vmenu1_Click();
    ADD_FAILURE() << "the drawing did not fail";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, 6);
  }
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.ClickStep, 0);
}

}  // namespace
