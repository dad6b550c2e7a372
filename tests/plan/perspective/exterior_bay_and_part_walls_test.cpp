// The exterior perspective of a bay window and of hanging and waist walls (垂壁, 腰壁) in an outer
// wall however the walls under and around them were drawn: a bay's front whole under its fitting,
// in pieces up to it or module by module with a piece under it; the house's walls whole under the
// bay's waist wall (出窓腰壁), the 垂壁 and the 腰壁, in pieces up to them or module by module; in
// several listings; the house left of and above the origin, to the lower right and turned a
// quarter. Each draws the picture of the drawing in pieces, held against rays cast on the model's
// faces; the walls the model stands along the bay and the outer wall are worked out by hand.
#include <QByteArray>
#include <QSlider>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plan/exterior_model/exterior_model.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/plan/perspective/closed_house_check.h"
#include "tests/plan/perspective/exterior_view_fixture.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/joined_lines.h"

namespace exterior_bay_test {
namespace {

using platform::MsgResult;
using Picture = std::vector<joined_lines::Segment>;
using Stretches = std::vector<std::pair<double, double>>;

using bay_and_part_wall_houses::BayHouse;
using bay_and_part_wall_houses::Front;
using bay_and_part_wall_houses::FrontName;

// kPassage with its 垂壁 and 腰壁 in the north outer wall instead of the partitions: a passage
// open under the 垂壁 from x 48 to 144, a counter opening over the 腰壁 from 240 to 336 (the
// window 432..528 beside them), under a gable along x (ridge y 96, eaves and verges 455 mm out).
QString OuterPartWallHouse() {
  QString text = QString::fromUtf8(bay_and_part_wall_houses::kPassage);
  text.replace(QStringLiteral("window 192 48 192 144 0 0 0 # element 8"),
               QStringLiteral("window 48 0 144 0 0 0 0 # element 8"));
  text.replace(QStringLiteral("window 384 24 384 120 0 0 0 # element 18"),
               QStringLiteral("window 240 0 336 0 0 0 0 # element 18"));
  return text + QStringLiteral(
                    "roof 3000 455 4.0 0\n"
                    "roofface -24 216 600 216 600 96 -24 96 -24 216  288 216\n"
                    "roofface -24 -24 600 -24 600 96 -24 96 -24 -24  288 -24\n");
}

// Where a drawing is put: moved, or turned a quarter (the eye turned with it).
struct WhereDrawn {
  const char* name;
  int right, down;
  bool turned;
};
const WhereDrawn kWhereDrawn[] = {{"at the origin", 0, 0, false},
                                  {"left of and above the origin", -6, -5, false},
                                  {"lower right", 7, 5, false},
                                  {"turned a quarter", 0, 0, true}};
QString Placed(const QString& text, const WhereDrawn& at) {
  return at.turned ? authored_houses::Turned(text) : authored_houses::Moved(text, at.right, at.down);
}

// Eyes (angle, height, distance; 0: the palette's start): over the bay's and the outer wall's
// side (north) near and far, low and high, from the north-east and the north-west, and one from
// the other side of the house.
struct Eye {
  int angle, height, distance;
};
const Eye kEyes[] = {{180, 25, 60}, {135, 30, 70}, {225, 60, 0}, {200, 15, 80}, {45, 50, 0}};

class ExteriorBayAndPartWallsTest : public shell_test::ShellTest {
 protected:
  // The drawing loaded from its save, as a user starts the perspective, and its model built.
  void Build(const QString& text, const char* project) {
    QString error;
    ASSERT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, text, P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(QString::fromUtf8(project));
    P.DrawingCode = 0;
    ASSERT_TRUE(plan::DrawingLoad(P));
    P.ModuleMm = P.BuildingSettings(10);
    plan::ExteriorModelBuild(P);
    ASSERT_EQ(P.DrawingCode, 1);
    P.DrawingMode = plan::kModeExteriorPerspective;
    plan::ShowPerspectiveCanvas(P);
    plan::ShowPalette(P, P.FormGnew());
  }
  void Run(int16_t tool) {
    P.CurrentTool = tool;
    plan::ExteriorPerspectiveView(P);
  }
  void FirstView(const Eye& eye, int turn) {
    P.ExteriorView.WallFacesAdded = 0;
    P.FormGnew().Slider1[0]->setValue((eye.angle + turn - 1) % 360 + 1);
    P.FormGnew().Slider1[2]->setValue(eye.height);
    P.FormGnew().Slider1[3]->setValue(eye.distance != 0 ? eye.distance : startDistance);
    Run(plan::kExteriorFirstView);
  }
  static std::vector<closed_house::Stroke> Strokes(plan::PlanProgram& P) {
    std::vector<closed_house::Stroke> out;
    for (const auto& r : exterior_test::ProjectedRows(P))
      if (r[6] != 0) out.push_back({double(r[0]), double(r[2]), double(r[3]), double(r[5])});
    return out;
  }

  // The pictures of the drawing from every eye after the hidden lines. With `judge`, each is
  // held against the rays cast on the model's own faces: nothing drawn from behind them, nothing
  // they leave in sight dropped.
  std::vector<Picture> Pictures(const QString& text, const char* project, bool turned,
                                bool judge) {
    Build(text, project);
    startDistance = P.FormGnew().Slider1[3]->value();
    const exterior_test::ModelTables model = exterior_test::ModelTables::Take(P);
    std::vector<Picture> out;
    for (const Eye& eye : kEyes) {
      SCOPED_TRACE(eye.angle * 1000 + eye.height);
      model.Restore(P);
      FirstView(eye, turned ? 90 : 0);
      const auto wire = Strokes(P);
      const auto faces = closed_house::ModelFacesJudge(P);
      ui.Answer(MsgResult::Yes, QStringLiteral("瓦線を表示しますか？"), QStringLiteral("隠線消去"));
      Run(plan::kExteriorHiddenLines);
      const auto drawn = Strokes(P);
      EXPECT_FALSE(drawn.empty());
      // With RALVIK_INPUT_SHOTS set, the canvas of each judged picture.
      const QByteArray shots = qgetenv("RALVIK_INPUT_SHOTS");
      if (judge && !shots.isEmpty())
        P.FormPSZ().Surface().Image().save(QStringLiteral("%1/exterior_%2_%3_%4_%5.png")
                                               .arg(QString::fromLocal8Bit(shots))
                                               .arg(QString::fromUtf8(project))
                                               .arg(P.ViewSettings(1, 3))
                                               .arg(eye.angle)
                                               .arg(eye.height));
      if (judge) {
        const platform::Surface& canvas = P.FormPSZ().Surface();
        tenthsPerPixel = 10 * canvas.ScaleWidth() / canvas.PixelWidth();
        closed_house::ViewCheck check(faces, closed_house::Camera::Of(P.ExteriorView.view),
                                      tenthsPerPixel);
        check.SetModel(P);
        for (const auto& f : check.Judge(wire, drawn))
          ADD_FAILURE() << f.what << " " << f.pixels << " px at (" << f.where.x1 << ", "
                        << f.where.z1 << ")-(" << f.where.x2 << ", " << f.where.z2 << ")";
      }
      Picture picture;
      for (const auto& k : drawn) picture.push_back({k.x1, k.z1, k.x2, k.z2});
      out.push_back(picture);
    }
    P.FormGnew().Slider1[3]->setValue(startDistance);
    return out;
  }

  // Every eye's picture of `drawn` the same as the reference's, as joined lines (within half a
  // pixel where the house was moved or turned: the eye's quarter turn is a quarter of the
  // system's 3.14159, not of π).
  void ExpectPictures(const std::vector<Picture>& reference, const std::vector<Picture>& drawn,
                      const char* what, double tolerance = 3) {
    ASSERT_EQ(drawn.size(), reference.size());
    for (size_t e = 0; e < drawn.size(); ++e) {
      SCOPED_TRACE(kEyes[e].angle * 1000 + kEyes[e].height);
      for (const auto& d :
           joined_lines::Differences(reference[e], drawn[e], tolerance, "in pieces", what))
        ADD_FAILURE() << d;
    }
  }

  // The drawing every way `forms` gives, wherever it lies: at each place, the picture of the
  // reference form there, which is held against the model's faces and is the picture at the
  // origin moved with the view's centre.
  template <typename Form>
  void ExpectOnePicture(const std::vector<Form>& forms, const char* project) {
    std::vector<Picture> origin;
    int originCentre = 0;
    for (const WhereDrawn& at : kWhereDrawn) {
      SCOPED_TRACE(at.name);
      const std::vector<Picture> reference =
          Pictures(Placed(forms.front().text, at), project, at.turned, true);
      if (origin.empty()) {
        origin = reference;
        originCentre = P.ViewSettings(1, 3);
      } else {
        // Moved back by as much as the view's centre moved.
        const double shift = originCentre - P.ViewSettings(1, 3);
        std::vector<Picture> back = reference;
        for (Picture& picture : back)
          for (joined_lines::Segment& k : picture) k.x1 += shift, k.x2 += shift;
        ExpectPictures(origin, back, at.name, tenthsPerPixel / 2);
      }
      for (size_t k = 1; k < forms.size(); ++k) {
        SCOPED_TRACE(forms[k].name);
        ExpectPictures(reference,
                       Pictures(Placed(forms[k].text, at), project, at.turned, false),
                       forms[k].name.c_str());
      }
    }
  }

  // The stretches (tenths along the plan line from (ax, ay) to (bx, by)) the model's faces on that
  // line cover, joined, of the faces reaching down to `foot` and up to `top` (height values; any
  // when 0), after a first view.
  Stretches FacesAlong(double ax, double ay, double bx, double by, int foot = 0, int top = 0) {
    const double ux = bx - ax, uy = by - ay, length = std::hypot(ux, uy);
    Stretches spans;
    for (int m = 1; m < P.ViewSettings(1, 2); ++m) {
      const int n = P.PlanElementCount(1, m);
      if (n < 3) continue;
      double from = 1e9, to = -1e9, lowest = -1e9, highest = 1e9;
      bool onLine = true;
      for (int v = 1; v <= n; ++v) {
        const double x = P.PlanElements(1, m, v) - ax, y = P.PlanElements(2, m, v) - ay;
        onLine = onLine && std::fabs(x * uy - y * ux) < length;
        from = std::min(from, (x * ux + y * uy) / length);
        to = std::max(to, (x * ux + y * uy) / length);
        lowest = std::max(lowest, double(P.PlanElements(3, m, v)));
        highest = std::min(highest, double(P.PlanElements(3, m, v)));
      }
      if (onLine && to > from && (foot == 0 || lowest == foot) && (top == 0 || highest <= top))
        spans.emplace_back(from, to);
    }
    std::sort(spans.begin(), spans.end());
    Stretches joined;
    for (const auto& [from, to] : spans) {
      if (!joined.empty() && from <= joined.back().second + 1)
        joined.back().second = std::max(joined.back().second, to);
      else
        joined.emplace_back(from, to);
    }
    return joined;
  }

  int startDistance = 0;
  double tenthsPerPixel = 0;
};

struct NamedForm {
  std::string name;
  QString text;
};

// kBayNorth with a gable, its fitting 900 mm high under an 1800 mm head: a 出窓2枚戸 (302) or a
// 出窓ﾌｨｯｸｽ (306). Its front whole, in pieces and module by module, the house's walls every way
// across the bay's mouth, and the whole front in two more listings: one picture. (With the front
// whole the bay lost its walls, its side walls too: the bay's walls take their heights from the
// fitting they meet, and a front drawn whole met none.)
TEST_F(ExteriorBayAndPartWallsTest, ABayShowsOnePictureHoweverItsWallsAreDrawn) {
  for (const auto& [kind, field6] : {std::pair{302, 6}, std::pair{306, 0}}) {
    SCOPED_TRACE(kind);
    // The reference: the front and the house's walls in pieces up to the bay's fittings and
    // its mouth.
    std::vector<NamedForm> forms{
        {"front in pieces, walls in pieces",
         authored_houses::WithWallsSplitAtOpenings(BayHouse(kind, field6, Front::kPieces))}};
    for (const Front front : {Front::kPieces, Front::kWhole, Front::kByModule})
      for (const authored_houses::WallForm& walls : authored_houses::WallForms())
        if (front != Front::kPieces || walls.draw != authored_houses::WithWallsSplitAtOpenings)
          forms.push_back({std::string(FrontName(front)) + ", walls " + walls.name,
                           walls.draw(BayHouse(kind, field6, front))});
    for (const authored_houses::Listing listing :
         {authored_houses::Listing::kBackwards, authored_houses::Listing::kOpeningsFirst})
      forms.push_back({std::string("front whole, ") + authored_houses::ListingName(listing),
                       authored_houses::Listed(BayHouse(kind, field6, Front::kWhole), listing)});
    ExpectOnePicture(forms, "BAYN");
  }
}

// The model's faces along the bay's walls, by hand (tenths): the side walls x 960 and 1920 from
// the mouth (y 480) to the front (y 0), the front's pieces beside the fitting (960..1200 and
// 1680..1920 at y 0), the fitting's own frame between them, every way the front is drawn.
TEST_F(ExteriorBayAndPartWallsTest, TheBaysWallsStandHoweverItsFrontIsDrawn) {
  for (const Front front : {Front::kPieces, Front::kWhole, Front::kByModule}) {
    SCOPED_TRACE(FrontName(front));
    Build(BayHouse(302, 6, front), "BAYN");
    startDistance = P.FormGnew().Slider1[3]->value();
    FirstView(kEyes[0], 0);
    EXPECT_EQ(FacesAlong(960, 480, 960, 0), (Stretches{{0, 480}}));
    EXPECT_EQ(FacesAlong(1920, 0, 1920, 480), (Stretches{{0, 480}}));
    EXPECT_EQ(FacesAlong(960, 0, 1920, 0), (Stretches{{0, 960}}));
  }
}

// The model's plumb edges standing at plan point (x, y) (tenths), after a first view.
int PlumbEdgesAt(const plan::PlanProgram& P, int x, int y) {
  int n = 0;
  for (int s = 1; s < P.ViewSettings(1, 1); ++s) {
    const auto at = [&](int f) { return P.PlanLines(f, 1, s); };
    if (at(7) != 0 && at(1) == x && at(4) == x && at(2) == y && at(5) == y && at(3) != at(6)) ++n;
  }
  return n;
}

// kBayNorth's bay, its front whole under a 出窓2枚戸, with a side or the front clicked in two
// pieces meeting end to end where nothing else meets them (bay_and_part_wall_houses::
// BayWallsInTwo), one also listed backwards: one picture, the bay's with its walls clicked whole,
// held against rays. By hand the model has no plumb edge at a joint; its faces along the sides
// stand from the mouth (y 480) to the front (y 0). (Taken each apart, the pieces stood a plumb
// edge at the joint, drawn from every eye that saw the wall.)
TEST_F(ExteriorBayAndPartWallsTest, ABayWallClickedInTwoShowsTheWallClickedWhole) {
  const QString whole = BayHouse(302, 6, Front::kWhole);
  const std::vector<bay_and_part_wall_houses::Drawing> inTwo =
      bay_and_part_wall_houses::BayWallsInTwo(whole);
  ASSERT_EQ(inTwo.size(), 6u);
  std::vector<NamedForm> forms{{"bay walls whole", whole}};
  for (const auto& d : inTwo) forms.push_back({d.name, d.description});
  forms.push_back(
      {inTwo[1].name + ", " + authored_houses::ListingName(authored_houses::Listing::kBackwards),
       authored_houses::Listed(inTwo[1].description, authored_houses::Listing::kBackwards)});
  ExpectOnePicture(forms, "BAYN");
  // The joints, tenths, in the order of BayWallsInTwo.
  const std::pair<int, int> joints[] = {{960, 400},  {960, 240}, {1920, 80},
                                        {1920, 240}, {1080, 0},  {1800, 0}};
  for (size_t k = 0; k < inTwo.size(); ++k) {
    SCOPED_TRACE(inTwo[k].name);
    Build(inTwo[k].description, "BAYN");
    startDistance = P.FormGnew().Slider1[3]->value();
    FirstView(kEyes[1], 0);
    EXPECT_EQ(PlumbEdgesAt(P, joints[k].first, joints[k].second), 0);
    EXPECT_EQ(FacesAlong(960, 480, 960, 0), (Stretches{{0, 480}}));
    EXPECT_EQ(FacesAlong(1920, 0, 1920, 480), (Stretches{{0, 480}}));
  }
}

// Two bays side by side sharing a side line (bay_and_part_wall_houses::TwoBaysHouse): the shared
// side drawn once, twice (each bay's own), once in two pieces and twice with one in two (the
// last also with the house's walls module by module): one picture, held against rays. By hand:
// faces along the outer sides from the mouths (y 480) to the fronts (y 0) and along the fronts from
// x 960 to 2880; none along the shared side, inside the two bays, and no plumb edge at a joint of
// it (y 240 and 160).
TEST_F(ExteriorBayAndPartWallsTest, TwoBaysSharingASideShowOnePictureHoweverItIsDrawn) {
  using bay_and_part_wall_houses::Shared;
  std::vector<NamedForm> forms;
  for (const Shared shared :
       {Shared::kOnce, Shared::kTwice, Shared::kOnceInTwo, Shared::kTwiceOneInTwo})
    forms.push_back({bay_and_part_wall_houses::SharedName(shared),
                     bay_and_part_wall_houses::TwoBaysHouse(shared, 6, 0)});
  forms.push_back(
      {forms[3].name + ", walls by module",
       authored_houses::WithWallsByModule(forms[3].text, authored_houses::PieceOrder::kAlternate)});
  ExpectOnePicture(forms, "TWOBAY");
  for (const NamedForm& form : forms) {
    SCOPED_TRACE(form.name);
    Build(form.text, "TWOBAY");
    startDistance = P.FormGnew().Slider1[3]->value();
    FirstView(kEyes[0], 0);
    EXPECT_EQ(FacesAlong(960, 480, 960, 0), (Stretches{{0, 480}}));
    EXPECT_EQ(FacesAlong(2880, 0, 2880, 480), (Stretches{{0, 480}}));
    EXPECT_EQ(FacesAlong(1920, 480, 1920, 0), Stretches{});
    EXPECT_EQ(FacesAlong(960, 0, 2880, 0), (Stretches{{0, 1920}}));
    EXPECT_EQ(PlumbEdgesAt(P, 1920, 240) + PlumbEdgesAt(P, 1920, 160), 0);
  }
}

// kPassage with its 垂壁 passage and 腰壁 counter in the north outer wall: the wall whole under
// them, in pieces up to them and module by module, in two more listings: one picture.
TEST_F(ExteriorBayAndPartWallsTest, APassageAndACounterInAnOuterWallShowOnePicture) {
  const QString whole = OuterPartWallHouse();
  std::vector<NamedForm> forms{{"walls in pieces", authored_houses::WithWallsSplitAtOpenings(whole)}};
  for (const authored_houses::WallForm& walls : authored_houses::WallForms())
    forms.push_back({std::string("walls ") + walls.name, walls.draw(whole)});
  for (const authored_houses::Listing listing :
       {authored_houses::Listing::kBackwards, authored_houses::Listing::kOpeningsFirst})
    forms.push_back({std::string("walls whole, ") + authored_houses::ListingName(listing),
                     authored_houses::Listed(whole, listing)});
  ExpectOnePicture(forms, "PASSG");
}

// The north outer wall's storey-high faces (down to the ground floor's foot, 6150, and up to 30
// under the roof over its eaves at the storey's top, 4304 at 3500 mm: 4334), by hand: the
// wall stands from the north-west corner to the passage (0..480), between the passage and the
// counter (1440..2400) and from the counter to the north-east corner (3360..5760, the window
// 4320..5280 standing in it); under the 垂壁 and over the 腰壁 it is open, every way it is drawn.
TEST_F(ExteriorBayAndPartWallsTest, AnOuterWallIsOpenUnderItsHangingWallAndOverItsWaistWall) {
  const QString whole = OuterPartWallHouse();
  for (const authored_houses::WallForm& walls : authored_houses::WallForms()) {
    SCOPED_TRACE(walls.name);
    Build(walls.draw(whole), "PASSG");
    startDistance = P.FormGnew().Slider1[3]->value();
    FirstView(kEyes[0], 0);
    EXPECT_EQ(FacesAlong(0, 0, 5760, 0, 6150, 4334),
              (Stretches{{0, 480}, {1440, 2400}, {3360, 5760}}));
  }
}

}  // namespace
}  // namespace exterior_bay_test
