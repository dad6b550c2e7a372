#pragma once
// The palettes of the electrical plan (ForkDenki) and the plumbing plan (ForkHaisui): the
// option buttons that choose CurrentTool and its click pattern, and the frame "種類" whose
// small buttons choose the kind of the decorative line, circle or arc. The plumbing palette's
// list Combo1 chooses the fixture.

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <cstdint>
#include <vector>

#include "frame/shell/structural_palette.h"

namespace frame {

// One option button: caption, top in twips, and what it chooses: a tool with its pattern, the
// line tool of Frame2, or the fixture of Combo1.
struct InstallationOption {
  const char* caption;
  int top;
  int16_t tool;  // kLineOption or kFixtureOption for the two choices through another control
  int16_t phase;
  int width = 1500;  // twips
};
constexpr int16_t kLineOption = -1;
constexpr int16_t kFixtureOption = -2;

class InstallationPalette : public StructuralPalette {
  Q_OBJECT
 public:
  InstallationPalette(FrameProgram& P, QWidget* parent, const QString& caption,
                      std::vector<InstallationOption> options, int frameTop);

  void Form_Load() override;
  void Option1_Click(int index);
  void Option2_Click(int index);
  // The kind of Frame2 (the first of Option2(1)-(4) selected, else the solid line) becomes the
  // tool; ClickX(2) is cleared for the circle.
  void ChooseLineTool();

  std::vector<QRadioButton*> Option1;
  QGroupBox* Frame2 = nullptr;
  std::vector<QRadioButton*> Option2;

 protected:
  // Selects option `index` as setting its Value to True does: its click runs only when it was
  // not selected yet.
  void SetOption(int index);
  void ChooseTool(int16_t tool, int16_t phase);
  virtual void ChooseFixtureTool() {}
  int OptionOf(int16_t tool) const;

 private:
  std::vector<InstallationOption> options_;
};

class ElectricalPalette : public InstallationPalette {
  Q_OBJECT
 public:
  ElectricalPalette(FrameProgram& P, QWidget* parent);
};

class PlumbingPalette : public InstallationPalette {
  Q_OBJECT
 public:
  PlumbingPalette(FrameProgram& P, QWidget* parent);

  void Form_Load() override;
  void Combo1_Click();

  QComboBox* Combo1 = nullptr;

 protected:
  void ChooseFixtureTool() override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace frame
