// The roads of a user through RalvikPlan's menus on the sample project with a damaged stored
// elevation or development view: each damage, answered "いいえ": the mode ends at idle and the
// file is byte for byte as it was, its kept copy equal to it; the index still lists the project.
#include <random>

#include "common/files/project_index.h"
#include "index_page_fixture.h"
#include "tests/support/damaged_bytes.h"

using namespace plan;
using platform::MsgResult;
using ralvik_test::Damage;

namespace {

class DamagedDrawingRoads : public store_test::StoreDialogTest {};

TEST_F(DamagedDrawingRoads, NoOverADamagedDrawingEndsTheModeAndKeepsTheFile) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
  struct Road {
    const char* extension;
    const char* title;
    int menu;  // Fmenu3 or Fmenu4
  };
  std::mt19937 rng(59);
  for (const Road& road : {Road{".M3", "立面図作成", 3}, Road{".M4", "展開図作成", 4}}) {
    const QString path = P.Folders(1) + "SAMPLE" + road.extension;
    const QByteArray stored = ralvik_test::FileBytes(path);
    ASSERT_GE(stored.size(), 512);
    for (Damage damage : {Damage::Random, Damage::Third, Damage::Cut300, Damage::PastTheFile}) {
      SCOPED_TRACE(std::string(road.extension) + " damage " + std::to_string(static_cast<int>(damage)));
      // Face 1's block end: integer 1 of the header.
      const QByteArray damaged = ralvik_test::Damaged(stored, damage, rng, 1);
      for (const QString& copy : platform::DamagedCopiesOf(path)) QFile::remove(copy);
      ralvik_test::PutFileBytes(path, damaged);
      P.DamagedFiles.told.clear();
      const QString name = QStringLiteral("SAMPLE") + road.extension;
      ui.Answer(MsgResult::OK,
                name + QStringLiteral(" は壊れているため読み込めません｡\r\n元のファイルは ") + name +
                    QStringLiteral("~damaged として残しました｡"),
                QStringLiteral("ファイル確認"));
      ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QString::fromUtf8(road.title));
      if (road.menu == 3) {
        M().Fmenu3_Click();
      } else {
        M().Fmenu4_Click();
      }
      EXPECT_EQ(P.DrawingMode, kModeIdle);
      EXPECT_FALSE(P.FormRitu.Loaded());
      EXPECT_FALSE(P.FormSakuz.Loaded());
      EXPECT_EQ(ralvik_test::FileBytes(path), damaged);
      EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), damaged);
      EXPECT_FALSE(QFile::exists(path + "~damaged2"));
      common::Guard g = P.MakeGuard();
      EXPECT_GE(common::FindProjectEntry(common::ReadProjectIndex(g, P.Folders(1)), "SAMPLE"), 0);
    }
  }
}

}  // namespace
