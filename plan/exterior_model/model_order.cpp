#include "plan/exterior_model/model_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// A face as the hand-over holds it: the floor of a roof face (0 for any other), its corner count,
// its corners, then its attribute, or -1 where the attribute was its own number.
using FaceRow = std::vector<int16_t>;

FaceRow ReadFace(const PlanProgram& P, int f, int16_t floor) {
  const int count = std::clamp<int>(P.PlanElementCount(1, f), 0, P.PlanElements.UBound(3));
  FaceRow row{floor, int16_t(count)};
  for (int c = 1; c <= count; ++c)
    for (int v = 1; v <= 3; ++v) row.push_back(P.PlanElements(v, f, c));
  const int16_t attribute = P.PlanElementCount(2, f);
  row.push_back(attribute == f ? int16_t{-1} : attribute);
  return row;
}

// Writes the face and gives back its floor.
int16_t WriteFace(PlanProgram& P, int f, const FaceRow& row) {
  const int count = row[1];
  P.PlanElementCount(1, f) = row[1];
  size_t at = 2;
  for (int c = 1; c <= count; ++c)
    for (int v = 1; v <= 3; ++v) P.PlanElements(v, f, c) = row[at++];
  P.PlanElementCount(2, f) = row[at] == -1 ? static_cast<int16_t>(f) : row[at];
  return row[0];
}

// Faces first to last - 1 in the order of their rows; `floors`, where given, the roof faces'
// floors, which go along.
void PutFacesInOrder(PlanProgram& P, int first, int last, common::VbArray<int16_t>* floors) {
  last = std::min<int>(last, P.PlanElementCount.UBound(2) + 1);
  if (floors != nullptr) last = std::min<int>(last, floors->UBound(1) + 1);
  if (last - first < 2) return;
  std::vector<FaceRow> rows;
  for (int f = first; f < last; ++f) rows.push_back(ReadFace(P, f, floors ? (*floors)(f) : 0));
  std::sort(rows.begin(), rows.end());
  for (int f = first; f < last; ++f) {
    const int16_t floor = WriteFace(P, f, rows[size_t(f - first)]);
    if (floors != nullptr) (*floors)(f) = floor;
  }
}

}  // namespace

void PutRoofFacesAndWallPiecesInOrder(PlanProgram& P) {
  PutFacesInOrder(P, 1, P.ExteriorModel.RoofFaceTotal, &P.ExteriorModel.RoofFaceFloor);
  for (int floor = 1; floor <= common::kFloors; ++floor) {
    const int count = std::min<int>(P.PlanRoomCount(floor), P.PlanRooms.UBound(3) + 1);
    std::vector<std::array<int16_t, 5>> pieces;
    for (int k = 1; k < count; ++k)
      pieces.push_back({P.PlanRooms(1, floor, k), P.PlanRooms(2, floor, k),
                        P.PlanRooms(3, floor, k), P.PlanRooms(4, floor, k),
                        P.PlanRooms(5, floor, k)});
    std::sort(pieces.begin(), pieces.end());
    for (int k = 1; k < count; ++k)
      for (int field = 1; field <= 5; ++field)
        P.PlanRooms(field, floor, k) = pieces[size_t(k - 1)][size_t(field - 1)];
  }
}

void PutSegmentsAndFacesInOrder(PlanProgram& P) {
  const int count = std::min<int>(P.ViewSettings(1, 1), P.PlanLines.UBound(3) + 1);
  std::vector<std::array<int16_t, 7>> segments;
  for (int s = 1; s < count; ++s) {
    std::array<int16_t, 7> row{};
    for (int f = 1; f <= 7; ++f) row[size_t(f - 1)] = P.PlanLines(f, 1, s);
    segments.push_back(row);
  }
  std::sort(segments.begin(), segments.end());
  for (int s = 1; s < count; ++s)
    for (int f = 1; f <= 7; ++f) P.PlanLines(f, 1, s) = segments[size_t(s - 1)][size_t(f - 1)];
  PutFacesInOrder(P, P.ViewSettings(1, 5), P.ViewSettings(1, 2), nullptr);
}

}  // namespace plan
