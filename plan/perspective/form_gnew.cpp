/*
 * Drives the palette for a new exterior perspective. Its buttons and sliders each store a tool
 * number in P.CurrentTool and then run ExteriorPerspectiveView, so the number is the request and
 * the view does the work. Form_Load puts the shared tool, click step and phase in P to their
 * starting values. The slider settings stay in the widgets and are read through SliderValue, which
 * is why a mouse release has to reach the slider before the view runs.
 */
#include "plan/perspective/form_gnew.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "common/vb/tool_state.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

struct SliderSpec {
  const char* caption;
  int top;
  int minimum, maximum, start;
  std::array<const char*, 3> marks;  // left, middle, right ("" for none)
};
// The row number is also the index into Frame1 and Slider1, so SliderValue(0) starts at 45 and
// SliderValue(3) at 50; reordering the rows changes what a caller of SliderValue gets.
constexpr SliderSpec kSliders[4] = {
    {"表示角", 1200, 1, 360, 45, {"1", "180", "360"}},
    {"倍率", 2160, 1, 100, 50, {"小", "中", "大"}},
    {"視点高", 3120, 1, 100, 50, {"低", "", "高"}},
    {"距離", 4080, 1, 100, 50, {"近", "", "遠"}},
};

}  // namespace

FormGnew::FormGnew(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("外観パース新規作成"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu13}, nullptr}) {
  setFont(FormFont(PGothic(), 9));
  Command1[0] = new QPushButton(QStringLiteral("隠線消去"), this);
  Command1[0]->setGeometry(Px(120), Px(120), Px(1340), Px(380));
  Command1[1] = new QPushButton(QStringLiteral("修正作業へ"), this);
  Command1[1]->setGeometry(Px(120), Px(600), Px(1340), Px(375));
  QFont frameFont = FormFont(Gothic(), 9);
  frameFont.setBold(true);
  for (int i = 0; i < 4; ++i) {
    const SliderSpec& s = kSliders[i];
    Frame1[i] = new QGroupBox(QString::fromUtf8(s.caption), this);
    Frame1[i]->setFont(frameFont);
    Frame1[i]->setGeometry(0, Px(s.top), Px(1560), Px(855));
    Slider1[i] = new QSlider(Qt::Horizontal, Frame1[i]);
    Slider1[i]->setGeometry(Px(40), Px(240), Px(1480), Px(255));
    Slider1[i]->setRange(s.minimum, s.maximum);
    Slider1[i]->setValue(s.start);
    // A redraw hangs on the mouse release seen by eventFilter, as no value-change signal of the
    // slider is connected.
    Slider1[i]->installEventFilter(this);
    const int markLeft[3] = {60, 580, 1060};
    const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int m = 0; m < 3; ++m) {
      if (*s.marks[m] == '\0') continue;
      QLabel* mark = MakeLabel(Frame1[i], QString::fromUtf8(s.marks[m]), markLeft[m], 540, 420, 255,
                               align[m]);
      mark->setFont(FormFont(PGothic(), 9));
    }
  }
  for (int i = 0; i < 2; ++i)
    ConnectEvent(P, Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
}

int FormGnew::SliderValue(int index) const { return Slider1[index]->value(); }

void FormGnew::Form_Load() {
  PaletteForm::Form_Load();
  SetBack(this, kPaletteBack);
  for (QGroupBox* f : Frame1) SetBack(f, kPaletteBack);
  if (P.PerspCrossShown == 1 && P.FormPSZ.Loaded()) P.FormPSZ().Croff();
  P.CurrentTool = kExteriorFirstView;
  P.ClickStep = 0;
  P.ToolPhase = 0;
  // A new palette is a new model: its first view adds the wall faces.
  P.ExteriorView.WallFacesAdded = 0;
}

// Button 0 asks for kExteriorHiddenLines and button 1 for the number after it, so the two tool
// numbers must stay consecutive.
void FormGnew::Command1_Click(int index) {
  if (index < 0 || index > 1) return;
  // Tested before CurrentTool is overwritten, since afterwards nothing here would tell that the
  // zoom was active.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  P.CurrentTool = static_cast<int16_t>(index + kExteriorHiddenLines);
  ExteriorPerspectiveView(P);
}

void FormGnew::Slider1_MouseUp(int index, int, int, float, float) {
  if (index < 0 || index > 3) return;
  P.CurrentTool = kExteriorReproject;
  ExteriorPerspectiveView(P);
}

bool FormGnew::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 4; ++i) {
      if (watched != Slider1[i]) continue;
      // The slider takes the release first (it ends a drag or a page step), then the view
      // reads its value.
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int button = mouse->button() == Qt::RightButton ? 2 : 1;
      const QPointF at = mouse->position();
      // Calling event() directly goes past the event filters; sending the event through the
      // application would come straight back into this function.
      static_cast<QObject*>(Slider1[i])->event(event);
      RunEvent(P, [this, i, button, at] {
        Slider1_MouseUp(i, button, 0, float(at.x()), float(at.y()));
      });
      // The slider has already had the release, so true keeps Qt from delivering it a second time.
      return true;
    }
  }
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
