// Registered patterns on a face: the chosen pattern's size for the cursor box, and the pattern
// placed at the click.
#include <QLabel>
#include <cmath>
#include <vector>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/sheet_tools.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kFirstPattern = 1;
constexpr int kLastPattern = 60;
// The editors read a library that holds at least this many records.
constexpr int32_t kLeastLibraryRecords = 2;

int16_t Field(int32_t v) {
  return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : (v > INT16_MAX ? INT16_MAX : v));
}

struct Pattern {
  std::vector<common::PatternLine> lines;  // the frame first, moved to the reference point
  int16_t width = 0, height = 0;           // canvas units
};

// The pattern named by the palette's label, or none (fewer than two lines).
Pattern ChosenPattern(PlanProgram& P) {
  Pattern p;
  const QString caption = P.FormRitu.Loaded() ? P.FormRitu().Label3->text() : QString();
  const int n = caption.isEmpty() ? 0 : common::CInt(common::Val(caption.left(2)));
  if (n < kFirstPattern || n > kLastPattern) return p;
  p.lines = common::ReadPatternSymbol(common::ProgramFile(P, common::kPatternSymbolLibraryFile), n,
                                      kLeastLibraryRecords);
  if (p.lines.size() < 2) {
    p.lines.clear();
    return p;
  }
  const common::PatternLine frame = p.lines.front();
  p.width = common::CInt((frame.x2 - frame.x1) / 10.0);
  p.height = common::CInt((frame.y2 - frame.y1) / 10.0);
  for (common::PatternLine& e : p.lines) {
    e.x1 = Field(e.x1 - frame.x1);
    e.y1 = Field(e.y1 - frame.y1);
    if (!e.IsCircle()) {
      e.x2 = Field(e.x2 - frame.x1);
      e.y2 = Field(e.y2 - frame.y1);
    }
  }
  return p;
}

}  // namespace

void RegisteredPattern(PlanProgram& P) {
  if (P.CurrentTool == kElevChoosePattern) {
    P.ClickX(1) = P.ClickY(1) = P.ClickX(2) = P.ClickY(2) = 0;
    const Pattern p = ChosenPattern(P);
    if (p.lines.empty()) return;
    P.ClickX(2) = p.width;
    P.ClickY(1) = p.height;
    return;
  }
  const Pattern p = ChosenPattern(P);
  if (p.lines.empty()) return;
  const int32_t ox = common::CInt(P.CursorX * 10.0f);
  const int32_t oy = common::CInt((P.CursorY - P.ClickY(1)) * 10.0f);
  if (P.ui.MsgBox(QStringLiteral("選択した登録記号を入れますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1,
                  QStringLiteral("登録記号入力")) != platform::MsgResult::Yes) {
    return;
  }
  for (size_t i = 1; i < p.lines.size(); ++i) {
    const common::PatternLine& e = p.lines[i];
    if (e.IsCircle()) {
      StoreEntity2D(P, Field(e.x1 + ox), Field(e.y1 + oy), e.x2, e.y2, e.kind);
    } else if (e.kind != common::kPatternBox) {
      // Boxes would become empty items that take room on the face and vanish on saving.
      StoreOrderedEntity2D(P, Field(e.x1 + ox), Field(e.y1 + oy), Field(e.x2 + ox),
                           Field(e.y2 + oy), e.kind);
    }
  }
}

}  // namespace plan
