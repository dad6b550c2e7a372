// The perspective editor's command on the line picture: solid lines, delete one line, delete a
// region, the face cut, the move of the whole drawing, and the registered patterns.
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/perspective/form_psaku.h"
#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

using common::CInt;
using common::ToInt16;

constexpr int16_t kDeleted = 0;
constexpr int16_t kLine = 1;
constexpr int16_t kFixedLine = 2;

// A row of the picture: two points and its flag, in tenths of a canvas unit.
struct Row {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, flag = 0;
};

Row ReadRow(const PlanProgram& P, int r) {
  const auto& L = P.LineList;
  return {L(1, r), L(2, r), L(3, r), L(4, r), L(5, r)};
}

// One call of the command: its two points, the picture and the canvas it draws on.
class EditCommand {
 public:
  explicit EditCommand(PlanProgram& P) : P(P), canvas_(P.FormPSZ().Surface()) {}
  void Run();

 private:
  // Appends a row at LineCount and draws it at once in the current pen. False when the
  // picture is full: the message is shown and the whole command ends there.
  bool AppendPictureLine(Row row);
  void DeleteLineAtPoint();
  void DeleteLinesInRegion();
  void CutOutRegion();
  // False when the picture is full.
  bool CutRow(int r);
  void MovePicture();
  void RegisteredPattern();

  PlanProgram& P;
  platform::Surface& canvas_;
  int16_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// Orders the two ends like a row: x1 <= x2, and y1 <= y2 when x1 = x2.
void OrderLikeRow(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  if (y1 == y2 && x1 > x2) {
    common::SwapIntegers(x1, x2);
  } else if (x1 == x2 && y1 > y2) {
    common::SwapIntegers(y1, y2);
  } else if (x1 > x2) {
    common::SwapIntegers(x1, x2);
    common::SwapIntegers(y1, y2);
  }
}

void EditCommand::Run() {
  if (P.ViewSettings(1, 1) < 1) P.ViewSettings(1, 1) = 10;
  if (P.ViewSettings(1, 2) < 1600) P.ViewSettings(1, 2) = 1820;
  if (P.ToolPhase == common::kTwoPointLine || P.ToolPhase == common::kTwoPointRectangle) {
    x1_ = CInt(P.ClickX(1) * 10.0f);
    y1_ = CInt(P.ClickY(1) * 10.0f);
    x2_ = CInt(P.CursorX * 10.0f);
    y2_ = CInt(P.CursorY * 10.0f);
  } else {
    x1_ = CInt(P.CursorX * 10.0f);
    y1_ = CInt(P.CursorY * 10.0f);
    x2_ = y2_ = 0;
  }
  if (P.CurrentTool == kPerspSolidLine) OrderLikeRow(x1_, y1_, x2_, y2_);
  if (P.CurrentTool == kPerspDeleteRegion || P.CurrentTool == kPerspCutOut) {
    if (x1_ > x2_) common::SwapIntegers(x1_, x2_);
    if (y1_ > y2_) common::SwapIntegers(y1_, y2_);
  }
  switch (P.CurrentTool) {
    case kPerspSolidLine: AppendPictureLine({x1_, y1_, x2_, y2_, kLine}); break;
    case kPerspDeleteLine: DeleteLineAtPoint(); break;
    case kPerspDeleteRegion: DeleteLinesInRegion(); break;
    case kPerspCutOut: CutOutRegion(); break;
    case kPerspLoadPattern:
    case kPerspPlacePattern: RegisteredPattern(); break;
    case kPerspMove: MovePicture(); break;
    default: break;
  }
}

bool EditCommand::AppendPictureLine(Row row) {
  if (P.LineCount >= kPictureRows) {
    ReportPictureFull(P);
    return false;
  }
  auto& L = P.LineList;
  const int r = P.LineCount;
  L(1, r) = row.x1;
  L(2, r) = row.y1;
  L(3, r) = row.x2;
  L(4, r) = row.y2;
  L(5, r) = row.flag;
  P.LineCount = ToInt16(int64_t{P.LineCount} + 1);
  canvas_.Line(row.x1 / 10.0, row.y1 / 10.0, row.x2 / 10.0, row.y2 / 10.0);
  return true;
}

void EditCommand::DeleteLineAtPoint() {
  const int px = x1_, py = y1_;
  auto& L = P.LineList;
  for (int r = 1; r < P.LineCount; ++r) {
    const Row w = ReadRow(P, r);
    if (w.flag != kLine) continue;
    if (std::min(w.x1, w.x2) > px + 9 || std::max(w.x1, w.x2) < px - 9 ||
        std::min(w.y1, w.y2) > py + 9 || std::max(w.y1, w.y2) < py - 9) {
      continue;
    }
    const int dx = w.x2 - w.x1, dy = w.y2 - w.y1;
    bool hit = false;
    if (dx == 0 && dy == 0) {
      // A row whose ends coincide has no slope: within the box it is under the click.
      hit = true;
    } else if (std::abs(dx) < std::abs(dy)) {
      const double xl = w.x1 + double(dx) / std::abs(dy) * std::abs(py - w.y1);
      hit = std::fabs(xl - px) < 20;
    } else {
      const double yl = w.y1 + double(dy) / std::abs(dx) * std::abs(px - w.x1);
      hit = std::fabs(yl - py) < 20;
    }
    if (hit) {
      L(5, r) = kDeleted;
      P.ui.Beep();
    }
  }
  PerspectiveEditRedraw(P);
}

void EditCommand::DeleteLinesInRegion() {
  auto inside = [this](int x, int y) { return x1_ <= x && x <= x2_ && y1_ <= y && y <= y2_; };
  for (int r = 1; r < P.LineCount; ++r) {
    const Row w = ReadRow(P, r);
    if (w.flag != kLine) continue;
    if (inside(w.x1, w.y1) && inside(w.x2, w.y2)) {
      P.ui.Beep();
      P.LineList(5, r) = kDeleted;
    }
  }
  PerspectiveEditRedraw(P);
}

void EditCommand::CutOutRegion() {
  for (int r = 1;; ++r) {
    if (!CutRow(r)) return;
    // Read afresh: the rows the cut appends are examined in the same pass.
    if (r >= P.LineCount - 1) break;
  }
  PerspectiveEditRedraw(P);
}

struct CutPoint {
  int16_t x, y;
};

bool EditCommand::CutRow(int r) {
  const int X1 = x1_, Y1 = y1_, X2 = x2_, Y2 = y2_;
  auto& L = P.LineList;
  const Row w = ReadRow(P, r);
  const int yMin = std::min(w.y1, w.y2), yMax = std::max(w.y1, w.y2);
  auto startInside = [&] { return X1 <= w.x1 && w.x1 <= X2 && Y1 <= w.y1 && w.y1 <= Y2; };
  if (w.flag == kDeleted) return true;
  if (w.flag == kFixedLine) {
    if (startInside()) L(5, r) = kDeleted;
    return true;
  }
  if (X1 - 10 <= w.x1 && w.x2 <= X2 + 10) {
    if (Y1 <= yMin && yMax <= Y2) {
      L(5, r) = kDeleted;
      return true;
    }
  } else if (X2 < w.x1 || w.x2 < X1) {
    return true;
  }
  // The clip.
  if (yMax < Y1 || Y2 < yMin) return true;
  std::vector<CutPoint> points;
  // A candidate on the row, within the rectangle across the edge it lies on.
  auto record = [&](double X, double Y, bool alongX) {
    if (X < w.x1 || w.x2 < X || Y < yMin || yMax < Y) return;
    if (alongX ? (X < X1 || X2 < X) : (Y < Y1 || Y2 < Y)) return;
    for (const CutPoint& p : points)
      if (p.x == X && p.y == Y) return;
    points.push_back({CInt(X), CInt(Y)});
  };
  if (w.x1 == w.x2) {
    record(w.x1, Y1, false);
    record(w.x1, Y2, false);
  } else if (w.y1 == w.y2) {
    record(X2, w.y1, false);
    record(X1, w.y1, false);
  } else {
    const double a = double(w.y2 - w.y1) / (w.x2 - w.x1);
    const double b = w.y1 - a * w.x1;
    const double c = w.x1 - w.y1 / a;
    record(X1, a * X1 + b, false);
    record(c + Y1 / a, Y1, true);
    record(X2, a * X2 + b, false);
    record(c + Y2 / a, Y2, true);
  }
  if (points.empty()) return true;
  if (points.size() == 1) {
    const int k = startInside() ? 1 : 3;
    L(k, r) = points[0].x;
    L(k + 1, r) = points[0].y;
    return true;
  }
  CutPoint p1 = points[0], p2 = points[1];
  if (p2.x < p1.x) std::swap(p1, p2);
  if (p1.x == p2.x && p2.y < p1.y) std::swap(p1.y, p2.y);
  if (std::abs(w.x1 - p1.x) < 10 && std::abs(w.y1 - p1.y) < 10) {
    L(1, r) = p2.x;
    L(2, r) = p2.y;
    return true;
  }
  // The part beyond the region is stored before the row is shortened: a full picture ends the
  // command with the row still whole, so nothing beyond the region is lost.
  const bool shortRow = std::abs(w.x2 - w.x1) <= 14 && std::abs(w.y2 - w.y1) <= 14;
  if (!shortRow && !AppendPictureLine({p2.x, p2.y, w.x2, w.y2, w.flag})) return false;
  L(3, r) = p1.x;
  L(4, r) = p1.y;
  return true;
}

void EditCommand::MovePicture() {
  canvas_.Cls();
  canvas_.SetDrawMode(platform::vbCopyPen);
  P.PerspCrossShown = 0;
  const int dx = x2_ - x1_, dy = y2_ - y1_;
  auto& L = P.LineList;
  auto drawable = [&](int r) { return L(5, r) != kDeleted && L(4, r) != kPointRowMark; };
  int minX = 20000, maxX = -10000, minY = 20000, maxY = -10000;
  for (int r = 1; r < P.LineCount; ++r) {
    if (!drawable(r)) continue;
    minX = std::min({minX, int(L(1, r)), int(L(3, r))});
    maxX = std::max({maxX, int(L(1, r)), int(L(3, r))});
    minY = std::min({minY, int(L(2, r)), int(L(4, r))});
    maxY = std::max({maxY, int(L(2, r)), int(L(4, r))});
  }
  if (std::abs(minX + dx) > 25000 || std::abs(maxX + dx) > 25000 ||
      std::abs(minY + dy) > 25000 || std::abs(maxY + dy) > 25000) {
    // Refused: the cleared canvas shows the unchanged picture again.
    PerspectiveEditRedraw(P);
    return;
  }
  for (int r = 1; r < P.LineCount; ++r) {
    if (L(5, r) == kDeleted) continue;
    if (L(4, r) == kPointRowMark) {
      const int x = L(1, r) + dx, y = L(2, r) + dy;
      if (x < -100 || x > 10800 || y < -80 || y > 7100) {
        L(5, r) = kDeleted;
      } else {
        L(1, r) = ToInt16(x);
        L(2, r) = ToInt16(y);
      }
      continue;
    }
    if (dx != 0) {
      L(1, r) = ToInt16(L(1, r) + dx);
      L(3, r) = ToInt16(L(3, r) + dx);
    }
    if (dy != 0) {
      L(2, r) = ToInt16(L(2, r) + dy);
      L(4, r) = ToInt16(L(4, r) + dy);
    }
    canvas_.Line(L(1, r) / 10.0, L(2, r) / 10.0, L(3, r) / 10.0, L(4, r) / 10.0);
  }
}

// The pattern tools: 50 loads the chosen pattern and sets the cursor box, 4 places it at the
// click. The library is read afresh at every call.
void EditCommand::RegisteredPattern() {
  if (P.CurrentTool == kPerspLoadPattern) {
    P.ClickX(1) = P.ClickY(1) = P.ClickX(2) = P.ClickY(2) = 0;
  }
  const QString caption = P.FormPsaku.Loaded() ? P.FormPsaku().Label1->text() : QString();
  const int n = caption.isEmpty() ? 0 : CInt(common::Val(caption.left(2)));
  if (n < 1 || n > 60) return;
  std::vector<common::PatternLine> entries =
      common::ReadPatternSymbol(common::ProgramFile(P, common::kPatternSymbolLibraryFile), n, 2);
  if (entries.empty()) return;
  const common::PatternLine frame = entries.front();
  const int16_t w = CInt((frame.x2 - frame.x1) / 10.0);
  const int16_t h = CInt((frame.y2 - frame.y1) / 10.0);
  for (common::PatternLine& e : entries) {
    if (e.kind < 1) continue;
    e.x1 = ToInt16(e.x1 - frame.x1);
    e.y1 = ToInt16(e.y1 - frame.y1);
    if (e.kind < common::kPatternCircleBase) {
      e.x2 = ToInt16(e.x2 - frame.x1);
      e.y2 = ToInt16(e.y2 - frame.y1);
    }
  }
  if (P.CurrentTool == kPerspLoadPattern) {
    P.ClickX(2) = w;
    P.ClickY(1) = h;
    return;
  }
  const int16_t ox = CInt(P.CursorX * 10.0f);
  const int16_t oy = CInt((P.CursorY - P.ClickY(1)) * 10.0f);
  if (P.ui.MsgBox(QStringLiteral("表示した登録記号を入れますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("登録記号入力")) != platform::MsgResult::Yes) {
    return;
  }
  for (size_t i = 1; i < entries.size(); ++i) {
    const common::PatternLine& e = entries[i];
    if (e.kind != 1) continue;
    Row row{ToInt16(e.x1 + ox), ToInt16(e.y1 + oy), ToInt16(e.x2 + ox), ToInt16(e.y2 + oy), kLine};
    // Ordered like the line tool's rows, which the face cut relies on.
    OrderLikeRow(row.x1, row.y1, row.x2, row.y2);
    if (!AppendPictureLine(row)) return;
  }
}

}  // namespace

void PerspectiveEditCommand(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] { EditCommand(P).Run(); });
}

void ReportPictureFull(PlanProgram& P) {
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("◎この図面は 内容がいっぱいで書けません｡"), platform::MsgButtons::OK,
              platform::MsgIcon::None, 1, QString());
}

}  // namespace plan
