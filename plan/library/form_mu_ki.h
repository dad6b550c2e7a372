#pragma once
// "登録記号呼出": the modal picker of registered symbols and their rotation. It lists the 60
// symbols of the library of its caller (plan symbols for the plan input, line symbols for the
// symbol mode and the perspective views), shows the clicked one in four turns, and writes the
// choice into the caller's name and rotation labels; closing with a symbol chosen selects the
// caller's option again, which arms its placing tool. The caller is told by DrawingMode.

#include <array>
#include <optional>

#include "plan/library/picker_dialog.h"
#include "plan/library/symbol_previews.h"

class QListWidget;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace plan {

struct PlanProgram;

class FormMuKi : public PickerDialog {
  Q_OBJECT
 public:
  explicit FormMuKi(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  QListWidget* List1 = nullptr;   // the 60 symbols
  std::array<platform::PictureBox*, 4> Picture1{};  // previews at 0, 90, 180, 270 degrees
  std::array<QPushButton*, 4> Command1{};           // "０度" ... "２７０度"
  QPushButton* Command2 = nullptr;                  // "ｷｬﾝｾﾙ"
  // Where the previews are drawn: the four pictures (tests put recording surfaces here).
  PreviewBoxes Boxes{};

  // ---- events ----
  void Form_Load();
  void List1_Click(int index);
  void Command1_Click(int index);

  std::optional<PickerCaller> Caller() override;
};

// The caller of the symbol picker by DrawingMode: the plan input's and the symbol mode's
// palettes, the palettes registered in PickerCallers for modes 8 and 9; none otherwise.
std::optional<PickerCaller> SymbolPickerCaller(PlanProgram& P);

// Loads the picker, puts the caller's current choice into Text1 and shows it modal.
void ShowSymbolPicker(PlanProgram& P);

}  // namespace plan
