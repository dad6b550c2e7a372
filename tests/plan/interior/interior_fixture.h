#pragma once
// The interior perspective as the user meets it: a project chosen, mode 9 started through the
// perspective start, the plan canvas shown for the viewpoint. Hand-made room models go straight
// into the mode's work tables.

#include <QLabel>
#include <array>
#include <vector>

#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_perspective_view.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "plan/perspective/form_tnew.h"
#include "plan/perspective/perspective_start.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/perspective/perspective_fixture.h"

namespace interior_test {

// A model segment: x1 y1 z1 x2 y2 z2 in the view frame, then its attribute.
using Segment = std::array<int16_t, 7>;
// Fields 1-7 of a PerspSegments entry.
using Entry = std::array<int32_t, 7>;

class InteriorTest : public persp_test::PerspectiveTest {
 protected:
  plan::InteriorViewWork& W() { return P.InteriorView; }

  // "内観パース作成" from idle, no stored picture.
  void Start() {
    P.DrawingMode = plan::kModeIdle;
    M().Fmenu7_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeInteriorPerspective);
  }

  // The eye and the reference points the projection reads.
  void SetView(int16_t eyeX, int16_t eyeY, std::array<int16_t, 4> refs) {
    using namespace plan::interior;
    W().ViewParams(1, kEyeX) = eyeX;
    W().ViewParams(1, kEyeY) = eyeY;
    W().ViewParams(1, kLeftRefX) = refs[0];
    W().ViewParams(1, kLeftRefY) = refs[1];
    W().ViewParams(1, kRightRefX) = refs[2];
    W().ViewParams(1, kRightRefY) = refs[3];
  }

  // A room model of these segments (counts as the model build leaves them).
  void SetModel(const std::vector<Segment>& segments) {
    W().Entities2D.ReDim(1, 1, 1, 7, 1, plan::interior::kRoomSegments);
    for (size_t n = 0; n < segments.size(); ++n)
      for (int f = 0; f < 7; ++f) W().Entities2D(1, f + 1, static_cast<int>(n + 1)) = segments[n][f];
    W().ModelSegmentCount = static_cast<int16_t>(segments.size() + 1);
    W().ViewSettings(1, 1) = W().ModelSegmentCount;
    W().ViewSettings(1, 2) = 1;
  }

  // PerspSegments as a picture holds it, the working count after the entries.
  void SetEntries(const std::vector<Entry>& entries) {
    W().PerspSegments.ReDim(1, 7, 1, plan::interior::kRoomSegments);
    for (size_t n = 0; n < entries.size(); ++n)
      for (int f = 0; f < 7; ++f) W().PerspSegments(f + 1, static_cast<int>(n + 1)) = entries[n][f];
    W().ViewSettings(1, 1) = static_cast<int16_t>(entries.size() + 1);
  }

  std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (int n = 1; n < W().ViewSettings(1, 1); ++n) {
      Entry e{};
      for (int f = 0; f < 7; ++f) e[f] = W().PerspSegments(f + 1, n);
      entries.push_back(e);
    }
    return entries;
  }

  // The two clicks of the viewpoint tool, in plan units (canvas units × 10).
  void PickView(int x1, int y1, int x2, int y2) {
    P.ClickX(1) = x1 / 10.0f;
    P.ClickY(1) = y1 / 10.0f;
    P.CursorX = x2 / 10.0f;
    P.CursorY = y2 / 10.0f;
    P.CurrentTool = plan::interior::kViewpoint;
    plan::InteriorPerspectiveView(P);
  }

  void Tool(int16_t tool) {
    P.CurrentTool = tool;
    plan::InteriorPerspectiveView(P);
  }

  QString Prompt() {
    P.PromptText.clear();
    plan::InteriorPerspectivePrompt(P);
    return M().Msg->text();
  }

  bool Shown(QWidget* w) { return w && w->isVisible(); }
};

// The room model built from small plans.
class RoomModelTest : public InteriorTest {
 protected:
  plan::interior::ModelWork& B() { return W().Build(); }

  // The viewpoint as the tool writes it, eye height 5325 and magnification 30.
  void SetSight(int16_t eyeX, int16_t eyeY, int16_t targetX, int16_t targetY) {
    using namespace plan::interior;
    W().ViewParams(1, kEyeX) = eyeX;
    W().ViewParams(1, kEyeY) = eyeY;
    W().ViewParams(1, kEyeZ) = 5325;
    W().ViewParams(1, kTargetX) = targetX;
    W().ViewParams(1, kTargetY) = targetY;
    W().ViewParams(1, kPickMagnification) = 30;
  }

  void Build() {
    B().Canvas = nullptr;
    plan::interior::BuildRoomModel(P, W(), B());
  }

  // R1: four walls (0, 0)-(1920, 0)-(1920, 2880)-(0, 2880)-(0, 0).
  void AddR1() {
    ralvik_test::AddWall(P, 1, 0, 0, 1920, 0);
    ralvik_test::AddWall(P, 1, 1920, 0, 1920, 2880);
    ralvik_test::AddWall(P, 1, 1920, 2880, 0, 2880);
    ralvik_test::AddWall(P, 1, 0, 2880, 0, 0);
  }

  // R1 with a doorway in its wall y = 2880, a swing door (1200, 2880)-(720, 2880) whose head is
  // 2000 mm high; with `farDoor` another such door (600, 0)-(1080, 0) in its wall y = 0. With
  // `turned` the room turned a quarter (TurnedQuarter).
  void AddDoorRoom(bool farDoor, bool turned = false) {
    auto wall = [&](int x1, int y1, int x2, int y2) {
      if (turned) TurnedQuarter(x1, y1), TurnedQuarter(x2, y2);
      ralvik_test::AddWall(P, 1, x1, y1, x2, y2);
    };
    auto door = [&](int x1, int y1, int x2, int y2) {
      if (turned) TurnedQuarter(x1, y1), TurnedQuarter(x2, y2);
      ralvik_test::AddOpening(P, 1, common::kSwingDoor, x1, y1, x2, y2, 0, 2000, 2000);
    };
    if (farDoor) {
      wall(0, 0, 600, 0);
      door(600, 0, 1080, 0);
      wall(1080, 0, 1920, 0);
    } else {
      wall(0, 0, 1920, 0);
    }
    wall(1920, 0, 1920, 2880);
    wall(1920, 2880, 1200, 2880);
    door(1200, 2880, 720, 2880);
    wall(720, 2880, 0, 2880);
    wall(0, 2880, 0, 0);
  }
  // A plan point of R1 where R1 turned a quarter clockwise (north becomes east) puts it:
  // (x, y) to (2880 - y, x), so that the turned room stands on 0..2880 × 0..1920.
  static void TurnedQuarter(int& x, int& y) {
    const int turnedX = 2880 - y;
    y = x;
    x = turnedX;
  }

  // The stored segments, up to the given next free one (the model's count by default).
  std::vector<std::array<int16_t, 7>> Segments(int next = -1) {
    if (next < 0) next = W().ViewSettings(1, 1);
    std::vector<std::array<int16_t, 7>> s;
    for (int n = 1; n < next; ++n) {
      std::array<int16_t, 7> e{};
      for (int f = 0; f < 7; ++f) e[f] = W().Entities2D(1, f + 1, n);
      s.push_back(e);
    }
    return s;
  }
};

}  // namespace interior_test
