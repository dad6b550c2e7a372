// Runs of walls and openings: collinear linear elements that touch end to end become one run,
// and every run gets a hiding face on its centre line and a top face as wide as the wall.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

using common::CInt;

void CollectLinearElement(BirdsEyeModelWork& W) {
  if (W.ex1 == W.ex2 && W.ey1 == W.ey2) return;
  if (W.Kind == 2 && common::IntDiv(W.f6, 10000) > 0) return;
  int16_t(&row)[5] = W.RunList[W.RunCount];
  row[0] = W.ex1;
  row[1] = W.ey1;
  row[2] = W.ex2;
  row[3] = W.ey2;
  row[4] = static_cast<int16_t>(W.Element);
  ++W.RunCount;
}

namespace {

bool Near(int16_t ax, int16_t ay, int16_t bx, int16_t by) {
  return std::abs(ax - bx) < 30 && std::abs(ay - by) < 30;
}

void JoinRuns(BirdsEyeModelWork& W) {
  for (int a = 1; a <= W.RunCount - 1; ++a) {
    int16_t(&A)[5] = W.RunList[a];
    if (A[4] == 0) continue;
    const double dx = A[2] - A[0], dy = A[3] - A[1];
    const bool vertical = dx == 0;
    const double slope = vertical ? 0 : dy / dx;
    for (int b = W.RunCount - 1; b >= 1; --b) {
      int16_t(&B)[5] = W.RunList[b];
      if (b == a || B[4] == 0) continue;
      if ((B[0] == B[2]) != vertical) continue;
      int touch = 0;
      if (Near(A[0], A[1], B[2], B[3])) touch = 1;
      else if (Near(A[0], A[1], B[0], B[1])) touch = 2;
      else if (Near(A[2], A[3], B[0], B[1])) touch = 3;
      else if (Near(A[2], A[3], B[2], B[3])) touch = 4;
      if (touch == 0) continue;
      if (!vertical && double(B[3] - B[1]) / double(B[2] - B[0]) != slope) continue;
      switch (touch) {
        case 1: A[0] = B[0]; A[1] = B[1]; break;
        case 2: A[0] = B[2]; A[1] = B[3]; break;
        case 3: A[2] = B[2]; A[3] = B[3]; break;
        default: A[2] = B[0]; A[3] = B[1]; break;
      }
      B[4] = 0;
    }
  }
}

}  // namespace

void BuildRunFaces(BirdsEyeModelWork& W) {
  JoinRuns(W);
  for (int a = 1; a <= W.RunCount - 1; ++a) {
    int16_t(&A)[5] = W.RunList[a];
    if (A[4] == 0 || (A[0] == A[2] && A[1] == A[3])) continue;
    if (A[0] > A[2]) {
      std::swap(A[0], A[2]);
      std::swap(A[1], A[3]);
    }
    const double dx = A[2] - A[0], dy = A[3] - A[1];
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ox = W.t * dx / len, oy = W.t * dy / len;
    const Point2 s = {A[0] - ox, A[1] - oy};
    const Point2 e = {A[2] + ox, A[3] + oy};
    const Point2 sr = {double(CInt(s.x)), double(CInt(s.y))};
    const Point2 er = {double(CInt(e.x)), double(CInt(e.y))};
    Face(W, sr, W.StoreyTop, er, W.StoreyTop, er, kFloorLine + 30, sr, kFloorLine + 30);
    Point2 q1a, q2a, q1b, q2b;
    OffsetPoints(W, A[0], A[1], A[2], A[3], sr, q1a, q2a);
    OffsetPoints(W, A[0], A[1], A[2], A[3], er, q1b, q2b);
    Face(W, q1a, W.StoreyTop, q1b, W.StoreyTop, q2b, W.StoreyTop, q2a, W.StoreyTop);
  }
}

}  // namespace birds_eye
}  // namespace plan
