// The sill plan's stock lengths from authored settings files, the division of sills into stock
// lengths with their piece codes and joint allowances, and the clean-up that merges, drops and
// compacts before a plan is divided again.

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "frame/foundation/sill_plan.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/error_of.h"
#include "tests/support/temp_folder_test.h"
#include "tests/frame/foundation/foundation_fixture.h"

namespace {

using foundation_test::Two;

using platform::MsgResult;

struct Sill {
  int x1, y1, x2, y2, code;
  bool operator==(const Sill&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Sill& s) {
  return o << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") c" << s.code;
}
using Sills = std::vector<Sill>;

// Settings files of 256-byte records, authored a 16-bit integer at a time.
struct RecordBytes {
  explicit RecordBytes(int records) : bytes(static_cast<size_t>(records) * 256, '\0') {}
  RecordBytes& Set(int record, int offset, int16_t v) {
    const size_t at = static_cast<size_t>(record - 1) * 256 + static_cast<size_t>(offset);
    bytes[at] = static_cast<char>(v & 0xff);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xff);
    return *this;
  }
  // A ZAI01.K entry's two stock lengths (cm).
  RecordBytes& Timber(int entry, int16_t first, int16_t second) {
    const int record = (entry - 1) / 4 + 1, slot = (entry - 1) % 4;
    return Set(record, 64 * slot + 46, first).Set(record, 64 * slot + 48, second);
  }
  std::string bytes;
};

class SillStockTest : public frame_test::FrameTest {
 protected:
  SillStockTest() {
    P.ProgramFolder = dir.path() + "/";
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = QStringLiteral("TEST01");
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
    P.ModuleMm = 1820;
    P.WorkTable(1, 1) = 4000;
    P.SecondStockLength(1) = 3000;
  }
  void Reset() {
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
  }
  void Write(const char* name, const RecordBytes& r) {
    ralvik_test::WriteWholeFile(dir.path() + "/" + name, r.bytes);
  }
  // (first, second) of the five types.
  std::vector<std::pair<int, int>> Lengths() {
    frame::LoadSillStockLengths(P);
    std::vector<std::pair<int, int>> out;
    for (int t = 1; t <= 5; ++t) out.emplace_back(P.WorkTable(1, t), P.SecondStockLength(t));
    return out;
  }
  void Add(int x1, int y1, int x2, int y2, int code = 0, int kind = 1) {
    const int i = P.SillCount++;
    const int f[] = {x1, y1, x2, y2, kind, code};
    for (int k = 0; k < 6; ++k) P.SillElements(k + 1, i) = static_cast<int16_t>(f[k]);
  }
  // (x, y) turned a quarter `turn` times, or (back) turned back as many.
  static void Turn(int& x, int& y, int turn, bool back = false) {
    for (int k = 0; k < turn; ++k) std::tie(x, y) = back ? std::pair(y, -x) : std::pair(-y, x);
  }
  // The sills turned, listed backwards where asked, each with its ends in the table's order, in a
  // table made new.
  void AddTurned(std::vector<std::array<int, 4>> sills, int turn, bool reversed) {
    Reset();
    if (reversed) std::reverse(sills.begin(), sills.end());
    for (auto [x1, y1, x2, y2] : sills) {
      Turn(x1, y1, turn);
      Turn(x2, y2, turn);
      if (x1 > x2 || (x1 == x2 && y1 > y2)) std::swap(x1, x2), std::swap(y1, y2);
      Add(x1, y1, x2, y2);
    }
  }
  Sills Live() {
    Sills out;
    for (int i = 1; i < P.SillCount; ++i)
      if (P.SillElements(5, i) == 1)
        out.push_back({P.SillElements(1, i), P.SillElements(2, i), P.SillElements(3, i),
                       P.SillElements(4, i), P.SillElements(6, i)});
    return out;
  }
  QTemporaryDir dir;
};

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(SillStockTest, NoSettingsGiveTheDefaultsAndCreateNothing) {
  // A second opening finds the tables holding mm: they are not read as cm again.
  for (int t = 1; t <= 5; ++t) P.WorkTable(1, t) = 4000, P.SecondStockLength(t) = 3600;
  EXPECT_EQ(Lengths(), Pairs(5, {4000, 3000}));
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(SillStockTest, EntriesAreFoundByRecordAndSlotAndUnusableOnesCarryTheTypeBefore) {
  // Sill entry 5 (record 2, slot 1), sleeper 200 (record 50, slot 4), brace 201 (ignored);
  // one record of member settings leaves the joists without an entry.
  Write("ZAISET.K", RecordBytes(1).Set(1, 0, 5).Set(1, 168, 200).Set(1, 84, 201));
  Write("ZAI01.K", RecordBytes(50).Timber(5, 0, 360).Timber(200, 250, 200).Timber(1, 500, 500));
  EXPECT_EQ(Lengths(), (Pairs{{4000, 3600}, {2500, 2000}, {2500, 2000}, {2500, 2000}, {2500, 2000}}));
}

TEST_F(SillStockTest, LengthsBelowAMetreOrNegativeAreNotSet) {
  Write("ZAISET.K", RecordBytes(1).Set(1, 0, 6).Set(1, 168, 7).Set(1, 84, 8));
  Write("ZAI01.K", RecordBytes(2).Timber(6, -5, 99).Timber(7, 100, 3276));
  // Entry 8 lies past the end of the file: not set.
  EXPECT_EQ(Lengths(), (Pairs{{4000, 3000}, {1000, 32760}, {4000, 3000}, {4000, 3000}, {4000, 3000}}));
}

TEST_F(SillStockTest, ALengthTooLargeForTheTableIsAnOverflowAfterTheTypesBeforeIt) {
  Write("ZAISET.K", RecordBytes(1).Set(1, 0, 1).Set(1, 168, 2));
  Write("ZAI01.K", RecordBytes(1).Timber(1, 450, 350).Timber(2, 3277, 300));
  P.WorkTable(1, 2) = 0;
  EXPECT_EQ(ralvik_test::ErrorOf([&] { frame::LoadSillStockLengths(P); }), 6);
  EXPECT_EQ(Two(P.WorkTable(1, 1), P.SecondStockLength(1)), Two(4500, 3500));
  EXPECT_EQ(P.WorkTable(1, 2), 0);
}

TEST_F(SillStockTest, JoistsFromMemberSettingsAndTheProjectSheetOverrides) {
  RecordBytes zaiset(6);
  zaiset.Set(1, 0, 1).Set(1, 168, 2).Set(1, 84, 3).Set(6, 84, 4);
  Write("ZAISET.K", zaiset);
  Write("ZAI01.K", RecordBytes(3).Timber(1, 410, 310).Timber(2, 420, 320).Timber(3, 430, 330)
                       .Timber(4, 440, 340).Timber(9, 450, 350).Timber(10, 460, 360));
  // Six records: the Japanese joists take the Western ones' lengths.
  EXPECT_EQ(Lengths(), (Pairs{{4100, 3100}, {4200, 3200}, {4300, 3300}, {4400, 3400}, {4400, 3400}}));
  // A sheet of 8 records: value 1 replaces the sill's entry; 8 and 12 do not exist.
  Write("TEST01.S1", RecordBytes(8).Set(8, 36, 9).Set(8, 76, 10));
  EXPECT_EQ(Lengths(), (Pairs{{4500, 3500}, {4200, 3200}, {4300, 3300}, {4400, 3400}, {4400, 3400}}));
  // Ten records: value 8 (record 9, entry 2) the sleeper, value 12 (entry 6) both joists.
  Write("TEST01.S1", RecordBytes(10).Set(9, 76, 9).Set(9, 236, 10));
  EXPECT_EQ(Lengths(), (Pairs{{4100, 3100}, {4500, 3500}, {4300, 3300}, {4600, 3600}, {4600, 3600}}));
}

TEST_F(SillStockTest, PitchesFromTheSettingsOrTheirDefaults) {
  auto pitches = frame::ReadPitchSettings(P);
  EXPECT_EQ(Two(pitches.western, pitches.japanese), Two(300, 450));
  Write("KSIZE.K", RecordBytes(1).Set(1, 28, 303).Set(1, 32, 0));
  pitches = frame::ReadPitchSettings(P);
  EXPECT_EQ(Two(pitches.western, pitches.japanese), Two(303, 450));
  Write("KSIZE.K", RecordBytes(1).Set(1, 28, -1).Set(1, 32, 455));
  pitches = frame::ReadPitchSettings(P);
  EXPECT_EQ(Two(pitches.western, pitches.japanese), Two(300, 455));
}

// S1 4000, S2 3000, module 1820: 480 tenths are 910 mm.
TEST_F(SillStockTest, AFreeLongSillIsCutIntoFirstStockPieces) {
  Add(0, 0, 4800, 0);  // 9100 mm, both ends free: 9164 with the allowances
  frame::DivideSills(P);
  EXPECT_EQ(Live(), (Sills{{4203, 0, 4800, 0, 1100}, {0, 0, 2093, 0, 10011}, {2093, 0, 4203, 0, 111}}));
  EXPECT_EQ(P.SillCount, 4);
}

// A sill line of 18 modules, 32760 mm, both ends free: 32824 mm with its allowances, past what
// 16 bits hold. The first piece 3968 mm (2093 tenths), seven of 4000 mm (2110 tenths) each
// leaving 3968 of the length behind (28888 down to 1112), the last 1112 mm a short piece.
TEST_F(SillStockTest, ASillLongerThan16BitsOfMillimetresIsCutLikeAnyOther) {
  Add(0, 0, 17280, 0);
  frame::DivideSills(P);
  Sills pieces{{16863, 0, 17280, 0, 1100}, {0, 0, 2093, 0, 10011}};
  for (int k = 0; k < 7; ++k) pieces.push_back({2093 + 2110 * k, 0, 2093 + 2110 * (k + 1), 0, 111});
  EXPECT_EQ(Live(), pieces);
  EXPECT_EQ(P.SillCount, 10);
}

TEST_F(SillStockTest, PieceCodesByLengthAndAllowance) {
  struct Case {
    int length;   // tenths
    bool through; // both ends in the middle of crossing sills
    int code;
  } cases[] = {
      {2076, false, 11001},  // 3936 mm + 64 = S1
      {1846, true, 1},       // 3500 mm: above S1 - 910
      {1318, true, 2},       // 2500 mm: above S2 - 910
      {1000, true, 0},       // 1896 mm: a short piece
      {1000, false, 11000},
  };
  for (const Case& c : cases) {
    Reset();
    Add(0, 0, c.length, 0);
    if (c.through) {
      Add(0, -500, 0, 500, 1);
      Add(c.length, -500, c.length, 500, 1);
    }
    frame::DivideSills(P);
    EXPECT_EQ(P.SillElements(6, 1), c.code) << c.length;
    EXPECT_EQ(P.SillCount, c.through ? 4 : 2);
  }
}

TEST_F(SillStockTest, EndTestAtThroughSillsEndsAndCorners) {
  Add(0, 0, 1000, 0);
  Add(1000, -500, 1000, 500, 1);
  EXPECT_EQ(frame::SillEndTest(P, 1000, 0, 1), 0);  // a T: the other sill runs through
  EXPECT_EQ(frame::SillEndTest(P, 0, 0, 1), 1);
  P.SillElements(2, 2) = 0;  // now only its start (digit 0) touches the point
  EXPECT_EQ(frame::SillEndTest(P, 1000, 0, 1), 1);
  P.SillElements(6, 2) = 10001;  // its start takes the allowance already
  EXPECT_EQ(frame::SillEndTest(P, 1003, 0, 1), 1);  // off the sill: not on it at all
  EXPECT_EQ(frame::SillEndTest(P, 1000, 0, 1), 0);
  // An L corner: the sill divided first takes the allowance there, and the sills are divided
  // in the order of where they lie (by their first end's x, then y, then their second end's),
  // whichever was listed first.
  Reset();
  Add(0, 0, 1000, 0);
  Add(1000, 0, 1000, 1000);
  frame::DivideSills(P);
  EXPECT_EQ(Live(), (Sills{{0, 0, 1000, 0, 11000}, {1000, 0, 1000, 1000, 1000}}));
  Reset();
  Add(1000, 0, 1000, 1000);
  Add(0, 0, 1000, 0);
  frame::DivideSills(P);
  EXPECT_EQ(Live(), (Sills{{1000, 0, 1000, 1000, 1000}, {0, 0, 1000, 0, 11000}}));
  // Two sills from one corner: the upright one lies first (its second end's x is the smaller).
  Reset();
  Add(0, 0, 1000, 0);
  Add(0, 0, 0, 1000);
  frame::DivideSills(P);
  EXPECT_EQ(Live(), (Sills{{0, 0, 1000, 0, 1000}, {0, 0, 0, 1000, 11000}}));
  // Exactly on the line or not at all.
  EXPECT_EQ(frame::PointOnSill(500, 250, 0, 0, 1000, 500), 1);
  EXPECT_EQ(frame::PointOnSill(500, 250.000001, 0, 0, 1000, 500), 0);
  EXPECT_EQ(frame::PointOnSill(1000, 500, 1000, 500, 0, 0), 1);
  EXPECT_EQ(frame::PointOnSill(1001, 500.5, 0, 0, 1000, 500), 0);
  // An upright sill either way round.
  EXPECT_EQ(frame::PointOnSill(0, 500, 0, 0, 0, 1000), 1);
  EXPECT_EQ(frame::PointOnSill(0, 500, 0, 1000, 0, 0), 1);
  EXPECT_EQ(frame::PointOnSill(0, 1500, 0, 1000, 0, 0), 0);
}

// An L of a 9100 mm sill (4800 tenths) and a 4550 mm one (2400) meeting at a corner, turned a
// quarter at a time and listed either way. The long one is divided first and takes the
// allowance at the corner: 9164 mm cut from the corner, 3968 (2093 tenths) and 4000 (2110),
// and 597 tenths left at its free end. The short one has its allowance at its free end alone,
// 4582 mm: its cutting starts there, 3968 (2093 tenths), leaving 307 at the corner, however its
// ends are stored. The list: 40 + 40 + 11 + 40 + 6 = 13.7 m; three whole pieces and the short
// ones' 1.7 m bought as one more.
TEST_F(SillStockTest, AnLIsCutAlikeTurnedAnyWay) {
  for (int turn = 0; turn < 4; ++turn) {
    for (bool shortFirst : {false, true}) {
      Reset();
      auto turned = [turn](int& x, int& y) {
        for (int k = 0; k < turn; ++k) std::tie(x, y) = std::pair(-y, x);
      };
      auto sill = [&](int x1, int y1, int x2, int y2) {
        turned(x1, y1);
        turned(x2, y2);
        if (x1 > x2 || (x1 == x2 && y1 > y2)) std::swap(x1, x2), std::swap(y1, y2);
        Add(x1, y1, x2, y2);
      };
      if (shortFirst) sill(0, 0, 0, 2400);
      sill(0, 0, 4800, 0);
      if (!shortFirst) sill(0, 0, 0, 2400);
      frame::DivideSills(P);
      std::vector<int> lengths;
      for (const Sill& s : Live())
        lengths.push_back(static_cast<int>(std::hypot(s.x2 - s.x1, s.y2 - s.y1)));
      std::sort(lengths.begin(), lengths.end());
      EXPECT_EQ(lengths, (std::vector<int>{307, 597, 2093, 2093, 2110})) << turn << shortFirst;
      const frame::SillQuantityTable q = frame::ComputeSillQuantities(P);
      EXPECT_EQ(std::vector<int>(q.begin() + 1, q.begin() + 4), (std::vector<int>{137, 40, 0}))
          << turn << shortFirst;
    }
  }
}

// A U of three sills of one length, 2400 tenths (4550 mm) each: two legs from free ends to the
// corners of a base between them, turned a quarter at a time and listed either way. The middle
// of the sills (the mean of their ends) lies 1200 from each leg's middle and 800 from the
// base's, so the legs are divided first and take the allowances at the corners: each leg 4550 +
// 32 + 32 = 4614 mm, cut 3968 mm (2093 tenths) from its first end and 307 tenths left; the base
// none, 4550 mm, cut 4000 mm (2110 tenths) and 290 tenths left. Listed: 3 x 4.0 + 2 x 0.6 + 0.5
// = 13.7 m. (Taken by their x and y, the sill listed first turned with the house: turned a
// quarter the base and one leg took a corner each, three pieces of 307 and 13.8 m.)
TEST_F(SillStockTest, AUOfSillsOfOneLengthIsCutAlikeTurnedAnyWay) {
  std::vector<int> firstQuantities;
  for (int turn = 0; turn < 4; ++turn) {
    for (bool reversed : {false, true}) {
      AddTurned({{0, 0, 2400, 0}, {0, 2400, 2400, 2400}, {2400, 0, 2400, 2400}}, turn, reversed);
      frame::DivideSills(P);
      std::vector<int> lengths;
      for (const Sill& s : Live())
        lengths.push_back(static_cast<int>(std::lround(std::hypot(s.x2 - s.x1, s.y2 - s.y1))));
      std::sort(lengths.begin(), lengths.end());
      EXPECT_EQ(lengths, (std::vector<int>{290, 307, 307, 2093, 2093, 2110})) << turn << reversed;
      const frame::SillQuantityTable q = frame::ComputeSillQuantities(P);
      const std::vector<int> quantities(q.begin() + 1, q.begin() + 4);
      EXPECT_EQ(quantities[0], 137) << turn << reversed;
      if (firstQuantities.empty()) firstQuantities = quantities;
      EXPECT_EQ(quantities, firstQuantities) << turn << reversed;
    }
  }
}

// A sill of 4550 mm (2400 tenths) free at both ends and a sill of 1000 tenths meeting it at a T
// 2093 tenths from its end at (0, 0), turned a quarter at a time and listed either way. The long
// sill takes both allowances, 4614 mm, and is cut from the end farther from the middle of the
// sills ((0 + 0 + 0 + 1000) / 4 = 250, (0 + 2400 + 2093 + 2093) / 4 = 1646.5): (0, 0), 1646 off
// it, before (0, 2400), 754. Its first piece 3968 mm (2093 tenths) ends at the T, where the short
// sill then meets a joint, not the side of a sill: it takes the allowance there as at its free
// end, 1896 + 64 = 1960 mm. (Cut from the end stored first, the joint fell 307 from the other
// end once the house was turned a half or three quarters, and the short sill ran into the long
// one's side without an allowance.)
TEST_F(SillStockTest, ASillIsCutFromItsEndFartherFromTheMiddleTurnedAnyWay) {
  for (int turn = 0; turn < 4; ++turn) {
    for (bool reversed : {false, true}) {
      AddTurned({{0, 0, 0, 2400}, {0, 2093, 1000, 2093}}, turn, reversed);
      frame::DivideSills(P);
      // Each piece as drawn before the turn, its ends in order, and its allowances' count.
      std::vector<std::array<int, 5>> pieces;
      for (Sill s : Live()) {
        Turn(s.x1, s.y1, turn, true);
        Turn(s.x2, s.y2, turn, true);
        if (std::tie(s.x1, s.y1) > std::tie(s.x2, s.y2)) std::swap(s.x1, s.x2), std::swap(s.y1, s.y2);
        pieces.push_back({s.x1, s.y1, s.x2, s.y2, s.code / 10000 + s.code / 1000 % 10});
      }
      std::sort(pieces.begin(), pieces.end());
      EXPECT_EQ(pieces, (std::vector<std::array<int, 5>>{
                            {0, 0, 0, 2093, 1}, {0, 2093, 0, 2400, 1}, {0, 2093, 1000, 2093, 2}}))
          << turn << reversed;
    }
  }
}

TEST_F(SillStockTest, ASillWhosePiecesDoNotFitStaysWholeWithTheCapacityMessage) {
  P.SillCount = 998;
  Add(0, 0, 4800, 0);  // three pieces, room for one more
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。保存して終って下さい。"),
            QStringLiteral("確認"));
  frame::DivideSills(P);
  EXPECT_EQ(P.SillCount, 999);
  EXPECT_EQ(P.SillElements(6, 998), 0);
  EXPECT_EQ(P.SillElements(3, 998), 4800);
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(SillStockTest, TidyMergesCollinearSills) {
  P.WorkTable(1, 1) = 30000;  // no cuts: the merged sills stay whole, k 2 above 2090 mm
  struct Case {
    const char* what;
    Sills in, out;
  } cases[] = {
      {"identical", {{0, 0, 1000, 0, 0}, {0, 0, 1000, 0, 0}}, {{0, 0, 1000, 0, 11000}}},
      {"continued", {{0, 0, 1000, 0, 0}, {1000, 0, 2000, 0, 0}}, {{0, 0, 2000, 0, 11002}}},
      {"gap 20", {{0, 0, 1000, 0, 0}, {1020, 0, 2000, 0, 0}}, {{0, 0, 2000, 0, 11002}}},
      {"gap 40", {{0, 0, 1000, 0, 0}, {1040, 0, 2000, 0, 0}},
       {{0, 0, 1000, 0, 11000}, {1040, 0, 2000, 0, 11000}}},
      {"by y", {{500, 0, 500, 1000, 0}, {500, 500, 500, 2000, 0}}, {{500, 0, 500, 2000, 11002}}},
      {"inside", {{0, 0, 1000, 0, 0}, {200, 0, 800, 0, 0}}, {{0, 0, 1000, 0, 11000}}},
      {"parallel", {{0, 0, 1000, 0, 0}, {0, 1, 1000, 1, 0}},
       {{0, 0, 1000, 0, 11000}, {0, 1, 1000, 1, 11000}}},
      // B ends at A's start within reach of it: the union, not A shrunk onto its start.
      {"before the start", {{1000, 0, 2000, 0, 0}, {975, 0, 1000, 0, 0}}, {{975, 0, 2000, 0, 11000}}},
      // Ends within reach of each other: the merged sill spans both, whichever came first.
      {"starts 20 apart, the longer first", {{0, 0, 1000, 0, 0}, {20, 0, 500, 0, 0}},
       {{0, 0, 1000, 0, 11000}}},
      {"starts 20 apart, the shorter first", {{20, 0, 500, 0, 0}, {0, 0, 1000, 0, 0}},
       {{0, 0, 1000, 0, 11000}}},
      {"ends 20 apart, the shorter first", {{0, 0, 1000, 0, 0}, {500, 0, 1020, 0, 0}},
       {{0, 0, 1020, 0, 11000}}},
      {"ends 20 apart, the longer first", {{500, 0, 1020, 0, 0}, {0, 0, 1000, 0, 0}},
       {{0, 0, 1020, 0, 11000}}},
      {"divided", {{0, 0, 1000, 0, 1}, {1000, 0, 2000, 0, 0}},
       {{0, 0, 1000, 0, 1}, {1000, 0, 2000, 0, 11000}}},
      {"a point", {{0, 0, 4, 4, 0}, {100, 0, 104, 0, 0}}, {}},
  };
  for (const Case& c : cases) {
    Reset();
    for (const Sill& s : c.in) Add(s.x1, s.y1, s.x2, s.y2, s.code);
    frame::TidySills(P);
    EXPECT_EQ(Live(), c.out) << c.what;
    EXPECT_EQ(P.SillCount, static_cast<int>(c.out.size()) + 1) << c.what;
  }
}

// Four sills end to end along one line, (0, 0)-(1920, 0) in four pieces of 480, become one in
// every order of the table (3640 mm and both allowances, 3704 mm: above 3000 - 910, the second
// stock length, code 11002).
TEST_F(SillStockTest, TidyJoinsARunOfSillsInEveryOrder) {
  P.WorkTable(1, 1) = 30000;
  std::array<int, 4> order{0, 480, 960, 1440};
  do {
    Reset();
    for (int x : order) Add(x, 0, x + 480, 0);
    frame::TidySills(P);
    EXPECT_EQ(Live(), (Sills{{0, 0, 1920, 0, 11002}}))
        << order[0] << " " << order[1] << " " << order[2] << " " << order[3];
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(SillStockTest, TidyCompactsKeepingTheRestInOrder) {
  for (int i = 1; i <= 10; ++i) Add(0, 100 * i, 500, 100 * i, i % 2 + 1);
  Add(0, 0, 4, 4, 0, 9);  // a line of a point's extent stays
  Add(0, 0, 4, 4, 0, 2);  // a sleeper of it goes
  P.SillElements(5, 3) = 0;
  frame::TidySills(P);
  EXPECT_EQ(P.SillCount, 11);
  for (int i = 3; i <= 9; ++i) {
    EXPECT_EQ(P.SillElements(2, i), 100 * (i + 1));
    EXPECT_EQ(P.SillElements(6, i), (i + 1) % 2 + 1);
  }
  EXPECT_EQ(P.SillElements(5, 10), 9);
  EXPECT_EQ(P.SillElements(5, 11), 0);
  EXPECT_EQ(P.SillElements(5, 12), 0);
}

}  // namespace
