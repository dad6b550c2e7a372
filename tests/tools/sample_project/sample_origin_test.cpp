// Where the sample stands on the canvas. Both programs snap a click to a grid counted from the
// canvas's top-left corner (-976, -489): every 48 units at the coarsest pitch, the finer pitches
// dividing 48. The sample's description is written on its module lines from (0, 0) and says
// where that corner stands ("origin"): on the first point of that grid past the canvas's
// origin, -976 + 21 x 48 = 32 and -489 + 11 x 48 = 39. Every drawing the build writes of it is
// the one the writer makes of the house standing at another point of the click grid, moved to
// it, and nothing else changed. That other point is (56, 15), a quarter module right of it and one
// up: on the grid, as a user's clicks are, since the detailed plan stands a wall's studs on the
// grid's quarter-module lines (a house off the grid, such as one at (0, 0), has its studs
// elsewhere along its walls); the move is (-24, 24) canvas units, (-240, 240) in the files'
// tenths, two figures apart, so that each moved word tells which way it moved.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <cstring>
#include <vector>

#include "common/canvas/canvas_geometry.h"
#include "common/files/plan_tables.h"
#include "plan/shell/plan_startup.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

QString Description() {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR) + "/data/sample/SAMPLE.txt");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  return QString::fromUtf8(f.readAll());
}

const QRegularExpression kOriginLine(QStringLiteral("^origin +(-?\\d+) +(-?\\d+) *$"),
                                     QRegularExpression::MultilineOption);

// The first grid line at or past 0 of a grid every 48 units from `edge`.
int FirstGridLinePastZero(double edge) {
  int v = static_cast<int>(edge);
  while (v < 0) v += common::kGridUnits;
  return v;
}

TEST(SampleOrigin, IsTheFirstPointOfTheClickGridPastTheCanvasOrigin) {
  const QRegularExpressionMatch m = kOriginLine.match(Description());
  ASSERT_TRUE(m.hasMatch()) << "the description says where its (0, 0) stands";
  EXPECT_EQ(m.captured(1).toInt(), 32);
  EXPECT_EQ(m.captured(2).toInt(), 39);
  EXPECT_EQ(m.captured(1).toInt(), FirstGridLinePastZero(common::kPlanExtent.left));
  EXPECT_EQ(m.captured(2).toInt(), FirstGridLinePastZero(common::kPlanExtent.top));
}

class SampleMoved : public ralvik_test::ScriptedUiTest {
 protected:
  void SetUp() override {
    built = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(built + "SAMPLE.M1")) GTEST_SKIP() << "the sample data is not built";
    ASSERT_TRUE(dir.isValid());
    // The same description with its house at another point of the click grid, written as the
    // build writes it.
    QString atOther = Description();
    const QRegularExpressionMatch m = kOriginLine.match(atOther);
    ASSERT_TRUE(m.hasMatch());
    constexpr int kOtherX = 56, kOtherY = 15;
    dx = 10 * (m.captured(1).toInt() - kOtherX);
    dy = 10 * (m.captured(2).toInt() - kOtherY);
    atOther.replace(kOriginLine, QStringLiteral("origin %1 %2").arg(kOtherX).arg(kOtherY));
    const QString source = dir.path() + "/SAMPLE.txt";
    QFile out(source);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(atOther.toUtf8());
    out.close();
    other = dir.path() + "/DATA/";
    ASSERT_TRUE(QDir().mkpath(other));
    // The program folder above the data folder, with the libraries the generated drawings
    // draw registered fittings with, as in the build's own.
    const QString program = QStringLiteral(RALVIK_BUILT_DATA);
    for (const QString& name : QDir(program).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(program + name, dir.path() + "/" + name)) << name.toStdString();
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    writer.setProcessEnvironment(env);
    writer.start(QStringLiteral(RALVIK_SAMPLE_TOOL), {source, other});
    ASSERT_TRUE(writer.waitForFinished(300000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
  }

  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
  }

  void Load(plan::PlanProgram& P, const QString& folder) {
    plan::SetStartupValues(P, QStringLiteral(RALVIK_BUILT_DATA));
    P.Folders(1) = folder;
    P.ProjectName = "SAMPLE";
    P.DrawingCode = 0;
    ASSERT_TRUE(plan::DrawingLoad(P));
  }

  QTemporaryDir dir;
  QString built, other;
  int dx = 0, dy = 0;
};

// Every stored file, word by word: the elevations, the development views and the index are
// the same bytes; in the plan, the roof plan, the detailed plan and RalvikFrame's drawings each
// 16-bit word is the same or moved by dx or dy, as many by dx as by dy.
TEST_F(SampleMoved, EveryFileIsTheSameOrItsPointsMoved) {
  for (const char* name : {"SAMPLE.M3", "SAMPLE.M4", "MPLNDAT.IDX"})
    EXPECT_TRUE(Bytes(built + name) == Bytes(other + name)) << name;
  for (const char* name : {"SAMPLE.M1", "SAMPLE.M2", "SAMPLE.HS", "SAMPLE.K1", "SAMPLE.K2",
                           "SAMPLE.K3", "SAMPLE.K4", "SAMPLE.K5", "SAMPLE.K6", "SAMPLE.K7"}) {
    SCOPED_TRACE(name);
    const QByteArray moved = Bytes(built + name), still = Bytes(other + name);
    ASSERT_EQ(moved.size(), still.size());
    int byX = 0, byY = 0, other = 0;
    for (qsizetype at = 0; at + 1 < moved.size(); at += 2) {
      int16_t a, b;
      std::memcpy(&b, moved.constData() + at, 2);
      std::memcpy(&a, still.constData() + at, 2);
      if (a == b) continue;
      if (b - a == dx) ++byX;
      else if (b - a == dy) ++byY;
      else ++other;
    }
    EXPECT_GT(byX, 0);
    EXPECT_EQ(byX, byY);
    EXPECT_EQ(other, 0);
  }
}

// The plan and its roof read back: each point of each wall, opening, column, room, text,
// dimension and roof line moved by (dx, dy), every other field the same.
TEST_F(SampleMoved, ThePlanAndRoofPlanArePointForPointMoved) {
  plan::PlanProgram A(ui), B(ui);
  ASSERT_NO_FATAL_FAILURE(Load(A, other));
  ASSERT_NO_FATAL_FAILURE(Load(B, built));
  for (int f = 1; f <= common::kFloors; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(B.PlanElementCount(1, f), A.PlanElementCount(1, f));
    for (int i = 1; i < A.PlanElementCount(1, f); ++i) {
      const bool point = common::IsColumnKind(A.PlanElements(5, f, i) % 100);
      for (int k = 1; k <= 9; ++k) {
        const int by = k > 4 || (point && k > 2) ? 0 : k % 2 == 1 ? dx : dy;
        EXPECT_EQ(B.PlanElements(k, f, i), A.PlanElements(k, f, i) + by) << "element " << i << " field " << k;
      }
    }
    ASSERT_EQ(B.PlanRoomCount(f), A.PlanRoomCount(f));
    for (int r = 1; r < A.PlanRoomCount(f); ++r) {
      const bool threePoint = A.PlanRooms(8, f, r) == 10000;
      for (int k = 1; k <= 8; ++k) {
        const bool moves = k <= 4 || (threePoint && (k == 6 || k == 7));
        const int by = !moves ? 0 : k % 2 == 1 ? dx : dy;
        EXPECT_EQ(B.PlanRooms(k, f, r), A.PlanRooms(k, f, r) + by) << "room " << r << " field " << k;
      }
    }
    ASSERT_EQ(B.PlanLineCount(1, f), A.PlanLineCount(1, f));
    for (int n = 1; n < A.PlanLineCount(1, f); ++n) {
      // A text character (9) and a dimension figure (10) stand at their first point; their
      // other two fields hold the character or the figure.
      const int kind = A.PlanLines(5, f, n);
      const int points = kind == 9 || kind == 10 ? 1 : 2;
      for (int k = 1; k <= 8; ++k) {
        const int by = k > 2 * points ? 0 : k % 2 == 1 ? dx : dy;
        EXPECT_EQ(B.PlanLines(k, f, n), A.PlanLines(k, f, n) + by) << "line " << n << " field " << k;
      }
    }
  }
  ASSERT_EQ(B.RoofCounts(1, 1, 1), A.RoofCounts(1, 1, 1));
  ASSERT_EQ(B.RoofCounts(1, 1, 2), A.RoofCounts(1, 1, 2));
  ASSERT_GT(A.RoofCounts(1, 1, 1), 1);
  const std::array<int, 10> roofShift = {dx, dy, 0, dx, dy, 0, 0, 0, 0, 0};
  for (int n = 1; n < A.RoofCounts(1, 1, 1); ++n)
    for (int k = 1; k <= common::kRoofLineFields; ++k)
      EXPECT_EQ(B.RoofLines(1, k, n), A.RoofLines(1, k, n) + roofShift[k - 1]) << "roof line " << n << " field " << k;
  for (int n = 1; n < A.RoofCounts(1, 1, 2); ++n)
    for (int k = 1; k <= common::kRoofTileLineFields; ++k)
      EXPECT_EQ(B.RoofTileLines(1, k, n), A.RoofTileLines(1, k, n) + roofShift[k - 1]) << "tile line " << n << " field " << k;
}

}  // namespace
