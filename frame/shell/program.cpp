#include "frame/shell/program.h"

#include "common/runtime_error_report.h"

namespace frame {

int16_t FrameProgram::Report(int32_t number) {
  return common::ReportRuntimeError(ui, number, MainWindow);
}

common::Guard FrameProgram::MakeGuard() {
  return common::Guard([this](int32_t n) { return Report(n); });
}

}  // namespace frame
