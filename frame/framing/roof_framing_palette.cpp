/*
 * Builds the tool palette of the roof-framing plan and hands its entries to the plan's code. The
 * constructor gives the base class a table of tools and adds the joist spacing box, the joist
 * direction list and the girder depth list. InstallRoofFramingPalette sets the factory that
 * creates the palette and a callback that reads its widgets. ReadRoofFramingPalette goes through
 * that callback, so its callers get plain values and need not know the widgets; until the callback
 * is installed they get the default settings.
 */
#include "frame/framing/roof_framing_palette.h"

#include <QLabel>
#include <QPainter>

#include "common/canvas/canvas_form.h"
#include "common/forms/value_field.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/joist_spacing_box.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/surface.h"

namespace frame {

namespace {

using M = MDIKForm;

constexpr int16_t kLineTool = -1;  // the option whose tool the line type chooses
constexpr int16_t kFirstLineTool = kRoofToolSolidLine;
constexpr int kLineTypeTop = 3720;
constexpr int kDefaultDepthEntry = 7;  // "300"

// The legends' strokes in twips: from, to, colour.
struct Stroke {
  int x1, y1, x2, y2, colour;
};
// The heights follow the tops in the tool table below: the stroke at 1200 belongs to the row at
// 1080. Moving a tool means moving its strokes too.
constexpr Stroke kLegendStrokes[] = {
    {960, 60, 960, 240, 9},    {1440, 60, 1440, 240, 9},                                // 桁
    {960, 440, 1440, 440, 2},  {1080, 560, 960, 440, 2},   {1440, 440, 1080, 560, 2},   // 梁丸太
    {960, 800, 1440, 800, 10}, {960, 800, 1080, 900, 10},  {1080, 880, 1320, 880, 10},
    {1440, 800, 1320, 900, 10},                                                          // 受　梁
    {960, 1200, 1440, 1200, 14},                                                         // 火　打
    {960, 1560, 1440, 1560, 12},                                                         // 洋根太
    {960, 1920, 1440, 1920, 13},                                                         // 和根太
};

}  // namespace

RoofFramingPalette::RoofFramingPalette(FrameProgram& program, QWidget* parent)
    : ToolPalette(program, parent, QStringLiteral("小屋伏図"),
                  {&M::Fmenu12, &M::Fmenu13, &M::Emenu1, &M::Vmenu1, &M::Vmenu2, &M::Vmenu6,
                   &M::Vmenu7, &M::Vmenu8},
                  {{"桁", kRoofToolGirder, 1, 0, 960},
                   {"梁丸太", kRoofToolLogBeam, 1, 360, 945},
                   {"受　梁", kRoofToolSupportingBeam, 1, 720, 960},
                   {"火　打", kRoofToolBrace, 1, 1080, 960},
                   {"洋根太", kRoofToolWesternJoists, 2, 1440, 855},
                   {"和根太", kRoofToolJapaneseJoists, 2, 1800, 855},
                   {"線入力", kLineTool, 1, 3480, 1215},
                   {"桁寸法", kRoofToolGirderDepth, 1, 4080, 1575},
                   {"寸法線入力", kRoofToolDimensionLine, 3, 4680, 1575},
                   {"寸法文字入力", kRoofToolDimensionFigure, 1, 5040, 1575},
                   {"文字入力", kRoofToolText, 0, 5400, 1575},
                   {"削除（一点）", kRoofToolDeleteOne, 0, 5760, 1590},
                   {"削除（範囲）", kRoofToolDeleteRectangle, 2, 6120, 1575},
                   {"小屋束", kRoofToolStrut, 0, 3120, 855}},
                  kFirstLineTool, kLineTypeTop) {
  // Options 5 and 13 are picked by their place in the table above, so a row inserted before them
  // would give these heights to other buttons. With 255 twips, the row at 1800 ends at 2055, clear
  // of the frame that starts at 2160.
  Option1[5]->setFixedHeight(common::TwipsToPixel(255));
  Option1[13]->setFixedHeight(common::TwipsToPixel(375));
  Frame1 = new QGroupBox(QStringLiteral("根太設定"), this);
  PlaceInTwips(Frame1, 120, 2160, 1455, 960);
  QPalette back = Frame1->palette();
  back.setColor(QPalette::Window, QColor(206, 206, 255));
  Frame1->setPalette(back);
  // Without automatic filling Qt would not paint the background colour set in the palette.
  Frame1->setAutoFillBackground(true);
  auto* label2 = new QLabel(QStringLiteral("間隔"), Frame1);
  PlaceInTwips(label2, 120, 240, 375, 270);
  Text1 = new QLineEdit(Frame1);
  // Four characters limit the spacing to 9999 mm at most.
  Text1->setMaxLength(4);
  PlaceInTwips(Text1, 520, 240, 495, 270);
  // The filter lets eventFilter see the events of this box, which is how Text1_LostFocus comes to
  // be called.
  Text1->installEventFilter(this);
  // This box has always dropped a refused key without a sound (the sill palette's beeps).
  common::WatchValueField(P, Text1, [this](int& k) { Text1_KeyPress(k); })->RefuseQuietly();
  auto* label1 = new QLabel(QStringLiteral("mm"), Frame1);
  label1->setAlignment(Qt::AlignCenter);
  PlaceInTwips(label1, 1040, 240, 335, 270);
  Combo3 = new QComboBox(Frame1);
  // The order matters, as the index is handed on as JoistDirection: 0 for 縦方向, 1 for 横方向.
  Combo3->addItems({QStringLiteral("縦方向"), QStringLiteral("横方向")});
  PlaceInTwips(Combo3, 240, 600, 1095, 300);
  Combo1 = new QComboBox(this);
  // The index in this list is handed on as DepthEntry, and kDefaultDepthEntry counts on the same
  // order. 任意 comes after all the fixed depths, so its index equals their number.
  for (int16_t depth : kBeamDepths) Combo1->addItem(QString::number(depth));
  Combo1->addItem(QStringLiteral("任意"));
  PlaceInTwips(Combo1, 600, 4320, 855, 300);
}

void RoofFramingPalette::Form_Load() {
  // Every load puts the three entries back to their defaults, so earlier input does not survive
  // it.
  Combo3->setCurrentIndex(0);
  Combo1->setCurrentIndex(kDefaultDepthEntry);
  Text1->setText(QStringLiteral("300"));
  ToolPalette::Form_Load();
}

void RoofFramingPalette::Text1_KeyPress(int& keyAscii) { FilterSpacingKey(keyAscii); }

void RoofFramingPalette::Text1_LostFocus() { CheckJoistSpacing(P, *Text1); }

bool RoofFramingPalette::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) RouteSpacingBoxEvent(P, event, [this] { Text1_LostFocus(); });
  // The base class decides whether an event is consumed; the spacing box is only looked at on the
  // way.
  return ToolPalette::eventFilter(watched, event);
}

void RoofFramingPalette::paintEvent(QPaintEvent* event) {
  // The base class paints first so that the legends lie on top of its drawing.
  ToolPalette::paintEvent(event);
  QPainter p(this);
  p.setPen(StandardColour(2));
  // A one-pixel outline drawn by drawRect comes out one pixel wider than the width given, hence
  // the minus 1.
  p.drawRect(common::TwipsToPixel(960), common::TwipsToPixel(120), common::TwipsToPixel(495) - 1, common::TwipsToPixel(80));  // 桁: the band
  for (const Stroke& s : kLegendStrokes) {
    p.setPen(StandardColour(s.colour));
    p.drawLine(common::TwipsToPixel(s.x1), common::TwipsToPixel(s.y1), common::TwipsToPixel(s.x2), common::TwipsToPixel(s.y2));
  }
  p.setPen(StandardColour(13));
  // drawEllipse takes the bounding box, so this is a circle 200 twips across beside the option at
  // 3120.
  p.drawEllipse(common::TwipsToPixel(1080), common::TwipsToPixel(3200), common::TwipsToPixel(200), common::TwipsToPixel(200));  // 小屋束
}

RoofFramingPaletteSettings ReadRoofFramingPalette(FrameProgram& P) {
  // The callback is tested first because it is empty until InstallRoofFramingPalette has run.
  if (P.RoofFramingPaletteState) return P.RoofFramingPaletteState();
  return {};
}

void InstallRoofFramingPalette(FrameProgram& P) {
  // Both lambdas hold P by reference, so P must outlive the palette form and the callback.
  P.ForkKoya.SetFactory([&P] { return new RoofFramingPalette(P, P.MdiParent()); });
  P.RoofFramingPaletteState = [&P] {
    RoofFramingPaletteSettings s;
    // With no palette, or one of another type, the cast gives null and the default settings are
    // returned.
    if (auto* palette = dynamic_cast<RoofFramingPalette*>(P.ForkKoya.get())) {
      // This is the place in the list and not a depth in mm: the default entry 7 stands for 300.
      s.DepthEntry = static_cast<int16_t>(palette->Combo1->currentIndex());
      s.JoistDirection = static_cast<int16_t>(palette->Combo3->currentIndex());
      // The spacing is handed on as the text in the box, so the reader has to convert it and cope
      // with an empty one.
      s.JoistSpacing = palette->Text1->text();
    }
    return s;
  };
}

}  // namespace frame
