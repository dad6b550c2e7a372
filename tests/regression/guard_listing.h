#pragma once
// The orders a guard house is listed in besides the one its file gives: the same house drawn by
// clicking its parts in another order. Within each floor's section of the text (up to the next
// "floor" or "origin" line) the elements (walls, posts, openings, the part walls and the bay's
// parts written with "# element KIND"), the rooms and the roof faces are each put in another
// order, in the places their lines held; every other line stays where it stands. A roof face
// keeps the roof settings it was entered with: a "roof" line goes before it wherever the face
// before it in the new order was entered with others, as a user sets the roof's values again
// before clicking it. Nothing is turned round: each wall, opening and face is clicked as the file
// draws it.
//
//   reversed   each floor's elements, rooms and faces listed last first;
//   shuffled   each shuffled by a small generator of our own with a fixed seed (the library's
//              shuffle may differ between standard libraries), the same order on every machine.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace view_guard {

enum class Listing { kAsListed, kReversed, kShuffled };

inline const char* ListingName(Listing listing) {
  switch (listing) {
    case Listing::kAsListed: return "as listed";
    case Listing::kReversed: return "reversed";
    case Listing::kShuffled: return "shuffled";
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
  static const QStringList kWords{"wall", "column", "sliding", "door", "single", "window"};
  return kWords.contains(word);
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

// The house's text listed `listing`.
inline QString Relisted(const QString& text, Listing listing) {
  using namespace listing_detail;
  if (listing == Listing::kAsListed) return text;
  const QStringList lines = text.split('\n');
  Shuffler shuffle{kShuffleSeed};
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
    std::vector<QString> elements, rooms;
    std::vector<Face> faces;
    const QString roofBefore = roofInForce;
    for (int r = start; r < end; ++r) {
      const QString w = FirstWord(lines[r]);
      if (IsElement(w)) elements.push_back(lines[r]);
      if (w == QLatin1String("room")) rooms.push_back(lines[r]);
      if (w == QLatin1String("roof")) roofInForce = lines[r];
      if (IsFace(w)) faces.push_back({roofInForce, lines[r]});
    }
    const QString roofAfter = roofInForce;
    reorder(elements);
    reorder(rooms);
    reorder(faces);
    size_t element = 0, room = 0;
    bool facesWritten = false;
    for (int r = start; r < end; ++r) {
      const QString w = FirstWord(lines[r]);
      if (IsElement(w)) {
        out << elements[element++];
      } else if (w == QLatin1String("room")) {
        out << rooms[room++];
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

}  // namespace view_guard
