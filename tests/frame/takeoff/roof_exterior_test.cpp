// The roof and exterior stage of the take-off on small authored projects: the stock-length
// piece counts, the members and their texts, the roof-line table, the framing members, the
// roofing and eaves items and the exterior items, each against values worked out by hand.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <map>

#include "common/files/drawing_records.h"
#include "common/settings/timber_name_file.h"
#include "frame/files/project_sheet.h"
#include "frame/takeoff/roof_exterior_takeoff.h"
#include "frame/takeoff/takeoff.h"
#include "tests/fixtures/roof_lines_fixture.h"
#include "tests/frame/takeoff/takeoff_fixture.h"

namespace {

using Entry = ralvik_fixtures::RoofLinesFixtureEntry;

// With a module of 1920 mm a plan length of L tenths is L / 5 cm: 5 tenths to the cm.
constexpr int16_t kModule = 1920;
constexpr int kCm = 5;

// A roof line of `kind` from (0, y) with a plan length of `cm` and a rise of `riseCm`; field 8
// holds 10 x the eaves projection in mm.
Entry Line(int kind, int cm, int riseCm = 0, int y = 0, int16_t projection = 0) {
  return Entry{0, int16_t(y), 0, int16_t(cm * kCm), int16_t(y), int16_t(riseCm * kCm), int16_t(kind),
               int16_t(projection * 10), 0};
}
// A roof strut whose fields 3 and 4 differ by `difference`.
Entry Strut(int difference) { return Entry{0, 0, int16_t(difference), 0, 0, 0, 14, 0, 0}; }

class RoofExteriorTest : public takeoff_test::TakeoffTest {
 protected:
  RoofExteriorTest() {
    P.ModuleMm = kModule;
    frame::RoofExteriorRun probe(P);  // the work file starts empty
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
  }

  // The roof-line file with `entries` and the header values given (position → value).
  void WriteRoofLines(const std::vector<Entry>& entries, const std::map<int, int16_t>& header = {}) {
    const QString path = Path("TEST01.K7");
    ralvik_fixtures::WriteRoofLinesFixture(path, entries);
    platform::RecordFile f(path);
    platform::Record h = f.Read(1);
    for (const auto& [position, value] : header) common::SetRecordInt(h, position, value);
    f.Write(1, h);
  }
  void WriteSheet(const std::map<int, int16_t>& items, const std::map<int, int16_t>& lists = {}) {
    WriteSpecSheet(items, lists);
  }
  // Runs the stage; the lines it appended as "name|grade|size|quantity|unit".
  std::vector<std::string> Stage() {
    frame::TakeoffRoofExterior(P);
    std::vector<frame::TakeoffLine> lines;
    frame::ReadTakeoffLines(frame::TakeoffWorkPath(P), lines);
    std::vector<std::string> out;
    for (const auto& l : lines) {
      EXPECT_EQ(l.Category, 7);
      char q[32];
      std::snprintf(q, sizeof q, "%g", l.Quantity);
      out.push_back((l.Name + "|" + l.Grade + "|" + l.Size + "|").toStdString() + q + "|" +
                    l.Unit.toStdString());
    }
    return out;
  }
  // The lines whose name starts with `prefix`.
  std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

// ---- the frame ----

TEST_F(RoofExteriorTest, PieceCountsOfTheFourStockLengths) {
  frame::RoofExteriorRun R(P);
  struct Case {
    double length;
    frame::StockPieces pieces;
  } cases[] = {
      {730, {0, 2, 0, 0, 0}}, {650, {0, 1, 1, 0, 0}}, {500, {0, 1, 0, 0, 1}}, {900, {0, 0, 3, 0, 0}},
      {59.9, {0, 0, 0, 0, 0}}, {400, {0, 1, 0, 0, 0}}, {399.5, {0, 1, 0, 0, 0}}, {520, {0, 1, 0, 1, 0}},
      {950, {0, 1, 2, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(R.PieceCount(c.length), c.pieces) << c.length;
}

TEST_F(RoofExteriorTest, MembersComeFromAFileOfEighteenRecordsOnly) {
  struct Case {
    int records;
    takeoff_test::MemberRow row;
    const char* line;
  } cases[] = {
      {17, {8, "米松", "特1", 0, 105, 105}, "母屋:|| 90× 90× 4|2|本"},
      {18, {8, "米松", "特1", 0, 105, 105}, "母屋:米松    |特1   |105×105× 4|2|本"},
      {18, {8, "", "", 0, 1200, 90}, "母屋||200× 90× 4|2|本"},
  };
  for (const Case& c : cases) {
    WriteMemberSettings({c.row}, c.records);
    WriteRoofLines({Line(11, 730)});
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    EXPECT_EQ(Only(Stage(), "母屋"), std::vector<std::string>{c.line}) << c.records;
  }
}

TEST_F(RoofExteriorTest, TheRoofLineTableKeepsLinesAtTheirPositions) {
  std::vector<Entry> entries(24, Line(11, 100));
  WriteRoofLines(entries);
  frame::RoofExteriorRun R(P);
  frame::LoadRoofLines(R);
  EXPECT_EQ(R.LineCount, 25);
  EXPECT_EQ(R.RoofLines[24][6], 11);

  // No file: no line, and none is made.
  QFile::remove(Path("TEST01.K7"));
  frame::RoofExteriorRun none(P);
  frame::LoadRoofLines(none);
  EXPECT_EQ(none.LineCount, 1);
  EXPECT_FALSE(QFile::exists(Path("TEST01.K7")));
  {
    QFile f(Path("TEST01.K7"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(256, '\1'));
  }
  // A file of one record holds no drawing but is kept: told once, its bytes kept aside.
  ui.Answer(platform::MsgResult::OK);
  frame::RoofExteriorRun one(P);
  frame::LoadRoofLines(one);
  EXPECT_EQ(one.LineCount, 1);
  EXPECT_TRUE(QFile::exists(Path("TEST01.K7")));
  EXPECT_TRUE(QFile::exists(Path("TEST01.K7~damaged")));
  EXPECT_TRUE(Stage().empty());  // nothing comes from an absent roof, floor areas 0
}

TEST_F(RoofExteriorTest, AShortTimberFileLeavesTheDefaultStockLengths) {
  {
    platform::RecordFile f(Path("ZAI01.K"));
    f.Write(1, common::EncodeTimberNameRecord({common::TimberNameEntry::Blank(), common::TimberNameEntry::Blank(),
                                              common::TimberNameEntry::Blank(), common::TimberNameEntry::Blank()}));
  }
  WriteSheet({}, {{9, 30}});  // the purlins' entry lies past the file's one record
  WriteRoofLines({Line(11, 730)});
  EXPECT_EQ(Only(Stage(), "母屋"), std::vector<std::string>{"母屋:|| 90× 90× 4|2|本"});
}

// ---- roof framing members ----

TEST_F(RoofExteriorTest, FramingMembersByStockLength) {
  struct Case {
    const char* what;
    std::vector<Entry> lines;
    std::map<int, int16_t> items;
    std::vector<std::string> expected;
  } cases[] = {
      {"purlin 730 cut as 750", {Line(11, 730)}, {}, {"母屋:|| 90× 90× 4|2|本"}},
      // 810: two 4 m and a 1 m; the 1 m pooled stays a 1 m, and brings one more 4 m.
      {"purlin 790 cut as 810", {Line(11, 790)}, {}, {"母屋:|| 90× 90× 4|3|本", "母屋:|| 90× 90× 1|1|本"}},
      {"one purlin of 500: 4 m and 2 m, the extra 4 m",
       {Line(11, 500)}, {}, {"母屋:|| 90× 90× 4|2|本", "母屋:|| 90× 90× 2|1|本"}},
      // 480 tenths are 96 cm on the module of 1920 mm: 108 cm a strut, 324 cm in all.
      {"three struts of 108", {Strut(480), Strut(480), Strut(480)}, {}, {"小屋束:|| 90× 90× 4|1|本"}},
      {"two ridges of 500 pooled into a third 4 m", {Line(12, 500), Line(12, 500)}, {},
       {"棟木:|| 90× 90× 4|3|本"}},
      {"hip 300 rising 400", {Line(4, 300, 400)}, {}, {"隅木:|| 90× 90× 4|1|本", "隅木:|| 90× 90× 2|1|本"}},
      {"valley", {Line(5, 300, 400)}, {}, {"入隅木:|| 90× 90× 4|1|本", "入隅木:|| 90× 90× 2|1|本"}},
      {"rafter 790 without allowance", {Line(13, 790)}, {}, {"屋根垂木:|| 45× 45× 4|2|本"}},
      {"rafter under a heavy roof", {Line(13, 400)}, {{6, 100}}, {"屋根垂木:|| 75× 45× 4|1|本"}},
  };
  for (const Case& c : cases) {
    WriteSheet(c.items);
    WriteRoofLines(c.lines);
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    const auto lines = Stage();
    std::vector<std::string> members;
    for (const char* name : {"母屋", "小屋束", "棟木", "隅木", "入隅木", "屋根垂木"})
      for (const auto& l : Only(lines, name))
        if (l.find('|') == l.find(":|") + 1) members.push_back(l);
    EXPECT_EQ(members, c.expected) << c.what;
  }
}

// A strut's length is the height it bridges on the project's module, and 12 cm: 960 tenths (one
// module) are 182 cm on 1820 (194 cm, a 2 m piece), 192 cm on 1920 (204 cm) and 200 cm on 2000
// (212 cm, both 3 m pieces).
TEST_F(RoofExteriorTest, AStrutIsMeasuredOnTheProjectsModule) {
  const struct {
    int16_t moduleMm;
    std::vector<std::string> expected;
  } cases[] = {
      {1820, {"小屋束:|| 90× 90× 2|1|本"}},
      {1920, {"小屋束:|| 90× 90× 3|1|本"}},
      {2000, {"小屋束:|| 90× 90× 3|1|本"}},
  };
  for (const auto& c : cases) {
    P.ModuleMm = c.moduleMm;
    WriteSheet({});
    WriteRoofLines({Strut(960)});
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    EXPECT_EQ(Only(Stage(), "小屋束"), c.expected) << c.moduleMm;
  }
}

TEST_F(RoofExteriorTest, RidgeHipAndValleyLengthsReachTheCoverings) {
  WriteSheet({{5, 3}});
  WriteRoofLines({Line(12, 500), Line(12, 500), Line(4, 300, 400), Line(5, 300, 400)}, {{9, 300}});
  const auto lines = Stage();
  EXPECT_EQ(Only(lines, "屋根面積"), std::vector<std::string>{"屋根面積|||30|㎡"});
  EXPECT_EQ(Only(lines, "隅棟"), std::vector<std::string>{"隅棟|||5|ｍ"});
  EXPECT_EQ(Only(lines, "棟瓦"), std::vector<std::string>{"棟瓦|||10|ｍ"});
  EXPECT_EQ(Only(lines, "谷板金"), std::vector<std::string>{"谷板金|||5|ｍ"});
}

TEST_F(RoofExteriorTest, RoofPartsListedOnTheirOwn) {
  struct Case {
    std::map<int, int16_t> items;
    std::map<int, int16_t> header;
    std::vector<std::string> expected;
  } cases[] = {
      {{{13, 0}}, {{28, 125}}, {}},
      {{{13, 1}}, {{28, 125}}, {"玄関屋根|||12.5|㎡"}},
      // A 16-bit value divided by ten is a single: 41 tenths are 4.1, not 4.09.
      {{{13, 1}}, {{28, 41}}, {"玄関屋根|||4.1|㎡"}},
      {{}, {{29, 20}, {30, 30}, {20, 61 + 2}, {21, 5}}, {"屋根３|||3|㎡", "屋根２|||2|㎡"}},
      {{}, {{29, 20}, {30, 30}, {20, 61}, {21, 0}}, {}},
  };
  for (const Case& c : cases) {
    WriteSheet(c.items);
    WriteRoofLines({}, c.header);
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    const auto lines = Stage();
    std::vector<std::string> parts = Only(lines, "玄関屋根");
    for (const auto& l : Only(lines, "屋根３")) parts.push_back(l);
    for (const auto& l : Only(lines, "屋根２")) parts.push_back(l);
    EXPECT_EQ(parts, c.expected);
  }
}

// ---- roofing and eaves ----

TEST_F(RoofExteriorTest, EavesVergesAndAbutments) {
  WriteMemberSettings({{14, "杉", "", 0, 24, 180}, {15, "杉", "", 0, 21, 90}, {16, "杉", "", 0, 18, 45}});
  WriteSheet({{7, 1}});
  // Eaves 910 (950 with the joints: one 4 m, two 3 m) with a 600 mm projection; a verge of
  // 300 rising 400 (500, 520 with its joint: 4 m and 2 m, pooled to 2 m again) with 450 mm; an
  // abutment of 190 (one 2 m piece: one 4 m instead).
  WriteRoofLines({Line(1, 910, 0, 0, 600), Line(2, 300, 400, 100, 450), Line(6, 190)});
  const auto lines = Stage();
  EXPECT_EQ(Only(lines, "鼻隠し"), (std::vector<std::string>{"鼻隠し:杉     || 24×180× 4|1|本",
                                                            "鼻隠し:杉     || 24×180× 3|2|本"}));
  // The verge board takes the fascia's texts and the default section.
  EXPECT_EQ(Only(lines, "破風板"), (std::vector<std::string>{"破風板:杉     ||120× 21× 4|1|本",
                                                            "破風板:杉     ||120× 21× 2|1|本"}));
  EXPECT_EQ(Only(lines, "広小舞"), (std::vector<std::string>{"広小舞:杉     || 21× 90× 4|1|本",
                                                            "広小舞:杉     || 21× 90× 3|2|本"}));
  EXPECT_EQ(Only(lines, "昇り淀"), (std::vector<std::string>{"昇り淀:杉     || 18× 45× 4|1|本",
                                                            "昇り淀:杉     || 18× 45× 2|1|本"}));
  EXPECT_EQ(Only(lines, "雨切ぬき"), std::vector<std::string>{"雨切ぬき|| 90× 12× 4|1|本"});
  EXPECT_EQ(Only(lines, "壁のし瓦"), std::vector<std::string>{"壁のし瓦|||1.9|ｍ"});
  EXPECT_EQ(Only(lines, "水切板金"), std::vector<std::string>{"水切板金|||1.9|ｍ"});
  // 600 x 910 / 100000 + 450 x 500 / 100000 = 5.46 + 2.25.
  EXPECT_EQ(Only(lines, "軒天"), std::vector<std::string>{"軒天|||7.71|㎡"});
  EXPECT_EQ(Only(lines, "軒樋"), std::vector<std::string>{"軒樋|||9.1|ｍ"});
}

// The soffit is one figure whatever order the roof lines come in: eaves of 50, 50 and 120 cm
// with 600 mm projections are 0.3 + 0.3 + 0.72 = 1.32 m² (added one by one in double, one order
// gave 1.3199..., cut to 1.31).
TEST_F(RoofExteriorTest, TheSoffitIsTheSameInEveryOrderOfTheLines) {
  const int lengths[] = {50, 50, 120};
  for (int first = 0; first < 3; ++first) {
    std::vector<Entry> lines;
    for (int k = 0; k < 3; ++k) lines.push_back(Line(1, lengths[(first + k) % 3], 0, 100 * k, 600));
    WriteRoofLines(lines);
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    EXPECT_EQ(Only(Stage(), "軒天"), std::vector<std::string>{"軒天|||1.32|㎡"}) << first;
  }
}

TEST_F(RoofExteriorTest, TheEavesTypeChoosesBattensAndCarriesTheSoffit) {
  WriteMemberSettings({{12, "杉", "", 0, 45, 30}, {14, "杉", "", 0, 24, 180}});
  struct Case {
    int16_t item6;
    std::vector<std::string> fascia, strip, soffit, substrate;
  } cases[] = {
      // 380 cm with 600 mm: 2.28 m², and 0.3 from the short line: 2.58, their sum rounded once
      // (in double it lies just below 2.58, which a cut made 2.57).
      {100, {"瓦　座:杉     || 45× △ × 4|1|本"}, {"面戸板:杉     || 24× 30× 4|1|本"}, {"軒天|||2.58|㎡"}, {}},
      {115, {"瓦　座:杉     || 45× △ × 4|1|本"}, {"面戸板:杉     || 24× 30× 4|1|本"}, {}, {"軒下地|||2.58|㎡"}},
      {15, {"鼻隠し:杉     || 24×180× 4|1|本"}, {}, {}, {"軒下地|||2.58|㎡"}},
  };
  for (const Case& c : cases) {
    WriteSheet({{6, c.item6}, {7, 9}});
    WriteRoofLines({Line(1, 380, 0, 0, 600), Line(1, 50, 0, 100, 600)});
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    const auto lines = Stage();
    auto fascia = Only(lines, "瓦　座");
    for (const auto& l : Only(lines, "鼻隠し")) fascia.push_back(l);
    EXPECT_EQ(fascia, c.fascia) << c.item6;
    EXPECT_EQ(Only(lines, "面戸板"), c.strip) << c.item6;
    // The short eaves line adds its soffit (0.3) but no piece.
    EXPECT_EQ(Only(lines, "軒天"), c.soffit) << c.item6;
    EXPECT_EQ(Only(lines, "軒下地"), c.substrate) << c.item6;
    EXPECT_TRUE(Only(lines, "軒樋").empty());  // item 7 of 9: no gutter
  }
}

TEST_F(RoofExteriorTest, ARoofingOfTwentyOneListsTheAreaAlone) {
  struct Case {
    int16_t item5, h9, h28;
    std::vector<std::string> expected;
  } cases[] = {
      {21, 300, 0, {"屋根面積|||30|㎡"}},
      {20, 300, 0, {"屋根面積|||30|㎡", "棟瓦|||5|ｍ"}},
      {21, 300, 300, {"棟瓦|||5|ｍ"}},  // the parts take the whole roof
  };
  for (const Case& c : cases) {
    WriteSheet({{5, c.item5}});
    WriteRoofLines({Line(12, 500)}, {{9, c.h9}, {28, c.h28}});
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    const auto lines = Stage();
    auto got = Only(lines, "屋根面積");
    for (const auto& l : Only(lines, "棟瓦")) got.push_back(l);
    EXPECT_EQ(got, c.expected) << c.item5 << " " << c.h28;
  }
}

// ---- canopies, walls, insulation ----

TEST_F(RoofExteriorTest, SkirtingApronAndCanopies) {
  P.ModuleMm = 1820;
  P.BuildingSettings(1) = 400;
  WriteMemberSettings({{14, "杉", "", 0, 24, 180}});
  WriteSheet({{14, 2}});
  // Canopies one and two quarter-modules wide, one each, and one of four.
  WriteRoofLines({}, {{12, 3856}, {45, 1}, {46, 1}, {48, 1}});
  const auto lines = Stage();
  EXPECT_EQ(Only(lines, "基礎巾木"), std::vector<std::string>{"基礎巾木|||15.4|㎡"});
  EXPECT_EQ(Only(lines, "犬走り"), std::vector<std::string>{"犬走り|||35.5|ｍ"});
  // w = 1 (45.5 cm) is left out; w = 2: 91 + 20 = 111 cm, one 2 m piece; w = 4: 182 + 20 =
  // 202 cm, one 3 m piece.
  EXPECT_EQ(Only(lines, "庇鼻隠し"), (std::vector<std::string>{"庇鼻隠し:杉     || 21× 75× 3|1|本",
                                                              "庇鼻隠し:杉     || 21× 75× 2|1|本"}));
  // Side boards 4 x 25 = 100 cm: one 1 m piece; ribs 2.44 → 2, then 2 + 4.44 → 6: 150 cm, one
  // 2 m piece.
  EXPECT_EQ(Only(lines, "庇側板"), std::vector<std::string>{"庇側板:杉     || 21×210× 1|1|本"});
  EXPECT_EQ(Only(lines, "庇骨板"), std::vector<std::string>{"庇骨板 || 24×210× 2|1|本"});
  // 1.11 x 0.6 + 2.02 x 0.6 = 1.878.
  EXPECT_EQ(Only(lines, "庇軒天"), std::vector<std::string>{"庇軒天|||1.87|㎡"});
  EXPECT_TRUE(Only(lines, "庇|").empty());  // item 8 of 0
}

TEST_F(RoofExteriorTest, ASingleNarrowCanopyHasNoSideBoardsOrRibs) {
  P.ModuleMm = 1820;
  WriteSheet({});
  WriteRoofLines({}, {{46, 1}});
  const auto lines = Stage();
  EXPECT_TRUE(Only(lines, "庇側板").empty());
  EXPECT_TRUE(Only(lines, "庇骨板").empty());
  EXPECT_EQ(Only(lines, "庇鼻隠し").size(), 1u);
  EXPECT_EQ(Only(lines, "庇軒天"), std::vector<std::string>{"庇軒天|||0.66|㎡"});
}

TEST_F(RoofExteriorTest, ReadyMadeOrNoCanopies) {
  P.ModuleMm = 1820;
  for (int16_t item8 : {30, 31}) {
    WriteSheet({{8, item8}});
    WriteRoofLines({}, {{46, 2}, {48, 1}});
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    const auto lines = Stage();
    EXPECT_EQ(Only(lines, "庇既製品"), item8 == 30 ? std::vector<std::string>{"庇既製品|||3|　"} : std::vector<std::string>{});
    EXPECT_TRUE(Only(lines, "庇鼻隠し").empty());
    EXPECT_TRUE(Only(lines, "庇軒天").empty());
  }
}

TEST_F(RoofExteriorTest, WallsSoffitFinishAndInsulation) {
  P.ModuleMm = 1820;
  struct Case {
    const char* what;
    std::map<int, int16_t> items;
    float ground;
    std::vector<std::string> expected;
  } cases[] = {
      {"item 6 = 15: both soffits carried, then cleared before the finish",
       {{3, 1}, {4, 1}, {6, 15}, {16, 1}}, 50,
       {"外壁面積|||8|㎡", "外壁面積|||6|㎡", "外壁面積|||86|㎡", "軒下地|||2.94|㎡", "軒裏|||2.94|㎡",
        "外壁材|||86|㎡", "リシン吹付|||50|㎡"}},
      {"item 6 = 115: the finish takes the soffit too",
       {{3, 1}, {4, 1}, {6, 115}, {16, 2}}, 50,
       {"外壁面積|||8|㎡", "外壁面積|||6|㎡", "外壁面積|||86|㎡", "軒下地|||2.94|㎡", "軒裏|||2.94|㎡",
        "外壁材|||88.94|㎡", "リシン吹付|||50|㎡", "断熱材|||100|㎡"}},
      {"item 4 = 14: no finish; insulation with a ground floor of 52.5 → 52",
       {{3, 1}, {4, 14}, {16, 3}}, 52.5f,
       {"軒天|||2.27|㎡", "庇軒天|||0.66|㎡", "外壁面積|||8|㎡", "外壁面積|||6|㎡", "外壁面積|||86|㎡",
        "リシン吹付|||52.5|㎡", "断熱材|||152|㎡"}},
      {"item 4 = 15; 53.5 → 54 under the floor twice", {{4, 15}, {16, 4}}, 53.5f,
       {"軒天|||2.27|㎡", "庇軒天|||0.66|㎡", "外壁面積|||8|㎡", "外壁面積|||6|㎡", "リシン吹付|||53.5|㎡",
        "断熱材|||208|㎡"}},
  };
  for (const Case& c : cases) {
    P.FloorArea(1) = c.ground;
    WriteSheet(c.items);
    // Walls 1000 tenths in all, 60 and 80 of them parts 2 and 3; a canopy of w = 2 (0.666 m²);
    // eaves of 2000 tenths, 379.17 cm at this module, with 600 mm: 2.275 m².
    WriteRoofLines({Line(1, 400, 0, 0, 600)},
                   {{10, 1000}, {37, 60}, {38, 80}, {24, 3}, {25, 61 + 4}, {46, 1}});
    QFile(frame::TakeoffWorkPath(P)).open(QIODevice::WriteOnly);
    std::vector<std::string> got;
    for (const auto& l : Stage()) {
      for (const char* name : {"外壁面積", "軒天", "庇軒天", "庇|", "軒下地", "軒裏", "外壁材", "リシン吹付", "断熱材"})
        if (l.rfind(name, 0) == 0) got.push_back(l);
    }
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// ---- the whole stage ----

TEST_F(RoofExteriorTest, AWholeStageAppendsAfterTheStructuralLines) {
  P.ModuleMm = 1920;
  P.BuildingSettings(1) = 500;
  P.FloorArea(1) = 40;
  P.FloorArea(2) = 30;
  {
    QFile f(frame::TakeoffWorkPath(P));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(takeoff_test::Sj("0,\"土台\",\"\",\"\",3,\"本\"\r\n")));
  }
  WriteMemberSettings({{14, "杉", "", 0, 24, 180}, {15, "杉", "", 0, 21, 90}, {16, "杉", "", 0, 18, 45}});
  WriteSheet({{3, 1}, {4, 1}, {5, 3}, {7, 1}, {8, 31}, {13, 1}, {16, 1}});
  // A gable: two eaves of 800 with 500 mm projections, four verges of 400 rising 300 with
  // 450 mm, a ridge of 800, two purlins of 800, two struts of 480, one rafter of 500, an
  // abutment of 300; roof 800 tenths with an entrance roof of 50; walls 1200; perimeter 3200.
  WriteRoofLines({Line(1, 800, 0, 0, 500), Line(1, 800, 0, 100, 500), Line(2, 400, 300, 200, 450),
                  Line(2, 400, 300, 300, 450), Line(2, 400, 300, 400, 450), Line(2, 400, 300, 500, 450),
                  Line(12, 800), Line(11, 800), Line(11, 800), Strut(480), Strut(480), Line(13, 500),
                  Line(6, 300)},
                 {{9, 800}, {28, 50}, {10, 1200}, {12, 3200}});
  frame::TakeoffRoofExterior(P);
  std::vector<frame::TakeoffLine> lines;
  ASSERT_TRUE(frame::ReadTakeoffLines(frame::TakeoffWorkPath(P), lines));
  std::vector<std::string> got;
  for (const auto& l : lines) {
    char q[32];
    std::snprintf(q, sizeof q, "%g", l.Quantity);
    got.push_back(std::to_string(l.Category) + "|" + (l.Name + "|" + l.Grade + "|" + l.Size + "|").toStdString() +
                  q + "|" + l.Unit.toStdString());
  }
  // Purlins 800 + 2 joints = 840: a rest over 3 m pieces of 240 > 225, so three 3 m each;
  // struts 2 x 112 = 224: one 3 m; the ridge as a purlin; the rafter 500 without allowance: 4 m
  // and 1 m. Eaves 840 each: three 3 m each; soffit 500 mm x 800 x 2 + 450 mm x 500 x 4 = 17 m².
  // Verges 500 + 1 joint = 520: 4 m and 2 m each, the four 2 m pooled into two 4 m: six 4 m.
  // The abutment 300: one 3 m. Main roof (800 - 50) / 10; perimeter 32 m x 0.5 m.
  const std::vector<std::string> expected = {
      "0|土台|||3|本",
      "7|母屋|| 90× 90× 3|6|本",
      "7|小屋束|| 90× 90× 3|1|本",
      "7|棟木|| 90× 90× 3|3|本",
      "7|屋根垂木|| 45× 45× 4|1|本",
      "7|屋根垂木|| 45× 45× 1|1|本",
      "7|玄関屋根|||5|㎡",
      "7|屋根面積|||75|㎡",
      "7|棟瓦|||8|ｍ",
      "7|鼻隠し:杉     || 24×180× 3|6|本",
      "7|破風板:杉     ||120× 21× 4|6|本",
      "7|広小舞:杉     || 21× 90× 3|6|本",
      "7|昇り淀:杉     || 18× 45× 4|6|本",
      "7|雨切ぬき|| 90× 12× 3|1|本",
      "7|壁のし瓦|||3|ｍ",
      "7|水切板金|||3|ｍ",
      "7|軒天|||17|㎡",
      "7|軒樋|||16|ｍ",
      "7|基礎巾木|||16|㎡",
      "7|外壁面積|||120|㎡",
      "7|外壁材|||120|㎡",
      "7|リシン吹付|||70|㎡",
  };
  EXPECT_EQ(got, expected);
}

}  // namespace
