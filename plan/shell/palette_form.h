#pragma once
// What every tool palette of a drawing mode has in common with the main window: on load it
// switches the menu bar to "a drawing is open" and enables the items its mode allows (and, in
// the plan modes, checks its own item); on unload it asks whether to end the drawing unless
// that was confirmed already, and switches the menu bar back. Palettes are frameless children
// of the main window's MDI area, placed at its top left and as high as the main window allows.

#include <QAction>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "common/forms/mdi_palette.h"

namespace plan {

struct PlanProgram;
class MDIHForm;

// A menu item of the main window, named by its member (&MDIHForm::Fmenu12).
using MenuItem = QAction* MDIHForm::*;

struct PaletteMenus {
  std::vector<MenuItem> enables;  // the items the palette's mode allows
  MenuItem checks = nullptr;      // the plan palettes' own item among Fmenu20-Fmenu24
};

class PaletteForm : public common::MdiPalette {
  Q_OBJECT
 public:
  // widthTwips: the palette's width; its height comes from the main window when it is placed.
  PaletteForm(PlanProgram& P, QWidget* parent, const QString& caption, int widthTwips,
              PaletteMenus menus);

  void Form_Load();
  void Form_Unload(bool& cancel);

 protected:
  PlanProgram& P;

 private:
  PaletteMenus menus_;
};

// The question every drawing window asks before it ends an unconfirmed drawing: beep, then
// "終了してよろしいですか？" under "Ralvik の終了" with Yes and No, the question icon, No the
// default. Yes sets QuitConfirmed to 1, No sets it to 0; returns true on Yes.
bool AskQuitDrawing(PlanProgram& P);

// Places a palette in the main window (Top + 60, Left + 60, Height = main window Height - 1470
// twips) and shows it modeless.
void ShowPalette(PlanProgram& P, QWidget& palette);

// Moves a form to the middle of the screen (half the difference of the sizes on each axis).
void CentreOnScreen(QWidget& form);

// Twips to pixels (15 twips a pixel).
constexpr int Px(int twips) { return twips / 15; }

}  // namespace plan
