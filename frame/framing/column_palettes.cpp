/*
 * Builds the two palettes of the column plan from one class: the drawing tools, and the species
 * and sizes to set on columns. A button click ends up in the tool state shared through
 * FrameProgram, and ColumnCommand picks its action from CurrentTool. Command1 swaps the palettes
 * by unloading one and showing the other, with CurrentTool telling Form_Unload that a swap is
 * under way. InstallColumnPalettes has to run before either form is first created, since it
 * supplies their factories.
 */
#include "frame/framing/column_palettes.h"

#include <QLabel>
#include <QPainter>

#include "common/canvas/canvas_form.h"
#include "common/forms/event_entry.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/column_symbols.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/surface.h"

namespace frame {

// Entry i labels Option1[i]. The letters and the special legends 7, 8, 9 and 11 in the constructor
// follow the same order, so a change here must be made there too.
const char* const kColumnToolCaptions[16] = {
    "一等並柱", "一 等 柱", "一方無地", "二方無地", "三方無地", "四方無地", "玄 関 柱", "横半割柱",
    "縦半割柱", "通 し 柱", "床  柱",   "４ ｍ 柱", "鉄  骨",   "文字入力", "削除（一点）",
    "削除（範囲）"};

namespace {

using M = MDIKForm;
constexpr int kPaletteWidth = 1590;
const char* const kSizeCaptions[5] = {"３．５寸", "４．０寸", "４．５寸", "５．０寸", "５．５寸"};

// Red sits in the lowest byte: 0x00FFFF00 gives red 0, green 255, blue 255, which is cyan.
QColor Colour(int32_t vb) {  // the platform's 0x00BBGGRR
  return QColor(vb & 0xff, (vb >> 8) & 0xff, (vb >> 16) & 0xff);
}

// Both roles are set because buttons may paint from Button and plain widgets from Window; without
// auto-fill a child widget would let its parent show through.
void SetBack(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  pal.setColor(QPalette::Button, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(common::TwipsToPixel(left), common::TwipsToPixel(top), common::TwipsToPixel(width), common::TwipsToPixel(height));
}

// A legend: a filled square with a letter, a bar, or a square framed by a circle or a square.
class Legend : public QLabel {
 public:
  enum Frame { kNone, kCircle, kSquare };
  // An invalid fill, QColor(), means no filling; with kNone it leaves a bare outline.
  Legend(QWidget* parent, const QString& text, QColor fill, Frame frame, QColor outline)
      : QLabel(text, parent), fill_(fill), frame_(frame), outline_(outline) {
    setAlignment(Qt::AlignCenter);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // One pixel less on the right and bottom, because a drawn outline reaches one pixel beyond the
    // rectangle's size.
    const QRect all = rect().adjusted(0, 0, -1, -1);
    QRect inner = all;
    if (frame_ != kNone) {
      // The margin between frame and filling scales with the width: 28 pixels give 28 * 55 / 280 =
      // 5 on each side.
      const int m = all.width() * 55 / 280;
      inner = all.adjusted(m, m, -m, -m);
      p.setPen(outline_);
      if (frame_ == kCircle)
        p.drawEllipse(all);
      else
        p.drawRect(all);
    }
    if (fill_.isValid()) p.fillRect(inner, fill_);
    if (frame_ == kNone && !fill_.isValid()) {
      p.setPen(outline_);
      p.drawRect(all);
    }
    // QLabel opens its own painter on this widget, and only one may be active at a time. Calling
    // it last puts the letter on top of the filling.
    p.end();
    QLabel::paintEvent(e);
  }

 private:
  QColor fill_;
  Frame frame_;
  QColor outline_;
};

}  // namespace

// Both kinds create 16 buttons, so an index is valid in either. The child widgets have the palette
// as parent, and Qt deletes them with it.
ColumnPalette::ColumnPalette(FrameProgram& program, QWidget* parent, bool species)
    : StructuralPalette(program, parent, QStringLiteral("柱伏図"), kPaletteWidth,
                        species ? std::vector<MenuItem>{&M::Emenu1, &M::Vmenu1, &M::Vmenu2,
                                                        &M::Vmenu4, &M::Vmenu7, &M::Vmenu8}
                                : std::vector<MenuItem>{&M::Fmenu12, &M::Fmenu13, &M::Emenu1,
                                                        &M::Vmenu1, &M::Vmenu2, &M::Vmenu4,
                                                        &M::Vmenu7, &M::Vmenu8},
                        species ? std::vector<MenuItem>{&M::Fmenu12, &M::Fmenu13}
                                : std::vector<MenuItem>{},
                        false),
      species_(species) {
  const QColor grey(222, 222, 222);
  SetBack(this, grey);
  const QColor cyan = Colour(platform::QBColor(11));
  const QColor magenta = Colour(platform::QBColor(13));
  for (int i = 0; i < 16; ++i) {
    auto* o = new QRadioButton(this);
    SetBack(o, grey);
    Option1.push_back(o);
    // i is captured by value, so each button keeps its own index after the loop.
    common::ConnectEvent(P, o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }
  if (!species) {
    for (int i = 0; i < 16; ++i) Option1[i]->setText(QString::fromUtf8(kColumnToolCaptions[i]));
    for (int i = 0; i < 13; ++i) Place(Option1[i], 0, 300 * i, 1200, 300);
    Place(Option1[13], 0, 3900, 1575, 300);
    Place(Option1[14], 0, 4200, 1590, 300);
    Place(Option1[15], 0, 4500, 1575, 300);
    const char* letters[13] = {"N", "0", "1", "2", "3", "4", "G", "", "", "", "T", "", "S"};
    for (int i = 0; i < 13; ++i) {
      Legend* l;
      if (i == 7 || i == 8) {
        l = new Legend(this, QString(), magenta, Legend::kNone, Qt::black);
        // The bar for 7 lies flat and the one for 8 stands upright; the 45 centres the flat one in
        // the square's height, (195 - 105) / 2.
        Place(l, 1320, 20 + 300 * i + (i == 7 ? 45 : 0), i == 7 ? 195 : 105, i == 7 ? 105 : 195);
      } else if (i == 9 || i == 11) {
        l = new Legend(this, QString(), cyan, i == 9 ? Legend::kCircle : Legend::kSquare,
                       i == 9 ? QColor(Qt::black) : QColor(0, 192, 0));
        Place(l, 1280, 300 * i, 280, 280);
      } else {
        l = new Legend(this, QString::fromLatin1(letters[i]), cyan, Legend::kNone, Qt::black);
        Place(l, 1320, 20 + 300 * i, 195, 195);
      }
      Label1.push_back(l);
    }
  } else {
    for (int i = 0; i < 10; ++i) {
      Place(Option1[i], 220, 300 * i, 1380, 300);
      // Species numbers start at 1, so button 0 shows the colour of species 1. The button texts
      // come later, in Form_Load.
      auto* swatch = new Legend(this, QString(), Colour(SpeciesColours(i + 1)), Legend::kNone,
                                Qt::black);
      Place(swatch, 0, 20 + 300 * i, 200, 260);
      Label1.push_back(swatch);
    }
    for (int k = 0; k < 5; ++k) {
      Option1[10 + k]->setText(QString::fromUtf8(kSizeCaptions[k]));
      Place(Option1[10 + k], 0, 3000 + 300 * k, k < 3 ? 1080 : 975, 300);
      const QColor outline = k == 0 ? QColor(Qt::black) : Colour(platform::QBColor(k + 9));
      // Outline only: the first size is a smaller black square, the other four take QBColor 10 to
      // 13. Unlike the other legends, these are not kept in Label1.
      auto* shape = new Legend(this, QString(), QColor(), Legend::kNone, outline);
      Place(shape, 1200, 3000 + 300 * k + (k == 0 ? 60 : 20), k == 0 ? 165 : 258, k == 0 ? 165 : 258);
    }
    Option1[15]->setText(QStringLiteral("設定解除"));
    Place(Option1[15], 0, 4500, 1575, 300);
  }
  Command1 = new QPushButton(species ? QStringLiteral("戻　　る") : QStringLiteral("材種設定"), this);
  Place(Command1, 120, 4800, 1335, 375);
  common::ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ColumnPalette::Form_Load() {
  StructuralPalette::Form_Load();
  // Entries 2 to 11 of Folders hold the species names; entry 12 is the default species number that
  // ColumnCommand keeps.
  if (species_)
    for (int i = 0; i < 10; ++i) Option1[i]->setText(P.Folders(i + 2));
  // setChecked does not emit clicked, so Option1_Click does not run and the tool state is set by
  // hand below.
  Option1[0]->setChecked(true);
  if (P.CrossCursorShown == 1) P.ForkSakuz().Croff();
  P.CurrentTool = 0;
  P.ClickStep = 0;
  P.ToolPhase = 0;
}

// Command1_Click stores the other palette's starting tool before unloading this one. That value is
// the sign of a swap, and cancel is then left as it came.
void ColumnPalette::Form_Unload(bool& cancel) {
  // The hand-over to the other palette goes without a question.
  if (P.CurrentTool == (species_ ? 0 : kColumnToolFirstSpecies)) return;
  StructuralPalette::Form_Unload(cancel);
}

void ColumnPalette::Option1_Click(int index) {
  // Must precede the comparison below, which would otherwise see the zoom tool in CurrentTool.
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  const int tool = ToolOf(index);
  Option1[index]->setChecked(true);
  if (tool == P.CurrentTool) return;  // the same tool keeps its points
  if (P.ForkSakuz.Loaded()) P.ForkSakuz().Croff();
  P.ToolPhase = static_cast<int16_t>(tool == kColumnToolDeleteRectangle ? 2 : 0);
  P.ClickStep = 0;
  P.CurrentTool = static_cast<int16_t>(tool);
}

void ColumnPalette::Command1_Click() {
  // Unloading may destroy this object, so the program reference and toSpecies are taken into
  // locals first and no member is used afterwards.
  FrameProgram& program = P;  // this palette ends here
  const bool toSpecies = !species_;
  // Set before Unload, because Form_Unload reads it to skip the question.
  program.CurrentTool = static_cast<int16_t>(toSpecies ? kColumnToolFirstSpecies : 0);
  (toSpecies ? program.ForkHasir : program.ForkHasir2).Unload();
  common::FormRef<StructuralPalette>& next = toSpecies ? program.ForkHasir2 : program.ForkHasir;
  ShowPalette(program, next());
  // Set a second time because Form_Load puts CurrentTool back to 0, which would be wrong for the
  // species palette.
  program.CurrentTool = static_cast<int16_t>(toSpecies ? kColumnToolFirstSpecies : 0);
  program.ClickStep = 0;
  program.ToolPhase = 0;
  if (toSpecies)
    DrawColumnSpeciesView(program);
  else
    ColumnRedraw(program);
}

// The factories run later and hold P by reference, so P must outlive them. The last argument
// chooses tools (false) or species and sizes (true).
void InstallColumnPalettes(FrameProgram& P) {
  P.ForkHasir.SetFactory([&P] { return new ColumnPalette(P, P.MdiParent(), false); });
  P.ForkHasir2.SetFactory([&P] { return new ColumnPalette(P, P.MdiParent(), true); });
}

}  // namespace frame
