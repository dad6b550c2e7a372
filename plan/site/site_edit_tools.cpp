// The site palette's buttons and the orientation marks: turn and move the site or the building,
// delete the site or the building, set and delete orientation marks.
#include <algorithm>
#include <cmath>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "plan/site/site_command.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"

namespace plan {

namespace {

// Changes the site plan held in P.Site in place, in tenths of a canvas unit, and has SiteRedraw
// show the result. Turning and moving serve two targets: CurrentTool 3 or 4 picks the boundary
// with its orientation marks, another tool the building. These two and the setting of a mark need
// a fixed boundary and ask RefuseUnfixedShape first; the deletions do not.
constexpr int16_t kSiteRotateTool = 3;
constexpr int16_t kSiteMoveTool = 4;
constexpr int16_t kMarkHalf = 300;

// True means refused: the user has been told and the caller must leave the tables alone.
bool RefuseUnfixedShape(PlanProgram& P) {
  if (P.Site.SiteShapeFixed() != 0) return false;
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("※先に境界線を設定して下さい｡"), platform::MsgButtons::OK,
              platform::MsgIcon::None, 1, QStringLiteral("敷地図"));
  return true;
}

// Turns (x, y) about (cx, cy) by the sine and cosine; both from the old values.
void Turn(int16_t& x, int16_t& y, double cx, double cy, double s, double c) {
  const double dx = x - cx, dy = y - cy;
  const int16_t nx = common::CInt(cx + dx * c + dy * s);
  const int16_t ny = common::CInt(cy + dy * c - dx * s);
  x = nx;
  y = ny;
}

int16_t Shifted(int16_t v, double by) { return common::CInt(v + by); }

}  // namespace

void RotateSection(PlanProgram& P, SiteCall&) {
  SiteTables& S = P.Site;
  if (RefuseUnfixedShape(P)) return;
  double v = 0;
  do {
    v = AskSiteValue(P, QStringLiteral("回転角度"), QStringLiteral("回転角度"), QStringLiteral("度"),
                     QStringLiteral("◎何度回転（時計回わり方向が正）させますか？"));
  } while (v < -360 || v > 360);
  // Negated because y grows downwards: for an input of 90, s is -1 and c is 0, so a point 100 to
  // the right of the centre lands 100 below it, a clockwise turn.
  const double theta = -v;
  if (theta == 0) return;
  const double s = std::sin(theta / 180 * kSitePi), c = std::cos(theta / 180 * kSitePi);
  if (P.CurrentTool == kSiteRotateTool) {
    // About the centre of the vertices' box, as the solver centres the site.
    const int n = S.BoundaryVertexCount();
    int16_t minX = S.BoundaryVertices(1, 1), maxX = minX;
    int16_t minY = S.BoundaryVertices(2, 1), maxY = minY;
    for (int i = 2; i <= n; ++i) {
      minX = std::min(minX, S.BoundaryVertices(1, i)), maxX = std::max(maxX, S.BoundaryVertices(1, i));
      minY = std::min(minY, S.BoundaryVertices(2, i)), maxY = std::max(maxY, S.BoundaryVertices(2, i));
    }
    const int16_t cx = common::CInt((double(minX) + maxX) / 2);
    const int16_t cy = common::CInt((double(minY) + maxY) / 2);
    // Entry n + 1 repeats vertex 1 to close the outline; left behind, the last side would be drawn
    // to the old corner.
    for (int i = 1; i <= n + 1; ++i) Turn(S.BoundaryVertices(1, i), S.BoundaryVertices(2, i), cx, cy, s, c);
    for (int m = 1; m <= S.OrientationMarkCount(); ++m) {
      // Each mark turns about its own centre, so it keeps its place and only its direction follows
      // the site. Field 4 is the head's x and field 3 its y, hence the reversed order.
      const double mx = S.OrientationMarks(1, m), my = S.OrientationMarks(2, m);
      Turn(S.OrientationMarks(5, m), S.OrientationMarks(6, m), mx, my, s, c);
      Turn(S.OrientationMarks(4, m), S.OrientationMarks(3, m), mx, my, s, c);
    }
  } else {
    // Figures 6 and 7 hold the building's centre; MoveSection shifts them with the items so that a
    // later turn has the right pivot.
    const double cx = S.SiteFigures(6), cy = S.SiteFigures(7);
    for (int b = 1; b <= S.BuildingItemCount(); ++b) {
      const int16_t kind = S.BuildingItems(5, b);
      if (kind < kBuildingLine || kind > kBuildingRoofLine) continue;
      Turn(S.BuildingItems(1, b), S.BuildingItems(2, b), cx, cy, s, c);
      // A circle's field 3 is its radius, so only its centre turns; MoveSection spares the field
      // likewise.
      if (kind != kBuildingCircle) Turn(S.BuildingItems(3, b), S.BuildingItems(4, b), cx, cy, s, c);
    }
  }
  SiteRedraw(P);
}

void MoveSection(PlanProgram& P, SiteCall&) {
  SiteTables& S = P.Site;
  if (RefuseUnfixedShape(P)) return;
  // A module is 960 tenths: with ModuleMm at 1000, an input of 500 mm moves by 480 tenths, 48
  // canvas units.
  const double dx = AskSiteValue(P, QStringLiteral("移動距離入力"), QStringLiteral("距離"), QStringLiteral("mm"),
                                 QStringLiteral("◎Ｘ方向の移動距離を入力して下さい｡ ")) /
                    P.ModuleMm * 960;
  const double dy = AskSiteValue(P, QStringLiteral("移動距離入力"), QStringLiteral("距離"), QStringLiteral("mm"),
                                 QStringLiteral("◎Ｙ方向の移動距離を入力して下さい｡ ")) /
                    P.ModuleMm * 960;
  if (P.CurrentTool == kSiteMoveTool) {
    for (int i = 1; i <= S.BoundaryVertexCount() + 1; ++i) {
      S.BoundaryVertices(1, i) = Shifted(S.BoundaryVertices(1, i), dx);
      S.BoundaryVertices(2, i) = Shifted(S.BoundaryVertices(2, i), dy);
    }
    for (int m = 1; m <= S.OrientationMarkCount(); ++m) {
      // The x of tail, head and centre, then their y. The centre must move along, as RotateSection
      // turns the mark about it.
      for (int f : {5, 4, 1}) S.OrientationMarks(f, m) = Shifted(S.OrientationMarks(f, m), dx);
      for (int f : {6, 3, 2}) S.OrientationMarks(f, m) = Shifted(S.OrientationMarks(f, m), dy);
    }
  } else {
    for (int b = 1; b <= S.BuildingItemCount(); ++b) {
      S.BuildingItems(1, b) = Shifted(S.BuildingItems(1, b), dx);
      S.BuildingItems(2, b) = Shifted(S.BuildingItems(2, b), dy);
      if (S.BuildingItems(5, b) == kBuildingCircle) continue;
      S.BuildingItems(3, b) = Shifted(S.BuildingItems(3, b), dx);
      S.BuildingItems(4, b) = Shifted(S.BuildingItems(4, b), dy);
    }
    S.SiteFigures(6) = static_cast<float>(S.SiteFigures(6) + dx);
    S.SiteFigures(7) = static_cast<float>(S.SiteFigures(7) + dy);
  }
  SiteRedraw(P);
}

void SiteDeleteSection(PlanProgram& P, SiteCall&) {
  SiteTables& S = P.Site;
  if (P.ui.MsgBox(QStringLiteral("敷地図を全て削除してよろしいですか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1, QStringLiteral("敷地削除")) != platform::MsgResult::Yes) {
    return;
  }
  ResetSiteBoundary(S);
  SiteRedraw(P);
  // Set directly, since UpdateShownArea would show the given area in figure 1 whenever that is not
  // 0.
  S.SiteFigures(2) = 0;
  S.SiteFigures(3) = S.SiteFigures(2);
  ShowSiteArea(P);
}

void BuildingDeleteSection(PlanProgram& P, SiteCall&) {
  SiteTables& S = P.Site;
  // The loops that draw, turn, move and save the items stop at this count, so their rows can stay
  // in the table.
  S.BuildingItemCount() = 0;
  // At 0 the save puts in the plan's first-floor area.
  S.SiteFigures(4) = 0;
  UpdateShownArea(P);
  SiteRedraw(P);
}

void OrientationMarkSection(PlanProgram& P, SiteCall& c) {
  SiteTables& S = P.Site;
  if (!RefuseUnfixedShape(P)) {
    if (S.OrientationMarkCount() >= kSiteMarkSlots) {
      P.ui.Beep();
      P.ui.MsgBox(QStringLiteral("※方位記号はこれ以上入れられません｡"), platform::MsgButtons::OK,
                  platform::MsgIcon::None, 1, QStringLiteral("方位設定"));
    } else {
      double a = 0;
      for (;;) {
        a = AskSiteValue(P, QStringLiteral("方位設定"), QStringLiteral("角度"), QStringLiteral("度"),
                         QStringLiteral("◎方位の角度を入れて下さい｡[0:→ 90:↑](0～360度)"));
        if (a >= 0 && a <= 360) break;
        P.ui.Beep();
      }
      const int16_t x1 = c.X1, y1 = c.Y1;
      // A second point 10 tenths from the click gives the direction, with the sine subtracted
      // because y grows downwards. The mark is built from these rounded points, not from the angle
      // itself.
      const int16_t x2 = common::CInt(std::cos(a / 180 * kSitePi) * 10 + x1);
      const int16_t y2 = common::CInt(y1 - std::sin(a / 180 * kSitePi) * 10);
      // Kept because the swaps below only sort the ends. A click at (1000, 1000) with 90 degrees
      // gives the second point (1000, 990) and the centre (1000, 995); the sorted y ends are 545
      // and 1445, and as downward is false the head takes 545, the upper one.
      const bool rightward = x1 <= x2, downward = y1 <= y2;
      const int16_t cx = common::CInt(common::ToInt16(int32_t{x1} + x2) / 2.0);
      const int16_t cy = common::CInt(common::ToInt16(int32_t{y1} + y2) / 2.0);
      const double dx = double(x2) - x1, dy = double(y2) - y1;
      double t = 0;
      if (dx == 0) {
        t = dy < 0 ? 1.5 * kSitePi : 0.5 * kSitePi;
      } else {
        t = std::atan(dy / dx) + (dx < 0 ? kSitePi : 0);
      }
      const int16_t hx = common::CInt(kMarkHalf * std::cos(t) * 1.5);
      const int16_t hy = common::CInt(kMarkHalf * std::sin(t) * 1.5);
      int16_t xa = common::ToInt16(int32_t{cx} - hx), xb = common::ToInt16(int32_t{cx} + hx);
      int16_t ya = common::ToInt16(int32_t{cy} - hy), yb = common::ToInt16(int32_t{cy} + hy);
      if (xb < xa) common::SwapIntegers(xa, xb);
      if (yb < ya) common::SwapIntegers(ya, yb);
      // Counted only once all values are worked out, so an error raised above leaves no
      // half-filled mark.
      const int m = ++S.OrientationMarkCount();
      S.OrientationMarks(1, m) = cx;
      S.OrientationMarks(2, m) = cy;
      S.OrientationMarks(3, m) = downward ? yb : ya;  // head y
      S.OrientationMarks(4, m) = rightward ? xb : xa;  // head x
      S.OrientationMarks(5, m) = rightward ? xa : xb;  // tail x
      S.OrientationMarks(6, m) = downward ? ya : yb;  // tail y
    }
  }
  SiteRedraw(P);
}

void OrientationDeleteSection(PlanProgram& P, SiteCall&) {
  SiteTables& S = P.Site;
  // Marks A, B, C leave the columns as B, C, C; a single mark stays where it is.
  const int n = S.OrientationMarkCount();
  // The columns move up without being cleared: the save still reads column 1.
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n - 1; ++j)
      for (int f = 1; f <= 6; ++f) S.OrientationMarks(f, j) = S.OrientationMarks(f, j + 1);
  S.OrientationMarkCount() = 0;
  SiteRedraw(P);
}

}  // namespace plan
