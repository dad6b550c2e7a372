#pragma once
// The symbol mode as the user meets it: a project chosen, "記号入力" started from the menu,
// the palette and the canvas open. Tools are chosen on the palette and points clicked on the
// canvas in user coordinates (free pitch, so a click lands where it is made); stored values
// are ten times the canvas's.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "plan/rooms/form_kigo.h"
#include "plan/shell/form_mojin.h"
#include "plan/shell/form_sojin.h"
#include "tests/plan/shell/shell_fixture.h"

namespace symbol_test {

constexpr int16_t kFreePitch = 6;

// Fields 1-5 of a line item.
using Item = std::array<int16_t, 5>;

const QString kFull = QStringLiteral("データの最大容量に達しました｡保存して終って下さい｡");
const QString kFullTitle = QStringLiteral("確認");

class SymbolModeTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    M().Fmenu23_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeSymbols);
    P.PitchIndex = kFreePitch;
  }

  plan::FormKigo& Palette() { return P.FormKigo(); }

  // The tools as the user chooses them: 0-5 by their sample in "種類", 6-9 by the hatching
  // sample, 10-16 by their option.
  void UseTool(int tool) {
    plan::FormKigo& k = Palette();
    if (tool <= 5) {
      k.Option2[tool]->click();
    } else if (tool <= 9) {
      k.Option3[tool - 6]->click();
    } else {
      const int option[] = {2, 3, 4, 5, 6, -1, 7};
      k.Option1[option[tool - 10]]->click();
    }
    ASSERT_EQ(P.CurrentTool, tool);
  }

  void Move(float x, float y) { P.FormSakuz().Picture3_MouseMove(0, 0, x, y); }
  void Click(float x, float y) {
    Move(x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }

  // The text dialog answers `typed` with OK, or is cancelled when `typed` is null.
  void TypeText(const QString& typed) {
    ui.Modal<plan::FormMojin>([typed](plan::FormMojin& f) {
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  }
  void TypeFigure(const QString& typed) {
    ui.Modal<plan::FormSojin>([typed](plan::FormSojin& f) {
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  }

  // Items on the floor; item i.
  int Count(int floor = 1) { return P.PlanLineCount(1, floor) - 1; }
  Item Line(int i, int floor = 1) {
    Item r{};
    for (int f = 0; f < 5; ++f) r[f] = P.PlanLines(f + 1, floor, i);
    return r;
  }
  // The items stored from row `from` on.
  std::vector<Item> LinesFrom(int from) {
    std::vector<Item> rows;
    for (int i = from; i <= Count(); ++i) rows.push_back(Line(i));
    return rows;
  }
  QString Msg() { return M().Msg->text(); }
};

}  // namespace symbol_test
