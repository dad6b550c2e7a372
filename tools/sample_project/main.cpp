// Writes the sample project from its readable description (data/sample/SAMPLE.txt) through the
// program's own save, into a folder of its own: the plan file, the roof-plan file, the elevations
// as the generator makes them from those two, the development-view file, the detailed plan and an
// index that holds the sample's entry alone. Neither the elevations, the development views nor the
// detailed plan are described: they are made from the saved plan through the menus as a user
// makes them.
//
//   ralvik_sample_project <description.txt> <data folder/>
//
// Enters the sample project of such a folder in the index of a user's data folder, where that
// index has no entry of the name (a missing or empty index becomes a copy of the sample's):
//
//   ralvik_sample_project --enter <sample data folder/> <data folder/>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "common/files/project_index.h"
#include "tools/sample_project/project_description.h"
#include "common/forms/value_dialog.h"
#include "common/vb/vb_numeric.h"
#include "common/vb/tool_state.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/installation/installation_plans.h"
#include "frame/roof/roof_lines.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/roof/roof_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/plan_startup.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/recording_surface.h"
#include "platform/text_codec.h"
#include "platform/ui.h"

namespace {

using namespace sample_project;

// A build step has nobody to ask: every box is printed and answered with "leave", but for the
// questions a scripted step expects, answered Yes in their order.
class BuildUi : public platform::Ui {
 public:
  // Questions the tool answers itself, by their prompt.
  std::map<QString, platform::MsgResult> answers;
  // The titles of the boxes still to be answered Yes, first first.
  QStringList yesTitles;

  platform::MsgResult MsgBox(const QString& prompt, platform::MsgButtons buttons, platform::MsgIcon,
                             int, const QString& title) override {
    if (const auto a = answers.find(prompt); a != answers.end()) return a->second;
    if (!yesTitles.isEmpty() && title == yesTitles.first()) {
      yesTitles.removeFirst();
      return platform::MsgResult::Yes;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(prompt));
    return buttons == platform::MsgButtons::AbortRetryIgnore ? platform::MsgResult::Abort
           : buttons == platform::MsgButtons::RetryCancel    ? platform::MsgResult::Cancel
                                                             : platform::MsgResult::OK;
  }
  void Beep() override {}
  platform::Pointer MousePointer() const override { return platform::Pointer::Default; }
  void SetMousePointer(platform::Pointer) override {}
  void DoEvents() override {}
  // The text and number dialogs get the text the step has in hand, as typed and confirmed.
  QString typed;
  void ShowModal(QWidget& form) override {
    if (auto* dialog = dynamic_cast<common::ValueDialog*>(&form)) {
      dialog->Text1->setText(typed);
      dialog->Command1_Click();
    }
  }
};


// The foundation plan through its own save, tool 19: cleaned up, measured into the summary the
// take-off reads, and written.
bool SaveFoundationPlan(frame::FrameProgram& F) {
  F.DrawingSaved = 0;
  F.CurrentTool = frame::kToolSave;
  frame::FoundationCommand(F);
  return F.DrawingSaved == 1;
}

// The sill plan through its own opening and save, tools 98 and 19: the stock lengths set up,
// the sills merged and divided into stock lengths, the quantities measured into the summary.
bool SaveSillPlan(frame::FrameProgram& F) {
  F.DrawingSaved = 0;
  F.CurrentTool = frame::kToolRefresh;
  frame::SillCommand(F);
  F.CurrentTool = frame::kToolSave;
  frame::SillCommand(F);
  return F.DrawingSaved == 1;
}

// The foundation plan (.K1) and the sill plan (.K2) through RalvikFrame's own save, so that its
// first start has drawings to open. They are saved before the plan: the plan's saves come last
// and leave the entry's floor count as RalvikPlan counts the floors (a structural save of a
// whole-house drawing counts one).
bool SaveStructuralDrawings(platform::Ui& ui, const plan::PlanProgram& P, const Reader& reader) {
  frame::FrameProgram F(ui);
  frame::SetStartupValues(F, P.Folders(1));
  F.Folders(1) = P.Folders(1);
  F.ProjectName = P.ProjectName;
  F.ModuleMm = P.ModuleMm;
  for (int k = 1; k <= 11; ++k) F.BuildingSettings(k) = P.BuildingSettings(k);
  F.FoundationElements.ReDim(1, 5, 1, frame::kFoundationCapacity);
  F.SillElements.ReDim(1, 6, 1, frame::kSillCapacity);
  const struct {
    int16_t kind;
    const std::vector<Item2D>& items;
  } drawings[] = {{frame::kSaveFoundation, reader.footings}, {frame::kSaveSill, reader.sills}};
  for (const auto& d : drawings) {
    if (d.items.empty()) continue;
    int n = 1;
    for (const Item2D& item : d.items) {
      for (int f = 1; f <= 5; ++f) {
        if (d.kind == frame::kSaveFoundation) F.FoundationElements(f, n) = item[static_cast<size_t>(f - 1)];
        else F.SillElements(f, n) = item[static_cast<size_t>(f - 1)];
      }
      ++n;
    }
    if (d.kind == frame::kSaveFoundation) F.FoundationCount = static_cast<float>(n);
    else F.SillCount = static_cast<int16_t>(n);
    F.DrawingCode = static_cast<int16_t>(d.kind * 100);
    const bool saved = d.kind == frame::kSaveFoundation ? SaveFoundationPlan(F)
                                                        : SaveSillPlan(F);
    if (!saved) {
      std::fprintf(stderr, "saving the structural drawing %d of %s failed\n", d.kind,
                   qPrintable(P.ProjectName));
      return false;
    }
  }
  return true;
}

// The column plan (.K3) as RalvikFrame's first layout makes it from the plan, with the default
// species and size of a project without an ".S1" sheet, and through columns at the four
// outer corners of the ground floor, linked to the upper floor's columns there.
bool SaveColumnPlan(platform::Ui& ui, const plan::PlanProgram& P) {
  frame::FrameProgram F(ui);
  frame::SetStartupValues(F, P.Folders(1));
  static_cast<common::PlanTables&>(F) = static_cast<const common::PlanTables&>(P);
  F.ColumnElements.ReDim(1, 5, 1, 5, 1, 700);
  for (int f = 1; f <= 5; ++f) F.ColumnCount(1, 1, f) = 1;
  frame::ColumnAutoLayout(F, 1, 1);
  auto rows = [&](int f) { return F.ColumnCount(1, 1, f); };
  auto at = [&](int f, int row) { return std::pair<int, int>(F.ColumnElements(f, 1, row), F.ColumnElements(f, 2, row)); };
  if (rows(1) > 1) {
    int x1 = at(1, 1).first, x2 = x1, y1 = at(1, 1).second, y2 = y1;
    for (int i = 2; i < rows(1); ++i) {
      x1 = std::min(x1, at(1, i).first);
      x2 = std::max(x2, at(1, i).first);
      y1 = std::min(y1, at(1, i).second);
      y2 = std::max(y2, at(1, i).second);
    }
    const std::pair<int, int> corners[] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    for (const auto& corner : corners) {
      for (int f = 1; f <= 2; ++f) {
        for (int i = 1; i < rows(f); ++i) {
          int16_t& code = F.ColumnElements(f, 3, i);
          if (at(f, i) == corner && code < 100) code = static_cast<int16_t>(code + 100);
        }
      }
    }
  }
  F.DrawingCode = static_cast<int16_t>(frame::kSaveColumn * 100);
  if (!frame::SaveStructuralDrawing(F)) {
    std::fprintf(stderr, "saving the column plan of %s failed\n", qPrintable(P.ProjectName));
    return false;
  }
  return true;
}

// The development views of the ground-floor room around (x, y) (canvas units), built from the
// saved plan as a user builds them in the main window: the menu, the pick of the room on the
// canvas, Yes to editing, and the menu's save kept in the folder and name.
bool SaveDevelopmentViews(BuildUi& ui, const QString& folder, const QString& project, float x, float y) {
  plan::PlanProgram P(ui);
  std::unique_ptr<plan::MDIHForm> main = plan::OpenMainWindow(P, folder + "../");
  P.Folders(1) = folder;
  P.ProjectName = project;
  main->SetDrawingMenusEnabled(true);
  ui.yesTitles = {QStringLiteral("展開図新規作成"), QStringLiteral("展開図保存確認")};
  main->Fmenu4_Click();
  if (P.FormSakuz.Loaded() && P.DrawingMode == plan::kModeDevelopment) {
    P.FormSakuz().Picture3_MouseMove(0, 0, x, y);
    P.FormSakuz().Picture3_MouseDown(1, 0, x, y);
  }
  if (P.DrawingCode == 9) main->Fmenu12_Click();
  const bool saved = ui.yesTitles.isEmpty() && P.DrawingMode == plan::kModeIdle;
  ui.yesTitles.clear();
  P.QuitConfirmed = 1;
  main.reset();
  if (!saved) std::fprintf(stderr, "building the development views of %s failed\n", qPrintable(project));
  return saved;
}

// The roof-framing plan (.K4) and its roof lines (.K7) as RalvikFrame lays out a new plan:
// the roof geometry's generator, the first layout and the stock lengths, one girder of floor 1
// given a depth of 300 mm, then the save with its tidy pass. Needs the plan files saved first.
bool SaveRoofFramingSample(platform::Ui& ui, const plan::PlanProgram& P) {
  frame::FrameProgram F(ui);
  frame::SetStartupValues(F, P.Folders(1));
  F.Folders(1) = P.Folders(1);
  F.ProjectName = P.ProjectName;
  F.DrawingMode = frame::kModeRoofFraming;
  F.DrawingCode = 5;
  bool made = frame::LoadStructuralDrawing(F) && F.DrawingCode == 0 && frame::GenerateRoofLines(F);
  if (made) {
    for (int16_t tool : {frame::kToolFirstLayout, frame::kToolRefresh}) {
      F.CurrentTool = tool;
      frame::RoofFramingCommand(F);
    }
    constexpr int16_t kDepth300 = 8;
    for (int n = 1; n < F.RoofFramingCount(1); ++n) {
      if (F.RoofFramingMembers(1, 5, n) != frame::kRoofGirder) continue;
      F.RoofFramingMembers(1, 6, n) = kDepth300;
      break;
    }
    F.CurrentFloor = 1;
    made = frame::SaveRoofFramingPlan(F);
  }
  // The canvas goes without the close question, as after a save from the menu.
  F.QuitConfirmed = 1;
  F.ForkSakuz.Unload();
  if (!made) std::fprintf(stderr, "the roof-framing plan of %s failed\n", qPrintable(P.ProjectName));
  return made;
}

// The click pattern a tool of the two installation palettes collects.
int16_t InstallationPhase(bool plumbing, int16_t tool) {
  if (tool <= 7) {
    if (plumbing) return tool >= 4 ? common::kTwoPointLine : common::kSingleClick;
    return tool == 1 || tool == 4 ? common::kTwoPointLine : common::kSingleClick;
  }
  switch (tool) {
    case 11: return common::kCircle;
    case 12:
    case 13: return common::kThreePoints;
    case 15:
    case 16: return common::kSingleClick;
    case 17: return common::kTwoPointRectangle;
    default: return common::kTwoPointLine;
  }
}

// The electrical plan (.K5) or the plumbing plan (.K6) as a user draws it: opened (an empty
// plan), the tools clicked floor by floor, then the save of tool 19. Needs the plan saved first.
bool SaveInstallationSample(BuildUi& ui, const plan::PlanProgram& P, bool plumbing,
                            const std::vector<InstallationClick>& clicks) {
  if (clicks.empty()) return true;
  frame::FrameProgram F(ui);
  frame::SetStartupValues(F, P.Folders(1));
  F.Folders(1) = P.Folders(1);
  F.ProjectName = P.ProjectName;
  F.DrawingMode = plumbing ? frame::kModePlumbing : frame::kModeElectrical;
  F.DrawingCode = plumbing ? 8 : 7;
  bool made = frame::LoadStructuralDrawing(F);
  auto command = plumbing ? frame::PlumbingCommand : frame::ElectricalCommand;
  for (const InstallationClick& c : clicks) {
    if (!made) break;
    F.CurrentFloor = static_cast<int16_t>(c.floor);
    F.CurrentTool = c.tool;
    F.ToolPhase = InstallationPhase(plumbing, c.tool);
    const int points = static_cast<int>(c.xy.size() / 2);
    for (int k = 1; k < points; ++k) {
      F.ClickX(k) = c.xy[static_cast<size_t>(2 * k - 2)];
      F.ClickY(k) = c.xy[static_cast<size_t>(2 * k - 1)];
    }
    F.CursorX = c.xy[c.xy.size() - 2];
    F.CursorY = c.xy[c.xy.size() - 1];
    // The circle's radius as the rubber band leaves it.
    if (F.ToolPhase == common::kCircle)
      F.ClickX(2) = std::max(std::fabs(F.CursorX - F.ClickX(1)), std::fabs(F.CursorY - F.ClickY(1)));
    F.ClickStep = static_cast<int16_t>(points - 1);
    ui.typed = c.typed;
    command(F);
  }
  F.CurrentFloor = 1;
  F.CurrentTool = frame::kToolSave;
  F.DrawingSaved = 0;
  if (made) command(F);
  made = made && F.DrawingSaved == 1;
  // The canvas goes without the close question, as after a save from the menu.
  F.QuitConfirmed = 1;
  F.ForkSakuz.Unload();
  if (!made)
    std::fprintf(stderr, "the %s plan of %s failed\n", plumbing ? "plumbing" : "electrical",
                 qPrintable(P.ProjectName));
  return made;
}

constexpr qint64 kRecord = 256;

// Where the in-use entry whose name field is `key` starts in an index's bytes (the first in use
// of any name for an empty key); -1 if there is none. Only whole records count, as the program
// reads them.
qint64 EntryOffset(const QByteArray& index, const QByteArray& key) {
  for (qint64 r = 0; (r + 1) * kRecord <= index.size(); ++r) {
    for (int e = 0; e < common::kIndexEntriesPerRecord; ++e) {
      const qint64 at = r * kRecord + e * common::kIndexEntryLength;
      if (index[at] == '1' && (key.isEmpty() || index.mid(at + 1, 6) == key)) return at;
    }
  }
  return -1;
}

// The first free entry of the whole records; -1 when every one is in use.
qint64 FreeEntryOffset(const QByteArray& index) {
  for (qint64 r = 0; (r + 1) * kRecord <= index.size(); ++r) {
    for (int e = 0; e < common::kIndexEntriesPerRecord; ++e) {
      const qint64 at = r * kRecord + e * common::kIndexEntryLength;
      if (index[at] != '1') return at;
    }
  }
  return -1;
}

// Enters the sample's entry in the user's index without moving or rewriting any other entry:
// into the first free entry, or into a record added at the end when every entry is in use.
int EnterSample(const QString& sampleFolder, const QString& folder) {
  QFile source(sampleFolder + common::kProjectIndexFileName);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(source.fileName()));
    return 1;
  }
  const QByteArray sample = source.readAll();
  const qint64 entry = EntryOffset(sample, QByteArray());
  if (entry < 0) {
    std::fprintf(stderr, "%s has no project\n", qPrintable(source.fileName()));
    return 1;
  }
  const QByteArray key = sample.mid(entry + 1, 6);
  const QByteArray name = key.trimmed();
  const QString path = folder + common::kProjectIndexFileName;
  QFile index(path);
  if (!index.exists() || index.size() == 0) {
    // Nothing of the user's to keep: the sample's index as it was written.
    if (!index.open(QIODevice::WriteOnly) || index.write(sample) != sample.size()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("-- Installed DATA/%s\n", common::kProjectIndexFileName);
    return 0;
  }
  if (!index.open(QIODevice::ReadWrite)) {
    std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
    return 1;
  }
  const QByteArray bytes = index.readAll();
  if (EntryOffset(bytes, key) >= 0) return 0;
  if (bytes.size() % kRecord != 0) {
    // A record cut short is not the program's writing; adding after it would change its bytes.
    std::printf("-- %s is not whole records: %s is not entered\n", qPrintable(path), name.constData());
    return 0;
  }
  qint64 at = FreeEntryOffset(bytes);
  QByteArray write = sample.mid(entry, common::kIndexEntryLength);
  if (at < 0) {
    at = bytes.size();
    write = QByteArray(reinterpret_cast<const char*>(common::EncodeIndexRecord({}).data()), kRecord);
    write.replace(0, common::kIndexEntryLength, sample.mid(entry, common::kIndexEntryLength));
  }
  if (!index.seek(at) || index.write(write) != write.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::printf("-- Entered %s in DATA/%s\n", name.constData(), common::kProjectIndexFileName);
  return 0;
}

// A new set of elevations from the saved plan and roof plan, into Entities2D: ridge tiles on,
// and no editing afterwards. The generation draws into windows of the main window, which
// `window` keeps open until the sample is written. The program folder is the one above the
// data folder, as for the development views and the detailed plan: its fitting library gives
// the registered outlines (the entrance door's).
bool GenerateElevations(BuildUi& ui, plan::PlanProgram& P, std::unique_ptr<plan::MDIHForm>& window) {
  const QString project = P.ProjectName, folder = P.Folders(1);
  window = plan::OpenMainWindow(P, folder + "../");
  P.ProjectName = project;
  P.Folders(1) = folder;
  ui.answers[QStringLiteral("屋根の棟にのし瓦をのせますか？")] = platform::MsgResult::Yes;
  ui.answers[QStringLiteral("修正作業へ移りますか？")] = platform::MsgResult::No;
  P.DrawingMode = plan::kModeElevation;
  plan::ElevationStart(P);
  ui.answers.clear();
  for (int f = 1; f <= 4; ++f) {
    if (P.EntityCount2D.UBound(1) >= 4 && P.EntityCount2D(f) > 1) continue;
    std::fprintf(stderr, "generating the elevations of %s failed\n", qPrintable(P.ProjectName));
    return false;
  }
  return true;
}

QString FolderArgument(const char* text) {
  QString folder = QString::fromLocal8Bit(text);
  if (!folder.endsWith('/')) folder += '/';
  return folder;
}

// The items of faces 1 .. faces of the sheet into Entities2D, from item 1, with their counts.
void PutSheetFaces(plan::PlanProgram& P, const Sheet& sheet, int faces) {
  for (int f = 1; f <= faces; ++f) {
    int n = 1;
    for (const Item2D& item : sheet.faces[f - 1]) {
      for (int c = 1; c <= 5; ++c) P.Entities2D(f, c, n) = item[c - 1];
      ++n;
    }
    P.EntityCount2D(f) = static_cast<int16_t>(n);
  }
}

// The detailed plan (1100) made from the saved plan as a user makes it: the menu, No to taking
// over the plan's own lines, and the menu's save kept in the folder and name.
bool SaveDetailedPlan(BuildUi& ui, const QString& folder, const QString& project) {
  plan::PlanProgram P(ui);
  std::unique_ptr<plan::MDIHForm> main = plan::OpenMainWindow(P, folder + "../");
  P.Folders(1) = folder;
  P.ProjectName = project;
  main->SetDrawingMenusEnabled(true);
  ui.answers[QStringLiteral("記号取り込みしますか？")] = platform::MsgResult::No;
  ui.yesTitles = {QStringLiteral("平面詳細図保存確認")};
  main->Fmenu111_Click();
  if (P.DrawingMode == plan::kModeDetailedPlan) main->Fmenu12_Click();
  const bool saved = ui.yesTitles.isEmpty() && P.DrawingMode == plan::kModeIdle;
  ui.answers.clear();
  ui.yesTitles.clear();
  P.QuitConfirmed = 1;
  main.reset();
  if (!saved) std::fprintf(stderr, "making the detailed plan of %s failed\n", qPrintable(project));
  return saved;
}

}  // namespace

// The build's output shows one line for this step. Qt's notes about the headless platform it
// runs on (no runtime folder, no window manager) are not the build's concern; its critical
// messages and the tool's own reports still print.
namespace {
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietQtNotes);
  if (argc == 4 && std::string(argv[1]) == "--enter") {
    return EnterSample(FolderArgument(argv[2]), FolderArgument(argv[3]));
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: ralvik_sample_project <description.txt> <data folder/>\n"
                 "       ralvik_sample_project --enter <sample data folder/> <data folder/>\n");
    return 2;
  }
  const QString folder = FolderArgument(argv[2]);
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }

  BuildUi ui;
  plan::PlanProgram P(ui);
  PrepareProgram(P, folder);
  Reader reader(P);
  QTextStream in(&source);
  if (!ReadDescription(reader, in)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.error));
    return 1;
  }
  if (P.ProjectName.isEmpty()) {
    std::fprintf(stderr, "%s: no project name\n", argv[1]);
    return 1;
  }
  if (reader.sheets[kDevelopmentSheet].used) {
    std::fprintf(stderr, "%s: the development views are built from the plan, not described\n", argv[1]);
    return 1;
  }
  if (reader.sheets[kDetailSheet].used) {
    std::fprintf(stderr, "%s: the detailed plan is made from the plan, not described\n", argv[1]);
    return 1;
  }

  // Fresh files each time, and an index that holds the sample alone: the folder is the
  // build's own, never a user's.
  const QDir data(folder);
  const QStringList stale{P.ProjectName + ".*", QString(common::kProjectIndexFileName)};
  for (const QString& name : data.entryList(stale, QDir::Files)) platform::DeleteFile(folder + name);
  // The plan input asks for the clean-up whenever it adds walls; the sample is saved as drawn.
  P.ViewSettings(1, 15) = 1;
  // A fixed save date keeps the built files the same from build to build.
  platform::SystemDateOverride date(QDate(2024, 4, 1));
  if (!SaveStructuralDrawings(ui, P, reader)) return 1;
  if (!SaveColumnPlan(ui, P)) return 1;
  P.DrawingCode = 100;
  if (!plan::DrawingSave(P)) {
    std::fprintf(stderr, "saving %s failed\n", qPrintable(P.ProjectName));
    return 1;
  }
  // Before the 2D sheets, whose saves leave the entry's floor count as RalvikPlan counts it.
  if (!SaveRoofFramingSample(ui, P)) return 1;
  if (!SaveInstallationSample(ui, P, false, reader.electrical)) return 1;
  if (!SaveInstallationSample(ui, P, true, reader.plumbing)) return 1;
  // The elevations (300) and development views (900), with the drawing's zoom and module.
  // The elevations are the generator's, made through the menu's entry as a designer would.
  std::unique_ptr<plan::MDIHForm> window;
  if (!GenerateElevations(ui, P, window)) return 1;
  const int16_t saveCodes[2] = {300, 900};
  for (int k = 0; k < 2; ++k) {
    const Sheet& sheet = reader.sheets[k];
    if (k != kElevationSheet && !sheet.used) continue;
    if (k != kElevationSheet) {
      P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
      P.EntityCount2D.ReDim(1, 4);
    }
    if (k != kElevationSheet) PutSheetFaces(P, sheet, 4);
    P.ViewSettings(1, 1) = 10;
    P.ViewSettings(1, 2) = P.ModuleMm;
    P.DrawingCode = saveCodes[k];
    if (!plan::DrawingSave(P)) {
      std::fprintf(stderr, "saving the 2D drawings of %s failed\n", qPrintable(P.ProjectName));
      return 1;
    }
  }
  // The elevations' window goes before the development views open theirs.
  P.QuitConfirmed = 1;
  window.reset();
  // The living room of the ground floor, (0, 0)-(192, 192) from the description's origin: two
  // walls with sliding doors.
  if (!SaveDevelopmentViews(ui, folder, P.ProjectName, reader.originX + 96, reader.originY + 96))
    return 1;
  if (!SaveDetailedPlan(ui, folder, P.ProjectName)) return 1;
  return 0;
}
