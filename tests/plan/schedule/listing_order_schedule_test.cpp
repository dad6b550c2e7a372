// The room-area schedule (部屋リスト, ".S4") of houses whose rooms' wall areas the order of their
// lines moved, and of houses with bays, part walls and inner shoji (tests/fixtures/
// listing_order_houses.h, tests/regression/houses): every line the same whatever order the
// house's elements, rooms and roof faces were listed in, and the case houses' walls worked out
// by hand in every form of their walls, listed backwards, moved and turned. The schedule lists
// the rooms in their order by design: its lines are compared as a set.
//
// A room's wall area is the run of its walls, fittings and part walls along its sides or standing
// in it (each face of the room they bound), 2.4 m high, less its openings: a fitting's height
// (1.8 m for one without), 1.8 m under a 垂壁, 1.4 m over a 腰壁. A sliding sash's inner shoji,
// 40 tenths beside it, is no element of the room: listed before the sash it used to take the
// sash's place, and the sash counted as a wall of its own (a 和室 crossed by their wall, 39.31 m²
// for 21.84).
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "plan/schedule/room_area_work.h"
#include "plan/shell/program.h"
#include "platform/text_file.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/listing_order_houses.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

QString ScheduleGuardHouse(const char* name) {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/houses/") + name + ".txt");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}

class ListingOrderSchedule : public ralvik_test::ScriptedUiTest {
 protected:
  // The schedule's lines of the described house, each as its kind, label, floor and area.
  QStringList Schedule(const QString& description) {
    plan::PlanProgram P{ui};
    QString error;
    EXPECT_TRUE(bay_and_part_wall_houses::Describe(P, description, dir.path() + "/", &error)) << error.toStdString();
    plan::RoomAreaRun R(P, ui);
    plan::ComputeRoomAreaSchedule(R);
    QStringList out;
    for (const plan::RoomAreaLine& l : R.Lines) {
      const platform::TextField area = std::holds_alternative<float>(l.area)
                                           ? platform::TextField(std::get<float>(l.area))
                                           : platform::TextField(std::get<double>(l.area));
      out << QStringLiteral("%1,%2,%3,%4")
                 .arg(l.kind)
                 .arg(l.label)
                 .arg(l.floor)
                 .arg(QString::fromStdString(platform::TextFile::FieldText(area)));
    }
    out.sort();
    return out;
  }
  QTemporaryDir dir;
};

// Every line of the schedule the same in every listing.
TEST_F(ListingOrderSchedule, EveryLineIsTheSameInEveryListing) {
  const std::vector<std::pair<const char*, QString>> houses{
      {"a room crossed by a wall with a sash and its shoji", listing_order_houses::kRoomAcrossWall},
      {"a bay on a wall drawn through its mouth", listing_order_houses::kBayBox},
      {"a porch under 垂壁s from a 袖壁's post", listing_order_houses::PorchBox(8, true)},
      {"a passage under a 垂壁 in a gable and a counter", listing_order_houses::kModule1910},
      {"a 和室's windows with their inner shoji", authored_houses::kInnerShojis.description},
      {"a 和室 with a 広縁 and corner shoji", authored_houses::kTatamiCorner.description},
      {"part walls at T's", bay_and_part_wall_houses::kPassage},
      {"random: two floors, a porch, bays, part walls", ScheduleGuardHouse("random_two_floors_porch_bay_whole")},
      {"random: a bay and a hanging wall", ScheduleGuardHouse("random_bay_hanging_wall_whole")},
      {"an LDK with part walls at T's", ScheduleGuardHouse("ldk_part_walls_at_tees")},
      {"a floor-2 veranda's parapets", ScheduleGuardHouse("veranda_parapets_upper_floor")},
  };
  for (const auto& [what, house] : houses) {
    SCOPED_TRACE(what);
    const QStringList listed = Schedule(house);
    ASSERT_FALSE(listed.isEmpty());
    for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
      SCOPED_TRACE(r.name);
      EXPECT_EQ(Schedule(r.relist(house)).join('\n').toStdString(), listed.join('\n').toStdString());
    }
  }
}

// The case houses' walls by hand, with the floor and ceiling of the room whose walls the
// listing moved, in every form of their walls, listed as written and backwards (the openings
// drawn from their other ends), as written, moved and turned.
TEST_F(ListingOrderSchedule, TheCaseHousesWallsByHandInEveryFormAndListing) {
  struct Case {
    const char* what;
    QString house;
    std::map<std::string, double> lines;  // label: area
  };
  const std::vector<Case> cases{
      // The 和室 (7.28 x 3.64 m, 26.4992 m²): the wall y 519 through it on both its faces, 14.56 m
      // by 2.4, 34.944; the sash on it, 3.64 m on both faces, 1.8 m high: 13.104; its shoji
      // left out: 21.84.
      {"a room crossed by a wall with a sash and its shoji", listing_order_houses::kRoomAcrossWall,
       {{"和室床", 26.49}, {"和室天井", 26.49}, {"和室壁", 21.84}}},
      {"the same, the shoji listed first", listing_order_houses::RoomAcrossWallShojiFirst(),
       {{"和室床", 26.49}, {"和室天井", 26.49}, {"和室壁", 21.84}}},
      // The 洋室 (7.28 x 5.46 m, 39.7488 m²): 25.48 m by 2.4, 61.152, less the window 1.638 and
      // the door 1.82 (the bay's 腰壁 along its side opens nothing): 57.694. The bay's room
      // writes no line.
      {"a bay on a wall drawn through its mouth", listing_order_houses::kBayBox,
       {{"洋室床", 39.74}, {"洋室天井", 39.74}, {"洋室壁", 57.69}}},
      // The LDK (3.64 x 5.46 m, 19.8744 m²): 18.2 m by 2.4, 43.68, less 1.638, 4.914, 1.638 and
      // the porch's door 1.82: 33.67, held in single precision (33.669998) and cut: 33.66; the
      // 和室 (3.64 x 3.64 m, 13.2496): 14.56 m by 2.4, 34.944, less its window 1.638: 33.306.
      {"a porch under 垂壁s from a 袖壁's post", listing_order_houses::PorchBox(8, true),
       {{"洋室床", 19.87},
        {"洋室天井", 19.87},
        {"洋室壁", 33.66},
        {"和室床", 13.24},
        {"和室天井", 13.24},
        {"和室壁", 33.3}}},
      // Module 1910 (1.91 m a module), 2.4 m high: 台所 2.865 x 1.91 m, 9.55 m of walls, 22.92, less
      // the counter's 1.4 m over 1.91 m (2.674), the window 0.860 and the door 1.91: 17.476; 洗面
      // 1.91 x 1.91, 18.336 less 0.860 and the folding door 1.719: 15.757; the LDK 4.775 x 3.82,
      // 41.256 less 1.91, 1.719, 1.91, 0.860, 6.876, 3.438, 1.91: 22.634; 和室 2.865 x 3.82,
      // 32.088 less 1.719, 3.438, 3.438, 1.91: 21.583; 玄関 1.91 x 1.91, 18.336 less the passage
      // under its 垂壁 (1.8 m over 1.91 m, 3.438), 1.91, 1.91 and 1.719: 9.359; 押入 0.955 x 1.91,
      // 13.752 less 1.719: 12.033.
      {"a passage under a 垂壁 in a gable and a counter", listing_order_houses::kModule1910,
       {{"台所床", 5.47},   {"台所天井", 5.47},   {"台所壁", 17.47},   {"洗面所床", 3.64}, {"洗面所天井", 3.64},
        {"洗面所壁", 15.75}, {"洋室床", 18.24},    {"洋室天井", 18.24},  {"洋室壁", 22.63},  {"和室床", 10.94},
        {"和室天井", 10.94}, {"和室壁", 21.58},    {"玄関床", 3.64},     {"玄関天井", 3.64}, {"玄関壁", 9.35},
        {"押入床", 1.82},    {"押入天井", 1.82},   {"押入壁", 12.03}}},
  };
  const std::vector<authored_houses::WallForm>& forms = authored_houses::WallForms();
  int k = 0;
  for (const Case& c : cases)
    for (const authored_houses::WallForm& form : forms)
      for (const bool reversed : {false, true}) {
        // As written, moved and turned in turn.
        const int place = k++ % 3;
        SCOPED_TRACE(testing::Message() << c.what << ", " << form.name << (reversed ? ", listed backwards" : "")
                                        << (place == 1 ? ", moved" : place == 2 ? ", turned" : ""));
        QString drawn = form.draw(c.house);
        if (reversed)
          drawn = authored_houses::Listed(authored_houses::WithOpeningsReversed(drawn),
                                          authored_houses::Listing::kBackwards);
        if (place == 1) drawn = authored_houses::Moved(drawn, 14, -10);
        if (place == 2) drawn = authored_houses::Turned(drawn);
        std::map<std::string, double> got;
        for (const QString& line : Schedule(drawn)) {
          const QStringList f = line.split(',');
          got[f[1].toStdString()] = f[3].toDouble();
        }
        EXPECT_EQ(got, c.lines);
      }
}

}  // namespace
