#pragma once
// The box room the development-view tests pick: floor 1, walls round (x, y)-(x + 3000,
// y + 3000) in stored units, one room of code 1, module 1820 and wall 105 (half wall 28,
// ceiling line 2984), the room pick waiting in mode 6.

#include <array>
#include <utility>
#include <vector>

#include "common/vb/tool_state.h"
#include "plan/development/development_view_build.h"
#include "plan/development/form_tenk.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

namespace ralvik_test {

using Item = std::array<int16_t, 5>;

class BoxRoomTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    P.BuildingSettings(8) = 105;
    P.BuildingSettings(10) = 1820;
    P.DrawingMode = plan::kModeDevelopment;
    P.DrawingCode = 0;
    P.CurrentFloor = 1;
  }

  // The four walls clockwise from the top left corner and the room; the floor's counts.
  void AddBoxRoom(int x = 2000, int y = 3000, int16_t code = 1) {
    AddWall(P, 1, x, y, x + 3000, y);
    AddWall(P, 1, x + 3000, y, x + 3000, y + 3000);
    AddWall(P, 1, x + 3000, y + 3000, x, y + 3000);
    AddWall(P, 1, x, y + 3000, x, y);
    AddRoom(P, 1, code, x, y, x + 3000, y + 3000);
  }

  // A click at (x, y) stored units, the pointer on the grid.
  void ClickAt(int x, int y) {
    P.PointerX = P.CursorX = x / 10.0f;
    P.PointerY = P.CursorY = y / 10.0f;
  }

  // The house described afresh and the room under the pointer at (x, y) (canvas units) picked
  // as a user picks it in 展開図作成: the plan canvas and the palette shown, the pointer moved
  // there and pressed at the start pitch (24 units), No answered to going on to the editor.
  void PickThroughTheCanvas(const QString& house, float x, float y) {
    QString error;
    EXPECT_TRUE(authored_houses::Describe(P, house, P.Folders(1), &error)) << error.toStdString();
    P.CurrentFloor = 1;
    P.DrawingMode = plan::kModeDevelopment;
    P.DrawingCode = 0;
    P.ToolPhase = common::kSingleClick;
    P.PitchIndex = 1;
    plan::ShowPlanCanvas(P);
    plan::ShowPalette(P, P.FormTenk());
    ui.Answer(platform::MsgResult::No, QStringLiteral("修正作業へ移りますか？"),
              QStringLiteral("展開図新規作成"));
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }

  std::vector<Item> Items(int face) {
    std::vector<Item> out;
    for (int n = 1; n < P.EntityCount2D(face); ++n)
      out.push_back({P.Entities2D(face, 1, n), P.Entities2D(face, 2, n), P.Entities2D(face, 3, n),
                     P.Entities2D(face, 4, n), P.Entities2D(face, 5, n)});
    return out;
  }
};

// Every face of a room whose walls run round it as AddBoxRoom draws them, `side` stored units
// from wall centre to wall centre along the face: the two column edges standing as the sides,
// the floor and ceiling lines and the band under the ceiling with its ends, mirrored and
// centred on 5600. The face is the side less a half wall (28) at each end, from
// L = 5600 - (side - 56) / 2 to R = 5600 + (side - 56) / 2; the band runs 23 inside them.
// The sides come in the order of their columns: the column at the top left corner comes first,
// and it stands at the right of face 4 only.
inline std::vector<Item> RoomFace(int face, int side) {
  const int16_t l = static_cast<int16_t>(5600 - (side - 56) / 2);
  const int16_t r = static_cast<int16_t>(5600 + (side - 56) / 2);
  const int16_t bl = static_cast<int16_t>(l + 23), br = static_cast<int16_t>(r - 23);
  std::vector<Item> items = {{l, 2984, l, 4230, 1},     {r, 2984, r, 4230, 1},
                             {r, 4230, l, 4230, 1},     {r, 2984, l, 2984, 1},
                             {br, 2961, bl, 2961, 1},   {br, 2961, br, 2984, 1},
                             {bl, 2961, bl, 2984, 1}};
  if (face == 4) std::swap(items[0], items[1]);
  return items;
}

// The box room of 3000: every face from 4128 to 7072.
inline std::vector<Item> BoxRoomFace(int face) { return RoomFace(face, 3000); }

}  // namespace ralvik_test
