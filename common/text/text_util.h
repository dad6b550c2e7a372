#pragma once

#include <QString>
#include <string_view>

namespace common {

// A fixed-length text as the system fills it or reads it from a file: up to its first NUL,
// without leading and trailing half-width blanks.
QString TrimAtNul(const QString& text);

// The text without any half-width blank (other blanks, such as the ideographic one, stay).
QString RemoveBlanks(const QString& text);

// The first n characters of a fixed-length CP932 field, filled with blanks when it holds
// fewer: how a reader takes "the first 6 characters" of a name field, counting characters after
// decoding, as the dialogs that write such fields count them.
QString FirstCharacters(std::string_view cp932Field, int n);

}  // namespace common
