/*
 * Runs the menu changes and quit question around a palette's life, and places forms on screen.
 * Form_Load and Form_Unload mirror each other through the main window's menu states.
 */
#include "plan/shell/palette_form.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/forms/quit_question.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

PaletteForm::PaletteForm(PlanProgram& program, QWidget* parent, const QString& caption,
                         int widthTwips, PaletteMenus menus)
    : common::MdiPalette(parent), P(program), menus_(std::move(menus)) {
  setWindowTitle(caption);
  setFixedWidth(Px(widthTwips));
  setAutoFillBackground(true);
}

void PaletteForm::Form_Load() {
  P.QuitConfirmed = 0;
  MDIHForm& main = P.MDIHForm();
  main.ZMset0();
  // Must follow ZMset0, which would disable items such as Fmenu14 again.
  for (MenuItem item : menus_.enables) (main.*item)->setEnabled(true);
  if (menus_.checks) main.SetMenuChecked(main.*menus_.checks, true);
}

void PaletteForm::Form_Unload(bool& cancel) {
  // A refusal returns before the menus change, so the open drawing keeps its menu state.
  if (P.QuitConfirmed != 1 && !AskQuitDrawing(P)) {
    cancel = true;
    return;
  }
  // Uses get() and a null test because the main window may not exist.
  if (MDIHForm* main = P.MDIHForm.get()) {
    if (menus_.checks) main->SetMenuChecked(main->*menus_.checks, false);
    main->ZMset1();
  }
}

bool AskQuitDrawing(PlanProgram& P) {
  return common::AskQuit(P.ui, P.QuitConfirmed, QStringLiteral("Ralvik の終了"));
}

void ShowPalette(PlanProgram& P, QWidget& palette) {
  MDIHForm* main = P.MDIHForm.get();
  common::ShowPaletteIn(main ? main->mdiArea() : nullptr, main, palette);
}

void CentreOnScreen(QWidget& form) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  // On a 1024 pixel wide screen starting at 0, a 400 pixel form lands at 312.
  form.move(area.left() + (area.width() - form.width()) / 2,
            area.top() + (area.height() - form.height()) / 2);
}

}  // namespace plan
