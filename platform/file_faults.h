#pragma once
// The test double of the platform's file writes: while one is alive, the record writes of
// every RecordFile, the lines of every TextFile, the replacing step of every RecordFileRewrite and the opening of chosen
// files for writing fail as a full disk, a device error or a write protection would. Nothing
// on disk needs to be full or protected, so the tests run the same as root and as a user.
//
//   platform::FileFaults faults;
//   faults.FailRecordWrite(3, err::DiskFull);   // the 3rd record write from now fails once,
//   ...                                         // then the space is there again
//   faults.Protect(path);                       // opening path for writing is refused
//
// A fault fails `times` attempts (each retry of the statement is one) and is then cleared, as
// the user would clear it before answering "再試行". Production code never makes one.

#include <QString>
#include <cstdint>
#include <map>

namespace platform {

class FileFaults {
 public:
  FileFaults();
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  // The n-th record write from now (1 = the next one; a write of bytes at a position counts as
  // one too) fails with `number`, and so does every further write until `times` writes have
  // failed.
  void FailRecordWrite(int n, int32_t number, int times = 1);
  // The n-th time from now (1 = the next) that a rewritten copy is to take its stored file's
  // place, the rename fails with `number`, and so does every further attempt until `times`
  // attempts have failed.
  void FailReplace(int n, int32_t number, int times = 1);
  // The n-th line written to a TextFile from now (one Write # or Print #) fails with `number`,
  // and so does every further line until `times` lines have failed.
  void FailTextWrite(int n, int32_t number, int times = 1);
  // Opening `path` for writing is refused, `times` times (-1: until Unprotect).
  void Protect(const QString& path, int times = -1);
  void Unprotect(const QString& path);

  // Record writes, replaces and text writes attempted since this double was made (failed ones
  // included).
  int RecordWrites() const { return writes_.seen; }
  int Replaces() const { return replaces_.seen; }
  int TextWrites() const { return textWrites_.seen; }
  // Faults raised so far.
  int Raised() const { return raised_; }

  // ---- asked by the platform's file services ----
  // The error number the write at hand fails with, 0 when it goes through.
  static int32_t OnRecordWrite();
  static int32_t OnReplace();
  static int32_t OnTextWrite();
  // Whether `path` is protected now (a plain open then falls back to reading only).
  static bool IsProtected(const QString& path);
  // The same where the refusal is raised as 70: one of the `times` is used up.
  static bool OnOpenForWriting(const QString& path);

 private:
  // A run of failures of one kind of statement: from the at-th one on, `times` of them.
  struct Trigger {
    int seen = 0;
    int at = 0;  // 0: none
    int32_t number = 0;
    int times = 0;
    void Arm(int n, int32_t fault, int count) {
      at = seen + n;
      number = fault;
      times = count;
    }
    // Counts one statement; its error number, 0 when it goes through.
    int32_t Next();
  };

  Trigger writes_;
  Trigger replaces_;
  Trigger textWrites_;
  int raised_ = 0;
  std::map<QString, int> protected_;
};

}  // namespace platform
