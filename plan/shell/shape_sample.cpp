/*
 * Paints one sample picture, chosen by kind_ and scaled to the widget's current size.
 */
#include "plan/shell/shape_sample.h"

#include <QPainter>
#include <algorithm>

namespace plan {

void SymbolSample::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  // Counted to the last pixel: a widget 21 high has h = 20 and mid = 10.
  const int w = width() - 1, h = height() - 1, mid = h / 2;
  const int side = std::min(w, h) - 2;
  switch (kind_) {
    case Kind::Solid:
    case Kind::Dotted:
    case Kind::DashDot: {
      QPen pen(Qt::black, 1);
      pen.setStyle(kind_ == Kind::Solid    ? Qt::SolidLine
                   : kind_ == Kind::Dotted ? Qt::DotLine
                                           : Qt::DashDotLine);
      p.setPen(pen);
      p.drawLine(2, mid, w - 2, mid);
      break;
    }
    case Kind::Rectangle: p.drawRect(2, 2, w - 4, h - 4); break;
    case Kind::Circle: p.drawEllipse(QPoint(w / 2, mid), side / 2, side / 2); break;
    case Kind::Arc:
      p.drawEllipse(QPoint(w / 2, mid), side / 2, side / 2);
      // The arc is a full circle whose lower half is painted over from just below the middle, so
      // cover has to match the background.
      p.fillRect(0, mid + 1, w + 1, h - mid, cover);
      break;
    case Kind::Across:
      for (int y = 3; y < h; y += 4) p.drawLine(1, y, w - 1, y);
      break;
    case Kind::Down:
      for (int x = 3; x < w; x += 4) p.drawLine(x, 1, x, h - 1);
      break;
    case Kind::Rising:
    case Kind::Falling:
      p.setClipRect(1, 1, w - 1, h - 1);
      // A slanted line moves h sideways, so the first starts at -h to fill the left corner: with h
      // = 20 the first rising line runs from (-20, 20) to (0, 0). The clip cuts off what lies
      // outside.
      for (int a = -h; a < w + h; a += 5) {
        if (kind_ == Kind::Rising) {
          p.drawLine(a, h, a + h, 0);
        } else {
          p.drawLine(a, 0, a + h, h);
        }
      }
      break;
  }
}

}  // namespace plan
