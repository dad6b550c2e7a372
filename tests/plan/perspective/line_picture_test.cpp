// The redraw of the line picture: what reaches the surface, row by row.
#include "tests/plan/perspective/perspective_fixture.h"
#include "platform/recording_surface.h"

using namespace plan;
using persp_test::Row;

namespace {

class LinePictureTest : public persp_test::PerspectiveTest {
 protected:
  platform::RecordingSurface s;
  std::vector<std::vector<double>> Drawn(const char* name) {
    std::vector<std::vector<double>> out;
    for (const auto& c : s.Calls(name)) out.push_back(c.args);
    return out;
  }
};

TEST_F(LinePictureTest, AnEmptyPictureOnlyClears) {
  SetPicture({});
  P.PerspCrossShown = 1;
  DrawLinePicture(P, s);
  ASSERT_EQ(s.Calls().size(), 1u);
  EXPECT_EQ(s.Calls()[0].name, "Cls");
  EXPECT_EQ(P.PerspCrossShown, 0);
}

TEST_F(LinePictureTest, LinesAndFixedLinesAreDrawnRoundedWithTheirEndPixel) {
  const double black = platform::QBColor(0);
  SetPicture({{15, 25, -15, 35, 1},       // halves to the even neighbour
              {100, 200, 300, 400, 2},    // fixed: drawn the same
              {500, 600, 7, 30000, 1},    // point row: not drawn
              {700, 800, 900, 1000, 0}}); // deleted
  // Row LineCount is read too: unwritten, flag 0.
  DrawLinePicture(P, s);
  EXPECT_EQ(Drawn("Line"), (std::vector<std::vector<double>>{{2, 2, -2, 4, black},
                                                             {10, 20, 30, 40, black}}));
  EXPECT_EQ(Drawn("PSet"), (std::vector<std::vector<double>>{{-2, 4, black}, {30, 40, black}}));
  for (const auto& c : s.Calls()) EXPECT_EQ(c.drawMode, platform::vbCopyPen) << c.name;
}

TEST_F(LinePictureTest, AFullPictureReadsRowLineCountWithoutFailing) {
  SetPicture({});
  P.LineCount = 5000;
  P.LineList(1, 5000) = 10;
  P.LineList(3, 5000) = 20;
  P.LineList(5, 5000) = 1;
  DrawLinePicture(P, s);
  EXPECT_EQ(Drawn("Line").size(), 1u);
}

}  // namespace
