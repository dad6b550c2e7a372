#pragma once
// The perspective editor's tools (CurrentTool in mode 10) and the pieces of its command that
// the tests and the bench reach directly.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

enum PerspectiveEditTool : int16_t {
  kPerspSolidLine = 0,
  kPerspDeleteLine = 1,
  kPerspDeleteRegion = 2,
  kPerspCutOut = 3,
  kPerspPlacePattern = 4,
  kPerspMove = 5,
  kPerspLoadPattern = 50,
};

// Rows of LineList while a picture is open, and the value of field 4 that marks a point row.
constexpr int kPictureRows = 5000;
constexpr int16_t kPointRowMark = 30000;

// The editor's refusal of a row past its capacity: a beep and "the drawing is full".
void ReportPictureFull(PlanProgram& P);

// Clears the surface (copy pen) and draws rows 1 to LineCount, each quotient by 10 rounded:
// deleted and point rows left out. PerspCrossShown becomes 0.
void DrawLinePicture(PlanProgram& P, platform::Surface& s);

// One line of the picture in a colour of the 16-colour palette, its end pixel set as well.
void PerspectiveLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t colour);

}  // namespace plan
