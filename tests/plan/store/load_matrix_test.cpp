// The answers of the drawing load for every request: without a stored drawing, with one and
// the answer Yes (make a new one), with one and the answer No (edit the stored one); the
// question asked, the plan read where a new drawing is made from it, the repairs of the plan
// and roof headers, loads left after an error, and save -> load -> save for every kind.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "common/files/project_index.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "plan/store/sheet_file.h"
#include "platform/damaged_file.h"
#include "platform/process.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/store/house_project_fixture.h"
#include "tests/support/damaged_bytes.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

using namespace ralvik_test;
using platform::MsgResult;

void PatchInt(const QString& path, int record, int position, int16_t v) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(256 * (record - 1) + 2 * position));
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  f.write(bytes, 2);
}

class LoadTest : public HouseProjectTest {
 protected:
  // A stored plan of one wall on floor 1 (with its roof plan).
  void StorePlan() {
    plan::PlanProgram Q{ui};
    Init(Q);
    AddWall(Q, 1, 0, 0, 960, 0);
    Q.DrawingCode = 100;
    ASSERT_TRUE(plan::DrawingSave(Q));
  }
  // A stored drawing of the save kind with a few items on its first plane (and, for the detailed
  // plan, on its fifth).
  void StoreDrawing(int16_t saveCode) {
    plan::PlanProgram Q{ui};
    Init(Q);
    const int kind = saveCode / 100;
    if (kind == 4 || kind == 5 || kind == 6 || kind == 10 || kind == 7) {
      Q.LineList.ReDim(1, kind == 7 ? 6 : 5, 1, 5000);
      for (int i = 1; i <= 30; ++i) {
        for (int f = 1; f <= 4; ++f) Q.LineList(f, i) = static_cast<int16_t>(i * f);
        // Flags 1 and 2; a site plan's rows are sides and building lines (kinds 1 and 5), as
        // many as its tables take.
        Q.LineList(5, i) = static_cast<int16_t>(i == 7 ? 0 : kind == 7 ? 1 + i % 2 * 4 : 1 + i % 2);
      }
      Q.LineCount = 31;
      if (kind == 7) {
        Q.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
        for (int r = 1; r <= 3; ++r)
          for (int c = 1; c <= 5; ++c) Q.Entities2D(1, c, r) = static_cast<int16_t>(r * 7 + c);
        Q.Entities2D(1, 1, 4) = 1910;
      }
    } else {
      const int planes = kind == 11 ? 5 : kind == 12 ? 1 : 4;
      Q.Entities2D.ReDim(1, planes, 1, 5, 1, kind == 12 ? 15000 : kind == 11 ? 5000 : 1500);
      Q.EntityCount2D.ReDim(1, 5);
      for (int p = 1; p <= 5; ++p) Q.EntityCount2D(p) = 1;
      for (int p = 1; p <= planes; ++p) {
        for (int i = 1; i <= 3 + p; ++i) {
          const int at = Q.EntityCount2D(p)++;
          Q.Entities2D(p, 1, at) = static_cast<int16_t>(10 * i);
          Q.Entities2D(p, 2, at) = static_cast<int16_t>(p);
          Q.Entities2D(p, 3, at) = static_cast<int16_t>(10 * i + 5);
          // A text character as the table holds it after any load: Shift_JIS.
          Q.Entities2D(p, 4, at) = static_cast<int16_t>(i == 2 ? 0x82A0 : 40);
          Q.Entities2D(p, 5, at) = static_cast<int16_t>(i == 2 ? 11 : i == 3 ? 0 : 1);
        }
      }
      Q.ViewSettings(1, 1) = 2;
      Q.ViewSettings(1, 2) = 1910;
    }
    Q.DrawingCode = saveCode;
    ASSERT_TRUE(plan::DrawingSave(Q));
  }
  bool Load(int16_t request) {
    P.DrawingCode = request;
    return plan::DrawingLoad(P);
  }
};

struct RequestCase {
  int16_t request;
  int16_t saveCode;  // the save that writes the request's file
  const char* extension;
  const char* title;
  int16_t noFile, yes, no;  // the answers
  bool readsPlanForNew;     // a new drawing is made from the plan, which the load reads
};

const RequestCase kRequests[] = {
    {2, 300, ".M3", "立面図作成", 0, 0, 3, false},
    {3, 900, ".M4", "展開図作成", 0, 0, 9, true},
    {6, 408, ".M5", "外観パース作成", 0, 0, 4, true},
    {8, 508, ".M6", "鳥瞰図作成", 0, 0, 5, true},
    {9, 608, ".M7", "内観パース作成", 0, 0, 6, true},
    {13, 800, ".M9", "配置図作成", 3, 3, 0, false},  // the layout plan answers the other way round
    {16, 1100, ".HS", "平面詳細図作成", 0, 0, 3, false},
    {17, 1200, ".RS", "矩計詳細図作成", 0, 0, 3, false},
};

enum class Situation { NoFile, FileYes, FileNo };

TEST_F(LoadTest, AnswerMatrix) {
  StorePlan();
  for (const RequestCase& c : kRequests) {
    for (Situation s : {Situation::NoFile, Situation::FileYes, Situation::FileNo}) {
      SCOPED_TRACE(testing::Message() << "request " << c.request << " situation " << static_cast<int>(s));
      QFile::remove(Path(c.extension));
      if (s != Situation::NoFile) StoreDrawing(c.saveCode);
      const size_t boxesBefore = ui.boxes().size();
      const int beepsBefore = ui.beeps();
      if (s != Situation::NoFile)
        ui.Answer(s == Situation::FileYes ? MsgResult::Yes : MsgResult::No);
      // A plan in memory that only a plan read replaces.
      common::ResetPlanCounts(P);
      P.PlanElementCount(1, 1) = 7;

      ASSERT_TRUE(Load(c.request));
      const int16_t expected = s == Situation::NoFile ? c.noFile : s == Situation::FileYes ? c.yes : c.no;
      EXPECT_EQ(P.DrawingCode, expected);
      if (s == Situation::NoFile) {
        EXPECT_EQ(ui.boxes().size(), boxesBefore);
        EXPECT_EQ(ui.beeps(), beepsBefore);
      } else {
        ASSERT_EQ(ui.boxes().size(), boxesBefore + 1);
        const platform::BoxCall& box = ui.boxes().back();
        EXPECT_EQ(box.prompt, QString::fromUtf8("新規作成しますか？"));
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
        EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(box.icon, platform::MsgIcon::None);
        EXPECT_EQ(box.defaultButton, 2);
        EXPECT_EQ(ui.beeps(), beepsBefore + 1);
      }
      const bool newDrawing = s != Situation::FileNo;
      // The stored plan (one wall) is in the tables exactly where a new drawing is made from it.
      EXPECT_EQ(P.PlanElementCount(1, 1), c.readsPlanForNew && newDrawing ? 2 : 7);
      if (c.readsPlanForNew && newDrawing) {
        EXPECT_EQ(P.RoofLines.UBound(3), 2);
        EXPECT_EQ(P.Entities2D.UBound(3), 2);
      }
    }
  }
}

TEST_F(LoadTest, StoredDrawingIsInTheTablesAfterBothAnswers) {
  StoreDrawing(300);
  for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
    ui.Answer(answer);
    ASSERT_TRUE(Load(2));
    // Items 1, 2 and 4 of face 1 are stored (item 3 is deleted): packed, the text converted.
    EXPECT_EQ(P.EntityCount2D(1), 4);
    EXPECT_EQ(P.EntityCount2D(4), 7);
    EXPECT_EQ(static_cast<uint16_t>(P.Entities2D(1, 4, 2)), 0x82A0);
    EXPECT_EQ(P.Entities2D(1, 1, 3), 40);
    EXPECT_EQ(P.ViewSettings(1, 2), 1910);
    EXPECT_EQ(P.Entities2D.UBound(3), 1500);
    EXPECT_EQ(P.RoofLines.UBound(3), 2);
  }
}

TEST_F(LoadTest, LayoutYesKeepsItemsBeyondTheCounts) {
  StoreDrawing(800);
  ui.Answer(MsgResult::Yes);
  ASSERT_TRUE(Load(13));
  EXPECT_EQ(P.DrawingCode, 3);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(P.EntityCount2D(k), 1);
  EXPECT_EQ(P.Entities2D(1, 1, 1), 10);
}

TEST_F(LoadTest, LayoutWithAnEmptyFaceOneIsNewWithoutAQuestion) {
  plan::PlanProgram Q{ui};
  Init(Q);
  Q.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
  Q.Entities2D(2, 5, 1) = 1;  // an item on face 2 only
  Q.EntityCount2D(2) = 2;
  Q.DrawingCode = 800;
  ASSERT_TRUE(plan::DrawingSave(Q));
  ASSERT_TRUE(Load(13));
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_EQ(P.EntityCount2D(2), 2);
}

TEST_F(LoadTest, DetailedAndSectionShapes) {
  ASSERT_TRUE(Load(16));
  EXPECT_EQ(P.Entities2D.UBound(1), 5);
  EXPECT_EQ(P.Entities2D.UBound(3), 5000);
  EXPECT_EQ(P.EntityCount2D.UBound(1), 5);
  EXPECT_EQ(P.EntityCount2D(5), 1);  // never item 0
  ASSERT_TRUE(Load(17));
  EXPECT_EQ(P.Entities2D.UBound(1), 1);
  EXPECT_EQ(P.Entities2D.UBound(3), 15000);
  EXPECT_EQ(P.EntityCount2D(1), 1);
}

TEST_F(LoadTest, OtherRequestsOnlyTrimTheName) {
  for (int16_t request : {1, 4, 5, 7, 10, 99}) {
    P.ProjectName = "HOUSE ";
    P.PlanElementCount(1, 1) = 7;
    ASSERT_TRUE(Load(request));
    EXPECT_EQ(P.DrawingCode, request);
    EXPECT_EQ(P.ProjectName, "HOUSE");
    EXPECT_EQ(P.PlanElementCount(1, 1), 7);
  }
}

TEST_F(LoadTest, PlanHeaderRepairsOnTheWayToANewDrawing) {
  struct Case {
    int16_t module, floors;
    int16_t expectModule, expectFloors;
  };
  // The file holds three floors; a count outside 1-5 reads as 3.
  const Case cases[] = {{2011, 0, 1820, 3}, {1799, 6, 1820, 3}, {1800, 3, 1800, 3}, {2010, -1, 2010, 3}};
  StorePlan();
  for (const Case& c : cases) {
    PatchInt(Path(".M1"), 1, 45, c.module);
    PatchInt(Path(".M1"), 1, 63, c.floors);
    ASSERT_TRUE(Load(9));  // no picture stored: the plan is read for a new one
    EXPECT_EQ(P.DrawingCode, 0);
    EXPECT_EQ(P.ModuleMm, c.expectModule) << c.module;
    EXPECT_EQ(P.BuildingSettings(10), c.expectModule) << c.module;
    EXPECT_EQ(P.BuildingSettings(9), c.expectFloors) << c.floors;
    EXPECT_EQ(P.PlanElementCount(1, 1), 2);
  }
}

TEST_F(LoadTest, RoofZoomIsAtLeastHalf) {
  StorePlan();
  for (auto [stored, zoom] : {std::pair<int16_t, float>{0, 0.5f}, {-4, 0.5f}, {5, 0.5f}, {15, 1.5f}}) {
    PatchInt(Path(".M2"), 1, 3, stored);
    ASSERT_TRUE(Load(0));
    EXPECT_EQ(P.DrawingCode, 0);
    EXPECT_FLOAT_EQ(P.PerspectiveZoom, zoom) << stored;
  }
}

// Every stored drawing kind, damaged four ways (a header end or count past the file, random
// bytes of the same length, cut to a third, cut to 300 bytes), with both answers: the user is
// told once, naming the file, and it is kept aside byte for byte; "いいえ" ends the mode (the load
// answers false, never "stored drawing") with the file as it was; "はい" goes on to a new drawing,
// whose save then replaces the file while the kept copy stays. The index still lists the project.
// An empty file holds nothing: no message, and a new drawing without a question.
TEST_F(LoadTest, DamagedStoredDrawingIsToldKeptAndNeverReplacedWithoutAYes) {
  struct Case {
    int16_t request, saveCode, newAnswer;
    const char* extension;
    const char* title;
    int position;  // a header position that bounds the body
  };
  const Case cases[] = {
      {2, 300, 0, ".M3", "立面図作成", 2},     {3, 900, 0, ".M4", "展開図作成", 1},
      {6, 408, 0, ".M5", "外観パース作成", 0}, {8, 508, 0, ".M6", "鳥瞰図作成", 0},
      {9, 608, 0, ".M7", "内観パース作成", 0}, {13, 800, 3, ".M9", "配置図作成", 3},
      {16, 1100, 0, ".HS", "平面詳細図作成", 4}, {17, 1200, 0, ".RS", "矩計詳細図作成", 1},
  };
  using ralvik_test::Damage;
  std::mt19937 rng(91);
  for (const Case& c : cases) {
    for (Damage damage :
         {Damage::PastTheFile, Damage::Random, Damage::Third, Damage::Cut300, Damage::Empty}) {
      for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        if (damage == Damage::Empty && answer == MsgResult::No) continue;  // nothing is asked
        SCOPED_TRACE(std::string(c.extension) + " damage " + std::to_string(static_cast<int>(damage)) +
                     (answer == MsgResult::Yes ? " yes" : " no"));
        StoreDrawing(c.saveCode);
        const QString path = Path(c.extension);
        for (const QString& copy : platform::DamagedCopiesOf(path)) QFile::remove(copy);
        const QByteArray damaged =
            ralvik_test::Damaged(ralvik_test::FileBytes(path), damage, rng, c.position);
        ralvik_test::PutFileBytes(path, damaged);
        P.DamagedFiles.told.clear();  // each road as in a session of its own
        const size_t boxes = ui.boxes().size();
        const QString name = QFileInfo(path).fileName();
        if (damage != Damage::Empty) {
          ui.Answer(MsgResult::OK,
                    name + QStringLiteral(" は壊れているため読み込めません｡\r\n元のファイルは ") + name +
                        QStringLiteral("~damaged として残しました｡"),
                    QStringLiteral("ファイル確認"));
          ui.Answer(answer, QStringLiteral("新規作成しますか？"), QString::fromUtf8(c.title));
        }
        EXPECT_EQ(Load(c.request), answer == MsgResult::Yes);
        EXPECT_EQ(ui.boxes().size(), boxes + (damage == Damage::Empty ? 0 : 2));
        EXPECT_EQ(P.DrawingCode, c.newAnswer);
        if (damage == Damage::Empty) {
          EXPECT_FALSE(QFile::exists(path));
          continue;
        }
        EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), damaged);
        EXPECT_EQ(ralvik_test::FileBytes(path), damaged);
        if (answer == MsgResult::No) {
          // The same bytes read again are not told twice, and not copied twice.
          ui.Answer(MsgResult::No, QStringLiteral("新規作成しますか？"));
          EXPECT_FALSE(Load(c.request));
          EXPECT_FALSE(QFile::exists(path + "~damaged2"));
          continue;
        }
        // The new drawing's save replaces the file; the kept copy stays as it was.
        P.DrawingCode = c.saveCode;
        ASSERT_TRUE(plan::DrawingSave(P));
        EXPECT_NE(ralvik_test::FileBytes(path), damaged);
        EXPECT_EQ(ralvik_test::FileBytes(path + "~damaged"), damaged);
        common::Guard g = P.MakeGuard();
        EXPECT_GE(common::FindProjectEntry(common::ReadProjectIndex(g, dir.path() + "/"), "HOUSE"), 0);
      }
    }
  }
}

TEST_F(LoadTest, LoadReadsNoIndex) {
  // The project has no entry in the index (there is no index at all): its drawing loads.
  StoreDrawing(300);
  QFile::remove(dir.path() + "/MPLNDAT.IDX");
  ui.Answer(MsgResult::No);
  ASSERT_TRUE(Load(2));
  EXPECT_EQ(P.DrawingCode, 3);
  EXPECT_FALSE(QFile::exists(dir.path() + "/MPLNDAT.IDX"));
}

// Save -> load -> save gives the same bytes for every kind, and each save marks its flag.
TEST_F(LoadTest, SaveLoadSaveIsByteIdenticalForEveryKind) {
  struct Case {
    int16_t saveCode;
    const char* extension;
    int flag;
    std::function<void(plan::PlanProgram&)> load;  // brings the stored drawing back for editing
  };
  auto request = [this](int16_t r) {
    return [this, r](plan::PlanProgram& Q) {
      ui.Answer(MsgResult::No);  // edit the stored drawing
      Q.DrawingCode = r;
      ASSERT_TRUE(plan::DrawingLoad(Q));
    };
  };
  const Case cases[] = {
      {300, ".M3", 3, request(2)},   {900, ".M4", 4, request(3)},  {408, ".M5", 5, request(6)},
      {508, ".M6", 6, request(8)},   {608, ".M7", 7, request(9)},  {800, ".M9", 9, request(13)},
      {1100, ".HS", 10, request(16)}, {1200, ".RS", 11, request(17)},
      {1008, ".M0", 20,
       [](plan::PlanProgram& Q) {
         common::Guard g = Q.MakeGuard();
         ASSERT_TRUE(g.run([&] { ASSERT_TRUE(plan::ReadLinePictureFile(Q, g, ".M0")); }));
       }},
      {700, ".M8", 8,
       [](plan::PlanProgram& Q) {
         // What the site mode does with the stored site plan before it saves again.
         common::Guard g = Q.MakeGuard();
         plan::SitePlanContent content;
         ASSERT_TRUE(g.run([&] { ASSERT_TRUE(plan::ReadSitePlanFile(Q, g, content)); }));
         Q.LineList.ReDim(1, 6, 1, 5000);
         Q.LineCount = 1;
         for (const auto& row : content.rows) {
           for (int f = 1; f <= 5; ++f) Q.LineList(f, Q.LineCount) = row[static_cast<size_t>(f - 1)];
           ++Q.LineCount;
         }
         Q.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
         for (int p = 0; p < 15; ++p) Q.Entities2D(1, p % 5 + 1, p / 5 + 1) = content.header[static_cast<size_t>(p)];
         Q.Entities2D(1, 1, 4) = content.header[15];
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saveCode);
    StoreDrawing(c.saveCode);
    const QByteArray first = FileBytes(Path(c.extension));
    ASSERT_FALSE(first.isEmpty());
    plan::PlanProgram Q{ui};
    Init(Q);
    c.load(Q);
    Q.DrawingCode = c.saveCode;
    ASSERT_TRUE(plan::DrawingSave(Q));
    EXPECT_EQ(Q.DrawingCode, c.saveCode % 100);
    EXPECT_EQ(FileBytes(Path(c.extension)), first);
    common::Guard g = Q.MakeGuard();
    std::vector<common::ProjectIndexEntry> entries;
    ASSERT_TRUE(g.run([&] { entries = common::ReadProjectIndex(g, dir.path() + "/"); }));
    const int e = common::FindProjectEntry(entries, "HOUSE");
    ASSERT_GE(e, 0);
    EXPECT_TRUE(entries[static_cast<size_t>(e)].Flag(c.flag));
    EXPECT_EQ(entries[static_cast<size_t>(e)].FloorCount, 2);
  }
}

TEST_F(LoadTest, ElevationFloorCountFollowsTheFaces) {
  // Faces 1-4 all with boxes of width and height: face 4 counts when the building has 4 floors.
  for (auto [floors, expected] : {std::pair<int16_t, int>{3, 2}, {4, 4}, {5, 4}}) {
    plan::PlanProgram Q{ui};
    Init(Q);
    Q.BuildingSettings(9) = floors;
    Q.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
    for (int p = 1; p <= 4; ++p) {
      // The second line's x1 lowers min x, so the box has a width.
      const int16_t items[2][5] = {{0, 0, 960, 0, 1}, {-10, 500, 100, 500, 1}};
      for (const auto& it : items) {
        for (int f = 1; f <= 5; ++f) Q.Entities2D(p, f, Q.EntityCount2D(p)) = it[f - 1];
        ++Q.EntityCount2D(p);
      }
    }
    Q.DrawingCode = 300;
    ASSERT_TRUE(plan::DrawingSave(Q));
    common::Guard g = Q.MakeGuard();
    std::vector<common::ProjectIndexEntry> entries;
    ASSERT_TRUE(g.run([&] { entries = common::ReadProjectIndex(g, dir.path() + "/"); }));
    EXPECT_EQ(entries.at(0).FloorCount, expected) << floors;
  }
}

}  // namespace
