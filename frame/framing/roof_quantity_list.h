#pragma once
// The roof-framing plan's timber list, in the pieces it is made of: stock lengths, girder
// rounding and splice allowances, the cutting of joists with their offcut / remainder tally and
// the pooling of the short remainders, and the pieces that cover a number of braces.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace frame {

// First and second stock length, half and quarter of the first, in the pass's unit.
struct StockUnits {
  int L1 = 0, L2 = 0, H = 0, Q = 0;
};
// From lengths in mm divided by `unitMm` (10 for cm, 100 for dm), each rounded half to even.
StockUnits StockUnitsOf(int firstMm, int secondMm, int unitMm);

// A girder length V in cm rounded up to the next standard length; beyond L1 or up to 5 it stays.
double RoundGirderLength(double v, const StockUnits& s);

// Pieces of one joist kind: P4 first stock length, P3 second, P2 half, P1 quarter; R(1)-R(10)
// the remainder tally (above 0 offcuts of that many dm, below 0 short remainders to cover).
struct JoistCounters {
  int P4 = 0, P3 = 0, P2 = 0, P1 = 0;
  std::array<int, 11> R{};  // R[0] unused
};
// Cuts a joist of v dm into stock pieces. The pooling cut notes no offcut and gives its last
// short remainder a quarter piece. A short remainder rounding to 0 dm is dropped.
void CutJoist(double v, const StockUnits& s, JoistCounters& c, bool pooling = false);
// After the last joist of a kind: the short remainders pooled and cut, then quarters and halves
// combined into first- and second-length pieces.
void PoolRemainders(const StockUnits& s, JoistCounters& c);

// The stock pieces that cover `braces` horizontal braces: a first-length piece serves four, a
// second-length piece three.
struct BracePieces {
  int first = 0, second = 0;
};
BracePieces PiecesForBraces(int braces);

// A girder as the joint test reads it.
struct GirderLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Which ends (first, second point) of girders[m] take the 2 cm splice allowance: an end that
// another girder of the floor continues on the same line, and that no girder meets from the side.
std::array<bool, 2> SpliceAllowanceEnds(const std::vector<GirderLine>& girders, std::size_t m);

// "###0.0" of v, read back as a number.
double OneDecimal(double v);
// The name of a girder line: depth text, "   *   ", the length in m padded to six, "ｍ".
QString GirderLineName(int depthCode, double lengthCm);
// The name of a log-beam or supporting-beam line of the length in dm.
QString BeamLineName(double lengthDm);

}  // namespace frame
