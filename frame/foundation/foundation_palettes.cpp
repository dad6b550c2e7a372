/*
 * Shows the tool palettes of the sill plan and the foundation plan and turns clicks on them into
 * the program's drawing state. Both palettes are tables of options handed to one shared base,
 * which builds the radio buttons and the line type list from them. A choice ends up in
 * `CurrentTool`, `ToolPhase` and `ClickStep` of the shared `FrameProgram`. The sill palette also
 * holds the joist spacing and direction, read through `ReadJoistSettings`. The install functions
 * register the factories that build the palettes.
 */
#include "frame/foundation/foundation_palettes.h"

#include <QEvent>
#include <QLayout>
#include <QLayoutItem>

#include "common/canvas/canvas_form.h"
#include "common/forms/event_entry.h"
#include "common/forms/value_field.h"
#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/joist_spacing_box.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/surface.h"

namespace frame {

namespace {

using M = MDIKForm;

// Marks the option whose tool number depends on the line type list; `Option1_Click` diverts it, so
// -1 itself is not stored in `CurrentTool`.
constexpr int16_t kLineTool = -1;

const QColor kPaletteGrey(222, 222, 222);

// The order of the entries counts: `SelectLineTool` adds the index to the palette's first line
// tool. The foundation palette starts at 7, so its three entries give 7 to 9, and a fourth would
// run into tool 10, the dimension line.
QComboBox* LineTypeList(QWidget* parent, int top) {
  auto* combo = new QComboBox(parent);
  combo->addItems({QStringLiteral("実  線"), QStringLiteral("破  線"), QStringLiteral("一点鎖線")});
  PlaceInTwips(combo, 240, top, 1215, 300);
  return combo;
}

}  // namespace

// Each option row gives caption, tool, phase, top and width. `options` is moved from in the
// initialiser list, so the body must read `options_`.
ToolPalette::ToolPalette(FrameProgram& program, QWidget* parent, const QString& caption,
                         std::vector<MenuItem> enables, std::vector<ToolOption> options,
                         int16_t firstLineTool, int comboTop)
    : StructuralPalette(program, parent, caption, 1590, std::move(enables)),
      options_(std::move(options)),
      firstLineTool_(firstLineTool) {
  // The options stand where the form places them, not in the place holder's caption column.
  if (QLayout* l = layout()) {
    // `takeAt` hands the item over to the caller, and deleting a layout item leaves its widget
    // alive, so both are deleted. An item without a widget gives null, which `delete` accepts.
    while (QLayoutItem* item = l->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    delete l;
  }
  SetPaletteColour(this, kPaletteGrey);
  for (size_t i = 0; i < options_.size(); ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(options_[i].caption), this);
    PlaceInTwips(option, 0, options_[i].top, options_[i].width, 300);
    SetPaletteColour(option, kPaletteGrey);
    const int index = static_cast<int>(i);
    common::ConnectEvent(P, option, &QRadioButton::clicked, this,
                         [this, index] { Option1_Click(index); });
    Option1.push_back(option);
  }
  Combo2 = LineTypeList(this, comboTop);
  // `activated` comes only from the user's choice, so `setCurrentIndex` in `Form_Load` does not
  // run the handler.
  common::ConnectEvent(P, Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
}

// `SetOption` does nothing if the first option is already checked, so the tool state is also set
// outright here. The list goes back to its first entry before that.
void ToolPalette::Form_Load() {
  StructuralPalette::Form_Load();
  Combo2->setCurrentIndex(0);
  SetOption(0);
  if (P.CrossCursorShown == 1) P.ForkSakuz().Croff();
  P.CurrentTool = 0;
  P.ClickStep = 0;
  P.ToolPhase = common::kTwoPointLine;
}

// `setChecked` does not emit `clicked`, so the handler is called by hand.
void ToolPalette::SetOption(int index) {
  if (Option1[index]->isChecked()) return;
  Option1[index]->setChecked(true);
  Option1_Click(index);
}

void ToolPalette::Option1_Click(int index) {
  // This comes before the comparison below, so that the chosen tool is compared with the restored
  // one and not with the zoom tool.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  const ToolOption& o = options_.at(static_cast<size_t>(index));
  if (o.tool == kLineTool) {
    SelectLineTool();
    return;
  }
  // Choosing the current tool again keeps `ClickStep`, so an element already begun is not dropped.
  if (o.tool == P.CurrentTool) return;
  if (frame::ForkSakuz* canvas = P.ForkSakuz.get()) canvas->Croff();
  P.ToolPhase = o.phase;
  P.ClickStep = 0;
  P.CurrentTool = o.tool;
}

// With the second line type chosen, the sill palette gives 1 + 6 = 7 and the foundation palette 1
// + 7 = 8.
void ToolPalette::SelectLineTool() {
  const int16_t t = static_cast<int16_t>(Combo2->currentIndex() + firstLineTool_);
  if (t == P.CurrentTool) return;
  if (frame::ForkSakuz* canvas = P.ForkSakuz.get()) canvas->Croff();
  P.ClickStep = 0;
  P.ToolPhase = common::kTwoPointLine;
  P.CurrentTool = t;
}

void ToolPalette::Combo2_Click() {
  for (size_t i = 0; i < options_.size(); ++i)
    if (options_[i].tool == kLineTool) SetOption(static_cast<int>(i));
  // Needed when the line option was already checked, as `SetOption` then returns at once.
  // Otherwise the tool is already set and this call changes nothing.
  SelectLineTool();
}

// ---- the sill palette ----

SillPalette::SillPalette(FrameProgram& program, QWidget* parent)
    : ToolPalette(program, parent, QStringLiteral("土台伏図"),
                  {&M::Fmenu12, &M::Fmenu13, &M::Emenu1, &M::Vmenu1, &M::Vmenu3, &M::Vmenu5},
                  {{"土    台", 0, 1, 0, 1080},
                   {"大    引", 1, 1, 360, 1080},
                   {"火    打", 2, 1, 720, 1080},
                   {"根太掛", 3, 1, 1080, 1080},
                   {"洋根太", 4, 2, 1440, 975},
                   {"和根太", 5, 2, 1800, 975},
                   {"線入力", kLineTool, 1, 3120, 1215},
                   {"寸法線入力", 10, 3, 3720, 1575},
                   {"寸法文字入力", 11, 1, 4080, 1575},
                   {"文字入力", 12, 0, 4440, 1575},
                   {"削除（一点）", 13, 0, 4800, 1590},
                   {"削除（範囲）", 14, 2, 5160, 1575}},
                  6, 3360) {
  Shape1 = new QFrame(this);
  PlaceInTwips(Shape1, 1080, 120, 495, 135);
  Shape1->setStyleSheet(QStringLiteral("border: 1px solid %1;").arg(StandardColour(2).name()));
  // In the order of options 1 to 5: the swatches are 360 apart like those options, the first at
  // 465 beside the option at 360. Moving an option means moving its swatch.
  const int swatchColours[] = {10, 14, 9, 12, 13};
  for (int k = 0; k < 5; ++k) {
    auto* line = new QFrame(this);
    PlaceInTwips(line, 1080, 480 + 360 * k - 15, 480, 30);
    SetPaletteColour(line, StandardColour(swatchColours[k]));
    Lines.push_back(line);
  }
  Frame1 = new QGroupBox(QStringLiteral("根太設定"), this);
  PlaceInTwips(Frame1, 120, 2160, 1455, 960);
  SetPaletteColour(Frame1, QColor(206, 206, 255));
  auto* label2 = new QLabel(QStringLiteral("間隔"), Frame1);
  PlaceInTwips(label2, 120, 300, 375, 195);
  Text1 = new QLineEdit(Frame1);
  Text1->setMaxLength(4);
  PlaceInTwips(Text1, 520, 240, 495, 270);
  Text1->installEventFilter(this);
  common::WatchValueField(P, Text1, [this](int& k) { Text1_KeyPress(k); });
  auto* label1 = new QLabel(QStringLiteral("mm"), Frame1);
  PlaceInTwips(label1, 1080, 360, 255, 195);
  label1->adjustSize();
  Combo3 = new QComboBox(Frame1);
  Combo3->addItems({QStringLiteral("縦方向"), QStringLiteral("横方向")});
  PlaceInTwips(Combo3, 240, 600, 1095, 300);
}

void SillPalette::Form_Load() {
  Combo3->setCurrentIndex(0);
  Text1->setText(QStringLiteral("300"));
  ToolPalette::Form_Load();
}

void SillPalette::Text1_KeyPress(int& keyAscii) { FilterSpacingKey(keyAscii); }

void SillPalette::Text1_LostFocus() { CheckJoistSpacing(P, *Text1); }

// Leaving the spacing box is noticed here, through the filter installed on `Text1`; the event
// still goes on to the base class.
bool SillPalette::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) RouteSpacingBoxEvent(P, event, [this] { Text1_LostFocus(); });
  return ToolPalette::eventFilter(watched, event);
}

// Without a sill palette the cast gives null and the defaults of `JoistSettings` are returned. The
// spacing is passed on as the text typed; direction 0 is the list's first entry, 縦方向.
JoistSettings ReadJoistSettings(FrameProgram& P) {
  JoistSettings s;
  if (auto* palette = dynamic_cast<SillPalette*>(P.ForkDodai.get())) {
    s.spacing = palette->Text1->text();
    s.direction = static_cast<int16_t>(palette->Combo3->currentIndex());
  }
  return s;
}

void InstallSillPalette(FrameProgram& P) {
  // The lambda holds `P` by reference, so `P` must outlive the factory.
  P.ForkDodai.SetFactory([&P] { return new SillPalette(P, P.MdiParent()); });
}

// ---- the foundation palette ----

FoundationPalette::FoundationPalette(FrameProgram& program, QWidget* parent)
    : ToolPalette(program, parent, QStringLiteral("基礎図"),
                  {&M::Fmenu12, &M::Fmenu13, &M::Emenu1, &M::Vmenu1, &M::Vmenu3},
                  {{"布  基  礎", 0, 1, 0, 1455},
                   {"ｺﾝｸﾘｰﾄB基礎", 1, 1, 360, 1455},
                   {"独立基礎", 2, 0, 720, 1455},
                   {"ｱﾝｶｰﾎﾞﾙﾄ", 3, 0, 1080, 1455},
                   {"換  気  孔", 4, 0, 1440, 1455},
                   {"土間ｺﾝｸﾘｰﾄ", 5, 6, 1800, 1455},
                   {"束　　  石", 6, 0, 2160, 1455},
                   {"線入力", kLineTool, 1, 2520, 1455},
                   {"寸法線入力", 10, 3, 3120, 1575},
                   {"寸法文字入力", 11, 1, 3480, 1575},
                   {"文字入力", 12, 0, 3840, 1575},
                   {"削除（一点）", 13, 0, 4200, 1590},
                   {"削除（範囲）", 14, 2, 4560, 1575}},
                  7, 2760) {
  Command1 = new QPushButton(QStringLiteral("土間コン削除"), this);
  PlaceInTwips(Command1, 120, 4920, 1335, 375);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Runs as a single command: the slab tool is current only during `FoundationCommand`, then the
// user's tool returns. An element half entered is given up, since `ClickStep` stays 0.
void FoundationPalette::Command1_Click() {
  const int16_t kept = P.CurrentTool;
  if (frame::ForkSakuz* canvas = P.ForkSakuz.get()) canvas->Croff();
  P.ClickStep = 0;
  P.CurrentTool = kToolDeleteSlabs;
  FoundationCommand(P);
  P.CurrentTool = kept;
}

void InstallFoundationPalette(FrameProgram& P) {
  P.ForkKiso.SetFactory([&P] { return new FoundationPalette(P, P.MdiParent()); });
}

}  // namespace frame
