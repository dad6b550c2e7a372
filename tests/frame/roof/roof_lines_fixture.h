#pragma once
// RalvikFrame as a roof-framing plan's load leaves it for a new plan: project HOUSE in a data
// folder of its own, the program folder beside it (no settings files unless a test writes
// them), plan tables empty, the member counts 1.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "frame/roof/roof_lines.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"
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
  // Project SAMPLE copied from the built data (plan, roof plan, index); false when the
  // sample was not built.
  bool ChooseSampleProject() {
    const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(sample + "SAMPLE.M2")) return false;
    for (const char* name : {"SAMPLE.M1", "SAMPLE.M2", "MPLNDAT.IDX"}) {
      EXPECT_TRUE(QFile::copy(sample + name, P.Folders(1) + name)) << name;
      QFile(P.Folders(1) + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.ProjectName = QStringLiteral("SAMPLE");
    return true;
  }
  // The face outlines and planes of the project's stored roof plan, as a run makes them.
  frame::RoofLinesWork FacesOfRoofPlan() {
    frame::RoofLinesWork W;
    W.ProjectPathBase = P.Folders(1) + P.ProjectName;
    common::Guard g([](int32_t) { return int16_t{0}; });
    EXPECT_TRUE(g.run([&] { frame::ReadRoofPlan(g, P, W); }));
    frame::BuildRoofFaces(W);
    W.NextFaceNumber = W.RoofPlanCounts(3);
    frame::FacePlanesStep(W);
    return W;
  }
  // With RALVIK_FRAME_SHOTS set to a folder: W's face outlines in grey and what `draw` adds,
  // saved there as `name`.
  static void ShootOverFaces(const frame::RoofLinesWork& W, const QString& name,
                             const std::function<void(platform::PixelSurface&)>& draw) {
    const QByteArray shots = qgetenv("RALVIK_FRAME_SHOTS");
    if (shots.isEmpty()) return;
    platform::PixelSurface s(720, 600);
    s.Scale(-1000, -1000, 5000, 4000);
    s.Cls();
    for (int f = 1; f < W.NextFaceNumber; ++f)
      for (int k = 1; k <= W.RoofFaceVertexCount(f); ++k)
        s.Line(W.RoofFaces(1, f, k), W.RoofFaces(2, f, k), W.RoofFaces(1, f, k + 1), W.RoofFaces(2, f, k + 1),
               platform::RGB(160, 160, 160));
    draw(s);
    QDir().mkpath(QString::fromLocal8Bit(shots));
    s.Image().save(QString::fromLocal8Bit(shots) + "/" + name);
  }

  QTemporaryDir dir;
  frame::FrameProgram P{ui};
};

}  // namespace roof_lines_test
