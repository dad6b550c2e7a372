/*
 * Parses the text sources of plan symbols, line symbols, fittings and patterns into definitions
 * whose entries have the layout of the library records. Each public parse function gives
 * ParseSource its heading word, its number member and its part function; ParseEntries then walks
 * the lines, opens a definition at a heading and passes the lines below it to the part function.
 * Fitting templates go through the shape functions, which compute a whole outline from a size and
 * a few counts. A problem does not stop the parse, so definitions can come back incomplete beside
 * a list of problems.
 */
#include "common/files/symbol_library_source.h"

#include "common/text/source_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace common {

namespace {

// A heading "<keyword> <number> <name>": the number and the name (everything after the number,
// inner blanks kept).
bool ReadHeading(SourceReader& in, const SourceLine& l, int& number, QString& name) {
  // Stays false when the line has no second word, so a missing number and an unreadable one fail
  // alike.
  bool ok = false;
  number = l.words.size() >= 2 ? l.words[1].toInt(&ok) : 0;
  if (!ok) {
    in.Fail(l, QStringLiteral("\"%1\" needs a number and a name").arg(l.words[0]));
    return false;
  }
  // The search starts behind the keyword's length and stops at the first match, so in "symbol 12
  // Table 12" the name starts after the first 12 and its own 12 stays.
  const qsizetype at = l.raw.indexOf(l.words[1], l.words[0].size()) + l.words[1].size();
  name = l.raw.mid(at).trimmed();
  return true;
}

// Walks the lines: headings open a definition, other lines go to `part` with the open one.
template <typename Definition>
void ParseEntries(const QString& text, SourceReader& in, const QString& heading,
                  std::vector<Definition>& out,
                  const std::function<void(Definition&, int, const QString&)>& open,
                  const std::function<void(Definition&, const SourceLine&)>& part) {
  // Holds the open definition. It reaches `out` only when the next heading comes or the text ends,
  // hence the second push after the loop.
  std::optional<Definition> current;
  for (const SourceLine& l : SplitLines(text)) {
    // Needs at least one word in each line that SplitLines returns.
    if (l.words[0] == heading) {
      if (current) out.push_back(std::move(*current));
      current.emplace();
      int number = 0;
      QString name;
      // A heading that fails still leaves a definition open, with its number and name unset. The
      // lines below it are then checked as usual instead of each being reported as standing before
      // the first heading.
      if (ReadHeading(in, l, number, name)) open(*current, number, name);
      continue;
    }
    if (!current) {
      in.Fail(l, QStringLiteral("\"%1\" before the first \"%2\"").arg(l.words[0], heading));
      continue;
    }
    part(*current, l);
  }
  if (current) out.push_back(std::move(*current));
}

// ---- plan symbols ----

enum class PlanForm { TwoPoint, Point, Section };

// What a source word stands for: its element kind, and the form that decides how many numbers
// follow and which fields they fill.
struct PlanWord {
  int16_t kind;
  PlanForm form;
};

// Built once, on the first call. The kinds are the stored element codes, so changing one changes
// what the library means to its readers.
const std::map<QString, PlanWord>& PlanWords() {
  static const std::map<QString, PlanWord> words = {
      {QStringLiteral("wall"), {1, PlanForm::TwoPoint}},
      {QStringLiteral("sliding"), {2, PlanForm::TwoPoint}},
      {QStringLiteral("column"), {3, PlanForm::Point}},
      {QStringLiteral("door"), {4, PlanForm::TwoPoint}},
      {QStringLiteral("single-sliding"), {5, PlanForm::TwoPoint}},
      {QStringLiteral("fixed"), {6, PlanForm::TwoPoint}},
      {QStringLiteral("shutter"), {7, PlanForm::TwoPoint}},
      {QStringLiteral("hanging-wall"), {8, PlanForm::TwoPoint}},
      {QStringLiteral("half-column-v"), {9, PlanForm::Point}},
      {QStringLiteral("half-column-h"), {10, PlanForm::Point}},
      {QStringLiteral("folding"), {11, PlanForm::TwoPoint}},
      {QStringLiteral("h-column-v"), {12, PlanForm::Section}},
      {QStringLiteral("h-column-h"), {13, PlanForm::Section}},
      {QStringLiteral("square-column"), {14, PlanForm::Section}},
      {QStringLiteral("round-column"), {15, PlanForm::Section}},
      {QStringLiteral("rc-column"), {16, PlanForm::Section}},
      {QStringLiteral("rc-round-column"), {17, PlanForm::Section}},
      {QStringLiteral("waist-wall"), {18, PlanForm::TwoPoint}},
      {QStringLiteral("line"), {19, PlanForm::TwoPoint}},
  };
  return words;
}

// The frame of a plan symbol is stored as a plain line: it is never placed, only measured.
constexpr int16_t kPlanFrameKind = 19;
// Added to the plain kind, so the last two digits still name the element: "bay-door" is 304, and
// 304 Mod 100 is 4, a door.
constexpr int16_t kBayWindowOffset = 300;

// Turns one source line into at most one entry. "raw" and "frame" are handled before the "bay-"
// prefix is taken off, so "bay-frame" is looked up as "frame", not found in the table and
// reported.
void PlanPart(SourceReader& in, PlanSymbolDefinition& d, const SourceLine& l) {
  QString word = l.words[0];
  if (word == u"raw") {
    // The braces list the counts of numbers a line may have; without a value back, no entry is
    // added.
    if (auto v = in.Numbers(l, {6}))
      d.entries.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]});
    return;
  }
  if (word == u"frame") {
    if (auto v = in.Numbers(l, {4}))
      d.entries.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], kPlanFrameKind, 0});
    return;
  }
  int16_t offset = 0;
  if (word.startsWith(u"bay-")) {
    offset = kBayWindowOffset;
    word = word.mid(4);
  }
  const auto it = PlanWords().find(word);
  if (it == PlanWords().end()) {
    // Reports the word as written, with its "bay-" prefix, not the shortened one that was looked
    // up.
    in.Fail(l, QStringLiteral("\"%1\" is not a plan symbol part").arg(l.words[0]));
    return;
  }
  const int16_t kind = static_cast<int16_t>(it->second.kind + offset);
  switch (it->second.form) {
    case PlanForm::TwoPoint:
      // "door 0 0 960 0 7" gives kind 4 with param 7; without the fifth number param is 0.
      if (auto v = in.Numbers(l, {4, 5}))
        d.entries.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], kind,
                             v->size() > 4 ? (*v)[4] : int16_t{0}});
      break;
    case PlanForm::Point:  // a column may carry its direction in fields 3 and 4
      if (auto v = in.Numbers(l, {2, 4}))
        d.entries.push_back({(*v)[0], (*v)[1], v->size() > 2 ? (*v)[2] : int16_t{0},
                             v->size() > 2 ? (*v)[3] : int16_t{0}, kind, 0});
      break;
    case PlanForm::Section:  // drawn about its first point; the second repeats it
      // "round-column 480 480 120" becomes (480, 480)-(480, 480), kind 15, param 120.
      if (auto v = in.Numbers(l, {3}))
        d.entries.push_back({(*v)[0], (*v)[1], (*v)[0], (*v)[1], kind, (*v)[2]});
      break;
  }
}

// ---- line symbols ----

// A full circle: end 6.28 radians, last digit 4 so that turning leaves its angles alone.
constexpr int16_t kFullCircleCode = 7284;
// With an end angle in steps of 10 the last digit is 5, which keeps arcs apart from the 4 that
// marks fixed angles. An end of 1570 is stored as 2575.
constexpr int16_t kArcCodeBase = 1005;

// Appends the entry of one line. "frame" and "box" are stored alike, so only its place as the
// first entry makes a frame; the source has to name it first.
void LinePart(SourceReader& in, LineSymbolDefinition& d, const SourceLine& l) {
  static const std::map<QString, int16_t> twoPoint = {
      {QStringLiteral("frame"), kSymbolBox},       {QStringLiteral("line"), kSymbolLine},
      {QStringLiteral("box"), kSymbolBox},         {QStringLiteral("persp-line"), kSymbolHiddenLine},
      {QStringLiteral("persp-box"), kSymbolHiddenBox}};
  const QString& word = l.words[0];
  if (word == u"raw") {
    if (auto v = in.Numbers(l, {7}))
      d.entries.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5], (*v)[6]});
  } else if (auto it = twoPoint.find(word); it != twoPoint.end()) {
    if (auto v = in.Numbers(l, {4, 6})) {
      const int16_t upper = v->size() > 4 ? (*v)[4] : int16_t{0};
      const int16_t lower = v->size() > 4 ? (*v)[5] : int16_t{0};
      d.entries.push_back({(*v)[0], (*v)[1], upper, (*v)[2], (*v)[3], lower, it->second});
    }
  } else if (word == u"circle") {
    if (auto v = in.Numbers(l, {3}))
      d.entries.push_back({(*v)[0], (*v)[1], (*v)[2], 0, kFullCircleCode, 0, kSymbolCircle});
  } else if (word == u"arc") {
    if (auto v = in.Numbers(l, {5})) {
      const int end = (*v)[4];
      // Other ends would spoil the last digit: 1579 would be stored as 2584 and read as an arc
      // whose angles stay when the symbol is turned. The sign needs its own test, since -10 is a
      // step of 10 too.
      if (end % 10 != 0 || end < 0) {
        in.Fail(l, QStringLiteral("an arc's end angle is kept in steps of 10, not %1").arg(end));
        return;
      }
      d.entries.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3],
                           static_cast<int16_t>(kArcCodeBase + end), 0, kSymbolArc});
    }
  } else {
    in.Fail(l, QStringLiteral("\"%1\" is not a line symbol part").arg(word));
  }
}

// ---- fittings ----

using Segments = std::vector<FittingShapeSegment>;
// A segment counts as used only when its y2 is above 0. With an origin of 0, a box would lose its
// top and left sides, which both end at the top.
constexpr int kShapeOrigin = 10;  // every template keeps y at 10 or more

int16_t S(int v) { return static_cast<int16_t>(v); }

void Seg(Segments& s, int x1, int y1, int x2, int y2) { s.push_back({S(x1), S(y1), S(x2), S(y2)}); }

// Goes round the corners and ends where it began. Each box costs four of the 150 segments that the
// records of one fitting can hold.
void Box(Segments& s, int x1, int y1, int x2, int y2) {
  Seg(s, x1, y1, x2, y1);
  Seg(s, x2, y1, x2, y2);
  Seg(s, x2, y2, x1, y2);
  Seg(s, x1, y2, x1, y1);
}

// Frame thickness: a 25th of the shorter side, but at least 4. A 900 by 2000 fitting gets 36, an
// 80 by 80 one gets 4 instead of 3.
int Inset(int w, int h) { return std::max(4, std::min(w, h) / 25); }

// A door handle: a small box at (x, y).
void Knob(Segments& s, int x, int y, int size) { Box(s, x, y, x + size, y + size); }

}  // namespace

// Draws a window sash with its options, which may come in any order. `problem` is written only
// when an option is wrong and never cleared here, so the caller passes it in empty; the shape is
// returned in either case. With several problems the last one stays.
Segments SashShape(int w, int h, int panels, const QStringList& flags, QString& problem) {
  bool screen = false, lattice = false, rail = false;
  QString shutter;
  for (const QString& f : flags) {
    if (f == u"screen") screen = true;
    else if (f == u"lattice") lattice = true;
    else if (f == u"rail") rail = true;
    else if (f == u"box-left" || f == u"box-right" || f == u"linked" || f == u"roller") {
      // A second shutter is reported but still replaces the first, and the shape is drawn with it.
      if (!shutter.isEmpty()) problem = QStringLiteral("a sash has one shutter at most");
      shutter = f;
    } else {
      problem = QStringLiteral("\"%1\" is not a sash option").arg(f);
    }
  }
  // The screen below divides by this count, so 0 must not get through.
  panels = std::max(1, panels);
  const int t = Inset(w, h);
  // As wide as one panel, but never more than half the window: at w = 1600 it is 800 for one or
  // two panels and 400 for four.
  const int boxWidth = (shutter == u"box-left" || shutter == u"box-right") ? w / std::max(2, panels) : 0;
  // Room added above the window for the shutter case or rail: at h = 1400 a roller gets 200 and
  // linked shutters 100.
  const int top = shutter == u"roller" ? std::max(60, h / 7) : shutter == u"linked" ? std::max(40, h / 14) : 0;
  // Only a box on the left moves the window; one on the right just widens the frame.
  const int x0 = kShapeOrigin + (shutter == u"box-left" ? boxWidth : 0);
  const int y0 = kShapeOrigin + top;
  Segments s;
  // The frame comes first, since readers take the first used segment as the box to scale by. It is
  // one diagonal that spans the shutter as well: 1600 by 1200 with two panels and "box-left" gives
  // (10, 10)-(2410, 1210).
  Seg(s, kShapeOrigin, kShapeOrigin, kShapeOrigin + w + boxWidth, kShapeOrigin + h + top);
  Box(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0 + t, y0 + t, x0 + w - t, y0 + h - t);
  for (int i = 1; i < panels; ++i) {
    // Multiplying before dividing keeps rounding from adding up: at w = 1000 with three panels the
    // lines stand 333 and 666 from the edge.
    const int x = x0 + w * i / panels;
    Seg(s, x, y0 + t, x, y0 + h - t);
  }
  if (screen) {  // the screen's own frame inside the last panel
    const int left = x0 + w * (panels - 1) / panels;
    Box(s, left + 2 * t, y0 + 2 * t, x0 + w - 2 * t, y0 + h - 2 * t);
  }
  if (lattice) {  // upright bars over the whole glass
    for (int i = 1; i < 8; ++i) {
      const int x = x0 + t + (w - 2 * t) * i / 8;
      Seg(s, x, y0 + t, x, y0 + h - t);
    }
  }
  if (rail) {  // a handrail across the lower part
    const int y = y0 + h * 3 / 5;
    Seg(s, x0, y, x0 + w, y);
    Seg(s, x0, y + t, x0 + w, y + t);
  }
  if (boxWidth > 0) {  // the shutter box with its boards
    const int bx = shutter == u"box-left" ? kShapeOrigin : x0 + w;
    Box(s, bx, y0, bx + boxWidth, y0 + h);
    for (int i = 1; i < 4; ++i) Seg(s, bx, y0 + h * i / 4, bx + boxWidth, y0 + h * i / 4);
  }
  if (shutter == u"roller") {  // the case above the window, its lid line and the guides
    Box(s, kShapeOrigin, kShapeOrigin, kShapeOrigin + w, y0);
    Seg(s, kShapeOrigin, kShapeOrigin + top / 2, kShapeOrigin + w, kShapeOrigin + top / 2);
    Seg(s, x0 + t / 2, y0, x0 + t / 2, y0 + h);
    Seg(s, x0 + w - t / 2, y0, x0 + w - t / 2, y0 + h);
  }
  if (shutter == u"linked") {  // the shutters' rail above, in three lengths
    Box(s, kShapeOrigin, kShapeOrigin, kShapeOrigin + w, y0);
    for (int i = 1; i < 3; ++i) Seg(s, x0 + w * i / 3, kShapeOrigin, x0 + w * i / 3, y0);
  }
  return s;
}

// Draws a door leaf with equal panels stacked from top to bottom. The inner box has no inset at
// the foot, so the leaf reaches the bottom of the frame.
Segments PanelDoorShape(int w, int h, int panels) {
  panels = std::max(1, panels);
  const int x0 = kShapeOrigin, y0 = kShapeOrigin, t = Inset(w, h);
  const int m = std::max(t, w / 8);
  Segments s;
  Seg(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0 + t, y0 + t, x0 + w - t, y0 + h);
  // The top inset and panels + 1 gaps come off before the rest is shared. At 800 by 2000 with two
  // panels t is 32, m is 100 and each panel (2000 - 32 - 300) / 2 = 834 high.
  const int ph = (h - t - (panels + 1) * m) / panels;
  for (int i = 0; i < panels; ++i) {
    const int py = y0 + t + m + i * (ph + m);
    Box(s, x0 + t + m, py, x0 + w - t - m, py + ph);
  }
  // Sits in the margin right of the panels: with m = 100 it starts 75 from the leaf's edge and is
  // 33 wide.
  Knob(s, x0 + w - t - m * 3 / 4, y0 + h / 2, std::max(4, m / 3));
  return s;
}

Segments ShojiShape(int w, int h, int columns, int rows) {
  columns = std::max(1, columns);
  rows = std::max(1, rows);
  const int x0 = kShapeOrigin, y0 = kShapeOrigin, t = Inset(w, h);
  // Takes the lowest sixth of the inner height: at 900 by 1800 t is 36, the board is 288 high and
  // its line stands at y = 1486.
  const int kick = y0 + h - t - (h - 2 * t) / 6;  // the board at the foot
  Segments s;
  Seg(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0 + t, y0 + t, x0 + w - t, y0 + h - t);
  Seg(s, x0 + t, kick, x0 + w - t, kick);
  for (int i = 1; i < columns; ++i) {
    const int x = x0 + t + (w - 2 * t) * i / columns;
    Seg(s, x, y0 + t, x, kick);
  }
  for (int j = 1; j < rows; ++j) {
    // Rows share only the height above the foot board. In a 900 by 1800 sheet that is 1440, so six
    // rows are 240 each.
    const int y = y0 + t + (kick - y0 - t) * j / rows;
    Seg(s, x0 + t, y, x0 + w - t, y);
  }
  return s;
}

Segments GlassDoorShape(int w, int h, int lites) {
  lites = std::max(1, lites);
  const int x0 = kShapeOrigin, y0 = kShapeOrigin, t = Inset(w, h);
  const int m = std::max(t, w / 8);
  // The glass starts one margin inside the leaf and ends at two thirds of the full height, y =
  // 1343 for h = 2000.
  const int gx1 = x0 + t + m, gx2 = x0 + w - t - m, gy1 = y0 + t + m, gy2 = y0 + h * 2 / 3;
  Segments s;
  Seg(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0 + t, y0 + t, x0 + w - t, y0 + h);
  Box(s, gx1, gy1, gx2, gy2);
  for (int i = 1; i < lites; ++i) {
    const int y = gy1 + (gy2 - gy1) * i / lites;
    Seg(s, gx1, y, gx2, y);
  }
  Box(s, gx1, gy2 + m, gx2, y0 + h - m);  // the panel below the glass
  Knob(s, x0 + w - t - m * 3 / 4, y0 + h / 2, std::max(4, m / 3));
  return s;
}

Segments DoubleDoorShape(int w, int h) {
  const int x0 = kShapeOrigin, y0 = kShapeOrigin, t = Inset(w, h);
  const int mid = x0 + w / 2, m = std::max(t, w / 12), k = std::max(4, m / 3);
  Segments s;
  Seg(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0 + t, y0 + t, x0 + w - t, y0 + h);
  Seg(s, mid, y0 + t, mid, y0 + h);
  Box(s, x0 + t + m, y0 + t + m, mid - m, y0 + h - m);  // a panel in each leaf
  Box(s, mid + m, y0 + t + m, x0 + w - t - m, y0 + h - m);
  // A knob grows to the right from its x, so the left one is moved back by its own width; both
  // then stand m / 2 from the middle line.
  Knob(s, mid - m / 2 - k, y0 + h / 2, k);
  Knob(s, mid + m / 2, y0 + h / 2, k);
  return s;
}

Segments SideLightShape(int w, int h) {
  const int x0 = kShapeOrigin, y0 = kShapeOrigin, t = Inset(w, h);
  // The door leaf takes seven tenths of the width, the side light the rest: at w = 1200 the line
  // between them is at x = 850.
  const int split = x0 + w * 7 / 10, m = std::max(t, w / 14);
  Segments s;
  Seg(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0, y0, x0 + w, y0 + h);
  Box(s, x0 + t, y0 + t, x0 + w - t, y0 + h);
  Seg(s, split, y0 + t, split, y0 + h);
  Box(s, x0 + t + m, y0 + t + m, split - m, y0 + h - m);  // the door leaf's panel
  Knob(s, split - m / 2 - std::max(4, m / 3), y0 + h / 2, std::max(4, m / 3));
  Box(s, split + m / 2, y0 + t + m, x0 + w - t - m / 2, y0 + h - m);  // the side light
  for (int i = 1; i < 3; ++i) {
    // The height shared here is that of the side light's box, so the two bars cut it into thirds.
    const int y = y0 + t + m + (h - t - 2 * m) * i / 3;
    Seg(s, split + m / 2, y, x0 + w - t - m / 2, y);
  }
  return s;
}

namespace {

// Appends one line's segments, either as given or from a template. "raw", "frame" and "seg" store
// the same thing; a segment is the frame only by being the first, and each template brings its own
// at its start.
void FittingPart(SourceReader& in, FittingDefinition& d, const SourceLine& l) {
  const QString& word = l.words[0];
  // Template words: the numbers first, then (for the sash) its options.
  qsizetype numbers = 1;
  // Counts from 1 to pass over the word itself and stops at the first word that is no whole
  // number. "sash 1600 1200 2 screen rail" gives numbers = 4 and leaves "screen" and "rail" as
  // flags.
  while (numbers < l.words.size()) {
    bool ok = false;
    l.words[numbers].toInt(&ok);
    if (!ok) break;
    ++numbers;
  }
  const QStringList flags = l.words.mid(numbers);
  auto append = [&](const Segments& s) { d.segments.insert(d.segments.end(), s.begin(), s.end()); };
  if (word != u"sash" && !flags.isEmpty()) {
    in.Fail(l, QStringLiteral("\"%1\" is not a number").arg(flags.front()));
    return;
  }
  // A copy with the options cut off, so that Numbers counts only the numbers; the other fields of
  // the line stay as they were.
  SourceLine numeric = l;
  numeric.words = l.words.mid(0, numbers);
  if (word == u"raw" || word == u"frame" || word == u"seg") {
    if (auto v = in.Numbers(numeric, {4})) d.segments.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3]});
  } else if (word == u"sash") {
    if (auto v = in.Numbers(numeric, {3})) {
      QString problem;
      append(SashShape((*v)[0], (*v)[1], (*v)[2], flags, problem));
      // Checked after the append, so a sash with a wrong option is reported and its segments are
      // kept.
      if (!problem.isEmpty()) in.Fail(l, problem);
    }
  } else if (word == u"panel-door") {
    if (auto v = in.Numbers(numeric, {3})) append(PanelDoorShape((*v)[0], (*v)[1], (*v)[2]));
  } else if (word == u"shoji") {
    if (auto v = in.Numbers(numeric, {4})) append(ShojiShape((*v)[0], (*v)[1], (*v)[2], (*v)[3]));
  } else if (word == u"glass-door") {
    if (auto v = in.Numbers(numeric, {3})) append(GlassDoorShape((*v)[0], (*v)[1], (*v)[2]));
  } else if (word == u"double-door") {
    if (auto v = in.Numbers(numeric, {2})) append(DoubleDoorShape((*v)[0], (*v)[1]));
  } else if (word == u"side-light") {
    if (auto v = in.Numbers(numeric, {2})) append(SideLightShape((*v)[0], (*v)[1]));
  } else {
    in.Fail(l, QStringLiteral("\"%1\" is not a fitting part").arg(word));
  }
}

// ---- patterns ----

// A full circle of a pattern: 6.28 radians; it counts only with a start angle of 1 or more.
constexpr int16_t kPatternFullCircle = 7285;
constexpr int16_t kPatternCircleStart = 1;

// Unlike line symbols, patterns have no heights and no separate circle attribute: a circle keeps
// its radius in x2, its start angle in y2 and its end code in kind.
void PatternPart(SourceReader& in, PatternDefinition& d, const SourceLine& l) {
  const QString& word = l.words[0];
  if (word == u"raw") {
    if (auto v = in.Numbers(l, {5})) d.lines.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4]});
  } else if (word == u"frame" || word == u"box") {
    if (auto v = in.Numbers(l, {4})) d.lines.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], kPatternBox});
  } else if (word == u"line") {
    // The kind is 1 unless a fifth number names another, such as 11 for a coloured line.
    if (auto v = in.Numbers(l, {4, 5}))
      d.lines.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], v->size() > 4 ? (*v)[4] : int16_t{1}});
  } else if (word == u"circle") {
    if (auto v = in.Numbers(l, {3}))
      d.lines.push_back({(*v)[0], (*v)[1], (*v)[2], kPatternCircleStart, kPatternFullCircle});
  } else if (word == u"arc") {
    if (auto v = in.Numbers(l, {5})) {
      const int end = (*v)[4];
      // Readers drop the last digit of the kind, so an end of 1574 would come back as 1.57. A
      // negative end could bring the kind below 1000, where it no longer counts as a circle: -10
      // would give 995.
      if (end % 10 != 0 || end < 0) {
        in.Fail(l, QStringLiteral("an arc's end angle is kept in steps of 10, not %1").arg(end));
        return;
      }
      // An end of 3140 is stored as 4145, which reads back as (414 - 100) / 100 = 3.14.
      d.lines.push_back({(*v)[0], (*v)[1], (*v)[2], (*v)[3], static_cast<int16_t>(kArcCodeBase + end)});
    }
  } else {
    in.Fail(l, QStringLiteral("\"%1\" is not a pattern part").arg(word));
  }
}

// One source file: its headings' number goes to `key`, the lines under a heading to `part`;
// returns the problems found.
template <typename Definition>
QStringList ParseSource(const QString& text, const QString& sourceName, const QString& heading,
                        int Definition::*key, std::vector<Definition>& out,
                        void (*part)(SourceReader&, Definition&, const SourceLine&)) {
  // Must be declared before the reader, which adds to this list while the lines are parsed.
  QStringList problems;
  SourceReader in(sourceName, problems);
  // The type is spelled out because it cannot be deduced from lambdas passed as std::function.
  ParseEntries<Definition>(
      text, in, heading, out,
      [key](Definition& d, int n, const QString& name) {
        // Written through a member pointer because fittings keep their number in `kind` and the
        // others in `number`.
        d.*key = n;
        d.name = name;
      },
      [&](Definition& d, const SourceLine& l) { part(in, d, l); });
  return problems;
}

}  // namespace

// Adds to `out` without clearing it, as do the three parse functions below, so several sources can
// be gathered in one list. Numbers are neither range-checked nor compared for duplicates here.
QStringList ParsePlanSymbolSource(const QString& text, const QString& sourceName,
                                  std::vector<PlanSymbolDefinition>& out) {
  return ParseSource(text, sourceName, QStringLiteral("symbol"), &PlanSymbolDefinition::number,
                     out, PlanPart);
}

QStringList ParseLineSymbolSource(const QString& text, const QString& sourceName,
                                  std::vector<LineSymbolDefinition>& out) {
  return ParseSource(text, sourceName, QStringLiteral("symbol"), &LineSymbolDefinition::number,
                     out, LinePart);
}

QStringList ParseFittingSource(const QString& text, const QString& sourceName,
                               std::vector<FittingDefinition>& out) {
  return ParseSource(text, sourceName, QStringLiteral("fitting"), &FittingDefinition::kind, out,
                     FittingPart);
}

QStringList ParsePatternSource(const QString& text, const QString& sourceName,
                               std::vector<PatternDefinition>& out) {
  return ParseSource(text, sourceName, QStringLiteral("pattern"), &PatternDefinition::number,
                     out, PatternPart);
}

}  // namespace common
