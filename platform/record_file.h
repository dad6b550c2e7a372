#pragma once
// The system's random-access files: a file is a row of 256-byte records, numbered from 1.
// Opening creates a missing file; reading a record past the end gives zeros; writing a record
// past the end extends the file with zero records; nothing ever shortens the file.
// Records are built and read field by field (RecordWriter / RecordReader), little-endian,
// so the bytes on disk never depend on how the compiler lays out a struct.

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr std::size_t kRecordLength = 256;
using Record = std::array<uint8_t, kRecordLength>;

class RecordFile {
 public:
  RecordFile() = default;
  explicit RecordFile(const QString& path) { Open(path); }
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens for reading and writing, creating the file when it is missing. A file that may be
  // read but not written opens for reading only; writing to it then raises 70.
  // Errors: 52 empty name, 76 missing folder, 75 a folder of that name, 70 no permission.
  // An open file is closed first.
  void Open(const QString& path);
  // Opens a file that is there, as Open does, but never creates one: false when there is no
  // such file in an existing folder (the folder missing is still 76).
  bool OpenExisting(const QString& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  bool IsWritable() const { return writable_; }
  const QString& Path() const { return path_; }

  // The file's length in bytes (LOF) and the number of whole records in it (LOF \ 256).
  int64_t Length() const;
  int32_t Records() const;

  // Record r (1 = first). A record wholly or partly past the end reads as zeros there.
  // 63 for r < 1, 57 for a device error.
  Record Read(int32_t r) const;
  // Writes record r in place. 63 for r < 1; 61 disk full, 57 device error, 70 read-only,
  // 75 any other failure. A file that was opened for reading only is opened for writing again
  // first, so that a write repeated after the protection was removed goes through.
  void Write(int32_t r, const Record& bytes);
  // Writes bytes in place from byte `position` (0 = first), as Write does a record, with the
  // same errors; a file that ends before `position` is extended with zeros up to it. For a file
  // whose length is not a count of records, such as a printed document.
  void WriteBytes(int64_t position, std::span<const uint8_t> bytes);
  // Puts what was written on the disk (57 device error, 61 disk full).
  void Flush();

  // From here on the file's records are `bytes`, held in memory: reads and writes go there, and
  // Flush (or Close) writes them all, from the file's first byte, before it puts them on the
  // disk. For a file written record by record and read back as it is written (a rewrite's
  // copy, which starts empty on the disk): one write instead of one a record. A write still
  // meets the faults of the test double where it is made.
  // The file on the disk must hold nothing yet. What is held and not yet written is dropped
  // when the file is destroyed.
  void HoldInMemory(std::vector<uint8_t> bytes);
  // Closes a file held in memory without writing what it holds (a copy that is given up).
  void Discard() noexcept;
  // A reader that goes through the file from its start: each read from the disk brings the
  // records after it along, and the next reads are answered from them. A write through this
  // file forgets them.
  void ReadAhead() { readAhead_ = true; }

 private:
  void RequireOpen() const;
  bool OpenFile(const QString& path, bool create);
  void WriteHeld();
  void Forget();

  int fd_ = -1;
  bool writable_ = false;
  QString path_;
  // Held in memory: the file's bytes, and whether they differ from what is on the disk.
  bool held_ = false;
  bool heldDirty_ = false;
  std::vector<uint8_t> heldBytes_;
  // Read ahead: the bytes from offset aheadAt_ on (none when aheadAt_ < 0).
  bool readAhead_ = false;
  mutable int64_t aheadAt_ = -1;
  mutable std::vector<uint8_t> ahead_;
};

// Puts fields into a record one after the other from a position (0 = first byte).
// Numbers are little-endian; a single is IEEE single precision, a double IEEE double.
// A field that would run past the end of the record raises 59 (bad record length).
class RecordWriter {
 public:
  explicit RecordWriter(std::span<uint8_t> bytes, std::size_t position = 0)
      : bytes_(bytes), pos_(position) {}

  RecordWriter& Int16(int16_t v);
  RecordWriter& Int32(int32_t v);
  RecordWriter& Single(float v);
  RecordWriter& Double(double v);
  // Exactly n bytes: the given ones, cut or padded with `pad`.
  RecordWriter& Bytes(std::string_view b, std::size_t n, char pad = '\0');
  // A fixed-length text of n bytes in CP932, padded with blanks (the system's String * n).
  RecordWriter& Text(const QString& text, std::size_t n);
  RecordWriter& Skip(std::size_t n);

  std::size_t Position() const { return pos_; }
  void Seek(std::size_t position) { pos_ = position; }

 private:
  uint8_t* Take(std::size_t n);

  std::span<uint8_t> bytes_;
  std::size_t pos_;
};

// Reads fields from a record in the same way RecordWriter puts them.
class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> bytes, std::size_t position = 0)
      : bytes_(bytes), pos_(position) {}

  int16_t Int16();
  int32_t Int32();
  float Single();
  double Double();
  std::string Bytes(std::size_t n);
  // A fixed-length CP932 text of n bytes, as stored (blanks and NULs included).
  QString Text(std::size_t n);
  RecordReader& Skip(std::size_t n);

  std::size_t Position() const { return pos_; }
  void Seek(std::size_t position) { pos_ = position; }

 private:
  const uint8_t* Take(std::size_t n);

  std::span<const uint8_t> bytes_;
  std::size_t pos_;
};

}  // namespace platform
