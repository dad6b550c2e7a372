// Roof faces: the loose lines of each roof face chained end to end into the face's corners.
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kUsedLine = 10;  // field 9 of a roof line the tracing has walked

struct End {
  float x, y, z;
  bool operator==(const End&) const = default;
};

}  // namespace

void RoofFaceTrace(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  auto& R = P.RoofLines;
  const int lines = P.RoofCounts(1, 1, 1) - 1;
  const int faces = P.RoofCounts(1, 1, 3) - 1;
  auto faceOf = [&](int i) { return common::IntDiv(R(1, 7, i), 100); };
  auto end1 = [&](int i) { return End{float(R(1, 1, i)), float(R(1, 2, i)), float(R(1, 3, i))}; };
  auto end2 = [&](int i) { return End{float(R(1, 4, i)), float(R(1, 5, i)), float(R(1, 6, i))}; };

  for (int k = 1; k <= (faces < 1 ? 1 : faces); ++k) {
    int first = 0;
    for (int i = 1; i <= lines && first == 0; ++i)
      if (faceOf(i) == k && R(1, 9, i) != kUsedLine) first = i;
    if (first != 0) {
      // A face of more than ten corners keeps its first ten; the walk still marks its lines.
      int next = 1;
      auto corner = [&](const End& e) {
        if (next <= kModelFaceCorners) {
          W.ExteriorFacePoints(1, k, next) = common::CInt(e.x);
          W.ExteriorFacePoints(2, k, next) = common::CInt(e.y);
          W.ExteriorFacePoints(3, k, next) = common::CInt(e.z);
        }
        ++next;
      };
      W.RoofFaceFloor(k) = static_cast<int16_t>(common::Mod(R(1, 8, first), 10));
      const End start = end2(first);
      End current = end1(first);
      corner(start);
      corner(current);
      R(1, 9, first) = kUsedLine;
      while (true) {
        int found = 0;
        End far{};
        for (int j = 1; j <= lines && found == 0; ++j) {
          if (R(1, 9, j) == kUsedLine || faceOf(j) != k) continue;
          if (end2(j) == current) {
            found = j;
            far = end1(j);
          } else if (end1(j) == current) {
            found = j;
            far = end2(j);
          }
        }
        if (found == 0) break;
        R(1, 9, found) = kUsedLine;
        current = far;
        if (current == start) break;
        corner(current);
      }
      const int count = next - 1;
      W.ExteriorFaceCornerCount(k) =
          static_cast<int16_t>(count > kModelFaceCorners ? kModelFaceCorners : count);
    }
    W.ExteriorFaceAttribute(k) = static_cast<int16_t>(k);
  }
  W.ExteriorFaceCount = P.RoofCounts(1, 1, 3);
}

}  // namespace plan
