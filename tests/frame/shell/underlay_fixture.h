#pragma once
// RalvikFrame's tables as start-up leaves them (module 1820, walls 105 mm, three floors) with
// a recording canvas, and builders that put plan items and column-plan columns straight into
// the tables as the loader leaves them.

#include <cstdio>
#include <string>
#include <vector>

#include "frame/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/support/scripted_ui_fixture.h"

namespace frame_test {

class UnderlayTest : public ralvik_test::ScriptedUiTest {
 protected:
  UnderlayTest() { frame::SetStartupValues(P, QStringLiteral("/opt/ralvik/")); }

  // Items in tenths of a canvas unit, on `floor`, at the next free index.
  void AddElement(int floor, int x1, int y1, int x2, int y2, int kind, int f6 = 0, int f7 = 0) {
    const int i = P.PlanElementCount(1, floor)++;
    const int fields[] = {x1, y1, x2, y2, kind, f6, f7};
    for (int k = 0; k < 7; ++k) P.PlanElements(k + 1, floor, i) = static_cast<int16_t>(fields[k]);
  }
  void AddLine(int floor, int x1, int y1, int x2, int y2, int kind) {
    const int i = P.PlanLineCount(1, floor)++;
    const int fields[] = {x1, y1, x2, y2, kind};
    for (int k = 0; k < 5; ++k) P.PlanLines(k + 1, floor, i) = static_cast<int16_t>(fields[k]);
  }
  void AddRoom(int floor, std::vector<int> fields) {
    const int i = P.PlanRoomCount(floor)++;
    for (size_t k = 0; k < fields.size(); ++k)
      P.PlanRooms(static_cast<int>(k) + 1, floor, i) = static_cast<int16_t>(fields[k]);
  }
  // The column plan shaped for five floors of up to 20 columns, every floor empty.
  void ShapeColumnPlan() {
    P.ColumnElements.ReDim(1, 5, 1, 5, 1, 20);
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
  }
  void AddColumn(int floor, int x, int y, int kind) {
    const int i = P.ColumnCount(1, 1, floor)++;
    P.ColumnElements(floor, 1, i) = static_cast<int16_t>(x);
    P.ColumnElements(floor, 2, i) = static_cast<int16_t>(y);
    P.ColumnElements(floor, 3, i) = static_cast<int16_t>(kind);
  }

  // Every call recorded since the last ClearCalls, one a line.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const platform::SurfaceCall& c : canvas.Calls()) out.push_back(Describe(c));
    return out;
  }
  // "Line 103 200 297 200 c0": the call's name (":style" for a broken line), its numbers with
  // six significant digits and the colour as its palette index.
  static std::string Describe(const platform::SurfaceCall& c) {
    std::string s = c.name;
    if (c.name == "Line" && c.drawStyle != 0) s += ":" + std::to_string(c.drawStyle);
    const size_t colourAt = c.name == "Circle" || c.name == "Arc" ? 3 : 4;
    for (size_t k = 0; k < c.args.size(); ++k) {
      char buf[32];
      if (k == colourAt)
        std::snprintf(buf, sizeof buf, " c%d", PaletteIndex(static_cast<int32_t>(c.args[k])));
      else
        std::snprintf(buf, sizeof buf, " %g", c.args[k]);
      s += buf;
    }
    return s;
  }
  static int PaletteIndex(int32_t colour) {
    for (int n = 0; n < 16; ++n)
      if (platform::QBColor(n) == colour) return n;
    return -1;
  }

  frame::FrameProgram P{ui};
  platform::RecordingSurface canvas;
};

}  // namespace frame_test
