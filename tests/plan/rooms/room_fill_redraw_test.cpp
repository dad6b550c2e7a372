// A new room as the user lays it over a floor already drawn: its colour must not hide the walls,
// openings and lines inside it. The floor is the authored house with inner shoji (a 和室 with
// windows north, south and west and an inner window, each with its shoji 4 units inside, the
// fusuma to the 洋室, windows and a door on the 洋室) without its rooms, and with a wall stub
// standing into the 和室 from its west wall. Drawn and saved, then "部屋割付設定" and the room
// laid with the palette and clicks on the canvas: the canvas then shows exactly what "再表示"
// shows. As drawn, turned a quarter, and with the canvas zoomed in on the house.
//
// With RALVIK_ROOM_SHOTS set to a folder, the canvas after each room is written there.

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <functional>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/rooms/rooms_fixture.h"
#include "tests/support/differing_pixels.h"

using namespace plan;

namespace {

// The wall stub: from the 和室's west wall, half a module into the room.
const char* const kStub = "wall 0 96 48 96\n";

QString FloorWithoutRooms() {
  QString text = QString::fromUtf8(authored_houses::kInnerShojis.description);
  text.remove(QRegularExpression(QStringLiteral("^room [^\n]*\n"),
                                 QRegularExpression::MultilineOption));
  return text + QString::fromLatin1(kStub);
}

// Where the house puts a canvas point.
using CanvasMap = std::function<void(float& x, float& y)>;

struct CanvasPoint {
  float x, y;
};

class RoomFill : public rooms_test::RoomsTest {
 protected:
  void SetUp() override { ShellTest::SetUp(); }

  // Draws and saves the floor, then chooses the project and "部屋割付設定" as the user does.
  void StartOn(const QString& description) {
    QString error;
    ASSERT_TRUE(authored_houses::DescribeAndSave(ui, description, P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(QString::fromUtf8(authored_houses::kInnerShojis.name));
    M().Fmenu20_Click();
    ASSERT_EQ(P.DrawingMode, kModeRooms);
    ASSERT_GT(P.PlanElementCount(1, 1), 20) << "the floor as drawn";
    ASSERT_EQ(Rooms(), 0);
    P.PitchIndex = rooms_test::kFreePitch;
  }
  QImage Picture() { return Canvas().Surface().Image().copy(); }
  void Shoot(const std::string& name) {
    const QByteArray folder = qgetenv("RALVIK_ROOM_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/room_fill_" +
                         QString::fromStdString(name);
    const QImage canvas = Picture();
    canvas.save(base + ".png");
    // The house (within -20 .. 460 canvas units either way) three times as large.
    const platform::Surface& s = Canvas().Surface();
    auto px = [&](double x) { return int((x - s.ScaleLeft()) * s.PixelWidth() / s.ScaleWidth()); };
    auto py = [&](double y) { return int((y - s.ScaleTop()) * s.PixelHeight() / s.ScaleHeight()); };
    const QRect house(QPoint(px(-20), py(-20)), QPoint(px(460), py(460)));
    canvas.copy(house).scaled(house.size() * 3).save(base + "_detail.png");
  }
};

using differing_pixels::DifferingPixels;

struct RoomCase {
  const char* name;
  std::function<void()> choose;     // on the palette
  std::vector<CanvasPoint> clicks;  // canvas units, as drawn
  int rooms;                        // rows stored; 0 for a flight (its area and treads)
};

TEST_F(RoomFill, ANewRoomShowsWhatRedisplayShows) {
  const RoomCase cases[] = {
      // The 和室 over its windows, shoji, fusuma and the stub; its mats and name.
      {"japanese_room_by_diagonal", [this] { PickRoom(0); }, {{0, 0}, {192, 288}}, 1},
      // The 洋室 from its lower right corner: the window east, the door south, the fusuma.
      {"western_room_from_lower_right", [this] { PickRoom(1); }, {{432, 288}, {192, 0}}, 1},
      // A three-point 台所 over the 和室's north-west half: the stub, two shoji, two windows.
      {"kitchen_by_three_points",
       [this] {
         ThreePoints();
         PickRoom(2);
       },
       {{0, 0}, {192, 0}, {0, 288}}, 1},
      // A straight flight by the east window: its area and its treads.
      {"stairs",
       [this] {
         Choose(1);
         Palette().Option4[0]->setChecked(true);
       },
       {{336, 192}, {432, 192}, {336, 96}}, 0},
  };
  const CanvasMap asDrawn = [](float&, float&) {};
  // A quarter turn: (x, y) to (288 - y, x), 288 the largest y of a wall.
  const CanvasMap turned = [](float& x, float& y) {
    const float turnedX = 288 - y;
    y = x;
    x = turnedX;
  };
  struct View {
    const char* name;
    bool turn;  // the house turned a quarter
    bool zoom;  // "拡大" over the house first
  };
  for (const View& v : {View{"", false, false}, View{"_turned", true, false},
                        View{"_zoomed_in", false, true}}) {
    const QString floor = FloorWithoutRooms();
    for (const RoomCase& c : cases) {
      const std::string name = std::string(c.name) + v.name;
      SCOPED_TRACE(name);
      StartOn(v.turn ? authored_houses::Turned(floor) : floor);
      if (v.zoom) {
        Canvas().Command2_Click();
        rooms_test::RoomsTest::Click(-24, -24);
        rooms_test::RoomsTest::Click(456, 312);
        ASSERT_EQ(P.PlanZoom, 2.0f);
        ASSERT_EQ(P.CurrentTool, 0) << "the room tool back";
        P.PitchIndex = rooms_test::kFreePitch;  // the zoom's end chose "1/2"
      }
      const size_t boxes = ui.boxes().size();
      c.choose();
      for (CanvasPoint k : c.clicks) {
        (v.turn ? turned : asDrawn)(k.x, k.y);
        rooms_test::RoomsTest::Click(k.x, k.y);
      }
      if (c.rooms > 0) EXPECT_EQ(Rooms(), c.rooms);
      else EXPECT_GT(Rooms(), 1) << "the stair area and its treads";
      EXPECT_EQ(ui.boxes().size(), boxes) << "no message";
      const QImage laid = Picture();
      Shoot(name);
      Canvas().Command3_Click();  // "再表示"
      const QImage redisplayed = Picture();
      Shoot(name + "_redisplayed");
      EXPECT_EQ(DifferingPixels(laid, redisplayed), 0);
      // "作図を中止する": the next room is laid on the floor as saved.
      ui.Answer(platform::MsgResult::Yes);
      M().Fmenu13_Click();
      ASSERT_EQ(P.DrawingMode, kModeIdle);
    }
  }
}

}  // namespace
