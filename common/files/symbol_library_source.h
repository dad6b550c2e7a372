#pragma once
// The authored text of the libraries (data/library/*.txt), read by the library compiler.
//
// One item a line; "#" starts a comment; blank lines are skipped. A heading line opens an entry
// and the lines after it give its parts, the frame first:
//
//   symbol <n> <name>      plan symbols and line symbols (n = 1-60)
//   pattern <n> <name>     patterns and detail symbols
//   fitting <k> <name>     fitting kinds (k = 1-99); the name may hold blanks
//
// Plan symbol parts (plan units, 960 to the module):
//   frame x1 y1 x2 y2
//   wall | sliding | door | single-sliding | fixed | shutter | hanging-wall | folding |
//   waist-wall | line   x1 y1 x2 y2 [parameter]
//   column | half-column-v | half-column-h   x y
//   h-column-v | h-column-h | square-column | round-column | rc-column | rc-round-column  x y mm
//   a "bay-" before a word marks a bay-window part (kind + 300)
// Line symbol parts (2 mm units, heights in 10 mm):
//   frame x1 y1 x2 y2 | line | box | persp-line | persp-box   x1 y1 x2 y2 upper lower
//   circle cx cy r            (a full circle; its angles stay when the symbol turns)
//   arc cx cy r start end     (angles in thousandths of a radian, end in steps of 10)
// Fitting parts (proportions only; keep y at 10 or more):
//   frame x1 y1 x2 y2 | seg x1 y1 x2 y2
//   sash W H panels [screen] [lattice] [rail] [box-left | box-right | linked | roller]
//   panel-door W H panels | shoji W H columns rows | glass-door W H lites |
//   double-door W H | side-light W H
// Pattern and detail parts (tenths of a canvas unit):
//   frame x1 y1 x2 y2 | line x1 y1 x2 y2 [kind] | box x1 y1 x2 y2
//   circle cx cy r | arc cx cy r start end
// Every file also takes "raw v1 v2 ..." with the entry's stored values as they are.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/files/symbol_library_writer.h"

namespace common {

// Each parser appends what it reads to `out` and returns one message per line it cannot read,
// as "<sourceName>:<line>: <what>".
QStringList ParsePlanSymbolSource(const QString& text, const QString& sourceName,
                                  std::vector<PlanSymbolDefinition>& out);
QStringList ParseLineSymbolSource(const QString& text, const QString& sourceName,
                                  std::vector<LineSymbolDefinition>& out);
QStringList ParseFittingSource(const QString& text, const QString& sourceName,
                               std::vector<FittingDefinition>& out);
QStringList ParsePatternSource(const QString& text, const QString& sourceName,
                               std::vector<PatternDefinition>& out);

// The outline templates of the fitting library, each from (10, 10) to (10 + W, 10 + H) with
// the frame first. `flags` are the sash's options; an unknown flag is reported in `problem`.
std::vector<FittingShapeSegment> SashShape(int w, int h, int panels, const QStringList& flags,
                                           QString& problem);
std::vector<FittingShapeSegment> PanelDoorShape(int w, int h, int panels);
std::vector<FittingShapeSegment> ShojiShape(int w, int h, int columns, int rows);
std::vector<FittingShapeSegment> GlassDoorShape(int w, int h, int lites);
std::vector<FittingShapeSegment> DoubleDoorShape(int w, int h);
std::vector<FittingShapeSegment> SideLightShape(int w, int h);

}  // namespace common
