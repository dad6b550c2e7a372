/*
 * Builds the floor and face texts from plain numbers; only the long floor label reads the program,
 * for the area.
 */
#include "plan/shell/mode_labels.h"

#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"

namespace plan {

QString FloorLabel(const PlanProgram& P, int floor) {
  return ShortFloorLabel(floor) +
         common::Format(static_cast<double>(P.FloorArea(floor)), QStringLiteral("###0.00")) +
         QStringLiteral("㎡");
}

QString ShortFloorLabel(int floor) {
  return common::Str(static_cast<int64_t>(floor)) + QStringLiteral("階 ");
}

QString ElevationFaceLabel(int face) {
  return common::Str(static_cast<int64_t>(face)) + QStringLiteral("面");
}

QString DevelopmentFaceLabel(int face) {
  // The letter is plain character arithmetic without a range check: face 0 gives A, face 26 gives
  // '['.
  return QString(QChar(u'A' + face)) + QStringLiteral("面");
}

}  // namespace plan
