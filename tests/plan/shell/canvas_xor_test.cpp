// What follows the pointer never stays behind, on both plan-program canvases (the sequence:
// tests/support/canvas_xor_run.h).

#include <gtest/gtest.h>

#include "tests/plan/shell/canvas_test_fixture.h"
#include "tests/support/canvas_xor_run.h"

using namespace plan;
using ralvik_test::CanvasFixture;

namespace {

// Drives both canvases through RunXorSequence with pointer moves and clicks, one run per seed. Run
// hands over the program state P, the form and the flag in P for its cross cursor. The two lambdas
// adapt each form's own mouse handlers to one common signature, so the same sequence serves both.
class CanvasXor : public CanvasFixture {
 protected:
  template <class Form, class Move, class Down>
  void Run(Form& f, int16_t& shown, Move move, Down down, unsigned seed) {
    ralvik_test::RunXorSequence(P, f, shown, move, down, seed);
  }
};

TEST_F(CanvasXor, PlanCanvas) {
  ShowPlanCanvas(P);
  FormSakuz& f = P.FormSakuz();
  f.Command1_Click();  // the whole view: a smaller picture
  for (unsigned seed : {1u, 2u, 3u}) {
    Run(f, P.CrossCursorShown,
        [](FormSakuz& g, float x, float y) { g.Picture3_MouseMove(0, 0, x, y); },
        [](FormSakuz& g, int b, float x, float y) { g.Picture3_MouseDown(b, 0, x, y); }, seed);
  }
  // A beep is taken as proof that a repeated point was clicked; silence over all three seeds would
  // mean that case went untested.
  if (!ui.beeps()) ADD_FAILURE() << "no repeated point was ever clicked";
}

TEST_F(CanvasXor, PerspectiveCanvas) {
  ShowPerspectiveCanvas(P);
  FormPSZ& f = P.FormPSZ();
  f.OnView = [] {};
  for (unsigned seed : {4u, 5u}) {
    Run(f, P.PerspCrossShown,
        [](FormPSZ& g, float x, float y) { g.Picture1_MouseMove(0, 0, x, y); },
        [](FormPSZ& g, int b, float x, float y) { g.Picture1_MouseDown(b, 0, x, y); }, seed);
  }
}

}  // namespace
