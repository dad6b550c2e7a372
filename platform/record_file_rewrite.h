#pragma once
// Rewriting a stored record file so that it is never left half-written. Every writer that
// rewrites a file of the data folder goes through one of these:
//
//   platform::RecordFileRewrite out;
//   g.io([&] { out.Open(path); });                 // a copy of the stored file, beside it
//   g.io([&] { out.File().Write(r, record); });    // records go into the copy ...
//   Record h = out.File().Read(1);                 // ... and are read back from it
//   g.io([&] { out.Commit(); });                   // on disk, then in place of the stored file
//
// The copy starts as the stored file byte for byte, so whatever an in-place rewrite would keep
// (records past a shorter body, header positions that carry no data) it keeps too, and the file
// after Commit is exactly what an in-place rewrite would have left. Until Commit the stored file
// is untouched: a procedure left after a reported error (the guard's Leave passes through), or
// any other way out, removes the copy as the object goes out of scope. A statement answered
// "無視" only skips that statement, as in place: a skipped record write keeps the copy's old
// record, and the rest of the procedure still replaces the stored file at its end.
//
// The copy's records are held in memory (RecordFile::HoldInMemory) and go to the disk in one
// write when the rewrite is committed: the stored file is read once, the new one written once.
// The copy is "<file name>~<process id>.tmp" in the same folder; no reader opens such a name.
// A copy that a killed process left behind is removed by the next rewrite of the same file.

#include <QString>

#include "platform/record_file.h"

namespace platform {

class RecordFileRewrite {
 public:
  RecordFileRewrite() = default;
  ~RecordFileRewrite() { Abandon(); }
  RecordFileRewrite(const RecordFileRewrite&) = delete;
  RecordFileRewrite& operator=(const RecordFileRewrite&) = delete;

  // Makes the copy of the stored file `path` (an empty copy when there is none yet) and opens
  // it. A stored file that may not be written is refused here (70), so that "再試行" after the
  // protection was removed opens it again. Other errors as RecordFile::Open: 52, 75, 76, and 61
  // or 57 when the copy cannot be made. A rewrite already open is abandoned first.
  void Open(const QString& path);
  // The same for a writer that rebuilds the file from nothing: the copy starts empty (the
  // stored file is still checked, and its permissions still go over).
  void OpenEmpty(const QString& path);
  bool IsOpen() const { return copy_.IsOpen(); }

  // The copy, to write and read records through.
  RecordFile& File() { return copy_; }
  const RecordFile& File() const { return copy_; }
  // The stored file's name, and the copy's while one is open.
  const QString& Path() const { return path_; }
  const QString& CopyPath() const { return copyPath_; }

  // Writes the copy and puts it on disk, then renames it over the stored file in one step. On
  // a failure (57, 61, 70) the copy stays, so the statement can be run again; 52 when nothing
  // is open.
  void Commit();
  bool Committed() const { return committed_; }

  // Removes the copy; the stored file stays as it was. Nothing happens after a Commit.
  void Abandon() noexcept;

 private:
  void OpenCopy(const QString& path, bool copyBytes);
  QString path_;
  QString target_;  // the file the name stands for (where a link points)
  QString copyPath_;
  RecordFile copy_;
  bool committed_ = false;
};

// The copy's name for `path` in this process.
QString RewriteCopyPath(const QString& path);

}  // namespace platform
