#pragma once
// Event entry points from Qt, the same in both programs. A handler that fails with nothing of
// its own to catch the failure must not end the program, and no exception may travel into
// Qt's event loop: the failure is reported through the program's error report and the handler
// simply returns.
//
//   ConnectEvent(P, action, &QAction::triggered, this, [this] { Fmenu1_Click(); });
//
// The program is any object with MakeGuard() and Report(number) (PlanProgram, FrameProgram).

#include <QObject>
#include <cstdint>
#include <exception>
#include <new>
#include <utility>

#include "common/vb/guarded.h"
#include "platform/runtime_error.h"

namespace common {

// The number reported for a failure that is not one of the run-time errors (a fault of the
// program itself): the system's "internal error".
constexpr int32_t kInternalError = 51;

// Runs one event handler; a failure is reported and the handler ends there.
template <class Program, class F>
void RunEvent(Program& P, F&& handler) noexcept {
  try {
    Guard g = P.MakeGuard();
    g.run([&] { handler(); });
  } catch (const platform::RuntimeError& e) {
    // The report itself failed; nothing sensible is left to do but to swallow it.
    (void)e;
  } catch (...) {
    try {
      P.Report(kInternalError);
    } catch (...) {
    }
  }
}

// A bare error report in the role of the program, for forms that know no more of it.
struct EventReporter {
  ErrorReporter report;
  Guard MakeGuard() const { return Guard(report); }
  int16_t Report(int32_t number) const { return report(number); }
};

// Connects a Qt signal to a handler that runs as an event entry point (RunEvent). The
// connection ends with `context`.
template <class Program, class Sender, class Signal, class F>
QMetaObject::Connection ConnectEvent(Program& P, Sender* sender, Signal signal,
                                     QObject* context, F handler) {
  return QObject::connect(sender, signal, context,
                          [&P, handler = std::move(handler)]() { RunEvent(P, handler); });
}

}  // namespace common
