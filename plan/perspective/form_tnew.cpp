/*
 * Drives one palette for two drawing modes, the bird's-eye view and the interior perspective, with
 * RunView choosing the view from P.DrawingMode. The push buttons and sliders store a tool number
 * in P.CurrentTool and run the view at once, while the options mostly arm a tool and a click
 * pattern for later clicks on the canvas. The registered-symbol option also needs a symbol in
 * Label3, so it may open the picker, which can select the same option again and so re-enter
 * Option1_Click. P carries the tool, click step and phase between these steps.
 */
#include "plan/perspective/form_tnew.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/vb/tool_state.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/library/form_mu_ki.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

struct TnewSlider {
  const char* caption;
  int top;
  int minimum, maximum, start;
  const char* low;
  const char* high;
};
// The magnification from 1 to 100 and the eye height from 50 to 100 keep the eye above every
// level of a floor.
constexpr TnewSlider kTnewSliders[2] = {{"倍率", 3600, 1, 100, 50, "小", "大"},
                                    {"視点高", 4560, 50, 100, 75, "低", "高"}};

// The option's tool and click pattern; the eye position takes two points in mode 9.
constexpr int16_t kTnewOptionTools[4] = {3, 4, 9, 6};
// Indexed by option. Entry 0 holds for the bird's-eye mode only; Option1_Click replaces it with 1
// in the other mode.
constexpr int16_t kOptionPhases[4] = {0, 2, 5, 2};

}  // namespace

FormTnew::FormTnew(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("鳥瞰･内観新規作成"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu13, &MDIHForm::Vmenu2, &MDIHForm::Vmenu3}, nullptr}) {
  setFont(FormFont(PGothic(), 9));
  Command1[0] = new QPushButton(QStringLiteral("隠線消去"), this);
  Command1[0]->setGeometry(Px(120), Px(120), Px(1330), Px(370));
  Command1[1] = new QPushButton(QStringLiteral("修正作業へ"), this);
  Command1[1]->setGeometry(Px(120), Px(600), Px(1335), Px(375));
  const char* options[4] = {"視点位置変更", "什器入力", "登録什器入力", "什器削除"};
  const int optionTops[4] = {1080, 1440, 2520, 3240};
  for (int i = 0; i < 4; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(options[i]), this);
    Option1[i]->setGeometry(0, Px(optionTops[i]), Px(1580), Px(260));
  }
  Label2[0] = MakeLabel(this, QStringLiteral("上端高"), 120, 1800, 600, 255);
  Label2[1] = MakeLabel(this, QStringLiteral("下端高"), 120, 2160, 600, 255);
  Label2[2] = MakeLabel(this, QStringLiteral("mm"), 1200, 1860, 360, 255);
  Label4 = MakeLabel(this, QStringLiteral("mm"), 1200, 2240, 360, 255);
  Text1 = new QLineEdit(QStringLiteral("0"), this);
  Text1->setGeometry(Px(720), Px(1760), Px(495), Px(270));
  Text2 = new QLineEdit(QStringLiteral("0"), this);
  Text2->setGeometry(Px(720), Px(2120), Px(495), Px(270));
  for (QLineEdit* t : {Text1, Text2}) t->setAlignment(Qt::AlignRight);
  common::WatchValueField(P, Text1, [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); });
  common::WatchValueField(P, Text2, [this](int& KeyAscii) { Text2_KeyPress(KeyAscii); });
  Label3 = MakeLabel(this, QString(), 120, 2880, 975, 255);
  Label3->setFrameShape(QFrame::Box);
  Label3->setAutoFillBackground(true);
  Label3->installEventFilter(this);
  Label5 = MakeLabel(this, QStringLiteral("0"), 1080, 2960, 315, 255, Qt::AlignRight);
  Label6 = MakeLabel(this, QStringLiteral("度"), 1395, 2960, 180, 255);
  QFont frameFont = FormFont(PGothic(), 9);
  frameFont.setBold(true);
  for (int i = 0; i < 2; ++i) {
    const TnewSlider& s = kTnewSliders[i];
    Frame1[i] = new QGroupBox(QString::fromUtf8(s.caption), this);
    Frame1[i]->setFont(frameFont);
    Frame1[i]->setGeometry(0, Px(s.top), Px(1580), Px(855));
    Slider1[i] = new QSlider(Qt::Horizontal, Frame1[i]);
    Slider1[i]->setGeometry(Px(40), Px(240), Px(1480), Px(255));
    Slider1[i]->setRange(s.minimum, s.maximum);
    Slider1[i]->setValue(s.start);
    Slider1[i]->setTickPosition(QSlider::TicksBelow);
    Slider1[i]->setTickInterval(10);
    Slider1[i]->installEventFilter(this);
    // The low-end captions take slots 8 and 9 and the high-end ones slots 0 and 1, so Label1 is
    // indexed up to 9.
    Label1[8 + i] = MakeLabel(Frame1[i], QString::fromUtf8(s.low), 60, 540, 420, 255);
    Label1[i] = MakeLabel(Frame1[i], QString::fromUtf8(s.high), 1060, 540, 420, 255,
                          Qt::AlignRight);
  }
  for (int i = 0; i < 2; ++i)
    ConnectEvent(P, Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  for (int i = 0; i < 4; ++i) {
    // A button that becomes selected, by the user or by the picker, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      // toggled also fires for the button that loses the selection; without this test the tool
      // being left would be armed again.
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // Both modes share this palette, so the picker must find the same labels and callback under
  // either key. The callback selects option 2, which arms placement through the toggled signal.
  for (int16_t mode : {kModeBirdsEye, kModeInteriorPerspective}) {
    P.PickerCallers[mode] = [this] {
      return PickerCaller{Label3, Label5, [this] { Option1[2]->setChecked(true); }};
    };
  }
}

// The registered callers capture this palette's pointer, so both entries must go before the object
// does.
FormTnew::~FormTnew() {
  P.PickerCallers.erase(kModeBirdsEye);
  P.PickerCallers.erase(kModeInteriorPerspective);
}

int FormTnew::SliderValue(int index) const { return Slider1[index]->value(); }

// Emptying Label3 matters beyond its looks: an empty label is what makes option 2 open the picker
// before it arms placement.
void FormTnew::Form_Load() {
  P.QuitConfirmed = 0;
  PaletteForm::Form_Load();
  SetBack(this, kPaletteBack);
  for (QRadioButton* o : Option1) SetBack(o, kPaletteBack);
  Label3->setText(QString());
  Label5->setText(QStringLiteral("0"));
}

// Every mode other than bird's-eye goes to the interior view. Both views receive the same
// kBirdsEye tool numbers, so their numbering has to agree.
void FormTnew::RunView() {
  if (P.DrawingMode == kModeBirdsEye) BirdsEyeView(P);
  else InteriorPerspectiveView(P);
}

void FormTnew::Command1_Click(int index) {
  if (index < 0 || index > 1) return;
  P.CurrentTool = index == 0 ? kBirdsEyeHiddenLines : kBirdsEyeToEditing;
  RunView();
}

void FormTnew::Slider1_MouseUp(int index, int, int, float, float) {
  if (index < 0 || index > 1) return;
  P.CurrentTool = kBirdsEyeReproject;
  RunView();
}

// Options 0, 1 and 3 only arm their tool. Option 2 first makes sure of a symbol, runs the view
// once to show it, and then arms placement.
void FormTnew::Option1_Click(int index) {
  if (index < 0 || index > 3) return;
  // The zoom is ended first so that the comparisons below look at the restored tool and not at the
  // zoom.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (P.CanvasIsPlan == 0) PerspectiveCanvasSwap(P);
  if (index != 2) {
    // Choosing the active tool again returns before ClickStep is cleared, so a first point already
    // clicked is kept.
    if (P.CurrentTool == kTnewOptionTools[index]) return;
    CanvasCroff(P);
    P.CurrentTool = kTnewOptionTools[index];
    P.ClickStep = 0;
    // For option 0 this gives phase 0 in the bird's-eye mode and 1 otherwise; options 1 and 3 get
    // 2 in both.
    P.ToolPhase = index == 0 && P.DrawingMode != kModeBirdsEye ? 1 : kOptionPhases[index];
    return;
  }
  if (Label3->text().isEmpty()) Label3_Click();
  // The view takes its request from CurrentTool, so the tool number is borrowed for one run and
  // then put back.
  const int16_t remembered = P.CurrentTool;
  P.CurrentTool = kBirdsEyeShowRegistered;
  if (P.CanvasIsPlan == 0) PerspectiveCanvasSwap(P);
  CanvasCroff(P);
  RunView();
  P.CurrentTool = remembered;
  // Placement may be armed already, for instance by a nested call from the picker; the phase and
  // click step are then not set again here.
  if (P.CurrentTool == kBirdsEyePlaceRegistered) return;
  P.CurrentTool = kBirdsEyePlaceRegistered;
  P.ToolPhase = kOptionPhases[2];
  P.ClickStep = 0;
}

// The option is unselected before the picker opens because setting a button that is already
// checked emits no toggled signal, and the picker's choice would then not run Option1_Click.
void FormTnew::Label3_Click() {
  UnselectOption(Option1[2]);
  ShowSymbolPicker(P);
}

namespace {
// Keeps digits and backspace (8) and turns any other key code into 0: '7' (55) stays, while '-'
// (45) and '.' (46) become 0.
void DigitsOnly(int& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (!digit && KeyAscii != 8) KeyAscii = 0;
}
}  // namespace

void FormTnew::Text1_KeyPress(int& KeyAscii) { DigitsOnly(KeyAscii); }
void FormTnew::Text2_KeyPress(int& KeyAscii) { DigitsOnly(KeyAscii); }

bool FormTnew::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 2; ++i) {
      if (watched != Slider1[i]) continue;
      // The slider takes the release first, then the view reads its value.
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int button = mouse->button() == Qt::RightButton ? 2 : 1;
      const QPointF at = mouse->position();
      // Handed over directly, past the event filters, so that this function is not entered again
      // for the same release.
      static_cast<QObject*>(Slider1[i])->event(event);
      RunEvent(P, [this, i, button, at] {
        Slider1_MouseUp(i, button, 0, float(at.x()), float(at.y()));
      });
      return true;
    }
    // A label has no click signal of its own, so a mouse release on it, with whichever button,
    // counts as the click.
    if (watched == Label3) {
      RunEvent(P, [this] { Label3_Click(); });
      return true;
    }
  }
  // The height boxes have no focus handlers of their own; their keys go through their value
  // fields.
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
