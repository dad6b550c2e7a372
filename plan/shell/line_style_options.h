#pragma once
// The option groups the drawing palettes share: the decorative-line shapes with their samples,
// the hatching directions with theirs, the palette colours behind them, and the digits-only
// key rule of the hatching spacing box. Each palette places them at its own twips.

#include <QString>
#include <array>

#include "plan/shell/shape_sample.h"

class QRadioButton;
class QWidget;

namespace plan {

// The hatch spacing box of both palettes, in mm: "100" when the palette loads; a value outside
// 10-500 reads as 50.
inline constexpr int kHatchSpacingMinMm = 10;
inline constexpr int kHatchSpacingMaxMm = 500;
inline constexpr int kHatchSpacingFallbackMm = 50;
inline const char* const kHatchSpacingDefault = "100";
// The spacing a box's value stands for, and whether it was in range.
inline bool HatchSpacingMm(double& mm) {
  if (mm >= kHatchSpacingMinMm && mm <= kHatchSpacingMaxMm) return true;
  mm = kHatchSpacingFallbackMm;
  return false;
}

// An option button with its caption at (left, top), width x height twips.
QRadioButton* MakeOption(QWidget* parent, const QString& caption, int left, int top, int width,
                         int height);

// The six shapes (three line styles, the rectangle, the circle, the arc), each a button at
// left 90 and its sample beside it, one row per top and height.
void BuildShapeOptions(QWidget* frame, const std::array<int, 6>& tops,
                       const std::array<int, 6>& heights, std::array<QRadioButton*, 6>& options,
                       SymbolSample** samples);

// The four hatchings two by two: the upper row at upperTop, the lower at lowerTop, each button
// buttonDrop twips below its sample's top.
struct HatchGrid {
  std::array<SymbolSample::Kind, 4> kinds;
  int upperTop = 0, lowerTop = 0, buttonDrop = 0;
};
void BuildHatchOptions(QWidget* frame, const HatchGrid& grid,
                       std::array<QRadioButton*, 4>& options, SymbolSample** samples);

// Keeps digits and Backspace; any other key is discarded (KeyAscii 0).
void KeepDigitKeys(int& KeyAscii);

// The palette grey behind the form and its tool buttons, blue behind the hatchings, green behind
// the shapes (the arc sample's cover too).
void ColourPaletteParts(QWidget* form, QRadioButton* const* tools, size_t toolCount,
                        QWidget* hatchFrame, const std::array<QRadioButton*, 4>& hatches,
                        QWidget* shapeFrame, const std::array<QRadioButton*, 6>& shapes,
                        SymbolSample* arcSample);

template <size_t N>
void ColourLineStyleOptions(QWidget* form, const std::array<QRadioButton*, N>& tools,
                            QWidget* hatchFrame, const std::array<QRadioButton*, 4>& hatches,
                            QWidget* shapeFrame, const std::array<QRadioButton*, 6>& shapes,
                            SymbolSample* arcSample) {
  ColourPaletteParts(form, tools.data(), N, hatchFrame, hatches, shapeFrame, shapes, arcSample);
}

}  // namespace plan
