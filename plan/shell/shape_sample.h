#pragma once
// The small pictures beside the shape and hatching options of the drawing palettes: a line in
// one of the three styles, the rectangle, circle and arc shapes, or a patch of hatching.

#include <QColor>
#include <QWidget>

namespace plan {

class SymbolSample : public QWidget {
 public:
  enum class Kind { Solid, Dotted, DashDot, Rectangle, Circle, Arc, Across, Down, Rising, Falling };

  SymbolSample(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}
  // The colour of the shape that covers half of the arc sample's circle.
  QColor cover;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Kind kind_;
};

}  // namespace plan
