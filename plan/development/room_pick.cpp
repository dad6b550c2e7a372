// The room pick of a new development view: the prompt, the search for the room under the click,
// the pruning of the floor's plan to what the room's walls can show, and the hand-over to the
// elevation window, the build and the question whether to go on editing.
#include "plan/development/room_pick.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "common/files/plan_tables.h"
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

bool Pickable(int16_t code) {
  return code >= 1 && code <= 22 && code != 6 && code != 12 && code != 18 && code != 19;
}

// An element's ends, each axis in order. A column keeps 0 in its second end: a second x or y
// of 0 is its first one. An element with two ends is never a point, whichever end lies on the
// plan's edge at 0.
struct Span {
  int16_t x1, y1, x2, y2;
  double midX() const { return (x1 + x2) / 2.0; }
  double midY() const { return (y1 + y2) / 2.0; }
};

Span Normalised(const PlanProgram& P, int i) {
  const int f = P.CurrentFloor;
  Span s{P.PlanElements(1, f, i), P.PlanElements(2, f, i), P.PlanElements(3, f, i),
         P.PlanElements(4, f, i)};
  if (common::IsColumnKind(P.PlanElements(5, f, i) % 100)) {
    if (s.x2 == 0) s.x2 = s.x1;
    if (s.y2 == 0) s.y2 = s.y1;
  }
  if (s.x1 > s.x2) std::swap(s.x1, s.x2);
  if (s.y1 > s.y2) std::swap(s.y1, s.y2);
  return s;
}

int16_t KindOf(const PlanProgram& P, int i) {
  return static_cast<int16_t>(P.PlanElements(5, P.CurrentFloor, i) % 100);
}

void DeleteElement(PlanProgram& P, int i) {
  for (int k = 1; k <= kElementFields; ++k) P.PlanElements(k, P.CurrentFloor, i) = 0;
}

bool SticksOut(int side, const Span& e, const RoomBox& b) {
  switch (side) {
    case 1: return e.x1 == e.x2 && e.y1 < b.ymin;
    case 2: return e.y1 == e.y2 && e.x2 > b.xmax;
    case 3: return e.x1 == e.x2 && e.y2 > b.ymax;
    default: return e.y1 == e.y2 && e.x1 < b.xmin;
  }
}

// Hider h on or beyond the side, its exact middle nearer the box than i's rounded middle, and
// i's middle within its span.
bool Hides(int side, const Span& h, const RoomBox& b, int16_t mx, int16_t my) {
  switch (side) {
    case 1: return h.y1 <= b.ymin && h.y2 <= b.ymin && h.midY() > my && h.x1 <= mx && mx <= h.x2;
    case 2: return h.x1 >= b.xmax && h.x2 >= b.xmax && h.midX() < mx && h.y1 <= my && my <= h.y2;
    case 3: return h.y1 >= b.ymax && h.y2 >= b.ymax && h.midY() < my && h.x1 <= mx && mx <= h.x2;
    default: return h.x1 <= b.xmin && h.x2 <= b.xmin && h.midX() > mx && h.y1 <= my && my <= h.y2;
  }
}

bool HiddenBehindSide(const PlanProgram& P, int side, int i, const Span& e, const RoomBox& b) {
  const int16_t mx = common::CInt(e.midX()), my = common::CInt(e.midY());
  const int last = P.PlanElementCount(1, P.CurrentFloor) - 1;
  for (int j = 1; j <= last; ++j) {
    const int16_t kind = KindOf(P, j);
    if (j == i || kind == 0 || kind == 8 || kind == 18) continue;
    if (Hides(side, Normalised(P, j), b, mx, my)) return true;
  }
  return false;
}

void AppendColumn(PlanProgram& P, int w, int16_t x, int16_t y) {
  const int f = P.CurrentFloor;
  for (int k = 1; k <= kElementFields; ++k) P.PlanElements(k, f, w) = 0;
  P.PlanElements(1, f, w) = x;
  P.PlanElements(2, f, w) = y;
  P.PlanElements(5, f, w) = kColumn;
}

// Once a room was found: the floor reduced to it, the canvas and palette gone and the
// elevation window laid out for the build.
void PrepareRoomBuild(PlanProgram& P, int k, const RoomBox& box) {
  const int f = P.CurrentFloor;
  for (int field = 1; field <= kRoomFields; ++field)
    P.PlanRooms(field, f, 1) = P.PlanRooms(field, f, k);
  P.PlanRoomCount(f) = 2;
  PruneBehindRoomSides(P, box);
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
  const int16_t x3 = P.PlanRooms(6, f, k), y3 = P.PlanRooms(7, f, k);
  RoomBox b;
  b.xmin = x1;
  if (x2 < b.xmin) b.xmin = x2;
  if (x3 > 0 && x3 < b.xmin) b.xmin = x3;
  b.xmax = x2;
  if (x1 > b.xmax) b.xmax = x1;
  if (x3 > b.xmax) b.xmax = x3;
  b.ymin = y1;
  if (y2 < b.ymin) b.ymin = y2;
  if (y3 > 0 && y3 < b.ymin) b.ymin = y3;
  b.ymax = y2;
  if (y1 > b.ymax) b.ymax = y1;
  if (y3 > b.ymax) b.ymax = y3;
  return b;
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

void PruneBehindRoomSides(PlanProgram& P, const RoomBox& box) {
  for (int side = 1; side <= 4; ++side) {
    const int last = P.PlanElementCount(1, P.CurrentFloor) - 1;
    for (int i = 1; i <= last; ++i) {
      if (KindOf(P, i) == 0) continue;
      const Span e = Normalised(P, i);
      if (SticksOut(side, e, box) || HiddenBehindSide(P, side, i, e, box)) DeleteElement(P, i);
    }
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
      if (P.PlanElements(5, f, j) % 100 != kColumn) continue;
      for (int e = 0; e < 2; ++e)
        if (P.PlanElements(1, f, j) == ends[e][0] && P.PlanElements(2, f, j) == ends[e][1])
          marked[e] = true;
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
    if (P.FormSakuz.Loaded()) DrawInputRedraw(P, P.FormSakuz().Picture3->Canvas());
    // The room under the pointer, not under the snapped cursor: the grid is counted from the
    // canvas's corner, so the cursor may sit up to a step right of and below the pointer, past
    // the side of a narrow room (a bay a quarter module deep) that the click lies in.
    const int16_t x = common::CInt(P.PointerX * 10.0), y = common::CInt(P.PointerY * 10.0);
    RoomBox box;
    const int k = FindPickedRoom(P, x, y, box);
    if (k == 0) return;
    PrepareRoomBuild(P, k, box);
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
