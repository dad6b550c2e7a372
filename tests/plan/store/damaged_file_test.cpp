// Damaged and foreign plan files: thousands of mutated and truncated copies of valid files go
// through the load. None may crash or write outside a table; every failure is reported and the
// tables stay consistent (every count within its table's shape).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <random>

#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "plan/store/sheet_file.h"
#include "platform/damaged_file.h"
#include "platform/ui.h"
#include "tests/fixtures/plan_fixture.h"

namespace {

using platform::MsgButtons;
using platform::MsgResult;

// Answers every error box at once: leave, or go on with the next statement where the box
// offers it (never retry: the same bytes would fail again).
class AnsweringUi : public platform::Ui {
 public:
  explicit AnsweringUi(std::mt19937& rng) : rng_(rng) {}
  MsgResult MsgBox(const QString&, MsgButtons buttons, platform::MsgIcon, int, const QString&) override {
    ++boxes;
    switch (buttons) {
      case MsgButtons::AbortRetryIgnore:
        return (rng_() & 1) ? MsgResult::Ignore : MsgResult::Abort;
      case MsgButtons::RetryCancel:
        return MsgResult::Cancel;
      default:
        return MsgResult::OK;
    }
  }
  void Beep() override {}
  platform::Pointer MousePointer() const override { return platform::Pointer::Default; }
  void SetMousePointer(platform::Pointer) override {}
  void DoEvents() override {}
  void ShowModal(QWidget&) override {}
  int boxes = 0;

 private:
  std::mt19937& rng_;
};

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each round starts without the copies the last one kept aside.
void Put(const QString& path, const QByteArray& bytes) {
  for (const QString& copy : platform::DamagedCopiesOf(path)) QFile::remove(copy);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// slots x slotFields: the record shape of the file (14 x 9 plan records, 25 x 5 sheet records).
QByteArray Mutate(QByteArray b, std::mt19937& rng, int slotCount = 14, int slotFields = 9) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  switch (pick(6)) {
    case 0:  // truncated anywhere
      b.truncate(pick(static_cast<int>(b.size()) + 1));
      break;
    case 1:  // a few bytes anywhere
      for (int n = 1 + pick(8); n > 0 && !b.isEmpty(); --n) b[pick(static_cast<int>(b.size()))] = static_cast<char>(rng());
      break;
    case 2:  // header integers: block ends, floors, module, counts
      for (int n = 1 + pick(4); n > 0 && b.size() >= 256; --n) {
        const int pos = pick(2) ? pick(24) : pick(128);
        const int16_t v = pick(3) == 0 ? static_cast<int16_t>(rng()) : static_cast<int16_t>(pick(300) - 20);
        b[2 * pos] = static_cast<char>(v & 0xFF);
        b[2 * pos + 1] = static_cast<char>((v >> 8) & 0xFF);
      }
      break;
    case 3:  // random bytes of a random length
      b.resize(pick(4096));
      for (char& c : b) c = static_cast<char>(rng());
      break;
    case 4:  // whole records duplicated at the end, so that ends past the data find records
      for (int n = 1 + pick(40); n > 0 && b.size() >= 512; --n) b.append(b.mid(256 * (1 + pick(static_cast<int>(b.size() / 256) - 1)), 256));
      break;
    default:  // every body slot made live
      for (qsizetype rec = 256; rec < b.size(); rec += 256)
        for (qsizetype at = rec + 8; at + 1 < b.size() && at + 1 < rec + 2 * slotCount * slotFields; at += 2 * slotFields)
          b[at] = static_cast<char>(1 + pick(20));
      break;
  }
  return b;
}

void ExpectConsistent(const plan::PlanProgram& P, int iteration) {
  for (int f = 1; f <= 5; ++f) {
    ASSERT_GE(P.PlanElementCount(1, f), 1) << iteration;
    ASSERT_LE(P.PlanElementCount(1, f) - 1, P.PlanElements.UBound(3)) << iteration;
    ASSERT_GE(P.PlanLineCount(1, f), 1) << iteration;
    ASSERT_LE(P.PlanLineCount(1, f) - 1, P.PlanLines.UBound(3)) << iteration;
    ASSERT_GE(P.PlanRoomCount(f), 1) << iteration;
    ASSERT_LE(P.PlanRoomCount(f) - 1, P.PlanRooms.UBound(3)) << iteration;
  }
  ASSERT_GE(P.RoofCounts(1, 1, 1), 1) << iteration;
  ASSERT_LE(P.RoofCounts(1, 1, 1) - 1, P.RoofLines.UBound(3)) << iteration;
  ASSERT_GE(P.RoofCounts(1, 1, 2), 1) << iteration;
  ASSERT_LE(P.RoofCounts(1, 1, 2) - 1, P.RoofTileLines.UBound(3)) << iteration;
}

TEST(DamagedPlanFiles, NeverCrashNeverWriteOutsideATable) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::mt19937 rng(20240401);
  AnsweringUi ui(rng);
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, dir.path() + "/");
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = "FUZZ";

  // Valid files to start from: a plan of several records a block on three floors, and a roof.
  P.BuildingSettings(9) = 3;
  for (int f = 1; f <= 3; ++f) {
    for (int i = 0; i < 20 * f; ++i) ralvik_test::AddWall(P, f, i * 10, 0, i * 10 + 5, 960);
    for (int i = 0; i < 15; ++i) ralvik_test::AddText(P, f, i * 20, 40, static_cast<int16_t>(0x2422 + i));
    ralvik_test::AddRoom(P, f, 3, 0, 0, 960, 960);
  }
  P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
  P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
  for (int i = 0; i < 30; ++i) ralvik_test::AddRoofLine(P, 1, 1, 1, 0, i, i, 4600, i + 50, i, 4600, 3000);
  P.DrawingCode = 100;
  ASSERT_TRUE(plan::DrawingSave(P));
  const QString m1 = dir.path() + "/FUZZ.M1";
  const QString m2 = dir.path() + "/FUZZ.M2";
  const QByteArray plan = Bytes(m1);
  const QByteArray roof = Bytes(m2);
  ASSERT_GT(plan.size(), 256 * 10);

  const auto start = std::chrono::steady_clock::now();
  int left = 0;
  int keptCopies = 0;
  constexpr int kCopies = 10000;
  for (int n = 0; n < kCopies; ++n) {
    const int which = static_cast<int>(rng() % 3);
    const QByteArray planBytes = which == 1 ? plan : Mutate(plan, rng);
    const QByteArray roofBytes = which == 0 ? roof : Mutate(roof, rng);
    Put(m1, planBytes);
    Put(m2, roofBytes);
    P.DrawingCode = 0;
    if (!plan::DrawingLoad(P)) ++left;
    // A reader never changes a file that holds bytes; an empty one it may delete.
    for (const auto& [path, bytes] : {std::pair{m1, planBytes}, std::pair{m2, roofBytes}}) {
      if (bytes.isEmpty()) continue;
      ASSERT_EQ(Bytes(path), bytes) << n;
      const QStringList kept = platform::DamagedCopiesOf(path);
      ASSERT_LE(kept.size(), 1) << n;
      keptCopies += static_cast<int>(kept.size());
      if (!kept.isEmpty()) {
        ASSERT_EQ(Bytes(kept[0]), bytes) << n;
      }
    }
    ExpectConsistent(P, n);
    if (HasFatalFailure()) return;
    ASSERT_GE(P.BuildingSettings(9), 1);
    ASSERT_LE(P.BuildingSettings(9), 5);
    ASSERT_GE(P.ModuleMm, 1800);
    ASSERT_LE(P.ModuleMm, 2010);
    ASSERT_GE(P.PerspectiveZoom, 0.0f);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Damage was met, told and kept aside; a plan load is left only where a file statement
  // failed, which damage alone no longer makes.
  EXPECT_GT(ui.boxes, 100);
  EXPECT_GT(keptCopies, 1000);
  RecordProperty("left", std::to_string(left));
  RecordProperty("seconds", std::to_string(seconds));
}

// Sheet, line-picture and site files: every request that reads them, and the site reader.
TEST(DamagedSheetFiles, NeverCrashNeverWriteOutsideATable) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::mt19937 rng(20240402);
  AnsweringUi ui(rng);
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, dir.path() + "/");
  P.Folders(1) = dir.path() + "/";
  P.ProjectName = "FUZZ";

  // Valid files to start from, each with several records a block.
  auto save = [&](int16_t code) {
    P.DrawingCode = code;
    ASSERT_TRUE(plan::DrawingSave(P));
  };
  auto fillPlanes = [&](int planes, int items) {
    P.EntityCount2D.ReDim(1, 5);
    for (int p = 1; p <= 5; ++p) P.EntityCount2D(p) = 1;
    for (int p = 1; p <= planes; ++p)
      for (int i = 1; i <= items + 7 * p; ++i) {
        const int at = P.EntityCount2D(p)++;
        for (int f = 1; f <= 4; ++f) P.Entities2D(p, f, at) = static_cast<int16_t>(i * f + p);
        P.Entities2D(p, 5, at) = static_cast<int16_t>(i % 9 == 0 ? 11 : 1 + i % 3);
      }
  };
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
  fillPlanes(4, 40);
  save(300);
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
  fillPlanes(4, 30);
  save(800);
  P.Entities2D.ReDim(1, 5, 1, 5, 1, 5000);
  fillPlanes(5, 30);
  save(1100);
  P.Entities2D.ReDim(1, 1, 1, 5, 1, 15000);
  fillPlanes(1, 60);
  save(1200);
  P.LineList.ReDim(1, 6, 1, 5000);
  P.LineCount = 1;
  for (int i = 1; i <= 80; ++i) {
    for (int f = 1; f <= 5; ++f) P.LineList(f, P.LineCount) = static_cast<int16_t>(i + f);
    ++P.LineCount;
  }
  save(408);
  P.LineList.ReDim(1, 6, 1, 5000);
  P.LineCount = 1;
  for (int i = 1; i <= 60; ++i) {
    for (int f = 1; f <= 5; ++f) P.LineList(f, P.LineCount) = static_cast<int16_t>(i + f);
    ++P.LineCount;
  }
  P.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
  P.Entities2D(1, 1, 4) = 1820;
  save(700);

  struct Kind {
    const char* extension;
    int16_t request;    // -1: the site plan's reader
    int16_t newAnswer;  // what a load left after an error answers
    QByteArray bytes;
  };
  std::vector<Kind> kinds = {{".M3", 2, 0, {}}, {".M9", 13, 3, {}}, {".HS", 16, 0, {}},
                             {".RS", 17, 0, {}}, {".M5", 6, 0, {}}, {".M8", -1, 0, {}}};
  for (Kind& k : kinds) {
    k.bytes = Bytes(dir.path() + "/FUZZ" + k.extension);
    ASSERT_GT(k.bytes.size(), 256 * 3) << k.extension;
  }

  const auto start = std::chrono::steady_clock::now();
  int left = 0;
  constexpr int kCopies = 10000;
  for (int n = 0; n < kCopies; ++n) {
    const Kind& k = kinds[static_cast<size_t>(n) % kinds.size()];
    const QString path = dir.path() + "/FUZZ" + k.extension;
    Put(path, Mutate(k.bytes, rng, 25, 5));
    if (k.request < 0) {
      common::Guard g = P.MakeGuard();
      plan::SitePlanContent content;
      if (!g.run([&] { plan::ReadSitePlanFile(P, g, content); })) ++left;
      continue;
    }
    P.DrawingCode = k.request;
    const bool completed = plan::DrawingLoad(P);
    if (!completed) {
      ++left;
      ASSERT_EQ(P.DrawingCode, k.newAnswer) << n;
    }
    ASSERT_GE(P.LineCount, 1) << n;
    ASSERT_LE(P.LineCount - 1, P.LineList.UBound(2)) << n;
    for (int j = 1; j <= 4; ++j) {
      if (!P.Entities2D.Contains(j, 1, 1)) break;
      ASSERT_GE(P.EntityCount2D(j), 1) << n;
      ASSERT_LE(P.EntityCount2D(j) - 1, P.Entities2D.UBound(3)) << n;
    }
    if (k.request == 16) {
      ASSERT_GE(P.EntityCount2D(5), 1) << n;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(ui.boxes, 100);
  EXPECT_GT(left, 0);
  RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
