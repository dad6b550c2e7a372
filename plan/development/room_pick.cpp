// The room pick of a new development view: the prompt, the search for the room under the click,
// the pruning of the floor's plan to what the room's walls can show, and the hand-over to the
// elevation window, the build and the question whether to go on editing.
#include "plan/development/room_pick.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "plan/development/development_view_build.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/development/form_tenk.h"
#include "plan/display/plan_redraw.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"

namespace plan {

namespace {

constexpr int kElementFields = 9;
constexpr int kRoomFields = 8;
constexpr int16_t kColumn = 3;
constexpr int16_t kWall = 1;
constexpr int kStatusField = 5;
// Where a fitting's end meets a wall's end: the touch of two grid points.
constexpr double kWallEndTouch = 1;

bool Pickable(int16_t code) {
  return code >= 1 && code <= 22 && code != 6 && code != 12 && code != 18 && code != 19;
}

void AppendColumn(PlanProgram& P, int w, int16_t x, int16_t y) {
  const int f = P.CurrentFloor;
  for (int k = 1; k <= kElementFields; ++k) P.PlanElements(k, f, w) = 0;
  P.PlanElements(1, f, w) = x;
  P.PlanElements(2, f, w) = y;
  P.PlanElements(5, f, w) = kColumn;
}

// Once a room was found: the floor reduced to it in the pick's copy of the plan, the canvas and
// palette gone and the elevation window laid out for the build.
void PrepareRoomBuild(PlanProgram& P, int k, const RoomBox& box,
                      std::optional<common::ViewPlanCopy>& copy) {
  const int f = P.CurrentFloor;
  P.Development.PlanCopy = &copy.emplace(P);
  const std::vector<RoomBox> spacesBeside = SpacesBeside(P, k);
  for (int field = 1; field <= kRoomFields; ++field)
    P.PlanRooms(field, f, 1) = P.PlanRooms(field, f, k);
  P.PlanRoomCount(f) = 2;
  PruneBehindRoomSides(P, box, spacesBeside);
  CompactWithEndColumns(P);

  P.QuitConfirmed = 1;
  CloseForm(P.FormSakuz);
  CloseForm(P.FormTenk);
  OpenElevationWindow(P);
  if (P.MDIHForm.Loaded()) P.MDIHForm().Label2[kStatusField]->setText(QString());
}

}  // namespace

RoomBox RoomBoxOf(const PlanProgram& P, int k) {
  const int f = P.CurrentFloor;
  const int16_t x1 = P.PlanRooms(1, f, k), y1 = P.PlanRooms(2, f, k);
  const int16_t x2 = P.PlanRooms(3, f, k), y2 = P.PlanRooms(4, f, k);
  RoomBox b;
  b.xmin = std::min(x1, x2);
  b.xmax = std::max(x1, x2);
  b.ymin = std::min(y1, y2);
  b.ymax = std::max(y1, y2);
  // Only a three-point room has a third corner; a rectangle keeps 0 there, which is no corner
  // of a room lying wholly left of or above the plan's origin. A third corner counts wherever
  // it lies, on either side of the origin.
  if (IsThreePointRoom(P, k)) {
    const int16_t x3 = P.PlanRooms(6, f, k), y3 = P.PlanRooms(7, f, k);
    b.xmin = std::min(b.xmin, x3);
    b.xmax = std::max(b.xmax, x3);
    b.ymin = std::min(b.ymin, y3);
    b.ymax = std::max(b.ymax, y3);
  }
  return b;
}

std::vector<RoomBox> SpacesBeside(const PlanProgram& P, int picked) {
  constexpr int16_t kTokonoma = 11, kBayRoom = 19, kLastRoomKind = 22;
  const int f = P.CurrentFloor;
  std::vector<RoomBox> out;
  for (int k = 1; k < P.PlanRoomCount(f); ++k) {
    const int16_t code = P.PlanRooms(5, f, k);
    if (k == picked || code < 1 || code > kLastRoomKind || code == kTokonoma || code == kBayRoom)
      continue;
    out.push_back(RoomBoxOf(P, k));
  }
  return out;
}

int FindPickedRoom(const PlanProgram& P, int16_t x, int16_t y, RoomBox& box) {
  const int f = P.CurrentFloor;
  for (int k = 1;; ++k) {
    if (Pickable(P.PlanRooms(5, f, k))) {
      const RoomBox b = RoomBoxOf(P, k);
      if (b.xmin <= x && x <= b.xmax && b.ymin <= y && y <= b.ymax) {
        box = b;
        return k;
      }
    }
    if (k >= P.PlanRoomCount(f) - 1) return 0;
  }
}

void CompactWithEndColumns(PlanProgram& P) {
  const int f = P.CurrentFloor;
  int w = 1;
  const int last = P.PlanElementCount(1, f) - 1;
  for (int i = 1; i <= last; ++i) {
    if (P.PlanElements(5, f, i) == 0) continue;
    for (int k = 1; k <= kElementFields; ++k) P.PlanElements(k, f, w) = P.PlanElements(k, f, i);
    ++w;
  }
  const int n = w;
  for (int m = 1; m <= n - 1; ++m) {
    const int16_t code = P.PlanElements(5, f, m);
    if (code / 100 == 3 || code % 100 != kWall) continue;
    const int16_t ends[2][2] = {{P.PlanElements(1, f, m), P.PlanElements(2, f, m)},
                                {P.PlanElements(3, f, m), P.PlanElements(4, f, m)}};
    bool marked[2] = {false, false};
    for (int j = 1; j <= w - 1 && !(marked[0] && marked[1]); ++j) {
      const int16_t other = P.PlanElements(5, f, j);
      if (other % 100 == kColumn) {
        for (int e = 0; e < 2; ++e)
          if (P.PlanElements(1, f, j) == ends[e][0] && P.PlanElements(2, f, j) == ends[e][1])
            marked[e] = true;
      } else if (!common::IsBayElement(other) && common::IsWallOpeningKind(other % 100)) {
        // A door or window standing on in the wall's line: the wall runs on under it, and the
        // face shows the fitting's own frame there, not a column.
        for (int e = 0; e < 2; ++e)
          if (common::RunsOnFrom(ends[e][0], ends[e][1], ends[1 - e][0], ends[1 - e][1],
                                 P.PlanElements(1, f, j), P.PlanElements(2, f, j),
                                 P.PlanElements(3, f, j), P.PlanElements(4, f, j), kWallEndTouch))
            marked[e] = true;
      }
    }
    for (int e = 0; e < 2; ++e)
      if (!marked[e]) AppendColumn(P, w++, ends[e][0], ends[e][1]);
  }
  P.PlanElementCount(1, f) = static_cast<int16_t>(w);
}

void DevelopmentPrompt(PlanProgram& P) {
  P.MDIHForm().Msg->setText(QStringLiteral("◎展開図を作成する部屋を指示して下さい｡"));
}

void DevelopmentCommand(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  P.ui.Beep();
  const platform::Pointer kept = P.ui.MousePointer();
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  bool built = false, finished = false;
  g.run([&] {
    // The pick's copy of the plan ends with the build, before an error is reported: the plan
    // comes back as drawn, unless the build ran to its end and left the tables empty for the
    // plan to be loaded again.
    std::optional<common::ViewPlanCopy> planCopy;
    struct EndPlanCopy {
      DevelopmentBuild& B;
      std::optional<common::ViewPlanCopy>& copy;
      const bool& finished;
      ~EndPlanCopy() {
        B.PlanCopy = nullptr;
        if (finished && copy) copy->Release();
      }
    } endPlanCopy{P.Development, planCopy, finished};
    if (P.FormSakuz.Loaded()) DrawInputRedraw(P, P.FormSakuz().Picture3->Canvas());
    // The room under the pointer, not under the snapped cursor: the grid is counted from the
    // canvas's corner, so the cursor may sit up to a step right of and below the pointer, past
    // the side of a narrow room (a bay a quarter module deep) that the click lies in.
    const int16_t x = common::CInt(P.PointerX * 10.0), y = common::CInt(P.PointerY * 10.0);
    RoomBox box;
    const int k = FindPickedRoom(P, x, y, box);
    if (k == 0) return;
    PrepareRoomBuild(P, k, box, planCopy);
    built = true;
    finished = DevelopmentViewBuild(P);
  });
  P.ui.SetMousePointer(kept);
  if (!built) return;
  g.run([&] {
    // A build left after a reported error is not offered for editing.
    const bool edit =
        finished && P.ui.MsgBox(QStringLiteral("修正作業へ移りますか？"), platform::MsgButtons::YesNo,
                                platform::MsgIcon::None, 1,
                                QStringLiteral("展開図新規作成")) == platform::MsgResult::Yes;
    CloseElevationWindow(P);
    if (edit) {
      P.DrawingCode = kDevelopmentViewsOpen;
      P.CurrentFloor = 1;
      ElevationEditOpen(P);
    } else {
      P.DrawingCode = 0;
      P.DrawingMode = kModeIdle;
    }
  });
}

}  // namespace plan
