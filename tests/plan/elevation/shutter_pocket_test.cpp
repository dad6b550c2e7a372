// The elevation draws a sash's storm-shutter pocket at the end the user named, as the face shows
// it from outside: the 4枚戸 with 右雨戸 on its right, the 2枚戸 with 左雨戸 on its left, however
// the sashes were clicked and wherever the house lies or faces (shutter_box_houses.h, the
// fittings set as the fitting setting sets them) — the end the plan, the detailed plan and the
// underlay draw the box at.
//
// On a face a sash is its frame, 40 tenths narrower than the opening (1880 for the 4枚戸, 920 for
// the 2枚戸), and a pocket beside it 460 wide whose slats run 380 between its frames.
#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fixtures/shutter_box_houses.h"
#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

namespace shutters = shutter_box_houses;

using ShutterPocketTest = HouseFacesTest;

bool Level(const joined_lines::Segment& s, double length) {
  return s.y1 == s.y2 && std::abs(std::abs(s.x2 - s.x1) - length) < 0.5;
}

TEST_F(ShutterPocketTest, ThePocketStandsAtTheNamedEndAsTheFaceShowsIt) {
  // The walls' forms and listings are the plan drawers' concern; the elevation is asked of the
  // walls drawn whole, listed as written.
  shutters::ForEveryDrawing([&](const std::string& what, const QString& description) {
    SCOPED_TRACE(what);
    const std::vector<shutters::BoxPlace> places = shutters::ExpectedBoxes(ui, description);
    const auto faces = Faces(description, shutters::SetShutters);
    ASSERT_EQ(places.size(), 2u);
    for (const shutters::BoxPlace& at : places) {
      // The face that looks at the sash from outside: 1 from below the plan, 2 from its left,
      // 3 from above, 4 from its right.
      const int face = at.outY > 0.5 ? 1 : at.outX < -0.5 ? 2 : at.outY < -0.5 ? 3 : 4;
      const double width = std::hypot(at.x2 - at.x1, at.y2 - at.y1) * 10 - 40;
      // Seen from outside, the box's end is on the right when it is the right-hand end.
      const double mx = (at.x1 + at.x2) / 2, my = (at.y1 + at.y2) / 2;
      const bool onRight = (at.endX - mx) * at.outY - (at.endY - my) * at.outX > 0;
      SCOPED_TRACE(testing::Message() << "face " << face << ", frame " << width);
      const auto& lines = faces[size_t(face - 1)];
      // The frame's top (its foot may lie behind the veranda's floor).
      double left = 1e9, right = -1e9, top = 1e9;
      for (const auto& s : lines)
        if (Level(s, width)) {
          left = std::min({left, s.x1, s.x2}), right = std::max({right, s.x1, s.x2});
          top = std::min(top, s.y1);
        }
      ASSERT_LT(left, right);
      const auto [slatsLeft, slatsRight] = PocketSlats(lines, left, right, top);
      EXPECT_GT(onRight ? slatsRight : slatsLeft, 10);
      EXPECT_EQ(onRight ? slatsLeft : slatsRight, 0);
    }
  }, false);
}

}  // namespace
}  // namespace elevation_test
