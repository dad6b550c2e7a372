#pragma once
// What every tool palette of a structural drawing has in common with the main window: on load
// it switches the menu bar to "a drawing is open" (ZMset0) and enables the items its drawing
// allows (the column plan's species palette also disables saving and abandoning); on unload it
// asks whether to end the drawing unless that was confirmed already, and switches the menu bar
// back (ZMset1).

#include <QAction>
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "common/forms/form_ref.h"

#include "common/forms/mdi_palette.h"

namespace frame {

struct FrameProgram;
class MDIKForm;

// A menu item of the main window, named by its member (&MDIKForm::Fmenu12).
using MenuItem = QAction* MDIKForm::*;

class StructuralPalette : public common::MdiPalette {
  Q_OBJECT
 public:
  StructuralPalette(FrameProgram& P, QWidget* parent, const QString& caption, int widthTwips,
                    std::vector<MenuItem> enables, std::vector<MenuItem> disables = {},
                    bool showCaption = true);

  virtual void Form_Load();
  virtual void Form_Unload(bool& cancel);

 protected:
  FrameProgram& P;

 private:
  std::vector<MenuItem> enables_;
  std::vector<MenuItem> disables_;
};

// The question every structural drawing window asks before it ends an unconfirmed drawing:
// beep, then "終了してよろしいですか？" under "Ralvik 構造 の終了" with Yes and No, the question
// icon, No the default. Yes sets QuitConfirmed to 1, No to 0; returns true on Yes.
bool AskQuitDrawing(FrameProgram& P);

// The palettes of the six drawings, each with the menu items its drawing allows.
void InstallPalettes(FrameProgram& P);

// The palettes lay their controls out in twips and colour them from the standard palette.
void PlaceInTwips(QWidget* w, int left, int top, int width, int height);
// The widget's background (and a button's face) in the colour.
void SetPaletteColour(QWidget* w, QColor colour);
// Colour n of the standard 16-colour palette.
QColor StandardColour(int n);

// Places a palette in the main window's top left corner and shows it modeless.
void ShowPalette(FrameProgram& P, QWidget& palette);

// A start whose load failed (it reported its error already): the palette and the canvas end
// without the quit question, back to idle with PlanZoom 1 and CurrentTool 0.
void CloseFailedStart(FrameProgram& P, common::FormRef<StructuralPalette>& palette);

}  // namespace frame
