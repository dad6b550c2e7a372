// The frame of the interior stage: its start-up, the line writer with its group and enabling
// value, the room entries and timber names the sections read, the porch floor, and the run from
// the first section to the result file.
#include "frame/takeoff/interior_takeoff.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/files/program_folder_files.h"
#include "common/settings/member_setting_file.h"
#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "frame/shell/program.h"
#include "frame/takeoff/roof_exterior_takeoff.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"

namespace frame {

namespace {

constexpr int16_t kPorchCode = 6;

}  // namespace

InteriorRun::InteriorRun(FrameProgram& program) : P(program), g(program.MakeGuard()) {}

void InteriorRun::WriteTakeoffLine() {
  if (LineGroup == 0 || LineEnabled == 0) return;
  Lines.WriteTakeoffLine();
}

void InteriorRun::ReadTimberName() {
  const int32_t c = LineEnabled;
  // The record truncates towards zero and the slot takes the two low bits, so -1 reads entry 3
  // of record 1 and 0 entry 4.
  const int32_t record = (c - 1) / common::kTimberEntriesPerRecord + 1;
  const int32_t slot = (c - 1) & 3;
  if (record < 1 || record > Timber.Records()) return;
  const auto entry = Timber.Entry(common::TimberEntryOf(record, slot));
  if (!entry) return;
  TimberText = QStringLiteral(":") + entry->ShortName();
  const QString grade = entry->ShortGrade();
  TimberGrade = grade == Blanks(common::kTimberGradeChars) ? QString() : grade;
  StockLengths = kInteriorStockLengths;
}

void LoadInteriorMembers(InteriorRun& R) {
  const common::MemberSettings settings = common::ReadMemberSettings(common::ProgramFile(R.P, common::kMemberSettingFile));
  for (auto& sections : R.MemberSections) sections.fill(0);
  for (int m = 1; m <= common::kMembers; ++m) {
    const size_t k = static_cast<size_t>(m);
    TakeoffMemberTexts(settings, m, R.MemberSpecies[k], R.MemberGrades[k]);
    if (!settings.Read) continue;
    const common::MemberSetting& s = settings.Member(m);
    R.MemberSections[1][k] = s.FirstSize;
    R.MemberSections[2][k] = s.SecondSize;
    R.MemberSections[3][k] = s.Entry.Code;
  }
}

void StartInterior(InteriorRun& R) {
  FrameProgram& P = R.P;
  const int16_t floors = P.BuildingSettings(9);
  R.Floors = floors < 1 || floors > 5 ? 3 : floors;
  // No structural drawing counts as loaded after a take-off.
  for (int f = 1; f <= kInteriorFloors; ++f) {
    P.ColumnCount(1, 1, f) = 1;
    P.RoofFramingCount(f) = 1;
    P.InstallationCount(f) = 1;
  }
  P.FoundationCount = 1.0f;
  P.SillCount = 1;
  LoadInteriorMembers(R);
  R.Timber = common::TimberNameTable::Read(common::ProgramFile(P, common::kTimberNameFile));
  R.g.io([&] { R.Work.OpenAppend(TakeoffWorkPath(P)); });
  R.Work.BufferWrites();  // as the other stages: a retried write goes on where it stopped
  R.LineGroup = 8;
  const SpecSheet sheet = SpecSheet::Read(SpecSheetPath(P));
  if (sheet.Records() >= 7)
    for (int n = 1; n <= kSpecItems; ++n) R.SpecItemValues[static_cast<size_t>(n)] = sheet.ItemCode(n);
}

namespace {

// The sheet with its last record taken too when the file ends inside it (zero-filled), as
// the room entries read it; a missing file holds no record and is not created.
SpecSheet ReadSheetToItsLastByte(const QString& path) {
  std::vector<platform::Record> records;
  QFile f(path);
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = f.readAll();
    constexpr qsizetype kLength = static_cast<qsizetype>(platform::kRecordLength);
    for (qsizetype at = 0; at < bytes.size(); at += kLength) {
      platform::Record r{};
      const qsizetype n = std::min(kLength, bytes.size() - at);
      std::copy_n(bytes.constData() + at, n, r.begin());
      records.push_back(r);
    }
  }
  return SpecSheet(std::move(records));
}

}  // namespace

void ReadRoomFinishEntries(InteriorRun& R) {
  const SpecSheet sheet = ReadSheetToItsLastByte(SpecSheetPath(R.P));
  if (sheet.Records() >= kSpecRoomIndexRecord) {
    int32_t base = 1;
    for (int f = 1; f <= R.Floors; ++f) {
      R.P.CurrentFloor = static_cast<int16_t>(f);
      const int32_t end = sheet.RoomEnd(f);
      std::vector<SpecRoomEntry>& entries = R.RoomFinishEntries[static_cast<size_t>(f)];
      int32_t count = 0, k = 1;
      for (;;) {
        const int32_t record = k + base + kSpecRoomIndexRecord - 1;
        if (record > sheet.Records() || end == 0) break;
        const SpecNumbers v = DecodeSpecNumberRecord(sheet.Record(record));
        // The table grows with the floor: a floor of many rooms is read whole.
        const size_t first = static_cast<size_t>(kSpecRoomsPerRecord) * static_cast<size_t>(k - 1);
        if (entries.size() < first + kSpecRoomsPerRecord) entries.resize(first + kSpecRoomsPerRecord);
        for (int e = 0; e < kSpecRoomsPerRecord; ++e) {
          if (v[static_cast<size_t>(e * kSpecRoomFields + 4)] <= 0) continue;
          ++count;
          std::copy_n(v.begin() + e * kSpecRoomFields, kSpecRoomFields, entries[first + static_cast<size_t>(e)].begin());
        }
        if (k >= end - base) break;
        ++k;
      }
      R.RoomFinishEntryCount[static_cast<size_t>(f)] = count;
      base += k;
    }
  }
  R.P.CurrentFloor = 1;
}

void PorchFloor(InteriorRun& R) {
  const FrameProgram& P = R.P;
  // Each porch cut to tenths of a m², the tenths summed whole: summed in double the same porches
  // came out 9.49 or 9.5 by the order they were listed in.
  int64_t tenths = 0;
  for (int f = 1; f <= R.Floors; ++f) {
    for (int r = 1; r <= P.PlanRoomCount(f) - 1; ++r) {
      if (P.PlanRooms(5, f, r) != kPorchCode) continue;
      const double width = std::abs(P.PlanRooms(3, f, r) - P.PlanRooms(1, f, r)) / 480.0 * P.ModuleMm / 2000.0;
      const double depth = std::abs(P.PlanRooms(4, f, r) - P.PlanRooms(2, f, r)) / 480.0 * P.ModuleMm / 2000.0;
      tenths += static_cast<int64_t>(common::Int(width * depth * 10));
    }
  }
  const double total = static_cast<double>(tenths) / 10.0;
  if (R.SpecItemValues[12] <= 0) return;
  TakeoffLineFields& line = R.Lines.Line;
  line.Category = 1;
  R.LineGroup = 8;
  R.LineEnabled = R.SpecItemValues[12];
  line.Size.clear();
  line.Name = QStringLiteral("ポーチ土間");
  line.Unit = kUnitSquareMetre;
  line.Quantity = total;
  R.WriteTakeoffLine();
}

// A failure anywhere leaves through the take-off's guard with the files closed by their owners;
// the previous ".S2" is replaced only once the new one is whole.
void TakeoffInterior(FrameProgram& P) {
  {
    InteriorRun R(P);
    StartInterior(R);
    TakeoffFittings(R);
    ClassifyOpenings(R);
    OpeningTrimTakeoff(R);
    R.EraseOpeningTallies();
    ReadRoomFinishEntries(R);
    for (int f = 1; f <= R.Floors; ++f) {
      P.CurrentFloor = static_cast<int16_t>(f);
      TakeoffRoomFinishes(R);
    }
    PorchFloor(R);
    CountStuds(R);
    TakeoffRoomTrims(R);
    R.g.io([&] { R.Work.Close(); });
  }
  common::Guard g = P.MakeGuard();
  WriteTakeoffResult(P, g);
}

}  // namespace frame
