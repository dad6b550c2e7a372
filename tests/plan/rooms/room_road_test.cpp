// The road a user takes through the room allocation, with the real forms and handlers: a new
// project, walls drawn in the plan input, then "部屋割付設定": a 和室 of 2 x 2 modules, a 洋室,
// a 押入, a ﾍﾞﾗﾝﾀﾞ and a three-point room, the numbers A1 and A2; or a straight and a winding
// flight and a room delete across rooms; "保存して作図終了" and "部屋割付設定" again: the same
// rooms and lines come back.
//
// With RALVIK_ROOM_SHOTS set to a folder, the canvas, a detail of it, the palette and the main
// window are written there as PNG pictures, after drawing and with the room numbers shown.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "plan/display/plan_redraw.h"
#include "platform/pixel_surface.h"
#include "plan/input/form_heim.h"
#include "tests/plan/rooms/rooms_fixture.h"

using namespace plan;
using platform::MsgResult;
using rooms_test::Row;

namespace {

class RoomRoad : public rooms_test::RoomsTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject(QStringLiteral("ROOMS1"));
  }

  // Every row in use of a table on floor 1, in order.
  std::vector<Row> Rows(common::VbArray<int16_t>& table, int count) {
    std::vector<Row> rows;
    for (int i = 1; i < count; ++i) {
      if (table(5, 1, i) == 0) continue;
      Row r{};
      for (int k = 0; k < 8; ++k) r[k] = table(k + 1, 1, i);
      rows.push_back(r);
    }
    return rows;
  }
  std::vector<Row> RoomRows() { return Rows(P.PlanRooms, P.PlanRoomCount(1)); }
  std::vector<Row> LineRows() { return Rows(P.PlanLines, P.PlanLineCount(1, 1)); }

  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_ROOM_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/" + name;
    const QImage& canvas = P.FormSakuz().Surface().Image();
    canvas.save(base + "_canvas.png");
    const platform::Surface& s = P.FormSakuz().Surface();
    auto px = [&](double x) { return int((x - s.ScaleLeft()) * s.PixelWidth() / s.ScaleWidth()); };
    auto py = [&](double y) { return int((y - s.ScaleTop()) * s.PixelHeight() / s.ScaleHeight()); };
    const QRect house(QPoint(px(-10), py(-10)), QPoint(px(400), py(350)));
    canvas.copy(house).scaled(house.size() * 3).save(base + "_detail.png");
    // The house as the double view shows it (zoom 2, characters printed).
    platform::PixelSurface doubled(1800, 1266);
    doubled.Scale(-976, -489, 1616, 1335);
    doubled.Cls();
    const float zoom = P.PlanZoom;
    P.PlanZoom = 2;
    DrawPlanFloor(P, doubled);
    P.PlanZoom = zoom;
    doubled.Image().copy(660, 330, 300, 260).scaled(900, 780).save(base + "_double.png");
    const QPixmap palette = Palette().grab();
    palette.scaled(palette.size() * 3).save(base + "_palette.png");
    M().grab().save(base + "_main.png");
  }

  // Walls in the plan input: the outline of 4 x 3.5 modules and partitions.
  void DrawWalls() {
    M().Fmenu21_Click();
    ASSERT_EQ(P.DrawingMode, kModePlanInput);
    FormHeim& h = P.FormHeim();
    h.Combo2->setCurrentIndex(0);  // "壁のみ"
    h.Combo2_Click();
    const float walls[][4] = {{0, 0, 384, 0},     {384, 0, 384, 336}, {0, 336, 384, 336},
                              {0, 0, 0, 336},     {192, 0, 192, 288}, {0, 192, 384, 192},
                              {0, 288, 384, 288}, {96, 192, 96, 288}};
    for (const auto& w : walls) {
      Click(w[0], w[1]);
      Click(w[2], w[3]);
    }
    ASSERT_EQ(P.PlanElementCount(1, 1) - 1, 8);
  }

  void SaveAndClose() {
    ui.Answer(MsgResult::Yes);
    M().Fmenu12_Click();
    ui.TakePending();
  }
};

TEST_F(RoomRoad, RoomsNamesNumbersSaveAndReopen) {
  DrawWalls();

  // Rooms.
  M().Fmenu20_Click();
  ASSERT_EQ(P.DrawingMode, kModeRooms);
  PickRoom(0);  // 和室, 2 x 2 modules: seven mat lines and its name
  Diagonal(0, 0, 1920, 1920);
  PickRoom(1);  // 洋室
  Diagonal(3840, 1920, 1920, 0);
  PickRoom(3);  // 押入
  Diagonal(0, 1920, 960, 2880);
  PickRoom(16);  // ﾍﾞﾗﾝﾀﾞ
  Diagonal(0, 2880, 3840, 3360);
  ThreePoints();
  PickRoom(2);  // 台所 by three points
  Click(192, 192);
  Click(384, 192);
  Click(384, 288);
  ASSERT_EQ(Rooms(), 5);
  EXPECT_EQ(Kinds(1, Lines()), "66666669999" "1199" "11119999");
  EXPECT_EQ(Characters(1, Lines()), "和室洋室押入ベランダ");
  EXPECT_EQ(ui.beeps(), 0);
  Shoot("rooms");

  // Numbers A1 and A2.
  Choose(3);
  Palette().Combo3->setCurrentIndex(1);
  Click(96, 96);
  Palette().Combo3->setCurrentIndex(2);
  Click(288, 96);
  EXPECT_EQ(P.PlanRooms(8, 1, 1), 11);
  EXPECT_EQ(P.PlanRooms(8, 1, 2), 12);
  Shoot("numbers");

  const std::vector<Row> rooms = RoomRows();
  const std::vector<Row> lines = LineRows();
  SaveAndClose();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_FALSE(P.FormHeya.Loaded());

  M().Fmenu20_Click();
  ASSERT_EQ(P.DrawingMode, kModeRooms);
  EXPECT_EQ(RoomRows(), rooms);
  EXPECT_EQ(LineRows(), lines);
  Shoot("reopened");
}

TEST_F(RoomRoad, FlightsAndARoomDeleteSaveAndReopen) {
  DrawWalls();
  M().Fmenu20_Click();
  ASSERT_EQ(P.DrawingMode, kModeRooms);
  PickRoom(0);
  Diagonal(0, 0, 1920, 1920);
  PickRoom(1);
  Diagonal(1920, 0, 3840, 1920);
  const int rooms = Rooms(), lines = Lines();

  // A straight flight up from the entrance at y = 2880, then a winding one turning right.
  Choose(1);
  Palette().Option4[0]->setChecked(true);
  Click(0, 288);
  Click(96, 288);
  Click(0, 192);
  Palette().Option4[1]->setChecked(true);
  Palette().Text1->setText(QStringLiteral("9"));
  Click(192, 288);
  Click(288, 288);
  Click(192, 192);
  EXPECT_EQ(Rooms(), rooms + 1 + 8 + 1 + 3);
  EXPECT_EQ(Lines(), lines);
  EXPECT_EQ(ui.beeps(), 0);
  Shoot("stairs");

  // A room delete over the 洋室 and the right half of the 和室: the 洋室 and its name go, so
  // do the mat lines wholly inside; the 和室, its name and the mat lines across stay.
  Choose(2);
  Diagonal(960, -100, 3940, 2000);
  EXPECT_EQ(P.PlanRooms(5, 1, 1), 2);
  EXPECT_EQ(P.PlanRooms(5, 1, 2), 0);
  EXPECT_EQ(Kinds(1, Lines()).size(), 11u) << "the rows stay";
  EXPECT_EQ(Characters(1, Lines()), "和室");
  EXPECT_EQ(ui.beeps(), 1);
  Shoot("deleted");

  const std::vector<Row> kept = RoomRows();
  const std::vector<Row> keptLines = LineRows();
  EXPECT_EQ(keptLines.size(), 4u + 2u) << "four mat lines across the area and the name";
  SaveAndClose();
  ASSERT_EQ(P.DrawingMode, kModeIdle);
  M().Fmenu20_Click();
  EXPECT_EQ(RoomRows(), kept);
  EXPECT_EQ(LineRows(), keptLines);
  EXPECT_EQ(Rooms(), static_cast<int>(kept.size())) << "saved compact";
  Shoot("stairs_reopened");
}

}  // namespace
