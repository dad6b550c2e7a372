/*
 * Builds the palette of the detailed plan and turns each choice on it into three words of the
 * program: CurrentTool, ToolPhase (the click pattern) and ClickStep. Option1 picks the main
 * function, while Combo1, Option2 and Option3 pick the variant for the first three of them.
 * Choosing a variant also selects its main button, and choosing a main button reads the variant
 * back from its controls. Both ways compare with CurrentTool first, so the second of them finds
 * nothing left to do. Selections made by the code block the button's signals and call the handler
 * directly, so it runs once.
 */
#include "plan/detail/form_hssk.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_tools.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"
#include "plan/shell/shape_sample.h"

namespace plan {

namespace {

// A tool number for CurrentTool with the click pattern that goes into ToolPhase beside it.
struct ToolChoice {
  int16_t tool;
  int16_t pattern;
};

// "装飾線入力" by the selected Option2.
constexpr ToolChoice kShapes[6] = {
    {kDetailSolidLine, common::kTwoPointLine},   {kDetailDottedLine, common::kTwoPointLine},
    {kDetailDashDotLine, common::kTwoPointLine}, {kDetailRectangle, common::kTwoPointRectangle},
    {kDetailCircle, common::kCircle},            {kDetailArc, common::kThreePoints},
};

// Option1(3) to (7).
constexpr ToolChoice kSingleTools[5] = {
    {kDetailText, common::kSingleClick},
    {kDetailDimensionLine, common::kThreePoints},
    {kDetailDimensionText, common::kTwoPointLine},
    {kDetailDeleteAtPoint, common::kSingleClick},
    {kDetailDeleteInRange, common::kTwoPointRectangle},
};

// Indices into Option1. The ones between, 3 to 7, go through kSingleTools at index - 3.
constexpr int kDraftOption = 0, kShapeOption = 1, kHatchOption = 2, kFaceCutOption = 8;

// Selects the button without running anything connected to it.
void Check(QRadioButton* option) {
  // Without this, toggled would run Option1_Click and SelectOption1 would then run it again.
  const QSignalBlocker quiet(option);
  option->setChecked(true);
}

// The fallback button itself is not asked: with 5, buttons 0 to 4 are tested and 5 is the answer
// when none of them is checked.
int SelectedIndex(const std::array<QRadioButton*, 6>& options, int fallback) {
  for (int i = 0; i < fallback; ++i)
    if (options[i]->isChecked()) return i;
  return fallback;
}

}  // namespace

FormHSsk::FormHSsk(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("詳細図作成"), 1605,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13, &MDIHForm::Vmenu2,
                                &MDIHForm::Vmenu3},
                               nullptr}) {
  setFont(FormFont(PGothic(), 9));
  using Kind = SymbolSample::Kind;
  Option1[0] = MakeOption(this, QStringLiteral("下書線"), 0, 0, 855, 255);
  // Checked before any signal is connected, so building the palette runs no handler and switches
  // no tool.
  Option1[0]->setChecked(true);
  Combo1 = new QComboBox(this);
  Combo1->addItems({QStringLiteral("□"), QStringLiteral("＼"), QStringLiteral("〇")});
  Combo1->setGeometry(Px(960), Px(0), Px(615), Px(300));
  Option1[1] = MakeOption(this, QStringLiteral("装飾線入力"), 0, 360, 1590, 255);

  Frame2 = new QGroupBox(QStringLiteral("種類"), this);
  Frame2->setGeometry(Px(75), Px(600), Px(1485), Px(1170));
  const int lineTops[3] = {210, 525, 840};
  const Kind lines[3] = {Kind::Solid, Kind::Dotted, Kind::DashDot};
  // The order of samples_ matters to eventFilter: 0 to 5 stand beside Option2 with the same index,
  // 6 to 9 beside Option3 at index - 6.
  for (int i = 0; i < 3; ++i) {
    Option2[i] = MakeOption(Frame2, QString(), 105, lineTops[i], 225, 225);
    samples_[i] = new SymbolSample(lines[i], Frame2);
    samples_[i]->setGeometry(Px(315), Px(lineTops[i]), Px(315), Px(210));
  }
  Option2[0]->setChecked(true);
  const int shapeLefts[3] = {735, 735, 720};
  const Kind shapes[3] = {Kind::Rectangle, Kind::Circle, Kind::Arc};
  const int sampleBoxes[3][4] = {{1000, 210, 250, 200}, {1030, 530, 200, 200}, {1030, 880, 200, 200}};
  for (int i = 0; i < 3; ++i) {
    Option2[3 + i] = MakeOption(Frame2, QString(), shapeLefts[i], lineTops[i], 225, 225);
    samples_[3 + i] = new SymbolSample(shapes[i], Frame2);
    const int* b = sampleBoxes[i];
    samples_[3 + i]->setGeometry(Px(b[0]), Px(b[1]), Px(b[2]), Px(b[3]));
  }

  Option1[2] = MakeOption(this, QStringLiteral("ハッチング入力"), 0, 1800, 1590, 255);
  Frame1 = new QGroupBox(QStringLiteral("種類"), this);
  Frame1->setGeometry(Px(75), Px(2040), Px(1485), Px(1485));
  const int hatchButtons[4][2] = {{120, 315}, {105, 735}, {745, 315}, {745, 735}};
  const int hatchSamples[4][2] = {{315, 210}, {315, 630}, {945, 210}, {945, 630}};
  const Kind hatches[4] = {Kind::Across, Kind::Down, Kind::Rising, Kind::Falling};
  for (int i = 0; i < 4; ++i) {
    Option3[i] = MakeOption(Frame1, QString(), hatchButtons[i][0], hatchButtons[i][1], 200, 225);
    samples_[6 + i] = new SymbolSample(hatches[i], Frame1);
    samples_[6 + i]->setGeometry(Px(hatchSamples[i][0]), Px(hatchSamples[i][1]), Px(435),
                                 Px(435));
  }
  Option3[0]->setChecked(true);
  Label1 = MakeLabel(Frame1, QStringLiteral("間隔"), 120, 1155, 540, 225);
  Text1 = new QLineEdit(QString::fromLatin1(kHatchSpacingDefault), Frame1);
  Text1->setGeometry(Px(585), Px(1080), Px(480), Px(252));
  Text1->setAlignment(Qt::AlignRight);
  // Three digits are enough for the largest spacing, 500.
  Text1->setMaxLength(3);
  Text1->setFont(FormFont(PGothic(), 8.25));
  Text1->installEventFilter(this);
  common::WatchValueField(P, Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });
  Label2 = MakeLabel(Frame1, QStringLiteral("mm"), 1050, 1155, 330, 225);

  const char* captions[6] = {"文字入力",     "寸法線入力",   "寸法文字入力",
                             "削除（一点）", "削除（範囲）", "面切り取り"};
  for (int i = 0; i < 6; ++i)
    Option1[3 + i] = MakeOption(this, QString::fromUtf8(captions[i]), 0, 3600 + 360 * i,
                                i == 5 ? 1575 : 1590, 375);

  // One group of its own: the buttons of the frames are children of the form too, and the
  // automatic exclusivity would count them with these.
  auto* group = new QButtonGroup(this);
  for (QRadioButton* o : Option1) group->addButton(o);

  // The user's choices; the program's own selections run the handlers themselves.
  for (int i = 0; i < 9; ++i) {
    // toggled also fires for the button that is being released; the isChecked test lets only the
    // newly chosen one act.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // clicked, not toggled: it also comes when the button is already checked, so clicking the shape
  // last used brings the palette back to it from another function.
  for (int i = 0; i < 6; ++i)
    ConnectEvent(P, Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
  for (int i = 0; i < 4; ++i)
    ConnectEvent(P, Option3[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
  // activated comes from the user only, even for the item already shown; setCurrentIndex in
  // Form_Load does not raise it.
  ConnectEvent(P, Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  for (SymbolSample* sample : samples_) sample->installEventFilter(this);
}

void FormHSsk::Form_Load() {
  PaletteForm::Form_Load();
  ColourLineStyleOptions(this, Option1, Frame1, Option3, Frame2, Option2, samples_[5]);
  Combo1->setCurrentIndex(0);
  if (P.CrossCursorShown == 1) CanvasCroff(P);
}

void FormHSsk::SwitchTool(int16_t tool, int16_t pattern) {
  // Returning here also keeps the clicks already collected for the active tool.
  if (tool == P.CurrentTool) return;
  // Called while the three words still describe the old tool; they change only afterwards.
  CanvasCroff(P);
  P.ToolPhase = pattern;
  P.ClickStep = 0;
  P.CurrentTool = tool;
}

void FormHSsk::SelectOption1(int index) {
  // Nothing runs for a button already selected, so a caller that changed the variant has to switch
  // the tool itself.
  if (Option1[index]->isChecked()) return;
  Check(Option1[index]);
  Option1_Click(index);
}

void FormHSsk::SelectDraftTool() {
  switch (Combo1->currentIndex()) {
    case 0: SwitchTool(kDetailDraftRectangle, common::kTwoPointRectangle); break;
    case 1: SwitchTool(kDetailDraftLine, common::kTwoPointLine); break;
    case 2: SwitchTool(kDetailDraftCircle, common::kCircle); break;
    default: SwitchTool(kDetailDraftRectangle, common::kSingleClick); break;
  }
}

void FormHSsk::Option1_Click(int index) {
  // Comes before the branches because they compare with CurrentTool, which must no longer be the
  // zoom window by then.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (index == kDraftOption) {
    SelectDraftTool();
  } else if (index == kShapeOption) {
    const ToolChoice c = kShapes[SelectedIndex(Option2, 5)];
    SwitchTool(c.tool, c.pattern);
  } else if (index == kHatchOption) {
    // Only the first three buttons are asked; 3 stands when none of them is checked.
    int direction = 3;
    for (int i = 0; i < 3; ++i) {
      if (Option3[i]->isChecked()) {
        direction = i;
        break;
      }
    }
    // Needs the four hatch tools numbered in a row in the order of Option3: button 2 gives
    // kDetailHatchHorizontal + 2.
    SwitchTool(static_cast<int16_t>(kDetailHatchHorizontal + direction),
               common::kTwoPointRectangle);
  } else if (index == kFaceCutOption) {
    // The steps of SwitchTool, with the second click point zeroed as well, and again only when the
    // tool really changes.
    if (P.CurrentTool != kDetailFaceCut) {
      CanvasCroff(P);
      P.CurrentTool = kDetailFaceCut;
      P.ToolPhase = common::kTwoPointRectangle;
      P.ClickStep = 0;
      P.ClickX(2) = 0;
      P.ClickY(2) = 0;
    }
  } else {
    // Index 5 takes kSingleTools[2], the dimension text with its two-point line. Index 8 never
    // gets here, as the face cut is handled above.
    const ToolChoice c = kSingleTools[index - 3];
    SwitchTool(c.tool, c.pattern);
  }
}

void FormHSsk::Option2_Click(int index) {
  // Needed when the choice came from a picture, and before SelectOption1, whose handler reads the
  // shape back from these buttons.
  Check(Option2[index]);
  const ToolChoice c = kShapes[index];
  if (c.tool != P.CurrentTool) {
    CanvasCroff(P);
    if (c.pattern == common::kCircle) P.ClickX(2) = 0;
    P.ToolPhase = c.pattern;
    P.ClickStep = 0;
    P.CurrentTool = c.tool;
  }
  // The tool is already set, so if this runs Option1_Click, its SwitchTool sees the same tool and
  // returns.
  SelectOption1(kShapeOption);
}

void FormHSsk::Option3_Click(int index) {
  Check(Option3[index]);
  SwitchTool(static_cast<int16_t>(kDetailHatchHorizontal + index), common::kTwoPointRectangle);
  SelectOption1(kHatchOption);
}

void FormHSsk::Combo1_Click() {
  SelectOption1(kDraftOption);
  // Does the work when the draft button was already selected and the call above returned at once;
  // otherwise that call has switched the tool and this one changes nothing.
  SelectDraftTool();
}

void FormHSsk::Text1_GotFocus() {
  P.MDIHForm().Msg->setText(QStringLiteral("線の間隔サイズ(10～500mm)を入れて下さい。"));
  P.PromptText = QString();
}

void FormHSsk::Text1_KeyPress(int& KeyAscii) { KeepDigitKeys(KeyAscii); }

void FormHSsk::Text1_LostFocus() {
  double v = common::Val(Text1->text());
  const bool outside = !HatchSpacingMm(v);
  if (outside) P.ui.Beep();
  // The text is written back from the parsed number, so 050 becomes 50. A refused value also beeps
  // and gets the focus back.
  Text1->setText(common::Format(v, QStringLiteral("###")));
  if (outside) Text1->setFocus();
}

bool FormHSsk::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // A picture is chosen like the button beside it.
    for (int i = 0; i < 10; ++i) {
      if (watched != samples_[i]) continue;
      RunEvent(P, [this, i] {
        if (i < 6) {
          Option2_Click(i);
        } else {
          Option3_Click(i - 6);
        }
      });
      // The press ends here and does not reach the picture itself.
      return true;
    }
  }
  // Only the focus events are handled here, the keys having been hooked up by WatchValueField in
  // the constructor; the event still goes on to the base class.
  if (watched == Text1) {
    const TextBoxEvents text1{[this](int) { Text1_GotFocus(); },
                              [this](int) { Text1_LostFocus(); }};
    FilterTextBoxEvent(P, watched, event, {Text1}, text1);
  }
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
