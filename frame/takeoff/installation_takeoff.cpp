// The electrical and plumbing stages: the installation totals the two plans stored in their
// headers at their last save.
#include "common/files/drawing_records.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_run.h"

namespace frame {

namespace {

constexpr int kInstallationTotalsPosition = 35;  // total k is integer 35 + k, counted from 1

// Has 31 elements so that total k sits at index k. Without the drawing all stay 0, and the caller
// cannot tell that from a plan with nothing on it.
std::array<int16_t, 31> ReadInstallationTotals(TakeoffRun& R, const char* extension) {
  std::array<int16_t, 31> totals{};
  platform::RecordFile f;
  if (R.OpenDrawing(f, extension)) {
    const platform::Record h = f.Read(1);
    // Total 1 is read from position 35 and total 30 from position 64.
    for (int k = 1; k <= 30; ++k) totals[static_cast<size_t>(k)] = common::RecordInt(h, kInstallationTotalsPosition + k - 1);
  }
  // Done whether or not the drawing opened, so both calls leave the program on floor 1.
  R.P.CurrentFloor = 1;
  return totals;
}

}  // namespace

void InstallationTakeoff(TakeoffRun& R) {
  TakeoffLineWriter& w = R.Lines;
  TakeoffLineFields& l = w.Line;

  const auto electrical = ReadInstallationTotals(R, ".K5");
  // Total 5 is not listed, which is why each row carries its own index.
  static const struct {
    int k;
    const char* name;
  } kElectrical[] = {{1, "コンセント"}, {2, "スイッチ"}, {3, "天井照明"}, {4, "壁照明"},
                     {6, "電話配管"},   {7, "ＴＶ配管"}, {8, "チャイム"}, {9, "分電盤"}};
  // One unit serves all the electrical lines, so it is set once before the loop.
  l.Unit = kUnitPlaces;
  for (const auto& e : kElectrical) {
    l.Category = 8;
    l.Name = QString::fromUtf8(e.name);
    l.Quantity = int32_t{electrical[static_cast<size_t>(e.k)]};
    l.Size.clear();
    w.WriteTakeoffLine();
  }

  const auto plumbing = ReadInstallationTotals(R, ".K6");
  static const struct {
    int k;
    const char* name;
    int16_t unit;
  } kPlumbing[] = {{1, "給水口", kUnitPlaces},
                   {2, "排水口", kUnitPlaces},
                   {3, "雑排桝", kUnitItem},
                   {4, "汚水桝", kUnitItem},
                   {6, "給水管（水平距離)", 15},
                   {7, "給湯管（水平距離）", 15},
                   {8, "雑排水管（水平距離）", 15},
                   {9, "汚水管（水平距離）", 15}};
  for (const auto& p : kPlumbing) {
    const int16_t total = plumbing[static_cast<size_t>(p.k)];
    // Set even when the total is 0 and no line is written, because the equipment lines of
    // GeneralItemsTakeoff are written under the category left here.
    l.Category = 9;
    l.Name = QString::fromUtf8(p.name);
    l.Unit = p.unit;
    // Totals 1 to 4 are whole counts; the pipe lengths are stored in tenths, so 125 gives 12.5.
    l.Quantity = p.k <= 4 ? TakeoffQuantity{int32_t{total}} : TakeoffQuantity{total / 10.0};
    // Zero totals are left out here, while the electrical loop passes its zeros on to the writer.
    if (total > 0) {
      l.Size.clear();
      w.WriteTakeoffLine();
    }
  }
  // Keeps the last pipe name from staying in the line that the next stage shares.
  l.Name.clear();
}

}  // namespace frame
