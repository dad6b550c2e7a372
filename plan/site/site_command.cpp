// The site plan's command frame: the clicked points in tenths, the dispatch by tool under the
// procedure's error guard, and what several sections share (the area, the numeric question,
// one boundary side drawn); the prompt of the current tool.
#include <QLabel>

#include "common/vb/vb_numeric.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/shell/text_dialogs.h"
#include "plan/site/site_command.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kSaveTool = 16;

// In phase 0 the cursor is the only point and X2, Y2 stay zero; in other phases the first click is
// point 1 and the cursor point 2, which is how DivisionLineSection gets both ends of its line.
SiteCall PrepareCall(const PlanProgram& P) {
  SiteCall c;
  if (P.ToolPhase == 0) {
    c.X1 = common::ToTenths(P.CursorX);
    c.Y1 = common::ToTenths(P.CursorY);
  } else {
    c.X1 = common::ToTenths(P.ClickX(1));
    c.Y1 = common::ToTenths(P.ClickY(1));
    c.X2 = common::ToTenths(P.CursorX);
    c.Y2 = common::ToTenths(P.CursorY);
  }
  return c;
}

void RunSection(PlanProgram& P, SiteCall& c) {
  switch (P.CurrentTool) {
    case 0: BoundaryEntrySection(P, c); break;
    case 1:
      // DivisionLineSection does not test for a closed boundary itself, so the test stands here;
      // VertexAngleSection makes its own.
      if (P.Site.BoundaryClosed() == 0) {
        P.ui.Beep();
        P.ui.MsgBox(QStringLiteral("※先に境界線を設定して下さい｡"), platform::MsgButtons::OK,
                    platform::MsgIcon::None, 1, QStringLiteral("敷地図"));
        return;
      }
      DivisionLineSection(P, c);
      break;
    case 2: VertexAngleSection(P, c); break;
    case 3:
    case 7: RotateSection(P, c); break;
    case 4:
    case 8: MoveSection(P, c); break;
    case 5: SiteDeleteSection(P, c); break;
    case 6: BuildingImportSection(P, c); break;
    case 9: BuildingDeleteSection(P, c); break;
    case 10: OrientationMarkSection(P, c); break;
    case 11: OrientationDeleteSection(P, c); break;
    case kSaveTool: SavePreparationSection(P); break;
    default: break;
  }
}

// Runs the section of CurrentTool once under the guard; false when it was left after a
// reported error, or when another site command is still running.
bool RunSiteCommand(PlanProgram& P) {
  SiteTables& S = P.Site;
  // Sections run pending events and open dialogs, through which a second command could start while
  // the first still holds half-entered figures.
  if (S.CommandRunning) return false;
  S.CommandRunning = true;
  common::Guard g = P.MakeGuard();
  // A reported error ends the guarded run with false, so control still reaches the reset of
  // CommandRunning; with the flag left set, no later site command would start.
  const bool ran = g.run([&] {
    SiteCall c = PrepareCall(P);
    if (P.CurrentTool < 0 || P.CurrentTool > kSaveTool) return;
    RunSection(P, c);
  });
  // The command may have ended the site plan (the tables are empty then).
  S.CommandRunning = false;
  return ran;
}

}  // namespace

void SiteCommand(PlanProgram& P) { RunSiteCommand(P); }

bool SitePrepareSave(PlanProgram& P) {
  P.CurrentTool = kSaveTool;
  return RunSiteCommand(P);
}

void SitePrompt(PlanProgram& P) {
  QString text;
  switch (P.CurrentTool) {
    case 0:
      // ClickStep counts the points already taken: after 3 clicks the prompt asks for point 4 or
      // the end point.
      text = P.ClickStep == 0 ? QStringLiteral("隣地境界線の始点")
                              : QStringLiteral("隣地境界線の") + common::Str(int64_t{P.ClickStep} + 1) +
                                    QStringLiteral("点目､又は終点");
      break;
    case 1:
      text = P.ClickStep == 0 ? QStringLiteral("分割線の始点") : QStringLiteral("分割線の終点");
      break;
    case 2: text = QStringLiteral("頂点の位置"); break;
    case 10: text = QStringLiteral("方位記号の中心"); break;
    default: break;
  }
  if (!text.isEmpty()) text = QStringLiteral("◎") + text + QStringLiteral("を指示して下さい。");
  P.MDIHForm().Msg->setText(text);
}

void ComputeSiteArea(PlanProgram& P, SiteCall& c) {
  SiteTables& S = P.Site;
  const int n = S.BoundaryVertexCount();
  if (n < 3) {
    P.ui.Beep();
    return;
  }
  // The sum runs in metres from vertex 1, with 960 units to a module: for a module of 1000 mm, 960
  // units give 960 / 480 * 0.5 = 1 m. The y values are negated because the canvas runs downwards,
  // which makes a counter-clockwise boundary positive.
  const double k = P.ModuleMm / 2000.0;
  const double x1 = S.BoundaryVertices(1, 1), y1 = S.BoundaryVertices(2, 1);
  // Vertex n + 1 counts as vertex 1, the origin, so the last side closes the sum whatever is
  // stored there.
  auto px = [&](int v) { return v == 1 || v == n + 1 ? 0.0 : (S.BoundaryVertices(1, v) - x1) / 480.0 * k; };
  auto py = [&](int v) { return v == 1 || v == n + 1 ? 0.0 : -(S.BoundaryVertices(2, v) - y1) / 480.0 * k; };
  float area = 0;
  for (int j = 1; j <= n; ++j)
    area = static_cast<float>(area + (px(j) + px(j + 1)) * (py(j + 1) - py(j)) / 2.0);
  c.AreaSign = area > 0 ? 1 : (area < 0 ? -1 : 0);
  S.SiteFigures(2) = std::abs(area);
}

double AskSiteValue(PlanProgram& P, const QString& caption, const QString& name,
                    const QString& unit, const QString& prompt) {
  P.ui.DoEvents();
  // A zero answer is left to the caller: TakeSideLengths steps back a side on it, while the
  // dimension tools ask again.
  P.DialogValue = QStringLiteral("0");
  AskDimensionWithPrompt(P, caption, name, unit, prompt);
  return common::Val(P.DialogValue);
}

// Side n needs vertex n + 1 to hold a copy of vertex 1, which BoundaryEntry stores when the
// polygon closes.
void DrawSiteSide(PlanProgram& P, int s, int32_t colour) {
  SiteTables& S = P.Site;
  platform::Surface& canvas = P.FormSakuz().Surface();
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.Line(S.BoundaryVertices(1, s) / 10.0, S.BoundaryVertices(2, s) / 10.0,
              S.BoundaryVertices(1, s + 1) / 10.0, S.BoundaryVertices(2, s + 1) / 10.0, colour);
}

void RefuseUnclosableFigure(PlanProgram& P) {
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("※寸法が合わないため敷地の形が決まりません｡"), platform::MsgButtons::OK,
              platform::MsgIcon::None, 1, QStringLiteral("敷地図"));
}

}  // namespace plan
