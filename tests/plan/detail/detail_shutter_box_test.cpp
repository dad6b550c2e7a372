// The detailed plan draws a sash with its storm-shutter box outside the house, the box at the end
// the user named as seen from outside, however the sash was clicked and the walls drawn, and
// wherever the house lies or faces: the 4枚戸 with 右雨戸 and the 2枚戸 with 左雨戸 of
// shutter_box_houses.h, set as the fitting setting sets them, saved, and detailed through the
// menu.
//
// Module 1820, wall 105 mm: H = 2.77 canvas units. Of the box's lines the two dotted ones are
// known by their kind (the house has nothing else dotted): one over the box alone, reaching half
// a module (48 units) beyond the sash's end less 8 mm, 68.5 mm beyond the sash frame, the other
// over the box and the whole opening, 23 mm beyond the frame. The frame's outer side and the
// box's long line run the length of the opening beyond the wall's outer face.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/pixel_surface.h"
#include "tests/fixtures/shutter_box_houses.h"
#include "tests/plan/detail/detail_wall_forms_fixture.h"

namespace plan::detail_test {
namespace {

namespace shutters = shutter_box_houses;

constexpr double kH = 105.0 * 48 / 1820;  // half the wall, canvas units

using DetailShutterBoxTest = DetailWallFormsTest;

// With RALVIK_INPUT_SHOTS naming a folder, the rows round each sash of the house as written as
// pictures there, five pixels a unit.
void ShootRows(const std::vector<Item>& rows, const std::string& name) {
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (folder.isEmpty()) return;
  for (const int left : {-12, 324}) {
    platform::PixelSurface s(5 * 288, 5 * 96);
    s.SetBackColor(platform::QBColor(15));
    s.Scale(left, 240, left + 288, 336);
    s.Cls();
    for (const Item& r : rows) {
      s.SetDrawStyle(r[4] == 2 ? platform::vbDot : platform::vbSolid);
      s.Line(r[0] / 10.0, r[1] / 10.0, r[2] / 10.0, r[3] / 10.0, platform::QBColor(0));
    }
    s.Image().save(QString::fromLocal8Bit(folder) + "/detail_shutter_box_" +
                   QString::fromStdString(name) + (left < 0 ? "_4" : "_2") + ".png");
  }
}

// A row's ends in canvas units.
struct Ends {
  double x1, y1, x2, y2;
};

TEST_F(DetailShutterBoxTest, SashAndBoxStandOutsideTheBoxAtTheNamedEnd) {
  shutters::ForEveryDrawing([&](const std::string& what, const QString& description) {
    SCOPED_TRACE(what);
    const std::vector<shutters::BoxPlace> places = shutters::ExpectedBoxes(ui, description);
    ASSERT_EQ(places.size(), 2u);
    const std::vector<Item> rows = Make(description, shutters::DescribeSetAndSave)[0];
    if (what.rfind("whole", 0) == 0 && what.find("written, as written") != std::string::npos)
      ShootRows(rows, what.find("west to east") != std::string::npos ? "west_to_east" : "east_to_west");
    for (const shutters::BoxPlace& at : places) {
      SCOPED_TRACE(testing::Message() << "sash (" << at.x1 << ", " << at.y1 << ")-(" << at.x2
                                      << ", " << at.y2 << ")");
      const double L = std::hypot(at.x2 - at.x1, at.y2 - at.y1);
      const auto along = [&](double x, double y) {
        return ((x - at.x1) * (at.x2 - at.x1) + (y - at.y1) * (at.y2 - at.y1)) / L;
      };
      // The rows within 20 units of the sash's line and less than 60 beyond its ends.
      std::vector<Ends> dotted, lengthwise;
      for (const Item& r : rows) {
        const Ends e{r[0] / 10.0, r[1] / 10.0, r[2] / 10.0, r[3] / 10.0};
        bool near = true;
        for (const auto& [x, y] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}})
          near = near && std::abs(shutters::OutOfTheHouse(at, x, y)) <= 20 &&
                 along(x, y) >= -60 && along(x, y) <= L + 60;
        if (!near) continue;
        if (r[4] == 2) dotted.push_back(e);
        // Solid lines along the sash the length of its opening, beyond a face of the wall.
        const double span = std::abs(along(e.x2, e.y2) - along(e.x1, e.y1));
        const double off1 = shutters::OutOfTheHouse(at, e.x1, e.y1);
        const double off2 = shutters::OutOfTheHouse(at, e.x2, e.y2);
        if (r[4] == 1 && span >= 0.9 * L && std::abs(off1 - off2) < 0.2 &&
            std::abs(off1) > kH + 0.5)
          lengthwise.push_back(e);
      }
      ASSERT_EQ(dotted.size(), 2u);
      for (const Ends& e : dotted) {
        EXPECT_GT(shutters::OutOfTheHouse(at, e.x1, e.y1), kH);
        EXPECT_GT(shutters::OutOfTheHouse(at, e.x2, e.y2), kH);
      }
      // The one over the box alone: it lies beyond the end (at most a jamb's width back over
      // the opening) and reaches 40 units beyond it.
      const Ends& box = std::hypot(dotted[0].x2 - dotted[0].x1, dotted[0].y2 - dotted[0].y1) <
                                std::hypot(dotted[1].x2 - dotted[1].x1, dotted[1].y2 - dotted[1].y1)
                            ? dotted[0]
                            : dotted[1];
      const double b1 = shutters::BeyondTheEnd(at, box.x1, box.y1);
      const double b2 = shutters::BeyondTheEnd(at, box.x2, box.y2);
      EXPECT_GE(std::min(b1, b2), -6);
      EXPECT_GE(std::max(b1, b2), 40);
      ASSERT_GE(lengthwise.size(), 2u);
      for (const Ends& e : lengthwise) EXPECT_GT(shutters::OutOfTheHouse(at, e.x1, e.y1), 0);
    }
  });
}

}  // namespace
}  // namespace plan::detail_test
