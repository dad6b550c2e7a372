// The take-off "数量自動集計" of the built sample in a scratch program folder, through the real
// start dialog and the main window's menu.
//
// With one of the files it reads damaged as a crash, a full disk or a foreign tool leaves it
// (the roof lines, the foundation plan, the electrical plan and the last result, each as random
// bytes, cut to a third and cut to 300 bytes), on every road of the dialog ("集計開始",
// "中　　止", and "既存内容" before either): each file that held bytes is as it was, or it was
// told once and its kept copy equals its damaged bytes; a result written after a damaged file
// was read was told, and is the result of the project without that file.
//
// With the disk full at a line of the work file or of the result (the first, the middle and
// the last line of each stage): "再試行" finishes the take-off as if nothing had happened,
// "キャンセル" ends it with the previous result as it was.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <random>

#include "common/files/damaged_files.h"
#include "frame/files/structural_files.h"
#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_windows.h"
#include "frame/takeoff/takeoff.h"
#include "platform/file_faults.h"
#include "platform/flex_grid.h"
#include "platform/runtime_error.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/damaged_roads.h"

namespace {

using platform::MsgResult;
using ralvik_test::Damage;

enum class Road { Start, Cancel, ExistingThenStart, ExistingThenCancel };

const char* RoadName(Road r) {
  switch (r) {
    case Road::Start: return "集計開始";
    case Road::Cancel: return "中止";
    case Road::ExistingThenStart: return "既存内容, 集計開始";
    case Road::ExistingThenCancel: return "既存内容, 中止";
  }
  return "";
}

bool Starts(Road r) { return r == Road::Start || r == Road::ExistingThenStart; }
bool ShowsExisting(Road r) { return r == Road::ExistingThenStart || r == Road::ExistingThenCancel; }

class TakeoffSampleRoads : public frame_test::FrameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    folder = scratch.path() + "/program";
  }

  // The scratch program folder afresh from the built one, with `result` as the project's last
  // take-off (none when empty).
  void Fresh(const QByteArray& result) {
    ralvik_test::CopyProgramFolder(built, folder);
    if (!result.isEmpty()) ralvik_test::PutFileBytes(Data("SAMPLE.S2"), result);
    ralvik_test::OpenSampleIn(P, folder);
  }
  QString Data(const char* name) const { return folder + "/DATA/" + name; }

  // The result window's rows as the user reads them, then closed.
  std::function<void(frame::ForkHirosu&)> ReadGrid(std::vector<QStringList>& rows) {
    return [&rows](frame::ForkHirosu& r) {
      rows.clear();
      for (int i = 0; i < r.MSFlexGrid1->Rows(); ++i) {
        QStringList row;
        for (int c = 0; c < r.MSFlexGrid1->Cols(); ++c) row << r.MSFlexGrid1->TextMatrix(i, c);
        rows.push_back(row);
      }
      r.Command1_Click();
    };
  }

  // "集計開始" on a folder whose files all read: the result file's bytes.
  QByteArray CleanRun(std::vector<QStringList>* grid = nullptr) {
    std::vector<QStringList> rows;
    ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) { f.Command1_Click(); });
    ui.Modal<frame::ForkHirosu>(ReadGrid(rows));
    main.Fmenu21_Click();
    EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
    if (grid) *grid = rows;
    return ralvik_test::FileBytes(Data("SAMPLE.S2"));
  }

  const QString built = QStringLiteral(RALVIK_BUILT_DATA);
  QTemporaryDir scratch;
  QString folder;
};

TEST_F(TakeoffSampleRoads, EveryFileEveryDamageEveryRoadKeepsOrTellsAndNeverTakesOffADamagedFile) {
  if (!QFile::exists(built + "DATA/SAMPLE.K7") || !QFile::exists(built + "ZAISET.K"))
    GTEST_SKIP() << "the sample project and the settings are built by ralvik_sample_data";

  // What the take-off gives when the damaged file is not there to be read: without the
  // foundation or the electrical plan, and with roof lines that hold no line and no area.
  Fresh({});
  const QByteArray clean = CleanRun();
  ASSERT_FALSE(clean.isEmpty());
  std::map<QString, QByteArray> without;
  for (const char* name : {"SAMPLE.K1", "SAMPLE.K5"}) {
    Fresh({});
    QFile::remove(Data(name));
    without[name] = CleanRun();
    EXPECT_NE(without[name], clean) << name;
  }
  {
    Fresh({});
    QByteArray noLines(2 * 256, '\0');
    noLines[0] = 1;  // one body record, every slot empty
    ralvik_test::PutFileBytes(Data("SAMPLE.K7"), noLines);
    without["SAMPLE.K7"] = CleanRun();
    EXPECT_NE(without["SAMPLE.K7"], clean);
  }
  without["SAMPLE.S2"] = clean;

  std::mt19937 rng(100);
  for (const char* name : {"SAMPLE.K7", "SAMPLE.K1", "SAMPLE.K5", "SAMPLE.S2"}) {
    for (Damage damage : {Damage::Random, Damage::Third, Damage::Cut300}) {
      for (Road road : {Road::Start, Road::Cancel, Road::ExistingThenStart, Road::ExistingThenCancel}) {
        SCOPED_TRACE(std::string(name) + ", damage " + std::to_string(static_cast<int>(damage)) + ", " +
                     RoadName(road));
        Fresh(clean);
        const QString path = Data(name);
        const auto before = ralvik_test::DamageInFolder(folder, path, damage, rng, 0);
        ASSERT_TRUE(before.has_value());
        const QByteArray damaged = before->at(path);
        const QString told = common::DamagedFileMessage(path, path + "~damaged");
        const bool roofLines = QString::fromLatin1(name) == "SAMPLE.K7";
        const bool result = QString::fromLatin1(name) == "SAMPLE.S2";
        const size_t shown = ui.boxes().size();

        // The roof lines are read as the dialog opens; the last result where it is shown or
        // before a take-off replaces it; the drawings before the take-off writes anything.
        if (roofLines) ui.Answer(MsgResult::OK, told, QStringLiteral("ファイル確認"));
        ui.Modal<frame::ForkYGsu>([&](frame::ForkYGsu& f) {
          // Areas of roof lines that did not read are neither shown nor taken.
          for (QLineEdit* area : f.Text1) {
            EXPECT_EQ(area->isEnabled(), !roofLines);
            EXPECT_EQ(area->text().isEmpty(), roofLines);
          }
          if (ShowsExisting(road)) {
            if (result) {
              ui.Answer(MsgResult::OK, told, QStringLiteral("ファイル確認"));
            } else {
              ui.Modal<frame::ForkHirosu>([](frame::ForkHirosu& r) { r.Command1_Click(); });
            }
            f.Command3_Click();
          }
          if (!Starts(road)) {
            f.Command2_Click();
            return;
          }
          if (!roofLines && !(result && ShowsExisting(road)))
            ui.Answer(MsgResult::OK, told, QStringLiteral("ファイル確認"));
          ui.Modal<frame::ForkHirosu>([](frame::ForkHirosu& r) { r.Command1_Click(); });
          f.Command1_Click();
        });
        main.Fmenu21_Click();
        ui.ExpectScriptUsedUp();
        EXPECT_EQ(P.DrawingMode, frame::kModeIdle);

        const std::vector<platform::BoxCall> boxes(ui.boxes().begin() + static_cast<std::ptrdiff_t>(shown),
                                                   ui.boxes().end());
        ralvik_test::ExpectNothingLost(*before, boxes, path);
        const int toldBoxes = ralvik_test::DamagedBoxesNaming(boxes, QFileInfo(path).fileName());
        const QByteArray resultNow = ralvik_test::FileBytes(Data("SAMPLE.S2"));
        if (Starts(road)) {
          // A take-off after a damaged file: told, and made as if the file were not there.
          EXPECT_EQ(toldBoxes, 1);
          EXPECT_EQ(resultNow, without[name]);
        } else {
          EXPECT_EQ(resultNow, result ? damaged : clean);
        }
        // No damaged file is rewritten: the roof lines keep their damaged bytes.
        EXPECT_EQ(ralvik_test::FileBytes(path), result && Starts(road) ? resultNow : damaged);
        if (toldBoxes == 1) {
          EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), damaged);
        }
        EXPECT_FALSE(QFile::exists(Data("SAMPLE.SS")));
      }
    }
  }
}

TEST_F(TakeoffSampleRoads, ADiskFullAtAnyLineOfAnyStageIsRetriedToTheCleanResultOrCancelledToTheOldOne) {
  if (!QFile::exists(built + "DATA/SAMPLE.K7") || !QFile::exists(built + "ZAISET.K"))
    GTEST_SKIP() << "the sample project and the settings are built by ralvik_sample_data";
  Fresh({});
  std::vector<QStringList> cleanGrid;
  const QByteArray clean = CleanRun(&cleanGrid);
  ASSERT_GT(cleanGrid.size(), 10u);

  // The lines each stage writes, counted on the stages themselves: the work file's lines of
  // the structural, the roof and exterior and the interior stage, then the result's lines.
  Fresh({});
  std::vector<int> ends{0};
  {
    platform::FileFaults counter;
    ASSERT_TRUE(frame::CheckTakeoffFiles(P));
    ASSERT_TRUE(frame::SpecSheetBuild(P));
    P.DrawingCode = 0;
    ASSERT_TRUE(frame::LoadStructuralDrawing(P));
    frame::TakeoffStructure(P);
    ends.push_back(counter.TextWrites());
    frame::TakeoffRoofExterior(P);
    ends.push_back(counter.TextWrites());
    frame::TakeoffInterior(P);
    const int resultLines = static_cast<int>(ralvik_test::FileBytes(Data("SAMPLE.S2")).count("\r\n"));
    ends.push_back(counter.TextWrites() - resultLines);
    ends.push_back(counter.TextWrites());
  }
  ASSERT_EQ(ralvik_test::FileBytes(Data("SAMPLE.S2")), clean);

  const QByteArray old = "6,\"old\",\"\",\"\",1,\"x\"\r\n";
  const char* const stages[] = {"structure", "roof and exterior", "interior", "result"};
  for (size_t stage = 0; stage + 1 < ends.size(); ++stage) {
    const int first = ends[stage] + 1, last = ends[stage + 1];
    ASSERT_GE(last, first) << stages[stage] << " wrote no line";
    for (int line : {first, (first + last) / 2, last}) {
      for (MsgResult answer : {MsgResult::Retry, MsgResult::Cancel}) {
        SCOPED_TRACE(std::string(stages[stage]) + ", line " + std::to_string(line) + ", " +
                     platform::ResultName(answer).toStdString());
        Fresh(old);
        std::vector<QStringList> grid;
        const size_t shown = ui.boxes().size();
        ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) { f.Command1_Click(); });
        ui.Answer(answer, QStringLiteral("ディスクの空き容量が不足しています｡\r\n"), QStringLiteral("エラー確認"));
        if (answer == MsgResult::Retry) ui.Modal<frame::ForkHirosu>(ReadGrid(grid));
        {
          platform::FileFaults faults;
          faults.FailTextWrite(line, platform::err::DiskFull);
          main.Fmenu21_Click();
          EXPECT_EQ(faults.Raised(), 1);
        }
        ui.ExpectScriptUsedUp();
        EXPECT_EQ(ui.boxes().size(), shown + 1);  // one report of the one failure
        EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
        EXPECT_FALSE(QFile::exists(Data("SAMPLE.SS")));
        if (answer == MsgResult::Retry) {
          EXPECT_EQ(grid, cleanGrid);
          EXPECT_EQ(ralvik_test::FileBytes(Data("SAMPLE.S2")), clean);
        } else {
          EXPECT_EQ(ralvik_test::FileBytes(Data("SAMPLE.S2")), old);
        }
      }
    }
  }
}

// A data folder that may not be written: "集計開始" is refused once, with one report, and
// nothing runs after it, whether the user then cancels or the window goes otherwise.
TEST_F(TakeoffSampleRoads, AReadOnlyDataFolderIsReportedOnceAndRunsNothing) {
  if (!QFile::exists(built + "DATA/SAMPLE.K7") || !QFile::exists(built + "ZAISET.K"))
    GTEST_SKIP() << "the sample project and the settings are built by ralvik_sample_data";
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "中止 after the report" : "the window closed after the report");
    const QByteArray old = "6,\"old\",\"\",\"\",1,\"x\"\r\n";
    Fresh(old);
    const auto before = ralvik_test::FolderBytes(folder);
    const size_t shown = ui.boxes().size();
    {
      platform::FileFaults faults;
      for (const char* name : {"SAMPLE.K7", "SAMPLE.S1", "SAMPLE.SS", "SAMPLE.S2"}) faults.Protect(Data(name));
      ui.Modal<frame::ForkYGsu>([&](frame::ForkYGsu& f) {
        ui.Answer(MsgResult::Cancel, QStringLiteral("書き込みできません｡\r\n"), QStringLiteral("エラー確認"));
        f.Command1_Click();
        EXPECT_FALSE(f.Closed());  // the dialog stays for another try
        cancel ? f.Command2_Click() : f.hide();
      });
      main.Fmenu21_Click();
    }
    ui.ExpectScriptUsedUp();
    EXPECT_EQ(ui.boxes().size(), shown + 1);
    EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
    EXPECT_EQ(ralvik_test::FolderBytes(folder), before);
  }
}

}  // namespace
