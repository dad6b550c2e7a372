#pragma once
// RalvikFrame's take-off of a saved house, run as its own tests run it (tests/frame/takeoff/
// house_takeoff_fixture.h): the roof-framing plan made new and saved, "数量自動集計" through the
// menu. Its rows: the roof-line file's entries, each category of the result, and the quantities
// of the result's lines that the walls' outline and heights give, as the result writes them. The
// file lists the roof lines as the faces were clicked and the result its rooms, fittings and
// their members as they were drawn: those rows hold their lines both in order and as a set
// (DigestOfListedText), the set being what the house listed otherwise must give.

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "common/vb/guarded.h"
#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_windows.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/regression/guard_digest.h"
#include "tests/regression/guard_house.h"
#include "tests/regression/guard_table.h"
#include "tests/regression/guard_ui.h"

namespace view_guard {

// The result's lines whose quantity is held as it stands in its own row: the areas of the roof
// and the exterior walls and the lengths that follow the house's outline and its eaves.
inline const QStringList& OutlineQuantities() {
  static const QStringList names{QStringLiteral("屋根面積"), QStringLiteral("外壁面積"),
                                 QStringLiteral("基礎巾木"), QStringLiteral("犬走り"),
                                 QStringLiteral("軒天"),     QStringLiteral("軒樋"),
                                 QStringLiteral("壁のし瓦"), QStringLiteral("水切板金")};
  return names;
}

// The take-off of the house saved in `folder` (a data folder ending in "/").
inline void TakeOff(GuardUi& ui, const QString& folder, const House& house,
                    std::vector<Row>& rows) {
  const auto add = [&](const std::string& setting, const std::string& digest) {
    rows.push_back({house.name, "takeoff", setting, digest});
    DumpRow(rows.back().Key());
  };
  frame_test::FrameWorld world(ui);
  frame::FrameProgram& P = world.P;
  frame_test::CopyBuiltFiles(folder, {"KSIZE.K", "ZAI01.K", "ZAISET.K", "MUTGDAT.X"});
  P.ProgramFolder = folder;
  P.Folders(1) = folder;
  P.ProjectName = house.project;
  world.main->ZMset1();
  ui.Take();
  // 小屋伏図作成 (new), the first layout, 保存して作図終了.
  P.DrawingMode = frame::kModeRoofFraming;
  P.DrawingCode = 5;
  frame::LoadStructuralDrawing(P);
  if (frame::GenerateRoofLines(P)) {
    for (int16_t tool : {frame::kToolFirstLayout, frame::kToolRefresh}) {
      P.CurrentTool = tool;
      frame::RoofFramingCommand(P);
    }
    P.CurrentFloor = 1;
    frame::SaveRoofFramingPlan(P);
  }
  P.QuitConfirmed = 1;
  P.ForkSakuz.Unload();
  P.DrawingMode = frame::kModeIdle;
  const QString framing = ui.Take();
  std::vector<std::string> entries;
  if (QFile::exists(folder + house.project + ".K7")) {
    common::Guard g = P.MakeGuard();
    if (const auto file = frame::ReadRoofLinesFile(g, folder + house.project + ".K7"))
      for (const auto& e : file->entries) {
        if (e[6] <= 0) continue;
        std::string r;
        for (const int16_t v : e) r += std::to_string(v) + " ";
        entries.push_back(r);
      }
  }
  const QString reading = ui.Take();
  add("roof_lines", !framing.isEmpty()   ? framing.toStdString()
                    : !reading.isEmpty() ? reading.toStdString()
                                         : DigestOfListedText(entries));
  // 数量自動集計: "集計開始", then the result window closed.
  ui.Modal<frame::ForkYGsu>([](frame::ForkYGsu& f) { f.Command1_Click(); });
  ui.Modal<frame::ForkHirosu>([](frame::ForkHirosu& r) { r.Command1_Click(); });
  const int modalsBefore = int(ui.modals().size());
  world.main->Fmenu21_Click();
  const bool ran = int(ui.modals().size()) == modalsBefore + 2;
  ui.TakePending();
  QString said = ui.Take();
  QStringList result;
  QFile file(frame::TakeoffResultPath(P));
  if (ran && file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    result = platform::FromCp932(std::string(bytes.constData(), size_t(bytes.size())))
                 .split(QStringLiteral("\r\n"));
  } else if (said.isEmpty()) {
    said = QStringLiteral("no result");
  }
  // Each category of the result, its lines in the order written.
  std::vector<std::pair<QString, std::vector<std::string>>> categories;
  std::vector<std::pair<QString, QStringList>> quantities;
  for (const QString& name : OutlineQuantities()) quantities.push_back({name, {}});
  for (const QString& line : result) {
    const QStringList f = line.split(',');
    if (f.size() < 5) continue;
    const QString category = f[0];
    auto at = std::find_if(categories.begin(), categories.end(),
                           [&](const auto& c) { return c.first == category; });
    if (at == categories.end()) at = categories.insert(categories.end(), {category, {}});
    at->second.push_back(line.toStdString());
    QString name = f[1];
    name.remove('"');
    name.remove(' ');
    for (auto& [wanted, values] : quantities)
      if (name == wanted) values << f[4].trimmed();
  }
  for (const auto& [category, lines] : categories)
    add("category" + category.toStdString(),
        said.isEmpty() ? DigestOfListedText(lines) : said.toStdString());
  for (const auto& [name, values] : quantities)
    add(name.toStdString(), !said.isEmpty()    ? said.toStdString()
                            : values.isEmpty() ? "none"
                                               : values.join(' ').toStdString());
}

}  // namespace view_guard
