#pragma once
// A house described as the sample writer reads it, drawn and saved as RalvikPlan saves it, its
// roof-framing plan made new in RalvikFrame (保存して作図終了) and "数量自動集計" run through the
// menu; the result's lines and the roof-line file's entries, for the take-off tests of whole
// houses.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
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

class HouseTakeoff : public frame_test::FrameTest {
 protected:
  // Draws and saves the house (after `beforeSave` has changed what the plan program holds, as an
  // older roof plan stored it), makes its roof-framing plan new and saves it (and its foundation
  // plan, when asked), runs the take-off through the menu; the result file's text.
  QString TakeOff(const QString& description, const char* name, bool foundationPlan = false,
                  const std::function<void(plan::PlanProgram&)>& beforeSave = {}) {
    const QString folder = dir.path() + "/";
    {
      plan::PlanProgram plan{ui};
      QString error;
      EXPECT_TRUE(authored_houses::Describe(plan, description, folder, &error)) << error.toStdString();
      if (beforeSave) beforeSave(plan);
      EXPECT_TRUE(authored_houses::SaveHouse(plan));
    }
    return TakeOffSaved(name, foundationPlan);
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
};

}  // namespace house_takeoff
