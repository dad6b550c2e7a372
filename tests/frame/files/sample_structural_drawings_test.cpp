// The sample project's foundation and sill plans as the build writes them: RalvikFrame's
// first start opens them as stored drawings.
#include "structural_files_fixture.h"

namespace frame_files_test {
namespace {

using platform::MsgResult;

class SampleStructuralDrawings : public StructuralFilesTest {
 protected:
  bool ChooseSample() {
    const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(sample + "SAMPLE.K1")) return false;
    QFile::remove(IndexPath());
    for (const char* name : {"SAMPLE.M1", "SAMPLE.K1", "SAMPLE.K2", "MPLNDAT.IDX"}) {
      EXPECT_TRUE(QFile::copy(sample + name, P.Folders(1) + name)) << name;
      QFile(P.Folders(1) + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.ProjectName = QStringLiteral("SAMPLE");
    return true;
  }
};

TEST_F(SampleStructuralDrawings, FoundationAndSillPlansAreStoredAndFlagged) {
  if (!ChooseSample()) GTEST_SKIP() << "the sample project was not built";
  common::Guard g([](int32_t) { return int16_t{0}; });
  const auto index = common::ReadProjectIndex(g, P.Folders(1));
  const int entry = common::FindProjectEntry(index, P.ProjectName);
  ASSERT_GE(entry, 0);
  // Plan, roof plan, elevation, development, detailed plan; foundation, sill, column and
  // roof-framing plans, the electrical and plumbing plans.
  EXPECT_EQ(index[static_cast<size_t>(entry)].DrawingFlags, "11110000010111111000000");

  // 9 wall footings (two of them continuing one another, merged by the save), 2 isolated
  // footings, 15 post stones.
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("基礎図作成"));
  P.DrawingCode = 2;
  ASSERT_TRUE(frame::LoadStructuralDrawing(P));
  EXPECT_EQ(P.DrawingCode, 2);
  EXPECT_EQ(P.FoundationCount, 26.0f);
  EXPECT_EQ(P.BuildingSettings(9), 3);  // RalvikPlan stores at least three floors
  EXPECT_EQ(P.ModuleMm, 1820);
  // Under the first wall, 0-384 units along y = 0 from the house's north-west corner, which
  // stands at (32, 39): x 32 to 416.
  EXPECT_EQ(P.FoundationElements(1, 1), 320);
  EXPECT_EQ(P.FoundationElements(2, 1), 390);
  EXPECT_EQ(P.FoundationElements(3, 1), 4160);
  EXPECT_EQ(P.FoundationElements(5, 1), 1);
  EXPECT_EQ(P.FoundationElements(5, 10), 3);
  EXPECT_EQ(P.FoundationElements(5, 12), 4);

  // 9 sills (two continuing one another, merged by the save), 5 sleepers, 11 joists, then the
  // 6 pieces the division into stock lengths appended; the foundation underneath.
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("土台伏図作成"));
  P.DrawingCode = 3;
  ASSERT_TRUE(frame::LoadStructuralDrawing(P));
  EXPECT_EQ(P.SillCount, 31);
  EXPECT_EQ(P.SillElements(5, 9), 2);
  EXPECT_EQ(P.SillElements(5, 24), 4);
  EXPECT_EQ(P.SillElements(5, 25), 1);
  // The wall along y = 0 (7.28 m): a last piece with a joint at its start, the first piece.
  EXPECT_EQ(P.SillElements(6, 1) / 100 % 10, 1);
  EXPECT_EQ(P.SillElements(6, 25), 10011);
  EXPECT_EQ(P.FoundationCount, 26.0f);
}

}  // namespace
}  // namespace frame_files_test

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "frame/files/fork_file.h"

namespace frame_files_test {
namespace {

// The project dialog on the sample's folder: SAMPLE with its marks; taking it sets the module.
// With RALVIK_FRAME_SHOTS set to a folder, the dialog is written there as a PNG picture.
TEST_F(SampleStructuralDrawings, TheProjectDialogShowsTheSample) {
  if (!ChooseSample()) GTEST_SKIP() << "the sample project was not built";
  frame::ForkFile f(P);
  f.Form_Load();
  EXPECT_EQ(f.Label18->text(), "1");
  EXPECT_EQ(f.Label2[0]->text(), "SAMPLE");
  EXPECT_EQ(f.Label7[0]->text(), "★");   // 平面図
  EXPECT_EQ(f.Label8[0]->text(), "★");   // 屋根伏
  EXPECT_EQ(f.Label9[0]->text(), "★");   // 基礎図
  EXPECT_EQ(f.Label10[0]->text(), "★");  // 土台伏
  EXPECT_EQ(f.Label16[0]->text(), "★");  // elevations and development views
  // The module whole, its first digit a pixel clear of the cell's border.
  const QLabel* module = f.Label5[0];
  EXPECT_EQ(module->text(), "1820mm");
  EXPECT_LE(QFontMetrics(module->font()).horizontalAdvance(QStringLiteral("2010mm")) + 2,
            module->contentsRect().width());
  const QByteArray shots = qgetenv("RALVIK_FRAME_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(shots));
    f.grab().save(QString::fromLocal8Bit(shots) + "/fork_file.png");
  }
  P.ProjectName.clear();
  f.Command1_Click();
  EXPECT_EQ(P.ProjectName, "SAMPLE");
  EXPECT_EQ(P.ModuleMm, 1820);
}

}  // namespace
}  // namespace frame_files_test
