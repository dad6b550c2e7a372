// Registered plan symbols chosen on the palette and placed on the canvas: turning, end order
// and door codes, the box at the cursor, the frame, the columns at timber wall ends, field 9,
// a missing or short library, and the items left out at the tables' limits.

#include <QFile>
#include <QLabel>

#include "common/files/plan_tables.h"
#include "common/files/symbol_library_writer.h"
#include "tests/plan/input/input_fixture.h"

using namespace plan;
using common::PlanSymbolEntry;
using input_test::PlanInputTest;
using input_test::Row;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

const QString kTitle = QStringLiteral("登録記号入力");
const QString kAsk = QStringLiteral("選んだ記号を入れますか？");
const QString kEmpty = QStringLiteral("内容が登録されていません｡");

constexpr int16_t kLine = 19;
const PlanSymbolEntry kFrame{0, 0, 960, 480, kLine, 0};

// Symbol 1: a single sliding door along the foot, a double door along the top, a diagonal
// line and a column at the lower right (its second point is no place and is dropped).
const common::PlanSymbolDefinition kOpenings{
    1,
    QStringLiteral("開口"),
    {kFrame,
     {0, 480, 960, 480, common::kSingleSlidingDoor, 0},
     {0, 0, 960, 0, common::kSwingDoor, 20000},
     {0, 0, 960, 480, kLine, 0},
     {960, 480, 77, 77, common::kColumn, 105}}};
const common::PlanSymbolDefinition kFrameOnly{2, QStringLiteral("枠"), {kFrame}};
// Two walls meeting at the upper left corner, and a bay-window wall that gets no columns.
const common::PlanSymbolDefinition kCorner{3,
                                           QStringLiteral("角"),
                                           {{0, 0, 960, 960, kLine, 0},
                                            {0, 0, 960, 0, common::kWall, 105},
                                            {0, 0, 0, 960, common::kWall, 105},
                                            {960, 0, 960, 960, 301, 0}}};
// A line first, then a wall.
const common::PlanSymbolDefinition kLineFirst{
    4, QStringLiteral("線"), {kFrame, {0, 0, 960, 0, kLine, 0}, {0, 480, 960, 480, 1, 0}}};

class RegisteredSymbols : public PlanInputTest {
 protected:
  QString Library() const { return P.ProgramFolder + common::kPlanSymbolLibraryFile; }
  void WriteLibrary(const std::vector<common::PlanSymbolDefinition>& symbols) {
    common::WriteLibraryFile(Library(), common::PlanSymbolLibraryRecords(symbols));
  }
  // The palette's choice as the picker leaves it, then the option that prepares it.
  void Choose(const char* entry, int angle) {
    Palette().Label6->setText(QString::fromUtf8(entry));
    Palette().Label7->setText(QString::number(angle));
    Palette().Option1_Click(5);
  }
  void Place(float x, float y) {
    ui.Answer(MsgResult::Yes, kAsk, kTitle);
    Click(x, y);
  }
  std::array<int16_t, 5> Line(int i) {
    std::array<int16_t, 5> r{};
    for (int f = 0; f < 5; ++f) r[f] = P.PlanLines(f + 1, 1, i);
    return r;
  }
};

TEST_F(RegisteredSymbols, TurnsTheSymbolAndPutsTheCursorAtTheBoxCorner) {
  struct Case {
    int angle;
    float clickX1, clickY1, clickX2, clickY2;  // the box extents tool 50 leaves
    Row sliding, door;
    std::array<int16_t, 5> line;
    Row column;
  };
  // Clicked at (200, 300): the cursor is the box's lower left corner at 0 degrees, lower
  // right at 90, upper right at 180, upper left at 270.
  const Case cases[] = {
      {0, 0, 48, 96, 0,
       {2000, 3000, 2960, 3000, 5, 0, 0}, {2000, 2520, 2960, 2520, 4, 20000, 0},
       {2000, 2520, 2960, 3000, 1}, {2960, 3000, 0, 0, 3, 105, 0}},
      {90, 48, 96, 0, 0,
       {2000, 2040, 2000, 3000, 5, 11000, 0}, {1520, 2040, 1520, 3000, 4, 21000, 0},
       {1520, 3000, 2000, 2040, 1}, {2000, 2040, 0, 0, 3, 105, 0}},
      {180, 96, 0, 0, 48,
       {1040, 3000, 2000, 3000, 5, 11000, 0}, {1040, 3480, 2000, 3480, 4, 21000, 0},
       {1040, 3000, 2000, 3480, 1}, {1040, 3000, 0, 0, 3, 105, 0}},
      {270, 0, 0, 48, 96,
       {2000, 3000, 2000, 3960, 5, 0, 0}, {2480, 3000, 2480, 3960, 4, 20000, 0},
       {2000, 3960, 2480, 3000, 1}, {2000, 3960, 0, 0, 3, 105, 0}},
  };
  WriteLibrary({kOpenings});
  P.BuildingSettings(7) = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    P.PlanElementCount(1, 1) = 1;
    P.PlanLineCount(1, 1) = 1;
    P.ViewSettings(1, 15) = 0;
    Choose("01開口", c.angle);
    EXPECT_EQ(P.CurrentTool, 39);
    EXPECT_EQ(P.ToolPhase, 5);
    EXPECT_EQ(P.ClickX(1), c.clickX1);
    EXPECT_EQ(P.ClickY(1), c.clickY1);
    EXPECT_EQ(P.ClickX(2), c.clickX2);
    EXPECT_EQ(P.ClickY(2), c.clickY2);

    Place(200, 300);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Element(1), c.sliding);
    EXPECT_EQ(Element(2), c.door);
    EXPECT_EQ(Element(3), c.column);
    EXPECT_EQ(P.PlanLineCount(1, 1), 2);
    EXPECT_EQ(Line(1), c.line);
    // The first item after the frame carries the symbol's number, the others 999.
    EXPECT_EQ(P.PlanElements(9, 1, 1), 1);
    EXPECT_EQ(P.PlanElements(9, 1, 2), 999);
    EXPECT_EQ(P.PlanElements(9, 1, 3), 999);
    EXPECT_EQ(P.ViewSettings(1, 15), 1);
    EXPECT_EQ(P.ClickStep, 0);
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(RegisteredSymbols, NoPlacesNothingAndTheSameSymbolTwiceStoresEverythingTwice) {
  WriteLibrary({kOpenings});
  Choose("01開口", 0);
  ui.Answer(MsgResult::No, kAsk, kTitle);
  Click(200, 300);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(P.PlanLineCount(1, 1), 1);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ui.boxes()[0].icon, MsgIcon::None);

  Place(200, 300);
  Place(200, 300);
  ASSERT_EQ(Count(), 6);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Element(i), Element(i + 3));
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(RegisteredSymbols, FrameOnlyIsAcceptedButPlacesNothing) {
  WriteLibrary({kOpenings, kFrameOnly});
  Choose("02枠", 0);
  EXPECT_EQ(P.ClickX(2), 96);
  EXPECT_EQ(P.ClickY(1), 48);
  Place(200, 300);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(P.PlanLineCount(1, 1), 1);
}

TEST_F(RegisteredSymbols, TimberWallsGetAColumnAtEachEnd) {
  WriteLibrary({kOpenings, kFrameOnly, kCorner});
  for (int16_t timber : {1, 2}) {
    SCOPED_TRACE(timber);
    P.BuildingSettings(7) = timber;
    P.PlanElementCount(1, 1) = 1;
    Choose("03角", 0);
    Place(100, 196);  // origin (1000, 1000)
    if (timber == 1) {
      ASSERT_EQ(Count(), 7);
      EXPECT_EQ(Element(1), (Row{1000, 1000, 1960, 1000, 1, 105, 0}));
      EXPECT_EQ(Element(2), (Row{1000, 1000, 0, 0, 3, 105, 0}));
      EXPECT_EQ(Element(3), (Row{1960, 1000, 0, 0, 3, 105, 0}));
      EXPECT_EQ(Element(4), (Row{1000, 1000, 1000, 1960, 1, 105, 0}));
      // The corner gets two columns at one point.
      EXPECT_EQ(Element(5), (Row{1000, 1000, 0, 0, 3, 105, 0}));
      EXPECT_EQ(Element(6), (Row{1000, 1960, 0, 0, 3, 105, 0}));
      EXPECT_EQ(Element(7), (Row{1960, 1000, 1960, 1960, 301, 0, 0}));
      const int16_t field9[7] = {3, 0, 0, 999, 0, 0, 999};
      for (int i = 1; i <= 7; ++i) EXPECT_EQ(P.PlanElements(9, 1, i), field9[i - 1]) << i;
    } else {
      ASSERT_EQ(Count(), 3);
      EXPECT_EQ(Element(3), (Row{1960, 1000, 1960, 1960, 301, 0, 0}));
    }
  }
}

TEST_F(RegisteredSymbols, NoElementCarriesTheNumberWhenALineComesFirst) {
  WriteLibrary({kOpenings, kFrameOnly, kCorner, kLineFirst});
  P.BuildingSettings(7) = 0;
  Choose("04線", 0);
  Place(200, 300);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(P.PlanElements(9, 1, 1), 999);
  EXPECT_EQ(Line(1), (std::array<int16_t, 5>{2000, 2520, 2960, 2520, 1}));
}

TEST_F(RegisteredSymbols, NothingRegisteredBeepsAndSaysSo) {
  struct Case {
    const char* what;
    int records;  // -1: no file
    const char* entry;
  };
  const Case cases[] = {
      {"missing file", -1, "01開口"},
      {"one record", 1, "01開口"},
      {"symbol beyond the file", 5, "02枠"},
      {"symbol without used items", 64, "09空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(Library());
    if (c.records >= 0) {
      auto records = common::PlanSymbolLibraryRecords({kOpenings});
      records.resize(c.records);
      common::WriteLibraryFile(Library(), records);
    }
    const int beeps = ui.beeps();
    ui.Answer(MsgResult::OK, kEmpty, kTitle);
    Choose(c.entry, 0);
    EXPECT_EQ(ui.beeps(), beeps + 1);
    EXPECT_EQ(ui.boxes().back().icon, MsgIcon::None);
    EXPECT_EQ(ui.boxes().back().buttons, MsgButtons::OK);
    EXPECT_EQ(QFile::exists(Library()), c.records >= 0);
  }
  // A number outside 1-60, or no symbol at all: nothing happens, without a word.
  const size_t boxes = ui.boxes().size();
  Choose("61外", 0);
  Choose("00無", 0);
  EXPECT_EQ(ui.boxes().size(), boxes);
}

TEST_F(RegisteredSymbols, ItemsBeyondTheLimitsAreLeftOutSilently) {
  WriteLibrary({kOpenings});
  P.BuildingSettings(7) = 0;
  // Room for one more element and one more line: the sliding door and the line go in.
  P.PlanElementCount(1, 1) = 2999;
  P.PlanLineCount(1, 1) = 4500;
  Choose("01開口", 0);
  Place(200, 300);
  EXPECT_EQ(P.PlanElementCount(1, 1), 3000);
  EXPECT_EQ(Element(2999), (Row{2000, 3000, 2960, 3000, 5, 0, 0}));
  EXPECT_EQ(P.PlanLineCount(1, 1), 4501);
  EXPECT_EQ(Line(4500), (std::array<int16_t, 5>{2000, 2520, 2960, 3000, 1}));
  // Full: the next placing stores nothing and says nothing.
  Place(200, 300);
  EXPECT_EQ(P.PlanElementCount(1, 1), 3000);
  EXPECT_EQ(P.PlanLineCount(1, 1), 4501);
  EXPECT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(RegisteredSymbols, AnItemPastSixteenBitsIsAnOverflow) {
  WriteLibrary({kOpenings});
  Choose("01開口", 0);
  P.PitchIndex = input_test::kFreePitch;
  ui.Answer(MsgResult::Yes, kAsk, kTitle);
  ui.Answer(MsgResult::OK);  // the error report
  Click(3200, 300);          // origin 32000: the door's far end lies past 32767
  EXPECT_TRUE(ui.boxes().back().prompt.contains(QStringLiteral("6")));
  EXPECT_EQ(Count(), 0);
}

}  // namespace
