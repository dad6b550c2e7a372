// The frame of the roof and exterior stage: its loads, the stock-length piece count, the
// material-name lookup and the line writing the three sections share.
#include "frame/takeoff/roof_exterior_takeoff.h"

#include <cmath>
#include <cstdlib>

#include "common/files/drawing_records.h"
#include "common/files/program_folder_files.h"
#include "common/settings/member_setting_file.h"
#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/project_sheet.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"

namespace frame {

namespace {

// The sum is formed in 64 bits, so ToInt32 is given the true total and not one that has already
// wrapped.
int32_t AddCount(int32_t a, int32_t b) { return common::ToInt32(int64_t{a} + b); }

}  // namespace

// The extra slot lets positions 1 to 2000 index RoofLines directly. Lines is initialised from Work
// and g, so both must stay declared ahead of it in the struct.
RoofExteriorRun::RoofExteriorRun(FrameProgram& program)
    : P(program), g(program.MakeGuard()), RoofLines(kRoofExteriorLineLimit + 1) {}

// Tries whole pieces of stock 1, then of stock 2, and only then mixes lengths. Stock[1] must not
// be 0, as it divides. With stocks of 400, 300, 200 and 100, a length of 500 passes every early
// test and ends as one 400 and one 100.
StockPieces RoofExteriorRun::PieceCount(double length) const {
  StockPieces p{};
  double L = length;
  const int s1 = Stock[1], s2 = Stock[2], s3 = Stock[3], s4 = Stock[4];
  // Anything under 60 cm yields no pieces at all.
  if (L < 60) return p;
  // A remainder above three quarters of the stock takes one more full piece: 350 leaves 350, over
  // 300, and gives one 400.
  if (common::Mod(L, s1) > 0.75 * s1) {
    p[1] = AddCount(common::IntDiv(L, s1), 1);
    return p;
  }
  if (common::Mod(L, s1) == 0) {
    p[1] = common::IntDiv(L, s1);
    return p;
  }
  if (s2 != 0) {
    // The same test on stock 2: 550 leaves 250, over 225, and gives two 300s.
    if (s2 > 0 && common::Mod(L, s2) > 0.75 * s2) {
      p[2] = AddCount(common::IntDiv(L, s2), 1);
      return p;
    }
    if (common::Mod(L, s2) == 0) {
      p[2] = common::IntDiv(L, s2);
      return p;
    }
    if (common::Mod(L, s2) <= s2 / 3.0 && s2 > 0) {
      const int32_t k = common::IntDiv(L - s2, s2);
      p[2] = k;
      L = L - static_cast<double>(k) * s2;
    }
  }
  while (L >= s1) p[1] = AddCount(p[1], 1), L -= s1;
  // A rest within 60 cm of stock 1 takes a full piece. For 650 the step above leaves 350, so the
  // result is one 400 and one 300; L turns negative, which stops the loops below.
  if (L > s2 && L >= s1 - 60) p[1] = AddCount(p[1], 1), L -= s1;
  while (L > s3 && L > 0 && s2 > 0) p[2] = AddCount(p[2], 1), L -= s2;
  while (L > s4 && L > 0 && s3 > 0) p[3] = AddCount(p[3], 1), L -= s3;
  while (L > 0 && s4 > 0) p[4] = AddCount(p[4], 1), L -= s4;
  return p;
}

// Adds 20 cm for each whole stock-1 length contained: with 400, a length of 900 becomes 940 and
// one of 390 stays as it is.
double RoofExteriorRun::WithAllowance(double length) const {
  return length + static_cast<double>(common::IntDiv(length, Stock[1])) * 20;
}

void RoofExteriorRun::Pool(StockPieces& pieces) const {
  const double rest = static_cast<double>(pieces[3]) * Stock[3] + static_cast<double>(pieces[4]) * Stock[4];
  // Cleared before the recut is added, or the short pieces would count twice. One 200 and two 100s
  // come back as one 400; a rest of 500 still leaves a 100 in [4].
  pieces[3] = pieces[4] = 0;
  const StockPieces again = PieceCount(rest);
  for (int k = 1; k <= 4; ++k) pieces[k] = AddCount(pieces[k], again[k]);
}

// Changes the run as well as returning a text: PieceCount, WithAllowance and WritePieceLines use
// the Stock set here. Entry 0, or one not found, keeps the name, grade and stocks already held.
QString RoofExteriorRun::MaterialNameLookup(int e) {
  if (e != 0) {
    if (const auto entry = Timber.Entry(e)) {
      KeptName = QStringLiteral(":") + entry->ShortName();
      const QString grade = entry->ShortGrade();
      LookupGrade = grade == Blanks(common::kTimberGradeChars) ? QString() : grade;
      Stock = {0, 400, 300, 200, 100};
    }
  }
  // The added blank guarantees that indexOf finds one, so a name without blanks is returned whole.
  const QString text = KeptName + QStringLiteral(" ");
  return text.left(text.indexOf(QLatin1Char(' ')) + 1);
}

void RoofExteriorRun::WritePieceLines(const QString& baseName, const QString& species, const QString& grade,
                                      int width, int depth, const StockPieces& pieces, int lastStock) {
  for (int k = 1; k <= lastStock; ++k) {
    if (pieces[k] <= 0) continue;
    // Category is not set here or in WriteAreaLine; RoofFramingMembers sets it before its first
    // line.
    Lines.Line.Quantity = int32_t{pieces[k]};
    Lines.Line.Unit = kUnitStick;
    Lines.ComposeMemberLine({baseName, species, grade, width, depth, common::Str(Stock[k] / 100.0)});
  }
}

void RoofExteriorRun::WriteAreaLine(const char* name, const TakeoffQuantity& quantity, int16_t unit) {
  Lines.Line.Name = QString::fromUtf8(name);
  // Line is shared by all the writers, so a grade or size from an earlier line has to be cleared.
  Lines.Line.Grade.clear();
  Lines.Line.Size.clear();
  Lines.Line.Quantity = quantity;
  Lines.Line.Unit = unit;
  Lines.WriteTakeoffLine();
}

void TakeoffMemberTexts(const common::MemberSettings& settings, int m, QString& species, QString& grade) {
  const common::MemberSetting& s = settings.Member(m);
  species = settings.Read ? s.Entry.ShortSpecies() : QString();
  grade = settings.Read ? s.Entry.ShortGrade() : QString();
  if (m <= common::kDialogMembers) {
    species = species == Blanks(common::kMemberSpeciesChars) ? QString() : QStringLiteral(":") + species;
    if (grade == Blanks(common::kMemberGradeChars)) grade.clear();
  }
}

// A plan length or a height difference in tenths of a canvas unit in cm, on the project's module.
static double RoofLineCm(const RoofExteriorRun& R, double tenths) { return tenths * R.P.ModuleMm / 9600.0; }

// With a module of 910, a distance of 960 tenths gives 960 × 910 / 9600 = 91 cm. Not for strut
// points, whose field 3 is a height.
double RoofLinePlanLength(const RoofExteriorRun& R, const RoofLinesEntry& e) {
  const double dx = e[3] - e[0], dy = e[4] - e[1];
  return RoofLineCm(R, std::sqrt(dx * dx + dy * dy));
}

double RoofLineRise(const RoofExteriorRun& R, const RoofLinesEntry& e) { return RoofLineCm(R, std::abs(e[5] - e[2])); }

double RoofStrutLength(const RoofExteriorRun& R, const RoofLinesEntry& e) {
  return RoofLineCm(R, std::abs(e[2] - e[3])) + 12;
}

double RoofLineTrueLength(const RoofExteriorRun& R, const RoofLinesEntry& e) {
  const double p = RoofLinePlanLength(R, e), h = RoofLineRise(R, e);
  return std::sqrt(p * p + h * h);
}

// Cuts and does not round: 1239 cm gives 12.3.
double MetresToTenth(double cm) { return common::Int(cm / 10.0) / 10.0; }

void LoadRoofExteriorMembers(RoofExteriorRun& R) {
  const common::MemberSettings settings = common::ReadMemberSettings(common::ProgramFile(R.P, common::kMemberSettingFile));
  for (int m = 1; m <= kRoofExteriorMembers; ++m) {
    const size_t k = static_cast<size_t>(m);
    const common::MemberSetting& s = settings.Member(m);
    TakeoffMemberTexts(settings, m, R.Species[k], R.Grade[k]);
    R.Entry[k] = s.Entry.Code;
    // A 0 in either size makes Section use its default pair for both.
    R.Width[k] = s.FirstSize;
    R.Depth[k] = s.SecondSize;
  }
}

void LoadRoofLines(RoofExteriorRun& R) {
  // Its statements are the stage's own: a failing read is reported and may be retried.
  const auto file = ReadRoofLinesFile(R.g, R.P.Folders(1) + R.P.ProjectName + QStringLiteral(".K7"));
  // A damaged file was told and kept aside; it counts as none, not as the part of it that reads.
  if (!file || file->damaged) return;
  // After the early return above, Header stays all 0 and LineCount stays 1, so the sections' line
  // loops do not run.
  for (size_t p = 0; p < R.Header.size(); ++p) R.Header[p] = common::RecordInt(file->header, static_cast<int>(p));
  for (size_t i = 0; i < file->entries.size(); ++i) {
    const RoofLinesEntry& e = file->entries[i];
    if (e[6] <= 0) continue;
    const size_t position = i + 1;
    if (position > kRoofExteriorLineLimit) break;  // the table holds 2000 lines
    R.RoofLines[position] = e;
    ++R.LineCount;
  }
}

void LoadSheetValues(RoofExteriorRun& R) {
  const SpecSheet sheet = SpecSheet::Read(SpecSheetPath(R.P));
  // With fewer records all list and item values stay 0, which the sections read as codes like any
  // other: the gutter line, for one, is still written because 0 is below 9.
  if (sheet.Records() < 7) return;
  for (int n = 1; n <= kSpecListEntries; ++n) R.ListValue[static_cast<size_t>(n)] = sheet.ListCode(n);
  for (int n = 1; n <= kSpecItems; ++n) R.ItemValue[static_cast<size_t>(n)] = sheet.ItemCode(n);
}

// The order of the sections matters: the framing totals the ridge, hip and valley lengths that the
// roofing writes, and the roofing may start the CarriedSoffit that the exterior adds canopies to.
// The loads must come first, as the sections only read the tables.
void TakeoffRoofExterior(FrameProgram& P) {
  RoofExteriorRun R(P);
  LoadRoofExteriorMembers(R);
  R.Timber = common::TimberNameTable::Read(common::ProgramFile(P, common::kTimberNameFile));
  R.g.io([&] { R.Work.OpenAppend(TakeoffWorkPath(P)); });
  // Lines gather and go to disk in pieces: a write that stopped part-way goes on where it
  // stopped when it is retried, never writing a line twice.
  R.Work.BufferWrites();
  LoadRoofLines(R);
  LoadSheetValues(R);
  RoofFramingMembers(R);
  RoofingAndEaves(R);
  ExteriorItems(R);
  // Closing goes through the guard too, since buffered lines may reach the disk only now.
  R.g.io([&] { R.Work.Close(); });
}

}  // namespace frame
