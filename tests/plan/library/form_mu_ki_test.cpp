// The registered-symbol picker: its list by the caller's mode, the write-back into the
// caller's labels, cancel and the re-arming of the caller's placing tool.
#include "plan/input/form_heim.h"
#include "plan/rooms/form_kigo.h"
#include "plan/rooms/symbol_command.h"
#include "tests/plan/library/library_fixture.h"

using namespace plan;
using library_test::LibraryTest;

namespace {

class FormMuKiTest : public LibraryTest {
 protected:
  // A palette of the perspective views, as a test double.
  QLabel name, rotation;
  int selected = 0;
  void RegisterPerspectivePalette(int16_t mode) {
    P.PickerCallers[mode] = [this] {
      return PickerCaller{&name, &rotation, [this] { ++selected; }};
    };
  }
  std::unique_ptr<FormMuKi> Load() {
    auto f = std::make_unique<FormMuKi>(P);
    f->Form_Load();
    return f;
  }
};

TEST_F(FormMuKiTest, ListsSixtySymbolsOfTheCallersLibrary) {
  WritePlanLibrary({{7, QStringLiteral("浴室"), {{0, 0, 1000, 1000, 1, 0}}}});
  RegisterPerspectivePalette(8);
  RegisterPerspectivePalette(9);
  struct Case {
    int16_t mode;
    int count;
    int index;
    QString item;
  };
  const Case cases[] = {
      {kModePlanInput, 60, 6, QStringLiteral("07浴室    ")},
      {kModeSymbols, 60, 4, QStringLiteral("05机      ")},
      {kModeBirdsEye, 60, 2, QStringLiteral("03ベッド  ")},
      {kModeInteriorPerspective, 60, 0, QStringLiteral("01        ")},
      {kModeFittings, 0, 0, QString()},
      {kModeElevation, 0, 0, QString()},
  };
  for (const Case& c : cases) {
    P.DrawingMode = c.mode;
    auto f = Load();
    ASSERT_EQ(f->List1->count(), c.count) << c.mode;
    if (c.count) {
      EXPECT_EQ(f->List1->item(c.index)->text(), c.item) << c.mode;
    }
    EXPECT_EQ(f->List1->currentRow(), -1);
    EXPECT_EQ(f->windowTitle(), "登録記号呼出");
  }
  // A library of its directory alone (4 records) lists nothing.
  common::WriteLibraryFile(Path(common::kLineSymbolLibraryFile),
                           std::vector<platform::Record>(4, platform::Record{}));
  P.DrawingMode = kModeSymbols;
  EXPECT_EQ(Load()->List1->count(), 0);
}

TEST_F(FormMuKiTest, ChoiceGoesToTheLabelsAndArmsThePlacing) {
  M().Fmenu23_Click();
  FormKigo& k = P.FormKigo();
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    EXPECT_EQ(f.Text1->text(), "");
    f.List1_Click(4);
    EXPECT_EQ(f.Text1->text(), "05机      ");
    f.Command1_Click(3);
  });
  k.Label3_Click();
  EXPECT_EQ(k.Label3->text(), "05机      ");
  EXPECT_EQ(k.Label4->text(), "270");
  EXPECT_TRUE(k.Option1[8]->isChecked());
  EXPECT_EQ(P.CurrentTool, kPlaceLineSymbol);
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  // The desk turned by 270: its 105 x 53 frame stands 53 wide and 105 high, right and down
  // of the cursor (its own lower left corner turned to the upper left).
  EXPECT_EQ(P.ClickX(1), 0);
  EXPECT_EQ(P.ClickX(2), 53);
  EXPECT_EQ(P.ClickY(1), 0);
  EXPECT_EQ(P.ClickY(2), 105);

  // Opened again: the choice stands in Text1; a rotation alone changes only the rotation.
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    EXPECT_EQ(f.Text1->text(), "05机      ");
    f.Command1_Click(1);
  });
  k.Label3_Click();
  EXPECT_EQ(k.Label3->text(), "05机      ");
  EXPECT_EQ(k.Label4->text(), "90");
  // Cancel keeps both labels and still arms the earlier symbol.
  P.CurrentTool = kSolidLineTool;
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    f.List1_Click(2);
    f.Command2_Click();
  });
  k.Label3_Click();
  EXPECT_EQ(k.Label3->text(), "05机      ");
  EXPECT_EQ(k.Label4->text(), "90");
  EXPECT_EQ(P.CurrentTool, kPlaceLineSymbol);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(FormMuKiTest, TypedTextIsWrittenAsTypedAndAnEmptyOneArmsNothing) {
  RegisterPerspectivePalette(9);
  P.DrawingMode = kModeInteriorPerspective;
  auto f = Load();
  f->Text1->setText(QStringLiteral("03 my bed"));
  f->Command1_Click(2);
  EXPECT_EQ(name.text(), "03 my bed");
  EXPECT_EQ(rotation.text(), "180");
  EXPECT_EQ(selected, 1);
  auto g = Load();
  g->Text1->setText(QString());
  g->Command1_Click(0);
  EXPECT_EQ(name.text(), "");
  EXPECT_EQ(rotation.text(), "0");
  EXPECT_EQ(selected, 1);
  // A mode without a palette of its own: the buttons only close.
  P.DrawingMode = kModeElevation;
  auto h = Load();
  h->Text1->setText(QStringLiteral("01"));
  h->Command1_Click(1);
  EXPECT_TRUE(h->isHidden());
  EXPECT_EQ(selected, 1);
}

TEST_F(FormMuKiTest, PlanInputChoicePreparesTheSymbolOnce) {
  WritePlanLibrary({{7, QStringLiteral("浴室"), {{0, 0, 1000, 1000, 1, 0}}}});
  M().Fmenu21_Click();
  FormHeim& h = P.FormHeim();
  ui.Modal<FormMuKi>([](FormMuKi& f) {
    f.List1_Click(6);
    f.Command1_Click(1);
  });
  h.Option1[5]->setChecked(true);  // no symbol yet: the picker opens first
  EXPECT_EQ(h.Label6->text(), "07浴室    ");
  EXPECT_EQ(h.Label7->text(), "90");
  EXPECT_TRUE(h.Option1[5]->isChecked());
  EXPECT_EQ(P.CurrentTool, 39);
  EXPECT_EQ(P.ToolPhase, common::kSymbolPlacement);
  EXPECT_TRUE(ui.Pending().isEmpty());
}

}  // namespace
