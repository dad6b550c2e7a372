#include "plan/rooms/form_kigo.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/tool_state.h"
#include "common/vb_numeric.h"
#include "plan/library/form_mu_ki.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_mode.h"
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
const QString kDefaultSpacing = QStringLiteral("100");
constexpr int16_t kFallbackSpacing = 50;
constexpr int kBackspace = 8;
constexpr int kSpacingMin = 10;
constexpr int kSpacingMax = 500;

// The tool and click pattern of each shape of "装飾線入力".
struct ShapeTool {
  int16_t tool;
  int16_t pattern;
};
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

QRadioButton* MakeOption(QWidget* parent, const QString& caption, int left, int top, int width,
                         int height) {
  auto* o = new QRadioButton(caption, parent);
  o->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return o;
}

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
  Option1[0]->setChecked(true);

  // The shapes: three line samples, then the rectangle, the circle and the arc.
  Frame2 = new QGroupBox(QStringLiteral("種類"), this);
  Frame2->setGeometry(Px(45), Px(255), Px(1500), Px(2040));
  const int shapeTops[6] = {255, 510, 765, 1035, 1365, 1695};
  const int shapeHeights[6] = {255, 255, 255, 300, 300, 300};
  const Kind shapeKinds[6] = {Kind::Solid,     Kind::Dotted, Kind::DashDot,
                              Kind::Rectangle, Kind::Circle, Kind::Arc};
  for (int i = 0; i < 6; ++i) {
    Option2[i] = MakeOption(Frame2, QString(), 90, shapeTops[i], 255, shapeHeights[i]);
    samples_[i] = new SymbolSample(shapeKinds[i], Frame2);
    samples_[i]->setGeometry(Px(405), Px(shapeTops[i]), Px(960), Px(shapeHeights[i]));
  }
  Option2[0]->setChecked(true);

  // The hatchings, two by two, and the spacing.
  Frame1 = new QGroupBox(QStringLiteral("種類"), this);
  Frame1->setGeometry(Px(45), Px(2565), Px(1500), Px(1290));
  const Kind hatchKinds[4] = {Kind::Across, Kind::Down, Kind::Rising, Kind::Falling};
  for (int i = 0; i < 4; ++i) {
    const int left = i % 2 == 0 ? 90 : 780, top = i < 2 ? 285 : 645;
    Option3[i] = MakeOption(Frame1, QString(), left, top + 60, 255, 255);
    samples_[6 + i] = new SymbolSample(hatchKinds[i], Frame1);
    samples_[6 + i]->setGeometry(Px(left + 300), Px(top), Px(330), Px(330));
  }
  Option3[0]->setChecked(true);
  Label1 = MakeLabel(Frame1, QStringLiteral("間隔"), 90, 1035, 420, 225);
  Text1 = new QLineEdit(kDefaultSpacing, Frame1);
  Text1->setGeometry(Px(510), Px(990), Px(495), Px(270));
  Text1->setAlignment(Qt::AlignRight);
  Text1->setMaxLength(3);
  Text1->setFont(FormFont(PGothic(), 8.25));
  Text1->installEventFilter(this);
  Label2 = MakeLabel(Frame1, QStringLiteral("mm"), 1065, 1035, 375, 225);

  Label3 = MakeLabel(this, QString(), 120, 5685, 1350, 255);
  Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBack(Label3, Qt::white);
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
  SetBack(this, kPaletteBack);
  for (QRadioButton* o : Option1) SetBack(o, kPaletteBack);
  SetBack(Frame1, kHatchBack);
  for (QRadioButton* o : Option3) SetBack(o, kHatchBack);
  SetBack(Frame2, kShapeBack);
  for (QRadioButton* o : Option2) SetBack(o, kShapeBack);
  samples_[5]->cover = kShapeBack;
  if (P.CrossCursorShown == 1 && P.FormSakuz.Loaded()) CanvasCroff(P);
  P.ToolPhase = common::kTwoPointLine;
  P.CurrentTool = kSolidLineTool;
  P.ClickStep = 0;
  Label3->setText(QString());
  Label4->setText(common::Format(0, QStringLiteral("##0")));
}

void FormKigo::SetTool(int16_t tool, int16_t pattern) {
  if (P.CurrentTool == tool) return;
  CanvasCroff(P);
  P.ToolPhase = pattern;
  P.CurrentTool = tool;
  P.ClickStep = 0;
}

void FormKigo::Option1_Click(int index) {
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  switch (index) {
    case 0: {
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
      P.CurrentTool = kPrepareLineSymbol;
      // The preparation takes no points: a click pattern left from the tool before must not
      // end the command as a too-short pair of clicks before the symbol is read.
      P.ToolPhase = common::kSymbolPlacement;
      SymbolCommand(P);
      if (P.CurrentTool != kPlaceLineSymbol) {
        P.CurrentTool = kPlaceLineSymbol;
        P.ToolPhase = common::kSymbolPlacement;
        P.ClickStep = 0;
      }
      break;
    default:
      if (index >= 2 && index <= 7)
        SetTool(kSingleTools[index - 2].tool, kSingleTools[index - 2].pattern);
      break;
  }
}

void FormKigo::Option2_Click(int index) {
  const int16_t pattern = kShapes[index].pattern;
  if (index != P.CurrentTool) {
    CanvasCroff(P);
    if (pattern == common::kCircle) P.ClickX(2) = 0;
    P.ToolPhase = pattern;
    P.ClickStep = 0;
    P.CurrentTool = static_cast<int16_t>(index);
  }
  Option1[0]->setChecked(true);
}

void FormKigo::Option3_Click(int index) {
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
  UnselectOption(Option1[8]);
  ShowSymbolPicker(P);
}

void FormKigo::Text1_GotFocus() {
  P.MDIHForm().Msg->setText(QStringLiteral("間隔サイズ(10～500mm)を入れて下さい。"));
  P.PromptText = QString();
}

void FormKigo::Text1_KeyPress(int& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (!digit && KeyAscii != kBackspace) KeyAscii = 0;
}

bool FormKigo::ReadSpacing(double& v) {
  v = common::Val(Text1->text());
  if (v >= kSpacingMin && v <= kSpacingMax) return true;
  v = kFallbackSpacing;
  Text1->setText(common::CStr(int64_t{kFallbackSpacing}));
  return false;
}

void FormKigo::Text1_LostFocus() {
  P.MDIHForm().Msg->setText(QString());
  P.PromptText = QString();
  double v = 0;
  if (ReadSpacing(v)) {
    Text1->setText(common::Format(v, QStringLiteral("##0")));
  } else {
    Text1->setFocus();
  }
}

int16_t FormKigo::HatchSpacing() {
  double v = 0;
  ReadSpacing(v);
  return common::CInt(v);
}

int16_t HatchSpacingMm(PlanProgram& P) { return P.FormKigo().HatchSpacing(); }

bool FormKigo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label3 && event->type() == QEvent::MouseButtonPress) {
    RunEvent(P, [this] { Label3_Click(); });
    return true;
  }
  if (watched == Text1) {
    BoxEvent e = ReadBoxEvent(event);
    switch (e.kind) {
      case BoxEvent::Kind::GotFocus: RunEvent(P, [this] { Text1_GotFocus(); }); break;
      case BoxEvent::Kind::LostFocus: RunEvent(P, [this] { Text1_LostFocus(); }); break;
      case BoxEvent::Kind::KeyPress:
        RunEvent(P, [this, &e] { Text1_KeyPress(e.keyAscii); });
        if (e.keyAscii == 0) return true;
        break;
      case BoxEvent::Kind::None: break;
    }
  }
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
