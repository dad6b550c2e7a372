#pragma once
// The editor open on empty faces, with the items of a face put and read back directly, and a
// completed click of the current tool handed to the command as the canvas hands it.

#include <QLineEdit>
#include <array>
#include <vector>

#include "common/vb/tool_state.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/shell/form_mojin.h"
#include "plan/shell/form_sojin.h"
#include "plan/shell/mode_forms.h"
#include "tests/plan/shell/shell_fixture.h"

namespace plan::elevation_test {

using Item = std::array<int16_t, 5>;

class ElevationToolTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject();
  }

  // The editor open on four empty faces; code 9 is a development view, 3 an elevation.
  void OpenEditor(int16_t mode = kModeDevelopment, int16_t code = 9) {
    P.Entities2D.ReDim(1, 4, 1, 5, 1, kFaceCapacity);
    P.EntityCount2D.ReDim(1, 4);
    for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 1;
    P.ViewSettings(1, 1) = 10;
    P.ViewSettings(1, 2) = 1820;
    P.DrawingMode = mode;
    P.DrawingCode = code;
    ElevationEditOpen(P);
  }

  void Put(const Item& item) {
    const int n = P.EntityCount2D(1);
    for (int k = 1; k <= 5; ++k) P.Entities2D(1, k, n) = item[k - 1];
    P.EntityCount2D(1) = static_cast<int16_t>(n + 1);
  }
  void Put(const std::vector<Item>& items) {
    for (const Item& i : items) Put(i);
  }

  // Every slot of face 1, removed ones (kind 0) included.
  std::vector<Item> Items() {
    std::vector<Item> out;
    for (int n = 1; n < P.EntityCount2D(1); ++n)
      out.push_back({P.Entities2D(1, 1, n), P.Entities2D(1, 2, n), P.Entities2D(1, 3, n),
                     P.Entities2D(1, 4, n), P.Entities2D(1, 5, n)});
    return out;
  }
  std::vector<int16_t> Kinds() {
    std::vector<int16_t> out;
    for (const Item& i : Items()) out.push_back(i[4]);
    return out;
  }

  // Points in tenths, as the command reads them back from canvas units.
  void Tool(int16_t tool, int16_t phase) {
    P.CurrentTool = tool;
    P.ToolPhase = phase;
  }
  void ClickAt(int x, int y) {
    P.CursorX = x / 10.0f;
    P.CursorY = y / 10.0f;
    ElevationCommand(P);
  }
  void TwoClicks(int x1, int y1, int x2, int y2) {
    P.ClickX(1) = x1 / 10.0f;
    P.ClickY(1) = y1 / 10.0f;
    ClickAt(x2, y2);
  }
  void ThreeClicks(int x1, int y1, int x2, int y2, int x3, int y3) {
    P.ClickX(2) = x2 / 10.0f;
    P.ClickY(2) = y2 / 10.0f;
    TwoClicks(x1, y1, x3, y3);
  }

  // The text dialog answers `typed` with OK, or is cancelled when `typed` is null.
  void TypeText(const QString& typed) {
    ui.Modal<FormMojin>([typed](FormMojin& f) {
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  }
  // The number dialog: `shown` receives what it proposed; null `typed` cancels.
  void TypeFigure(const QString& typed, QString* shown = nullptr) {
    ui.Modal<FormSojin>([typed, shown](FormSojin& f) {
      if (shown) *shown = f.Text1->text();
      if (typed.isNull()) return f.Command2_Click();
      f.Text1->setText(typed);
      f.Command1_Click();
    });
  }
};

}  // namespace plan::elevation_test
