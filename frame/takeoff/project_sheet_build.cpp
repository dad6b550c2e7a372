// The first stage of the take-off: the project's sheet ".S1", from fixed item
// defaults, the start dialog's choices, the member settings and the rooms of the plan.
#include <vector>

#include "common/files/plan_tables.h"
#include "common/files/program_folder_files.h"
#include "common/settings/member_setting_file.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/project_sheet.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"
#include "platform/record_file_rewrite.h"
#include "platform/text_codec.h"

namespace frame {

namespace {

constexpr int kTimberGrades = 14;  // entries of one species in "ZAI01.K"
constexpr int kLeastListGrade = 4;

// The members behind list entries 1-12, in list order; entries 1-7 carry the grade too.
constexpr int kListMembers[] = {1, 6, 4, 25, 26, 28, 7, 3, 8, 22, 11, 17};
constexpr int kListWithGrade = 7;
constexpr int kItemNineMember = 13;  // "破　風"

std::string Bytes(const char* utf8) { return platform::ToCp932(QString::fromUtf8(utf8)); }

// Entries 2 and 4-7 take at least the fourth grade of their species.
bool RaisesGrade(int entry) { return entry == 2 || (entry >= 4 && entry <= 7); }

int16_t RaisedCode(int16_t code) {
  const int c = code;
  if ((c - 1) % kTimberGrades + 1 < kLeastListGrade)
    return static_cast<int16_t>((c - 1) / kTimberGrades * kTimberGrades + kLeastListGrade);
  return code;
}

std::array<SpecItem, kSpecItems + 1> Items(const FrameProgram& P, const common::MemberSettings& members) {
  std::array<SpecItem, kSpecItems + 1> item{};
  for (int n = 1; n <= 13; ++n) item[n].Code = 1;
  item[1].Text = Bytes("無筋コンクリート布基礎");
  item[5].Text = item[8].Text = item[13].Text = Bytes("瓦");
  item[7].Text = Bytes("塩ビ丸型");
  item[10].Text = Bytes("シルバーサッシ");
  const auto choice = [&](int n, float position) {
    // "無し" writes 1, so that no later stage takes off the work the user declined.
    item[n].Text = Bytes(position == 0.0f ? "有り" : "無し");
    item[n].Code = position == 0.0f ? 2 : 1;
  };
  choice(14, P.SavedClickY(1));
  choice(15, P.SavedClickY(2));
  const float insulation = P.SavedClickY(3);
  if (insulation == 0.0f) {
    item[16] = {Bytes("無し"), 0, 1};
  } else if (insulation == 1.0f) {
    item[16] = {Bytes("外壁のみ"), 0, 2};
  } else if (insulation == 2.0f) {
    item[16] = {Bytes("天井・外壁"), 0, 3};
  } else {
    item[16] = {Bytes("天井・外壁・床下"), 0, 4};
  }
  const common::MemberSettingEntry& fascia = members.Member(kItemNineMember).Entry;
  item[9].Text = fascia.Species;
  item[9].Code = fascia.Code;
  return item;
}

std::array<SpecListEntry, kSpecListEntries + 1> ListEntries(const common::MemberSettings& members) {
  std::array<SpecListEntry, kSpecListEntries + 1> list{};
  for (int i = 1; i <= 12; ++i) {
    const common::MemberSettingEntry& e = members.Member(kListMembers[i - 1]).Entry;
    list[i].Code = RaisesGrade(i) ? RaisedCode(e.Code) : e.Code;
    list[i].Text = i <= kListWithGrade ? e.Species + e.Grade : e.Species;
  }
  list[13] = list[14] = {Bytes("３．５寸角"), 1};
  list[15] = {Bytes("無  し"), 1};
  return list;
}

// The room work table of one floor: entries from 1, with the floor's next-free number.
struct SheetFloorRooms {
  std::vector<SpecRoomEntry> entries;  // index 0 unused
  int next = 1;
  const SpecRoomEntry& At(int x) const {
    static const SpecRoomEntry kEmpty{};
    return x >= 1 && x < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(x)] : kEmpty;
  }
};

bool Skipped(int code) {
  return code >= 100 || code <= -100 || code == 0 || code == 6 || code == 18 || code == 19 ||
         code == 22;
}

std::array<SheetFloorRooms, kSpecFloors + 1> GatherRoomEntries(FrameProgram& P) {
  std::array<SheetFloorRooms, kSpecFloors + 1> rooms;
  const int16_t ceiling = common::CInt(P.SavedClickY(4));
  const int floors = StructuralFloorsWritten(P);
  for (P.CurrentFloor = 1; P.CurrentFloor <= floors; ++P.CurrentFloor) {
    const int f = P.CurrentFloor;
    SheetFloorRooms& floor = rooms[static_cast<std::size_t>(f)];
    floor.entries.assign(1, SpecRoomEntry{});
    for (int r = 1; r <= P.PlanRoomCount(f) - 1; ++r) {
      const int c = P.PlanRooms(5, f, r);
      if (Skipped(c)) continue;
      SpecRoomEntry e{};
      for (int i = 1; i <= 4; ++i) e[i - 1] = P.PlanRooms(i, f, r);
      e[4] = static_cast<int16_t>(c);
      e[5] = e[6] = e[7] = 1;
      e[8] = ceiling;
      const int16_t shape = P.PlanRooms(8, f, r);
      e[9] = shape;
      if (shape >= 10000) {
        e[10] = P.PlanRooms(6, f, r);
        e[11] = P.PlanRooms(7, f, r);
      }
      floor.entries.push_back(e);
    }
    floor.next = static_cast<int>(floor.entries.size());
  }
  P.SavedClickY(4) = 0;
  P.CurrentFloor = 1;
  return rooms;
}

// Room records from 22 on, floor after floor, then the index record 21. Entries with a code
// of 0 or below are passed over (k counts them).
void WriteRoomRecords(FrameProgram& P, common::Guard& g, platform::RecordFile& file,
                      const std::array<SheetFloorRooms, kSpecFloors + 1>& rooms) {
  SpecNumbers index{};
  int E = 1;
  const int floors = StructuralFloorsWritten(P);
  for (P.CurrentFloor = 1; P.CurrentFloor <= floors; ++P.CurrentFloor) {
    const SheetFloorRooms& floor = rooms[static_cast<std::size_t>(P.CurrentFloor)];
    int j = 1, k = 0;
    for (;;) {
      SpecNumbers buffer{};
      int s = 1;
      while (s <= kSpecRoomsPerRecord) {
        const int x = s + k + kSpecRoomsPerRecord * (j - 1);
        const SpecRoomEntry& e = floor.At(x);
        if (e[4] > 0) {
          std::copy(e.begin(), e.end(), buffer.begin() + kSpecRoomFields * (s - 1));
          ++s;
        } else if (x < floor.next) {
          ++k;
        } else {
          break;  // the rest of the record stays zero
        }
      }
      const platform::Record r = EncodeSpecNumberRecord(buffer);
      g.io([&] { file.Write(kSpecRoomIndexRecord - 1 + E + j, r); });
      if (j < (floor.next - k) / kSpecRoomsPerRecord + 1) {
        ++j;
        continue;
      }
      break;
    }
    E += j;
    index[static_cast<std::size_t>(P.CurrentFloor - 1)] = common::ToInt16(E);
  }
  P.CurrentFloor = static_cast<int16_t>(floors);
  const platform::Record r = EncodeSpecNumberRecord(index);
  g.io([&] { file.Write(kSpecRoomIndexRecord, r); });
}

}  // namespace

bool SpecSheetBuild(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  const QString path = SpecSheetPath(P);
  P.DrawingCode = 0;
  // A plan that could not be loaded (reported there) makes no sheet.
  if (!LoadStructuralDrawing(P)) return false;
  const common::MemberSettings members =
      common::ReadMemberSettings(common::ProgramFile(P, common::kMemberSettingFile));

  // A stored sheet cut short is kept aside and told before the new one replaces it; the new
  // one is made from nothing rather than over its bytes.
  const bool cutShort = SpecSheetCutShort(path);
  if (cutShort) g.damaged(path);
  platform::RecordFileRewrite out;
  g.io([&] { cutShort ? out.OpenEmpty(path) : out.Open(path); });
  platform::RecordFile& file = out.File();
  const platform::Record header = EncodeSpecHeaderRecord();
  for (int r = 1; r <= 2; ++r) g.io([&] { file.Write(r, header); });

  const auto item = Items(P, members);
  P.SavedClickY(1) = P.SavedClickY(2) = P.SavedClickY(3) = 0;
  for (int r = 0; r < kSpecItems / kSpecItemsPerRecord; ++r) {
    std::array<SpecItem, kSpecItemsPerRecord> four;
    for (int k = 0; k < kSpecItemsPerRecord; ++k) four[k] = item[r * kSpecItemsPerRecord + k + 1];
    const platform::Record rec = EncodeSpecItemRecord(four);
    g.io([&] { file.Write(kSpecFirstItemRecord + r, rec); });
  }

  const auto list = ListEntries(members);
  for (int r = 0; r < kSpecListEntries / kSheetEntriesPerRecord; ++r) {
    std::array<SpecListEntry, kSheetEntriesPerRecord> six;
    for (int k = 0; k < kSheetEntriesPerRecord; ++k) six[k] = list[r * kSheetEntriesPerRecord + k + 1];
    const platform::Record rec = EncodeSpecListRecord(six);
    g.io([&] { file.Write(kSpecFirstListRecord + r, rec); });
  }

  const auto rooms = GatherRoomEntries(P);
  WriteRoomRecords(P, g, file, rooms);

  const platform::Record options = EncodeSpecOptionRecord();
  for (int r = kSpecFirstOptionRecord; r <= kSpecLastOptionRecord; ++r)
    g.io([&] { file.Write(r, options); });
  g.io([&] { out.Commit(); });
  return true;
}

}  // namespace frame
