// The foundation stage: the surplus soil, then the foundation lines from the totals the
// foundation plan stored in its header and the foundation sizes of "KSIZE.K".
#include "common/files/drawing_records.h"
#include "common/files/program_folder_files.h"
#include "common/settings/pitch_size_file.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_run.h"

namespace frame {

namespace {

constexpr int kFoundationTotalsPosition = 10;  // the 11th integer of record 1

// Int(q x 10) / 10 in single precision.
float OneDecimal(float q) { return static_cast<float>(common::Int(q * 10.0f)) / 10.0f; }

}  // namespace

void FoundationTakeoff(TakeoffRun& R) {
  FrameProgram& P = R.P;
  R.Stage("基礎図集計中");
  auto& T = R.FoundationTotals;
  // If the foundation plan cannot be opened, the totals stay 0 and the stage carries on with them.
  T.fill(0);
  {
    platform::RecordFile f;
    if (R.OpenDrawing(f, ".K1")) {
      const platform::Record h = f.Read(1);
      // T is used from index 1: T[1] comes from position 10 and T[9] from position 18.
      for (int k = 1; k <= 9; ++k) T[static_cast<size_t>(k)] = common::RecordInt(h, kFoundationTotalsPosition + k - 1);
    }
  }
  const auto sizes = common::ReadPitchSizeValues(common::ProgramFile(P, common::kPitchSizeFile));
  // Lets the sizes be numbered from 1 while the values are stored from 0.
  const auto size = [&](int k) { return sizes[static_cast<size_t>(k - 1)]; };

  TakeoffLineWriter& w = R.Lines;
  TakeoffLineFields& l = w.Line;
  const float area = P.FloorArea(1);
  // A double, as the line is formed in the system: 66.25 m2 stays 66.2 through the cut.
  const double levelled = common::Int(area * 10.0f) / 10.0;
  // The line is shared by all stages, so the size text of the previous one must not carry over.
  l.Size.clear();
  l.Category = 0;
  l.Name = QStringLiteral("残土処理");
  l.Unit = kUnitSquareMetre;
  l.Quantity = levelled;
  w.WriteTakeoffLine();

  l.Category = 6;
  const int16_t variant = R.SpecChoices[1];
  // Sets name, quantity and unit only. Size and Category keep their last values, so they must be
  // set or cleared before each call that needs a change.
  const auto line = [&](const char* name, TakeoffQuantity q, int16_t unit) {
    l.Name = QString::fromUtf8(name);
    l.Quantity = q;
    l.Unit = unit;
    w.WriteTakeoffLine();
  };
  // Variants 3 and 4 break the foundation down into concrete, rubble and formwork; the others list
  // its length. Variants 2 and 4 add reinforcement.
  if (variant == 3 || variant == 4) {
    const float L = Tenth(T[1]);
    const float S = Tenth(T[7]);
    float H = size(1), W = size(2);
    // One missing size replaces both, so a stored height is not combined with a default width.
    if (H <= 0 || W <= 0) {
      H = 450;
      W = 120;
    }
    const float thick = size(3) <= 0 ? 120.0f : static_cast<float>(size(3));
    // The sizes are in millimetres: L = 40 with 450 x 120 gives 2.16, cut to 2.1.
    line("布基礎コンクリート", OneDecimal(L * (H / 1000.0f) * (W / 1000.0f)), kUnitSquareMetre);
    // S = 50 at a thickness of 120 gives 6.0.
    line("ベースコンクリート", OneDecimal(S * thick / 1000.0f), kUnitSquareMetre);
    line("栗石", OneDecimal(S * static_cast<float>(size(4)) / 1000.0f), kUnitSquareMetre);
    line("型枠", OneDecimal(2.0f * (H / 1000.0f) * L), kUnitSquareMetre);
    if (variant != 3) {
      l.Size = QStringLiteral("布基礎ベース共");
      // The stored rates are hundredths, one per unit of L and one per unit of S: L = 40 with a
      // rate of 250 contributes 100.
      line("鉄筋", OneDecimal(L * static_cast<float>(size(5)) / 100.0f + S * static_cast<float>(size(6)) / 100.0f),
           kUnitSquareMetre);
    }
    // The size text belongs to the reinforcement line alone.
    l.Size.clear();
    line("ブロック基礎", Tenth(T[2]), kUnitMetre);
    line("独立基礎", Tenth(T[3]), kUnitPlaces);
    line("アンカーボルト", Tenth(T[5]), kUnitStick);
    line("換気孔", Tenth(T[6]), kUnitPlaces);
    line("束石", Tenth(T[4]), kUnitItem);
  } else {
    l.Size.clear();
    line("布基礎", Tenth(T[1]), kUnitMetre);
    if (variant == 2) {
      l.Size = QStringLiteral("布基礎ベース共");
      // Here the reinforcement follows the length only; the S share of variant 4 has no
      // counterpart.
      line("鉄筋", OneDecimal(Tenth(T[1]) * static_cast<float>(size(5)) / 100.0f), kUnitMetre);
    }
    l.Size.clear();
    line("ブロック基礎", Tenth(T[2]), kUnitMetre);
    line("独立基礎", Tenth(T[3]), kUnitPlaces);
    line("アンカーボルト", Tenth(T[5]), kUnitStick);
    line("換気孔", Tenth(T[6]), kUnitPlaces);
    // T[7] is listed as an area as it stands, whereas variants 3 and 4 multiply it by thicknesses.
    line("土間コンクリート", Tenth(T[7]), kUnitSquareMetre);
    line("束石", Tenth(T[4]), kUnitItem);
  }
  // The same cut floor area as the surplus soil line, but under category 6.
  line("整地", levelled, kUnitSquareMetre);
}

}  // namespace frame
