#pragma once
// The take-off's project files: the project sheet ".S1", the work file ".SS" the stages
// append their lines to, and the result file ".S2" the result grid shows.

#include <QString>
#include <cstdint>
#include <vector>

#include "common/vb/guarded.h"

namespace frame {

// n half-width blanks: what a settings field holds when nothing was entered in it.
inline QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

struct FrameProgram;

QString SpecSheetPath(const FrameProgram& P);
QString TakeoffWorkPath(const FrameProgram& P);
QString TakeoffResultPath(const FrameProgram& P);

// One line of the work or result file as its readers take it.
struct TakeoffLine {
  int16_t Category = 0;
  QString Name;
  QString Grade;
  QString Size;
  double Quantity = 0;  // "0.5" and ".5" both read
  QString Unit;
};

// True when the take-off file at `path` holds bytes its line writer does not make: a line that
// is not a category, three quoted texts, a quantity and a quoted unit, or a last line cut
// before its CR LF. A missing or empty file is no take-off, not a damaged one.
bool TakeoffLinesDamaged(const QString& path);

// The lines of a take-off file, six fields a line, to its end. False, with no line, for a
// missing file or a damaged one.
bool ReadTakeoffLines(const QString& path, std::vector<TakeoffLine>& lines);

// The stored result ".S2" before it is shown or replaced: false when it is damaged, then
// told (once for its bytes) and kept aside byte for byte; it stays where it is.
bool CheckTakeoffResult(FrameProgram& P);

// The result file from the work file: the lines of categories 0 to 9 in that order, each
// category in the order written, other categories dropped; then the work file is deleted.
// ".S2" is replaced only once it is whole: a failure keeps the previous result as it was.
// A missing work file counts as empty.
void WriteTakeoffResult(FrameProgram& P, common::Guard& g);

}  // namespace frame
