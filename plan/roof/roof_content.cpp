// The content display: the stored values of the line under a click, shown in the palette.
#include <QLabel>
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/roof/form_yane.h"
#include "plan/roof/roof_command_run.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Any kind not listed falls to the last name, so a new kind needs its own case here.
QString RoofLineName(int kind) {
  switch (kind) {
    case common::kEavesFascia:
      return QStringLiteral("鼻隠し");
    case common::kVerge:
      return QStringLiteral("破風");
    case common::kRidge:
      return QStringLiteral("棟");
    case common::kHip:
      return QStringLiteral("隅棟");
    case common::kValley:
      return QStringLiteral("入隅");
    case common::kWallAbutment:
      return QStringLiteral("壁付");
    default:
      return QStringLiteral("昇壁付");
  }
}

}  // namespace

void RoofCommandRun::ShowRoofLineContent() {
  const RoofPick pick = PickRoofLineAt(P, x1_, y1_);
  // A click that hits nothing leaves the earlier content in the palette.
  if (pick.table == RoofPick::kNone) return;
  const bool roofLine = pick.table == RoofPick::kRoofLine;
  const common::VbArray<int16_t>& T = roofLine ? P.RoofLines : P.RoofTileLines;
  const int i = pick.item;
  const int16_t foundation = P.BuildingSettings(1);
  QString name;
  int eaves, overhang;
  if (roofLine) {
    // Roof lines pack two values into a field: field 7 is the kind plus 100 times the face, field
    // 8 the floor plus 10 times the overhang, so 6002 means overhang 600 on floor 2.
    name = RoofLineName(RoofKindOf(T(1, 7, i)));
    eaves = T(1, 9, i) - foundation;
    overhang = common::IntDiv(T(1, 8, i), 10);
  } else {
    // A tile line keeps its eaves height above ground, shown as it is.
    name = QStringLiteral("瓦線");
    eaves = T(1, 9, i);
    overhang = 0;
  }
  const int h1 = HeightAboveGround(T(1, 3, i), P.ModuleMm);
  const int h2 = HeightAboveGround(T(1, 6, i), P.ModuleMm);
  const double dx = T(1, 1, i) - T(1, 4, i), dy = T(1, 2, i) - T(1, 5, i);
  // Dividing by 480 turns tenths into half modules, and the factors after it amount to half the
  // module in mm. With a 910 mm module, 960 tenths give 910 mm.
  const double run =
      std::sqrt((dx / 480) * (dx / 480) + (dy / 480) * (dy / 480)) * 1000 * P.ModuleMm / 2000;
  // The pitch is taken along the line itself, so a hip at 45 degrees in plan shows about 2.8 on a
  // face of pitch 4.0.
  const double pitch = std::abs(h1 - h2) / run;

  P.ui.Beep();
  const QString whole = QStringLiteral("######");
  FormYane& palette = P.FormYane();
  palette.Label3[0]->setText(name);
  palette.Label3[1]->setText(common::Format(h1 - foundation, whole));
  palette.Label3[2]->setText(common::Format(h2 - foundation, whole));
  palette.Label3[3]->setText(common::Format(pitch * 10, QStringLiteral("#0.0")));
  palette.Label3[4]->setText(common::Format(eaves, whole));
  palette.Label3[5]->setText(common::Format(overhang, whole));
}

}  // namespace plan
