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
