// The sill stage: sills, sleepers, floor posts, ground ties, joist ledgers and braces in
// pieces of the two stock lengths, from the counts the sill plan stored in its header.
#include "common/files/drawing_records.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/project_sheet.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_run.h"

namespace frame {

namespace {

constexpr int kSillTotalsPosition = 18;  // the 19th integer of record 1
constexpr int kSheetListRecordsNeeded = 7;
constexpr int kDefaultSillCode = 141;
constexpr int kLargestSillSection = 300;

}  // namespace

void SillTakeoff(TakeoffRun& R) {
  FrameProgram& P = R.P;
  R.Stage("土台伏図集計中");
  auto& T = R.SillTotals;
  T.fill(0);
  {
    platform::RecordFile f;
    if (R.OpenDrawing(f, ".K2")) {
      const platform::Record h = f.Read(1);
      for (int k = 1; k <= 30; ++k) T[static_cast<size_t>(k)] = common::RecordInt(h, kSillTotalsPosition + k - 1);
    }
  }
  const auto& M = R.MemberSections;
  int width = M[1][1], depth = M[2][1];
  if (width <= 0 || depth <= 0) width = depth = 105;

  R.ListValues.fill(0);
  const SpecSheet sheet = SpecSheet::Read(SpecSheetPath(P));
  if (sheet.Records() >= kSheetListRecordsNeeded)
    for (int n = 1; n <= kSpecListEntries; ++n) R.ListValues[static_cast<size_t>(n)] = sheet.ListCode(n);

  TakeoffLineWriter& w = R.Lines;
  w.Line.Category = 7;
  R.TimberNameLookup(R.ListValues[1] == 0 ? kDefaultSillCode : R.ListValues[1]);
  // The length texts: the stock lengths in whole metres after a blank (" 4").
  const auto metres = [](int16_t cm) { return common::StrSng(static_cast<float>(cm) / 100.0f); };
  const QString first = metres(R.FirstStock), second = metres(R.SecondStock);
  MemberLineParts m;
  const auto pair = [&](int16_t firstCount, int16_t secondCount) {
    w.Line.Unit = kUnitStick;
    w.Line.Quantity = Tenth(firstCount);
    m.LengthText = first;
    w.ComposeMemberLine(m);
    w.Line.Quantity = Tenth(secondCount);
    m.LengthText = second;
    w.ComposeMemberLine(m);
  };
  m = {QStringLiteral("土台"), R.MemberSpeciesTexts[1], R.MemberGradeTexts[1], width, depth, {}};
  pair(T[2], T[3]);

  width = M[1][3];
  depth = M[2][3];
  if (width <= 0 || depth <= 0) width = depth = 90;
  m = {QStringLiteral("大引"), R.MemberSpeciesTexts[3], R.MemberGradeTexts[3], width, depth, {}};
  pair(T[5], T[6]);
  m.MemberName = QStringLiteral("床束");
  pair(T[7], T[8]);

  // Ground ties: 1.35 a post stone, in pieces of the first stock length (never a division by
  // zero: the stock length is at least 1 m here).
  const int32_t n = common::CInt(static_cast<double>(Tenth(R.FoundationTotals[4])) * 1.35);
  const int32_t perPiece = std::max<int32_t>(1, common::CLng(static_cast<float>(R.FirstStock) / 100.0f));
  int32_t ties = n / perPiece;
  if (R.FoundationTotals[4] > 9 && ties == 0) ties = 1;
  m.MemberName = QStringLiteral("根がらみ");
  m.Width = 12;
  m.Depth = 90;
  m.LengthText = first;
  w.Line.Quantity = ties;
  w.ComposeMemberLine(m);

  m.MemberName = QStringLiteral("根太掛");
  m.Width = 36;
  m.Depth = 90;
  pair(T[15], T[16]);

  // Braces: the section in the order depth, width.
  int bw = M[2][2], bd = M[1][2];
  if (bw > kLargestSillSection || bw == 0 || bd > kLargestSillSection || bd == 0) {
    bw = 90;
    bd = 45;
  }
  m = {QStringLiteral("火打"), R.MemberSpeciesTexts[2], R.MemberGradeTexts[2], bw, bd, {}};
  pair(T[9], T[10]);
}

}  // namespace frame
