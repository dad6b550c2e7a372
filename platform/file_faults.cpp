/*
 * Counts the platform's writes and decides which of them fail. The static hooks reach the living
 * double through one file-wide pointer and answer "no fault" when there is none. Record writes,
 * replaces and text lines each have their own trigger, while protected paths are kept in a map;
 * every fault handed out through the hooks adds to one shared total.
 */
#include "platform/file_faults.h"

#include <QDir>
#include <cassert>

namespace platform {

namespace {

FileFaults* current = nullptr;

// Absolute and cleaned, so "a/../b" and "b" meet in the same entry.
QString Key(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

}  // namespace

FileFaults::FileFaults() {
  assert(current == nullptr);
  current = this;
}

FileFaults::~FileFaults() { current = nullptr; }

int32_t FileFaults::Trigger::Next() {
  ++seen;
  // Armed with n = 3 and times = 2 after 5 statements, at is 8: the 8th and 9th fail, the 10th
  // goes through.
  if (at == 0 || seen < at || times <= 0) return 0;
  --times;
  return number;
}

void FileFaults::FailRecordWrite(int n, int32_t number, int times) { writes_.Arm(n, number, times); }

void FileFaults::FailTextWrite(int n, int32_t number, int times) {
  textWrites_.Arm(n, number, times);
}

void FileFaults::FailReplace(int n, int32_t number, int times) { replaces_.Arm(n, number, times); }

void FileFaults::Protect(const QString& path, int times) { protected_[Key(path)] = times; }

void FileFaults::Unprotect(const QString& path) { protected_.erase(Key(path)); }

int32_t FileFaults::OnRecordWrite() {
  if (current == nullptr) return 0;
  const int32_t number = current->writes_.Next();
  if (number != 0) ++current->raised_;
  return number;
}

int32_t FileFaults::OnReplace() {
  if (current == nullptr) return 0;
  const int32_t number = current->replaces_.Next();
  if (number != 0) ++current->raised_;
  return number;
}

int32_t FileFaults::OnTextWrite() {
  if (current == nullptr) return 0;
  const int32_t number = current->textWrites_.Next();
  if (number != 0) ++current->raised_;
  return number;
}

bool FileFaults::IsProtected(const QString& path) {
  return current != nullptr && !current->protected_.empty() && current->protected_.count(Key(path)) != 0;
}

bool FileFaults::OnOpenForWriting(const QString& path) {
  if (current == nullptr || current->protected_.empty()) return false;
  const auto it = current->protected_.find(Key(path));
  if (it == current->protected_.end()) return false;
  // A count of 1 is erased by this refusal, so the next opening passes; -1 is never counted down
  // and stays until Unprotect.
  if (it->second > 0 && --it->second == 0) current->protected_.erase(it);
  ++current->raised_;
  return true;
}

}  // namespace platform
