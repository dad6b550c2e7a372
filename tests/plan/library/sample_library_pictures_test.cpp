// The pickers over the sample libraries as the designer sees them: every preview box shows the
// clicked symbol (its yellow frame and its strokes), and the placed symbol stands on the plan.
// With RALVIK_INPUT_SHOTS set to a folder, the dialogs and the canvas are written there as PNG.
#include <QFile>
#include <QImage>
#include <QPixmap>

#include "common/files/symbol_library_source.h"
#include "plan/input/form_tategu.h"
#include "plan/rooms/form_kigo.h"
#include "plan/rooms/symbol_command.h"
#include "platform/picture_box.h"
#include "tests/plan/library/library_fixture.h"

using namespace plan;

namespace {

// Compiles the four sample library sources into the project's program folder before each test,
// then drives the real picker forms over them and counts pixels of known colours in their preview
// pictures. Each test sets the drawing mode before a picker loads, because the mode decides which
// library the form lists. Counts are checked against lower bounds, so the sample drawings may
// change in detail without breaking a test.
class SampleLibraryPictures : public library_test::LibraryTest {
 protected:
  // The base set-up must run first: it writes the desk and bed library, which the sample line
  // symbols then overwrite under the same file name.
  void SetUp() override {
    LibraryTest::SetUp();
    Compile("plan_symbols.txt", common::ParsePlanSymbolSource, common::PlanSymbolLibraryRecords,
            common::kPlanSymbolLibraryFile);
    Compile("line_symbols.txt", common::ParseLineSymbolSource, common::LineSymbolLibraryRecords,
            common::kLineSymbolLibraryFile);
    Compile("fittings.txt", common::ParseFittingSource, common::FittingShapeLibraryRecords,
            common::kFittingShapeLibraryFile);
    Compile("patterns.txt", common::ParsePatternSource, common::PatternLibraryRecords,
            common::kPatternSymbolLibraryFile);
  }
  // An ASSERT returns only from this function, so SetUp still goes on to the next library, but the
  // fatal failure keeps the test body from running.
  template <typename Def, typename Parse, typename Records>
  void CompileInto(const char* source, Parse parse, Records records, const QString& file,
                   std::vector<Def>& defs) {
    QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/data/library/") + source);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << source;
    ASSERT_TRUE(parse(QString::fromUtf8(f.readAll()), source, defs).isEmpty()) << source;
    common::WriteLibraryFile(Path(file), records(defs));
  }
  // Def is deduced from both function pointers, so a parser paired with another library's record
  // writer does not compile.
  template <typename Def>
  void Compile(const char* source,
               QStringList (*parse)(const QString&, const QString&, std::vector<Def>&),
               std::vector<platform::Record> (*records)(const std::vector<Def>&),
               const QString& file) {
    std::vector<Def> defs;
    CompileInto(source, parse, records, file, defs);
  }
  // Pixels of a colour in a picture.
  static int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    // The mask drops the alpha byte, so only red, green and blue are compared.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  }
  void Save(QWidget& w, const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    const QPixmap shot = w.grab();
    shot.scaled(shot.size() * 2).save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
  }
};

const QRgb kYellow = qRgb(255, 255, 0);

TEST_F(SampleLibraryPictures, TheBathInFourTurnsAndTheBedOnThePlan) {
  M().Fmenu21_Click();
  {
    // Button and picture indexes count quarter turns: 0 to 3 stand for 0, 90, 180 and 270 degrees.
    FormMuKi f(P);
    f.Form_Load();
    f.List1_Click(0);
    EXPECT_EQ(f.Text1->text().left(4), "01浴室");
    for (int b = 0; b < 4; ++b) {
      const QImage& image = f.Picture1[b]->Canvas().Image();
      EXPECT_GT(CountColour(image, kYellow), 100) << b;              // the frame
      EXPECT_GT(CountColour(image, qRgb(0, 0, 0)), 50) << b;         // walls and the tub
    }
    Save(f, "picker_bath");
  }
  M().Fmenu23_Click();
  FormKigo& k = P.FormKigo();
  // The handler has to be registered before Label3_Click, which opens the picker and runs it.
  ui.Modal<FormMuKi>([this](FormMuKi& f) {
    f.List1_Click(0);
    for (int b = 0; b < 4; ++b)
      EXPECT_GT(CountColour(f.Picture1[b]->Canvas().Image(), qRgb(7, 0, 0)), 50) << b;
    Save(f, "picker_bed");
    f.Command1_Click(2);
  });
  k.Label3_Click();
  ASSERT_EQ(P.CurrentTool, kPlaceLineSymbol);
  ui.Answer(platform::MsgResult::Yes);
  // Free pitch, set after the mode switch, lets the click land exactly at (300, 200).
  P.PitchIndex = 6;
  P.FormSakuz().Picture3_MouseMove(0, 0, 300, 200);
  P.FormSakuz().Picture3_MouseDown(1, 0, 300, 200);
  // The count is one past the last used row, so rows 1 to 4 give 5.
  EXPECT_EQ(P.PlanLineCount(1, 1), 5);  // four parts of the bed
  EXPECT_EQ(P.PlanLines(8, 1, 1), 1);
  Save(M(), "plan_bed_180");
}

TEST_F(SampleLibraryPictures, FittingAndPatternPreviews) {
  P.DrawingMode = kModeFittings;
  P.CurrentTool = kInteriorFitting;
  FormMuTa f(P);
  f.Form_Load();
  ASSERT_EQ(f.List1->count(), 80);
  f.List1_Click(0);
  const QImage& image = f.Picture1->Canvas().Image();
  // The outline, over the frame it follows.
  EXPECT_GT(CountColour(image, qRgb(0, 0, 0)), 200);
  Save(f, "picker_fitting");
  // The same form lists 60 patterns instead of 80 fittings once the mode changes, so a second one
  // is loaded after the switch.
  P.DrawingMode = kModeElevation;
  FormMuTa g(P);
  g.Form_Load();
  ASSERT_EQ(g.List1->count(), 60);
  g.List1_Click(0);
  EXPECT_GT(CountColour(g.Picture1->Canvas().Image(), qRgb(0, 0, 0)), 20);
  Save(g, "picker_pattern");
}

}  // namespace
