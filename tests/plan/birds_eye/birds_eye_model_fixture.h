#pragma once
// A program ready for a bird's-eye model build: start values (module 1820, wall 105, so the
// wall thickness T is 55 and the offset t 36.67), floor 1 current, and readers of the model
// as the build hands it over.

#include <QByteArray>
#include <algorithm>
#include <QDir>
#include <QImage>
#include <array>
#include <vector>

#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace birds_eye_test {

// x1, h1, y1, x2, h2, y2, attribute.
using Edge = std::array<int16_t, 7>;
// Four vertices of x, h, y.
using FaceRows = std::array<std::array<int16_t, 3>, 4>;

// Heights of the default storey (3000 mm at module 1820).
constexpr int16_t kTop = -1582;

class BirdsEyeModelTest : public ralvik_test::ScriptedUiTest {
 protected:
  BirdsEyeModelTest() { plan::SetStartupValues(P, "/tmp/"); }

  std::vector<Edge> Edges() {
    std::vector<Edge> out;
    for (int n = 1; n < P.ViewSettings(1, 1); ++n) {
      Edge e{};
      for (int f = 0; f < 7; ++f) e[f] = P.Entities2D(1, f + 1, n);
      out.push_back(e);
    }
    return out;
  }
  std::vector<FaceRows> Faces() {
    std::vector<FaceRows> out;
    for (int f = 1; f < P.ViewSettings(1, 2); ++f) {
      FaceRows r{};
      for (int v = 0; v < 4; ++v)
        for (int c = 0; c < 3; ++c) r[v][c] = P.RoofLines(f, c + 1, v + 1);
      out.push_back(r);
    }
    return out;
  }
  int EdgeCount() { return P.ViewSettings(1, 1) - 1; }
  int FaceCount() { return P.ViewSettings(1, 2) - 1; }
  // Vertical edges standing at (x, y).
  int VerticalsAt(int x, int y) {
    int n = 0;
    for (const Edge& e : Edges())
      if (e[0] == x && e[2] == y && e[3] == x && e[5] == y && e[1] != e[4]) ++n;
    return n;
  }
  void Build() { plan::BirdsEyeModelBuild(P); }

  ralvik_test::StrictScriptedUi& Ui() { return ui; }
  plan::PlanProgram P{ui};
};

// The model drawn for a look: in plan on the left, in an oblique parallel view (x + y / 2,
// height - y / 2) on the right; faces in light grey under the edges.
inline QImage DrawModel(const plan::PlanProgram& P) {
  platform::PixelSurface s(1200, 560);
  s.Cls();
  auto edge = [&](int n, int f) { return static_cast<double>(P.Entities2D(1, f, n)); };
  auto face = [&](int k, int c, int v) { return static_cast<double>(P.RoofLines(k, c, v)); };
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, minH = 0;
  for (int n = 1; n < P.ViewSettings(1, 1); ++n)
    for (int f : {1, 4}) {
      minX = std::min(minX, edge(n, f));
      maxX = std::max(maxX, edge(n, f));
      minY = std::min(minY, edge(n, f + 2));
      maxY = std::max(maxY, edge(n, f + 2));
      minH = std::min(minH, edge(n, f + 1));
    }
  if (minX > maxX) return s.Image();
  // Two panels of 600 x 560 pixels, each as wide in the world as the larger picture needs.
  const double dx = maxX - minX, dy = maxY - minY;
  const double panel = std::max({dx, dy * 600 / 560, dx + dy / 2, (-minH + dy / 2) * 600 / 560}) + 800;
  const double panelHigh = panel * 560 / 600;
  for (int pass = 0; pass < 2; ++pass) {
    auto sx = [&](double x, double, double y) { return pass == 0 ? x : x + y / 2; };
    auto sy = [&](double, double h, double y) { return pass == 0 ? y : h + y / 2; };
    if (pass == 0) s.Scale(minX - 400, minY - 400, minX - 400 + 2 * panel, minY - 400 + panelHigh);
    else {
      const double left = minX + minY / 2 - 400, top = minH + minY / 2 - 400;
      s.Scale(left - panel, top, left + panel, top + panelHigh);
    }
    for (int k = 1; k < P.ViewSettings(1, 2); ++k)
      for (int v = 1; v <= 4; ++v) {
        const int w = v % 4 + 1;
        s.Line(sx(face(k, 1, v), face(k, 2, v), face(k, 3, v)),
               sy(face(k, 1, v), face(k, 2, v), face(k, 3, v)),
               sx(face(k, 1, w), face(k, 2, w), face(k, 3, w)),
               sy(face(k, 1, w), face(k, 2, w), face(k, 3, w)), platform::QBColor(7));
      }
    for (int n = 1; n < P.ViewSettings(1, 1); ++n)
      s.Line(sx(edge(n, 1), edge(n, 2), edge(n, 3)), sy(edge(n, 1), edge(n, 2), edge(n, 3)),
             sx(edge(n, 4), edge(n, 5), edge(n, 6)), sy(edge(n, 4), edge(n, 5), edge(n, 6)),
             platform::QBColor(0));
  }
  return s.Image();
}

// Written only when RALVIK_MODEL_SHOTS names a folder.
inline void SavePicture(const plan::PlanProgram& P, const char* name) {
  const QByteArray folder = qgetenv("RALVIK_MODEL_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  DrawModel(P).save(QString::fromLocal8Bit(folder) + "/birds_eye_" + name + ".png");
}

}  // namespace birds_eye_test
