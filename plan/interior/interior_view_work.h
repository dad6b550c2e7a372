#pragma once
// The interior perspective's own tables and working values (mode 9). The room model, the
// projected picture and the viewing parameters live here, under the names the mode gives them,
// so that the program-wide tables of the same names (the roof plan's RoofLines, the 2D
// drawings' Entities2D ...) never mean two things at once.

#include <array>
#include <cstdint>
#include <memory>

#include "common/vb/vb_array.h"

namespace plan {

namespace interior {

struct ModelWork;

// The room model holds up to this many segments and faces.
constexpr int kRoomSegments = 1500;
constexpr int kRoomFaces = 400;
// The positions the palette's sliders start from (magnification, eye height).
constexpr int16_t kMagnificationSliderStart = 50;
constexpr int16_t kEyeSliderStart = 75;

// The magnitude of a real, as the hidden-line tests take it (a negative zero stays negative).
inline double Abs(double v) { return v < 0 ? -v : v; }

// Elements of ViewParams(1, n).
enum ViewParam : int {
  kEyeX = 1,
  kEyeY = 2,
  kEyeZ = 3,
  kTargetX = 4,
  kTargetY = 5,
  kPickMagnification = 7,
  kLeftRefX = 13,
  kLeftRefY = 14,
  kRightRefX = 15,
  kRightRefY = 16,
};

}  // namespace interior

struct InteriorViewWork {
  // ---- the room model, in the view frame ----
  common::VbArray<int16_t> Entities2D;     // (1, field 1-7, segment 1-1500)
  common::VbArray<int16_t> RoofLines;      // (face 1-400, coordinate 1-4, corner 1-4)
  common::VbArray<int16_t> RoofTileLines;  // (1, 1, face): corners of the face
  // (1,1) the next free segment (the working count: a hidden-line run raises it with the
  // pieces it appends), (1,2) the next free face.
  common::VbArray<int16_t> ViewSettings;
  // The model's own next free segment, as the build left it: a wire view goes back to it.
  int16_t ModelSegmentCount = 1;
  // The working state of the model build, made at the first build and kept for its raster.
  interior::ModelWork& Build();

  // ---- the projected picture and the hidden-line tables ----
  // Their numbers are held wide: x' and d' carry the eye's own plan coordinates, so that a
  // picture stretching far off the canvas beside an eye near the plan's right or lower edge
  // passes 16 bits where the same picture of the same room near the origin does not. What the
  // picture keeps is bounded by the line list the editor takes (kPictureLimit).
  common::VbArray<int32_t> PerspSegments;     // (field 1-7, entry 1-1500)
  common::VbArray<int32_t> PerspPolygons;     // (x' d' z' 1-3, face, vertex 1-5)
  common::VbArray<int32_t> PerspPolygonInfo;  // (1-8, face): box and vertex count
  common::VbArray<float> PolygonBounds;       // (a b c d 1-4, face): face planes
  common::VbArray<float> ScratchPoints;       // (1-2, 1-25): crossings of one segment
  // The model segment each entry of PerspSegments shows (a piece a hidden-line run appends keeps
  // its segment's) and the model face each face of PerspPolygons stands for (the parts of a face
  // cut at the eye keep their face's); 0 where the picture has no model behind it.
  common::VbArray<int16_t> SegmentSource;  // (entry 1-1500)
  common::VbArray<int16_t> FaceSource;     // (face 1-400)

  // Eye, eye level, direction point, magnification and reference line: (1, 1-16).
  common::VbArray<int16_t> ViewParams;

  // The palette's slider positions as the view reads them at every call.
  std::array<int16_t, 2> Sliders{interior::kMagnificationSliderStart, interior::kEyeSliderStart};

  // ---- values of one call of InteriorPerspectiveView ----
  double Pi = 3.14159;
  int16_t Magnification = 30;
  int16_t ProjectionMagnification = 30;
  int16_t EyeSlider = interior::kEyeSliderStart;
  int16_t EyeLevel = 6150 - 11 * interior::kEyeSliderStart;
  int16_t PointX1 = 0, PointY1 = 0, PointX2 = 0, PointY2 = 0;
  // The picture plane of the last wire view; the hidden-line view of the same call uses it.
  int32_t FarY = 0;
  double PictureY = 0;
  // A furniture item was refused (the floor is full): the next prompt says so instead.
  bool FurnitureRefused = false;

  InteriorViewWork();
  ~InteriorViewWork();
  InteriorViewWork(const InteriorViewWork&) = delete;
  InteriorViewWork& operator=(const InteriorViewWork&) = delete;

 private:
  std::unique_ptr<interior::ModelWork> build_;
};

}  // namespace plan
