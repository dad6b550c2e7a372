#pragma once
// The system's sequential text files: comma-separated records, one a line, as the system
// writes them with Write # and reads them back with Input #. In the file, text is CP932 and
// lines end in CR LF.
//
// Writing: a text goes in double quotes (as it is: a quote inside cannot be written back
// faithfully, as before), an integer as its digits, a single with up to 7 and a double with up
// to 15 significant digits, without a leading zero (".25", "-.5") and with an exponent outside
// the plain range ("1E+16", "1.5E-05").
// Reading: fields end at a comma or a line end; blanks before a field are skipped; a quoted
// field runs to the closing quote (commas inside belong to it) and anything after the quote up
// to the comma or line end is dropped; a bare field loses its trailing blanks.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One field of a written record: a text, a 16/32-bit integer, a single or a double.
using TextField = std::variant<QString, int32_t, float, double>;

class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(TextFile&& other) noexcept;
  TextFile& operator=(TextFile&& other) noexcept;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // For Output: creates the file or empties it. For Append: creates it or writes after its
  // end. For Input: 53 when the file is missing. Errors as for any open: 52 empty name,
  // 76 missing folder, 75 a folder of that name, 70 no permission. An open file is closed first.
  void OpenOutput(const QString& path);
  void OpenAppend(const QString& path);
  void OpenInput(const QString& path);
  void Close();
  // For a file no one reads before it is closed (the copy of a safe rewrite, a work file):
  // records gather in memory and go to disk in large pieces, the rest at FlushPending or Close.
  // A failed write keeps what was not written, so a retried record, flush or Close goes on
  // where it stopped. Ends at Close.
  void BufferWrites() { buffered_ = mode_ == Mode::Output; }
  // Writes what BufferWrites gathered; on a failure the unwritten rest stays gathered.
  void FlushPending();
  // Drops what BufferWrites gathered, for a file about to be thrown away.
  void DiscardPending() noexcept { pending_.clear(); }
  bool IsOpen() const { return mode_ != Mode::Closed; }

  // Write #: one record, one line. 61 disk full, 57 device error, 75 other failures.
  void WriteRecord(std::initializer_list<TextField> fields);
  // Print # of a text: the text and a line end.
  void WriteLine(const QString& line);
  // The same of a line already in the file's bytes (CP932).
  void WriteLineBytes(std::string_view line);

  // Input #: the next field, across line ends. 62 when there is none left.
  QString ReadString();
  // The next field as a number (Input # into a numeric variable): an empty field is 0, a
  // field that is not a number raises 13. Integers round half to even, 6 when out of range.
  double ReadDouble();
  float ReadSingle();
  int16_t ReadInt16();
  int32_t ReadInt32();
  // Line Input #: the rest of the current line without its end. 62 at the end of the file.
  QString ReadLine();
  // True when nothing is left to read (EOF).
  bool Eof() const;

  // The text of a field as Write # puts it, without the separating comma.
  static std::string FieldText(const TextField& field);

 private:
  enum class Mode { Closed, Output, Input };
  void OpenForWriting(const QString& path, int flags);
  void WriteBytes(std::string_view bytes);
  void WriteOut(const char* data, std::size_t size);
  // As WriteOut, `done` counting the bytes written so far (also when it throws).
  void WriteOut(const char* data, std::size_t size, std::size_t& done);
  // The raw bytes of the next field (within the file read in), its delimiter consumed.
  std::string_view NextField();
  // The next field as a whole number in [lo, hi] (ReadInt16, ReadInt32).
  int64_t ReadWholeNumber(int64_t lo, int64_t hi);
  // Steps over one line end: CR LF, CR or LF.
  void SkipLineEnd();
  void RequireInput() const;

  Mode mode_ = Mode::Closed;
  int fd_ = -1;
  std::string input_;  // the whole file, when open for input
  std::size_t pos_ = 0;
  bool buffered_ = false;
  std::string pending_;  // written records not yet on disk, when buffered_
};

}  // namespace platform
