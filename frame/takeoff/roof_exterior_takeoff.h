#pragma once
// The roof and exterior stage of the take-off: the roof framing members by stock length, the
// roofing and eaves items, the canopies, the exterior walls and the insulation, appended to
// the work file ".SS" as lines of category 7. One run object holds the stage's tables; each
// step is a function of it.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "common/settings/timber_name_file.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/takeoff/takeoff_line.h"
#include "platform/record_file.h"
#include "platform/text_file.h"

namespace common {
struct MemberSettings;
}

namespace frame {

struct FrameProgram;

// Member m's species and grade as the take-off's lines name them. The texts come from the run's
// own reading, so a file too short to read gives ":" and "" for members 1-35 at every run;
// members 1-35 lose a blank text and put ":" before the species, the others keep what was read.
void TakeoffMemberTexts(const common::MemberSettings& settings, int m, QString& species, QString& grade);

constexpr int kRoofExteriorMembers = 45;
constexpr int kRoofExteriorLineLimit = 2000;

// Piece counts of the four stock lengths, [1] .. [4]; 32 bits, so that the running totals of
// the largest roof the plan can hold fit.
using StockPieces = std::array<int32_t, 5>;

struct RoofExteriorRun {
  explicit RoofExteriorRun(FrameProgram& program);

  FrameProgram& P;
  // The stage's file statements: a failing write is reported, and retried or left.
  common::Guard g;
  platform::TextFile Work;
  TakeoffLineWriter Lines{Work, kFinishLumpSum, g};

  // Members 1-45 as the stage takes them.
  std::array<QString, kRoofExteriorMembers + 1> Species;
  std::array<QString, kRoofExteriorMembers + 1> Grade;
  std::array<int16_t, kRoofExteriorMembers + 1> Entry{};
  std::array<int16_t, kRoofExteriorMembers + 1> Width{};
  std::array<int16_t, kRoofExteriorMembers + 1> Depth{};

  // The sheet's list values 1-18 and item values 1-20.
  std::array<int16_t, 19> ListValue{};
  std::array<int16_t, 21> ItemValue{};

  // The header of the roof-line file (positions 0-125) and the kept lines at their positions
  // 1 .. LineCount - 1.
  std::array<int16_t, 126> Header{};
  std::vector<RoofLinesEntry> RoofLines;  // [position], [0] unused
  int32_t LineCount = 1;

  // Stock lengths in cm, [1] .. [4]: set from the start, so that a failed lookup never leaves
  // a length of 0 to divide by.
  std::array<int16_t, 5> Stock{0, 400, 300, 200, 100};
  common::TimberNameTable Timber;
  QString KeptName;
  QString LookupGrade;

  // Handed from the framing members to the roofing, and from the roofing to the exterior.
  double RidgeLength = 0, HipLength = 0, ValleyLength = 0;
  double CarriedSoffit = 0;

  // Header value at position p taken modulo 61 (the roof and wall codes).
  int RoofCode(int position) const { return Header[static_cast<size_t>(position)] % 61; }

  // The pieces of the stock lengths a length L (cm) is cut into.
  StockPieces PieceCount(double length) const;
  // L + (L \ stock 1) x 20.
  double WithAllowance(double length) const;
  // Pools the stock-3 and stock-4 pieces and cuts their length again.
  void Pool(StockPieces& pieces) const;
  // Entry e of "ZAI01.K": the kept name, the grade and the stock lengths when it is there.
  // Returns the species text, cut just after its first blank.
  QString MaterialNameLookup(int e);
  // One line for every stock length with pieces, stock 1 to 4 (or only up to `lastStock`).
  void WritePieceLines(const QString& baseName, const QString& species, const QString& grade, int width,
                       int depth, const StockPieces& pieces, int lastStock = 4);
  // A line with an empty grade text and size.
  void WriteAreaLine(const char* name, const TakeoffQuantity& quantity, int16_t unit);
};

// Plan length, rise and true length (cm) of a roof line.
double RoofLinePlanLength(const RoofExteriorRun& R, const RoofLinesEntry& e);
double RoofLineRise(const RoofExteriorRun& R, const RoofLinesEntry& e);
double RoofLineTrueLength(const RoofExteriorRun& R, const RoofLinesEntry& e);
// A strut point's strut in cm: from the height of the line it stands on (field 3) down to the
// height that line carries for the wall top (field 4), on the project's module, and 12 cm for
// its joints.
double RoofStrutLength(const RoofExteriorRun& R, const RoofLinesEntry& e);
// cm to metres cut to one decimal.
double MetresToTenth(double cm);

// The loads of the stage.
void LoadRoofExteriorMembers(RoofExteriorRun& R);
void LoadRoofLines(RoofExteriorRun& R);
void LoadSheetValues(RoofExteriorRun& R);
// The sections of the stage, in the order the stage runs them.
void RoofFramingMembers(RoofExteriorRun& R);
void RoofingAndEaves(RoofExteriorRun& R);
void ExteriorItems(RoofExteriorRun& R);

}  // namespace frame
