#pragma once
// The main window of RalvikFrame: an MDI parent holding its palettes and canvas.

#include <QMainWindow>

class QMdiArea;

namespace frame {

struct FrameProgram;

class MDIKForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIKForm(FrameProgram& P, QWidget* parent = nullptr);

 private:
  FrameProgram& P;
  QMdiArea* mdi_;
};

}  // namespace frame
