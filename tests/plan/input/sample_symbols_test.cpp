// The plan symbols delivered with the program (data/library/plan_symbols.txt), each placed on
// the canvas as the user places it: every element they put down draws something, and every
// column draws a section, not a line (the placing stores no second column size).
//
// With RALVIK_INPUT_SHOTS set to a folder, each placed symbol is written there as a PNG.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>

#include "common/files/plan_tables.h"
#include "common/files/symbol_library_source.h"
#include "common/files/symbol_library_writer.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/element_drawers.h"
#include "plan/display/line_drawers.h"
#include "plan/input/draw_input_command.h"
#include "platform/pixel_surface.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::PlanInputTest;
using platform::MsgResult;

namespace {

class SampleSymbols : public PlanInputTest {
 protected:
  std::vector<common::PlanSymbolDefinition> Samples() {
    QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/data/library/plan_symbols.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<common::PlanSymbolDefinition> symbols;
    const QStringList problems = common::ParsePlanSymbolSource(
        QString::fromUtf8(f.readAll()), QStringLiteral("plan_symbols.txt"), symbols);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    return symbols;
  }

  // A picture of 4 pixels a unit from (80, 90) to (260, 330): the symbols are placed with
  // their lower left corner at (100, 300).
  platform::PixelSurface zoomed{720, 960};
  void SetUp() override {
    PlanInputTest::SetUp();
    zoomed.Scale(80, 90, 260, 330);
    zoomed.SetBackColor(platform::QBColor(15));
  }

  // The pixels element `row` paints on a cleared canvas.
  QRect Extent(int row) {
    platform::PixelSurface& s = zoomed;
    s.Cls();
    P.ClickStep = static_cast<int16_t>(row);
    DrawElement(P, s);
    const QImage& image = s.Image();
    const QRgb back = image.pixel(0, 0);
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != back) r = r.united(QRect(x, y, 1, 1));
    return r;
  }

  // The whole placed symbol, zoomed.
  void Shot(const common::PlanSymbolDefinition& sym) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    platform::PixelSurface& s = zoomed;
    s.Cls();
    for (int i = 1; i < P.PlanLineCount(1, 1); ++i) {
      P.ClickStep = static_cast<int16_t>(i);
      DrawPlanLine(P, s);
    }
    for (int i = 1; i <= Count(); ++i) {
      P.ClickStep = static_cast<int16_t>(i);
      DrawElement(P, s);
    }
    s.Image().save(QString::fromLocal8Bit(folder) + QStringLiteral("/symbol_%1.png").arg(sym.number));
    const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/symbols.png");
    // All of them on one sheet, at half size, five to a row.
    QImage sheet(5 * 360, 2 * 480, QImage::Format_RGB32);
    if (sym.number == 1) sheet.fill(Qt::gray);
    else sheet.load(path);
    QPainter painter(&sheet);
    const int k = sym.number - 1;
    painter.drawImage(QRect((k % 5) * 360 + 2, (k / 5) * 480 + 2, 356, 476), s.Image());
    painter.end();
    sheet.save(path);
  }
};

TEST_F(SampleSymbols, EveryPlacedSymbolDrawsItsElementsAndColumnsAsSections) {
  const auto samples = Samples();
  ASSERT_GE(samples.size(), 10u);
  common::WriteLibraryFile(P.ProgramFolder + common::kPlanSymbolLibraryFile,
                           common::PlanSymbolLibraryRecords(samples));
  P.ModuleMm = 1820;
  P.BuildingSettings(7) = 1;
  P.BuildingSettings(8) = 105;
  for (const auto& sym : samples) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(sym.number).arg(sym.name).toStdString());
    P.PlanElementCount(1, 1) = 1;
    P.PlanLineCount(1, 1) = 1;
    Palette().Label6->setText(QStringLiteral("%1%2").arg(sym.number, 2, 10, QChar('0')).arg(sym.name));
    Palette().Label7->setText(QStringLiteral("0"));
    Palette().Option1_Click(5);
    ui.Answer(MsgResult::Yes);
    Click(100, 300);
    // Everything but the frame goes in (plus the columns at the timber walls' ends).
    EXPECT_GE(Count() + P.PlanLineCount(1, 1) - 1, static_cast<int>(sym.entries.size()) - 1);
    for (int i = 1; i <= Count(); ++i) {
      const QRect r = Extent(i);
      const int16_t kind = static_cast<int16_t>(common::Mod(P.PlanElements(5, 1, i), 100));
      EXPECT_FALSE(r.isEmpty()) << "element " << i << " kind " << kind;
      if (IsOnePointKind(kind)) {
        // More than the one pixel a unit's line is wide, both ways.
        EXPECT_GE(r.width(), 8) << "element " << i << " kind " << kind;
        EXPECT_GE(r.height(), 8) << "element " << i << " kind " << kind;
      }
    }
    Shot(sym);
  }
}

}  // namespace
