#pragma once
// The main window of RalvikPlan: an MDI parent holding the palettes and canvases, with the
// menu bar, the status bar (floor label, pitch box, X/Y/T read-out) and the prompt line.

#include <QMainWindow>
#include <array>

class QComboBox;
class QLabel;
class QMdiArea;

namespace plan {

struct PlanProgram;

class MDIHForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIHForm(PlanProgram& P, QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdi_; }

  void Form_Load();

  // The prompt line at the bottom.
  QLabel* Msg = nullptr;
  // Status fields: (1) the floor label, (2)-(4) the X, Y and T read-out in mm.
  std::array<QLabel*, 5> Label2{};
  // The pitch box: "1/1", "1/2", "1/4", "1/6", "1/12", "1/24", "ﾌﾘｰ".
  QComboBox* Combo1 = nullptr;

 private:
  PlanProgram& P;
  QMdiArea* mdi_;
};

}  // namespace plan
