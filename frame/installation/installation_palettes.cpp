/*
 * Builds the two plans' tool palettes from tables of options and turns clicks into CurrentTool,
 * ToolPhase and ClickStep of FrameProgram. A table row names its tool directly, or holds a marker
 * that hands the choice to the line kind buttons or the fixture list. Those secondary controls
 * first select the option they belong to and then choose the tool. Choosing the current tool again
 * changes nothing, so the two steps can overlap. Loading a palette selects its first option and
 * resets the click state.
 */
#include "frame/installation/installation_palettes.h"

#include <QPainter>

#include "common/canvas/canvas_form.h"
#include "common/forms/event_entry.h"
#include "common/vb/tool_state.h"
#include "frame/installation/installation_core.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/surface.h"

namespace frame {

namespace {

using M = MDIKForm;

const QColor kPaletteGrey(222, 222, 222);
// KindPictures also paints with this colour to hide part of a circle, so frame and cover have to
// share it.
const QColor kFrameBlue(206, 206, 255);

int Px(int twips) { return common::TwipsToPixel(twips); }

// The pictures beside the kind buttons: solid, dotted and dash-dot lines, a circle, and the
// arc (a circle whose lower part a box in the frame's colour covers).
class KindPictures : public QWidget {
 public:
  explicit KindPictures(QWidget* parent) : QWidget(parent) {
    // The widget spans the whole frame, so it lets mouse events through instead of taking them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DotLine, Qt::DashDotLine};
    for (int k = 0; k < 3; ++k) {
      p.setPen(QPen(Qt::black, 1, styles[k]));
      // The lines lie at 300, 600 and 900 twips, level with the middle of the buttons, which start
      // at 180, 480 and 780 and are 225 high.
      const int y = Px(300 + 300 * k);
      p.drawLine(Px(360), y, Px(720), y);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Px(1020), Px(180), Px(300), Px(300));  // Shape1(1)
    p.drawEllipse(Px(1020), Px(600), Px(300), Px(300));  // Shape1(2)
    // Painted after the circle, which spans 600 to 900 twips, this box hides everything from 760
    // down and leaves the upper part as the arc.
    p.fillRect(Px(1000), Px(760), Px(340), Px(160), kFrameBlue);  // Shape1(3)
  }
};

// A row's position is also its index in Option1. The gap between the line option at 2880 and the
// next one at 4320 holds the kind frame, which runs from 3120 to 4290.
std::vector<InstallationOption> ElectricalOptions() {
  return {{"分　電　盤", 0, kElectricalToolBoard, 0},
          {"コンセント", 360, kElectricalToolOutlet, 1},
          {"スイッチ", 720, kElectricalToolSwitch, 0},
          {"天井照明", 1080, kElectricalToolCeilingLight, 0},
          {"壁照明", 1440, kElectricalToolWallLight, 1},
          {"チャイム", 1800, kElectricalToolChime, 0},
          {"電話", 2160, kElectricalToolTelephone, 0},
          {"テレビ", 2520, kElectricalToolTv, 0},
          {"装飾線入力", 2880, kLineOption, 0},
          {"寸法線入力", 4320, kInstallationToolDimensionLine, common::kThreePoints},
          {"寸法文字入力", 4680, kInstallationToolDimensionFigure, common::kTwoPointLine},
          {"文字入力", 5040, kInstallationToolText, common::kSingleClick},
          {"削除（一点）", 5400, kInstallationToolDeleteOne, common::kSingleClick},
          {"削除（範囲）", 5760, kInstallationToolDeleteRectangle, common::kTwoPointRectangle}};
}

// The fixture list fits between the first two options (330 to 630 twips) and the kind frame
// between 2460 and 3630. The phase 0 in the two marker rows is not used, since the methods they
// lead to set their own phase.
std::vector<InstallationOption> PlumbingOptions() {
  // The pipe options leave room for their legends.
  return {{"給排設備入力", 0, kFixtureOption, 0},
          {"給水管", 720, kPlumbingToolWaterPipe, common::kTwoPointLine, 960},
          {"給湯管", 1080, kPlumbingToolHotWaterPipe, common::kTwoPointLine, 960},
          {"排水管", 1440, kPlumbingToolDrainPipe, common::kTwoPointLine, 960},
          {"汚水管", 1800, kPlumbingToolSewagePipe, common::kTwoPointLine, 960},
          {"装飾線入力", 2160, kLineOption, 0},
          {"寸法線入力", 3720, kInstallationToolDimensionLine, common::kThreePoints},
          {"寸法文字入力", 4080, kInstallationToolDimensionFigure, common::kTwoPointLine},
          {"文字入力", 4440, kInstallationToolText, common::kSingleClick},
          {"削除（一点）", 4800, kInstallationToolDeleteOne, common::kSingleClick},
          {"削除（範囲）", 5160, kInstallationToolDeleteRectangle, common::kTwoPointRectangle}};
}

const std::vector<MenuItem> kInstallationMenus{&M::Fmenu12, &M::Fmenu13, &M::Emenu1, &M::Vmenu7,
                                               &M::Vmenu8};

}  // namespace

InstallationPalette::InstallationPalette(FrameProgram& program, QWidget* parent,
                                         const QString& caption,
                                         std::vector<InstallationOption> options, int frameTop)
    : StructuralPalette(program, parent, caption, 1590, kInstallationMenus, {}, false),
      options_(std::move(options)) {
  SetPaletteColour(this, kPaletteGrey);
  for (size_t i = 0; i < options_.size(); ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(options_[i].caption), this);
    PlaceInTwips(option, 60, options_[i].top, options_[i].width, 300);
    SetPaletteColour(option, kPaletteGrey);
    const int index = static_cast<int>(i);
    // `clicked` is not emitted by setChecked, so the initial selection at the end of this
    // constructor runs no handler.
    common::ConnectEvent(P, option, &QRadioButton::clicked, this,
                         [this, index] { Option1_Click(index); });
    Option1.push_back(option);
  }
  Frame2 = new QGroupBox(QStringLiteral("種類"), this);
  PlaceInTwips(Frame2, 120, frameTop, 1455, 1170);
  SetPaletteColour(Frame2, kFrameBlue);
  auto* pictures = new KindPictures(Frame2);
  PlaceInTwips(pictures, 0, 0, 1455, 1170);
  // The left column holds the three line kinds, the right one circle and arc. The order is the one
  // ChooseLineTool relies on, and the places match KindPictures.
  const int lefts[] = {120, 120, 120, 780, 780};
  const int tops[] = {180, 480, 780, 240, 660};
  for (int k = 0; k < 5; ++k) {
    // With Frame2 as parent these buttons form an exclusive group of their own, so choosing a kind
    // does not uncheck the tool option in Option1.
    auto* option = new QRadioButton(Frame2);
    PlaceInTwips(option, lefts[k], tops[k], 225, 225);
    SetPaletteColour(option, kFrameBlue);
    common::ConnectEvent(P, option, &QRadioButton::clicked, this, [this, k] { Option2_Click(k); });
    Option2.push_back(option);
  }
  Option2[0]->setChecked(true);
  Option1[0]->setChecked(true);
}

// Returns the first row with this tool, or -1. SetOption does not check its index, so callers ask
// just for markers their own table contains.
int InstallationPalette::OptionOf(int16_t tool) const {
  for (size_t i = 0; i < options_.size(); ++i)
    if (options_[i].tool == tool) return static_cast<int>(i);
  return -1;
}

void InstallationPalette::Form_Load() {
  StructuralPalette::Form_Load();
  SetOption(0);
  if (P.CrossCursorShown == 1) P.ForkSakuz().Croff();
  // Selecting the option above may or may not have run its click handler, so the starting state is
  // set here in either case.
  P.CurrentTool = 0;
  P.ClickStep = 0;
  P.ToolPhase = common::kSingleClick;
}

void InstallationPalette::SetOption(int index) {
  if (Option1[index]->isChecked()) return;
  Option1[index]->setChecked(true);
  // setChecked emits no `clicked`, so the handler is called by hand.
  Option1_Click(index);
}

void InstallationPalette::ChooseTool(int16_t tool, int16_t phase) {
  // The tool already chosen keeps its half-done sequence.
  if (tool == P.CurrentTool) return;
  // The canvas may not exist yet; the tool is changed all the same.
  if (frame::ForkSakuz* canvas = P.ForkSakuz.get()) canvas->Croff();
  P.ToolPhase = phase;
  P.ClickStep = 0;
  P.CurrentTool = tool;
}

void InstallationPalette::Option1_Click(int index) {
  // The restore comes first because the choose methods compare the wanted tool with CurrentTool.
  // Otherwise they would compare it with the zoom tool and restart the sequence.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  const InstallationOption& o = options_.at(static_cast<size_t>(index));
  if (o.tool == kLineOption) {
    ChooseLineTool();
  } else if (o.tool == kFixtureOption) {
    ChooseFixtureTool();
  } else {
    ChooseTool(o.tool, o.phase);
  }
}

// Button k from 1 to 4 takes entry k - 1 of both tables: button 3 gives kTools[2], the circle,
// with the phase kCircle. Button 0 needs no test, as the solid line is the default.
void InstallationPalette::ChooseLineTool() {
  static constexpr int16_t kTools[] = {kInstallationToolDottedLine, kInstallationToolDashDotLine,
                                       kInstallationToolCircle, kInstallationToolArc};
  static constexpr int16_t kPhases[] = {common::kTwoPointLine, common::kTwoPointLine,
                                        common::kCircle, common::kThreePoints};
  int16_t tool = kInstallationToolSolidLine, phase = common::kTwoPointLine;
  for (int k = 1; k <= 4; ++k)
    if (Option2[static_cast<size_t>(k)]->isChecked()) {
      tool = kTools[k - 1];
      phase = kPhases[k - 1];
      break;
    }
  if (tool == P.CurrentTool) return;
  if (frame::ForkSakuz* canvas = P.ForkSakuz.get()) canvas->Croff();
  P.ClickStep = 0;
  P.ToolPhase = phase;
  P.CurrentTool = tool;
  // The circle's radius slot, which the canvas's rubber band fills.
  if (phase == common::kCircle) P.ClickX(2) = 0;
}

// The index is not needed, since ChooseLineTool reads the buttons. If the line option was not
// selected, SetOption already runs ChooseLineTool and the second call returns early; if it was,
// SetOption does nothing and the second call makes the change.
void InstallationPalette::Option2_Click(int) {
  SetOption(OptionOf(kLineOption));
  ChooseLineTool();
}

ElectricalPalette::ElectricalPalette(FrameProgram& program, QWidget* parent)
    : InstallationPalette(program, parent, QStringLiteral("基礎図作成"), ElectricalOptions(), 3120) {
}

PlumbingPalette::PlumbingPalette(FrameProgram& program, QWidget* parent)
    : InstallationPalette(program, parent, QStringLiteral("給排水設備図"), PlumbingOptions(), 2460) {
  Combo1 = new QComboBox(this);
  // The item order is the numbering of the plumbing tools 0 to 3, because ChooseFixtureTool uses
  // the list index as the tool.
  Combo1->addItems({QStringLiteral("給水口"), QStringLiteral("排水口"), QStringLiteral("雑排桝"),
                    QStringLiteral("汚水桝")});
  PlaceInTwips(Combo1, 240, 330, 1215, 300);
  common::ConnectEvent(P, Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  // The form data leaves the first option unselected: the load selects it.
  Option1[0]->setAutoExclusive(false);
  // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
  // lifted around this call.
  Option1[0]->setChecked(false);
  Option1[0]->setAutoExclusive(true);
}

// The list is set first because loading the base selects option 0, whose handler reads the list's
// index.
void PlumbingPalette::Form_Load() {
  Combo1->setCurrentIndex(0);
  InstallationPalette::Form_Load();
}

void PlumbingPalette::ChooseFixtureTool() {
  ChooseTool(static_cast<int16_t>(Combo1->currentIndex()), common::kSingleClick);
}

// Works like Option2_Click: either SetOption or the direct call sets the tool, and the other has
// no effect.
void PlumbingPalette::Combo1_Click() {
  SetOption(OptionOf(kFixtureOption));
  ChooseFixtureTool();
}

void PlumbingPalette::paintEvent(QPaintEvent* event) {
  InstallationPalette::paintEvent(event);
  // The legends beside the pipe options, in the colours the pipes are drawn in.
  QPainter p(this);
  // One entry for each pipe option, in the order of the rows in PlumbingOptions.
  const int colours[] = {13, 12, 9, 14};
  for (int k = 0; k < 4; ++k) {
    p.setPen(QPen(StandardColour(colours[k]), 2));
    // The middle of each option, which is 300 high: 870, 1230, 1590 and 1950 twips. The options
    // end at 1020, so lines from 1080 on stay clear of them.
    const int y = Px(720 + 360 * k + 150);
    p.drawLine(Px(1080), y, Px(1500), y);
  }
}

// The factories keep a reference to P, so P has to outlive them. The parent window is looked up
// when a palette is created, not here.
void InstallInstallationPalettes(FrameProgram& P) {
  P.ForkDenki.SetFactory([&P] { return new ElectricalPalette(P, P.MdiParent()); });
  P.ForkHaisui.SetFactory([&P] { return new PlumbingPalette(P, P.MdiParent()); });
}

}  // namespace frame
