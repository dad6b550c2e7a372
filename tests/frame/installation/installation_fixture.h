#pragma once
// RalvikFrame with the installation table shaped and empty (5 floors x 5 fields x 700 rows), a
// two-storey house, floor 1 current and the canvas loaded; clicks handed to the plan's command
// as the canvas hands them, in tenths.

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "frame/installation/installation_core.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/text_dialogs.h"
#include "tests/frame/shell/frame_fixture.h"

namespace frame_test {

using Row = std::array<int, 5>;
using Rows = std::vector<Row>;

class InstallationTest : public FrameTest {
 protected:
  explicit InstallationTest(int16_t mode = frame::kModeElectrical) {
    P.DrawingMode = mode;
    P.InstallationElements.ReDim(1, 5, 1, 5, 1, 700);
    for (int f = 1; f <= 5; ++f) P.InstallationCount(f) = 1;
    P.BuildingSettings(9) = 2;
    P.CurrentFloor = 1;
    P.ProgramFolder = dir.path() + "/";
    P.ForkSakuz();
  }
  void Command() {
    if (P.DrawingMode == frame::kModePlumbing) {
      frame::PlumbingCommand(P);
    } else {
      frame::ElectricalCommand(P);
    }
  }
  // Runs `tool` on clicks given in tenths (the last one is the cursor); answers the beeps it
  // made.
  int Click(int tool, int phase, std::vector<std::pair<double, double>> points) {
    P.CurrentTool = static_cast<int16_t>(tool);
    P.ToolPhase = static_cast<int16_t>(phase);
    P.ClickStep = static_cast<int16_t>(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      P.ClickX(static_cast<int>(i + 1)) = static_cast<float>(points[i].first / 10.0);
      P.ClickY(static_cast<int>(i + 1)) = static_cast<float>(points[i].second / 10.0);
    }
    P.CursorX = static_cast<float>(points.back().first / 10.0);
    P.CursorY = static_cast<float>(points.back().second / 10.0);
    const int before = ui.beeps();
    Command();
    return ui.beeps() - before;
  }
  void Add(const Row& r, int floor = 1) {
    const int i = P.InstallationCount(floor)++;
    for (int k = 0; k < 5; ++k) P.InstallationElements(floor, k + 1, i) = static_cast<int16_t>(r[k]);
  }
  Row At(int i, int floor = 1) {
    Row r;
    for (int k = 0; k < 5; ++k) r[k] = P.InstallationElements(floor, k + 1, i);
    return r;
  }
  Rows All(int floor = 1) {
    Rows out;
    for (int i = 1; i < P.InstallationCount(floor); ++i) out.push_back(At(i, floor));
    return out;
  }
  // Fills floor 1 up to `n` rows of a kind no test looks at.
  void FillTo(int n) {
    while (P.InstallationCount(1) <= n) Add({5000, 5000, 0, 0, 3});
  }
  void TypeNumber(const QString& text) {
    ui.Modal<frame::ForkSojin>([text](frame::ForkSojin& f) {
      f.Text1->setText(text);
      f.Command1_Click();
    });
  }
  void TypeText(const QString& text) {
    ui.Modal<frame::ForkMojin>([text](frame::ForkMojin& f) {
      f.Text1->setText(text);
      f.Command1_Click();
    });
  }
  QByteArray WorkTxt() {
    QFile f(P.ProgramFolder + "Work.TXT");
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return f.readAll();
  }

  QTemporaryDir dir;
};

class PlumbingTest : public InstallationTest {
 protected:
  PlumbingTest() : InstallationTest(frame::kModePlumbing) {}
};

// The plan as the main window opens, saves and abandons it, on a project of its own (TEST01).
class InstallationWindowTest : public InstallationTest {
 protected:
  explicit InstallationWindowTest(int16_t mode) : InstallationTest(mode), mode_(mode) {
    P.DrawingMode = frame::kModeIdle;
    world.TakeProject();
  }
  void Open() {
    if (mode_ == frame::kModePlumbing) {
      main.Fmenu8_Click();
    } else {
      main.Fmenu7_Click();
    }
    ASSERT_EQ(P.DrawingMode, mode_);
  }
  void Save() {
    ui.Answer(platform::MsgResult::OK);
    main.Fmenu12_Click();
  }
  void Abandon() {
    ui.Answer(platform::MsgResult::Yes);
    main.Fmenu13_Click();
  }
  QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }

 private:
  int16_t mode_;
};

}  // namespace frame_test
