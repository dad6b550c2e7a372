#pragma once
// The guard's table: one row a house, view and setting, "<house> <view> <setting> <digest>", the
// digest the rest of the line. Lines starting with '#' are comments. Written in the order the
// test runs the houses and their views.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>
#include <vector>

namespace view_guard {

struct Row {
  std::string house, view, setting, digest;
  std::string Key() const { return house + " " + view + " " + setting; }
  std::string Text() const { return Key() + " " + digest; }
};

// The rows of the table at `path`, in file order; false with the reason when it cannot be read.
inline bool ReadTable(const QString& path, std::vector<Row>& rows, std::string& error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = "cannot read " + path.toStdString();
    return false;
  }
  QTextStream in(&f);
  for (int n = 1; !in.atEnd(); ++n) {
    const QString line = in.readLine();
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QStringList w = line.split(' ');
    if (w.size() < 4) {
      error = "line " + std::to_string(n) + " of the table has no digest";
      return false;
    }
    rows.push_back({w[0].toStdString(), w[1].toStdString(), w[2].toStdString(),
                    w.mid(3).join(' ').toStdString()});
  }
  return true;
}

inline bool WriteTable(const QString& path, const std::vector<std::string>& header,
                       const std::vector<Row>& rows) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&f);
  for (const std::string& h : header) out << QString::fromStdString("# " + h) << '\n';
  for (const Row& r : rows) out << QString::fromStdString(r.Text()) << '\n';
  return out.status() == QTextStream::Ok;
}

}  // namespace view_guard
