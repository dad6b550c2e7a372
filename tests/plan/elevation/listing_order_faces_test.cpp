// The four elevation faces the same, stretch for stretch, whatever order the house's elements,
// rooms and roof faces were listed in. A segment is cut by each surface in front of it in the
// order the surfaces were laid down, and the pieces a cut leaves are cut again by the surfaces
// after it: cut from their rounded ends, a piece cut again ended a unit off its segment's line,
// by the order of the surfaces (the random guard house with a bay and a 垂壁, face 2: a roof
// line sloping from (3807, 4681) ended at x 4011 on 4599 or 4600 by the listing). The house is
// the guard's, in each of its wall forms (whole, in pieces up to each opening, module by
// module).
#include <QFile>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "tests/fixtures/listing_order_houses.h"
#include "tests/plan/elevation/house_faces.h"
#include "tests/regression/guard_digest.h"

namespace elevation_test {
namespace {

QString GuardHouseText(const std::string& name) {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/houses/") +
          QString::fromStdString(name) + ".txt");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}

class ListingOrderFacesTest : public HouseFacesTest {
 protected:
  // Each face's stretches, joined and in the order of their values, as the guard digests them.
  std::array<std::vector<std::array<long, 4>>, 4> Stretches(const QString& description) {
    const auto faces = FacesWithElements(description);
    std::array<std::vector<std::array<long, 4>>, 4> out;
    for (size_t f = 0; f < 4; ++f) out[f] = view_guard::CanonicalStretches(faces[f]);
    return out;
  }
};

TEST_F(ListingOrderFacesTest, EveryFaceIsTheSameInEveryListing) {
  for (const char* form : {"whole", "in_pieces", "by_module"}) {
    const std::string name = std::string("random_bay_hanging_wall_") + form;
    SCOPED_TRACE(name);
    const QString text = GuardHouseText(name);
    ASSERT_FALSE(text.isEmpty());
    const auto listed = Stretches(text);
    if (HasFatalFailure()) return;
    for (size_t f = 0; f < 4; ++f) EXPECT_FALSE(listed[f].empty()) << "face " << f + 1;
    for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
      SCOPED_TRACE(r.name);
      const QString relisted = r.relist(text);
      if (relisted == text) continue;  // two roof faces shuffled may stay as they were
      const auto faces = Stretches(relisted);
      for (size_t f = 0; f < 4; ++f) EXPECT_EQ(faces[f], listed[f]) << "face " << f + 1;
    }
  }
}

}  // namespace
}  // namespace elevation_test
