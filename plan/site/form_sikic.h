#pragma once
// The tool palette of the site plan (mode 11), "敷地図作成": boundary entry, the site's
// dimensions by the method of the combo box, the orientation marks; eight buttons that run a
// site command at once; the site area.

#include <array>

#include "plan/shell/palette_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace plan {

class FormSikic : public PaletteForm {
  Q_OBJECT
 public:
  FormSikic(PlanProgram& P, QWidget* parent = nullptr);

  // ---- controls ----
  std::array<QRadioButton*, 3> Option1{};  // "境界線入力", "敷地寸法入力", "方位設定"
  QComboBox* Combo1 = nullptr;             // "対角入力", "頂角入力"
  // "敷地回転", "敷地移動", "敷地削除", "建物取込", "建物回転", "建物移動", "建物削除", "方位削除"
  std::array<QPushButton*, 8> Command1{};
  QGroupBox* Frame1 = nullptr;  // "敷地面積"
  QLabel* Label1 = nullptr;     // the site area
  QLabel* Label2 = nullptr;     // "㎡"

  // ---- events ----
  void Form_Load();
  void Option1_Click(int index);
  void Combo1_Click();
  void Command1_Click(int index);
};

}  // namespace plan
