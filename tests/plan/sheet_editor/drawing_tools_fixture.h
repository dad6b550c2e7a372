#pragma once
// The editor open on four empty faces of a development view, with the points of a click put
// where the canvas leaves them and the items of a face read back.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/shell/form_sakuz.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan::drawing_tools_test {

using Item = std::array<int16_t, 5>;

class DrawingToolsTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
    P.Entities2D.ReDim(1, 4, 1, 5, 1, kFaceCapacity);
    P.EntityCount2D.ReDim(1, 4);
    for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 1;
    P.ViewSettings(1, 1) = 10;
    P.ViewSettings(1, 2) = 1820;
    P.DrawingMode = kModeDevelopment;
    P.DrawingCode = 9;
    ElevationEditOpen(P);
  }

  void Use(int16_t tool, int16_t phase) {
    P.CurrentTool = tool;
    P.ToolPhase = phase;
  }

  void Put(const Item& item) {
    const int n = P.EntityCount2D(1);
    for (int k = 1; k <= 5; ++k) P.Entities2D(1, k, n) = item[k - 1];
    P.EntityCount2D(1) = static_cast<int16_t>(n + 1);
  }

  std::vector<Item> Items() {
    std::vector<Item> out;
    for (int n = 1; n < P.EntityCount2D(1); ++n)
      out.push_back({P.Entities2D(1, 1, n), P.Entities2D(1, 2, n), P.Entities2D(1, 3, n),
                     P.Entities2D(1, 4, n), P.Entities2D(1, 5, n)});
    return out;
  }

  // A completed two-point click from (x1, y1) to (x2, y2) canvas units.
  void Click(float x1, float y1, float x2, float y2) {
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = x2;
    P.CursorY = y2;
    ElevationCommand(P);
  }
  // A completed one-point click.
  void Click(float x, float y) {
    P.CursorX = x;
    P.CursorY = y;
    ElevationCommand(P);
  }

  platform::PixelSurface& Canvas() { return P.FormSakuz().Surface(); }
  FormRitu& Palette() { return P.FormRitu(); }
};

}  // namespace plan::drawing_tools_test
