#pragma once
// A RalvikFrame program on project TEST01 in a temporary data folder that is also its program
// folder (the settings files beside the project files), with helpers that write the plan and
// the settings the take-off reads.

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/files/plan_file.h"
#include "common/files/plan_tables.h"
#include "common/files/project_index.h"
#include "common/settings/member_setting_file.h"
#include "frame/files/project_sheet.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_files.h"
#include "platform/record_file.h"
#include "platform/text_codec.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace takeoff_test {

// Member texts and codes for "ZAISET.K": member number, species, grade, code, two sizes.
struct MemberRow {
  int member;
  const char* species;
  const char* grade;
  int16_t code;
  int16_t first = 0;
  int16_t second = 0;
};

class TakeoffTest : public ralvik_test::ScriptedUiTest {
 protected:
  TakeoffTest() {
    frame::SetStartupValues(P, Folder());
    P.Folders(1) = Folder();
    P.ProjectName = QStringLiteral("TEST01");
    common::IndexRecordEntries entries;
    entries[0].InUse = "1";
    entries[0].ProjectName = common::ProjectIndexKey(P.ProjectName);
    platform::RecordFile(common::ProjectIndexPath(P.Folders(1))).Write(1, common::EncodeIndexRecord(entries));
    plan.Folders(1) = Folder();
    plan.ProjectName = P.ProjectName;
    common::ShapePlanTables(plan);
    common::SetDefaultBuildingSettings(plan);
  }
  QString Folder() const { return data.path() + QStringLiteral("/"); }
  QString Path(const char* name) const { return Folder() + QString::fromLatin1(name); }
  std::string Bytes(const QString& path) const { return ralvik_test::ReadWholeFile(path); }

  // Writes `plan` as ".M1" with `floors` floors in its header (the plan program's writer raises
  // a count below 3, RalvikFrame takes the header as it stands).
  void SavePlan(int16_t floors) {
    common::Guard g([](int32_t) -> int16_t { return 0; });
    common::ContentBoxes boxes;
    common::WritePlanFile(plan, g, boxes);
    platform::RecordFile f(common::PlanFilePath(plan));
    platform::Record h = f.Read(1);
    common::SetRecordInt(h, kPlanFloorsPosition, floors);
    f.Write(1, h);
  }

  // "ZAISET.K" of `records` records (18 reads), blank but for the rows given.
  void WriteMemberSettings(const std::vector<MemberRow>& rows, int records = common::kMemberSettingFileRecords) {
    std::vector<common::MemberSettingRecord> entries(common::kMemberSettingRecords);
    for (auto& r : entries) {
      for (auto& e : r.Entries) e = common::MemberSettingEntry::Blank();
      r.Filler = std::string(common::kMemberFillerBytes, '\0');
    }
    std::vector<common::MemberSizeBlock> sizes(3);
    for (auto& b : sizes) b.Filler = std::string(common::kMemberSizeFillerBytes, '\0');
    for (const MemberRow& m : rows) {
      auto& e = entries[static_cast<size_t>(common::MemberRecordOf(m.member) - 1)]
                    .Entries[static_cast<size_t>(common::MemberEntryOf(m.member))];
      e.SetSpecies(QString::fromUtf8(m.species));
      e.SetGrade(QString::fromUtf8(m.grade));
      e.Code = m.code;
      auto& b = sizes[static_cast<size_t>(common::MemberSizeRecordOf(m.member) - common::kMemberSizeFirstRecord)];
      b.Values[static_cast<size_t>(common::MemberSizePositionOf(m.member))] = m.first;
      b.Values[static_cast<size_t>(common::MemberSizePositionOf(m.member) + 1)] = m.second;
    }
    const QString path = Path("ZAISET.K");
    QFile::remove(path);
    platform::RecordFile f(path);
    for (int r = 1; r <= records; ++r)
      f.Write(r, r <= common::kMemberSettingRecords
                     ? common::EncodeMemberSettingRecord(entries[static_cast<size_t>(r - 1)])
                     : common::EncodeMemberSizeBlock(sizes[static_cast<size_t>(r - common::kMemberSizeFirstRecord)]));
  }

  // the project sheet ".S1" of 10 records with the item values and list values given
  // (number → value, the others 0).
  void WriteSpecSheet(const std::map<int, int16_t>& items, const std::map<int, int16_t>& lists = {}) {
    const QString path = frame::SpecSheetPath(P);
    QFile::remove(path);
    platform::RecordFile f(path);
    f.Write(1, frame::EncodeSpecHeaderRecord());
    f.Write(2, frame::EncodeSpecHeaderRecord());
    const auto value = [](const std::map<int, int16_t>& m, int n) {
      const auto it = m.find(n);
      return it == m.end() ? int16_t{0} : it->second;
    };
    for (int r = 3; r <= 7; ++r) {
      std::array<frame::SpecItem, 4> four{};
      for (int k = 0; k < 4; ++k) four[static_cast<size_t>(k)].Code = value(items, 4 * (r - 3) + k + 1);
      f.Write(r, frame::EncodeSpecItemRecord(four));
    }
    for (int r = 8; r <= 10; ++r) {
      std::array<frame::SpecListEntry, 6> six{};
      for (int k = 0; k < 6; ++k) six[static_cast<size_t>(k)].Code = value(lists, 6 * (r - 8) + k + 1);
      f.Write(r, frame::EncodeSpecListRecord(six));
    }
  }

  static constexpr int kPlanFloorsPosition = 63;

  QTemporaryDir data;
  frame::FrameProgram P{ui};
  common::PlanTables plan;
};

// CP932 bytes of a UTF-8 text.
inline std::string Sj(const char* utf8) { return platform::ToCp932(QString::fromUtf8(utf8)); }

}  // namespace takeoff_test
