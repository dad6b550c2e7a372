// The fittings of the interior stage: one line for every door and window of every floor,
// named by side, floor, kind, shape name and accessories, sized width × height in mm.
#include <QChar>
#include <cmath>
#include <cstdlib>

#include "common/files/fitting_codes.h"
#include "common/files/plan_lengths.h"
#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/interior_takeoff.h"

namespace frame {

namespace {

// Shapes 1-80 are windows and doors that carry their library name inside; the shapes above are
// entrance and back doors.
constexpr int kLastNamedShape = 80;
constexpr int kBayWindowDigit = 3;

// The kind text of a fitting kind, or nothing for a kind that is not a fitting.
QString KindText(int kind, int panels) {
  switch (kind) {
    case 2: return QStringLiteral("引違") + QString::number(panels) + QStringLiteral("枚");
    case 4: return QStringLiteral("ドア");
    case 5: return QStringLiteral("片引戸");
    case 6: return QStringLiteral("フィックス");
    case 7: return QStringLiteral("シャッター");
    case 11: return QStringLiteral("折戸");
    default: return {};
  }
}

// The accessory texts of a five-digit code, in the order the names carry them.
QString AccessoryTexts(const QString& code) {
  QString text;
  if (code.at(4) == u'9') text += QStringLiteral("(玄関袖)");
  if (code.at(0) == u'1') text += QStringLiteral(" 網戸付");
  if (code.at(1) == u'1') text += QStringLiteral(" 面格子付");
  if (code.at(2) == u'1') text += QStringLiteral(" 手摺付");
  const int shutter = code.at(3).isDigit() ? code.at(3).digitValue() : 0;
  if (shutter >= 1 && shutter <= 4) text += QStringLiteral(" 雨戸付");
  else if (shutter == 5) text += QStringLiteral(" 連結雨戸付");
  else if (shutter == 6) text += QStringLiteral(" ｼｬｯﾀｰ雨戸付");
  return text;
}

struct FittingWalk {
  InteriorRun& R;
  std::vector<QString> Names;  // shape n at [n - 1]; empty when the library was not read

  QString Name(int shape) const {
    return shape >= 1 && static_cast<size_t>(shape) <= Names.size() ? Names[static_cast<size_t>(shape - 1)] : QString();
  }

  void WriteFittingLine(const QString& name, int16_t width, int16_t height) {
    TakeoffLineFields& line = R.Lines.Line;
    line.Quantity = int32_t{1};
    line.Name = name;
    line.Grade = R.TimberGrade;
    line.Size = common::Str(int64_t{width}) + QStringLiteral("×") + common::Str(int64_t{height});
    R.WriteTakeoffLine();
  }

  void Classify(int floor, int e) {
    const FrameProgram& P = R.P;
    const auto field = [&](int n) { return P.PlanElements(n, floor, e); };
    const bool exterior = field(7) > 0 && field(8) >= 0;
    const QString floorText = QString::number(floor);
    const QString prefix = (exterior ? QStringLiteral("外部建具") : QStringLiteral("内部建具")) + floorText.right(1) + QStringLiteral("F:");
    R.LineEnabled = 1;
    const int shape = field(6) % 100;
    const int16_t height = static_cast<int16_t>(std::abs(field(7)));
    const int panels = field(6) / 1000 % 10;
    const int kind = field(5) % 100;
    const double dx = common::ToInt16(int32_t{field(3)} - field(1));
    const double dy = common::ToInt16(int32_t{field(4)} - field(2));
    const double span = std::sqrt(dx * dx + dy * dy) / 160;
    // The width as drawn, in mm, as the fitting list gives it; worked out only for an element
    // that gives a line: a column's two ends are its place and the origin, and its "width" could
    // pass 16 bits far out on the plan.
    const auto width = [&] { return common::FittingWidthMm(field(1), field(2), field(3), field(4), P.ModuleMm); };
    TakeoffLineFields& line = R.Lines.Line;
    if (!exterior) {
      line.Category = 3;
      const QString kindText = KindText(kind, panels);
      if (kindText.isEmpty()) return;
      QString name = prefix + kindText;
      if (shape >= 1 && shape <= kLastNamedShape) name += QStringLiteral("(") + Name(shape) + QStringLiteral(")");
      WriteFittingLine(name, width(), height);
      return;
    }
    // An exterior element of no length gives no line.
    if (span <= 0) return;
    line.Category = 4;
    if (shape > kLastNamedShape) {
      WriteFittingLine(prefix + QStringLiteral("玄関･勝手(") + Name(shape) + QStringLiteral(")"), width(), height);
      return;
    }
    const QString kindText = KindText(kind, panels);
    if (kindText.isEmpty()) return;
    const QString code = common::AccessoryCodeOfPattern(shape);
    QString name = prefix;
    if (field(5) / 100 == kBayWindowDigit) name += QStringLiteral("出窓");
    name += kindText + AccessoryTexts(code);
    const int16_t drawnWidth = width();
    if (kind == 2 && code.at(2) == u'1') {
      // The handrail of a sliding fitting: its own line before the fitting's, sized by the width.
      line.Quantity = int32_t{1};
      line.Name = name;
      line.Size = common::Str(int64_t{drawnWidth});
      line.Unit = kUnitStick;
      R.WriteTakeoffLine();
    }
    WriteFittingLine(name, drawnWidth, height);
  }
};

}  // namespace

void TakeoffFittings(InteriorRun& R) {
  FrameProgram& P = R.P;
  FittingWalk walk{R, common::ReadFittingNames(common::ProgramFile(P, common::kFittingShapeLibraryFile),
                                               common::FittingNameView::Short)};
  R.Lines.Line.Category = 3;
  R.Lines.Line.Unit = kUnitStick;
  for (int f = 1; f <= R.Floors; ++f) {
    P.CurrentFloor = static_cast<int16_t>(f);
    // Up to the next free index itself: an empty floor still looks at element 1.
    for (int e = 1; e <= P.PlanElementCount(1, f); ++e) {
      if (P.PlanElements(6, f, e) % 100 > 0 && P.PlanElements(5, f, e) > 0) walk.Classify(f, e);
    }
  }
  R.Lines.Line.Category = 5;
}

}  // namespace frame
