// The column plan's start and prompt.
#include "frame/framing/column_plan.h"

#include <vector>

#include "common/files/program_folder_files.h"
#include "common/settings/timber_name_file.h"
#include "frame/files/structural_files.h"
#include "frame/framing/column_symbols.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "frame/shell/structural_views.h"

namespace frame {

namespace {

constexpr int kColumnRows = 700;
constexpr int16_t kColumnPlanRequest = 4;

// Every floor empty in the column plan's own shape, when the load left another one.
void ShapeColumnTables(FrameProgram& P) {
  // Only the rank, the floors and the rows are tested. A table that already has room for them is
  // kept with its loaded rows, since the ReDim below would empty it.
  if (P.ColumnElements.Rank() == 3 && P.ColumnElements.UBound(1) >= common::kFloors &&
      P.ColumnElements.UBound(3) >= kColumnRows)
    return;
  P.ColumnElements.ReDim(1, common::kFloors, 1, 5, 1, kColumnRows);
  // The count is one past the last used row, so 1 means an empty floor: the drawing loops run
  // while i < count.
  for (int f = 1; f <= common::kFloors; ++f) P.ColumnCount(1, 1, f) = 1;
}

}  // namespace

void ReadColumnSpeciesNames(FrameProgram& P) {
  const std::vector<QString> names =
      common::ReadTimberSpeciesCaptions(common::ProgramFile(P, common::kTimberNameFile));
  // The first name goes to Folders(2), so species s is read back as Folders(s + 1). A shorter list
  // leaves the remaining entries as they were.
  for (size_t k = 0; k < names.size() && k < 10; ++k) P.Folders(static_cast<int>(k) + 2) = names[k];
}

void ColumnStart(FrameProgram& P) {
  ShowPlanCanvas(P);
  P.ForkSakuz().DspInit();
  ShowPalette(P, P.ForkHasir());
  P.DrawingMode = kModeColumn;
  P.DrawingCode = kColumnPlanRequest;
  if (!LoadStructuralDrawing(P)) {
    CloseFailedStart(P, P.ForkHasir);
    return;
  }
  ShapeColumnTables(P);
  // A load that leaves DrawingCode at 0 leads to the first layout. The tool is set first because
  // ColumnCommand acts on CurrentTool.
  if (P.DrawingCode == 0) {
    P.CurrentTool = kToolFirstLayout;
    ColumnCommand(P);
  }
  ReadColumnSpeciesNames(P);
  // Tool 0 makes ColumnRedraw choose the symbol view, which does not clear the canvas itself,
  // hence the DspInit before it.
  P.CurrentTool = 0;
  P.ForkSakuz().DspInit();
  ColumnRedraw(P);
  P.CurrentFloor = 1;
  P.ClickStep = 0;
  P.CurrentTool = 0;
  P.ToolPhase = 0;
}

QString ColumnPromptText(int tool) {
  const char* object = tool == kColumnToolText       ? "表示する位置の左側の下端"
                       : tool == kColumnToolDeleteOne ? "削除する柱"
                                                      : "表示する中心点";
  return QStringLiteral("◎") + QString::fromUtf8(object) + QStringLiteral("を指示して下さい｡");
}

void ColumnPrompt(FrameProgram& P) { P.MDIKForm().Msg->setText(ColumnPromptText(P.CurrentTool)); }

}  // namespace frame
