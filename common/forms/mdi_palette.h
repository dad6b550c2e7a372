#pragma once
// A tool palette as both programs show it: a frameless child of the main window's MDI area in
// its top left corner, as high as the main window allows; hiding it takes its frame along,
// and the window system cannot close it on its own (it ends with its drawing, through the
// menus).

#include <QWidget>

class QMdiArea;

namespace common {

class MdiPalette : public QWidget {
  Q_OBJECT
 public:
  explicit MdiPalette(QWidget* parent) : QWidget(parent) {}

 protected:
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

// Places a palette in the MDI area of the main window (Top + 60, Left + 60, Height = main
// window Height - 1470 twips) and shows it modeless; without an area it is shown as it is.
void ShowPaletteIn(QMdiArea* area, QWidget* mainWindow, QWidget& palette);

}  // namespace common
