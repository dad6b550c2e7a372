#pragma once
// The houses the guard holds (tests/regression/houses/*.txt, the sample writer's lines, with the
// elements it has no word for written "# element KIND" as tests/fixtures/bay_and_part_wall_houses.h
// reads them) and the views a house asks for besides everyone's: comment lines
//
//   # guard exterior ANGLE:HEIGHT:DISTANCE     the exterior's three sliders
//   # guard birdseye FLOOR X Y HEIGHT ZOOM     the eye in tenths as the plan stores it, the 視点高
//                                              and 倍率 sliders
//   # guard interior FLOOR EX EY TX TY HEIGHT ZOOM   the eye and the point looked at in canvas
//                                              units as the plan shows them, the two sliders
//   # guard development FLOOR X Y              a room picked at (X, Y), canvas units
//   # guard rooms N                            at most N rooms a floor get everyone's interior
//                                              looks and development faces
//
// Points are where they stand on the canvas (an "origin" line does not move them).

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace view_guard {

struct House {
  std::string name;  // the file's name without ".txt"
  QString text;
  QString project;
  std::vector<QStringList> guards;  // each "# guard" line's words after "guard"
};

// A house of the text `text`, named `name`.
inline House ReadHouseText(const std::string& name, const QString& text) {
  House h;
  h.name = name;
  h.text = text;
  for (const QString& line : h.text.split('\n')) {
    const QStringList w = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (w.size() >= 2 && w[0] == QLatin1String("project")) h.project = w[1];
    if (w.size() >= 3 && w[0] == QLatin1String("#") && w[1] == QLatin1String("guard"))
      h.guards.push_back(w.mid(2));
  }
  return h;
}

inline House ReadHouse(const QString& path) {
  QFile f(path);
  return ReadHouseText(QFileInfo(path).completeBaseName().toStdString(),
                       f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
}

// Every house of the folder, by name.
inline std::vector<House> Houses(const QString& folder) {
  std::vector<House> out;
  for (const QString& n : QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files))
    out.push_back(ReadHouse(folder + n));
  std::sort(out.begin(), out.end(), [](const House& a, const House& b) { return a.name < b.name; });
  return out;
}

// The house's "# guard" lines for `view`, each without the view's word.
inline std::vector<QStringList> GuardsOf(const House& h, const char* view) {
  std::vector<QStringList> out;
  for (const QStringList& g : h.guards)
    if (g[0] == QLatin1String(view)) out.push_back(g.mid(1));
  return out;
}

}  // namespace view_guard
