// The bird's-eye model build: the hand-over tables, the stores, the refusal, the level areas
// and the plan lines; the walls, runs and elements have files of their own.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"

namespace plan {
namespace birds_eye {

using common::CInt;

BirdsEyeModelWork::BirdsEyeModelWork(PlanProgram& program)
    : P(program), Rows(program.BirdsEye.ModelRows) {
  Rows.edges.Start(kEdgeRows - 1);
  Rows.faces.Start(kFaceRows - 1);
}

double Divide(double a, double b) {
  if (b == 0) throw platform::RuntimeError{a == 0 ? platform::err::Overflow
                                                  : platform::err::DivisionByZero};
  return a / b;
}

void StoreSegment(BirdsEyeModelWork& W) {
  W.h1 -= kFloorLine;
  W.h2 -= kFloorLine;
  if (W.x1 > W.x2) {
    std::swap(W.x1, W.x2);
    std::swap(W.y1, W.y2);
    std::swap(W.h1, W.h2);
  } else if (W.x1 == W.x2 && W.y1 > W.y2) {
    std::swap(W.y1, W.y2);
    std::swap(W.h1, W.h2);
  }
  if (W.probe && W.probe->edge) W.probe->edge(W);
  W.Rows.edges.Offer(EdgeKey::Of({int16_t(W.Stage), CInt(W.x1), CInt(W.h1), CInt(W.y1),
                                  CInt(W.x2), CInt(W.h2), CInt(W.y2), 1}));
  ++W.SegmentCount;
}

void StoreFlatSegment(BirdsEyeModelWork& W) {
  W.h2 = W.h1;
  StoreSegment(W);
}

void StoreVerticalSegment(BirdsEyeModelWork& W) {
  W.x2 = W.x1;
  W.y2 = W.y1;
  StoreSegment(W);
}

void StoreFace(BirdsEyeModelWork& W) {
  if (W.probe && W.probe->face) W.probe->face(W);
  // Rounded first, so that a vertex out of range leaves no half-written face.
  std::array<int16_t, 13> row{};
  row[0] = int16_t(W.Stage);
  for (int k = 0; k < 4; ++k) {
    row[size_t(1 + 3 * k)] = CInt(W.fx[k]);
    row[size_t(2 + 3 * k)] = CInt(W.fh[k] - kFloorLine);
    row[size_t(3 + 3 * k)] = CInt(W.fy[k]);
  }
  W.Rows.faces.Offer(FaceKey::Of(row));
  ++W.FaceCount;
}

void Flat(BirdsEyeModelWork& W, Point2 a, Point2 b, double h) {
  W.x1 = a.x;
  W.y1 = a.y;
  W.x2 = b.x;
  W.y2 = b.y;
  W.h1 = h;
  StoreFlatSegment(W);
}

void Vertical(BirdsEyeModelWork& W, Point2 a, double hTop, double hBottom) {
  W.x1 = a.x;
  W.y1 = a.y;
  W.h1 = hTop;
  W.h2 = hBottom;
  StoreVerticalSegment(W);
}

void Face(BirdsEyeModelWork& W, Point2 a, double ha, Point2 b, double hb, Point2 c, double hc,
          Point2 d, double hd) {
  const Point2 p[4] = {a, b, c, d};
  const double h[4] = {ha, hb, hc, hd};
  for (int k = 0; k < 4; ++k) {
    W.fx[k] = p[k].x;
    W.fy[k] = p[k].y;
    W.fh[k] = h[k];
  }
  StoreFace(W);
}

void OffsetPoints(const BirdsEyeModelWork& W, double a, double b, double c, double d, Point2 p,
                  Point2& q1, Point2& q2) {
  const double dx = c - a;
  const double dy = d - b;
  const double w = W.w;
  if (std::abs(dx) <= 0) {
    q1 = {static_cast<double>(CInt(a - w)), p.y};
    q2 = {static_cast<double>(CInt(a + w)), p.y};
  } else if (std::abs(dy) <= 0) {
    q1 = {p.x, static_cast<double>(CInt(b - w))};
    q2 = {p.x, static_cast<double>(CInt(b + w))};
  } else if (std::abs(dx) <= std::abs(dy)) {
    // The offset across x made whole, and across y from it along the perpendicular.
    const double u = CInt(std::sqrt(w * w * dy * dy / (dx * dx + dy * dy)));
    q1.x = p.x - u;
    q2.x = p.x + u;
    q1.y = CInt((q1.x - p.x) * (-dx / dy) + p.y);
    q2.y = CInt((q2.x - p.x) * (-dx / dy) + p.y);
  } else {
    // A line nearer level than plumb, as one nearer plumb turned a quarter: the offset across y
    // made whole, and across x from it. The small offset across x of a line a few tenths off
    // level, made whole first, would come to 0 or 1 and, taken along so flat a perpendicular,
    // give the wall no thickness or many times its own.
    const double v = CInt(std::sqrt(w * w * dx * dx / (dx * dx + dy * dy)));
    q1.y = p.y - v;
    q2.y = p.y + v;
    q1.x = CInt((q1.y - p.y) * (-dy / dx) + p.x);
    q2.x = CInt((q2.y - p.y) * (-dy / dx) + p.x);
  }
}

namespace {

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Four-point outlines of PlanRooms: a slab at its level, its face, and its underside 30 lower.
void LevelAreas(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  const int last = P.PlanRoomCount(floor) - 1 < 1 ? 1 : P.PlanRoomCount(floor) - 1;
  for (int i = 1; i <= last; ++i) {
    auto f = [&](int n) { return static_cast<int>(P.PlanRooms(n, floor, i)); };
    if (std::abs(f(5)) <= 100) continue;
    const Point2 c[4] = {{double(f(1)), double(std::abs(f(2)) - 10000)},
                         {double(std::abs(f(3)) - 10000), double(std::abs(f(4)) - 10000)},
                         {double(std::abs(f(5)) - 10000), double(std::abs(f(6)) - 10000)},
                         {double(std::abs(f(7)) - 10000), double(std::abs(f(8)) - 10000)}};
    int level = 0;
    for (int n = 3; n <= 8; ++n) level = level * 2 + (f(n) > 0 ? 1 : 0);
    const double h = kFloorLine - 96.0 * level * Sign(f(2));
    for (int k = 0; k < 4; ++k) Flat(W, c[k], c[(k + 1) % 4], h);
    Face(W, c[0], h, c[1], h, c[2], h, c[3], h);
    for (int k = 0; k < 4; ++k) Flat(W, c[k], c[(k + 1) % 4], h + 30);
  }
}

// Lines of kind 6 lie flat on the floor line; furniture is the view's own business.
void PlanLineStage(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  const int floor = P.CurrentFloor;
  for (int i = 1; i <= P.PlanLineCount(1, floor) - 1; ++i) {
    if (P.PlanLines(5, floor, i) != 6) continue;
    Flat(W, {double(P.PlanLines(1, floor, i)), double(P.PlanLines(2, floor, i))},
         {double(P.PlanLines(3, floor, i)), double(P.PlanLines(4, floor, i))}, kFloorLine);
  }
}

void StoreyTopOf(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  const int n = P.CurrentFloor;
  const int storey = n == 1 ? P.BuildingSettings(2)
                            : P.BuildingSettings(n + 1) - P.BuildingSettings(n);
  W.StoreyTop = kFloorLine - CInt(storey * 960.0 / P.ModuleMm);
}

// The model's edges and faces handed over in the order of their values, stage by stage: those
// of the least values where the tables do not hold them all (birds_eye_model_rows.h).
void PutModelInOrder(BirdsEyeModelWork& W) {
  PlanProgram& P = W.P;
  const std::vector<EdgeKey>& edges = W.Rows.edges.InOrder();
  for (size_t n = 0; n < edges.size(); ++n)
    for (int f = 1; f <= 7; ++f) P.Entities2D(1, f, int(n) + 1) = edges[n].Value(size_t(f));
  W.SegmentCount = int(edges.size()) + 1;
  // Every face has four corners (the tile table's count): x, height and y of each.
  const std::vector<FaceKey>& faces = W.Rows.faces.InOrder();
  for (size_t f = 0; f < faces.size(); ++f) {
    for (int k = 1; k <= 4; ++k)
      for (int c = 1; c <= 3; ++c) P.RoofLines(int(f) + 1, c, k) = faces[f].Value(size_t(3 * (k - 1) + c));
    P.RoofTileLines(1, 1, int(f) + 1) = 4;
  }
  W.FaceCount = int(faces.size()) + 1;
}

void Refuse(PlanProgram& P) {
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("必要な図面がまだ入っていません、終ります。"), platform::MsgButtons::OK,
              platform::MsgIcon::None, 1,
              QStringLiteral("鳥瞰図新規作成"));
}

}  // namespace
}  // namespace birds_eye

void BirdsEyeModelBuild(PlanProgram& P) { birds_eye::BirdsEyeModelBuild(P, {}); }

void birds_eye::BirdsEyeModelBuild(PlanProgram& P, const ModelProbe& probe) {
  using namespace birds_eye;
  common::Guard g = P.MakeGuard();
  bool handed = false;
  g.run([&] {
    P.Entities2D.ReDim(1, 1, 1, 7, 1, kEdgeRows);
    P.RoofLines.ReDim(1, kFaceRows, 1, 4, 1, 4);
    P.RoofTileLines.ReDim(1, 1, 1, 1, 1, kFaceRows);
    P.EntityCount2D.ReDim(1, 4);
    for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
    if (!(P.PlanRoomCount(1) >= 1 && P.PlanElementCount(1, P.CurrentFloor) >= 2)) {
      Refuse(P);
      return;
    }
    auto W = std::make_unique<BirdsEyeModelWork>(P);
    W->probe = &probe;
    StoreyTopOf(*W);
    if (P.BuildingSettings(9) < 3) P.BuildingSettings(9) = 3;
    TakeWallsAtTheirOpenings(*W);
    IndexElements(*W);
    W->Stage = 1;
    WallOutlines(*W);
    W->Stage = 2;
    ElementLoop(*W);
    W->Stage = 3;
    LevelAreas(*W);
    W->Stage = 4;
    PlanLineStage(*W);
    PutModelInOrder(*W);
    P.ViewSettings(1, 1) = static_cast<int16_t>(W->SegmentCount);
    P.ViewSettings(1, 2) = static_cast<int16_t>(W->FaceCount);
    P.DrawingCode = 3;
    handed = true;
  });
  // A refused build, or one left after a reported error, hands over no model: the view must
  // not read the counts of an earlier build over emptied tables.
  if (!handed) {
    P.ViewSettings(1, 1) = 1;
    P.ViewSettings(1, 2) = 1;
    P.DrawingCode = 0;
  }
}

}  // namespace plan
