// Every value box of RalvikFrame, dialogs and palettes alike: typing over the value it opens
// with replaces it, Ctrl+A selects it, refused keys and a full box beep once, except that the
// roof-framing joist spacing refuses keys without a sound (tests/support/value_box_cases.h).
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "frame/foundation/foundation_palettes.h"
#include "frame/framing/roof_framing_palette.h"
#include "frame/shell/text_dialogs.h"
#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/settings_dialogs.h"
#include "frame_fixture.h"
#include "tests/support/value_box_cases.h"

using namespace frame;
using ralvik_test::Arrival;
using ralvik_test::ValueBox;

namespace {

class FrameValueBoxes : public frame_test::FrameTest {};

TEST_F(FrameValueBoxes, TypingReplacesTheValueInEveryDialog) {
  ForkMojin mojin(P);
  ForkSojin sojin(P);
  ForkKpit pitches(P);
  ForkZaishu names(P);
  ForkZaiset members(P);
  ForkYGsu start(P);
  const auto dialog = [](const QString& name, QLineEdit* box, bool letters) {
    return ValueBox{name, box, letters, Arrival::WithItsWindow};
  };
  std::vector<ValueBox> boxes = {dialog("文字入力", mojin.Text1, true),
                                 dialog("寸法入力", sojin.Text1, false),
                                 dialog("屋根面積", start.Text1[0], true),
                                 dialog("外壁面積", start.Text1[1], true),
                                 dialog("基準天井高", start.Text2, true)};
  for (int i = 0; i < 12; ++i)
    boxes.push_back(dialog(QStringLiteral("基本ピッチ %1").arg(i), pitches.Text1[i], false));
  for (int i = 0; i < 44; ++i)
    boxes.push_back(dialog(QStringLiteral("材種名 %1").arg(i), names.Text1[i], true));
  for (int i = 0; i < ForkZaiset::kRows; ++i) {
    boxes.push_back(dialog(QStringLiteral("寸法 %1 (1)").arg(i), members.Text1[i], true));
    boxes.push_back(dialog(QStringLiteral("寸法 %1 (2)").arg(i), members.Text2[i], true));
  }
  for (const ValueBox& b : boxes) ralvik_test::ExpectTypingReplacesTheValue(b, ui);
}

TEST_F(FrameValueBoxes, TypingReplacesTheValueInEveryPalette) {
  SillPalette sill(P, &main);
  RoofFramingPalette roof(P, &main);
  const ValueBox boxes[] = {{"土台伏 根太間隔", sill.Text1, false, Arrival::ByAClick, false},
                            {"小屋伏 根太間隔", roof.Text1, false, Arrival::ByAClick, true}};
  for (const ValueBox& b : boxes) ralvik_test::ExpectTypingReplacesTheValue(b, ui);
}

// The roof-framing palette's joist spacing drops every key but the digits and Backspace
// without a sound, typed or pasted; the sill palette's, the same filter, beeps at each.
TEST_F(FrameValueBoxes, TheRoofFramingJoistSpacingRefusesKeysQuietly) {
  SillPalette sill(P, &main);
  RoofFramingPalette roof(P, &main);
  struct Case {
    const char* name;
    QLineEdit* box;
    int typedBeeps, pastedBeeps;
  } cases[] = {{"小屋伏", roof.Text1, 0, 0}, {"土台伏", sill.Text1, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.box->setText(QStringLiteral("300"));
    ralvik_test::GiveFocus({c.name, c.box, false, Arrival::ByAClick});
    int beeps = ui.beeps();
    ralvik_test::TypeText(c.box, QStringLiteral("3a-.0"));
    EXPECT_EQ(c.box->text(), "30");
    EXPECT_EQ(ui.beeps() - beeps, c.typedBeeps);
    ralvik_test::TypeKey(c.box, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(c.box->text(), "3");

    c.box->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("3a-.0"));
    beeps = ui.beeps();
    ralvik_test::TypeKey(c.box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(c.box->text(), "30");
    EXPECT_EQ(ui.beeps() - beeps, c.pastedBeeps);
  }
}

}  // namespace
