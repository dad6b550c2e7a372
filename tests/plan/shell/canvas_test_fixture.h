#pragma once
// A program with its main window at a fixed size, for the canvas tests: 1024 x 768 pixels,
// that is 15360 x 11520 twips, so the canvases are 13590 x 10050 twips on every machine.

#include <QImage>
#include <QLabel>
#include <memory>
#include <vector>

#include "plan/shell/canvas_views.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "tests/support/canvas_click_cases.h"
#include "tests/support/scripted_ui_fixture.h"

namespace ralvik_test {

inline constexpr int kMainWindowWidth = 1024;
inline constexpr int kMainWindowHeight = 768;

class CanvasFixture : public ScriptedUiTest {
 protected:
  CanvasFixture() {
    main_.reset(new plan::MDIHForm(P));
    P.MainWindow = main_.get();
    P.MDIHForm.Adopt(main_.get());
    main_->Form_Load();
    main_->resize(kMainWindowWidth, kMainWindowHeight);
  }

  // Records every click handed on, instead of a drawing mode's command routine.
  template <class Form>
  void RecordDispatches(Form& f) {
    ralvik_test::RecordDispatches(f, P, dispatched);
  }

  QString Msg() const { return main_->Msg->text(); }
  QString Label(int i) const { return main_->Label2[i]->text(); }

  plan::PlanProgram P{ui};
  std::unique_ptr<plan::MDIHForm> main_;
  std::vector<DispatchedClick> dispatched;
};

}  // namespace ralvik_test
