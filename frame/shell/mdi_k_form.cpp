#include "frame/shell/mdi_k_form.h"

#include <QMdiArea>

#include "frame/shell/program.h"

namespace frame {

MDIKForm::MDIKForm(FrameProgram& program, QWidget* parent)
    : QMainWindow(parent), P(program), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  setWindowTitle(QStringLiteral("RalvikFrame"));
  resize(1024, 768);
}

}  // namespace frame
