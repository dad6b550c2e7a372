#include "platform/file_faults.h"

#include <QDir>
#include <cassert>

namespace platform {

namespace {

FileFaults* current = nullptr;

QString Key(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

}  // namespace

FileFaults::FileFaults() {
  assert(current == nullptr);
  current = this;
}

FileFaults::~FileFaults() { current = nullptr; }

void FileFaults::FailRecordWrite(int n, int32_t number, int times) {
  writeAt_ = writes_ + n;
  writeNumber_ = number;
  writeTimes_ = times;
}

void FileFaults::FailReplace(int n, int32_t number, int times) {
  replaceAt_ = replaces_ + n;
  replaceNumber_ = number;
  replaceTimes_ = times;
}

void FileFaults::Protect(const QString& path, int times) { protected_[Key(path)] = times; }

void FileFaults::Unprotect(const QString& path) { protected_.erase(Key(path)); }

int32_t FileFaults::OnRecordWrite() {
  if (current == nullptr) return 0;
  FileFaults& f = *current;
  ++f.writes_;
  if (f.writeAt_ == 0 || f.writes_ < f.writeAt_ || f.writeTimes_ <= 0) return 0;
  --f.writeTimes_;
  ++f.raised_;
  return f.writeNumber_;
}

int32_t FileFaults::OnReplace() {
  if (current == nullptr) return 0;
  FileFaults& f = *current;
  ++f.replaces_;
  if (f.replaceAt_ == 0 || f.replaces_ < f.replaceAt_ || f.replaceTimes_ <= 0) return 0;
  --f.replaceTimes_;
  ++f.raised_;
  return f.replaceNumber_;
}

bool FileFaults::IsProtected(const QString& path) {
  return current != nullptr && !current->protected_.empty() && current->protected_.count(Key(path)) != 0;
}

bool FileFaults::OnOpenForWriting(const QString& path) {
  if (current == nullptr || current->protected_.empty()) return false;
  const auto it = current->protected_.find(Key(path));
  if (it == current->protected_.end()) return false;
  if (it->second > 0 && --it->second == 0) current->protected_.erase(it);
  ++current->raised_;
  return true;
}

}  // namespace platform
