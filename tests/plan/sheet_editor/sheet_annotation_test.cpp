// Texts and dimensions on a face of the editor: what each answer of the dialogs stores.
#include <gtest/gtest.h>

#include "plan/sheet_editor/sheet_annotation.h"
#include "tests/plan/sheet_editor/sheet_tool_fixture.h"

namespace plan::elevation_test {
namespace {

using platform::MsgResult;

// Each test queues the answer for the dialog, picks a tool with its click pattern, makes the
// clicks and compares the items of the face with expected rows of five fields. The answer has to
// be queued first, because the dialog opens while the click is being handled. The face's count is
// the index of the next free item, so setting it to 1 empties the face between cases. The last
// test checks the splitting of a figure without opening the editor.
class ElevationAnnotation : public ElevationToolTest {};

TEST_F(ElevationAnnotation, TextStoresOneItemPerCharacter) {
  struct Case {
    // UTF-8. The literal with the four-byte character is split before its B, a hex digit that
    // would otherwise be read into the \x80 escape.
    const char* typed;
    // A half-width character advances x by 75 tenths, a full-width one by 150. Spaces are not
    // stored and take no room, so in "A B" the B stands at 1075. 0x82A0 is 33440, which int16_t
    // holds as 33440 - 65536 = -32096.
    std::vector<Item> items;
  };
  // "あ" is 0x82A0 in Shift_JIS, "ｱ" the single byte 0xB1; a character the code page cannot
  // hold is stored as "?".
  const Case cases[] = {
      {"A B", {{1000, 2000, 0, 65, 11}, {1075, 2000, 0, 66, 11}}},
      {"あA", {{1000, 2000, 0, -32096, 11}, {1150, 2000, 0, 65, 11}}},
      {"　ｱｲ", {{1000, 2000, 0, 177, 11}, {1075, 2000, 0, 178, 11}}},
      {"\xF0\x9F\x98\x80" "B", {{1000, 2000, 0, 63, 11}, {1075, 2000, 0, 66, 11}}},
      {"", {}},
  };
  OpenEditor();
  Tool(kElevText, common::kSingleClick);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    P.EntityCount2D(1) = 1;
    TypeText(QString::fromUtf8(c.typed));
    ClickAt(1000, 2000);
    EXPECT_EQ(c.items, Items());
  }
  P.EntityCount2D(1) = 1;
  TypeText(QString());  // cancelled
  ClickAt(1000, 2000);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(ElevationAnnotation, LongTextOnANearlyFullFaceKeepsWhatWasStored) {
  OpenEditor();
  // A takes index kFaceCapacity - 2 and B the next, which brings the count to kFaceCapacity; C is
  // then refused with the message.
  P.EntityCount2D(1) = kFaceCapacity - 2;
  Tool(kElevText, common::kSingleClick);
  TypeText(QStringLiteral("ABC"));
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。"),
            QStringLiteral("立面図修正"));
  ClickAt(1000, 2000);
  EXPECT_EQ(P.EntityCount2D(1), kFaceCapacity);
  EXPECT_EQ(Items().back(), (Item{1075, 2000, 0, 66, 11}));
  EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(ElevationAnnotation, DimensionLineStoresTicksLinesAndTheProposedFigure) {
  struct Case {
    const char* what;
    int16_t mode, code;
    int x1, y1, x2, y2, cx, cy;
    const char* proposed;
    // Two end marks, the dimension line, two extension lines and the figure at the midpoint, with
    // ends in ascending order whatever the click order. In the vertical case 1000 tenths give 1000
    // x 1820 / 960 = 1895.83, proposed as 1895 and stored as 15 (orientation 1, last digit 5) and
    // 189.
    std::vector<Item> items;
  };
  const Case cases[] = {
      {"one module across a development view", kModeDevelopment, 9, 1000, 2000, 1960, 2000, 1500,
       2500, "1820",
       {{1000, 2000, 10, 0, 7284}, {1960, 2000, 10, 0, 7284}, {1000, 2000, 1960, 2000, 1},
        {1000, 2000, 1000, 2500, 1}, {1960, 2000, 1960, 2500, 1}, {1480, 2000, 20, 182, 12}}},
      {"drawn right to left in an elevation", kModeElevation, 3, 1960, 2000, 1000, 2000, 1500,
       1500, "1820",
       {{1000, 2000, 20, 0, 7284}, {1960, 2000, 20, 0, 7284}, {1000, 2000, 1960, 2000, 1},
        {1000, 1500, 1000, 2000, 1}, {1960, 1500, 1960, 2000, 1}, {1480, 2000, 20, 182, 12}}},
      {"vertical, drawn upward", kModeDevelopment, 9, 1000, 3000, 1000, 2000, 600, 2500, "1895",
       {{1000, 2000, 10, 0, 7284}, {1000, 3000, 10, 0, 7284}, {1000, 2000, 1000, 3000, 1},
        {600, 2000, 1000, 2000, 1}, {600, 3000, 1000, 3000, 1}, {1000, 2500, 15, 189, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenEditor(c.mode, c.code);
    Tool(kElevDimensionLine, common::kThreePoints);
    QString shown;
    TypeFigure(QString::fromUtf8(c.proposed), &shown);
    ThreeClicks(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy);
    EXPECT_EQ(shown, QString::fromUtf8(c.proposed));
    EXPECT_EQ(c.items, Items());
  }
}

TEST_F(ElevationAnnotation, DimensionLineWithoutLengthOrFigure) {
  OpenEditor();
  Tool(kElevDimensionLine, common::kThreePoints);
  // Both ends coincide, so the command beeps before any dialog; that is why no answer is queued.
  ThreeClicks(1000, 2000, 1000, 2000, 1500, 2500);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(ui.beeps(), 1);
  // Cancelled, and answered 0: the line, ticks and extension lines stay without a figure.
  for (const QString& typed : {QString(), QStringLiteral("0")}) {
    P.EntityCount2D(1) = 1;
    TypeFigure(typed);
    ThreeClicks(1000, 2000, 1960, 2000, 1500, 2500);
    EXPECT_EQ((std::vector<int16_t>{7284, 7284, 1, 1, 1}), Kinds());
  }
}

TEST_F(ElevationAnnotation, FigureAloneTakesItsDirectionFromTheSecondClick) {
  struct Case {
    const char* what;
    int x2, y2;
    // 2 is horizontal and 1 vertical. Horizontal needs a strictly larger sideways distance: 300
    // against 100 gives 2, while 300 against 300 gives 1.
    int16_t orientation;
  };
  const Case cases[] = {
      {"more to the side", 1300, 2100, 2}, {"straight above", 1000, 1700, 1},
      {"straight below", 1000, 2300, 1},   {"exactly diagonal", 700, 1700, 1},
  };
  OpenEditor();
  Tool(kElevDimensionFigure, common::kTwoPointLine);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    QString shown = QStringLiteral("unset");
    TypeFigure(QStringLiteral("455"), &shown);
    TwoClicks(1000, 2000, c.x2, c.y2);
    EXPECT_EQ(shown, QString());
    EXPECT_EQ((std::vector<Item>{{1000, 2000, static_cast<int16_t>(c.orientation * 10 + 5), 45,
                                  12}}),
              Items());
  }
}

TEST(ElevationFigureFields, LastFiveDigitsSplitIntoHighAndLow) {
  struct Case {
    double value;
    int16_t high, low;
  };
  // The last digit shares a field with the orientation and the four before it fill an int16_t:
  // 123456 keeps 23456, split into 2345 and 6.
  const Case cases[] = {{7, 0, 7}, {1820, 182, 0}, {99999, 9999, 9}, {123456, 2345, 6}};
  for (const Case& c : cases) {
    const FigureFields f = FigureFieldsOf(c.value);
    EXPECT_EQ(f.high, c.high) << c.value;
    EXPECT_EQ(f.low, c.low) << c.value;
  }
}

}  // namespace
}  // namespace plan::elevation_test
