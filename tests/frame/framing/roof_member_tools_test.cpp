// The roof-framing plan's palette tools on in-memory floors: members between two clicks,
// joists over an area, dimension lines, typed figures and text, the depth of a girder span,
// and the two deletes.

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

#include "common/vb/tool_state.h"
#include "frame/framing/roof_framing_palette.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_members.h"
#include "frame/shell/text_dialogs.h"
#include "tests/frame/framing/roof_floor_fixture.h"

namespace {

using Member = frame_test::RoofRow;
using Members = frame_test::RoofRows;
using platform::MsgResult;

const QString kFull = QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡");

class RoofMemberTools : public frame_test::RoofFloorTest {
 protected:
  RoofMemberTools() { P.RoofFramingPaletteState = [this] { return palette; }; }
  // Fills the floor to its capacity with lines away from everything the tests click.
  void FillTo(int last) {
    while (P.RoofFramingCount(1) <= last) Add({0, 30000, 100, 30000, 9, 0, 0});
  }
  // The tool with its click pattern on points given in tenths; the last point is the cursor.
  // Returns the beeps it gave.
  int Run(int tool, std::vector<std::pair<int, int>> points) {
    static const std::array<int16_t, 16> phases = {1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 3, 1, 0, 0, 2, 0};
    P.CurrentTool = static_cast<int16_t>(tool);
    P.ToolPhase = phases[tool];
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      P.ClickX(static_cast<int>(i + 1)) = points[i].first / 10.0f;
      P.ClickY(static_cast<int>(i + 1)) = points[i].second / 10.0f;
    }
    P.CursorX = points.back().first / 10.0f;
    P.CursorY = points.back().second / 10.0f;
    const int before = ui.beeps();
    frame::RoofFramingCommand(P);
    return ui.beeps() - before;
  }
  void Type(const QString& text) {
    ui.Modal<frame::ForkSojin>([text](frame::ForkSojin& f) {
      f.Text1->setText(text);
      f.Command1_Click();
    });
  }
  void TypeText(const QString& text) {
    ui.Modal<frame::ForkMojin>([text](frame::ForkMojin& f) {
      f.Text1->setText(text);
      f.Command1_Click();
    });
  }

  frame::RoofFramingPaletteSettings palette;
};

// The two-point members: point order, a zero length, the log beam's end flag, the line kinds;
// the strut at the click; points rounded half to even.
TEST_F(RoofMemberTools, MembersBetweenTwoClicks) {
  struct Case {
    const char* what;
    int tool;
    std::vector<std::pair<int, int>> points;
    Member stored;
  };
  const std::vector<Case> cases = {
      {"girder of length 0", 0, {{1000, 1000}, {1000, 1000}}, {1000, 1000, 1000, 1000, 1, 0, 0}},
      {"girder right to left", 0, {{2000, 500}, {1000, 0}}, {1000, 0, 2000, 500, 1, 0, 0}},
      {"log beam right to left", 1, {{2000, 0}, {1000, 0}}, {1000, 0, 2000, 0, 2, 0, 10000}},
      {"log beam bottom to top", 1, {{0, 2000}, {0, 1000}}, {0, 1000, 0, 2000, 2, 0, 10000}},
      {"log beam left to right", 1, {{1000, 0}, {2000, 0}}, {1000, 0, 2000, 0, 2, 0, 0}},
      {"supporting beam", 2, {{0, 2000}, {0, 1000}}, {0, 1000, 0, 2000, 6, 0, 0}},
      {"brace", 3, {{0, 0}, {300, 300}}, {0, 0, 300, 300, 3, 0, 0}},
      {"solid line", 6, {{5, 5}, {5, 5}}, {5, 5, 5, 5, 9, 0, 0}},
      {"dashed line", 7, {{500, 0}, {0, 0}}, {0, 0, 500, 0, 10, 0, 0}},
      {"dash-dot line", 8, {{0, 0}, {0, 500}}, {0, 0, 0, 500, 11, 0, 0}},
      {"strut", 15, {{1234, 567}}, {1234, 567, 0, 0, 8, 0, 0}},
  };
  for (const Case& c : cases) {
    Set({});
    EXPECT_EQ(Run(c.tool, c.points), 0) << c.what;
    EXPECT_EQ(All(), Members{c.stored}) << c.what;
  }
  Set({});
  P.CurrentTool = frame::kRoofToolStrut;
  P.ToolPhase = common::kSingleClick;
  P.CursorX = 10.25f;  // 102.5 tenths
  P.CursorY = 10.45f;  // a little below 104.5
  frame::RoofFramingCommand(P);
  EXPECT_EQ(At(1)[0], 102);
  EXPECT_EQ(At(1)[1], 104);
}

// Module 1820 and "300": 158 tenths apart, edge joists 10 in, at least one inner joist.
TEST_F(RoofMemberTools, Joists) {
  struct Case {
    const char* what;
    int tool, direction;
    std::vector<std::pair<int, int>> corners;
    Members stored;
  };
  const std::vector<Case> cases = {
      {"along y", 4, 0, {{500, 400}, {0, 0}},
       {{10, 0, 10, 400, 4, 0, 0}, {490, 0, 490, 400, 4, 0, 0}, {168, 0, 168, 400, 4, 0, 0},
        {326, 0, 326, 400, 4, 0, 0}, {484, 0, 484, 400, 4, 0, 0}}},
      {"along x", 5, 1, {{0, 500}, {400, 0}},
       {{0, 10, 400, 10, 5, 0, 0}, {0, 490, 400, 490, 5, 0, 0}, {0, 168, 400, 168, 5, 0, 0},
        {0, 326, 400, 326, 5, 0, 0}, {0, 484, 400, 484, 5, 0, 0}}},
      {"narrow: the inner joist beyond the far edge", 4, 0, {{0, 0}, {100, 400}},
       {{10, 0, 10, 400, 4, 0, 0}, {90, 0, 90, 400, 4, 0, 0}, {168, 0, 168, 400, 4, 0, 0}}},
      {"a line: one joist", 4, 0, {{0, 400}, {0, 0}}, {{0, 0, 0, 400, 4, 0, 0}}},
  };
  for (const Case& c : cases) {
    Set({});
    palette.JoistDirection = static_cast<int16_t>(c.direction);
    EXPECT_EQ(Run(c.tool, c.corners), 0) << c.what;
    EXPECT_EQ(All(), c.stored) << c.what;
  }
}

// A spacing the palette's box would refuse is refused when the joists are laid: "0" used to
// lay joists at one place until the floor was full, "" to raise a conversion error.
TEST_F(RoofMemberTools, JoistSpacingOutOfRangeStoresNothing) {
  for (const char* spacing : {"0", "", "29", "1000"}) {
    Set({});
    palette.JoistSpacing = QString::fromUtf8(spacing);
    ui.Answer(MsgResult::OK, QStringLiteral("根太間隔は 30～999mm の範囲で入れて下さい。"),
              QStringLiteral("入力確認"));
    EXPECT_EQ(Run(4, {{0, 0}, {500, 400}}), 1) << spacing;
    EXPECT_TRUE(All().empty()) << spacing;
  }
  palette.JoistSpacing = QStringLiteral("30");
  Run(4, {{0, 0}, {100, 400}});
  EXPECT_EQ(All().size(), 6u);  // s = 16: 10 and 90, then 26, 42, 58 and 74 (74 >= 90 - 16)
}

// With the palette open, a refused spacing puts its box back to "300", which the next area uses.
TEST_F(RoofMemberTools, RefusedSpacingSetsThePaletteBack) {
  frame::InstallRoofFramingPalette(P);
  auto& k = dynamic_cast<frame::RoofFramingPalette&>(P.ForkKoya());
  k.Text1->setText(QStringLiteral("0"));
  ui.Answer(MsgResult::OK);
  EXPECT_EQ(Run(4, {{0, 0}, {500, 400}}), 1);
  EXPECT_TRUE(All().empty());
  EXPECT_EQ(k.Text1->text(), QStringLiteral("300"));
  Run(4, {{0, 0}, {500, 400}});
  EXPECT_EQ(All().size(), 5u);
}

// Module 1820: 960 tenths are 1820 mm, figure code 10 o + 0 and 182.
TEST_F(RoofMemberTools, DimensionLines) {
  const Members horizontal = {{0, 0, 960, 0, 15, 0, 0},
                              {0, 0, 0, 300, 15, 0, 0},
                              {960, 0, 960, 300, 15, 0, 0},
                              {480, 0, 20, 182, 12, 0, 0}};
  EXPECT_EQ(Run(10, {{0, 0}, {960, 0}, {500, 300}}), 0);
  EXPECT_EQ(All(), horizontal);
  Set({});
  Run(10, {{960, 0}, {0, 0}, {0, 300}});
  EXPECT_EQ(All(), horizontal);
  Set({});
  Run(10, {{0, 961}, {0, 0}, {-300, 7}});
  EXPECT_EQ(All(), (Members{{0, 0, 0, 961, 15, 0, 0},
                            {-300, 0, 0, 0, 15, 0, 0},
                            {-300, 961, 0, 961, 15, 0, 0},
                            {0, 480, 11, 182, 12, 0, 0}}));  // 961 tenths: 1821.9 mm
  Set({});
  EXPECT_EQ(Run(10, {{0, 0}, {960, 10}, {0, 300}}), 1);
  EXPECT_TRUE(All().empty());
}

// The typed figure reads its direction from the second click and keeps the last five digits.
TEST_F(RoofMemberTools, TypedFigures) {
  struct Case {
    const char* typed;
    std::pair<int, int> direction;
    Members stored;
  };
  const std::vector<Case> cases = {
      {"12345", {100, 20}, {{0, 0, 25, 1234, 12, 0, 0}}},
      {"7", {20, 100}, {{0, 0, 17, 0, 12, 0, 0}}},
      {"7", {100, 100}, {{0, 0, 17, 0, 12, 0, 0}}},
      {"0", {100, 0}, {}},
      {"", {100, 0}, {}},
  };
  for (const Case& c : cases) {
    Set({});
    Type(QString::fromUtf8(c.typed));
    Run(11, {{0, 0}, c.direction});
    EXPECT_EQ(All(), c.stored) << c.typed;
  }
  Run(11, {{50, 50}, {50, 50}});  // one point: no dialog
  EXPECT_TRUE(All().empty());
}

TEST_F(RoofMemberTools, TextOneMemberACharacter) {
  TypeText(QStringLiteral("字 A"));
  Run(12, {{1000, 2000}});
  EXPECT_EQ(All(), (Members{{1000, 2000, 0, -29030, 13, 0, 0}, {1150, 2000, 0, 65, 13, 0, 0}}));
  TypeText(QStringLiteral("　 "));
  Run(12, {{0, 0}});
  EXPECT_EQ(All().size(), 2u);
}

// A full floor: the text keeps the characters that fitted, a joist batch the joists that
// fitted, and the command ends after the message.
TEST_F(RoofMemberTools, FullFloorEndsTheCommand) {
  FillTo(2998);
  TypeText(QStringLiteral("ABC"));
  ui.Answer(MsgResult::OK, kFull, QStringLiteral("確認"));
  EXPECT_EQ(Run(12, {{1000, 2000}}), 1);
  EXPECT_EQ(P.RoofFramingCount(1), 3001);
  EXPECT_EQ(At(2999), (Member{1000, 2000, 0, 65, 13, 0, 0}));
  EXPECT_EQ(At(3000), (Member{1150, 2000, 0, 66, 13, 0, 0}));
  EXPECT_TRUE(ui.Pending().isEmpty());

  P.RoofFramingCount(1) = 2999;
  ui.Answer(MsgResult::OK, kFull, QStringLiteral("確認"));
  EXPECT_EQ(Run(4, {{0, 0}, {500, 400}}), 1);
  EXPECT_EQ(At(2999), (Member{10, 0, 10, 400, 4, 0, 0}));
  EXPECT_EQ(At(3000), (Member{490, 0, 490, 400, 4, 0, 0}));
  EXPECT_EQ(ui.boxes().size(), 2u);
}

class GirderDepth : public RoofMemberTools {
 protected:
  const Member girder{0, 0, 2000, 0, 1, 3, 0};
};

// Depth entry 7 ("300") gives code 8. The span is cut out of the girder and stored as a
// girder of its own after a beep.
TEST_F(GirderDepth, SpansOnAGirder) {
  struct Case {
    const char* what;
    std::pair<int, int> p1, p2;
    Members after;
    int beeps;
  };
  const std::vector<Case> cases = {
      {"inside: split", {500, 0}, {1000, 0},
       {{0, 0, 500, 0, 1, 3, 0}, {1000, 0, 2000, 0, 1, 3, 0}, {500, 0, 1000, 0, 1, 8, 0}}, 1},
      {"inside, clicked backwards", {1000, 0}, {500, 0},
       {{0, 0, 500, 0, 1, 3, 0}, {1000, 0, 2000, 0, 1, 3, 0}, {500, 0, 1000, 0, 1, 8, 0}}, 1},
      {"from the start", {0, 0}, {1000, 0},
       {{1000, 0, 2000, 0, 1, 3, 0}, {0, 0, 1000, 0, 1, 8, 0}}, 1},
      {"over it", {-100, 0}, {2100, 0},
       {{0, 0, 2000, 0, 0, 3, 0}, {-100, 0, 2100, 0, 1, 8, 0}}, 1},
      {"beyond its end", {2000, 0}, {2500, 0},
       {{0, 0, 2000, 0, 1, 3, 0}, {2000, 0, 2500, 0, 1, 8, 0}}, 1},
      {"5 tenths off its line", {500, 5}, {1000, 5},
       {{0, 0, 2000, 0, 1, 3, 0}, {500, 5, 1000, 5, 1, 8, 0}}, 1},
      {"80 long: nothing", {500, 0}, {580, 0}, {{0, 0, 2000, 0, 1, 3, 0}}, 0},
      {"rising 100 over 80 across: nothing", {0, 100}, {80, 0}, {{0, 0, 2000, 0, 1, 3, 0}}, 0},
  };
  for (const Case& c : cases) {
    Set({girder});
    EXPECT_EQ(Run(9, {c.p1, c.p2}), c.beeps) << c.what;
    EXPECT_EQ(All(), c.after) << c.what;
  }
}

// A span a supporting beam carries gives the beam its depth; the girder on the same line, met
// earlier in the scan, is not cut, and no girder is added.
TEST_F(GirderDepth, SpanOnABeamOnlySetsItsDepth) {
  palette.DepthEntry = 3;
  Set({girder, {0, 0, 2000, 0, 6, 0, 0}, {0, 40, 2000, 40, 2, 0, 0}});
  EXPECT_EQ(Run(9, {{500, 40}, {1000, -10}}), 0);
  EXPECT_EQ(All(), (Members{girder, {0, 0, 2000, 0, 6, 4, 0}, {0, 40, 2000, 40, 2, 0, 0}}));
}

// "任意" asks, with no cancel, the main window and the canvas disabled, until 30-999 is typed.
TEST_F(GirderDepth, AnyDepthAskedUntilInRange) {
  palette.DepthEntry = 10;
  P.SillCount = 5;
  bool checked = false;
  Type(QStringLiteral("29"));
  ui.Modal<frame::ForkSojin>([&](frame::ForkSojin& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("桁高さ寸法｡(30～999)"));
    EXPECT_TRUE(f.Command2->isHidden());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(P.ForkSakuz().isEnabled());
    EXPECT_EQ(P.SillCount, 0);
    checked = true;
    f.Text1->setText(QStringLiteral("30"));
    f.Command1_Click();
  });
  Set({});
  // The span's beep, then each asking and the refused 29.
  EXPECT_EQ(Run(9, {{0, 0}, {1000, 0}}), 4);
  EXPECT_TRUE(checked);
  EXPECT_EQ(All(), (Members{{0, 0, 1000, 0, 1, 30, 0}}));
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(P.ForkSakuz().isEnabled());
  EXPECT_EQ(P.SillCount, 5);
}

// A split on a full floor that packing cannot free: the message, the girder whole, nothing
// asked.
TEST_F(GirderDepth, FullFloorKeepsTheSplitGirderWhole) {
  Set({girder});
  FillTo(3000);
  ui.Answer(MsgResult::OK, kFull, QStringLiteral("確認"));
  EXPECT_EQ(Run(9, {{500, 0}, {1000, 0}}), 1);
  EXPECT_EQ(At(1), girder);
  EXPECT_EQ(P.RoofFramingCount(1), 3001);
}

// Rows the scan freed before a split are packed out when the piece is stored: the girder is
// shortened at its new index and the scan goes on from there.
TEST_F(GirderDepth, PackingDuringTheScan) {
  Set({{1100, 0, 1400, 0, 1, 0, 0}, {0, 500, 10, 500, 0, 0, 0}});
  FillTo(2999);
  Add({0, 0, 3000, 0, 1, 5, 0});
  Run(9, {{1000, 0}, {1500, 0}});
  EXPECT_EQ(P.RoofFramingCount(1), 3001);
  EXPECT_EQ(At(2997), (Member{0, 30000, 100, 30000, 9, 0, 0}));
  EXPECT_EQ(At(2998), (Member{0, 0, 1000, 0, 1, 5, 0}));
  EXPECT_EQ(At(2999), (Member{1500, 0, 3000, 0, 1, 5, 0}));
  EXPECT_EQ(At(3000), (Member{1000, 0, 1500, 0, 1, 8, 0}));
}

TEST_F(RoofMemberTools, DeleteAtAPoint) {
  struct Case {
    const char* what;
    Members before;
    std::pair<int, int> click;
    std::vector<int> deleted;  // indexes from 1
  };
  const std::vector<Case> cases = {
      {"crossing: both", {{0, 0, 1000, 0, 1, 0, 0}, {500, -500, 500, 500, 6, 0, 0}}, {500, 0}, {1, 2}},
      {"20 above a flat oblique member", {{0, 0, 1000, 200, 9, 0, 0}}, {500, 120}, {}},
      {"19 above it", {{0, 0, 1000, 200, 9, 0, 0}}, {500, 119}, {1}},
      {"20 beside a steep one", {{0, 0, 200, 1000, 3, 0, 0}}, {120, 500}, {}},
      {"19 beside it", {{0, 0, 200, 1000, 3, 0, 0}}, {119, 500}, {1}},
      {"past a member's end", {{0, 0, 1000, 0, 1, 0, 0}}, {1018, 0}, {}},
      {"text cell", {{1000, 1000, 0, 65, 13, 0, 0}, {1000, 1000, 0, 0, 8, 0, 0}}, {1160, 840}, {1, 2}},
      {"beside a text cell", {{1000, 1000, 0, 65, 13, 0, 0}}, {1161, 900}, {}},
      {"figure along y", {{2000, 2000, 15, 10, 12, 0, 0}}, {1930, 2099}, {1}},
      {"figure along y, too far up", {{2000, 2000, 15, 10, 12, 0, 0}}, {1930, 1900}, {}},
      {"figure along x", {{2000, 2000, 25, 10, 12, 0, 0}}, {2099, 1930}, {1}},
      {"figure along x, below its line", {{2000, 2000, 25, 10, 12, 0, 0}}, {2000, 2001}, {}},
      {"deleted members stay", {{0, 0, 1000, 0, 0, 0, 0}}, {500, 0}, {}},
  };
  for (const Case& c : cases) {
    Set(c.before);
    EXPECT_EQ(Run(13, {c.click}), static_cast<int>(c.deleted.size())) << c.what;
    for (int i : c.deleted) EXPECT_EQ(At(i)[4], 0) << c.what << " " << i;
  }
}

TEST_F(RoofMemberTools, DeleteInARectangle) {
  struct Case {
    const char* what;
    Member m;
    std::pair<int, int> c1, c2;
    bool deleted;
  };
  const std::vector<Case> cases = {
      {"line partly inside", {100, 100, 500, 100, 1, 0, 0}, {0, 0}, {400, 200}, false},
      {"line inside, borders included", {100, 100, 500, 100, 16, 0, 0}, {500, 200}, {100, 100}, true},
      {"text in its whole cell", {1000, 1000, 0, 65, 13, 0, 0}, {1000, 850}, {1150, 1000}, true},
      {"text cell cut", {1000, 1000, 0, 65, 13, 0, 0}, {1000, 851}, {1150, 1000}, false},
      {"figure along y", {2000, 2000, 15, 10, 12, 0, 0}, {2000, 1990}, {2007, 2010}, true},
      {"figure along y, narrow", {2000, 2000, 15, 10, 12, 0, 0}, {2000, 1990}, {2006, 2010}, false},
      {"figure along x", {2000, 2000, 25, 10, 12, 0, 0}, {1990, 2000}, {2010, 2007}, true},
      {"figure along x, low", {2000, 2000, 25, 10, 12, 0, 0}, {1990, 2000}, {2010, 2006}, false},
      {"strut", {300, 300, 0, 0, 8, 0, 0}, {300, 300}, {300, 300}, true},
      {"kind 7 never", {300, 300, 300, 300, 7, 0, 0}, {0, 0}, {1000, 1000}, false},
  };
  for (const Case& c : cases) {
    Set({c.m});
    EXPECT_EQ(Run(14, {c.c1, c.c2}), c.deleted ? 1 : 0) << c.what;
    EXPECT_EQ(At(1)[4] == 0, c.deleted) << c.what;
  }
}

}  // namespace
