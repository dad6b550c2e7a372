#pragma once

#include <QString>

namespace common {

// A fixed-length text as the system fills it or reads it from a file: up to its first NUL,
// without leading and trailing half-width blanks.
QString TrimAtNul(const QString& text);

// The text without any half-width blank (other blanks, such as the ideographic one, stay).
QString RemoveBlanks(const QString& text);

}  // namespace common
