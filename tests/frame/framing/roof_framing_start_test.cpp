// The roof-framing plan as the main window opens, saves and reopens it, with a fake roof-line
// generator; its palette ForkKoya and its prompt.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frame/framing/roof_framing_palette.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "platform/file_faults.h"
#include "platform/runtime_error.h"
#include "tests/fixtures/roof_lines_fixture.h"
#include "tests/frame/shell/frame_fixture.h"

namespace {

using platform::MsgResult;
using Member = std::array<int, 7>;

class RoofFramingStart : public frame_test::FrameTest {
 protected:
  RoofFramingStart() {
    P.ProgramFolder = dir.path() + "/";
    world.TakeProject();
    // A new plan's generator: the .K7 file, then two girders and a joist on floor 1 and a log
    // beam on floor 2, as the roof geometry would leave them.
    P.RoofLineGenerator = [this](frame::FrameProgram& p) {
      toolsAtGenerator.push_back(p.CurrentTool);
      ralvik_fixtures::WriteRoofLinesFixture(p.Folders(1) + "TEST01.K7",
                                             ralvik_fixtures::RoofLinesOfEveryKind());
      p.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, 3000);
      for (int f = 1; f <= 5; ++f) p.RoofFramingCount(f) = 1;
      for (const auto& [floor, m] : generated) Add(floor, m);
      p.CurrentFloor = 1;
      p.DrawingCode = 3;
      return true;
    };
  }
  void Add(int floor, const Member& m) {
    const int i = P.RoofFramingCount(floor)++;
    for (int k = 0; k < 7; ++k) P.RoofFramingMembers(floor, k + 1, i) = static_cast<int16_t>(m[k]);
  }
  std::vector<Member> Members(int floor) {
    std::vector<Member> out;
    for (int i = 1; i < P.RoofFramingCount(floor); ++i) {
      Member m;
      for (int k = 0; k < 7; ++k) m[k] = P.RoofFramingMembers(floor, k + 1, i);
      out.push_back(m);
    }
    return out;
  }
  frame::RoofFramingPalette& Palette() { return dynamic_cast<frame::RoofFramingPalette&>(P.ForkKoya()); }
  void Save(MsgResult answer) {
    ui.Answer(answer);
    main.Fmenu12_Click();
  }

  QTemporaryDir dir;
  std::vector<int16_t> toolsAtGenerator;
  std::vector<std::pair<int, Member>> generated = {
      {1, {1000, 1000, 3000, 1000, 1, 0, 0}},
      {1, {1000, 1000, 1000, 3000, 1, 8, 0}},
      {1, {1200, 1000, 1200, 3000, 4, 0, 0}},
      {2, {1000, 2000, 3000, 2000, 2, 0, 10000}},
  };
};

// A new plan runs the generator under tool 99 and opens on floor 1 with the girder tool; a
// stored plan kept with "いいえ" runs no generator; another open drawing blocks the start.
TEST_F(RoofFramingStart, NewAndStoredPlans) {
  main.Fmenu6_Click();
  EXPECT_EQ(toolsAtGenerator, std::vector<int16_t>{frame::kToolFirstLayout});
  EXPECT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_TRUE(P.ForkKoya.Loaded());
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, 1);
  EXPECT_EQ(P.ClickStep, 0);
  EXPECT_EQ(world.Label(5), QStringLiteral(" 1階 小屋伏図"));
  // The generator's three members, then floor 1's thirteen roof lines and struts of the .K7
  // (kinds 0, 13 and 15 are not copied); floor 2 takes the entries of floors 2, 12 and 22.
  EXPECT_EQ(Members(1).size(), 3u + 13u);
  EXPECT_EQ(Members(2).size(), 1u + 3 * 13u);
  frame::RoofFramingPrompt(P);
  EXPECT_EQ(world.Msg(), QStringLiteral("◎入力する位置の始点を指示して下さい｡"));

  Save(MsgResult::OK);
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_FALSE(P.ForkKoya.Loaded());

  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("小屋伏図作成"));
  main.Fmenu6_Click();
  EXPECT_EQ(toolsAtGenerator.size(), 1u);
  EXPECT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_EQ(Members(2).front(), (Member{1000, 2000, 3000, 2000, 2, 0, 10000}));
  EXPECT_EQ(Members(2).size(), 1u + 3 * 13u);

  // "はい" makes a new plan from empty floors.
  ui.Answer(MsgResult::Yes);
  main.Fmenu13_Click();
  generated = {{3, {1000, 1000, 3000, 1000, 9, 0, 0}}};
  ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"), QStringLiteral("小屋伏図作成"));
  main.Fmenu6_Click();
  EXPECT_EQ(toolsAtGenerator.size(), 2u);
  EXPECT_EQ(Members(1).size(), 13u);
  EXPECT_EQ(Members(2).size(), 3 * 13u);
  EXPECT_EQ(Members(3).size(), 1u);

  // Another drawing open: nothing.
  ui.Answer(MsgResult::Yes);
  main.Fmenu13_Click();
  P.DrawingMode = frame::kModeColumn;
  main.Fmenu6_Click();
  EXPECT_EQ(toolsAtGenerator.size(), 2u);
  EXPECT_FALSE(P.ForkKoya.Loaded());
  EXPECT_EQ(P.DrawingMode, frame::kModeColumn);
}

// A project the index does not hold: the load fails and the start goes back to idle.
TEST_F(RoofFramingStart, AFailedLoadGoesBackToIdle) {
  QFile::remove(common::ProjectIndexPath(P.Folders(1)));
  ui.Answer(MsgResult::OK, QStringLiteral("TEST01 は MPLNDAT.IDX に登録されていないため開けません｡"));
  main.Fmenu6_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  EXPECT_FALSE(P.ForkKoya.Loaded());
  EXPECT_FALSE(P.ForkSakuz.Loaded());
  EXPECT_TRUE(toolsAtGenerator.empty());
  EXPECT_EQ(P.CurrentTool, 0);
}

// Every kind comes back from the .K4 file, deleted members dropped; Cancel, No and a failed
// save change nothing.
TEST_F(RoofFramingStart, SaveAndReload) {
  generated.clear();
  for (int kind : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 0, -1})
    generated.push_back({1, {1000 + kind, 1000, 3000, 1000 + kind, kind, kind == 1 ? 455 : 0,
                             kind == 2 ? 10000 : 0}});
  main.Fmenu6_Click();
  const std::vector<Member> before = Members(1);

  Save(MsgResult::Cancel);
  ui.Answer(MsgResult::No);
  main.Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_EQ(Members(1), before);
  EXPECT_FALSE(QFile::exists(P.Folders(1) + "TEST01.K4"));

  {
    // A save left after a reported disk error keeps the plan open with its members and tool.
    platform::FileFaults faults;
    faults.FailRecordWrite(1, platform::err::DiskFull);
    ui.Answer(MsgResult::OK);
    ui.Answer(MsgResult::Cancel);
    main.Fmenu12_Click();
  }
  EXPECT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_TRUE(P.ForkKoya.Loaded());
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_EQ(Members(1), before);

  Save(MsgResult::OK);
  ASSERT_EQ(P.DrawingMode, frame::kModeIdle);
  ui.Answer(MsgResult::No);
  main.Fmenu6_Click();
  // The first layout's packing already dropped the deleted kinds 0 and -1.
  EXPECT_EQ(before.size(), 15u + 13u);
  EXPECT_EQ(Members(1), before);
}

// The save's tidy pass on a full floor: the split's piece is refused with the message, its
// girder stays whole and the plan is still saved and closed. A tidy pass left after a reported
// error keeps the plan open and the stored .K4 as it was.
TEST_F(RoofFramingStart, SaveOnAFullFloorAndALeftTidyPass) {
  generated.clear();
  main.Fmenu6_Click();
  P.RoofFramingCount(1) = 1;
  Add(1, {0, 0, 1000, 0, 1, 0, 0});
  Add(1, {400, 0, 600, 0, 1, 4, 0});
  while (P.RoofFramingCount(1) <= 3000) Add(1, {5, 5000, 5, 5100, 9, 0, 0});
  ui.Answer(MsgResult::OK);
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡"),
            QStringLiteral("確認"));
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  const QString k4 = P.Folders(1) + "TEST01.K4";
  ASSERT_TRUE(QFile::exists(k4));

  ui.Answer(MsgResult::No);
  main.Fmenu6_Click();
  ASSERT_EQ(Members(1).size(), 3000u);
  EXPECT_EQ(Members(1)[0], (Member{0, 0, 1000, 0, 1, 0, 0}));

  auto bytes = [&] {
    QFile f(k4);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  const QByteArray stored = bytes();
  P.RoofFramingCount(2) = 30000;  // past the table: the tidy pass fails on floor 2
  ui.Answer(MsgResult::OK);
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡"),
            QStringLiteral("確認"));
  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeRoofFraming);
  EXPECT_TRUE(P.ForkKoya.Loaded());
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(bytes(), stored);
}

// The options' tools and click patterns, the line type, the same option keeping its points, and
// a zoom window put back before the comparison.
TEST_F(RoofFramingStart, PaletteChoosesToolsAndPatterns) {
  main.Fmenu6_Click();
  frame::RoofFramingPalette& k = Palette();
  const int expected[14][2] = {{0, 1}, {1, 1}, {2, 1},  {3, 1},  {4, 2},  {5, 2},  {6, 1},
                               {9, 1}, {10, 3}, {11, 1}, {12, 0}, {13, 0}, {14, 2}, {15, 0}};
  for (int i = 13; i >= 0; --i) {
    P.ClickStep = 1;
    k.Option1[i]->setChecked(true);
    k.Option1_Click(i);
    EXPECT_EQ(P.CurrentTool, expected[i][0]) << i;
    EXPECT_EQ(P.ToolPhase, expected[i][1]) << i;
    EXPECT_EQ(P.ClickStep, 0) << i;
  }
  // The same option keeps the clicked point.
  P.ClickStep = 1;
  k.Option1_Click(0);
  EXPECT_EQ(P.ClickStep, 1);

  // "破  線" chosen under the girder tool selects the line option and tool 7.
  k.Combo2->setCurrentIndex(1);
  k.Combo2_Click();
  EXPECT_EQ(P.CurrentTool, 7);
  EXPECT_TRUE(k.Option1[6]->isChecked());
  k.Combo2->setCurrentIndex(2);
  k.Combo2_Click();
  EXPECT_EQ(P.CurrentTool, 8);

  // A zoom window under way gives the dimension-line tool and its two points back first.
  k.Option1[8]->setChecked(true);
  k.Option1_Click(8);
  P.ClickStep = 2;
  common::SaveToolState(P);
  P.CurrentTool = common::kZoomWindowTool;
  P.ToolPhase = 2;
  P.ClickStep = 0;
  k.Option1_Click(8);
  EXPECT_EQ(P.CurrentTool, 10);
  EXPECT_EQ(P.ToolPhase, 3);
  EXPECT_EQ(P.ClickStep, 2);

  // What the command reads of the palette.
  k.Combo1->setCurrentIndex(10);
  k.Combo3->setCurrentIndex(1);
  k.Text1->setText("450");
  const frame::RoofFramingPaletteSettings s = frame::ReadRoofFramingPalette(P);
  EXPECT_EQ(s.DepthEntry, 10);
  EXPECT_EQ(s.JoistDirection, 1);
  EXPECT_EQ(s.JoistSpacing, QStringLiteral("450"));
}

// The joist spacing: digits only while typing, 30-999 on leaving the box.
TEST_F(RoofFramingStart, JoistSpacing) {
  main.Fmenu6_Click();
  frame::RoofFramingPalette& k = Palette();
  EXPECT_EQ(k.Text1->text(), QStringLiteral("300"));
  EXPECT_EQ(k.Text1->maxLength(), 4);
  struct Case {
    const char* typed;
    const char* kept;
    bool refused;
  };
  const Case cases[] = {{"29", "300", true},  {"1000", "300", true}, {"", "300", true},
                        {"30", "30", false},  {"999", "999", false}, {"0450", "450", false},
                        {"300", "300", false}};
  for (const Case& c : cases) {
    if (c.refused)
      ui.Answer(MsgResult::OK, QStringLiteral("根太間隔は 30～999mm の範囲で入れて下さい。"),
                QStringLiteral("入力確認"));
    k.Text1->setText(QString::fromUtf8(c.typed));
    k.Text1_LostFocus();
    EXPECT_EQ(k.Text1->text(), QString::fromUtf8(c.kept)) << c.typed;
  }
  for (int key : {int{'0'}, int{'9'}, 8}) {
    int code = key;
    k.Text1_KeyPress(code);
    EXPECT_EQ(code, key);
  }
  for (int key : {'a', '-', '.', ' '}) {
    int code = key;
    k.Text1_KeyPress(code);
    EXPECT_EQ(code, 0);
  }
}

TEST(RoofFramingPrompt, ByToolAndStep) {
  struct Case {
    int tool, step;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "◎入力する位置の始点を指示して下さい｡"},
      {3, 1, "◎入力する位置の終点を指示して下さい｡"},
      {5, 1, "◎根太を入れる領域の対角の終点を指示して下さい｡"},
      {7, 0, "◎線の始点を指示して下さい｡"},
      {9, 1, "◎寸法を設定する桁の終点を指示して下さい｡"},
      {10, 0, "◎寸法線の始点を指示して下さい｡"},
      {10, 1, "◎寸法線の終点を指示して下さい｡"},
      {10, 2, "◎寸法線の引出し線の位置を指示して下さい｡"},
      {11, 0, "◎表示する位置の中心の下端を指示して下さい｡"},
      {11, 1, "◎表示する方向を指示して下さい｡"},
      {12, 0, "◎表示する位置の左側の下端を指示して下さい｡"},
      {13, 0, "◎削除する点を指示して下さい｡"},
      {14, 1, "◎削除領域の対角の終点を指示して下さい｡"},
      {15, 0, ""},
      {19, 0, ""},
      {99, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frame::RoofFramingPromptText(c.tool, c.step), QString::fromUtf8(c.text)) << c.tool << "/" << c.step;
}

}  // namespace
