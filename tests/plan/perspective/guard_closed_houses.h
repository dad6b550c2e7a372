#pragma once
// The houses of the regression guard (tests/regression/houses) as closed houses, for the closed
// house's edge checks of the exterior perspective and the elevations: which houses have a roof,
// the faces some of them need besides their traced outlines, the houses whose walls close no
// outline, and, house by house, what a view is let off with and why. Shared by both checks.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/plan/perspective/closed_house_check.h"
#include "tests/regression/guard_house.h"

namespace guard_closed_houses {

inline const QString& GuardHouseFolder() {
  static const QString folder = QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/houses/");
  return folder;
}

inline bool HasRoof(const view_guard::House& h) {
  for (const QString& line : h.text.split('\n'))
    if (line.startsWith(QStringLiteral("roof ")) || line.startsWith(QStringLiteral("flatface ")))
      return true;
  return false;
}

// The guard's houses with a roof, by name; with RALVIK_GUARD_ONLY=<word>,<word> only those whose
// names hold one of the words, as the guard itself takes them.
inline std::vector<view_guard::House> HousesWithARoof() {
  const QStringList only =
      QString::fromLocal8Bit(qgetenv("RALVIK_GUARD_ONLY")).split(',', Qt::SkipEmptyParts);
  std::vector<view_guard::House> out;
  for (const view_guard::House& h : view_guard::Houses(GuardHouseFolder())) {
    if (!HasRoof(h)) continue;
    const QString name = QString::fromStdString(h.name);
    if (!only.isEmpty() &&
        std::none_of(only.begin(), only.end(), [&](const QString& w) { return name.contains(w); }))
      continue;
    out.push_back(h);
  }
  return out;
}

// The houses whose ground floor's walls close no outline (house_outlines.h): fragments of walls,
// walls standing open between two pieces or with free ends, rooms left open. They are no closed
// house, and neither check looks at them.
inline const std::set<std::string>& OpenHouses() {
  static const std::set<std::string> houses{
      "door_drawn_over_window",                // the window's first end 0.4 tenths off its line
      "hall_counter_and_hanging_wall",         // the LDK's south wall open from x -784 to -640
      "interior_open_floor_many_elements",     // open at y -9 (x 1196..1244), x 1568 (y 183..231)
      "l_hip_diagonal_wall",                   // the wall along y 183 open from x -592 to -544
      "partition_free_end_in_pieces",          // one wall and a free partition
      "partition_free_end_whole",              // the same
      "room_open_north",                       // rooms with few walls, one open on its north
      "room_open_north_far_wall_reversed",     // the same
      "room_without_walls",                    // the same, a room without walls
      "room_without_walls_far_wall_reversed",  // the same
      "sash_shoji_at_corner_walls_by_module",  // two walls meeting at a corner sash
      "sash_shoji_at_corner_walls_whole",      // the same
      "sliding_door_off_straight",             // two short walls and a door
      "swing_door_off_straight_folding_door",  // the same with a folding door
      "random_bay_hanging_wall_by_module",     // the west wall open from y 1191 to 1215
      "random_bay_hanging_wall_in_pieces",     // the same
      "random_bay_hanging_wall_whole",         // the same
      "two_floors_two_lean_tos",     // ground floor open at y 0 (x 384..420), y 384 (36..72)
      "upper_porch_wall_by_module",  // floor 2's outer walls alone, floor 1 a fragment
      "upper_porch_wall_whole",      // the same
      "wall_sash_shoji_by_module",   // one wall with its sashes
      "wall_sash_shoji_whole",       // the same
  };
  return houses;
}

// Faces a house needs besides its traced outline (tenths, as the house is drawn): the plain
// corner of two lean-tos is closed under the east lean-to's top edge where it runs on past the
// upper wall's end, over the south lean-to's verge (exterior_house_edges_test.cpp, whose house
// this is).
inline std::vector<std::vector<closed_house::Point3>> ClosingFaces(const std::string& house) {
  if (house == "two_lean_tos_plain_corner")
    return {{{4800, 3840, 3872}, {4800, 5040, 4412}, {4800, 5040, 3872}}};
  return {};
}

// What a view of a house is let off with: a finding whose line starts with `what` (the face or
// eye and the edge, as the check words it), up to `tenths`; or the whole house (`what` empty).
struct LetOff {
  const char* house;
  const char* what;
  double tenths;
  const char* why;
};

// The random two-floor house's upper gable: its faces meet at y -321 at different heights, with
// no wall under that line. Where two roof lines step, the system closes the step by a face along
// their whole shared stretch, out to the verges at x -328 and -952 (common/plan_geometry/
// roof_step.h: the exterior model builds it, the elevations draw it, the take-off counts it);
// the closed house closes it between its walls only (house_outlines::StepFaces), with a corner
// at each wall's line and the walls' tops rising under the higher face beside it, which the
// step's face stands in front of in both views.
inline constexpr const char* kStepAlongTheVerges[] = {"random_two_floors_porch_bay_whole",
                                                      "random_two_floors_porch_bay_by_module"};
inline constexpr const char* kStepAlongTheVergesWhy =
    "the roof step is closed out to the verges, the closed house's at the walls";

// The elevations. The roofs of the first five houses stand far above their walls' tops: a
// module of 910 mm, outside the 1800-2010 a plan keeps, is read back as 1820 while their roof
// plans were entered at 910 (1846 tenths above the walls), or a one-floor house's flat roof stands
// on the girders of floor 2 (1582 above). The elevations stand a corner no higher than the
// storey's top under a roof more than a storey away, and the closed house, closed up to its roof,
// is no house there. two_lean_tos_plain_corner from the west: the corner (480, 480) lies on the
// face closing the plain corner, which runs on flat past it to y 504 (ClosingFaces): seen
// straight on from the west no line shows there, while the closed house, whose corners are found
// from its floors alone, has one.
inline const std::vector<LetOff>& ElevationLetOffs() {
  static const std::vector<LetOff> letOffs = [] {
    std::vector<LetOff> l{
      {"two_lean_tos_plain_corner", "face 2: corner at (4800, 4800) left out", 410,
       "the corner lies on the face closing the plain corner"},
      {"box_module_910", "", 0, "module 910: the roof stands 1846 above the walls"},
      {"column_grid_block", "", 0, "module 910: the roof stands 1846 above the walls"},
      {"column_grid_block_porch_veranda", "", 0, "module 910: the roof 1846 above the walls"},
      {"grid_building_whole_floor_room", "", 0, "module 910: the roof stands 1846 above the walls"},
      {"cut_corner_shutters", "", 0, "one floor under a flat roof on floor 2's girders (1582)"},
    };
    for (const char* house : kStepAlongTheVerges)
      for (const char* what : {"face 2: corner at (-3520, -3210) left out",
                               "face 2: corner at (-9280, -3210) left out",
                               "face 3: corner at (-3520, -3210) left out",
                               "face 3: corner at (-9280, -3210) left out",
                               "face 3: wall top from at (-3520, -3206) left out",
                               "face 3: wall top from at (-9280, -574) left out",
                               "face 4: corner at (-3520, -3210) left out",
                               "face 4: corner at (-9280, -3210) left out"})
        l.push_back({house, what, 460, kStepAlongTheVergesWhy});
    return l;
  }();
  return letOffs;
}

inline const std::vector<LetOff>& ExteriorLetOffs() {
  static const std::vector<LetOff> letOffs = [] {
    std::vector<LetOff> l{
      {"cut_corner_shutters", "", 0, "one floor under a flat roof on floor 2's girders (1582)"},
    };
    for (const char* house : kStepAlongTheVerges)
      for (const char* what : {"eye 225:40:80: corner at (-3520, -3210) left out",
                               "eye 225:40:80: wall top from at (-3520, -3206) left out"})
        l.push_back({house, what, 320, kStepAlongTheVergesWhy});
    return l;
  }();
  return letOffs;
}

// Whether the house is left out of a view whole.
inline bool LeftOut(const std::vector<LetOff>& letOffs, const std::string& house) {
  return std::any_of(letOffs.begin(), letOffs.end(), [&](const LetOff& l) {
    return house == l.house && std::string(l.what).empty();
  });
}

// Whether a finding of the house (as the check words it, `tenths` long) is let off.
inline bool LetOffWith(const std::vector<LetOff>& letOffs, const std::string& house,
                       const std::string& finding, double tenths) {
  return std::any_of(letOffs.begin(), letOffs.end(), [&](const LetOff& l) {
    return house == l.house && !std::string(l.what).empty() && finding.rfind(l.what, 0) == 0 &&
           tenths <= l.tenths;
  });
}

}  // namespace guard_closed_houses
