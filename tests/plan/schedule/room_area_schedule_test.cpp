// The room-area schedule: part areas, the triangle test, walls and openings, labels and the
// truncation of the lines, room groups, and whole runs on small authored plans.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/files/room_kind_names.h"
#include "plan/schedule/room_area_work.h"
#include "platform/text_file.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/fixtures/wall_run_houses.h"
#include "tests/plan/schedule/room_area_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace {

using ralvik_test::AddElement;
using ralvik_test::AddNumberedRoom;
using ralvik_test::AddOpening;
using ralvik_test::AddRoom;
using ralvik_test::AddThreePointRoom;
using ralvik_test::AddWall;

constexpr int16_t kWashitsu = 2, kYoushitsu = 3, kPorch = 6, kCloset = 1, kStairs = 12,
                  kCorridor = 13, kVoid = 15, kBay = 19;

common::PlanTables EmptyPlan(int floors = 1, int16_t module = 1820) {
  common::PlanTables T;
  common::ShapePlanTables(T);
  common::ResetPlanCounts(T);
  common::SetDefaultBuildingSettings(T);
  T.ModuleMm = module;
  T.BuildingSettings(9) = static_cast<int16_t>(floors);
  return T;
}

// A line as the file holds it, before CP932: the six fields joined by commas.
std::string Shown(const plan::RoomAreaLine& l) {
  const platform::TextField area = std::holds_alternative<float>(l.area)
                                       ? platform::TextField(std::get<float>(l.area))
                                       : platform::TextField(std::get<double>(l.area));
  return std::to_string(l.kind) + ",\"" + l.label.toStdString() + "\"," + std::to_string(l.floor) +
         ",\"\"," + platform::TextFile::FieldText(area) + ",\"㎡\"";
}

std::vector<std::string> Schedule(const common::PlanTables& T, platform::Ui& ui) {
  plan::RoomAreaRun R(T, ui);
  plan::ComputeRoomAreaSchedule(R);
  std::vector<std::string> out;
  for (const auto& l : R.Lines) out.push_back(Shown(l));
  return out;
}

class RoomAreaTest : public ralvik_test::ScriptedUiTest {};

// ---- part areas ----

struct AreaCase {
  const char* what;
  int16_t module;
  int x1, y1, x2, y2;
  bool triangle;
  int x3, y3;
  double area;
};

TEST_F(RoomAreaTest, PartAreasAreTruncatedToHundredths) {
  const AreaCase cases[] = {
      {"one module square", 1820, 0, 0, 960, 960, false, 0, 0, 3.31},
      {"corners given the other way", 1820, 960, 960, 0, 0, false, 0, 0, 3.31},
      {"9.1 m square lies just below 82.81", 1820, 0, 0, 4800, 4800, false, 0, 0, 82.80},
      {"module 2000", 2000, 0, 0, 960, 960, false, 0, 0, 4.00},
      {"flat rectangle", 1820, 0, 0, 960, 0, false, 0, 0, 0},
      {"right triangle on its legs", 1820, 0, 0, 960, 0, true, 0, 960, 1.65},
      {"the same on its hypotenuse", 1820, 0, 0, 960, 960, true, 960, 0, 1.65},
      {"corners 1 and 2 on one point", 1820, 480, 480, 480, 480, true, 0, 960, 0},
  };
  for (const AreaCase& c : cases) {
    const common::PlanTables T = EmptyPlan(1, c.module);
    plan::RoomAreaRun R(T, ui);
    plan::CreateRoomWorkTables(R);
    R.ScheduleFloor = 1;
    R.RoomWorkCount(1) = 1;
    R.CurrentRoomCode = kYoushitsu;
    R.PartShape = c.triangle ? 2 : 1;
    R.PartX1 = c.x1, R.PartY1 = c.y1, R.PartX2 = c.x2, R.PartY2 = c.y2;
    R.PartX3 = c.x3, R.PartY3 = c.y3;
    plan::PartSettingsAndArea(R);
    EXPECT_DOUBLE_EQ(R.PartArea, c.area) << c.what;
  }
}

TEST_F(RoomAreaTest, OnlyATriangleFindsItsOwnEntryEveryOtherPartBeeps) {
  common::PlanTables T = EmptyPlan();
  AddRoom(T, 1, kYoushitsu, 0, 0, 960, 960);
  AddThreePointRoom(T, 1, kWashitsu, 0, 0, 960, 0, 0, 960);
  AddRoom(T, 1, kBay, 0, 2000, 480, 2240);
  plan::RoomAreaRun R(T, ui);
  plan::CreateRoomWorkTables(R);
  plan::BuildRoomWorkTable(R);
  EXPECT_EQ(R.RoomWorkCount(1), 3);  // the bay window has no entry
  EXPECT_EQ(R.RoomWork(1, 11, 2), 0);
  EXPECT_EQ(R.RoomWork(1, 12, 2), 960);

  struct Part {
    int16_t code, shape, x1, y1, x2, y2, x3, y3;
    int beeps;
    int16_t kinds;
  } parts[] = {
      {kYoushitsu, 1, 0, 0, 960, 960, 0, 0, 1, 1},  // a rectangle is never found
      {kWashitsu, 2, 0, 0, 960, 0, 0, 960, 0, 1},   // its own entry
      {kBay, 1, 0, 2000, 480, 2240, 0, 0, 1, 0},    // no entry of its code: 0, 0, 0, 0
      {kBay, 2, 0, 2000, 480, 2240, 0, 0, 1, 0},
  };
  for (const Part& p : parts) {
    const int before = ui.beeps();
    R.CurrentRoomCode = p.code;
    R.PartShape = p.shape;
    R.PartX1 = p.x1, R.PartY1 = p.y1, R.PartX2 = p.x2, R.PartY2 = p.y2, R.PartX3 = p.x3, R.PartY3 = p.y3;
    plan::PartSettingsAndArea(R);
    EXPECT_EQ(ui.beeps() - before, p.beeps) << p.code;
    EXPECT_EQ(R.PartFloorKind, p.kinds);
    EXPECT_EQ(R.PartWallKind, p.kinds);
    EXPECT_EQ(R.PartCeilingHeight, p.kinds ? 2400 : 0);
  }
}

// ---- walls and openings ----

// The wall area of a 洋室 (0, 0)-(4800, 2880) on module 1820 with its five walls, one extra
// element on the front and the given ceiling height (mm).
struct WallCase {
  const char* what;
  int16_t kind;
  int x1, y1, x2, y2;
  int16_t height;
  int16_t ceilingMm;
  double area;
};

double WallArea(platform::Ui& ui, const WallCase& c, bool withFrontWalls = true) {
  common::PlanTables T = EmptyPlan();
  AddRoom(T, 1, kYoushitsu, 0, 0, 4800, 2880);
  if (withFrontWalls) {
    AddWall(T, 1, 0, 0, 960, 0);
    AddWall(T, 1, 2880, 0, 4800, 0);
  }
  AddWall(T, 1, 4800, 0, 4800, 2880);
  AddWall(T, 1, 4800, 2880, 0, 2880);
  AddWall(T, 1, 0, 2880, 0, 0);
  if (c.kind != 0) AddElement(T, 1, c.kind, c.x1, c.y1, c.x2, c.y2, 0, c.height, 0);
  plan::RoomAreaRun R(T, ui);
  plan::CreateRoomWorkTables(R);
  plan::BuildRoomWorkTable(R);
  R.GroupParts.ReDim(1, 12, 1, 50);
  R.GroupAreas.ReDim(1, 4, 1, 50);
  R.GroupParts(1, 1) = 1;
  R.GroupPartIndex = 1;
  R.ScheduleFloor = 1;
  R.CurrentRoomCode = kYoushitsu;
  R.PartFloorKind = R.PartCeilingKind = R.PartWallKind = 1;
  R.CeilingHeightM = c.ceilingMm / 1000.0;
  plan::PartSurfaces(R);
  EXPECT_EQ(R.GroupParts(11, 1), 1);
  return R.WallAreaNet;
}

TEST_F(RoomAreaTest, WallAreaIsTheRunAtCeilingHeightLessTheOpenings) {
  const WallCase cases[] = {
      {"gap left open", 0, 0, 0, 0, 0, 0, 2400, 69.888 - 3.64 * 2.4},
      {"sliding door 2000 high", 2, 960, 0, 2880, 0, 2000, 2400, 62.608},
      {"interior sliding door -2000", 2, 960, 0, 2880, 0, -2000, 2400, 62.608},
      {"door without a height: 1.8 m", 2, 960, 0, 2880, 0, 0, 2400, 63.336},
      {"single sliding door without height: halved", 5, 960, 0, 2880, 0, 0, 2400, 69.888 - 3.276},
      {"single sliding door 2000 high: not halved", 5, 960, 0, 2880, 0, 2000, 2400, 62.608},
      {"hanging wall", 8, 960, 0, 2880, 0, 0, 2400, 69.888 - 6.552},
      {"waist wall", 18, 960, 0, 2880, 0, 0, 2400, 69.888 - 5.096},
      {"waist wall of a bay window: no opening", 318, 960, 0, 2880, 0, 0, 2400, 69.888},
      {"wall of a bay window: not counted", 301, 960, 0, 2880, 0, 0, 2400, 69.888 - 3.64 * 2.4},
      {"column on the border adds nothing", 3, 960, 0, 960, 0, 0, 2400, 69.888 - 3.64 * 2.4},
      {"a wall across the room counts on both its faces", 1, 2400, 0, 2400, 2880, 0, 2400,
       (29.12 - 3.64 + 2 * 5.46) * 2.4},
      {"ceiling 0.5 m is taken as 2.4: hanging wall opens 1.8", 8, 960, 0, 2880, 0, 0, 500, 69.888 - 6.552},
      {"ceiling 0 is taken as 2.4: waist wall opens 1.4", 18, 960, 0, 2880, 0, 0, 0, 69.888 - 5.096},
  };
  for (const WallCase& c : cases) EXPECT_NEAR(WallArea(ui, c), c.area, 1e-9) << c.what;
}

TEST_F(RoomAreaTest, AWallAlongTwoRoomsCountsForEachAlongItsSide) {
  common::PlanTables T = EmptyPlan();
  AddRoom(T, 1, kYoushitsu, 0, 0, 4800, 2880);
  AddRoom(T, 1, kWashitsu, 4800, 0, 9600, 2880);
  AddWall(T, 1, 0, 0, 9600, 0);
  // Each room's side: 4800 tenths, 9.1 m × 2.4 = 21.84 ㎡; 5 × 3 modules of floor, 9.1 × 5.46 =
  // 49.686.
  EXPECT_EQ(Schedule(T, ui), (std::vector<std::string>{
                                 "1,\"洋室床\",1,\"\",49.68,\"㎡\"",
                                 "2,\"洋室天井\",1,\"\",49.68,\"㎡\"",
                                 "3,\"洋室壁\",1,\"\",21.84,\"㎡\"",
                                 "1,\"和室床\",1,\"\",49.68,\"㎡\"",
                                 "2,\"和室天井\",1,\"\",49.68,\"㎡\"",
                                 "3,\"和室壁\",1,\"\",21.84,\"㎡\"",
                             }));
}

// An element counts with its part inside the room's closed rectangle or along one of its
// sides; each stretch of a side once; one running into the room past its border with its part
// within, on both faces. The four walls and the front pieces are 13440 tenths, 61.152 m² at
// 2.4 m; the front's gap of 1920 tenths is 4.368 m² more.
TEST_F(RoomAreaTest, ARectangleCountsWhatLiesInsideAndAlongItsSidesAndThePartsRunningIntoIt) {
  const double base = 69.888 - 3.64 * 2.4;
  const auto withInside = [](double tenths) { return (13440 + 2 * tenths) / 480.0 * 0.91 * 2.4; };
  const WallCase cases[] = {
      {"above the room, its left end within its width", 1, 960, -960, 2880, -960, 0, 2400, base},
      {"below the room", 1, 960, 3840, 2880, 3840, 0, 2400, base},
      // It comes in across the top side 100 of its 1060 down, at x 1050.57 made whole 1051:
      // (869, 960) of it within, 1294.90 tenths along its line made whole 1295 (exactly 960 /
      // 1060 of its 1430.10, 1295.18).
      {"rising from above the top side into the room", 1, 960, -100, 1920, 960, 0, 2400, withInside(1295)},
      {"reaching out past the right side", 1, 960, 960, 5760, 960, 0, 2400, withInside(3840)},
      {"starting left of the room", 1, -960, 960, 2880, 960, 0, 2400, withInside(2880)},
      {"through the room past both sides", 1, -960, 1440, 5760, 1440, 0, 2400, withInside(4800)},
      {"a door from outside into the room opens within it", 4, 960, -960, 960, 960, -2000, 2400,
       withInside(960) - 2 * 1.82 * 2.0},
      {"from outside to the top side", 1, 960, -960, 960, 0, 0, 2400, base},
      {"on the right side, which its wall covers already", 1, 4800, 960, 4800, 1920, 0, 2400, base},
      {"along the top side, drawn right to left", 1, 2880, 0, 960, 0, 0, 2400, 69.888},
      {"along the top side, on past both corners", 1, -960, 0, 5760, 0, 0, 2400, 69.888},
      {"along the top side's line beyond the room", 1, 5760, 0, 7680, 0, 0, 2400, base},
      {"meeting a corner from outside", 1, 4800, 2880, 5760, 2880, 0, 2400, base},
      {"corner to corner, on both faces", 1, 0, 2880, 4800, 0, 0, 2400, (13440 + 2 * 5598) / 480.0 * 0.91 * 2.4},
      {"a wing wall from the top side, on both faces", 1, 2400, 0, 2400, 480, 0, 2400, (13440 + 2 * 480) / 480.0 * 0.91 * 2.4},
      {"a hanging wall standing into the room, on both faces", 8, 2400, 480, 2400, 2880, 0, 2400,
       (13440 + 2 * 2400) / 480.0 * 0.91 * 2.4 - 2 * 1.8 * 4.55},
      {"a door standing inside the room opens on both faces", 4, 960, 1440, 1920, 1440, -2000, 2400,
       (13440 + 2 * 960) / 480.0 * 0.91 * 2.4 - 2 * 1.82 * 2.0},
  };
  for (const WallCase& c : cases) EXPECT_NEAR(WallArea(ui, c), c.area, 1e-9) << c.what;
}

// The walls of small houses against their sides worked out by hand: each wall line is the
// room's run along its sides at 2.4 m, less its openings, cut down to hundredths.
TEST_F(RoomAreaTest, EachRoomsWallIsItsSidesAtCeilingHeightLessItsOpenings) {
  for (const ralvik_test::WallRunHouse& house : ralvik_test::WallRunHouses()) {
    SCOPED_TRACE(house.what);
    common::PlanTables T = EmptyPlan();
    house.build(T);
    std::vector<std::string> walls, want;
    for (const std::string& line : Schedule(T, ui))
      if (line.rfind("3,", 0) == 0) walls.push_back(line);
    for (const ralvik_test::WallRunRoom& room : house.rooms) {
      EXPECT_NEAR(room.sidesM * 2.4 - room.openingsM2, std::stod(room.wall), 0.01);
      want.push_back("3,\"" + common::RoomKindName(room.code).toStdString() + "壁\",1,\"\"," + room.wall + ",\"㎡\"");
    }
    EXPECT_EQ(walls, want);
  }
}

TEST_F(RoomAreaTest, ATriangleCountsWhatLiesInsideAlongItsEdgesAndThePartsRunningIntoIt) {
  common::PlanTables T = EmptyPlan();
  AddThreePointRoom(T, 1, kWashitsu, 0, 0, 960, 0, 0, 960);
  AddWall(T, 1, 0, 0, 960, 0);        // along an edge: 960 tenths
  AddWall(T, 1, 100, 100, 300, 100);  // inside: 200 tenths on each face
  AddWall(T, 1, 960, 0, 1920, 0);     // from the corner (960, 0) outwards on the edge's line: nothing
  AddWall(T, 1, 200, -300, 200, 300);  // in across the edge A-B: 300 tenths within, on each face
  EXPECT_EQ(Schedule(T, ui), (std::vector<std::string>{
                            "1,\"和室床\",1,\"\",1.65,\"㎡\"",
                            "2,\"和室天井\",1,\"\",1.65,\"㎡\"",
                            // 1960 / 480 x 0.91 x 2.4 = 8.918
                            "3,\"和室壁\",1,\"\",8.91,\"㎡\"",
                        }));
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(RoomAreaTest, AWallAtASlantToATriangleEdgeIsNoneOfItsWallDrawnWholeOrInPieces) {
  // The triangle (240, 1920), (0, 1920), (0, 0) with walls on its upright and level edges, and a
  // wall at x = 240 meeting its slanting edge only at the corner (240, 1920). Drawn whole, the
  // wall's far end lies 238 tenths off that edge; its last piece, drawn in pieces or module by
  // module, ends 29.8 tenths off it, within a grid click's tolerance, but is the same wall and no
  // stretch of the edge either. Run 2160 tenths: 2160 / 480 x 0.91 x 2.4 = 9.828 every way.
  const std::vector<std::vector<int>> forms{
      {0, 1920}, {0, 1680, 1920}, {1920, 1680, 0}, {0, 240, 480, 720, 960, 1200, 1440, 1680, 1920}};
  for (const auto& ys : forms) {
    common::PlanTables T = EmptyPlan();
    AddThreePointRoom(T, 1, kYoushitsu, 240, 1920, 0, 1920, 0, 0);
    AddWall(T, 1, 0, 0, 0, 1920);
    AddWall(T, 1, 0, 1920, 240, 1920);
    for (size_t k = 0; k + 1 < ys.size(); ++k) AddWall(T, 1, 240, ys[k], 240, ys[k + 1]);
    const std::vector<std::string> lines = Schedule(T, ui);
    ASSERT_EQ(lines.size(), 3u) << ys.size();
    EXPECT_EQ(lines[2], "3,\"洋室壁\",1,\"\",9.82,\"㎡\"") << ys.size();
  }
}

// ---- labels and the line writer ----

TEST_F(RoomAreaTest, LabelsNameTheRoomItsNumberAndTheSurface) {
  struct Case {
    int16_t code, number;
    const char* label;
  } cases[] = {
      {kWashitsu, 11, "和室（A1）床"}, {kWashitsu, 89, "和室（H9）床"}, {kWashitsu, 20, "和室（B/）床"},
      {kWashitsu, 5, "和室（/5）床"},  {kYoushitsu, 0, "洋室床"},        {25, 0, "床"},
  };
  for (const Case& c : cases) {
    common::PlanTables T = EmptyPlan();
    AddNumberedRoom(T, 1, c.code, 0, 0, 960, 960, c.number);
    plan::RoomAreaRun R(T, ui);
    R.ScheduleFloor = 1;
    R.GroupParts.ReDim(1, 12, 1, 50);
    R.GroupParts(1, 1) = 1;
    R.GroupPartIndex = 1;
    R.LineArea = 1.0f;
    R.SurfaceWord = QString::fromUtf8("床");
    R.SurfaceCodeA = R.SurfaceCodeB = 1;
    plan::WriteSurfaceLine(R);
    ASSERT_EQ(R.Lines.size(), 1u);
    EXPECT_EQ(R.Lines[0].label.toStdString(), c.label);
    EXPECT_TRUE(R.SurfaceWord.isEmpty());
  }
}

TEST_F(RoomAreaTest, AreasAreTruncatedAndAZeroCodeOrAreaWritesNothing) {
  struct Case {
    float area;
    int16_t codeA, codeB;
    const char* shown;  // nullptr: no line
  } cases[] = {
      {0.004f, 1, 1, nullptr}, {0.019f, 1, 1, ".01"}, {12.349f, 1, 1, "12.34"},
      {7.0f, 1, 1, "7"},       {5.0f, 0, 1, nullptr}, {5.0f, 1, 0, nullptr},
      {-1.0f, 1, 1, nullptr},
  };
  const common::PlanTables T = EmptyPlan();
  for (const Case& c : cases) {
    plan::RoomAreaRun R(T, ui);
    R.LineArea = c.area;
    R.LineCodeA = c.codeA;
    R.LineCodeB = c.codeB;
    plan::WriteRoomAreaLine(R);
    if (c.shown == nullptr) {
      EXPECT_TRUE(R.Lines.empty()) << c.area;
    } else {
      ASSERT_EQ(R.Lines.size(), 1u);
      EXPECT_EQ(platform::TextFile::FieldText(std::get<float>(R.Lines[0].area)), c.shown);
    }
  }
}

// ---- whole runs ----

common::PlanTables R1() {
  common::PlanTables T = EmptyPlan();
  ralvik_test::AddRoomAreaR1(T);
  return T;
}

TEST_F(RoomAreaTest, OneRoomAndAPorch) {
  EXPECT_EQ(Schedule(R1(), ui), (std::vector<std::string>{
                               "1,\"洋室床\",1,\"\",49.68,\"㎡\"",
                               "2,\"洋室天井\",1,\"\",49.68,\"㎡\"",
                               "3,\"洋室壁\",1,\"\",62.6,\"㎡\"",
                               "1,\"ポーチ土間\",1,\"\",1.6,\"㎡\"",
                           }));
  EXPECT_EQ(ui.beeps(), 1);
}

// R2: two floors. Floor 1, in item order: 1 和室 A1; 2 closet (triangle, 1.65); 3 corridor B1;
// 4 closet 0.82; 5 corridor; 6 closet A2 (1.10); 7 corridor B2; 8 closet 1.10; 9, 10 the stair
// area as two triangles; 11 a void; 12 a bay-window room; 13 a deleted room; 14 a stair
// outline item. Floor 2: stairs (one module square) and a porch.
common::PlanTables R2() {
  common::PlanTables T = EmptyPlan(2);
  AddNumberedRoom(T, 1, kWashitsu, 0, 0, 960, 960, 11);
  AddThreePointRoom(T, 1, kCloset, 0, 1000, 960, 1000, 0, 1960);
  AddNumberedRoom(T, 1, kCorridor, 2000, 0, 2480, 960, 21);
  AddRoom(T, 1, kCloset, 1000, 1000, 1480, 1476);
  AddRoom(T, 1, kCorridor, 2500, 0, 2980, 960);
  AddNumberedRoom(T, 1, kCloset, 1500, 1000, 1980, 1640, 12);
  AddNumberedRoom(T, 1, kCorridor, 3000, 0, 3480, 960, 22);
  AddRoom(T, 1, kCloset, 1000, 2000, 1480, 2640);
  AddThreePointRoom(T, 1, kStairs, 4000, 0, 4960, 0, 4000, 960);
  AddThreePointRoom(T, 1, kStairs, 4960, 0, 4960, 960, 4000, 960);
  AddRoom(T, 1, kVoid, 5000, 0, 5960, 960);
  AddRoom(T, 1, kBay, 0, 3000, 480, 3240);
  AddRoom(T, 1, 0, 0, 4000, 960, 4960);
  AddRoom(T, 1, 10100, 10200, 10300, 10400, 10500);
  AddRoom(T, 2, kStairs, 0, 0, 960, 960);
  AddRoom(T, 2, kPorch, 0, 2000, 960, 2480);
  return T;
}

TEST_F(RoomAreaTest, RoomGroupsComeInSeedOrderFloorByFloor) {
  EXPECT_EQ(Schedule(R2(), ui), (std::vector<std::string>{
                               "1,\"和室（A1）床\",1,\"\",3.31,\"㎡\"",
                               "2,\"和室（A1）天井\",1,\"\",3.31,\"㎡\"",
                               // items 2, 4 and 8: 1.65 + 0.82 + 1.10
                               "1,\"押入床\",1,\"\",3.57,\"㎡\"",
                               "2,\"押入天井\",1,\"\",3.57,\"㎡\"",
                               // numbered before the first unnumbered corridor: its own group
                               "1,\"廊下（B1）床\",1,\"\",1.65,\"㎡\"",
                               "2,\"廊下（B1）天井\",1,\"\",1.65,\"㎡\"",
                               // items 5 and 7, under the seed's label
                               "1,\"廊下床\",1,\"\",3.3,\"㎡\"",
                               "2,\"廊下天井\",1,\"\",3.3,\"㎡\"",
                               "1,\"押入（A2）床\",1,\"\",1.1,\"㎡\"",
                               "2,\"押入（A2）天井\",1,\"\",1.1,\"㎡\"",
                               // both triangles; no ceiling on floor 1
                               "1,\"階段室床\",1,\"\",3.3,\"㎡\"",
                               // floor 2: no floor for stairs, only the ceiling
                               "2,\"階段室天井\",2,\"\",3.31,\"㎡\"",
                               "1,\"ポーチ土間\",1,\"\",1.6,\"㎡\"",
                           }));
  // Every rectangle part beeps: items 1, 3, 4, 5, 6, 7, 8, 11, 12 and the stairs of floor 2.
  EXPECT_EQ(ui.beeps(), 10);
}

// Parts of one group add up to the same figure in every order: four stair rooms of 0.20, 0.41,
// 0.41 and 0.82 m² (a quarter by a quarter module, two of a half by a quarter, a half by a half
// on the 1820 module) are 1.84 m², and so are their floors in each of the 24 orders; three
// porches cut to 0.1, 0.2 and 0.7 m² are 1.0 m² listed either way.
TEST_F(RoomAreaTest, AGroupsAreasAndThePorchesAddUpTheSameInEveryOrder) {
  const std::array<std::array<int, 4>, 4> stairs{{{0, 0, 240, 240}, {240, 0, 720, 240},
                                                   {720, 0, 1200, 240}, {0, 240, 480, 720}}};
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    common::PlanTables T = EmptyPlan();
    for (const int k : order) AddRoom(T, 1, kStairs, stairs[k][0], stairs[k][1], stairs[k][2], stairs[k][3]);
    EXPECT_EQ(Schedule(T, ui), (std::vector<std::string>{"1,\"階段室床\",1,\"\",1.84,\"㎡\""}))
        << order[0] << order[1] << order[2] << order[3];
  } while (std::next_permutation(order.begin(), order.end()));
  const std::array<std::array<int, 4>, 3> porches{{{0, 0, 96, 336}, {0, 500, 144, 932}, {0, 1000, 480, 1432}}};
  for (const bool reversed : {false, true}) {
    common::PlanTables T = EmptyPlan();
    for (int k = 0; k < 3; ++k) {
      const auto& p = porches[static_cast<size_t>(reversed ? 2 - k : k)];
      AddRoom(T, 1, kPorch, p[0], p[1], p[2], p[3]);
    }
    EXPECT_EQ(Schedule(T, ui), (std::vector<std::string>{"1,\"ポーチ土間\",1,\"\",1,\"㎡\""})) << reversed;
  }
}

TEST_F(RoomAreaTest, LargePlansStayInsideTheirTables) {
  // A floor of 1000 rooms, 60 of them closets of one group, and a part whose walls add up to
  // 40000 tenths: no table is overrun and the counted length does not wrap.
  common::PlanTables T = EmptyPlan();
  for (int i = 0; i < 940; ++i) AddRoom(T, 1, kYoushitsu, i * 10, 20000, i * 10 + 10, 20010);
  for (int i = 0; i < 60; ++i) AddRoom(T, 1, kCloset, i * 10, 21000, i * 10 + 10, 21010);
  common::PlanTables W = EmptyPlan();
  AddRoom(W, 1, kYoushitsu, 0, 0, 10000, 10000);
  AddWall(W, 1, 0, 0, 10000, 0);
  AddWall(W, 1, 10000, 0, 10000, 10000);
  AddWall(W, 1, 10000, 10000, 0, 10000);
  AddWall(W, 1, 0, 10000, 0, 0);
  {
    ralvik_test::StrictScriptedUi quiet;
    const auto lines = Schedule(T, quiet);
    EXPECT_EQ(quiet.beeps(), 1000);
    EXPECT_TRUE(lines.empty());  // every part is under 0.01 m²
  }
  // 40000 / 480 x 0.91 x 2.4 = 182 m² of wall.
  const auto lines = Schedule(W, ui);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "3,\"洋室壁\",1,\"\",182,\"㎡\"");
}

TEST_F(RoomAreaTest, APlanWithoutRoomsHasNoLines) {
  EXPECT_TRUE(Schedule(EmptyPlan(3), ui).empty());
  EXPECT_EQ(ui.beeps(), 0);
}

}  // namespace
