/*
 * Builds the shape and hatching option groups and tints the widgets around them. Both builders
 * place their parts in twips through Px and fill the caller's arrays, so button i and sample i
 * describe the same choice. The colouring walks the filled button arrays, so it must run after
 * both builders. The key rule stands apart and only edits the key code it is given.
 */
#include "plan/shell/line_style_options.h"

#include <QColor>
#include <QRadioButton>

#include "plan/shell/key_ascii.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/palette_form.h"

namespace plan {

namespace {
const QColor kHatchBack(206, 206, 255);
const QColor kShapeBack(206, 255, 206);
}  // namespace

QRadioButton* MakeOption(QWidget* parent, const QString& caption, int left, int top, int width,
                         int height) {
  auto* o = new QRadioButton(caption, parent);
  o->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return o;
}

void BuildShapeOptions(QWidget* frame, const std::array<int, 6>& tops,
                       const std::array<int, 6>& heights, std::array<QRadioButton*, 6>& options,
                       SymbolSample** samples) {
  using Kind = SymbolSample::Kind;
  // This order fixes what each option index means; samples must have room for six pointers.
  const Kind kinds[6] = {Kind::Solid,     Kind::Dotted, Kind::DashDot,
                         Kind::Rectangle, Kind::Circle, Kind::Arc};
  for (size_t i = 0; i < 6; ++i) {
    options[i] = MakeOption(frame, QString(), 90, tops[i], 255, heights[i]);
    samples[i] = new SymbolSample(kinds[i], frame);
    samples[i]->setGeometry(Px(405), Px(tops[i]), Px(960), Px(heights[i]));
  }
  // Radio buttons under one parent exclude each other, so shapes and hatchings need separate
  // frames to keep a choice each.
  options[0]->setChecked(true);
}

void BuildHatchOptions(QWidget* frame, const HatchGrid& grid,
                       std::array<QRadioButton*, 4>& options, SymbolSample** samples) {
  for (size_t i = 0; i < 4; ++i) {
    // Even indexes go left, the first two up: index 3 gives left 780 on the lower row, its sample
    // at 1080 twips, pixel 72.
    const int left = i % 2 == 0 ? 90 : 780, top = i < 2 ? grid.upperTop : grid.lowerTop;
    options[i] = MakeOption(frame, QString(), left, top + grid.buttonDrop, 255, 255);
    samples[i] = new SymbolSample(grid.kinds[i], frame);
    samples[i]->setGeometry(Px(left + 300), Px(top), Px(330), Px(330));
  }
  options[0]->setChecked(true);
}

void ColourPaletteParts(QWidget* form, QRadioButton* const* tools, size_t toolCount,
                        QWidget* hatchFrame, const std::array<QRadioButton*, 4>& hatches,
                        QWidget* shapeFrame, const std::array<QRadioButton*, 6>& shapes,
                        SymbolSample* arcSample) {
  SetBack(form, kPaletteBack);
  for (size_t i = 0; i < toolCount; ++i) SetBack(tools[i], kPaletteBack);
  SetBack(hatchFrame, kHatchBack);
  for (QRadioButton* o : hatches) SetBack(o, kHatchBack);
  SetBack(shapeFrame, kShapeBack);
  for (QRadioButton* o : shapes) SetBack(o, kShapeBack);
  // The cover is a plain field, which SetBack does not reach.
  arcSample->cover = kShapeBack;
}

// Edits the key in place: '7' and Backspace pass, '-' becomes 0. Range is left to HatchSpacingMm.
void KeepDigitKeys(int& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (!digit && KeyAscii != kKeyBackspace) KeyAscii = 0;
}

}  // namespace plan
