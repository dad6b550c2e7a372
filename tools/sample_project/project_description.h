#pragma once
// The readable description of a project (data/sample/SAMPLE.txt explains its lines) read into a
// program's tables as the sample writer reads it: the plan's elements, rooms, texts and
// dimensions straight into the tables, the roof faces through the roof plan's own command as a
// user clicks them, and the 2D sheets and RalvikFrame's plans kept for the writer's later steps.
// Tests describe their small houses the same way.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <cstdint>
#include <vector>

#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"
#include "platform/recording_surface.h"

namespace sample_project {

// The stored value of a coordinate in canvas units; a whole number as written.
int16_t Stored(const QString& canvasUnits);
int16_t Whole(const QString& text);
// The Shift_JIS code of one character as the tables keep it, lead byte high.
int16_t CharacterCode(QChar ch);

// The faces (floors of the detailed plan) of a 2D drawing, item by item (x1, y1, x2, y2, kind
// as stored).
using Item2D = std::array<int16_t, 5>;
struct Sheet {
  std::array<std::vector<Item2D>, 5> faces;
  bool used = false;
};
constexpr int kElevationSheet = 0;
constexpr int kDevelopmentSheet = 1;
constexpr int kDetailSheet = 2;
constexpr int kFullCircleKind = 7284;

// One tool of RalvikFrame's electrical or plumbing palette on its clicks (canvas units), on a
// floor; the text and figure tools take what is typed.
struct InstallationClick {
  int floor = 1;
  int16_t tool = 0;
  std::vector<float> xy;
  QString typed;
};

struct Reader {
  explicit Reader(plan::PlanProgram& program) : P(program) {}

  plan::PlanProgram& P;
  int floor = 1;
  int line = 0;
  QString error;
  plan::RoofSettings roof;
  platform::RecordingSurface canvas;
  std::array<Sheet, 3> sheets{};
  // RalvikFrame's foundation and sill plans (x1, y1, x2, y2, kind as stored).
  std::vector<Item2D> footings, sills;
  // RalvikFrame's electrical and plumbing plans, as clicked.
  std::vector<InstallationClick> electrical, plumbing;
  int sheet = -1;  // the drawing 2D items go to; -1 while the plan is described
  int face = 1;
  // Where the description's (0, 0) stands on the canvas, in canvas units (an "origin" line):
  // added to every point of the plan, its roof and RalvikFrame's plans read after it. The 2D
  // sheets keep their own coordinates.
  float originX = 0, originY = 0;

  // The stored value of a plan x or y (canvas units as written) moved by the origin.
  int16_t StoredX(const QString& canvasUnits) const;
  int16_t StoredY(const QString& canvasUnits) const;
  void Item(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind);
  // The 2D items of the sheet being described; false when the word is not one of them.
  bool TakeSheetItem(const QStringList& w);
  void Element(int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t p6,
               int16_t p7, int16_t p8);
  void Line(int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  // A roof face entered as the roof plan takes it: the outline clicked point by point and
  // closed on its first point, then the click on its eaves line (the last pair); a flat roof
  // (陸屋根, "flatface x1 y1 ... xn yn", `flat`) is its outline alone, at the girder height of
  // the last "roof" line.
  void Face(const QStringList& w, bool flat);
  bool Need(const QStringList& w, int n);
  bool Take(const QStringList& w);
};

// Shapes what a described project needs in a program started on `folder` (the data folder,
// ending in "/"): the start-up values, the roof tables.
void PrepareProgram(plan::PlanProgram& P, const QString& folder);

// Reads the description line by line into the reader's program; false at the first line it
// cannot take, with the reason in reader.error.
bool ReadDescription(Reader& reader, QTextStream& in);

}  // namespace sample_project
