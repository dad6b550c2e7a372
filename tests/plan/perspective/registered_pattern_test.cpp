// Registered patterns in the editor: chosen on the palette, read from a small "MUPRDAT.X" the
// test writes, placed with the frame's top-left corner at the top-left of the cursor box.
#include <QFile>
#include <QLabel>

#include "tests/plan/perspective/perspective_fixture.h"

using namespace plan;
using persp_test::Row;
using platform::MsgResult;

namespace {

using Slot = std::array<int16_t, 5>;  // x1, y1, x2, y2, kind

const QString kAsk = QStringLiteral("表示した登録記号を入れますか？");
const QString kAskTitle = QStringLiteral("登録記号入力");

// Pattern 7 lives in records 17 and 18 (2n + 3, 2n + 4).
const std::vector<Slot> kRecord17 = {
    {100, 100, 400, 300, 5},     // the frame: a 30 x 20 box
    {100, 100, 400, 100, 0},     // kind 0 reads as a solid line
    {100, 200, 400, 200, 2},     // another kind: not placed
    {250, 200, 50, 1000, 7285},  // a circle: not placed
    {100, 150, 300, 0, 1},       // y2 = 0: not part of the pattern
    {100, 160, 300, -5, 1},      // y2 below 0: neither
    {400, 250, 100, 250, 1},     // stored right to left
};
const std::vector<Slot> kRecord18 = {{200, 100, 200, 300, 1}};

// The rows of one placement with the click at canvas (200, 150): origin (2000, 1300).
const std::vector<Row> kPlaced = {{2000, 1300, 2300, 1300, 1},
                                  {2000, 1450, 2300, 1450, 1},
                                  {2100, 1300, 2100, 1500, 1}};

class PatternTest : public persp_test::PerspectiveTest {
 protected:
  void SetUp() override {
    PerspectiveTest::SetUp();
    WriteLibrary(18);
    OpenEditor({});
  }

  // A library of `records` records: zeros but for records 17 and 18, 10 bytes a slot.
  void WriteLibrary(int records) {
    QByteArray bytes(records * 256, '\0');
    auto put = [&](int record, const std::vector<Slot>& items) {
      for (size_t s = 0; s < items.size(); ++s)
        for (int v = 0; v < 5; ++v) {
          const qsizetype at = (record - 1) * 256 + static_cast<qsizetype>(s) * 10 + v * 2;
          if (at + 1 >= bytes.size()) return;
          bytes[at] = static_cast<char>(items[s][v] & 0xFF);
          bytes[at + 1] = static_cast<char>((items[s][v] >> 8) & 0xFF);
        }
    };
    put(17, kRecord17);
    put(18, kRecord18);
    QFile f(P.ProgramFolder + "MUPRDAT.X");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  // The pattern chosen in the picker, which selects the option again.
  void Choose(const QString& entry) {
    Palette().ShowPicker = [this, entry] {
      Palette().Label1->setText(entry);
      Palette().Option1[4]->setChecked(true);
    };
    Palette().Option1[4]->click();
    ASSERT_EQ(P.CurrentTool, kPerspPlacePattern);
  }
};

TEST_F(PatternTest, ChoosingSetsTheCursorBoxFromTheFrame) {
  Choose(QStringLiteral("07タイル"));
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  EXPECT_EQ(P.ClickX(1), 0);
  EXPECT_EQ(P.ClickY(1), 20);
  EXPECT_EQ(P.ClickX(2), 30);
  EXPECT_EQ(P.ClickY(2), 0);
  EXPECT_EQ(P.LineCount, 1);
}

TEST_F(PatternTest, AClickPlacesTheSolidLinesOfBothRecordsAtTheBox) {
  Choose(QStringLiteral("07タイル"));
  ui.Answer(MsgResult::Yes, kAsk, kAskTitle);
  Click(200, 150);
  EXPECT_EQ(Rows(), kPlaced);
  // The tool stays: the next click places the pattern again after its question.
  ui.Answer(MsgResult::No, kAsk, kAskTitle);
  Click(250, 150);
  EXPECT_EQ(Rows(), kPlaced);
  EXPECT_EQ(P.CurrentTool, kPerspPlacePattern);
}

TEST_F(PatternTest, WhatPlacesNothingSilently) {
  struct Case {
    const char* what;
    QString label;
    int records;
  } cases[] = {
      {"empty label", QString(), 18},
      {"number past 60", QStringLiteral("61"), 18},
      {"library of one record", QStringLiteral("07タイル"), 1},
      {"pattern without slots", QStringLiteral("08"), 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteLibrary(c.records);
    Palette().Label1->setText(c.label);
    P.CurrentTool = kPerspLoadPattern;
    PerspectiveEditCommand(P);
    P.CurrentTool = kPerspPlacePattern;
    P.ToolPhase = common::kSymbolPlacement;
    Click(200, 150);
    EXPECT_EQ(P.LineCount, 1);
    EXPECT_EQ(P.CurrentTool, kPerspPlacePattern);
  }
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(PatternTest, TheLibraryIsReadAtEveryClick) {
  Choose(QStringLiteral("07タイル"));
  QFile::remove(P.ProgramFolder + "MUPRDAT.X");
  Click(200, 150);
  EXPECT_EQ(P.LineCount, 1);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_FALSE(QFile::exists(P.ProgramFolder + "MUPRDAT.X"));
}

TEST_F(PatternTest, AFullPictureKeepsTheRowsPlacedWithOneMessage) {
  Choose(QStringLiteral("07タイル"));
  P.LineCount = 4998;
  ui.Answer(MsgResult::Yes, kAsk, kAskTitle);
  ui.Answer(MsgResult::OK, persp_test::kFull, QString());
  Click(200, 150);
  EXPECT_EQ(P.LineCount, 5000);
  EXPECT_EQ(P.LineList(1, 4998), kPlaced[0][0]);
  EXPECT_EQ(P.LineList(2, 4999), kPlaced[1][1]);
  EXPECT_EQ(ui.boxes().size(), 2u);
}

}  // namespace
