/*
 * Builds the palette for entering symbols and turns its choices into the shared tool state
 * CurrentTool, ToolPhase and ClickStep. The nine main options go through Option1_Click, which
 * reads the shape or hatching selected in the sub-options; a click on a sub-option sets its tool
 * itself and then selects the main option it belongs to. Registered symbols take a longer path: a
 * symbol is picked if none is named, SymbolCommand prepares it, and the placement tool follows.
 * The hatch spacing is checked both on leaving its field and whenever it is asked for.
 */
#include "plan/rooms/form_kigo.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/library/form_mu_ki.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"
#include "plan/shell/shape_sample.h"

namespace plan {

namespace {


// The tool and click pattern of each shape of "装飾線入力".
struct ShapeTool {
  int16_t tool;
  int16_t pattern;
};
// Indexed by the button number in Option2. Option2_Click uses that number directly as the tool, so
// the order here and the numbering of the tools must stay in step.
constexpr ShapeTool kShapes[6] = {
    {kSolidLineTool, common::kTwoPointLine},    {kDottedLineTool, common::kTwoPointLine},
    {kDashDotLineTool, common::kTwoPointLine},  {kRectangleTool, common::kTwoPointRectangle},
    {kCircleTool, common::kCircle},             {kArcTool, common::kThreePoints},
};

// Options 2-7: text, dimension line, dimension figure, delete one, delete range, face cut.
constexpr ShapeTool kSingleTools[6] = {
    {kTextTool, common::kSingleClick},           {kDimensionLineTool, common::kThreePoints},
    {kDimensionFigureTool, common::kTwoPointLine}, {kDeleteSymbolTool, common::kSingleClick},
    {kDeleteSymbolRange, common::kTwoPointRectangle}, {kCutFaceTool, common::kTwoPointRectangle},
};

}  // namespace

FormKigo::FormKigo(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("記号入力"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu23}) {
  setFont(FormFont(PGothic(), 9));
  using Kind = SymbolSample::Kind;
  const char* captions[9] = {"装飾線入力", "ハッチング入力", "文字入力",   "寸法線入力",
                             "寸法文字入力", "削除（一点）", "削除（範囲）", "面切取り",
                             "登録記号入力"};
  const int tops[9] = {0, 2310, 3870, 4125, 4380, 4635, 4890, 5145, 5400};
  for (int i = 0; i < 9; ++i)
    Option1[i] = MakeOption(this, QString::fromUtf8(captions[i]), 45, tops[i], 1530, 255);
  // Checked before the handlers are connected, so no Click runs while the form is being built.
  Option1[0]->setChecked(true);

  // The shapes: three line samples, then the rectangle, the circle and the arc.
  Frame2 = new QGroupBox(QStringLiteral("種類"), this);
  Frame2->setGeometry(Px(45), Px(255), Px(1500), Px(2040));
  BuildShapeOptions(Frame2, {255, 510, 765, 1035, 1365, 1695},
                    {255, 255, 255, 300, 300, 300}, Option2, &samples_[0]);

  // The hatchings, two by two, and the spacing.
  Frame1 = new QGroupBox(QStringLiteral("種類"), this);
  Frame1->setGeometry(Px(45), Px(2565), Px(1500), Px(1290));
  const HatchGrid hatches{{Kind::Across, Kind::Down, Kind::Rising, Kind::Falling}, 285, 645, 60};
  // The shapes have their samples from index 0 on, the hatchings from index 6 on in the same
  // array.
  BuildHatchOptions(Frame1, hatches, Option3, &samples_[6]);
  Label1 = MakeLabel(Frame1, QStringLiteral("間隔"), 90, 1035, 420, 225);
  Text1 = new QLineEdit(QString::fromLatin1(kHatchSpacingDefault), Frame1);
  Text1->setGeometry(Px(510), Px(990), Px(495), Px(270));
  Text1->setAlignment(Qt::AlignRight);
  // Three characters, digits only by Text1_KeyPress, keep a typed spacing at 999 or below, which
  // fits an int16_t.
  Text1->setMaxLength(3);
  Text1->setFont(FormFont(PGothic(), 8.25));
  Text1->installEventFilter(this);
  common::WatchValueField(P, Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });
  Label2 = MakeLabel(Frame1, QStringLiteral("mm"), 1065, 1035, 375, 225);

  Label3 = MakeLabel(this, QString(), 120, 5685, 1350, 255);
  Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBack(Label3, Qt::white);
  // A QLabel has no clicked signal, so eventFilter turns a mouse press on it into Label3_Click.
  Label3->installEventFilter(this);
  Label4 = MakeLabel(this, QStringLiteral("0"), 360, 6000, 435, 255, Qt::AlignRight);
  Label5 = MakeLabel(this, QStringLiteral("度"), 855, 6000, 375, 255);

  for (int i = 0; i < 9; ++i) {
    // A button that becomes selected, by the user or by the program, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // The style and pattern options act on every click, also on the one already selected:
  // that is how the user goes back from hatching to the same line style.
  for (int i = 0; i < 6; ++i)
    ConnectEvent(P, Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
  for (int i = 0; i < 4; ++i)
    ConnectEvent(P, Option3[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
}

void FormKigo::Form_Load() {
  PaletteForm::Form_Load();
  ColourLineStyleOptions(this, Option1, Frame1, Option3, Frame2, Option2, samples_[5]);
  if (P.CrossCursorShown == 1 && P.FormSakuz.Loaded()) CanvasCroff(P);
  // The state of a solid line drawn by two points, in keeping with the main option checked by the
  // constructor.
  P.ToolPhase = common::kTwoPointLine;
  P.CurrentTool = kSolidLineTool;
  P.ClickStep = 0;
  // An empty name means no symbol is chosen yet; Option1_Click tests this before it prepares one.
  Label3->setText(QString());
  Label4->setText(common::Format(0, QStringLiteral("##0")));
}

void FormKigo::SetTool(int16_t tool, int16_t pattern) {
  // Comparing the tool alone is enough, because each tool passed in here comes with one fixed
  // pattern. Returning early keeps the points already clicked.
  if (P.CurrentTool == tool) return;
  CanvasCroff(P);
  P.ToolPhase = pattern;
  P.CurrentTool = tool;
  P.ClickStep = 0;
}

void FormKigo::Option1_Click(int index) {
  // Ends a zoom window in progress first, so that SetTool compares with the tool that was active
  // before it.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  switch (index) {
    case 0: {
      // The first five buttons are tested and the sixth, the arc, is what remains. The hatchings
      // below are found the same way, with the fourth as the remainder.
      int shape = 5;
      for (int i = 0; i < 5; ++i) {
        if (Option2[i]->isChecked()) {
          shape = i;
          break;
        }
      }
      SetTool(kShapes[shape].tool, kShapes[shape].pattern);
      break;
    }
    case 1: {
      int pattern = 3;
      for (int i = 0; i < 3; ++i) {
        if (Option3[i]->isChecked()) {
          pattern = i;
          break;
        }
      }
      SetTool(static_cast<int16_t>(kHatchHorizontal + pattern), common::kTwoPointRectangle);
      break;
    }
    case 8:
      if (Label3->text().isEmpty()) Label3_Click();
      CanvasCroff(P);
      // Has to be set before SymbolCommand is called, which works on the current tool.
      P.CurrentTool = kPrepareLineSymbol;
      // The preparation takes no points: a click pattern left from the tool before must not
      // end the command as a too-short pair of clicks before the symbol is read.
      P.ToolPhase = common::kSymbolPlacement;
      SymbolCommand(P);
      // The command may already have moved on to placing; then its pattern and click count are
      // left as it set them.
      if (P.CurrentTool != kPlaceLineSymbol) {
        P.CurrentTool = kPlaceLineSymbol;
        P.ToolPhase = common::kSymbolPlacement;
        P.ClickStep = 0;
      }
      break;
    default:
      // Keeps the table index within 0 to 5: the face cut, option 7, takes entry 5.
      if (index >= 2 && index <= 7)
        SetTool(kSingleTools[index - 2].tool, kSingleTools[index - 2].pattern);
      break;
  }
}

void FormKigo::Option2_Click(int index) {
  const int16_t pattern = kShapes[index].pattern;
  if (index != P.CurrentTool) {
    CanvasCroff(P);
    // Clears the x a former tool may have left in this slot before the circle starts collecting
    // its own points.
    if (pattern == common::kCircle) P.ClickX(2) = 0;
    P.ToolPhase = pattern;
    P.ClickStep = 0;
    P.CurrentTool = static_cast<int16_t>(index);
  }
  // Comes last on purpose: if this runs Option1_Click, SetTool finds the tool already in place and
  // returns. Selected first, it would set the tool by itself and leave the block above nothing to
  // do.
  Option1[0]->setChecked(true);
}

void FormKigo::Option3_Click(int index) {
  // The four hatch tools are numbered in the order of the buttons, so button 2 gives
  // kHatchHorizontal + 2.
  const auto tool = static_cast<int16_t>(index + kHatchHorizontal);
  if (tool != P.CurrentTool) {
    CanvasCroff(P);
    P.ToolPhase = common::kTwoPointRectangle;
    P.ClickStep = 0;
    P.CurrentTool = tool;
  }
  Option1[1]->setChecked(true);
}

void FormKigo::Label3_Click() {
  // The option is switched off so that choosing it again counts as a change; a button that stays
  // checked emits no toggled and would not run Option1_Click.
  UnselectOption(Option1[8]);
  ShowSymbolPicker(P);
}

void FormKigo::Text1_GotFocus() {
  P.MDIHForm().Msg->setText(QStringLiteral("間隔サイズ(10～500mm)を入れて下さい。"));
  P.PromptText = QString();
}

void FormKigo::Text1_KeyPress(int& KeyAscii) {
  KeepDigitKeys(KeyAscii);
}

// Hands the number out through `v` and returns whether it was accepted. On refusal the field
// itself is set to the fallback spacing.
bool FormKigo::ReadSpacing(double& v) {
  v = common::Val(Text1->text());
  if (HatchSpacingMm(v)) return true;
  Text1->setText(common::CStr(int64_t{kHatchSpacingFallbackMm}));
  return false;
}

void FormKigo::Text1_LostFocus() {
  P.MDIHForm().Msg->setText(QString());
  P.PromptText = QString();
  double v = 0;
  if (ReadSpacing(v)) {
    // Writes the number back in plain form, so "050" becomes "50".
    Text1->setText(common::Format(v, QStringLiteral("##0")));
  } else {
    // After a refusal the user is put back in the field, now showing the fallback.
    Text1->setFocus();
  }
}

// Reads and checks the field anew, so a spacing still being typed passes the same test as one the
// user has left. The result of the check is not needed here.
int16_t FormKigo::HatchSpacing() {
  double v = 0;
  ReadSpacing(v);
  return common::CInt(v);
}

// Takes the program and fetches the spacing from the palette; the overload used in ReadSpacing
// takes a number and checks it.
int16_t HatchSpacingMm(PlanProgram& P) { return P.FormKigo().HatchSpacing(); }

bool FormKigo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label3 && event->type() == QEvent::MouseButtonPress) {
    RunEvent(P, [this] { Label3_Click(); });
    // The press is consumed here, whichever mouse button it was.
    return true;
  }
  if (watched == Text1) {
    const TextBoxEvents text1{[this](int) { Text1_GotFocus(); },
                              [this](int) { Text1_LostFocus(); }};
    // Focus and leaving are handled on the way, and the event still goes on to the base class so
    // that normal editing works.
    FilterTextBoxEvent(P, watched, event, {Text1}, text1);
  }
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
