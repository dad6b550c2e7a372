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
//
// Below them the same house drawn otherwise still, as the listing property test draws it: its
// walls clicked in pieces up to each opening (WithWallsInPieces) or module by module
// (WithWallsByModule), and the whole house turned a quarter (TurnedQuarter).

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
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

// ---- The same house drawn otherwise: walls in pieces, turned a quarter ----

namespace listing_detail {

// A line's words before its comment, and the comment ("#" and what follows) kept as it stands.
struct Words {
  QStringList w;
  QString comment;
};

inline Words WordsOf(const QString& line) {
  const qsizetype hash = line.indexOf('#');
  const QString body = hash < 0 ? line : line.left(hash);
  return {body.simplified().split(' ', Qt::SkipEmptyParts), hash < 0 ? QString() : " " + line.mid(hash)};
}

// A coordinate as the house texts write it: to a tenth, whole numbers without a point.
inline QString Coordinate(double v) {
  const double r = std::round(v * 10) / 10;
  if (r == std::floor(r)) return QString::number(static_cast<long long>(r));
  return QString::number(r, 'f', 1);
}

struct Pt {
  double x, y;
};

// Where the points of an opening's line stand (an opening: a fitting, a shutter, a hanging or
// waist wall laid over a wall), -1 where the line draws none.
inline int OpeningPointsAt(const QStringList& w) {
  if (w.size() < 5) return -1;
  const QString& word = w[0];
  if (word == QLatin1String("sliding") || word == QLatin1String("door") ||
      word == QLatin1String("single") || word == QLatin1String("window") ||
      word == QLatin1String("hanging") || word == QLatin1String("waist"))
    return 1;
  const auto opening = [](const QString& kind) {
    const int k = kind.toInt() % 100;
    return k == 2 || k == 4 || k == 5 || k == 6 || k == 7 || k == 8 || k == 11 || k == 18;
  };
  if (word == QLatin1String("el") && w.size() >= 6 && opening(w[5])) return 1;
  if (word == QLatin1String("element") && w.size() >= 6 && opening(w[1])) return 2;
  return -1;
}

// The floor sections of a text: each a run of lines from a "floor" or "origin" line (or the
// text's start) up to the next one, as [first, end).
inline std::vector<std::pair<int, int>> Sections(const QStringList& lines) {
  std::vector<std::pair<int, int>> out;
  int start = 0;
  for (int r = 1; r <= lines.size(); ++r) {
    if (r == lines.size() || FirstWord(lines[r]) == QLatin1String("floor") ||
        FirstWord(lines[r]) == QLatin1String("origin")) {
      out.push_back({start, r});
      start = r;
    }
  }
  return out;
}

// The text with each "wall" line of a section replaced by its pieces from its first point to its
// second, cut at the points `cuts` gives for it (each strictly between its ends, in any order):
// the wall clicked piece by piece, end to end, where it stood in the list.
template <class Cuts>
QString WithWallsCut(const QString& text, Cuts cuts) {
  const QStringList lines = text.split('\n');
  QStringList out;
  for (const auto& [first, end] : Sections(lines)) {
    std::vector<QStringList> section;
    for (int r = first; r < end; ++r) section.push_back(WordsOf(lines[r]).w);
    for (int r = first; r < end; ++r) {
      const Words l = WordsOf(lines[r]);
      // A wall of another kind carried in its comment ("# element 301") stays whole.
      if (l.w.size() < 5 || l.w[0] != QLatin1String("wall") || l.comment.contains("element")) {
        out << lines[r];
        continue;
      }
      const Pt a{l.w[1].toDouble(), l.w[2].toDouble()}, b{l.w[3].toDouble(), l.w[4].toDouble()};
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      std::vector<std::pair<double, Pt>> at;  // the cuts by their distance from a
      for (const Pt& p : cuts(a, b, section)) {
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len;
        if (t > 0.05 && t < len - 0.05) at.push_back({t, p});
      }
      std::sort(at.begin(), at.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
      Pt from = a;
      double last = -1;
      for (const auto& [t, p] : at) {
        if (t - last < 0.05) continue;
        last = t;
        out << "wall " + Coordinate(from.x) + " " + Coordinate(from.y) + " " + Coordinate(p.x) + " " +
                   Coordinate(p.y) + l.comment;
        from = p;
      }
      out << "wall " + Coordinate(from.x) + " " + Coordinate(from.y) + " " + Coordinate(b.x) + " " +
                 Coordinate(b.y) + l.comment;
    }
  }
  return out.join('\n');
}

// The distance of `p` from the line through a and b.
inline double OffLine(Pt p, Pt a, Pt b) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  return std::fabs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / len;
}

}  // namespace listing_detail

// The house with each wall clicked in pieces up to each opening that stands on it (both ends of
// the opening within half a unit of its line, a few tenths off it as a user may draw it): cut
// where each end of the opening falls on the wall, the cuts on a level or upright wall on its
// line, on a slanting wall at the opening's ends as written (which are on its line to a tenth).
inline QString WithWallsInPieces(const QString& text) {
  using namespace listing_detail;
  return WithWallsCut(text, [](Pt a, Pt b, const std::vector<QStringList>& section) {
    std::vector<Pt> cuts;
    const bool level = a.y == b.y, upright = a.x == b.x;
    for (const QStringList& w : section) {
      const int at = OpeningPointsAt(w);
      if (at < 0) continue;
      const Pt p{w[at].toDouble(), w[at + 1].toDouble()}, q{w[at + 2].toDouble(), w[at + 3].toDouble()};
      const double near = level || upright ? 0.5 : 0.1;
      if (OffLine(p, a, b) > near || OffLine(q, a, b) > near) continue;
      for (const Pt& e : {p, q}) cuts.push_back(level ? Pt{e.x, a.y} : upright ? Pt{a.x, e.y} : e);
    }
    return cuts;
  });
}

// The house with each level or upright wall clicked module by module: cut at every line of the
// floor's half-module grid (48 units, from the floor's westmost and northmost wall points) that
// it crosses. Slanting walls stay whole; openings stay as they are, over the pieces.
inline QString WithWallsByModule(const QString& text) {
  using namespace listing_detail;
  return WithWallsCut(text, [](Pt a, Pt b, const std::vector<QStringList>& section) {
    double ox = 1e9, oy = 1e9;
    for (const QStringList& w : section)
      if (w.size() >= 5 && w[0] == QLatin1String("wall") && (w[1] == w[3] || w[2] == w[4])) {
        ox = std::min({ox, w[1].toDouble(), w[3].toDouble()});
        oy = std::min({oy, w[2].toDouble(), w[4].toDouble()});
      }
    std::vector<Pt> cuts;
    if (a.y == b.y) {
      for (double x = ox + 48 * std::ceil((std::min(a.x, b.x) - ox) / 48); x < std::max(a.x, b.x); x += 48)
        cuts.push_back({x, a.y});
    } else if (a.x == b.x) {
      for (double y = oy + 48 * std::ceil((std::min(a.y, b.y) - oy) / 48); y < std::max(a.y, b.y); y += 48)
        cuts.push_back({a.x, y});
    }
    return cuts;
  });
}

// The house turned a quarter (clockwise on the canvas, its y downwards) about a point of its own
// half-module grid near its middle, so that its grid lines fall on grid lines again, and moved
// by whole half modules where it would stand off the canvas: every point of every line turned,
// a room's and a box's corners taken as the least and the greatest again, the upright half
// columns and H-section posts (kinds 9 and 12) turned to the level ones (10 and 13) and back. A
// house without "origin" lines; its eyes ("# guard" lines) stay as they are.
inline QString TurnedQuarter(const QString& text) {
  using namespace listing_detail;
  const QStringList lines = text.split('\n');
  // The points' words of a line: pairs of indices, and whether the line is a room's or a box's
  // (its corners put in order after the turn).
  const auto pointsOf = [](const QStringList& w, bool* corners) {
    std::vector<int> at;
    *corners = false;
    if (w.isEmpty()) return at;
    const QString& word = w[0];
    int from = -1, to = -1;
    if (word == QLatin1String("column")) from = 1, to = 3;
    else if (word == QLatin1String("wall") || word == QLatin1String("sliding") ||
             word == QLatin1String("door") || word == QLatin1String("single") ||
             word == QLatin1String("window") || word == QLatin1String("hanging") ||
             word == QLatin1String("waist"))
      from = 1, to = 5;
    else if (word == QLatin1String("el") && w.size() >= 6) {
      const int kind = w[5].toInt() % 100;
      const bool post = (kind == 3 || kind == 9 || kind == 10 || (kind >= 12 && kind <= 17)) &&
                        w[3].toDouble() == 0 && w[4].toDouble() == 0;
      from = 1, to = post ? 3 : 5;
    } else if (word == QLatin1String("element") && w.size() >= 6) from = 2, to = 6;
    else if (word == QLatin1String("room") && w.size() >= 6) from = 2, to = 6, *corners = true;
    else if (word == QLatin1String("tri") && w.size() >= 8) from = 2, to = 8;
    else if (word == QLatin1String("box") && w.size() >= 5) from = 1, to = 5, *corners = true;
    else if (IsFace(word)) from = 1, to = int(w.size()) - (w.size() - 1) % 2;
    for (int k = from; k >= 0 && k + 1 < to && k + 1 < w.size(); k += 2) at.push_back(k);
    return at;
  };
  // The grid's corner and the middle: from the walls' points.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const QString& line : lines) {
    const QStringList w = WordsOf(line).w;
    if (w.size() < 5 || w[0] != QLatin1String("wall")) continue;
    for (int k : {1, 3}) {
      x0 = std::min(x0, w[k].toDouble()), x1 = std::max(x1, w[k].toDouble());
      y0 = std::min(y0, w[k + 1].toDouble()), y1 = std::max(y1, w[k + 1].toDouble());
    }
  }
  if (x0 > x1) return text;
  const double cx = x0 + 48 * std::round(((x0 + x1) / 2 - x0) / 48);
  const double cy = y0 + 48 * std::round(((y0 + y1) / 2 - y0) / 48);
  const auto turn = [&](Pt p) { return Pt{cx - (p.y - cy), cy + (p.x - cx)}; };
  // Moved onto the canvas, with room for the roof's overhang.
  double lx = 1e9, ly = 1e9, hx = -1e9, hy = -1e9;
  for (const QString& line : lines) {
    bool corners = false;
    const QStringList w = WordsOf(line).w;
    for (int k : pointsOf(w, &corners)) {
      const Pt p = turn({w[k].toDouble(), w[k + 1].toDouble()});
      lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
    }
  }
  const auto into = [](double low, double high, double from, double to) {
    if (low < from) return 48 * std::ceil((from - low) / 48);
    if (high > to) return -48 * std::ceil((high - to) / 48);
    return 0.0;
  };
  const double dx = into(lx, hx, -976 + 2, 1616 - 2), dy = into(ly, hy, -489 + 2, 1335 - 2);
  QStringList out;
  for (const QString& line : lines) {
    bool corners = false;
    Words l = WordsOf(line);
    const std::vector<int> at = pointsOf(l.w, &corners);
    if (at.empty()) {
      out << line;
      continue;
    }
    std::vector<Pt> pts;
    for (int k : at) {
      const Pt p = turn({l.w[k].toDouble(), l.w[k + 1].toDouble()});
      pts.push_back({p.x + dx, p.y + dy});
    }
    if (corners && pts.size() == 2) {
      pts = {{std::min(pts[0].x, pts[1].x), std::min(pts[0].y, pts[1].y)},
             {std::max(pts[0].x, pts[1].x), std::max(pts[0].y, pts[1].y)}};
    }
    for (size_t n = 0; n < at.size(); ++n) {
      l.w[at[n]] = Coordinate(pts[n].x);
      l.w[at[n] + 1] = Coordinate(pts[n].y);
    }
    const int kindAt = l.w[0] == QLatin1String("el") ? 5 : l.w[0] == QLatin1String("element") ? 1 : -1;
    if (kindAt >= 0) {
      const int kind = l.w[kindAt].toInt();
      const int swapped = kind == 9 ? 10 : kind == 10 ? 9 : kind == 12 ? 13 : kind == 13 ? 12 : kind;
      l.w[kindAt] = QString::number(swapped);
    }
    out << l.w.join(' ') + l.comment;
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
