// The exterior picture the same line for line whatever order the house's elements, rooms and roof
// faces were listed in. The foundation band is laid from the ground floor's wall lines joined
// where they run on one another, and which of two lines a third touching both went with (one
// lying back over it takes it in, the other runs on over it) followed the order the walls were
// listed in: the band's line along a wall started 240 units apart by the listing. The houses are
// those of the regression guard whose exterior at one eye followed the listing: a random house
// with a fitting drawn back from a wall's end, a bay and a 垂壁, and a grid of free posts with a
// porch and a veranda. Each is tried where the guard draws it, moved and turned a quarter, from
// the guard's eyes.
#include <QString>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tests/fixtures/listing_order_houses.h"
#include "tests/plan/perspective/guard_closed_houses.h"
#include "tests/plan/perspective/house_edges_fixture.h"

namespace house_edges_test {
namespace {

// The picture's strokes in the order of their values, each from its lesser end.
std::vector<std::tuple<double, double, double, double>> Lines(const std::vector<Stroke>& picture) {
  std::vector<std::tuple<double, double, double, double>> out;
  for (const Stroke& s : picture)
    out.push_back(std::min(std::tuple{s.x1, s.z1, s.x2, s.z2}, std::tuple{s.x2, s.z2, s.x1, s.z1}));
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(HouseEdgesTest, ThePictureAtAnEyeIsTheSameInEveryListing) {
  const char* const houses[] = {"random_bay_hanging_wall_whole", "column_grid_block_porch_veranda"};
  const std::vector<Eye> eyes{{30, 25, 60}, {225, 40, 80}};
  for (const char* name : houses) {
    SCOPED_TRACE(name);
    QString text;
    for (const view_guard::House& h : view_guard::Houses(guard_closed_houses::GuardHouseFolder()))
      if (h.name == name) text = h.text;
    ASSERT_FALSE(text.isEmpty());
    for (const WhereDrawn& at : {kAtTheOrigin, WhereDrawn{"moved", 5, 3, false},
                                 WhereDrawn{"turned", 0, 0, true}}) {
      SCOPED_TRACE(at.name);
      Open(text, at, {});
      if (HasFatalFailure()) return;
      std::vector<std::vector<Stroke>> asListed;
      for (const Eye& eye : eyes) asListed.push_back(Look(eye));
      for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
        SCOPED_TRACE(r.name);
        const QString relisted = r.relist(text);
        if (relisted == text) continue;  // two roof faces shuffled may stay as they were
        Open(relisted, at, {});
        if (HasFatalFailure()) return;
        for (size_t e = 0; e < eyes.size(); ++e)
          EXPECT_EQ(Lines(Look(eyes[e])), Lines(asListed[e]))
              << "eye " << eyes[e].angle << ":" << eyes[e].height << ":" << eyes[e].distance;
      }
    }
  }
}

}  // namespace
}  // namespace house_edges_test
