#pragma once
// The roof-framing plan's palette ForkKoya: the member tools with their legends in the colours
// of their symbols, the joist spacing and direction, the line type, and the depth that the
// girder-depth tool gives.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "frame/foundation/foundation_palettes.h"

namespace frame {

class RoofFramingPalette : public ToolPalette {
  Q_OBJECT
 public:
  RoofFramingPalette(FrameProgram& P, QWidget* parent);

  void Form_Load() override;
  // Digits and Backspace pass; any other key is dropped (keyAscii 0), without a beep.
  void Text1_KeyPress(int& keyAscii);
  void Text1_LostFocus();

  QGroupBox* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QComboBox* Combo3 = nullptr;
  QComboBox* Combo1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The legends beside the member tools.
  void paintEvent(QPaintEvent* event) override;
};

// Puts the roof-framing palette behind P.ForkKoya, with its settings as the program's provider.
void InstallRoofFramingPalette(FrameProgram& P);

}  // namespace frame
