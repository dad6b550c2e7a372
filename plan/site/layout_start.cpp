// The layout plan's start, its first drawing from the saved site plan, and its redraw.
#include <QLabel>
#include <cmath>
#include <optional>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"
#include "plan/site/form_haich.h"
#include "plan/site/layout_mode.h"
#include "plan/site/mode_end.h"
#include "plan/site/site_tables.h"
#include "plan/store/drawing_store.h"
#include "plan/store/sheet_file.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr double kMarkRadius = 450;
constexpr double kRayLength = 45000;

struct Pt {
  double x = 0, y = 0;
};

// Appends an item while face 1 has room; what does not fit is dropped without a word.
void AppendLayoutItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
  if (P.EntityCount2D(1) >= kLayoutCapacity) return;
  const int n = P.EntityCount2D(1);
  const int16_t v[5] = {x1, y1, x2, y2, kind};
  for (int f = 1; f <= 5; ++f) P.Entities2D(1, f, n) = v[f - 1];
  P.EntityCount2D(1) = static_cast<int16_t>(n + 1);
}

// A line from left to right, a vertical one from top to bottom.
void AppendLayoutLine(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (x1 == x2 && y1 > y2) std::swap(y1, y2);
  AppendLayoutItem(P, x1, y1, x2, y2, kind);
}

// Where the line through the head H and P meets the mark's circle away from the head; none
// when the line misses the circle (only a damaged file holds such a mark).
std::optional<Pt> MarkCirclePoint(Pt h, Pt p, Pt c) {
  Pt r1, r2;
  if (p.x - h.x != 0) {
    const double m = (p.y - h.y) / (p.x - h.x);
    const double k = h.x - (h.y - c.y) / m;
    const double a = 1 + m * m, b = c.x + k * m * m;
    const double d = c.x * c.x + k * k * m * m - kMarkRadius * kMarkRadius;
    const double disc = b * b - a * d;
    if (!(disc >= 0)) return std::nullopt;
    const double s = std::sqrt(disc);
    r1.x = (b - s) / a, r2.x = (b + s) / a;
    r1.y = h.y + (r1.x - h.x) * m, r2.y = h.y + (r2.x - h.x) * m;
  } else {
    const double disc = kMarkRadius * kMarkRadius - (h.x - c.x) * (h.x - c.x);
    if (!(disc >= 0)) return std::nullopt;
    const double s = std::sqrt(disc);
    r1 = {h.x, c.y - s}, r2 = {h.x, c.y + s};
  }
  return std::abs(r1.x - h.x) > 225 || std::abs(r1.y - h.y) > 225 ? r1 : r2;
}

// The mark's line, and its arrow head: the bar across the middles of the head's two rays and
// the two sides to their quarter points.
void ConvertOrientationMark(PlanProgram& P, int16_t tx, int16_t ty, int16_t hx, int16_t hy) {
  const Pt h{double(hx), double(hy)};
  const Pt c{(double(tx) + hx) / 2, (double(ty) + hy) / 2};
  const double dx = common::CInt(double(tx) - hx), dy = common::CInt(double(ty) - hy);
  double a;
  if (std::abs(dx) > 10) {
    a = (dx < 0 ? kLayoutPi : 0) + std::atan(dy / dx);
    if (dx > 0 && dy < 0) a += 2 * kLayoutPi;
  } else {
    a = dy > 0 ? kLayoutPi / 2 : 3 * kLayoutPi / 2;
  }
  double rays[2] = {a + 15 * kLayoutPi / 180, a - 15 * kLayoutPi / 180};
  std::optional<Pt> q[2];
  for (int i = 0; i < 2; ++i) {
    if (rays[i] > 2 * kLayoutPi) rays[i] -= 2 * kLayoutPi;
    if (rays[i] < 0) rays[i] += 2 * kLayoutPi;
    const Pt far{h.x + kRayLength * std::cos(rays[i]), h.y + kRayLength * std::sin(rays[i])};
    q[i] = MarkCirclePoint(h, far, c);
    if (q[i]) q[i] = Pt{double(common::CInt(q[i]->x)), double(common::CInt(q[i]->y))};
  }
  AppendLayoutLine(P, tx, ty, hx, hy, kEntitySolidLine);
  if (!q[0] || !q[1]) return;
  auto middle = [&](const Pt& qk) {
    return std::pair<int16_t, int16_t>{common::CInt((h.x + qk.x) / 2), common::CInt((h.y + qk.y) / 2)};
  };
  auto quarter = [&](const Pt& qk) {
    return std::pair<int16_t, int16_t>{common::CInt((h.x + (h.x + qk.x) / 2) / 2),
                                       common::CInt((h.y + (h.y + qk.y) / 2) / 2)};
  };
  const auto m1 = middle(*q[0]), m2 = middle(*q[1]);
  const auto u1 = quarter(*q[0]), u2 = quarter(*q[1]);
  AppendLayoutLine(P, m1.first, m1.second, m2.first, m2.second, kEntitySolidLine);
  AppendLayoutLine(P, hx, hy, u1.first, u1.second, kEntitySolidLine);
  AppendLayoutLine(P, u1.first, u1.second, u2.first, u2.second, kEntitySolidLine);
}

}  // namespace

void LayoutFromSite(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    SitePlanContent content;
    // A damaged site plan (told and kept aside) gives no lines and no module to a layout.
    if (ReadSitePlanFile(P, g, content, true) && !P.DamagedFiles.Met(SheetFilePath(P, ".M8"))) {
      P.ModuleMm = content.header[15];
      if (P.MDIHForm.Loaded()) P.MDIHForm().Label2[1]->setText(QString::number(P.ModuleMm));
      // Every slot of the body at its place: slot j of body record r is row (r - 1) * 25 + j.
      std::vector<std::array<int16_t, 5>> rows(content.rows.size() + 2);
      P.LineCount = 1;
      for (size_t i = 0; i < content.rows.size(); ++i) {
        if (content.rows[i][4] < 1) continue;
        rows[i + 1] = content.rows[i];
        ++P.LineCount;
      }
      const int last = P.LineCount;
      for (int i = 1; i <= last && i < static_cast<int>(rows.size()); ++i) {
        const auto& r = rows[static_cast<size_t>(i)];
        if (r[4] == 0) break;
        switch (r[4]) {
          case kSiteRowSide: {
            const auto& next = rows[static_cast<size_t>(i) + 1][4] == kSiteRowSide ? rows[static_cast<size_t>(i) + 1] : rows[1];
            AppendLayoutLine(P, r[0], r[1], next[0], next[1], kEntitySolidLine);
            break;
          }
          case kSiteRowMark: ConvertOrientationMark(P, r[0], r[1], r[2], r[3]); break;
          case kSiteRowBuildingLine: AppendLayoutLine(P, r[0], r[1], r[2], r[3], kEntitySolidLine); break;
          case kSiteRowBuildingCircle: AppendLayoutItem(P, r[0], r[1], r[2], 0, kEntityFullCircle); break;
          case kSiteRowRoofLine: AppendLayoutLine(P, r[0], r[1], r[2], r[3], kEntityDottedLine); break;
          default: break;
        }
      }
    }
    P.DrawingCode = 0;
    P.ViewSettings(1, 2) = P.ModuleMm;
  });
}

void LayoutStart(PlanProgram& P) {
  bool loaded = true;
  common::Guard g = P.MakeGuard();
  const bool ran = g.run([&] {
    P.DrawingCode = 13;
    loaded = DrawingLoad(P);
    if (!loaded) return;
    if (P.DrawingCode == 3) LayoutFromSite(P);
    LayoutRedraw(P);
  });
  // A layout read in part would be saved over the stored one: the layout plan ends instead.
  if (!ran || !loaded) EndModeAtOnce(P, P.FormHaich);
}

void DrawLayoutEntity(PlanProgram& P) {
  P.CurrentFloor = 1;
  DrawEntity2D(P);
}

void LayoutRedraw(PlanProgram& P) {
  FormSakuz& canvas = P.FormSakuz();
  canvas.Surface().SetDrawMode(platform::vbCopyPen);
  canvas.DspInit();
  for (int n = 1; n <= P.EntityCount2D(1) - 1; ++n) {
    P.ClickStep = static_cast<int16_t>(n);
    DrawLayoutEntity(P);
  }
  P.ClickStep = 0;
}

}  // namespace plan
