/*
 * Builds the tool palette and turns its radio buttons into the tool state that PlanProgram holds
 * for the canvas: CurrentTool, ToolPhase (the click pattern) and ClickStep. Option1 picks the main
 * tool. Option2 and Option3 refine the decorative line and the hatching: their handlers set the
 * tool first and then check the matching Option1 button, whose own handler finds nothing left to
 * change. The pattern picker comes back through the caller registered in P.PickerCallers, which
 * checks the last Option1 button and so runs the pattern branch of Option1_Click.
 */
#include "plan/sheet_editor/form_ritu.h"

#include "plan/library/form_mu_ta.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/library/form_mu_ta.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"
#include "plan/shell/shape_sample.h"

namespace plan {

namespace {


// A tool together with the click pattern the canvas has to collect for it; the two are switched as
// a pair.
struct ToolChoice {
  int16_t tool;
  int16_t pattern;
};

// The shapes of "装飾線入力" (Option2).
constexpr ToolChoice kShapes[6] = {
    {kElevSolidLine, common::kTwoPointLine},    {kElevDottedLine, common::kTwoPointLine},
    {kElevDashDotLine, common::kTwoPointLine},  {kElevRectangle, common::kTwoPointRectangle},
    {kElevCircle, common::kCircle},             {kElevArc, common::kThreePoints},
};

// Option1(2) to (10).
constexpr ToolChoice kSingleTools[9] = {
    {kElevTiles, common::kTwoPointRectangle},        {kElevRafterEnds, common::kTwoPointRectangle},
    {kElevWindowMove, common::kTwoPointRectangle},   {kElevText, common::kSingleClick},
    {kElevDimensionLine, common::kThreePoints},      {kElevDimensionFigure, common::kTwoPointLine},
    {kElevDeleteAtPoint, common::kSingleClick},      {kElevDeleteInRange, common::kTwoPointRectangle},
    {kElevFaceCut, common::kTwoPointRectangle},
};

// Index of the last Option1 button, the registered pattern, which has a branch of its own in
// Option1_Click.
constexpr int kPatternOption = 11;

}  // namespace

// The registered caller captures this, so it must not outlive the form.
FormRitu::~FormRitu() { P.PickerCallers.erase(kModeElevation); }

FormRitu::FormRitu(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("立面図・展開図修正"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13, &MDIHForm::Vmenu4,
                                &MDIHForm::Vmenu5},
                               nullptr}) {
  setFont(FormFont(PGothic(), 9));
  using Kind = SymbolSample::Kind;
  const char* captions[12] = {"装飾線入力",   "ハッチング入力", "タイル入力",   "垂木入力",
                              "窓上下移動",   "文字入力",       "寸法線入力",   "寸法文字入力",
                              "削除（一点）", "削除（範囲）",   "面切取り",     "登録記号入力"};
  // The first two buttons each leave room for their frame; the other ten follow 225 apart. The
  // last one lands at 3540 + 225 * 9 = 5565, directly above Label3 at 5790.
  int tops[12] = {0, 2055};
  for (int i = 2; i < 12; ++i) tops[i] = 3540 + 225 * (i - 2);
  for (int i = 0; i < 12; ++i)
    Option1[i] = MakeOption(this, QString::fromUtf8(captions[i]), 45, tops[i], 1530, 225);
  // Checked before the toggled handlers are connected below, so building the form does not run
  // Option1_Click.
  Option1[0]->setChecked(true);

  Frame2 = new QGroupBox(QStringLiteral("種類"), this);
  Frame2->setGeometry(Px(45), Px(225), Px(1500), Px(1815));
  BuildShapeOptions(Frame2, {240, 480, 720, 975, 1245, 1515},
                    {240, 240, 240, 270, 270, 270}, Option2, &samples_[0]);

  Frame1 = new QGroupBox(QStringLiteral("種類"), this);
  Frame1->setGeometry(Px(45), Px(2280), Px(1500), Px(1245));
  const HatchGrid hatches{{Kind::Across, Kind::Down, Kind::Falling, Kind::Rising}, 255, 600, 45};
  // The shape options fill samples_ 0 to 5, the hatch options 6 to 9.
  BuildHatchOptions(Frame1, hatches, Option3, &samples_[6]);
  Label1 = MakeLabel(Frame1, QStringLiteral("間隔"), 90, 990, 420, 225);
  Text1 = new QLineEdit(QString::fromLatin1(kHatchSpacingDefault), Frame1);
  Text1->setGeometry(Px(510), Px(945), Px(495), Px(270));
  Text1->setAlignment(Qt::AlignRight);
  Text1->setFont(FormFont(PGothic(), 8.25));
  Text1->installEventFilter(this);
  common::WatchValueField(P, Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });
  Label2 = MakeLabel(Frame1, QStringLiteral("mm"), 1065, 990, 375, 225);

  Label3 = MakeLabel(this, QString(), 120, 5790, 1350, 225);
  Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBack(Label3, Qt::white);
  // A QLabel has no clicked signal, so eventFilter picks up the mouse press.
  Label3->installEventFilter(this);

  for (int i = 0; i < 12; ++i) {
    // A button that becomes selected, by the user or by the program, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      // toggled also fires for the button that loses its check; that one must not run its tool.
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // These use clicked, not toggled, so a click on a shape that is already checked still runs and
  // brings the palette back from another tool.
  for (int i = 0; i < 6; ++i)
    ConnectEvent(P, Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
  for (int i = 0; i < 4; ++i)
    ConnectEvent(P, Option3[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
  // The pattern picker writes its choice into Label3 and arms the pattern tool; the elevation
  // and the development view (mode 6 falls back to 5) share this palette.
  P.PickerCallers[kModeElevation] = [this] {
    return PickerCaller{Label3, nullptr, [this] { Option1[kPatternOption]->setChecked(true); }};
  };
}

void FormRitu::Form_Load() {
  P.CurrentFloor = 1;
  PaletteForm::Form_Load();
  ColourLineStyleOptions(this, Option1, Frame1, Option3, Frame2, Option2, samples_[5]);
  // Matches Option1[0], which the constructor checked without running its handler.
  P.CurrentTool = kElevSolidLine;
  P.ClickStep = 0;
  P.ToolPhase = common::kTwoPointLine;
  Label3->setText(QString());
}

// While the editor is open CurrentFloor numbers its faces (1 … 4); what comes after it (the
// perspectives start on the plan of CurrentFloor) reads the word as a floor of the house, so the
// editor leaves floor 1 there, not a face number that may be a floor the house does not have.
void FormRitu::Form_Unload(bool& cancel) {
  PaletteForm::Form_Unload(cancel);
  // A cancelled unload keeps the editor open, so the current face must stay as it is.
  if (!cancel) P.CurrentFloor = 1;
}

void FormRitu::SwitchTool(int16_t tool, int16_t pattern) {
  CanvasCroff(P);
  P.ToolPhase = pattern;
  P.CurrentTool = tool;
  // Points already clicked for the former tool are dropped.
  P.ClickStep = 0;
}

void FormRitu::Option1_Click(int index) {
  // Ends a zoom window first, so that the comparisons below see the restored tool and pattern.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (index == 0) {
    // Only the first five shapes are tested; when none of them is checked the arc, index 5, is
    // taken.
    int shape = 5;
    for (int i = 0; i < 5; ++i) {
      if (Option2[i]->isChecked()) {
        shape = i;
        break;
      }
    }
    const ToolChoice c = kShapes[shape];
    // With tool and pattern unchanged nothing is reset, so points already clicked stay valid.
    if (c.pattern != P.ToolPhase || c.tool != P.CurrentTool) SwitchTool(c.tool, c.pattern);
  } else if (index == 1) {
    int direction = 3;
    for (int i = 0; i < 3; ++i) {
      if (Option3[i]->isChecked()) {
        direction = i;
        break;
      }
    }
    // The four hatch tools are numbered in button order from 6: the falling diagonal, direction 2,
    // gives tool 8.
    const auto tool = static_cast<int16_t>(kElevHatchHorizontal + direction);
    if (tool != P.CurrentTool) SwitchTool(tool, common::kTwoPointRectangle);
  } else if (index == kPatternOption) {
    if (Label3->text().isEmpty()) Label3_Click();
    CanvasCroff(P);
    // The choice reads no point, but the command reads the click table first: the window
    // move leaves its frame there in tenths, which past x 3276.7 no longer fit tenfold.
    P.ClickX(1) = P.ClickY(1) = P.ClickX(2) = P.ClickY(2) = 0;
    // ElevationCommand acts on CurrentTool, so the choosing tool is set for this one call, which
    // needs no click. The placing tool is armed after it and waits for the click.
    P.CurrentTool = kElevChoosePattern;
    ElevationCommand(P);
    P.CurrentTool = kElevPlacePattern;
    P.ToolPhase = common::kSymbolPlacement;
    P.ClickStep = 0;
  } else {
    // Buttons 2 to 10 map to entries 0 to 8: index 5, the text button, reads entry 3, kElevText.
    const ToolChoice c = kSingleTools[index - 2];
    if (c.tool != P.CurrentTool) SwitchTool(c.tool, c.pattern);
  }
}

// The button index itself serves as the tool number here, so the shape tools must keep the numbers
// 0 to 5 in the order of kShapes. Clicks are reset only when the pattern changes: going from solid
// to dotted after the first click keeps that point.
void FormRitu::Option2_Click(int index) {
  const int16_t pattern = kShapes[index].pattern;
  if (index != P.CurrentTool) {
    if (pattern != P.ToolPhase) {
      CanvasCroff(P);
      P.ToolPhase = pattern;
      P.ClickStep = 0;
    }
    P.CurrentTool = static_cast<int16_t>(index);
  }
  Option1[0]->setChecked(true);
}

void FormRitu::Option3_Click(int index) {
  const auto tool = static_cast<int16_t>(index + kElevHatchHorizontal);
  if (tool != P.CurrentTool) SwitchTool(tool, common::kTwoPointRectangle);
  // Comes after the tool is set, so the handler this triggers finds the same tool and does not
  // switch again.
  Option1[1]->setChecked(true);
}

void FormRitu::Label3_Click() {
  // The picker's caller checks this button again; toggled fires only on a change, so it has to be
  // unchecked beforehand.
  UnselectOption(Option1[kPatternOption]);
  ShowPatternPicker(P);
}

void FormRitu::Text1_GotFocus() {
  P.MDIHForm().Msg->setText(QStringLiteral("間隔サイズ(10～500mm)を入れて下さい。"));
  P.PromptText = QString();
}

void FormRitu::Text1_KeyPress(int& KeyAscii) {
  KeepDigitKeys(KeyAscii);
}

void FormRitu::Text1_LostFocus() {
  P.MDIHForm().Msg->setText(QString());
  P.PromptText = QString();
  double v = common::Val(Text1->text());
  // An empty box reads as 0, which lies outside 10 to 500 mm. The result is kept until the text
  // has been rewritten, then the focus goes back to the box.
  const bool outside = !HatchSpacingMm(v);
  Text1->setText(common::Format(v, QStringLiteral("##0")));
  if (outside) Text1->setFocus();
}

bool FormRitu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label3 && event->type() == QEvent::MouseButtonPress) {
    RunEvent(P, [this] { Label3_Click(); });
    // The press is used up here; events of Text1 below still go on to the base class.
    return true;
  }
  if (watched == Text1) {
    const TextBoxEvents text1{[this](int) { Text1_GotFocus(); },
                              [this](int) { Text1_LostFocus(); }};
    FilterTextBoxEvent(P, watched, event, {Text1}, text1);
  }
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
