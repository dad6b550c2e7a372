// The roads of a user through RalvikPlan's menus on the sample project with a damaged stored
// elevation or development view: each damage, answered "いいえ": the mode ends at idle and the
// file is byte for byte as it was, its kept copy equal to it; the index still lists the project.
#include <random>

#include "common/files/project_index.h"
#include "index_page_fixture.h"

using namespace plan;
using platform::MsgResult;

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DamagedDrawingRoads : public store_test::StoreDialogTest {};

TEST_F(DamagedDrawingRoads, NoOverADamagedDrawingEndsTheModeAndKeepsTheFile) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
  struct Road {
    const char* extension;
    const char* title;
    int menu;  // Fmenu3 or Fmenu4
  };
  enum Damage { kRandom, kThird, kCut300, kEndPastTheFile };
  std::mt19937 rng(59);
  for (const Road& road : {Road{".M3", "立面図作成", 3}, Road{".M4", "展開図作成", 4}}) {
    const QString path = P.Folders(1) + "SAMPLE" + road.extension;
    const QByteArray stored = Bytes(path);
    ASSERT_GE(stored.size(), 512);
    for (Damage damage : {kRandom, kThird, kCut300, kEndPastTheFile}) {
      SCOPED_TRACE(std::string(road.extension) + " damage " + std::to_string(damage));
      QByteArray damaged = stored;
      switch (damage) {
        case kRandom:
          for (char& b : damaged) b = static_cast<char>(rng());
          damaged[3] = 0x7f;  // face 1's end far past the file
          break;
        case kThird: damaged.truncate(damaged.size() / 3); break;
        case kCut300: damaged.truncate(300); break;
        case kEndPastTheFile: damaged[2] = 90, damaged[3] = 1; break;
      }
      for (const QString& copy : platform::DamagedCopiesOf(path)) QFile::remove(copy);
      {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged);
      }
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
      EXPECT_EQ(Bytes(path), damaged);
      EXPECT_EQ(Bytes(path + "~damaged"), damaged);
      EXPECT_FALSE(QFile::exists(path + "~damaged2"));
      common::Guard g = P.MakeGuard();
      EXPECT_GE(common::FindProjectEntry(common::ReadProjectIndex(g, P.Folders(1)), "SAMPLE"), 0);
    }
  }
}

}  // namespace
