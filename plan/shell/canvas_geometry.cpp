/*
 * Works out the rectangle a zoom window shows and the move that keeps a perspective picture in
 * view. Corners must pass through OrderZoomCorners before either zoom rule, which snaps them to
 * the grid and hands them to the shared ExpandZoomWindow. PerspectivePictureShift stands apart
 * from the zoom.
 */
#include "plan/shell/canvas_geometry.h"

#include "common/vb/vb_numeric.h"

namespace plan {

using common::GridAt;

void OrderZoomCorners(common::ToolState& S) {
  common::SortZoomCorners(S);
  const float w = S.CursorX - S.ClickX(1);
  const float h = S.CursorY - S.ClickY(1);
  // Corners (10, 10) and (30, 60) give w 20 and h 50, so CursorX becomes 60.
  if (w < h) S.CursorX = S.CursorY - S.ClickY(1) + S.ClickX(1);
}

ZoomWindowResult PlanZoomWindowRect(float x1, float y1, float x2, float y2, double scaleLeft,
                                    double scaleTop, double pictureWidth, double pictureHeight,
                                    const CanvasRect& limits) {
  // A tall selection's left edge snaps a cell to the right of where a wide one's does.
  const CanvasRect s = common::SnapZoomSelection(x1, y1, x2, y2, scaleLeft, scaleTop, 47);
  return common::ExpandZoomWindow(s, scaleLeft, scaleTop, pictureWidth, pictureHeight, limits,
                                  true);
}

ZoomWindowResult PerspectiveZoomWindowRect(float x1, float y1, float x2, float y2,
                                           double scaleLeft, double scaleTop, double pictureWidth,
                                           double pictureHeight, const CanvasRect& limits) {
  CanvasRect s;
  s.left = GridAt(scaleLeft, x1, -2);
  s.right = GridAt(scaleLeft, x2, -2);
  s.top = GridAt(scaleTop, y1, 47);
  s.bottom = GridAt(scaleTop, y2, 47);
  return common::ExpandZoomWindow(s, scaleLeft, scaleTop, pictureWidth, pictureHeight, limits,
                                  true);
}

int PerspectivePictureShift(int lo, int hi, double from, double to) {
  const double first = from * 10, last = to * 10;
  if (first <= lo && hi <= last) return 0;
  const double inFirst = first + 10 * kGridUnits, inLast = last - 10 * kGridUnits;
  // Centres a picture too large for the inset range: for 100 to 900, a picture from 200 to 1200
  // moves by -200.
  if (hi - lo > inLast - inFirst) return common::CLng((inFirst + inLast - lo - hi) / 2);
  // The picture fits the inset range here, so it can overrun only one side.
  return common::CLng(hi > last ? inLast - hi : inFirst - lo);
}

}  // namespace plan
