// The sample project's model, the model drawn in plan and from the front for a look, and the
// exterior perspective reached through the menu.
#include <QDir>
#include <QLabel>
#include <set>

#include "tests/plan/exterior_model/exterior_model_fixture.h"
#include "tests/plan/perspective/perspective_fixture.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/perspective/perspective_start.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/coverage_house.h"

using namespace plan;
using model_test::Seg;
using platform::MsgResult;

namespace {

// The handed-over segments drawn on a picture: in plan (x, y) on the left, from the front
// (x, height) on the right. Roof lines red, tile lines grey, corner edges blue, bands and
// the foundation green, fittings magenta, anything else black.
QImage DrawModel(const PlanProgram& P) {
  platform::PixelSurface s(1000, 480);
  s.Cls();
  for (int r = 1; r < P.PlanLineCount(1, 1); ++r) {
    const int a = P.PlanLines(7, 1, r) % 1000;
    const int32_t colour = a >= 1 && a <= 7 ? platform::QBColor(12)
                           : a == 15        ? platform::QBColor(8)
                           : a == 101       ? platform::QBColor(9)
                           : a == 100       ? platform::QBColor(2)
                           : a == 10        ? platform::QBColor(13)
                                            : platform::QBColor(0);
    auto v = [&](int f) { return static_cast<double>(P.PlanLines(f, 1, r)); };
    s.Scale(-1000, -1000, 9000, 5600);
    s.Line(v(1), v(2), v(4), v(5), colour);
    s.Scale(-5500, 2000, 4500, 6600);
    s.Line(v(1), v(3), v(4), v(6), colour);
  }
  return s.Image();
}

void SavePicture(const QImage& image, const char* name) {
  const QByteArray folder = qgetenv("RALVIK_MODEL_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

using PictureTest = model_test::ModelTest;

TEST_F(PictureTest, TheBoxHouseDrawnInPlanAndFromTheFront) {
  ralvik_test::AddBoxHouse(P);
  ExteriorModelBuild(P);
  const QImage image = DrawModel(P);
  SavePicture(image, "box_house");
  // The roof's front edge in plan (y -240) and the foundation's foot from the front (6150).
  EXPECT_NE(image.pixel(480, 104 - 24 * 480 / 6600), 0xFFFFFFFFu);
}

TEST_F(PictureTest, TheBoxHouseWithAWindowDrawnInPlanAndFromTheFront) {
  ralvik_test::AddBoxHouseWithWindow(P);
  ExteriorModelBuild(P);
  const QImage image = DrawModel(P);
  SavePicture(image, "box_house_window");
  // The window's frame top from the front, x 508..1412 at 4873, is drawn in the fitting colour.
  const int x = (1000 + 5500) * 1000 / 10000, y = (4873 - 2000) * 480 / 4600;
  bool seen = false;
  for (int dy = -2; dy <= 2; ++dy)
    seen = seen || (image.pixel(x, y + dy) & 0xFFFFFFu) == (platform::QBColor(13) & 0xFFFFFFu);
  EXPECT_TRUE(seen);
}

// The house that reaches every stage: its fascias, verges and bay-window board, and the model's
// limits. Roof lines of kind 1 keep attribute 1, as every board segment has it.
TEST_F(PictureTest, TheCoverageHouseDrawnInPlanAndFromTheFront) {
  ralvik_test::AddCoverageHouse(P);
  ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  SavePicture(DrawModel(P), "coverage_house");
  const std::vector<Seg> all = HandedSegments();
  // Two eaves of 1 + 5 segments, four verges of 7.
  EXPECT_EQ(WithAttribute(all, 1).size(), 2u * 6 + 4 * 7);
  const int faces = P.ViewSettings(1, 2) - 1;
  int attributeOne = 0, triangles = 0;
  for (int f = 1; f <= faces; ++f) {
    EXPECT_GE(P.PlanElementCount(1, f), 3) << f;
    EXPECT_LE(P.PlanElementCount(1, f), 9) << f;
    attributeOne += P.PlanElementCount(2, f) == 1;
    triangles += P.PlanElementCount(1, f) == 3;
  }
  // Roof face 1, two faces an eaves, board, soffit and gable face a verge: each gable stands
  // on a wall (its lower end at the eaves) and so reaches down to the wall's top, four
  // corners, not a triangle.
  EXPECT_EQ(attributeOne, 1 + 2 * 2 + 4 * 3);
  EXPECT_EQ(triangles, 0);
  EXPECT_LE(int(all.size()), 3849);
  EXPECT_LE(faces, 399);
  const std::set<int> known = {1, 2, 3, 4, 5, 6, 7, 10, 15, 100, 101};
  for (const Seg& s : all) EXPECT_TRUE(known.count(s[6] % 1000) && s[6] / 1000 <= 4) << s[6];

  // The bay window's board 50 outside its lines, flush on the waist wall, 55 above the opening
  // top (the floor level 5886.3 less 1920 x 960 / 1820): a polygon, then its four edges.
  const int16_t top = 4818;
  int board = 0;
  for (int f = 1; f <= faces; ++f)
    if (P.PlanElementCount(1, f) == 4 && P.PlanElements(3, f, 1) == top &&
        P.PlanElements(3, f, 2) == top)
      board = f;
  ASSERT_NE(board, 0);
  std::set<std::pair<int, int>> got;
  for (int c = 1; c <= 4; ++c)
    got.insert({P.PlanElements(1, board, c), P.PlanElements(2, board, c)});
  EXPECT_EQ(got, (std::set<std::pair<int, int>>{
                     {550, 1920}, {550, 2150}, {1370, 2150}, {1370, 1920}}));
  for (int f = board + 1; f <= board + 4; ++f) EXPECT_EQ(P.PlanElementCount(1, f), 4) << f;
}

class SampleModelTest : public persp_test::PerspectiveTest {};

// The fittings of the sample: each outer opening has segments of the fitting attribute with
// its side; an inner opening leaves the model.
TEST_F(SampleModelTest, EveryOuterOpeningOfTheSampleIsInTheModel) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  ExteriorPerspectiveNew(P);
  ASSERT_EQ(P.DrawingCode, 4);
  struct Opening {
    int floor, x1, y1, x2, y2;
    int side;  // -1 inner
  };
  // The sides as the build will find them, on a copy of the plan.
  const auto elements = P.PlanElements;
  ExteriorModelReset(P.ExteriorModel);
  P.ExteriorModel.FloorTotal = P.BuildingSettings(9);
  ExteriorSides(P);
  std::vector<Opening> openings;
  for (int f = 1; f <= P.ExteriorModel.FloorTotal; ++f)
    for (int e = 1; e < P.PlanElementCount(1, f); ++e) {
      const int kind = elements(5, f, e) % 100;
      const bool fitting = kind == 2 || (kind >= 4 && kind <= 7) || kind == 11;
      if (!fitting || elements(6, f, e) % 100 == 44 || elements(5, f, e) >= 300) continue;
      const bool inner = P.PlanElements(5, f, e) == 0;
      openings.push_back({f, elements(1, f, e), elements(2, f, e), elements(3, f, e),
                          elements(4, f, e), inner ? -1 : P.ExteriorModel.ElementSide(f, e)});
    }
  P.PlanElements = elements;
  ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  ASSERT_FALSE(openings.empty());
  std::vector<Seg> all;
  for (int r = 1; r < P.PlanLineCount(1, 1); ++r) {
    Seg s{};
    for (int f = 0; f < 7; ++f) s[f] = P.PlanLines(f + 1, 1, r);
    all.push_back(s);
  }
  auto within = [](const Seg& s, const Opening& o) {
    const int lx = std::min(o.x1, o.x2), hx = std::max(o.x1, o.x2);
    const int ly = std::min(o.y1, o.y2), hy = std::max(o.y1, o.y2);
    return s[0] >= lx && s[0] <= hx && s[3] >= lx && s[3] <= hx && s[1] >= ly && s[1] <= hy &&
           s[4] >= ly && s[4] <= hy;
  };
  int outer = 0, inner = 0;
  for (const Opening& o : openings) {
    int hits = 0;
    for (const Seg& s : all)
      if (s[6] % 1000 == 10 && within(s, o)) {
        ++hits;
        if (o.side >= 0) {
          EXPECT_EQ(s[6], 10 + 1000 * o.side) << o.x1 << "," << o.y1;
        }
      }
    if (o.side >= 0) {
      ++outer;
      EXPECT_GE(hits, 1) << o.floor << ": " << o.x1 << "," << o.y1 << " " << o.x2 << "," << o.y2;
    } else {
      ++inner;
      EXPECT_EQ(hits, 0) << o.floor << ": " << o.x1 << "," << o.y1;
    }
  }
  EXPECT_GT(outer, 0);
  EXPECT_GT(inner, 0);
}

TEST_F(SampleModelTest, TheSampleHousesModel) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  ExteriorPerspectiveNew(P);
  ASSERT_EQ(P.DrawingCode, 4);
  ExteriorModelBuild(P);
  ASSERT_EQ(P.DrawingCode, 1);
  SavePicture(DrawModel(P), "sample");
  // The house's walls run from its north-west corner (320, 390) stored to (320 + 3840,
  // 390 + 2880): the view centres on their middle, (320 + 1920, 390 + 1440).
  const int16_t view[4] = {2240, 1830, 5, 3840};
  for (int k = 3; k <= 6; ++k) EXPECT_EQ(P.ViewSettings(1, k), view[k - 3]) << k;
  // Only outside walls, fittings in them and free-standing columns stay as wall rows.
  for (int f = 1; f <= 5; ++f)
    for (int r = 1; r < P.PlanRoomCount(f); ++r) {
      const int kind = P.PlanRooms(5, f, r) % 100;
      const int x1 = P.PlanRooms(1, f, r), y1 = P.PlanRooms(2, f, r);
      const int x2 = P.PlanRooms(3, f, r), y2 = P.PlanRooms(4, f, r);
      EXPECT_NE(kind, 3) << f << " " << r;
      const bool inside = x1 > 320 && x2 < 4160 && y1 > 390 && y2 < 3270 && f == 1;
      EXPECT_FALSE(inside && kind <= 11) << f << " " << r << " " << x1 << "," << y1;
    }
  const std::set<int> known = {1, 2, 3, 4, 5, 6, 7, 10, 15, 100, 101};
  for (int s = 1; s < P.PlanLineCount(1, 1); ++s) {
    const int a = P.PlanLines(7, 1, s);
    EXPECT_TRUE(known.count(a % 1000) && a / 1000 <= 4) << s << ": " << a;
  }
}

// The sample's first exterior view with its windows and doors, to look at.
TEST_F(SampleModelTest, TheSamplesFirstViewShowsItsOpenings) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  M().Fmenu5_Click();
  ASSERT_EQ(P.DrawingCode, 1);
  int fittings = 0;
  for (int r = 1; r < P.PlanLineCount(1, 1); ++r) fittings += P.PlanLines(7, 1, r) % 1000 == 10;
  EXPECT_GT(fittings, 0);
  P.CurrentTool = kExteriorFirstView;
  ExteriorPerspectiveView(P);
  SavePicture(P.FormPSZ().Surface().Image(), "sample_perspective");
  SavePicture(M().grab().toImage(), "sample_perspective_window");
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SampleModelTest, TheMenuBuildsTheModelAndTheAbandonReturnsToIdle) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "sample project not built";
  M().Fmenu5_Click();
  EXPECT_EQ(P.DrawingMode, kModeExteriorPerspective);
  EXPECT_EQ(P.DrawingCode, 1);
  EXPECT_TRUE(P.FormPSZ().isVisible());
  EXPECT_TRUE(P.FormGnew().isVisible());
  EXPECT_EQ(M().Label2[1]->text(), QStringLiteral("1820"));
  SavePicture(M().grab().toImage(), "seam");
  ui.Answer(MsgResult::Yes);
  M().Fmenu13_Click();
  EXPECT_FALSE(P.FormGnew.Loaded());
  EXPECT_FALSE(P.FormPSZ.Loaded());
}

}  // namespace
