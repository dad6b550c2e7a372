#pragma once
// RalvikFrame's first layouts of a saved house, made as a user makes them: "基礎図作成" (a new
// foundation plan, laid out at once), "数量の確認", "保存して作図終了"; then "土台伏図作成" on it
// and "柱伏図作成", each new, listed and saved the same way, so that a take-off run after them
// reads what they stored. Its rows: each plan's table (the items as a set: the layout lists them
// in the order it laid them down) and its quantity list as the list window shows it.

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/files/quantity_list_file.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff_windows.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/regression/guard_digest.h"
#include "tests/regression/guard_house.h"
#include "tests/regression/guard_table.h"
#include "tests/regression/guard_ui.h"

namespace view_guard {

inline void FirstLayouts(GuardUi& ui, const QString& folder, const House& house,
                         std::vector<Row>& rows) {
  const auto add = [&](const std::string& setting, const std::string& digest) {
    rows.push_back({house.name, "layout", setting, digest});
    DumpRow(rows.back().Key());
  };
  frame_test::FrameWorld world(ui);
  frame::FrameProgram& P = world.P;
  frame::MDIKForm& main = *world.main;
  frame_test::CopyBuiltFiles(folder, {"KSIZE.K", "ZAI01.K", "ZAISET.K", "MUTGDAT.X"});
  P.ProgramFolder = folder;
  P.Folders(1) = folder;
  P.ProjectName = house.project;
  main.ZMset1();
  ui.Take();
  // The table of the open plan as a set of rows, or what reading it met.
  const auto table = [&](const std::function<std::vector<std::string>()>& read) {
    try {
      std::vector<std::string> r = read();
      std::sort(r.begin(), r.end());
      return DigestOfText(r);
    } catch (const platform::RuntimeError& e) {
      return "tables unreadable (error " + std::to_string(e.number) + ")";
    }
  };
  // 数量の確認: the list as the window shows it.
  const auto quantities = [&] {
    ui.Modal<frame::ForkSuryo>([](frame::ForkSuryo& f) { f.Command1_Click(); });
    QFile::remove(frame::QuantityListFile(P));
    main.Emenu1_Click();
    ui.TakePending();
    QFile f(frame::QuantityListFile(P));
    if (!f.open(QIODevice::ReadOnly)) return std::string("no list");
    const QByteArray bytes = f.readAll();
    const QStringList lines =
        platform::FromCp932(std::string(bytes.constData(), size_t(bytes.size())))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::vector<std::string> out;
    for (const QString& l : lines) out.push_back(l.toStdString());
    return DigestOfText(out);
  };
  const auto row = [](std::initializer_list<int> fields) {
    std::string r;
    for (int v : fields) r += std::to_string(v) + " ";
    return r;
  };
  // One plan: its menu, its table and list, then saved; a box nobody foresaw is its rows' say.
  const auto layOut = [&](const char* name, int mode, void (frame::MDIKForm::*menu)(),
                          const std::function<std::vector<std::string>()>& read) {
    (main.*menu)();
    if (const QString said = ui.Take(); !said.isEmpty() || P.DrawingMode != mode) {
      add(std::string(name) + "_start", said.isEmpty() ? "no plan" : said.toStdString());
      if (P.DrawingMode != frame::kModeIdle) {
        P.QuitConfirmed = 1;
        main.Fmenu13_Click();
      }
      ui.Take();
      return;
    }
    const std::string items = table(read);
    const std::string list = quantities();
    const QString listed = ui.Take();
    add(name, items);
    add(std::string(name) + "_list", listed.isEmpty() ? list : listed.toStdString());
    main.Fmenu12_Click();
    const QString saved = ui.Take();
    if (!saved.isEmpty() || P.DrawingMode != frame::kModeIdle) {
      add(std::string(name) + "_save", saved.isEmpty() ? "not left" : saved.toStdString());
      if (P.DrawingMode != frame::kModeIdle) {
        P.QuitConfirmed = 1;
        main.Fmenu13_Click();
        ui.Take();
      }
    }
  };
  layOut("foundation", frame::kModeFoundation, &frame::MDIKForm::Fmenu3_Click, [&] {
    std::vector<std::string> r;
    for (int i = 1; i < int(P.FoundationCount); ++i)
      if (P.FoundationElements(5, i) != 0)
        r.push_back(row({P.FoundationElements(1, i), P.FoundationElements(2, i),
                         P.FoundationElements(3, i), P.FoundationElements(4, i),
                         P.FoundationElements(5, i)}));
    return r;
  });
  layOut("sill", frame::kModeSill, &frame::MDIKForm::Fmenu4_Click, [&] {
    std::vector<std::string> r;
    for (int i = 1; i < P.SillCount; ++i)
      if (P.SillElements(5, i) != 0)
        r.push_back(row({P.SillElements(1, i), P.SillElements(2, i), P.SillElements(3, i),
                         P.SillElements(4, i), P.SillElements(5, i)}));
    return r;
  });
  layOut("column", frame::kModeColumn, &frame::MDIKForm::Fmenu5_Click, [&] {
    std::vector<std::string> r;
    for (int f = 1; f <= common::kFloors; ++f)
      for (int i = 1; i < P.ColumnCount(1, 1, f); ++i)
        r.push_back(std::to_string(f) + " " +
                    row({P.ColumnElements(f, 1, i), P.ColumnElements(f, 2, i),
                         P.ColumnElements(f, 3, i), P.ColumnElements(f, 4, i),
                         P.ColumnElements(f, 5, i)}));
    return r;
  });
  P.QuitConfirmed = 1;
  P.DrawingMode = frame::kModeIdle;
  ui.Take();
}

}  // namespace view_guard
