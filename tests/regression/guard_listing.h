#pragma once
// The orders a guard house is listed in besides the one its file gives: the same house drawn by
// clicking its parts in another order. Within each floor's section of the text (up to the next
// "floor" or "origin" line) the elements (walls, posts, openings, the part walls and the bay's
// parts written with "# element KIND"), the rooms and the roof faces are each put in another
// order, in the places their lines held, and so are the furniture boxes ("box"); every other
// line stays where it stands. A roof face
// keeps the roof settings it was entered with: a "roof" line goes before it wherever the face
// before it in the new order was entered with others, as a user sets the roof's values again
// before clicking it. Nothing is turned round: each wall, opening and face is clicked as the file
// draws it.
//
//   reversed   each floor's elements, rooms and faces listed last first;
//   shuffled   each shuffled by a small generator of our own with a fixed seed (the library's
//              shuffle may differ between standard libraries), the same order on every machine;
//   walls turned  listed as the file lists them, every wall and part wall clicked the other way
//              (its ends swapped: WithWallsTurned below).

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace view_guard {

enum class Listing { kAsListed, kReversed, kShuffled, kWallsTurned };

inline const char* ListingName(Listing listing) {
  switch (listing) {
    case Listing::kAsListed: return "as listed";
    case Listing::kReversed: return "reversed";
    case Listing::kShuffled: return "shuffled";
    case Listing::kWallsTurned: return "walls turned";
  }
  return "";
}

// The seed of the shuffled listing.
constexpr uint32_t kShuffleSeed = 182;

namespace listing_detail {

inline QString FirstWord(const QString& line) {
  return line.section('#', 0, 0).section(' ', 0, 0, QString::SectionSkipEmpty);
}

inline bool IsElement(const QString& word) {
  static const QStringList kWords{"wall",   "column", "sliding", "door", "single",
                                  "window", "el",     "element", "hanging", "waist"};
  return kWords.contains(word);
}

inline bool IsRoom(const QString& word) {
  return word == QLatin1String("room") || word == QLatin1String("tri");
}

inline bool IsFace(const QString& word) {
  return word == QLatin1String("roofface") || word == QLatin1String("flatface");
}

// A Fisher-Yates walk driven by a linear congruential generator.
struct Shuffler {
  uint32_t state;
  template <class T>
  void operator()(std::vector<T>& items) {
    for (size_t k = items.size(); k > 1; --k) {
      state = state * 1664525u + 1013904223u;
      std::swap(items[k - 1], items[(state >> 8) % k]);
    }
  }
};

}  // namespace listing_detail

inline QString WithWallsTurned(const QString& text, int which = -1);

// The house's text listed `listing` (shuffled by `seed`).
inline QString Relisted(const QString& text, Listing listing, uint32_t seed = kShuffleSeed) {
  using namespace listing_detail;
  if (listing == Listing::kAsListed) return text;
  if (listing == Listing::kWallsTurned) return WithWallsTurned(text);
  const QStringList lines = text.split('\n');
  Shuffler shuffle{seed};
  const auto reorder = [&](auto& items) {
    if (listing == Listing::kReversed) std::reverse(items.begin(), items.end());
    else shuffle(items);
  };
  QStringList out;
  // The roof line in force where the section starts and after each line read.
  QString roofInForce;
  int start = 0;
  while (start < lines.size()) {
    // A section: a "floor" or "origin" line (or the text's start) up to the next one.
    int end = start + 1;
    while (end < lines.size()) {
      const QString w = FirstWord(lines[end]);
      if (w == QLatin1String("floor") || w == QLatin1String("origin")) break;
      ++end;
    }
    struct Face {
      QString roof, line;
    };
    std::vector<QString> elements, rooms, boxes;
    std::vector<Face> faces;
    const QString roofBefore = roofInForce;
    for (int r = start; r < end; ++r) {
      const QString w = FirstWord(lines[r]);
      if (IsElement(w)) elements.push_back(lines[r]);
      if (IsRoom(w)) rooms.push_back(lines[r]);
      if (w == QLatin1String("box")) boxes.push_back(lines[r]);
      if (w == QLatin1String("roof")) roofInForce = lines[r];
      if (IsFace(w)) faces.push_back({roofInForce, lines[r]});
    }
    const QString roofAfter = roofInForce;
    reorder(elements);
    reorder(rooms);
    reorder(boxes);
    reorder(faces);
    size_t element = 0, room = 0, box = 0;
    bool facesWritten = false;
    for (int r = start; r < end; ++r) {
      const QString w = FirstWord(lines[r]);
      if (IsElement(w)) {
        out << elements[element++];
      } else if (IsRoom(w)) {
        out << rooms[room++];
      } else if (w == QLatin1String("box")) {
        out << boxes[box++];
      } else if (w == QLatin1String("roof") || IsFace(w)) {
        // The faces, each after the roof line it was entered with, where the first roof or face
        // line of the section stood; then the roof line the section left in force.
        if (facesWritten) continue;
        facesWritten = true;
        QString current = roofBefore;
        for (const Face& f : faces) {
          if (f.roof != current) out << f.roof;
          current = f.roof;
          out << f.line;
        }
        if (current != roofAfter) out << roofAfter;
      } else {
        out << lines[r];
      }
    }
    start = end;
  }
  return out.join('\n');
}

// Whether the line draws a wall or a part wall, and where its first point's words stand: "wall",
// "hanging", "waist", and an "el" or "element" row of a wall's kind (1, 8, 18, a bay's 301).
inline int WallPointsAt(const QStringList& w) {
  if (w.isEmpty()) return -1;
  const auto wallKind = [](const QString& kind) {
    const int k = kind.toInt() % 100;
    return k == 1 || k == 8 || k == 18;
  };
  if (w[0] == QLatin1String("wall") || w[0] == QLatin1String("hanging") ||
      w[0] == QLatin1String("waist"))
    return w.size() >= 5 ? 1 : -1;
  if (w[0] == QLatin1String("el") && w.size() >= 6 && wallKind(w[5])) return 1;
  if (w[0] == QLatin1String("element") && w.size() >= 6 && wallKind(w[1])) return 2;
  return -1;
}

// The house with its walls clicked the other way: each wall's ends swapped (`which` -1), or only
// the `which`-th wall's (counted from 0 in the text's order). Everything else as it stands.
inline QString WithWallsTurned(const QString& text, int which) {
  QStringList out;
  int n = 0;
  for (const QString& line : text.split('\n')) {
    const qsizetype hash = line.indexOf('#');
    const QString body = hash < 0 ? line : line.left(hash);
    QStringList w = body.simplified().split(' ', Qt::SkipEmptyParts);
    const int at = WallPointsAt(w);
    if (at < 0 || (which >= 0 && n++ != which)) {
      out << line;
      continue;
    }
    std::swap(w[at], w[at + 2]);
    std::swap(w[at + 1], w[at + 3]);
    out << w.join(' ') + (hash < 0 ? QString() : " " + line.mid(hash));
  }
  return out.join('\n');
}

// How many lines of the text draw a wall (WithWallsTurned's count).
inline int WallLines(const QString& text) {
  int n = 0;
  for (const QString& line : text.split('\n'))
    if (WallPointsAt(line.section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts)) >= 0) ++n;
  return n;
}

}  // namespace view_guard
