#pragma once
// A picture held as one short text: its pieces joined into lines (pieces that meet end to end in
// one line are one line, however the view cut them), every stretch of every line taken as its
// two ends rounded to whole picture units and put in order, the list hashed. Two pictures that
// draw the same lines give the same digest whatever order and pieces they were drawn in; a line
// moved by a unit, one more or one less changes it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QFile>
#include <QString>
#include <QtGlobal>

#include "tests/support/joined_lines.h"

namespace view_guard {

using Picture = std::vector<joined_lines::Segment>;

// Pieces within this many picture units of one line are joined into it.
constexpr double kJoinTolerance = 1.0;

// The stretches of the picture's joined lines, each as its ends in whole units (the smaller end
// first), in order.
inline std::vector<std::array<long, 4>> CanonicalStretches(Picture picture) {
  // Joining takes a line's direction from the first piece found on it: the pieces go in in one
  // order, whatever order the view listed them in.
  for (joined_lines::Segment& s : picture)
    if (std::make_pair(s.x2, s.y2) < std::make_pair(s.x1, s.y1)) {
      std::swap(s.x1, s.x2);
      std::swap(s.y1, s.y2);
    }
  std::sort(picture.begin(), picture.end(), [](const auto& a, const auto& b) {
    return std::array<double, 4>{a.x1, a.y1, a.x2, a.y2} <
           std::array<double, 4>{b.x1, b.y1, b.x2, b.y2};
  });
  std::vector<std::array<long, 4>> out;
  for (const joined_lines::Line& line : joined_lines::Join(picture, kJoinTolerance)) {
    const double ux = std::cos(line.angle), uy = std::sin(line.angle);
    for (const auto& [from, to] : line.stretches) {
      std::array<long, 4> s{
          std::lround(from * ux - line.offset * uy), std::lround(from * uy + line.offset * ux),
          std::lround(to * ux - line.offset * uy), std::lround(to * uy + line.offset * ux)};
      if (std::array<long, 2>{s[2], s[3]} < std::array<long, 2>{s[0], s[1]}) {
        std::swap(s[0], s[2]);
        std::swap(s[1], s[3]);
      }
      out.push_back(s);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// 64-bit FNV-1a of the text.
inline uint64_t Fnv1a(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// With RALVIK_GUARD_DUMP naming a folder, the stretches of the pictures digested since the last
// row, one "x1 y1 x2 y2" a line, that the row's file there gets (guard_plan_views.h): what two
// rows that differ draw differently, to read or compare.
inline QString& DumpFolder() {
  static QString folder = QString::fromLocal8Bit(qgetenv("RALVIK_GUARD_DUMP"));
  return folder;
}
// Where the pictures are kept in memory instead, each row's stretches under its key (the property
// test's, to show what two listings drew differently): null when they are not kept.
inline std::map<std::string, std::string>*& KeptPictures() {
  static std::map<std::string, std::string>* kept = nullptr;
  return kept;
}
inline bool Dumping() { return !DumpFolder().isEmpty() || KeptPictures() != nullptr; }
inline std::string& PictureDump() {
  static std::string text;
  return text;
}

// The row `key` done: its file in the dump folder gets what was dumped since the last row.
inline void DumpRow(const std::string& key) {
  if (KeptPictures() != nullptr) (*KeptPictures())[key] = PictureDump();
  if (!DumpFolder().isEmpty()) {
    QFile f(DumpFolder() + "/" +
            QString::fromStdString(key).replace('/', '_') + ".txt");
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(PictureDump().c_str());
  }
  PictureDump().clear();
}

// "<stretches>:<hash>", e.g. "118:3fa2c1d0e4b5a697".
inline std::string DigestOf(const Picture& picture) {
  const auto stretches = CanonicalStretches(picture);
  if (Dumping() && !qEnvironmentVariableIsEmpty("RALVIK_GUARD_DUMP_PIECES"))
    for (const auto& s : picture) {
      char b[128];
      std::snprintf(b, sizeof b, "piece %.2f %.2f %.2f %.2f\n", s.x1, s.y1, s.x2, s.y2);
      PictureDump() += b;
    }
  if (Dumping())
    for (const auto& s : stretches)
      PictureDump() += std::to_string(s[0]) + " " + std::to_string(s[1]) + " " +
                       std::to_string(s[2]) + " " + std::to_string(s[3]) + "\n";
  std::string text;
  char buffer[96];
  for (const auto& s : stretches) {
    std::snprintf(buffer, sizeof buffer, "%ld,%ld,%ld,%ld;", s[0], s[1], s[2], s[3]);
    text += buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%zu:%016llx", stretches.size(),
                static_cast<unsigned long long>(Fnv1a(text)));
  return buffer;
}

// A digest of rows of text (a table's records): their count and the hash of them in order.
inline std::string DigestOfText(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& r : rows) text += r + "\n";
  if (Dumping()) PictureDump() += text;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%zu:%016llx", rows.size(),
                static_cast<unsigned long long>(Fnv1a(text)));
  return buffer;
}

// A digest of rows that a house lists in the order it was drawn (the take-off's rooms and
// fittings, the roof lines as the faces were clicked): their digest in order, then " set:" and
// the hash of them in the order of their text, which the same house listed otherwise gives too.
constexpr const char* kInAnyOrder = " set:";
inline std::string DigestOfListedText(const std::vector<std::string>& rows) {
  const std::string listed = DigestOfText(rows);
  std::vector<std::string> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  std::string text;
  for (const std::string& r : sorted) text += r + "\n";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
  return listed + kInAnyOrder + buffer;
}

}  // namespace view_guard
