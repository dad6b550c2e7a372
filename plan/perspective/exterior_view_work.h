#pragma once
// The exterior perspective view's own work tables and values. In mode 7 the plan tables hold
// the three-dimensional model (faces in PlanElements / PlanElementCount, segments in
// PlanLines, wall pieces in PlanRooms, counts and centre in ViewSettings); the view keeps its
// projected picture and its face outlines here, so that the names it shares with other modes
// (RoofLines, Entities2D ...) never mean two things at once.

#include <cstdint>
#include <vector>

#include "common/vb/vb_array.h"
#include "plan/exterior_model/exterior_model_tables.h"

namespace plan {

// Rows of the projected picture (the faces a model may have: kModelFaces).
constexpr int kProjectedRows = 3850;
// Faces whose plane slot the face routines mark as not in use.
constexpr int kMarkedFaceSlots = 200;
constexpr float kUnusedPlane = -30000.0f;
// The ground line of the height values; 960 tenths are one module.
constexpr int kGroundLine = 6150;
// The class of a roof tile line among the projected rows.
constexpr int16_t kTileLine = 15;

// What the view reads from the palette on every call.
struct ExteriorViewValues {
  int16_t FaceLimit = 0;
  int16_t ViewAngle = 45;  // degrees 1..360
  double Magnification = 30;
  int16_t EyeDistanceSlider = 50;
  int16_t EyeHeightSlider = 50;
};

// The view transform one projection leaves for the hidden-line pass of the same call.
struct ExteriorViewTransform {
  double EyeHeight = 0;
  double EyeX = 0, EyeY = 0;
  double ViewCentreX = 0, ViewCentreY = 0;
  double ReferenceHeight = 1000;
  double MagnificationFactor = 0;
  double ViewCos = 1, ViewSin = 0;
  double ViewOffsetX = 0, ViewOffsetY = 0;
  double PicturePlaneY = 0;
  // The turned y of the model's point nearest the eye, from which depths are measured.
  double NearestY = 0;
  int16_t HeightShift = 0;
  // Whole tenths the picture is moved across where it is drawn and handed to the editor, so
  // that the canvas shows it wherever the house stands on the plan (PerspectivePictureShift);
  // 0 while it does so where the projection puts it. The rows keep the projection.
  int16_t PictureShiftX = 0;
  double ProjectionRatio = 0;
  int16_t KeepTileLine = 1;
};

// A roof face of the model as the tile test of one projection sees it, in the model's own
// coordinates (plan x, y and height value).
struct RoofTop {
  static constexpr int kMostCorners = 10;
  double nx = 0, ny = 0, nz = 0, d = 0;  // the plane's unit normal and offset
  double minX = 0, maxX = 0, minY = 0, maxY = 0;  // the plan box of its corners
  // Its outline on the plan: corners 1 .. corners, and corner 1 again after the last, as a
  // face's outline in the picture is kept.
  int corners = 0;
  double x[kMostCorners + 2] = {}, y[kMostCorners + 2] = {};
  bool known = false;    // its corners span a plane that is not upright
  bool inSight = false;  // the eye stands on the side of its top (the tiled side), or in it
};

struct ExteriorViewWork {
  common::VbArray<int16_t> RoofLines;      // (field 1-7, row 1-3850): projected segments
  common::VbArray<int16_t> RowSource;      // (row 1-3850): the model segment a row is part of
  common::VbArray<int16_t> Entities2D;     // (x y z 1-3, face 1-400, vertex 1-10)
  common::VbArray<int16_t> EntityCount2D;  // (field 1-10, face 1-400): n and extents
  common::VbArray<float> ScratchPoints;    // (1-2, 1-25): cut points of the clipping
  common::VbArray<float> PolygonBounds;    // (a b c d 1-4, face 1-400): face planes
  ExteriorViewValues values;
  ExteriorViewTransform view;
  // By roof face number: the roof faces as the last projection's eye sees them.
  std::vector<RoofTop> RoofTops;
  // 1 once the wall faces of the model in the plan tables have been appended: the first view
  // of a model adds them, a later "再表示" of the same model must not add them again.
  int16_t WallFacesAdded = 0;
  // Capacities of the tables above: the first view shapes them to these, the wall faces stop
  // at FaceRows and the cut pieces at PictureRows - 1. The program keeps its own values; only
  // a benchmark on a longer row of houses raises them, with the model tables it fills.
  int FaceRows = kModelFaces;
  int PictureRows = kProjectedRows;
};

}  // namespace plan
