#pragma once
// A program ready for a bird's-eye model build: start values (module 1820, wall 105, so the
// wall thickness T is 55 and the offset t 36.67), floor 1 current, and readers of the model:
// its rows in the order the build's stages laid them down (what the stages do, read through the
// build's probe), and the tables as the build hands them over, the same rows in the order of
// their values (so that a floor drawn in another order hands over the same tables).

#include <QByteArray>
#include <algorithm>
#include <QDir>
#include <QImage>
#include <array>
#include <vector>

#include "common/vb/vb_numeric.h"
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

// The model's tables as handed over.
inline std::vector<Edge> TableEdges(const plan::PlanProgram& Q) {
  std::vector<Edge> out;
  for (int n = 1; n < Q.ViewSettings(1, 1); ++n) {
    Edge e{};
    for (int f = 0; f < 7; ++f) e[size_t(f)] = Q.Entities2D(1, f + 1, n);
    out.push_back(e);
  }
  return out;
}
inline std::vector<FaceRows> TableFaces(const plan::PlanProgram& Q) {
  std::vector<FaceRows> out;
  for (int f = 1; f < Q.ViewSettings(1, 2); ++f) {
    FaceRows r{};
    for (int v = 0; v < 4; ++v)
      for (int c = 0; c < 3; ++c) r[size_t(v)][size_t(c)] = Q.RoofLines(f, c + 1, v + 1);
    out.push_back(r);
  }
  return out;
}

// The rows of a build in the order its stages laid them down, as the stores round them.
struct LaidDown {
  std::vector<Edge> edges;
  std::vector<FaceRows> faces;
  std::vector<int> edgeStages, faceStages;  // the stage that laid each row
};

// Builds Q's model and returns its rows as laid down; checks that the tables hand over the same
// rows stage by stage in the order of their values (all of them, where they fit the tables).
inline LaidDown BuildLaidDown(plan::PlanProgram& Q) {
  using plan::birds_eye::BirdsEyeModelWork;
  LaidDown laid;
  plan::birds_eye::ModelProbe probe;
  const auto round = [](double v) { return common::CInt(v); };
  probe.edge = [&](const BirdsEyeModelWork& W) {
    laid.edges.push_back({round(W.x1), round(W.h1), round(W.y1), round(W.x2), round(W.h2),
                          round(W.y2), 1});
    laid.edgeStages.push_back(W.Stage);
  };
  probe.face = [&](const BirdsEyeModelWork& W) {
    FaceRows r{};
    for (int k = 0; k < 4; ++k)
      r[size_t(k)] = {round(W.fx[k]), round(W.fh[k] - plan::birds_eye::kFloorLine), round(W.fy[k])};
    laid.faces.push_back(r);
    laid.faceStages.push_back(W.Stage);
  };
  plan::birds_eye::BirdsEyeModelBuild(Q, probe);
  if (Q.DrawingCode == 3 && laid.edges.size() < size_t(plan::birds_eye::kEdgeRows) &&
      laid.faces.size() < size_t(plan::birds_eye::kFaceRows)) {
    // Stage by stage, each stage's rows in the order of their values.
    const auto inOrder = [](auto rows, const std::vector<int>& stages) {
      using Row = typename decltype(rows)::value_type;
      std::vector<std::pair<int, Row>> keyed;
      for (size_t k = 0; k < rows.size(); ++k) keyed.push_back({stages[k], rows[k]});
      std::sort(keyed.begin(), keyed.end());
      for (size_t k = 0; k < rows.size(); ++k) rows[k] = keyed[k].second;
      return rows;
    };
    const std::vector<Edge> edges = inOrder(laid.edges, laid.edgeStages);
    const std::vector<FaceRows> faces = inOrder(laid.faces, laid.faceStages);
    EXPECT_EQ(TableEdges(Q), edges) << "the edges handed over in the order of their values";
    EXPECT_EQ(TableFaces(Q), faces) << "the faces handed over in the order of their values";
  }
  return laid;
}

class BirdsEyeModelTest : public ralvik_test::ScriptedUiTest {
 protected:
  BirdsEyeModelTest() { plan::SetStartupValues(P, "/tmp/"); }

  // The last Build's rows in the order its stages laid them down.
  std::vector<Edge> Edges() { return laid.edges; }
  std::vector<FaceRows> Faces() { return laid.faces; }
  int EdgeCount() { return P.ViewSettings(1, 1) - 1; }
  int FaceCount() { return P.ViewSettings(1, 2) - 1; }
  // Vertical edges standing at (x, y).
  int VerticalsAt(int x, int y) {
    int n = 0;
    for (const Edge& e : Edges())
      if (e[0] == x && e[2] == y && e[3] == x && e[5] == y && e[1] != e[4]) ++n;
    return n;
  }
  void Build() { laid = BuildLaidDown(P); }

  ralvik_test::StrictScriptedUi& Ui() { return ui; }
  plan::PlanProgram P{ui};
  LaidDown laid;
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
