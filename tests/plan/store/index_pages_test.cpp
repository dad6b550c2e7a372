// The project page of an index (counts, rows, the date's century, the drawing marks) and the
// freeing of one project's entry; neither ever makes an index that was not there.
#include "plan/store/index_pages.h"

#include "index_page_fixture.h"
#include "platform/file_faults.h"
#include "platform/runtime_error.h"

using namespace plan;
using namespace store_test;

namespace {

class IndexPagesTest : public StoreDialogTest {};

const QString kStar = QStringLiteral("★");

TEST_F(IndexPagesTest, SecondPageOfThirteenEntries) {
  std::vector<ProjectIndexEntry> entries;
  for (int k = 1; k <= 13; ++k) {
    // Free entries between used ones take no place in the list.
    if (k == 3 || k == 8) entries.push_back(FreeEntry());
    entries.push_back(Entry(QStringLiteral("P%1").arg(k).toUtf8().constData(), 2, 3, 1820,
                            "240315", {1, 2, 3}));
  }
  entries.back().ProjectName = common::ProjectIndexKey("LAST");
  WriteIndex(data, entries);
  FormFile& f = LoadFormFile();
  P.ClickY(2) = 12;
  P.Folders(1) = data;
  IndexPage(P);

  EXPECT_EQ(f.Label18->text(), "13");
  EXPECT_EQ(Row(f, 0), (QStringList{"13", "LAST  ", "2", "鉄骨", "1820mm", "2024/03/15", kStar,
                                    kStar, kStar, "", "", "", "", "", "", "", "", "", ""}));
  for (int r = 1; r < FormFile::kRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Row(f, r), QStringList(19, QString()));
  }
}

TEST_F(IndexPagesTest, RowCellsFromTheEntry) {
  struct Case {
    ProjectIndexEntry entry;
    QStringList row;  // name, floors, structure, module, date, 12 marks (column order)
  };
  const QString n;
  const Case cases[] = {
      // Floors above 5 show 0; structures outside 1-6 show the first one.
      {Entry("AB", 6, 0, 910, "010203", {}),
       {"AB    ", "0", "木造", "910mm", "2001/02/03", n, n, n, n, n, n, n, n, n, n, n, n, n}},
      {Entry("C1", 5, 7, 2010, "991231", {}),
       {"C1    ", "5", "木造", "2010mm", "1999/12/31", n, n, n, n, n, n, n, n, n, n, n, n, n}},
      // The century turns at 50.
      {Entry("D", 1, 2, 1820, "490101", {}),
       {"D     ", "1", "2×4", "1820mm", "2049/01/01", n, n, n, n, n, n, n, n, n, n, n, n, n}},
      {Entry("E", 3, 6, 1820, "500101", {}),
       {"E     ", "3", "組積", "1820mm", "1950/01/01", n, n, n, n, n, n, n, n, n, n, n, n, n}},
      // Marks: positions 4 to 9 in their columns, 20 the BM drawing, 10 and 11 the details;
      // any of 12-19 one mark in the last column; 21-23 nowhere.
      {Entry("F", 2, 4, 1820, "240101", {4, 9, 20, 10, 11}),
       {"F     ", "2", "ＲＣ", "1820mm", "2024/01/01", n, n, n, kStar, n, n, n, n, kStar, kStar,
        kStar, kStar, n}},
      {Entry("G", 2, 5, 1820, "240101", {13, 17, 21, 22, 23}),
       {"G     ", "2", "SRC", "1820mm", "2024/01/01", n, n, n, n, n, n, n, n, n, n, n, n, kStar}},
      {Entry("H", 2, 1, 1820, "240101", {5, 6, 7, 8, 19}),
       {"H     ", "2", "木造", "1820mm", "2024/01/01", n, n, n, n, kStar, kStar, kStar, kStar, n,
        n, n, n, kStar}},
  };
  std::vector<ProjectIndexEntry> entries;
  for (const Case& c : cases) entries.push_back(c.entry);
  WriteIndex(data, entries);
  FormFile& f = LoadFormFile();
  P.Folders(1) = data;
  P.ClickY(2) = 0;
  IndexPage(P);
  EXPECT_EQ(f.Label18->text(), QString::number(std::size(cases)));
  for (size_t r = 0; r < std::size(cases); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Row(f, static_cast<int>(r)), QStringList{QString::number(r + 1)} + cases[r].row);
  }
}

TEST_F(IndexPagesTest, NoIndexLeavesThePageAndCreatesNothing) {
  FormFile& f = LoadFormFile();  // DATA has no index: the page is the cleared one
  f.Label18->setText("7");
  f.Label2[0]->setText("KEEP");
  const QString missing = dir.path() + "/GONE/";
  const QString shortIndex = dir.path() + "/SHORT/";
  ASSERT_TRUE(QDir().mkpath(shortIndex));
  Touch(shortIndex + "MPLNDAT.IDX", QByteArray(100, '1'));
  for (const QString& folder : {data, missing, dir.path() + "/DATA", shortIndex}) {
    SCOPED_TRACE(folder.toStdString());
    P.Folders(1) = folder;
    IndexPage(P);
    EXPECT_EQ(f.Label18->text(), "7");
    EXPECT_EQ(f.Label2[0]->text(), "KEEP");
  }
  // The index without a whole record is gone, its bytes kept aside; nothing else was made.
  EXPECT_EQ(Listing(dir.path()), QStringList{"SHORT/MPLNDAT.IDX~damaged 100"});
}

// An index without a whole record goes only once its bytes are kept: where no copy can be made
// (a dangling link holds the copy's name) and the failure is answered "ignore", it stays.
TEST_F(IndexPagesTest, AShortIndexWhoseCopyCannotBeMadeStays) {
  const QString folder = dir.path() + "/SHORT/";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QByteArray bytes(100, '1');
  Touch(folder + "MPLNDAT.IDX", bytes);
  ASSERT_TRUE(QFile::link(dir.path() + "/nowhere/x", folder + "MPLNDAT.IDX~damaged"));
  std::vector<int32_t> reported;
  common::Guard g([&](int32_t n) {
    reported.push_back(n);
    return static_cast<int16_t>(common::kGoOnWithNext);
  });
  EXPECT_FALSE(common::HasProjectIndex(g, folder));
  EXPECT_EQ(reported.size(), 1u);
  QFile f(folder + "MPLNDAT.IDX");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(IndexPagesTest, ReleaseFreesTheFirstEntryOfTheName) {
  WriteIndex(data, {Entry("ABC"), Entry("AB", 3, 2, 910, "230101", {1, 2, 13}), Entry("X"),
                    Entry("AB", 1)});
  const std::vector<ProjectIndexEntry> before = ReadIndex(data);
  P.Folders(1) = data;
  P.ProjectName = "AB";
  IndexRelease(P);
  std::vector<ProjectIndexEntry> after = ReadIndex(data);
  ASSERT_EQ(after.size(), 6u);
  ProjectIndexEntry freed = after[1];
  EXPECT_EQ(freed.InUse, "0");
  EXPECT_EQ(freed.ProjectName, "      ");
  EXPECT_EQ(freed.FloorCount, 0);
  EXPECT_EQ(freed.StructureCode, 0);
  EXPECT_EQ(freed.ModuleMm, 0);
  EXPECT_EQ(freed.ScaleCode, 0);
  EXPECT_EQ(freed.RegisteredDate, "      ");
  EXPECT_EQ(freed.DrawingFlags, std::string(23, '0'));
  after[1] = before[1];
  EXPECT_EQ(after, before);  // every other entry as it was, the second AB too

  // A name without an entry changes nothing; a folder without an index gets none.
  const QStringList files = Listing(dir.path());
  P.ProjectName = "NONE";
  IndexRelease(P);
  P.Folders(1) = dir.path() + "/";
  IndexRelease(P);
  EXPECT_EQ(Listing(dir.path()), files);
}

// A release that cannot write its record: given up, the index is as it was and no copy of it
// stays; retried once the space is there, the entry is freed.
TEST_F(IndexPagesTest, ReleaseThatCannotWriteLeavesTheIndexAsItWas) {
  WriteIndex(data, {Entry("ABC"), Entry("AB")});
  const std::vector<ProjectIndexEntry> before = ReadIndex(data);
  const QStringList files = Listing(data);
  P.Folders(1) = data;
  P.ProjectName = "AB";
  for (platform::MsgResult answer : {platform::MsgResult::Cancel, platform::MsgResult::Retry}) {
    platform::FileFaults faults;
    faults.FailRecordWrite(1, platform::err::DiskFull);
    ui.Answer(answer, QStringLiteral("ディスクの空き容量が不足しています｡\r\n"));
    IndexRelease(P);
    EXPECT_EQ(Listing(data), files);
    if (answer == platform::MsgResult::Cancel) {
      EXPECT_EQ(ReadIndex(data), before);
    }
  }
  std::vector<ProjectIndexEntry> after = ReadIndex(data);
  EXPECT_EQ(after[1].InUse, "0");
  after[1] = before[1];
  EXPECT_EQ(after, before);
}

}  // namespace
