#pragma once
// A house described as the sample writer reads it, drawn and saved as RalvikPlan saves it, its
// roof-framing plan made new in RalvikFrame (保存して作図終了) and "数量自動集計" run through the
// menu; the result's lines and the roof-line file's entries, for the take-off tests of whole
// houses, and roof-line entries worked out from a roof to hold them against.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/files/drawing_records.h"
#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_windows.h"
#include "plan/shell/program.h"
#include "platform/text_codec.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace house_takeoff {

// A take-off line of the result: its name, the size text and the quantity.
struct ResultLine {
  QString name, size;
  double quantity = 0;
};

inline std::vector<ResultLine> CategoryLines(const QString& result, int category) {
  std::vector<ResultLine> lines;
  for (const QString& text : result.split(QStringLiteral("\r\n"))) {
    if (!text.startsWith(QString::number(category) + ",")) continue;
    // Quoted fields hold no commas here.
    QStringList f = text.split(',');
    for (QString& s : f) s.remove('"');
    lines.push_back({f[1], f[3], f[4].toDouble()});
  }
  return lines;
}

inline std::vector<ResultLine> CategorySeven(const QString& result) { return CategoryLines(result, 7); }

// The piece lines of a member named `base` (species after a colon), as "stock m × count", in
// the order written; "" for none.
inline QString Pieces(const std::vector<ResultLine>& lines, const char* base) {
  QStringList out;
  for (const ResultLine& l : lines) {
    if (l.name != QString::fromUtf8(base) && !l.name.startsWith(QString::fromUtf8(base) + ":")) continue;
    const QString stock = l.size.split(QStringLiteral("×")).last().trimmed();
    out << QStringLiteral("%1m×%2").arg(stock).arg(l.quantity);
  }
  return out.join(' ');
}

// The quantity of the line named `name` exactly; -1 for none.
inline double Quantity(const std::vector<ResultLine>& lines, const char* name) {
  for (const ResultLine& l : lines)
    if (l.name == QString::fromUtf8(name)) return l.quantity;
  return -1;
}

// Metres cut to one decimal, as the take-off lists a length.
inline double CutToTenth(double cm) { return std::floor(cm / 10) / 10; }

// A height in mm over the foundation (500 mm) as the roof-line file keeps it: the canvas y of an
// elevation, in tenths (module 1820).
inline int HeightValueOfMm(double mm) { return static_cast<int>(std::lround(6150 - (500 + mm) * 960 / 1820)); }

// A line of the roof-line file worked out from the roof: its kind, its ends in canvas units and
// their heights in mm over the foundation.
struct WorkedRoofLine {
  int kind;
  double x1, y1, h1, x2, y2, h2;
};

using RoofEntry = std::array<int, 7>;  // x1, y1, h1, x2, y2, h2, kind; ends ordered by x, then y

inline RoofEntry OrderedRoofEntry(RoofEntry e) {
  if (e[0] > e[3] || (e[0] == e[3] && e[1] > e[4]))
    for (int i = 0; i < 3; ++i) std::swap(e[i], e[i + 3]);
  return e;
}

// The file's entries of the kinds asked for, sorted.
inline std::vector<RoofEntry> RoofEntriesOf(const std::vector<frame::RoofLinesEntry>& lines,
                                            std::initializer_list<int> kinds) {
  std::vector<RoofEntry> out;
  for (const auto& l : lines)
    if (std::find(kinds.begin(), kinds.end(), l[6]) != kinds.end())
      out.push_back(OrderedRoofEntry({l[0], l[1], l[2], l[3], l[4], l[5], l[6]}));
  std::sort(out.begin(), out.end());
  return out;
}

inline std::vector<RoofEntry> WorkedRoofEntries(const std::vector<WorkedRoofLine>& lines) {
  std::vector<RoofEntry> out;
  for (const WorkedRoofLine& l : lines)
    out.push_back(OrderedRoofEntry({int(l.x1 * 10), int(l.y1 * 10), HeightValueOfMm(l.h1), int(l.x2 * 10),
                                    int(l.y2 * 10), HeightValueOfMm(l.h2), l.kind}));
  std::sort(out.begin(), out.end());
  return out;
}

// Ends in tenths exactly, heights to the tenth the roof plan works them out to.
inline void ExpectSameRoofEntries(const std::vector<RoofEntry>& got, const std::vector<RoofEntry>& worked) {
  ASSERT_EQ(got.size(), worked.size());
  for (size_t i = 0; i < worked.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "kind " << worked[i][6] << " (" << worked[i][0] << ", " << worked[i][1]
                                    << ")-(" << worked[i][3] << ", " << worked[i][4] << ")");
    for (int f : {0, 1, 3, 4, 6}) EXPECT_EQ(got[i][f], worked[i][f]) << "field " << f + 1;
    for (int f : {2, 5}) EXPECT_NEAR(got[i][f], worked[i][f], 1) << "field " << f + 1;
  }
}

// A place on the canvas for a house: moved whole modules right and down.
struct CanvasPlace {
  const char* name;
  int right, down;
};

// As described, up and left of the origin, at the lower right of the canvas.
inline const std::vector<CanvasPlace>& CanvasPlaces() {
  static const std::vector<CanvasPlace> places{{"as described", 0, 0}, {"up left", -12, -10}, {"lower right", 14, 12}};
  return places;
}

// The description moved to `place`, turned a quarter there when asked (authored_houses::Turned),
// its project named `name`.
inline QString Placed(const QString& description, const CanvasPlace& place, bool turned, const QString& name) {
  QString placed = authored_houses::Moved(description, place.right, place.down);
  if (turned) placed = authored_houses::Turned(placed);
  placed.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                 QStringLiteral("project ") + name);
  return placed;
}

// One drawing of a house a test tries: what it is, and its description.
struct Drawing {
  std::string what;
  QString description;
};

// The house in every wall form (authored_houses::WallForms), each as written and with every
// opening drawn from its other end and the elements listed backwards; each drawing at the next
// canvas place, every place in turn and then every place turned a quarter, `round` counting on
// from one house to the next.
inline std::vector<Drawing> EveryDrawing(const QString& description, int& round) {
  std::vector<Drawing> out;
  const std::vector<CanvasPlace>& places = CanvasPlaces();
  for (const authored_houses::WallForm& form : authored_houses::WallForms())
    for (const bool reversed : {false, true}) {
      const CanvasPlace& at = places[size_t(round) % places.size()];
      const bool turned = (round / int(places.size())) % 2 == 1;
      ++round;
      QString drawn = form.draw(description);
      if (reversed)
        drawn = authored_houses::Listed(authored_houses::WithOpeningsReversed(drawn),
                                        authored_houses::Listing::kBackwards);
      drawn = authored_houses::Moved(drawn, at.right, at.down);
      if (turned) drawn = authored_houses::Turned(drawn);
      out.push_back({std::string(form.name) + (reversed ? ", drawn back, listed backwards" : "") + ", " + at.name +
                         (turned ? ", turned" : ""),
                     drawn});
    }
  return out;
}

// Roof lines worked out for a house as described, where Placed puts it; `depth` the largest y of
// its floor's walls as described (a quarter turn turns about the largest of those, and 0, where
// the house stands).
inline std::vector<WorkedRoofLine> PlacedLines(std::vector<WorkedRoofLine> lines, const CanvasPlace& place,
                                               bool turned, int depth) {
  const double turnAbout = std::max(0.0, depth + 96.0 * place.down);
  for (WorkedRoofLine& l : lines) {
    l.x1 += 96 * place.right, l.x2 += 96 * place.right;
    l.y1 += 96 * place.down, l.y2 += 96 * place.down;
    if (turned) l = {l.kind, turnAbout - l.y1, l.x1, l.h1, turnAbout - l.y2, l.x2, l.h2};
  }
  return lines;
}

class HouseTakeoff : public frame_test::FrameTest {
 protected:
  // Draws and saves the house (after `beforeSave` has changed what the plan program holds, as an
  // older roof plan stored it; a description with "# element" lines is drawn with those
  // elements as their kinds, tests/fixtures/bay_and_part_wall_houses.h), makes its roof-framing
  // plan new and saves it (and its foundation plan, when asked), runs the take-off through the
  // menu; the result file's text.
  QString TakeOff(const QString& description, const char* name, bool foundationPlan = false,
                  const std::function<void(plan::PlanProgram&)>& beforeSave = {}) {
    const QString folder = dir.path() + "/";
    if (description.contains(QStringLiteral("# element"))) {
      // Elements the sample writer has no word for (a bay window's), each stored as its kind.
      QString error;
      EXPECT_FALSE(beforeSave);
      EXPECT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, description, folder, &error)) << error.toStdString();
    } else {
      plan::PlanProgram plan{ui};
      QString error;
      EXPECT_TRUE(authored_houses::Describe(plan, description, folder, &error)) << error.toStdString();
      if (beforeSave) beforeSave(plan);
      EXPECT_TRUE(authored_houses::SaveHouse(plan));
    }
    return TakeOffSaved(name, foundationPlan);
  }
  // The lines of `category` of the take-off of the description under a project name of its
  // own, `prefix` and a running number, so that the drawings one test takes off never meet.
  std::vector<ResultLine> CategoryNamed(QString description, const char* prefix, int category) {
    const QString name = QString::fromLatin1(prefix) + QString::number(named_++);
    description.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                        QStringLiteral("project ") + name);
    return CategoryLines(TakeOff(description, name.toLatin1().constData()), category);
  }
  std::vector<ResultLine> CategorySevenNamed(const QString& description, const char* prefix) {
    return CategoryNamed(description, prefix, 7);
  }
  // The same for a house already saved in the folder as `name`.
  QString TakeOffSaved(const char* name, bool foundationPlan = false) {
    const QString folder = dir.path() + "/";
    frame_test::CopyBuiltFiles(folder, {"KSIZE.K", "ZAI01.K", "ZAISET.K", "MUTGDAT.X"});
    P.ProgramFolder = folder;
    P.Folders(1) = folder;
    P.ProjectName = QString::fromLatin1(name);
    main.ZMset1();
    if (foundationPlan) {
      // 基礎図作成 (new, laid out at once), 保存して作図終了.
      main.Fmenu3_Click();
      EXPECT_EQ(P.DrawingMode, frame::kModeFoundation);
      P.CurrentTool = 0;
      ui.Answer(platform::MsgResult::OK);
      main.Fmenu12_Click();
      EXPECT_EQ(P.DrawingMode, frame::kModeIdle);
    }
    // 小屋伏図作成 (new), the first layout, 保存して作図終了.
    P.DrawingMode = frame::kModeRoofFraming;
    P.DrawingCode = 5;
    EXPECT_TRUE(frame::LoadStructuralDrawing(P));
    EXPECT_EQ(P.DrawingCode, 0);
    EXPECT_TRUE(frame::GenerateRoofLines(P));
    for (int16_t tool : {frame::kToolFirstLayout, frame::kToolRefresh}) {
      P.CurrentTool = tool;
      frame::RoofFramingCommand(P);
    }
    P.CurrentFloor = 1;
    EXPECT_TRUE(frame::SaveRoofFramingPlan(P));
    P.QuitConfirmed = 1;
    P.ForkSakuz.Unload();
    P.DrawingMode = frame::kModeIdle;
    // 数量自動集計: "集計開始", then the result window closed.
    ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) { f.Command1_Click(); });
    ui.Modal<frame::ForkHirosu>([](frame::ForkHirosu& r) { r.Command1_Click(); });
    main.Fmenu21_Click();
    return platform::FromCp932(ralvik_test::ReadWholeFile(frame::TakeoffResultPath(P)));
  }
  std::vector<frame::RoofLinesEntry> RoofLines(const char* name) {
    common::Guard g = P.MakeGuard();
    const auto file = frame::ReadRoofLinesFile(g, P.Folders(1) + name + ".K7");
    EXPECT_TRUE(file.has_value());
    std::vector<frame::RoofLinesEntry> kept;
    if (!file) return kept;
    for (const auto& e : file->entries)
      if (e[6] > 0) kept.push_back(e);
    return kept;
  }
  QTemporaryDir dir;
  int named_ = 0;
};

}  // namespace house_takeoff
