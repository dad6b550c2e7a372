/*
 * Saves a tool's state, overwrites it as an interrupting tool would and restores it, then checks
 * the integer and Variant swaps and the text helpers that cut at a NUL or drop blanks.
 */
#include "common/vb/tool_state.h"

#include <gtest/gtest.h>

#include "common/text/text_util.h"

using namespace common;

namespace {

TEST(ToolState, ZoomWindowInterruptingAPolygonGivesItsPointsBack) {
  ToolState S;
  S.CurrentTool = 31;
  S.ToolPhase = kPolygon;
  S.ClickStep = 4;
  for (int k = 1; k <= 4; ++k) {
    S.ClickX(k) = 10.0f * k;
    S.ClickY(k) = 5.0f * k;
  }
  // The save has to come before the writes below, since they change the same words of S that the
  // polygon's points stand in.
  SaveToolState(S);
  // The zoom window takes the words for its own two corners.
  S.CurrentTool = kZoomWindowTool;
  S.ToolPhase = kTwoPointRectangle;
  S.ClickStep = 1;
  S.ClickX(1) = 480;
  S.ClickY(1) = 240;
  S.ClickX(0) = 99;
  RestoreToolState(S);
  EXPECT_EQ(S.CurrentTool, 31);
  EXPECT_EQ(S.ToolPhase, kPolygon);
  EXPECT_EQ(S.ClickStep, 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(S.ClickX(k), 10.0f * k);
    EXPECT_EQ(S.ClickY(k), 5.0f * k);
  }
  // Element 0 is no point of the table and is left alone.
  EXPECT_EQ(S.ClickX(0), 99);
  EXPECT_THROW(S.ClickX(21) = 1, platform::RuntimeError);
}

TEST(ToolState, Swaps) {
  int16_t a = 3, b = -7;
  SwapIntegers(a, b);
  EXPECT_EQ(a, -7);
  EXPECT_EQ(b, 3);
  SwapIntegers(a, b);
  EXPECT_EQ(a, 3);
  // Both references name one variable here. A swap done by exclusive-or or by sums would leave 0
  // instead of 3.
  SwapIntegers(a, a);
  EXPECT_EQ(a, 3);
  Variant t = QString("和室"), n = 2.5;
  SwapVariants(t, n);
  EXPECT_EQ(std::get<double>(t), 2.5);
  EXPECT_EQ(std::get<QString>(n), QString("和室"));
}

TEST(TextUtil, TrimAtNulAndRemoveBlanks) {
  struct Row { QString in; QString out; };
  const Row rows[] = {{QString("/home/u/DATA/") + QChar(0) + "junk", "/home/u/DATA/"},
                      {"  引違戸  ", "引違戸"},
                      {QString(QChar(0)) + "abc", ""},
                      {"", ""},
                      {QString::fromUtf8("\u3000A\u3000"), QString::fromUtf8("\u3000A\u3000")}};
  // The cut comes at the first NUL, so a leading NUL leaves nothing. Ordinary blanks go from both
  // ends, but the wide blank U+3000 stays.
  for (const Row& r : rows) EXPECT_EQ(TrimAtNul(r.in), r.out);
  EXPECT_EQ(RemoveBlanks("910  "), "910");
  EXPECT_EQ(RemoveBlanks(QString::fromUtf8(" 9 1\u30000")), QString::fromUtf8("91\u30000"));
}

}  // namespace
