#pragma once
// What the electrical and the plumbing plan share: the rows of the installation table, the way
// a finished click pattern becomes points, the store with its capacity, the annotation tools
// (lines, circle, arc, dimension line and figure, text), the two deletes and the counts. Each
// plan hands its differences in an InstallationFlavour.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "platform/ui.h"

namespace platform {
class Surface;
}

namespace frame {

struct FrameProgram;

// Kinds (field 5) both plans store the same way.
enum InstallationKind : int16_t {
  kInstallationDeleted = 0,
  kInstallationSolidLine = 12,
  kInstallationDottedLine = 13,
  kInstallationDashDotLine = 14,
  kInstallationTextCharacter = 16,
  kInstallationDimensionFigure = 17,
  kInstallationDimensionLine = 18,
  kInstallationArcBase = 1005,     // + the end angle in thousandths of a radian
  kInstallationFullCircle = 7284,  // start 0, end 6.279
};

// The tools both palettes offer, with the same codes.
enum InstallationTool : int16_t {
  kInstallationToolSolidLine = 8,
  kInstallationToolDottedLine = 9,
  kInstallationToolDashDotLine = 10,
  kInstallationToolCircle = 11,
  kInstallationToolArc = 12,
  kInstallationToolDimensionLine = 13,
  kInstallationToolDimensionFigure = 14,
  kInstallationToolText = 15,
  kInstallationToolDeleteOne = 16,
  kInstallationToolDeleteRectangle = 17,
};

// The most items a tool stores on one floor: row 700 stays free.
constexpr int kInstallationToolCapacity = 699;

// One row: x1, y1, x2, y2, kind.
struct InstallationRow {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0;
};

// Where the two plans differ inside the shared steps.
struct InstallationFlavour {
  // The message of a full floor, under "確認" with OK.
  const char* capacityMessage;
  platform::MsgIcon capacityIcon;
  // Draws row ClickStep of CurrentFloor; redraws the floor.
  void (*draw)(FrameProgram&);
  void (*redraw)(FrameProgram&);
  // The plumbing plan makes the clicked points whole as it takes them.
  bool wholePointsAtEntry;
  // After a store ClickStep is 0 (electrical) or what it was (plumbing).
  bool keepClickStepAfterStore;
  // The point delete tests kinds 1 to this - 1 by their point, the rest below 1000 as segments.
  int16_t pointDeleteSymbolsBelow;
  // The rectangle delete: kinds taken by their point, kinds taken as whole segments.
  bool (*rectangleByPoint)(int16_t kind);
  bool (*rectangleBySegment)(int16_t kind);
};

// The clicked points in tenths, by ToolPhase: P1 and P2.
struct InstallationPoints {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
InstallationPoints TakeInstallationPoints(const FrameProgram& P, const InstallationFlavour& f);

// A computed value made a 16-bit field: half to even, error 6 outside the range.
int16_t InstallationWhole(double v);

// Stores the row at the next-free index of CurrentFloor and draws it. A full floor beeps,
// shows the flavour's message and answers false: the caller's command ends there.
bool StoreInstallationRow(FrameProgram& P, const InstallationFlavour& f, InstallationRow r);
// The same after the ends are put in order.
bool StoreInstallationSegment(FrameProgram& P, const InstallationFlavour& f, InstallationRow r);
// A segment's ends in the order the table keeps: a horizontal one left to right, a vertical one
// top to bottom, a slanted one with x1 < x2.
template <class T>
void OrderSegmentEnds(T& x1, T& y1, T& x2, T& y2) {
  if (y1 == y2 && x1 > x2) std::swap(x1, x2);
  if (x1 == x2 && y1 > y2) std::swap(y1, y2);
  if (x1 != x2 && y1 != y2 && x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
}

// The annotation and delete tools (8-17) on the points taken; false when a full floor ended
// the command. Tools outside 8-17 do nothing.
bool InstallationAnnotationTool(FrameProgram& P, const InstallationFlavour& f,
                                const InstallationPoints& p);

// The arc of a row of kind 1000 and above as a chord from its start to its end point (the
// quarter rule), S left of E; for a nearly vertical chord S above E.
struct ArcChord {
  int32_t sx = 0, sy = 0, ex = 0, ey = 0;
};
ArcChord ArcChordOf(const InstallationRow& r);

// The command routine of a plan: 18 the list, 19 the save; the plan's own tools (0 to
// lastOwnTool) through `own`, the shared tools 8-17 otherwise; under the error report.
struct InstallationCommands {
  void (*list)(FrameProgram&);
  bool (*save)(FrameProgram&);
  void (*own)(FrameProgram&, const InstallationPoints&);
  int16_t lastOwnTool;
};
void RunInstallationCommand(FrameProgram& P, const InstallationFlavour& f,
                            const InstallationCommands& c);
// The counts into WorkTable(1, 1..11), then the save of `request` (600, 700); true when the
// drawing was written.
bool SaveInstallationPlan(FrameProgram& P, const std::function<std::array<int16_t, 12>()>& counts,
                          int16_t request);

// The floors the table holds for the house: BuildingSettings(9) within 1-5.
int InstallationFloors(const FrameProgram& P);
// Later rows of the same kind (within kinds first..last) at the same point as an earlier row
// of the floor are deleted, on every floor.
void RemoveDuplicateSymbols(FrameProgram& P, int16_t first, int16_t last);

// The row `n` of CurrentFloor.
InstallationRow InstallationRowAt(const FrameProgram& P, int n);

// The shared frame of both element drawers for row ClickStep of CurrentFloor: the copy pen,
// circles and arcs, decorative and dimension lines, text and figures; any other kind goes to
// `symbol` with the row. Under the error report.
void DrawInstallationElement(FrameProgram& P, platform::Surface& s,
                             void (*symbol)(platform::Surface&, const InstallationRow&));
// Clears the canvas, draws the underlay, the caption " n階 " + `title` and every live row of
// CurrentFloor with `draw`; ClickStep 0 afterwards. Under the error report.
void RedrawInstallationFloor(FrameProgram& P, const char* title,
                             void (*draw)(FrameProgram&, platform::Surface&));

// One line of the quantity list: name, quantity, unit.
struct InstallationListLine {
  QString name;
  platform::TextField quantity;
  QString unit;
};
// Empties the quantity list file, then writes the lines `lines` works out. A run left after a
// reported error (in the counting or in the file) leaves the file empty.
void WriteInstallationList(FrameProgram& P,
                           const std::function<std::vector<InstallationListLine>()>& lines);

}  // namespace frame
