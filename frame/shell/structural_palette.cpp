/*
 * Gives the structural drawings their tool palettes and ties each palette's life to the main
 * window's menu bar. InstallPalettes registers the factories; a palette's Form_Load then opens the
 * menus its drawing allows, and Form_Unload gives them back once ending is agreed. QuitConfirmed
 * links the steps: loading clears it, and code that has already settled the matter sets it to 1
 * before unloading.
 */
#include "frame/shell/structural_palette.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/canvas/canvas_form.h"
#include "common/forms/quit_question.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/framing/column_palettes.h"
#include "frame/framing/roof_framing_palette.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/click_dispatch.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/surface.h"

namespace frame {

StructuralPalette::StructuralPalette(FrameProgram& program, QWidget* parent,
                                     const QString& caption, int widthTwips,
                                     std::vector<MenuItem> enables,
                                     std::vector<MenuItem> disables, bool showCaption)
    : common::MdiPalette(parent),
      P(program),
      enables_(std::move(enables)),
      disables_(std::move(disables)) {
  setWindowTitle(caption);
  setFixedWidth(common::TwipsToPixel(widthTwips));
  setAutoFillBackground(true);
  // A widget holds one layout at a time, so none is set here that would stand in the way of the
  // palette's own.
  if (!showCaption) return;  // a palette that lays out its own controls
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(caption, this);
  title->setAlignment(Qt::AlignHCenter);
  title->setWordWrap(true);
  layout->addWidget(title);
  layout->addStretch(1);
}

void StructuralPalette::Form_Load() {
  // A confirmation left from the previous drawing would let this one close without the question.
  P.QuitConfirmed = 0;
  frame::MDIKForm& main = P.MDIKForm();
  // The general state is set first because the two lists adjust it. Disabling runs last, so an
  // item named in both lists ends up disabled.
  main.ZMset0();
  for (MenuItem item : enables_) (main.*item)->setEnabled(true);
  for (MenuItem item : disables_) (main.*item)->setEnabled(false);
}

void StructuralPalette::Form_Unload(bool& cancel) {
  // With QuitConfirmed at 1 the question is skipped. On No, cancel is set and the menu bar keeps
  // its drawing state, since the palette stays open.
  if (P.QuitConfirmed != 1 && !AskQuitDrawing(P)) {
    cancel = true;
    return;
  }
  // The main window may be gone already; get() avoids creating a new one just to reset its menus.
  if (frame::MDIKForm* main = P.MDIKForm.get()) main->ZMset1();
}

bool AskQuitDrawing(FrameProgram& P) {
  return common::AskQuit(P.ui, P.QuitConfirmed, QuitTitle());
}

namespace {

using M = MDIKForm;

void Install(FrameProgram& P, common::FormRef<StructuralPalette>& palette, const char* caption,
             std::vector<MenuItem> enables, std::vector<MenuItem> disables = {}) {
  // The factory runs later, so it keeps copies of both lists but only the pointer to caption,
  // which must stay valid as a string literal does. P is held by reference and must outlive the
  // factory.
  palette.SetFactory([&P, caption, enables, disables] {
    return new StructuralPalette(P, P.MdiParent(), QString::fromUtf8(caption), 1530, enables,
                                 disables);
  });
}

}  // namespace

void InstallPalettes(FrameProgram& P) {
  Install(P, P.ForkKiso, "基礎図", {&M::Fmenu12, &M::Fmenu13, &M::Emenu1, &M::Vmenu1, &M::Vmenu3});
  Install(P, P.ForkDodai, "土台伏図",
          {&M::Fmenu12, &M::Fmenu13, &M::Emenu1, &M::Vmenu1, &M::Vmenu3, &M::Vmenu5});
  InstallColumnPalettes(P);
  // The drawings whose own palettes are built replace their place holders.
  InstallFoundationPalette(P);
  InstallSillPalette(P);
  InstallRoofFramingPalette(P);
  InstallInstallationPalettes(P);
}

void PlaceInTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(common::TwipsToPixel(left), common::TwipsToPixel(top), common::TwipsToPixel(width),
                 common::TwipsToPixel(height));
}

void SetPaletteColour(QWidget* w, QColor colour) {
  // Changing a copy of the widget's own palette keeps its other colour roles, such as the text.
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  pal.setColor(QPalette::Button, colour);
  w->setPalette(pal);
  // A plain child widget does not paint its Window colour unless this is on.
  w->setAutoFillBackground(true);
}

QColor StandardColour(int n) {
  const int32_t c = platform::QBColor(n);
  // QBColor packs red in the lowest byte, then green, then blue. Colour 12 is 0x0000FF, which
  // gives QColor(255, 0, 0).
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void ShowPalette(FrameProgram& P, QWidget& palette) {
  frame::MDIKForm* main = P.MDIKForm.get();
  common::ShowPaletteIn(main ? main->mdiArea() : nullptr, main, palette);
}

void CloseFailedStart(FrameProgram& P, common::FormRef<StructuralPalette>& palette) {
  // This must come before Unload: otherwise Form_Unload would ask, and a No would keep the palette
  // of a failed start open.
  P.QuitConfirmed = 1;
  palette.Unload();
  P.ForkSakuz.Unload();
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
  P.CurrentTool = 0;
}

}  // namespace frame
