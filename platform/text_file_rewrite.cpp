#include "platform/text_file_rewrite.h"

namespace platform {

void TextFileRewrite::Open(const QString& path) {
  Abandon();
  records_.OpenEmpty(path);
  try {
    records_.File().Close();
    text_.OpenOutput(records_.CopyPath());
    text_.BufferWrites();  // the copy is read by no one until it replaces the file
  } catch (...) {
    Abandon();
    throw;
  }
}

void TextFileRewrite::Commit() {
  if (text_.IsOpen()) text_.Close();
  records_.Commit();
}

void TextFileRewrite::Abandon() noexcept {
  try {
    text_.DiscardPending();
    text_.Close();
  } catch (...) {
    // The copy goes all the same.
  }
  records_.Abandon();
}

}  // namespace platform
