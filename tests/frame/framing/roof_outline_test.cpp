// The roof outline from the project's .K7 file: the floor's entries by the units digit of
// field 8, each kind as its line or strut circle; short and missing files.

#include <QFile>
#include <QTemporaryDir>

#include "frame/framing/roof_framing_plan.h"
#include "tests/fixtures/roof_lines_fixture.h"
#include "tests/frame/shell/underlay_fixture.h"

namespace {

using V = std::vector<std::string>;

class RoofOutline : public frame_test::UnderlayTest {
 protected:
  RoofOutline() {
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = QStringLiteral("TEST01");
  }
  QString K7() const { return P.Folders(1) + "TEST01.K7"; }
  QTemporaryDir dir;
};

// Floor 2 takes the entries written 2, 12 and 22; kinds 0, 13 and 15 are never drawn.
TEST_F(RoofOutline, TheFloorsKindsOnly) {
  ralvik_fixtures::WriteRoofLinesFixture(K7(), ralvik_fixtures::RoofLinesOfEveryKind());
  P.CurrentFloor = 2;
  frame::DrawRoofOutline(P, canvas);
  V expected;
  for (int f : {20, 120, 220}) {
    auto line = [&](const char* name, int x, const char* colour) {
      expected.push_back(std::string(name) + " " + std::to_string(x) + " " + std::to_string(f) + " " +
                         std::to_string(x + 5) + " " + std::to_string(f + 5) + " " + colour);
    };
    for (int k = 1; k <= 10; ++k) line("Line", 10 * k, "c0");
    line("Line:3", 110, "c6");
    line("Line:3", 120, "c4");
    expected.push_back("Circle 140 " + std::to_string(f) + " 8 c6");
  }
  EXPECT_EQ(Drawn(), expected);
  // Drawn twice in copy pen, the same calls again.
  frame::DrawRoofOutline(P, canvas);
  EXPECT_EQ(Drawn().size(), 2 * expected.size());
  for (const platform::SurfaceCall& c : canvas.Calls()) EXPECT_EQ(c.drawMode, platform::vbCopyPen);
}

// A file of one record gives no drawing and is told and kept, never deleted; an empty one goes;
// without a file nothing is left behind.
TEST_F(RoofOutline, ShortAndMissingFiles) {
  QFile f(K7());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(std::string(256, '\0').data(), 256);
  f.close();
  ui.Answer(platform::MsgResult::OK, QStringLiteral("TEST01.K7 は壊れているため読み込めません｡\r\n元のファイルは TEST01.K7~damaged として残しました｡"));
  frame::DrawRoofOutline(P, canvas);
  EXPECT_EQ(QFileInfo(K7()).size(), 256);
  EXPECT_EQ(QFileInfo(K7() + "~damaged").size(), 256);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.close();
  frame::DrawRoofOutline(P, canvas);
  EXPECT_FALSE(QFile::exists(K7()));
  frame::DrawRoofOutline(P, canvas);
  EXPECT_FALSE(QFile::exists(K7()));
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
