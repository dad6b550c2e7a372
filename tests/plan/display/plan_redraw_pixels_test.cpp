// Rooms, texts and the whole plan on the real picture: fills inside and not outside, the
// three-point room whose centroid rule leaves it unfilled, glyphs in their cells, and the
// sample project's floors as the canvas shows them (saved as PNG files in the temp folder).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <memory>

#include "common/files/plan_file.h"
#include "plan/display/line_drawers.h"
#include "plan/display/plan_redraw.h"
#include "plan/display/room_drawers.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace plan {
namespace {

const int32_t kWhite = platform::QBColor(15);

class RedrawPixels : public ralvik_test::ScriptedUiTest {
 protected:
  RedrawPixels() {
    SetStartupValues(P, "/tmp/");
    P.CurrentFloor = 1;
    s.SetBackColor(kWhite);
    s.SetForeColor(platform::QBColor(0));
    s.Scale(-976, -489, 1616, 1335);  // the whole view, 2.6 units a pixel
    s.Cls();
  }
  void DrawRooms() {
    for (P.ClickStep = 1; P.ClickStep < P.PlanRoomCount(1); ++P.ClickStep) DrawRoom(P, s);
  }
  static void Save(const platform::PixelSurface& s, const char* name) {
    s.Image().save(QDir::temp().filePath(name));
  }

  PlanProgram P{ui};
  platform::PixelSurface s{1000, 700};
};

TEST_F(RedrawPixels, RectangleRoomIsFilledInsideAndNotOutside) {
  ralvik_test::AddRoom(P, 1, 3, 0, 0, 1920, 1920);  // 洋室
  const int32_t yo = platform::RGB(255, 204, 51), grey = platform::QBColor(7);
  P.DrawingMode = kModePlanInput;
  DrawRooms();
  Save(s, "ralvik_room_rectangle.png");
  EXPECT_EQ(s.Point(96, 96), yo);
  EXPECT_EQ(s.Point(10, 180), yo);
  EXPECT_EQ(s.Point(0, 96), grey);  // the band over the border
  EXPECT_EQ(s.Point(-20, 96), kWhite);
  EXPECT_EQ(s.Point(96, 212), kWhite);
  // In the room allocation the colour reaches the QB 8 outline on the border.
  s.Cls();
  P.DrawingMode = kModeRooms;
  DrawRooms();
  EXPECT_EQ(s.Point(0, 96), platform::QBColor(8));
  EXPECT_EQ(s.Point(5, 96), yo);
  EXPECT_EQ(s.Point(-5, 96), kWhite);
}

TEST_F(RedrawPixels, ThreePointRoomsFillInsideTheirOutlineUnlessTheSeedRuleSkipsThem) {
  const int32_t wa = platform::RGB(204, 255, 153);
  // Centroid (100, 100): filled.
  ralvik_test::AddThreePointRoom(P, 1, 2, 0, 0, 3000, 0, 0, 3000);
  // (400, 0), (500, 100), (600, -100): centroid (500, 0) on the first corner's row: unfilled.
  ralvik_test::AddThreePointRoom(P, 1, 2, 4000, 0, 5000, 1000, 6000, -1000);
  DrawRooms();
  Save(s, "ralvik_room_triangles.png");
  EXPECT_EQ(s.Point(60, 60), wa);
  EXPECT_EQ(s.Point(200, 200), kWhite);
  EXPECT_EQ(s.Point(-10, 60), kWhite);
  EXPECT_EQ(s.Point(500, 10), kWhite);  // inside the second outline
  EXPECT_EQ(s.Point(400, 0), platform::QBColor(8));
}

TEST_F(RedrawPixels, TextGlyphsAppearInsideTheirCells) {
  P.PlanZoom = 2;
  s.Resize(2000, 1400);  // the double view
  s.Cls();
  ralvik_test::AddTextString(P, 1, 1000, 2000, "A亜");
  for (P.ClickStep = 1; P.ClickStep < P.PlanLineCount(1, 1); ++P.ClickStep) DrawPlanLine(P, s);
  Save(s, "ralvik_text_cells.png");
  // Cells (100, 186)-(107, 200) and (115, 186)-(128, 200); count black pixels in each.
  auto inkIn = [&](double x1, double y1, double x2, double y2) {
    int ink = 0;
    for (int64_t py = s.PixelY(y1) + 1; py < s.PixelY(y2); ++py)
      for (int64_t px = s.PixelX(x1) + 1; px < s.PixelX(x2); ++px)
        ink += s.Point(s.UserX(px), s.UserY(py)) == platform::QBColor(0);
    return ink;
  };
  EXPECT_GT(inkIn(100, 186, 107, 200), 5);
  EXPECT_GT(inkIn(115, 186, 128, 200), 10);
  EXPECT_EQ(inkIn(130, 186, 160, 200), 0);
  EXPECT_EQ(s.Point(100, 193), platform::QBColor(5));  // the cell's left side
}

// The sample project on the plan canvas as the program shows it.
class SamplePicture : public RedrawPixels {
 protected:
  void SetUp() override {
    const QString folder = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(folder + "SAMPLE.M1")) GTEST_SKIP() << "the sample data is not built";
    P.Folders(1) = folder;
    P.ProjectName = "SAMPLE";
    common::Guard g = P.MakeGuard();
    common::ReadPlanFile(P, g);
    float zoom = 1;
    common::ReadRoofPlanFile(P, zoom, g);
    main_ = std::make_unique<MDIHForm>(P);
    P.MainWindow = main_.get();
    P.MDIHForm.Adopt(main_.get());
    main_->Form_Load();
    main_->resize(1024, 768);
    ShowPlanCanvas(P);
  }
  // The house and its surroundings, enlarged three times, for looking at.
  static void SaveHouse(const platform::PixelSurface& c, const char* name) {
    const QRect r(QPoint(int(c.PixelX(-38)), int(c.PixelY(-51))),
                  QPoint(int(c.PixelX(482)), int(c.PixelY(399))));
    const QImage house = c.Image().copy(r);
    house.scaled(house.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir::temp().filePath(name));
  }
  std::unique_ptr<MDIHForm> main_;
};

TEST_F(SamplePicture, FirstFloorShowsItsRoomsInTheirColours) {
  P.DrawingMode = kModePlanInput;
  P.CurrentFloor = 1;
  PlanRedraw(P);
  const platform::PixelSurface& c = P.FormSakuz().Surface();
  Save(c, "ralvik_sample_floor1.png");
  SaveHouse(c, "ralvik_sample_floor1_house.png");
  EXPECT_EQ(main_->Label2[5]->text(), QStringLiteral(" 1階 39.75㎡"));
  EXPECT_EQ(c.Point(60, 60), platform::RGB(255, 204, 51));     // 洋室
  EXPECT_EQ(c.Point(60, 250), platform::RGB(255, 255, 102));   // 台所
  EXPECT_EQ(c.Point(300, 60), platform::RGB(204, 255, 153));   // 和室
  EXPECT_EQ(c.Point(240, 260), platform::RGB(255, 153, 102));  // 玄関
  EXPECT_EQ(c.Point(340, 260), platform::RGB(206, 255, 206));  // 階段
}

TEST_F(SamplePicture, RoomNumberViewAndRoofModeAndOverlay) {
  P.DrawingMode = kModeRooms;
  P.CurrentTool = kRoomNumberTool;
  P.CurrentFloor = 1;
  PlanRedraw(P);
  SaveHouse(P.FormSakuz().Surface(), "ralvik_sample_floor1_names.png");
  EXPECT_EQ(ui.beeps(), 1);
  P.DrawingMode = kModeRoof;
  PlanRedraw(P);
  SaveHouse(P.FormSakuz().Surface(), "ralvik_sample_floor1_roof.png");
  const platform::PixelSurface& c = P.FormSakuz().Surface();
  EXPECT_EQ(c.Point(60, 60), platform::QBColor(1));  // under the floor above
  // The upper floor carries the hipped roof: eaves 48 units outside the walls, ridge, hips,
  // and tile lines every 12 units, across the long faces and along the hipped ends. The
  // house's north-west corner stands at (32, 39): the north eaves at y 39 - 48, the ridge at
  // y 39 + 144, the north-west hip through (32 + 90, 39 + 90), the tile lines 12 apart from
  // the eaves corner (32 - 48, 39 - 48), x 32 - 48 + 19 x 12 on the south face and y 39 - 48
  // + 14 x 12 on the west face.
  P.CurrentFloor = 2;
  PlanRedraw(P);
  SaveHouse(c, "ralvik_sample_floor2_roof.png");
  EXPECT_EQ(c.Point(32, -9), platform::RGB(255, 0, 255));    // eaves
  EXPECT_EQ(c.Point(224, 183), platform::QBColor(13));       // ridge
  EXPECT_EQ(c.Point(122, 129), platform::QBColor(12));       // hip
  EXPECT_EQ(c.Point(212, 339), platform::QBColor(0));        // tile line x = 212, south face
  EXPECT_EQ(c.Point(72, 159), platform::QBColor(0));         // tile line y = 159, west face
  EXPECT_EQ(c.Point(74, 165), platform::RGB(255, 204, 51));  // no floor above the top one
  P.CurrentFloor = 1;
  P.DrawingMode = kModePlanInput;
  PlanRedraw(P);
  P.CurrentFloor = 2;
  FloorOverlay(P);
  P.CurrentFloor = 1;
  SaveHouse(c, "ralvik_sample_floor1_overlay.png");
}

}  // namespace
}  // namespace plan
