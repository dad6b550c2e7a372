#pragma once
// The system's arithmetic, in one audited place. Every conversion the system makes from a
// real value to a 16- or 32-bit integer rounds half to even and raises error 6 when the result
// does not fit; integer division rounds both operands first and then truncates; Int floors and
// Fix truncates. Single precision is float at every step. Nobody rounds ad hoc elsewhere.

#include <QString>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace common {

// Raises error 6. Out of line, so that the conversions below stay small enough to inline:
// they run in every inner loop of the system.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseOverflow();

// x rounded half to even; error 6 unless that lies in [lo, hi] (also for NaN and the
// infinities). The default floating-point environment rounds to nearest even, and nothing in
// the program changes it.
inline double RoundedInRange(double x, double lo, double hi) {
  const double r = std::nearbyint(x);
  if (!(r >= lo && r <= hi)) [[unlikely]]
    RaiseOverflow();
  return r;
}

// Round half to even into the 16-bit range; error 6 outside it (or for NaN).
inline int16_t CInt(double x) {
  return static_cast<int16_t>(RoundedInRange(x, -32768.0, 32767.0));
}
// Round half to even into the 32-bit range; error 6 outside it.
int32_t CLng(double x);
// Double to single precision; error 6 when the value is too large for a single.
inline float CSng(double x) {
  if (std::isnan(x) || std::fabs(x) > static_cast<double>(FLT_MAX)) [[unlikely]]
    RaiseOverflow();
  return static_cast<float>(x);
}
// A whole number into a 16-bit store: error 6 instead of a silent wrap.
inline int16_t ToInt16(int64_t v) {
  if (v < -32768 || v > 32767) [[unlikely]]
    RaiseOverflow();
  return static_cast<int16_t>(v);
}
// A sum or difference kept in a 16-bit store: formed wide, stored through the checked conversion.
inline int16_t Sum16(int64_t a, int64_t b) { return ToInt16(a + b); }
inline int16_t Diff16(int64_t a, int64_t b) { return ToInt16(a - b); }
// The middle of two whole numbers into a 16-bit store, rounded half to even. Their sum is formed
// wide: two coordinates far out on the same side of the plan (a room at the canvas's left edge
// seen in a face that runs against the plan's x) pass 16 bits where their middle does not.
inline int16_t Middle16(int64_t a, int64_t b) { return CInt((static_cast<double>(a) + b) / 2.0); }
int32_t ToInt32(int64_t v);
// A length in tenths of its unit, into a 16-bit store: ten times the single-precision value,
// formed in double precision and rounded as CInt rounds.
inline int16_t ToTenths(float v) { return CInt(static_cast<double>(v) * 10.0); }

// Largest whole number not above x, and x with its fraction cut off.
double Int(double x);
double Fix(double x);

// a \ b: both operands rounded to whole numbers (half to even), then the quotient truncated
// toward zero. b rounding to 0 raises error 11; a result outside 32 bits raises error 6.
int32_t IntDiv(double a, double b);
// a Mod b on the rounded operands; the remainder takes the sign of a. Error 11 for b = 0.
int32_t Mod(double a, double b);

// Str: the number as text with a leading blank in place of the sign for values of 0 and above.
// Doubles show up to 15 significant digits, singles up to 7, without a leading zero before the
// decimal point (" .5"), with an exponent outside the plain range (" 1E+16").
QString Str(int64_t v);
QString Str(double v);
QString StrSng(float v);
// CStr: the same digits without the sign blank.
QString CStr(int64_t v);
QString CStr(double v);
QString CStrSng(float v);

// Format with a digit pattern such as "###0.00", "0.00", "#,##0", "00": '0' forces a digit,
// '#' shows one only where needed, '.' places the decimal point, ',' between digit placeholders
// groups thousands; any other character is copied. The value is rounded half away from zero on
// its decimal digits (15 significant, as the number is shown), like the system's own Format.
QString Format(double v, const QString& pattern);

// Val: the leading number of a text; blanks, tabs and line feeds are skipped anywhere; reading
// stops at the first character that cannot continue the number; "&H" and "&O" prefixes read
// hexadecimal and octal; no number gives 0.
double Val(const QString& text);

// Hex: upper-case hexadecimal digits of a 16-bit value as its bit pattern (-1 gives "FFFF").
QString Hex16(int16_t v);

}  // namespace common
