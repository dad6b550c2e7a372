// How the electrical plan looks: the symbols on the shared frame of the element drawers.
#include "frame/installation/installation_core.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "platform/pixel_surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

// Offsets from the symbol's point P, in canvas units.
struct Offset {
  double dx, dy;
};
struct Stroke {
  Offset a, b;
};

// The outlet's long line and its two short lines by wall side code 1-3; any other code the last.
constexpr Stroke kOutletStrokes[4][3] = {
    {{{-8, 2}, {8, 2}}, {{-3, -6}, {-3, 2}}, {{2, -6}, {2, 2}}},
    {{{-2, -8}, {-2, 8}}, {{-2, -3}, {6, -3}}, {{-2, 2}, {6, 2}}},
    {{{-8, -2}, {8, -2}}, {{-3, -1}, {-3, 6}}, {{2, -1}, {2, 6}}},
    {{{2, -8}, {2, 8}}, {{-6, -3}, {2, -3}}, {{-6, 2}, {2, 2}}},
};
// The wall light's box corners by wall side code.
constexpr Stroke kWallLightBoxes[4] = {
    {{-12, 2}, {12, 12}}, {{-12, -12}, {-2, 12}}, {{-12, -12}, {12, -2}}, {{12, -12}, {2, 12}}};

// The letters on the grid of step 10 / 6 from (X - 3, Y - 6): columns 0-4, rows 0-6.
struct GridPoint {
  int c, r;
};
constexpr GridPoint kLetterS[] = {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3},
                                  {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}};
constexpr GridPoint kLetterB1[] = {{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}};
constexpr GridPoint kLetterB2[] = {{0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}};

int SideRow(int16_t side) { return side >= 1 && side <= 3 ? side - 1 : 3; }

struct Symbol {
  platform::Surface& s;
  double x, y;
  void Disc(double r, int16_t c) const {
    PrimFilledCircle(s, static_cast<float>(x), static_cast<float>(y), static_cast<float>(r), c);
  }
  void Ring(double r, int16_t c) const {
    PrimCircle(s, static_cast<float>(x), static_cast<float>(y), static_cast<float>(r), c);
  }
  // The yellow disc with its black ring every round symbol has.
  void Round() const {
    Disc(8, kYellow);
    Ring(8, kBlack);
  }
  void Boxes(const Stroke& k, int16_t fill) const {
    const auto x1 = static_cast<float>(x + k.a.dx), y1 = static_cast<float>(y + k.a.dy);
    const auto x2 = static_cast<float>(x + k.b.dx), y2 = static_cast<float>(y + k.b.dy);
    PrimFilledBox(s, x1, y1, x2, y2, fill);
    PrimBox(s, x1, y1, x2, y2, kBlack);
  }
  void Line(const Stroke& k, int16_t c) const {
    PrimLine(s, x + k.a.dx, y + k.a.dy, x + k.b.dx, y + k.b.dy, c);
  }
  template <std::size_t N>
  void Letter(const GridPoint (&points)[N]) const {
    const double u = 10.0 / 6;
    auto px = [&](const GridPoint& g) { return x - 3 + g.c * u; };
    auto py = [&](const GridPoint& g) { return y - 6 + g.r * u; };
    for (std::size_t i = 1; i < N; ++i)
      PrimLine(s, px(points[i - 1]), py(points[i - 1]), px(points[i]), py(points[i]), kBlack);
  }
};

void DrawElectricalSymbol(platform::Surface& s, const InstallationRow& r) {
  const Symbol d{s, r.x1 / 10.0, r.y1 / 10.0};
  switch (r.kind) {
    case kElectricalOutlet:
      d.Round();
      for (const Stroke& k : kOutletStrokes[SideRow(r.y2)]) d.Line(k, kBlack);
      break;
    case kElectricalSwitch:
      d.Round();
      d.Letter(kLetterS);
      break;
    case kElectricalCeilingLight:
      d.Round();
      d.Boxes({{-12, -3}, {12, 3}}, kDarkYellow);
      break;
    case kElectricalWallLight:
      d.Boxes(kWallLightBoxes[SideRow(r.y2)], kDarkYellow);
      d.Round();
      break;
    case kElectricalTelephone:
      d.Round();
      d.Disc(3, kDarkYellow);
      break;
    case kElectricalTv:
      d.Boxes({{-8, -8}, {8, 8}}, kDarkYellow);
      d.Disc(3, kYellow);
      break;
    case kElectricalChime:
      d.Round();
      d.Letter(kLetterB1);
      d.Letter(kLetterB2);
      break;
    case kElectricalBoard:
      d.Boxes({{-10, -6}, {10, 6}}, kYellow);
      d.Line({{-10, 6}, {10, -6}}, kBlack);
      break;
    default: break;  // a kind without a symbol draws nothing
  }
}

}  // namespace

void DrawElectricalElement(FrameProgram& P) { DrawElectricalElement(P, P.ForkSakuz().Surface()); }

void DrawElectricalElement(FrameProgram& P, platform::Surface& s) {
  DrawInstallationElement(P, s, DrawElectricalSymbol);
}

}  // namespace frame
