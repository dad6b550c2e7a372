#pragma once
// The room-area schedule's run: the floor, ceiling and wall areas of every room of the plan in
// memory, and the floor area of all porches together, as labelled lines.
//
// The steps read and set the run's named work values, which are their inputs and outputs; each
// step is a function on the run. The lines are kept in memory (the take-off of the other
// program uses a work file of the old name in the same folder at the same time, so the
// schedule writes no work file), and the driver publishes them as the project's ".S4".
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "common/files/plan_lengths.h"
#include "common/files/plan_tables.h"
#include "common/vb/vb_array.h"

namespace platform {
class Ui;
}

namespace plan {

// One line of the schedule: kind (1 floor, 2 ceiling, 3 wall), label, floor, area in m² (a
// single for the areas of rooms, a double for the porch total).
struct RoomAreaLine {
  int16_t kind = 0;
  QString label;
  int16_t floor = 0;
  std::variant<float, double> area = 0.0f;
};

struct RoomAreaRun {
  RoomAreaRun(const common::PlanTables& plan, platform::Ui& ui) : T(plan), ui(ui) {}

  const common::PlanTables& T;
  platform::Ui& ui;
  std::vector<RoomAreaLine> Lines;

  // Run values.
  int16_t ScheduleFloorCount = 0;
  int16_t ScheduleFloor = 0;
  int16_t LineFloor = 0;
  // (floor 1-5, field 1-12, entry); entries 1 .. RoomWorkCount(floor) - 1 hold data.
  common::VbArray<int16_t> RoomWork;
  common::VbArray<int16_t> RoomWorkCount;  // (floor 1-5)
  // (room code, column 1-4): floor, ceiling, wall kind, ceiling height mm.
  common::VbArray<int16_t> RoomCodeSettings;

  // Per-floor tables of the room groups: (field 1-12, column), (field 1-4, column), (item).
  common::VbArray<int16_t> GroupParts;
  common::VbArray<float> GroupAreas;
  common::VbArray<int16_t> ItemTaken;

  // Group values.
  int16_t ItemIndex = 0;
  int16_t SavedItemIndex = 0;
  int32_t GroupPartNext = 0;
  int16_t GroupRoomCode = 0;
  int16_t GroupRoomNumber = 0;
  int32_t GroupPartIndex = 0;
  double CeilingHeightM = 0;

  // Part values.
  int16_t CurrentRoomCode = 0;
  int16_t PartShape = 0;
  int16_t PartX1 = 0, PartY1 = 0, PartX2 = 0, PartY2 = 0, PartX3 = 0, PartY3 = 0;
  int16_t PartFloorKind = 0, PartCeilingKind = 0, PartWallKind = 0, PartCeilingHeight = 0;
  double PartArea = 0;

  // Wall computation. The counted length is the run the part's stretches of walls and openings
  // cover, 32-bit: the walls of a large room may add up to more than a 16-bit sum holds, and
  // they must never wrap round.
  int16_t ElementLength = 0;
  int32_t CountedLength = 0;
  double OpeningArea = 0;
  double OpeningAreaSum = 0;
  double WallAreaGross = 0;
  double WallAreaNet = 0;

  // The counted elements of the floor FloorElementsOf, ordered by their left end: a part
  // examines only the elements that can lie in it, then adds them up in their plan order.
  struct CountedElement {
    int minX, maxX, minY, maxY, index;
  };
  std::vector<CountedElement> FloorElements;
  int FloorElementsOf = 0;
  int FloorElementsWidest = 0;  // the largest x extent among them
  // The whole wall line each element of that floor is drawn in, by item (common::DrawnLines),
  // read when a three-point room first asks (empty till then): a wall clicked in pieces bounds
  // a room as the wall drawn whole does.
  std::vector<std::optional<common::PlanLine>> FloorDrawnLines;
  // The RoomWork entries of floor EntriesOf by room code (code + 100), in entry order: a
  // part's settings are looked for among the entries of its own code alone.
  std::vector<std::vector<int>> EntriesByCode;
  int EntriesOf = 0;

  // Line values.
  int16_t SurfaceKind = 0;
  QString SurfaceWord;
  std::variant<float, double> LineArea = 0.0f;
  int16_t SurfaceCodeA = 0, SurfaceCodeB = 0;
  QString LineLabel;
  int16_t LineCodeA = 0, LineCodeB = 0;
};

// The steps, each changing the work values its comment names.
// Shapes RoomWork, RoomWorkCount and RoomCodeSettings (zero) for the plan's counts.
void CreateRoomWorkTables(RoomAreaRun& R);
// Copies the rooms the schedule takes into RoomWork, floor by floor, with the settings 1, 1,
// 1, 2400; ScheduleFloor is 1 afterwards.
void BuildRoomWorkTable(RoomAreaRun& R);
// The room groups of ScheduleFloor, seed by seed, with their lines.
void ScheduleFloorRooms(RoomAreaRun& R);
// Completes the group of the seed in column 1, works out each part's surfaces, merges the
// areas into column 1 and writes the group's lines.
void RoomGroupSurfaces(RoomAreaRun& R);
// The surface codes and areas of part column GroupPartIndex, with its wall area.
void PartSurfaces(RoomAreaRun& R);
// Adds the opening of the element (floor ScheduleFloor, item `element`) over its stretch of
// ElementLength to the opening sums; the run itself is the length the stretches cover.
void AddWallElement(RoomAreaRun& R, int element);
// The part's settings from RoomWork (one beep when its own entry is not found) and its area,
// truncated to hundredths.
void PartSettingsAndArea(RoomAreaRun& R);
// Labels LineArea after the part of column GroupPartIndex and writes it.
void WriteSurfaceLine(RoomAreaRun& R);
// Truncates LineArea to hundredths and keeps the line when both codes are set and it is > 0.
void WriteRoomAreaLine(RoomAreaRun& R);
// The whole schedule: the rooms floor by floor, then the porch line.
void ComputeRoomAreaSchedule(RoomAreaRun& R);

}  // namespace plan
