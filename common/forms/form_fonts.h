#pragma once
// The fonts the forms of both programs name ("ＭＳ Ｐゴシック" 12 point ...), mapped to the
// Japanese faces this platform has, at the named point size.

#include <QFont>
#include <QString>

#include "platform/surface.h"

namespace common {

inline QFont FormFont(const QString& name, double points, bool bold = false) {
  QFont font(platform::MapFontName(name));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The face the system's forms use for their captions.
inline QString PGothic() { return QStringLiteral("ＭＳ Ｐゴシック"); }
// Its fixed-pitch sister: every half-width character half as wide as a full-width one.
inline QString Gothic() { return QStringLiteral("ＭＳ ゴシック"); }

}  // namespace common
