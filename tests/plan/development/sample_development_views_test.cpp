// A new development view of the sample house's ground-floor room (0, 0)-(192, 192), driven as
// the user drives it: the menu, the pick on the canvas, Yes to editing, the four faces, saving
// and opening the saved drawing again. With RALVIK_DEVELOPMENT_SHOTS set to a folder, the
// elevation window and the four faces in the editor are written there as PNG pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "plan/development/development_view_build.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/room_pick.h"
#include "plan/elevation/form_rnew.h"
#include "plan/store/drawing_store.h"
#include "platform/picture_box.h"
#include "tests/plan/development/development_reopen.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan {
namespace {

using platform::MsgResult;
using Faces = std::vector<std::vector<std::array<int16_t, 5>>>;

class SampleDevelopmentViews : public shell_test::ShellTest {
 protected:
  QString ShotFolder() {
    const QByteArray folder = qgetenv("RALVIK_DEVELOPMENT_SHOTS");
    if (folder.isEmpty()) return {};
    QDir().mkpath(QString::fromLocal8Bit(folder));
    return QString::fromLocal8Bit(folder) + "/";
  }

  // The room pick waiting on floor 1 of the sample.
  bool StartPick() {
    if (!ChooseSampleProject()) return false;
    ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"), QStringLiteral("展開図作成"));
    M().Fmenu4_Click();
    return true;
  }

  Faces AllFaces() {
    Faces out(4);
    for (int f = 1; f <= 4; ++f)
      for (int n = 1; n < P.EntityCount2D(f); ++n)
        out[f - 1].push_back({P.Entities2D(f, 1, n), P.Entities2D(f, 2, n),
                              P.Entities2D(f, 3, n), P.Entities2D(f, 4, n),
                              P.Entities2D(f, 5, n)});
    return out;
  }
};

TEST_F(SampleDevelopmentViews, PickYesFacesSaveAndReopen) {
  if (!StartPick()) GTEST_SKIP() << "the sample data is not built";
  ASSERT_TRUE(P.FormTenk.Loaded());
  FormSakuz& canvas = P.FormSakuz();
  ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"),
            QStringLiteral("展開図新規作成"));
  canvas.Picture3_MouseMove(0, 0, 96, 96);
  canvas.Picture3_MouseDown(1, 0, 96, 96);
  ASSERT_EQ(P.DrawingCode, 9);
  ASSERT_TRUE(P.FormRitu.Loaded());
  EXPECT_EQ(Status(), QStringLiteral("B面"));
  // The maximised elevation window leaves no maximised window behind it: the palette and
  // the canvas stand side by side.
  for (QWidget* w : {static_cast<QWidget*>(&P.FormRitu()), static_cast<QWidget*>(&canvas)}) {
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isMaximized()) << w->metaObject()->className();
  }
  const Faces built = AllFaces();
  for (int f = 0; f < 4; ++f) EXPECT_GE(built[f].size(), 5u) << "face " << f + 1;

  if (const QString shots = ShotFolder(); !shots.isEmpty()) {
    for (int f = 1; f <= 4; ++f) {
      P.CurrentFloor = static_cast<int16_t>(f);
      ElevationRedraw(P);
      P.FormSakuz().Surface().Image().save(shots + QStringLiteral("face_%1.png").arg(f));
    }
    M().grab().save(shots + "editor_main.png");
    P.CurrentFloor = 1;
  }

  ASSERT_TRUE(ralvik_test::SaveAndReopenDevelopmentView(P, ui, M()));
  EXPECT_EQ(AllFaces(), built);
  if (const QString shots = ShotFolder(); !shots.isEmpty()) {
    M().grab().save(shots + "reopened_main.png");
    P.FormSakuz().grab().save(shots + "reopened_canvas.png");
  }
  EXPECT_EQ(P.ViewSettings(1, 2), 1820);
}

// The editor numbers its faces with CurrentFloor. Left on face D, by either way out of it, it
// hands floor 1 back: the interior perspective started next shows the plan of the sample's
// ground floor for picking the eye, not an empty third floor that the house does not have.
TEST_F(SampleDevelopmentViews, AfterTheEditorOnFaceDTheInteriorViewStartsOnTheGroundFloor) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample data is not built";
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "保存して作図終了" : "作図を中止する");
    ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"), QStringLiteral("展開図作成"));
    M().Fmenu4_Click();
    ui.Answer(MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"),
              QStringLiteral("展開図新規作成"));
    P.FormSakuz().Picture3_MouseMove(0, 0, 96, 96);
    P.FormSakuz().Picture3_MouseDown(1, 0, 96, 96);
    ASSERT_TRUE(P.FormRitu.Loaded());
    M().Vmenu4_Click();
    M().Vmenu4_Click();
    ASSERT_EQ(P.CurrentFloor, 3);
    EXPECT_EQ(Status(), QStringLiteral("D面"));

    if (save) {
      ui.Answer(MsgResult::Yes);
      M().Fmenu12_Click();
    } else {
      ui.Answer(MsgResult::Yes, QStringLiteral("作図内容を保存せず終了してよろしいですか？"),
                QStringLiteral("展開図作成"));
      M().Fmenu13_Click();
    }
    ASSERT_EQ(P.DrawingMode, kModeIdle);
    EXPECT_EQ(P.CurrentFloor, 1);

    M().Fmenu7_Click();
    ASSERT_EQ(P.DrawingMode, kModeInteriorPerspective);
    EXPECT_EQ(P.CurrentFloor, 1);
    EXPECT_TRUE(Status().startsWith(QStringLiteral(" 1階"))) << Status().toStdString();
    ui.Answer(MsgResult::Yes, QStringLiteral("新規作成を中止してよろしいですか？"),
              QStringLiteral("内観パース新規作成"));
    M().Fmenu13_Click();
    ASSERT_EQ(P.DrawingMode, kModeIdle);
  }
}

// The elevation window as the build leaves it, before the question.
TEST_F(SampleDevelopmentViews, ElevationWindowShowsTheFourFaces) {
  if (!StartPick()) GTEST_SKIP() << "the sample data is not built";
  RoomBox box;
  const int k = FindPickedRoom(P, 960, 960, box);
  ASSERT_GT(k, 0);
  const std::vector<RoomBox> spacesBeside = SpacesBeside(P, k);
  for (int field = 1; field <= 8; ++field) P.PlanRooms(field, 1, 1) = P.PlanRooms(field, 1, k);
  P.PlanRoomCount(1) = 2;
  PruneBehindRoomSides(P, box, spacesBeside);
  CompactWithEndColumns(P);
  FormRnew& window = OpenElevationWindow(P);
  ASSERT_TRUE(DevelopmentViewBuild(P));
  // Every face drew its lines in black somewhere in its picture.
  for (int f = 0; f < 4; ++f) {
    const QImage& image = window.Picture1[f]->Canvas().Image();
    bool black = false;
    for (int y = 0; y < image.height() && !black; ++y)
      for (int x = 0; x < image.width() && !black; ++x) black = image.pixel(x, y) == 0xff000000;
    EXPECT_TRUE(black) << "face " << f + 1;
  }
  if (const QString shots = ShotFolder(); !shots.isEmpty()) {
    window.grab().save(shots + "elevation_window.png");
    M().grab().save(shots + "elevation_main.png");
  }
}

}  // namespace
}  // namespace plan
