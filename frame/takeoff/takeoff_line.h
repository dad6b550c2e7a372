#pragma once
// One quantity of the take-off: a line of six comma-separated fields (category, name,
// grade, size, quantity, unit text) in the project's work file ".SS" and result file
// ".S2". Every stage of every take-off writes its lines through TakeoffLineWriter: it keeps
// the fields from one line to the next, so a stage sets only what changes.

#include <QString>
#include <array>
#include <cstdint>
#include <variant>

namespace platform {
class TextFile;
}

namespace common {
class Guard;
}

namespace frame {

// The quantity with its numeric type: a count, a single or a double. The cut to hundredths is
// done in that type, so a single 2.1 is written 2.09 and a double 4.1 is 4.09.
using TakeoffQuantity = std::variant<int32_t, float, double>;

constexpr int kTakeoffUnits = 30;
// Unit codes the stages use by name.
enum TakeoffUnitCode : int16_t {
  kUnitBlank = 1,
  kUnitPiece = 2,     // "ケ"
  kUnitMetre = 8,     // "ｍ"
  kUnitSquareMetre = 16,
  kUnitCubicMetre = 18,
  kUnitSheet = 20,    // "枚"
  kUnitStick = 21,    // "本"
  kUnitSet = 22,      // "組"
  kUnitLumpSum = 23,  // "式" / "一式"
  kUnitPlaces = 24,   // "箇所"
  kUnitItem = 29,     // "個"
  kUnitMachine = 30,  // "台"
};

// The unit texts by code (1-30); code 23 is "式" in the structural take-off and "一式" in the
// roof, exterior and interior stages.
std::array<QString, kTakeoffUnits + 1> TakeoffUnitTable(const QString& lumpSum);
inline const QString kStructureLumpSum = QStringLiteral("式");
inline const QString kFinishLumpSum = QStringLiteral("一式");

// Int(q * 100) / 100 in the quantity's own type.
TakeoffQuantity CutToHundredths(const TakeoffQuantity& q);
bool IsAboveZero(const TakeoffQuantity& q);

struct TakeoffLineFields {
  int16_t Category = 0;
  QString Name;
  QString Grade;
  QString Size;
  TakeoffQuantity Quantity = int32_t{0};
  int16_t Unit = kUnitBlank;
};

// What a member line is made of (ComposeMemberLine).
struct MemberLineParts {
  QString MemberName;
  QString SpeciesText;
  QString GradeText;
  int32_t Width = 0;
  int32_t Depth = 0;
  QString LengthText;
};

// "105×105× 4": the width and depth as the last three characters of Str, the length text as
// the caller made it.
QString MemberSize(int32_t width, int32_t depth, const QString& lengthText);

class TakeoffLineWriter {
 public:
  // Each line is one file statement under `g`: a failing write is reported and retried,
  // skipped or left as the answer says.
  TakeoffLineWriter(platform::TextFile& file, const QString& lumpSum, common::Guard& g);

  TakeoffLineFields Line;

  // Cuts the quantity to hundredths in place; writes the line when it is above 0. A unit code
  // outside 1-30 becomes 1, and stays 1.
  void WriteTakeoffLine();
  // Name := member & species, grade text := grade, size from the parts; writes the line
  // with the quantity and unit already set; the grade text is empty afterwards.
  void ComposeMemberLine(const MemberLineParts& parts);

  int Written() const { return written_; }

 private:
  platform::TextFile& file_;
  common::Guard& g_;
  std::array<QString, kTakeoffUnits + 1> units_;
  int written_ = 0;
};

}  // namespace frame
