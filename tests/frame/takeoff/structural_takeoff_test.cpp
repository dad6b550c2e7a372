// The structural take-off on a small project: every stage's lines in the work file, worked out
// by hand from the stored totals and the column plan, and the stages' edge cases.
#include <gtest/gtest.h>

#include <QFile>

#include "common/settings/timber_name_file.h"
#include "frame/files/project_sheet.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_run.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

using takeoff_test::MemberRow;
using takeoff_test::Sj;

// Records of 16-bit integers from position 0, each padded with zero bytes to 256.
std::string Records(const std::vector<std::vector<int16_t>>& records) {
  std::string out;
  for (const auto& ints : records) {
    std::string r(256, '\0');
    for (size_t i = 0; i < ints.size(); ++i) {
      const auto u = static_cast<uint16_t>(ints[i]);
      r[2 * i] = static_cast<char>(u & 0xff);
      r[2 * i + 1] = static_cast<char>(u >> 8);
    }
    out += r;
  }
  return out;
}
// A header with `values` from integer position `at`.
std::vector<int16_t> Header(int at, std::vector<int16_t> values) {
  std::vector<int16_t> h(static_cast<size_t>(at), 0);
  h.insert(h.end(), values.begin(), values.end());
  return h;
}

class StructuralTakeoff : public takeoff_test::TakeoffTest {
 protected:
  void File(const char* ext, const std::string& bytes) {
    ralvik_test::WriteWholeFile(Folder() + P.ProjectName + QString::fromLatin1(ext), bytes);
  }
  bool Exists(const char* ext) const { return QFile::exists(Folder() + P.ProjectName + QString::fromLatin1(ext)); }
  // "ZAI01.K" of 36 records: species s named "樹種s", grades "等級g", stock 400 / 300.
  void WriteTimberNames() {
    platform::RecordFile f(Path("ZAI01.K"));
    for (int r = 1; r <= 36; ++r) {
      common::TimberNameRecord rec;
      for (int slot = 0; slot < 4; ++slot) {
        const int e = common::TimberEntryOf(r, slot);
        auto& t = rec[static_cast<size_t>(slot)];
        t = common::TimberNameEntry::Blank();
        if (e <= common::kTimberPairEntries) {
          t.SetName(QStringLiteral("樹種%1").arg(common::TimberSpeciesOf(e)));
          t.SetGrade(QStringLiteral("等級%1").arg(common::TimberGradeOf(e)));
          t.FirstStockLength = 400;
          t.SecondStockLength = 300;
        }
      }
      f.Write(r, common::EncodeTimberNameRecord(rec));
    }
  }
  // The project of the take-off's own fixture: two floors with their areas, the foundation,
  // sill, column, electrical and plumbing plans, a sheet with three options.
  void Project() {
    P.BuildingSettings(9) = 2;
    P.FloorArea(1) = 60.5f;
    P.FloorArea(2) = 40.25f;
    P.FloorArea(3) = 0;
    P.FloorArea(4) = 30;
    File(".K1", Records({Header(10, {425, 0, 20, 240, 150, 60, 0}), {}}));
    File(".K2", Records({Header(18, {0, 125, 0, 0, 30, 10, 40, 0, 20, 0, 0, 0, 0, 0, 15, 5}), {}}));
    // Column plan: floor 1 in record 2, floor 2 in record 3.
    std::vector<int16_t> f1, f2;
    const auto col = [](std::vector<int16_t>& v, int16_t kind, int16_t species, int16_t size) {
      for (int16_t x : {int16_t{0}, int16_t{0}, kind, species, size}) v.push_back(x);
    };
    col(f1, 101, 0, 1);  // through column, default species
    col(f1, 203, 3, 2);  // 4 m, species 3, 4.0寸, grade 3
    col(f1, 7, 2, 1);    // half column
    col(f1, 9, 0, 1);    // floor post
    col(f1, 10, 0, 1);   // entrance column
    col(f1, 11, 0, 1);   // steel column
    col(f1, 13, 0, 0x8140);  // text
    col(f1, 0, 0, 0);    // deleted (within the block: not counted)
    col(f2, 101, 0, 1);  // the through column's pair: not counted again
    col(f2, 10, 0, 1);   // entrance column
    File(".K3", Records({{2, 3, 0, 0, 0, 10}, f1, f2}));
    File(".K5", Records({Header(35, {12, 3, 0, 0, 0, 0, 0, 0, 1}), {}}));
    File(".K6", Records({Header(35, {2, 0, 1, 0, 0, 123, 41}), {}}));
  }
  std::vector<QString> Stages;
  std::string RunTakeoff() {
    Stages.clear();
    common::Guard g = P.MakeGuard();
    EXPECT_TRUE(g.run([&] { frame::RunStructuralTakeoff(P, [&](const QString& s) { Stages.push_back(s); }); }));
    return Bytes(frame::TakeoffWorkPath(P));
  }
  // The work file's lines, as UTF-8.
  std::vector<std::string> Lines() {
    const QString all = platform::FromCp932(Bytes(frame::TakeoffWorkPath(P)));
    std::vector<std::string> out;
    for (const QString& l : all.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) out.push_back(l.toStdString());
    return out;
  }
};

// Writes a sheet whose item 15 is 2 and whose options hold the given (value 1, value 2).
void WriteSheet(const QString& path, int16_t item1, std::vector<std::array<int16_t, 2>> options, int records = 21) {
  QFile::remove(path);
  platform::RecordFile f(path);
  for (int r = 3; r <= 7; ++r) {
    std::array<frame::SpecItem, 4> items;
    for (int k = 0; k < 4; ++k) {
      const int n = 4 * (r - 3) + k + 1;
      items[static_cast<size_t>(k)].Code = n == 1 ? item1 : n == 15 ? 2 : 1;
    }
    if (r <= records) f.Write(r, frame::EncodeSpecItemRecord(items));
  }
  std::array<frame::SpecListEntry, 6> list{};
  list[0].Code = 15;
  list[1].Code = 18;  // the column member: species 2
  if (records >= 8) f.Write(8, frame::EncodeSpecListRecord(list));
  for (int r = 11; r <= std::min(records, 20); ++r) {
    platform::Record rec = frame::EncodeSpecOptionRecord();
    for (int k = 0; k < 6; ++k) {
      const size_t i = static_cast<size_t>(6 * (r - 11) + k);
      if (i < options.size()) {
        common::SetRecordInt(rec, (40 * k + 32) / 2, options[i][0]);
        common::SetRecordInt(rec, (40 * k + 34) / 2, options[i][1]);
      }
    }
    f.Write(r, rec);
  }
  if (records >= 21) f.Write(21, platform::Record{});
}

TEST_F(StructuralTakeoff, EveryStageOfTheFixtureProjectLineByLine) {
  WriteMemberSettings({{1, "ヒノキ", "特一等", 15, 105, 105},
                       {2, "スギ", "", 0, 45, 90},
                       {3, "ベイツガ", "", 29, 90, 90},
                       {6, "スギ", "一等", 18, 400, 105}});
  WriteTimberNames();
  Project();
  WriteSheet(frame::SpecSheetPath(P), 1, {{5, 3}, {3, 101}, {0, 5}, {3, 5}});
  RunTakeoff();
  const std::vector<std::string> expected = {
      R"(0,"残土処理","","",60.5,"㎡")",
      R"(6,"布基礎","","",42.5,"ｍ")",
      R"(6,"独立基礎","","",2,"箇所")",
      R"(6,"アンカーボルト","","",15,"本")",
      R"(6,"換気孔","","",6,"箇所")",
      R"(6,"束石","","",24,"個")",
      R"(6,"整地","","",60.5,"㎡")",
      // Species texts are ":" and the first six characters of the field, blanks included.
      R"(7,"土台:ヒノキ   ","特一等  ","105×105× 4",12.5,"本")",
      R"(7,"大引:ベイツガ  ",""," 90× 90× 4",3,"本")",
      R"(7,"大引:ベイツガ  ",""," 90× 90× 3",1,"本")",
      R"(7,"床束:ベイツガ  ",""," 90× 90× 4",4,"本")",
      R"(7,"根がらみ:ベイツガ  ",""," 12× 90× 4",8,"本")",
      R"(7,"根太掛:ベイツガ  ",""," 36× 90× 4",1.5,"本")",
      R"(7,"根太掛:ベイツガ  ",""," 36× 90× 3",.5,"本")",
      R"(7,"火打:スギ    ",""," 90× 45× 4",2,"本")",
      // Within a floor: species, then length class, size class and grade.
      R"(7,"1階 半柱:樹種2 ","一等並"," 45×105× 3",1,"本")",
      R"(7,"1階 通柱 3.5寸:樹種2 ","一等並","105×105× 6",1,"本")",
      R"(7,"1階 ４ｍ柱 4.0寸:樹種3 ","一方無地","120×120× 4",1,"本")",
      R"(7,"1階 床柱","","",1,"本")",
      R"(7,"玄関柱","","",1,"本")",
      R"(7,"1階 鉄骨柱","","",1,"本")",
      R"(7,"玄関柱","","",1,"本")",
      R"(8,"コンセント","","",12,"箇所")",
      R"(8,"スイッチ","","",3,"箇所")",
      R"(8,"分電盤","","",1,"箇所")",
      R"(9,"給水口","","",2,"箇所")",
      R"(9,"雑排桝","","",1,"個")",
      R"x(9,"給水管（水平距離)","","",12.3,"ｍ")x",
      R"(9,"給湯管（水平距離）","","",4.09,"ｍ")",
      R"(9,"什器","","",3,"ケ")",
      R"(9,"什器","","",5,"ケ")",
      R"(0,"仮設電気","","",1,"式")",
      R"(0,"仮設水道","","",1,"式")",
      R"(0,"養生","","",100.75,"㎡")",
      R"(0,"美装","","",100.75,"㎡")",
      R"(0,"現場清掃費","","",100.75,"㎡")",
      R"(0,"内部足場","","",100.75,"㎡")",
      R"(0,"防蟻処理","","",100.75,"㎡")",
      R"(0,"大工手間","","",100.75,"㎡")",
      R"(0,"釘・金物・接着剤費","","",100.75,"㎡")",
  };
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(Stages, (std::vector<QString>{QStringLiteral("基礎図集計中"), QStringLiteral("土台伏図集計中"),
                                          QStringLiteral("柱伏図集計中"), QStringLiteral("小屋伏図集計中")}));
  // A second run gives the same file; the column tables are left empty.
  const std::string first = Bytes(frame::TakeoffWorkPath(P));
  RunTakeoff();
  EXPECT_EQ(Bytes(frame::TakeoffWorkPath(P)), first);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(P.ColumnCount(1, 1, f), 1);
}

TEST_F(StructuralTakeoff, WithoutDrawingsOnlyTheAreaLinesAndNoFileIsLeftBehind) {
  P.BuildingSettings(9) = 7;  // read as 3 floors
  P.FloorArea(1) = 66.25f;
  File(".K1", Records({{1}}));  // one record: no drawing, told and kept as it is
  ui.Answer(platform::MsgResult::OK);
  RunTakeoff();
  EXPECT_TRUE(Exists(".K1"));
  EXPECT_TRUE(Exists(".K1~damaged"));
  for (const char* ext : {".K2", ".K3", ".K4", ".K5", ".K6"}) EXPECT_FALSE(Exists(ext)) << ext;
  // No sheet: variant B and "防腐処理"; no member data: species ":"; no timber names: the
  // default stock lengths.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         R"(0,"残土処理","","",66.2,"㎡")", R"(6,"整地","","",66.2,"㎡")",
                         R"(0,"仮設電気","","",1,"式")", R"(0,"仮設水道","","",1,"式")",
                         R"(0,"養生","","",66.25,"㎡")", R"(0,"美装","","",66.25,"㎡")",
                         R"(0,"現場清掃費","","",66.25,"㎡")", R"(0,"内部足場","","",66.25,"㎡")",
                         R"(0,"防腐処理","","",66.25,"㎡")", R"(0,"大工手間","","",66.25,"㎡")",
                         R"(0,"釘・金物・接着剤費","","",66.25,"㎡")"}));
}

TEST_F(StructuralTakeoff, FoundationVariantsFollowTheFirstItem) {
  File(".K1", Records({Header(10, {425, 0, 0, 0, 0, 0, 100}), {}}));
  {
    platform::RecordFile k(Path("KSIZE.K"));
    k.Write(1, platform::Record{});
  }
  const struct {
    int16_t item1;
    std::vector<std::string> lines;
  } cases[] = {
      {1, {R"(6,"布基礎","","",42.5,"ｍ")", R"(6,"土間コンクリート","","",10,"㎡")"}},
      {3, {R"(6,"布基礎コンクリート","","",2.2,"㎡")", R"(6,"ベースコンクリート","","",1.2,"㎡")",
           R"(6,"型枠","","",38.2,"㎡")"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item1);
    WriteSheet(frame::SpecSheetPath(P), c.item1, {});
    RunTakeoff();
    std::vector<std::string> foundation;
    for (const std::string& l : Lines())
      if (l.rfind("6,", 0) == 0) foundation.push_back(l);
    EXPECT_EQ(foundation, c.lines);
  }
}

TEST_F(StructuralTakeoff, GroundTiesAndTheTimberLookup) {
  const struct {
    int16_t posts;  // ten times
    const char* line;
  } cases[] = {{240, R"(7,"根がらみ:",""," 12× 90× 4",8,"本")"}, {20, R"(7,"根がらみ:",""," 12× 90× 4",1,"本")"}, {0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.posts);
    File(".K1", Records({Header(10, {0, 0, 0, c.posts}), {}}));
    RunTakeoff();
    std::vector<std::string> ties;
    for (const std::string& l : Lines())
      if (l.find("根がらみ") != std::string::npos) ties.push_back(l);
    EXPECT_EQ(ties, *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

}  // namespace
