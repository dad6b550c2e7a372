// Every value box of RalvikPlan, dialogs and palettes alike: typing over the value it opens
// with replaces it, Ctrl+A selects it, refused keys and a full box beep once
// (tests/support/value_box_cases.h).
#include <QComboBox>
#include <QLineEdit>

#include "plan/detail/form_hssk.h"
#include "plan/input/form_heim.h"
#include "plan/input/form_tategu.h"
#include "plan/perspective/form_tnew.h"
#include "plan/roof/form_yane.h"
#include "plan/rooms/form_heya.h"
#include "plan/rooms/form_kigo.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/shell/form_mojin.h"
#include "plan/shell/form_sojin.h"
#include "plan/shell/form_suin.h"
#include "plan/site/form_haich.h"
#include "plan/store/form_kihon.h"
#include "shell_fixture.h"
#include "tests/support/value_box_cases.h"

using namespace plan;
using ralvik_test::Arrival;
using ralvik_test::ValueBox;

namespace {

class PlanValueBoxes : public shell_test::ShellTest {};

TEST_F(PlanValueBoxes, TypingReplacesTheValueInEveryDialog) {
  FormMojin mojin(P);
  FormSojin sojin(P);
  FormSuin suin(P);
  FormKihon kihon(P, nullptr);
  std::vector<ValueBox> boxes = {
      {"文字入力", mojin.Text1, true, Arrival::WithItsWindow},
      {"寸法入力", sojin.Text1, false, Arrival::WithItsWindow},
      {"境界入力 (FormSuin)", suin.Text1, false, Arrival::WithItsWindow},
      {"基本設定 ﾌｧｲﾙ名", kihon.Text1, true, Arrival::WithItsWindow},
      {"基本設定 ﾓｼﾞｭｰﾙ", kihon.Text2, false, Arrival::WithItsWindow},
      {"基本設定 壁厚", kihon.Text3, false, Arrival::WithItsWindow},
      {"基本設定 基礎の高さ", kihon.Text4, false, Arrival::WithItsWindow},
  };
  for (int i = 0; i < 5; ++i)
    boxes.push_back({QStringLiteral("基本設定 桁高 %1").arg(i + 1), kihon.Text5[i], false,
                     Arrival::WithItsWindow});
  for (const ValueBox& b : boxes) ralvik_test::ExpectTypingReplacesTheValue(b, ui);
  // The general settings' boxes check their ranges when they are left: nothing was left here.
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(PlanValueBoxes, TypingReplacesTheValueInEveryPalette) {
  ChooseProject();
  std::vector<ValueBox> boxes;
  const auto click = [&boxes](const char* name, QLineEdit* box) {
    boxes.push_back({QString::fromUtf8(name), box, false, Arrival::ByAClick});
  };
  FormHeim& heim = P.FormHeim();
  // The column sizes are open to typing while a column tool is chosen.
  heim.Combo3->setCurrentIndex(5);
  heim.Combo3_Click();
  ASSERT_TRUE(heim.Text1[0]->isEnabled());
  click("平面図作成 柱 縦", heim.Text1[0]);
  click("平面図作成 柱 横", heim.Text1[1]);
  FormTategu& tategu = P.FormTategu();
  for (int r = 0; r < 2; ++r) {
    click(r == 0 ? "建具 建具高 尺" : "建具 内法 尺", tategu.Text1[r]);
    click(r == 0 ? "建具 建具高 mm" : "建具 内法 mm", tategu.Text2[r]);
  }
  click("部屋割付 段目", P.FormHeya().Text1);
  click("記号入力 間隔", P.FormKigo().Text1);
  FormYane& yane = P.FormYane();
  const char* roof[] = {"屋根 桁高", "屋根 出巾", "屋根 勾配", "屋根 棟高"};
  for (int i = 0; i < 4; ++i) click(roof[i], yane.Text1[i]);
  click("立面 間隔", P.FormRitu().Text1);
  click("鳥瞰･内観 上端高", P.FormTnew().Text1);
  click("鳥瞰･内観 下端高", P.FormTnew().Text2);
  click("配置図 間隔", P.FormHaich().Text1);
  click("平面詳細 間隔", P.FormHSsk().Text1);
  for (const ValueBox& b : boxes) ralvik_test::ExpectTypingReplacesTheValue(b, ui);
}

}  // namespace
