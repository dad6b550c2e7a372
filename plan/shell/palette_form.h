#pragma once
// What every tool palette of a drawing mode has in common with the main window: on load it
// switches the menu bar to "a drawing is open" and enables the items its mode allows (and, in
// the plan modes, checks its own item); on unload it asks whether to end the drawing unless
// that was confirmed already, and switches the menu bar back. Palettes are frameless children
// of the main window's MDI area, placed at its top left and as high as the main window allows.

#include <QAction>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QColor;
class QEvent;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QRadioButton;

namespace plan {

struct PlanProgram;
class MDIHForm;

// A menu item of the main window, named by its member (&MDIHForm::Fmenu12).
using MenuItem = QAction* MDIHForm::*;

struct PaletteMenus {
  std::vector<MenuItem> enables;  // the items the palette's mode allows
  MenuItem checks = nullptr;      // the plan palettes' own item among Fmenu20-Fmenu24
};

class PaletteForm : public QWidget {
  Q_OBJECT
 public:
  // widthTwips: the palette's width; its height comes from the main window when it is placed.
  PaletteForm(PlanProgram& P, QWidget* parent, const QString& caption, int widthTwips,
              PaletteMenus menus);

  void Form_Load();
  void Form_Unload(bool& cancel);

 protected:
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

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

// A palette control's back colour, filled.
void SetBackColour(QWidget* w, const QColor& colour);
// Unselects an option button, which leaves none of its group selected.
void UnselectOption(QRadioButton* option);
// The canvas's erase of its cross-hair and rubber band when a palette changes the tool (with
// the canvas's ClickStep rule when the canvas is not open).
void EraseToolCursor(PlanProgram& P);

// The GotFocus, LostFocus and KeyPress events of a palette's text boxes, taken from its event
// filter; each handler runs as an event entry point, and a KeyAscii set to 0 discards the key.
struct TextBoxEvents {
  std::function<void(int index)> gotFocus;
  std::function<void(int index)> lostFocus;
  std::function<void(int index, int& KeyAscii)> keyPress;
};
// True when the event was a key the handler discarded.
bool FilterTextBoxEvent(PlanProgram& P, QObject* watched, QEvent* event,
                        const std::vector<QLineEdit*>& boxes, const TextBoxEvents& handlers);

// The KeyAscii a key press types, as a palette's KeyPress handler takes it: backspace 8, a
// Ctrl+letter its control character (so pasting by keyboard is a key like any other), a
// printable character its code; -1 for keys that type nothing (moving and editing keys).
int TypedKeyAscii(const QKeyEvent& key);
// Focus that comes and goes with the whole window (another program, a menu) is not a field's
// own GotFocus or LostFocus.
bool IsWindowFocusChange(const QFocusEvent& e);

// Twips to pixels (15 twips a pixel).
constexpr int Px(int twips) { return twips / 15; }

}  // namespace plan
