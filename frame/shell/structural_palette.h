#pragma once
// What every tool palette of a structural drawing has in common with the main window: on load
// it switches the menu bar to "a drawing is open" (ZMset0) and enables the items its drawing
// allows (the column plan's species palette also disables saving and abandoning); on unload it
// asks whether to end the drawing unless that was confirmed already, and switches the menu bar
// back (ZMset1). A drawing whose own tools are not built yet shows the palette with its
// caption alone.

#include <QAction>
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

// Places a palette in the main window's top left corner and shows it modeless.
void ShowPalette(FrameProgram& P, QWidget& palette);

// A start whose load failed (it reported its error already): the palette and the canvas end
// without the quit question, back to idle with PlanZoom 1 and CurrentTool 0.
void CloseFailedStart(FrameProgram& P, common::FormRef<StructuralPalette>& palette);

// The start of a drawing whose own tools are not built yet: the canvas in the double view,
// cleared to its grid; the drawing's palette (whose load switches the menus); the load request
// in DrawingCode and the load; the drawing drawn; CurrentTool 0.
void StartPlaceholderDrawing(FrameProgram& P, common::FormRef<StructuralPalette>& palette,
                             int16_t drawingCode);

}  // namespace frame
