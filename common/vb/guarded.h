#pragma once
// The failure protocol of every procedure that runs under the error handler.
//
//   common::Guard g(reporter);
//   g.run([&] {
//     g.io([&] { file.Write(2, record); });   // a file statement: retry / skip / leave
//     ...                                     // anything else that fails leaves the procedure
//   });
//
// A file statement that fails is reported; the answer runs it again (1), skips it (2) or
// leaves the procedure (0). Any other failure goes up to run(), which reports it and returns
// as if the procedure had finished. Leaving undoes nothing: what was written stays written;
// files held by the procedure close as their owners go out of scope.

#include <QString>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

#include "common/vb/runtime_error_report.h"
#include "platform/damaged_file.h"
#include "platform/runtime_error.h"

namespace common {

// What reports a failure and returns the answer: usually ReportRuntimeError bound to the
// program's Ui and main window.
using ErrorReporter = std::function<int16_t(int32_t number)>;
// What tells the user that a stored file is damaged: the file and the copy kept of it.
using DamageTeller = std::function<void(const QString& path, const QString& kept)>;

class Guard {
 public:
  explicit Guard(ErrorReporter report, DamageTeller tell = {})
      : report_(std::move(report)), tell_(std::move(tell)) {}

  // A stored file that does not fit its format: it is kept aside byte for byte (a file
  // statement: a copy that cannot be made is reported and may be retried), and then the user
  // is told. The reader goes on with what the file holds; nothing here deletes or changes it.
  void damaged(const QString& path) {
    QString kept;
    io([&] { kept = platform::KeepDamagedCopy(path); });
    if (tell_) tell_(path, kept);
  }

  // Runs one file or device statement under retry / ignore / leave.
  template <class F>
  void io(F&& statement) {
    for (;;) {
      try {
        statement();
        return;
      } catch (const platform::RuntimeError& e) {
        const int16_t answer = report_(e.number);
        if (answer == kRetryStatement) continue;
        if (answer == kGoOnWithNext) return;
        throw Leave{};
      }
    }
  }

  // Runs the body of the procedure. Returns true when it ran to its end, false when it was
  // left after a reported failure.
  template <class F>
  bool run(F&& body) {
    try {
      body();
      return true;
    } catch (const Leave&) {
      left_ = true;
      return false;
    } catch (const platform::RuntimeError& e) {
      report_(e.number);
      left_ = true;
      return false;
    } catch (const std::bad_alloc&) {
      report_(platform::err::OutOfMemory);
      left_ = true;
      return false;
    }
  }

  bool left() const { return left_; }

 private:
  struct Leave {};
  ErrorReporter report_;
  DamageTeller tell_;
  bool left_ = false;
};

}  // namespace common
