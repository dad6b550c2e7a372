// The three perspective menus: a stored picture kept opens the editor on it, a new picture goes
// to the kind's own set-up; the editor keeps the picture's kind, which picks the save code.
#include <QFile>

#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_start.h"
#include "plan/shell/mdi_h_form.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/perspective/perspective_fixture.h"
#include "platform/runtime_error.h"

using namespace plan;
using persp_test::Row;
using platform::MsgResult;

namespace {

const std::vector<Row> kStored = {{100, 200, 900, 200, 1}, {300, 100, 300, 700, 2},
                                  {50, 60, 7, 30000, 1}};

struct Kind {
  int16_t mode;
  int16_t kept;  // DrawingCode while the stored picture is edited
  const char* extension;
  const char* title;
  void (MDIHForm::*menu)();
};
const Kind kKinds[] = {
    {kModeExteriorPerspective, 4, ".M5", "外観パース作成", &MDIHForm::Fmenu5_Click},
    {kModeBirdsEye, 5, ".M6", "鳥瞰図作成", &MDIHForm::Fmenu6_Click},
    {kModeInteriorPerspective, 6, ".M7", "内観パース作成", &MDIHForm::Fmenu7_Click},
};

// What the doubles of the new pictures' set-ups saw, by name, in order.
std::vector<std::string>* gCalls = nullptr;
void Note(const char* name) {
  if (gCalls) gCalls->push_back(name);
}

class PerspectiveStartTest : public persp_test::PerspectiveTest {
 protected:
  void SetUp() override {
    PerspectiveTest::SetUp();
    gCalls = &calls;
  }
  void TearDown() override {
    gCalls = nullptr;
    PerspectiveTest::TearDown();
  }
  std::vector<std::string> calls;

  // Set-ups that only note their call; the exterior one leaves the code its set-up answers.
  static PerspectiveNewViews Doubles() {
    return {[](PlanProgram& P) { Note("exteriorNew"), P.DrawingCode = 4; },
            [](PlanProgram& P) { Note("modelBuild"), P.DrawingCode = 1; },
            [](PlanProgram&) { Note("exteriorView"); },
            [](PlanProgram&) { Note("birdsEyeNew"); },
            [](PlanProgram&) { Note("birdsEyeView"); },
            [](PlanProgram&) { Note("interiorNew"); },
            [](PlanProgram&) { Note("interiorView"); }};
  }
};

TEST_F(PerspectiveStartTest, EachKindOpensAKeptPictureAndStartsANewOneOtherwise) {
  const std::vector<std::string> newCalls[] = {{"exteriorNew", "modelBuild", "exteriorView"},
                                               {"birdsEyeNew", "birdsEyeView"},
                                               {"interiorNew", "interiorView"}};
  for (int k = 0; k < 3; ++k) {
    const Kind& kind = kKinds[k];
    SCOPED_TRACE(kind.extension);
    // No stored picture: straight to the new one, no question.
    calls.clear();
    P.DrawingMode = kind.mode;
    PerspectiveStart(P, Doubles());
    EXPECT_EQ(calls, newCalls[k]);
    EXPECT_EQ(P.DrawingMode, kind.mode);
    EXPECT_FALSE(P.FormPsaku.Loaded());

    StorePicture(kStored, kind.kept);
    // A stored picture, the user makes a new one.
    calls.clear();
    P.DrawingMode = kind.mode;
    ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"), QString::fromUtf8(kind.title));
    PerspectiveStart(P, Doubles());
    EXPECT_EQ(calls, newCalls[k]);
    EXPECT_EQ(P.DrawingMode, kind.mode);
    EXPECT_FALSE(P.FormPsaku.Loaded());

    // A stored picture kept: the editor on its rows, solid-line tool, no new set-up.
    calls.clear();
    P.DrawingMode = kind.mode;
    P.CurrentTool = 3;
    ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QString::fromUtf8(kind.title));
    PerspectiveStart(P, Doubles());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(P.DrawingMode, kModePerspectiveEdit);
    EXPECT_EQ(P.DrawingCode, kind.kept);
    EXPECT_EQ(Rows(), kStored);
    EXPECT_EQ(P.CurrentTool, 0);
    EXPECT_EQ(P.ToolPhase, common::kTwoPointLine);
    EXPECT_EQ(P.ClickStep, 0);
    EXPECT_TRUE(P.FormPsaku.Loaded() && P.FormPsaku().isVisible());
    EXPECT_TRUE(P.FormPSZ.Loaded() && P.FormPSZ().isVisible());
    EXPECT_FALSE(P.FormGnew.Loaded());
    EXPECT_FALSE(P.FormTnew.Loaded());
    // Ends without saving.
    ui.Answer(MsgResult::Yes);
    M().Fmenu13_Click();
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_FALSE(P.FormPsaku.Loaded());
    EXPECT_EQ(ui.unexpected().size(), 0u);
  }
}

TEST_F(PerspectiveStartTest, MenusActOnlyAtIdleAndTheStubSetUpsEndTheirModeAtOnce) {
  for (const Kind& kind : kKinds) {
    P.DrawingMode = kModeRooms;
    (M().*kind.menu)();
    EXPECT_EQ(P.DrawingMode, kModeRooms);
    P.DrawingMode = kModeIdle;
    if (kind.mode == kModeExteriorPerspective) {
      // A project without a plan: the exterior set-up refuses, and its view ends as its box says.
      ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていません、終ります｡"));
      (M().*kind.menu)();
      EXPECT_EQ(P.DrawingMode, kModeIdle);
      EXPECT_FALSE(P.FormPsaku.Loaded());
      EXPECT_FALSE(P.FormGnew.Loaded());
      EXPECT_FALSE(P.FormPSZ.Loaded());
      continue;
    }
    if (kind.mode == kModeBirdsEye) {
      // Without a plan the bird's-eye model refuses; the mode waits to be ended.
      ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていません、終ります。"));
      (M().*kind.menu)();
      EXPECT_EQ(P.DrawingMode, kModeBirdsEye);
      EXPECT_FALSE(P.FormPsaku.Loaded());
      ui.Answer(MsgResult::Yes);
      M().Fmenu13_Click();
      EXPECT_FALSE(P.FormTnew.Loaded());
      P.DrawingMode = kModeIdle;
      continue;
    }
    if (kind.mode == kModeInteriorPerspective) {
      // A new interior perspective waits for its viewpoint on the plan.
      (M().*kind.menu)();
      EXPECT_EQ(P.DrawingMode, kModeInteriorPerspective);
      EXPECT_FALSE(P.FormPsaku.Loaded());
      ui.Answer(MsgResult::Yes);
      M().Fmenu13_Click();
      EXPECT_EQ(P.DrawingMode, kModeIdle);
      continue;
    }
    (M().*kind.menu)();
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_FALSE(P.FormPsaku.Loaded());
  }
  // Any other mode reaching the start does nothing.
  P.DrawingMode = kModeSitePlan;
  P.DrawingCode = 77;
  PerspectiveStart(P);
  EXPECT_EQ(P.DrawingMode, kModeSitePlan);
  EXPECT_EQ(P.DrawingCode, 77);
}

// A refused set-up builds no model and ends the view as abandoning it does (the view's tool 4),
// without a question.
TEST_F(PerspectiveStartTest, ARefusedExteriorSetUpStopsBeforeTheModelAndEndsTheView) {
  P.DrawingMode = kModeExteriorPerspective;
  PerspectiveNewViews v = Doubles();
  v.exteriorNew = [](PlanProgram& P) { Note("exteriorNew"), P.DrawingCode = 0; };
  v.exteriorView = [](PlanProgram& P) {
    Note(P.CurrentTool == 4 ? "exteriorView abandon" : "exteriorView");
  };
  PerspectiveStart(P, v);
  EXPECT_EQ(calls, (std::vector<std::string>{"exteriorNew", "exteriorView abandon"}));
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.CurrentTool, 0);
}

// A 和室 drawn and saved before its roof plan (kCornerShoji has none), and "外観パース作成":
// the box says the drawings the view needs are missing and that it ends; after OK the view has
// ended: no palette, no canvas, nothing drawn, the mode and the menus as at idle. Started again,
// it tells again and ends again. (The view stayed open, empty, with its palette, until
// "作図を中止する".)
TEST_F(PerspectiveStartTest, AnExteriorPerspectiveStartedBeforeTheRoofPlanEndsAfterItsBox) {
  QString error;
  ASSERT_TRUE(authored_houses::DescribeAndSave(
      ui, QString::fromUtf8(authored_houses::kCornerShoji.description), P.Folders(1), &error))
      << error.toStdString();
  ChooseProject(QStringLiteral("CSHOJI"));
  M().ZMset1();
  const std::vector<std::string> idle = EnabledItems();
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    ui.Answer(MsgResult::OK, QStringLiteral("必要な図面がまだ入っていません、終ります｡"),
              QStringLiteral("外観パース新規作成"));
    M().Fmenu5_Click();
    ui.ExpectScriptUsedUp();
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_EQ(P.DrawingCode, 0);
    EXPECT_FALSE(P.FormGnew.Loaded());
    EXPECT_FALSE(P.FormPSZ.Loaded());
    EXPECT_FALSE(P.FormPsaku.Loaded());
    EXPECT_EQ(EnabledItems(), idle);
    EXPECT_FALSE(M().Fmenu13->isEnabled());
  }
  // Nothing was written: the project has no exterior picture.
  EXPECT_FALSE(QFile::exists(P.Folders(1) + "CSHOJI.M5"));
}

TEST_F(PerspectiveStartTest, OnlyAStoredPictureTheStoreKeptReachesTheEditor) {
  // A model build left after an error keeps its set-up's 4: no editor over that picture.
  P.DrawingMode = kModeExteriorPerspective;
  PerspectiveNewViews v = Doubles();
  v.exteriorNew = [](PlanProgram& P) { P.DrawingCode = 4; };
  v.exteriorModelBuild = [](PlanProgram& P) {
    P.Report(platform::err::Overflow);  // what its guard does before leaving
  };
  ui.Answer(MsgResult::OK);
  PerspectiveStart(P, v);
  EXPECT_EQ(P.DrawingCode, 4);
  EXPECT_EQ(P.DrawingMode, kModeExteriorPerspective);
  EXPECT_FALSE(P.FormPsaku.Loaded());

  // A new bird's-eye view is handed to the editor by its own view, never by the start, even
  // when its set-up leaves the kind's code behind.
  P.DrawingMode = kModeBirdsEye;
  v = Doubles();
  v.birdsEyeView = [](PlanProgram& P) { P.DrawingCode = 5; };
  PerspectiveStart(P, v);
  EXPECT_EQ(P.DrawingMode, kModeBirdsEye);
  EXPECT_FALSE(P.FormPsaku.Loaded());

  // A damaged ".M5" (told and kept): the half-read picture is never edited, and "いいえ" to a
  // new picture over it ends the mode.
  StorePicture(kStored, 4);
  P.DrawingMode = kModeExteriorPerspective;
  {
    // The header counts more body records than the file holds.
    QFile f(P.Folders(1) + "HOUSE.M5");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(QByteArray("\x63\x00", 2));
  }
  ui.Answer(MsgResult::OK);
  ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"), QStringLiteral("外観パース作成"));
  PerspectiveStart(P, Doubles());
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormPsaku.Loaded());
}

TEST_F(PerspectiveStartTest, TheEditorKeepsThePicturesKindAndSavesUnderIt) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.extension);
    OpenEditor(kStored, kind.kept);
    EXPECT_EQ(P.DrawingCode, kind.kept);
    ui.Answer(MsgResult::Yes);
    M().Fmenu12_Click();
    EXPECT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_FALSE(P.FormPsaku.Loaded());
    EXPECT_FALSE(P.FormPSZ.Loaded());
    EXPECT_TRUE(QFile::exists(P.Folders(1) + "HOUSE" + kind.extension));
    // Reopened: the same picture.
    P.DrawingMode = kind.mode;
    ui.Answer(MsgResult::No);
    PerspectiveStart(P);
    EXPECT_EQ(P.DrawingMode, kModePerspectiveEdit);
    EXPECT_EQ(Rows(), kStored);
    P.QuitConfirmed = 1;
    ui.Answer(MsgResult::Yes);
    M().Fmenu13_Click();
  }
}

}  // namespace
