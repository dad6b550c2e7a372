#pragma once
// The run-time error number a statement raises (0 when it raises none).

#include <cstdint>
#include <functional>

#include "platform/runtime_error.h"

namespace ralvik_test {

inline int32_t ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::RuntimeError& e) {
    return e.number;
  }
  return 0;
}

}  // namespace ralvik_test
