#pragma once
// The bird's-eye view's work tables (mode 8): the picture rows, the projected faces with their
// planes and boxes, and the values of the projection in force. The interior perspective's
// tables bear the same names and may share them.

#include <array>
#include <cstdint>
#include <vector>

#include "common/plan_geometry/view_plan_copy.h"
#include "common/vb/vb_array.h"
#include "plan/birds_eye/birds_eye_model_rows.h"
#include "plan/birds_eye/birds_eye_view.h"

namespace plan {

struct BirdsEyeViewWork {
  // (1 To 7, 1 To 2800): x1, depth 1, y1, x2, depth 2, y2, attribute; LineCount is the next
  // free row.
  common::VbArray<int16_t> PerspSegments;
  // (1 To 3, 1 To 400, 1 To 5): projected vertex j of face f as x, depth, y.
  common::VbArray<int16_t> PerspPolygons;
  // (1 To 4, 1 To 400): the plane a, b, c, d of face f.
  common::VbArray<float> ScratchPoints;
  // (1 To 7, 1 To 400): least and greatest x, depth, y; the vertex count (0 = no part).
  common::VbArray<int16_t> PerspPolygonInfo;

  // The projection: eye point, eye level E, picture-plane value D, magnification M; the next
  // free face F and the builder's F0; the next row n while rows are added.
  int16_t ex = 0, ey = 0;
  int16_t E = 0;
  double D = 0;
  int M = 1;
  int F = 1, F0 = 1;
  int n = 1;
  // Each row's line in the model as the projection took it (x, level, y of both ends, the
  // level with the view's offset), by row; the hidden-line pass gives a piece the line of its
  // row. Rows made otherwise (by hand) are not known here.
  struct RowLine {
    std::array<int16_t, 6> ends{};
    bool known = false;
  };
  std::vector<RowLine> RowLines;
  // Whole tenths the picture is moved across and down where it is drawn and handed to the
  // editor, so that the canvas shows it wherever the floor and the eye stand on the plan
  // (PerspectivePictureShift); 0 while it does so where the projection puts it. The rows keep
  // the projection.
  int16_t PictureShiftX = 0, PictureShiftY = 0;
  // Capacities of the picture tables (rows, faces): the first view shapes them to these and
  // the projection and the pass stop at them. The program keeps its own values; only a
  // benchmark on a longer row of models raises them, with the model tables it fills.
  int PictureRows = birds_eye::kPictureRows, PictureFaces = birds_eye::kPictureFaces;
  // The tables each model build makes its copy of the plan in, kept for the next build: a
  // floor move rebuilds the model without making or giving back tables of the plan's size.
  common::CopyTables ModelPlanCopy;
  // The rows each model build lays down, kept with their room for the next build.
  birds_eye::ModelRows ModelRows;
  // Whether the furniture tools have been at the plan's lines since the last hand-over or
  // abandon: only then does the hand-over put the lines into the stored plan.
  bool FurnitureChanged = false;
};

}  // namespace plan
