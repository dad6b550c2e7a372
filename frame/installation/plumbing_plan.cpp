// The plumbing plan: its start, prompt, redraw and command routine, the tally of fixtures and
// pipe lengths, the quantity list and the save.
#include <QLabel>
#include <array>
#include <cmath>

#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "frame/files/structural_drawing_files.h"
#include "frame/files/structural_files.h"
#include "frame/installation/installation_core.h"
#include "frame/installation/installation_mode.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int16_t kPlumbingLoadRequest = 8;
constexpr int16_t kPlumbingSaveRequest = kSavePlumbing * 100;

// This test and PlumbingSegment sort kinds into those with one point and those with two. Kinds 15
// to 17 and the circles and arcs from 1000 up belong to neither.
bool PlumbingPointKind(int16_t kind) {
  return (kind >= 1 && kind <= 5) || kind == 10 || kind == 11;
}
bool PlumbingSegment(int16_t kind) {
  return (kind >= 6 && kind <= 9) || (kind >= 12 && kind <= 14) || (kind >= 18 && kind <= 20);
}

const InstallationFlavour kPlumbing{
    "データの最大容量に達しました｡保存して終って下さい｡",
    platform::MsgIcon::Exclamation,
    DrawPlumbingElement,
    PlumbingRedraw,
    /*wholePointsAtEntry=*/true,
    /*keepClickStepAfterStore=*/true,
    /*pointDeleteSymbolsBelow=*/5,
    PlumbingPointKind,
    PlumbingSegment,
};

// Entries 1-4 count the fixtures, 6-9 sum the pipes in tenths of a metre, each segment rounded
// to a tenth before it is added; a sum beyond 16 bits is error 6.
std::array<int16_t, 12> Tally(const FrameProgram& P) {
  std::array<int16_t, 12> t{};
  const int floors = InstallationFloors(P);
  // Stored units per metre. With ModuleMm 1000 this is 480 / 0.5 = 960, so a pipe 1440 units long
  // adds 1440 / 960 * 10 = 15 tenths, or 1.5 m.
  const double tenthsPerMetre = 480.0 / (P.ModuleMm / 2000.0);
  for (int f = 1; f <= floors; ++f)
    for (int i = 1; i <= P.InstallationCount(f); ++i) {
      auto at = [&](int field) { return static_cast<int32_t>(P.InstallationElements(f, field, i)); };
      const int32_t kind = at(5);
      // Kinds outside 0 to 11 are pointed at entry 0 to keep the index in range. Neither branch
      // below changes that entry, so it stays 0.
      int16_t& entry = t[static_cast<std::size_t>(kind >= 0 && kind <= 11 ? kind : 0)];
      if (kind >= 1 && kind <= 4) {
        entry = common::ToInt16(int32_t{entry} + 1);
      } else if (kind >= 5 && kind <= 9) {
        const double dx = at(3) - at(1), dy = at(4) - at(2);
        // The length is rounded to a whole stored unit before it is converted, so rounding happens
        // twice for each segment.
        const int32_t L = common::CLng(std::sqrt(dx * dx + dy * dy));
        const int32_t D = common::CLng(L / tenthsPerMetre * 10);
        entry = common::ToInt16(int64_t{entry} + D);
      }
    }
  return t;
}

struct PlumbingListItem {
  const char* name;
  int16_t kind;
};
// Each kind is also an index into the tally, so it must stay below 12. Kinds up to
// kPlumbingSewageBasin are listed as counts and later ones as metres.
constexpr PlumbingListItem kPlumbingListItems[] = {
    {"給 水 口", kPlumbingWaterInlet},
    {"排 水 口", kPlumbingDrainOutlet},
    {"雑 排 桝", kPlumbingGreyWaterBasin},
    {"汚 水 桝", kPlumbingSewageBasin},
    {"給 水 管（水平距離）", kPlumbingWaterPipe},
    {"給 湯 管（水平距離）", kPlumbingHotWaterPipe},
    {"雑排水管（水平距離）", kPlumbingDrainPipe},
    {"汚 水 管（水平距離）", kPlumbingSewagePipe},
};

void PlumbingQuantityList(FrameProgram& P) {
  WriteInstallationList(P, [&P] {
    // Duplicates have to go before the tally, or a fixture placed twice at one point would count
    // twice. This changes the stored items, not just the list.
    RemoveDuplicateSymbols(P, 1, 4);
    const std::array<int16_t, 12> t = Tally(P);
    std::vector<InstallationListLine> lines;
    for (const PlumbingListItem& item : kPlumbingListItems) {
      const int16_t v = t[static_cast<std::size_t>(item.kind)];
      if (item.kind <= kPlumbingSewageBasin) {
        lines.push_back({QString::fromUtf8(item.name), int32_t{v}, QStringLiteral("ケ所")});
      } else {
        // Formatting to one decimal and reading the text back gives the number exactly as it would
        // be shown: a tally of 15 becomes 1.5.
        const double metres = common::Val(common::Format(v / 10.0, QStringLiteral("##0.0")));
        lines.push_back({QString::fromUtf8(item.name), metres, QStringLiteral("ｍ")});
      }
    }
    return lines;
  });
}

// Tool numbers map to kinds by a fixed offset: fixture tool 2 is stored as kind 3, pipe tool 4 as
// kind 6. The offset grows from 1 to 2 because kind 5 lies between the two groups, so both enums
// must be changed together. There is no upper check: any tool above 3 is stored as a pipe, so this
// may be called for tools 0 to 7 only.
void PlaceFixtureOrPipe(FrameProgram& P, const InstallationPoints& p) {
  const int16_t tool = P.CurrentTool;
  // The points were made whole as they were taken.
  const auto x1 = static_cast<int16_t>(p.x1), y1 = static_cast<int16_t>(p.y1);
  const auto x2 = static_cast<int16_t>(p.x2), y2 = static_cast<int16_t>(p.y2);
  if (tool <= kPlumbingToolSewageBasin) {
    // A fixture has one point, so its second point is stored as 0, 0.
    StoreInstallationRow(P, kPlumbing, {x1, y1, 0, 0, static_cast<int16_t>(tool + 1)});
  } else {
    StoreInstallationSegment(P, kPlumbing, {x1, y1, x2, y2, static_cast<int16_t>(tool + 2)});
  }
}

}  // namespace

void PlumbingStart(FrameProgram& P) {
  StartInstallationPlan(P, P.ForkHaisui, kModePlumbing, kPlumbingLoadRequest, PlumbingRedraw);
}

// Tools 0 to 3 ask for a symbol's centre, whatever the click count; tools 4 to 7 ask for the start
// at count 0 and the end after that. Any other tool gets the shared wording, which is empty if
// there is none.
QString PlumbingPromptText(int tool, int c) {
  QString middle;
  if (tool >= kPlumbingToolWaterInlet && tool <= kPlumbingToolSewageBasin) {
    middle = QStringLiteral("表示する記号の中心位置");
  } else if (tool >= kPlumbingToolWaterPipe && tool <= kPlumbingToolSewagePipe) {
    middle = QStringLiteral("配管の") + (c == 0 ? QStringLiteral("始") : QStringLiteral("終")) +
             QStringLiteral("点位置");
  } else {
    return InstallationPromptText(tool, c);
  }
  return QStringLiteral("◎ ") + middle + QStringLiteral("を指示して下さい。");
}

void PlumbingPrompt(FrameProgram& P) {
  P.MDIKForm().Msg->setText(PlumbingPromptText(P.CurrentTool, P.ClickStep));
}

// RedrawInstallationFloor sets ClickStep before each call of the lambda, and that is how
// DrawPlumbingElement knows its item.
void PlumbingRedraw(FrameProgram& P) {
  RedrawInstallationFloor(P, "階 給排水設備",
                          [](FrameProgram& Q, platform::Surface& s) { DrawPlumbingElement(Q, s); });
}

bool SavePlumbingPlan(FrameProgram& P) {
  // The save counts as the list does: a fixture twice at one point once.
  return SaveInstallationPlan(
      P,
      [&P] {
        RemoveDuplicateSymbols(P, 1, 4);
        return Tally(P);
      },
      kPlumbingSaveRequest);
}

void PlumbingCommand(FrameProgram& P) {
  // The last entry is the plan's highest own tool, 7; the shared annotation tools begin at 8.
  RunInstallationCommand(P, kPlumbing,
                         {PlumbingQuantityList, SavePlumbingPlan, PlaceFixtureOrPipe, kPlumbingToolSewagePipe});
}

}  // namespace frame
