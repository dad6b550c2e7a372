#pragma once
// The perspective editor as the user meets it: a project chosen, a picture in LineList, the
// editor opened on it (canvas and palette shown, solid-line tool). Points are given in tenths
// of a canvas unit, as the rows store them; clicks land where they are made (free pitch).

#include <QLabel>
#include <QRadioButton>
#include <array>
#include <initializer_list>
#include <vector>

#include "plan/perspective/form_psaku.h"
#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/store/drawing_store.h"
#include "tests/plan/shell/shell_fixture.h"

namespace persp_test {

// Fields 1-5 of a LineList row.
using Row = std::array<int16_t, 5>;

constexpr int16_t kFreePitch = 6;
const QString kFull = QStringLiteral("◎この図面は 内容がいっぱいで書けません｡");

// Rows 1-6: horizontal, oblique, vertical, fixed, point, deleted.
inline const std::vector<Row> kSixRows = {
    {2000, 1000, 3000, 1000, 1}, {0, 0, 1000, 100, 1},       {4000, 1000, 4000, 2000, 1},
    {2000, 3000, 3000, 3000, 2}, {5000, 3000, 7, 30000, 1}, {2000, 1000, 3000, 1000, 0},
};

class PerspectiveTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChooseProject(QStringLiteral("HOUSE"));
    P.Folders(1) = dir.path() + "/DATA/";
    P.PitchIndex = kFreePitch;
  }

  // LineList shaped for a picture and holding `rows` from row 1.
  void SetPicture(const std::vector<Row>& rows) {
    P.LineList.ReDim(1, 5, 1, plan::kPictureRows);
    for (size_t i = 0; i < rows.size(); ++i)
      for (int f = 0; f < 5; ++f) P.LineList(f + 1, static_cast<int>(i + 1)) = rows[i][f];
    P.LineCount = static_cast<int16_t>(rows.size() + 1);
  }

  // The editor opened on `rows` as the exterior view hands over a picture.
  void OpenEditor(const std::vector<Row>& rows, int16_t kind = 4) {
    SetPicture(rows);
    P.DrawingCode = kind;
    P.DrawingMode = plan::kModePerspectiveEdit;
    plan::PerspectiveEditOpen(P);
    ASSERT_EQ(P.DrawingMode, plan::kModePerspectiveEdit);
  }

  // Rows 1 .. LineCount - 1.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (int r = 1; r < P.LineCount; ++r) {
      Row w{};
      for (int f = 0; f < 5; ++f) w[f] = P.LineList(f + 1, r);
      rows.push_back(w);
    }
    return rows;
  }

  // The command run with the tool's click pattern: the first point and the cursor, in tenths.
  void Command(int16_t tool, int16_t phase, int x1, int y1, int x2 = 0, int y2 = 0) {
    P.CurrentTool = tool;
    P.ToolPhase = phase;
    if (phase == common::kTwoPointLine || phase == common::kTwoPointRectangle) {
      P.ClickX(1) = x1 / 10.0f;
      P.ClickY(1) = y1 / 10.0f;
      P.CursorX = x2 / 10.0f;
      P.CursorY = y2 / 10.0f;
    } else {
      P.CursorX = x1 / 10.0f;
      P.CursorY = y1 / 10.0f;
    }
    plan::PerspectiveEditCommand(P);
  }

  plan::FormPsaku& Palette() { return P.FormPsaku(); }
  plan::FormPSZ& Canvas() { return P.FormPSZ(); }
  void Move(float x, float y) { Canvas().Picture1_MouseMove(0, 0, x, y); }
  // A left click at (x, y) canvas units.
  void Click(float x, float y) {
    Move(x, y);
    Canvas().Picture1_MouseDown(1, 0, x, y);
  }

  // Saves LineList as the stored picture of kind 4, 5 or 6 (".M5", ".M6", ".M7").
  void StorePicture(const std::vector<Row>& rows, int16_t kind) {
    SetPicture(rows);
    P.DrawingCode = static_cast<int16_t>(kind * 100 + 8);
    ASSERT_TRUE(plan::DrawingSave(P));
    P.LineList.ReDim(1, 5, 1, 2);
    P.LineCount = 1;
  }
};

}  // namespace persp_test
