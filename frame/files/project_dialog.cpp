// The project dialog until its project list is built: it takes a project name as typed.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "common/event_entry.h"
#include "common/vb_numeric.h"
#include "frame/files/structural_files.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

// The project dialog's place holder: the project's name typed, "Ｏ　Ｋ" or "中　止".
class ForkFile : public QWidget {
 public:
  // Starts from the current project name. Neither button changes anything but through Take, and
  // both end by hiding the form.
  explicit ForkFile(FrameProgram& P) : QWidget(P.MainWindow, Qt::Dialog), P(P) {
    setWindowTitle(QStringLiteral("ファイル名設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("物件名"), this));
    Text1 = new QLineEdit(P.ProjectName, this);
    // A name already longer than 6 characters is cut to this length as well.
    Text1->setMaxLength(6);
    layout->addWidget(Text1);
    auto* ok = new QPushButton(QStringLiteral("Ｏ　Ｋ"), this);
    auto* cancel = new QPushButton(QStringLiteral("中　止"), this);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    common::ConnectEvent(P, ok, &QPushButton::clicked, this, [this] { Take(); });
    common::ConnectEvent(P, cancel, &QPushButton::clicked, this, [this] { hide(); });
  }

  void Take() {
    // An empty name changes nothing, yet the dialog still closes and the former project stays.
    if (!Text1->text().isEmpty()) {
      P.ProjectName = Text1->text();
      P.DrawingCode = 0;
      P.ClickStep = 0;
      P.CurrentFloor = 1;
      frame::MDIKForm& main = P.MDIKForm();
      main.Label2[0]->setText(P.ProjectName);
      // Str puts a blank in place of the sign, so 910 is shown as " 910".
      main.Label2[1]->setText(common::Str(static_cast<int64_t>(P.ModuleMm)));
    }
    hide();
  }

  QLineEdit* Text1 = nullptr;

 private:
  FrameProgram& P;
};

void SetTopMenusEnabled(frame::MDIKForm& main, bool enabled) {
  for (QMenu* menu : {main.Fmenu, main.Emenu, main.Vmenu, main.Smenu})
    menu->menuAction()->setEnabled(enabled);
}

}  // namespace

void ShowProjectDialog(FrameProgram& P) {
  frame::MDIKForm& main = P.MDIKForm();
  // The menus are off only while the modal loop runs; the matching call must follow ShowModal.
  SetTopMenusEnabled(main, false);
  ForkFile dialog(P);
  P.ui.ShowModal(dialog);
  SetTopMenusEnabled(main, true);
  // The name may also be one from before the dialog, so cancelling with a project already set
  // enables the items too. While a drawing mode other than idle is on, they are left as they are.
  if (!P.ProjectName.isEmpty() && P.DrawingMode == kModeIdle) {
    for (QAction* item : {main.Fmenu3, main.Fmenu4, main.Fmenu5, main.Fmenu6, main.Fmenu7,
                          main.Fmenu8, main.Fmenu21})
      item->setEnabled(true);
  }
}

}  // namespace frame
