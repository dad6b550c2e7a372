// The editor of the elevations and development views driven through the main window, the
// palette and the command as the user drives them: opening stored and new drawings, moving
// between faces, choosing tools, and drawing lines, rectangles and circles.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <vector>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/elevation/form_rnew.h"
#include "plan/library/form_mu_ta.h"
#include "plan/shell/mode_forms.h"
#include "plan/store/drawing_store.h"
#include "platform/picture_box.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan {
namespace {

using platform::MsgResult;
using Item = std::array<int16_t, 5>;

// Drives the editor through the shared program state P: a test opens it on prepared faces, chooses
// a tool by a palette button or by setting tool and phase, supplies the points and runs the
// command. Results are read back from the item arrays, from pixels of the canvas and from the main
// window's labels. Tool and phase must be set before a click, because the command reads them from
// P. Messages that the code will show are answered in advance, and the number of boxes shown
// proves that no other question came up.
class ElevationEditor : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
  }

  // Four empty faces as a load leaves them.
  void EmptyFaces() {
    P.Entities2D.ReDim(1, 4, 1, 5, 1, kFaceCapacity);
    P.EntityCount2D.ReDim(1, 4);
    // The count is the index of the next free item, so 1 means an empty face and the live items
    // are 1 to count - 1.
    for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 1;
  }

  void Put(int face, const Item& item) {
    // Writes straight into the array without the editor's capacity check, so the caller must leave
    // a free index.
    const int n = P.EntityCount2D(face);
    for (int k = 1; k <= 5; ++k) P.Entities2D(face, k, n) = item[k - 1];
    P.EntityCount2D(face) = static_cast<int16_t>(n + 1);
  }

  std::vector<Item> Items(int face) {
    std::vector<Item> out;
    for (int n = 1; n < P.EntityCount2D(face); ++n)
      out.push_back({P.Entities2D(face, 1, n), P.Entities2D(face, 2, n), P.Entities2D(face, 3, n),
                     P.Entities2D(face, 4, n), P.Entities2D(face, 5, n)});
    return out;
  }

  // The editor open on empty faces of a drawing of the mode.
  void OpenEditor(int16_t mode = kModeDevelopment) {
    // Faces, view settings, mode and code are all in place before ElevationEditOpen runs, because
    // it opens on what P holds.
    EmptyFaces();
    P.ViewSettings(1, 1) = 10;
    P.ViewSettings(1, 2) = 1820;
    P.DrawingMode = mode;
    P.DrawingCode = mode == kModeDevelopment ? 9 : 3;
    ElevationEditOpen(P);
  }

  // Writes the faces as the save menu does (300 elevations, 900 development views).
  void Save(int16_t code) {
    // The code stays in P.DrawingCode after the save. Opening through the menu sets the editor's
    // own 9 or 3 again.
    P.DrawingCode = code;
    ASSERT_TRUE(DrawingSave(P));
  }

  // A completed two-point click from (x1, y1) to (x2, y2) canvas units.
  void Click(float x1, float y1, float x2, float y2) {
    // The points go directly into P, without the canvas's mouse handlers, so they are used exactly
    // as given.
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = x2;
    P.CursorY = y2;
    ElevationCommand(P);
  }

  FormRitu& Palette() { return P.FormRitu(); }
};

TEST_F(ElevationEditor, StoredDrawingsOpenOnFaceOne) {
  struct Case {
    int16_t mode, saveCode, openCode;
    // A pointer to the menu handler lets one body run both the development view and the elevation
    // path.
    void (MDIHForm::*menu)();
    const char* label;
  };
  const Case cases[] = {{kModeDevelopment, 900, 9, &MDIHForm::Fmenu4_Click, "B面"},
                        {kModeElevation, 300, 3, &MDIHForm::Fmenu3_Click, " 1面"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EmptyFaces();
    Put(1, {100, 200, 900, 200, 1});
    Put(3, {0, 0, 480, 480, 2});
    P.ViewSettings(1, 1) = 10;
    P.ViewSettings(1, 2) = 1820;
    Save(c.saveCode);
    // The array is cut to two items per face, and below the mode and floor are changed too, so
    // that the opening has to restore all of them.
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
    P.DrawingMode = kModeIdle;
    P.CurrentFloor = 3;
    // No declines a new drawing, which leads to the stored one.
    ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
    (M().*c.menu)();
    EXPECT_EQ(P.DrawingMode, c.mode);
    EXPECT_EQ(P.DrawingCode, c.openCode);
    EXPECT_EQ(P.CurrentFloor, 1);
    EXPECT_EQ(Status(), QString::fromUtf8(c.label));
    EXPECT_TRUE(P.FormRitu.Loaded());
    EXPECT_EQ((std::vector<Item>{{100, 200, 900, 200, 1}}), Items(1));
    EXPECT_EQ(P.CurrentTool, kElevSolidLine);
    EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
    EXPECT_TRUE(M().Fmenu12->isEnabled());
    EXPECT_TRUE(M().Vmenu4->isEnabled());
    // Face 1's line (10, 20)-(90, 20) is on the canvas.
    const auto& canvas = P.FormSakuz().Surface();
    EXPECT_EQ(canvas.Point(50, 20), platform::QBColor(0));
    // Confirmed beforehand, because no answer is queued for a question on closing.
    P.QuitConfirmed = 1;
    CloseForm(P.FormRitu);
    CloseForm(P.FormSakuz);
  }
}

TEST_F(ElevationEditor, FaceMovesStopAtTheEndsWithoutRedrawing) {
  OpenEditor();
  Put(2, {100, 200, 900, 200, 1});
  platform::PixelSurface& canvas = P.FormSakuz().Surface();
  // A marker pixel away from the drawn line: it survives only if the face is not redrawn.
  canvas.PSet(5, 5, platform::QBColor(12));
  M().Vmenu5_Click();  // on face 1
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(Status(), "B面");
  EXPECT_EQ(canvas.Point(5, 5), platform::QBColor(12));
  M().Vmenu4_Click();
  EXPECT_EQ(Status(), "C面");
  // Face 2's line from (100, 200) to (900, 200) tenths lies at y = 20 units, so this pixel proves
  // that the move redrew the canvas.
  EXPECT_EQ(canvas.Point(50, 20), platform::QBColor(0));
  M().Vmenu4_Click();
  M().Vmenu4_Click();
  EXPECT_EQ(Status(), "E面");
  canvas.PSet(5, 5, platform::QBColor(12));
  M().Vmenu4_Click();  // on face 4
  EXPECT_EQ(P.CurrentFloor, 4);
  EXPECT_EQ(canvas.Point(5, 5), platform::QBColor(12));
}

TEST_F(ElevationEditor, NewDevelopmentViewWaitsOnFloorOneOfThePlan) {
  // Starting from floor 2 shows that the menu itself goes back to floor 1.
  P.CurrentFloor = 2;
  M().Fmenu4_Click();
  EXPECT_EQ(P.DrawingMode, kModeDevelopment);
  EXPECT_TRUE(P.FormTenk.Loaded());
  EXPECT_FALSE(P.FormRitu.Loaded());
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(Status(), QStringLiteral(" 1階 0.00㎡"));
  EXPECT_EQ(P.CurrentTool, 0);
  EXPECT_EQ(P.ToolPhase, common::kSingleClick);
  EXPECT_TRUE(P.FormSakuz.Loaded());
}

TEST_F(ElevationEditor, NewElevationThatStopsEndsIdleWithNoWindowLeft) {
  // The project has no roof plan: the set-up refuses with its message.
  ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていませんので終ります。"));
  M().Fmenu3_Click();
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.DrawingCode, 0);
  EXPECT_EQ(P.QuitConfirmed, 1);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_FALSE(P.FormSakuz.Loaded());
  EXPECT_FALSE(P.FormRitu.Loaded());
  // The refusal is the only box, so the menu did not first ask whether to make a new drawing.
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(M().Fmenu3->isEnabled());
}

TEST_F(ElevationEditor, PaletteButtonsSetToolAndClickPattern) {
  OpenEditor();
  FormRitu& r = Palette();
  struct Case {
    const char* what;
    std::function<void()> click;
    // Phase 0 is a single click, 1 a two-point line, 2 a two-point rectangle, 3 three points and 4
    // a circle. The cases run in order on one palette, so each starts from the button states left
    // by the one before.
    int16_t tool, phase;
  };
  const std::vector<Case> cases = {
      {"dotted", [&] { r.Option2[1]->click(); }, 1, 1},
      {"dash-dot", [&] { r.Option2[2]->click(); }, 2, 1},
      {"rectangle", [&] { r.Option2[3]->click(); }, 3, 2},
      {"circle", [&] { r.Option2[4]->click(); }, 4, 4},
      {"arc", [&] { r.Option2[5]->click(); }, 5, 3},
      {"solid", [&] { r.Option2[0]->click(); }, 0, 1},
      {"hatching", [&] { r.Option1[1]->click(); }, 6, 2},
      {"vertical hatching", [&] { r.Option3[1]->click(); }, 7, 2},
      {"downward hatching", [&] { r.Option3[2]->click(); }, 8, 2},
      {"upward hatching", [&] { r.Option3[3]->click(); }, 9, 2},
      {"tiles", [&] { r.Option1[2]->click(); }, 10, 2},
      {"rafter ends", [&] { r.Option1[3]->click(); }, 11, 2},
      {"window move", [&] { r.Option1[4]->click(); }, 12, 2},
      {"text", [&] { r.Option1[5]->click(); }, 13, 0},
      {"dimension line", [&] { r.Option1[6]->click(); }, 14, 3},
      {"dimension figure", [&] { r.Option1[7]->click(); }, 15, 1},
      {"delete one", [&] { r.Option1[8]->click(); }, 16, 0},
      {"delete range", [&] { r.Option1[9]->click(); }, 19, 2},
      {"face cut", [&] { r.Option1[10]->click(); }, 17, 2},
      {"registered pattern, its picker cancelled",
       [&] {
         // The picker is modal and runs inside the click, so its script has to be queued first.
         // Cancelling it still leaves the pattern tool selected.
         ui.Modal<FormMuTa>([](FormMuTa& f) { f.Command2_Click(); });
         r.Option1[11]->click();
       },
       18, 5},
      {"back to the lines: the arc still chosen", [&] { r.Option1[0]->click(); }, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.click();
    EXPECT_EQ(P.CurrentTool, c.tool);
    EXPECT_EQ(P.ToolPhase, c.phase);
    EXPECT_EQ(P.ClickStep, 0);
  }
}

TEST_F(ElevationEditor, SameClickPatternKeepsThePointsAnotherResetsThem) {
  OpenEditor();
  FormRitu& r = Palette();
  // One point of a line is already clicked. Solid and dotted share the two-point line phase, so
  // the point stays valid; the rectangle has another phase and starts again at step 0.
  P.ClickStep = 1;
  P.ClickX(1) = 40;
  r.Option2_Click(1);  // dotted after solid
  EXPECT_EQ(P.CurrentTool, 1);
  EXPECT_EQ(P.ClickStep, 1);
  r.Option2_Click(3);  // rectangle
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
  EXPECT_EQ(P.ClickStep, 0);
}

TEST_F(ElevationEditor, ZoomWindowIsUndoneBeforeTheToolChanges) {
  OpenEditor();
  FormRitu& r = Palette();
  P.CurrentTool = kElevTiles;
  P.ToolPhase = common::kTwoPointRectangle;
  // Must run while the tiles are still the current tool, since this is the state that the palette
  // click brings back after the zoom window.
  common::SaveToolState(P);
  P.CurrentTool = common::kZoomWindowTool;
  r.Option1_Click(2);  // the tiles again: the interrupted tool is back, nothing to switch
  EXPECT_EQ(P.CurrentTool, kElevTiles);
  EXPECT_EQ(P.ToolPhase, common::kTwoPointRectangle);
}

TEST_F(ElevationEditor, PromptTable) {
  OpenEditor();
  struct Case {
    // The prompt depends on these three values alone, so they are set without the palette. The
    // window move has two stages: a rectangle in phase 2, then a single click in phase 0 for the
    // new top. Tool 19 at step 3 shows that later steps keep the end point's wording, and tools 18
    // and 50 in phase 5 get the wording for lines.
    int16_t tool, phase, step;
    const char* prompt;
  };
  const Case cases[] = {
      {0, 1, 0, "◎線の始点を指示して下さい｡"},
      {2, 1, 1, "◎線の終点を指示して下さい｡"},
      {3, 2, 0, "◎表示領域の対角の始点を指示して下さい｡"},
      {10, 2, 1, "◎表示領域の対角の終点を指示して下さい｡"},
      {4, 4, 0, "◎円の中心点を指示して下さい｡"},
      {4, 4, 1, "◎円の外周点を指示して下さい｡"},
      {5, 3, 0, "◎円弧の始点を指示して下さい｡"},
      {5, 3, 2, "◎円弧の中間点を指示して下さい｡"},
      {12, 2, 1, "◎上下移動させる窓の対角の終点を指示して下さい｡"},
      {12, 0, 0, "◎上下移動させる領域の上端の移動位置を指示して下さい｡"},
      {13, 0, 0, "◎文字を表示させる左側の下端を指示して下さい｡"},
      {14, 3, 0, "◎寸法線の始点を指示して下さい｡"},
      {14, 3, 1, "◎寸法線の終点を指示して下さい｡"},
      {14, 3, 2, "◎引出線を延ばす位置を指示して下さい｡"},
      {15, 1, 0, "◎寸法の表示位置の中心の下端を指示して下さい｡"},
      {15, 1, 1, "◎寸法の表示方向を指示して下さい｡"},
      {16, 0, 0, "◎削除する線を指示して下さい｡"},
      {17, 2, 0, "◎面切り取り領域の対角の始点を指示して下さい｡"},
      {19, 2, 3, "◎削除する範囲の対角の終点を指示して下さい｡"},
      {18, 5, 0, "◎線の始点を指示して下さい｡"},
      {50, 5, 1, "◎線の終点を指示して下さい｡"},
  };
  for (const Case& c : cases) {
    P.CurrentTool = c.tool;
    P.ToolPhase = c.phase;
    P.ClickStep = c.step;
    ElevationPrompt(P);
    EXPECT_EQ(M().Msg->text(), QString::fromUtf8(c.prompt)) << c.tool << " " << c.step;
  }
}

TEST_F(ElevationEditor, PitchBoxKeepsTenToFiveHundred) {
  OpenEditor();
  FormRitu& r = Palette();
  EXPECT_EQ(r.Text1->text(), "100");
  r.Text1_GotFocus();
  EXPECT_EQ(M().Msg->text(), QStringLiteral("間隔サイズ(10～500mm)を入れて下さい。"));
  struct Case {
    const char* typed;
    const char* shown;
  };
  // A pitch out of range is replaced by 50, not moved to the nearest limit: 600 becomes 50, not
  // 500. An empty box gives 50 as well.
  for (const Case& c : {Case{"5", "50"}, Case{"600", "50"}, Case{"250", "250"}, Case{"", "50"}}) {
    // The handler is called directly, so the focus is first moved by hand to where a real loss of
    // focus would have put it.
    r.Option1[0]->setFocus();  // where the user went
    r.Text1->setText(c.typed);
    r.Text1_LostFocus();
    EXPECT_EQ(r.Text1->text(), c.shown) << c.typed;
    EXPECT_EQ(M().Msg->text(), QString());
    // A replaced pitch takes the focus back; a good one lets it go.
    EXPECT_EQ(r.focusWidget(), c.shown == QLatin1String(c.typed)
                                   ? static_cast<QWidget*>(r.Option1[0])
                                   : static_cast<QWidget*>(r.Text1))
        << c.typed;
  }
  EXPECT_EQ(ui.beeps(), 0);
  // Digits and backspace (8) pass unchanged.
  for (int key : {int{'7'}, 8}) {
    int k = key;
    r.Text1_KeyPress(k);
    EXPECT_EQ(k, key);
  }
  for (int key : {'a', 'Z', '-', '.'}) {
    // A copy, because the handler changes its argument: setting it to 0 swallows the key.
    int k = key;
    r.Text1_KeyPress(k);
    EXPECT_EQ(k, 0);
  }
}

TEST_F(ElevationEditor, CommandTakesTheModuleAndZoomDefaults) {
  OpenEditor();
  // Zero stands for settings that were never filled in. The command replaces them with 10 and 1820
  // and takes the module over into ModuleMm.
  P.ViewSettings(1, 1) = 0;
  P.ViewSettings(1, 2) = 0;
  Click(10, 20, 30, 20);
  EXPECT_EQ(P.ViewSettings(1, 1), 10);
  EXPECT_EQ(P.ViewSettings(1, 2), 1820);
  EXPECT_EQ(P.ModuleMm, 1820);
  EXPECT_EQ(M().Label2[1]->text(), "1820");
  // A module that is not zero is kept, and the main window shows it after the next command.
  P.ViewSettings(1, 2) = 1910;
  Click(10, 20, 30, 20);
  EXPECT_EQ(M().Label2[1]->text(), "1910");
}

TEST_F(ElevationEditor, LinesAreStoredLeftToRightAndTopDown) {
  OpenEditor();
  struct Case {
    int16_t tool;
    float x1, y1, x2, y2;
    // The kind is the tool number plus 1. Ends are ordered by x, and by y only on a vertical line,
    // so the oblique line from (30, 10) to (10, 40) is swapped as whole points and keeps its
    // slope. In the last case 100.5 becomes 100 and 301.5 becomes 302.
    Item want;
  };
  const Case cases[] = {
      {0, 30, 20, 10, 20, {100, 200, 300, 200, 1}},   // right to left
      {1, 10, 40, 10, 20, {100, 200, 100, 400, 2}},   // vertical, drawn upward
      {2, 30, 10, 10, 40, {100, 400, 300, 100, 3}},   // oblique, right to left
      {0, 10.05f, 20, 30.15f, 20, {100, 200, 302, 200, 1}},  // tenths rounded half to even
  };
  for (const Case& c : cases) {
    P.CurrentTool = c.tool;
    P.ToolPhase = common::kTwoPointLine;
    Click(c.x1, c.y1, c.x2, c.y2);
    // Stops the test here if nothing was stored, since back() on an empty vector is undefined.
    ASSERT_FALSE(Items(1).empty());
    EXPECT_EQ(Items(1).back(), c.want);
  }
  // The new line is drawn at once: (10, 20)-(30, 20) solid.
  EXPECT_EQ(P.FormSakuz().Surface().Point(20, 20), platform::QBColor(0));
}

TEST_F(ElevationEditor, RectanglesFromEitherDiagonalGiveTheSameFourLines) {
  OpenEditor();
  P.CurrentTool = kElevRectangle;
  P.ToolPhase = common::kTwoPointRectangle;
  // Top, right, bottom, left, each running left to right or top down whichever corner was clicked
  // first.
  const std::vector<Item> sides = {{100, 200, 500, 200, 1},
                                   {500, 200, 500, 600, 1},
                                   {100, 600, 500, 600, 1},
                                   {100, 200, 100, 600, 1}};
  Click(10, 20, 50, 60);
  EXPECT_EQ(Items(1), sides);
  // Each further diagonal is drawn on a face that is still empty, so the whole list can be
  // compared.
  P.CurrentFloor = 2;
  Click(50, 60, 10, 20);
  EXPECT_EQ(Items(2), sides);
  P.CurrentFloor = 3;
  Click(50, 20, 10, 60);
  EXPECT_EQ(Items(3), sides);
}

TEST_F(ElevationEditor, CircleRadiusIsTheLargerDistance) {
  OpenEditor();
  P.CurrentTool = kElevCircle;
  P.ToolPhase = common::kCircle;
  // The perimeter click 30 right and 40 below the centre: the rubber band kept 40.
  P.ClickX(2) = 40;
  P.ClickX(1) = 100;
  P.ClickY(1) = 100;
  P.CursorX = 130;
  P.CursorY = 140;
  ElevationCommand(P);
  EXPECT_EQ(Items(1), (std::vector<Item>{{1000, 1000, 400, 0, 7284}}));
  // P.ClickX(2) carries the radius, not a second point: the larger of 30 and 40, not the true
  // distance of 50. The command clears it once the circle is stored.
  EXPECT_EQ(P.ClickX(2), 0);
}

TEST_F(ElevationEditor, FullFaceEndsTheCommandWithOneMessage) {
  OpenEditor();
  // 1498 items bring the count to 1499. The rectangle's first side takes that index and raises the
  // count to 1500, where the face is full; the other three sides are dropped with a single
  // message.
  for (int n = 1; n <= 1498; ++n) Put(1, {10, 10, 20, 20, 1});
  P.CurrentTool = kElevRectangle;
  P.ToolPhase = common::kTwoPointRectangle;
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。"),
            QStringLiteral("立面図修正"));
  Click(10, 20, 50, 60);
  EXPECT_EQ(P.EntityCount2D(1), 1500);
  EXPECT_EQ(Items(1).back(), (Item{100, 200, 500, 200, 1}));
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.beeps(), 1);

  // A full face refuses a single line as well, with one more box and the count unchanged.
  P.CurrentTool = kElevSolidLine;
  P.ToolPhase = common::kTwoPointLine;
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。"));
  Click(10, 20, 50, 60);
  EXPECT_EQ(P.EntityCount2D(1), 1500);
  EXPECT_EQ(ui.boxes().size(), 2u);
}

TEST_F(ElevationEditor, SavedAndReloadedFacesKeepTheirLiveItems) {
  OpenEditor();
  Click(10, 20, 30, 20);
  P.CurrentTool = kElevRectangle;
  P.ToolPhase = common::kTwoPointRectangle;
  P.CurrentFloor = 2;
  Click(10, 20, 50, 60);
  // Emptied in place, so the face has a gap at index 2 when it is saved.
  P.Entities2D(2, 5, 2) = kEntityEmpty;  // a deleted side
  P.CurrentTool = kElevCircle;
  P.ToolPhase = common::kCircle;
  // The circle's radius, 12.5 units, stored as 125 tenths.
  P.ClickX(2) = 12.5f;
  P.ClickX(1) = 70;
  P.ClickY(1) = 80;
  P.CurrentFloor = 4;
  ElevationCommand(P);
  const std::vector<Item> face1 = Items(1), face4 = Items(4);
  std::vector<Item> face2 = Items(2);
  // Items are numbered from 1 and the vector from 0, so begin() + 1 is the emptied item 2. The
  // reloaded face is expected without the gap, the later sides moved up by one.
  face2.erase(face2.begin() + 1);
  Save(900);
  // Clears the faces in memory, so what is compared below has to come from the saved drawing.
  EmptyFaces();
  P.DrawingMode = kModeIdle;
  P.QuitConfirmed = 1;
  CloseForm(P.FormRitu);
  CloseForm(P.FormSakuz);
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
  M().Fmenu4_Click();
  EXPECT_EQ(Items(1), face1);
  EXPECT_EQ(Items(2), face2);
  EXPECT_EQ(Items(3), std::vector<Item>{});
  EXPECT_EQ(Items(4), face4);
  EXPECT_EQ(face4, (std::vector<Item>{{700, 800, 125, 0, 7284}}));
}

TEST(ElevationWindowLayout, FourBoxesFromTheMainWindow) {
  // A main window of 15360 x 11520 twips at (-60, -60): W 7080, H 5160, the first box at
  // top 0, left 450.
  const auto boxes = ElevationPictureLayout(-60, -60, 15360, 11520);
  // Order is top left, top right, bottom left, bottom right. The second column starts at 450 +
  // 7080 = 7530 and the second row at 0 + 5160.
  const ElevationPictureTwips want[4] = {
      {0, 450, 7080, 5160}, {0, 7530, 7080, 5160}, {5160, 450, 7080, 5160}, {5160, 7530, 7080, 5160}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(boxes[i].top, want[i].top) << i;
    EXPECT_EQ(boxes[i].left, want[i].left) << i;
    EXPECT_EQ(boxes[i].width, want[i].width) << i;
    EXPECT_EQ(boxes[i].height, want[i].height) << i;
  }
  // Odd sizes halve in single precision.
  EXPECT_EQ(ElevationPictureLayout(0, 0, 1201, 1203)[3].left, 510.5f);
}

// Covers the window's title, its scales, the drawing into one box, and both ways of closing.
// Opening resets QuitConfirmed to 0, which is what makes the later Unload ask.
TEST_F(ElevationEditor, ElevationWindowAsksBeforeItGoesUnlessConfirmed) {
  FormRnew& w = OpenElevationWindow(P);
  EXPECT_EQ(P.QuitConfirmed, 0);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("立面図新規作成"));
  // Face 4 draws in the bottom right box: (0, 0)-(100, 0) in tenths.
  DrawElevationWindowLine(P, 4, 0, 0, 1000, 0);
  const auto& box = w.Picture1[3]->Canvas();
  // Box units run from -568 to 1640 across and from -369 to 1070 down, so the origin lies inside
  // the box and the line's pixel (50, 0) can be read.
  EXPECT_EQ(box.ScaleLeft(), -568);
  EXPECT_EQ(box.ScaleTop(), -369);
  EXPECT_EQ(box.ScaleWidth(), 1640 + 568);
  EXPECT_EQ(box.ScaleHeight(), 1070 + 369);
  EXPECT_EQ(box.Point(50, 0), platform::QBColor(0));
  EXPECT_GT(w.Picture1[3]->x(), w.Picture1[2]->x());
  EXPECT_GT(w.Picture1[3]->y(), w.Picture1[1]->y());
  // The picture is made only when this variable is set. The extra lines are drawn after the pixel
  // checks and do not affect them.
  const QByteArray shots = qgetenv("RALVIK_INPUT_SHOTS");
  if (!shots.isEmpty()) {
    // A house outline with its roof in each face, face 1 with a window more.
    for (int f = 1; f <= 4; ++f) {
      const int16_t lines[][4] = {{960, 1400, 3840, 1400}, {3840, 1400, 3840, 3000},
                                  {960, 3000, 3840, 3000}, {960, 1400, 960, 3000},
                                  {600, 1400, 2400, 600},  {2400, 600, 4200, 1400}};
      for (const auto& l : lines) DrawElevationWindowLine(P, f, l[0], l[1], l[2], l[3]);
      if (f == 1) DrawElevationWindowLine(P, f, 1200, 1800, 2000, 2500);
    }
    M().grab().save(QString::fromLocal8Bit(shots) + "/elevation_window.png");
  }
  // The No keeps the window open, so Unload returns false and QuitConfirmed stays 0.
  ui.Answer(MsgResult::No, QStringLiteral("終了してよろしいですか？"),
            QStringLiteral("Ralvik の終了"));
  EXPECT_FALSE(P.FormRnew.Unload());
  EXPECT_TRUE(P.FormRnew.Loaded());
  EXPECT_EQ(P.QuitConfirmed, 0);
  // Closes without asking: no second answer is queued, and the number of boxes stays at 1.
  CloseElevationWindow(P);
  EXPECT_FALSE(P.FormRnew.Loaded());
  EXPECT_EQ(ui.boxes().size(), 1u);
}

}  // namespace
}  // namespace plan
