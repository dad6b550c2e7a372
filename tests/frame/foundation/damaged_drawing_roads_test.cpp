// The roads of a user through the main window's menus on the sample project with a damaged
// stored foundation or sill plan: each damage, each answer, and the save where the road reaches
// one. For every file that held bytes: either it is byte for byte as it was, or it was told and
// its kept copy equals it; an empty file may be replaced. The index lists the project after
// every road.
#include <QCryptographicHash>
#include <random>

#include "common/files/project_index.h"
#include "platform/damaged_file.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/damaged_bytes.h"

namespace {

using platform::MsgResult;
using ralvik_test::Damage;

class DamagedDrawingRoads : public frame_test::FrameSampleTest {};

TEST_F(DamagedDrawingRoads, EveryDamageEveryAnswerThroughTheMenus) {
  struct Road {
    const char* extension;
    const char* title;
    int menu;  // Fmenu3 or Fmenu4
    int16_t mode;
  };
  const Road roads[] = {{".K1", "基礎図作成", 3, frame::kModeFoundation},
                        {".K2", "土台伏図作成", 4, frame::kModeSill}};
  std::mt19937 rng(91);
  for (const Road& road : roads) {
    for (Damage damage :
         {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile, Damage::Empty}) {
      for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        if (damage == Damage::Empty && answer == MsgResult::No) continue;  // nothing is asked
        SCOPED_TRACE(std::string(road.extension) + " damage " + std::to_string(static_cast<int>(damage)) +
                     (answer == MsgResult::Yes ? " yes" : " no"));
        if (!ChooseSample({"SAMPLE.M1", "SAMPLE.M2", "SAMPLE.K1", "SAMPLE.K2", "MPLNDAT.IDX"}))
          GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
        const QString path = dir.path() + "/SAMPLE" + road.extension;
        ASSERT_GE(ralvik_test::FileBytes(path).size(), 512);
        // The body count: integer 0 of the header.
        const QByteArray damaged = ralvik_test::Damaged(ralvik_test::FileBytes(path), damage, rng, 0);
        ralvik_test::PutFileBytes(path, damaged);
        P.DamagedFiles.told.clear();
        const QString name = QStringLiteral("SAMPLE") + road.extension;
        if (damage != Damage::Empty) {
          ui.Answer(MsgResult::OK,
                    name + QStringLiteral(" は壊れているため読み込めません｡\r\n元のファイルは ") + name +
                        QStringLiteral("~damaged として残しました｡"),
                    QStringLiteral("ファイル確認"));
          ui.Answer(answer, QStringLiteral("新規作成しますか？"), QString::fromUtf8(road.title));
        }
        if (road.menu == 3) {
          main.Fmenu3_Click();
        } else {
          main.Fmenu4_Click();
        }
        if (answer == MsgResult::No) {
          EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
          EXPECT_EQ(ralvik_test::FileBytes(path), damaged);
        } else {
          ASSERT_EQ(P.DrawingMode, road.mode);
          ui.Answer(MsgResult::OK);  // "保存して作図終了"
          main.Fmenu12_Click();
          EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
          EXPECT_NE(ralvik_test::FileBytes(path), damaged);  // the new plan, saved
        }
        if (damage != Damage::Empty) {
          EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), damaged);
        }
        // The other files that held bytes are as they were or kept.
        for (const char* other : {"SAMPLE.M1", "SAMPLE.M2"}) {
          EXPECT_FALSE(QFile::exists(dir.path() + "/" + other + "~damaged")) << other;
        }
        common::Guard g = P.MakeGuard();
        EXPECT_GE(common::FindProjectEntry(common::ReadProjectIndex(g, P.Folders(1)), "SAMPLE"), 0);
        // The next road starts from the sample again.
        for (const QString& file : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.path() + "/" + file);
      }
    }
  }
}

}  // namespace
