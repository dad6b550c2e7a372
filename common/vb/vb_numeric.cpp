/*
 * Converts between numbers and text, and does integer arithmetic that raises run-time errors where
 * plain C++ would wrap or be undefined. CStr, CStrSng and Format build on SignificantDigits, which
 * yields decimal digits already rounded to 15 or 7 places, so later steps work on digit strings
 * and not on binary fractions. IntDiv and Mod pass both operands through CLng before dividing. Val
 * goes the other way, from text to number. Nothing here keeps state between calls.
 */
#include "common/vb/vb_numeric.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime_error.h"

namespace common {

using platform::RuntimeError;
namespace err = platform::err;

namespace {

// The significant digits of |v| (count of them given) and the decimal exponent of the first.
struct Digits {
  std::string mantissa;  // e.g. "15" for 1.5e3 (trailing zeros removed, at least one digit)
  int exponent = 0;      // 3 for 1.5e3
};

// Lets snprintf do the rounding, so the exponent is the one after rounding: 9.999 at 3 digits
// prints as 1.00e+01 and gives mantissa "1", exponent 1.
Digits SignificantDigits(double v, int count) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", count - 1, std::fabs(v));
  // buf: d.ddddde[+-]xx
  std::string s(buf);
  const auto epos = s.find('e');
  Digits d;
  d.exponent = std::atoi(s.c_str() + epos + 1);
  for (size_t i = 0; i < epos; ++i)
    if (s[i] != '.') d.mantissa.push_back(s[i]);
  while (d.mantissa.size() > 1 && d.mantissa.back() == '0') d.mantissa.pop_back();
  return d;
}

// The number as the system shows it, without the sign position: plain notation while the
// leading digit's exponent lies within the shown precision, exponent notation otherwise.
std::string ShowUnsigned(double v, int precision) {
  if (v == 0) return "0";
  const Digits d = SignificantDigits(v, precision);
  const int n = static_cast<int>(d.mantissa.size());
  std::string out;
  // At precision 15, 1e15 becomes "1E+15" and 0.00001 becomes "1E-05", while 0.0001 is still
  // written out as ".0001".
  if (d.exponent >= precision || d.exponent < -4) {
    out.push_back(d.mantissa[0]);
    if (n > 1) {
      out.push_back('.');
      out.append(d.mantissa, 1, std::string::npos);
    }
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    out += e;
    return out;
  }
  if (d.exponent >= 0) {
    // The mantissa has lost its trailing zeros, so they are put back: 1200 arrives as "12" with
    // exponent 3 and needs two.
    if (n <= d.exponent + 1) {
      out = d.mantissa + std::string(d.exponent + 1 - n, '0');
    } else {
      out = d.mantissa.substr(0, d.exponent + 1) + "." + d.mantissa.substr(d.exponent + 1);
    }
  } else {
    // No zero stands before the point: 0.05 has exponent -2, so one zero follows the point, giving
    // ".05".
    out.assign(1, '.');
    out.append(static_cast<size_t>(-d.exponent - 1), '0');
    out += d.mantissa;
  }
  return out;
}

}  // namespace

void RaiseOverflow() { throw RuntimeError(err::Overflow); }

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The bounds passed are those of
// int32_t, which the cast relies on.
int32_t CLng(double x) {
  return static_cast<int32_t>(RoundedInRange(x, -2147483648.0, 2147483647.0));
}

int32_t ToInt32(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) throw RuntimeError(err::Overflow);
  return static_cast<int32_t>(v);
}

// Int and Fix differ below zero: -2.5 gives -3 here and -2 from Fix.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

// Operands are rounded first, so 7.5 by 2 is 8 / 2 = 4, and a divisor of 0.4 raises
// DivisionByZero. Dividing in 64 bits lets -2147483648 / -1 reach ToInt32, which raises Overflow.
int32_t IntDiv(double a, double b) {
  const int64_t ia = CLng(a);
  const int64_t ib = CLng(b);
  if (ib == 0) throw RuntimeError(err::DivisionByZero);
  return ToInt32(ia / ib);
}

// The result takes the sign of the dividend: Mod(-7, 3) is -1.
int32_t Mod(double a, double b) {
  const int64_t ia = CLng(a);
  const int64_t ib = CLng(b);
  if (ib == 0) throw RuntimeError(err::DivisionByZero);
  return static_cast<int32_t>(ia % ib);
}

QString CStr(int64_t v) { return QString::number(v); }
// A non-negative number gets a blank where the minus sign would stand.
QString Str(int64_t v) { return v >= 0 ? " " + CStr(v) : CStr(v); }

QString CStr(double v) {
  return (v < 0 ? QStringLiteral("-") : QString()) + QString::fromStdString(ShowUnsigned(v, 15));
}
QString Str(double v) { return v >= 0 ? " " + CStr(v) : CStr(v); }

// Seven digits hide what widening to double brings out: 0.1f shows as ".1", not
// ".100000001490116".
QString CStrSng(float v) {
  return (v < 0 ? QStringLiteral("-") : QString()) +
         QString::fromStdString(ShowUnsigned(static_cast<double>(v), 7));
}
QString StrSng(float v) { return v >= 0 ? " " + CStrSng(v) : CStrSng(v); }

QString Format(double v, const QString& pattern) {
  // Split the pattern into literal prefix, digit section and literal suffix.
  const std::u16string pat = pattern.toStdU16String();
  auto isPlace = [](char16_t c) { return c == u'0' || c == u'#'; };
  size_t first = std::u16string::npos, last = 0;
  for (size_t i = 0; i < pat.size(); ++i) {
    if (isPlace(pat[i])) {
      if (first == std::u16string::npos) first = i;
      last = i;
    }
  }
  if (first == std::u16string::npos) return pattern;
  // A decimal point right after the last placeholder belongs to the digit section.
  size_t sectionEnd = last + 1;
  // Only the first point is taken in: "0." keeps it in the section, but the last point of "0.0."
  // stays literal text.
  if (sectionEnd < pat.size() && pat[sectionEnd] == u'.' &&
      pat.find(u'.', first) == sectionEnd)
    ++sectionEnd;
  const std::u16string prefix = pat.substr(0, first);
  const std::u16string section = pat.substr(first, sectionEnd - first);
  const std::u16string suffix = pat.substr(sectionEnd);

  const size_t dot = section.find(u'.');
  const std::u16string intPart = section.substr(0, dot);
  const std::u16string fracPart = dot == std::u16string::npos ? u"" : section.substr(dot + 1);
  int intMin = 0;
  bool grouping = false;
  for (char16_t c : intPart) {
    if (c == u'0') ++intMin;
    if (c == u',') grouping = true;
  }
  // Zeros required before the first '0' make every later placeholder required too.
  {
    bool seenZero = false;
    int req = 0;
    for (char16_t c : intPart) {
      if (c == u'0') seenZero = true;
      // So "0##" requires three digits, and 7 comes out as "007".
      if (isPlace(c) && seenZero) ++req;
    }
    intMin = req;
  }
  int fracZeros = 0, fracMax = 0;
  for (char16_t c : fracPart) {
    // fracZeros becomes the position of the last '0', so ".#0" requires two decimals.
    if (c == u'0') fracZeros = ++fracMax;
    else if (c == u'#') ++fracMax;
  }

  // Decimal digits of |v| at 15 significant digits, as an integer digit string and a fraction.
  std::string intDigits = "0", fracDigits;
  if (v != 0) {
    const Digits d = SignificantDigits(v, 15);
    if (d.exponent >= 0) {
      std::string m = d.mantissa;
      if (static_cast<int>(m.size()) <= d.exponent) m.append(d.exponent + 1 - m.size(), '0');
      intDigits = m.substr(0, d.exponent + 1);
      fracDigits = m.substr(d.exponent + 1);
    } else {
      intDigits = "0";
      // Restores the zeros between the point and the first digit: 0.05 gives "05".
      fracDigits = std::string(-d.exponent - 1, '0') + d.mantissa;
    }
  }
  // Round half away from zero at fracMax digits.
  if (static_cast<int>(fracDigits.size()) > fracMax) {
    // Judged on the decimal digits, not the double: 1.005 is stored slightly low, yet "0.00" sees
    // "005" and gives 1.01.
    const bool up = fracDigits[fracMax] >= '5';
    fracDigits.resize(fracMax);
    if (up) {
      std::string all = intDigits + fracDigits;
      int i = static_cast<int>(all.size()) - 1;
      while (i >= 0 && all[i] == '9') all[i--] = '0';
      // A carry past the front adds a digit: 9.995 under "0.00" goes from "999" to "1000", split
      // again as "10" and "00".
      if (i < 0) all.insert(all.begin(), '1');
      else ++all[i];
      intDigits = all.substr(0, all.size() - fracMax);
      fracDigits = all.substr(all.size() - fracMax);
    }
  }
  while (static_cast<int>(fracDigits.size()) > fracZeros && !fracDigits.empty() &&
         fracDigits.back() == '0')
    fracDigits.pop_back();
  while (static_cast<int>(fracDigits.size()) < fracZeros) fracDigits.push_back('0');
  // Integer digits: drop leading zeros, then pad to the required count.
  size_t nz = intDigits.find_first_not_of('0');
  // A zero integer part vanishes unless a '0' asks for it: 0.5 under "#.##" gives ".5".
  intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
  while (static_cast<int>(intDigits.size()) < intMin) intDigits.insert(intDigits.begin(), '0');
  if (grouping) {
    std::string g;
    const int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
      g.push_back(intDigits[i]);
      if ((n - 1 - i) % 3 == 0 && i != n - 1) g.push_back(',');
    }
    intDigits = g;
  }
  std::string body = intDigits;
  // The point follows the pattern, not the value: 3 under "0.##" gives "3.".
  if (dot != std::u16string::npos) body += "." + fracDigits;
  QString out;
  if (v < 0) out += "-";
  out += QString::fromStdU16String(prefix) + QString::fromStdString(body) +
         QString::fromStdU16String(suffix);
  return out;
}

double Val(const QString& text) {
  std::string s;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // Blanks are skipped even between digits, so "1 2 3" reads as 123.
    if (u == u' ' || u == u'\t' || u == u'\n') continue;
    if (u > 127) break;
    s.push_back(static_cast<char>(u));
  }
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const bool hex = s[1] == 'H' || s[1] == 'h';
    int64_t value = 0;
    size_t n = 0;
    for (size_t i = 2; i < s.size(); ++i) {
      const char c = s[i];
      int d;
      if (c >= '0' && c <= '7') d = c - '0';
      else if (hex && c >= '8' && c <= '9') d = c - '0';
      else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else break;
      // n counts digits as typed, leading zeros included: "&HFFFF" is -1, but "&H0FFFF" has five
      // digits and is 65535.
      value = value * (hex ? 16 : 8) + d;
      if (++n > (hex ? 8u : 11u)) break;
      value &= 0xFFFFFFFF;
    }
    // Up to four hex digits are a 16-bit pattern, more a 32-bit one.
    if (hex && n <= 4) return static_cast<int16_t>(static_cast<uint16_t>(value));
    return static_cast<int32_t>(static_cast<uint32_t>(value));
  }
  std::string num;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false, point = false;
  while (i < s.size()) {
    const char c = s[i];
    if (c >= '0' && c <= '9') { num.push_back(c); digits = true; ++i; }
    else if (c == '.' && !point) { num.push_back(c); point = true; ++i; }
    else break;
  }
  if (!digits) return 0.0;
  // D also marks an exponent and is rewritten as "e" for strtod. Without digits after it the
  // exponent is dropped: "12E" is 12.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string ex = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
    bool exDigits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') { ex.push_back(s[j++]); exDigits = true; }
    if (exDigits) num += ex;
  }
  return std::strtod(num.c_str(), nullptr);
}

QString Hex16(int16_t v) {
  // Going through uint16_t shows the bit pattern: -1 gives "FFFF". Short values are not padded: 10
  // gives "A".
  return QString::number(static_cast<uint16_t>(v), 16).toUpper();
}

}  // namespace common
