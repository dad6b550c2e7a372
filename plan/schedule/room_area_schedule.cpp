/*
 * Finishes every schedule line in memory before the file is opened, then writes one record per
 * line and commits them together as the new schedule.
 */
#include "plan/schedule/room_area_schedule.h"

#include <variant>

#include "common/vb/guarded.h"
#include "plan/schedule/room_area_work.h"
#include "plan/shell/program.h"
#include "platform/text_file_rewrite.h"

namespace plan {

QString RoomAreaScheduleFile(const PlanProgram& P) { return P.Folders(1) + P.ProjectName + ".S4"; }

void BuildRoomAreaSchedule(PlanProgram& P, common::Guard& g) {
  RoomAreaRun run(P, P.ui);
  ComputeRoomAreaSchedule(run);
  P.SavedClickY(4) = 0;

  platform::TextFileRewrite out;
  g.io([&] { out.Open(RoomAreaScheduleFile(P)); });
  if (!out.IsOpen()) return;  // the open was skipped: nothing to put in place
  const QString unit = QString::fromUtf8("㎡");
  for (const RoomAreaLine& line : run.Lines) {
    // Keeps the precision the line holds, single for rooms and double for the porch total: 1.83
    // held as a single and widened to double would become about 1.83000004.
    const platform::TextField area =
        std::holds_alternative<float>(line.area) ? platform::TextField(std::get<float>(line.area))
                                                 : platform::TextField(std::get<double>(line.area));
    g.io([&] {
      out.File().WriteRecord({int32_t{line.kind}, line.label, int32_t{line.floor}, QString(), area, unit});
    });
  }
  // Must follow the last record, since this step puts the new file in place.
  g.io([&] { out.Commit(); });
}

}  // namespace plan
