// The closed house's own edges held against the exterior perspective of every house the
// regression guard holds (tests/regression/houses) that has a roof: a line the view never builds
// shows in any of those houses, not only in the houses a test was written for. Each house is
// saved as the guard saves it and looked at from the guard's eyes (everyone's and those the house
// asks for); its closed house stands on each floor's outline traced from its walls, its verandas
// closed by their parapets and its inner walls above a lower roof closed (house_outlines.h), with
// the faces a house needs besides (guard_closed_houses.h); its edges are the closed house's own
// and those of the 垂壁 standing where no wall does, as bands with the posts at their free ends
// (house_outlines::BandEdges). What a house is let off with is named there, house by house, with
// its reason.
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/plan/perspective/guard_closed_houses.h"
#include "tests/plan/perspective/house_edges_fixture.h"
#include "tests/regression/guard_listing.h"

namespace house_edges_test {
namespace {

using guard_closed_houses::ExteriorLetOffs;

// The guard's eyes of a house: everyone's (tests/regression/guard_plan_views.h), then its own.
std::vector<Eye> GuardEyes(const view_guard::House& h) {
  std::vector<Eye> eyes{{30, 25, 60}, {225, 40, 80}};
  for (const QStringList& g : view_guard::GuardsOf(h, "exterior")) {
    const QStringList v = g.value(0).split(':');
    eyes.push_back({v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt()});
  }
  return eyes;
}

TEST_F(HouseEdgesTest, EveryGuardHouseWithARoofDrawsTheEdgesItHas) {
  for (const view_guard::House& h : guard_closed_houses::HousesWithARoof()) {
    SCOPED_TRACE(h.name);
    const bool open = guard_closed_houses::OpenHouses().count(h.name) > 0;
    if (open || guard_closed_houses::LeftOut(ExteriorLetOffs(), h.name)) continue;
    ClosedAtOrigin closed{{}, guard_closed_houses::ClosingFaces(h.name), true};
    Open(h.text, kAtTheOrigin, closed);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(house->Outlines().empty() || house->Outlines()[0].empty())
        << h.name << ": its walls close no outline";
    // The edges are the house's whether or not the roof's tile lines are shown, and a tile line
    // drawn where an edge is left out would pass for it: the pictures without them.
    tileLines = false;
    for (const Eye& eye : GuardEyes(h)) {
      const std::vector<Stroke> drawn = Look(eye);
      const platform::Surface& canvas = P.FormPSZ().Surface();
      const double pixel = 10 * canvas.ScaleWidth() / canvas.PixelWidth();
      const closed_house::Camera camera = closed_house::Camera::Of(P.ExteriorView.view);
      const auto missing = house_edges::MissingEdges(*house, camera, edges, drawn, pixel);
      Shoot(eye, drawn, missing);
      for (const auto& m : missing) {
        char line[240];
        std::snprintf(line, sizeof line, "eye %d:%d:%d: %s left out", eye.angle, eye.height,
                      eye.distance, m.what.c_str());
        if (guard_closed_houses::LetOffWith(ExteriorLetOffs(), h.name, line, m.tenths)) continue;
        ADD_FAILURE() << h.name << ": " << line << ", " << m.tenths << " tenths at (" << m.where.x1
                      << ", " << m.where.z1 << ")";
      }
    }
  }
}

// Every guard house with a roof, its walls clicked the other way, all of them at once and each
// on its own, draws the picture of the house as drawn from each of the guard's eyes: the closed
// house's edges the house as drawn shows (above), whichever way its walls were clicked. Every wall
// of every house on its own takes minutes; each house turns every sixth of its walls on its own,
// the next house the walls one further on, so that the walls of every place in a house's list
// are tried across the houses (exterior_joint_legs_test.cpp turns every wall of the houses with
// an accessory or a part on a joint's leg).
constexpr int kTurnedOnTheirOwn = 6;

TEST_F(HouseEdgesTest, EveryGuardHouseDrawsOnePictureWhicheverWayItsWallsWereClicked) {
  tileLines = false;
  int house = 0;
  for (const view_guard::House& h : guard_closed_houses::HousesWithARoof()) {
    SCOPED_TRACE(h.name);
    const std::vector<Eye> eyes = GuardEyes(h);
    const auto pictures = [&](const QString& text) {
      Open(text, kAtTheOrigin, {});
      return Pictures(eyes);
    };
    const auto asDrawn = pictures(h.text);
    if (HasFatalFailure()) return;
    const int walls = view_guard::WallLines(h.text);
    for (int which = -1; which < walls; ++which) {
      if (which >= 0 && (which + house) % kTurnedOnTheirOwn != 0) continue;
      const auto turned = pictures(view_guard::WithWallsTurned(h.text, which));
      if (HasFatalFailure()) return;
      for (size_t e = 0; e < eyes.size(); ++e)
        EXPECT_EQ(turned[e], asDrawn[e])
            << (which < 0 ? std::string("every wall") : "wall " + std::to_string(which))
            << " clicked the other way, eye " << eyes[e].angle << ":" << eyes[e].height << ":"
            << eyes[e].distance;
    }
    ++house;
  }
}

// The houses left out as open are those whose walls close no outline, and no other.
TEST_F(HouseEdgesTest, TheGuardHousesLeftOutAsOpenCloseNoOutline) {
  for (const view_guard::House& h : guard_closed_houses::HousesWithARoof()) {
    SCOPED_TRACE(h.name);
    QString error;
    ASSERT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, h.text, P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(h.project);
    P.DrawingCode = 0;
    ASSERT_TRUE(plan::DrawingLoad(P));
    const auto outlines = house_outlines::FloorOutlines(P);
    EXPECT_EQ(outlines.empty() || outlines[0].empty(),
              guard_closed_houses::OpenHouses().count(h.name) > 0);
  }
}

}  // namespace
}  // namespace house_edges_test
