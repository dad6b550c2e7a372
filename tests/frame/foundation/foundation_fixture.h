#pragma once
// The foundation plan open on the real canvas in the double view, its table in the shape a
// load gives it, with helpers that click tools and read the table back.

#include <ostream>
#include <utility>
#include <vector>

#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/structural_views.h"
#include "frame/shell/text_dialogs.h"
#include "tests/frame/shell/frame_fixture.h"

namespace foundation_test {

struct Element {
  int x1, y1, x2, y2, kind;
  bool operator==(const Element&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Element& e) {
  return o << "(" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ") k" << e.kind;
}
using Elements = std::vector<Element>;

// Elements 1 .. FoundationCount - 1 as the table holds them, deleted ones (kind 0) too.
inline Elements FoundationTable(const frame::FrameProgram& P) {
  Elements out;
  for (int i = 1; i < static_cast<int>(P.FoundationCount); ++i)
    out.push_back({P.FoundationElements(1, i), P.FoundationElements(2, i),
                   P.FoundationElements(3, i), P.FoundationElements(4, i),
                   P.FoundationElements(5, i)});
  return out;
}

// Two quantities side by side, so that a failure shows both.
inline std::pair<int, int> Two(int a, int b) { return {a, b}; }

class FoundationTest : public frame_test::FrameTest {
 protected:
  FoundationTest() {
    P.DrawingMode = frame::kModeFoundation;
    P.DrawingCode = 2;
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
    frame::ShowPlanCanvas(P);
    P.ForkSakuz().DspInit();
  }
  // One completed click pattern of `tool`: the first click, then the cursor of the last one.
  void Click(int tool, int phase, float x1, float y1, float x2 = 0, float y2 = 0) {
    P.CurrentTool = static_cast<int16_t>(tool);
    P.ToolPhase = static_cast<int16_t>(phase);
    P.ClickStep = 0;
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = phase == 0 ? x1 : x2;
    P.CursorY = phase == 0 ? y1 : y2;
    frame::FoundationCommand(P);
  }
  void Add(int x1, int y1, int x2, int y2, int kind) {
    const int i = static_cast<int>(P.FoundationCount);
    P.FoundationCount += 1;
    const int f[] = {x1, y1, x2, y2, kind};
    for (int k = 0; k < 5; ++k) P.FoundationElements(k + 1, i) = static_cast<int16_t>(f[k]);
  }
  // Elements 1 .. FoundationCount - 1, deleted ones (kind 0) left out unless asked.
  Elements Stored(bool withDeleted = false) const {
    Elements out;
    for (int i = 1; i < static_cast<int>(P.FoundationCount); ++i) {
      const Element e{P.FoundationElements(1, i), P.FoundationElements(2, i),
                      P.FoundationElements(3, i), P.FoundationElements(4, i),
                      P.FoundationElements(5, i)};
      if (withDeleted || e.kind != 0) out.push_back(e);
    }
    return out;
  }
  Elements OfKind(int kind) const {
    Elements out;
    for (const Element& e : Stored())
      if (e.kind == kind) out.push_back(e);
    return out;
  }
  void Answer(const char* typed, bool text) {
    auto act = [typed](common::ValueDialog& f) {
      f.Text1->setText(QString::fromUtf8(typed));
      f.Command1_Click();
    };
    if (text)
      ui.Modal<frame::ForkMojin>(act);
    else
      ui.Modal<frame::ForkSojin>(act);
  }
  void ExpectFullTableMessage() {
    ui.Answer(platform::MsgResult::OK,
              QStringLiteral("データの最大容量に達しました。保存して終って下さい。"),
              QStringLiteral("確認"));
  }
};

}  // namespace foundation_test
