// The new detailed plan stays what it was, row for row, while the generation's searches change:
// the sample's plan and the full project (bench/full_plan_project.h: five floors of 3000
// elements, 4500 lines and 1000 rooms). The figures below were taken from the generation as it
// stood before its searches of a floor's elements and rooms were indexed (each search walking
// the whole floor), by running these cases and copying what they printed: a 64-bit FNV-1a
// digest of the rows, their counts and a few rows spelled out. A full-project floor offers
// some 20 000 items, far beyond the 5000 it keeps, so the full project is also held by the
// digest of every item offered to the output, kept or not (the row probe).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "bench/full_plan_project.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/form_hsnew.h"
#include "plan/shell/form_sakuz.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"
#include "platform/file_faults.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

// FNV-1a over the 16-bit values, low byte first.
struct Digest {
  uint64_t h = 14695981039346656037ull;
  int64_t values = 0;
  void Add(int16_t v) {
    for (int b = 0; b < 2; ++b) {
      h ^= static_cast<uint8_t>(static_cast<uint16_t>(v) >> (8 * b));
      h *= 1099511628211ull;
    }
    ++values;
  }
};

struct Figures {
  std::array<int, 5> rowsOfFloors{};
  uint64_t rows = 0, offered = 0;
  int64_t offeredValues = 0;
  bool operator==(const Figures&) const = default;
};
// As the figures are written below.
void PrintTo(const Figures& f, std::ostream* os) {
  const auto& n = f.rowsOfFloors;
  *os << "{{" << n[0] << ", " << n[1] << ", " << n[2] << ", " << n[3] << ", " << n[4]
      << "}, 0x" << std::hex << f.rows << "ull, 0x" << f.offered << "ull, " << std::dec
      << f.offeredValues << "}";
}

class DetailIdentityTest : public DetailTest {
 protected:
  void TearDown() override {
    if (work) work->Discard();
    CloseDetailSheets(P);
    DetailTest::TearDown();
  }

  // A new detailed plan of the plan in the tables, the question answered No (then the error
  // reports with `reports`), generated and built as the start runs them; every offered item
  // goes into `offered`.
  void Make(std::initializer_list<MsgResult> reports = {}) {
    P.DrawingMode = kModeDetailedPlan;
    OpenDetailSheets(P);
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
    ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"),
              QStringLiteral("平面詳細図新規作成"));
    for (const MsgResult r : reports) ui.Answer(r);
    work = std::make_unique<detail::DetailWork>(P.ProgramFolder);
    work->rowProbe = [&](const detail::DetailWork& w) {
      for (int16_t v : {P.CurrentFloor, w.SegX1, w.SegY1, w.SegX2, w.SegY2, w.SegKind})
        offered.Add(v);
    };
    ASSERT_TRUE(DetailGenerate(P, *work));
    Shoot("sheet", P.FormHSnew().Picture1[0]->Canvas().Image());
    ASSERT_TRUE(DetailBuild(P, *work));
    Shoot("editor", P.FormSakuz().Surface().Image());
  }
  // With RALVIK_INPUT_SHOTS naming a folder, the picture is kept there for a look.
  void Shoot(const char* what, const QImage& image) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    image.save(QString::fromLocal8Bit(folder) + "/detail_identity_" + shotName + "_" + what +
               ".png");
  }
  QString shotName = QStringLiteral("plan");

  // The rows of the five floors as the build left them, floor by floor, and what was offered.
  Figures Made() {
    Figures out;
    Digest d;
    for (int f = 1; f <= 5; ++f) {
      out.rowsOfFloors[f - 1] = P.EntityCount2D(f) - 1;
      for (const Item& row : Items(f)) {
        d.Add(static_cast<int16_t>(f));
        for (int16_t v : row) d.Add(v);
      }
    }
    out.rows = d.h;
    out.offered = offered.h;
    out.offeredValues = offered.values;
    return out;
  }

  std::unique_ptr<detail::DetailWork> work;
  Digest offered;
};

TEST_F(DetailIdentityTest, TheSamplesRows) {
  if (!ChooseSampleProject()) GTEST_SKIP() << "the sample has not been built";
  P.DrawingCode = 0;
  ASSERT_TRUE(DrawingLoad(P));
  shotName = QStringLiteral("sample");
  Make();
  // Taken again when the sample's doors, single sliding doors and fusuma became interior
  // fittings (drawn with jambs through the wall instead of a frame at its face): only the rows
  // at those openings changed. And again when a wall with openings standing on it came to be
  // drawn in pieces up to each opening (the sample's walls are drawn whole under its fourteen
  // openings): the faces, layers, studs and finish lines that ran over the openings are gone.
  // Taken again when the sample moved onto the canvas's click grid, its north-west corner from
  // (0, 0) to (32, 39) canvas units: the sample written from (0, 0) gave the digests before, and
  // the rows spelled out are those before moved by (320, 390) tenths. The digest of what is
  // offered taken again when every floor came to be walked in the order of its elements' and
  // rooms' values, its rows sorted back into the order of the plan's tables: the same items
  // offered in another order, the same rows. Taken again when a sash clicked with the outside
  // on its right came to be turned round to stand outside, as a fixed window is: the sample's
  // sashes clicked that way have their frames outside now (as many rows, as many values).
  EXPECT_EQ(Made(), (Figures{{723, 584, 0, 0, 0}, 0xddd0a5533ff69751ull, 0xa2adb3670490c101ull,
                              7842}));
  const std::vector<Item> first = Items(1), second = Items(2);
  EXPECT_EQ(first.front(), (Item{320, 418, 800, 418, 1}));
  EXPECT_EQ(first.back(), (Item{2189, 2222, 2189, 2259, 1}));
  EXPECT_EQ(second[second.size() / 2], (Item{1280, 199, 1280, 515, 1}));
}

TEST_F(DetailIdentityTest, AFullProjectsRows) {
  full_plan::FillFullProject(P);
  shotName = QStringLiteral("full_project");
  Make();
  // Taken again when walls came to be drawn in pieces up to the openings standing on them, and
  // again when hanging walls came to open the walls they stand on as a door does (the project's
  // hanging walls stand on its rooms' walls; nothing else of it changed). Taken again when a
  // floor that fills came to be walked in the order of its pieces' and rooms' values, so that it
  // keeps the same 5000 items however it was drawn: every floor of the project fills, the same
  // items are offered (as many values) in another order, and the rows kept are those the walk
  // meets first in that order. Every floor is now walked in that order, in one walk (a floor
  // that fits has its rows sorted back into the order of the plan's tables), and of the element
  // whose rows reach the floor's 5000 the least in their values are kept, not the first it drew
  // (which follow the way its wall was clicked): the same items offered, the same rows but for
  // each floor's last element's (floor 1's last row now one of that wall's studs' lines).
  // Taken again when a sash clicked with the outside on its right came to be turned round to
  // stand outside: the project's sashes so clicked are drawn outside, two rows (12 values)
  // fewer offered in all; the rows each floor keeps are the same.
  // Taken again when the studs came to stand on the quarter-module lines of the plan's grid:
  // the project's grid of rooms (x from -28800, y from -12000) stands 8 units short of the
  // grid's next x line and 15 short of its next y line, so its walls' studs moved onto those
  // lines: each 144-unit wall along x has six (8 units from its start and every 24 on) where it
  // had five, each 96-unit wall along y four (15 units on) where it had three: more items
  // offered, and each floor keeps others.
  EXPECT_EQ(Made(), (Figures{{5000, 5000, 5000, 5000, 5000}, 0x8145338c38eec075ull,
                              0x98fe9558eb2dc8dfull, 1990542}));
  const std::vector<Item> first = Items(1), last = Items(5);
  EXPECT_EQ(first[1000], (Item{-27332, -10098, -27332, -10052, 1}));
  EXPECT_EQ(first.back(), (Item{-21572, -10108, -21572, -10062, 1}));
  EXPECT_EQ(last[4321], (Item{-23024, 1468, -23024, 2372, 1}));
}

// The rows go to disk in pieces, each row a statement: a row the disk refuses (a full disk as
// its piece goes out) is written again on "再試行", and the drawing is the same as above.
TEST_F(DetailIdentityTest, APieceTheDiskRefusesIsWrittenAgainOnRetry) {
  full_plan::FillFullProject(P);
  platform::FileFaults faults;
  faults.FailTextWrite(2, platform::err::DiskFull);  // the line file's second row
  Make({MsgResult::Retry});
  EXPECT_EQ(faults.Raised(), 1);
  EXPECT_EQ(Made(), (Figures{{5000, 5000, 5000, 5000, 5000}, 0x8145338c38eec075ull,
                              0x98fe9558eb2dc8dfull, 1990542}));
}

// Beyond a floor's 5000 rows an item shows on its sheet alone, and what lies wholly beyond the
// sheet is passed over, items and whole walls and wall faces; the row probe, which must see
// every item, turns that off. The full project made both ways gives the same rows and the same
// five sheets, pixel for pixel: the sheets as laid out, and sheets zoomed in on the edge of the
// sheets' view, a pixel a tenth of a unit, where the walls along y = -3360 lie 10 tenths beyond
// the bottom edge and their faces and finish lines on it, so that a wall or face passed over
// while a line of it reached the sheet would show.
TEST_F(DetailIdentityTest, WhatCanNeitherBeKeptNorSeenIsPassedOverWithoutATrace) {
  struct Made {
    std::vector<std::vector<Item>> rows;
    std::vector<QImage> sheets;
  };
  const auto make = [&](bool watched, bool zoomed) {
    full_plan::FillFullProject(P);
    P.DrawingMode = kModeDetailedPlan;
    OpenDetailSheets(P);
    if (zoomed) {
      for (platform::PictureBox* sheet : P.FormHSnew().Picture1) {
        sheet->SetPixelSize(1000, 630);
        sheet->Canvas().Scale(-600, -400, -500, -337);
      }
    }
    P.EntityCount2D.ReDim(1, 5);
    for (int f = 1; f <= 5; ++f) P.EntityCount2D(f) = 1;
    ui.Answer(MsgResult::No, QStringLiteral("記号取り込みしますか？"),
              QStringLiteral("平面詳細図新規作成"));
    detail::DetailWork w(P.ProgramFolder);
    if (watched) w.rowProbe = [](const detail::DetailWork&) {};
    Made made;
    EXPECT_TRUE(DetailGenerate(P, w));
    for (platform::PictureBox* sheet : P.FormHSnew().Picture1)
      made.sheets.push_back(sheet->Canvas().Image().copy());
    EXPECT_TRUE(DetailBuild(P, w));
    for (int f = 1; f <= 5; ++f) made.rows.push_back(Items(f));
    return made;
  };
  for (const bool zoomed : {false, true}) {
    SCOPED_TRACE(zoomed ? "zoomed sheets" : "sheets as laid out");
    const Made watched = make(true, zoomed), passedOver = make(false, zoomed);
    ASSERT_EQ(watched.rows.size(), passedOver.rows.size());
    for (size_t f = 0; f < watched.rows.size(); ++f) {
      EXPECT_EQ(watched.rows[f].size(), 5000u) << "floor " << f + 1;
      EXPECT_TRUE(watched.rows[f] == passedOver.rows[f]) << "floor " << f + 1;
    }
    ASSERT_EQ(watched.sheets.size(), 5u);
    for (size_t f = 0; f < watched.sheets.size(); ++f) {
      EXPECT_FALSE(watched.sheets[f].isNull());
      EXPECT_TRUE(watched.sheets[f] == passedOver.sheets[f]) << "sheet " << f + 1;
    }
  }
}

}  // namespace
}  // namespace plan::detail_test
