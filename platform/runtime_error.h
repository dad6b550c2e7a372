#pragma once
// A run-time error of the system: the exception carries the system's error number
// (6 overflow, 9 subscript out of range, 11 division by zero, 52/53/57/61/62/68/70/71/75/76 file
// and device errors, 31036/31037 save and load errors ...). Platform services raise it with the
// number the system's error report knows; only a procedure's guard catches it.

#include <cstdint>
#include <exception>
#include <string>

namespace platform {

struct RuntimeError : std::exception {
  int32_t number;
  explicit RuntimeError(int32_t n) : number(n), text_("run-time error " + std::to_string(n)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

// Error numbers the platform raises.
namespace err {
constexpr int32_t Overflow = 6;
constexpr int32_t OutOfMemory = 7;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t BadFileNameOrNumber = 52;
constexpr int32_t FileNotFound = 53;
constexpr int32_t DeviceIo = 57;
constexpr int32_t DiskFull = 61;
constexpr int32_t InputPastEnd = 62;
constexpr int32_t DeviceUnavailable = 68;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t DiskNotReady = 71;
constexpr int32_t PathFileAccess = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t SaveError = 31036;
constexpr int32_t LoadError = 31037;
}  // namespace err

}  // namespace platform
