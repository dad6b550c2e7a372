// The foundation plan's and then the sill plan's first layouts of small authored houses
// (tests/fixtures/authored_houses.h), each drawn and saved as RalvikPlan saves it (the save's
// clean-up splits a wall wherever an element's end touches it), then in RalvikFrame
// "基礎図作成", "数量の確認" and "保存して作図終了", "土台伏図作成" and "数量の確認" through the
// menus; every house drawn in each way a newcomer draws walls, turned a quarter at a time and
// moved away from the origin. With RALVIK_FRAME_SHOTS set to a folder, each plan's canvas is
// written there as a PNG picture after its layout.
//
// Canvas units: 96 to the module (1820 mm), stored tenths ten times that. The foundation list
// gives a footing length L tenths as L / 480 x 0.91 m, summed and shown to a tenth of a metre;
// the sill list a sill's length the same way, to a tenth of a metre for each stock piece.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "frame/files/quantity_list_file.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/takeoff/takeoff_windows.h"
#include "plan/input/form_heim.h"
#include "plan/input/form_tategu.h"
#include "plan/rooms/form_heya.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "platform/text_codec.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/stray_wall_houses.h"
#include "tests/frame/foundation/foundation_fixture.h"
#include "tests/plan/shell/shell_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using authored_houses::House;
using foundation_test::Element;
using foundation_test::Elements;
using platform::MsgResult;

// What the two first layouts of one drawing gave.
struct Laid {
  Elements footings;  // the foundation table, every kind
  Elements sills;     // the sill plan's sills (kind 1), as divided into stock pieces
  Elements sleepers;  // the sill plan's sleepers (kind 2)
  Elements openings;  // the doors, windows and shutters of floor 1 as RalvikFrame read the plan
  double footingM = -1, stones = -1, sillM = -1;  // 布基礎, 束石, 土台合計長 of the lists
  QString foundationList, sillList;               // the two lists whole
};

bool AlongAnAxis(const Element& e) { return e.x1 == e.x2 || e.y1 == e.y2; }

Elements InOrder(Elements e) {
  std::sort(e.begin(), e.end(), [](const Element& a, const Element& b) {
    return std::tie(a.kind, a.x1, a.y1, a.x2, a.y2) < std::tie(b.kind, b.x1, b.y1, b.x2, b.y2);
  });
  return e;
}

// The test's own check: the point on the opening, its ends included.
bool OnOpening(const Element& o, int x, int y) {
  if (int64_t{o.x2 - o.x1} * (y - o.y1) != int64_t{o.y2 - o.y1} * (x - o.x1)) return false;
  return std::min(o.x1, o.x2) <= x && x <= std::max(o.x1, o.x2) && std::min(o.y1, o.y2) <= y &&
         y <= std::max(o.y1, o.y2);
}

// The figure of the quantity-list line whose name starts with `name`; -1 for none.
double ListFigure(const QString& list, const char* name) {
  for (const QString& line : list.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    const QStringList f = line.split(',');
    if (f.size() == 3 && f[0].mid(1).startsWith(QString::fromUtf8(name))) return f[1].toDouble();
  }
  return -1;
}

// A description turned `quarters` quarters clockwise and then moved `right` and `down` modules.
QString Placed(const QString& description, int quarters, int right, int down) {
  QString d = description;
  for (int q = 0; q < quarters; ++q) d = authored_houses::Turned(d);
  return authored_houses::Moved(d, right, down);
}

// The canvas of the open drawing as a PNG picture, when RALVIK_FRAME_SHOTS names a folder: the
// ground floor's elements and a module round them, four times as large.
void ShootCanvas(frame::FrameProgram& P, const QString& name) {
  const QByteArray folder = qgetenv("RALVIK_FRAME_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (int i = 1; i < P.PlanElementCount(1, 1); ++i)
    for (int end : {1, 3}) {
      left = std::min(left, P.PlanElements(end, 1, i) / 10.0 - 96);
      right = std::max(right, P.PlanElements(end, 1, i) / 10.0 + 96);
      top = std::min(top, P.PlanElements(end + 1, 1, i) / 10.0 - 96);
      bottom = std::max(bottom, P.PlanElements(end + 1, 1, i) / 10.0 + 96);
    }
  const platform::PixelSurface& s = P.ForkSakuz().Surface();
  auto px = [&](double x) { return int((x - s.ScaleLeft()) * s.PixelWidth() / s.ScaleWidth()); };
  auto py = [&](double y) { return int((y - s.ScaleTop()) * s.PixelHeight() / s.ScaleHeight()); };
  const QRect house(QPoint(px(left), py(top)), QPoint(px(right), py(bottom)));
  s.Image().copy(house).scaled(house.size() * 4).save(QString::fromLocal8Bit(folder) + "/" +
                                                      name + ".png");
}

// In RalvikFrame on a plan saved in `folder` as the chosen project: "基礎図作成" (a new plan,
// laid out at once; one stored before is made new), "数量の確認", "保存して作図終了"; then,
// when asked, "土台伏図作成" on that foundation plan (a new plan, laid out at once), "数量の確認"
// and "作図を中止する". The foundation and sill settings are the built ones; `shot` names the
// pictures.
Laid LayOutSaved(frame_test::FrameWorld& world, ralvik_test::StrictScriptedUi& ui,
                 const QString& folder, bool sillPlan, const QString& shot) {
  frame::FrameProgram& P = world.P;
  frame::MDIKForm& main = *world.main;
  frame_test::CopyBuiltFiles(folder, {"KSIZE.K", "ZAI01.K", "ZAISET.K"});
  P.ProgramFolder = folder;
  P.Folders(1) = folder;
  main.ZMset1();
  // 数量の確認: the list file's text, the list window closed.
  auto quantityList = [&] {
    ui.Modal<frame::ForkSuryo>([](frame::ForkSuryo& f) { f.Command1_Click(); });
    main.Emenu1_Click();
    return platform::FromCp932(ralvik_test::ReadWholeFile(frame::QuantityListFile(P)));
  };

  Laid laid;
  // A foundation plan stored before is made new.
  if (QFile::exists(frame::StructuralFilePath(P, frame::kSaveFoundation)))
    ui.Answer(MsgResult::Yes, QStringLiteral("新規作成しますか？"));
  main.Fmenu3_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeFoundation);
  for (int i = 1; i < P.FoundationCount; ++i)
    laid.footings.push_back({P.FoundationElements(1, i), P.FoundationElements(2, i),
                             P.FoundationElements(3, i), P.FoundationElements(4, i),
                             P.FoundationElements(5, i)});
  for (int i = 1; i < P.PlanElementCount(1, 1); ++i) {
    const int kind = P.PlanElements(5, 1, i) % 100;
    if (kind == 2 || kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 11)
      laid.openings.push_back({P.PlanElements(1, 1, i), P.PlanElements(2, 1, i),
                               P.PlanElements(3, 1, i), P.PlanElements(4, 1, i), kind});
  }
  ShootCanvas(P, shot + "_foundation");
  const QString foundationList = quantityList();
  laid.foundationList = foundationList;
  laid.footingM = ListFigure(foundationList, "布　基　礎");
  laid.stones = ListFigure(foundationList, "束　石");
  ui.Answer(MsgResult::OK);
  main.Fmenu12_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  if (!sillPlan) return laid;

  main.Fmenu4_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeSill);
  for (int i = 1; i < P.SillCount; ++i) {
    const Element e{P.SillElements(1, i), P.SillElements(2, i), P.SillElements(3, i),
                    P.SillElements(4, i), P.SillElements(5, i)};
    if (e.kind == frame::kSillMember) laid.sills.push_back(e);
    if (e.kind == frame::kSillSleeper) laid.sleepers.push_back(e);
  }
  ShootCanvas(P, shot + "_sill");
  laid.sillList = quantityList();
  laid.sillM = ListFigure(laid.sillList, "土台合計長");
  ui.Answer(MsgResult::Yes);
  main.Fmenu13_Click();
  EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
  return laid;
}

// Elements as described for `house`, turned and moved as Placed(house, quarters, quarters, 1)
// turns and moves the house, in order; each one's ends as the tables keep them (the smaller x
// first, then the smaller y).
Elements AllPlaced(const QString& house, const Elements& elements, int quarters) {
  Elements out;
  for (Element e : elements) {
    QString d = house;
    for (int q = 0; q < quarters; ++q) {
      const int depth = static_cast<int>(authored_houses::TurnDepth(d) * 10);
      d = authored_houses::Turned(d);
      e = {depth - e.y1, e.x1, depth - e.y2, e.x2, e.kind};
    }
    e = {e.x1 + 960 * quarters, e.y1 + 960, e.x2 + 960 * quarters, e.y2 + 960, e.kind};
    if (std::tie(e.x1, e.y1) > std::tie(e.x2, e.y2)) e = {e.x2, e.y2, e.x1, e.y1, e.kind};
    out.push_back(e);
  }
  return InOrder(out);
}

class HouseFirstLayouts : public frame_test::FrameTest {
 protected:
  // Draws and saves the described house in a fresh data folder, as the sample writer does, and
  // lays out its plans.
  Laid LayOut(const QString& description, const std::string& what, bool sillPlan = true) {
    folders.emplace_back(std::make_unique<QTemporaryDir>());
    const QString folder = folders.back()->path() + "/";
    if (description.contains(QStringLiteral("# element"))) {
      // Elements the sample writer has no word for, each stored as its kind.
      QString error;
      EXPECT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, description, folder, &error))
          << error.toStdString();
      P.ProjectName = QRegularExpression(QStringLiteral("^project (\\S+)$"),
                                         QRegularExpression::MultilineOption)
                          .match(description)
                          .captured(1)
                          .left(6);
    } else {
      plan::PlanProgram plan{ui};
      QString error;
      EXPECT_TRUE(authored_houses::Describe(plan, description, folder, &error))
          << error.toStdString();
      EXPECT_TRUE(authored_houses::SaveHouse(plan));
      P.ProjectName = plan.ProjectName;
    }
    const QString shot =
        QString::fromStdString(what).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    return LayOutSaved(world, ui, folder, sillPlan, shot);
  }
  std::vector<std::unique_ptr<QTemporaryDir>> folders;
};

// A door or window drawn from either end, on a wall drawn in pieces up to it (and whole), the
// house turned any way and moved: no post stone stands in the opening's width or at its ends,
// and the foundation is the same whichever end each opening was drawn from. The houses: two
// rooms with a door between them and the entrance door (drawn both ways), and authored houses
// with an entrance door, fusuma and inner doors across and along both axes.
TEST_F(HouseFirstLayouts, NoPostStoneStandsInADoorwayWhicheverWayTheDoorWasDrawn) {
  const auto& forms = authored_houses::WallForms();
  const struct {
    const House* house;
    std::vector<size_t> forms;
  } cases[] = {{&authored_houses::kDoorways, {0, 1}},
               {&authored_houses::kGableOneFloor, {1}},
               {&authored_houses::kLHouse, {1}},
               {&authored_houses::kPyramid, {1}}};
  for (const auto& c : cases)
    for (size_t form : c.forms)
      for (int quarters = 0; quarters < 4; ++quarters) {
        const std::string what = std::string(c.house->name) + ", " + forms[form].name +
                                 ", turned " + std::to_string(quarters);
        SCOPED_TRACE(what);
        const QString drawn = Placed(forms[form].draw(QString::fromUtf8(c.house->description)),
                                     quarters, quarters, 1);
        std::vector<Elements> foundations;
        for (const bool reversed : {false, true}) {
          const Laid laid = LayOut(reversed ? authored_houses::WithOpeningsReversed(drawn) : drawn,
                                   what + (reversed ? " reversed" : ""), false);
          for (const Element& stone : laid.footings) {
            if (stone.kind != frame::kFoundationPostStone) continue;
            for (const Element& o : laid.openings)
              EXPECT_FALSE(OnOpening(o, stone.x1, stone.y1))
                  << "post stone " << stone << " in " << o;
          }
          foundations.push_back(InOrder(laid.footings));
        }
        EXPECT_EQ(foundations[0], foundations[1]);
      }
}

// A hip house of 4 x 3 modules (0..384 x 0..288 canvas units) with a roller shutter on its north
// wall (x 240..336, 1800 mm) and a folding door on its west wall (y 120..168, 2000 mm, taken as a
// back door: the foundation leaves its opening open); its walls drawn whole under them, in pieces
// up to each opening and module by module, the house turned a quarter at a time and moved. No
// post stone stands in an opening (its ends included) and no sleeper ends in one but on a
// footing. The shutter's footing and sill run under it in every form as the wall's do drawn whole
// (in pieces, where no wall runs under it, its own footing); the sleeper y 1440 that would end in
// the folding door's open opening stops 30 short of it and stands on a post stone of its own.
TEST_F(HouseFirstLayouts, NoPostStoneAndNoSleeperEndStandInAShuttersOrAFoldingDoorsOpening) {
  const QString house = QStringLiteral(
      "project SHUTW\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 39.75\nzoom 1.0\nfloor 1\n"
      "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\nwall 192 0 192 288\n"
      "wall 192 192 384 192\nwall 288 192 288 288\n"
      "window 48 0 144 0 1 900 2000\nsliding 384 48 384 144 2105 1800 2000\n"
      "window 384 216 384 264 1 900 2000\ndoor 216 288 264 288 81 2000 2000\n"
      "sliding 24 288 168 288 2105 1800 2000\nwindow 0 216 0 264 1 900 2000\n"
      "sliding 192 48 192 144 2055 -1800 -1800\ndoor 192 216 192 264 46 -2000 -2000\n"
      "door 288 216 288 264 46 -2000 -2000\ndoor 216 192 264 192 46 -2000 -2000\n"
      "window 240 0 336 0 14 1800 1800 # element 7\nwindow 0 120 0 168 85 2000 2000 # element 11\n"
      "room 3 0 0 192 288\nroom 2 192 0 384 192\nroom 5 192 192 288 288\nroom 10 288 192 384 288\n"
      "room 6 192 288 288 360\n"
      "column 0 0\ncolumn 192 0\ncolumn 384 0\ncolumn 192 192\ncolumn 288 192\ncolumn 384 192\n"
      "column 0 288\ncolumn 192 288\ncolumn 288 288\ncolumn 384 288\n"
      "roof 3000 455 4.0 0\n"
      "roofface -24 -24 408 -24 240 144 144 144 -24 -24 192 -24\n"
      "roofface -24 312 144 144 240 144 408 312 -24 312 192 312\n"
      "roofface -24 -24 144 144 -24 312 -24 -24 -24 144\n"
      "roofface 408 -24 408 312 240 144 408 -24 408 144\n"
      "roof 2400 455 3.0 0\n"
      "roofface 168 288 312 288 312 384 168 384 168 288 240 384\n");
  const auto& forms = authored_houses::WallForms();
  for (size_t form = 0; form < forms.size(); ++form)
    for (int quarters = 0; quarters < 4; ++quarters) {
      const std::string what =
          std::string("SHUTW, ") + forms[form].name + ", turned " + std::to_string(quarters);
      SCOPED_TRACE(what);
      const Laid laid = LayOut(Placed(forms[form].draw(house), quarters, quarters, 1), what);
      ASSERT_EQ(laid.openings.size(), 12u);
      Elements footings;
      for (const Element& f : laid.footings)
        if (f.kind == frame::kFootingContinuous) footings.push_back(f);
      const auto onFooting = [&](int x, int y) {
        return std::any_of(footings.begin(), footings.end(),
                           [&](const Element& f) { return OnOpening(f, x, y); });
      };
      const auto onSill = [&](int x, int y) {
        return std::any_of(laid.sills.begin(), laid.sills.end(),
                           [&](const Element& s) { return OnOpening(s, x, y); });
      };
      for (const Element& o : laid.openings) {
        for (const Element& stone : laid.footings)
          if (stone.kind == frame::kFoundationPostStone) {
            EXPECT_FALSE(OnOpening(o, stone.x1, stone.y1)) << "post stone " << stone << " in " << o;
          }
        ASSERT_FALSE(laid.sleepers.empty());
        for (const Element& s : laid.sleepers)
          for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}})
            EXPECT_TRUE(!OnOpening(o, x, y) || onFooting(x, y)) << "sleeper " << s << " ends in " << o;
        if (o.kind != 7) continue;
        // The shutter: its ends, its middle and every tenth-module between on a footing and a sill.
        for (int k = 0; k <= 10; ++k) {
          const int x = o.x1 + (o.x2 - o.x1) * k / 10, y = o.y1 + (o.y2 - o.y1) * k / 10;
          EXPECT_TRUE(onFooting(x, y)) << "no footing under the shutter " << o << " at " << x << ", " << y;
          EXPECT_TRUE(onSill(x, y)) << "no sill under the shutter " << o << " at " << x << ", " << y;
        }
      }
    }
}

// Two rooms of 2 x 1.5 modules, 0..192 x 0..144 and 0..192 x 144..288 canvas units, under a hip
// roof, with a roller shutter (雨戸) on the north wall from the corner (0, 0) to (96, 0), 1800 mm,
// an entrance door's code on the south wall (72..120) and a door without a height in the
// partition (96..144): the walls drawn whole under the openings, with the north wall in pieces up
// to the shutter (it then starts at the shutter's end, (96, 0)), every wall in pieces up to each
// opening, and module by module; the openings drawn from their other ends, the house turned a
// quarter at a time and moved.
//
// Worked out (tenths, as described): the footings are the walls, the shutter's stretch of the
// north wall included however it was drawn: (0, 0)-(1920, 0), (0, 1440)-(1920, 1440), (0, 2880)-
// (1920, 2880), (0, 0)-(0, 2880) and (1920, 0)-(1920, 2880); 3 x 1920 + 2 x 2880 = 11520 tenths:
// 布基礎 11520 / 480 x 0.91 = 21.84 -> 21.8 m. The columns stand on them. Post stones at the grid's
// points off the footings, x 480, 960, 1440 by y 480, 960 in the north room and 1920, 2400 in the
// south one: 12. The sills lie along the footings: 3 x 3.6 (1920, 3640 mm) + 2 x 5.5 (2880: a
// 4 m piece and 1.5) = 21.8 m. Each room is 1920 wide: its sleepers run along x half a module
// apart, y 480 and 960 (1920, 2400), wall to wall; its joists end on the north and south sills,
// so no sleeper runs along a wall. (Before, with the north wall in pieces, no footing and no sill
// lay under the shutter and a sleeper ran from (0, 0) to (960, 0) borne at its ends only:
// 布基礎 and 土台 20.0 m.)
//
// With every wall in pieces the doors stand in gaps too, and the layout gives neither a footing
// (an entrance door's code leaves its opening open; a door without a height gets footings only at
// the ends of one 1400 or longer): the south footing stops at x 720 and 1200 and the partition's
// at 960 and 1440, the sills with them, and a sleeper runs along each gap, 480 long, from footing
// end to footing end, where the room's joists end (720..1200 at y 2880, 960..1440 at y 1440).
// 布基礎 (11520 - 960) / 480 x 0.91 = 20.02 -> 20.0 m, 土台 3.6 + 1.8 + 0.9 (960 and 480) + 1.4
// + 1.4 (720 each, 1365 mm) + 2 x 5.5 = 20.1 m, still 12 post stones.
TEST_F(HouseFirstLayouts, AShuttersOpeningHasItsFootingAndSillInEveryWallForm) {
  const QString house = QStringLiteral(
      "project SHUTTW\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 16.56\nzoom 1.0\nfloor 1\n"
      "wall 0 0 192 0\nwall 192 0 192 288\nwall 192 288 0 288\nwall 0 288 0 0\nwall 0 144 192 144\n"
      "door 72 288 120 288 81 2000 2000\ndoor 96 144 144 144 46 -2000 -2000\n"
      "window 0 0 96 0 14 1800 1800 # element 7\n"
      "room 3 0 0 192 144\nroom 3 0 144 192 288\n"
      "column 0 0\ncolumn 96 0\ncolumn 192 0\ncolumn 0 144\ncolumn 192 144\ncolumn 0 288\n"
      "column 192 288\n"
      "roof 3000 455 4.0 0\n"
      "roofface -24 -24 216 -24 96 96 -24 -24   96 -24\n"
      "roofface 216 312 -24 312 96 192 216 312   96 312\n"
      "roofface -24 312 -24 -24 96 96 96 192 -24 312   -24 144\n"
      "roofface 216 -24 216 312 96 192 96 96 216 -24   216 144\n");
  struct Worked {
    Elements footings, sills, sleepers;  // the sills joined into the lines they are cut from
    double footingM, stones, sillM;
  };
  Worked closed{{{0, 0, 1920, 0, 1}, {0, 1440, 1920, 1440, 1}, {0, 2880, 1920, 2880, 1}, {0, 0, 0, 2880, 1},
                 {1920, 0, 1920, 2880, 1}},
                {},
                {},
                21.8,
                12,
                21.8};
  closed.sills = closed.footings;
  for (const int y : {480, 960, 1920, 2400})
    for (const int x : {480, 960, 1440}) closed.footings.push_back({x, y, x, y, frame::kFoundationPostStone});
  for (const int y : {480, 960, 1920, 2400}) closed.sleepers.push_back({0, y, 1920, y, frame::kSillSleeper});
  Worked doorsOpen = closed;
  doorsOpen.footingM = 20.0;
  doorsOpen.sillM = 20.1;
  for (Elements* lines : {&doorsOpen.footings, &doorsOpen.sills}) {
    lines->erase(std::remove_if(lines->begin(), lines->end(),
                                [](const Element& e) { return e.y1 == e.y2 && (e.y1 == 1440 || e.y1 == 2880) && e.x1 != e.x2; }),
                 lines->end());
    lines->insert(lines->end(), {{0, 1440, 960, 1440, 1}, {1440, 1440, 1920, 1440, 1}, {0, 2880, 720, 2880, 1},
                                 {1200, 2880, 1920, 2880, 1}});
  }
  doorsOpen.sleepers.insert(doorsOpen.sleepers.end(), {{960, 1440, 1440, 1440, frame::kSillSleeper},
                                                       {720, 2880, 1200, 2880, frame::kSillSleeper}});

  // An element as described, turned and moved as Placed turns and moves the house; its ends in
  // the order the tables keep them (the smaller x first, then the smaller y).
  const auto allPlaced = [&house](const Elements& elements, int quarters) {
    return AllPlaced(house, elements, quarters);
  };
  // The sills joined where they meet in line: the stock pieces make the lines they are cut from.
  const auto joined = [](Elements sills) {
    sills = InOrder(sills);
    Elements lines;
    for (const Element& s : sills) {
      const auto continues = [&s](const Element& l) {
        return (l.y1 == l.y2 && s.y1 == s.y2 && l.y1 == s.y1 && l.x2 == s.x1) ||
               (l.x1 == l.x2 && s.x1 == s.x2 && l.x1 == s.x1 && l.y2 == s.y1);
      };
      const auto line = std::find_if(lines.begin(), lines.end(), continues);
      if (line == lines.end()) {
        lines.push_back(s);
      } else {
        line->x2 = s.x2;
        line->y2 = s.y2;
      }
    }
    return InOrder(lines);
  };

  const auto& forms = authored_houses::WallForms();
  const struct {
    std::string name;
    QString drawn;
    const Worked* worked;
  } drawings[] = {
      {forms[0].name, forms[0].draw(house), &closed},
      {"the north wall in pieces up to the shutter",
       QString(house).replace(QStringLiteral("wall 0 0 192 0\n"), QStringLiteral("wall 96 0 192 0\n")), &closed},
      {forms[1].name, forms[1].draw(house), &doorsOpen},
      {forms[2].name, forms[2].draw(house), &closed},
      {forms[3].name, forms[3].draw(house), &closed},
  };
  for (const auto& drawing : drawings)
    for (int quarters = 0; quarters < 4; ++quarters)
      for (const bool reversed : {false, true}) {
        const std::string what = "SHUTTW, " + drawing.name + ", turned " + std::to_string(quarters) +
                                 (reversed ? ", openings reversed" : "");
        SCOPED_TRACE(what);
        const QString drawn = reversed ? authored_houses::WithOpeningsReversed(drawing.drawn) : drawing.drawn;
        const Laid laid = LayOut(Placed(drawn, quarters, quarters, 1), what);
        const Worked& w = *drawing.worked;
        EXPECT_EQ(InOrder(laid.footings), allPlaced(w.footings, quarters));
        EXPECT_EQ(joined(laid.sills), allPlaced(w.sills, quarters));
        EXPECT_EQ(InOrder(laid.sleepers), allPlaced(w.sleepers, quarters));
        EXPECT_DOUBLE_EQ(laid.footingM, w.footingM);
        EXPECT_DOUBLE_EQ(laid.stones, w.stones);
        EXPECT_DOUBLE_EQ(laid.sillM, w.sillM);
      }
}

// A 和室 of 2 x 3 modules (1920 x 2880 tenths) with a window flush at two of its corners, each
// with its inner shoji 40 tenths inside (authored_houses::kCornerShoji): the save splits the
// side wall where the shoji's end touches it, 40 from the corner. Before and after the windows'
// heights are set, on walls drawn whole, in pieces up to the windows and module by module, the
// house turned any way and moved: every footing and every sill runs along an axis, and the
// lists give what is worked out here, the same in every orientation.
//
// Closed: the heights set (each sash a footing of its own, its ends on the wall footings'
// ends), or the walls running on under the windows. The footings merge into the four sides,
// 2 x (1920 + 2880) = 9600 tenths: 布基礎 9600 / 480 x 0.91 = 18.2 m. A sill on each side:
// the short ones 1920 tenths, 3640 mm, one piece of 3.64 -> 3.6 m; the long ones 2880 tenths,
// 5460 mm, cut from 4 m stock: a first piece of 4000 mm less the 32 mm joint allowance at its
// start where that takes it, 2093 tenths (2110 where not; 1.895833 mm a tenth), 3.97 (4.00)
// -> 4.0 m, and the rest, 787 (770) tenths, 1.49 (1.46) -> 1.5 m: 土台 2 x 3.6 + 2 x 5.5 =
// 18.2 m. Post stones: the grid's points half a module apart off the walls, 3 x 5 = 15; the
// sleepers run across the long side and end on the walls.
//
// In pieces before the heights are set: the windows have no footing, and the foundation and
// the sills stop at their ends. The footings 9600 - 2 x 960 = 7680 tenths: 14.56 -> 14.6 m;
// the sills 3.6 + 5.5 + 1.8 (960 tenths) + 3.6 (the long side's 1920 left) = 14.5 m. The grid
// takes no point in a window's width: 15 again; the sleeper whose end falls in the window on
// the long side stops 30 short of it and stands there on a post stone of its own: 16.
TEST_F(HouseFirstLayouts, ACornerWindowWithItsInnerShojiHasOneStraightFootingAndSillUnderIt) {
  struct Figures {
    double footingM, sillM, stones;
  };
  const Figures closed{18.2, 18.2, 15}, open{14.6, 14.5, 16};
  const auto& forms = authored_houses::WallForms();
  for (const House* house : {&authored_houses::kCornerShoji, &authored_houses::kCornerShojiUnset})
    for (size_t form : {0, 1, 3})
      for (int quarters = 0; quarters < 4; ++quarters) {
        const std::string what = std::string(house->name) + ", " + forms[form].name +
                                 ", turned " + std::to_string(quarters);
        SCOPED_TRACE(what);
        const Laid laid = LayOut(Placed(forms[form].draw(QString::fromUtf8(house->description)),
                                        quarters, quarters, 1),
                                 what);
        for (const Element& f : laid.footings)
          EXPECT_TRUE(f.kind != frame::kFootingContinuous || AlongAnAxis(f)) << "footing " << f;
        for (const Element& s : laid.sills) EXPECT_TRUE(AlongAnAxis(s)) << "sill " << s;
        const bool gaps = house == &authored_houses::kCornerShojiUnset && form == 1;
        const Figures& want = gaps ? open : closed;
        EXPECT_DOUBLE_EQ(laid.footingM, want.footingM);
        EXPECT_DOUBLE_EQ(laid.sillM, want.sillM);
        EXPECT_DOUBLE_EQ(laid.stones, want.stones);
      }
}

// Two walls 1000 tenths apart, x 6000 and 7000, each from y 0 to 1000, with a sliding door and
// its screen between their lower ends drawn a little off straight
// (authored_houses::kOffStraightDoor): the sash (6020, 1010)-(6980, 990), the screen (6030,
// 1000)-(6990, 1000), both with the pair code and 1800 mm. The screen differs from the sash by
// 10 in each coordinate, so the door is collected once; its ends lie 20 and 10 off the walls'
// lower ends (6000, 1000) and (7000, 1000), the only footing ends within reach, and move there:
// the door's footing runs level from wall end to wall end, whichever of its elements comes first
// and whichever end each was drawn from, the walls whole or module by module, the house turned
// any way and moved.
//
// Worked out: three footings, the two walls and the door's, all along an axis, meeting at the
// walls' lower ends (four distinct ends); 3 x 1000 = 3000 tenths: 布基礎 3000 / 480 x 0.91 =
// 5.6875 -> 5.7 m. No room: no post stones.
TEST_F(HouseFirstLayouts, ASlidingDoorDrawnOffStraightBetweenTwoWallsRunsFromWallEndToWallEnd) {
  const auto& forms = authored_houses::WallForms();
  for (size_t form : {0, 3})
    for (const auto listing : {authored_houses::Listing::kAsWritten,
                               authored_houses::Listing::kBackwards})
      for (const bool reversed : {false, true})
        for (int quarters = 0; quarters < 4; ++quarters) {
          const std::string what = std::string(forms[form].name) + ", " +
                                   authored_houses::ListingName(listing) +
                                   (reversed ? ", openings reversed" : "") + ", turned " +
                                   std::to_string(quarters);
          SCOPED_TRACE(what);
          QString drawn = authored_houses::Listed(
              forms[form].draw(QString::fromUtf8(authored_houses::kOffStraightDoor.description)),
              listing);
          if (reversed) drawn = authored_houses::WithOpeningsReversed(drawn);
          const Laid laid = LayOut(Placed(drawn, quarters, quarters, 1), "OFFDR " + what, false);
          Elements footings;
          std::vector<std::pair<int, int>> ends;
          for (const Element& f : laid.footings) {
            EXPECT_NE(f.kind, frame::kFoundationPostStone) << f;
            if (f.kind != frame::kFootingContinuous) continue;
            EXPECT_TRUE(AlongAnAxis(f)) << "footing " << f;
            footings.push_back(f);
            ends.insert(ends.end(), {{f.x1, f.y1}, {f.x2, f.y2}});
          }
          std::sort(ends.begin(), ends.end());
          ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
          EXPECT_EQ(footings.size(), 3u);
          EXPECT_EQ(ends.size(), 4u);
          EXPECT_DOUBLE_EQ(laid.footingM, 5.7);
        }
}

// The road a new user takes, through RalvikPlan's own handlers: in "図面入力" a box of 2 x 2
// modules of walls drawn whole, a two-panel sliding window in one wall from a corner to the
// middle (2枚戸) and its inner shoji (内障子, put inside); "部屋割付設定" a 和室 filling the box;
// then "建具設定" the window as an outer window (外部建具) 1800 mm high, 1800 to its head;
// each step saved with "保存して作図終了" (whose clean-up splits the side wall where the
// shoji's end touches it). RalvikFrame's first layouts before and after the heights are set,
// the box drawn turned a quarter at a time and moved.
//
// Worked out: the four walls are the footings, 4 x 1920 tenths: 布基礎 7680 / 480 x 0.91 =
// 14.56 -> 14.6 m; a sill on each, 1920 tenths, 3640 mm, one piece each of 3.64 -> 3.6 m:
// 土台 14.4 m; the grid's points half a module apart inside the walls, 3 x 3 = 9 post stones.
// Every footing and sill runs along a wall.
class ClickedBox : public shell_test::ShellTest {
 protected:
  // A canvas point of the box as drawn unturned, turned `quarters` quarters about the box and
  // moved `quarters` modules right and one down.
  std::pair<float, float> At(float x, float y) const {
    for (int q = 0; q < quarters; ++q) {
      const float turned = 192 - y;
      y = x;
      x = turned;
    }
    return {x + 96 * quarters, y + 96};
  }
  void Click(float x, float y) {
    const auto [cx, cy] = At(x, y);
    P.FormSakuz().Picture3_MouseMove(0, 0, cx, cy);
    P.FormSakuz().Picture3_MouseDown(1, 0, cx, cy);
  }
  void SaveAndClose() {
    ui.Answer(MsgResult::Yes);
    M().Fmenu12_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeIdle);
  }
  int quarters = 0;
};

TEST_F(ClickedBox, ACornerWindowWithItsInnerShojiTakesTheFootingsOfTheWalls) {
  frame_test::FrameWorld frame{ui};
  for (quarters = 0; quarters < 4; ++quarters) {
    SCOPED_TRACE("turned " + std::to_string(quarters));
    ChooseProject(QStringLiteral("BOX%1").arg(quarters));
    M().Fmenu21_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModePlanInput);
    ASSERT_EQ(P.PlanElementCount(1, 1), 1);
    P.PitchIndex = 6;  // free: a click lands where it is made
    plan::FormHeim& h = P.FormHeim();
    h.Combo2->setCurrentIndex(0);  // "壁のみ"
    h.Combo2_Click();
    const float corners[5][2] = {{0, 0}, {192, 0}, {192, 192}, {0, 192}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
      Click(corners[k][0], corners[k][1]);
      Click(corners[k + 1][0], corners[k + 1][1]);
    }
    h.Combo4->setCurrentIndex(0);  // "2枚戸"
    h.Combo4_Click();
    Click(0, 192);
    Click(96, 192);
    h.Combo4->setCurrentIndex(3);  // "内障子", on the window's inner side
    h.Combo4_Click();
    const auto [wx, wy] = At(48, 192);
    const auto [mx, my] = At(96, 96);
    const bool upright = quarters % 2 == 1;
    // The inside lies left of an upright window east of the box's middle, below a level one
    // north of it.
    const bool insideFirst = upright ? wx > mx : wy < my;
    ui.Answer(insideFirst ? MsgResult::Yes : MsgResult::No,
              upright ? QStringLiteral("◎取付け方向は左側ですか？")
                      : QStringLiteral("◎取付け方向は下側ですか？"),
              QStringLiteral("取付け方向"));
    Click(48, 192);
    ASSERT_EQ(P.PlanElementCount(1, 1) - 1, 6);
    SaveAndClose();

    M().Fmenu20_Click();
    ASSERT_EQ(P.DrawingMode, plan::kModeRooms);
    P.PitchIndex = 6;
    P.FormHeya().Combo1->setCurrentIndex(0);  // 和室
    P.FormHeya().Combo1_Click();
    Click(0, 0);
    Click(192, 192);
    ASSERT_EQ(P.PlanRoomCount(1) - 1, 1);
    SaveAndClose();

    frame.P.ProjectName = P.ProjectName;
    for (bool heightsSet : {false, true}) {
      SCOPED_TRACE(heightsSet ? "heights set" : "before the heights are set");
      if (heightsSet) {
        M().Fmenu22_Click();
        ASSERT_EQ(P.DrawingMode, plan::kModeFittings);
        P.PitchIndex = 6;
        plan::FormTategu& t = P.FormTategu();
        for (int r : {0, 1}) {
          t.Text2_GotFocus(r);
          t.Text2[r]->setText(QStringLiteral("1800"));
          t.Text2_LostFocus(r);
        }
        ui.Answer(MsgResult::OK, QStringLiteral("◎設定内容に設定します。"));
        Click(48, 192);
        int set = 0;
        for (int i = 1; i < P.PlanElementCount(1, 1); ++i)
          set += P.PlanElements(7, 1, i) == 1800 && P.PlanElements(8, 1, i) == 1800;
        EXPECT_EQ(set, 1);
        SaveAndClose();
      }
      const QString shot =
          QStringLiteral("BOX_turned_%1_%2").arg(quarters).arg(heightsSet ? "set" : "unset");
      const Laid laid = LayOutSaved(frame, ui, P.Folders(1), true, shot);
      int footings = 0;
      for (const Element& f : laid.footings) {
        footings += f.kind == frame::kFootingContinuous;
        EXPECT_TRUE(f.kind != frame::kFootingContinuous || AlongAnAxis(f)) << "footing " << f;
      }
      EXPECT_EQ(footings, 4);
      EXPECT_EQ(laid.sills.size(), 4u);
      for (const Element& s : laid.sills) EXPECT_TRUE(AlongAnAxis(s)) << "sill " << s;
      EXPECT_DOUBLE_EQ(laid.footingM, 14.6);
      EXPECT_DOUBLE_EQ(laid.sillM, 14.4);
      EXPECT_DOUBLE_EQ(laid.stones, 9);
    }
  }
}

// The sample, whose description stands the house with its north-west corner at its origin line's
// (32, 39) canvas units, so that clicks at the pitch box's pitches land on it: the foundation's
// and the sill plan's first layouts are those of the same house drawn at (0, 0), every point
// moved by (320, 390) tenths, and the lists the same.
TEST_F(HouseFirstLayouts, TheSamplesFirstLayoutsAreThoseOfTheHouseAtTheOriginMoved) {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR) + "/data/sample/SAMPLE.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString sample = QString::fromUtf8(f.readAll());
  const QRegularExpression origin(QStringLiteral("^origin 32 39$"),
                                  QRegularExpression::MultilineOption);
  ASSERT_TRUE(origin.match(sample).hasMatch());
  QString atZero = sample;
  atZero.remove(origin);
  const Laid moved = LayOut(sample, "SAMPLE"), still = LayOut(atZero, "SAMPLE at the origin");
  const auto by = [](const Element& e) {
    return Element{e.x1 + 320, e.y1 + 390, e.x2 + 320, e.y2 + 390, e.kind};
  };
  Elements footings, sills;
  for (const Element& e : still.footings) footings.push_back(by(e));
  for (const Element& e : still.sills) sills.push_back(by(e));
  ASSERT_GT(footings.size(), 20u);
  ASSERT_GT(sills.size(), 9u);
  EXPECT_EQ(moved.footings, footings);
  EXPECT_EQ(moved.sills, sills);
  EXPECT_GT(still.footingM, 0);
  EXPECT_DOUBLE_EQ(moved.footingM, still.footingM);
  EXPECT_DOUBLE_EQ(moved.stones, still.stones);
  EXPECT_DOUBLE_EQ(moved.sillM, still.sillM);
}

// Walls of no length, stored before the wall input refused them (two clicks stored as one
// point): two plain walls at the post where the partition meets the north wall and at a corner;
// and a waist wall (腰壁) or a plain wall of no length half way along the south wall, whose point
// the plan's save parts the wall at, as it parts a wall at a post standing there. The foundation
// plan's and the sill plan's first layouts are those of the house without them (with a post in
// place of the one half way along the wall: the wall parted at the same point, the post's own
// footing covered by the wall's), with the same lists. The waist wall and the plain wall of no
// length laid a footing of no length, which the clean-up joined to the east wall's footing as a
// corner: a footing ran across the room from (7680, 0) to (5760, 3840) and the east wall had
// none. The column plan, the roof-framing plan and the electrical and plumbing plans start on the
// plan without a box (the test's script takes none).
TEST_F(HouseFirstLayouts, WallsOfNoLengthChangeNoFirstLayoutAndStopNoDrawing) {
  const QString without = QString::fromUtf8(stray_wall_houses::kGableBoxTwoRooms);
  const QString atPosts = QString(without).replace(
      QStringLiteral("wall 384 0 384 384\n"),
      QStringLiteral("wall 384 0 384 384\nwall 384 0 384 0\nwall 768 384 768 384\n"));
  struct Case {
    const char* what;
    QString house, expected;
  };
  const Case cases[] = {
      {"plain walls of no length at posts", atPosts, without},
      {"a waist wall of no length half way along a wall",
       without + QStringLiteral("wall 576 384 576 384 # element 18\n"),
       without + QStringLiteral("column 576 384\n")},
      {"a plain wall of no length half way along a wall",
       without + QStringLiteral("wall 576 384 576 384\n"), without + QStringLiteral("column 576 384\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Laid expected = LayOut(c.expected, std::string(c.what) + " expected");
    const Laid laid = LayOut(c.house, c.what);
    EXPECT_EQ(InOrder(laid.footings), InOrder(expected.footings));
    EXPECT_EQ(InOrder(laid.sills), InOrder(expected.sills));
    EXPECT_EQ(InOrder(laid.sleepers), InOrder(expected.sleepers));
    EXPECT_DOUBLE_EQ(laid.footingM, expected.footingM);
    EXPECT_DOUBLE_EQ(laid.stones, expected.stones);
    EXPECT_DOUBLE_EQ(laid.sillM, expected.sillM);
    // Each drawing started from its menu, then left with "作図を中止する".
    frame::MDIKForm& main = *world.main;
    const std::pair<std::function<void()>, int> drawings[] = {
        {[&] { main.Fmenu5_Click(); }, frame::kModeColumn},
        {[&] { main.Fmenu6_Click(); }, frame::kModeRoofFraming},
        {[&] { main.Fmenu7_Click(); }, frame::kModeElectrical},
        {[&] { main.Fmenu8_Click(); }, frame::kModePlumbing}};
    for (const auto& [start, mode] : drawings) {
      start();
      EXPECT_EQ(world.P.DrawingMode, mode);
      ui.Answer(MsgResult::Yes);
      main.Fmenu13_Click();
      EXPECT_EQ(world.P.DrawingMode, frame::kModeIdle);
    }
  }
}

// The description with its rooms listed last first, every other line where it stands.
QString RoomsReversed(const QString& description) {
  QStringList lines = description.split('\n');
  QList<qsizetype> at;
  QStringList rooms;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].startsWith(QStringLiteral("room "))) {
      at << i;
      rooms << lines[i];
    }
  for (qsizetype k = 0; k < at.size(); ++k) lines[at[k]] = rooms[rooms.size() - 1 - k];
  return lines.join('\n');
}

// The description with every wall drawn from its other end.
QString WallsDrawnTheOtherWay(const QString& description) {
  QStringList lines = description.split('\n');
  for (QString& line : lines) {
    QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() != 5 || w[0] != QStringLiteral("wall")) continue;
    line = QStringList{w[0], w[3], w[4], w[1], w[2]}.join(' ');
  }
  return lines.join('\n');
}

// Three rooms whose joists end on one line no wall stands on (x 32 canvas units): a 480-tenth
// wide corridor beside two 960-long rooms, each too narrow for sleepers of its own, their
// joists running across x. A 洋室 of 1440 x 1920 beside them has sleepers of its own at x -1120
// and -640 (h 1920: upright, from x1 + 480 while short of x2), from wall to wall. Where the
// corridor's and the two rooms' joists end at x 320 no footing runs, so one sleeper bears all of
// them from the north wall to the south wall, (320, 2310)-(320, 4230), whichever room is listed
// first and however the elements are listed; every other joist end lies on a wall's footing.
TEST_F(HouseFirstLayouts, OneSleeperBearsTheJoistEndsOfRoomsOpenToOneAnotherInEveryListing) {
  const QString house = QStringLiteral(
      "project OB4\nmodule 1820\nbuilding 400 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 29.8\nzoom 1.0\nfloor 1\n"
      "wall -160 231 128 231\nwall 128 231 128 423\nwall 128 423 -160 423\n"
      "wall -160 423 -160 231\nwall -16 231 -16 423\nwall 80 231 80 423\nwall 32 327 80 327\n"
      "window -112 231 -64 231 101 900 2000\nsliding 80 423 128 423 2102 1800 2000\n"
      "door -16 279 -16 303 46 -2000 -2000\n"
      "room 3 -160 231 -16 423\nroom 13 -16 231 32 423\nroom 12 32 231 80 327\n"
      "room 16 32 327 80 423\nroom 3 80 231 128 423\n"
      "roof 3000 455 4.0 1\n"
      "roofface -184 447 -184 207 -16 207 -16 447 -184 447  -184 327\n"
      "roofface 152 447 152 207 -16 207 -16 447 152 447  152 327\n");
  const Elements expected{{-1120, 2310, -1120, 4230, 2},
                          {-640, 2310, -640, 4230, 2},
                          {320, 2310, 320, 4230, 2}};
  const struct {
    const char* name;
    QString text;
  } listings[] = {
      {"as written", house},
      {"rooms reversed", RoomsReversed(house)},
      {"all reversed", RoomsReversed(authored_houses::Listed(house, authored_houses::Listing::kBackwards))},
      {"shuffled", RoomsReversed(authored_houses::Shuffled(house, 7))},
  };
  for (const auto& l : listings) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(InOrder(LayOut(l.text, std::string("open rooms ") + l.name).sleepers), expected);
  }
}

// An L of walls and a wall on in line with its foot (module 2000: 480 tenths are 1000 mm; stock
// 4000 and 3000 mm): an upright sill of 6000 mm, (8960, -3930)-(8960, -1050), and a level one of
// 8000 mm, (8960, -3930)-(12800, -3930), the two joined walls of one line merged. They meet at
// the corner (8960, -3930); the longer, level sill is divided first and takes the end allowance
// there. Level: 8000 + 32 + 32 = 8064, an allowance at both ends, cut from the end farther from
// the middle of the sills ((3 x 8960 + 12800) / 4 = 9920, (3 x -3930 - 1050) / 4 = -3210): its
// free end (2880 and 720 off it), not the corner (960 and 720). Its first piece 4000 - 32 = 3968
// mm, 1905 tenths, from 12800 to x 10895; 4128 left, above a stock length, but a second 4000 mm
// piece (1920 tenths, to 8975) would leave 15 tenths (31 mm), shorter than the allowance: the
// piece runs on to the corner, and no sliver is cut. Upright: no allowance at the corner, one at
// its free end, 6000 + 32 = 6032,
// cut from the end that takes the allowance: the first piece 4000 - 32 = 3968 mm, 1905 tenths,
// from y -1050 to -2955; the rest 975 tenths (2031 mm) to the corner. The same pieces whichever
// wall is listed first and whichever way each was drawn.
TEST_F(HouseFirstLayouts, AtAnLCornerTheSameSillTakesTheEndAllowanceInEveryListing) {
  const QString house = QStringLiteral(
      "project F64014\nmodule 2000\nbuilding 600 3000 6000 9000 12000 15000 1 120\nfloors 1\n"
      "area 1 40.000\nzoom 1.0\nfloor 1\n"
      "wall 896 -105 896 -393\nwall 1184 -393 896 -393\nwall 1184 -393 1280 -393\n"
      "roof 3000 500 4.0 1\n");
  const Elements expected{{8960, -3930, 8960, -2955, 1},
                          {8960, -3930, 10895, -3930, 1},
                          {8960, -2955, 8960, -1050, 1},
                          {10895, -3930, 12800, -3930, 1}};
  const struct {
    const char* name;
    QString text;
  } listings[] = {
      {"as written", house},
      {"reversed", authored_houses::Listed(house, authored_houses::Listing::kBackwards)},
      {"walls drawn the other way", WallsDrawnTheOtherWay(house)},
  };
  for (const auto& l : listings) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(InOrder(LayOut(l.text, std::string("L corner ") + l.name).sills), expected);
  }
}

// An 8 x 4 m box on the 2000 module (384 x 192 units; 480 tenths are 1000 mm, stock 4000 and
// 3000 mm), turned each quarter. At each corner the longer sill takes the end allowance: each 8
// m sill is 8000 + 32 + 32 = 8064 mm, a first piece of 3968 mm (1905 tenths) and the rest of
// 4032 mm (1935 tenths) to its end, as a second 4000 mm piece (1920 tenths) would leave 15 tenths,
// shorter than the allowance; each 4 m sill, no allowance, 4000 mm whole (1920 tenths). The same
// six pieces whichever way the box faces (the sill taking a corner's allowance went by the
// sills' x and y, and the box turned a quarter had its 4 m sills cut with a sliver at their ends).
TEST_F(HouseFirstLayouts, ABoxsSillsAreCutTheSameWhicheverWayItFaces) {
  const QString box = QStringLiteral(
      "project K17T0\nmodule 2000\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 32.0\nzoom 1.0\nfloor 1\n"
      "wall 0 0 384 0\nwall 384 0 384 192\nwall 384 192 0 192\nwall 0 192 0 0\n"
      "room 3 0 0 384 192\ncolumn 0 0\ncolumn 384 0\ncolumn 384 192\ncolumn 0 192\n"
      "roof 3000 500 4.0 0\n"
      "roofface -24 -24 408 -24 408 96 -24 96 -24 -24   192 -24\n"
      "roofface -24 96 408 96 408 216 -24 216 -24 96   192 216\n");
  for (int quarters = 0; quarters < 4; ++quarters) {
    SCOPED_TRACE(quarters);
    const Laid laid = LayOut(Placed(box, quarters, 1, 1), "box turned " + std::to_string(quarters));
    std::vector<int> lengths;
    for (const Element& s : laid.sills) lengths.push_back(std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)));
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, (std::vector<int>{1905, 1905, 1920, 1920, 1935, 1935}));
    EXPECT_EQ(laid.sillM, 24.0);  // each piece 4.0 m to the tenth
  }
}

// One wall of 3 modules, (-5280, 7680)-(-2400, 7680) tenths (module 1820: 2880 tenths are
// 5460 mm), and a column 1.5 modules south of it at (-2880, 9120), once, twice on one point or
// not at all. The plan save keeps one of two columns on one point; the other's row is the point it
// stood on, not the line from it to (0, 0) its stored ends give (which would cross the wall at
// x -2880 x 7680 / 9120 = -2425.3 and cut a piece of 25 tenths off it; the footing and sill
// merges must join such a piece to its line all the same). Whichever way the wall was clicked and
// however the plan stored it, the wall stands on
// one continuous footing its whole length, 2880 / 480 x 0.91 = 5.46 m (listed 5.5), and a column
// off the wall on an isolated footing of its own. Its sill, 5460 mm with an end allowance of 32 mm
// at both free ends, 5524 mm, is longer than the 4000 mm stock: it is cut from the end lying
// first (the smaller x), a first piece of 4000 - 32 = 3968 mm, 3968 / 1820 x 960 = 2093 tenths,
// to x -3187, and the rest, 787 tenths (1492 mm), to -2400; 3.968 + 1.492 m, listed 4.0 + 1.5.
TEST_F(HouseFirstLayouts, AWallStandsOnOneFootingItsWholeLengthWhicheverWayItWasClicked) {
  const QString head = QStringLiteral(
      "project W2880\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 2\n"
      "area 1 10.500\narea 2 10.500\nzoom 1.0\nfloor 1\n");
  const QString tail = QStringLiteral("floor 2\nroof 6000 250 4.0 1\n");
  const QString column = QStringLiteral("column -288 912\n");
  const struct {
    const char* name;
    QString wall;
    int columns;
  } cases[] = {
      {"west to east", QStringLiteral("wall -528 768 -240 768\n"), 0},
      {"east to west", QStringLiteral("wall -240 768 -528 768\n"), 0},
      {"west to east, a column", QStringLiteral("wall -528 768 -240 768\n"), 1},
      {"east to west, a column", QStringLiteral("wall -240 768 -528 768\n"), 1},
      {"west to east, a column twice", QStringLiteral("wall -528 768 -240 768\n"), 2},
      {"east to west, a column twice", QStringLiteral("wall -240 768 -528 768\n"), 2},
  };
  const Elements sills{{-5280, 7680, -3187, 7680, 1}, {-3187, 7680, -2400, 7680, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Laid laid = LayOut(head + c.wall + column.repeated(c.columns) + tail,
                             std::string("one wall ") + c.name);
    Elements footings{{-5280, 7680, -2400, 7680, 1}};
    if (c.columns > 0) footings.push_back({-2880, 9120, -2880, 9120, 3});
    EXPECT_EQ(InOrder(laid.footings), InOrder(footings));
    EXPECT_DOUBLE_EQ(laid.footingM, 5.5);
    EXPECT_EQ(InOrder(laid.sills), sills);
    EXPECT_TRUE(laid.sleepers.empty());
    EXPECT_DOUBLE_EQ(laid.sillM, 5.5);
  }
}

// Houses whose first layouts once changed with the house turned a quarter, each turned a quarter
// at a time and moved: the post stones and the sleepers stand in the places worked out below,
// turned with the house, and both quantity lists are the same in every turn (tenths; 96 canvas
// units to the module).
//
// A partition's line: walls round 0..216 x 0..144 (2160 x 1440) and an upright wall at x 120
// (1200), one 洋室 over the whole. The grid's columns half a module apart from the west wall
// (480, 960, 1440, 1920) miss the partition and need 4 x 2 stones inside (rows 480 and 960);
// from the east wall (1680, 1200, 720, 240) one falls on it: 3 x 2 stones, at x 240, 720 and
// 1680. (Before, the grid always ran from the room's first corner: 8 stones drawn so, 6 with
// the house turned a half.)
//
// No wall at all: a 洋室 0..216 x 0..120 (2160 x 1200): each way the grid's lines half a module
// apart from one side and a last one on the other, 6 columns by 4 rows from whichever corner,
// 24 stones. (Before, the last column stood on the far side but no last row: 6 x 3 = 18 stones,
// turned a quarter 4 x 5 = 20.)
//
// A square room open at a corner: walls along the north side (0..192 at y 0), the east side,
// the west side from y 0 to 144 and the south side from x 48 to 192: a room of 1920 x 1920 open
// 480 at its south-west corner on both sides, and a small room (96..192 x 0..48, 960 x 480) in
// its north-east corner, whose joists run across its shorter side to its south side (y 480),
// which nothing bears. The footings leave 480 open on the square room's west and on its south
// alike, and the small room's sides lie along neither. Its sleepers along y (x 480, 960, 1440)
// would leave its joist ends on the west open 480 and the small room's south 960; along x (y
// 480, 960, 1440) they run under the small room's south side and leave only its south open
// 480: so they run along x, with a sleeper along the open south (0..480 at y 1920). (Before,
// the square's shape took them along y drawn so and along x turned a quarter.)
//
// Two rooms open to each other, one deeper: walls round an L, 0..312 x 0..120 and 216..312 x
// 120..168 (a 洋室 2160 x 1200 and one 960 x 1680 east of it), no wall between them along x 2160
// from y 0 to 1200. The middle of the rooms (the mean of their corners) is (1860, 720). The west
// room's grid needs 10 stones from every corner (columns 480..1920 and 2160, or 1680..240 and
// 2160; rows 480 and 960, or 720 and 240): from its north-west corner they stand nearest the
// middle, x 480, 960, 1440, 1920, 2160 by y 480, 960. The east room's, 5 either way (its columns
// 2160 and 2640 from either side; rows 480, 960, 1440 from the north, 1200, 720, 240 from the
// south, less those on the walls): from the south they stand nearer the middle (dy^2 summing to
// 691200 against 748800), (2160, 240), (2160, 720), (2640, 240), (2640, 720), (2640, 1200). The
// stones under the joist ends along the open line stand on those grids' lines, where stones
// stand already: 15 in all. (Before, the first corner in the layout's order took the east
// room's grid, from the north drawn so and from the south turned a half.)
//
// A room over the floor with a square room in its corner: walls round 0..264 x 0..360 (2640 x
// 3600), one 洋室 over the whole and a square room 192..264 x 0..72 (720 x 720) in its north-east
// corner, open on its west and south. The 洋室 is parted along its depth, 3600 = 7.5 half
// modules: seven level sleepers across it, half a module apart from the side that lies farther
// from the middle of the rooms. That middle (the mean of the four corners) is at y (0 + 3600 + 0
// + 720) / 4 = 1080: the south side (2520 from it) before the north (1080), so the sleepers lie
// at y 3120, 2640, 2160, 1680, 1200, 720 and 240, and the gap of 240 left over at the north. The
// one at 720 runs under the square room's south side: of its sides the footings leave 720 open
// on the west and on the south alike, and what the other room brings bears the south, so its
// joists run north to south onto the north wall and that sleeper, and no sleeper is laid along
// an open side. Its own sleeper runs level (its joists' way), from its north side (y 0 lies 1080
// from the middle, y 720 only 360): at y 480, x 1920..2640. (Before, the sleepers started from
// the room's first stored corner: from the north drawn so (y 480 .. 3360, none under the square
// room's south side, which then had a sleeper of its own) and from the south turned a quarter.)
//
// Square rooms and no wall: a 洋室 0..96 x 0..96 (960 x 960), another below it 0..96 x 96..192
// and a small room 48..96 x 48..96 (480 x 480) in the first one's south-east corner. No footing
// bears anything. The first 洋室's sides lie along what the other rooms bring 480 on the east
// (the small room's side) and 960 on the south (the other 洋室's): its joists run north to
// south, onto y 0 and y 960, with one level sleeper across it; the middle of the rooms is at y
// (0 + 960 + 480 + 960 + 960 + 1920) / 6 = 880, so it lies half a module from the north side
// (880 from the middle, the south side 80): at y 480. The other 洋室 likewise runs north to south
// (960 borne on its north, none on its sides), its sleeper half a module from its south side
// (1040 from the middle, the north 80): at y 1440. The small room's sides lie along the others'
// 480 on the east and 480 on the south alike; its joists ending on its west and east sides
// would leave both (960) to be laid, ending on its north and south sides none: the first
// 洋室's sleeper at y 480 runs under its north side, and its south side lies along the two
// 洋室's open joist ends on y 960, which get a sleeper anyway. So it too runs north to south,
// and the sleepers along the open joist ends are those of the two 洋室: y 0, 960 and 1920,
// each 0..960. (Before, the 洋室s, square too, took no part in that reckoning: both ways left
// 960, and the small room's shape's fixed way took its joists west to east drawn so, with two
// sleepers of 480 more, and north to south turned a quarter.)
TEST_F(HouseFirstLayouts, TheListsAreTheSameWhicheverWayTheHouseIsTurned) {
  const QString head = QStringLiteral(
      "project TURNQ\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 10.0\nzoom 1.0\nfloor 1\n");
  const struct {
    const char* name;
    QString plan;
    Elements stones, sleepers;
  } cases[] = {
      {"a partition's line",
       "wall 0 0 216 0\nwall 216 0 216 144\nwall 216 144 0 144\nwall 0 144 0 0\n"
       "wall 120 0 120 144\nroom 3 0 0 216 144\n",
       {{240, 480, 240, 480, 4}, {720, 480, 720, 480, 4}, {1680, 480, 1680, 480, 4},
        {240, 960, 240, 960, 4}, {720, 960, 720, 960, 4}, {1680, 960, 1680, 960, 4}},
       {}},
      {"no wall", "room 3 0 0 216 120\n", {}, {}},
      {"a square room open at a corner",
       "wall 192 192 48 192\nwall 192 0 192 192\nwall 192 0 0 0\nwall 0 144 0 0\n"
       "room 8 96 0 192 48\nroom 3 0 0 192 192\n",
       {},
       {{0, 480, 1920, 480, 2}, {0, 960, 1920, 960, 2}, {0, 1440, 1920, 1440, 2},
        {0, 1920, 480, 1920, 2}}},
      {"two rooms open to each other, one deeper",
       "wall 0 0 312 0\nwall 312 0 312 168\nwall 312 168 216 168\nwall 216 168 216 120\n"
       "wall 216 120 0 120\nwall 0 120 0 0\nroom 3 0 0 216 120\nroom 3 216 0 312 168\n",
       {{480, 480, 480, 480, 4}, {960, 480, 960, 480, 4}, {1440, 480, 1440, 480, 4},
        {1920, 480, 1920, 480, 4}, {2160, 480, 2160, 480, 4}, {480, 960, 480, 960, 4},
        {960, 960, 960, 960, 4}, {1440, 960, 1440, 960, 4}, {1920, 960, 1920, 960, 4},
        {2160, 960, 2160, 960, 4}, {2160, 240, 2160, 240, 4}, {2160, 720, 2160, 720, 4},
        {2640, 240, 2640, 240, 4}, {2640, 720, 2640, 720, 4}, {2640, 1200, 2640, 1200, 4}},
       {}},
      {"a room over the floor with a square room in its corner",
       "wall 0 0 264 0\nwall 264 0 264 360\nwall 264 360 0 360\nwall 0 360 0 0\n"
       "room 3 0 0 264 360\nroom 8 192 0 264 72\n",
       {},
       {{0, 240, 2640, 240, 2}, {0, 720, 2640, 720, 2}, {0, 1200, 2640, 1200, 2},
        {0, 1680, 2640, 1680, 2}, {0, 2160, 2640, 2160, 2}, {0, 2640, 2640, 2640, 2},
        {0, 3120, 2640, 3120, 2}, {1920, 480, 2640, 480, 2}}},
      {"square rooms and no wall", "room 3 0 0 96 96\nroom 8 48 48 96 96\nroom 3 0 96 96 192\n",
       {},
       {{0, 0, 960, 0, 2}, {0, 480, 960, 480, 2}, {0, 960, 960, 960, 2}, {0, 1440, 960, 1440, 2},
        {0, 1920, 960, 1920, 2}}},
  };
  for (const auto& c : cases) {
    const QString house = head + c.plan + "roof 3000 455 4.0 0\n";
    QString lists[2];
    for (int quarters = 0; quarters < 4; ++quarters) {
      const std::string what = std::string(c.name) + ", turned " + std::to_string(quarters);
      SCOPED_TRACE(what);
      const Laid laid = LayOut(Placed(house, quarters, quarters, 1), what);
      Elements laidStones;
      for (const Element& e : laid.footings)
        if (e.kind == frame::kFoundationPostStone) laidStones.push_back(e);
      if (std::string(c.name) == "no wall") {
        // Every corner needs as many: the count is the same, the corner the grid starts from
        // the first in the layout's order.
        EXPECT_EQ(laidStones.size(), 24u);
        EXPECT_DOUBLE_EQ(laid.stones, 24);
      } else if (!c.stones.empty()) {
        EXPECT_EQ(InOrder(laidStones), AllPlaced(house, c.stones, quarters));
        EXPECT_DOUBLE_EQ(laid.stones, static_cast<double>(c.stones.size()));
      }
      if (!c.sleepers.empty()) {
        EXPECT_EQ(InOrder(laid.sleepers), AllPlaced(house, c.sleepers, quarters));
      }
      if (quarters == 0) lists[0] = laid.foundationList, lists[1] = laid.sillList;
      EXPECT_EQ(laid.foundationList.toStdString(), lists[0].toStdString());
      EXPECT_EQ(laid.sillList.toStdString(), lists[1].toStdString());
    }
  }
}

}  // namespace
