/*
 * Runs the tool palette of the layout plan. Option1 picks the kind of tool, while Option2 and
 * Option3 pick the shape and the hatching direction inside the first two kinds. A choice ends up
 * in three shared words: CurrentTool, ToolPhase (the click pattern) and ClickStep. Clicking a
 * shape or a direction sets these words first and then checks its Option1 button, whose handler
 * finds the tool already in force and changes nothing. The hatch spacing box is checked when it
 * loses the focus.
 */
#include "plan/site/form_haich.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"
#include "plan/shell/shape_sample.h"
#include "plan/site/layout_mode.h"

namespace plan {

namespace {

// The click pattern of each shape of Option2: three lines, the rectangle, the circle, the arc.
constexpr int16_t kShapePatterns[6] = {common::kTwoPointLine,       common::kTwoPointLine,
                                       common::kTwoPointLine,       common::kTwoPointRectangle,
                                       common::kCircle,             common::kThreePoints};
// Option1(2) to (7): text, dimension line, dimension figure, delete one, delete range, face cut.
constexpr int16_t kSinglePatterns[6] = {common::kSingleClick,       common::kThreePoints,
                                        common::kTwoPointLine,      common::kSingleClick,
                                        common::kTwoPointRectangle, common::kTwoPointRectangle};

}  // namespace

FormHaich::FormHaich(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("配置図作成"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13}, nullptr}) {
  setFont(FormFont(PGothic(), 9));
  const char* captions[8] = {"装飾線入力",   "ハッチング入力", "文字入力",     "寸法線入力",
                             "寸法文字入力", "削除（一点）",   "削除（範囲）", "面切取り"};
  // The first two options stand above their frames, the other six follow below Frame1 at steps of
  // 255: option 4 lies at 3540 + 255 * 2 = 4050.
  int tops[8] = {0, 2055};
  for (int i = 2; i < 8; ++i) tops[i] = 3540 + 255 * (i - 2);
  for (int i = 0; i < 8; ++i)
    Option1[i] = MakeOption(this, QString::fromUtf8(captions[i]), 45, tops[i], 1530, 240);
  // Checked before the signals are connected below, so Option1_Click does not run during
  // construction; Form_Load sets the starting tool itself.
  Option1[0]->setChecked(true);

  Frame2 = new QGroupBox(QStringLiteral("種類"), this);
  Frame2->setGeometry(Px(45), Px(240), Px(1500), Px(1815));
  BuildShapeOptions(Frame2, {240, 480, 720, 975, 1245, 1515}, {240, 240, 240, 270, 270, 270},
                    Option2, &samples_[0]);

  using Kind = SymbolSample::Kind;
  Frame1 = new QGroupBox(QStringLiteral("種類"), this);
  Frame1->setGeometry(Px(45), Px(2295), Px(1500), Px(1245));
  BuildHatchOptions(Frame1, {{Kind::Across, Kind::Down, Kind::Rising, Kind::Falling}, 255, 600, 45},
                    Option3, &samples_[6]);
  Label1 = MakeLabel(Frame1, QStringLiteral("間隔"), 90, 990, 420, 225);
  Text1 = new QLineEdit(QString::fromLatin1(kHatchSpacingDefault), Frame1);
  Text1->setGeometry(Px(510), Px(945), Px(495), Px(270));
  Text1->setAlignment(Qt::AlignRight);
  // Three digits still let in values up to 999, so the range is checked in Text1_LostFocus.
  Text1->setMaxLength(3);
  Text1->setFont(FormFont(PGothic(), 8.25));
  Text1->installEventFilter(this);
  common::WatchValueField(P, Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });
  Label2 = MakeLabel(Frame1, QStringLiteral("mm"), 1065, 990, 375, 225);

  for (int i = 0; i < 8; ++i) {
    // toggled also fires for the button being switched off, hence the isChecked test. Unlike
    // clicked, it fires when code checks the button, which Option2_Click and Option3_Click do.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // clicked fires even when the button is already checked, so the user can return from another
  // kind of tool to the shape chosen before.
  for (int i = 0; i < 6; ++i)
    ConnectEvent(P, Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
  for (int i = 0; i < 4; ++i)
    ConnectEvent(P, Option3[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
}

void FormHaich::Form_Load() {
  PaletteForm::Form_Load();
  // samples_[5] is the arc, the last of the shape samples and the one kind that paints with a
  // cover colour; the hatching samples start at 6.
  ColourLineStyleOptions(this, Option1, Frame1, Option3, Frame2, Option2, samples_[5]);
  if (P.CrossCursorShown == 1) CanvasCroff(P);
  P.CurrentTool = kLayoutSolidLine;
  P.ToolPhase = common::kTwoPointLine;
  P.ClickStep = 0;
}

// Going back to step 0 keeps points picked for the old tool from counting towards the new one.
void FormHaich::SwitchTool(int16_t tool, int16_t pattern) {
  CanvasCroff(P);
  P.ToolPhase = pattern;
  P.CurrentTool = tool;
  P.ClickStep = 0;
}

void FormHaich::Option1_Click(int index) {
  // Leaves the zoom window first, so that the comparisons below are made with the restored tool
  // and not with the zoom tool. If the restored tool is the one chosen, its click step is left as
  // it is.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (index == 0) {
    // The arc is what remains when none of the first five shapes is checked. With the third button
    // checked, shape is 2 and the pattern is kTwoPointLine.
    int shape = 5;
    for (int i = 0; i < 5; ++i) {
      if (Option2[i]->isChecked()) {
        shape = i;
        break;
      }
    }
    if (shape != P.CurrentTool) SwitchTool(static_cast<int16_t>(shape), kShapePatterns[shape]);
  } else if (index == 1) {
    int direction = 3;
    for (int i = 0; i < 3; ++i) {
      if (Option3[i]->isChecked()) {
        direction = i;
        break;
      }
    }
    // The hatch tools must be numbered in the order of the Option3 buttons, since the direction is
    // simply added to the first code.
    const auto tool = static_cast<int16_t>(kLayoutHatchHorizontal + direction);
    if (tool != P.CurrentTool) SwitchTool(tool, common::kTwoPointRectangle);
  } else {
    // Options 2 to 7 map to consecutive tool codes and to the same places in kSinglePatterns:
    // option 4 gives kLayoutText + 2 and kSinglePatterns[2], a two-point line.
    const auto tool = static_cast<int16_t>(kLayoutText + index - 2);
    if (tool != P.CurrentTool) SwitchTool(tool, kSinglePatterns[index - 2]);
  }
}

void FormHaich::Option2_Click(int index) {
  // The button's index is itself the tool code, so the shape tools must keep the order of Option2
  // and kShapePatterns.
  if (index != P.CurrentTool) {
    CanvasCroff(P);
    if (index == kLayoutCircle) P.ClickX(2) = 0;
    P.ToolPhase = kShapePatterns[index];
    P.ClickStep = 0;
    P.CurrentTool = static_cast<int16_t>(index);
  }
  // Has to come after the tool is set. If Option1[0] was unchecked, this runs Option1_Click(0),
  // which then sees the same shape and does not switch again; if it was checked, no signal comes
  // and the words set above stand alone.
  Option1[0]->setChecked(true);
}

void FormHaich::Option3_Click(int index) {
  const auto tool = static_cast<int16_t>(kLayoutHatchHorizontal + index);
  if (tool != P.CurrentTool) SwitchTool(tool, common::kTwoPointRectangle);
  // Last for the same reason as in Option2_Click: Option1_Click(1) then finds the hatch tool
  // already set.
  Option1[1]->setChecked(true);
}

void FormHaich::Text1_GotFocus() {
  P.MDIHForm().Msg->setText(QStringLiteral("線の間隔サイズ(10～500mm)を入れて下さい。"));
  P.PromptText = QString();
}

void FormHaich::Text1_KeyPress(int& KeyAscii) { KeepDigitKeys(KeyAscii); }

void FormHaich::Text1_LostFocus() {
  // The box is rewritten from the number even when it is in range, so "050" comes back as "50".
  double v = common::Val(Text1->text());
  const bool outside = !HatchSpacingMm(v);
  if (outside) P.ui.Beep();
  // The value first: the focus coming back selects it.
  Text1->setText(common::Format(v, QStringLiteral("###")));
  if (outside) Text1->setFocus();
}

bool FormHaich::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) {
    const TextBoxEvents text1{[this](int) { Text1_GotFocus(); },
                              [this](int) { Text1_LostFocus(); }};
    FilterTextBoxEvent(P, watched, event, {Text1}, text1);
  }
  // The handlers run beside the box's own handling: the event still goes on to PaletteForm, whose
  // answer decides whether it is consumed.
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
