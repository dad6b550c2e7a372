#pragma once
// Two runs of one house compared row by row: the house as listed and the same house listed (or
// clicked) otherwise. Each row that differs is told with what its pictures drew differently, the
// stretches one drew and the other did not, as kept in memory while the runs drew them
// (guard_digest.h KeptPictures).

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/regression/guard_digest.h"
#include "tests/regression/guard_table.h"

namespace view_guard {

// A plan row's digest (guard_plan_views.h PlanDigest) without the hash of the plan's rows: the
// counts, and what the moves said.
inline std::string PlanCounts(const std::string& digest) {
  static const QRegularExpression hash(QStringLiteral(":[0-9a-f]{16}"));
  return QString::fromStdString(digest).remove(hash).toStdString();
}

// Whether `other` is the plan row `held` of the same house with its walls clicked the other way:
// the plan a view leaves is the plan as drawn, whose walls' ends are the other way round too, so
// only the counts and what the moves said must be the same.
constexpr const char* kPlanAsDrawnTurned = "the plan as drawn, its walls clicked the other way";
inline bool SamePlanTurned(const std::string& view, const std::string& setting,
                           const std::string& held, const std::string& other) {
  return view == "birdseye" && setting.rfind("plan_", 0) == 0 &&
         PlanCounts(held) == PlanCounts(other);
}

// A run's rows and the pictures kept under their keys.
struct RunRows {
  std::vector<Row> rows;
  std::map<std::string, std::string> pictures;
};

// One row that differs between two runs.
struct Difference {
  std::string key, view, held, seen;  // held: the first run's digest, seen: the other's
  std::vector<std::string> onlyHeld, onlySeen;  // the pictures' lines drawn by one only
};

inline std::vector<std::string> PictureLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  std::sort(out.begin(), out.end());
  return out;
}

// The rows of `other` that are not the rows of `held` (by key), with the rows one of them lacks.
// `sameRow` may let a row off (the lines of a list held also as a set, say).
template <class LetOff>
std::vector<Difference> Differences(const RunRows& held, const RunRows& other, LetOff letOff) {
  std::map<std::string, const Row*> a, b;
  for (const Row& r : held.rows) a.emplace(r.Key(), &r);
  for (const Row& r : other.rows) b.emplace(r.Key(), &r);
  std::vector<Difference> out;
  const auto lines = [](const RunRows& run, const std::string& key) {
    const auto at = run.pictures.find(key);
    return at == run.pictures.end() ? std::vector<std::string>{} : PictureLines(at->second);
  };
  for (const auto& [key, r] : a) {
    const auto at = b.find(key);
    if (at != b.end() && at->second->digest == r->digest) continue;
    if (at != b.end() && letOff(*r, *at->second)) continue;
    Difference d{key, r->view, r->digest, at == b.end() ? "(no row)" : at->second->digest, {}, {}};
    const std::vector<std::string> x = lines(held, key), y = lines(other, key);
    std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(d.onlyHeld));
    std::set_difference(y.begin(), y.end(), x.begin(), x.end(), std::back_inserter(d.onlySeen));
    out.push_back(std::move(d));
  }
  for (const auto& [key, r] : b)
    if (a.count(key) == 0) out.push_back({key, r->view, "(no row)", r->digest, {}, {}});
  return out;
}

// The differences as text, each with at most `lines` of the lines drawn by one run only.
inline std::string Told(const std::vector<Difference>& differences, const char* heldName,
                        const char* otherName, size_t lines = 12) {
  std::string out;
  for (const Difference& d : differences) {
    out += "  " + d.key + ": " + heldName + " " + d.held + ", " + otherName + " " + d.seen + "\n";
    const auto tell = [&](const std::vector<std::string>& only, const char* name) {
      for (size_t k = 0; k < only.size() && k < lines; ++k)
        out += std::string("      ") + name + " only: " + only[k] + "\n";
      if (only.size() > lines)
        out += "      ... " + std::to_string(only.size() - lines) + " more " + name + " only\n";
    };
    tell(d.onlyHeld, heldName);
    tell(d.onlySeen, otherName);
  }
  return out;
}

}  // namespace view_guard
