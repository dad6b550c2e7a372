// The long sides of a short wall piece in the bird's-eye model, driven as the mode is: a house
// drawn and saved, then the bird's-eye view started on it and seen as a wire frame and with its
// hidden lines, without a word.
//
// The house: module 1910, a level outer wall (288, 0)-(0, 0), a partition (192, 0)-(192, 192)
// standing on it and a paired sliding door (196, 144)-(196, 0) four units beside the partition,
// touching the outer wall. Saving takes the outer wall in pieces where the partition and the
// door meet it, so a piece 40 tenths long lies between the partition and the door.
#include <QDir>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_model.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/perspective/form_tnew.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_model_fixture.h"
#include "tests/plan/shell/shell_fixture.h"

using namespace plan;
using birds_eye_test::Edge;

namespace {

// The house with a wall `wallMm` thick and the door at x `doorX` (canvas units).
QString PartitionAndDoor(int wallMm, const char* doorX) {
  return QStringLiteral(
             "project WSIDES\n"
             "module 1910\n"
             "building 500 3000 6000 9000 12000 15000 1 %1\n"
             "floors 1\n"
             "area 1 10.0\n"
             "zoom 1.0\n"
             "floor 1\n"
             "wall 288 0 0 0\n"
             "wall 192 0 192 192\n"
             "sliding %2 144 %2 0 12002 1800 1800\n")
      .arg(wallMm)
      .arg(QString::fromLatin1(doorX));
}

// The storey top: -round(3000 x 960 / 1910) = -round(1507.85).
constexpr int16_t kTop = -1508;

// With a 120 mm wall at module 1910, T = Int(96 / 1910 x 120 x 10) = Int(60.31) = 60, t = 40,
// round(2t) = 80 and w = 40 throughout: every offset is whole. The save leaves the walls (in
// element order) W1 (2880, 0)-(1960, 0), the partition W2 (1920, 0)-(1920, 1920), W3 (1920,
// 0)-(0, 0) and W4 (1960, 0)-(1920, 0), the piece between the partition and the door.
// - W1: its free start pushed out by t to x 2920 and capped; at 1960 it meets W4 in line, so
//   no corner: its sides end on the offset points (1960, -40) and (1960, 40).
// - W2: at its head W3 (angle Pi), W4 (angle 0) and W2 (Pi / 2): the corners (1880, 40) west
//   of it and (1960, 40) east of it, one vertical edge each; its foot pushed to y 1960 and
//   capped; its sides along x 1880 and 1960.
// - W3: at 1920 only the west corner (1880, 40) is its own (the straight sector gives none);
//   the other corner is the offset point straight across, (1920, -40). Its free end pushed to
//   x -40 and capped.
// - W4: at 1960 in line with W1, the offset points (1960, -40) and (1960, 40); at 1920 the
//   east corner (1960, 40) and the offset point (1920, -40). Its start corners stand straight
//   across from its end corner (1960, 40): the outer one, (1960, -40), takes the end corner on
//   its own side of the centre line, (1920, -40); the inner one is that end corner itself, so
//   its side has no length.
const std::vector<Edge> kWallEdges = {
    // W1
    {2920, kTop, -40, 2920, kTop, 40, 1}, {2920, 0, -40, 2920, 0, 40, 1},
    {2920, kTop, -40, 2920, 0, -40, 1},   {2920, kTop, 40, 2920, 0, 40, 1},
    {1960, kTop, -40, 2920, kTop, -40, 1}, {1960, 0, -40, 2920, 0, -40, 1},
    {1960, kTop, 40, 2920, kTop, 40, 1},  {1960, 0, 40, 2920, 0, 40, 1},
    // W2
    {1880, kTop, 40, 1880, 0, 40, 1},     {1960, kTop, 40, 1960, 0, 40, 1},
    {1880, kTop, 1960, 1960, kTop, 1960, 1}, {1880, 0, 1960, 1960, 0, 1960, 1},
    {1880, kTop, 1960, 1880, 0, 1960, 1}, {1960, kTop, 1960, 1960, 0, 1960, 1},
    {1880, kTop, 40, 1880, kTop, 1960, 1}, {1880, 0, 40, 1880, 0, 1960, 1},
    {1960, kTop, 40, 1960, kTop, 1960, 1}, {1960, 0, 40, 1960, 0, 1960, 1},
    // W3
    {-40, kTop, -40, -40, kTop, 40, 1},   {-40, 0, -40, -40, 0, 40, 1},
    {-40, kTop, -40, -40, 0, -40, 1},     {-40, kTop, 40, -40, 0, 40, 1},
    {-40, kTop, 40, 1880, kTop, 40, 1},   {-40, 0, 40, 1880, 0, 40, 1},
    {-40, kTop, -40, 1920, kTop, -40, 1}, {-40, 0, -40, 1920, 0, -40, 1},
    // W4
    {1920, kTop, -40, 1960, kTop, -40, 1}, {1920, 0, -40, 1960, 0, -40, 1},
    {1960, kTop, 40, 1960, kTop, 40, 1},  {1960, 0, 40, 1960, 0, 40, 1}};

// Where the house puts a plan point (tenths).
using PlanMap = std::function<void(int& x, int& y)>;

// The edge with both ends put through `map`, its ends in the model's order.
Edge Mapped(const Edge& e, const PlanMap& map) {
  int x1 = e[0], y1 = e[2], x2 = e[3], y2 = e[5];
  map(x1, y1);
  map(x2, y2);
  int16_t h1 = e[1], h2 = e[4];
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    std::swap(h1, h2);
  }
  return {int16_t(x1), h1, int16_t(y1), int16_t(x2), h2, int16_t(y2), e[6]};
}

std::vector<Edge> Sorted(std::vector<Edge> edges) {
  std::sort(edges.begin(), edges.end());
  return edges;
}

class BirdsEyeWallSides : public shell_test::ShellTest {
 protected:
  // Draws and saves the house, then starts the bird's-eye view on it as its menu does.
  void StartOn(const QString& description) {
    QString error;
    ASSERT_TRUE(authored_houses::DescribeAndSave(ui, description, P.Folders(1), &error))
        << error.toStdString();
    ChooseProject(QStringLiteral("WSIDES"));
    P.ProgramFolder = QStringLiteral(RALVIK_BUILT_DATA);  // the fitting library
    P.DrawingMode = kModeBirdsEye;
    BirdsEyeNew(P);
  }
  std::vector<Edge> Edges(int count) {
    std::vector<Edge> out;
    for (int n = 1; n <= count && n < P.ViewSettings(1, 1); ++n) {
      Edge e{};
      for (int f = 0; f < 7; ++f) e[f] = P.Entities2D(1, f + 1, n);
      out.push_back(e);
    }
    return out;
  }
  // The wire frame and the hidden-line picture, each without a word.
  void SeeIt(const std::string& name) {
    const int edges = P.ViewSettings(1, 1) - 1;
    P.CurrentTool = kBirdsEyeFirstView;
    BirdsEyeView(P);
    EXPECT_EQ(P.LineCount, edges + 2) << "every model row and the empty one after it";
    Shoot(name + "_wire_frame");
    P.CurrentTool = kBirdsEyeHiddenLines;
    BirdsEyeView(P);
    EXPECT_EQ(ui.MousePointer(), platform::Pointer::Arrow);
    Shoot(name + "_hidden_lines");
    EXPECT_TRUE(ui.boxes().empty());
  }
  // The canvas, and with the wire frame the model itself.
  void Shoot(const std::string& name) {
    const QByteArray folder = qgetenv("RALVIK_MODEL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/birds_eye_wall_sides_";
    P.FormPSZ().Surface().Image().save(base + QString::fromStdString(name) + ".png");
    if (name.ends_with("_wire_frame"))
      birds_eye_test::DrawModel(P).save(base + QString::fromStdString(name) + "_model.png");
  }
};

// The house as drawn, moved 9 modules right and 10 down, and turned a quarter (x, y to
// 1920 - y, x: the partition's foot is the largest y of a wall): the same wall sides, moved
// and turned.
TEST_F(BirdsEyeWallSides, AShortPieceBetweenAPartitionAndADoorHasItsSidesWorkedByHand) {
  const QString drawn = PartitionAndDoor(120, "196");
  struct Case {
    const char* name;
    QString description;
    PlanMap map;
  };
  const Case cases[] = {
      {"as_drawn", drawn, [](int&, int&) {}},
      {"moved", authored_houses::Moved(drawn, 9, 10),
       [](int& x, int& y) {
         x += 8640;
         y += 9600;
       }},
      {"turned", authored_houses::Turned(drawn), [](int& x, int& y) {
         const int turnedX = 1920 - y;
         y = x;
         x = turnedX;
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(c.description);
    ASSERT_EQ(P.DrawingCode, 3);
    ASSERT_TRUE(ui.boxes().empty());
    std::vector<Edge> expected;
    for (const Edge& e : kWallEdges) expected.push_back(Mapped(e, c.map));
    // The walls' stage's rows come first in the model handed over, in the order of their values.
    EXPECT_EQ(Edges(int(kWallEdges.size())), Sorted(expected));
    SeeIt(c.name);
  }
}

// The same short piece wherever the partition's corner falls on the door's line: with the
// default 105 mm wall the corner stands at round(1920 + 34.5) = 1954, so the door at 195.4;
// with 120 mm at 1960 (and each wall with the other door beside it). The walls drawn every
// way a newcomer draws them (whole, and module by module), as drawn and turned a quarter: each
// house is built and seen without a word.
TEST_F(BirdsEyeWallSides, TheModelIsBuiltWhereverTheCornerMeetsTheDoorsLine) {
  struct Case {
    int wallMm;
    const char* doorX;
  };
  for (const Case& c :
       {Case{105, "195.4"}, Case{120, "196"}, Case{105, "196"}, Case{120, "195.4"}}) {
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      const QString drawn = form.draw(PartitionAndDoor(c.wallMm, c.doorX));
      for (const bool turned : {false, true}) {
        const std::string name = std::to_string(c.wallMm) + "_" + c.doorX + "_" + form.name +
                                 (turned ? "_turned" : "");
        SCOPED_TRACE(name);
        StartOn(turned ? authored_houses::Turned(drawn) : drawn);
        ASSERT_EQ(P.DrawingCode, 3);
        ASSERT_TRUE(ui.boxes().empty());
        SeeIt(name);
      }
    }
  }
}

}  // namespace
