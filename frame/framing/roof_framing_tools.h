#pragma once
// The work RoofFramingCommand hands out: the member tools of the palette, the first layout's
// passes, the stock lengths and the quantity list.

namespace frame {

struct FrameProgram;

// Tools 0-15 of ForkKoya on the clicked points of CurrentFloor (members placed, given a
// depth or deleted).
void RoofFramingMemberTool(FrameProgram& P);
// What the tidy pass does when a piece it splits off finds its floor full (the capacity message
// has shown): the first layout stops there; the save and the quantity list leave that girder
// whole and go on, so that the plan is still saved or listed.
enum class OnFullFloor { kStop, kGoOn };

// Every floor: girders without a depth cut back where a girder with a depth overlaps them on
// the same line, deleted members dropped and the tables packed; CurrentFloor left at 1. Only
// pieces of the floor shown at the call are drawn. False when it stopped at a full floor.
bool ResolveGirderOverlaps(FrameProgram& P, OnFullFloor onFull = OnFullFloor::kGoOn);
// The roof lines of the project's .K7 file copied into every floor as line members and roof
// struts; a file of fewer than 2 records is deleted. False when a full floor stopped it.
bool CopyRoofLines(FrameProgram& P);
// Tool 99 of a new plan: the tidy pass (stopping at a full floor), the roof lines, floor 1.
void RoofFramingFirstLayout(FrameProgram& P);
// The stock lengths the quantity list takes for each member type.
void SetRoofFramingStockLengths(FrameProgram& P);
// The quantity list of the plan over every floor, written to the quantity list file.
void RoofFramingQuantityList(FrameProgram& P);

}  // namespace frame
