// The plan redraw's drawing of one floor on the real picture, as the plan canvas shows it in
// the double view (zoom 2, glyphs printed): a typical floor like the sample house's ground
// floor, and a floor at full capacity (3000 elements, 4500 lines, 1000 rooms).
// Goals: the typical floor under 5 ms, the full floor under 16 ms (in the plan input and in
// the fitting setting).
#include <benchmark/benchmark.h>

#include <QPainter>
#include <iterator>

#include "plan/display/plan_redraw.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/scripted_ui.h"
#include "platform/text_codec.h"

namespace {

struct Floor {
  plan::PlanProgram& P;
  int16_t f = 1;
  void Element(int16_t kind, int x1, int y1, int x2, int y2, int16_t f6 = 0, int16_t f7 = 0) {
    const int i = P.PlanElementCount(1, f);
    const int16_t v[7] = {int16_t(x1 * 10), int16_t(y1 * 10), int16_t(x2 * 10), int16_t(y2 * 10),
                          kind, f6, f7};
    for (int k = 1; k <= 7; ++k) P.PlanElements(k, f, i) = v[k - 1];
    P.PlanElementCount(1, f) = int16_t(i + 1);
  }
  void Line(int16_t kind, int16_t f1, int16_t f2, int16_t f3, int16_t f4) {
    const int i = P.PlanLineCount(1, f);
    const int16_t v[5] = {f1, f2, f3, f4, kind};
    for (int k = 1; k <= 5; ++k) P.PlanLines(k, f, i) = v[k - 1];
    P.PlanLineCount(1, f) = int16_t(i + 1);
  }
  void Room(int16_t code, int x1, int y1, int x2, int y2) {
    const int i = P.PlanRoomCount(f);
    const int16_t v[5] = {int16_t(x1 * 10), int16_t(y1 * 10), int16_t(x2 * 10), int16_t(y2 * 10),
                          code};
    for (int k = 1; k <= 5; ++k) P.PlanRooms(k, f, i) = v[k - 1];
    P.PlanRoomCount(f) = int16_t(i + 1);
  }
  void Text(int x, int y, const char* utf8) {
    const std::string b = platform::ToCp932(QString::fromUtf8(utf8));
    int16_t n = 0;
    for (size_t i = 0; i < b.size(); ++i, ++n) {
      int code = static_cast<unsigned char>(b[i]);
      if (platform::IsCp932LeadByte(static_cast<unsigned char>(b[i])))
        code = code * 256 + static_cast<unsigned char>(b[++i]);
      Line(9, int16_t(x * 10), int16_t(y * 10), n, static_cast<int16_t>(code));
    }
  }
};

// The sample house's ground floor: 4 x 3 modules, six rooms, walls, twelve columns, eight
// openings, a title and the overall dimension.
void TypicalFloor(plan::PlanProgram& P) {
  Floor F{P};
  const int walls[][4] = {{0, 0, 384, 0},     {384, 0, 384, 288},   {0, 288, 384, 288},
                          {0, 0, 0, 288},     {192, 0, 192, 288},   {0, 192, 192, 192},
                          {192, 144, 384, 144}, {192, 192, 384, 192}, {288, 192, 288, 288}};
  for (const auto& w : walls) F.Element(1, w[0], w[1], w[2], w[3]);
  const int columns[][2] = {{0, 0},     {192, 0},   {384, 0},   {0, 192},
                            {192, 144}, {384, 144}, {192, 192}, {384, 192},
                            {0, 288},   {192, 288}, {288, 288}, {384, 288}};
  for (const auto& c : columns) F.Element(3, c[0], c[1], 0, 0, 105);
  F.Element(2, 0, 48, 0, 144, 2000, 1800);
  F.Element(2, 48, 0, 144, 0, 2000, 1800);
  F.Element(6, 0, 216, 0, 264, 0, 900);
  F.Element(2, 240, 0, 336, 0, 2000, 1800);
  F.Element(2, 240, 144, 336, 144, 2000, 1800);
  F.Element(5, 192, 150, 192, 186, 0, 1800);
  F.Element(4, 216, 288, 264, 288, 0, 2000);
  F.Element(5, 192, 216, 192, 264, 0, 1800);
  F.Room(3, 0, 0, 192, 192);
  F.Room(4, 0, 192, 192, 288);
  F.Room(2, 192, 0, 384, 144);
  F.Room(13, 192, 144, 384, 192);
  F.Room(5, 192, 192, 288, 288);
  F.Room(12, 288, 192, 384, 288);
  F.Text(144, 336, "１階平面図");
  F.Line(4, 0, -480, 3840, -480);
  F.Line(10, 1920, -480, 0, 728);
}

// Every table of the floor at the modes' limits, spread over the canvas.
void FullFloor(plan::PlanProgram& P) {
  Floor F{P};
  static const int16_t kinds[][3] = {{1, 0, 0},    {1, 0, 0}, {2, 2005, 0}, {3, 105, 0},
                                     {4, 0, 0},    {5, 0, 0}, {6, 0, 0},    {1, 0, 0},
                                     {11, 1000, 0}, {18, 0, 0}, {8, 0, 0},   {7, 0, 0}};
  for (int i = 0; i < 3000; ++i) {
    const auto& k = kinds[i % std::size(kinds)];
    const int x = -900 + (i % 50) * 48, y = -400 + (i / 50) * 24;
    if (k[0] == 3)
      F.Element(3, x, y, 0, 0, k[1]);
    else
      F.Element(k[0], x, y, x + 48, y, k[1], k[2]);
  }
  for (int i = 0; i < 4500; ++i) {
    const int16_t x = int16_t(-9000 + (i % 60) * 400), y = int16_t(-4000 + (i / 60) * 200);
    switch (i % 9) {
      case 0: F.Line(1, x, y, int16_t(x + 380), y); break;
      case 1: F.Line(2, x, y, int16_t(x + 380), int16_t(y + 150)); break;
      case 2: F.Line(3, x, y, x, int16_t(y + 190)); break;
      case 3: F.Line(4, x, y, int16_t(x + 380), y); break;
      case 4: F.Line(9, x, y, 0, 'A'); break;
      case 5: F.Line(10, x, y, 20, 182); break;
      case 6: F.Line(14, x, y, int16_t(x + 300), int16_t(y + 150)); break;
      case 7: F.Line(2576, x, y, 100, 0); break;
      default: F.Line(7285, x, y, 80, 0); break;
    }
  }
  for (int i = 0; i < 1000; ++i) {
    const int x = -900 + (i % 40) * 60, y = -400 + (i / 40) * 60;
    F.Room(int16_t(1 + i % 22), x, y, x + 48, y + 48);
  }
}

void RedrawFloor(benchmark::State& state, void (*fill)(plan::PlanProgram&),
                 int16_t mode = plan::kModePlanInput) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, "/tmp/");
  fill(P);
  P.DrawingMode = mode;
  P.CurrentFloor = 1;
  P.PlanZoom = 2;
  platform::PixelSurface canvas(1800, 1266);  // the double view of the plan canvas
  canvas.Scale(-976, -489, 1616, 1335);
  for (auto _ : state) {
    canvas.Cls();
    plan::DrawPlanFloor(P, canvas);
    benchmark::ClobberMemory();
  }
}

void BM_RedrawTypicalFloor(benchmark::State& state) { RedrawFloor(state, TypicalFloor); }
void BM_RedrawFullFloor(benchmark::State& state) { RedrawFloor(state, FullFloor); }
// The fitting setting's redraw of the full floor: fittings in their state colours with their
// numbers, only the lines of kind 6. Goal: under 16 ms.
void BM_FittingRedrawFullFloor(benchmark::State& state) {
  RedrawFloor(state, FullFloor, plan::kModeFittings);
}
BENCHMARK(BM_RedrawTypicalFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawFullFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FittingRedrawFullFloor)->Unit(benchmark::kMillisecond);

// The picture as it printed text before the glyph pixels were kept: every print lays its line
// out again through a painter of its own. For the measure side by side only.
class PainterTextSurface : public platform::PixelSurface {
 public:
  using PixelSurface::PixelSurface;

 protected:
  void DoPrint(const QString& text, double x, double y) override {
    if (Image().isNull() || text.isEmpty()) return;
    const int64_t px = PixelX(x), py = PixelY(y);
    QPainter painter(&const_cast<QImage&>(Image()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(Font());
    painter.setPen(QColor::fromRgb(platform::ColorToPixel(ForeColor())));
    const QFontMetrics fm(Font());
    int baseline = static_cast<int>(py) + fm.ascent();
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      painter.drawText(QPoint(static_cast<int>(px), baseline), line);
      baseline += fm.height();
    }
    Changed();
  }
  int LineAdvance(const QString& line) const override {
    return QFontMetrics(Font()).horizontalAdvance(line);
  }
};

// The room allocation's redraw of the full floor while the room-number tool is chosen: rooms
// and elements, then every room's name with its number (about 2,250 labels). Goal: under
// 8 ms with the kept glyph pixels; the former printing beside it.
template <class Picture>
void BM_RoomRedrawNamesFullFloor(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, "/tmp/");
  FullFloor(P);
  for (int i = 1; i <= 1000; ++i) P.PlanRooms(8, 1, i) = int16_t(11 + i % 79);
  P.DrawingMode = plan::kModeRooms;
  P.CurrentTool = plan::kRoomNumberTool;
  P.CurrentFloor = 1;
  P.PlanZoom = 2;
  Picture canvas(1800, 1266);
  canvas.Scale(-976, -489, 1616, 1335);
  for (auto _ : state) {
    canvas.Cls();
    plan::RoomRedraw(P, canvas);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_TEMPLATE(BM_RoomRedrawNamesFullFloor, platform::PixelSurface)
    ->Name("BM_RoomRedrawNamesFullFloor")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RoomRedrawNamesFullFloor, PainterTextSurface)
    ->Name("BM_RoomRedrawNamesFullFloor/PrintLaidOutEachTime")
    ->Unit(benchmark::kMillisecond);

}  // namespace
