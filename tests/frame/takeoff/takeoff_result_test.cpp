// The result file made from the work file, its safe replacement, and the reader of the lines.
#include <gtest/gtest.h>

#include <QFile>

#include "common/files/damaged_files.h"
#include "frame/takeoff/takeoff_files.h"
#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

using platform::MsgResult;
using takeoff_test::Sj;

// Sets up a work file by hand and turns it into the result without running any take-off stage, so
// sorting, replacing and reading are tested on exact bytes.
class TakeoffResult : public takeoff_test::TakeoffTest {
 protected:
  void Work(const std::string& bytes) { ralvik_test::WriteWholeFile(frame::TakeoffWorkPath(P), bytes); }
  // True when the result was written, at once or after a retry; false when the user cancelled the
  // error box. An expected failure therefore needs its answer queued before the call.
  bool Write() {
    common::Guard g = P.MakeGuard();
    return g.run([&] { frame::WriteTakeoffResult(P, g); });
  }
  bool CopyLeft() const {
    return !QDir(data.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty();
  }
};

TEST_F(TakeoffResult, LinesGoInCategoryOrderKeepingTheirOrderWithinOne) {
  // Five lines go in and four come out: the line of category 12 is left out of the result. The two
  // lines of category 7 stay in the order written, 土台 before 大引.
  Work(Sj("7,\"土台\",\"\",\"\",1,\"本\"\r\n6,\"布基礎\",\"\",\"\",42.5,\"ｍ\"\r\n"
          "0,\"残土処理\",\"\",\"\",.5,\"㎡\"\r\n12,\"外\",\"\",\"\",1,\"本\"\r\n"
          "7,\"大引\",\"\",\"\",2,\"本\"\r\n"));
  ASSERT_TRUE(Write());
  EXPECT_EQ(Bytes(frame::TakeoffResultPath(P)),
            Sj("0,\"残土処理\",\"\",\"\",.5,\"㎡\"\r\n6,\"布基礎\",\"\",\"\",42.5,\"ｍ\"\r\n"
               "7,\"土台\",\"\",\"\",1,\"本\"\r\n7,\"大引\",\"\",\"\",2,\"本\"\r\n"));
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));

  std::vector<frame::TakeoffLine> lines;
  ASSERT_TRUE(frame::ReadTakeoffLines(frame::TakeoffResultPath(P), lines));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Category, 0);
  // The file holds .5 with no leading zero, and it must still read as a half.
  EXPECT_EQ(lines[0].Quantity, 0.5);
  EXPECT_EQ(lines[1].Name, QStringLiteral("布基礎"));
  EXPECT_EQ(lines[1].Quantity, 42.5);
  EXPECT_EQ(lines[1].Unit, QStringLiteral("ｍ"));
  EXPECT_EQ(lines[3].Name, QStringLiteral("大引"));
}

TEST_F(TakeoffResult, AnEmptyWorkFileGivesAnEmptyResult) {
  Work("");
  ASSERT_TRUE(Write());
  EXPECT_EQ(Bytes(frame::TakeoffResultPath(P)), "");
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
  std::vector<frame::TakeoffLine> lines;
  // An empty file is a valid result of no lines and reads as true; a file that does not exist
  // reads as false. Callers can tell the two apart by the return value alone.
  EXPECT_TRUE(frame::ReadTakeoffLines(frame::TakeoffResultPath(P), lines));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(frame::ReadTakeoffLines(Path("NONE.S2"), lines));
}

TEST_F(TakeoffResult, AFailedReplaceOrAProtectedResultKeepsTheOldOneByteForByte) {
  const std::string old = Sj("6,\"旧\",\"\",\"\",1,\"本\"\r\n");
  for (int protect = 0; protect <= 1; ++protect) {
    SCOPED_TRACE(protect);
    ralvik_test::WriteWholeFile(frame::TakeoffResultPath(P), old);
    Work(Sj("7,\"新\",\"\",\"\",1,\"本\"\r\n"));
    {
      // Pass 0 lets the replacement itself fail, pass 1 makes the existing result unwritable. Both
      // must end alike: old bytes in place and no temporary copy beside them.
      platform::FileFaults faults;
      if (protect) faults.Protect(frame::TakeoffResultPath(P));
      else faults.FailReplace(1, platform::err::DiskFull);
      ui.Answer(MsgResult::Cancel);
      EXPECT_FALSE(Write());
    }
    EXPECT_EQ(Bytes(frame::TakeoffResultPath(P)), old);
    EXPECT_FALSE(CopyLeft());
  }
  // "再試行" once the fault cleared: the new result.
  {
    platform::FileFaults faults;
    faults.FailReplace(1, platform::err::DiskFull);
    ui.Answer(MsgResult::Retry);
    // No new work file is written for this step. It uses the one left by the cancelled pass
    // before, so a cancelled write must not delete the work file. The fault strikes one
    // replacement, which lets the retry succeed.
    EXPECT_TRUE(Write());
  }
  EXPECT_EQ(Bytes(frame::TakeoffResultPath(P)), Sj("7,\"新\",\"\",\"\",1,\"本\"\r\n"));
  EXPECT_FALSE(CopyLeft());
}

TEST_F(TakeoffResult, AFailingLineWriteIsRaisedAtTheNthLine) {
  platform::FileFaults faults;
  // WriteLine and WriteRecord share one count, so the record written second is the one that fails.
  faults.FailTextWrite(2, platform::err::DiskFull);
  platform::TextFile f;
  f.OpenOutput(Path("T.TXT"));
  f.WriteLine(QStringLiteral("1"));
  try {
    f.WriteRecord({int32_t{2}});
    ADD_FAILURE() << "the second line went through";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, platform::err::DiskFull);
  }
  f.WriteLine(QStringLiteral("3"));
  f.Close();
  // The failed line leaves no bytes, not even a line end, and the file stays usable: the third
  // line follows the first directly.
  EXPECT_EQ(Bytes(Path("T.TXT")), "1\r\n3\r\n");
}

// Only lines the line writer makes are a result: every quantity form it writes reads; a line
// cut short, a line without its CR LF, fields out of place or foreign bytes are a damaged file,
// of which nothing is read, and which is kept aside and told before a take-off replaces it.
TEST_F(TakeoffResult, OnlyLinesTheWriterMakesReadAndADamagedResultIsKeptBeforeItIsReplaced) {
  const std::string line = Sj("7,\"土台:米松\",\"特1\",\"105×105× 4\",12,\"本\"\r\n");
  struct Case {
    std::string bytes;
    bool damaged;
  };
  // Among the accepted forms are a fraction with or without its leading zero, exponents in both
  // directions, an empty unit and a file of no bytes. The cut cases are taken from a valid line,
  // so the cut is the one thing wrong with them.
  const Case cases[] = {
      {line + Sj("0,\"a\",\"\",\"\",12.5,\"㎡\"\r\n"), false},
      {Sj("0,\"a\",\"\",\"\",.25,\"㎡\"\r\n1,\"b\",\"\",\"\",0.5,\"\"\r\n"), false},
      {Sj("9,\"c\",\"\",\"\",1E+16,\"ｍ\"\r\n9,\"d\",\"\",\"\",1.5E-05,\"ｍ\"\r\n"), false},
      {"", false},
      {line.substr(0, line.size() - 2), true},      // no line end
      {line.substr(0, line.size() / 2), true},      // cut inside the size
      {line + line.substr(0, 20), true},            // a second line cut short
      {Sj("7,土台,\"\",\"\",1,\"本\"\r\n"), true},   // a bare text
      {Sj("7,\"土台\",\"\",\"\",,\"本\"\r\n"), true},  // no quantity
      {Sj("7,\"土台\",\"\",\"\",1,\"本\",\"\"\r\n"), true},  // a seventh field
      {Sj("x,\"土台\",\"\",\"\",1,\"本\"\r\n"), true},
      {std::string("\x7f\x7f\x93\x22\x2c\r\n", 7), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const QString result = frame::TakeoffResultPath(P);
    QFile::remove(result);
    // The cases share one path. A kept copy from the case before would make the check for
    // "~damaged" below pass or fail for the wrong reason.
    QFile::remove(result + "~damaged");
    ralvik_test::WriteWholeFile(result, c.bytes);
    std::vector<frame::TakeoffLine> lines;
    EXPECT_EQ(frame::TakeoffLinesDamaged(result), c.damaged);
    EXPECT_EQ(frame::ReadTakeoffLines(result, lines), !c.damaged);
    if (c.damaged) {
      EXPECT_TRUE(lines.empty());
      // The same path is reported again in later cases, so the record of files already told is
      // emptied to let the message come up each time.
      P.DamagedFiles.told.clear();
      // Queued after the two reading calls above, which therefore have to judge the file without
      // showing a box; the message belongs to the write that follows.
      ui.Answer(MsgResult::OK, common::DamagedFileMessage(result, result + "~damaged"), QStringLiteral("ファイル確認"));
    }
    Work(Sj("7,\"新\",\"\",\"\",1,\"本\"\r\n"));
    ASSERT_TRUE(Write());
    EXPECT_EQ(Bytes(result), Sj("7,\"新\",\"\",\"\",1,\"本\"\r\n"));
    // An intact old result, the empty one included, is replaced with no copy kept. The copy exists
    // for damaged bytes alone and must equal them exactly.
    EXPECT_EQ(QFile::exists(result + "~damaged"), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(Bytes(result + "~damaged"), c.bytes);
    }
  }
}

}  // namespace
