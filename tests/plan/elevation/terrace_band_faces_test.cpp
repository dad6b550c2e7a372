// The elevations of a terrace's 垂壁 standing with no wall under it (a band from the storey's top
// down 450, terrace_band_houses.h): every face of every drawing (each way the walls are drawn,
// moved away from the origin either way and turned a quarter) draws every edge of the closed
// house with its bands and the posts at their free ends (house_outlines.h) that parallel rays
// from its side see (elevation_edges_check.h); and the bands' feet stand where the geometry puts
// them.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "plan/store/drawing_store.h"
#include "tests/fixtures/terrace_band_houses.h"
#include "tests/plan/elevation/elevation_edges_check.h"
#include "tests/plan/elevation/house_faces.h"
#include "tests/plan/perspective/house_outlines.h"
#include "tests/support/joined_lines.h"

namespace elevation_test {
namespace terrace_band_faces {

using FourFaces = std::array<std::vector<joined_lines::Segment>, 4>;

// The foundation's top and the bands' foot of the houses (module 1820, foundation 500 mm, the
// ground floor's girders at 3000 mm: its top 4304, the foot 450 under it).
constexpr double kFloorLevel = 5886;
constexpr double kBandFoot = 4754;

class TerraceBandFacesTest : public HouseFacesTest {
 protected:
  // The faces of the house `text` draws, each held against the closed house's own edges and its
  // bands'.
  FourFaces FacesWithEveryEdge(const QString& text) {
    const FourFaces faces = FacesWithElements(text);
    Shoot(faces, P.ProjectName);
    auto closed = SavedClosedHouse();
    if (!closed) {
      ADD_FAILURE() << "no closed outline";
      return faces;
    }
    closed_house::House& house = *closed;
    house.SetBoardDepth(house_edges::kSoffitDepth - 5);
    auto edges = house_edges::OwnEdges(house, house.Level(1));
    const auto bands = house_outlines::BandEdges(P, house);
    EXPECT_FALSE(bands.empty());
    edges.insert(edges.end(), bands.begin(), bands.end());
    for (int f = 1; f <= 4; ++f)
      for (const std::string& wrong : elevation_edges::Missing(
               house, edges, faces[size_t(f - 1)], f, house.Level(1), house.GroundPlan()))
        ADD_FAILURE() << wrong;
    return faces;
  }

  // The house every way its walls are drawn at the origin and drawn whole everywhere else, every
  // face held against its closed house; the faces drawn whole at the origin.
  FourFaces ExpectEveryEdge(const QString& text) {
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(std::string("walls ") + form.name);
      FacesWithEveryEdge(form.draw(text));
    }
    for (const auto& [name, place] :
         {std::pair<const char*, QString>{"left of and above the origin",
                                          authored_houses::Moved(text, -6, -5)},
          {"lower right", authored_houses::Moved(text, 7, 5)},
          {"turned a quarter", authored_houses::Turned(text)}}) {
      SCOPED_TRACE(name);
      FacesWithEveryEdge(place);
    }
    return FacesWithEveryEdge(text);
  }
};

// The left end of the foundation's top across a face (where the house's first wall across the
// face stands), or its right end (the last wall's).
double End(const std::vector<joined_lines::Segment>& face, bool right) {
  for (const auto& line : joined_lines::Join(face, 3))
    if (line.angle < 1e-3 && std::fabs(line.offset - kFloorLevel) < 1 && !line.stretches.empty())
      return right ? line.stretches.back().second : line.stretches.front().first;
  ADD_FAILURE() << "no foundation top";
  return 0;
}

// What of the level line at height z from x1 to x2 no line of the face draws.
std::vector<std::string> Undrawn(const std::vector<joined_lines::Segment>& face, double x1,
                                 double x2, double z) {
  return joined_lines::Uncovered({{x1, z, x2, z}}, face, 3, "expected");
}

// Case 111's house and the one-floor L, its terrace in the L's corner under a hip, a gable and a
// shed. From the south (face 1, x across = x from the west wall) the south band's foot runs from
// the block's corner x 2400 to the post x 3840, 20 in from each end; from the east (face 4, x
// across = -y from the north wall, the post hiding the foundation's top at the south end) the east
// band's from y 2880 to 1920.
TEST_F(TerraceBandFacesTest, ATerraceInTheCornerOfAnL) {
  struct House {
    const char* name;
    QString text;
  };
  const House houses[] = {
      {"two floors", QString::fromUtf8(terrace_band_houses::kTwoFloorLTerrace.description)},
      {"hip", terrace_band_houses::TerraceL('H')},
      {"gable", terrace_band_houses::TerraceL('G')},
      {"shed", terrace_band_houses::TerraceL('S')}};
  for (const House& h : houses) {
    SCOPED_TRACE(h.name);
    const FourFaces faces = ExpectEveryEdge(h.text);
    const double west = End(faces[0], false);
    for (const std::string& u : Undrawn(faces[0], west + 2420, west + 3820, kBandFoot))
      ADD_FAILURE() << "face 1: " << u;
    const double north = End(faces[3], true);
    for (const std::string& u : Undrawn(faces[3], north - 2860, north - 1940, kBandFoot))
      ADD_FAILURE() << "face 4: " << u;
  }
}

// The one-floor U, its terrace in the mouth between the wings, the 垂壁 from one wing's corner to
// the other's, under a hip, a gable and a shed: from the south the band's foot from x 1440 to
// 3360, 20 in from each end.
TEST_F(TerraceBandFacesTest, ATerraceInTheMouthOfAU) {
  for (const char roof : {'H', 'G', 'S'}) {
    SCOPED_TRACE(std::string("roof ") + roof);
    const FourFaces faces = ExpectEveryEdge(terrace_band_houses::TerraceU(roof));
    const double west = End(faces[0], false);
    for (const std::string& u : Undrawn(faces[0], west + 1460, west + 3340, kBandFoot))
      ADD_FAILURE() << "face 1: " << u;
  }
}

}  // namespace terrace_band_faces
}  // namespace elevation_test
