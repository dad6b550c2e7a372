// The exterior of houses whose pictures followed the order their lines were listed in or the way
// a wall was clicked, each held to what the closed house or the house without its inner shoji
// shows:
//   - an inner shoji stands inside, in its sash's opening: the picture is the house's without it,
//     however the house was listed (a notch house with two sashes flush at its corners, one of
//     them beside a 腰壁 in its wall's line and in no room; a sash beside a bay whose mouth the
//     wall runs through);
//   - a shutter standing in front of a sash stands on no foundation of its own: the band runs on
//     along the wall under it, whichever way the wall was clicked;
//   - a corner window without a post, each sash with its inner shoji stopping short of the
//     corner: no plumb line at the sashes' far jambs, whichever way the corner's walls were
//     clicked.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/plan/perspective/house_edges_fixture.h"
#include "tests/regression/guard_listing.h"

namespace house_edges_test {
namespace {

// A notch house (module 2000): two sashes with their inner shoji four units in, one flush at
// the north-west corner on the north wall, one flush at the north-east corner on the east wall
// beside a 腰壁 in the wall's line, in a corner no room covers.
const char* const kNotchHouse = R"(project NOTCHS
module 2000
building 400 3000 6000 9000 12000 15000 1 105
floors 1
area 1 14.000
zoom 1.0
floor 1
wall -928 -441 -928 -201
wall -928 -441 -784 -441
wall -832 -249 -880 -249
wall -880 -249 -880 -201
wall -928 -201 -880 -201
wall -832 -201 -784 -201
wall -784 -441 -784 -201
wall -832 -249 -832 -201
wall -880 -393 -880 -345
wall -928 -393 -784 -393
wall -832 -345 -832 -393
wall -928 -321 -892 -321
column -928 -441
column -856 -441
column -784 -441
column -880 -249
column -832 -249
column -784 -249
column -928 -201
column -880 -201
column -832 -201
column -784 -201
sliding -880 -441 -928 -441 12002 1800 2000
sliding -880 -437 -928 -437 22002 -1800 0
sliding -856 -249 -880 -249 2117 1800 2000
door -928 -201 -904 -201 1000 2000 2200
sliding -784 -441 -784 -393 12002 2182 2000
sliding -788 -393 -788 -441 22002 0 -1800
el -784 -249 -784 -201 318 0 0 0
el -784 -249 -760 -249 301 0 0 0
el -760 -249 -760 -201 301 0 0 0
el -760 -201 -784 -201 301 0 0 0
el -760 -249 -760 -201 302 2101 900 1800
el -928 -393 -880 -393 8 0 0 0
door -928 -393 -928 -369 11000 2200 2200
el -784 -381 -784 -393 18 0 0 0
el -808 -393 -808 -297 18 0 0 0
el -832 -345 -808 -345 8 0 0 0
el -880 -201 -832 -201 8 0 0 0
room 4 -928 -441 -832 -345
room 16 -928 -345 -880 -201
room 11 -880 -345 -832 -249
room 4 -832 -393 -784 -297
room 10 -832 -297 -784 -201
room 19 -784 -249 -760 -201
room 18 -880 -249 -832 -201
room 20 -832 -393 -784 -345
roof 3000 1000 6.0 0
roofface -976 -489 -976 -57 -736 -57 -736 -489 -976 -489  -856 -489
)";

// A house whose south wall is drawn from a T outward both ways, a sash with its inner shoji 4.1
// units in beside a bay whose mouth the wall runs through.
const char* const kShojiBesideBay = R"(project BAYSHJ
module 1820
building 600 3000 6000 9000 12000 15000 1 105
floors 1
area 1 11.593
zoom 1.0
floor 1
wall 224 159 224 231
wall 200 231 224 231
wall 80 231 32 231
wall 128 39 80 39
wall 32 231 32 135
wall 80 99 80 39
wall 80 135 32 135
wall 80 231 80 135
wall 128 39 128 135
wall 176 231 176 135
wall 128 183 176 183
wall 152 63 224 63
wall 224 159 224 231
wall 104 219 104 183
wall 128 39 224 39
wall 80 231 152 231
wall 224 159 224 39
column 224 231
column 32 231
column 80 183
column 80 135
column 32 135
column 206 129
column 224 39
column 200 39
column 152 39
column 104 39
column 80 39
el 224 135 224 111 18 0 0 0
el 224 111 224 87 7 0 1800 2000
sliding 104 39 80 39 12002 1800 2000
sliding 80 43.1 104 43.1 22002 -1800 0
el 200 39 104 39 318 0 0 0
el 200 39 200 15 301 0 0 0
el 200 15 104 15 301 0 0 0
el 104 15 104 39 301 0 0 0
el 200 15 104 15 302 2101 900 1800
el 176 135 176 231 11 0 -1800 -1800
el 128 183 176 183 18 0 0 0
door 212 63 188 63 46 -2000 -2000
sliding 80 231 32 231 2130 1800 2000
room 17 176 39 224 231
room 17 32 135 176 231
room 6 128 87 176 135
room 22 128 39 176 87
room 19 104 15 200 39
box 194 195 218 219 240 0
roof 3000 910 4.0 1
roofface 272 -9 32 -9 32 135 272 135 272 -9  152 -9
roofface 272 279 32 279 32 135 272 135 272 279  152 279
roof 2000 910 4.0 1
roofface 80 279 80 87 -16 87 -16 279 80 279  -16 183
)";

// A box 0..192 x 0..144 with one south sash (48..144) and a shutter four units in front of it.
const char* const kShutterBeforeSash = R"(project SHUTSW
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 20.0
zoom 1.0
floor 1
wall 0 0 192 0
wall 192 0 192 144
wall 0 144 192 144
wall 0 144 0 0
column 0 0
column 192 0
column 192 144
column 0 144
sliding 48 144 144 144 2102 1800 2000
element 7 48 148 144 148 14 1800 2000
room 3 0 0 192 144
roof 3000 455 4.0 0
roofface -24 -24 216 -24 216 72 -24 72 -24 -24   96 -24
roofface -24 72 216 72 216 168 -24 168 -24 72   96 168
)";

// A box 0..192 x 0..144 with a corner window without a post at its south-west corner: a sash on
// each leg, each with its inner shoji four units in, stopping four short of the corner.
const char* const kCornerWindowShoji = R"(project CORSHJ
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 20.0
zoom 1.0
floor 1
wall 0 0 192 0
wall 192 0 192 144
wall 192 144 0 144
wall 0 144 0 0
column 0 0
column 192 0
column 192 144
sliding 0 144 96 144 2102 1800 2000
sliding 0 144 0 48 2102 1800 2000
sliding 4 140 96 140 22102 0 0
sliding 4 140 4 48 22102 0 0
room 3 0 0 192 144
roof 3000 455 4.0 0
roofface -24 -24 216 -24 216 72 -24 72 -24 -24   96 -24
roofface -24 72 216 72 216 168 -24 168 -24 72   96 168
)";

// The description without the sliding doors that carry the shoji's half of the pair code.
QString WithoutShoji(const QString& text) {
  QStringList kept;
  for (const QString& line : text.split('\n')) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() >= 6 && w[0] == QLatin1String("sliding") && w[5].toInt() / 10000 == 2) continue;
    kept.push_back(line);
  }
  return kept.join('\n');
}

// The description with the wall from (x1, y1) to (x2, y2) clicked from its other end.
QString WithWallTurned(const QString& text, const QString& wall) {
  const QStringList w = wall.split(' ');
  QString turned = text;
  turned.replace(QStringLiteral("wall ") + wall + "\n",
                 QStringLiteral("wall %1 %2 %3 %4\n").arg(w[2], w[3], w[0], w[1]));
  return turned;
}

using Row7 = std::array<int16_t, 7>;

// The model's segments of attribute `attribute` (modulo 1000), as the build hands them over.
std::multiset<Row7> ModelSegments(const plan::PlanProgram& P, int attribute) {
  std::multiset<Row7> out;
  for (int s = 1; s < P.PlanLineCount(1, 1); ++s) {
    Row7 r{};
    for (int f = 1; f <= 7; ++f) r[size_t(f - 1)] = P.PlanLines(f, 1, s);
    if (r[6] % 1000 == attribute) out.insert(r);
  }
  return out;
}

// Each picture from kEyes as the one held.
void ExpectPictures(const std::vector<OrderedPicture>& seen, const std::vector<OrderedPicture>& held);

const std::vector<Eye> kEyes{{30, 25, 60}, {225, 40, 80}, {315, 20, 60}, {45, 20, 60},
                             {135, 20, 60}, {259, 92, 3}};

void ExpectPictures(const std::vector<OrderedPicture>& seen, const std::vector<OrderedPicture>& held) {
  ASSERT_EQ(seen.size(), held.size());
  for (size_t e = 0; e < kEyes.size() && e < seen.size(); ++e)
    EXPECT_EQ(seen[e], held[e]) << "eye " << kEyes[e].angle << ":" << kEyes[e].height << ":"
                                << kEyes[e].distance;
}

TEST_F(HouseEdgesTest, AnInnerShojiLeavesThePictureOfTheHouseWithoutItInEveryListing) {
  tileLines = false;
  for (const char* house : {kNotchHouse, kShojiBesideBay}) {
    const QString text = QString::fromUtf8(house);
    SCOPED_TRACE(text.section('\n', 0, 0).toStdString());
    Open(WithoutShoji(text), kAtTheOrigin, {});
    if (HasFatalFailure()) return;
    const std::vector<OrderedPicture> without = Pictures(kEyes);
    for (const view_guard::Listing listing :
         {view_guard::Listing::kAsListed, view_guard::Listing::kReversed,
          view_guard::Listing::kShuffled}) {
      SCOPED_TRACE(view_guard::ListingName(listing));
      Open(view_guard::Relisted(text, listing), kAtTheOrigin, {});
      if (HasFatalFailure()) return;
      ExpectPictures(Pictures(kEyes), without);
    }
  }
}

// The box's foundation band, by hand: the four walls' lines from corner to corner, at the floor's
// level (500 mm: 6150 - 500 x 960 / 1820 = 5886) and on the ground (6150), the south one
// running on under the sash and the shutter; nothing on the shutter's line (y 1480) and no
// corner edge there. The same model and picture with the south wall clicked from either end, and
// the closed house's rays from the eyes round the south wall.
TEST_F(HouseEdgesTest, AShutterInFrontOfASashStandsOnTheWallsFoundationEitherWay) {
  tileLines = false;
  std::multiset<Row7> band;
  for (const auto& [x1, y1, x2, y2] :
       {std::array<int16_t, 4>{0, 0, 1920, 0}, {0, 0, 0, 1440}, {1920, 0, 1920, 1440},
        {0, 1440, 1920, 1440}})
    for (const int16_t z : {int16_t{5886}, int16_t{6150}}) band.insert({x1, y1, z, x2, y2, z, 100});
  const QString text = QString::fromUtf8(kShutterBeforeSash);
  std::vector<OrderedPicture> first;
  for (const QString& drawn : {text, WithWallTurned(text, QStringLiteral("0 144 192 144"))}) {
    SCOPED_TRACE(drawn == text ? "the south wall drawn from the west" : "drawn from the east");
    Open(drawn, kAtTheOrigin, {{}, {}, true});
    if (HasFatalFailure()) return;
    EXPECT_EQ(ModelSegments(P, 100), band);
    for (const Row7& edge : ModelSegments(P, 101)) EXPECT_NE(edge[1], 1480) << edge[0];
    const std::vector<OrderedPicture> pictures = Pictures(kEyes, true);
    if (first.empty()) {
      first = pictures;
    } else {
      ExpectPictures(pictures, first);
    }
  }
}

// The corner window's picture is the box's without the shoji, from every eye, whichever way the
// two walls at the corner were clicked; no corner edge stands at the sashes' far jambs, (960,
// 1440) on the south wall and (0, 480) on the west wall, nor where the shoji end.
TEST_F(HouseEdgesTest, ACornerWindowsShojiStandNoPlumbAtItsSashesFarJambsEitherWay) {
  tileLines = false;
  const QString text = QString::fromUtf8(kCornerWindowShoji);
  Open(WithoutShoji(text), kAtTheOrigin, {});
  if (HasFatalFailure()) return;
  const std::vector<OrderedPicture> without = Pictures(kEyes);
  const QString turned = WithWallTurned(WithWallTurned(text, QStringLiteral("192 144 0 144")),
                                        QStringLiteral("0 144 0 0"));
  for (const QString& drawn : {text, turned}) {
    SCOPED_TRACE(drawn == text ? "the corner's walls as drawn" : "both clicked the other way");
    Open(drawn, kAtTheOrigin, {{}, {}, true});
    if (HasFatalFailure()) return;
    for (const Row7& edge : ModelSegments(P, 101))
      EXPECT_TRUE((edge[0] == 0 || edge[0] == 1920) && (edge[1] == 0 || edge[1] == 1440))
          << "a corner edge at (" << edge[0] << ", " << edge[1] << ")";
    ExpectPictures(Pictures(kEyes, true), without);
  }
}

// A gable box 0..384 x 0..240 (girder 3000, 4 寸, ridge y 120) with one sash on the south wall,
// x 96..192, its line "%1" (the sash as `sliding x1 y1 x2 y2`).
QString SashBox(const QString& sash) {
  return QStringLiteral(R"(project OFFSSH
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 30.0
zoom 1.0
floor 1
wall 0 0 384 0
wall 384 0 384 240
wall 384 240 0 240
wall 0 240 0 0
column 0 0
column 384 0
column 384 240
column 0 240
%1
room 3 0 0 384 240
roof 3000 455 4.0 0
roofface -24 -24 408 -24 408 120 -24 120 -24 -24   192 -24
roofface -24 120 408 120 408 264 -24 264 -24 120   192 264
)")
      .arg(sash);
}

// A sash clicked a few tenths off the south wall's line, or askew, is the sash drawn on it: the
// wall is not cut at the sash's ends (the only corner edges are the box's corners), the
// foundation band runs along the four walls' lines from corner to corner (at the floor's level,
// 6150 - 500 x 960 / 1820 = 5886, and on the ground), and every picture is the one of the sash
// on the line, held to the closed house's rays. So with its inner shoji 40 tenths inside the
// wall's line: it stands beside the sash taken onto the line, and leaves the picture of the
// house without it.
TEST_F(HouseEdgesTest, ASashAFewTenthsOffItsWallsLineIsTheSashOnIt) {
  tileLines = false;
  const QString onTheLine = QStringLiteral("sliding 96 240 192 240 2102 1800 2000");
  const QString shoji = QStringLiteral("\nsliding 96 236 192 236 22002 -1800 0");
  std::multiset<Row7> band;
  for (const auto& [x1, y1, x2, y2] :
       {std::array<int16_t, 4>{0, 0, 3840, 0}, {0, 0, 0, 2400}, {3840, 0, 3840, 2400},
        {0, 2400, 3840, 2400}})
    for (const int16_t z : {int16_t{5886}, int16_t{6150}}) band.insert({x1, y1, z, x2, y2, z, 100});
  Open(SashBox(onTheLine), kAtTheOrigin, {});
  if (HasFatalFailure()) return;
  const std::vector<OrderedPicture> held = Pictures(kEyes);
  const struct {
    const char* what;
    QString sash;
  } drawings[] = {
      {"a tenth outside", QStringLiteral("sliding 96 240.1 192 240.1 2102 1800 2000")},
      {"three tenths inside", QStringLiteral("sliding 96 239.7 192 239.7 2102 1800 2000")},
      {"askew, 2 and 3 tenths outside", QStringLiteral("sliding 96 240.2 192 240.3 2102 1800 2000")},
      {"askew with its inner shoji", QStringLiteral("sliding 96 240.2 192 240.3 2102 1800 2000") + shoji},
      {"on the line with its inner shoji", onTheLine + shoji},
  };
  for (const auto& d : drawings) {
    SCOPED_TRACE(d.what);
    for (const QString& text : {SashBox(d.sash), WithWallTurned(SashBox(d.sash), QStringLiteral("384 240 0 240"))}) {
      Open(text, kAtTheOrigin, {{}, {}, true});
      if (HasFatalFailure()) return;
      EXPECT_EQ(ModelSegments(P, 100), band);
      for (const Row7& edge : ModelSegments(P, 101))
        EXPECT_TRUE((edge[0] == 0 || edge[0] == 3840) && (edge[1] == 0 || edge[1] == 2400))
            << "a corner edge at (" << edge[0] << ", " << edge[1] << ")";
      ExpectPictures(Pictures(kEyes, true), held);
    }
  }
}

// An L (0..384 x 0..288 less its north-east quarter 192..384 x 0..144) with a post-less corner
// window at its inner corner (192, 144): a sash north to y 48 and one east to x 288, each with
// its inner shoji 4 units inside, the two shoji running on past the sashes' ends to meet at
// (188, 148); a partition runs on in the wing wall's line from the corner to the west wall (a T).
const char* const kInnerCornerWindowT = R"(project CWMPT
module 1820
building 500 3000 6000 9000 12000 15000 1 105
floors 1
area 1 30.0
zoom 1.0
floor 1
wall 0 0 192 0
wall 192 0 192 144
wall 192 144 384 144
wall 384 144 384 288
wall 384 288 0 288
wall 0 288 0 0
column 0 0
column 192 0
column 384 144
column 384 288
column 0 288
sliding 192 144 192 48 2102 1800 2000
sliding 188 148 188 48 22102 0 0
sliding 192 144 288 144 2102 1800 2000
sliding 188 148 288 148 22102 0 0
wall 0 144 192 144
column 0 144
room 3 0 0 192 144
room 2 0 144 384 288
roof 3000 455 3.0 0
roofface -24 -24 216 -24 216 312 -24 312 -24 -24   96 312
roofface 216 120 408 120 408 312 216 312 216 120   312 312
)";

// The shoji of a corner window at the inner corner of an L stand inside: the pictures are the
// house's without them from every eye, whichever way the wing wall and the partition running on
// in its line were clicked, and no corner edge stands where the shoji run or end.
TEST_F(HouseEdgesTest, AnInnerCornerWindowsShojiStandInsideAtAT) {
  tileLines = false;
  const QString text = QString::fromUtf8(kInnerCornerWindowT);
  Open(WithoutShoji(text), kAtTheOrigin, {});
  if (HasFatalFailure()) return;
  const std::vector<OrderedPicture> without = Pictures(kEyes);
  const QString wing = QStringLiteral("192 144 384 144"), partition = QStringLiteral("0 144 192 144");
  const struct {
    const char* what;
    QString text;
  } drawings[] = {{"as drawn", text},
                  {"the wing wall clicked the other way", WithWallTurned(text, wing)},
                  {"the partition clicked the other way", WithWallTurned(text, partition)}};
  for (const auto& d : drawings) {
    SCOPED_TRACE(d.what);
    Open(d.text, kAtTheOrigin, {});
    if (HasFatalFailure()) return;
    for (const Row7& edge : ModelSegments(P, 101)) EXPECT_NE(edge[0], 1880) << edge[1];
    ExpectPictures(Pictures(kEyes), without);
  }
}

// The gable box's south wall with two sashes side by side sharing their end x 192, the west one
// clicked east to west 3 tenths inside the line at its east end, (192, 239.7) to (96, 240), with
// its inner shoji 4 units inside as the plan input puts it, askew with it: (192, 235.7) to (96,
// 236); the east one (288, 240) to (192, 240). The west sash is the sash drawn on the wall and
// its shoji goes with it: in every listing the picture is the house's with the west sash drawn
// on the line and no shoji, held to the closed house's rays. (The sash taken onto the line
// without its shoji left the shoji standing beside it 3 tenths askew, no shoji of it, in the
// model: in one listing it pulled the east sash's end 43 tenths inside the wall.)
TEST_F(HouseEdgesTest, AShojiBesideAnAskewSashGoesWithItOntoTheWallInEveryListing) {
  tileLines = false;
  const QString east = QStringLiteral("\nsliding 288 240 192 240 22105 1800 2000");
  Open(SashBox(QStringLiteral("sliding 192 240 96 240 22002 1800 2000") + east), kAtTheOrigin, {{}, {}, true});
  if (HasFatalFailure()) return;
  const std::vector<OrderedPicture> held = Pictures(kEyes, true);
  const QString text = SashBox(QStringLiteral("sliding 192 239.7 96 240 22002 1800 2000\n"
                                              "sliding 192 235.7 96 236 12002 0 0") + east);
  for (const view_guard::Listing listing :
       {view_guard::Listing::kAsListed, view_guard::Listing::kReversed, view_guard::Listing::kShuffled}) {
    SCOPED_TRACE(view_guard::ListingName(listing));
    Open(view_guard::Relisted(text, listing), kAtTheOrigin, {});
    if (HasFatalFailure()) return;
    ExpectPictures(Pictures(kEyes), held);
  }
}

}  // namespace
}  // namespace house_edges_test

namespace house_edges_test {
namespace {

// A sash's leaves run the same way seen from outside whichever way it was clicked: the gable
// box's sash on the south wall (outside to the south) clicked west to east and east to west, of
// two, three and four leaves, gives one picture from every eye, held to the closed house's rays.
TEST_F(HouseEdgesTest, ASashsLeavesRunTheSameWayWhicheverWayItWasClicked) {
  tileLines = false;
  for (const QString& leaves : {QStringLiteral("2102"), QStringLiteral("3102"), QStringLiteral("4102")}) {
    SCOPED_TRACE(leaves.toStdString());
    std::vector<OrderedPicture> first;
    for (const QString& ends : {QStringLiteral("96 240 192 240"), QStringLiteral("192 240 96 240")}) {
      SCOPED_TRACE(ends.toStdString());
      Open(SashBox(QStringLiteral("sliding %1 %2 1800 2000").arg(ends, leaves)), kAtTheOrigin, {{}, {}, true});
      if (HasFatalFailure()) return;
      const std::vector<OrderedPicture> pictures = Pictures(kEyes, true);
      if (first.empty()) first = pictures;
      else ExpectPictures(pictures, first);
    }
  }
}

}  // namespace
}  // namespace house_edges_test
