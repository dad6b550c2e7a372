/*
 * Builds the editing palette and turns its buttons into the program's current tool. The main list
 * Option1 chooses the kind of work, while Option2 and Option3 refine its first two entries, shapes
 * and hatching. A choice ends in CurrentTool, ToolPhase (the click pattern) and ClickStep, which
 * the form shares with the rest of the program. Clicks in the two sub-groups set the tool first
 * and then select their main entry, whose handler finds nothing left to change.
 */
#include "plan/development/form_ritu.h"

#include "plan/library/form_mu_ta.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/tool_state.h"
#include "common/vb_numeric.h"
#include "plan/development/elevation_edit_mode.h"
#include "plan/library/form_mu_ta.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"
#include "plan/shell/shape_sample.h"

namespace plan {

namespace {

const QColor kPaletteBack(222, 222, 222);
const QColor kHatchBack(206, 206, 255);
const QColor kShapeBack(206, 255, 206);
const QString kDefaultPitch = QStringLiteral("100");
// Replaces a pitch outside the range; it differs from the 100 the box starts with.
constexpr int kFallbackPitch = 50;
constexpr int kPitchMin = 10;
constexpr int kPitchMax = 500;
constexpr int kBackspace = 8;

// A tool together with the click pattern that goes into ToolPhase when it is armed.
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

constexpr int kPatternOption = 11;

QRadioButton* MakeOption(QWidget* parent, const QString& caption, int left, int top, int width,
                         int height) {
  auto* o = new QRadioButton(caption, parent);
  o->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return o;
}

}  // namespace

// The registered callback captures this form, so it must go before the form does.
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
  // The first two entries stand apart to leave room for their frames. The others follow every 225
  // from 3540, so the last, index 11, is at 5565.
  int tops[12] = {0, 2055};
  for (int i = 2; i < 12; ++i) tops[i] = 3540 + 225 * (i - 2);
  for (int i = 0; i < 12; ++i)
    Option1[i] = MakeOption(this, QString::fromUtf8(captions[i]), 45, tops[i], 1530, 225);
  // Checked before the signals are connected, so no Click runs during construction.
  Option1[0]->setChecked(true);

  Frame2 = new QGroupBox(QStringLiteral("種類"), this);
  Frame2->setGeometry(Px(45), Px(225), Px(1500), Px(1815));
  const int shapeTops[6] = {240, 480, 720, 975, 1245, 1515};
  const int shapeHeights[6] = {240, 240, 240, 270, 270, 270};
  const Kind shapeKinds[6] = {Kind::Solid,     Kind::Dotted, Kind::DashDot,
                              Kind::Rectangle, Kind::Circle, Kind::Arc};
  for (int i = 0; i < 6; ++i) {
    // The button has no caption because the sample beside it shows the shape. Its parent is
    // Frame2, which keeps its exclusive choice separate from the main list.
    Option2[i] = MakeOption(Frame2, QString(), 90, shapeTops[i], 255, shapeHeights[i]);
    samples_[i] = new SymbolSample(shapeKinds[i], Frame2);
    samples_[i]->setGeometry(Px(405), Px(shapeTops[i]), Px(960), Px(shapeHeights[i]));
  }
  Option2[0]->setChecked(true);

  Frame1 = new QGroupBox(QStringLiteral("種類"), this);
  Frame1->setGeometry(Px(45), Px(2280), Px(1500), Px(1245));
  const Kind hatchKinds[4] = {Kind::Across, Kind::Down, Kind::Falling, Kind::Rising};
  for (int i = 0; i < 4; ++i) {
    // Two by two, filled row by row: i = 2 goes to left 90, top 600.
    const int left = i % 2 == 0 ? 90 : 780, top = i < 2 ? 255 : 600;
    Option3[i] = MakeOption(Frame1, QString(), left, top + 45, 255, 255);
    samples_[6 + i] = new SymbolSample(hatchKinds[i], Frame1);
    samples_[6 + i]->setGeometry(Px(left + 300), Px(top), Px(330), Px(330));
  }
  Option3[0]->setChecked(true);
  Label1 = MakeLabel(Frame1, QStringLiteral("間隔"), 90, 990, 420, 225);
  Text1 = new QLineEdit(kDefaultPitch, Frame1);
  Text1->setGeometry(Px(510), Px(945), Px(495), Px(270));
  Text1->setAlignment(Qt::AlignRight);
  Text1->setFont(FormFont(PGothic(), 8.25));
  Text1->installEventFilter(this);
  Label2 = MakeLabel(Frame1, QStringLiteral("mm"), 1065, 990, 375, 225);

  Label3 = MakeLabel(this, QString(), 120, 5790, 1350, 225);
  Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBack(Label3, Qt::white);
  Label3->installEventFilter(this);

  // The toggled signal also fires for the button being switched off, hence the isChecked test.
  for (int i = 0; i < 12; ++i) {
    // A button that becomes selected, by the user or by the program, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // These use clicked, which setChecked does not emit, so only the main list reacts to selection
  // by the program.
  for (int i = 0; i < 6; ++i)
    ConnectEvent(P, Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
  for (int i = 0; i < 4; ++i)
    ConnectEvent(P, Option3[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
  // The pattern picker writes its choice into Label3 and arms the pattern tool; the elevation
  // and the development view (mode 6 falls back to 5) share this palette.
  P.PickerCallers[kModeElevation] = [this] {
    // Checking the button runs Option1_Click only if it was unchecked, which is why Label3_Click
    // unselects it before the picker opens.
    return PickerCaller{Label3, nullptr, [this] { Option1[kPatternOption]->setChecked(true); }};
  };
}

void FormRitu::Form_Load() {
  P.CurrentFloor = 1;
  PaletteForm::Form_Load();
  SetBack(this, kPaletteBack);
  for (QRadioButton* o : Option1) SetBack(o, kPaletteBack);
  SetBack(Frame1, kHatchBack);
  for (QRadioButton* o : Option3) SetBack(o, kHatchBack);
  SetBack(Frame2, kShapeBack);
  for (QRadioButton* o : Option2) SetBack(o, kShapeBack);
  samples_[5]->cover = kShapeBack;
  // The starting tool matches the buttons the constructor checks: first main entry, first shape.
  P.CurrentTool = kElevSolidLine;
  P.ClickStep = 0;
  P.ToolPhase = common::kTwoPointLine;
  Label3->setText(QString());
}

void FormRitu::SwitchTool(int16_t tool, int16_t pattern) {
  // Called while the old tool, phase and click step are still in place.
  CanvasCroff(P);
  P.ToolPhase = pattern;
  P.CurrentTool = tool;
  P.ClickStep = 0;
}

void FormRitu::Option1_Click(int index) {
  // Leaves the zoom window tool first, so that the comparisons below read the restored tool.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (index == 0) {
    // The last shape is the fallback when none of the first five is checked.
    int shape = 5;
    for (int i = 0; i < 5; ++i) {
      if (Option2[i]->isChecked()) {
        shape = i;
        break;
      }
    }
    const ToolChoice c = kShapes[shape];
    // Switching resets ClickStep, so it is skipped when Option2_Click has already armed this
    // shape.
    if (c.pattern != P.ToolPhase || c.tool != P.CurrentTool) SwitchTool(c.tool, c.pattern);
  } else if (index == 1) {
    int direction = 3;
    for (int i = 0; i < 3; ++i) {
      if (Option3[i]->isChecked()) {
        direction = i;
        break;
      }
    }
    // The four hatch tools must be numbered consecutively in button order.
    const auto tool = static_cast<int16_t>(kElevHatchHorizontal + direction);
    if (tool != P.CurrentTool) SwitchTool(tool, common::kTwoPointRectangle);
  } else if (index == kPatternOption) {
    // An empty label means no pattern has been picked, so the picker is shown; the steps below run
    // either way.
    if (Label3->text().isEmpty()) Label3_Click();
    CanvasCroff(P);
    // The choosing tool is set just for this one command; the placing tool is what stays armed.
    P.CurrentTool = kElevChoosePattern;
    ElevationCommand(P);
    P.CurrentTool = kElevPlacePattern;
    P.ToolPhase = common::kSymbolPlacement;
    P.ClickStep = 0;
  } else {
    // Indexes 2 to 10 map to entries 0 to 8: index 5 takes entry 3, the text tool.
    const ToolChoice c = kSingleTools[index - 2];
    if (c.tool != P.CurrentTool) SwitchTool(c.tool, c.pattern);
  }
}

// Button indexes serve directly as tool numbers, so the shape tools must be numbered 0 to 5 in the
// order of kShapes.
void FormRitu::Option2_Click(int index) {
  const int16_t pattern = kShapes[index].pattern;
  if (index != P.CurrentTool) {
    // Between shapes with the same pattern, such as solid and dotted lines, ClickStep is kept and
    // a line already begun goes on in the new style.
    if (pattern != P.ToolPhase) {
      CanvasCroff(P);
      P.ToolPhase = pattern;
      P.ClickStep = 0;
    }
    P.CurrentTool = static_cast<int16_t>(index);
  }
  // If another main entry was selected, this runs Option1_Click(0), which finds tool and pattern
  // already matching.
  Option1[0]->setChecked(true);
}

void FormRitu::Option3_Click(int index) {
  const auto tool = static_cast<int16_t>(index + kElevHatchHorizontal);
  if (tool != P.CurrentTool) SwitchTool(tool, common::kTwoPointRectangle);
  Option1[1]->setChecked(true);
}

// Unselecting lets the picker's callback check the button again and so raise a fresh toggle, even
// when the pattern tool was already selected.
void FormRitu::Label3_Click() {
  UnselectOption(Option1[kPatternOption]);
  ShowPatternPicker(P);
}

void FormRitu::Text1_GotFocus() {
  P.MDIHForm().Msg->setText(QStringLiteral("間隔サイズ(10～500mm)を入れて下さい。"));
  P.PromptText = QString();
}

void FormRitu::Text1_KeyPress(int& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  // Zero marks the key as refused; eventFilter then swallows the event.
  if (!digit && KeyAscii != kBackspace) KeyAscii = 0;
}

void FormRitu::Text1_LostFocus() {
  P.MDIHForm().Msg->setText(QString());
  P.PromptText = QString();
  double v = common::Val(Text1->text());
  const bool outside = v < kPitchMin || v > kPitchMax;
  // Values are not clamped to the nearer limit: both 5 and 600 become 50.
  if (outside) v = kFallbackPitch;
  Text1->setText(common::Format(v, QStringLiteral("##0")));
  // After a correction the focus goes back to the box, so the user sees the replaced value.
  if (outside) Text1->setFocus();
}

bool FormRitu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label3 && event->type() == QEvent::MouseButtonPress) {
    RunEvent(P, [this] { Label3_Click(); });
    // The press is consumed here; the label's own handling does not see it.
    return true;
  }
  if (watched == Text1) {
    BoxEvent e = ReadBoxEvent(event);
    switch (e.kind) {
      case BoxEvent::Kind::GotFocus: RunEvent(P, [this] { Text1_GotFocus(); }); break;
      case BoxEvent::Kind::LostFocus: RunEvent(P, [this] { Text1_LostFocus(); }); break;
      case BoxEvent::Kind::KeyPress:
        RunEvent(P, [this, &e] { Text1_KeyPress(e.keyAscii); });
        // Just refused keys stop here; other box events still reach the base class and the box.
        if (e.keyAscii == 0) return true;
        break;
      case BoxEvent::Kind::None: break;
    }
  }
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
