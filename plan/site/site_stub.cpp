// Placeholders until the layout plan comes. Their starts end the mode at once, as the
// other drawings not built yet do: with no tools, the palette and the empty canvas could only
// be saved as an empty drawing, which the project list would then mark as drawn.
#include <QLabel>

#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"
#include "plan/site/form_haich.h"
#include "plan/site/layout_mode.h"

namespace plan {

namespace {

// Closes the palette and the canvas the menu opened, without a question (nothing was drawn),
// and leaves the program idle with the menus of idle.
template <class Palette>
void EndAtOnce(PlanProgram& P, common::FormRef<Palette>& palette) {
  P.QuitConfirmed = 1;
  CloseForm(palette);
  CloseForm(P.FormSakuz);
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
}

}  // namespace

void LayoutStart(PlanProgram& P) { EndAtOnce(P, P.FormHaich); }
void LayoutPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void LayoutCommand(PlanProgram& P) {}
void LayoutRedraw(PlanProgram& P) { P.FormSakuz().DspInit(); }

}  // namespace plan
