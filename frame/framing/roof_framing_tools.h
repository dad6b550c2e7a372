#pragma once
// The work RoofFramingCommand hands out: the member tools of the palette, the first layout's
// passes, the stock lengths and the quantity list.

namespace frame {

struct FrameProgram;

// Tools 0-15 of ForkKoya on the clicked points of CurrentFloor (members placed, given a
// depth or deleted).
void RoofFramingMemberTool(FrameProgram& P);
// Every floor: girders without a depth cut back where a girder with a depth overlaps them on
// the same line, deleted members dropped and the tables packed; CurrentFloor left at 1.
void ResolveGirderOverlaps(FrameProgram& P);
// The roof lines of the project's .K7 file copied into every floor as line members and roof
// struts.
void CopyRoofLines(FrameProgram& P);
// The stock lengths the quantity list takes for each member type.
void SetRoofFramingStockLengths(FrameProgram& P);
// The quantity list of the plan over every floor, written to the quantity list file.
void RoofFramingQuantityList(FrameProgram& P);

}  // namespace frame
