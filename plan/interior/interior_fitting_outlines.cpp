// Fittings drawn from the fitting-shape library: the shape's outline centred on its frame,
// scaled to the opening and stood in the wall plane, line by line.
#include <vector>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_view_geometry.h"
#include "plan/shell/program.h"

namespace plan::interior {

namespace {

// The generated drawings read a shape only from a library holding at least five records.
constexpr int32_t kLibraryRecords = 5;

}  // namespace

void FittingOutlineToModel(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  const int s = common::Mod(B.ElemParam, 100);
  if (s < 1 || s > 99) return;
  std::vector<common::FittingShapeSegment> outline =
      common::ReadFittingShape(common::ProgramFile(P, common::kFittingShapeLibraryFile), s, kLibraryRecords);
  if (outline.empty()) return;
  const common::FittingShapeSegment frame = outline[0];
  const int16_t width = common::Diff16(frame.x2, frame.x1), height = common::Diff16(frame.y2, frame.y1);
  const int16_t cx = common::CInt(common::Sum16(frame.x1, frame.x2) / 2.0);
  const int16_t cy = common::CInt(common::Sum16(frame.y1, frame.y2) / 2.0);
  for (common::FittingShapeSegment& g : outline) {
    g.x1 = common::Diff16(g.x1, cx), g.x2 = common::Diff16(g.x2, cx);
    g.y1 = common::Diff16(g.y1, cy), g.y2 = common::Diff16(g.y2, cy);
    if (B.OutlineMirrorFlag == 1) g.x1 = common::Diff16(0, g.x1), g.x2 = common::Diff16(0, g.x2);
  }
  B.OutlineMirrorFlag = 0;
  // A frame without width or height gives no scale: the fitting is left without its drawing.
  if (width == 0 || height == 0) return;
  const double sx = double(B.OpeningLength) / width;
  const int16_t mx = common::CInt((B.FaceV1X + static_cast<float>(B.FaceV2X)) / 2.0f);
  const int16_t my = common::Middle16(B.FaceV1Y, B.FaceV2Y);
  const double ax = sx * B.ElemDX / B.ElemLength, ay = sx * B.ElemDY / B.ElemLength;
  const double sz = double(common::Diff16(B.OpeningBottomZ, B.OpeningTopZ)) / height;
  const int16_t mz = common::CInt(common::Sum16(B.OpeningBottomZ, B.OpeningTopZ) / 2.0);
  const int16_t frameTop = outline[0].y1;
  for (size_t n = 1; n < outline.size(); ++n) {
    const common::FittingShapeSegment& g = outline[n];
    if (g.y2 < frameTop) continue;
    B.SegX1 = common::CInt(mx + g.x1 * ax);
    B.SegY1 = common::CInt(my + g.x1 * ay);
    B.SegZ1 = common::CInt(mz + g.y1 * sz);
    B.SegX2 = common::CInt(mx + g.x2 * ax);
    B.SegY2 = common::CInt(my + g.x2 * ay);
    B.SegZ2 = common::CInt(mz + g.y2 * sz);
    AddModelSegment(W, B);
  }
}

}  // namespace plan::interior
