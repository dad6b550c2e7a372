#pragma once
// RalvikFrame as a roof-framing plan's load leaves it for a new plan: project HOUSE in a data
// folder of its own, the program folder beside it (no settings files unless a test writes
// them), plan tables empty, the member counts 1.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/roof/roof_lines.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "tests/fixtures/roof_faces_fixture.h"
#include "tests/support/scripted_ui_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace roof_lines_test {

class RoofLinesTest : public ralvik_test::ScriptedUiTest {
 protected:
  RoofLinesTest() {
    QDir(dir.path()).mkpath(QStringLiteral("prog/DATA"));
    frame::SetStartupValues(P, dir.path() + QStringLiteral("/prog/"));
    P.ProjectName = QStringLiteral("HOUSE");
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
  }
  QString ProjectFile(const char* extension) const {
    return P.Folders(1) + P.ProjectName + QString::fromLatin1(extension);
  }
  std::string Bytes(const QString& path) const { return ralvik_test::ReadWholeFile(path); }
  // The .K7 the run left, read through the codec.
  frame::RoofLinesFileContents K7() {
    common::Guard g([](int32_t) { return int16_t{0}; });
    auto c = frame::ReadRoofLinesFile(g, ProjectFile(".K7"));
    EXPECT_TRUE(c);
    return c ? *c : frame::RoofLinesFileContents{};
  }
  // A work as the frame leaves it before the face step: roof lines from the plan's roof
  // tables, in table order.
  void TakeRoofLines(frame::RoofLinesWork& W) const {
    const int n = P.RoofCounts(1, 1, 1) - 1;
    for (int i = 1; i <= n; ++i)
      for (int f = 1; f <= 9; ++f) W.PlanRoofLines(f, i) = P.RoofLines(1, f, i);
    W.RoofPlanCounts(1) = static_cast<int16_t>(n + 1);
    W.RoofPlanCounts(3) = P.RoofCounts(1, 1, 3);
  }

  QTemporaryDir dir;
  frame::FrameProgram P{ui};
};

}  // namespace roof_lines_test
