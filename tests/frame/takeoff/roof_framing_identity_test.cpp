// The structural take-off of large roof-framing plans keeps its result: the ".S2" that the
// work file gives is held to a SHA-256 digest. The digests are goldens: they were taken from
// this test's own plans (bench/roof_framing_beams.h) on the code as it stood while the joint
// allowance still tested every beam against every other beam of its floor (printed by the
// failing test, copied in here), so that finding the partners through an index could not change
// a line. The beam lines written out in full beside them show what a digest would not.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <string>
#include <vector>

#include "bench/roof_framing_beams.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_run.h"
#include "platform/text_codec.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

class RoofFramingIdentity : public takeoff_test::TakeoffTest {
 protected:
  RoofFramingIdentity() {
    WriteMemberSettings({{4, "米松", "特一", 0, 120, 150}, {5, "杉", "", 0, 90, 90}});
  }
  // The structural take-off of the ".K4" given, turned into the result file; its bytes.
  std::string Run(const std::vector<std::vector<roof_beams::Member>>& floors) {
    P.BuildingSettings(9) = static_cast<int16_t>(floors.size());
    ralvik_test::WriteWholeFile(Folder() + "TEST01.K4", roof_beams::K4Bytes(floors));
    common::Guard g = P.MakeGuard();
    EXPECT_TRUE(g.run([&] {
      frame::RunStructuralTakeoff(P, {});
      frame::WriteTakeoffResult(P, g);
    }));
    return Bytes(frame::TakeoffResultPath(P));
  }
  static std::string Digest(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
  }
  // The lines of the result that name `name`, in UTF-8.
  static std::vector<std::string> LinesOf(const std::string& result, const char* name) {
    std::vector<std::string> out;
    for (const QString& l : platform::FromCp932(result).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      if (l.contains(QString::fromUtf8(name))) out.push_back(l.toStdString());
    return out;
  }
};

// The benchmark's 3000 beams in rows: every beam but the first and last of a row is continued
// at both ends (40 cm), those two at one end (20 cm).
TEST_F(RoofFramingIdentity, ThreeThousandBeamsInRows) {
  const std::string result = Run({roof_beams::GridBeams(3000)});
  EXPECT_EQ(LinesOf(result, "桁　"), (std::vector<std::string>{
                R"(7,"桁　:米松    ","特一   ","120×105× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×120× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×150× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×180× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×210× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×240× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×270× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×300× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×330× 2   ",300,"本")",
                R"(7,"桁　:米松    ","特一   ","120×360× 2   ",300,"本")",
            }));
  EXPECT_EQ(Digest(result), "cdb074a78d1808384e839203b12540e78aefaffc042af0a92b93d63123b8db72");
}

// 3000 members of every sort on floor 1 and 800 on floor 2: more lengths than the tally has
// rows for, so the order in which the beams are counted shows in the lines.
TEST_F(RoofFramingIdentity, ThreeThousandMixedMembersAndAFloorMore) {
  const std::string result = Run({roof_beams::MixedBeams(3000, 1), roof_beams::MixedBeams(800, 2)});
  const std::vector<std::string> beams = LinesOf(result, "桁　");
  ASSERT_EQ(beams.size(), 69u);
  EXPECT_EQ(std::vector<std::string>(beams.begin(), beams.begin() + 4), (std::vector<std::string>{
                R"(7,"桁　:米松    ","特一   ","120×105× 4   ",37,"本")",
                R"(7,"桁　:米松    ","特一   ","120×165× 2   ",19,"本")",
                R"(7,"桁　:米松    ","特一   ","120×135× 2   ",12,"本")",
                R"(7,"桁　:米松    ","特一   ","120×300× 3   ",56,"本")",
            }));
  EXPECT_EQ(LinesOf(result, "桁梁"), (std::vector<std::string>{R"(7,"桁梁:米松    ","特一   ","120×150× 4   ",278,"本")"}));
  EXPECT_EQ(Digest(result), "74f3a9404d194e0af64229680427b1950a5e30517be77f5bd8575b1680dc743d");
}

}  // namespace
