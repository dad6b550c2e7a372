#pragma once
// The tool palettes of the foundation plan (ForkKiso) and the sill plan (ForkDodai): the
// option buttons that choose CurrentTool and its click pattern, the line type, and in the sill
// palette the joist spacing and direction with the colour swatches of its members.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <vector>

#include "frame/shell/structural_palette.h"

namespace frame {

// One option: its caption, its tool and its click pattern; a tool of -1 is the line tool.
struct ToolOption {
  const char* caption;
  int16_t tool;
  int16_t phase;
  int top;  // twips
  int width;
};

// What the two palettes share: the option buttons, the line-type list and their handlers.
class ToolPalette : public StructuralPalette {
  Q_OBJECT
 public:
  ToolPalette(FrameProgram& P, QWidget* parent, const QString& caption,
              std::vector<MenuItem> enables, std::vector<ToolOption> options,
              int16_t firstLineTool, int comboTop);

  void Form_Load() override;
  void Option1_Click(int index);
  void Combo2_Click();

  std::vector<QRadioButton*> Option1;
  QComboBox* Combo2 = nullptr;

 protected:
  void SelectLineTool();
  // Selects option `index` as setting its Value to True does: its click runs only when it was
  // not selected yet.
  void SetOption(int index);

 private:
  std::vector<ToolOption> options_;
  int16_t firstLineTool_;
};

class SillPalette : public ToolPalette {
  Q_OBJECT
 public:
  SillPalette(FrameProgram& P, QWidget* parent);

  void Form_Load() override;
  // Digits and Backspace pass; any other key is dropped (keyAscii 0).
  void Text1_KeyPress(int& keyAscii);
  void Text1_LostFocus();

  QFrame* Shape1 = nullptr;
  std::vector<QFrame*> Lines;  // Line1 .. Line5
  QGroupBox* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QComboBox* Combo3 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class FoundationPalette : public ToolPalette {
  Q_OBJECT
 public:
  FoundationPalette(FrameProgram& P, QWidget* parent);

  // "土間コン削除": the slab delete, the tool in use kept with its clicks dropped.
  void Command1_Click();

  QPushButton* Command1 = nullptr;
};

}  // namespace frame
