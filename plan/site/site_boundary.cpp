// Boundary entry: the clicked polygon becomes the site boundary. Points whose side would cross
// an earlier side are dropped; every side is given its measured length; the boundary is kept
// clockwise on the canvas; a triangle goes straight on to the shape solver.
#include <QComboBox>
#include <QRadioButton>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "plan/site/form_sikic.h"
#include "plan/site/site_command.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int kMostPoints = 19;
constexpr int32_t kCloseDistance = 50;
constexpr double kCrossTolerance = 5;
constexpr double kLongestSideMm = 40000;
// The sides while they are clicked: colour value 7, almost black.
constexpr int32_t kTakenSide = 7;
constexpr int kSideColour = 11;
constexpr int kAskedSideColour = 12;

struct BoundaryPt {
  int16_t x = 0, y = 0;
};

BoundaryPt ClickedPoint(const PlanProgram& P, int k) {
  return {common::CInt(P.ClickX(k) * 10.0), common::CInt(P.ClickY(k) * 10.0)};
}

BoundaryPt Vertex(SiteTables& S, int v) { return {S.BoundaryVertices(1, v), S.BoundaryVertices(2, v)}; }
void SetVertex(SiteTables& S, int v, BoundaryPt p) {
  S.BoundaryVertices(1, v) = p.x;
  S.BoundaryVertices(2, v) = p.y;
}

// Whether the new side from the last vertex (m - 1) to p crosses or runs along a stored side.
int CheckNewSide(SiteTables& S, int m, BoundaryPt p) {
  const BoundaryPt L = Vertex(S, m - 1);
  for (int j = 2; j <= m - 1; ++j) {
    const BoundaryPt a1 = Vertex(S, j - 1), a2 = Vertex(S, j);
    const int r = SegmentsCross(a1.x, a1.y, a2.x, a2.y, L.x, L.y, p.x, p.y);
    if (r == 1 || r == 2) return r;
  }
  return 0;
}

// Every side is asked its length in mm; 0 goes back one side. Then the boundary is turned
// clockwise and, for a triangle, its shape is fixed; a triangle that cannot close is asked
// again from side 1.
void TakeSideLengths(PlanProgram& P, SiteCall& c, int n) {
  SiteTables& S = P.Site;
  S.BoundaryClosed() = 1;
  P.ToolPhase = 0;
  for (int s = 1; s <= n; ++s) DrawSiteSide(P, s, platform::QBColor(kSideColour));
  for (;;) {
    int s = 1;
    while (s <= n) {
      DrawSiteSide(P, s, platform::QBColor(kAskedSideColour));
      for (;;) {
        const double v = AskSiteValue(P, QStringLiteral("境界入力"), QStringLiteral("長さ"),
                                      QStringLiteral("mm"),
                                      QStringLiteral("◎辺の長さを入力して下さい｡ [0:前入力]"));
        if (v == 0) {
          if (s > 1) {
            DrawSiteSide(P, s, platform::QBColor(kSideColour));
            --s;
            DrawSiteSide(P, s, platform::QBColor(kAskedSideColour));
          }
          continue;
        }
        if (v <= 0 || v > kLongestSideMm) {
          P.ui.Beep();
          continue;
        }
        S.SiteLengths(1, s) = static_cast<float>(v / P.ModuleMm * 960);
        DrawSiteSide(P, s, platform::QBColor(kSideColour));
        P.ui.DoEvents();
        break;
      }
      ++s;
    }
    ComputeSiteArea(P, c);
    if (c.AreaSign != -1) {
      for (int i = 2; i <= n / 2 + 1; ++i) {
        const BoundaryPt a = Vertex(S, i), b = Vertex(S, n - i + 2);
        SetVertex(S, i, b);
        SetVertex(S, n - i + 2, a);
      }
      for (int i = 1; i <= n / 2; ++i) std::swap(S.SiteLengths(1, i), S.SiteLengths(1, n - i + 1));
    }
    S.SideLengthsEntered() = 1;
    if (n != 3 || ComputeSiteShape(P, c)) return;
    RefuseUnclosableFigure(P);
  }
}

// The clicked points as the boundary; false when the polygon did not close (its closing
// point was dropped), with nothing stored.
bool BoundaryEntry(PlanProgram& P, SiteCall& c) {
  SiteTables& S = P.Site;
  if (P.ClickStep >= kMostPoints) {
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("※　辺の数が多すぎます｡"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("境界線入力"));
    return true;
  }
  if (S.BoundaryClosed() == 1) return true;
  SetVertex(S, 1, ClickedPoint(P, 1));
  int16_t& m = S.BoundaryVertexCount();
  m = 2;
  bool closed = false;
  for (int k = 2; k <= P.ClickStep; ++k) {
    const BoundaryPt p = ClickedPoint(P, k);
    closed = false;
    if (m >= 3 && CheckNewSide(S, m, p) == 1) continue;
    const BoundaryPt first = Vertex(S, 1);
    if (std::abs(int32_t{first.x} - p.x) < kCloseDistance && std::abs(int32_t{first.y} - p.y) < kCloseDistance) {
      SetVertex(S, m, first);
      DrawSiteSide(P, m - 1, kTakenSide);
      --m;
      closed = true;
    } else {
      SetVertex(S, m, p);
      DrawSiteSide(P, m - 1, kTakenSide);
      ++m;
    }
  }
  if (!closed) {
    // The last point was dropped: the polygon has no closing side.
    for (int v = 1; v <= kSiteVertexSlots; ++v) SetVertex(S, v, {});
    m = 0;
    P.ui.Beep();
    P.ui.MsgBox(QStringLiteral("※境界線が交差しています｡"), platform::MsgButtons::OK,
                platform::MsgIcon::None, 1, QStringLiteral("境界線入力"));
    SiteRedraw(P);
    return false;
  }
  TakeSideLengths(P, c, m);
  return true;
}

}  // namespace

int SegmentsCross(int16_t a1x, int16_t a1y, int16_t a2x, int16_t a2y, int16_t Lx, int16_t Ly,
                  int16_t px, int16_t py) {
  const double dxA = double(a2x) - a1x, dyA = double(a2y) - a1y;
  const double dxB = double(px) - Lx, dyB = double(py) - Ly;
  const double cA = dyA * a1x - dxA * a1y;
  const double cB = dyB * Lx - dxB * Ly;
  const double det = dxA * dyB - dxB * dyA;
  const double nx = dxA * cB - dxB * cA;
  const double ny = dyA * cB - dyB * cA;
  if (det == 0) return nx == 0 && ny == 0 ? 2 : 0;
  const double ix = nx / det, iy = ny / det;
  const double t = kCrossTolerance;
  if (std::abs(ix - a1x) <= t && std::abs(iy - a1y) <= t) return 0;
  double u, u2, w, w2;
  if (std::abs(double(a1x) - a2x) > t) {
    u = a1x - ix, u2 = double(a1x) - a2x, w = a2x - ix, w2 = double(a2x) - a1x;
  } else {
    u = a1y - iy, u2 = double(a1y) - a2y, w = a2y - iy, w2 = double(a2y) - a1y;
  }
  if (std::abs(u) <= t || std::abs(w) <= t) return 0;
  if (u * u2 < 0 || w * w2 < 0) return 0;
  if (std::abs(double(Lx) - px) <= t) {
    u = Ly - iy, u2 = double(Ly) - py, w = py - iy, w2 = double(py) - Ly;
  } else {
    u = Lx - ix, u2 = double(Lx) - px, w = px - ix, w2 = double(px) - Lx;
  }
  if (std::abs(u) <= t || std::abs(w) <= t) return 0;
  return u * u2 >= 0 && w * w2 >= 0 ? 1 : 0;
}

void BoundaryEntrySection(PlanProgram& P, SiteCall& c) {
  BoundaryEntry(P, c);
  // Whatever the entry did, the palette moves on to the dimension tool of its combo box.
  int16_t tool = 1;
  if (P.FormSikic.Loaded()) {
    FormSikic& palette = P.FormSikic();
    palette.Option1[1]->setChecked(true);
    tool = static_cast<int16_t>(palette.Combo1->currentIndex() + 1);
  }
  P.CurrentTool = tool;
  P.ToolPhase = tool == 1 ? common::kTwoPointLine : common::kSingleClick;
  P.ClickStep = 0;
}

}  // namespace plan
