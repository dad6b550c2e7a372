/*
 * Checks the picture box as a widget: its size in pixels, its repainting, its mouse reports and
 * its cursor. Mouse input goes in as Qt events built by one helper and comes out through the
 * callbacks in the units of the canvas scale, so the scale is set before the events are sent. The
 * tests share no state; each builds its own box.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QApplication>
#include <tuple>
#include <vector>

#include "platform/picture_box.h"

namespace platform {
namespace {

using Report = std::tuple<int, int, float, float>;

void Send(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  // sendEvent delivers before it returns, so the callbacks have already run when the next line of
  // a test executes.
  QMouseEvent e(type, pos, w.mapToGlobal(pos), button, buttons, mods);
  QApplication::sendEvent(&w, &e);
}

TEST(PictureBox, SizeComesFromTwips) {
  // 15 twips make a pixel: 7215 / 15 = 481 and 5415 / 15 = 361.
  PictureBox box(7215, 5415);
  EXPECT_EQ(box.width(), 481);
  EXPECT_EQ(box.height(), 361);
  EXPECT_EQ(box.Canvas().PixelWidth(), 481);
  EXPECT_EQ(box.Canvas().Image().size(), QSize(481, 361));
  box.SetTwipsSize(1500, 1050);
  EXPECT_EQ(box.size(), QSize(100, 70));
  EXPECT_EQ(box.Canvas().ScaleWidth(), 100);
}

// Drawing asks for one repaint, however many calls it makes before the next paint, and every
// later drawing asks again: each round of drawing reaches the screen.
TEST(PictureBox, EachRoundOfDrawingIsPaintedOnce) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      // False lets the paint event go on to the box; true would swallow it.
      return false;
    }
  } counter;
  PictureBox box(1500, 1050);
  box.show();
  QApplication::processEvents();
  // Installed only after the first showing has been processed, so those paints are not counted.
  box.installEventFilter(&counter);
  for (int round = 1; round <= 3; ++round) {
    for (int i = 0; i < 200; ++i) box.Canvas().Line(i % 100, 0, 99 - i % 100, 69, vbBlack);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, round);
  }
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 3);  // nothing drawn, nothing painted
}

TEST(PictureBox, ReportsMouseInUserUnitsWithButtonAndShift) {
  PictureBox box(1500, 1050);
  box.Canvas().Scale(0, 700, 1000, 0);  // 10 units a pixel, y up
  std::vector<std::pair<char, Report>> got;
  box.MouseDown = [&](int b, int s, float x, float y) { got.push_back({'D', {b, s, x, y}}); };
  box.MouseMove = [&](int b, int s, float x, float y) { got.push_back({'M', {b, s, x, y}}); };
  box.MouseUp = [&](int b, int s, float x, float y) { got.push_back({'U', {b, s, x, y}}); };

  // x 10.5 lies in pixel 10, so the report is 10 * 10 - 4.84375 = 95.15625; y runs upwards, so
  // pixel 20 gives 700 - 200 + 4.84375 = 504.84375. Shift 1 and Control 2 add up to 3.
  Send(box, QEvent::MouseButtonPress, {10.5, 20}, Qt::RightButton, Qt::RightButton,
       Qt::ShiftModifier | Qt::ControlModifier);
  // A move reports the held buttons together: right 2 + middle 4 = 6.
  Send(box, QEvent::MouseMove, {11, 21}, Qt::NoButton, Qt::RightButton | Qt::MiddleButton,
       Qt::AltModifier);
  // A release reports the button let go, middle 4, although the right one is still held.
  Send(box, QEvent::MouseButtonRelease, {12, 22}, Qt::MiddleButton, Qt::RightButton,
       Qt::NoModifier);
  Send(box, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // A pixel reports the start of the band of user positions drawn on it: half a pixel less a
  // 64th before the pixel, 4.84375 units here.
  const std::vector<std::pair<char, Report>> expected = {
      {'D', {2, 3, 95.15625f, 504.84375f}},
      {'M', {6, 4, 105.15625f, 494.84375f}},
      {'U', {4, 0, 115.15625f, 484.84375f}},
      {'D', {1, 0, -4.84375f, 704.84375f}},
  };
  // Each lands back on the pixel it came from.
  const int64_t pixels[][2] = {{10, 20}, {11, 21}, {12, 22}, {0, 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(box.Canvas().PixelX(std::get<2>(expected[i].second)), pixels[i][0]);
    EXPECT_EQ(box.Canvas().PixelY(std::get<3>(expected[i].second)), pixels[i][1]);
  }
  EXPECT_EQ(got, expected);

  got.clear();
  // Qt drops mouse events for a disabled widget; the list was emptied first so that an earlier
  // report cannot hide this.
  box.setEnabled(false);
  Send(box, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(got.empty());
}

TEST(PictureBox, PointerShapes) {
  QWidget form;
  // Declared after its parent, so it is destroyed first and the form does not delete it again.
  PictureBox box(150, 150, &form);
  const std::pair<Pointer, Qt::CursorShape> cases[] = {
      {Pointer::Arrow, Qt::ArrowCursor},       {Pointer::Hourglass, Qt::WaitCursor},
      {Pointer::ArrowHourglass, Qt::BusyCursor}, {Pointer::Cross, Qt::CrossCursor},
      {Pointer::Own, Qt::CrossCursor}};
  for (const auto& [pointer, shape] : cases) {
    box.SetMousePointer(pointer);
    EXPECT_EQ(box.MousePointer(), pointer);
    EXPECT_EQ(box.cursor().shape(), shape);
  }
  // The pointer is still Own from the last case, which showed a cross for want of an icon; the
  // icon now takes effect at once.
  box.SetMouseIcon(QCursor(Qt::PointingHandCursor));
  EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
  box.SetMousePointer(Pointer::Default);
  // Without a cursor of its own, the box shows its parent's.
  EXPECT_FALSE(box.testAttribute(Qt::WA_SetCursor));
}

}  // namespace
}  // namespace platform
