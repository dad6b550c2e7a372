// The fitting and pattern picker: its lists and captions by mode and tool, the preview of a
// fitting outline or a pattern, "決　　定" and cancel with the re-arming of the caller's tool.
#include "plan/input/form_tategu.h"
#include "tests/plan/library/library_fixture.h"

using namespace plan;
using common::PatternLine;
using library_test::LibraryTest;

namespace {

class FormMuTaTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    common::WriteLibraryFile(
        Path(common::kFittingShapeLibraryFile),
        common::FittingShapeLibraryRecords(
            {{5, QStringLiteral("片開きドア"), {{0, 0, 900, 2000}, {0, 100, 900, 100}}},
             {83, QStringLiteral("玄関ドア"), {}}}));
    common::WriteLibraryFile(
        Path(common::kPatternSymbolLibraryFile),
        common::PatternLibraryRecords(
            {{2, QStringLiteral("格子"),
              {{100, 100, 500, 300, 0},
               {100, 150, 500, 150, 0},        // kind 0 read as a line
               {200, 200, 50, 0, 7284},        // a circle from angle 0: left out
               {200, 200, 50, 100, 2575},      // an arc from 0.1 radians
               {100, 100, 300, 200, 12}}}}));  // a yellow line
  }
  QLabel label;
  int selected = 0;
  void RegisterEditor(int16_t mode) {
    P.PickerCallers[mode] = [this] { return PickerCaller{&label, nullptr, [this] { ++selected; }}; };
  }
  std::unique_ptr<FormMuTa> Load() {
    auto f = std::make_unique<FormMuTa>(P);
    f->Form_Load();
    return f;
  }
};

TEST_F(FormMuTaTest, ListsAndCaptionsByModeAndTool) {
  RegisterEditor(kModeElevation);
  struct Case {
    int16_t mode, tool;
    int count;
    const char* caption;
    int index;
    QString item;
  };
  const Case cases[] = {
      {kModeFittings, 1, 80, "内部建具選択", 4, QStringLiteral("05片開きド")},
      {kModeFittings, 2, 19, "玄関戸勝手口選択", 2, QStringLiteral("03玄関ドア")},
      {kModePerspectiveEdit, 0, 60, "登録記号", 1, QStringLiteral("02格子    ")},
      {kModeDevelopment, 2, 60, "登録記号", 0, QStringLiteral("01        ")},
  };
  for (const Case& c : cases) {
    P.DrawingMode = c.mode;
    P.CurrentTool = c.tool;
    auto f = Load();
    ASSERT_EQ(f->List1->count(), c.count) << c.caption;
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(f->List1->item(c.index)->text(), c.item) << c.caption;
  }
  QFile::remove(Path(common::kPatternSymbolLibraryFile));
  P.DrawingMode = kModeElevation;
  EXPECT_EQ(Load()->List1->count(), 0);
}

TEST_F(FormMuTaTest, FittingPreviewDrawsTheFrameAndOutline) {
  P.DrawingMode = kModeFittings;
  P.CurrentTool = 1;
  auto f = Load();
  platform::RecordingSurface s(97, 113);
  f->Box = &s;
  f->List1_Click(4);
  EXPECT_EQ(f->Text1->text(), "05片開きド");
  ASSERT_EQ(s.Calls("Box").size(), 1u);
  EXPECT_EQ(s.Calls("Box")[0].args,
            (std::vector<double>{0, 0, 90, 200, static_cast<double>(platform::QBColor(5))}));
  EXPECT_EQ(s.Calls("Scale")[0].args, (std::vector<double>{-20, -15, 220, 215}));
  EXPECT_EQ(s.Calls("Line")[0].args, (std::vector<double>{0, 10, 90, 10, 0}));
  // A kind without segments (here the entrance door 83, listed as 03) is a dot at the origin.
  P.CurrentTool = 2;
  s.ClearCalls();
  f->List1_Click(2);
  EXPECT_EQ(s.Calls("Box")[0].args,
            (std::vector<double>{0, 0, 0, 0, static_cast<double>(platform::QBColor(5))}));
  EXPECT_EQ(s.Calls("Scale")[0].args, (std::vector<double>{-20, -15, 20, 15}));
  EXPECT_TRUE(s.Calls("Line").empty());
}

TEST_F(FormMuTaTest, PatternPreviewDrawsByKind) {
  RegisterEditor(kModeElevation);
  P.DrawingMode = kModeElevation;
  auto f = Load();
  platform::RecordingSurface s(97, 113);
  f->Box = &s;
  f->List1_Click(1);
  const auto lines = s.Calls("Line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{0, 5, 40, 5, 0}));
  EXPECT_EQ(lines[1].args,
            (std::vector<double>{0, 0, 20, 10, static_cast<double>(platform::QBColor(14))}));
  const auto arcs = s.Calls("Arc");
  ASSERT_EQ(arcs.size(), 1u);  // the circle from angle 0 is not drawn
  EXPECT_EQ(arcs[0].args[0], 10);
  EXPECT_EQ(arcs[0].args[2], 5);
  EXPECT_NEAR(arcs[0].args[4], 0.1, 1e-9);
  EXPECT_NEAR(arcs[0].args[5], 1.57, 1e-9);
}

TEST_F(FormMuTaTest, TakeWritesTheTextAndClosingReArms) {
  M().Fmenu22_Click();
  FormTategu& t = P.FormTategu();
  // "決　　定" without a click writes the text the palette put in.
  t.Label5[1]->setText(QStringLiteral("07"));
  ui.Modal<FormMuTa>([](FormMuTa& f) {
    EXPECT_EQ(f.Text1->text(), "07");
    f.Command1_Click();
  });
  t.Label5_Click(1);
  EXPECT_EQ(t.Label5[1]->text(), "07");
  EXPECT_TRUE(t.Option1[2]->isChecked());
  EXPECT_EQ(P.CurrentTool, kEntranceDoor);
  // Cancel leaves the label and re-arms only with a label.
  ui.Modal<FormMuTa>([](FormMuTa& f) {
    f.List1_Click(4);
    f.Command2_Click();
  });
  t.Label5_Click(0);
  EXPECT_EQ(t.Label5[0]->text(), "");
  EXPECT_FALSE(t.Option1[1]->isChecked());
  // The editors' palettes: typed text as typed.
  RegisterEditor(kModeElevation);
  P.DrawingMode = kModeElevation;
  auto f = Load();
  f->Text1->setText(QStringLiteral("12 typed"));
  f->Command1_Click();
  EXPECT_EQ(label.text(), "12 typed");
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
