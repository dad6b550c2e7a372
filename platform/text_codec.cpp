#include "platform/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <unordered_map>

namespace platform {

namespace {

// One conversion descriptor per direction and thread: iconv_open is not cheap and a
// descriptor must not be shared between threads.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; every input sequence the target cannot hold (or that is not valid input)
  // is replaced by `replacement` and skipped by the length `skip` gives for it.
  template <typename Skip>
  std::string Convert(std::string_view in, std::string_view replacement, Skip skip) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char buffer[512];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, dst - buffer);
      if (rc != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ (cannot convert or invalid) or EINVAL (incomplete at the end).
      out.append(replacement);
      const size_t n = std::min(srcLeft, std::max<size_t>(1, skip(src, srcLeft)));
      src += n;
      srcLeft -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// The length of the UTF-8 sequence that starts at p (1 for a stray continuation byte).
size_t Utf8SequenceLength(const char* p, size_t left) {
  const auto b = static_cast<unsigned char>(*p);
  size_t n = 1;
  if (b >= 0xF0) n = 4;
  else if (b >= 0xE0) n = 3;
  else if (b >= 0xC0) n = 2;
  return std::min(n, left);
}

Converter& ToCp932Converter() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

Converter& FromCp932Converter() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

// ASCII is its own CP932, byte for byte, both ways (0x5C and 0x7E included, as iconv's CP932
// maps them): such text is copied, not converted. Most of what the programs write (numbers,
// work-file rows, keys) is ASCII.
bool AllAscii(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

bool AllAscii(std::string_view bytes) {
  for (const char b : bytes)
    if (static_cast<unsigned char>(b) >= 0x80) return false;
  return true;
}

}  // namespace

void AppendCp932(std::string& out, const QString& text) {
  if (text.isEmpty()) return;
  if (AllAscii(text)) {
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(text.size()));
    char* to = out.data() + at;
    for (const QChar c : text) *to++ = static_cast<char>(c.unicode());
    return;
  }
  // Lists write the same few texts (kinds, places, names) thousands of times over: each is
  // converted once and remembered, a while, by this thread. Keyed by a plain FNV-1a of the
  // UTF-16 units: the texts are short, and Qt's own string hash costs several times the
  // lookup it serves.
  struct Fnv {
    size_t operator()(const QString& s) const noexcept {
      uint64_t h = 14695981039346656037ull;
      for (const QChar c : s) h = (h ^ c.unicode()) * 1099511628211ull;
      return static_cast<size_t>(h);
    }
  };
  thread_local std::unordered_map<QString, std::string, Fnv> seen;
  if (const auto it = seen.find(text); it != seen.end()) {
    out += it->second;
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  std::string bytes = ToCp932Converter().Convert(std::string_view(utf8.constData(), utf8.size()),
                                                 "?", Utf8SequenceLength);
  out += bytes;
  constexpr size_t kRemembered = 4096;
  if (text.size() <= 64) {
    if (seen.size() >= kRemembered) seen.clear();
    // The key owns its characters: a text over the caller's characters (fromRawData) would
    // otherwise change in the table when the caller reuses them, and be found as another text.
    seen.emplace(QString(text.constData(), text.size()), std::move(bytes));
  }
}

std::string ToCp932(const QString& text) {
  std::string out;
  AppendCp932(out, text);
  return out;
}

QString FromCp932(std::string_view bytes) {
  if (AllAscii(bytes))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // A bad double-byte pair loses only its first byte, so the next character still reads.
  const std::string utf8 =
      FromCp932Converter().Convert(bytes, "?", [](const char*, size_t) { return size_t{1}; });
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FixedCp932(const QString& text, std::size_t bytes) {
  const std::string all = ToCp932(text);
  std::string out;
  out.reserve(bytes);
  size_t i = 0;
  while (i < all.size()) {
    const size_t n = IsCp932LeadByte(static_cast<unsigned char>(all[i])) ? 2 : 1;
    if (i + n > bytes) break;
    out.append(all, i, n);
    i += n;
  }
  out.resize(bytes, ' ');
  return out;
}

std::size_t Cp932ByteLength(const QString& text) { return ToCp932(text).size(); }

}  // namespace platform
