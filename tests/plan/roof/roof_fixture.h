#pragma once
// A roof plan ready for roof commands: module 1820, foundation 500, girder 2800 on floor 1,
// the roof tables at their full shape, the roof mode on floor 1, and the palette as "2800"
// "455" "4.0" 垂直 軒基準. Outlines are clicked in canvas units.

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/support/scripted_ui_fixture.h"

namespace ralvik_test {

using Point = std::pair<float, float>;
using Row = std::array<int, 9>;

class RoofModeTest : public ScriptedUiTest {
 protected:
  RoofModeTest() {
    plan::SetStartupValues(P, "/tmp/");
    P.ModuleMm = 1820;
    P.BuildingSettings(1) = 500;
    P.BuildingSettings(2) = 2800;
    P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
    P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 1500);
    P.DrawingMode = plan::kModeRoof;
    P.CurrentFloor = 1;
    settings.GirderText = "2800";
    settings.OverhangText = "455";
    settings.PitchText = "4.0";
    settings.RidgeText = "2800";
  }

  void Command() { plan::RoofCommand(P, canvas, settings); }

  // The outline clicked with a roof input tool (the last point closing it); then, for the
  // sloped tools, the click on the reference line.
  void Face(int16_t tool, std::initializer_list<Point> outline, Point reference = {0, 0}) {
    P.CurrentTool = tool;
    P.ToolPhase = common::kPolygon;
    P.ClickStep = 0;
    for (const Point& p : outline) {
      ++P.ClickStep;
      P.ClickX(P.ClickStep) = p.first;
      P.ClickY(P.ClickStep) = p.second;
    }
    P.CursorX = outline.end()[-1].first;
    P.CursorY = outline.end()[-1].second;
    Command();
    if (tool == plan::kFlatRoofTool) return;
    P.CursorX = reference.first;
    P.CursorY = reference.second;
    Command();
  }

  // A two-point tool from a to b.
  void TwoPoints(int16_t tool, int16_t phase, Point a, Point b) {
    P.CurrentTool = tool;
    P.ToolPhase = phase;
    P.ClickStep = 1;
    P.ClickX(1) = a.first;
    P.ClickY(1) = a.second;
    P.CursorX = b.first;
    P.CursorY = b.second;
    Command();
  }

  std::vector<Row> RoofLineRows() const { return Rows(P.RoofLines, P.RoofCounts(1, 1, 1)); }
  std::vector<Row> TileLineRows() const { return Rows(P.RoofTileLines, P.RoofCounts(1, 1, 2)); }
  std::array<int, 3> Counts() const {
    return {P.RoofCounts(1, 1, 1), P.RoofCounts(1, 1, 2), P.RoofCounts(1, 1, 3)};
  }
  void ExpectFullMessage() {
    ui.Answer(platform::MsgResult::OK, plan::kRoofFullMessage, plan::kRoofModeTitle);
  }

  plan::PlanProgram P{ui};
  platform::RecordingSurface canvas;
  plan::RoofSettings settings;

 private:
  static std::vector<Row> Rows(const common::VbArray<int16_t>& table, int next) {
    std::vector<Row> rows;
    for (int i = 1; i < next; ++i) {
      Row r{};
      for (int f = 1; f <= 9; ++f) r[f - 1] = table(1, f, i);
      rows.push_back(r);
    }
    return rows;
  }
};

// The rectangle (100, 100)-(196, 148) clicked from its lower left corner, anticlockwise.
inline std::initializer_list<Point> Rectangle() {
  static const std::initializer_list<Point> r{
      {100, 148}, {196, 148}, {196, 100}, {100, 100}, {100, 148}};
  return r;
}

}  // namespace ralvik_test
