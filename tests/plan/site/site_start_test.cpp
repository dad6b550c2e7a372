// The site plan's start: the stored site plan read over the site tables, the area shown, the
// site drawn; a start that cannot read its file ends the site plan.
#include <QDir>
#include <QImage>
#include <functional>

#include "common/files/damaged_files.h"
#include "plan/site/site_command.h"
#include "tests/plan/site/site_fixture.h"

namespace site_test {
namespace {

using platform::MsgResult;

int PixelsOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBrown = 0xFF808000;  // standard colour 6

TEST_F(SiteTest, NoStoredSiteIsAnEmptySiteAndStaysWithoutAFile) {
  OpenSite();
  EXPECT_FALSE(QFile::exists(SitePath()));
  EXPECT_EQ(AreaShown(), "0.00");
  EXPECT_EQ(S().BoundaryVertexCount(), 0);
  EXPECT_EQ(S().BoundaryClosed(), 0);
  EXPECT_EQ(S().VertexPickTolerance(), 40);
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
  // Only the grid: nothing black, nothing brown.
  const QImage& canvas = P.FormSakuz().Surface().Image();
  EXPECT_EQ(PixelsOf(canvas, kBlack), 0);
  EXPECT_EQ(PixelsOf(canvas, kBrown), 0);
}

// A site plan of one record, cut inside a record, or with a row of a kind the site plan never
// writes, is told and kept aside; "新規作成しますか？" then gives a new site (Yes) or ends the
// mode, nothing written.
TEST_F(SiteTest, ADamagedFileIsToldKeptAndAskedAbout) {
  QByteArray foreign(3 * 256, '\0');
  foreign[256 + 8] = 9;  // row 1 of kind 9
  // Cut short inside its fourth record: the rows read are all sides, the cut is all it shows.
  QByteArray cut(3 * 256 + 100, '\0');
  cut[256 + 8] = 1;
  for (const QByteArray& bytes : {QByteArray(256, '\0'), foreign, cut}) {
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      SCOPED_TRACE(std::to_string(bytes.size()) + (answer == MsgResult::Yes ? " yes" : " no"));
      QFile::remove(SitePath() + "~damaged");
      QFile f(SitePath());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(bytes);
      f.close();
      ui.Answer(MsgResult::OK);  // the damaged-file box
      ui.Answer(answer);         // 新規作成しますか？
      P.DamagedFiles.told.clear();
      P.PitchIndex = 6;
      M().Fmenu8_Click();
      EXPECT_EQ(FileBytes(SitePath()), bytes);
      EXPECT_EQ(FileBytes(SitePath() + "~damaged"), bytes);
      if (answer == MsgResult::No) {
        EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
        continue;
      }
      ASSERT_EQ(P.DrawingMode, plan::kModeSitePlan);
      EXPECT_EQ(S().BoundaryVertexCount(), 0);
      EXPECT_EQ(AreaShown(), "0.00");
      ui.Answer(MsgResult::Yes);  // 作図内容を保存せず終了してよろしいですか？
      M().Fmenu13_Click();
    }
  }
}

// A site plan holding more rows of a kind than the site tables take (the site plan never writes
// such a file) is damaged: told, kept aside and asked about, never opened with rows left out;
// "いいえ" keeps the file as it was. Up to the tables' capacity every row is taken.
TEST_F(SiteTest, RowsBeyondTheTablesAreADamagedFile) {
  const std::vector<Row> square = {{0, 0, 4800, 0, 1}, {4800, 0, 4800, 4800, 1}, {4800, 4800, 0, 4800, 1}, {0, 4800, 0, 0, 1}};
  auto with = [&square](int n, Row row, bool sides = false) {
    std::vector<Row> rows = sides ? std::vector<Row>{} : square;
    for (int i = 0; i < n; ++i) {
      if (sides) row = {static_cast<int16_t>(10 * i), static_cast<int16_t>(i % 2 * 10), 0, 0, 1};
      rows.push_back(row);
    }
    return rows;
  };
  const Row mark{100, 900, 100, 500, 2}, length{3, 500, 0, 0, 3}, division{1, 3, 6, 0, 4}, building{10, 10, 90, 90, 5};
  const struct {
    const char* what;
    std::vector<Row> rows;
    bool damaged;
    std::function<int(plan::SiteTables&)> count;
    int stored;
  } cases[] = {
      {"10 marks", with(10, mark), false, [](plan::SiteTables& T) { return int{T.OrientationMarkCount()}; }, 10},
      {"11 marks", with(11, mark), true, {}, 0},
      {"99 sides", with(99, {}, true), false, [](plan::SiteTables& T) { return int{T.BoundaryVertexCount()}; }, 99},
      {"100 sides", with(100, {}, true), true, {}, 0},
      {"100 lengths", with(100, length), false, [](plan::SiteTables& T) { return int{T.SideLengthRowsRead()}; }, 100},
      {"101 lengths", with(101, length), true, {}, 0},
      {"100 division lines", with(100, division), false, [](plan::SiteTables& T) { return int{T.DivisionLineCount()}; }, 100},
      {"101 division lines", with(101, division), true, {}, 0},
      {"1100 building rows", with(1100, building), false, [](plan::SiteTables& T) { return int{T.BuildingItemCount()}; }, 1100},
      {"1101 building rows", with(1101, building), true, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreSiteBytes(c.rows);
    const QByteArray bytes = FileBytes(SitePath());
    QFile::remove(SitePath() + "~damaged");
    P.DamagedFiles.told.clear();
    P.PitchIndex = 6;
    const size_t boxes = ui.boxes().size();
    if (c.damaged) {
      ui.Answer(MsgResult::OK, common::DamagedFileMessage(SitePath(), SitePath() + "~damaged"));
      ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("敷地図作成"));
    }
    M().Fmenu8_Click();
    ui.ExpectScriptUsedUp();
    EXPECT_EQ(FileBytes(SitePath()), bytes);
    if (c.damaged) {
      EXPECT_EQ(FileBytes(SitePath() + "~damaged"), bytes);
      EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
      if (P.DrawingMode != plan::kModeIdle) {  // the next case starts from idle all the same
        ui.Answer(MsgResult::Yes);
        M().Fmenu13_Click();
        ui.TakePending();
      }
      continue;
    }
    EXPECT_EQ(ui.boxes().size(), boxes);
    ASSERT_EQ(P.DrawingMode, plan::kModeSitePlan);
    EXPECT_EQ(c.count(S()), c.stored);
    EXPECT_FALSE(QFile::exists(SitePath() + "~damaged"));
    ui.Answer(MsgResult::Yes);  // 作図内容を保存せず終了してよろしいですか？
    M().Fmenu13_Click();
  }
}

TEST_F(SiteTest, TwoVertexRowsGiveTheEmptySiteButKeepMarksAndBuilding) {
  StoreSite({{100, 100, 900, 100, 1},
             {900, 100, 100, 100, 1},
             {2000, 3000, 2000, 2000, 2},
             {5, 0, 0, 0, 3},
             {1, 2, 3, 0, 4},
             {3000, 3000, 4000, 3000, 5}},
            {0, 0, 0, 0, 12, 50});
  OpenSite();
  EXPECT_EQ(S().BoundaryVertexCount(), 0);
  EXPECT_EQ(S().BoundaryClosed(), 0);
  EXPECT_EQ(S().SiteShapeFixed(), 0);
  EXPECT_EQ(S().DivisionLineCount(), 0);
  EXPECT_EQ(S().SiteLengths(1, 1), 0.0f);
  EXPECT_EQ(S().OrientationMarkCount(), 1);
  EXPECT_EQ(S().BuildingItemCount(), 1);
  EXPECT_EQ(AreaShown(), "12.50");  // the header's area all the same
  const QImage& canvas = P.FormSakuz().Surface().Image();
  EXPECT_GT(PixelsOf(canvas, kBlack), 20);  // the mark
  EXPECT_GT(PixelsOf(canvas, kBrown), 20);  // the building's line
}

TEST_F(SiteTest, StoredSiteIsReadOverTheTables) {
  StoreSite({{0, 0, 4800, 0, 1},
             {4800, 0, 4800, 4800, 1},
             {4800, 4800, 0, 4800, 1},
             {0, 4800, 0, 0, 1},
             {1001, 2000, 1001, 1100, 2},  // tail, head: centre rounded half to even
             {35, 0, 0, 0, 3},
             {9, 100, 0, 0, 3},
             {9, 100, 0, 0, 3},
             {9, 100, 0, 0, 3},
             {1, 4, 12, 0, 4},  // neighbours (across the closing side)
             {2, 2, 12, 0, 4},  // itself
             {0, 3, 12, 0, 4},  // no end
             {1, 3, 12, 870, 4},
             {2, 3, 1, 0, 4},  // neighbours
             {100, 200, 300, 400, 5},
             {500, 600, 79, 0, 6},
             {1, 2, 3, 4, 7}},
            {0, 0, 0, 0, 99, 0, 150, 50, 7, 45, 68});
  OpenSite();
  EXPECT_EQ(S().BoundaryVertexCount(), 4);
  EXPECT_EQ(S().BoundaryClosed(), 1);
  EXPECT_EQ(S().SiteShapeFixed(), 1);
  EXPECT_EQ(Vertices(true), (std::vector<std::pair<int, int>>{
                                {0, 0}, {4800, 0}, {4800, 4800}, {0, 4800}, {0, 0}}));
  EXPECT_EQ(S().OrientationMarkCount(), 1);
  EXPECT_EQ(S().OrientationMarks(1, 1), 1001);  // (1001 + 1001) / 2
  EXPECT_EQ(S().OrientationMarks(2, 1), 1550);
  EXPECT_EQ(S().OrientationMarks(3, 1), 1100);  // head y
  EXPECT_EQ(S().OrientationMarks(4, 1), 1001);  // head x
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 1), static_cast<float>(35000 / 1820.0 * 960));
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 2), static_cast<float>(9100 / 1820.0 * 960));
  ASSERT_EQ(S().DivisionLineCount(), 1);
  EXPECT_EQ(S().DivisionLines(1, 1), 1);
  EXPECT_EQ(S().DivisionLines(2, 1), 3);
  EXPECT_FLOAT_EQ(S().SiteLengths(2, 1), static_cast<float>(12870 / 1820.0 * 960));
  ASSERT_EQ(S().BuildingItemCount(), 3);
  EXPECT_EQ(S().BuildingItems(5, 1), 1);
  EXPECT_EQ(S().BuildingItems(5, 2), 2);
  EXPECT_EQ(S().BuildingItems(3, 2), 79);
  EXPECT_EQ(S().BuildingItems(5, 3), 3);
  EXPECT_FLOAT_EQ(S().SiteFigures(1), 150.5f);
  EXPECT_FLOAT_EQ(S().SiteFigures(2), 99.0f);
  EXPECT_FLOAT_EQ(S().SiteFigures(4), 45.68f);
  EXPECT_FLOAT_EQ(S().SiteFigures(5), 7.0f);
  EXPECT_EQ(AreaShown(), "150.50");  // the given area before the computed one
}

TEST_F(SiteTest, AreaLabelCutsToHundredths) {
  OpenSite();
  const std::pair<float, const char*> cases[] = {
      {123.456f, "123.45"}, {150.5f, "150.50"}, {82.81f, "82.81"}, {0.0f, "0.00"}, {0.999f, "0.99"}};
  for (const auto& [area, shown] : cases) {
    S().SiteFigures(3) = area;
    plan::ShowSiteArea(P);
    EXPECT_EQ(AreaShown(), shown) << area;
  }
}

TEST_F(SiteTest, AnEmptyRowEndsTheDistribution) {
  // Slot 3 is empty; the rows after it are not taken.
  StoreSiteBytes({{0, 0, 4800, 0, 1}, {4800, 0, 0, 4800, 1}, {0, 0, 0, 0, 0}, {0, 4800, 0, 0, 1}});
  OpenSite();
  EXPECT_EQ(S().BoundaryVertexCount(), 0);  // two vertices before the gap: the empty site
}

TEST_F(SiteTest, AReadFaultEndsTheSitePlan) {
  // A folder where the file should be cannot be read as one: error 75, answered OK.
  ASSERT_TRUE(QDir().mkpath(SitePath()));
  ui.Answer(MsgResult::OK);
  M().Fmenu8_Click();
  EXPECT_EQ(P.DrawingMode, plan::kModeIdle);
  EXPECT_FALSE(P.FormSikic.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_TRUE(QFileInfo(SitePath()).isDir());
  EXPECT_TRUE(M().Fmenu8->isEnabled());
}

}  // namespace
}  // namespace site_test
