// Every figure of the take-off is the same whatever order the house's lines were listed in: its
// elements (part walls among them) backwards, shuffled and with the openings first, its rooms
// backwards and shuffled, its roof faces backwards and shuffled, and all of them at once. The
// houses: those whose figures the listing moved (a sash and its inner shoji, a room crossed by
// their wall), a bay on a wall drawn through its mouth, a porch closed by part walls from a 袖壁's
// post, a passage under a 垂壁 beside a counter (tests/fixtures/listing_order_houses.h); a 和室
// whose four windows have their inner shoji; two bays sharing a side; and two houses drawn at
// random, with bays, a porch, part walls at T's and corners, and a floor-2 veranda's parapets
// (tests/regression/houses). The result's lines follow the rooms' order by design (a room's
// lines are written where its room stands in the list): each category's lines are compared as a
// set of lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/listing_order_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

QString RegressionHouse(const char* name) {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/houses/") + name + ".txt");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}

// The result's lines, sorted: the same lines in any order compare equal.
QStringList SortedResultLines(const QString& result) {
  QStringList lines = result.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  lines.sort();
  return lines;
}

// The lines of `a` (sorted) that `b` (sorted) does not hold as often, one a line.
std::string LinesNotIn(const QStringList& a, const QStringList& b) {
  QStringList out;
  qsizetype j = 0;
  for (const QString& line : a) {
    while (j < b.size() && b[j] < line) ++j;
    if (j < b.size() && b[j] == line) ++j;
    else out << line;
  }
  return out.join('\n').toStdString();
}

class ListingOrderTakeoff : public house_takeoff::HouseTakeoff {
 protected:
  QStringList Result(QString description) {
    const QString name = QStringLiteral("LOT") + QString::number(named_++);
    description.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                        QStringLiteral("project ") + name);
    return SortedResultLines(TakeOff(description, name.toLatin1().constData()));
  }
};

TEST_F(ListingOrderTakeoff, EveryFigureIsTheSameInEveryListing) {
  const std::vector<std::pair<const char*, QString>> houses{
      {"sash and shoji", listing_order_houses::kSashAndShojiL},
      {"a room crossed by a wall with a sash and its shoji", listing_order_houses::kRoomAcrossWall},
      {"a bay on a wall drawn through its mouth", listing_order_houses::kBayBox},
      {"a porch under 垂壁s from a 袖壁's post", listing_order_houses::PorchBox(8, true)},
      {"a porch under 腰壁s from a 袖壁's post", listing_order_houses::PorchBox(18, true)},
      {"a passage under a 垂壁 in a gable and a counter", listing_order_houses::kModule1910},
      {"a 和室's windows with their inner shoji", authored_houses::kInnerShojis.description},
      {"two bays sharing a side",
       bay_and_part_wall_houses::TwoBaysHouse(bay_and_part_wall_houses::Shared::kTwice, 2002, 6)},
      {"random: two floors, a porch, bays, part walls", RegressionHouse("random_two_floors_porch_bay_whole")},
      {"random: a bay and a hanging wall", RegressionHouse("random_bay_hanging_wall_whole")},
      {"a floor-2 veranda's parapets", RegressionHouse("veranda_parapets_upper_floor")},
  };
  static const std::vector<std::string> kTried{"elements backwards", "elements shuffled 7", "openings first",
                                               "rooms shuffled 5", "roof faces shuffled 5",
                                               "everything shuffled 13"};
  for (const auto& [what, house] : houses) {
    SCOPED_TRACE(what);
    const QStringList listed = Result(house);
    ASSERT_FALSE(listed.isEmpty());
    for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
      if (std::find(kTried.begin(), kTried.end(), r.name) == kTried.end()) continue;
      SCOPED_TRACE(r.name);
      const QStringList relisted = Result(r.relist(house));
      EXPECT_EQ(LinesNotIn(relisted, listed), "") << "lines as listed that the relisting lost";
      EXPECT_EQ(LinesNotIn(listed, relisted), "") << "lines the relisting wrote anew";
    }
  }
}

}  // namespace
