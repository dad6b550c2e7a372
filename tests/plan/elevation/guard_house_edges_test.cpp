// The closed house's own edges held against the four elevation faces of every house the
// regression guard holds (tests/regression/houses) that has a roof: a line the elevations never
// draw shows in any of those houses, not only in the houses a test was written for. Each house is
// saved as the guard saves it; its closed house (house_outlines.h, guard_closed_houses.h) is seen
// straight on from each face's side by parallel rays (elevation_edges_check.h), its edges the
// closed house's own and those of the 垂壁 standing where no wall does (house_outlines::
// BandEdges). What a house is let off with is named in guard_closed_houses.h, house by house,
// with its reason.
#include <QString>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "plan/elevation/elevation_generation.h"
#include "plan/store/drawing_store.h"
#include "tests/plan/elevation/elevation_edges_check.h"
#include "tests/plan/elevation/house_faces.h"
#include "tests/plan/perspective/guard_closed_houses.h"
#include "tests/plan/perspective/house_outlines.h"

namespace elevation_test {
namespace {

using guard_closed_houses::ElevationLetOffs;

class GuardHouseFacesTest : public HouseFacesTest {
 protected:
  // What the faces of the guard's house `h` leave out of the closed house's own edges, one line
  // each.
  std::vector<std::string> Missing(const view_guard::House& h) {
    const auto faces = FacesWithElements(h.text);
    Shoot(faces, P.ProjectName);
    std::vector<std::string> out;
    auto closed = SavedClosedHouse();
    if (!closed) {
      out.push_back("its walls close no outline");
      return out;
    }
    closed_house::House& house = *closed;
    house.AddVerandaParapets(P);
    for (const auto& face : house_outlines::FreePostFaces(P, house)) house.AddFace(face);
    for (const auto& face : guard_closed_houses::ClosingFaces(h.name)) house.AddFace(face);
    house.SetBoardDepth(house_edges::kSoffitDepth - 5);
    const double floorLevel = house.Level(1);
    auto edges = house_edges::OwnEdges(house, floorLevel);
    for (const auto& e : house_outlines::BandEdges(P, house)) edges.push_back(e);
    for (int f = 1; f <= 4; ++f)
      for (const std::string& wrong :
           elevation_edges::Missing(house, edges, faces[size_t(f - 1)], f, floorLevel,
                                    house.GroundPlan()))
        out.push_back(wrong);
    return out;
  }
};

TEST_F(GuardHouseFacesTest, EveryGuardHouseWithARoofDrawsTheEdgesItHas) {
  for (const view_guard::House& h : guard_closed_houses::HousesWithARoof()) {
    SCOPED_TRACE(h.name);
    if (guard_closed_houses::OpenHouses().count(h.name) > 0 ||
        guard_closed_houses::LeftOut(ElevationLetOffs(), h.name))
      continue;
    for (const std::string& wrong : Missing(h)) {
      double tenths = 0;
      const size_t at = wrong.find(" left out, ");
      if (at != std::string::npos) std::sscanf(wrong.c_str() + at, " left out, %lf", &tenths);
      const std::string what = at == std::string::npos ? wrong : wrong.substr(0, at + 9);
      if (guard_closed_houses::LetOffWith(ElevationLetOffs(), h.name, what, tenths)) continue;
      ADD_FAILURE() << h.name << ": " << wrong;
    }
  }
}

}  // namespace
}  // namespace elevation_test
