#include "plan/shell/palette_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

PaletteForm::PaletteForm(PlanProgram& program, QWidget* parent, const QString& caption,
                         int widthTwips, PaletteMenus menus)
    : QWidget(parent), P(program), menus_(std::move(menus)) {
  setWindowTitle(caption);
  setFixedWidth(Px(widthTwips));
  setAutoFillBackground(true);
}

void PaletteForm::Form_Load() {
  P.QuitConfirmed = 0;
  MDIHForm& main = P.MDIHForm();
  main.ZMset0();
  for (MenuItem item : menus_.enables) (main.*item)->setEnabled(true);
  if (menus_.checks) main.SetMenuChecked(main.*menus_.checks, true);
}

void PaletteForm::Form_Unload(bool& cancel) {
  if (P.QuitConfirmed != 1 && !AskQuitDrawing(P)) {
    cancel = true;
    return;
  }
  if (MDIHForm* main = P.MDIHForm.get()) {
    if (menus_.checks) main->SetMenuChecked(main->*menus_.checks, false);
    main->ZMset1();
  }
}

// A palette lives in a frameless MDI sub-window; hiding or closing the palette itself must
// take that frame along, or an empty frame would stay in the main window.
void PaletteForm::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && isHidden()) {
    frame->hide();
  }
}

void PaletteForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->show();
}

// A palette ends with its drawing, through the menus; the window system cannot close it on
// its own, which would leave the drawing mode running without its tools.
void PaletteForm::closeEvent(QCloseEvent* e) { e->ignore(); }

bool AskQuitDrawing(PlanProgram& P) {
  P.ui.Beep();
  const platform::MsgResult answer =
      P.ui.MsgBox(QStringLiteral("終了してよろしいですか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::Question, 2, QStringLiteral("Ralvik の終了"));
  P.QuitConfirmed = answer == platform::MsgResult::Yes ? 1 : 0;
  return P.QuitConfirmed == 1;
}

void ShowPalette(PlanProgram& P, QWidget& palette) {
  MDIHForm* main = P.MDIHForm.get();
  QMdiArea* area = main ? main->mdiArea() : nullptr;
  QWidget* target = &palette;
  if (area) {
    auto* frame = qobject_cast<QMdiSubWindow*>(palette.parentWidget());
    if (!frame) {
      frame = area->addSubWindow(&palette, Qt::FramelessWindowHint);
      QObject::connect(&palette, &QObject::destroyed, frame, &QObject::deleteLater);
    }
    target = frame;
    // The main window opens maximised, where its Top and Left are -60 twips: the palette
    // sits in the top left corner of the MDI area.
    const int height =
        std::min(main->frameGeometry().height() - Px(1470), area->viewport()->height());
    frame->setGeometry(0, 0, palette.width(), std::max(height, Px(1470)));
  }
  target->show();
  palette.show();
  target->raise();
}

void CentreOnScreen(QWidget& form) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  form.move(area.left() + (area.width() - form.width()) / 2,
            area.top() + (area.height() - form.height()) / 2);
}

}  // namespace plan
