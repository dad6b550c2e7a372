// The electrical plan: its start, prompt, redraw and command routine, the quantity list and
// the save.
#include <QLabel>
#include <array>
#include <cmath>

#include "common/vb/guarded.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/installation/installation_core.h"
#include "frame/installation/installation_plans.h"
#include "frame/installation/installation_mode.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

// Supplies what is specific to the electrical plan: which kinds count as points or segments, how a
// symbol is placed, and what the quantity list and the save count. ElectricalCommand takes a
// finished click pattern and hands PlaceSymbol, the list and the save to RunInstallationCommand,
// which chooses by CurrentTool. Symbols become rows of InstallationElements on CurrentFloor, and
// the list and the save both work out their figures from that table through CountSymbols.
constexpr int16_t kElectricalLoadRequest = 7;
constexpr int16_t kElectricalSaveRequest = kSaveElectrical * 100;

bool ElectricalSymbolPoint(int16_t kind) { return kind >= 1 && kind <= 11; }
// Kinds 16 and 17 are left out because their y2 holds a character code or digits, not an end
// point; InsideArea has its own boxes for them.
bool ElectricalSegment(int16_t kind) {
  return (kind >= 12 && kind <= 14) || (kind >= 18 && kind <= 20);
}

const InstallationFlavour kElectrical{
    "※メモリーの容量をオーバーしました｡保存して終って下さい｡",
    platform::MsgIcon::None,
    DrawElectricalElement,
    ElectricalRedraw,
    /*wholePointsAtEntry=*/false,
    /*keepClickStepAfterStore=*/false,
    /*pointDeleteSymbolsBelow=*/10,
    ElectricalSymbolPoint,
    ElectricalSegment,
};

// Symbol counts by kind 1-11 over every floor, the free row at each next-free index included.
std::array<int16_t, 12> CountSymbols(const FrameProgram& P) {
  // Twelve entries let a kind serve directly as the index. Only kinds 1 to 9 are tallied, so
  // entries 0, 10 and 11 stay zero.
  std::array<int16_t, 12> n{};
  const int floors = InstallationFloors(P);
  for (int f = 1; f <= floors; ++f)
    for (int i = 1; i <= P.InstallationCount(f); ++i) {
      const int16_t kind = P.InstallationElements(f, 5, i);
      if (kind >= 1 && kind <= 9) ++n[static_cast<std::size_t>(kind)];
    }
  return n;
}

// The quantity list: names as the list shows them, and the kind each counts.
struct ListItem {
  const char* name;
  int16_t kind;
};
constexpr ListItem kListItems[] = {
    {"分 電 盤", kElectricalBoard},    {"コンセント", kElectricalOutlet},
    {"スイッチ", kElectricalSwitch},   {"天井照明", kElectricalCeilingLight},
    {"壁 照 明", kElectricalWallLight}, {"チャイム", kElectricalChime},
    {"電　　話", kElectricalTelephone}, {"Ｔ　　Ｖ", kElectricalTv},
};

void ElectricalQuantityList(FrameProgram& P) {
  WriteInstallationList(P, [&P] {
    // Duplicates go first, so that equal symbols on one spot count once. This changes the table
    // itself, not a copy.
    RemoveDuplicateSymbols(P, 1, 11);
    const std::array<int16_t, 12> n = CountSymbols(P);
    std::vector<InstallationListLine> lines;
    for (const ListItem& item : kListItems)
      lines.push_back({QString::fromUtf8(item.name), int32_t{n[static_cast<std::size_t>(item.kind)]},
                       QStringLiteral("ケ所")});
    return lines;
  });
}

void PlaceSymbol(FrameProgram& P, const InstallationPoints& p) {
  const int16_t tool = P.CurrentTool;
  const int16_t a = InstallationWhole(p.x1), b = InstallationWhole(p.y1);
  if (tool == kElectricalToolOutlet || tool == kElectricalToolWallLight) {
    // The second click picks the side of the wall the symbol faces.
    const int16_t dx = InstallationWhole(std::fabs(p.x2 - a));
    const int16_t dy = InstallationWhole(std::fabs(p.y2 - b));
    int16_t side;
    // The longer offset decides, and a tie goes to the vertical pair. From (1000, 1000) a second
    // point at (1300, 900) gives dx 300, dy 100 and side 2; a second point on the same spot gives
    // side 1.
    if (dx > dy) {
      side = p.x2 < a ? 4 : 2;
    } else {
      side = b < p.y2 ? 3 : 1;
    }
    // The side travels in y2, where the symbol drawer reads it. The tool code is stored unchanged
    // as the kind, so for these two tools both codes must be equal.
    StoreInstallationRow(P, kElectrical, {a, b, 0, side, tool});
    return;
  }
  // Indexed by the tool code without a check here: RunInstallationCommand lets through only 0 to
  // kElectricalToolTv.
  static constexpr int16_t kKinds[] = {kElectricalBoard, 0, kElectricalSwitch, kElectricalCeilingLight,
                                       0, kElectricalChime, kElectricalTelephone, kElectricalTv};
  StoreInstallationRow(P, kElectrical, {a, b, 0, 0, kKinds[tool]});
}

}  // namespace

void ElectricalStart(FrameProgram& P) {
  StartInstallationPlan(P, P.ForkDenki, kModeElectrical, kElectricalLoadRequest, ElectricalRedraw);
}

QString ElectricalPromptText(int tool, int c) {
  QString middle;
  switch (tool) {
    case kElectricalToolBoard:
    case kElectricalToolSwitch:
    case kElectricalToolCeilingLight:
    case kElectricalToolChime:
    case kElectricalToolTelephone:
    case kElectricalToolTv: middle = QStringLiteral("表示する記号の中心位置"); break;
    case kElectricalToolOutlet:
    case kElectricalToolWallLight:
      middle = QStringLiteral("表示する記号の") +
               (c == 0 ? QStringLiteral("取付壁") : QStringLiteral("表示")) + QStringLiteral("位置");
      break;
    // The shared text is returned as it stands, without the mark and the ending added below.
    default: return InstallationPromptText(tool, c);
  }
  return QStringLiteral("◎ ") + middle + QStringLiteral("を指示して下さい。");
}

void ElectricalPrompt(FrameProgram& P) {
  P.MDIKForm().Msg->setText(ElectricalPromptText(P.CurrentTool, P.ClickStep));
}

void ElectricalRedraw(FrameProgram& P) {
  RedrawInstallationFloor(P, "階 電気設備図",
                          [](FrameProgram& Q, platform::Surface& s) { DrawElectricalElement(Q, s); });
}

bool SaveElectricalPlan(FrameProgram& P) {
  // The counting is passed as a callable so that an error in it is caught by the save's guard.
  return SaveInstallationPlan(P, [&P] { return CountSymbols(P); }, kElectricalSaveRequest);
}

void ElectricalCommand(FrameProgram& P) {
  RunInstallationCommand(P, kElectrical,
                         {ElectricalQuantityList, SaveElectricalPlan, PlaceSymbol, kElectricalToolTv});
}

}  // namespace frame
