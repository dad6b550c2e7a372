#pragma once
// Gives ClickStep back however a redraw loop ends: a loop left by a reported error must not
// leave a stale index in it, or the canvas would draw a rubber band from it and take the next
// click as a second one.

#include <cstdint>

#include "frame/shell/program.h"

namespace frame {

class KeepClickStep {
 public:
  explicit KeepClickStep(FrameProgram& P) : P_(P), kept_(P.ClickStep) {}
  ~KeepClickStep() { P_.ClickStep = kept_; }
  KeepClickStep(const KeepClickStep&) = delete;
  KeepClickStep& operator=(const KeepClickStep&) = delete;

 private:
  FrameProgram& P_;
  int16_t kept_;
};

}  // namespace frame
