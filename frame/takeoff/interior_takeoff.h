#pragma once
// The interior stage of the take-off: the fittings, the openings and their trims, the room
// finishes, the porch floor and the room trims, appended to the work file ".SS" as lines of
// categories 1-5; then the result file ".S2" is rebuilt from the work file. One run object holds
// the current line and the stage's tables; each section is a function of it.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "common/settings/timber_name_file.h"
#include "common/vb/guarded.h"
#include "frame/files/project_sheet.h"
#include "frame/takeoff/takeoff_line.h"
#include "platform/text_file.h"

namespace frame {

struct FrameProgram;

// The room kinds the interior stage tells apart (field 5 of a room).
constexpr int16_t kCloset = 1, kJapaneseRoom = 2, kKitchen = 4, kEntrance = 5, kPorch = 6,
                  kVeranda = 7, kBath = 9, kAlcove = 11, kStairs = 12, kCorridor = 13,
                  kAltarRoom = 14, kVoid = 15, kBoardRoom = 16, kBalcony = 18, kOther = 22;
constexpr int kInteriorMembers = 50;
constexpr int kInteriorFloors = 5;
// The default stock lengths in cm, [1] .. [5]; the interior also cuts 500 cm pieces.
constexpr std::array<int16_t, 6> kInteriorStockLengths{0, 400, 300, 200, 100, 500};

struct InteriorRun {
  explicit InteriorRun(FrameProgram& program);

  FrameProgram& P;
  // The stage's file statements: a failing write is reported, and retried or left.
  common::Guard g;
  platform::TextFile Work;
  // The current line: category, name, grade, size, quantity and unit live in the
  // writer's fields and keep what the last writer left; group and enabling value beside them.
  TakeoffLineWriter Lines{Work, kFinishLumpSum, g};
  int16_t LineGroup = 0;
  int16_t LineEnabled = 0;

  // Floors of the house: BuildingSettings(9), 3 when outside 1-5.
  int Floors = 3;

  // Members 1-50: species, grade and (1) width, (2) depth, (3) timber-name entry.
  std::array<QString, kInteriorMembers + 1> MemberSpecies;
  std::array<QString, kInteriorMembers + 1> MemberGrades;
  std::array<std::array<int16_t, kInteriorMembers + 1>, 4> MemberSections{};

  // The sheet's item values 1-20 (all 0 for a sheet of fewer than 7 records).
  std::array<int16_t, kSpecItems + 1> SpecItemValues{};

  // Room entries of floors 1-5 at their slots (slot s at [s - 1]; a skipped slot stays zero)
  // and the number of valid entries of each floor.
  std::array<std::vector<SpecRoomEntry>, kInteriorFloors + 1> RoomFinishEntries;
  std::array<int32_t, kInteriorFloors + 1> RoomFinishEntryCount{};

  // Results of ReadTimberName.
  common::TimberNameTable Timber;
  QString TimberText;
  QString TimberGrade;
  std::array<int16_t, 6> StockLengths = kInteriorStockLengths;

  // The opening tallies of the classification, read by the opening trims.
  static constexpr int kWidths = 600;  // cm
  std::array<int16_t, 31> OpeningTypeTally{};
  int16_t SwingDoorTally = 0;
  std::vector<std::array<int16_t, 6>> DoorOpeningTally;    // [width cm][class]
  std::vector<std::array<int16_t, 6>> WindowOpeningTally;  // [width cm][class]
  std::vector<int16_t> CasingPieceTally;                   // [length cm]
  std::array<int16_t, 11> LongOpeningTally{};
  // The rooms either side of the last opening looked at (room codes, 0 none).
  int16_t SideRoom1 = 0, SideRoom2 = 0;
  // (Re)creates the four tallies the trims empty after listing them.
  void EraseOpeningTallies();

  // The sheet's list values 1-20 (19 and 20 stay 0), read by the opening trims.
  std::array<int16_t, 21> SpecListValues{};

  // The trim line being composed and the stock pieces of one length pass, [1] .. [4].
  QString TrimName, TrimSpecies;
  int16_t TrimSizeA = 0, TrimSizeB = 0, PieceLength = 0;
  std::array<int16_t, 5> StockTally{};

  // Room finishes: the finish values of the last plain entry of each room kind (1-30): floor,
  // wall and ceiling codes and ceiling height.
  std::array<std::array<int16_t, 4>, 31> KindFinishDefaults{};
  // The trim totals of all floors (metres, counts and ㎡), read by the room trims.
  double SkirtingRun = 0, CorniceRun = 0, TatamiEdgeRun = 0, HeadRailRun = 0, VerandaStripRun = 0,
         ClosetEdgeRun = 0, ClosetPerimeter = 0;
  std::array<int16_t, 5> ClosetShelfCount{};  // [class 1-4]
  int16_t ClosetJoistCount = 0;
  // Summed in double: the closets' areas are whole hundredths, the sum the same in any order.
  double ClosetArea = 0;
  std::array<int16_t, 5> CornicePieceCount{};  // [2, 1.5, 1, 0.5 modules]
  // Studs by wall class (1 大壁, 2 真壁, 3 片真) and those of openings without a height.
  std::array<int16_t, 4> StudCounts{}, PendingOpeningStuds{};

  // Writes the current line unless its group or enabling value is 0 (cut, unit and all as
  // every take-off line).
  void WriteTakeoffLine();
  // The timber texts and stock lengths of entry LineEnabled; an entry the file does not hold
  // leaves them.
  void ReadTimberName();
};

// Start-up: floors, the structural counts, the members, the work file and the sheet's items.
void StartInterior(InteriorRun& R);
void LoadInteriorMembers(InteriorRun& R);
void ReadRoomFinishEntries(InteriorRun& R);
// Every porch of every floor as the rectangle of its first two corners, each cut to 0.1 ㎡.
void PorchFloor(InteriorRun& R);

// The fittings of every floor, categories 3 and 4; leaves the current category at 5.
void TakeoffFittings(InteriorRun& R);

// Two points 50 units either side of the middle of an opening, square to it.
struct ProbePoints {
  float x1, y1, x2, y2;
};
ProbePoints OpeningProbePoints(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The room codes either side of the opening (x1, y1)-(x2, y2) on CurrentFloor: a rectangle room
// holding it whole (both its ends on the room's side or inside it) gives its code to both sides,
// a three-point room the side whose probe point lies in it; where rectangle rooms of different
// kinds hold it (it stands on the side they share), each side takes the one its probe point lies
// in, whichever of them the list holds first.
void RoomsBesideOpening(InteriorRun& R, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// 1 when P lies in the triangle A B C (edges included, C itself not), else 0.
int PointInTriangleRoom(double px, double py, double ax, double ay, double bx, double by, double cx, double cy);
// One opening element of CurrentFloor into the tallies (and the bath-door line).
void ClassifyOpening(InteriorRun& R, int element);
void ClassifyOpenings(InteriorRun& R);
// The opening types, the swing doors and the five trims round openings.
void OpeningTrimTakeoff(InteriorRun& R);

// The shared trim routines: n pieces of L cm into StockTally (returns what is left over), the
// timber entry of a trim, and the trim line at a length or at stock length `index`.
int16_t CutToStock(InteriorRun& R, int16_t length, int16_t pieces);
void ReadTrimTimber(InteriorRun& R);
void ReadTrimTimberCode(InteriorRun& R, int16_t code);
void WriteTrimLine(InteriorRun& R);
void WriteStockLine(InteriorRun& R, int index);
// The timber entry of trim class c (1-5) from a list value (0 taken as 1): a group of 14
// entries and the grade within it; step 1 for head jambs and sills, 2 for hanging struts.
int16_t TrimClassEntry(int16_t listValue, int c, int step);
// The threshold's timber entry from its list value: 0 → 1, 1 → 0 (no thresholds), 141 on as is.
int16_t ThresholdEntry(int16_t listValue);
// The name of an opening line no section texts: by its group and enabling value.
QString OpeningLineName(int group, int value);

// The floor, ceiling and wall areas of every room of CurrentFloor, category 1, adding to the
// trim totals.
void TakeoffRoomFinishes(InteriorRun& R);
// Metres into 4 m pieces: the quarter to whole tenths (half to even), raised to the next whole
// number when it has a fraction.
int32_t CountFourMetrePieces(double metres);
// The trim line of `metres` in 4 m pieces.
void WriteFourMetreLine(InteriorRun& R, double metres);
// The wall studs of every floor by wall class.
void CountStuds(InteriorRun& R);
// The room trims, category 2.
void TakeoffRoomTrims(InteriorRun& R);

}  // namespace frame
