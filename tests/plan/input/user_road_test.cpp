// The road a new user takes, through the real forms and handlers: the sample project opened
// with "図面入力", an annex of walls with a sliding door, a door and a window drawn with the
// palette and the canvas (default pitch, so the clicks snap as they do for the user), then
// "保存して作図終了" and "図面入力" again: the same plan comes back.
//
// With RALVIK_INPUT_SHOTS set to a folder, the canvas and the palette are written there as
// PNG pictures after drawing.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "platform/pixel_surface.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using input_test::Row;
using platform::MsgResult;

namespace {

class UserRoad : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(sample + "SAMPLE.M1")) {
      GTEST_SKIP() << "the sample project is built by the target ralvik_sample_data";
    }
    for (const char* name : {"SAMPLE.M1", "SAMPLE.M2", "MPLNDAT.IDX"}) {
      ASSERT_TRUE(QFile::copy(sample + name, P.Folders(1) + name)) << name;
      QFile(P.Folders(1) + name)
          .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ChooseProject(QStringLiteral("SAMPLE"));
  }

  plan::FormHeim& Palette() { return P.FormHeim(); }
  void Pick(QComboBox* list, int entry, void (FormHeim::*click)()) {
    list->setCurrentIndex(entry);
    (Palette().*click)();
  }
  void Click(float x, float y) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }

  // Every row in use on the floors, in order.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (int f = 1; f <= 5; ++f) {
      for (int i = 1; i < P.PlanElementCount(1, f); ++i) {
        if (P.PlanElements(5, f, i) == 0) continue;
        Row r{};
        for (int k = 0; k < 7; ++k) r[k] = P.PlanElements(k + 1, f, i);
        rows.push_back(r);
      }
    }
    return rows;
  }
  bool Holds(int16_t kind) {
    for (const Row& r : Rows())
      if (r[4] == kind) return true;
    return false;
  }

  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/" + name;
    const QImage& canvas = P.FormSakuz().Surface().Image();
    canvas.save(base + "_canvas.png");
    // The house and its annex, four times as large.
    canvas.copy(285, 115, 230, 145).scaled(920, 580).save(base + "_detail.png");
    const QPixmap palette = Palette().grab();
    palette.scaled(palette.size() * 3).save(base + "_palette.png");
    M().grab().save(base + "_main.png");
  }
};

TEST_F(UserRoad, DrawSaveAndReopen) {
  M().Fmenu21_Click();
  ASSERT_EQ(P.DrawingMode, kModePlanInput);
  const int loaded = P.PlanElementCount(1, 1) - 1;
  ASSERT_GT(loaded, 10) << "the sample's ground floor";
  EXPECT_FALSE(Holds(6 + 300));

  // The annex east of the house: four walls with their columns.
  FormHeim& h = Palette();
  Pick(h.Combo2, 1, &FormHeim::Combo2_Click);  // "柱+壁+柱"
  const float corners[5][2] = {{480, 0}, {672, 0}, {672, 192}, {480, 192}, {480, 0}};
  for (int k = 0; k < 4; ++k) {
    Click(corners[k][0], corners[k][1]);
    Click(corners[k + 1][0], corners[k + 1][1]);
  }
  EXPECT_EQ(P.PlanElementCount(1, 1) - 1, loaded + 4 + 4);
  EXPECT_EQ(ui.beeps(), 0);

  // A two-panel sliding door in the south wall, a door in the west wall, a bay fixed window
  // in the east wall.
  Pick(h.Combo4, 0, &FormHeim::Combo4_Click);
  Click(528, 192);
  Click(624, 192);
  Pick(h.Combo5, 2, &FormHeim::Combo5_Click);  // "ドア"
  Click(480, 48);
  Click(480, 144);
  Click(520, 96);
  Pick(h.Combo5, 10, &FormHeim::Combo5_Click);  // "出窓ﾌｨｯｸｽ"
  Click(672, 144);
  Click(672, 48);
  EXPECT_EQ(P.PlanElementCount(1, 1) - 1, loaded + 11);
  EXPECT_TRUE(Holds(2));
  EXPECT_TRUE(Holds(306));
  P.FormSakuz().Picture3_MouseMove(0, 0, 600, 300);
  EXPECT_EQ(M().Msg->text(), "フィックスの始点を指示してください。");
  Shoot("road");

  // Save and close, answering the question with Yes.
  ui.Answer(MsgResult::Yes,
            "保存場所   " + P.Folders(1) + "\r\nファイル名 SAMPLE\r\n" +
                "このまま保存する場合は「はい」変更する場合は「いいえ」。",
            "平面図保存確認");
  M().Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormHeim.Loaded());
  const std::vector<Row> saved = Rows();

  // Open again: the plan that was saved is the plan that comes back.
  M().Fmenu21_Click();
  ASSERT_EQ(P.DrawingMode, kModePlanInput);
  EXPECT_EQ(Rows(), saved);
  EXPECT_TRUE(Holds(306));
  EXPECT_TRUE(Holds(4));
  Shoot("reopened");
}

}  // namespace
