// The sample project's column plan as a user meets it: the stored plan the build wrote (the
// first layout with through columns at the ground floor's outer corners), a new first layout over
// it, re-grading, a through column, the quantity list and the save and reopen.
// With RALVIK_FRAME_SHOTS set to a folder, the canvas of the first layout is written there.

#include <QDir>
#include <QFile>
#include <array>
#include <set>
#include <vector>

#include "frame/files/quantity_list_file.h"
#include "frame/framing/column_plan.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"
#include "frame/takeoff/takeoff_windows.h"

namespace {

using platform::MsgResult;
using Row = std::array<int, 5>;  // x, y, code, species, size

class SampleColumnPlan : public frame_test::FrameTest {
 protected:
  bool ChooseSample() {
    const QString built = QStringLiteral(RALVIK_BUILT_DATA);
    if (!QFile::exists(built + "DATA/SAMPLE.K3") || !QFile::exists(built + "ZAI01.K")) return false;
    P.Folders(1) = world.data.path() + "/";
    P.ProgramFolder = world.data.path() + "/";
    const struct {
      const char* from;
      const char* to;
    } files[] = {{"DATA/SAMPLE.M1", "SAMPLE.M1"}, {"DATA/SAMPLE.K3", "SAMPLE.K3"},
                 {"DATA/MPLNDAT.IDX", "MPLNDAT.IDX"}, {"ZAI01.K", "ZAI01.K"}, {"ZAISET.K", "ZAISET.K"}};
    for (const auto& f : files) {
      EXPECT_TRUE(QFile::copy(built + f.from, P.ProgramFolder + f.to)) << f.from;
      QFile(P.ProgramFolder + f.to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.ProjectName = QStringLiteral("SAMPLE");
    main.ZMset1();
    return true;
  }
  void Open(MsgResult anew) {
    ui.Answer(anew, QStringLiteral("新規作成しますか？"), QStringLiteral("柱伏図作成"));
    main.Fmenu5_Click();
  }
  std::vector<Row> Rows(int floor) {
    std::vector<Row> rows;
    for (int i = 1; i < P.ColumnCount(1, 1, floor); ++i) {
      Row r;
      for (int k = 0; k < 5; ++k) r[k] = P.ColumnElements(floor, k + 1, i);
      rows.push_back(r);
    }
    return rows;
  }
  std::multiset<int> Codes(int floor) {
    std::multiset<int> codes;
    for (const Row& r : Rows(floor)) codes.insert(r[2]);
    return codes;
  }
  void Click(int tool, float x, float y) {
    P.CurrentTool = static_cast<int16_t>(tool);
    P.CursorX = x;
    P.CursorY = y;
    frame::ColumnCommand(P);
  }
};

TEST_F(SampleColumnPlan, StoredPlanFirstLayoutListSaveAndReopen) {
  if (!ChooseSample()) GTEST_SKIP() << "the sample project was not built";
  // The stored plan: through columns at the four outer corners of floor 1 and their partners.
  Open(MsgResult::No);
  ASSERT_EQ(P.DrawingMode, frame::kModeColumn);
  EXPECT_EQ(Codes(1), (std::multiset<int>{2, 2, 2, 2, 2, 2, 2, 2, 102, 102, 102, 102}));
  EXPECT_EQ(Codes(2), (std::multiset<int>{2, 2, 2, 2, 102, 102, 102, 102}));
  ui.Answer(MsgResult::Yes);
  main.Fmenu13_Click();

  // Anew: the 和室 has columns at its corners only, so every column is a 一等柱, of the member
  // settings' species (檜, the second).
  Open(MsgResult::Yes);
  ASSERT_EQ(P.DrawingMode, frame::kModeColumn);
  EXPECT_EQ(Codes(1), std::multiset<int>({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(Codes(2), std::multiset<int>({2, 2, 2, 2, 2, 2, 2, 2}));
  for (const Row& r : Rows(1)) EXPECT_EQ(r[3] * 10 + r[4], 21);
  const QByteArray shots = qgetenv("RALVIK_FRAME_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(shots));
    P.ForkSakuz().grab().save(QString::fromLocal8Bit(shots) + "/column_first_layout.png");
    main.grab().save(QString::fromLocal8Bit(shots) + "/column_first_layout_window.png");
  }

  // Two re-graded, one through column; the list as the quantity check reads it. The columns at
  // (192, 144), (192, 192) and (0, 0) from the house's north-west corner, which stands at
  // (32, 39).
  P.CurrentFloor = 1;
  Click(2, 224, 183);  // 一方無地
  Click(4, 224, 231);  // 三方無地
  Click(9, 32, 39);    // 通し柱, linked to floor 2
  ui.Modal<frame::ForkSuryo>([](frame::ForkSuryo& f) { f.Command1_Click(); });
  main.Emenu1_Click();
  std::string expected;
  for (const char* line : {"\"1階 檜　　　　 ３ｍ柱  3.5寸 一 等 柱\",9,\"本\"",
                           "\"1階 檜　　　　 ３ｍ柱  3.5寸 一方無地\",1,\"本\"",
                           "\"1階 檜　　　　 ３ｍ柱  3.5寸 三方無地\",1,\"本\"",
                           "\"1階 檜　　　　 通し柱  3.5寸 一 等 柱\",1,\"本\"",
                           "\"2階 檜　　　　 ３ｍ柱  3.5寸 一 等 柱\",7,\"本\""})
    expected += platform::ToCp932(QString::fromUtf8(line)) + "\r\n";
  EXPECT_EQ(ralvik_test::ReadWholeFile(frame::QuantityListFile(P)), expected);

  // Saved and reopened as the stored plan: the same rows.
  const std::vector<Row> floor1 = Rows(1), floor2 = Rows(2);
  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  Open(MsgResult::No);
  EXPECT_EQ(Rows(1), floor1);
  EXPECT_EQ(Rows(2), floor2);
}

}  // namespace
