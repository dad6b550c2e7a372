// Which of the two arcs between two ends passes a third angle: the counter-clockwise sweep from
// start to end, wrapping past 0 when the end is the smaller angle.

#include <gtest/gtest.h>

#include "common/canvas/arc_sweep.h"

namespace {

TEST(ArcSweep, CounterClockwiseFromStartToEnd) {
  struct Case {
    double a, from, to;
    bool on;
  } cases[] = {
      {1.0, 0.5, 2.0, true},    {0.2, 0.5, 2.0, false},  {0.5, 0.5, 2.0, true},
      {2.0, 0.5, 2.0, true},    {3.0, 0.5, 2.0, false},  {3.1, 1.57, 0.0, true},
      {1.0, 1.57, 0.0, false},  {0.0, 1.57, 0.0, true},  {6.0, 4.7, 1.57, true},
      {0.3, 4.7, 1.57, true},   {3.0, 4.7, 1.57, false}, {1.0, 1.0, 1.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::OnSweep(c.a, c.from, c.to), c.on) << c.a << " " << c.from << ".." << c.to;
}

}  // namespace
