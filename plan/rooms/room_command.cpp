// The command of the room allocation: takes the clicked points, refuses a box too small to be a
// room, chooses the tool's steps, and holds the room and line stores every step appends
// through.
#include <QComboBox>
#include <QRadioButton>
#include <cstdlib>

#include "common/vb/guarded.h"
#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/line_drawers.h"
#include "plan/display/plan_redraw.h"
#include "plan/display/room_drawers.h"
#include "plan/rooms/form_heya.h"
#include "plan/rooms/room_command.h"
#include "plan/rooms/room_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

const QString kOverlap = QStringLiteral("設定領域が重なっていますのでやり直して下さい｡");
const QString kFull = QStringLiteral("データの最大容量に達しましたのて一度保存して終って下さい｡");
const QString kTitle = QStringLiteral("室名設定");

// The smallest room: both sides of the box below this are a slip of the mouse.
constexpr int kTinyBox = 6;

// Unwinds out of the step that calls it, so callers need no return after it; a caller must refuse
// before it writes the row it is refusing.
[[noreturn]] void Refuse(PlanProgram& P, const QString& message) {
  P.ui.Beep();
  P.ui.MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::None, 1, kTitle);
  throw RoomCommandEnd{};
}

// Canvas coordinates become stored units of a tenth, so a cursor at 12.3 is stored as 123. Line
// ends are already in stored units and are only rounded by the next function.
int16_t ToStored(float c) { return common::CInt(static_cast<double>(c) * 10.0); }
int16_t ToStoredLineEnd(float v) { return common::CInt(static_cast<double>(v)); }

// "室文字": 1 while "あり" is selected, else 2.
int16_t NameOptionOfPalette(PlanProgram& P) {
  FormHeya* palette = P.FormHeya.get();
  // With no palette the result is 1, so names are written.
  return palette && !palette->Option3[0]->isChecked() ? 2 : 1;
}

void RunRoomTool(PlanProgram& P, RoomWork& w) {
  const int16_t tool = P.CurrentTool;
  if (tool == kSetRoomNumberTool) {
    SetRoomNumber(P, w);
    // A number changes existing rows without appending one, so the count test at the end of
    // RoomCommand would not redraw it.
    P.FormSakuz().Croff();
    RoomRedraw(P, P.FormSakuz().Surface());
    return;
  }
  if (tool >= 0 && tool <= kLastRoomKindTool) {
    w.RoomCode = RoomCodeOfTool(tool);
    // Must come before the pattern and the name: it draws the room's colour, which would cover
    // them, and by throwing on a refusal or a three-point room it skips both.
    TakeRoomArea(P, w);
    switch (tool) {
      case kJapaneseRoomTool: LayTatami(P, w); break;
      case kClosetTool: LayCross(P, w, 1); break;
      case kVoidTool: LayCross(P, w, 2); break;
      case kBoardFloorTool: LayBoards(P, w); break;
      case kVerandaTool: LayVerandaOutline(P, w); break;
      default: break;
    }
    WriteRoomName(P, w);
    return;
  }
  if (tool == kRoomDeleteTool) return DeleteRooms(P, w);
  if (tool >= kFirstStairsTool && tool <= kLastStairsTool) return PlaceStairs(P, w);
}

}  // namespace

int16_t RoomCodeOfTool(int16_t tool) {
  // Indexed by tool, and not in step with it: tool 3 gives code 1, tool 16 gives 18 and tool 18
  // gives 19. The steps test codes, not tools, once this is done.
  static constexpr int16_t kCodes[kLastRoomKindTool + 1] = {2,  3,  4,  1,  5,  6,  7,
                                                            8,  9,  10, 11, 14, 13, 15,
                                                            16, 17, 18, 20, 19, 22};
  return tool >= 0 && tool <= kLastRoomKindTool ? kCodes[tool] : 0;
}

void TakeRoomArea(PlanProgram& P, RoomWork& w) {
  if (P.ToolPhase == common::kThreePoints) {
    w.Field8 = kThreePointMark;
    StoreRoom(P, w);
    throw RoomCommandEnd{};
  }
  if (w.RoomCode != kBayWindowCode) {
    const int floor = P.CurrentFloor;
    const int rooms = P.PlanRoomCount(floor);
    // The count is the next free row, so the rooms in use are rows 1 to count - 1.
    for (int i = 1; i < rooms; ++i) {
      const int16_t code = P.PlanRooms(5, floor, i);
      // Emptied rows, three-point rooms and codes beyond 100 either way do not block a new room.
      if (code == 0 || P.PlanRooms(8, floor, i) >= kThreePointMark || std::abs(code) > 100) {
        continue;
      }
      const int16_t f1 = P.PlanRooms(1, floor, i), f2 = P.PlanRooms(2, floor, i);
      const int16_t f3 = P.PlanRooms(3, floor, i), f4 = P.PlanRooms(4, floor, i);
      // Strict comparisons let rooms share a wall: beside a room from x 0 to 960, a new one from
      // 960 to 1920 passes because 960 > 960 is false. The new corners may come in either order,
      // the stored ones must be ascending.
      const bool overlaps = (f1 < w.X1 || f1 < w.X2) && (f3 > w.X1 || f3 > w.X2) &&
                            (f2 < w.Y1 || f2 < w.Y2) && (f4 > w.Y1 || f4 > w.Y2);
      if (overlaps) Refuse(P, kOverlap);
    }
  }
  w.X3 = 0;
  w.Y3 = 0;
  w.Field8 = 0;
  StoreRoom(P, w);
}

void StoreRoom(PlanProgram& P, RoomWork& w) {
  const int floor = P.CurrentFloor;
  const int n = P.PlanRoomCount(floor);
  // Row 1000 is still filled; the refusal comes at n = 1001, before anything is written.
  if (n > kRoomStoreLimit) Refuse(P, kFull);
  const int16_t fields[8] = {w.X1, w.Y1, w.X2, w.Y2, w.RoomCode, w.X3, w.Y3, w.Field8};
  for (int f = 1; f <= 8; ++f) P.PlanRooms(f, floor, n) = fields[f - 1];
  P.PlanRoomCount(floor) = common::ToInt16(int64_t{n} + 1);
  // Tells DrawRoom which row to draw, and goes back to 0 afterwards because ClickStep also serves
  // the collecting of clicks.
  P.ClickStep = static_cast<int16_t>(n);
  DrawRoom(P, P.FormSakuz().Surface());
  P.ClickStep = 0;
}

void SetRoomLine(RoomWork& w, double x1, double y1, double x2, double y2, int16_t kind) {
  w.LineX1 = common::CSng(x1);
  w.LineY1 = common::CSng(y1);
  w.LineX2 = common::CSng(x2);
  w.LineY2 = common::CSng(y2);
  w.LineKind = kind;
}

void StoreRoomLine(PlanProgram& P, RoomWork& w) {
  if (w.LineX1 > w.LineX2) {
    std::swap(w.LineX1, w.LineX2);
    // Both coordinates change places together, so the slope is kept: (300, 50)-(100, 80) becomes
    // (100, 80)-(300, 50).
    std::swap(w.LineY1, w.LineY2);
  }
  if (w.LineX1 == w.LineX2 && w.LineY1 > w.LineY2) std::swap(w.LineY1, w.LineY2);
  StoreRoomLinePlain(P, w);
}

// Name characters need this entry: they carry the position in the word and the character code
// where a line has its second end, and ordering would mix those with the real coordinates.
void StoreRoomLinePlain(PlanProgram& P, RoomWork& w) {
  const int floor = P.CurrentFloor;
  const int n = P.PlanLineCount(1, floor);
  if (n > kRoomLineStoreLimit) Refuse(P, kFull);
  const int16_t fields[5] = {ToStoredLineEnd(w.LineX1), ToStoredLineEnd(w.LineY1),
                             ToStoredLineEnd(w.LineX2), ToStoredLineEnd(w.LineY2), w.LineKind};
  for (int f = 1; f <= 5; ++f) P.PlanLines(f, floor, n) = fields[f - 1];
  w.LineKind = 0;
  P.PlanLineCount(1, floor) = common::ToInt16(int64_t{n} + 1);
  P.ClickStep = static_cast<int16_t>(n);
  DrawPlanLine(P, P.FormSakuz().Surface());
  P.ClickStep = 0;
}

void RoomCommand(PlanProgram& P) {
  P.DrawingCode = 2;
  common::Guard g = P.MakeGuard();
  g.run([&] {
    RoomWork w;
    for (int code = 1; code <= common::kRoomCodes; ++code) {
      w.RoomNameTable[code] = QString::fromUtf8(common::RoomCodeFor(code).name);
    }
    w.NameOption = NameOptionOfPalette(P);
    // The cast keeps the half of an odd thickness. With a setting of 120 and a module of 960 the
    // result is 60 * 96 / 960 * 10 = 60.
    w.HalfWall = static_cast<double>(P.BuildingSettings(8)) / 2 * 96 / P.ModuleMm * 10;

    switch (P.ToolPhase) {
      case common::kSingleClick:
        w.X1 = ToStored(P.CursorX);
        w.Y1 = ToStored(P.CursorY);
        break;
      case common::kTwoPointRectangle:
        w.X1 = ToStored(P.ClickX(1));
        w.Y1 = ToStored(P.ClickY(1));
        w.X2 = ToStored(P.CursorX);
        w.Y2 = ToStored(P.CursorY);
        // Stored rectangles must have ascending corners, since the overlap test and the
        // room-number hit test rely on it.
        if (w.X1 > w.X2) common::SwapIntegers(w.X1, w.X2);
        if (w.Y1 > w.Y2) common::SwapIntegers(w.Y1, w.Y2);
        break;
      default:
        w.X1 = ToStored(P.ClickX(1));
        w.Y1 = ToStored(P.ClickY(1));
        w.X2 = ToStored(P.ClickX(2));
        w.Y2 = ToStored(P.ClickY(2));
        w.X3 = ToStored(P.CursorX);
        w.Y3 = ToStored(P.CursorY);
        break;
    }
    // Both sides must be under 6, so a box 5 by 200 passes. A single click is exempt because its
    // X2 and Y2 are still 0.
    if (P.ToolPhase != common::kSingleClick && std::abs(w.X1 - w.X2) < kTinyBox &&
        std::abs(w.Y1 - w.Y2) < kTinyBox) {
      P.ui.Beep();
      return;
    }
    // Compared after the catch, so a room stored before a later step ended the command still gets
    // its redraw.
    const int rooms = P.PlanRoomCount(P.CurrentFloor);
    try {
      RunRoomTool(P, w);
    } catch (const RoomCommandEnd&) {
    }
    // A room's colour is drawn over whatever lies inside it; the walls, openings and lines
    // there are drawn again over it, as every redraw lays them over the room colours.
    if (P.PlanRoomCount(P.CurrentFloor) != rooms) RoomRedrawOverRooms(P, P.FormSakuz().Surface());
  });
}

}  // namespace plan
