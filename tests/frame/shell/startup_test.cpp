// RalvikFrame right after start-up: the tables in their start shapes with their defaults, idle,
// the pitch box at "1/2", and only the project dialog, quit, settings and help enabled.

#include <QAction>
#include <QComboBox>

#include "frame_fixture.h"
#include "tests/support/text_fit.h"

using namespace frame;

namespace {

// Checks what StartFrame leaves behind before a project is chosen: the words and settings in P,
// the bounds of its tables, and the captions and menu items of the main window. Each test gets its
// own freshly started FrameWorld from the fixture, so the bodies mostly read P and main directly.
// The status bar test is the one that changes captions, and since the world is rebuilt per test,
// its texts cannot reach the others.
class FrameStartupState : public frame_test::FrameTest {};

TEST_F(FrameStartupState, WordsAndDefaults) {
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.PlanZoom, 1.0f);
  EXPECT_EQ(P.PitchIndex, 1);
  // The box text and P.PitchIndex are checked separately because they must agree: index 1 goes
  // with "1/2".
  EXPECT_EQ(main.Combo1->currentText(), QStringLiteral("1/2"));
  EXPECT_EQ(world.Label(5), QString());
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.ModuleMm, 1820);
  const int16_t settings[] = {500, 3000, 6000, 9000, 12000, 15000, 1, 105, 3, 1820};
  // BuildingSettings counts from 1 and the C array from 0, hence k - 1: setting 10 is compared
  // with settings[9], 1820, the same figure as ModuleMm.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(P.BuildingSettings(k), settings[k - 1]) << k;
  for (int f = 1; f <= 5; ++f) {
    // An element count is one past the last used slot, so an empty floor holds 1, not 0; a floor
    // with one element in slot 1 holds 2.
    EXPECT_EQ(P.PlanElementCount(1, f), 1);
    EXPECT_EQ(P.PlanLineCount(1, f), 1);
    EXPECT_EQ(P.PlanRoomCount(f), 1);
    EXPECT_EQ(P.FloorArea(f), 0.0f);
  }
  // Derived from the folder the fixture passes to StartFrame, with "DATA/" appended. The closing
  // slash matters because file names are joined on by plain concatenation.
  EXPECT_EQ(P.Folders(1), QStringLiteral("/opt/ralvik/DATA/"));
  EXPECT_EQ(P.ProgramFolder, QStringLiteral("/opt/ralvik/"));
  EXPECT_EQ(P.ProjectName, QString());
  // Not 1 until a drawing is loaded.
  EXPECT_EQ(P.SillCount, 0);
  EXPECT_EQ(P.FoundationCount, 0.0f);
  EXPECT_TRUE(main.isEnabled());
}

// The status bar with each drawing's title in its box and a five-digit module: every caption
// shows whole in its room and no text runs into the box beside it.
TEST_F(FrameStartupState, StatusBarShowsEveryCaptionWholeBesideItsBox) {
  main.Label2[1]->setText(QStringLiteral("2010"));
  for (const char* title : {"基礎図", "土台伏図", " 1階 柱伏図", " 5階 小屋伏図", " 1階 電気設備図",
                            " 1階 給排水設備"}) {
    main.Label2[5]->setText(QString::fromUtf8(title));
    const QStringList cut = ralvik_test::CutTexts(main.Picture1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    const QStringList overlapped = ralvik_test::OverlappedTexts(main.Picture1);
    EXPECT_TRUE(overlapped.isEmpty()) << overlapped.join('\n').toStdString();
  }
  // Optional picture for checking by eye, showing the last title of the loop at three times its
  // size. The folder must already exist, as nothing here creates it.
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (!folder.isEmpty()) {
    const QPixmap shot = main.Picture1->grab();
    shot.scaled(shot.size() * 3).save(QString::fromLocal8Bit(folder) + "/frame_status_bar.png");
  }
}

TEST_F(FrameStartupState, TableShapes) {
  struct Row {
    const char* name;
    const common::VbArray<int16_t>* table;
    // One pair per dimension, lower then upper bound, both inclusive.
    std::vector<std::pair<int, int>> bounds;
  };
  const Row rows[] = {
      {"PlanElements", &P.PlanElements, {{1, 9}, {1, 5}, {0, 3010}}},
      {"PlanLines", &P.PlanLines, {{1, 8}, {1, 5}, {0, 4510}}},
      {"PlanRooms", &P.PlanRooms, {{1, 8}, {1, 5}, {0, 1010}}},
      {"FoundationElements", &P.FoundationElements, {{1, 5}, {1, 2}}},
      {"SillElements", &P.SillElements, {{1, 1}, {1, 15}}},
      {"ColumnElements", &P.ColumnElements, {{1, 1}, {1, 1}, {1, 3}}},
      {"ColumnCount", &P.ColumnCount, {{1, 1}, {1, 10}, {1, 5}}},
      {"RoofFramingMembers", &P.RoofFramingMembers, {{1, 1}, {1, 9}, {1, 2}}},
      {"RoofFramingCount", &P.RoofFramingCount, {{1, 10}}},
      {"InstallationElements", &P.InstallationElements, {{1, 5}, {1, 5}, {1, 10}}},
      {"InstallationCount", &P.InstallationCount, {{1, 10}}},
      {"WorkTable", &P.WorkTable, {{1, 1}, {1, 60}}},
      {"SecondStockLength", &P.SecondStockLength, {{1, 60}}},
  };
  for (const Row& r : rows) {
    // An ASSERT, so that a wrong rank ends the test before bounds are asked of a dimension the
    // table does not have.
    ASSERT_EQ(r.table->Rank(), static_cast<int>(r.bounds.size())) << r.name;
    for (size_t d = 0; d < r.bounds.size(); ++d) {
      // Dimensions count from 1, but the message prints d from 0: "PlanElements2" means the third
      // dimension, expected to run from 0 to 3010.
      EXPECT_EQ(r.table->LBound(static_cast<int>(d) + 1), r.bounds[d].first) << r.name << d;
      EXPECT_EQ(r.table->UBound(static_cast<int>(d) + 1), r.bounds[d].second) << r.name << d;
    }
  }
  EXPECT_EQ(P.StructureHeaderValues.UBound(1), 10);
  EXPECT_EQ(P.Folders.UBound(1), 12);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(P.ColumnElements(1, 1, k), 1);
}

TEST_F(FrameStartupState, MenuItemsOfTheIdleProgramWithoutAProject) {
  for (QAction* item : {main.Fmenu3, main.Fmenu4, main.Fmenu5, main.Fmenu6, main.Fmenu7,
                        main.Fmenu8, main.Fmenu21, main.Fmenu12, main.Fmenu13, main.Emenu1,
                        main.Vmenu1, main.Vmenu2, main.Vmenu3, main.Vmenu4, main.Vmenu5,
                        main.Vmenu6, main.Vmenu7, main.Vmenu8})
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  for (QAction* item : {main.Fmenu1, main.Fmenu14, main.Smenu2, main.Smenu3, main.Smenu4,
                        main.Hmenu1})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Ralvik　構造 ２．０"));
}

}  // namespace
