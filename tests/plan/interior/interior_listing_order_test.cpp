// The interior picture the same line for line whatever order the house's elements, rooms and roof
// faces were listed in: the hidden-line pass meets the model's segments and faces in table order
// and cuts, rounds and drops short pieces as it meets them, so the model is handed over in the
// order of its values, each face from its least corner. The houses are those of the regression
// guard whose picture at one eye followed the listing (a line end a unit off, a piece left or
// dropped): a 垂壁 drawn in one stroke across a partition's T, a terrace's 垂壁 under a two-floor
// block, and a lean-to's posts, sash, part walls and furniture seen low at the smallest
// magnification. Each is tried where the guard draws it, moved and turned a quarter (its eye with
// it), and held against rays from the eye as listed.
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "plan/interior/interior_model_work.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/listing_order_houses.h"
#include "tests/plan/interior/interior_looks.h"
#include "tests/support/joined_lines.h"

namespace {

using namespace interior_looks;

QString GuardHouse(const char* name) {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/houses/") + name + ".txt");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}

// The house's "box" lines (furniture: the sample writer has no word for them) as the furniture the
// looks lay on the plan after loading it, and the description without them.
std::vector<FurniturePiece> TakeFurniture(QString& description) {
  std::vector<FurniturePiece> furniture;
  QStringList kept;
  for (const QString& line : description.split('\n')) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() >= 7 && w[0] == QLatin1String("box")) {
      const auto tenths = [&](int k) { return qRound(w[k].toDouble() * 10); };
      furniture.push_back({tenths(1), tenths(2), tenths(3), tenths(4), int16_t(w[5].toInt()),
                           int16_t(w[6].toInt())});
    } else {
      kept << line;
    }
  }
  description = kept.join('\n');
  return furniture;
}

class InteriorListingOrderTest : public LooksTest {};

TEST_F(InteriorListingOrderTest, ThePictureAtAnEyeIsTheSameInEveryListing) {
  struct Case {
    const char* house;
    Look look;
    // Whether every seen stretch is drawn to within the rounding of its ends.
    bool seenToItsEnds = false;
  };
  const Case cases[] = {
      {"hall_hanging_wall_one_stroke", {1, 320, 183, 368, 183, 75, 50}},
      {"terrace_corner_hanging_walls_two_floors", {1, 312, 220, 312, 300, 75, 75}},
      {"interior_plane_tolerance", {1, 129.5f, 207, 128, 159, 50, 11}},
      // A wall's corner line passing down just beyond the end of a 腰壁: it shows down to the
      // end's top edge, not only to where it meets the top's plane (12 units short).
      {"hall_waist_wall_one_stroke", {1, 272, 327, 320, 327, 75, 50}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.house);
    const QString text = GuardHouse(c.house);
    struct Placement {
      const char* name;
      QString text;
      Look look;
    };
    const Placement placements[] = {
        {"as drawn", text, c.look},
        {"moved", authored_houses::Moved(text, 5, 3), MovedLook(c.look, 5, 3)},
        {"turned", authored_houses::Turned(text),
         TurnedLook(c.look, authored_houses::TurnDepth(text))},
    };
    for (const Placement& p : placements) {
      SCOPED_TRACE(p.name);
      QString placed = p.text;
      const std::vector<FurniturePiece> furniture = TakeFurniture(placed);
      const View asListed = Views(placed, {p.look}, 1, furniture).front();
      ASSERT_GT(asListed.picture.size(), 10u);
      HeldByRays(asListed.sight);
      if (c.seenToItsEnds) {
        EXPECT_LE(asListed.sight.seenDropped.length, 3) << asListed.sight.seenDropped.where;
      }
      for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
        SCOPED_TRACE(r.name);
        const QString relisted = r.relist(placed);
        if (relisted == placed) continue;  // two roof faces shuffled may stay as they were
        EXPECT_EQ(Lines(Views(relisted, {p.look}, 0, furniture).front().picture),
                  Lines(asListed.picture));
      }
    }
  }
}

// An open floor whose eye, in a hall a module wide, sees some 130 elements of it, more than the
// room scan lists (99): the eye at (431, 6) looking toward (608, 87), the hall's east wall
// (512, -9)-(512, 1239) 81 units ahead, from the north wall (y -9) on. The scan keeps the
// elements nearest the eye, this wall's piece up to the waist wall at y 471 among them: it hides
// every element beyond it, and the picture is the hall's walls, the same in every listing.
TEST_F(InteriorListingOrderTest, AnEyeSeeingMoreThanTheScanListsKeepsWhatIsNearest) {
  QString text = GuardHouse("interior_open_floor_many_elements");
  const std::vector<FurniturePiece> furniture = TakeFurniture(text);
  const Look look{1, 431, 6, 608, 87, 70, 100};
  const View asListed = Views(text, {look}, 1, furniture).front();
  HeldByRays(asListed.sight);
  // The hall's east wall is listed, cut to the view.
  const plan::interior::ModelWork& B = P.InteriorView.Build();
  bool hallWall = false;
  for (int n = 1; n < B.VisibleElementCount; ++n) {
    const int e = B.VisibleElementIndex[size_t(n)];
    if (P.PlanElements(1, 1, e) == 5120 && P.PlanElements(3, 1, e) == 5120 &&
        std::min(P.PlanElements(2, 1, e), P.PlanElements(4, 1, e)) == -90)
      hallWall = true;
  }
  EXPECT_TRUE(hallWall);
  // The same picture in every listing of its walls, openings and rooms.
  for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
    SCOPED_TRACE(r.name);
    const QString relisted = r.relist(text);
    if (relisted == text) continue;
    EXPECT_EQ(Lines(Views(relisted, {look}, 0, furniture).front().picture), Lines(asListed.picture));
  }
}

}  // namespace


