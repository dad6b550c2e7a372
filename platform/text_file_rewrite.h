#pragma once
// Rewriting a stored text file so that it is never left half-written: the lines go into a
// copy beside the file, which takes the stored file's place only at Commit, by the same
// replacing step as a record file's rewrite (platform/record_file_rewrite.h). Until then the
// stored file is untouched; a writer left after an error removes the copy as it goes out of
// scope.
//
//   platform::TextFileRewrite out;
//   g.io([&] { out.Open(path); });
//   g.io([&] { out.File().WriteLine(line); });
//   g.io([&] { out.Commit(); });

#include <QString>

#include "platform/record_file_rewrite.h"
#include "platform/text_file.h"

namespace platform {

class TextFileRewrite {
 public:
  TextFileRewrite() = default;
  ~TextFileRewrite() { Abandon(); }
  TextFileRewrite(const TextFileRewrite&) = delete;
  TextFileRewrite& operator=(const TextFileRewrite&) = delete;

  // Makes an empty copy of the stored file `path` and opens it for output. A stored file that
  // may not be written is refused here (70); other errors as RecordFileRewrite::OpenEmpty.
  void Open(const QString& path);
  bool IsOpen() const { return text_.IsOpen(); }

  // The copy, to write the lines into.
  TextFile& File() { return text_; }

  // Closes the copy and renames it over the stored file (57, 61, 70 on a failure, after which
  // the copy stays for a retry).
  void Commit();
  bool Committed() const { return records_.Committed(); }

  // Removes the copy; the stored file stays as it was.
  void Abandon() noexcept;

 private:
  RecordFileRewrite records_;  // the copy's making and its replacing step
  TextFile text_;
};

}  // namespace platform
