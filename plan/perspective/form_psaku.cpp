#include "plan/perspective/form_psaku.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>

#include "common/vb/tool_state.h"
#include "plan/library/form_mu_ta.h"
#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// The tool and click pattern of options 0-5 (option 4 arms its tool through the pattern load).
struct OptionTool {
  int16_t tool;
  int16_t pattern;
};
constexpr OptionTool kOptionTools[6] = {
    {kPerspSolidLine, common::kTwoPointLine},       {kPerspDeleteLine, common::kSingleClick},
    {kPerspDeleteRegion, common::kTwoPointRectangle}, {kPerspCutOut, common::kTwoPointRectangle},
    {kPerspPlacePattern, common::kSymbolPlacement}, {kPerspMove, common::kTwoPointLine},
};

// The erase of the perspective canvas's cursor; without the canvas only its ClickStep rule.
void PerspectiveCroff(PlanProgram& P) {
  if (P.FormPSZ.Loaded()) {
    P.FormPSZ().Croff();
  } else {
    P.ClickStep = 0;
  }
}

}  // namespace

FormPsaku::FormPsaku(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("パース修正"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13}, nullptr}) {
  setFont(FormFont(PGothic(), 9));
  struct Place {
    const char* caption;
    int top, width, height;
  };
  const Place places[6] = {{"実線入力", 0, 1596, 372},     {"削除（一点）", 360, 1596, 372},
                           {"削除（範囲）", 720, 1596, 372}, {"面切り取り", 1080, 1572, 372},
                           {"登録記号入力", 1560, 1590, 255}, {"図面移動", 2280, 1575, 375}};
  for (int i = 0; i < 6; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(places[i].caption), this);
    Option1[i]->setGeometry(0, Px(places[i].top), Px(places[i].width), Px(places[i].height));
    // A button fills its background in the button colour unless told to use the window's.
    Option1[i]->setBackgroundRole(QPalette::Window);
  }
  Option1[0]->setChecked(true);
  Label1 = MakeLabel(this, QString(), 240, 1920, 1215, 255);
  Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetBack(Label1, Qt::white);
  Label1->installEventFilter(this);
  ShowPicker = [this] { ShowPatternPicker(P); };
  P.PickerCallers[kModePerspectiveEdit] = [this] {
    return PickerCaller{Label1, nullptr, [this] { Option1[4]->setChecked(true); }};
  };

  for (int i = 0; i < 6; ++i) {
    // A button that becomes selected, by the user or by the picker, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
}

FormPsaku::~FormPsaku() { P.PickerCallers.erase(kModePerspectiveEdit); }

void FormPsaku::Form_Load() {
  PaletteForm::Form_Load();
  SetBack(this, kPaletteBack);
  for (QRadioButton* o : Option1) SetBack(o, kPaletteBack);
  Label1->setText(QString());
  P.CurrentTool = kPerspSolidLine;
  P.ClickStep = 0;
  P.ToolPhase = common::kTwoPointLine;
}

void FormPsaku::Option1_Click(int index) {
  if (index < 0 || index > 5) return;
  if (index != 4) {
    const OptionTool& t = kOptionTools[index];
    // The current tool chosen again keeps a first point already clicked.
    if (P.CurrentTool == t.tool) return;
    PerspectiveCroff(P);
    P.ToolPhase = t.pattern;
    P.CurrentTool = t.tool;
    P.ClickStep = 0;
    return;
  }
  if (Label1->text().isEmpty()) {
    const int armed = armed_;
    Label1_Click();
    // A choice in the picker has selected this option again, which armed the tool already.
    if (armed_ != armed) return;
  }
  PerspectiveCroff(P);
  P.CurrentTool = kPerspLoadPattern;
  PerspectiveEditCommand(P);
  if (P.CurrentTool != kPerspPlacePattern) {
    P.ToolPhase = common::kSymbolPlacement;
    P.CurrentTool = kPerspPlacePattern;
    P.ClickStep = 0;
  }
  ++armed_;
}

void FormPsaku::Label1_Click() {
  UnselectOption(Option1[4]);
  ShowPicker();
}

bool FormPsaku::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonPress) {
    RunEvent(P, [this] { Label1_Click(); });
    return true;
  }
  return PaletteForm::eventFilter(watched, event);
}

}  // namespace plan
