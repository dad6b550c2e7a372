// What the library compiler refuses and what it reads: the content rules with the entry each
// message names, the authored text format, and the libraries authored in data/library.

#include "common/files/symbol_library_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <functional>
#include <set>

#include "common/files/symbol_library_source.h"
#include "platform/file_system.h"

namespace {

using namespace common;

// The sound symbol that the cases below break one field at a time. Entry 1 is the frame, kind 19,
// 960 by 480; entry 2 is a kind whose last field is checked as a panel count; entry 3 is a column
// on the frame's corner, which shows that a point on the border still counts as inside.
PlanSymbolDefinition GoodPlanSymbol() {
  return {3, QStringLiteral("押入"),
          {{0, 0, 960, 480, 19, 0}, {0, 480, 960, 480, 2, 2000}, {0, 0, 0, 0, 3, 0}}};
}

// Fields run x1, y1, upper, x2, y2, lower, attribute. The circle, attribute 5, keeps its radius in
// the upper field and its end code in y2; with centre 225 and radius 225 it just touches the 450
// by 450 frame.
LineSymbolDefinition GoodLineSymbol() {
  return {2, QStringLiteral("丸ﾃｰﾌﾞﾙ"),
          {{0, 0, 0, 450, 450, 0, 2}, {225, 225, 225, 0, 7284, 0, 5}, {0, 0, 70, 450, 0, 70, 1}}};
}

// CheckFittings wants each kind from 1 to 99, so a sound set has to be the whole library. Kind k
// sits at index k - 1, which the tests below rely on when they change one by index.
std::vector<FittingDefinition> GoodFittings() {
  std::vector<FittingDefinition> all;
  for (int k = 1; k <= 99; ++k)
    all.push_back({k, QStringLiteral("窓%1").arg(k), {{10, 10, 610, 410}, {10, 210, 610, 210}}});
  return all;
}

// The circle's centre 210 and radius 200 reach from 10 to 410, exactly the frame's sides. Its y2
// is 1, not 0, because a line with y2 = 0 reads back as unused.
PatternDefinition GoodPattern() {
  return {4, QStringLiteral("丸窓"), {{10, 10, 410, 410, 5}, {210, 210, 200, 1, 7285}, {40, 210, 380, 210, 1}}};
}

// The single message a broken definition gets must name the entry and say what is wrong.
void ExpectOneProblem(const QStringList& problems, std::initializer_list<const char*> parts) {
  // Exactly one, so a single mistake must not set off follow-on messages. The assertion also
  // returns before problems[0] is touched on an empty list; it leaves only this helper, so the
  // caller's remaining cases still run.
  ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
  for (const char* part : parts)
    EXPECT_TRUE(problems[0].contains(QString::fromUtf8(part))) << problems[0].toStdString()
                                                               << " lacks " << part;
}

// The baseline for the tests that follow: if a sound definition already drew a message, a broken
// case could pass or fail for a reason other than its own change.
TEST(LibraryRules, SoundContentPasses) {
  EXPECT_TRUE(CheckPlanSymbols({GoodPlanSymbol()}).isEmpty());
  EXPECT_TRUE(CheckLineSymbols({GoodLineSymbol()}).isEmpty());
  EXPECT_TRUE(CheckFittings(GoodFittings()).isEmpty());
  EXPECT_TRUE(CheckPatterns({GoodPattern()}).isEmpty());
}

// Indexes in the lambdas count from 0 and the messages from 1, so a change to entries[1] must be
// reported as "entry 2".
TEST(LibraryRules, PlanSymbolsThatBreakARule) {
  struct Case {
    const char* why;
    std::function<void(PlanSymbolDefinition&)> breakIt;
    // An initializer_list only refers to its array. Brace-initialised inside the array of cases,
    // that array lives as long as the cases do, so the loop can still read it.
    std::initializer_list<const char*> message;
  };
  // The over-long name is five double-byte characters, 10 bytes against the 8 a directory name
  // holds. The x of 961 is one unit past the frame's right side at 960. The door case replaces the
  // whole entry, since the opening code is judged only together with its kind.
  const Case cases[] = {
      {"no frame", [](auto& d) { d.entries.clear(); }, {"symbol 3 \"押入\"", "frame"}},
      {"unused entry", [](auto& d) { d.entries[1].kind = 0; }, {"entry 2", "kind 0"}},
      {"unknown kind", [](auto& d) { d.entries[1].kind = 25; }, {"entry 2", "kind 25"}},
      {"point frame", [](auto& d) { d.entries[0].kind = 3; }, {"frame, entry 1", "two points"}},
      // One message: the other entries are not called outside a frame that is unsound.
      {"upside-down frame", [](auto& d) { std::swap(d.entries[0].y1, d.entries[0].y2); },
       {"frame, entry 1", "upper left"}},
      {"outside", [](auto& d) { d.entries[2].x1 = 961; }, {"entry 3", "outside the frame"}},
      {"door code", [](auto& d) { d.entries[1] = {0, 480, 960, 480, 4, 30000}; },
       {"entry 2", "opening code 30000"}},
      {"panels", [](auto& d) { d.entries[1].param = 5000; }, {"entry 2", "panel count"}},
      {"number", [](auto& d) { d.number = 61; }, {"symbol 61", "1 to 60"}},
      {"long name", [](auto& d) { d.name = QStringLiteral("押入れ収納"); }, {"10 bytes"}},
      {"foreign name", [](auto& d) { d.name = QStringLiteral("押入😀"); }, {"Shift_JIS"}},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one break does not carry over into the next.
    PlanSymbolDefinition d = GoodPlanSymbol();
    c.breakIt(d);
    // Adds the case's name to failures raised inside the helper, whose own line number is the same
    // for each case.
    SCOPED_TRACE(c.why);
    ExpectOneProblem(CheckPlanSymbols({d}), c.message);
  }
  // Both copies are sound on their own; only the number 3 they share is at fault, and the pair
  // gets one message, not one each.
  ExpectOneProblem(CheckPlanSymbols({GoodPlanSymbol(), GoodPlanSymbol()}), {"used twice"});
}

TEST(LibraryRules, LineSymbolsThatBreakARule) {
  struct Case {
    const char* why;
    std::function<void(LineSymbolDefinition&)> breakIt;
    std::initializer_list<const char*> message;
  };
  // A line symbol has two records of 18 entries, so 36 is the most it can hold. The "too many"
  // case pads with copies of the sound third entry, which leaves the count of 37 as its only
  // fault.
  const Case cases[] = {
      {"circle frame", [](auto& d) { d.entries[0].attribute = 5; }, {"frame, entry 1", "two-point"}},
      {"attribute", [](auto& d) { d.entries[2].attribute = 7; }, {"entry 3", "attribute 7"}},
      {"unused", [](auto& d) { d.entries[2].attribute = 0; }, {"entry 3", "skipped"}},
      {"end code", [](auto& d) { d.entries[1].y2 = 2003; }, {"entry 2", "end code 2003"}},
      {"radius", [](auto& d) { d.entries[1].upper = 0; }, {"entry 2", "radius"}},
      {"too many", [](auto& d) { d.entries.resize(37, d.entries[2]); }, {"37 entries"}},
  };
  for (const Case& c : cases) {
    LineSymbolDefinition d = GoodLineSymbol();
    c.breakIt(d);
    SCOPED_TRACE(c.why);
    ExpectOneProblem(CheckLineSymbols({d}), c.message);
  }
}

TEST(LibraryRules, FittingsThatBreakARule) {
  struct Case {
    const char* why;
    std::function<void(FittingDefinition&)> breakIt;
    std::initializer_list<const char*> message;
  };
  // Nineteen single-byte letters pass the 18-character limit by one without splitting a character
  // at byte 8, so only the length is reported. A name of blanks alone counts as empty.
  const Case cases[] = {
      {"segment on y = 0", [](auto& d) { d.segments[1] = {10, 0, 610, 0}; },
       {"kind 5 \"窓5\"", "segment 2", "y2 = 0"}},
      // ﾄﾞｱ開き is seven bytes; 戸 would take bytes 8 and 9.
      {"straddles byte 8", [](auto& d) { d.name = QStringLiteral("ﾄﾞｱ開き戸"); },
       {"kind 5", "straddles byte 8"}},
      {"19 characters", [](auto& d) { d.name = QString(19, u'A'); }, {"kind 5", "19 characters"}},
      {"no shape", [](auto& d) { d.segments.clear(); }, {"kind 5", "shape"}},
      {"frame on y = 0", [](auto& d) { d.segments[0] = {10, 0, 610, 0}; },
       {"kind 5", "frame, segment 1", "y2 = 0"}},
      {"empty name", [](auto& d) { d.name = QStringLiteral("  "); }, {"kind 5", "name is empty"}},
  };
  for (const Case& c : cases) {
    // The full set is rebuilt each time, because a list holding only the broken fitting would also
    // be reported for its missing kinds.
    auto all = GoodFittings();
    // Index 4 is kind 5, the kind the expected messages name.
    c.breakIt(all[4]);
    SCOPED_TRACE(c.why);
    ExpectOneProblem(CheckFittings(all), c.message);
  }
  auto missing = GoodFittings();
  // Index 16 is kind 17. The other kinds keep their numbers, so the gap itself must be found.
  missing.erase(missing.begin() + 16);
  ExpectOneProblem(CheckFittings(missing), {"kind 17", "1 to 99"});
}

TEST(LibraryRules, PatternsThatBreakARule) {
  struct Case {
    const char* why;
    std::function<void(PatternDefinition&)> breakIt;
    std::initializer_list<const char*> message;
  };
  // For a circle, y2 is the start angle, so an angle of 0 would make the stored line read as
  // unused; the message speaks of the angle, while a plain line with the same value is told "y2 =
  // 0".
  const Case cases[] = {
      {"circle at angle 0", [](auto& d) { d.lines[1].y2 = 0; }, {"pattern 4 \"丸窓\"", "line 2", "start angle 0"}},
      {"kind 0", [](auto& d) { d.lines[2].kind = 0; }, {"line 3", "kind 0"}},
      {"line on y = 0", [](auto& d) { d.lines[2] = {40, 0, 380, 0, 1}; }, {"line 3", "y2 = 0"}},
      {"circle frame", [](auto& d) { d.lines[0].kind = 7285; }, {"frame, line 1"}},
  };
  for (const Case& c : cases) {
    PatternDefinition d = GoodPattern();
    c.breakIt(d);
    SCOPED_TRACE(c.why);
    ExpectOneProblem(CheckPatterns({d}), c.message);
  }
  PatternDefinition d = GoodPattern();
  d.lines[1].y2 = 0;
  // Patterns and detail symbols share one layout and one check. The file name passed here has to
  // head the message, so that the author can tell which library is meant.
  ExpectOneProblem(CheckPatterns({d}, kDetailSymbolLibraryFile), {"HSKIGO.DAT pattern 4"});
}

// ---- the authored text ----

TEST(LibrarySource, ReadsEachPartIntoItsFields) {
  // The parser turns each word into a kind number and fills the fields that the word leaves out.
  // The list it returns holds the problems, and the definitions go into the last argument.
  std::vector<PlanSymbolDefinition> plan;
  EXPECT_TRUE(ParsePlanSymbolSource(QStringLiteral("# a comment\n"
                                                   "symbol 5 出窓   # trailing comment\n"
                                                   "frame 0 0 960 240\n"
                                                   "bay-sliding 120 240 840 240 2000\n"
                                                   "column 120 240\n"
                                                   "round-column 840 240 150\n"),
                                    "t", plan)
                  .isEmpty());
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].number, 5);
  EXPECT_EQ(plan[0].name, QStringLiteral("出窓"));
  // bay-sliding becomes 302 with 2000 as its parameter. A column has one point and leaves x2 and
  // y2 at 0, while a round column repeats its point as the second one and stores 150 as the
  // parameter.
  const std::vector<PlanSymbolEntry> want = {{0, 0, 960, 240, 19, 0},
                                             {120, 240, 840, 240, 302, 2000},
                                             {120, 240, 0, 0, 3, 0},
                                             {840, 240, 840, 240, 15, 150}};
  EXPECT_EQ(plan[0].entries, want);

  std::vector<LineSymbolDefinition> line;
  EXPECT_TRUE(ParseLineSymbolSource(QStringLiteral("symbol 1 机\nframe 0 0 600 500\n"
                                                   "persp-box 10 10 40 40 70 0\n"
                                                   "circle 60 60 30\narc 300 405 90 3140 6280\n"),
                                    "t", line)
                  .isEmpty());
  ASSERT_EQ(line.size(), 1u);
  // The text gives both points before the two heights, but the entry puts the upper height third:
  // "10 10 40 40 70 0" becomes 10, 10, 70, 40, 40, 0. A circle gets start 0 and end code 7284; the
  // arc's end 6280 is stored as 7285, that is 6280 + 1005.
  const std::vector<LineSymbolEntry> wantLine = {{0, 0, 0, 600, 500, 0, 2},
                                                 {10, 10, 70, 40, 40, 0, 4},
                                                 {60, 60, 30, 0, 7284, 0, 5},
                                                 {300, 405, 90, 3140, 7285, 0, 6}};
  EXPECT_EQ(line[0].entries, wantLine);

  std::vector<FittingDefinition> fitting;
  EXPECT_TRUE(ParseFittingSource(QStringLiteral("fitting 81 玄関ﾄﾞｱ 片開き\nframe 10 10 20 20\n"), "t",
                                 fitting)
                  .isEmpty());
  ASSERT_EQ(fitting.size(), 1u);
  EXPECT_EQ(fitting[0].name, QStringLiteral("玄関ﾄﾞｱ 片開き"));  // blanks inside a name stay

  std::vector<PatternDefinition> pattern;
  EXPECT_TRUE(ParsePatternSource(QStringLiteral("pattern 4 丸窓\nframe 10 10 410 410\n"
                                                "circle 210 210 200\nline 1 2 3 4 11\n"),
                                 "t", pattern)
                  .isEmpty());
  ASSERT_EQ(pattern.size(), 1u);
  // The circle is given start 1 so that its y2 is not 0, and the last number of a line is its
  // kind, here 11.
  const std::vector<PatternLine> wantPattern = {
      {10, 10, 410, 410, 5}, {210, 210, 200, 1, 7285}, {1, 2, 3, 4, 11}};
  EXPECT_EQ(pattern[0].lines, wantPattern);
}

// Messages start with the file name passed in and a line number counted from 1. Only the text is
// judged here: the symbol whose frame cannot be read gets one message, with no second one about a
// missing frame.
TEST(LibrarySource, NamesTheLineItCannotRead) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"symbol 1 浴室\nframe 0 0 960 960\nwal 0 0 960 0\n", "t.txt:3: \"wal\" is not a plan"},
      {"symbol 1 浴室\nframe 0 0 960\n", "t.txt:2: \"frame\" takes 4 numbers, not 3"},
      {"symbol 1 浴室\nframe 0 0 960 40000\n", "t.txt:2: \"40000\" is not a 16-bit"},
      {"wall 0 0 1 1\n", "t.txt:1: \"wall\" before the first \"symbol\""},
      {"symbol x 浴室\n", "t.txt:1: \"symbol\" needs a number"},
  };
  for (const Case& c : cases) {
    std::vector<PlanSymbolDefinition> out;
    ExpectOneProblem(ParsePlanSymbolSource(QString::fromUtf8(c.text), "t.txt", out), {c.message});
  }
  std::vector<FittingDefinition> fittings;
  ExpectOneProblem(ParseFittingSource(QStringLiteral("fitting 1 窓\nsash 100 100 2 curtain\n"),
                                      "f.txt", fittings),
                   {"f.txt:2:", "\"curtain\" is not a sash option"});
  std::vector<LineSymbolDefinition> lines;
  // The end 3145 is not a multiple of 10, while the start 0 is, so the end alone causes the
  // message.
  ExpectOneProblem(ParseLineSymbolSource(QStringLiteral("symbol 1 机\narc 1 1 1 0 3145\n"), "l.txt", lines),
                   {"l.txt:2:", "steps of 10"});
}

TEST(FittingTemplates, EveryOutlineStartsWithItsFrameAndStaysInside) {
  // Only SashShape takes option words, so only its calls are handed this string; it must still be
  // empty after the sound options below.
  QString problem;
  const std::vector<std::vector<FittingShapeSegment>> shapes = {
      SashShape(1690, 1170, 2, {"screen", "lattice", "rail", "box-left"}, problem),
      SashShape(1690, 1170, 3, {"roller"}, problem),
      SashShape(1690, 1170, 2, {"linked"}, problem),
      PanelDoorShape(800, 2000, 6),
      ShojiShape(3380, 1800, 8, 6),
      GlassDoorShape(800, 2000, 4),
      DoubleDoorShape(1600, 2000),
      SideLightShape(1300, 2100)};
  EXPECT_TRUE(problem.isEmpty());
  // The shapes replace the outlines of kinds 1 to 8 in a sound set, so whatever CheckFittings
  // reports can come only from them.
  std::vector<FittingDefinition> all = GoodFittings();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    EXPECT_EQ(shapes[i].front().x1, 10);
    EXPECT_EQ(shapes[i].front().y1, 10);
    all[i].segments = shapes[i];
  }
  // The rules also hold the segments inside the frame and off y = 0.
  EXPECT_TRUE(CheckFittings(all).isEmpty()) << CheckFittings(all).join(u'\n').toStdString();
  // A screen adds its own frame of four segments in the last panel.
  EXPECT_EQ(SashShape(1690, 1170, 2, {"screen"}, problem).size(),
            SashShape(1690, 1170, 2, {}, problem).size() + 4);
}

// ---- the libraries this system delivers ----

QString ReadSource(const char* name) {
  // The path is joined by the preprocessor, so the macro has to be a string literal. A file that
  // cannot be opened is a failure but does not stop the test, which goes on with empty text.
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/data/library/") + QString::fromLatin1(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}

// Runs the delivered sources through the whole path: text to definitions, definitions through the
// content rules, a look at what the samples cover, and last the records against the built files.
TEST(AuthoredLibraries, CompileWithoutProblemsAndCoverWhatTheirReadersUse) {
  std::vector<PlanSymbolDefinition> plan;
  std::vector<LineSymbolDefinition> line;
  std::vector<FittingDefinition> fittings;
  std::vector<PatternDefinition> patterns, details;
  QStringList problems;
  problems << ParsePlanSymbolSource(ReadSource("plan_symbols.txt"), "plan_symbols.txt", plan)
           << ParseLineSymbolSource(ReadSource("line_symbols.txt"), "line_symbols.txt", line)
           << ParseFittingSource(ReadSource("fittings.txt"), "fittings.txt", fittings)
           << ParsePatternSource(ReadSource("patterns.txt"), "patterns.txt", patterns)
           << ParsePatternSource(ReadSource("detail_symbols.txt"), "detail_symbols.txt", details);
  // A separate statement after the parsing, since the checks need the filled lists.
  problems << CheckPlanSymbols(plan) << CheckLineSymbols(line) << CheckFittings(fittings)
           << CheckPatterns(patterns) << CheckPatterns(details, kDetailSymbolLibraryFile);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();

  // Plan symbols: every element kind the drawers draw, a bay-window part, a frame alone.
  std::set<int> kinds;
  bool bay = false, frameOnly = false;
  for (const auto& d : plan) {
    frameOnly |= d.entries.size() == 1;
    // Starts after the frame, which is itself kind 19; that kind therefore counts as covered only
    // if a later entry uses it.
    for (std::size_t i = 1; i < d.entries.size(); ++i) {
      // The hundreds mark the bay-window form, so 302 counts as kind 2 here and as a bay part in
      // the next line.
      kinds.insert(d.entries[i].kind % 100);
      bay |= d.entries[i].kind / 100 == 3;
    }
  }
  // Placing stores no second column size, so the sections drawn from two sizes (H, square
  // and reinforced-concrete columns) would draw as lines: the samples leave them out.
  for (int k = 1; k <= 19; ++k) {
    const bool twoSizes = k == 12 || k == 13 || k == 14 || k == 16;
    // A strict count both ways: adding a sample of a two-size section fails here just as dropping
    // one of the other kinds does.
    EXPECT_EQ(kinds.count(k), twoSizes ? 0u : 1u) << "plan kind " << k;
  }
  EXPECT_TRUE(bay);
  EXPECT_TRUE(frameOnly);

  // Line symbols: every attribute, a symbol over two records, a frame alone.
  std::set<int> attributes;
  bool twoRecords = false;
  // Reset, or the plan symbols' result would satisfy the line symbols' expectation.
  frameOnly = false;
  for (const auto& d : line) {
    frameOnly |= d.entries.size() == 1;
    // Entries of 14 bytes fit 18 times into a record of 256 (252 bytes), so the 19th is the first
    // in the second record.
    twoRecords |= d.entries.size() > 18;
    for (std::size_t i = 1; i < d.entries.size(); ++i) attributes.insert(d.entries[i].attribute);
  }
  // Compared as a whole set, so an attribute outside 1 to 6 fails as well as a missing one.
  EXPECT_EQ(attributes, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(twoRecords);
  EXPECT_TRUE(frameOnly);

  EXPECT_EQ(fittings.size(), 99u);
  EXPECT_GE(patterns.size(), 4u);
  EXPECT_GE(details.size(), 1u);

  // The build writes the same bytes into its built data (when it has run).
  const std::pair<QString, std::vector<platform::Record>> files[] = {
      {kPlanSymbolLibraryFile, PlanSymbolLibraryRecords(plan)},
      {kLineSymbolLibraryFile, LineSymbolLibraryRecords(line)},
      {kFittingShapeLibraryFile, FittingShapeLibraryRecords(fittings)},
      {kPatternSymbolLibraryFile, PatternLibraryRecords(patterns)},
      {kDetailSymbolLibraryFile, PatternLibraryRecords(details)}};
  for (const auto& [name, records] : files) {
    // No separator is put between the two, so the macro must bring its own.
    QFile built(QStringLiteral(RALVIK_BUILT_DATA) + name);
    // A library that has not been built is passed over, not failed.
    if (!built.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = built.readAll();
    // The size must match before the comparison below, which would otherwise read past the end of
    // a shorter file; it also catches extra bytes that the record loop would not reach.
    ASSERT_EQ(bytes.size(), static_cast<qsizetype>(records.size() * 256)) << name.toStdString();
    for (std::size_t r = 0; r < records.size(); ++r)
      ASSERT_EQ(0, std::memcmp(bytes.constData() + r * 256, records[r].data(), 256))
          << name.toStdString() << " record " << r + 1;
  }
}

}  // namespace
