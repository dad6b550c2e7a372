#pragma once
// The values one run of the structural take-off shares between its stages: the work file and
// its line writer, the member settings, the sheet choices, the stock lengths and the
// timber-name lookup, and what a stage hands on to a later one.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "common/settings/timber_name_file.h"
#include "common/vb/guarded.h"
#include "frame/takeoff/takeoff_line.h"
#include "platform/text_file.h"

namespace frame {

struct FrameProgram;

constexpr int kTakeoffMembers = 50;
constexpr double kTakeoffPi = 3.14159;

// A stored total (ten times the quantity) as the system divides 16-bit values: in single.
inline float Tenth(int16_t total) { return static_cast<float>(total) / 10.0f; }

struct TakeoffRun {
  TakeoffRun(FrameProgram& program, common::Guard& guard);

  // Where the stage captions go besides the progress window (a test's record).
  std::function<void(const QString&)> StageShown;

  FrameProgram& P;
  common::Guard& g;
  platform::TextFile Work;  // the work file, open for appending from the foundation stage on
  TakeoffLineWriter Lines{Work, kStructureLumpSum, g};

  int FloorCount = 3;
  double Pi = kTakeoffPi;
  // (1, m) first size, (2, m) second size in mm, (3, m) code; index [k][m].
  std::array<std::array<int16_t, kTakeoffMembers + 1>, 4> MemberSections{};
  std::array<QString, kTakeoffMembers + 1> MemberSpeciesTexts;
  std::array<QString, kTakeoffMembers + 1> MemberGradeTexts;
  std::array<int16_t, 21> SpecChoices{};
  // Stock lengths in cm: 400 and 300 from the start, so that a failed lookup never gives a
  // length of 0.
  int16_t FirstStock = common::kDefaultFirstStockLength;
  int16_t SecondStock = common::kDefaultSecondStockLength;
  common::TimberNameTable Timber;
  QString LookupSpecies;
  QString LookupGrade;

  // Handed on: the post stones of the foundation, the sheet's list codes and the sill's
  // joist counts.
  std::array<int16_t, 10> FoundationTotals{};
  std::array<int16_t, 21> ListValues{};
  std::array<int16_t, 31> SillTotals{};

  // Looks entry c of "ZAI01.K" up: when found, species ":" & 6 characters, grade or "", stock
  // 400 / 300; otherwise the texts stay. Returns the species part, cut after its first blank.
  QString TimberNameLookup(int c);

  // The stage caption on the progress window, then pending events.
  void Stage(const char* caption);
  // A drawing file of the project: false when it is missing or holds fewer than two records
  // (deleted then; a missing one is not made).
  bool OpenDrawing(platform::RecordFile& file, const char* extension);

  // Reads the floor blocks of a column or roof-framing plan: floors 1 to the floor count, the
  // header's integers 0-4 the last record of each floor's block. Each slot whose kind is 1 or
  // more is handed to `store` with its position in the floor, (record in block - 1) x slots +
  // slot, up to `capacity`; `count` gets the floor's number of items (at most `capacity`).
  // Nothing is read from a missing or short file. CurrentFloor is 1 afterwards.
  struct BlockShape {
    int perRecord;
    int fields;
    int kindField;
    int capacity;
  };
  void ReadFloorBlocks(const char* extension, BlockShape shape,
                       const std::function<void(int floor, int item, const int16_t* fields)>& store,
                       const std::function<void(int floor, int items)>& count);
};

// The structural take-off with a watcher of its stage captions.
void RunStructuralTakeoff(FrameProgram& P, const std::function<void(const QString&)>& stageShown);

// The stages, in the order the run takes them.
void FoundationTakeoff(TakeoffRun& R);
void SillTakeoff(TakeoffRun& R);
void ColumnTakeoff(TakeoffRun& R);
void RoofFramingTakeoff(TakeoffRun& R);
void WallBraceTakeoff(TakeoffRun& R);
void InstallationTakeoff(TakeoffRun& R);
void GeneralItemsTakeoff(TakeoffRun& R);

}  // namespace frame
