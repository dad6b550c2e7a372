#include "plan/exterior_model/model_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/line_ends.h"
#include "common/plan_geometry/rows_in_order.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// A face as the hand-over holds it: the floor of a roof face (0 for any other), its corner count,
// its corners, then its attribute, or -1 where the attribute was its own number. Appended to
// `row`.
void ReadFace(const PlanProgram& P, int f, int16_t floor, std::vector<int16_t>& row) {
  const int count = std::clamp<int>(P.PlanElementCount(1, f), 0, P.PlanElements.UBound(3));
  row.push_back(floor);
  row.push_back(int16_t(count));
  for (int c = 1; c <= count; ++c)
    for (int v = 1; v <= 3; ++v) row.push_back(P.PlanElements(v, f, c));
  const int16_t attribute = P.PlanElementCount(2, f);
  row.push_back(attribute == f ? int16_t{-1} : attribute);
}

// Writes the face from its row and gives back its floor.
int16_t WriteFace(PlanProgram& P, int f, const int16_t* row) {
  const int count = row[1];
  P.PlanElementCount(1, f) = row[1];
  size_t at = 2;
  for (int c = 1; c <= count; ++c)
    for (int v = 1; v <= 3; ++v) P.PlanElements(v, f, c) = row[at++];
  P.PlanElementCount(2, f) = row[at] == -1 ? static_cast<int16_t>(f) : row[at];
  return row[0];
}

using Corner = std::array<int16_t, 3>;

// Faces first to last - 1 in the order of their rows; `floors`, where given, the roof faces'
// floors, which go along. Faces already in order stay as they are.
void PutFacesInOrder(PlanProgram& P, int first, int last, common::VbArray<int16_t>* floors) {
  last = std::min<int>(last, P.PlanElementCount.UBound(2) + 1);
  if (floors != nullptr) last = std::min<int>(last, floors->UBound(1) + 1);
  if (last - first < 2) return;
  // The rows side by side in one buffer, each from its start to the next one's.
  std::vector<int16_t> values;
  std::vector<size_t> starts;
  for (int f = first; f < last; ++f) {
    starts.push_back(values.size());
    ReadFace(P, f, floors ? (*floors)(f) : 0, values);
  }
  starts.push_back(values.size());
  const auto less = [&](size_t a, size_t b) {
    return std::lexicographical_compare(values.begin() + std::ptrdiff_t(starts[a]),
                                        values.begin() + std::ptrdiff_t(starts[a + 1]),
                                        values.begin() + std::ptrdiff_t(starts[b]),
                                        values.begin() + std::ptrdiff_t(starts[b + 1]));
  };
  std::vector<size_t> order(starts.size() - 1);
  std::iota(order.begin(), order.end(), size_t{0});
  if (std::is_sorted(order.begin(), order.end(), less)) return;
  std::sort(order.begin(), order.end(), less);
  for (int f = first; f < last; ++f) {
    const size_t k = order[size_t(f - first)];
    const int16_t floor = WriteFace(P, f, values.data() + starts[k]);
    if (floors != nullptr) (*floors)(f) = floor;
  }
}

// A face of the model's work table as its value: its corners in order, then its attribute
// (kOwnNumber where it is its own number).
struct WorkFace {
  std::vector<Corner> corners;
  int16_t attribute = 0;
  bool operator<(const WorkFace& o) const {
    if (corners.size() != o.corners.size()) return corners.size() < o.corners.size();
    if (corners != o.corners) return corners < o.corners;
    return attribute < o.attribute;
  }
};

void KeepLowestSegments(ExteriorModelWork& W) {
  if (W.SegmentsPast.empty()) return;
  std::vector<std::array<int16_t, 7>> rows = std::move(W.SegmentsPast);
  W.SegmentsPast.clear();
  for (int s = 1; s < W.ExteriorSegmentCount; ++s) {
    std::array<int16_t, 7> row{};
    for (int f = 1; f <= 7; ++f) row[size_t(f - 1)] = W.ExteriorSegments(f, s);
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  rows.resize(std::min<size_t>(rows.size(), kAppendSegmentLimit));
  for (size_t s = 0; s < rows.size(); ++s)
    for (int f = 1; f <= 7; ++f) W.ExteriorSegments(f, int(s) + 1) = rows[s][size_t(f - 1)];
  W.ExteriorSegmentCount = static_cast<int16_t>(rows.size() + 1);
}

void KeepLowestFaces(ExteriorModelWork& W) {
  if (W.FacesPast.empty()) return;
  std::vector<WorkFace> faces;
  for (const FaceOffered& f : W.FacesPast)
    faces.push_back({CornersInOrder(f.corners), f.attribute});
  W.FacesPast.clear();
  const int first = std::max<int>(W.RoofFaceTotal, 1);
  for (int f = first; f < W.ExteriorFaceCount; ++f) {
    WorkFace face;
    for (int c = 1; c <= W.ExteriorFaceCornerCount(f); ++c)
      face.corners.push_back({W.ExteriorFacePoints(1, f, c), W.ExteriorFacePoints(2, f, c),
                              W.ExteriorFacePoints(3, f, c)});
    face.corners = CornersInOrder(face.corners);
    face.attribute = W.ExteriorFaceAttribute(f) == f ? kOwnNumber : W.ExteriorFaceAttribute(f);
    faces.push_back(std::move(face));
  }
  std::sort(faces.begin(), faces.end());
  faces.resize(std::min<size_t>(faces.size(), size_t(std::max(0, kModelFaceLimit - first + 1))));
  for (int f = first; f <= kModelFaceLimit; ++f) {
    W.ExteriorFaceCornerCount(f) = 0;
    W.ExteriorFaceAttribute(f) = 0;
    for (int c = 1; c <= kModelFaceCorners; ++c)
      for (int v = 1; v <= 3; ++v) W.ExteriorFacePoints(v, f, c) = 0;
  }
  int f = first;
  for (const WorkFace& face : faces) {
    for (size_t c = 0; c < face.corners.size(); ++c)
      for (int v = 1; v <= 3; ++v)
        W.ExteriorFacePoints(v, f, int(c) + 1) = face.corners[c][size_t(v - 1)];
    W.ExteriorFaceCornerCount(f) = static_cast<int16_t>(face.corners.size());
    W.ExteriorFaceAttribute(f) =
        face.attribute == kOwnNumber ? static_cast<int16_t>(f) : face.attribute;
    ++f;
  }
  W.ExteriorFaceCount = static_cast<int16_t>(f);
}

// The faces the wall pass stood along the plan's elements, each from its least corner on.
void PutWallPassCornersInOrder(ExteriorModelWork& W) {
  for (int f = std::max<int>(W.FirstWallPassFace, 1); f < W.ExteriorFaceCount; ++f) {
    std::vector<Corner> corners;
    for (int c = 1; c <= W.ExteriorFaceCornerCount(f); ++c)
      corners.push_back({W.ExteriorFacePoints(1, f, c), W.ExteriorFacePoints(2, f, c),
                         W.ExteriorFacePoints(3, f, c)});
    corners = CornersInOrder(corners);
    for (size_t c = 0; c < corners.size(); ++c)
      for (int v = 1; v <= 3; ++v)
        W.ExteriorFacePoints(v, f, int(c) + 1) = corners[c][size_t(v - 1)];
  }
  for (FaceOffered& f : W.FacesPast) f.corners = CornersInOrder(f.corners);
}


}  // namespace

// A face the model stands on a wall or a band along an element goes round its corners the way
// the element was drawn, and the plane the view finds through its first corners is rounded by
// them: each face from the same corners the same way, whichever way the wall under it was
// clicked.
std::vector<Corner> CornersInOrder(const std::vector<Corner>& corners) {
  const size_t n = corners.size();
  if (n < 3) return corners;
  const Corner least = *std::min_element(corners.begin(), corners.end());
  // The corners from `start` on, forward or backward round the face.
  const auto reading = [&](size_t start, bool forward) {
    std::vector<Corner> out;
    for (size_t k = 0; k < n; ++k) out.push_back(corners[forward ? (start + k) % n : (start + n - k) % n]);
    return out;
  };
  const auto count = std::count(corners.begin(), corners.end(), least);
  if (count == 1) {
    const size_t at = size_t(std::find(corners.begin(), corners.end(), least) - corners.begin());
    return reading(at, corners[(at + 1) % n] >= corners[(at + n - 1) % n]);
  }
  if (size_t(count) == n) return corners;
  // The least corner more than once: each reading that leaves one of its runs toward a corner
  // other than itself, forward from the run's last or backward from its first; the greatest of
  // them, which leaves toward the greater neighbour, the repeats last.
  std::vector<Corner> best;
  for (size_t i = 0; i < n; ++i) {
    if (corners[i] != least) continue;
    for (const bool forward : {true, false}) {
      if (corners[forward ? (i + 1) % n : (i + n - 1) % n] == least) continue;
      std::vector<Corner> r = reading(i, forward);
      if (best.empty() || best < r) best = std::move(r);
    }
  }
  return best;
}

void PutRoofFacesAndWallPiecesInOrder(PlanProgram& P) {
  PutFacesInOrder(P, 1, P.ExteriorModel.RoofFaceTotal, &P.ExteriorModel.RoofFaceFloor);
  for (int floor = 1; floor <= common::kFloors; ++floor) {
    const int count = std::min<int>(P.PlanRoomCount(floor), P.PlanRooms.UBound(3) + 1);
    std::vector<std::array<int16_t, 5>> pieces;
    for (int k = 1; k < count; ++k) {
      // Each piece from its lesser end (x, then y): the face the view stands on it goes round
      // the same way, whichever way its wall was clicked.
      std::array<int16_t, 5> piece{P.PlanRooms(1, floor, k), P.PlanRooms(2, floor, k),
                                   P.PlanRooms(3, floor, k), P.PlanRooms(4, floor, k),
                                   P.PlanRooms(5, floor, k)};
      common::PutRowEndsInOrder(piece);
      pieces.push_back(piece);
    }
    std::sort(pieces.begin(), pieces.end());
    for (int k = 1; k < count; ++k)
      for (int field = 1; field <= 5; ++field)
        P.PlanRooms(field, floor, k) = pieces[size_t(k - 1)][size_t(field - 1)];
  }
}

void PutSegmentsAndFacesInOrder(PlanProgram& P) {
  const int count = std::min<int>(P.ViewSettings(1, 1), P.PlanLines.UBound(3) + 1);
  if (count > 2) {
    // Each segment's seven fields as one number that sorts as the fields do.
    using Key = unsigned __int128;
    // Each segment's fields lie side by side (the first index runs fastest): a record.
    const auto row = [&](size_t s) { return P.PlanLines.Record(1, 7, 1, int(s) + 1); };
    std::vector<Key> segments(size_t(count - 1));
    for (size_t s = 0; s < segments.size(); ++s) segments[s] = common::KeyOfFields<Key>(row(s), 7);
    if (!std::is_sorted(segments.begin(), segments.end())) {
      std::sort(segments.begin(), segments.end());
      for (size_t s = 0; s < segments.size(); ++s) common::FieldsOfKey(segments[s], row(s), 7);
    }
  }
  PutFacesInOrder(P, P.ViewSettings(1, 5), P.ViewSettings(1, 2), nullptr);
}

void OrderModelFaces(ExteriorModelWork& W) {
  PutWallPassCornersInOrder(W);
  KeepLowestSegments(W);
  KeepLowestFaces(W);
}

std::vector<PlanRow> LowestPlanRows(std::vector<PlanRow> rows, size_t keep) {
  for (PlanRow& r : rows) common::PutRowEndsInOrder(r);
  std::sort(rows.begin(), rows.end());
  if (rows.size() > keep) rows.resize(keep);
  return rows;
}

}  // namespace plan
