/*
 * Builds and runs the palette for entering roofs: it turns the selected option and roof kind into
 * CurrentTool, ToolPhase and ClickStep, which the program shares with the canvas. Selecting an
 * option runs Option1_Click, while choosing a roof kind first swaps the visible value fields and
 * then selects the input option afresh. The value boxes are filtered key by key and checked
 * against their ranges when focus leaves them. A refused value is replaced by a default and the
 * palette falls back to its first display option.
 */
#include "plan/roof/form_yane.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <initializer_list>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/roof/roof_values.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

const QColor kFormBack(222, 222, 222);
const QColor kDisplayBand(206, 255, 206);
const QColor kInputBand(206, 206, 255);
constexpr int kBackspace = 8;

struct FieldRange {
  double low, high;
};
// Indexed like Text1: girder height, overhang, pitch, ridge height. RoofFieldPrompt spells out the
// same limits to the user, so the two must change together.
constexpr FieldRange kRanges[4] = {{1500, 20000}, {0, 2000}, {1, 16.5}, {1500, 20000}};

// The roof palette centres its captions on their rows.
QLabel* MakeCentredLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                  Qt::Alignment align = Qt::AlignLeft) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(Px(left), Px(top), Px(width), Px(height));
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

QLineEdit* MakeBox(QWidget* parent, int left, int top, int width, int maxLength) {
  auto* t = new QLineEdit(parent);
  t->setGeometry(Px(left), Px(top), Px(width), Px(270));
  t->setAlignment(Qt::AlignRight);
  t->setMaxLength(maxLength);
  return t;
}

QFrame* MakeBand(QWidget* parent, const QColor& colour, int top, int height) {
  auto* f = new QFrame(parent);
  f->setGeometry(0, Px(top), Px(1590), Px(height));
  SetBack(f, colour);
  return f;
}

// The default covers the roof input tools, whose numbers vary with the kind in Combo2; they take a
// polygon. A new tool that needs another click pattern must get its own case.
int16_t ClickPatternOf(int16_t tool) {
  switch (tool) {
    case kEavesRangeDisplay:
      return common::kTwoPointRectangle;
    case kEavesLineDisplay:
    case kDraftLineTool:
      return common::kTwoPointLine;
    case kRoofContentTool:
    case kRoofDeleteTool:
      return common::kSingleClick;
    default:
      return common::kPolygon;
  }
}

}  // namespace

QString RoofFieldPrompt(int index) {
  switch (index) {
    case 0:
      return QStringLiteral("基礎上端からの桁高寸法(1500～20000mm)を入れて下さい。");
    case 1:
      return QStringLiteral("軒出寸法(0～2000mm)を入れて下さい。");
    case 2:
      return QStringLiteral("勾配寸法(1.0～16.5寸)を入れて下さい。");
    default:
      return QStringLiteral("基礎上端からの棟高寸法(1500～20000mm)を入れて下さい。");
  }
}

// Both limits are accepted values. An empty box counts as 0, which passes for the overhang but is
// refused in the other fields. The refused overhang falls back to half the module, so a module of
// 910 gives 455; the pitch falls back to 4.0 and both heights to the girder height. The fallback
// itself is not tested against the range.
RoofFieldCheck CheckRoofField(int index, const QString& text, int16_t moduleMm, int16_t girderMm) {
  const QString pattern = index == 2 ? QStringLiteral("#0.0") : QStringLiteral("####0");
  const double v = common::Val(text);
  const FieldRange range = kRanges[index];
  if (v < range.low || v > range.high) {
    const QString fallback = index == 2   ? QStringLiteral("4.0")
                             : index == 1 ? common::Format(common::CInt(moduleMm / 2.0), pattern)
                                          : common::Format(girderMm, pattern);
    return {false, fallback};
  }
  // The accepted number is written back in the field's own format, so a pitch typed as 5 reads
  // 5.0.
  return {true, common::Format(v, pattern)};
}

FormYane::FormYane(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("屋根伏図入力"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu24}) {
  setFont(FormFont(PGothic(), 9));
  // The overhang above the display tools.
  Label1[2] = MakeCentredLabel(this, QStringLiteral("軒出"), 60, 60, 420, 270);
  Text1[1] = MakeBox(this, 480, 60, 660, 4);
  Label1[4] = MakeCentredLabel(this, QStringLiteral("mm"), 1170, 60, 390, 270);

  // The bands are created before the controls that lie on them, because Qt stacks later siblings
  // on top; created afterwards they would cover the options.
  Shape1 = MakeBand(this, kDisplayBand, 390, 900);
  Shape2 = MakeBand(this, kInputBand, 1320, 1800);
  const char* captions[6] = {"軒出範囲表示", "軒出線表示", "下書線",
                             "屋根入力",     "内容表示",   "屋根削除"};
  const int tops[6] = {420, 705, 990, 1350, 3180, 5460};
  for (int i = 0; i < 6; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
    Option1[i]->setGeometry(Px(30), Px(tops[i]), Px(1530), Px(255));
  }
  // Set before the toggled signals are connected below, so no click runs while the form is still
  // being built.
  Option1[0]->setChecked(true);

  Combo2 = new QComboBox(this);
  // The order of the entries is fixed: Option1_Click adds the index to 3 to get the tool, and
  // ShowReferenceFields chooses the fields by it.
  for (const char* e : {"軒基準", "棟基準", "軒先基準", "陸屋根"})
    Combo2->addItem(QString::fromUtf8(e));
  Combo2->setGeometry(Px(240), Px(1650), Px(1290), Px(300));
  Label1[0] = MakeCentredLabel(this, QStringLiteral("瓦線"), 60, 2010, 420, 300);
  Combo1 = new QComboBox(this);
  for (const char* e : {"垂直", "水平"}) Combo1->addItem(QString::fromUtf8(e));
  Combo1->setGeometry(Px(480), Px(2010), Px(1050), Px(300));
  Label1[3] = MakeCentredLabel(this, QStringLiteral("勾配"), 60, 2370, 420, 270);
  Text1[2] = MakeBox(this, 480, 2370, 660, 4);
  Label1[6] = MakeCentredLabel(this, QStringLiteral("寸"), 1170, 2370, 390, 270);
  Label1[1] = MakeCentredLabel(this, QStringLiteral("桁高"), 60, 2700, 420, 270);
  Text1[0] = MakeBox(this, 480, 2700, 660, 6);
  // Shares its place with Text1[0]; ShowReferenceFields shows one of the two, the ridge height for
  // kind 1 and the girder height otherwise.
  Text1[3] = MakeBox(this, 480, 2700, 660, 6);
  Label1[5] = MakeCentredLabel(this, QStringLiteral("mm"), 1170, 2700, 390, 270);
  Label4 = MakeCentredLabel(this, QStringLiteral("基礎天からの高さ"), 60, 2970, 1500, 210);
  Label4->setFont(FormFont(PGothic(), 8.25));

  // The content of the picked line.
  const char* names[6] = {"名称", "Ｈ１", "Ｈ２", "勾配", "軒高", "軒出"};
  const char* units[5] = {"mm", "mm", "寸", "mm", "mm"};
  for (int k = 0; k < 6; ++k) {
    const int top = 3480 + k * 315;
    // Names take Label2[2] to Label2[7] and units Label2[8] to Label2[12]. The first row is a name
    // without a unit, so for k = 1 the unit is units[0] in Label2[8].
    Label2[2 + k] = MakeCentredLabel(this, QString::fromUtf8(names[k]), 60, top, 420, 270);
    Label3[k] =
        MakeCentredLabel(this, QString(), 480, top, 660, 270, k == 0 ? Qt::AlignLeft : Qt::AlignRight);
    Label3[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBack(Label3[k], Qt::white);
    if (k > 0)
      Label2[7 + k] = MakeCentredLabel(this, QString::fromUtf8(units[k - 1]), 1170, top, 390, 270);
  }

  for (int i = 0; i < 6; ++i) {
    // A button that becomes selected, by the user or by the program, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      // The signal also comes when a button is switched off, hence the test.
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  ConnectEvent(P, Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  for (int i = 0; i < static_cast<int>(Text1.size()); ++i) {
    // The filter brings the focus events to eventFilter; key presses take the separate route
    // through WatchValueField.
    Text1[i]->installEventFilter(this);
    common::WatchValueField(P, Text1[i], [this, i](int& KeyAscii) { Text1_KeyPress(i, KeyAscii); });
  }
  // Until the form is loaded the heights read as the current floor's girder height.
  const QString girder =
      common::Format(P.BuildingSettings(P.CurrentFloor + 1), QStringLiteral("####0"));
  Text1[0]->setText(girder);
  Text1[3]->setText(girder);
}

void FormYane::Form_Load() {
  // Resets the palette to its starting values and arms the first display tool. The tool state is
  // written directly here, not through Option1_Click.
  PaletteForm::Form_Load();
  SetBack(this, kFormBack);
  for (int i = 0; i < 6; ++i)
    SetBack(Option1[i], i <= 2 ? kDisplayBand : i == 3 ? kInputBand : kFormBack);
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(0);
  const int16_t girder = P.BuildingSettings(P.CurrentFloor + 1);
  Text1[0]->setText(common::Format(girder, QStringLiteral("#####")));
  Text1[1]->setText(common::Format(P.ModuleMm / 2.0, QStringLiteral("#####")));
  Text1[2]->setText(QStringLiteral("4.0"));
  Text1[3]->setText(common::Format(girder, QStringLiteral("####0")));
  Label3[0]->setText(QString());
  for (int k : {1, 2, 4, 5}) Label3[k]->setText(QStringLiteral("0"));
  Label3[3]->setText(QStringLiteral("0.0"));
  ShowReferenceFields();
  {
    // Blocked so that selecting the button does not run Option1_Click, which would return early or
    // act on the tool left from before.
    const QSignalBlocker quiet(Option1[0]);
    Option1[0]->setChecked(true);
  }
  if (P.CrossCursorShown == 1 && P.FormSakuz.Loaded()) P.FormSakuz().Croff();
  P.CurrentTool = kEavesRangeDisplay;
  P.ToolPhase = common::kTwoPointRectangle;
  P.ClickStep = 0;
}

// Runs Option1_Click through the toggled signal, but only if the button was not selected already.
// Callers that need the click every time must call Unselect first.
void FormYane::Select(int index) { Option1[index]->setChecked(true); }

void FormYane::Unselect(int index) { UnselectOption(Option1[index]); }

void FormYane::Option1_Click(int index) {
  // Done before the comparison below, so that the new tool is compared with the restored one and
  // not with the zoom window.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  // Options 0 to 2 are their own tool numbers, option 3 spreads over 3 to 6 by roof kind, and
  // options 4 and 5 become 7 and 8. With the third kind chosen, option 3 gives 2 + 3 = 5. The max
  // guards against a combo without a selection, whose index is -1.
  const int16_t tool = static_cast<int16_t>(index <= 2   ? index
                                            : index == 3 ? std::max(0, Combo2->currentIndex()) + 3
                                                         : index + 3);
  if (tool == P.CurrentTool) return;  // the rubber band and the points are kept
  // Called while CurrentTool and ToolPhase still describe the tool being left.
  CanvasCroff(P);
  P.CurrentTool = tool;
  P.ClickStep = 0;
  P.ToolPhase = ClickPatternOf(tool);
}

// Option 3 may be selected already, and then Select alone would raise no signal and the tool would
// keep the old kind. Unselecting it first makes the click run, and it reads the new index.
void FormYane::Combo2_Click() {
  Unselect(3);
  ShowReferenceFields();
  Select(3);
}

void FormYane::ShowReferenceFields() {
  const int kind = Combo2->currentIndex();
  Label1[1]->setText(kind == 1   ? QStringLiteral("棟高")
                     : kind == 2 ? QStringLiteral("軒先")
                                 : QStringLiteral("桁高"));
  Text1[0]->setVisible(kind != 1);
  Text1[3]->setVisible(kind == 1);
  // The flat roof, kind 3, has no pitch, so the caption, box and unit disappear together.
  const bool pitch = kind >= 0 && kind <= 2;
  Label1[3]->setVisible(pitch);
  Text1[2]->setVisible(pitch);
  Label1[6]->setVisible(pitch);
  Label1[5]->setVisible(true);
}

void FormYane::Text1_GotFocus(int index) {
  P.MDIHForm().Msg->setText(RoofFieldPrompt(index));
  P.ui.Beep();
}

// Setting KeyAscii to 0 drops the key. A minus sign cannot be typed, and a decimal point is taken
// in the pitch alone; the range is left to Text1_LostFocus.
void FormYane::Text1_KeyPress(int index, int& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  const bool point = index == 2 && KeyAscii == '.';
  if (!digit && !point && KeyAscii != kBackspace) KeyAscii = 0;
}

void FormYane::Text1_LostFocus(int index) {
  const RoofFieldCheck check = CheckRoofField(index, Text1[index]->text(), P.ModuleMm,
                                              P.BuildingSettings(P.CurrentFloor + 1));
  // Written back in both cases, so after a refusal the box already holds the fallback when the
  // focus returns to it.
  Text1[index]->setText(check.text);
  P.PromptText = QString();
  if (check.accepted) {
    P.MDIHForm().Msg->setText(QString());
    return;
  }
  P.MDIHForm().Msg->setText(RoofFieldPrompt(index));
  P.ui.Beep();
  Text1[index]->setFocus();
  // Leaves the roof input tool after a refusal; the user has to select it again once the value is
  // settled.
  Select(0);
}

bool FormYane::eventFilter(QObject* watched, QEvent* event) {
  const TextBoxEvents handlers{[this](int i) { Text1_GotFocus(i); },
                               [this](int i) { Text1_LostFocus(i); }};
  FilterTextBoxEvent(P, watched, event, {Text1.begin(), Text1.end()}, handlers);
  // The event still goes on to the base class, whose answer decides whether it is consumed.
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
