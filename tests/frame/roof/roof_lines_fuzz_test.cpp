// Damaged roof plans: every roof-line run ends, reports what it must and never writes outside a
// table (the sanitizers watch the run).
#include <gtest/gtest.h>

#include <random>

#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

using platform::MsgButtons;
using platform::MsgResult;

// Answers every box without a script: Ignore where it is offered, otherwise the way out.
class AnsweringUi : public platform::ScriptedUi {
 public:
  MsgResult MsgBox(const QString&, MsgButtons buttons, platform::MsgIcon, int, const QString&) override {
    ++boxes;
    if (buttons == MsgButtons::AbortRetryIgnore) return MsgResult::Ignore;
    if (buttons == MsgButtons::RetryCancel || buttons == MsgButtons::OKCancel) return MsgResult::Cancel;
    return MsgResult::OK;
  }
  int boxes = 0;
};

TEST(RoofLinesFuzz, DamagedRoofPlansNeverCrashARun) {
  std::mt19937 rng(47);
  QTemporaryDir dir;
  AnsweringUi ui;
  frame::FrameProgram P(ui);
  frame::SetStartupValues(P, dir.path() + QStringLiteral("/"));
  P.Folders(1) = dir.path() + QStringLiteral("/");
  P.ProjectName = QStringLiteral("FZ");
  ralvik_test::AddGableHouse(P);
  ralvik_test::AddRoom(P, 2, 1, 1000, 1000, 2920, 2920);
  P.BuildingSettings(9) = 2;
  ralvik_test::WriteRoofPlan(P);
  const QString m2 = P.Folders(1) + QStringLiteral("FZ.M2");
  const std::string gable = ralvik_test::ReadWholeFile(m2);
  auto small = [&](int lo, int hi) { return static_cast<int16_t>(lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1))); };
  auto put = [](std::string& s, size_t position, int16_t v) {
    if (2 * position + 1 >= s.size()) return;
    s[2 * position] = static_cast<char>(v & 0xff);
    s[2 * position + 1] = static_cast<char>((v >> 8) & 0xff);
  };
  for (int round = 0; round < 60; ++round) {
    std::string bytes;
    if (round % 3 == 0) {
      // Random records under a header of small block ends and face counts.
      bytes.resize((rng() % 8) * 256 + rng() % 256);
      for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
      for (size_t p : {1u, 2u, 4u}) put(bytes, p, small(-5, 40));
    } else {
      // The gable's roof plan with fields changed: ends, heights, face numbers and kinds.
      bytes = gable;
      for (int k = 0; k < 1 + round % 6; ++k) {
        const size_t slot = rng() % 14, field = rng() % 9;
        int16_t v = small(-2000, 6000);
        if (field == 6) v = static_cast<int16_t>(small(0, 3) * 100 + small(-1, 8));
        put(bytes, 128 + slot * 9 + field, v);
      }
      if (round % 4 == 1) put(bytes, 4, small(-3, 300));
      if (round % 4 == 2) put(bytes, 1, small(-3, 30));
    }
    ralvik_test::WriteWholeFile(m2, bytes);
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.DrawingCode = 0;
    const bool ran = frame::GenerateRoofLines(P);
    EXPECT_EQ(P.DrawingCode, ran ? 3 : 0) << round;
  }
  SUCCEED() << ui.boxes << " boxes answered";
}

}  // namespace
}  // namespace roof_lines_test
