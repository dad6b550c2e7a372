/*
 * Writes and reads CP932 text records: comma-separated fields with quoted strings, ended by CR LF.
 * On output each record is built whole in memory and passed to WriteBytes, which writes it to the
 * descriptor at once or, while buffered_ is set, gathers it in pending_ until a piece is full or
 * Close flushes it. On input OpenInput loads the complete file into input_ and closes the
 * descriptor, and the readers then move pos_ through that memory. mode_ decides which side may be
 * used, and failures surface as RuntimeError with the system's error numbers.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/file_faults.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"

namespace platform {

namespace {

// |v| with up to `precision` significant digits: plain while the leading digit's exponent is
// within -4 .. precision-1, exponent form ("1.5E+16") outside; no leading zero before the
// point.
std::string ShowUnsigned(double v, int precision) {
  v = std::fabs(v);
  // Infinity and NaN have no form in a record and show as "0", like zero itself.
  if (v == 0 || !std::isfinite(v)) return "0";
  // A whole number of no more digits than the precision shows as itself (the usual sizes and
  // counts, spared the formatting below).
  static constexpr double kLimit[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (precision >= 1 && precision <= 15 && v < kLimit[precision] && v == std::floor(v))
    return std::to_string(static_cast<long long>(v));
  // The digits as printf's "%.*e" gives them (to_chars is held to the same result).
  char buf[64];
  // One digit before the point and precision - 1 after it make `precision` significant digits. The
  // exponent is taken from this rounded text, not from v: 9999999.6 at precision 7 gives
  // 1.000000e+07, so it shows as "1E+07".
  const auto shown = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
  std::string s(buf, shown.ptr);
  const size_t epos = s.find('e');
  const int exponent = std::atoi(s.c_str() + epos + 1);
  std::string digits;
  for (size_t i = 0; i < epos; ++i) {
    if (s[i] != '.') digits += s[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());
  if (exponent >= precision || exponent < -4) {
    std::string out = digits.substr(0, 1);
    if (n > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buf;
  }
  if (exponent >= 0) {
    // Digits that end before the point are filled up with zeros: 9999.99999 at precision 7 rounds
    // to digit "1" with exponent 4 and gives "10000". Otherwise the point goes after exponent + 1
    // digits: "1234" with exponent 1 gives "12.34".
    if (n <= exponent + 1) return digits + std::string(exponent + 1 - n, '0');
    return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  // Exponent -3 with digit "5" puts two zeros after the point: ".005".
  std::string out(1, '.');
  out.append(static_cast<size_t>(-exponent - 1), '0');
  return out + digits;
}

std::string ShowNumber(double v, int precision) {
  const std::string body = ShowUnsigned(v, precision);
  // The test against "0" keeps negative infinity, whose body is "0", from showing as "-0".
  return (v < 0 && body != "0") ? "-" + body : body;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The text of a numeric field in the form from_chars reads: no leading "+", "D" exponents
// as "E". Empty when the text cannot be a number.
std::string NumberText(std::string_view field) {
  size_t b = 0;
  size_t e = field.size();
  while (b < e && IsBlank(field[b])) ++b;
  while (e > b && IsBlank(field[e - 1])) --e;
  std::string t(field.substr(b, e - b));
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  for (char& c : t) {
    if (c == 'D' || c == 'd') c = 'E';
    // Letters other than the exponent's are refused here because from_chars would itself accept
    // "inf" and "nan".
    const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' ||
                    c == 'e';
    if (!ok) return std::string();
  }
  return t;
}

template <typename T>
T ParseNumber(std::string_view field) {
  // A blank field counts as zero, so it has to be told apart before NumberText, whose empty result
  // stands for a text that is no number.
  if (field.find_first_not_of(" \t") == std::string_view::npos) return T(0);
  const std::string t = NumberText(field);
  T v{};
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The number must use up the whole field: "1.5.2" stops at the second point and is a type
  // mismatch. This is tested before the range, so a malformed text is not reported as an overflow.
  if (t.empty() || ec == std::errc::invalid_argument || end != t.data() + t.size()) {
    throw RuntimeError(err::TypeMismatch);
  }
  if (ec == std::errc::result_out_of_range) throw RuntimeError(err::Overflow);
  return v;
}

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4), and the range is tested after rounding:
// for a 16-bit target 32767.4 passes as 32767, while 32767.5 becomes 32768 and overflows. The
// negated condition also catches NaN, which fails both comparisons.
double RoundToInteger(double v, double lo, double hi) {
  const double r = std::nearbyint(v);  // the default rounding mode: half to even
  if (!(r >= lo && r <= hi)) throw RuntimeError(err::Overflow);
  return r;
}

}  // namespace

// Releases the descriptor without writing pending_; Close is the call that flushes gathered
// records and can report a failure.
TextFile::~TextFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left closed with descriptor -1, so its destructor cannot close the descriptor that
// now belongs to this object.
TextFile::TextFile(TextFile&& other) noexcept
    : mode_(std::exchange(other.mode_, Mode::Closed)),
      fd_(std::exchange(other.fd_, -1)),
      input_(std::move(other.input_)),
      pos_(std::exchange(other.pos_, 0)),
      buffered_(std::exchange(other.buffered_, false)),
      pending_(std::move(other.pending_)) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    mode_ = std::exchange(other.mode_, Mode::Closed);
    fd_ = std::exchange(other.fd_, -1);
    input_ = std::move(other.input_);
    pos_ = std::exchange(other.pos_, 0);
    buffered_ = std::exchange(other.buffered_, false);
    pending_ = std::move(other.pending_);
  }
  return *this;
}

// The previous file is closed first, and if that raises, nothing new is opened. fd_ and mode_ are
// set after open succeeds, so a failed open leaves the object closed. Close also resets buffered_,
// so gathering has to be switched on again for each file opened.
void TextFile::OpenForWriting(const QString& path, int flags) {
  Close();
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  if (FileFaults::OnOpenForWriting(path)) throw RuntimeError(err::PermissionDenied);
  const int fd = ::open(NativePath(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  if (fd < 0) throw RuntimeError(FileErrorNumber(errno, FileAction::Open));
  fd_ = fd;
  mode_ = Mode::Output;
}

void TextFile::OpenOutput(const QString& path) { OpenForWriting(path, O_TRUNC); }

void TextFile::OpenAppend(const QString& path) { OpenForWriting(path, O_APPEND); }

void TextFile::OpenInput(const QString& path) {
  Close();
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Kept aside because the folder check below may change errno.
    const int e = errno;
    if (e == ENOENT) {
      const QString folder = FolderOf(path);
      throw RuntimeError(folder.isEmpty() || FolderExists(folder) ? err::FileNotFound
                                                                   : err::PathNotFound);
    }
    throw RuntimeError(FileErrorNumber(e, FileAction::Open));
  }
  // Gathered in a local string, so a read that fails halfway leaves the object closed, not holding
  // part of a file.
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      // A folder opens for reading but cannot be read.
      throw RuntimeError(e == EISDIR ? err::PathFileAccess : FileErrorNumber(e, FileAction::Read));
    }
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  input_ = std::move(data);
  pos_ = 0;
  mode_ = Mode::Input;
}

void TextFile::Close() {
  // Gathered records go first; a failure leaves the file open so a retried Close can finish.
  if (fd_ >= 0 && !pending_.empty()) FlushPending();
  buffered_ = false;
  pending_.clear();
  input_.clear();
  pos_ = 0;
  mode_ = Mode::Closed;
  if (fd_ < 0) return;
  // fd_ is given up before the call, so even when close reports an error the object counts as
  // closed and the same descriptor number is not closed twice.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 && errno == EIO) throw RuntimeError(err::DeviceIo);
}

void TextFile::WriteBytes(std::string_view bytes) {
  if (mode_ != Mode::Output) throw RuntimeError(err::BadFileNameOrNumber);
  if (const int32_t fault = FileFaults::OnTextWrite()) throw RuntimeError(fault);
  if (!buffered_) {
    WriteOut(bytes.data(), bytes.size());
    return;
  }
  // Flushed before the record joins, so a record is either gathered whole or not at all.
  constexpr std::size_t kPiece = 1 << 16;
  // With 65000 bytes waiting, a record of 1000 would pass 65536, so the 65000 are written and the
  // record starts a new piece. A record longer than a piece is still gathered whole and goes out
  // with the next flush.
  if (pending_.size() + bytes.size() > kPiece) FlushPending();
  pending_ += bytes;
}

void TextFile::FlushPending() {
  size_t done = 0;
  try {
    WriteOut(pending_.data(), pending_.size(), done);
  } catch (...) {
    // `done` holds the bytes already written when the error came. Dropping just those lets a retry
    // go on at the first unwritten byte, with nothing repeated or lost.
    pending_.erase(0, done);
    throw;
  }
  pending_.clear();
}

void TextFile::WriteOut(const char* data, std::size_t size) {
  size_t done = 0;
  WriteOut(data, size, done);
}

// write may take fewer bytes than offered, so it is repeated from where it stopped. `done` is
// advanced after each successful call and is therefore exact for the caller even when this throws.
void TextFile::WriteOut(const char* data, std::size_t size, std::size_t& done) {
  while (done < size) {
    const ssize_t n = ::write(fd_, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw RuntimeError(FileErrorNumber(errno, FileAction::Write));
    }
    done += static_cast<size_t>(n);
  }
}

namespace {

// The text of a field as Write # puts it, added to the end of `out`.
void AppendField(std::string& out, const TextField& field) {
  struct Show {
    std::string& out;
    void operator()(const QString& s) const {
      out += '"';
      AppendCp932(out, s);
      out += '"';
    }
    void operator()(int32_t v) const {
      char buf[16];
      out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    // Seven digits are what a float carries: 0.1f widened to double and shown with 15 would give
    // ".100000001490116" instead of ".1".
    void operator()(float v) const { out += ShowNumber(static_cast<double>(v), 7); }
    void operator()(double v) const { out += ShowNumber(v, 15); }
  };
  std::visit(Show{out}, field);
}

}  // namespace

std::string TextFile::FieldText(const TextField& field) {
  std::string text;
  AppendField(text, field);
  return text;
}

void TextFile::WriteRecord(std::initializer_list<TextField> fields) {
  // One line made in a buffer kept for the next.
  thread_local std::string line;
  line.clear();
  bool first = true;
  for (const TextField& f : fields) {
    if (!first) line += ',';
    first = false;
    AppendField(line, f);
  }
  line += "\r\n";
  // Handed over in one piece, terminator included, so that gathering cannot separate a record's
  // fields.
  WriteBytes(line);
}

void TextFile::WriteLine(const QString& line) { WriteBytes(ToCp932(line) + "\r\n"); }

// The bytes are taken as CP932 already and written unconverted, unlike the text given to
// WriteLine.
void TextFile::WriteLineBytes(std::string_view line) {
  thread_local std::string record;
  record.assign(line);
  record += "\r\n";
  WriteBytes(record);
}

void TextFile::RequireInput() const {
  if (mode_ != Mode::Input) throw RuntimeError(err::BadFileNameOrNumber);
}

// Looks at the position alone: if blank lines follow the last field this is still false, although
// NextField would skip them and raise InputPastEnd. A file not open for input counts as ended.
bool TextFile::Eof() const { return mode_ != Mode::Input || pos_ >= input_.size(); }

// Steps over one line end at most: CR LF together, or a lone CR or LF.
void TextFile::SkipLineEnd() {
  if (pos_ >= input_.size()) return;
  const char c = input_[pos_];
  if (c != '\r' && c != '\n') return;
  ++pos_;
  if (c == '\r' && pos_ < input_.size() && input_[pos_] == '\n') ++pos_;
}

// Takes the next field wherever it stands, passing over blanks and empty lines before it. The view
// returned points into input_, so it must be used before the file is closed, reopened or moved. In
// "1,,2" the second field is empty, which the number readers turn into 0.
std::string_view TextFile::NextField() {
  RequireInput();
  const std::string_view s = input_;
  size_t p = pos_;
  while (p < s.size() && (IsBlank(s[p]) || IsLineEnd(s[p]))) ++p;
  if (p >= s.size()) {
    // Moved to the end so that Eof is true after the error.
    pos_ = p;
    throw RuntimeError(err::InputPastEnd);
  }
  std::string_view field;
  if (s[p] == '"') {
    // Commas and line ends between the quotes belong to the text. Without a closing quote the
    // field runs to the end of the file; after one, anything up to the delimiter is dropped.
    const size_t close = s.find('"', p + 1);
    const size_t end = close == std::string_view::npos ? s.size() : close;
    field = s.substr(p + 1, end - p - 1);
    p = close == std::string_view::npos ? s.size() : close + 1;
    while (p < s.size() && s[p] != ',' && !IsLineEnd(s[p])) ++p;
  } else {
    const size_t start = p;
    while (p < s.size() && s[p] != ',' && !IsLineEnd(s[p])) ++p;
    size_t end = p;
    while (end > start && IsBlank(s[end - 1])) --end;
    field = s.substr(start, end - start);
  }
  // The delimiter belongs to the field: a comma or a line end.
  pos_ = p;
  if (pos_ < s.size() && s[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
  return field;
}

QString TextFile::ReadString() { return FromCp932(NextField()); }

// The position is already past the field when the conversion fails, so a caller that catches the
// error continues with the next field.
double TextFile::ReadDouble() { return ParseNumber<double>(NextField()); }

float TextFile::ReadSingle() { return ParseNumber<float>(NextField()); }

int64_t TextFile::ReadWholeNumber(int64_t lo, int64_t hi) {
  const std::string_view field = NextField();
  // The usual field, a bare whole number of up to nine digits, is made at once; any other field
  // as every number is read (the same value and errors).
  const bool negative = !field.empty() && field[0] == '-';
  const std::string_view digits = field.substr(negative ? 1 : 0);
  int64_t v = 0;
  size_t n = 0;
  // A tenth digit is let in just to make n exceed 9 and send the field the slower way; ten digits
  // still fit easily in v. "12.5" stops at n = 2, short of its size, and also goes on to be parsed
  // and rounded, giving 12.
  while (n < digits.size() && n < 10 && digits[n] >= '0' && digits[n] <= '9')
    v = v * 10 + (digits[n++] - '0');
  if (n >= 1 && n <= 9 && n == digits.size()) {
    if (negative) v = -v;
    if (v < lo || v > hi) throw RuntimeError(err::Overflow);
    return v;
  }
  return static_cast<int64_t>(RoundToInteger(ParseNumber<double>(field), static_cast<double>(lo),
                                             static_cast<double>(hi)));
}

int16_t TextFile::ReadInt16() { return static_cast<int16_t>(ReadWholeNumber(INT16_MIN, INT16_MAX)); }

int32_t TextFile::ReadInt32() { return static_cast<int32_t>(ReadWholeNumber(INT32_MIN, INT32_MAX)); }

// Returns what is left of the current line, commas and quotes included, so after a field read it
// gives the remainder of that record. An empty line gives an empty text.
QString TextFile::ReadLine() {
  RequireInput();
  const std::string& s = input_;
  if (pos_ >= s.size()) throw RuntimeError(err::InputPastEnd);
  size_t p = pos_;
  while (p < s.size() && !IsLineEnd(s[p])) ++p;
  const std::string line = s.substr(pos_, p - pos_);
  pos_ = p;
  SkipLineEnd();
  return FromCp932(line);
}

}  // namespace platform
