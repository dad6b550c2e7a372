#include "common/forms/mdi_palette.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace common {

// A palette lives in a frameless MDI sub-window; hiding or closing the palette itself must
// take that frame along, or an empty frame would stay in the main window.
void MdiPalette::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && isHidden()) {
    frame->hide();
  }
}

void MdiPalette::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->show();
}

// A palette ends with its drawing, through the menus; the window system cannot close it on
// its own, which would leave the drawing mode running without its tools.
void MdiPalette::closeEvent(QCloseEvent* e) { e->ignore(); }

void ShowPaletteIn(QMdiArea* area, QWidget* mainWindow, QWidget& palette) {
  QWidget* target = &palette;
  if (area && mainWindow) {
    auto* frame = qobject_cast<QMdiSubWindow*>(palette.parentWidget());
    if (!frame) {
      frame = area->addSubWindow(&palette, Qt::FramelessWindowHint);
      QObject::connect(&palette, &QObject::destroyed, frame, &QObject::deleteLater);
    }
    target = frame;
    // The main window opens maximised, where its Top and Left are -60 twips: the palette
    // sits in the top left corner of the MDI area.
    const int height =
        std::min(mainWindow->frameGeometry().height() - 1470 / 15, area->viewport()->height());
    frame->setGeometry(0, 0, palette.width(), std::max(height, 1470 / 15));
  }
  target->show();
  palette.show();
  target->raise();
}

}  // namespace common
