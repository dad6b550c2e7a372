#pragma once
// The one text file every structural quantity list is written to and the check window reads.

#include <QString>

#include "frame/shell/program.h"

namespace frame {

// The program folder's "Work.TXT". The name is compared with its case on this system, so every
// writer and reader takes it from here rather than spelling it again.
inline QString QuantityListFile(const FrameProgram& P) { return P.ProgramFolder + "Work.TXT"; }

}  // namespace frame
