/*
 * Moves records between callers and a file descriptor with positional reads and writes, and packs
 * or unpacks the fields inside a record. A read is answered from the held bytes if there are any,
 * else from the read-ahead window when that is on, else from the disk; a write goes to the held
 * bytes or straight to the disk. Both modes are set after opening, since opening and closing reset
 * them. Held bytes reach the file only through Flush or Close. System failures surface as
 * RuntimeError numbers, and interrupted transfers are resumed.
 */
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <utility>

#include "platform/file_faults.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"

namespace platform {

namespace {

constexpr int32_t kBadRecordLength = 59;
constexpr int32_t kBadRecordNumber = 63;
// What a read ahead brings along: 256 records.
constexpr size_t kAheadBytes = 256 * kRecordLength;

// Record 1 starts at byte 0 and record 3 at byte 512. Both factors are widened before multiplying,
// because a large record number times 256 does not fit in 32 bits.
off_t RecordOffset(int32_t r) {
  if (r < 1) throw RuntimeError(kBadRecordNumber);
  return static_cast<off_t>(r - 1) * static_cast<off_t>(kRecordLength);
}

}  // namespace

// Closes the descriptor directly, since Close may write held bytes and throw, which a destructor
// must not do.
RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with fd_ at -1, so just one object closes the descriptor, and with aheadAt_
// at -1, so its emptied window is not consulted.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      writable_(std::exchange(other.writable_, false)),
      path_(std::move(other.path_)),
      held_(std::exchange(other.held_, false)),
      heldDirty_(std::exchange(other.heldDirty_, false)),
      heldBytes_(std::move(other.heldBytes_)),
      readAhead_(std::exchange(other.readAhead_, false)),
      aheadAt_(std::exchange(other.aheadAt_, -1)),
      ahead_(std::move(other.ahead_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    // The descriptor being replaced is closed without writing its held bytes; call Close first if
    // they matter.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    writable_ = std::exchange(other.writable_, false);
    path_ = std::move(other.path_);
    held_ = std::exchange(other.held_, false);
    heldDirty_ = std::exchange(other.heldDirty_, false);
    heldBytes_ = std::move(other.heldBytes_);
    readAhead_ = std::exchange(other.readAhead_, false);
    aheadAt_ = std::exchange(other.aheadAt_, -1);
    ahead_ = std::move(other.ahead_);
  }
  return *this;
}

void RecordFile::Open(const QString& path) { OpenFile(path, true); }

bool RecordFile::OpenExisting(const QString& path) { return OpenFile(path, false); }

bool RecordFile::OpenFile(const QString& path, bool create) {
  if (fd_ >= 0) Close();
  Forget();
  if (path.isEmpty()) throw RuntimeError(err::BadFileNameOrNumber);
  const QByteArray name = NativePath(path);
  int fd = -1;
  // A path reported as protected skips the read/write open and is treated as refused, so it takes
  // the read-only route below.
  int failure = EACCES;
  if (!FileFaults::IsProtected(path)) {
    fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    failure = errno;
  }
  bool writable = true;
  if (fd < 0 && (failure == EACCES || failure == EPERM || failure == EROFS)) {
    // Read/write refused: a file that is there may still be read (a library in a
    // write-protected program folder).
    fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // Refused it stays, unless there is nothing to open.
    if (fd < 0 && !create && errno == ENOENT) failure = ENOENT;
    writable = false;
  }
  if (fd < 0) {
    const QString folder = FolderOf(path);
    // False needs all three: no creation asked for, no such file, and an existing folder. A bare
    // file name is checked against the current folder.
    if (!create && failure == ENOENT && FolderExists(folder.isEmpty() ? QStringLiteral("./") : folder))
      return false;
    throw RuntimeError(FileErrorNumber(failure, FileAction::Open));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // A folder opens read-only without complaint; the system calls it a path/file error.
    ::close(fd);
    throw RuntimeError(err::PathFileAccess);
  }
  // The members are set only after every check has passed, so a failed open leaves the object
  // closed.
  fd_ = fd;
  writable_ = writable;
  path_ = path;
  return true;
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  // If this write throws, the file stays open with its held bytes still marked unwritten, so Close
  // can be called again.
  if (held_ && heldDirty_) WriteHeld();
  Forget();
  // fd_ is cleared before the close, so the object counts as closed even when a device error is
  // raised.
  const int fd = std::exchange(fd_, -1);
  writable_ = false;
  if (::close(fd) != 0 && errno == EIO) throw RuntimeError(err::DeviceIo);
}

void RecordFile::Discard() noexcept {
  Forget();
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  writable_ = false;
}

// Read-ahead is switched off as well, so ReadAhead has to be called again after each open.
void RecordFile::Forget() {
  held_ = heldDirty_ = false;
  heldBytes_ = {};
  readAhead_ = false;
  aheadAt_ = -1;
  ahead_ = {};
}

void RecordFile::HoldInMemory(std::vector<uint8_t> bytes) {
  RequireOpen();
  heldBytes_ = std::move(bytes);
  held_ = true;
  heldDirty_ = true;  // the disk holds none of it yet
  aheadAt_ = -1;
}

// Writes from byte 0, continuing after short writes. The dirty mark is cleared only once
// everything is written, so a retry after a failure starts over from the beginning.
void RecordFile::WriteHeld() {
  size_t done = 0;
  while (done < heldBytes_.size()) {
    const ssize_t n = ::pwrite(fd_, heldBytes_.data() + done, heldBytes_.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw RuntimeError(FileErrorNumber(errno, FileAction::Write));
    }
    done += static_cast<size_t>(n);
  }
  heldDirty_ = false;
}

void RecordFile::RequireOpen() const {
  if (fd_ < 0) throw RuntimeError(err::BadFileNameOrNumber);
}

int64_t RecordFile::Length() const {
  RequireOpen();
  if (held_) return static_cast<int64_t>(heldBytes_.size());
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw RuntimeError(FileErrorNumber(errno, FileAction::Read));
  return static_cast<int64_t>(st.st_size);
}

int32_t RecordFile::Records() const {
  // A trailing partial record is not counted: 600 bytes give 2, although Read(3) still returns the
  // last 88 bytes followed by zeros.
  return static_cast<int32_t>(Length() / static_cast<int64_t>(kRecordLength));
}

Record RecordFile::Read(int32_t r) const {
  const off_t offset = RecordOffset(r);
  RequireOpen();
  Record rec{};
  // What the held bytes or the read-ahead window `from` (starting at `at`) hold of the record.
  const auto take = [&](const std::vector<uint8_t>& from, int64_t at) {
    const int64_t begin = offset - at;
    // With 600 bytes from offset 0, record 3 begins at 512 and gets 88 bytes; record 4 begins at
    // 768, n is negative and the record stays zero.
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(kRecordLength), static_cast<int64_t>(from.size()) - begin);
    if (n > 0) std::copy_n(from.begin() + begin, n, rec.begin());
  };
  if (held_) {
    take(heldBytes_, 0);
    return rec;
  }
  if (readAhead_) {
    // The whole record must lie in the window. A full window from offset 0 serves records 1 to
    // 256; record 257, at offset 65536, causes a refill starting there.
    const bool inside = aheadAt_ >= 0 && offset >= aheadAt_ &&
                        offset + static_cast<int64_t>(kRecordLength) <= aheadAt_ + static_cast<int64_t>(ahead_.size());
    if (!inside) {
      // Invalidated before the buffer is overwritten, so a read error cannot leave the old offset
      // describing new bytes.
      aheadAt_ = -1;
      ahead_.resize(kAheadBytes);
      size_t got = 0;
      while (got < kAheadBytes) {
        const ssize_t n = ::pread(fd_, ahead_.data() + got, kAheadBytes - got, offset + static_cast<off_t>(got));
        if (n == 0) break;  // end of file
        if (n < 0) {
          if (errno == EINTR) continue;
          throw RuntimeError(FileErrorNumber(errno, FileAction::Read));
        }
        got += static_cast<size_t>(n);
      }
      // Cut to what was really read, so that bytes past the end of the file come out as the
      // record's zeros.
      ahead_.resize(got);
      aheadAt_ = offset;
    }
    take(ahead_, aheadAt_);
    return rec;
  }
  size_t done = 0;
  while (done < kRecordLength) {
    const ssize_t n = ::pread(fd_, rec.data() + done, kRecordLength - done,
                              offset + static_cast<off_t>(done));
    if (n == 0) break;  // end of file: the rest stays zero
    if (n < 0) {
      if (errno == EINTR) continue;
      throw RuntimeError(FileErrorNumber(errno, FileAction::Read));
    }
    done += static_cast<size_t>(n);
  }
  return rec;
}

void RecordFile::Write(int32_t r, const Record& bytes) { WriteBytes(RecordOffset(r), bytes); }

void RecordFile::WriteBytes(int64_t position, std::span<const uint8_t> bytes) {
  if (position < 0) throw RuntimeError(kBadRecordNumber);
  const auto offset = static_cast<off_t>(position);
  RequireOpen();
  if (!writable_) {
    // The protection may have been removed since the open: the user answers "再試行" after
    // removing it, and the write must then go through.
    const int fd = FileFaults::OnOpenForWriting(path_)
                       ? -1
                       : ::open(NativePath(path_).constData(), O_RDWR | O_CLOEXEC);
    // The read-only descriptor is given up only once the new one is open, so after a refusal reads
    // still work.
    if (fd < 0) throw RuntimeError(err::PermissionDenied);
    ::close(std::exchange(fd_, fd));
    writable_ = true;
  }
  // Tested before anything is changed, so a write that faults here leaves both the held bytes and
  // the disk as they were.
  if (const int32_t fault = FileFaults::OnRecordWrite()) throw RuntimeError(fault);
  if (held_) {
    // With 256 bytes held, writing record 3 gives an end of 768; the buffer grows to that and
    // bytes 256 to 511 are zeros.
    const auto end = static_cast<size_t>(offset) + bytes.size();
    if (heldBytes_.size() < end) heldBytes_.resize(end, 0);  // the gap reads as zeros
    std::copy(bytes.begin(), bytes.end(), heldBytes_.begin() + offset);
    heldDirty_ = true;
    return;
  }
  aheadAt_ = -1;  // what was read ahead may be out of date now
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                               offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw RuntimeError(FileErrorNumber(errno, FileAction::Write));
    }
    done += static_cast<size_t>(n);
  }
}

void RecordFile::Flush() {
  RequireOpen();
  if (!writable_) return;
  // Held bytes must go to the file before fsync, which can only sync what has been written.
  if (held_ && heldDirty_) WriteHeld();
  // EINVAL and EROFS mean the descriptor does not support syncing, which is not treated as a
  // failed write.
  if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
    throw RuntimeError(FileErrorNumber(errno, FileAction::Write));
}

// ---- fields ----

uint8_t* RecordWriter::Take(std::size_t n) {
  // Comparing n with the room left avoids an overflowing sum, and the first test covers a Seek
  // past the end, where the subtraction would wrap. At position 254 a 4-byte field is refused and
  // the position does not move.
  if (pos_ > bytes_.size() || n > bytes_.size() - pos_) throw RuntimeError(kBadRecordLength);
  uint8_t* p = bytes_.data() + pos_;
  pos_ += n;
  return p;
}

RecordWriter& RecordWriter::Int16(int16_t v) {
  // Shifting is done on the unsigned value: -2 becomes 0xFFFE and is stored as FE FF.
  const auto u = static_cast<uint16_t>(v);
  uint8_t* p = Take(2);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  return *this;
}

RecordWriter& RecordWriter::Int32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  uint8_t* p = Take(4);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
  return *this;
}

RecordWriter& RecordWriter::Single(float v) {
  // The bit pattern is stored, not a converted number: 1.0 is 0x3F800000, stored as 00 00 80 3F.
  return Int32(static_cast<int32_t>(std::bit_cast<uint32_t>(v)));
}

RecordWriter& RecordWriter::Double(double v) {
  const auto u = std::bit_cast<uint64_t>(v);
  uint8_t* p = Take(8);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
  return *this;
}

RecordWriter& RecordWriter::Bytes(std::string_view b, std::size_t n, char pad) {
  uint8_t* p = Take(n);
  // Copies at most n bytes and fills the remainder: "AB" in 4 bytes with the default pad is 41 42
  // 00 00.
  const size_t k = std::min(n, b.size());
  std::copy_n(reinterpret_cast<const uint8_t*>(b.data()), k, p);
  std::fill(p + k, p + n, static_cast<uint8_t>(pad));
  return *this;
}

RecordWriter& RecordWriter::Text(const QString& text, std::size_t n) {
  return Bytes(FixedCp932(text, n), n);
}

RecordWriter& RecordWriter::Skip(std::size_t n) {
  // The skipped bytes keep their present content, but must still lie within the record.
  Take(n);
  return *this;
}

// The pointer leads into the caller's bytes, which must outlive the reader. A refused field leaves
// the position unchanged.
const uint8_t* RecordReader::Take(std::size_t n) {
  if (pos_ > bytes_.size() || n > bytes_.size() - pos_) throw RuntimeError(kBadRecordLength);
  const uint8_t* p = bytes_.data() + pos_;
  pos_ += n;
  return p;
}

int16_t RecordReader::Int16() {
  const uint8_t* p = Take(2);
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

int32_t RecordReader::Int32() {
  const uint8_t* p = Take(4);
  uint32_t u = 0;
  // Each byte is widened to unsigned first, as shifting a byte of 0x80 or more by 24 would
  // overflow a signed int.
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

float RecordReader::Single() { return std::bit_cast<float>(static_cast<uint32_t>(Int32())); }

double RecordReader::Double() {
  const uint8_t* p = Take(8);
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
  return std::bit_cast<double>(u);
}

std::string RecordReader::Bytes(std::size_t n) {
  const uint8_t* p = Take(n);
  // The explicit length keeps embedded NULs, so the result always has n bytes.
  return std::string(reinterpret_cast<const char*>(p), n);
}

QString RecordReader::Text(std::size_t n) { return FromCp932(Bytes(n)); }

RecordReader& RecordReader::Skip(std::size_t n) {
  Take(n);
  return *this;
}

}  // namespace platform
