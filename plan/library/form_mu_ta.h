#pragma once
// "登録記号": the modal picker of fitting patterns (fitting setting: interior fittings or
// entrance and back doors, by CurrentTool) and of registered patterns (elevation,
// development-view and perspective editors). It lists the library's names, previews the
// clicked shape, and "決　　定" writes the choice into the caller's label; closing with a
// label that is not empty selects the caller's option, which arms its tool.

#include <optional>

#include "plan/library/picker_dialog.h"

class QListWidget;
class QPushButton;

namespace platform {
class PictureBox;
class Surface;
}  // namespace platform

namespace plan {

struct PlanProgram;

class FormMuTa : public PickerDialog {
  Q_OBJECT
 public:
  explicit FormMuTa(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  QListWidget* List1 = nullptr;  // 80, 19 or 60 entries
  platform::PictureBox* Picture1 = nullptr;
  QPushButton* Command1 = nullptr;  // "決　　定"
  QPushButton* Command2 = nullptr;  // "キャンセル"
  // Where the preview is drawn: the picture (tests put a recording surface here).
  platform::Surface* Box = nullptr;

  // ---- events ----
  void Form_Load();
  void List1_Click(int index);
  void Command1_Click();

  std::optional<PickerCaller> Caller() override;
};

// The caller by DrawingMode (and CurrentTool in the fitting setting): the fitting palette in
// mode 2; in mode 10 the palette registered for it; in every other mode the one registered for
// that mode, else the one registered for 5.
std::optional<PickerCaller> PatternPickerCaller(PlanProgram& P);

// Loads the picker, puts the caller's current label into Text1 and shows it modal.
void ShowPatternPicker(PlanProgram& P);

// The previews on a surface: fitting kind k of the fitting library, pattern n of the pattern
// library; a missing or empty one is a dot at the origin.
void PreviewFittingShape(PlanProgram& P, int k, platform::Surface& s);
void PreviewPatternSymbol(PlanProgram& P, int n, platform::Surface& s);

}  // namespace plan
