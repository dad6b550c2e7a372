// The rule every house must keep: the same lines drawn in another order, a wall clicked the
// other way or in pieces, give the same pictures and the same figures. Hand-picked houses cannot
// find what breaks it; houses drawn at random (tests/fixtures/random_houses.h) can.
//
// Each house is run through every view of both programs (guard_run.h: the exterior, the
// elevations, the bird's-eye, the interior, the development faces, the detailed plan, RalvikFrame's
// foundation, sill and column first layouts with their quantity lists, and the take-off) as
// drawn, then drawn otherwise (guard_listing.h), and each row is compared with the house as
// drawn: pictures as their joined lines, figures and files as values. The variants:
//   reversed, shuffled   each floor's lines listed last first, or shuffled;
//   walls_turned         every wall and part wall clicked the other way;
//   walls_in_pieces      every wall clicked in pieces up to each opening on it, end to end;
//   walls_by_module      every level or upright wall clicked module by module (at each line of
//                        the half-module grid it crosses), end to end, the openings over them;
//   turned_quarter       the whole house turned a quarter on the canvas. Its pictures and plans
//                        turn with it, so only what must not turn is compared: the take-off's
//                        figures (not its roof-line file, whose points turn) and the first
//                        layouts' quantity lists and messages; only those two views run.
// A row that differs fails the test, told with the lines the two drew differently, and the
// house is shrunk: lines are taken away while the same view, run with what it reads (the take-off
// with the first layouts before it), still differs, and the smallest house that does is written
// out as a pair "<name>_1.txt" (as drawn) and "<name>_2.txt" (drawn otherwise) in the folder
// RALVIK_PROPERTY_OUT names (the test's working folder, under "listing_property/", otherwise), to
// be read, mended and kept as a case. Where the view run so does not differ at all, the test says
// so and writes the whole pair unshrunk.
//
// What follows the listing by design, and is let off by name:
//   - a development view's pick at a point where rooms are drawn one over another opens the first
//     of them in the room list (only that pick: every other development row is compared whole);
//   - the take-off's lists of rooms, fittings and members and the roof-line file list their
//     lines in the order they were drawn: they must hold the same lines, in any order;
//   - the first layouts' tables are compared as sets of rows (guard_first_layouts.h): a layout
//     lists its items in the order it laid them down, which follows the order the lines were
//     drawn; their quantity lists are compared whole;
//   - the plan a view leaves (the bird's-eye's "plan_" rows) is the plan as drawn: with the walls
//     clicked the other way its walls' ends are the other way round, so only its counts and what
//     the moves said are compared; with the walls in pieces it holds the pieces, so only whether
//     a view changed it and what the moves said.
//
// The test run: the seeds 1-24 and the named seeds below (houses of later seeds that once
// differed, each a case of its own), every variant; a failing run is a fault of the change, never
// a draw of luck. The differences known and still open are in the table below (seed, variant,
// view, the fault): told as "known, open", not failed; one that no longer differs fails, to be
// taken off the table. Before a change that claims every house is done, run seeds 1-600 by hand
// (the README says how) and make each seed that fails a named seed.
//
// The run: RALVIK_PROPERTY_SEEDS ("1-20", "7,11,40") chooses the houses, else the fixed set below;
// RALVIK_PROPERTY_SHARD "k/n" runs every n-th of them from the k-th (ctest runs the shards side by
// side); RALVIK_PROPERTY_SHRINK the most runs a shrink may take (0: none); RALVIK_PROPERTY_VIEWS
// ("exterior,layout") and RALVIK_PROPERTY_VARIANTS ("reversed,walls_by_module") narrow the run.
// RALVIK_PROPERTY_WRITE=<folder> only writes the houses of the seeds there.
// RALVIK_LISTING_PAIR="<a.txt>,<b.txt>" compares two descriptions of one house instead (a case's
// pair, compared as the variant that draws the second from the first, where one does): the rows
// that differ, with their lines, and with RALVIK_PROPERTY_SHRINK set the pair shrunk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/fixtures/random_houses.h"
#include "tests/regression/guard_compare.h"
#include "tests/regression/guard_house.h"
#include "tests/regression/guard_listing.h"
#include "tests/regression/guard_run.h"

namespace view_guard {
namespace {

// The seeds of the test run: the first houses of the generator.
constexpr uint32_t kFirstSeed = 1;
constexpr uint32_t kSeeds = 24;

// The most view runs a shrink takes, unless RALVIK_PROPERTY_SHRINK says otherwise.
constexpr int kShrinkRuns = 240;

// Houses beyond the first seeds that once differed, each a case of its own the test run always
// holds, by its name and seed.
struct NamedSeed {
  const char* name;
  uint32_t seed;
};
const std::vector<NamedSeed> kNamedSeeds{
    {"exterior_turned_walls_29", 29},
    {"exterior_turned_walls_34", 34},
    {"outer_wall_area_turned_walls_36", 36},
    // Found by the run of seeds 1-600, still differing after the mends they led to.
    {"columns_listed_last_first_125", 125},
    {"face_listed_last_first_385", 385},
    {"footings_listed_last_first_366", 366},
    {"birdseye_walls_drawn_otherwise_466", 466},
    {"birdseye_walls_drawn_otherwise_518", 518},
    {"sills_turned_58", 58},
    {"layouts_turned_108", 108},
    {"columns_turned_202", 202},
    {"roof_turned_267", 267},
    {"studs_turned_358", 358},
    // Found by a later run of seeds 1-600, turned a quarter, one of each cause mended: a corner's
    // end allowance among sills of one length, the post-stone grid and the stones under open
    // joist ends, the sleepers' first side, the end a sill is cut from, a shutter beside its
    // wall's piece in the outline.
    {"sills_turned_26", 26},
    {"post_stones_turned_115", 115},
    {"stones_under_joist_ends_turned_222", 222},
    {"sleepers_turned_152", 152},
    {"sill_cut_at_a_t_turned_495", 495},
    {"sills_of_rooms_alone_turned_327", 327},
    {"sills_round_a_toilet_turned_381", 381},
    {"wall_area_shutter_turned_545", 545},
};

// The differences known and still open, each with its fault: the seeds (none: any seed of the
// fixed set, a fault nearly every house shows), the variant, and the rows ("view" for all of a
// view's rows, "view setting" for one). The test run tells them as "known, open" rather than
// failing. Each seed and row of an entry that no longer differs fails the test (an entry of any
// seed: where no house of a full run of the fixed set differs), to be taken off the table.
struct KnownOpen {
  std::vector<uint32_t> seeds;
  const char* variant;
  std::vector<std::string> rows;
  const char* fault;
};
const std::vector<KnownOpen> kKnownOpen{
    // None is open: every seed of the fixed set and every named seed gives one answer.
};

// Whether a difference is one of an entry's rows: its view, or its view and setting.
bool OfRows(const KnownOpen& k, const std::string& view, const std::string& setting) {
  for (const std::string& r : k.rows)
    if (r == view || r == view + " " + setting) return true;
  return false;
}

// The entry that holds the difference of `seed` and `variant` in row (`view`, `setting`).
const KnownOpen* Known(uint32_t seed, const std::string& variant, const std::string& view,
                       const std::string& setting) {
  for (const KnownOpen& k : kKnownOpen)
    if (variant == k.variant && OfRows(k, view, setting) &&
        (k.seeds.empty() || std::find(k.seeds.begin(), k.seeds.end(), seed) != k.seeds.end()))
      return &k;
  return nullptr;
}

// The entries of any seed that a difference of the run matched.
std::set<const KnownOpen*>& SeenAnywhere() {
  static std::set<const KnownOpen*> seen;
  return seen;
}

// The rows a house turned a quarter must keep: the take-off's figures (its lists, not the roof-line
// file, whose points turn with the house) and the first layouts' quantity lists and what they say.
bool KeptByTheTurn(const Row& r) {
  const auto endsWith = [&](const char* tail) {
    const std::string t(tail);
    return r.setting.size() >= t.size() && r.setting.compare(r.setting.size() - t.size(), t.size(), t) == 0;
  };
  if (r.view == "takeoff") return r.setting != "roof_lines";
  if (r.view == "layout") return endsWith("_list") || endsWith("_start") || endsWith("_save");
  return false;
}

// One way of drawing the same house otherwise: the views it runs (empty: every one) and the rows
// of them it compares (null: every row).
struct Variant {
  const char* name;
  std::function<QString(const QString&, uint32_t)> draw;
  std::vector<std::string> views;
  bool (*compares)(const Row&) = nullptr;
};

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants{
      {"reversed", [](const QString& t, uint32_t) { return Relisted(t, Listing::kReversed); }, {}},
      {"shuffled",
       [](const QString& t, uint32_t seed) { return Relisted(t, Listing::kShuffled, seed); }, {}},
      {"walls_turned", [](const QString& t, uint32_t) { return WithWallsTurned(t); }, {}},
      {"walls_in_pieces", [](const QString& t, uint32_t) { return WithWallsInPieces(t); }, {}},
      {"walls_by_module", [](const QString& t, uint32_t) { return WithWallsByModule(t); }, {}},
      {"turned_quarter", [](const QString& t, uint32_t) { return TurnedQuarter(t); },
       {"layout", "takeoff"}, &KeptByTheTurn},
  };
  return variants;
}

const Variant* VariantNamed(const std::string& name) {
  for (const Variant& v : Variants())
    if (name == v.name) return &v;
  return nullptr;
}

// The views a run of `view` needs besides itself: the take-off reads the first layouts' plans.
std::vector<std::string> ViewsFor(const std::string& view) {
  if (view == "takeoff") return {"layout", "takeoff"};
  return {view};
}

// ---- The rows let off ----

// The rooms of each floor as their boxes on the plan (canvas units), from the description.
std::map<int, std::vector<std::array<double, 4>>> RoomBoxes(const QString& text) {
  std::map<int, std::vector<std::array<double, 4>>> out;
  int floor = 1;
  double ox = 0, oy = 0;
  for (const QString& line : text.split('\n')) {
    const QStringList w = line.section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
    if (w.isEmpty()) continue;
    if (w[0] == QLatin1String("floor") && w.size() >= 2) floor = w[1].toInt();
    if (w[0] == QLatin1String("origin") && w.size() >= 3) ox = w[1].toDouble(), oy = w[2].toDouble();
    if ((w[0] == QLatin1String("room") || w[0] == QLatin1String("tri")) && w.size() >= 6) {
      std::vector<std::pair<double, double>> p;
      for (int k = 2; k + 1 < w.size(); k += 2) p.push_back({w[k].toDouble() + ox, w[k + 1].toDouble() + oy});
      // A three-point room: the parallelogram's fourth corner too.
      if (p.size() == 3) p.push_back({p[0].first + p[2].first - p[1].first, p[0].second + p[2].second - p[1].second});
      std::array<double, 4> b{p[0].first, p[0].second, p[0].first, p[0].second};
      for (const auto& [x, y] : p) {
        b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
        b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
      }
      out[floor].push_back(b);
    }
  }
  return out;
}

// Whether a development row's pick ("f1@x,y:...") stands where rooms are drawn one over another.
bool PickAmongRoomsOverOneAnother(const Row& r, const QString& text) {
  if (r.view != "development") return false;
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^f(\\d+)@(-?[\\d.]+),(-?[\\d.]+)"))
          .match(QString::fromStdString(r.setting));
  if (!m.hasMatch()) return false;
  const double x = m.captured(2).toDouble(), y = m.captured(3).toDouble();
  int holding = 0;
  auto boxes = RoomBoxes(text);
  for (const auto& b : boxes[m.captured(1).toInt()])
    if (b[0] <= x && x <= b[2] && b[1] <= y && y <= b[3]) ++holding;
  return holding >= 2;
}

// A plan row's digest with neither the hash of the plan's rows nor their counts: on each floor
// whether a view changed the plan, and what the moves said.
std::string PlanChanges(const std::string& digest) {
  static const QRegularExpression count(QStringLiteral("f(\\d+)=\\d+(>\\d+)?"));
  static const QRegularExpression total(QStringLiteral("\\d+:[0-9a-f]{16}"));
  QString out = QString::fromStdString(digest).remove(total);
  QRegularExpressionMatchIterator it = count.globalMatch(out);
  QString changed;
  qsizetype at = 0;
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    changed += out.mid(at, m.capturedStart() - at) + "f" + m.captured(1) + (m.captured(2).isEmpty() ? "" : ">");
    at = m.capturedEnd();
  }
  return (changed + out.mid(at)).toStdString();
}

// Why `other` may differ from `held`, the row of the house as drawn; null where it may not.
// `variant`: how `other` was drawn otherwise.
const char* LetOff(const Row& held, const Row& other, const QString& text, const std::string& variant) {
  if (variant == "walls_turned" && SamePlanTurned(held.view, held.setting, held.digest, other.digest))
    return kPlanAsDrawnTurned;
  if ((variant == "walls_in_pieces" || variant == "walls_by_module") && held.view == "birdseye" &&
      held.setting.rfind("plan_", 0) == 0 && PlanChanges(held.digest) == PlanChanges(other.digest))
    return "the plan as drawn, its walls in pieces";
  const size_t a = held.digest.find(kInAnyOrder), b = other.digest.find(kInAnyOrder);
  if (a != std::string::npos && b != std::string::npos &&
      held.digest.substr(a) == other.digest.substr(b))
    return "the same lines listed as drawn";
  if (PickAmongRoomsOverOneAnother(held, text))
    return "a pick among rooms drawn one over another opens the first of them in the room list";
  return nullptr;
}

// ---- Runs ----

RunRows Run(const House& house, const RunOptions& options, const AsListed* asListed) {
  RunRows out;
  KeptPictures() = &out.pictures;
  RunHouse(house, out.rows, options, asListed);
  KeptPictures() = nullptr;
  return out;
}

RunOptions Options(const std::vector<std::string>& views) {
  RunOptions o;
  o.firstLayouts = true;
  o.views = views;
  return o;
}

// The rows of a run the variant compares.
RunRows ComparedBy(const RunRows& run, const Variant* v) {
  if (v == nullptr || (v->views.empty() && v->compares == nullptr)) return run;
  RunRows out;
  for (const Row& r : run.rows) {
    const bool viewed = v->views.empty() || std::find(v->views.begin(), v->views.end(), r.view) != v->views.end();
    if (!viewed || (v->compares != nullptr && !v->compares(r))) continue;
    out.rows.push_back(r);
    if (const auto at = run.pictures.find(r.Key()); at != run.pictures.end()) out.pictures.insert(*at);
  }
  return out;
}

// The rows of `other`, drawn as `variant` draws, that differ from `held`'s.
std::vector<Difference> DifferencesOf(const RunRows& held, const RunRows& other, const QString& text,
                                      const std::string& variant) {
  const Variant* v = VariantNamed(variant);
  return Differences(ComparedBy(held, v), ComparedBy(other, v), [&](const Row& x, const Row& y) {
    return LetOff(x, y, text, variant) != nullptr;
  });
}

// The rows of `other` that differ from `held`'s, both descriptions of `name`, the other drawn as
// `variant` draws ("" for a pair given as it stands).
std::vector<Difference> Compare(const std::string& name, const QString& heldText,
                                const QString& otherText, const std::vector<std::string>& views,
                                const std::string& variant, bool* saved = nullptr) {
  House held = ReadHouseText(name, heldText), other = ReadHouseText(name, otherText);
  GuardUi ui;
  AsListed asListed;
  if (!AsListedOf(ui, held, asListed)) {
    if (saved != nullptr) *saved = false;
    return {};
  }
  if (saved != nullptr) *saved = true;
  const RunRows a = Run(held, Options(views), nullptr);
  const RunRows b = Run(other, Options(views), &asListed);
  return DifferencesOf(a, b, heldText, variant);
}

// ---- Shrinking ----

// The lines a shrink may take away: the elements, rooms, boxes and roof faces, each tagged with
// its number in the house as drawn (" #id N"), the tag carried through a relisting.
bool Taggable(const QString& line) {
  const QString w = listing_detail::FirstWord(line);
  return listing_detail::IsElement(w) || listing_detail::IsRoom(w) || listing_detail::IsFace(w) ||
         w == QLatin1String("box");
}

QString Tagged(const QString& text) {
  QStringList out;
  int id = 0;
  for (const QString& line : text.split('\n')) out << (Taggable(line) ? line + " #id " + QString::number(id++) : line);
  return out.join('\n');
}

// The tagged text with only the tagged lines in `kept`, the tags taken off.
QString Kept(const QString& tagged, const std::set<int>& kept) {
  static const QRegularExpression tag(QStringLiteral(" #id (\\d+)$"));
  QStringList out;
  for (const QString& line : tagged.split('\n')) {
    const QRegularExpressionMatch m = tag.match(line);
    if (!m.hasMatch()) {
      out << line;
    } else if (kept.count(m.captured(1).toInt()) != 0) {
      out << line.left(m.capturedStart());
    }
  }
  return out.join('\n');
}

QString Untagged(const QString& tagged) {
  static const QRegularExpression tag(QStringLiteral(" #id \\d+$"), QRegularExpression::MultilineOption);
  QString out = tagged;
  return out.remove(tag);
}

// A line's words for matching one drawing's lines with another's: a wall's two points in order.
QString LineKey(const QString& line) {
  QStringList w = line.section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
  const int at = WallPointsAt(w);
  if (at >= 0 && std::make_pair(w[at + 2].toDouble(), w[at + 3].toDouble()) <
                      std::make_pair(w[at].toDouble(), w[at + 1].toDouble())) {
    std::swap(w[at], w[at + 2]);
    std::swap(w[at + 1], w[at + 3]);
  }
  return w.join(' ') + "#" + line.section('#', 1).simplified();
}

// The second of two drawings of one house tagged as the first (Tagged) where each of its lines
// is one of the first's; empty where they are not the same lines.
QString TaggedAs(const QString& tagged, const QString& other) {
  static const QRegularExpression tag(QStringLiteral(" #id (\\d+)$"));
  std::multimap<QString, QString> ids;
  for (const QString& line : tagged.split('\n'))
    if (const QRegularExpressionMatch m = tag.match(line); m.hasMatch())
      ids.emplace(LineKey(line.left(m.capturedStart())), m.captured(1));
  QStringList out;
  for (const QString& line : other.split('\n')) {
    if (!Taggable(line)) {
      out << line;
      continue;
    }
    const auto at = ids.find(LineKey(line));
    if (at == ids.end()) return {};
    out << line + " #id " + at->second;
    ids.erase(at);
  }
  return ids.empty() ? out.join('\n') : QString();
}

struct Shrunk {
  QString held, other;
  std::vector<Difference> differences;
  int runs = 0;
  // Whether the whole pair, run with only the view and what it reads, differed again: where it
  // did not, the pair is the whole house and nothing was shrunk.
  bool reproduced = false;
};

// The smallest pair found whose view `view` still differs: lines taken away in ever smaller
// chunks while it does (delta debugging), at most `budget` comparisons. Each comparison runs the
// view and what it reads (ViewsFor).
Shrunk Shrink(const std::string& name, const QString& taggedHeld, const QString& taggedOther,
              const std::string& view, const std::string& variant, int budget) {
  std::set<int> ids;
  static const QRegularExpression tag(QStringLiteral(" #id (\\d+)$"));
  for (const QString& line : taggedHeld.split('\n'))
    if (const QRegularExpressionMatch m = tag.match(line); m.hasMatch()) ids.insert(m.captured(1).toInt());
  Shrunk best{Kept(taggedHeld, ids), Kept(taggedOther, ids), {}, 0};
  const auto fails = [&](const std::set<int>& kept, std::vector<Difference>& found) {
    ++best.runs;
    bool saved = false;
    found = Compare(name, Kept(taggedHeld, kept), Kept(taggedOther, kept), ViewsFor(view), variant,
                    &saved);
    return saved && std::any_of(found.begin(), found.end(),
                                [&](const Difference& d) { return d.view == view; });
  };
  if (!fails(ids, best.differences)) return best;
  best.reproduced = true;
  size_t n = 2;
  while (ids.size() >= 2 && best.runs < budget) {
    const std::vector<int> all(ids.begin(), ids.end());
    const size_t chunk = (all.size() + n - 1) / n;
    bool reduced = false;
    for (size_t start = 0; start < all.size() && best.runs < budget; start += chunk) {
      std::set<int> candidate(all.begin(), all.begin() + long(start));
      candidate.insert(all.begin() + long(std::min(all.size(), start + chunk)), all.end());
      std::vector<Difference> found;
      if (!candidate.empty() && fails(candidate, found)) {
        ids = candidate;
        best.held = Kept(taggedHeld, ids);
        best.other = Kept(taggedOther, ids);
        best.differences = found;
        n = std::max<size_t>(n - 1, 2);
        reduced = true;
        break;
      }
    }
    if (!reduced) {
      if (n >= all.size()) break;
      n = std::min(all.size(), n * 2);
    }
  }
  return best;
}

QString OutFolder() {
  QString folder = QString::fromLocal8Bit(qgetenv("RALVIK_PROPERTY_OUT"));
  if (folder.isEmpty()) folder = QDir::currentPath() + "/listing_property";
  QDir().mkpath(folder);
  return folder;
}

void WritePair(const QString& folder, const QString& name, const QString& heading,
               const QString& held, const QString& other) {
  for (const auto& [suffix, text] : {std::pair{"_1.txt", held}, std::pair{"_2.txt", other}}) {
    QFile f(folder + "/" + name + suffix);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      f.write(("# " + heading + "\n" + text).toUtf8());
  }
}

int ShrinkBudget() {
  const QByteArray v = qgetenv("RALVIK_PROPERTY_SHRINK");
  return v.isEmpty() ? kShrinkRuns : v.toInt();
}

// ---- The tests ----

std::vector<uint32_t> SeedsToRun() {
  std::vector<uint32_t> seeds;
  const QString chosen = QString::fromLocal8Bit(qgetenv("RALVIK_PROPERTY_SEEDS"));
  if (chosen.isEmpty()) {
    for (uint32_t s = kFirstSeed; s < kFirstSeed + kSeeds; ++s) seeds.push_back(s);
    for (const NamedSeed& n : kNamedSeeds) seeds.push_back(n.seed);
  } else {
    for (const QString& part : chosen.split(',', Qt::SkipEmptyParts)) {
      const QStringList range = part.split('-');
      const uint32_t from = range.value(0).toUInt(), to = range.size() > 1 ? range[1].toUInt() : from;
      for (uint32_t s = from; s <= to; ++s) seeds.push_back(s);
    }
  }
  const QStringList shard = QString::fromLocal8Bit(qgetenv("RALVIK_PROPERTY_SHARD")).split('/');
  if (shard.size() == 2 && shard[1].toInt() > 0) {
    const size_t k = size_t(shard[0].toInt()), n = size_t(shard[1].toInt());
    std::vector<uint32_t> mine;
    for (size_t i = k; i < seeds.size(); i += n) mine.push_back(seeds[i]);
    seeds = mine;
  }
  return seeds;
}

QString ProjectOf(uint32_t seed) { return QString("R%1").arg(seed % 100000, 5, 10, QChar('0')); }

// The words of a comma-separated environment variable.
std::vector<std::string> Words(const char* variable) {
  std::vector<std::string> out;
  for (const QString& w : QString::fromLocal8Bit(qgetenv(variable)).split(',', Qt::SkipEmptyParts))
    out.push_back(w.toStdString());
  return out;
}

// The house of `seed` drawn otherwise, shrunk where it differs. The differences the table of
// known ones holds are told in `known`, not failed; a known one that no longer differs fails.
std::string CheckSeed(uint32_t seed, bool times, std::string& known) {
  // RALVIK_PROPERTY_VIEWS and RALVIK_PROPERTY_VARIANTS narrow the run to some views ("exterior",
  // "layout", ...) and some variants ("reversed", "walls_by_module", ...).
  const std::vector<std::string> views = Words("RALVIK_PROPERTY_VIEWS");
  const std::vector<std::string> variants = Words("RALVIK_PROPERTY_VARIANTS");
  const QString text = random_houses::RandomHouse(seed, ProjectOf(seed));
  const std::string name = "random_" + std::to_string(seed);
  QElapsedTimer clock;
  clock.start();
  std::string failures;
  GuardUi ui;
  const House held = ReadHouseText(name, text);
  AsListed asListed;
  if (!AsListedOf(ui, held, asListed)) return name + ": not saved\n";
  const RunRows a = Run(held, Options(views), nullptr);
  const QString tagged = Tagged(text);
  for (const Variant& v : Variants()) {
    if (!variants.empty() && std::find(variants.begin(), variants.end(), v.name) == variants.end())
      continue;
    // The views the variant runs, of those asked for.
    std::vector<std::string> run = v.views.empty() ? views : std::vector<std::string>{};
    for (const std::string& w : v.views)
      if (views.empty() || std::find(views.begin(), views.end(), w) != views.end()) run.push_back(w);
    if (!v.views.empty() && run.empty()) continue;
    const QString taggedOther = v.draw(tagged, seed);
    const QString other = Untagged(taggedOther);
    const RunRows b = Run(ReadHouseText(name, other), Options(run), &asListed);
    const std::vector<Difference> all = DifferencesOf(a, b, text, v.name);
    // The setting of a difference: its key after the house's name and the view.
    const auto settingOf = [&](const Difference& d) { return d.key.substr(name.size() + d.view.size() + 2); };
    // The known rows of this seed that no longer differ, of the views run.
    for (const KnownOpen& k : kKnownOpen) {
      if (v.name != std::string(k.variant) || std::find(k.seeds.begin(), k.seeds.end(), seed) == k.seeds.end())
        continue;
      for (const std::string& r : k.rows) {
        const std::string view = r.substr(0, r.find(' '));
        const bool ran = run.empty() || std::find(run.begin(), run.end(), view) != run.end();
        const bool differs = std::any_of(all.begin(), all.end(), [&](const Difference& d) {
          return r == d.view || r == d.view + " " + settingOf(d);
        });
        if (ran && !differs)
          failures += name + " " + v.name + ", " + r + ": known as differing (" + k.fault +
                      ") but no longer differs: take it off the table\n";
      }
    }
    std::vector<Difference> differences;
    for (const Difference& d : all) {
      if (const KnownOpen* k = Known(seed, v.name, d.view, settingOf(d))) {
        if (k->seeds.empty()) SeenAnywhere().insert(k);
        known += d.key + " (" + v.name + "): known, open: " + k->fault + "\n";
        continue;
      }
      differences.push_back(d);
    }
    if (differences.empty()) continue;
    failures += name + " " + v.name + ": " + std::to_string(differences.size()) +
                " rows differ from the house as drawn\n" + Told(differences, "drawn", v.name);
    std::set<std::string> failing;
    for (const Difference& d : differences) failing.insert(d.view);
    const QString folder = OutFolder();
    for (const std::string& view : failing) {
      const std::string file = name + "_" + v.name + "_" + view;
      const int budget = ShrinkBudget();
      if (budget <= 0) {
        WritePair(folder, QString::fromStdString(file),
                  QString::fromStdString(name + " " + v.name + ", " + view), text, other);
        continue;
      }
      const Shrunk s = Shrink(name, tagged, taggedOther, view, v.name, budget);
      const std::string how = s.reproduced ? "shrunk in " + std::to_string(s.runs) + " runs"
                                           : "not shrunk: the view and what it reads, run alone, "
                                             "do not differ";
      WritePair(folder, QString::fromStdString(file),
                QString::fromStdString(name + " " + v.name + ", " + view + ", " + how), s.held,
                s.other);
      if (!s.reproduced) {
        failures += "  " + view + " run alone (" + [&] {
          std::string w;
          for (const std::string& x : ViewsFor(view)) w += (w.empty() ? "" : ", ") + x;
          return w;
        }() + ") does not differ: the whole pair written to " +
                    (folder + "/" + QString::fromStdString(file)).toStdString() + "_{1,2}.txt\n";
        continue;
      }
      std::vector<Difference> ofView;
      for (const Difference& d : s.differences)
        if (d.view == view) ofView.push_back(d);
      failures += "  shrunk (" + std::to_string(s.runs) + " runs) to " +
                  (folder + "/" + QString::fromStdString(file)).toStdString() + "_{1,2}.txt:\n" +
                  Told(ofView, "drawn", v.name, 6);
    }
  }
  if (times) std::printf("%-14s %6lld ms\n", name.c_str(), static_cast<long long>(clock.elapsed()));
  return failures;
}

TEST(ListingProperty, RandomHousesDrawAndCountTheSameInEveryListing) {
  QApplication::setQuitOnLastWindowClosed(false);
  const std::vector<uint32_t> seeds = SeedsToRun();
  const QString write = QString::fromLocal8Bit(qgetenv("RALVIK_PROPERTY_WRITE"));
  if (!write.isEmpty()) {
    QDir().mkpath(write);
    for (const uint32_t seed : seeds) {
      QFile f(write + QString("/random_%1.txt").arg(seed));
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(random_houses::RandomHouse(seed, ProjectOf(seed)).toUtf8());
    }
    GTEST_SKIP() << seeds.size() << " houses written to " << write.toStdString();
  }
  const bool times = !qgetenv("RALVIK_GUARD_TIMES").isEmpty();
  std::string failures, known;
  size_t failed = 0;
  for (const uint32_t seed : seeds) {
    const std::string f = CheckSeed(seed, times, known);
    if (!f.empty()) ++failed;
    failures += f;
  }
  if (!known.empty()) std::printf("Known, open:\n%s", known.c_str());
  // The entries of any seed that no house of a full run of the fixed set showed: a shard holds
  // only some of the houses, so an entry one shard does not show may be another's.
  if (qgetenv("RALVIK_PROPERTY_SEEDS").isEmpty() && qgetenv("RALVIK_PROPERTY_SHARD").isEmpty() &&
      Words("RALVIK_PROPERTY_VIEWS").empty() && Words("RALVIK_PROPERTY_VARIANTS").empty()) {
    for (const KnownOpen& k : kKnownOpen)
      if (k.seeds.empty() && SeenAnywhere().count(&k) == 0) {
        ++failed;
        failures += std::string("known as differing in ") + k.variant + " (" + k.fault +
                    ") but no house of the run differs so: take it off the table\n";
      }
  }
  EXPECT_EQ(failed, 0u) << failed << " of " << seeds.size()
                        << " houses draw or count otherwise in another listing:\n"
                        << failures;
}

// The generator draws every kind and joint its header names over the test run's seeds.
TEST(RandomHouses, TheTestRunsSeedsDrawEveryNamedKind) {
  std::set<std::string> drawn;
  for (uint32_t s = kFirstSeed; s < kFirstSeed + kSeeds; ++s) random_houses::RandomHouse(s, ProjectOf(s), &drawn);
  for (const NamedSeed& n : kNamedSeeds) random_houses::RandomHouse(n.seed, ProjectOf(n.seed), &drawn);
  for (const std::string& kind : random_houses::NamedKinds())
    EXPECT_EQ(drawn.count(kind), 1u) << "no house of the test run's seeds draws " << kind;
  // And the generator names nothing its header does not.
  for (const std::string& kind : drawn)
    EXPECT_NE(std::find(random_houses::NamedKinds().begin(), random_houses::NamedKinds().end(), kind),
              random_houses::NamedKinds().end())
        << kind;
}

// Two descriptions of one house, as a case gives them: the rows that differ and the pair shrunk.
TEST(ListingPair, TwoDescriptionsOfOneHouseDrawAndCountTheSame) {
  const QStringList files =
      QString::fromLocal8Bit(qgetenv("RALVIK_LISTING_PAIR")).split(',', Qt::SkipEmptyParts);
  if (files.size() != 2) GTEST_SKIP() << "RALVIK_LISTING_PAIR names no pair";
  QApplication::setQuitOnLastWindowClosed(false);
  QString text[2];
  for (int k = 0; k < 2; ++k) {
    QFile f(files[k]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << files[k].toStdString();
    text[k] = QString::fromUtf8(f.readAll());
  }
  // One project for both: the name the views' rows carry.
  const QString project = ReadHouseText("pair", text[0]).project;
  text[1].replace(QRegularExpression(QStringLiteral("^project \\S+"), QRegularExpression::MultilineOption),
                  "project " + project);
  const std::string name = QFileInfo(files[0]).completeBaseName().toStdString();
  // The views asked for, with what they read.
  std::vector<std::string> only;
  for (const std::string& view : Words("RALVIK_PROPERTY_VIEWS"))
    for (const std::string& w : ViewsFor(view))
      if (std::find(only.begin(), only.end(), w) == only.end()) only.push_back(w);
  bool saved = false;
  // The pair drawn as a variant draws it, where it is: its rows compared as the variant's.
  std::string variant;
  for (const Variant& v : Variants())
    if (v.draw(text[0], kShuffleSeed) == text[1]) variant = v.name;
  const std::vector<Difference> d = Compare(name, text[0], text[1], only, variant, &saved);
  ASSERT_TRUE(saved) << "the first house was not saved";
  std::string shrunk;
  const int budget = qEnvironmentVariableIsSet("RALVIK_PROPERTY_SHRINK") ? ShrinkBudget() : 0;
  // The second tagged as the first: drawn from it as the variant draws, or matched line by line.
  const QString tagged = Tagged(text[0]);
  const Variant* drawnAs = VariantNamed(variant);
  const QString taggedOther =
      drawnAs != nullptr ? drawnAs->draw(tagged, kShuffleSeed) : TaggedAs(tagged, text[1]);
  std::set<std::string> differing;
  for (const Difference& x : d) differing.insert(x.view);
  for (const std::string& view : differing) {
    if (budget <= 0 || taggedOther.isEmpty()) break;
    const std::vector<std::string> asked = Words("RALVIK_PROPERTY_VIEWS");
    if (!asked.empty() && std::find(asked.begin(), asked.end(), view) == asked.end()) continue;
    const Shrunk s = Shrink(name, tagged, taggedOther, view, variant, budget);
    const QString file = OutFolder() + "/" + QString::fromStdString(name + "_" + view);
    const std::string how = s.reproduced ? "shrunk in " + std::to_string(s.runs) + " runs"
                                         : "not shrunk: the view and what it reads, run alone, do not differ";
    WritePair(OutFolder(), QString::fromStdString(name + "_" + view),
              QString::fromStdString(name + ", " + view + ", " + how), s.held, s.other);
    shrunk += view + (s.reproduced ? " shrunk to " : " " + how + "; written whole to ") +
              file.toStdString() + "_{1,2}.txt\n";
  }
  EXPECT_TRUE(d.empty()) << d.size() << " rows differ:\n" << Told(d, "first", "second", 40) << shrunk;
}

// A door, window, sash or waist wall clicked a few tenths beside its wall's line is the one drawn
// on it: every view draws and counts the same house. Two rooms under a gable (walls 0..480 x
// 0..288, a partition at x 240 meeting both long walls at post-less Ts, no post at the south-east
// corner): a door on the north wall ending at the partition's T, a sash on the south wall, a
// window on the east wall and a waist wall on the south wall up to the post-less corner, each
// drawn 1, 2 and 3 tenths off its line (the door and the sash outside, the window and the waist
// wall inside), against the same house with all of them on their lines. The bird's-eye is left
// out: its first eye follows the floor's extent, which an opening drawn outside moves by tenths.
TEST(ListingPair, OpeningsAFewTenthsOffTheirWallsDrawAndCountAsOnThem) {
  QApplication::setQuitOnLastWindowClosed(false);
  const auto house = [](int tenths) {
    const double off = tenths / 10.0;
    const QString outNorth = QString::number(-off), outSouth = QString::number(288 + off);
    const QString inEast = QString::number(480 - off), inSouth = QString::number(288 - off);
    return QStringLiteral(
               "project OFL\n"
               "module 1820\n"
               "building 500 3000 6000 9000 12000 15000 1 105\n"
               "floors 1\n"
               "area 1 40.0\n"
               "zoom 1.0\n"
               "floor 1\n"
               "wall 0 0 480 0\n"
               "wall 480 0 480 288\n"
               "wall 480 288 0 288\n"
               "wall 0 288 0 0\n"
               "wall 240 0 240 288\n"
               "column 0 0\n"
               "column 480 0\n"
               "column 0 288\n"
               "door 240 %1 288 %1 0 2000 2000\n"
               "sliding 48 %2 144 %2 2102 1800 2000\n"
               "window %3 96 %3 192 101 900 2000\n"
               "waist 432 %4 480 %4\n"
               "room 3 0 0 240 288\n"
               "room 2 240 0 480 288\n"
               "roof 3000 455 4.0 0\n"
               "roofface -24 -24 504 -24 504 144 -24 144 -24 -24   240 -24\n"
               "roofface -24 144 504 144 504 312 -24 312 -24 144   240 312")
        .arg(outNorth, outSouth, inEast, inSouth);
  };
  const std::vector<std::string> views{"exterior", "elevation", "interior", "development",
                                       "detail",   "layout",    "takeoff"};
  for (const int tenths : {1, 2, 3}) {
    bool saved = false;
    const std::vector<Difference> d =
        Compare("offline_" + std::to_string(tenths), house(0), house(tenths), views, "", &saved);
    ASSERT_TRUE(saved) << tenths;
    EXPECT_TRUE(d.empty()) << tenths << " tenths off: " << d.size() << " rows differ:\n"
                           << Told(d, "on the lines", "off them", 40);
  }
}

// A lean-to's high side overhangs the east wall, which is drawn in two pieces with a sliding
// door between them clicked 2 and 3 tenths outside the wall's line: the wall's top under the
// soffit is one line at the wall's distance from the edge, so every elevation and the exterior
// draw the same in every listing (listed first, the door once set the line's distance for the
// wall's pieces too, and the line came a tenth of height lower).
TEST(ListingPair, AWallAndADoorAFewTenthsOffItUnderAHighSideDrawTheSameInEveryListing) {
  QApplication::setQuitOnLastWindowClosed(false);
  const QString house = QStringLiteral(
      "project HSD\n"
      "module 910\n"
      "building 400 3000 6000 9000 12000 15000 1 105\n"
      "floors 1\n"
      "area 1 15.0\n"
      "zoom 1.0\n"
      "floor 1\n"
      "wall 0 0 240 0\n"
      "wall 240 0 240 48\n"
      "sliding 240.2 48 240.3 144 2061 1800 2000\n"
      "wall 240 144 240 192\n"
      "wall 240 192 0 192\n"
      "wall 0 192 0 0\n"
      "room 2 0 0 240 192\n"
      "roof 3000 228 4.5 0\n"
      "roofface -24 -24 264 -24 264 216 -24 216 -24 -24  -24 96");
  const std::vector<std::string> views{"exterior", "elevation"};
  for (const Listing listing : {Listing::kReversed, Listing::kShuffled}) {
    bool saved = false;
    const std::string variant = listing == Listing::kReversed ? "reversed" : "shuffled";
    const std::vector<Difference> d =
        Compare("high_side_door", house, Relisted(house, listing), views, variant, &saved);
    ASSERT_TRUE(saved) << variant;
    EXPECT_TRUE(d.empty()) << variant << ": " << d.size() << " rows differ:\n"
                           << Told(d, "as drawn", variant.c_str(), 40);
  }
}

}  // namespace
}  // namespace view_guard
