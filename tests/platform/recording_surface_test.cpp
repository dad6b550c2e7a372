/*
 * Checks the surface that notes drawing calls instead of painting them. One test plays a run of
 * calls and compares the list it leaves; the other follows the state that later calls depend on,
 * such as scale, current point and background colour.
 */
#include <gtest/gtest.h>

#include "platform/recording_surface.h"

namespace platform {
namespace {

TEST(RecordingSurface, RecordsCallsInOrderWithArgsAndPen) {
  RecordingSurface s(200, 100);
  s.Scale(0, 100, 400, 0);
  s.SetForeColor(vbRed);
  s.SetDrawMode(vbNotXorPen);
  s.Line(1, 2, 3, 4);
  s.SetDrawMode(vbCopyPen);
  s.SetDrawStyle(vbDot);
  s.Box(5, 6, 7, 8, vbBlue);
  s.BoxFilled(9, 10, 11, 12);
  s.Circle(50, 60, 7.5f);
  s.Arc(50, 60, 7.5f, vbGreen, -0.5, 3);
  s.PSet(13, 14);
  s.SetCurrentX(20);
  s.SetCurrentY(30);
  s.Print(QStringLiteral("和室"));
  s.FloodFill(15, 16, vbBlack);
  s.Cls();

  const auto& calls = s.Calls();
  // The colour, pen and current-point setters add no entry of their own; they show in the calls
  // after them.
  ASSERT_EQ(calls.size(), 10u);
  struct Expected {
    const char* name;
    std::vector<double> args;
  };
  // A call without a colour is recorded with the fore colour, here vbRed. Print records where it
  // started, its string being kept in text.
  const Expected expected[] = {
      {"Scale", {0, 100, 400, 0}},
      {"Line", {1, 2, 3, 4, vbRed}},
      {"Box", {5, 6, 7, 8, vbBlue}},
      {"BoxFilled", {9, 10, 11, 12, vbRed}},
      {"Circle", {50, 60, 7.5, vbRed}},
      {"Arc", {50, 60, 7.5, vbGreen, -0.5, 3}},
      {"PSet", {13, 14, vbRed}},
      {"Print", {20, 30}},
      {"FloodFill", {15, 16, vbBlack}},
      {"Cls", {}},
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].name, expected[i].name) << i;
    EXPECT_EQ(calls[i].args, expected[i].args) << i;
  }
  // Each entry keeps the pen of its own moment, so the later change to vbCopyPen leaves the Line
  // entry alone.
  EXPECT_EQ(calls[1].drawMode, vbNotXorPen);
  EXPECT_EQ(calls[2].drawMode, vbCopyPen);
  EXPECT_EQ(calls[2].drawStyle, vbDot);
  EXPECT_EQ(calls[7].text, QStringLiteral("和室"));
  EXPECT_EQ(s.Calls("Circle").size(), 1u);
}

TEST(RecordingSurface, TracksStateLikeARealPicture) {
  RecordingSurface s(200, 100);
  s.Scale(0, 0, 400, 100);
  s.Line(1, 2, 3, 4);
  EXPECT_EQ(s.CurrentX(), 3);
  EXPECT_EQ(s.CurrentY(), 4);
  s.Circle(50, 60, 5);
  EXPECT_EQ(s.CurrentX(), 50);
  s.SetCurrentX(100);
  // With false the current point stays behind the text: 100 + 24 = 124.
  s.Print(QStringLiteral("和"), false);
  EXPECT_EQ(s.CurrentX(), 100 + s.TextWidth(QStringLiteral("和")));
  EXPECT_EQ(s.TextWidth(QStringLiteral("和")), 24);  // 12 pixels at 2 units a pixel
  s.SetBackColor(vbYellow);
  EXPECT_EQ(s.Point(10, 10), vbYellow);
  EXPECT_EQ(s.Point(-10, 10), -1);
  // Once set, this function answers instead of the background: 6 > 5 gives red on yellow.
  s.PointAnswer = [](double x, double) { return x > 5 ? vbRed : vbBlue; };
  EXPECT_EQ(s.Point(6, 0), vbRed);
}

}  // namespace
}  // namespace platform
