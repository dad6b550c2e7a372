#pragma once
// Expected drawing calls for the tests of the plan drawers: what a RecordingSurface should
// have seen, written as the rules give it (figure, its numbers without the colour, the palette
// colour, the line style in force).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/recording_surface.h"

namespace ralvik_test {

struct Drawn {
  std::string name;          // Line, Box, BoxFilled, Circle, Arc
  std::vector<double> args;  // Line/Box/BoxFilled x1 y1 x2 y2; Circle x y r; Arc x y r start end
  int qb = 0;                // palette colour
  int style = 0;             // DrawStyle in force
};

// The figures only, without scale and clearing calls.
inline std::vector<platform::SurfaceCall> Figures(const platform::RecordingSurface& s) {
  std::vector<platform::SurfaceCall> out;
  for (const auto& c : s.Calls()) {
    if (c.name == "Line" || c.name == "Box" || c.name == "BoxFilled" || c.name == "Circle" ||
        c.name == "Arc")
      out.push_back(c);
  }
  return out;
}

// The colour sits after the coordinates: index 4 for lines and boxes, 3 for circles and arcs.
inline size_t ColourIndex(const std::string& name) {
  return (name == "Circle" || name == "Arc") ? 3 : 4;
}

// Numbers reach the surface in single precision: compare to a few float steps.
inline bool Near(double got, double want) {
  return std::fabs(got - want) <= 1e-5 * std::max(1.0, std::fabs(want));
}

inline void ExpectFigures(const platform::RecordingSurface& s, const std::vector<Drawn>& want) {
  const auto got = Figures(s);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("figure " + std::to_string(i) + " " + want[i].name);
    EXPECT_EQ(got[i].name, want[i].name);
    std::vector<double> args = got[i].args;
    const size_t ci = ColourIndex(got[i].name);
    ASSERT_GT(args.size(), ci);
    EXPECT_EQ(static_cast<int32_t>(args[ci]), platform::QBColor(want[i].qb));
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(ci));
    ASSERT_EQ(args.size(), want[i].args.size());
    for (size_t k = 0; k < args.size(); ++k)
      EXPECT_TRUE(Near(args[k], want[i].args[k]))
          << "number " << k << ": " << args[k] << " wanted " << want[i].args[k];
    EXPECT_EQ(got[i].drawStyle, want[i].style);
  }
}

}  // namespace ralvik_test
