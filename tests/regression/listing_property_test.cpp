// The rule every house must keep: the same lines drawn in another order, or a wall clicked the
// other way, give the same pictures and the same figures. Hand-picked houses cannot find what
// breaks it; houses drawn at random (tests/fixtures/random_houses.h) can.
//
// Each house is run through every view of both programs (guard_run.h: the exterior, the
// elevations, the bird's-eye, the interior, the development faces, the detailed plan, RalvikFrame's
// foundation, sill and column first layouts with their quantity lists, and the take-off) as
// drawn, then listed in reverse, shuffled and with every wall clicked the other way, and each row
// is compared with the house as drawn: pictures as their joined lines, figures and files as
// values. A row that differs fails the test, told with the lines the two drew differently, and the
// house is shrunk: lines are taken away while the same view still differs, and the smallest house
// that does is written out as a pair "<name>_1.txt" (as drawn) and "<name>_2.txt" (listed
// otherwise) in the folder RALVIK_PROPERTY_OUT names (the test's working folder, under
// "listing_property/", otherwise), to be read, mended and kept as a case.
//
// What follows the listing by design, and is let off by name:
//   - a development view's pick at a point where rooms are drawn one over another opens the first
//     of them in the room list;
//   - the take-off's lists of rooms, fittings and members and the roof-line file list their
//     lines in the order they were drawn: they must hold the same lines, in any order.
//
// The run: RALVIK_PROPERTY_SEEDS ("1-20", "7,11,40") chooses the houses, else the fixed set below,
// sized to the time the README gives the test run; RALVIK_PROPERTY_SHARD "k/n" runs every n-th of
// them from the k-th (ctest runs the shards side by side); RALVIK_PROPERTY_SHRINK the most runs a
// shrink may take (0: none); RALVIK_PROPERTY_VIEWS ("exterior,layout") and
// RALVIK_PROPERTY_VARIANTS ("reversed,walls_turned") narrow the run. RALVIK_PROPERTY_WRITE=<folder>
// only writes the houses of the seeds there. RALVIK_LISTING_PAIR="<a.txt>,<b.txt>" compares two
// descriptions of one house instead (a case's pair): the rows that differ, with their lines, and
// with RALVIK_PROPERTY_SHRINK set the pair shrunk.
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

// One way of drawing the same house otherwise.
struct Variant {
  const char* name;
  std::function<QString(const QString&, uint32_t)> draw;
};

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants{
      {"reversed", [](const QString& t, uint32_t) { return Relisted(t, Listing::kReversed); }},
      {"shuffled",
       [](const QString& t, uint32_t seed) { return Relisted(t, Listing::kShuffled, seed); }},
      {"walls_turned", [](const QString& t, uint32_t) { return WithWallsTurned(t); }},
  };
  return variants;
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

// Why `other` may differ from `held`, the row of the house as drawn; null where it may not.
// `turned`: the walls of `other` are clicked the other way.
const char* LetOff(const Row& held, const Row& other, const QString& text, bool turned) {
  if (turned && SamePlanTurned(held.view, held.setting, held.digest, other.digest))
    return kPlanAsDrawnTurned;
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

// The rows of `other` that differ from `held`'s, both descriptions of `name`.
// `turned`: the other's walls are clicked the other way.
std::vector<Difference> Compare(const std::string& name, const QString& heldText,
                                const QString& otherText, const std::vector<std::string>& views,
                                bool turned, bool* saved = nullptr) {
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
  return Differences(a, b, [&](const Row& x, const Row& y) {
    return LetOff(x, y, heldText, turned) != nullptr;
  });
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
};

// The smallest pair found whose view `view` still differs: lines taken away in ever smaller
// chunks while it does (delta debugging), at most `budget` comparisons.
Shrunk Shrink(const std::string& name, const QString& taggedHeld, const QString& taggedOther,
              const std::string& view, bool turned, int budget) {
  std::set<int> ids;
  static const QRegularExpression tag(QStringLiteral(" #id (\\d+)$"));
  for (const QString& line : taggedHeld.split('\n'))
    if (const QRegularExpressionMatch m = tag.match(line); m.hasMatch()) ids.insert(m.captured(1).toInt());
  Shrunk best{Kept(taggedHeld, ids), Kept(taggedOther, ids), {}, 0};
  const auto fails = [&](const std::set<int>& kept, std::vector<Difference>& found) {
    ++best.runs;
    bool saved = false;
    found = Compare(name, Kept(taggedHeld, kept), Kept(taggedOther, kept), {view}, turned, &saved);
    return saved && std::any_of(found.begin(), found.end(),
                                [&](const Difference& d) { return d.view == view; });
  };
  if (!fails(ids, best.differences)) return best;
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

// The house of `seed` drawn otherwise, shrunk where it differs.
std::string CheckSeed(uint32_t seed, bool times) {
  // RALVIK_PROPERTY_VIEWS and RALVIK_PROPERTY_VARIANTS narrow the run to some views ("exterior",
  // "layout", ...) and some variants ("reversed", "shuffled", "walls_turned").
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
    const QString taggedOther = v.draw(tagged, seed);
    const QString other = Untagged(taggedOther);
    const RunRows b = Run(ReadHouseText(name, other), Options(views), &asListed);
    const std::vector<Difference> differences =
        Differences(a, b, [&](const Row& x, const Row& y) {
          return LetOff(x, y, text, std::string(v.name) == "walls_turned") != nullptr;
        });
    if (differences.empty()) continue;
    failures += name + " " + v.name + ": " + std::to_string(differences.size()) +
                " rows differ from the house as drawn\n" + Told(differences, "drawn", v.name);
    std::set<std::string> views;
    for (const Difference& d : differences) views.insert(d.view);
    const QString folder = OutFolder();
    for (const std::string& view : views) {
      const std::string file = name + "_" + v.name + "_" + view;
      const int budget = ShrinkBudget();
      if (budget <= 0) {
        WritePair(folder, QString::fromStdString(file),
                  QString::fromStdString(name + " " + v.name + ", " + view), text, other);
        continue;
      }
      const Shrunk s =
          Shrink(name, tagged, taggedOther, view, std::string(v.name) == "walls_turned", budget);
      WritePair(folder, QString::fromStdString(file),
                QString::fromStdString(name + " " + v.name + ", " + view + ", shrunk in " +
                                       std::to_string(s.runs) + " runs"),
                s.held, s.other);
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
  std::string failures;
  size_t failed = 0;
  for (const uint32_t seed : seeds) {
    const std::string f = CheckSeed(seed, times);
    if (!f.empty()) ++failed;
    failures += f;
  }
  EXPECT_EQ(failed, 0u) << failed << " of " << seeds.size()
                        << " houses draw or count otherwise in another listing:\n"
                        << failures;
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
  const std::vector<std::string> only = Words("RALVIK_PROPERTY_VIEWS");
  bool saved = false;
  const bool turned = WithWallsTurned(text[0]) == text[1];
  const std::vector<Difference> d = Compare(name, text[0], text[1], only, turned, &saved);
  ASSERT_TRUE(saved) << "the first house was not saved";
  std::string shrunk;
  const int budget = qEnvironmentVariableIsSet("RALVIK_PROPERTY_SHRINK") ? ShrinkBudget() : 0;
  const QString tagged = Tagged(text[0]), taggedOther = TaggedAs(tagged, text[1]);
  std::set<std::string> differing;
  for (const Difference& x : d) differing.insert(x.view);
  for (const std::string& view : differing) {
    if (budget <= 0 || taggedOther.isEmpty()) break;
    const Shrunk s = Shrink(name, tagged, taggedOther, view, turned, budget);
    const QString file = OutFolder() + "/" + QString::fromStdString(name + "_" + view);
    WritePair(OutFolder(), QString::fromStdString(name + "_" + view),
              QString::fromStdString(name + ", " + view + ", shrunk in " + std::to_string(s.runs) + " runs"),
              s.held, s.other);
    shrunk += "shrunk to " + file.toStdString() + "_{1,2}.txt\n";
  }
  EXPECT_TRUE(d.empty()) << d.size() << " rows differ:\n" << Told(d, "first", "second", 40) << shrunk;
}

}  // namespace
}  // namespace view_guard
