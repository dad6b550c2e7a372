// The fitting list's load on the two full projects writes the ".S3" and ".S4" it wrote before
// the room runs passed over, early, the elements that cannot stand in a room: the rooms in rows
// the load's benchmark lists (bench/full_plan_rooms.h, two sliding windows a room) and the
// full project of every kind of element and room (bench/full_plan_project.h: triangles, inner
// shoji beside their sashes, walls across rooms, bay windows). The figures were taken from the
// load as it stood before, by running these cases and copying what they printed: the files'
// sizes, their lines and a 64-bit FNV-1a digest of their bytes, and a few lines spelled out.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "bench/full_plan_project.h"
#include "bench/full_plan_rooms.h"
#include "plan/schedule/form_hirosu.h"
#include "platform/text_codec.h"
#include "tests/plan/schedule/schedule_project_fixture.h"

namespace {

using schedule_test::Bytes;

struct FileFigures {
  int64_t bytes = 0, lines = 0;
  uint64_t digest = 0;
  bool operator==(const FileFigures&) const = default;
};
// As the figures are written below.
void PrintTo(const FileFigures& f, std::ostream* os) {
  *os << "{" << f.bytes << ", " << f.lines << ", 0x" << std::hex << f.digest << "ull" << std::dec << "}";
}

FileFigures FiguresOf(const QByteArray& bytes) {
  FileFigures f;
  f.bytes = bytes.size();
  f.lines = bytes.count("\r\n");
  uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  f.digest = h;
  return f;
}

class ScheduleIdentityTest : public schedule_test::ScheduleProjectTest {
 protected:
  // The load as "設定リスト" runs it, on the plan in the tables.
  void Load() {
    P.ModuleMm = 1820;
    P.ProjectName = QStringLiteral("FULL");
    P.Folders(1) = dir.path() + "/DATA/";
    plan::FormHirosu form(P);
    form.Form_Load();
  }
  QByteArray S3() const { return Bytes(P.Folders(1) + "FULL.S3"); }
  QByteArray S4() const { return Bytes(P.Folders(1) + "FULL.S4"); }
  // Line n (from 0) of a file, as UTF-8 text without its line end.
  static std::string Line(const QByteArray& bytes, int n) {
    const QList<QByteArray> lines = bytes.split('\n');
    return n < lines.size() ? platform::FromCp932(lines[n].trimmed().toStdString()).toStdString() : std::string();
  }
};

// A project, its two files' figures and a few of their lines: (0 for ".S3", 1 for ".S4",
// line from 0, text).
struct Case {
  const char* name;
  void (*fill)(common::PlanTables&);
  FileFigures s3, s4;
  std::vector<std::tuple<int, int, std::string>> lines;
};

TEST_F(ScheduleIdentityTest, EachFullProjectWritesTheFilesItWroteBefore) {
  const Case cases[] = {
      // The walls of a room of one module (1.82 m) run 7.28 m round at 2.4 m, 17.472 m²; each
      // window on its sides opens 1.82 × 1.8 = 3.276 m²: its own two (top and right), the right
      // one of the room to its left and the top one of the room below it. The first room, at
      // the top left, has no room to its left: 17.472 − 3 × 3.276 = 7.644; a room with both
      // neighbours 4.368.
      {"rooms in rows", [](common::PlanTables& T) { full_plan::FillRoomRows(T, 2); },
       {170460, 3000, 0xf8677fb84d91dd85ull},
       {95540, 3392, 0x2a9b4061464dc8f8ull},
       {{0, 0, "1,1,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,1800,\"網戸 \""},
        {0, 1499, "3,300,\"2枚引違\",\"外部\",\"2枚引違\",1820,1800,1800,\"網戸 \""},
        {1, 2, "3,\"和室壁\",1,\"\",7.64,\"㎡\""},
        {1, 861, "3,\"店舗壁\",2,\"\",4.36,\"㎡\""}}},
      // Its porches, each cut to a tenth, are 1043.7 m² (their tenths summed whole; summed in
      // double they came to 1043.6999..., cut to 1043.69).
      {"every kind", [](common::PlanTables& T) { full_plan::FillFullProject(T); },
       {144512, 2993, 0x8ca8d2326be26be1ull},
       {281956, 9834, 0xd9bf8e872c9f1c0bull},
       {{0, 0, "1,1,\"出窓ﾌｨｯｸｽ\",\"外部\",\"出窓ﾌｨｯｸｽ\",1820,900,1800,\"網戸 \""},
        {0, 1499, "3,304,\"ﾌｨｯｸｽ\",\"外部\",\"ﾌｨｯｸｽ\",910,900,2000,\"\""},
        {1, 2, "3,\"板の間壁\",1,\"\",15.47,\"㎡\""},
        {1, 1433, "3,\"吹抜壁\",1,\"\",17.74,\"㎡\""},
        {1, 8755, "3,\"床の間壁\",5,\"\",16.37,\"㎡\""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fill(P);
    Load();
    const QByteArray files[2] = {S3(), S4()};
    EXPECT_EQ(FiguresOf(files[0]), c.s3);
    EXPECT_EQ(FiguresOf(files[1]), c.s4);
    for (const auto& [file, n, text] : c.lines) EXPECT_EQ(Line(files[file], n), text) << "line " << n;
  }
}

}  // namespace
