#pragma once
// The column plan's two palettes: ForkHasir with the kinds, grades, marks, text and the two
// deletes, and ForkHasir2 with the ten timber species, the five section sizes and the release.
// Only one is open at a time; each hands over to the other with its button.

#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "frame/shell/structural_palette.h"

class QLabel;

namespace frame {

class ColumnPalette : public StructuralPalette {
  Q_OBJECT
 public:
  // species: ForkHasir2, else ForkHasir.
  ColumnPalette(FrameProgram& P, QWidget* parent, bool species);

  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void Option1_Click(int index);
  void Command1_Click();

  std::vector<QRadioButton*> Option1;
  std::vector<QLabel*> Label1;
  QPushButton* Command1 = nullptr;

 private:
  int ToolOf(int index) const { return species_ ? index + 21 : index; }
  bool species_;
};

// The captions of ForkHasir's tools 0-15.
extern const char* const kColumnToolCaptions[16];
// Puts the column palettes behind P.ForkHasir and P.ForkHasir2.
void InstallColumnPalettes(FrameProgram& P);

}  // namespace frame
