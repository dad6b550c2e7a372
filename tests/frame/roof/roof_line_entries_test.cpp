// The body of the roof-line file after whole runs: GableHouse with a rafter pitch of 455 mm
// and the sample house without KSIZE.K, entry by entry, and what every body must keep.
// With RALVIK_FRAME_SHOTS set to a folder, the sample's body is drawn over its face outlines
// there as roof_lines_<floor>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "common/files/drawing_records.h"
#include "common/settings/pitch_size_file.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/structural_files.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

using Entry = frame::RoofLinesEntry;

class RoofLineEntries : public RoofLinesTest {
 protected:
  // The entries in use of the .K7 the run left, in file order.
  std::vector<Entry> Body() {
    contents = K7();
    std::vector<Entry> r;
    for (const Entry& e : contents.entries)
      if (e[6] > 0) r.push_back(e);
    return r;
  }
  static std::vector<Entry> OfKind(const std::vector<Entry>& body, int kind) {
    std::vector<Entry> r;
    std::copy_if(body.begin(), body.end(), std::back_inserter(r), [&](const Entry& e) { return e[6] == kind; });
    return r;
  }
  // What every body keeps: known kinds, ordered ends, struts at least 20 apart, purlins
  // parallel to an eaves of their floor, and a header that counts the body records.
  void ExpectInvariants(const std::vector<Entry>& body) {
    const auto eaves = OfKind(body, 1);
    for (const Entry& e : body) {
      const int kind = e[6];
      EXPECT_TRUE((kind >= 1 && kind <= 7) || (kind >= 11 && kind <= 14)) << kind;
      EXPECT_TRUE(e[0] < e[3] || (e[0] == e[3] && e[1] <= e[4]) || kind == 14) << e[0] << "," << e[1];
      if (kind != 11) continue;
      const bool parallel = std::any_of(eaves.begin(), eaves.end(), [&](const Entry& v) {
        return (e[3] - e[0]) * (v[4] - v[1]) == (e[4] - e[1]) * (v[3] - v[0]) && v[7] % 10 == e[7] % 10;
      });
      EXPECT_TRUE(parallel) << "purlin " << e[0] << "," << e[1];
    }
    const auto struts = OfKind(body, 14);
    for (size_t i = 0; i < struts.size(); ++i)
      for (size_t j = i + 1; j < struts.size(); ++j)
        EXPECT_TRUE(std::abs(struts[i][0] - struts[j][0]) >= 20 || std::abs(struts[i][1] - struts[j][1]) >= 20);
    const int records = static_cast<int>(Bytes(ProjectFile(".K7")).size() / 256);
    const int entries = static_cast<int>(body.size());
    EXPECT_EQ(common::RecordInt(contents.header, 0), (entries + 1) / 14 + 1);
    EXPECT_EQ(common::RecordInt(contents.header, 0), records - 1);
  }
  void Shoot(const frame::RoofLinesWork& W, const std::vector<Entry>& body, int floor) {
    const std::map<int, int32_t> colours = {
        {1, platform::RGB(0, 0, 0)},      {2, platform::RGB(0, 160, 0)},   {3, platform::RGB(200, 0, 0)},
        {4, platform::RGB(200, 0, 200)},  {5, platform::RGB(0, 160, 160)}, {11, platform::RGB(0, 0, 220)},
        {12, platform::RGB(240, 120, 0)}, {13, platform::RGB(150, 150, 255)}};
    ShootOverFaces(W, QStringLiteral("roof_lines_%1.png").arg(floor), [&](platform::PixelSurface& s) {
      for (const int kind : {13, 11, 1, 2, 3, 4, 5, 12})
        for (const Entry& e : OfKind(body, kind))
          if (e[7] % 10 == floor) s.Line(e[0], e[1], e[3], e[4], colours.at(kind));
      for (const Entry& e : OfKind(body, 14)) {
        if (e[7] % 10 != floor) continue;
        s.Line(e[0] - 40, e[1] - 40, e[0] + 40, e[1] + 40, platform::RGB(220, 0, 0));
        s.Line(e[0] - 40, e[1] + 40, e[0] + 40, e[1] - 40, platform::RGB(220, 0, 0));
      }
    });
  }

  frame::RoofLinesFileContents contents;
};

TEST_F(RoofLineEntries, GableHouseWithARafterPitchOf455) {
  ralvik_test::AddGableHouse(P);
  ralvik_test::WriteRoofPlan(P);
  platform::RecordFile ksize(P.ProgramFolder + common::kPitchSizeFile);
  platform::Record rec{};
  common::SetPitchSizeValue(rec, 12, 455);
  ksize.Write(1, rec);
  ksize.Close();
  ASSERT_TRUE(frame::GenerateRoofLines(P));
  const auto body = Body();
  // 2 purlins, 38 rafters, 7 edges, 1 ridge beam, 15 struts.
  ASSERT_EQ(body.size(), 63u);
  EXPECT_EQ(OfKind(body, 11).size(), 2u);
  EXPECT_EQ(OfKind(body, 13).size(), 38u);
  EXPECT_EQ(OfKind(body, 13).front(), (Entry{760, 760, 4505, 760, 1960, 4025, 13, 1, 0}));
  EXPECT_EQ(OfKind(body, 13).back(), (Entry{5080, 1960, 4025, 5080, 3160, 4505, 13, 1, 0}));
  EXPECT_EQ(OfKind(body, 12), (std::vector<Entry>{{760, 1960, 4025, 5080, 1960, 4025, 12, 1, 4409}}));
  EXPECT_EQ(OfKind(body, 14).size(), 15u);
  // 63 entries: four full records and one of seven.
  EXPECT_EQ(common::RecordInt(contents.header, 0), 5);
  ExpectInvariants(body);
}

TEST_F(RoofLineEntries, TheSampleHouse) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample project was not built";
  P.DrawingCode = 5;
  ASSERT_TRUE(frame::LoadStructuralDrawing(P));
  ASSERT_TRUE(frame::GenerateRoofLines(P));
  const auto body = Body();
  const frame::RoofLinesWork W = FacesOfRoofPlan();
  ASSERT_EQ(W.NextFaceNumber, 5);
  Shoot(W, body, 1);
  Shoot(W, body, 2);

  // The hipped roof over walls (0, 0)-(3840, 2880) from the house's north-west corner, which
  // stands at (X, Y) = (320, 390) stored, eaves 480 outside, the ridge (X + 1440, Y + 1440)-
  // (X + 2400, Y + 1440): each edge once, and one ridge beam.
  constexpr int X = 320, Y = 390;
  const auto at = [](int x, int y) { return std::array<int16_t, 2>{int16_t(X + x), int16_t(Y + y)}; };
  const auto from = [&](int x1, int y1, int x2, int y2) {
    return std::array<int16_t, 4>{at(x1, y1)[0], at(x1, y1)[1], at(x2, y2)[0], at(x2, y2)[1]};
  };
  EXPECT_EQ(OfKind(body, 1).size(), 4u);
  EXPECT_EQ(OfKind(body, 4).size(), 4u);
  EXPECT_EQ(OfKind(body, 3).size(), 1u);
  ASSERT_EQ(OfKind(body, 12).size(), 1u);
  const Entry ridge = OfKind(body, 3)[0];
  EXPECT_EQ((std::array{ridge[0], ridge[1], ridge[3], ridge[4]}), from(1440, 1440, 2400, 1440));
  for (int k : {2, 5, 6, 7}) EXPECT_TRUE(OfKind(body, k).empty()) << k;

  // Two purlins a face, 480 and 960 inside the wall line, from hip to hip: south, north,
  // west, east.
  std::vector<std::array<int16_t, 4>> purlins;
  for (const Entry& e : OfKind(body, 11)) purlins.push_back({e[0], e[1], e[3], e[4]});
  EXPECT_EQ(purlins, (std::vector<std::array<int16_t, 4>>{from(480, 2400, 3360, 2400),
                                                          from(960, 1920, 2880, 1920),
                                                          from(480, 480, 3360, 480),
                                                          from(960, 960, 2880, 960),
                                                          from(480, 480, 480, 2400),
                                                          from(960, 960, 960, 1920),
                                                          from(3360, 480, 3360, 2400),
                                                          from(2880, 960, 2880, 1920)}));

  // Rafters every 300 mm (158.24) from each face's eaves corner: 30 on the long faces, 24 on
  // the hip ends; the first line, through the corner, meets the outline once and gives none.
  const double pitch = 300.0 * 960 / 1820;
  const auto rafters = OfKind(body, 13);
  ASSERT_EQ(rafters.size(), 108u);
  for (int k = 1; k <= 30; ++k) {
    const int16_t x = common::CInt(X - 480 + k * pitch);
    EXPECT_EQ(rafters[static_cast<size_t>(k - 1)][0], x) << k;
    EXPECT_EQ(rafters[static_cast<size_t>(k - 1)][4], Y + 3360) << k;
    EXPECT_EQ(rafters[static_cast<size_t>(29 + k)][0], x) << k;
    EXPECT_EQ(rafters[static_cast<size_t>(29 + k)][1], Y - 480) << k;
  }
  for (int k = 1; k <= 24; ++k) {
    const int16_t y = common::CInt(Y - 480 + k * pitch);
    EXPECT_EQ(rafters[static_cast<size_t>(59 + k)][1], y) << k;
    EXPECT_EQ(rafters[static_cast<size_t>(59 + k)][0], X - 480) << k;
    EXPECT_EQ(rafters[static_cast<size_t>(83 + k)][4], y) << k;
    EXPECT_EQ(rafters[static_cast<size_t>(83 + k)][3], X + 4320) << k;
  }

  // 18 strut points: 7 on each long face's purlins, 1 more on each hip end's (the rest are
  // the long faces' ends), 2 on the ridge beam.
  std::vector<std::array<int16_t, 2>> struts;
  for (const Entry& e : OfKind(body, 14)) struts.push_back({e[0], e[1]});
  EXPECT_EQ(struts, (std::vector<std::array<int16_t, 2>>{
                        at(3360, 2400), at(480, 2400), at(1440, 2400), at(2400, 2400), at(2880, 1920), at(960, 1920),
                        at(1920, 1920), at(3360, 480), at(480, 480),   at(1440, 480),  at(2400, 480),  at(2880, 960),
                        at(960, 960),   at(1920, 960), at(480, 1440),  at(3360, 1440), at(2400, 1440), at(1440, 1440)}));
  for (const Entry& e : body) EXPECT_EQ(e[7] % 10, 2) << e[6];
  ExpectInvariants(body);
}

}  // namespace
}  // namespace roof_lines_test
