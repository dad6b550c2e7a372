// Placeholders until the site and layout plans come: the palette and the empty canvas stay
// open until the drawing is saved or abandoned.
#include <QLabel>

#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/site/layout_mode.h"
#include "plan/site/site_mode.h"

namespace plan {

void SiteStart(PlanProgram& P) {}
void SitePrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }

void SiteCommand(PlanProgram& P) {
  // The save's preparation: the site table in the shape the site-plan file's header takes.
  if (P.CurrentTool == 16) P.Entities2D.ReDim(1, 1, 1, 5, 1, 5);
}

void SiteRedraw(PlanProgram& P) { P.FormSakuz().DspInit(); }

void LayoutStart(PlanProgram& P) {}
void LayoutPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void LayoutCommand(PlanProgram& P) {}
void LayoutRedraw(PlanProgram& P) { P.FormSakuz().DspInit(); }

}  // namespace plan
