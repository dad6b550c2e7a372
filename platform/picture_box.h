#pragma once
// The widget that shows a picture with a persistent bitmap one to one (widget pixels are
// picture pixels) and reports the mouse in the picture's user coordinates.
//
// Mouse reports carry the button as the system numbers it (1 left, 2 right, 4 middle; on a
// move, the sum of the buttons held) and the shift state (1 shift, 2 ctrl, 4 alt). Moves are
// reported with or without a button held. A disabled box (QWidget::setEnabled(false)) reports
// nothing.

#include <QCursor>
#include <QWidget>
#include <functional>

#include "platform/pixel_surface.h"
#include "platform/ui.h"

namespace platform {

// Form layouts are in twips; 15 twips make one pixel (rounded to the nearest pixel).
int TwipsToPixels(int twips);

class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  PictureBox(int widthTwips, int heightTwips, QWidget* parent = nullptr);

  // Sets the widget's fixed size and resizes (and so clears) the picture.
  void SetTwipsSize(int widthTwips, int heightTwips);
  void SetPixelSize(int width, int height);

  PixelSurface& Canvas() { return canvas_; }
  const PixelSurface& Canvas() const { return canvas_; }

  // Shows the picture as it is now (drawing already schedules a repaint for the next pass of
  // the event loop; Refresh paints at once).
  void Refresh();

  using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
  MouseHandler MouseDown;
  MouseHandler MouseMove;
  MouseHandler MouseUp;

  Pointer MousePointer() const { return pointer_; }
  void SetMousePointer(Pointer p);
  // The shape shown for Pointer::Own (a cross until set).
  void SetMouseIcon(const QCursor& cursor);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Report(const MouseHandler& handler, int button, QMouseEvent* event);
  void ApplyCursor();

  PixelSurface canvas_;
  bool repaintAsked_ = false;  // an update() not yet answered by a paint
  Pointer pointer_ = Pointer::Default;
  QCursor ownCursor_{Qt::CrossCursor};
};

}  // namespace platform
