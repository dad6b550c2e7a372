// Click collection on both plan-program canvases (the cases: tests/support/canvas_click_cases.h).

#include <gtest/gtest.h>

#include "tests/plan/shell/canvas_test_fixture.h"
#include "tests/support/canvas_click_cases.h"

using namespace plan;

namespace {

// The plan program with its main window at the canvas tests' fixed size.
struct PlanWorld {
  explicit PlanWorld(platform::Ui& ui) : P(ui), main_(new MDIHForm(P)) {
    P.MainWindow = main_.get();
    P.MDIHForm.Adopt(main_.get());
    main_->Form_Load();
    main_->resize(ralvik_test::kMainWindowWidth, ralvik_test::kMainWindowHeight);
  }
  QString Msg() const { return main_->Msg->text(); }
  void SetMsg(const QString& text) { main_->Msg->setText(text); }
  QString Label(int i) const { return main_->Label2[i]->text(); }

  // Declared before main_ because the form is built from a reference to P. Members are destroyed
  // in reverse, so the form also goes first.
  PlanProgram P;
  std::unique_ptr<MDIHForm> main_;
};

// Traits for the typed suite: static functions put one set of names over this form's own handlers,
// so the same cases run on either canvas.
struct PlanCanvas {
  using World = PlanWorld;
  using Form = FormSakuz;
  static constexpr bool kPlanRules = true;
  // Left and top edges of the canvas scale. Snapping counts from these, not from 0: at step 48 a
  // pointer at x 0 goes to -976 + 21 * 48 = 32.
  static constexpr double kLeft = -976, kTop = -489;
  static Form& Show(World& w) {
    ShowPlanCanvas(w.P);
    // Showing the canvas does not clear or redraw it, so that is asked for here.
    w.P.FormSakuz().DspInit();
    return w.P.FormSakuz();
  }
  static void Move(Form& f, float x, float y) { f.Picture3_MouseMove(0, 0, x, y); }
  static void Down(Form& f, int button, float x, float y) { f.Picture3_MouseDown(button, 0, x, y); }
  static int16_t Shown(const World& w) { return w.P.CrossCursorShown; }
};

struct PerspectiveCanvas {
  using World = PlanWorld;
  using Form = FormPSZ;
  static constexpr bool kPlanRules = false;
  static constexpr double kLeft = -328, kTop = -129;
  static Form& Show(World& w) {
    ShowPerspectiveCanvas(w.P);
    w.P.FormPSZ().DspInit();
    return w.P.FormPSZ();
  }
  static void Move(Form& f, float x, float y) { f.Picture1_MouseMove(0, 0, x, y); }
  static void Down(Form& f, int button, float x, float y) { f.Picture1_MouseDown(button, 0, x, y); }
  // Each canvas keeps its own cross-hair flag in the shared program state.
  static int16_t Shown(const World& w) { return w.P.PerspCrossShown; }
};

class CanvasNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return T::kPlanRules ? "Plan" : "Perspective";
  }
};

}  // namespace

namespace ralvik_test {
using PlanCanvases = ::testing::Types<PlanCanvas, PerspectiveCanvas>;
// Must stand in the namespace that defines CanvasClicks. CanvasNames replaces the type index,
// giving PlanProgram/CanvasClicks/Plan and PlanProgram/CanvasClicks/Perspective.
INSTANTIATE_TYPED_TEST_SUITE_P(PlanProgram, CanvasClicks, PlanCanvases, CanvasNames);
}  // namespace ralvik_test
