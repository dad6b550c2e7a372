#pragma once
// A guard for statements that must not fail: any error report fails the test and leaves.

#include <gtest/gtest.h>

#include <cstdint>

#include "common/vb/guarded.h"

namespace ralvik_test {

inline common::Guard NoReports() {
  return common::Guard([](int32_t n) {
    ADD_FAILURE() << "unexpected report of error " << n;
    return int16_t{0};
  });
}

}  // namespace ralvik_test
