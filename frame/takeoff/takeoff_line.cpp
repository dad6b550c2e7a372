/*
 * Turns the quantities the stages find into records of the take-off's text file. A stage fills
 * Line, then WriteTakeoffLine cuts the quantity, drops what is not above zero and looks up the
 * unit text. ComposeMemberLine builds name, grade and size first and then takes the same path.
 */
#include "frame/takeoff/takeoff_line.h"

#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "platform/text_file.h"

namespace frame {

std::array<QString, kTakeoffUnits + 1> TakeoffUnitTable(const QString& lumpSum) {
  static const char* const kTexts[kTakeoffUnits + 1] = {
      "",   "　", "ケ", "㎜", "尺", "㎝", "寸", "㏄", "ｍ", "㎎", "ｇ",
      "㎏", "杯", "箱", "ｔ", "ｍ", "㎡", "平米", "立米", "冊", "枚",
      "本", "組", "",   "箇所", "丈", "反", "坪", "畳坪", "個", "台"};
  std::array<QString, kTakeoffUnits + 1> units;
  for (int i = 1; i <= kTakeoffUnits; ++i) units[i] = QString::fromUtf8(kTexts[i]);
  units[kUnitLumpSum] = lumpSum;
  return units;
}

TakeoffQuantity CutToHundredths(const TakeoffQuantity& q) {
  struct Cut {
    TakeoffQuantity operator()(int32_t v) const { return v; }
    TakeoffQuantity operator()(float v) const {
      // 2.1f * 100 comes to just under 210 in single, so the cut gives 209 and 2.09; a double 2.1
      // gives 210 and stays 2.1.
      const float scaled = v * 100.0f;
      return static_cast<float>(common::Int(scaled)) / 100.0f;
    }
    TakeoffQuantity operator()(double v) const { return common::Int(v * 100.0) / 100.0; }
  };
  return std::visit(Cut{}, q);
}

bool IsAboveZero(const TakeoffQuantity& q) {
  return std::visit([](auto v) { return v > 0; }, q);
}

QString MemberSize(int32_t width, int32_t depth, const QString& lengthText) {
  // Pads on the left to three characters, so 90 gives " 90". Values must stay below 1000, as 1050
  // would lose its first digit.
  const auto three = [](int32_t v) { return (QStringLiteral("   ") + common::Str(int64_t{v})).right(3); };
  return three(width) + QStringLiteral("×") + three(depth) + QStringLiteral("×") + lengthText;
}

TakeoffLineWriter::TakeoffLineWriter(platform::TextFile& file, const QString& lumpSum, common::Guard& g)
    : file_(file), g_(g), units_(TakeoffUnitTable(lumpSum)) {}

void TakeoffLineWriter::WriteTakeoffLine() {
  // Cut first, then tested: 0.009 becomes 0 here and writes no line.
  Line.Quantity = CutToHundredths(Line.Quantity);
  if (!IsAboveZero(Line.Quantity)) return;
  if (Line.Unit < 1 || Line.Unit > kTakeoffUnits) Line.Unit = kUnitBlank;
  const platform::TextField quantity =
      std::visit([](auto v) -> platform::TextField { return v; }, Line.Quantity);
  g_.io([&] {
    file_.WriteRecord({int32_t{Line.Category}, Line.Name, Line.Grade, Line.Size, quantity, units_[Line.Unit]});
  });
  ++written_;
}

void TakeoffLineWriter::ComposeMemberLine(const MemberLineParts& parts) {
  Line.Name = parts.MemberName + parts.SpeciesText;
  Line.Grade = parts.GradeText;
  Line.Size = MemberSize(parts.Width, parts.Depth, parts.LengthText);
  WriteTakeoffLine();
  // Line outlives the call, so a grade left here would show up in the next line written without
  // setting one.
  Line.Grade.clear();
}

}  // namespace frame
