// project_sheet_dump <project>.S1
//
// Prints the project sheet the take-off writes at its start, read the way its readers
// read it: items 1-20 with their text and code, list entries 1-18, the option entries that
// hold anything, the end counters of the floors' room blocks and every room of every floor.

#include <QString>
#include <cstdio>

#include "frame/files/project_sheet.h"
#include "platform/record_file.h"

namespace {

void Out(const QString& s) { std::printf("%s\n", s.toUtf8().constData()); }

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: project_sheet_dump <project>.S1\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  const frame::SpecSheet s = frame::SpecSheet::Read(path);
  Out(QStringLiteral("%1 records").arg(s.Records()));
  for (int n = 1; n <= frame::kSpecItems; ++n) {
    const platform::Record r = s.Record(frame::SpecItemRecordOf(n));
    platform::RecordReader rd(r, static_cast<std::size_t>(frame::kSpecItemEntryBytes * ((n - 1) % frame::kSpecItemsPerRecord)));
    const QString text = rd.Text(frame::kSpecItemTextBytes);
    Out(QStringLiteral("item %1  code %2  %3").arg(n, 2).arg(s.ItemCode(n), 4).arg(Quoted(text)));
  }
  for (int n = 1; n <= frame::kSpecListEntries; ++n)
    Out(QStringLiteral("list %1  code %2  %3").arg(n, 2).arg(s.ListCode(n), 4).arg(Quoted(s.ListText(n))));
  for (int n = 1; n <= frame::kSpecOptions; ++n) {
    const auto v = s.OptionValues(n);
    if (v[0] != 0 || v[1] != 0) Out(QStringLiteral("option %1  %2 %3").arg(n, 2).arg(v[0]).arg(v[1]));
  }
  QString ends = QStringLiteral("room blocks end at");
  for (int f = 1; f <= frame::kSpecFloors; ++f) ends += QStringLiteral(" %1").arg(s.RoomEnd(f));
  Out(ends);
  for (int f = 1; f <= frame::kSpecFloors; ++f) {
    if (s.RoomEnd(f) == 0) continue;
    for (const frame::SpecRoomEntry& e : s.Rooms(f)) {
      QString line = QStringLiteral("floor %1 room").arg(f);
      for (int16_t v : e) line += QStringLiteral(" %1").arg(v, 6);
      Out(line);
    }
  }
  return 0;
}
