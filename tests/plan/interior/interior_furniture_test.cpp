// Furnishing the room from the interior perspective's palette: boxes by two clicks on the plan,
// registered furniture read from a library the test writes, turned, shown under the cursor and
// placed, and the floor's limits.
#include <QLineEdit>
#include <QRadioButton>

#include "common/files/symbol_library_writer.h"
#include "plan/birds_eye/furniture.h"
#include "plan/interior/interior_furniture.h"
#include "plan/library/form_mu_ki.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "platform/pixel_surface.h"
#include "platform/recording_surface.h"
#include "tests/plan/interior/interior_fixture.h"

using namespace plan;
using namespace plan::interior;
using platform::MsgResult;

namespace {

using Item = std::array<int16_t, 8>;
using E = common::LineSymbolEntry;

const QString kAsk = QStringLiteral("選んだ記号を入れますか？");
const QString kAskTitle = QStringLiteral("登録記号入力");
const QString kFull = QStringLiteral("内容が多すぎます。");

class InteriorFurnitureTest : public interior_test::InteriorTest {
 protected:
  void SetUp() override {
    InteriorTest::SetUp();
    Start();
    P.PitchIndex = persp_test::kFreePitch;
    P.ModuleMm = 1920;
  }
  FormTnew& T() { return P.FormTnew(); }
  Item At(int i) {
    Item l{};
    for (int f = 0; f < 8; ++f) l[f] = P.PlanLines(f + 1, 1, i);
    return l;
  }
  int Count() { return P.PlanLineCount(1, 1); }
  void Click(float x, float y) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  // Every slot's field 8 marked, to see which ones a store writes.
  void MarkField8() {
    for (int i = 1; i <= common::kPlanLineItems; ++i) P.PlanLines(8, 1, i) = -7;
  }
  // Tool 9 or 5 for the chosen item and angle.
  void Registered(int16_t tool, const char* choice, const char* angle) {
    T().Label3->setText(QString::fromUtf8(choice));
    T().Label5->setText(QString::fromLatin1(angle));
    Tool(tool);
  }
  std::array<float, 4> Extents() { return {P.ClickX(1), P.ClickX(2), P.ClickY(1), P.ClickY(2)}; }

  // Library units are 2 mm; at 1920 mm a unit is a plan unit.
  //  1 机: frame 1000 x 500; a box 70/0 cm over it; a line along its top edge, 10 to 20 cm.
  //  2 棚: frame 500 x 1000; a box 180/0 cm.
  //  3 弧: frame; an arc 0-2575 (row 2), a box (row 3).
  //  4 線: frame; three lines.
  //  5 混: frame; a line, a circle, a line.
  //  6 逆: frame; a line given from its right end, an arc 3142-5715, a full circle (code 7284).
  //  7 幅: frame 0-1000 wide, and a line across it at x 0-500 and another at 250-750.
  void WriteLibrary() {
    const E frame{0, 0, 0, 1000, 500, 0, 2};
    std::vector<common::LineSymbolDefinition> defs = {
        {1, QStringLiteral("机"), {frame, E{0, 0, 70, 1000, 500, 0, 2}, E{0, 0, 10, 1000, 0, 20, 1}}},
        {2, QStringLiteral("棚"), {E{0, 0, 0, 500, 1000, 0, 2}, E{0, 0, 180, 500, 1000, 0, 2}}},
        {3, QStringLiteral("弧"), {frame, E{500, 250, 100, 0, 2575, 0, 5}, E{0, 0, 50, 200, 100, 0, 2}}},
        {4, QStringLiteral("線"), {frame, E{0, 0, 0, 100, 0, 0, 1}, E{0, 100, 0, 100, 100, 0, 1},
                                   E{0, 200, 0, 100, 200, 0, 1}}},
        {5, QStringLiteral("混"), {frame, E{0, 0, 0, 100, 0, 0, 1}, E{500, 250, 100, 0, 7284, 0, 5},
                                   E{0, 200, 0, 100, 200, 0, 1}}},
        {6, QStringLiteral("逆"), {frame, E{1000, 0, 10, 0, 0, 20, 1}, E{500, 250, 100, 3142, 5715, 0, 5},
                                   E{500, 250, 50, 0, 7284, 0, 5}}},
        {7, QStringLiteral("幅"), {frame, E{0, 250, 0, 500, 250, 0, 1}, E{250, 250, 0, 750, 250, 0, 1}}},
    };
    common::WriteLibraryFile(P.ProgramFolder + common::kLineSymbolLibraryFile,
                             common::LineSymbolLibraryRecords(defs));
  }
  RegisteredFurniture Prepared(const char* choice, const char* angle) {
    return PrepareRegisteredFurniture(P, QString::fromUtf8(choice), QString::fromLatin1(angle),
                                      {2000.0 / P.ModuleMm * 48 / 50, true});
  }
};

TEST_F(InteriorFurnitureTest, ABoxByTwoClicksOnThePlan) {
  MarkField8();
  T().Option1[1]->setChecked(true);
  ASSERT_EQ(P.CurrentTool, kFurnitureBox);
  EXPECT_EQ(Prompt(), QStringLiteral("◎什器の対角の始点を指示して下さい｡"));
  T().Text1->setText(QStringLiteral("755"));
  T().Text2->setText(QStringLiteral("745"));
  // From the lower right to the upper left: stored in order, mm to cm halves to even.
  Click(300, 200);
  EXPECT_EQ(P.ClickStep, 1);
  Click(100, 50);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(At(1), (Item{1000, 500, 3000, 2000, 14, 76, 74, -7}));
  EXPECT_EQ(P.ClickStep, 0);
  // Drawn as the plan draws a box (QB 3), over the yellow outline.
  EXPECT_EQ(P.FormSakuz().Surface().Point(100, 120), platform::QBColor(3));
  // No width, and heights left empty.
  T().Text1->setText(QString());
  T().Text2->setText(QString());
  Click(100, 50);
  Click(100, 200);
  EXPECT_EQ(At(2), (Item{1000, 500, 1000, 2000, 14, 0, 0, -7}));
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(InteriorFurnitureTest, TheBoxToolDrawsTheOutlineThenTheItemAndKeepsClickStep) {
  platform::RecordingSurface plan;
  P.ClickX(1) = 30.04f, P.ClickY(1) = 20;
  P.CursorX = 10, P.CursorY = 5;
  P.ClickStep = 1;
  P.CurrentTool = kFurnitureBox;
  FurnitureTool(P, plan);
  EXPECT_EQ(P.ClickStep, 1);
  EXPECT_EQ(At(1)[0], 100);
  EXPECT_EQ(At(1)[2], 300);
  const auto boxes = plan.Calls("Box");
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].args, (std::vector<double>{10, 5, 30, 20, double(platform::QBColor(14))}));
  // Then the item as the plan draws kind 14, in QB 3.
  const auto& all = plan.Calls();
  ASSERT_GT(all.size(), 1u);
  for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i].args.back(), platform::QBColor(3)) << i;
}

TEST_F(InteriorFurnitureTest, TheFloorTakesFurnitureUpTo1200) {
  MarkField8();
  P.PlanLineCount(1, 1) = 1200;
  P.ClickX(1) = 10, P.ClickY(1) = 10, P.CursorX = 20, P.CursorY = 20;
  Tool(kFurnitureBox);
  EXPECT_EQ(At(1200)[4], 14);
  EXPECT_EQ(Count(), 1201);
  EXPECT_EQ(ui.beeps(), 0);
  Tool(kFurnitureBox);
  EXPECT_EQ(Count(), 1201);
  EXPECT_EQ(At(1201)[4], 0);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_EQ(M().Msg->text(), kFull);
  // The next prompt says so once; then the tool's own prompt comes back.
  P.ClickStep = 0;
  EXPECT_EQ(Prompt(), kFull);
  EXPECT_EQ(Prompt(), QStringLiteral("◎什器の対角の始点を指示して下さい｡"));
}

TEST_F(InteriorFurnitureTest, RegisteredFurnitureIsScaledAndTurnedByTheLibraryGeometry) {
  WriteLibrary();
  // At 1820 mm, 500 library units grow to 527 or 528 plan units by where they lie.
  P.ModuleMm = 1820;
  RegisteredFurniture f = Prepared("07幅", "0");
  ASSERT_EQ(f.rows.size(), 3u);
  EXPECT_EQ(f.rows[1].x2 - f.rows[1].x1, 527);
  EXPECT_EQ(f.rows[2].x2 - f.rows[2].x1, 528);
  P.ModuleMm = 1920;

  // 90 degrees: the frame 1000 x 500 becomes 500 x 1000; the line's ends trade their heights,
  // the box keeps its top and bottom.
  f = Prepared("01机", "90");
  EXPECT_EQ(f.ext.w, 50);
  EXPECT_EQ(f.ext.h, 100);
  EXPECT_EQ(f.rows[0], (E{0, 0, 0, 500, 1000, 0, 2}));
  EXPECT_EQ(f.rows[2], (E{0, 0, 20, 0, 1000, 10, 1}));
  EXPECT_EQ(f.rows[1].upper, 70);
  EXPECT_EQ(f.rows[1].lower, 0);
  f = Prepared("01机", "180");
  EXPECT_EQ(f.rows[1], (E{0, 0, 70, 1000, 500, 0, 2}));

  // Arcs: 0-2575 turned 90 and 270; 3142-5715 at 270 wraps; a code ending in 4 keeps its angles.
  struct ArcCase {
    const char* item;
    const char* angle;
    int row;
    int16_t start, end;
  };
  for (const ArcCase& c : {ArcCase{"03弧", "90", 1, 1571, 4145}, ArcCase{"03弧", "270", 1, 4712, 7285},
                           ArcCase{"06逆", "270", 2, 1571, 4135}, ArcCase{"06逆", "90", 3, 0, 7284}}) {
    f = Prepared(c.item, c.angle);
    ASSERT_GT(f.rows.size(), size_t(c.row)) << c.item << c.angle;
    EXPECT_EQ(f.rows[c.row].x2, c.start) << c.item << " " << c.angle;
    EXPECT_EQ(f.rows[c.row].y2, c.end) << c.item << " " << c.angle;
  }
  // At 0 degrees the rows are still put in order (the bird's-eye leaves them).
  EXPECT_EQ(Prepared("06逆", "0").rows[1], (E{0, 0, 20, 1000, 0, 10, 1}));
  EXPECT_EQ(PrepareRegisteredFurniture(P, QStringLiteral("06逆"), QStringLiteral("0")).rows[1],
            (E{1000, 0, 10, 0, 0, 20, 1}));
}

TEST_F(InteriorFurnitureTest, PlacedOnTheCursorFrame) {
  WriteLibrary();
  MarkField8();
  // 90 degrees, 50 x 100, the cursor at (100, 200): the frame (50, 100)-(100, 200).
  Registered(kPrepareFurniture, "01机", "90");
  EXPECT_EQ(Extents(), (std::array<float, 4>{50, 0, 100, 0}));
  P.CursorX = 100, P.CursorY = 200;
  ui.Answer(MsgResult::No, kAsk, kAskTitle);
  Registered(kPlaceFurniture, "01机", "90");
  EXPECT_EQ(Count(), 1);
  ui.Answer(MsgResult::Yes, kAsk, kAskTitle);
  Tool(kPlaceFurniture);
  ASSERT_EQ(Count(), 3) << "the frame is never stored";
  EXPECT_EQ(At(1), (Item{500, 1000, 1000, 2000, 14, 70, 0, 1}));
  EXPECT_EQ(At(2), (Item{500, 1000, 500, 2000, 13, 20, 10, -7}));
  EXPECT_EQ(ui.beeps(), 0) << "no beep before the question";

  // 0 degrees, 50 x 100: the frame (100, 100)-(150, 200), the corner at (1000, 1000).
  Registered(kPrepareFurniture, "02棚", "0");
  EXPECT_EQ(Extents(), (std::array<float, 4>{0, 50, 100, 0}));
  ui.Answer(MsgResult::Yes);
  Tool(kPlaceFurniture);
  EXPECT_EQ(At(3), (Item{1000, 1000, 1500, 2000, 14, 180, 0, 2}));

  // Row 2 a circle: nothing carries the number; the circle keeps fields 6-8 as they were.
  Registered(kPrepareFurniture, "03弧", "0");
  ui.Answer(MsgResult::Yes);
  Tool(kPlaceFurniture);
  ASSERT_EQ(Count(), 6);
  EXPECT_EQ(At(4), (Item{1500, 1750, 100, 0, 2575, 0, 0, -7}));
  EXPECT_EQ(At(5), (Item{1000, 1500, 1200, 1600, 14, 50, 0, -7}));
}

TEST_F(InteriorFurnitureTest, PlacingAtTheFloorsLimits) {
  WriteLibrary();
  P.CursorX = 100, P.CursorY = 100;
  Registered(kPrepareFurniture, "04線", "0");
  // 1199: two lines go in, the third is refused with a beep.
  P.PlanLineCount(1, 1) = 1199;
  ui.Answer(MsgResult::Yes);
  Tool(kPlaceFurniture);
  EXPECT_EQ(Count(), 1201);
  EXPECT_EQ(At(1199)[4], 13);
  EXPECT_EQ(At(1200)[4], 13);
  EXPECT_EQ(ui.beeps(), 1);
  // 1300: only the circle, one beep for each line.
  P.PlanLineCount(1, 1) = 1300;
  Registered(kPrepareFurniture, "05混", "0");
  ui.Answer(MsgResult::Yes);
  Tool(kPlaceFurniture);
  EXPECT_EQ(Count(), 1301);
  EXPECT_EQ(At(1300)[4], 7284);
  EXPECT_EQ(ui.beeps(), 3);
  // Past 4500 the circle is left out without a sound.
  P.PlanLineCount(1, 1) = 4501;
  ui.Answer(MsgResult::Yes);
  Tool(kPlaceFurniture);
  EXPECT_EQ(Count(), 4501);
  EXPECT_EQ(ui.beeps(), 5);
}

TEST_F(InteriorFurnitureTest, NothingChosenOrNoLibraryPlacesNothing) {
  const QString library = P.ProgramFolder + common::kLineSymbolLibraryFile;
  // No library: nothing, and no file made.
  P.ClickX(1) = 5, P.ClickX(2) = 5, P.ClickY(1) = 5, P.ClickY(2) = 5;
  Registered(kPrepareFurniture, "01机", "0");
  EXPECT_EQ(Extents(), (std::array<float, 4>{0, 0, 0, 0}));
  Tool(kPlaceFurniture);
  EXPECT_FALSE(QFile::exists(library));
  WriteLibrary();
  for (const char* choice : {"61", "", "00", "xx"}) {
    P.ClickX(1) = 5;
    Registered(kPrepareFurniture, choice, "0");
    EXPECT_EQ(Extents(), (std::array<float, 4>{0, 0, 0, 0})) << choice;
    Tool(kPlaceFurniture);
  }
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ui.beeps(), 0);
  // An angle outside 0-270 is 0.
  Registered(kPrepareFurniture, "02棚", "300");
  EXPECT_EQ(Extents(), (std::array<float, 4>{0, 50, 100, 0}));
}

TEST_F(InteriorFurnitureTest, ThePickersChoiceThenTwoClicksTwoCopies) {
  WriteLibrary();
  // Cancelled: nothing armed to store.
  ui.Modal<FormMuKi>([](FormMuKi& f) { f.Command2_Click(); });
  T().Option1[2]->setChecked(true);
  EXPECT_EQ(T().Label3->text(), QString());
  EXPECT_EQ(Extents(), (std::array<float, 4>{0, 0, 0, 0}));
  Click(100, 100);
  EXPECT_EQ(Count(), 1);
  // The desk at 90 degrees: tool 5 armed with its frame; each click asks and stores a copy.
  T().Option1[0]->setChecked(true);
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    f.List1_Click(0);
    f.Command1_Click(1);
  });
  T().Label3_Click();
  ASSERT_TRUE(T().Option1[2]->isChecked());
  EXPECT_EQ(P.CurrentTool, kPlaceFurniture);
  EXPECT_EQ(T().Label5->text(), QStringLiteral("90"));
  EXPECT_EQ(Extents(), (std::array<float, 4>{50, 0, 100, 0}));
  EXPECT_EQ(Prompt(), QStringLiteral("◎選択した記号の入力位置を指示して下さい｡"));
  ui.Answer(MsgResult::Yes, kAsk).Answer(MsgResult::Yes, kAsk);
  Click(100, 200);
  Click(100, 200);
  ASSERT_EQ(Count(), 5);
  EXPECT_EQ(At(1), At(3));
  EXPECT_EQ(At(1)[0], 500);
  EXPECT_EQ(At(1)[1], 1000);
  EXPECT_EQ(ui.unexpected().size(), 0u);
}

}  // namespace
