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

// The lines of a take-off file, six fields a line, to its end. False for a missing file or
// one that cannot be read as lines of six fields; `lines` then holds what was read before.
bool ReadTakeoffLines(const QString& path, std::vector<TakeoffLine>& lines);

// The result file from the work file: the lines of categories 0 to 9 in that order, each
// category in the order written, other categories dropped; then the work file is deleted.
// ".S2" is replaced only once it is whole: a failure keeps the previous result as it was.
// A missing work file counts as empty.
void WriteTakeoffResult(FrameProgram& P, common::Guard& g);

}  // namespace frame
