/*
 * Builds the palette of drawing tools for a site plan and turns each choice into the program's
 * tool words. A radio button or the combo box sets CurrentTool, ToolPhase and ClickStep and leaves
 * it there; a push button sets CurrentTool and runs SiteCommand at once. Form_Load writes the
 * words before it checks the first radio button, because checking it runs the same handler as a
 * user's choice.
 */
#include "plan/site/form_sikic.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/vb/tool_state.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/line_style_options.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/program.h"
#include "plan/site/site_mode.h"

namespace plan {

namespace {

// Tools 0 to 2 are the boundary and the two combo entries, 3 to 9 the first seven push buttons.
// Button 7 cannot follow the index + 3 rule: that would give 10, mark entry.
constexpr int16_t kMarkTool = 10;
constexpr int16_t kMarkDeleteTool = 11;

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace

FormSikic::FormSikic(PlanProgram& program, QWidget* parent)
    : PaletteForm(program, parent, QStringLiteral("敷地図作成"), 1590,
                  PaletteMenus{{&MDIHForm::Fmenu12, &MDIHForm::Fmenu13}, nullptr}) {
  Option1[0] = MakeOption(this, QStringLiteral("境界線入力"), 0, 0, 1455, 375);
  Option1[1] = MakeOption(this, QStringLiteral("敷地寸法入力"), 0, 360, 1455, 375);
  Option1[2] = MakeOption(this, QStringLiteral("方位設定"), 0, 3600, 1455, 375);
  Combo1 = new QComboBox(this);
  Combo1->addItems({QStringLiteral("対角入力"), QStringLiteral("頂角入力")});
  Place(Combo1, 360, 720, 1095, 300);
  const char* captions[8] = {"敷地回転", "敷地移動", "敷地削除", "建物取込",
                             "建物回転", "建物移動", "建物削除", "方位削除"};
  // The step of 360 skips 3600, where the third radio button sits.
  const int tops[8] = {1080, 1440, 1800, 2160, 2520, 2880, 3240, 3960};
  for (int i = 0; i < 8; ++i) {
    Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Place(Command1[i], 120, tops[i], 1335, i == 0 ? 345 : 350);
  }
  Frame1 = new QGroupBox(QStringLiteral("敷地面積"), this);
  Place(Frame1, 120, 4440, 1335, 615);
  Label1 = new QLabel(QStringLiteral("0.00"), Frame1);
  Place(Label1, 240, 240, 735, 255);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label1->setAutoFillBackground(true);
  Label1->setBackgroundRole(QPalette::Base);
  Label2 = new QLabel(QStringLiteral("㎡"), Frame1);
  Place(Label2, 1000, 300, 255, 200);
  Label2->setAlignment(Qt::AlignCenter);

  for (int i = 0; i < 3; ++i) {
    // A button that becomes selected, by the user or by the program, runs its Click.
    ConnectEvent(P, Option1[i], &QRadioButton::toggled, this, [this, i] {
      if (Option1[i]->isChecked()) Option1_Click(i);
    });
  }
  // activated fires for a user's choice but not for setCurrentIndex, so Form_Load can reset the
  // box without running Combo1_Click.
  ConnectEvent(P, Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  for (int i = 0; i < 8; ++i)
    ConnectEvent(P, Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
}

void FormSikic::Form_Load() {
  PaletteForm::Form_Load();
  const QColor grey(222, 222, 222);
  SetBack(this, grey);
  for (QRadioButton* o : Option1) SetBack(o, grey);
  SetBack(Frame1, QColor(206, 206, 255));
  Combo1->setCurrentIndex(0);
  if (P.CrossCursorShown == 1) CanvasCroff(P);
  P.CurrentTool = 0;
  P.ToolPhase = common::kPolygon;
  P.ClickStep = 0;
  // The first button is the tool the site plan starts with; selecting it changes no word.
  Option1[0]->setChecked(true);
}

void FormSikic::Option1_Click(int index) {
  // Comes first so that the comparisons below see the tool the restore leaves, not the zoom
  // window's number.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  switch (index) {
    case 0:
      if (P.CurrentTool == 0) return;
      CanvasCroff(P);
      P.CurrentTool = 0;
      P.ToolPhase = common::kPolygon;
      P.ClickStep = 0;
      break;
    case 1: Combo1_Click(); break;
    case 2:
      if (P.CurrentTool == kMarkTool) return;
      CanvasCroff(P);
      P.CurrentTool = kMarkTool;
      P.ToolPhase = common::kSingleClick;
      P.ClickStep = 0;
      break;
    default: break;
  }
}

void FormSikic::Combo1_Click() {
  // A change made while another tool is selected sets nothing; Option1_Click(1) reads the box once
  // the dimension button is chosen.
  if (!Option1[1]->isChecked()) return;
  // Index 0 gives tool 1 and index 1 tool 2; no selection, index -1, counts as 0.
  const auto tool = static_cast<int16_t>(std::max(0, Combo1->currentIndex()) + 1);
  if (P.CurrentTool == tool) return;
  CanvasCroff(P);
  P.CurrentTool = tool;
  P.ClickStep = 0;
  P.ToolPhase = tool == 1 ? common::kTwoPointLine : common::kSingleClick;
}

void FormSikic::Command1_Click(int index) {
  // A site command waiting in a dialog finishes first.
  if (P.Site.CommandRunning) return;
  P.CurrentTool = static_cast<int16_t>(index == 7 ? kMarkDeleteTool : index + 3);
  // With no radio button left checked, picking one is a change again and fires toggled.
  for (QRadioButton* o : Option1) UnselectOption(o);
  SiteCommand(P);
}

}  // namespace plan
