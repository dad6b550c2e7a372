/*
 * Shows the canvas's image in a fixed-size widget and passes mouse events on in canvas
 * coordinates. Drawing on the canvas calls the changed handler, which asks for one update;
 * paintEvent then copies the whole image and re-arms the request. Mouse events go through Report
 * to whichever handler is set, and both cursor setters end in ApplyCursor.
 */
#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

int ButtonCode(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
         (b & Qt::MiddleButton ? 4 : 0);
}

int ShiftCode(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

int TwipsToPixels(int twips) {
  // Floor after adding a half also keeps negatives to the nearest pixel: 22 gives 1, 23 gives 2,
  // -8 gives -1.
  return static_cast<int>(std::floor(twips / 15.0 + 0.5));
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(0, 0) {
  setMouseTracking(true);
  // Qt then skips erasing the background, so paintEvent has to cover the widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // One repaint asked for at a time: a picture drawn line by line changes thousands of times
  // before the next paint, which shows all of it.
  canvas_.SetChangedHandler([this] {
    if (repaintAsked_) return;
    repaintAsked_ = true;
    update();
  });
  setFixedSize(0, 0);
}

PictureBox::PictureBox(int widthTwips, int heightTwips, QWidget* parent) : PictureBox(parent) {
  SetTwipsSize(widthTwips, heightTwips);
}

void PictureBox::SetTwipsSize(int widthTwips, int heightTwips) {
  SetPixelSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

void PictureBox::SetPixelSize(int width, int height) {
  setFixedSize(width, height);
  canvas_.Resize(width, height);
}

void PictureBox::Refresh() { repaint(); }

void PictureBox::paintEvent(QPaintEvent*) {
  // Cleared before drawing; left set, it would make the changed handler drop every later repaint
  // request.
  repaintAsked_ = false;
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.Image());
}

void PictureBox::Report(const MouseHandler& handler, int button, QMouseEvent* event) {
  if (!handler) return;
  const QPointF pos = event->position();
  // Whole pixels only: a pointer at 10.7 is reported as pixel 10.
  const double px = std::floor(pos.x()), py = std::floor(pos.y());
  handler(button, ShiftCode(event->modifiers()), static_cast<float>(canvas_.PointerX(px)),
          static_cast<float>(canvas_.PointerY(py)));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  Report(MouseDown, ButtonCode(event->button()), event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  // A move has no single button of its own, so the held set is passed; press and release pass the
  // one that changed.
  Report(MouseMove, ButtonCode(event->buttons()), event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  Report(MouseUp, ButtonCode(event->button()), event);
}

void PictureBox::SetMousePointer(Pointer p) {
  pointer_ = p;
  ApplyCursor();
}

void PictureBox::SetMouseIcon(const QCursor& cursor) {
  // Kept whatever the current pointer is, and shown once that is Pointer::Own.
  ownCursor_ = cursor;
  ApplyCursor();
}

void PictureBox::ApplyCursor() {
  switch (pointer_) {
    case Pointer::Default: unsetCursor(); break;
    case Pointer::Arrow: setCursor(Qt::ArrowCursor); break;
    case Pointer::Hourglass: setCursor(Qt::WaitCursor); break;
    case Pointer::ArrowHourglass: setCursor(Qt::BusyCursor); break;
    case Pointer::Cross: setCursor(Qt::CrossCursor); break;
    case Pointer::Own: setCursor(ownCursor_); break;
  }
}

}  // namespace platform
