// Where the bird's-eye picture stands on the perspective canvas. The projection puts the
// picture about the eye point on the plan, and the canvas shows the extent (-328, -129)-(968,
// 735) and cannot be panned past it: the view moves a picture that the extent does not hold
// where the projection puts it, as far as it takes to show it, and no further.
#include <QSlider>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "plan/birds_eye/birds_eye_view_work.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"
#include "tests/plan/perspective/exterior_view_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

// The extent in picture tenths, and a grid cell inside it.
constexpr int kSheetLeft = -3280, kSheetTop = -1290, kSheetRight = 9680, kSheetBottom = 7350;
constexpr int kSheetInLeft = kSheetLeft + 480, kSheetInTop = kSheetTop + 480,
              kSheetInRight = kSheetRight - 480, kSheetInBottom = kSheetBottom - 480;

struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void Add(const PictureSegment& s) {
    x0 = std::min({x0, s.x1, s.x2}), x1 = std::max({x1, s.x1, s.x2});
    y0 = std::min({y0, s.y1, s.y2}), y1 = std::max({y1, s.y1, s.y2});
  }
};

Box BoxOf(const std::vector<PictureSegment>& picture) {
  Box b;
  for (const PictureSegment& s : picture) b.Add(s);
  return b;
}

class BirdsEyePlacement : public BirdsEyeVisibility {
 protected:
  // The wire frame's box from `eye`, as the projection puts it and as the canvas shows it.
  void WireBoxes(const Eye& eye, Box& projected, Box& placed) {
    LookFrom(eye, kBirdsEyeReproject);
    projected = BoxOf(Drawn());
    placed = BoxOf(Placed());
  }
};

// The move of the picture on one axis, judged from the projection's box and the canvas's:
// none while the extent holds the projection; else the canvas shows the whole picture, a grid
// cell inside its edge on the side the projection left it by (centred when it is larger than
// that).
void ExpectPlacedOnAxis(double projected0, double projected1, double placed0, double placed1,
                        int first, int last, int inFirst, int inLast, const char* axis) {
  SCOPED_TRACE(axis);
  const double move = placed0 - projected0;
  if (first <= projected0 && projected1 <= last) {
    EXPECT_EQ(move, 0) << "a picture the extent holds stays where the projection puts it";
  } else if (projected1 - projected0 > inLast - inFirst) {
    EXPECT_NEAR(placed0 - inFirst, inLast - placed1, 1) << "larger than the extent: centred";
  } else if (projected0 < first) {
    EXPECT_EQ(placed0, inFirst);
  } else {
    EXPECT_EQ(placed1, inLast);
  }
}

// A floor drawn anywhere on the plan canvas (in the middle, in each of its corners, left of and
// above the origin too, and at the lower right), every way the walls are drawn, as drawn and
// turned a quarter, seen from eyes over it and round it (each where it stands from the floor),
// low and high and at twice the magnification: what rays see; the canvas shows the whole
// picture; and it is the picture of the floor drawn whole in the middle, moved on the sheet.
// (Before, the picture stood about the eye point on the plan: a floor drawn in the canvas's upper
// left or lower right was off the canvas from over its middle, nothing of it seen at any slider
// setting.)
TEST_F(BirdsEyePlacement, AFloorDrawnAnywhereOnThePlanIsSeenWhole) {
  const QString house = QString::fromUtf8(authored_houses::kGableOneFloor.description);
  constexpr int kDepth = 2880;  // a quarter turn takes (x, y) to (kDepth - y, x)
  struct Placement {
    const char* name;
    int right, down;  // whole modules
  };
  const Placement placements[] = {{"middle", 1, 3},
                                  {"upper left", -9, -5},
                                  {"upper right", 12, -5},
                                  {"lower left", -9, 10},
                                  {"lower right", 12, 10}};
  // From the floor drawn at the origin: over its middle and over a corner, beyond its south
  // side and far west of it.
  std::vector<Eye> eyes;
  for (const Eye& e : EyesAround({{2160, 1440}, {0, 0}, {2160, 4400}, {-2000, 1440}}))
    if (e.height == 50 || e.height == 100) eyes.push_back(e);
  eyes.push_back({2160, 1440, 75, 100});
  eyes.push_back({-2000, 1440, 100, 100});
  for (const bool turned : {false, true}) {
    // By eye: the picture of the walls drawn whole in the middle, as the canvas shows it.
    std::vector<std::vector<PictureSegment>> reference;
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (const Placement& at : placements) {
        const std::string label = std::string(turned ? "turned_" : "") + form.name + "_" + at.name;
        SCOPED_TRACE(label);
        QString drawn = form.draw(house);
        if (turned) drawn = authored_houses::Turned(drawn);
        QString error;
        ASSERT_TRUE(authored_houses::Describe(P, authored_houses::Moved(drawn, at.right, at.down),
                                              P.Folders(1), &error))
            << error.toStdString();
        P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
        ChooseProject(QStringLiteral("GABLE1"));
        StartAuthored();
        const int dx = 960 * at.right, dy = 960 * at.down;
        for (size_t e = 0; e < eyes.size(); ++e) {
          Eye eye = eyes[e];
          if (turned) eye = Eye{kDepth - eye.y, eye.x, eye.height, eye.magnification};
          eye.x += dx, eye.y += dy;
          SCOPED_TRACE(std::to_string(eye.x) + ", " + std::to_string(eye.y) + " at " +
                       std::to_string(eye.height) + " x" + std::to_string(eye.magnification));
          Box projected, placed;
          WireBoxes(eye, projected, placed);
          ExpectPlacedOnAxis(projected.x0, projected.x1, placed.x0, placed.x1, kSheetLeft,
                             kSheetRight, kSheetInLeft, kSheetInRight, "across");
          ExpectPlacedOnAxis(projected.y0, projected.y1, placed.y0, placed.y1, kSheetTop,
                             kSheetBottom, kSheetInTop, kSheetInBottom, "down");
          const std::vector<RayFailure> failures =
              HiddenLines(eye, (label + "_" + std::to_string(e)).c_str());
          for (size_t k = 0; k < failures.size() && k < 12; ++k) ADD_FAILURE() << failures[k].what;
          const std::vector<PictureSegment> picture = Placed();
          const Box box = BoxOf(picture);
          EXPECT_GE(box.x0, kSheetLeft);
          EXPECT_LE(box.x1, kSheetRight);
          EXPECT_GE(box.y0, kSheetTop);
          EXPECT_LE(box.y1, kSheetBottom);
          if (reference.size() <= e) {
            reference.push_back(picture);
            continue;
          }
          // Moved back by the difference of the two pictures' boxes.
          const Box first = BoxOf(reference[e]);
          std::vector<joined_lines::Segment> back, was;
          for (const PictureSegment& s : picture)
            back.push_back({s.x1 - box.x0 + first.x0, s.y1 - box.y0 + first.y0,
                            s.x2 - box.x0 + first.x0, s.y2 - box.y0 + first.y0});
          for (const PictureSegment& s : reference[e]) was.push_back({s.x1, s.y1, s.x2, s.y2});
          for (const auto& d :
               joined_lines::Differences(was, back, 3, "only in the middle", label.c_str()))
            ADD_FAILURE() << d;
        }
      }
  }
}

// The floor drawn at the canvas's lower right, seen from over its middle with its hidden lines
// removed and handed to the editor ("修正作業へ"): the editor's rows are the picture the canvas
// showed, each ordered left to right (top to bottom when upright), none shorter than 5 tenths
// both ways, and every one within the extent.
TEST_F(BirdsEyePlacement, AFloorInACornerIsHandedToTheEditorAsShown) {
  const QString house = QString::fromUtf8(authored_houses::kGableOneFloor.description);
  QString error;
  ASSERT_TRUE(
      authored_houses::Describe(P, authored_houses::Moved(house, 12, 10), P.Folders(1), &error))
      << error.toStdString();
  P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
  ChooseProject(QStringLiteral("GABLE1"));
  StartAuthored();
  const std::vector<RayFailure> failures = HiddenLines({2160 + 12 * 960, 1440 + 10 * 960, 75});
  for (size_t k = 0; k < failures.size() && k < 12; ++k) ADD_FAILURE() << failures[k].what;
  std::vector<std::array<int, 4>> shown;
  for (const PictureSegment& s : Placed()) {
    shown.push_back({int(s.x1), int(s.y1), int(s.x2), int(s.y2)});
    EXPECT_GE(std::min(s.x1, s.x2), kSheetLeft);
    EXPECT_LE(std::max(s.x1, s.x2), kSheetRight);
    EXPECT_GE(std::min(s.y1, s.y2), kSheetTop);
    EXPECT_LE(std::max(s.y1, s.y2), kSheetBottom);
  }
  ASSERT_GT(shown.size(), 40u);
  const QRect seen = exterior_test::ShownWhole(P);
  ui.Answer(platform::MsgResult::Yes, QStringLiteral("修正作業へ移りますか？"));
  P.CurrentTool = kBirdsEyeToEditing;
  BirdsEyeView(P);
  ASSERT_EQ(P.DrawingMode, kModePerspectiveEdit);
  std::vector<std::array<int16_t, 5>> handed;
  for (int r = 1; r < P.LineCount; ++r)
    handed.push_back(
        {P.LineList(1, r), P.LineList(2, r), P.LineList(3, r), P.LineList(4, r), P.LineList(5, r)});
  EXPECT_EQ(handed, exterior_test::EditorRows(shown));
  exterior_test::ExpectSameBox(seen, exterior_test::BlackBox(P));
}

}  // namespace
