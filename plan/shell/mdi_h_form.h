#pragma once
// The main window of RalvikPlan: an MDI parent holding the palettes and canvases.

#include <QMainWindow>

class QMdiArea;

namespace plan {

struct PlanProgram;

class MDIHForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIHForm(PlanProgram& P, QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdi_; }

  void Form_Load();

 private:
  PlanProgram& P;
  QMdiArea* mdi_;
};

}  // namespace plan
